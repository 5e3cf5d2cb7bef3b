/*
 * Keeps a numbered value with its limits, default, current and original value. Copies of an entry
 * share one record; a setter calls detach() first, which gives the entry a record of its own while
 * others still refer to the old one, so a change stays out of the other copies. Validity is not
 * stored: an entry is invalid for as long as it refers to the shared invalid record.
 */
#include <TQCom/tqdataentry.h>

#include <QSharedData>

class TQDataEntryPrivate : public QSharedData
{
public:
    quint16 id = 0;
    quint16 address = 0;
    int min = 0;
    int max = 0;
    int def = 0;
    int currentValue = 0;
    int originalValue = 0;
};

namespace {

// The one record behind every invalid entry. It holds a reference of its
// own, so an entry referring to it always detaches before a change.
TQDataEntryPrivate *sharedInvalid()
{
    static TQDataEntryPrivate *const invalid = [] {
        auto *record = new TQDataEntryPrivate;
        // This extra reference also keeps the count above zero, so the record outlives the last
        // invalid entry.
        record->ref.ref();
        return record;
    }();
    return invalid;
}

} // namespace

TQDataEntry::TQDataEntry()
    : QObject(nullptr)
    , d(sharedInvalid())
{
}

TQDataEntry::TQDataEntry(quint16 id)
    : QObject(nullptr)
    , d(new TQDataEntryPrivate)
{
    d->id = id;
}

TQDataEntry::TQDataEntry(quint16 id, quint16 address, int min, int max, int def, int value)
    : TQDataEntry(id, address, min, max, def, value, value)
{
}

TQDataEntry::TQDataEntry(quint16 id, quint16 address, int min, int max, int def, int currentValue,
                         int originalValue)
    : QObject(nullptr)
    , d(new TQDataEntryPrivate)
{
    d->id = id;
    d->address = address;
    d->min = min;
    d->max = max;
    d->def = def;
    d->currentValue = currentValue;
    d->originalValue = originalValue;
}

// Takes over only the record: the new object has no parent and none of the other's signal
// connections.
TQDataEntry::TQDataEntry(const TQDataEntry &other)
    : QObject(nullptr)
    , d(other.d)
{
}

TQDataEntry &TQDataEntry::operator=(const TQDataEntry &other)
{
    d = other.d;
    return *this;
}

TQDataEntry::~TQDataEntry() = default;

void TQDataEntry::detach()
{
    d.detach();
}

quint16 TQDataEntry::id() const { return d->id; }
quint16 TQDataEntry::address() const { return d->address; }
int TQDataEntry::min() const { return d->min; }
int TQDataEntry::max() const { return d->max; }
int TQDataEntry::def() const { return d->def; }

int TQDataEntry::value(ValueSelection selection) const
{
    return selection == OriginalValue ? d->originalValue : d->currentValue;
}

bool TQDataEntry::isModified() const { return d->currentValue != d->originalValue; }
// Compares the record's address, not its contents: the first setter call on an invalid entry
// detaches it and so makes it valid, even when it writes 0.
bool TQDataEntry::isValid() const { return d.constData() != sharedInvalid(); }

void TQDataEntry::setAddress(ushort address)
{
    detach();
    d->address = address;
}

void TQDataEntry::setMin(int min)
{
    detach();
    d->min = min;
}

void TQDataEntry::setMax(int max)
{
    detach();
    d->max = max;
}

void TQDataEntry::setDef(int def)
{
    detach();
    d->def = def;
}

void TQDataEntry::setValue(int value, TQDataEntry::ValueSelections selection)
{
    detach();
    if (selection & CurrentValue)
        d->currentValue = value;
    if (selection & OriginalValue)
        d->originalValue = value;
}

void TQDataEntry::setValue(int value)
{
    // Leaves the original value alone: with original 5, setValue(7) makes isModified() true and
    // setValue(5) makes it false again.
    setValue(value, CurrentValue);
}
