#pragma once

#include <Velkor/velkor_global.h>

#include <QAbstractItemModel>
#include <QList>
#include <QVariant>

// One node of a TreeModel: a list of column values and owned children.
class VELKOR_EXPORT TreeItem
{
public:
    explicit TreeItem(const QList<QVariant> &data, TreeItem *parent = nullptr);
    virtual ~TreeItem();

    // Takes ownership of a child that has no parent yet or already has this
    // item as parent; a child of another item is ignored.
    void appendChild(TreeItem *child);
    void appendData(const QList<QVariant> &data);
    // Deletes every child.
    void removeChildren();

    TreeItem *child(int row) const;
    int childCount() const;
    int columnCount() const;
    QVariant data(int column) const;
    TreeItem *parentItem() const;
    int row() const;

private:
    Q_DISABLE_COPY(TreeItem)
    TreeItem *m_parentItem;
    QList<TreeItem *> m_childItems;
    QList<QVariant> m_itemData;
};

// Read-only item model over a tree of TreeItems. A derived model creates the
// root in its constructor; the root's columns are the header texts.
class VELKOR_EXPORT TreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit TreeModel(QObject *parent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The item a valid index of this model points to; null for an invalid one.
    TreeItem *item(const QModelIndex &index) const;

protected:
    TreeItem *rootItem = nullptr;

private:
    TreeItem *itemOrRoot(const QModelIndex &index) const;
};
