/*
 * Declares three small value records and, for each, a table model that shows a list of them in Qt
 * views. Records are built in one go by their full constructor and offer no setters, so a change
 * means building a new record. Items enter a model through add(), are read back with count() and
 * at(), and reach a view through the four overridden model methods. A batch carries its vendor as
 * a plain int, not as a DvnFpVendor, so code that wants the name has to find the vendor itself.
 */
#pragma once

#include <dvnetClient/dvnetclient_global.h>

#include <QAbstractTableModel>
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

// Factory-programming records: vendors, production batches and programming
// data sets. Copies share their record until one changes (copy on write).
// Default records share one static record per type and are invalid; a
// record from the full constructor is valid whatever its values.

class DvnFpVendorPrivate;
class DvnFpBatchPrivate;
class DvnFpDataPrivate;

class DVNETCLIENT_EXPORT DvnFpVendor
{
public:
    DvnFpVendor();
    DvnFpVendor(int id, const QString &name);
    // Copying and destroying the shared pointer needs the complete DvnFpVendorPrivate, for its
    // reference count and its deletion. These members are therefore only declared here; defaulting
    // them in this header would not compile, as the class is just forward-declared above. The
    // other records follow the same pattern.
    DvnFpVendor(const DvnFpVendor &other);
    DvnFpVendor &operator=(const DvnFpVendor &other);
    virtual ~DvnFpVendor();

    int id() const;
    QString name() const;
    // Ask this instead of testing id(): DvnFpVendor(0, QString()) is valid although its values
    // look empty.
    bool isValid() const;

private:
    QSharedDataPointer<DvnFpVendorPrivate> d;
};

class DVNETCLIENT_EXPORT DvnFpBatch
{
public:
    DvnFpBatch();
    DvnFpBatch(int id, QDate date, const QString &status, int vendor);
    DvnFpBatch(const DvnFpBatch &other);
    DvnFpBatch &operator=(const DvnFpBatch &other);
    virtual ~DvnFpBatch();

    int id() const;
    QDate date() const;
    QString status() const;
    int vendor() const;
    bool isValid() const;

private:
    QSharedDataPointer<DvnFpBatchPrivate> d;
};

class DVNETCLIENT_EXPORT DvnFpData
{
public:
    DvnFpData();
    // created and modified in seconds since 1970-01-01 UTC.
    DvnFpData(int id, int deviceTypeId, const QString &description, const QString &message, const QByteArray &data,
              const QString &progMode, quint64 created, quint64 modified);
    DvnFpData(const DvnFpData &other);
    DvnFpData &operator=(const DvnFpData &other);
    virtual ~DvnFpData();

    int id() const;
    int deviceTypeId() const;
    QString description() const;
    QString message() const;
    QByteArray data() const;
    // Text, unlike the flag enum dvn::ProgrammingMode; neither converts to the other implicitly.
    QString progMode() const;
    // Unsigned, so times before 1970 cannot be expressed. As an example of the constructor's unit,
    // 86400 stands for 1970-01-02 00:00 UTC.
    quint64 created() const;
    quint64 modified() const;
    bool isValid() const;

private:
    QSharedDataPointer<DvnFpDataPrivate> d;
};

// The list models share their record with their copies (copy on write). A
// copy is a new model object without parent.
template <typename T>
class DvnFpListPrivate;

class DVNETCLIENT_EXPORT DvnFpVendorList : public QAbstractTableModel
{
    Q_OBJECT
public:
    DvnFpVendorList();
    // QObject forbids copying, so this has to be written by hand and starts with a fresh base
    // object. Signal connections and attached views stay with the source model.
    DvnFpVendorList(const DvnFpVendorList &other);
    DvnFpVendorList &operator=(const DvnFpVendorList &other);
    ~DvnFpVendorList() override;

    void add(const DvnFpVendor &item);
    void clear();
    int count() const;
    // Hands out a reference and has no way to report a missing item, so keep i within 0 to count()
    // - 1. To hold an item across add() or clear(), copy it; the copy costs little because it
    // shares the item's record.
    const DvnFpVendor &at(int i) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QSharedDataPointer<DvnFpListPrivate<DvnFpVendor>> d;
};

class DVNETCLIENT_EXPORT DvnFpBatchList : public QAbstractTableModel
{
    Q_OBJECT
public:
    DvnFpBatchList();
    DvnFpBatchList(const DvnFpBatchList &other);
    DvnFpBatchList &operator=(const DvnFpBatchList &other);
    ~DvnFpBatchList() override;

    void add(const DvnFpBatch &item);
    void clear();
    int count() const;
    const DvnFpBatch &at(int i) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QSharedDataPointer<DvnFpListPrivate<DvnFpBatch>> d;
};

class DVNETCLIENT_EXPORT DvnFpDataList : public QAbstractTableModel
{
    Q_OBJECT
public:
    DvnFpDataList();
    DvnFpDataList(const DvnFpDataList &other);
    DvnFpDataList &operator=(const DvnFpDataList &other);
    ~DvnFpDataList() override;

    void add(const DvnFpData &item);
    void clear();
    int count() const;
    const DvnFpData &at(int i) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Non-const access through this pointer detaches first when the record is shared, so methods
    // that only read should stay const to avoid a needless copy.
    QSharedDataPointer<DvnFpListPrivate<DvnFpData>> d;
};
