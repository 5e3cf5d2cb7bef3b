/*
 * Serves a tree of items, each with a list of column values, to Qt's item views. Each index
 * carries a raw pointer to its item, which the lookups turn back into the item; an invalid index
 * stands for the root, whose own values are the column titles. Parents delete their children, and
 * the model deletes the root. Items send no model signals, so code changing a displayed tree must
 * wrap the change in the model's insert, remove or reset calls.
 */
#include <Velkor/treemodel.h>

TreeItem::TreeItem(const QList<QVariant> &data, TreeItem *parent)
    : m_parentItem(parent)
    , m_itemData(data)
{
}

TreeItem::~TreeItem()
{
    qDeleteAll(m_childItems);
}

void TreeItem::appendChild(TreeItem *child)
{
    if (!child || child == this)
        return;
    // An orphan is adopted here; a child that already has another parent is ignored, as is one
    // already listed.
    if (!child->m_parentItem)
        child->m_parentItem = this;
    if (child->m_parentItem == this && !m_childItems.contains(child))
        m_childItems.append(child);
}

void TreeItem::removeChildren()
{
    const QList<TreeItem *> children = m_childItems;
    // Emptied first, so childCount() is already 0 while the children's destructors run. Indexes to
    // them dangle afterwards.
    m_childItems.clear();
    qDeleteAll(children);
}

void TreeItem::appendData(const QList<QVariant> &data)
{
    m_itemData.append(data);
}

TreeItem *TreeItem::child(int row) const
{
    if (row < 0 || row >= m_childItems.size())
        return nullptr;
    return m_childItems.at(row);
}

int TreeItem::childCount() const
{
    return m_childItems.size();
}

int TreeItem::columnCount() const
{
    return m_itemData.size();
}

QVariant TreeItem::data(int column) const
{
    if (column < 0 || column >= m_itemData.size())
        return QVariant();
    return m_itemData.at(column);
}

TreeItem *TreeItem::parentItem() const
{
    return m_parentItem;
}

int TreeItem::row() const
{
    if (!m_parentItem)
        return 0;
    // Linear search; gives -1 for an item constructed with a parent but never appended to it.
    return m_parentItem->m_childItems.indexOf(const_cast<TreeItem *>(this));
}

TreeModel::TreeModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

TreeModel::~TreeModel()
{
    delete rootItem;
}

TreeItem *TreeModel::item(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<TreeItem *>(index.internalPointer());
}

TreeItem *TreeModel::itemOrRoot(const QModelIndex &index) const
{
    if (TreeItem *found = item(index))
        return found;
    return rootItem;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() checks the range through rowCount() and columnCount().
    if (!rootItem || !hasIndex(row, column, parent))
        return QModelIndex();
    TreeItem *parentItem = itemOrRoot(parent);
    if (TreeItem *childItem = parentItem->child(row))
        return createIndex(row, column, childItem);
    return QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex &index) const
{
    TreeItem *childItem = item(index);
    if (!childItem)
        return QModelIndex();
    TreeItem *parentItem = childItem->parentItem();
    // Top-level items report no parent, which keeps the root itself hidden from views.
    if (!parentItem || parentItem == rootItem)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int TreeModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children, matching the column parent() reports.
    if (parent.column() > 0)
        return 0;
    TreeItem *parentItem = itemOrRoot(parent);
    return parentItem ? parentItem->childCount() : 0;
}

int TreeModel::columnCount(const QModelIndex &parent) const
{
    TreeItem *parentItem = itemOrRoot(parent);
    // Counts the parent's own values: under a parent with one value, a child's second value gets
    // no index.
    return parentItem ? parentItem->columnCount() : 0;
}

QVariant TreeModel::data(const QModelIndex &index, int role) const
{
    TreeItem *found = item(index);
    if (!found || role != Qt::DisplayRole)
        return QVariant();
    return found->data(index.column());
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (rootItem && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return rootItem->data(section);
    return QVariant();
}

Qt::ItemFlags TreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractItemModel::flags(index);
}
