#pragma once

#include <dvnetClient/dvnetclient_global.h>

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>
#include <QStringList>

class DVNetUserPrivate;
class DVNetDeviceTypeDictPrivate;
class DVNetUserListPrivate;
class DVNetDeviceTypeDict;

// The user signed on to the service. Every copy shares one record, so roles
// added through one copy are seen by all. The default user, and a user after
// clear(), is the invalid user.
class DVNETCLIENT_EXPORT DVNetUser
{
public:
    DVNetUser();
    DVNetUser(int userId, const QString &userName, const QString &status, const QString &realName, int balance,
              const QDateTime &created, const QDateTime &modified);
    DVNetUser(const DVNetUser &other);
    DVNetUser &operator=(const DVNetUser &other);
    virtual ~DVNetUser();

    int userId() const;
    QString userName() const;
    QString status() const;
    QString realName() const;
    int balance() const;
    QDateTime created() const;
    QDateTime modified() const;
    QStringList roles() const;

    bool isValid() const;

    void addUserRole(const QString &role);
    void addUserRoles(const QStringList &roles);
    bool hasRole(const QString &role) const;
    // The roles joined by ", ", or "--" when there is none.
    QString rolesText() const;

    void clear();

private:
    QExplicitlySharedDataPointer<DVNetUserPrivate> d;
};

// Shows a device-type dictionary: name, UID descriptor and creation time per
// device type, the ids as vertical header.
class DVNETCLIENT_EXPORT DeviceTypeView : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit DeviceTypeView(DVNetDeviceTypeDict *dictionary);
    ~DeviceTypeView() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    friend class DVNetDeviceTypeDict;
    friend class DVNetDeviceTypeDictPrivate;
    explicit DeviceTypeView(DVNetDeviceTypeDictPrivate *record);
    // The record this view shows; cleared when the record goes first.
    DVNetDeviceTypeDictPrivate *m_record;
    QStringList m_headers;
};

// The device types the service knows, by id. Copies share one record, so a
// change through one copy is seen by all.
class DVNETCLIENT_EXPORT DVNetDeviceTypeDict
{
public:
    DVNetDeviceTypeDict();
    DVNetDeviceTypeDict(const DVNetDeviceTypeDict &other);
    DVNetDeviceTypeDict &operator=(const DVNetDeviceTypeDict &other);
    virtual ~DVNetDeviceTypeDict();

    // The first entry for an id stays.
    void addEntry(int id, const QString &name, const QString &uid, const QDateTime &created);
    void clear();

    int count() const;
    bool contains(int id) const;
    bool contains(const QString &name) const;
    // -1 outside 0 to count() - 1.
    int idAt(int index) const;
    QString name(int id) const;
    QString uid(int id) const;
    QDateTime created(int id) const;

    // Owned by the dictionary.
    QAbstractListModel *deviceNames() const;

private:
    friend class DeviceTypeView;
    QExplicitlySharedDataPointer<DVNetDeviceTypeDictPrivate> d;
};

// A table of users: login, status, roles, modification and creation time,
// the user ids as vertical header. Copies share their record.
class DVNETCLIENT_EXPORT DVNetUserList : public QAbstractTableModel
{
    Q_OBJECT
public:
    DVNetUserList();
    DVNetUserList(const DVNetUserList &other);
    DVNetUserList &operator=(const DVNetUserList &other);
    ~DVNetUserList() override;

    void add(const DVNetUser &user);
    void clear();
    int count() const;
    const DVNetUser &at(int index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QExplicitlySharedDataPointer<DVNetUserListPrivate> d;
};
