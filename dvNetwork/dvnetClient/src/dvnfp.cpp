/*
 * Provides value types for vendors, batches and data entries, and a table model for a list of
 * each. A value is a handle on a reference-counted record; default-built values of one type share
 * a single record, which is what marks them invalid. Each list model keeps its titles and items in
 * one shared record as well, and takes all but its default constructor and data() from a macro.
 * Adding and clearing detach that record first, so a copied list keeps its own rows.
 */
#include <dvnetClient/dvnfp.h>

#include <QDateTime>
#include <QSharedData>

class DvnFpVendorPrivate : public QSharedData
{
public:
    int id = -1;
    QString name;
};

class DvnFpBatchPrivate : public QSharedData
{
public:
    int id = -1;
    QString status;
    QDate date;
    // An unset vendor is 0, unlike the ids, which start at -1; invalidBatch() writes the same
    // value.
    int vendor = 0;
};

class DvnFpDataPrivate : public QSharedData
{
public:
    int id = -1;
    int deviceTypeId = -1;
    QString description;
    QString message;
    QByteArray data;
    QString progMode;
    // Both times are kept as seconds since the epoch and become date-times only for display, in
    // localTime(). A value left at 0 therefore shows as the start of 1970, not as a blank.
    quint64 created = 0;
    quint64 modified = 0;
};

// Serves the three list models alike. The number of titles is also the number of columns, as
// columnCount() returns its size.
template <typename T>
class DvnFpListPrivate : public QSharedData
{
public:
    QStringList titles;
    QList<T> items;
};

namespace {

// The record every default record of a type shares. It holds a reference of
// its own, so a default record never frees it; its fixed texts are written
// again whenever it is fetched.
template <typename Private>
Private *invalidRecord(void (*reset)(Private *))
{
    // Each instantiation of the template has its own static, hence one record per Private type.
    // The lambda runs on the first call only.
    static Private *const record = [] {
        auto *r = new Private;
        r->ref.ref();
        return r;
    }();
    // This runs on each fetch, those made by isValid() included, so reset should write nothing but
    // fixed values.
    reset(record);
    return record;
}

DvnFpVendorPrivate *invalidVendor()
{
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // that invalidRecord() takes. The record type has to be named because it cannot be deduced
    // from a lambda.
    return invalidRecord<DvnFpVendorPrivate>([](DvnFpVendorPrivate *r) {
        r->id = -1;
        r->name = QStringLiteral("unknown");
    });
}

DvnFpBatchPrivate *invalidBatch()
{
    return invalidRecord<DvnFpBatchPrivate>([](DvnFpBatchPrivate *r) {
        r->id = -1;
        r->status = QStringLiteral("unknown");
        r->date = QDate();
        r->vendor = 0;
    });
}

DvnFpDataPrivate *invalidData()
{
    // Just these three fields are written again; the others keep the defaults they were created
    // with: empty texts and data, and both times at 0.
    return invalidRecord<DvnFpDataPrivate>([](DvnFpDataPrivate *r) {
        r->id = -1;
        r->deviceTypeId = -1;
        r->message = QStringLiteral("FPData is Invald");
    });
}

// Seconds since the epoch as a local date and time; beyond the year 9999
// the value is no time at all.
QVariant localTime(quint64 seconds)
{
    // The limit is 23:59:59 UTC on 31 December 9999. It is tested before the cast below, because a
    // quint64 beyond the signed range would turn negative and read as a time before 1970.
    constexpr quint64 lastSecond = 253402300799ULL;
    if (seconds > lastSecond)
        return QDateTime();
    // For example, 0 is midnight UTC on 1 January 1970, which reads as 01:00:00 where local time
    // is one hour ahead.
    return QDateTime::fromSecsSinceEpoch(qint64(seconds));
}

} // namespace

DvnFpVendor::DvnFpVendor()
    : d(invalidVendor())
{
}

// Creates a record of its own, so the vendor counts as valid even if it is given id -1 and the
// name "unknown".
DvnFpVendor::DvnFpVendor(int id, const QString &name)
    : d(new DvnFpVendorPrivate)
{
    d->id = id;
    d->name = name;
}

DvnFpVendor::DvnFpVendor(const DvnFpVendor &other) = default;
DvnFpVendor &DvnFpVendor::operator=(const DvnFpVendor &other) = default;
DvnFpVendor::~DvnFpVendor() = default;
int DvnFpVendor::id() const { return d->id; }
QString DvnFpVendor::name() const { return d->name; }
// Compares the addresses of the records, not their fields. constData() does not detach; a detached
// copy would have another address and pass for valid.
bool DvnFpVendor::isValid() const { return d.constData() != invalidVendor(); }

DvnFpBatch::DvnFpBatch()
    : d(invalidBatch())
{
}

// The vendor is kept as a bare id; it is not checked against a DvnFpVendor here.
DvnFpBatch::DvnFpBatch(int id, QDate date, const QString &status, int vendor)
    : d(new DvnFpBatchPrivate)
{
    d->id = id;
    d->date = date;
    d->status = status;
    d->vendor = vendor;
}

DvnFpBatch::DvnFpBatch(const DvnFpBatch &other) = default;
DvnFpBatch &DvnFpBatch::operator=(const DvnFpBatch &other) = default;
DvnFpBatch::~DvnFpBatch() = default;
int DvnFpBatch::id() const { return d->id; }
QDate DvnFpBatch::date() const { return d->date; }
QString DvnFpBatch::status() const { return d->status; }
int DvnFpBatch::vendor() const { return d->vendor; }
bool DvnFpBatch::isValid() const { return d.constData() != invalidBatch(); }

DvnFpData::DvnFpData()
    : d(invalidData())
{
}

// The two ids, the two times and the neighbouring texts have the same types, so the compiler does
// not notice swapped arguments: keep to the order id, device type, description, message, data,
// mode, created, modified.
DvnFpData::DvnFpData(int id, int deviceTypeId, const QString &description, const QString &message,
                     const QByteArray &data, const QString &progMode, quint64 created, quint64 modified)
    : d(new DvnFpDataPrivate)
{
    d->id = id;
    d->deviceTypeId = deviceTypeId;
    d->description = description;
    d->message = message;
    d->data = data;
    d->progMode = progMode;
    d->created = created;
    d->modified = modified;
}

DvnFpData::DvnFpData(const DvnFpData &other) = default;
DvnFpData &DvnFpData::operator=(const DvnFpData &other) = default;
DvnFpData::~DvnFpData() = default;
int DvnFpData::id() const { return d->id; }
int DvnFpData::deviceTypeId() const { return d->deviceTypeId; }
QString DvnFpData::description() const { return d->description; }
QString DvnFpData::message() const { return d->message; }
// Returning by value is cheap: QByteArray shares its bytes until one side writes to them.
QByteArray DvnFpData::data() const { return d->data; }
QString DvnFpData::progMode() const { return d->progMode; }
quint64 DvnFpData::created() const { return d->created; }
quint64 DvnFpData::modified() const { return d->modified; }
bool DvnFpData::isValid() const { return d.constData() != invalidData(); }

// The three list models differ only in their record type, titles and
// cells; these macros spell out the shared part once.
#define DVNFP_LIST_COMMON(Model, Item)                                                                               \
    Model::Model(const Model &other)                                                                                 \
        : QAbstractTableModel()                                                                                      \
        , d(other.d)                                                                                                 \
    {                                                                                                                \
    }                                                                                                                \
    Model &Model::operator=(const Model &other)                                                                      \
    {                                                                                                                \
        beginResetModel();                                                                                           \
        d = other.d;                                                                                                 \
        endResetModel();                                                                                             \
        return *this;                                                                                                \
    }                                                                                                                \
    Model::~Model() = default;                                                                                       \
    void Model::add(const Item &item)                                                                                \
    {                                                                                                                \
        d.detach();                                                                                                  \
        const int row = d->items.size();                                                                             \
        beginInsertRows(QModelIndex(), row, row);                                                                    \
        d->items.append(item);                                                                                       \
        endInsertRows();                                                                                             \
    }                                                                                                                \
    void Model::clear()                                                                                              \
    {                                                                                                                \
        d.detach();                                                                                                  \
        beginResetModel();                                                                                           \
        d->items.clear();                                                                                            \
        endResetModel();                                                                                             \
    }                                                                                                                \
    int Model::count() const { return d->items.size(); }                                                             \
    const Item &Model::at(int i) const { return d->items.at(i); }                                                    \
    int Model::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : d->items.size(); }          \
    int Model::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : d->titles.size(); }      \
    QVariant Model::headerData(int section, Qt::Orientation orientation, int role) const                             \
    {                                                                                                                \
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= d->titles.size()) \
            return QVariant();                                                                                       \
        return d->titles.at(section);                                                                                \
    }

DvnFpVendorList::DvnFpVendorList()
    : d(new DvnFpListPrivate<DvnFpVendor>)
{
    // The order of the titles has to match the column cases in data().
    d->titles = QStringList{tr("ID"), tr("Vendor")};
}

// Supplies copying, add(), clear(), count(), at() and the row, column and header methods. add()
// detaches before it works out the row: with 2 items the new one becomes row 2 of this list, while
// a copy that shared the record still has 2 rows. clear() empties the items but keeps the titles,
// so the columns stay. Vertical headers come back empty.
DVNFP_LIST_COMMON(DvnFpVendorList, DvnFpVendor)

QVariant DvnFpVendorList::data(const QModelIndex &index, int role) const
{
    // A valid index has a row of 0 or more, so only the upper bound is tested; an index kept from
    // before a clear() can lie beyond it.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= d->items.size())
        return QVariant();
    const DvnFpVendor &item = d->items.at(index.row());
    switch (index.column()) {
    case 0:
        return item.id();
    case 1:
        return item.name();
    default:
        return QVariant();
    }
}

DvnFpBatchList::DvnFpBatchList()
    : d(new DvnFpListPrivate<DvnFpBatch>)
{
    // The last column holds the vendor's id as stored in the batch; no name is looked up for it.
    d->titles = QStringList{tr("ID"), tr("Date"), tr("Status"), tr("Vendor ID")};
}

// Assignment swaps the whole record, titles included, inside a model reset, so attached views read
// the table anew. The copy constructor needs no reset, as nothing can be attached to a model that
// is just being built.
DVNFP_LIST_COMMON(DvnFpBatchList, DvnFpBatch)

QVariant DvnFpBatchList::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= d->items.size())
        return QVariant();
    const DvnFpBatch &item = d->items.at(index.row());
    switch (index.column()) {
    case 0:
        return item.id();
    case 1:
        // The QDate goes out as it is, which leaves its format to the view.
        return item.date();
    case 2:
        return item.status();
    case 3:
        return item.vendor();
    default:
        return QVariant();
    }
}

DvnFpDataList::DvnFpDataList()
    : d(new DvnFpListPrivate<DvnFpData>)
{
    // Inserting or moving a title shifts the columns after it, so the cases in data() have to move
    // along with it.
    d->titles = QStringList{tr("ID"),          tr("Device Type"),      tr("Description"),       tr("Information"),
                            tr("Programming Mode"), tr("Created"), tr("Last Modification"), tr("Features")};
}

// at() from the macro returns a reference into the list: the index must lie between 0 and count()
// - 1, and the reference must not be kept across add() or clear().
DVNFP_LIST_COMMON(DvnFpDataList, DvnFpData)

QVariant DvnFpDataList::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= d->items.size())
        return QVariant();
    const DvnFpData &item = d->items.at(index.row());
    switch (index.column()) {
    case 0:
        return item.id();
    case 1:
        // The number itself is shown; turning it into a device type's name is left to the user of
        // the model.
        return item.deviceTypeId();
    case 2:
        return item.description();
    case 3:
        return item.message();
    case 4:
        return item.progMode();
    case 5:
        // Out of range, localTime() still returns a variant that holds a QDateTime, only an
        // invalid one, so the two time columns keep one type throughout.
        return localTime(item.created());
    case 6:
        return localTime(item.modified());
    default:
        return QVariant();
    }
}

#undef DVNFP_LIST_COMMON
