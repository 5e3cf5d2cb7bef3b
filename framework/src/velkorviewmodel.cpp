#include <Velkor/velkorviewmodel.h>

#include <Velkor/velkorview.h>

namespace {

QString viewTitle(VelkorView *view)
{
    return view ? view->windowTitle() : QString();
}

} // namespace

VelkorViewItem::VelkorViewItem(VelkorView *view)
    : TreeItem({viewTitle(view)})
    , m_view(view)
{
}

VelkorViewItem::VelkorViewItem(VelkorView *view, const QString &text)
    : TreeItem({text})
    , m_view(view)
{
}

VelkorViewItem::VelkorViewItem(VelkorView *view, uchar mType, uchar mPoint)
    : TreeItem({viewTitle(view) + menuPointLetter(mType, mPoint)})
    , m_view(view)
    , m_menuType(mType)
    , m_menuPoint(mPoint)
{
}

VelkorView *VelkorViewItem::view() const
{
    return m_view;
}

QIcon VelkorViewItem::icon() const
{
    return m_view ? m_view->icon() : QIcon();
}

uchar VelkorViewItem::menuType() const
{
    return m_menuType;
}

uchar VelkorViewItem::menuPoint() const
{
    return m_menuPoint;
}

QString VelkorViewItem::menuPointLetter(uchar mType, uchar mPoint)
{
    // Menu type 2 shows points E and F on one screen.
    if (mType == 2 && mPoint == 5)
        return QStringLiteral("E & F");
    if (mPoint > 13)
        return QString();
    return QString(QChar('A' + mPoint));
}

VelkorViewModel::VelkorViewModel(QObject *parent)
    : TreeModel(parent)
{
    rootItem = new TreeItem({tr("View Name")});
}

VelkorViewModel::~VelkorViewModel() = default;

void VelkorViewModel::appendItem(VelkorViewItem *item)
{
    if (!item)
        return;
    const int row = rootItem->childCount();
    beginInsertRows(QModelIndex(), row, row);
    rootItem->appendChild(item);
    endInsertRows();
}

void VelkorViewModel::clear()
{
    if (rootItem->childCount() == 0)
        return;
    beginResetModel();
    rootItem->removeChildren();
    endResetModel();
}

QVariant VelkorViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DecorationRole) {
        auto *viewItem = dynamic_cast<VelkorViewItem *>(item(index));
        return viewItem ? QVariant(viewItem->icon()) : QVariant();
    }
    return TreeModel::data(index, role);
}
