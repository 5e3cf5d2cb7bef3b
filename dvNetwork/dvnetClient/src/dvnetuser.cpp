/*
 * Holds user and device type records and offers them to Qt views as table models. DVNetUser,
 * DVNetDeviceTypeDict and DVNetUserList are thin handles on reference-counted records, so copying
 * one copies a pointer. A device type is found by its id in a hash, and a DeviceTypeView shows
 * that same hash as rows. Views register with the record they show, which lets the dictionary
 * announce a reset to them around a change and cut their pointers when the record dies.
 */
#include <dvnetClient/dvnetuser.h>

#include <QCoreApplication>
#include <QHash>
#include <QSharedData>

namespace {

// Without an AM/PM marker "hh" counts from 0 to 23: nine seconds past 2:07 in the afternoon of 5
// March 2021 gives "05.03.2021 14:07:09". An invalid date-time gives an empty string, so its cell
// stays blank.
const QString timeFormat = QStringLiteral("dd.MM.yyyy hh:mm:ss");

} // namespace

class DVNetUserPrivate : public QSharedData
{
public:
    QString userName;
    int userId = -1;
    QString status;
    QString realName;
    int balance = 0;
    QDateTime created;
    QDateTime modified;
    QStringList roles;

    // The record of the invalid user. Holds a reference of its own and is
    // never freed; nothing writes to it (see DVNetUser::addUserRole).
    static DVNetUserPrivate *invalid()
    {
        // A new QSharedData starts with a count of 0, so the extra ref() keeps it at 1 or more
        // however many default users come and go.
        static DVNetUserPrivate *const record = [] {
            auto *r = new DVNetUserPrivate;
            r->ref.ref();
            return r;
        }();
        return record;
    }
};

DVNetUser::DVNetUser()
    : d(DVNetUserPrivate::invalid())
{
}

DVNetUser::DVNetUser(int userId, const QString &userName, const QString &status, const QString &realName,
                     int balance, const QDateTime &created, const QDateTime &modified)
    : d(new DVNetUserPrivate)
{
    d->userId = userId;
    d->userName = userName;
    d->status = status;
    d->realName = realName;
    d->balance = balance;
    d->created = created;
    d->modified = modified;
}

DVNetUser::DVNetUser(const DVNetUser &other) = default;
DVNetUser &DVNetUser::operator=(const DVNetUser &other) = default;
DVNetUser::~DVNetUser() = default;

int DVNetUser::userId() const
{
    return d->userId;
}

QString DVNetUser::userName() const
{
    return d->userName;
}

QString DVNetUser::status() const
{
    return d->status;
}

QString DVNetUser::realName() const
{
    return d->realName;
}

int DVNetUser::balance() const
{
    return d->balance;
}

QDateTime DVNetUser::created() const
{
    return d->created;
}

QDateTime DVNetUser::modified() const
{
    return d->modified;
}

QStringList DVNetUser::roles() const
{
    return d->roles;
}

// Validity is the identity of the record, not its contents: a user built from values is valid even
// with id -1, while a default-built or cleared one is not until addUserRole() gives it a record.
bool DVNetUser::isValid() const
{
    return d.data() != DVNetUserPrivate::invalid();
}

void DVNetUser::addUserRole(const QString &role)
{
    // The invalid user's record is shared by every default user: a role
    // given to one of them would show on all, so it gets its own record.
    if (!isValid())
        d = new DVNetUserPrivate;
    // A role is kept once, in the order of first adding: "a", "b", "a" reads as "a, b" in
    // rolesText().
    if (!d->roles.contains(role))
        d->roles << role;
}

// An empty list leaves an invalid user invalid, since only addUserRole() creates the new record.
void DVNetUser::addUserRoles(const QStringList &roles)
{
    for (const QString &role : roles)
        addUserRole(role);
}

bool DVNetUser::hasRole(const QString &role) const
{
    return d->roles.contains(role);
}

QString DVNetUser::rolesText() const
{
    if (d->roles.isEmpty())
        return QCoreApplication::translate("DVNetUser", "--");
    return d->roles.join(QLatin1String(", "));
}

// Points this user back at the shared invalid record instead of wiping fields, so copies that
// still hold the old record keep their values.
void DVNetUser::clear()
{
    d = DVNetUserPrivate::invalid();
}

class DVNetDeviceTypeDictPrivate : public QSharedData
{
public:
    struct Entry
    {
        QString name;
        QString uid;
        QDateTime created;
    };

    // The new view appends itself to views from its constructor, so views has to be constructed
    // before view: keep the members declared in that order.
    DVNetDeviceTypeDictPrivate()
        : view(new DeviceTypeView(this))
    {
    }
    ~DVNetDeviceTypeDictPrivate()
    {
        // Views made by others outlive nothing: they refer to this record.
        for (DeviceTypeView *other : qAsConst(views))
            other->m_record = nullptr;
        // The loop above has cleared its m_record too, so its destructor no longer reaches for the
        // list of views.
        delete view;
    }

    // Must be paired with endReset(), with the change to entries in between. A full reset is
    // needed because rows follow the hash's own order, in which a new key can land anywhere and
    // move the others.
    void beginReset()
    {
        for (DeviceTypeView *v : qAsConst(views))
            v->beginResetModel();
    }
    void endReset()
    {
        for (DeviceTypeView *v : qAsConst(views))
            v->endResetModel();
    }

    QHash<int, Entry> entries;
    QList<DeviceTypeView *> views;
    DeviceTypeView *view;
};

// A null dictionary gives a view without a record, which has its three columns but no rows.
DeviceTypeView::DeviceTypeView(DVNetDeviceTypeDict *dictionary)
    : DeviceTypeView(dictionary ? dictionary->d.data() : nullptr)
{
}

DeviceTypeView::DeviceTypeView(DVNetDeviceTypeDictPrivate *record)
    : m_record(record)
    , m_headers{tr("Name"), tr("UID Descriptor"), tr("Created")}
{
    if (m_record)
        m_record->views << this;
}

DeviceTypeView::~DeviceTypeView()
{
    if (m_record)
        m_record->views.removeOne(this);
}

int DeviceTypeView::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_record)
        return 0;
    return m_record->entries.size();
}

int DeviceTypeView::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

namespace {

// Turns a row into an id by stepping from the start of the hash, so the cost grows with the row,
// and the answer holds only until the entries change. -1 means no such row; data() and
// headerData() read any id below 0 that way, so ids in use need to be 0 or more.
int idAtIndex(const QHash<int, DVNetDeviceTypeDictPrivate::Entry> &entries, int index)
{
    if (index < 0 || index >= entries.size())
        return -1;
    auto it = entries.cbegin();
    std::advance(it, index);
    return it.key();
}

} // namespace

QVariant DeviceTypeView::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !m_record || !index.isValid() || index.row() >= rowCount())
        return QVariant();
    const int id = idAtIndex(m_record->entries, index.row());
    if (id < 0)
        return QVariant();
    // The id was just read from this hash, so operator[] finds it; for a missing key it would
    // insert an empty entry.
    const auto &entry = m_record->entries[id];
    switch (index.column()) {
    case 0:
        return entry.name;
    case 1:
        return entry.uid;
    case 2:
        return entry.created.toString(timeFormat);
    default:
        return QVariant();
    }
}

QVariant DeviceTypeView::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Columns are headed by their titles, rows by the device type id, which has no column of its
    // own.
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < m_headers.size() ? QVariant(m_headers.at(section)) : QVariant();
    if (!m_record)
        return QVariant();
    const int id = idAtIndex(m_record->entries, section);
    return id >= 0 ? QVariant(id) : QVariant();
}

DVNetDeviceTypeDict::DVNetDeviceTypeDict()
    : d(new DVNetDeviceTypeDictPrivate)
{
}

DVNetDeviceTypeDict::DVNetDeviceTypeDict(const DVNetDeviceTypeDict &other) = default;
DVNetDeviceTypeDict &DVNetDeviceTypeDict::operator=(const DVNetDeviceTypeDict &other) = default;
DVNetDeviceTypeDict::~DVNetDeviceTypeDict() = default;

// The first entry for an id wins: adding the same id again changes nothing and causes no reset.
void DVNetDeviceTypeDict::addEntry(int id, const QString &name, const QString &uid, const QDateTime &created)
{
    if (d->entries.contains(id))
        return;
    d->beginReset();
    d->entries.insert(id, {name, uid, created});
    d->endReset();
}

void DVNetDeviceTypeDict::clear()
{
    d->beginReset();
    d->entries.clear();
    d->endReset();
}

int DVNetDeviceTypeDict::count() const
{
    return d->entries.size();
}

bool DVNetDeviceTypeDict::contains(int id) const
{
    return d->entries.contains(id);
}

// Compares exactly and with case, entry by entry, as only ids are hashed. Several ids may carry
// the same name.
bool DVNetDeviceTypeDict::contains(const QString &name) const
{
    for (const auto &entry : qAsConst(d->entries)) {
        if (entry.name == name)
            return true;
    }
    return false;
}

// Takes the same walk as the views, so idAt(n) is the id in row n of deviceNames() while the
// entries stay unchanged.
int DVNetDeviceTypeDict::idAt(int index) const
{
    return idAtIndex(d->entries, index);
}

// An unknown id gives a text to display, not an empty one: 7 reads as "Unkown (7)" when
// untranslated. Use contains() to test for an entry.
QString DVNetDeviceTypeDict::name(int id) const
{
    auto it = d->entries.constFind(id);
    return it != d->entries.cend() ? it->name : QCoreApplication::translate("DVNetDeviceTypeDict", "Unkown (%1)").arg(id);
}

QString DVNetDeviceTypeDict::uid(int id) const
{
    auto it = d->entries.constFind(id);
    return it != d->entries.cend() ? it->uid : QCoreApplication::translate("DVNetDeviceTypeDict", "Unkown (%1)").arg(id);
}

QDateTime DVNetDeviceTypeDict::created(int id) const
{
    auto it = d->entries.constFind(id);
    return it != d->entries.cend() ? it->created : QDateTime();
}

// The record owns this model and deletes it in its destructor: callers must neither delete it nor
// use it after the record is gone.
QAbstractListModel *DVNetDeviceTypeDict::deviceNames() const
{
    return d->view;
}

class DVNetUserListPrivate : public QSharedData
{
public:
    QStringList headers;
    QList<DVNetUser> users;
};

DVNetUserList::DVNetUserList()
    : d(new DVNetUserListPrivate)
{
    // The titles stand in the column order that data() switches on, and their number is the 5 in
    // columnCount().
    d->headers = QStringList{tr("Login"), tr("Status"), tr("Roles"), tr("Modified"), tr("Created")};
}

// The QObject part of a model cannot be copied, so the copy is a fresh model without parent or
// connections that takes over only the record.
DVNetUserList::DVNetUserList(const DVNetUserList &other)
    : QAbstractTableModel()
    , d(other.d)
{
}

DVNetUserList &DVNetUserList::operator=(const DVNetUserList &other)
{
    beginResetModel();
    d = other.d;
    endResetModel();
    return *this;
}

DVNetUserList::~DVNetUserList() = default;

void DVNetUserList::add(const DVNetUser &user)
{
    // The new user's row is the old size: with 3 users it is row 3. beginInsertRows() has to come
    // before the list grows and endInsertRows() after, or attached views lose track of the rows.
    const int row = d->users.size();
    beginInsertRows(QModelIndex(), row, row);
    d->users << user;
    endInsertRows();
}

void DVNetUserList::clear()
{
    beginResetModel();
    d->users.clear();
    endResetModel();
}

int DVNetUserList::count() const
{
    return d->users.size();
}

// The index must lie between 0 and count() - 1. The reference is good only until the list changes.
const DVNetUser &DVNetUserList::at(int index) const
{
    return d->users.at(index);
}

int DVNetUserList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : d->users.size();
}

int DVNetUserList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant DVNetUserList::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= d->users.size())
        return QVariant();
    const DVNetUser &user = d->users.at(index.row());
    switch (index.column()) {
    case 0:
        return user.userName();
    case 1:
        return user.status();
    case 2:
        return user.rolesText();
    case 3:
        return user.modified().toString(timeFormat);
    case 4:
        return user.created().toString(timeFormat);
    default:
        return QVariant();
    }
}

QVariant DVNetUserList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section < d->headers.size() ? QVariant(d->headers.at(section)) : QVariant();
    // The row header is the user's id; a default-built user in the list shows -1.
    return section < d->users.size() ? QVariant(d->users.at(section).userId()) : QVariant();
}
