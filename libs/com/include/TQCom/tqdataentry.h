#pragma once

#include <TQCom/tqcom_global.h>

#include <QExplicitlySharedDataPointer>
#include <QObject>

class TQDataEntryPrivate;

// One device parameter as an object with slots: id, memory address,
// limits, default, and the value as edited beside the value as read from
// the device, so that a tool sees what was changed.
//
// Copies share one record; every setter detaches first. All invalid
// entries share one record that is never modified. A copy has no parent:
// a copy owned by the source's parent would be deleted twice.
class TQCOM_EXPORT TQDataEntry : public QObject
{
    Q_OBJECT
public:
    enum ValueSelection {
        CurrentValue = 1,
        OriginalValue = 2
    };
    Q_DECLARE_FLAGS(ValueSelections, ValueSelection)
    Q_FLAG(ValueSelections)

    TQDataEntry();
    explicit TQDataEntry(quint16 id);
    TQDataEntry(quint16 id, quint16 address, int min, int max, int def, int value);
    TQDataEntry(quint16 id, quint16 address, int min, int max, int def, int currentValue, int originalValue);
    TQDataEntry(const TQDataEntry &other);
    TQDataEntry &operator=(const TQDataEntry &other);
    ~TQDataEntry() override;

    quint16 id() const;
    quint16 address() const;
    int min() const;
    int max() const;
    int def() const;
    // The original value for OriginalValue, else the current value.
    int value(ValueSelection selection = CurrentValue) const;
    bool isModified() const;
    bool isValid() const;

public slots:
    void setAddress(ushort address);
    void setMin(int min);
    void setMax(int max);
    void setDef(int def);
    void setValue(int value, TQDataEntry::ValueSelections selection);
    void setValue(int value);

private:
    void detach();
    QExplicitlySharedDataPointer<TQDataEntryPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TQDataEntry::ValueSelections)
