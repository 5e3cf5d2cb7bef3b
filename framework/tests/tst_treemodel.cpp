#include <Velkor/treemodel.h>
#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>

#include <QAbstractItemModelTester>
#include <QPixmap>
#include <QSignalSpy>

#include <velkortest.h>

namespace {

QIcon colourIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

VelkorView *titledView(const QString &title, QObject *owner)
{
    auto *view = new VelkorView(nullptr);
    view->setName(title);
    QObject::connect(owner, &QObject::destroyed, view, [view] { delete view; });
    return view;
}

// A two-level tree for the generic model.
class TwoLevelModel : public TreeModel
{
public:
    TwoLevelModel()
    {
        rootItem = new TreeItem({QStringLiteral("Name"), QStringLiteral("Value")});
        auto *a = new TreeItem({QStringLiteral("a"), 1}, rootItem);
        rootItem->appendChild(a);
        a->appendChild(new TreeItem({QStringLiteral("a0"), 10}, a));
        a->appendChild(new TreeItem({QStringLiteral("a1"), 11}));
        rootItem->appendChild(new TreeItem({QStringLiteral("b"), 2}));
    }
};

} // namespace

class TestTreeModel : public QObject
{
    Q_OBJECT
private slots:
    void treeItemAppendChild()
    {
        TreeItem root({QStringLiteral("root")});
        TreeItem other({QStringLiteral("other")});
        auto *mine = new TreeItem({QStringLiteral("mine")});
        root.appendChild(mine);
        auto *foreign = new TreeItem({QStringLiteral("foreign")}, &other);
        other.appendChild(foreign);
        root.appendChild(foreign); // belongs to other: ignored
        root.appendChild(mine);    // already a child: not twice
        QCOMPARE(root.childCount(), 1);
        QCOMPARE(mine->parentItem(), &root);
        QCOMPARE(mine->row(), 0);
        QCOMPARE(root.row(), 0);
        QCOMPARE(root.child(-1), nullptr);
        QCOMPARE(root.child(1), nullptr);
        QCOMPARE(root.data(1), QVariant());
        root.appendData({42});
        QCOMPARE(root.columnCount(), 2);
        QCOMPARE(root.data(1), QVariant(42));
    }

    void genericModel()
    {
        TwoLevelModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Value")));
        QCOMPARE(model.headerData(1, Qt::Vertical), QVariant());
        const QModelIndex a = model.index(0, 0);
        QCOMPARE(model.rowCount(a), 2);
        QCOMPARE(model.rowCount(model.index(0, 1)), 0);
        const QModelIndex a1 = model.index(1, 1, a);
        QCOMPARE(a1.data(), QVariant(11));
        QCOMPARE(model.parent(a1), a);
        QCOMPARE(model.parent(a), QModelIndex());
        QVERIFY(!model.index(2, 0).isValid());
        QVERIFY(!model.index(0, 2).isValid());
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
        QCOMPARE(model.flags(a), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        QCOMPARE(a.data(Qt::EditRole), QVariant());
        QCOMPARE(model.item(a)->data(0), QVariant(QStringLiteral("a")));
        QCOMPARE(model.item(QModelIndex()), nullptr);
    }

    void newViewModel()
    {
        VelkorViewModel model;
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.headerData(0, Qt::Horizontal), QVariant(QStringLiteral("View Name")));
    }

    void appendedRowsAndIcons()
    {
        QObject owner;
        VelkorViewModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QList<VelkorView *> views;
        for (const char *title : {"Overview", "Setup", "Backup"}) {
            views << titledView(QString::fromLatin1(title), &owner);
            model.appendItem(new VelkorViewItem(views.last()));
        }
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(inserted.at(1).at(1).toInt(), 1);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(2, 0).data(), QVariant(QStringLiteral("Backup")));
        auto *item = static_cast<VelkorViewItem *>(model.item(model.index(1, 0)));
        QCOMPARE(item->view(), views.at(1));

        // The icon is read from the page at request time, the text is not.
        views.at(1)->setIcon(colourIcon(Qt::red));
        views.at(1)->setName(QStringLiteral("Renamed"));
        const QIcon icon = model.index(1, 0).data(Qt::DecorationRole).value<QIcon>();
        QCOMPARE(icon.pixmap(8, 8).toImage().pixelColor(2, 2), QColor(Qt::red));
        QCOMPARE(model.index(1, 0).data(), QVariant(QStringLiteral("Setup")));
        QCOMPARE(model.data(QModelIndex(), Qt::DecorationRole), QVariant());
    }

    void clearedAndFilledAgain()
    {
        QObject owner;
        VelkorViewModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.clear(); // nothing to clear: no reset
        QCOMPARE(reset.count(), 0);
        VelkorView *view = titledView(QStringLiteral("Expert"), &owner);
        for (const char *text : {"Bank 1", "Bank 2"})
            model.appendItem(new VelkorViewItem(view, QString::fromLatin1(text)));
        model.clear();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.index(0, 0).isValid());
        model.appendItem(new VelkorViewItem(view, QStringLiteral("Bank 1")));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 0).data(), QVariant(QStringLiteral("Bank 1")));
    }

    void menuPointLetters_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 0 << 0 << "SetupA";
        QTest::newRow("point 5") << 0 << 5 << "SetupF";
        QTest::newRow("type 2 point 5") << 2 << 5 << "SetupE & F";
        QTest::newRow("type 2 point 4") << 2 << 4 << "SetupE";
        QTest::newRow("last letter") << 1 << 13 << "SetupN";
        QTest::newRow("beyond") << 0 << 14 << "Setup";
        QTest::newRow("none") << 255 << 255 << "Setup";
    }

    void menuPointLetters()
    {
        QFETCH(int, type);
        QFETCH(int, point);
        QFETCH(QString, text);
        QObject owner;
        VelkorView *view = titledView(QStringLiteral("Setup"), &owner);
        VelkorViewItem item(view, uchar(type), uchar(point));
        QCOMPARE(item.data(0).toString(), text);
        QCOMPARE(item.menuType(), uchar(type));
        QCOMPARE(item.menuPoint(), uchar(point));
    }

    void itemWithText()
    {
        QObject owner;
        VelkorView *view = titledView(QStringLiteral("Title"), &owner);
        VelkorViewItem item(view, QStringLiteral("Firmware update"));
        QCOMPARE(item.data(0).toString(), QStringLiteral("Firmware update"));
        QCOMPARE(item.menuType(), uchar(255));
        QCOMPARE(item.menuPoint(), uchar(255));
    }
};

VELKOR_TEST_MAIN(TestTreeModel)
#include "tst_treemodel.moc"
