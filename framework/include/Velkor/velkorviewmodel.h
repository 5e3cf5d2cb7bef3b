#pragma once

#include <Velkor/treemodel.h>

#include <QIcon>
#include <QString>

class VelkorView;

// One row of a page list: a page with its row text. The text is copied when
// the item is made; the icon is read from the page whenever it is asked for.
class VELKOR_EXPORT VelkorViewItem : public TreeItem
{
public:
    explicit VelkorViewItem(VelkorView *view);
    VelkorViewItem(VelkorView *view, const QString &text);
    VelkorViewItem(VelkorView *view, uchar mType, uchar mPoint);

    VelkorView *view() const;
    QIcon icon() const;
    uchar menuType() const;
    uchar menuPoint() const;

    // The letter a device menu shows for a menu point ("A" to "N", "E & F"
    // for point 5 of menu type 2, nothing above 13).
    static QString menuPointLetter(uchar mType, uchar mPoint);

private:
    VelkorView *m_view;
    uchar m_menuType = 255;
    uchar m_menuPoint = 255;
};

// The list of a device's pages, or of a page's steps.
class VELKOR_EXPORT VelkorViewModel : public TreeModel
{
    Q_OBJECT
public:
    explicit VelkorViewModel(QObject *parent = nullptr);
    ~VelkorViewModel() override;

    void appendItem(VelkorViewItem *item);
    // Removes every entry, as one model reset, for a page that lists its
    // steps afresh.
    void clear();
    QVariant data(const QModelIndex &index, int role) const override;
};
