/*
 * Tests the data set selector widget against a local test service, mostly by counting how often it
 * asks the driver for its list. The service starts once for the whole class, while each test gets
 * a new driver and an opened client registered under one shared connection name. A selector is
 * given only that name, after which signing in or off on the client makes it reload and switches
 * its warning frame. Counts are compared with a value taken after setup, because binding a
 * connection may itself ask for a list.
 */
#include "servicefixture.h"

#include <dvnetClient/dvnetfpdataselector.h>

#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTranslator>

#include <memory>

#include <velkortest.h>

using namespace ServiceFixture;

namespace {

// init registers the client under this name, the selectors look it up and cleanup removes it, so
// all three must use the same constant.
const QString connection = QStringLiteral("selector-test");

// The middleware driver, counting the data set lists asked for.
class CountingDriver : public DVNetMWDriver
{
public:
    int lists = 0;
    DvnFpDataList getFPDataList(int deviceTypeId) override
    {
        // Counted before the real call, so a request is recorded whatever list comes back.
        ++lists;
        return DVNetMWDriver::getFPDataList(deviceTypeId);
    }
};

} // namespace

class TestDVNetFpDataSelector : public QObject
{
    Q_OBJECT

    DVNetStandIn service;
    // Replaced in init for each test and handed to addClient there. It is not reset in cleanup, so
    // read it only while a test is running.
    CountingDriver *driver = nullptr;
    DVNetClient client;

    QTableView *table(const DVNetFpDataSelector &selector) const
    {
        return selector.findChild<QTableView *>(QStringLiteral("tblFPData"));
    }

    bool warningShown(const DVNetFpDataSelector &selector) const
    {
        return !selector.findChild<QFrame *>(QStringLiteral("frmConnectionWarning"))->isHidden();
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the tests, as none of them can work without the
        // service.
        QVERIFY(startService(service));
    }

    // Runs before each test and each data row. The host is set before open, and nobody is signed
    // in yet, so tests that need a session call authenticate themselves.
    void init()
    {
        driver = new CountingDriver;
        client = DVNetClient::addClient(driver, connection);
        client.setHostName(DVNetClient::serviceHost());
        QVERIFY(client.open());
    }

    void cleanup()
    {
        // The member lets go of its client before the name is removed, so it does not outlive the
        // registration.
        client = DVNetClient();
        DVNetClient::removeclient(connection);
        flushDeferredDeletes();
    }

    void newSelectorShowsEightTitlesAndNoRows()
    {
        DVNetFpDataSelector selector;
        QCOMPARE(selector.deviceType(), dvn::PellarDevice);
        QCOMPARE(selector.progModes(), dvn::NoProgrammingMode);
        QCOMPARE(selector.hiddenColumns(), DVNetFpDataSelector::HideColumns());
        QVERIFY(selector.connectionName().isEmpty());
        QVERIFY(warningShown(selector));

        // Bound to a client that is not signed in, the table has its columns but no rows.
        selector.setConnectionName(connection);
        QTableView *view = table(selector);
        QAbstractItemModel *model = view->model();
        QCOMPARE(model->columnCount(), 8);
        QCOMPARE(model->rowCount(), 0);
        const QStringList titles{"ID",      "Device Type", "Description",       "Information",
                                 "Programming Mode", "Created",  "Last Modification", "Features"};
        for (int column = 0; column < titles.size(); ++column)
            QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), titles.at(column));
        // Section 6 is "Last Modification", so the descending order puts the latest change on top.
        QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), 6);
        QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QVERIFY(view->isSortingEnabled());
        QVERIFY(view->verticalHeader()->isHidden());
    }

    void hiddenColumns_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QList<int>>("hidden");
        // Bit n hides column n: 4 is bit 2 and hides column 2, while 3 is bits 0 and 1 and hides
        // columns 0 and 1.
        QTest::newRow("4") << 4 << QList<int>{2};
        QTest::newRow("3") << 3 << QList<int>{0, 1};
        QTest::newRow("all") << 127 << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("none") << 0 << QList<int>{};
        // 0x180 sets bits 7 and 8. Neither hides anything, so the eighth column, "Features", stays
        // visible too, but the value is still returned unchanged.
        QTest::newRow("unknown bits") << 0x180 << QList<int>{};
    }

    void hiddenColumns()
    {
        QFETCH(int, flags);
        QFETCH(QList<int>, hidden);
        DVNetFpDataSelector selector;
        selector.setConnectionName(connection);
        selector.setHiddenColumns(DVNetFpDataSelector::HideColumns(flags));
        for (int column = 0; column < 8; ++column)
            QCOMPARE(table(selector)->isColumnHidden(column), hidden.contains(column));
        // A refresh keeps them hidden.
        selector.findChild<QPushButton *>(QStringLiteral("btnRefreshContent"))->click();
        for (int column = 0; column < 8; ++column)
            QCOMPARE(table(selector)->isColumnHidden(column), hidden.contains(column));
        QCOMPARE(int(selector.hiddenColumns()), flags);
    }

    // If the second call connected the client's signals again, one sign-in would load the list
    // twice and the difference below would be 2.
    void sameConnectionTwiceBindsOnce()
    {
        DVNetFpDataSelector selector;
        selector.setConnectionName(connection);
        selector.setConnectionName(connection);
        QVERIFY(warningShown(selector));
        const int before = driver->lists;
        QVERIFY(client.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        QCOMPARE(driver->lists - before, 1);
        QVERIFY(!warningShown(selector));
        client.signOff();
        // The total is 2 because signing off reloads once more, after the one load at sign-in.
        QCOMPARE(driver->lists - before, 2);
        QVERIFY(warningShown(selector));
    }

    // Switching to a name that has no client must still detach the old one: its sign-in then
    // causes no load and leaves the warning up.
    void anotherConnectionDropsTheFirst()
    {
        DVNetFpDataSelector selector;
        selector.setConnectionName(connection);
        selector.setConnectionName(QStringLiteral("no-such-connection"));
        const int before = driver->lists;
        QVERIFY(client.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        QCOMPARE(driver->lists, before);
        QVERIFY(warningShown(selector));
        client.signOff();
    }

    void settersRefresh()
    {
        DVNetFpDataSelector selector;
        selector.setConnectionName(connection);
        // Taken after binding, so the difference of 2 below belongs to the two setters, one load
        // each.
        int before = driver->lists;
        selector.setDeviceType(dvn::TarvoDevice);
        QCOMPARE(selector.deviceType(), dvn::TarvoDevice);
        selector.setProgModes(dvn::BootloaderProgramming | dvn::DebugPortProgramming);
        QCOMPARE(selector.property("programmingModes").value<dvn::ProgrammingMode>(),
                 dvn::BootloaderProgramming | dvn::DebugPortProgramming);
        QCOMPARE(driver->lists - before, 2);
        // The property write has to end in the same device type as the setter would give.
        QVERIFY(selector.setProperty("deviceType", QVariant::fromValue(dvn::FennicDevice)));
        QCOMPARE(selector.deviceType(), dvn::FennicDevice);
    }

    void refreshWithoutArgumentKeepsColumnWidths()
    {
        DVNetFpDataSelector selector;
        selector.setConnectionName(connection);
        QTableView *view = table(selector);
        // A width set by hand, which a new fit of the columns is expected not to hit by chance.
        view->setColumnWidth(3, 123);
        // Calling by name returns false if no invokable signature matches, so this also checks
        // that the call works without an argument. Only the call with true below gives up the
        // width set by hand.
        QVERIFY(QMetaObject::invokeMethod(&selector, "refreshContent"));
        QCOMPARE(view->columnWidth(3), 123);
        QVERIFY(QMetaObject::invokeMethod(&selector, "refreshContent", Q_ARG(bool, true)));
        QVERIFY(view->columnWidth(3) != 123);
    }

    void catalogueTranslatesTheSelector()
    {
        DVNetFpDataSelector selector;
        auto *button = selector.findChild<QPushButton *>(QStringLiteral("btnRefreshContent"));
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Resources/Translations/dvnetclient_de.qm")));
        QCoreApplication::installTranslator(&translator);
        // The selector has no connection here, so its texts must follow the language without one.
        // The change arrives through posted events, hence the waiting comparison.
        QTRY_COMPARE(button->text(), QStringLiteral("Aktualisieren"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(button->text(), QStringLiteral("Refresh"));
    }
};

VELKOR_TEST_MAIN(TestDVNetFpDataSelector)
#include "tst_dvnetfpdataselector.moc"
