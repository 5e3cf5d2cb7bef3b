#pragma once

#include <Velkor/velkor_global.h>

#include <QExplicitlySharedDataPointer>
#include <QHash>
#include <QObject>

class EEPEntryPrivate;

// Handle on one parameter of a device's parameter image. Copies share the
// record, so a change through one copy is seen through all of them. A
// default-constructed handle has no record (isNull()) and reads as zero.
class VELKOR_EXPORT EEPEntry
{
public:
    EEPEntry();
    EEPEntry(quint16 id, qint32 min, qint32 max, qint32 def);
    EEPEntry(const EEPEntry &other);
    EEPEntry &operator=(const EEPEntry &other);
    virtual ~EEPEntry();

    bool isNull() const;
    quint16 id() const;

    qint32 minimum() const;
    qint32 maximum() const;
    qint32 defaultValue() const;
    void setMinimum(qint32 min);
    void setMaximum(qint32 max);
    void setDefaultValue(qint32 def);

    // The current value when current is true, else the device-confirmed one.
    qint32 value(bool current = true) const;
    void setCurrentValue(qint32 value);
    // The current value becomes the confirmed value.
    void commit();

    // Memory address, for families that address parameters that way.
    quint16 address() const;
    void setAddress(quint16 address);

    // Whether value lies within [minimum, maximum].
    bool accepts(qint32 value) const;

private:
    QExplicitlySharedDataPointer<EEPEntryPrivate> d;
};

// A device's local image of its parameters, keyed by 16-bit parameter id.
class VELKOR_EXPORT VirtualEEP : public QObject
{
    Q_OBJECT
public:
    explicit VirtualEEP(QObject *parent = nullptr);
    ~VirtualEEP() override;

    bool contains(quint16 id) const;
    bool getDefinition(quint16 id, int &min, int &max, int &def) const;
    // True when the entry's minimum is below zero: the device sends the
    // value as a signed 16-bit number. False for an unknown id.
    bool isSigned(quint16 id) const;
    void define(quint16 id, int min, int max, int def);
    void setValue(quint16 id, int value);
    void commit(quint16 id);
    bool value(quint16 id, int &value) const;

    // Memory addresses, for families that address parameters that way:
    // setAddress acts on known ids only; address and idForAddress answer
    // false when nothing matches. Several entries with one address give the
    // lowest id.
    void setAddress(quint16 id, quint16 address);
    bool address(quint16 id, quint16 &address) const;
    bool idForAddress(quint16 address, quint16 &id) const;

    // The entry of id; a null handle for an unknown id.
    EEPEntry entry(quint16 id) const;
    QList<quint16> ids() const;
    int count() const;

private:
    Q_DISABLE_COPY(VirtualEEP)
    QHash<quint16, EEPEntry> m_entries;
};
