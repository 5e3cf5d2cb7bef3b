#include "firmwareoffer.h"
#include "servicefixture.h"

#include <dvnetClient/dvnetonlinecontentminimized.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>

#include <velkortest.h>

using namespace ServiceFixture;
using FirmwareOffer::entry;
using Page = DVNetOnlineContentMinimized::Page;

// Lets Page be the type of a test data column: addColumn and QFETCH in registrationPages() pass
// the value through the meta-type system.
Q_DECLARE_METATYPE(DVNetOnlineContentMinimized::Page)

namespace {

// The client is registered under this name and each panel is given the same name, so the two must
// not drift apart.
const QString connection = QStringLiteral("panel-test");

// The panel with its operations on one entry within reach.
class Panel : public DVNetOnlineContentMinimized
{
public:
    using DVNetOnlineContentMinimized::downloadAndOpen;
    using DVNetOnlineContentMinimized::openLocal;
    using DVNetOnlineContentMinimized::removeLocalData;
};

// A common PDF document, the one kind of entry the cache keeps.
DVNetData manual(int id, dvn::DeviceType type, const QByteArray &bytes)
{
    // The checksum is computed from the same bytes that are stored beside the descriptor, so the
    // two agree. The id goes into both title and file name: id 41 gives "Manual 41" and
    // "manual41.pdf".
    const DVNetDataDescriptor descriptor = DVNetDataDescriptor::commonData(
        id, type, dvn::PdfDocument, QStringLiteral("Manual %1").arg(id), QStringLiteral("manual%1.pdf").arg(id),
        FirmwareOffer::checksumOf(bytes), QDateTime(), QDateTime());
    return DVNetData(descriptor, bytes);
}

} // namespace

// The service and the client live as long as the test object, while the panel is rebuilt around
// each test function. Devices added to the service are not cleared in between, which is why UIDs
// are numbered.
class TestDVNetOnlineContentMinimized : public QObject
{
    Q_OBJECT

    DVNetStandIn service;
    DVNetClient client;
    // Owned here so that cleanup() can destroy it between tests, and so that a test can replace it
    // halfway, as unknownDataFolderKeepsNoCopies() does.
    std::unique_ptr<Panel> panel;
    // Is not reset between tests. Every use increments it first, so the first UID ends in 1 and a
    // device registered in one test cannot turn up in another.
    int uidCounter = 0;

    // Finds a child at any depth by its object name, so the names used in the tests must match
    // those the panel gives its widgets. Callers need no null check.
    template <typename T>
    T *widget(const char *name) const
    {
        T *w = panel->findChild<T *>(QLatin1String(name));
        // QVERIFY cannot be used here, since it returns without a value. A missing widget
        // therefore ends the whole run instead of failing one test.
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QComboBox *combo() const { return widget<QComboBox>("cb_onlineContent"); }
    QPushButton *flashButton() const { return widget<QPushButton>("pb_flashToDevice"); }
    QLabel *status() const { return widget<QLabel>("lbl_update_status"); }
    QProgressBar *bar() const { return widget<QProgressBar>("pgrBar_updateProgress"); }

    // A device of the signed-on user, new for every test, on a panel for
    // the online device type and mask.
    QString ownDevice()
    {
        const QString uid = QStringLiteral("UID-PANEL-%1").arg(++uidCounter);
        service.addDevice(uid, QJsonObject{{"owner", "pilot"}});
        return uid;
    }

    // Mask 0 leaves the panel without its feature boxes, and the list is then not filtered by
    // features. A device without features is the other default.
    void showDevice(const QString &uid, uint mask = 0, uint features = 0)
    {
        panel->showFeatures(mask);
        panel->setConnectionName(connection);
        panel->setDeviceFeatures(features);
        panel->setDeviceVersion(QStringLiteral("5.8.0"));
        // The UID goes last, because the tests read page and list right after it. Mask, connection
        // and features have to be in place by then.
        panel->setDeviceUID(uid);
    }

    // Counts from the last clearLog(). init() clears the log at its end, so a test starts from
    // zero.
    int commandCount(const QString &command) const { return service.commands().count(command); }

    // Keeps the row order, so comparing the result checks the sorting as well as the contents.
    QStringList listed() const
    {
        QStringList texts;
        for (int row = 0; row < combo()->count(); ++row)
            texts << combo()->itemText(row);
        return texts;
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() makes Qt Test skip the test functions, so none of them runs
        // without a service or an open client.
        QVERIFY(startService(service));
        client = DVNetClient::addClient(QStringLiteral("DVNMWDriver"), connection);
        client.setHostName(DVNetClient::serviceHost());
        QVERIFY(client.open());
    }

    void init()
    {
        // Faults and replies go before the sign-on, or a fault left by the test before could reach
        // it.
        service.clearFaults();
        service.clearReplies();
        service.setDataList({});
        // Signing on is repeated for each test because signedOffPanelKeepsItsPage() signs the
        // shared client off.
        QVERIFY(client.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        panel.reset(new Panel);
        // Cleared last, so that commands sent by the sign-on or by building the panel do not count
        // in the test.
        service.clearLog();
    }

    void cleanup()
    {
        // The panel goes first, so that deletions it leaves queued are carried out by the flush
        // and do not run into the next test.
        panel.reset();
        flushDeferredDeletes();
    }

    void cleanupTestCase()
    {
        // The member gives up its handle before the connection is removed by name.
        client = DVNetClient();
        DVNetClient::removeclient(connection);
    }

    void newPanelWaitsForRegistration()
    {
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::WaitRegistrationPage);
        // The tests ask isHidden() and not isVisible(): they do not show the panel, and the
        // children of a window that is not shown count as not visible, whatever their own setting.
        QVERIFY(bar()->isHidden());
        QCOMPARE(panel->deviceType(), dvn::TarvoDevice);
        QCOMPARE(panel->dataTypes(), dvn::CustomData);
        QCOMPARE(panel->contentTypes(), dvn::Firmware);
        QVERIFY(panel->caching());
        QVERIFY(panel->cacheDirectory().endsWith(QLatin1String("/OfflineContent/")));
        // Reads the value through the meta-object too, which covers the declared property and not
        // just the getter.
        QCOMPARE(panel->property("deviceType").value<dvn::DeviceType>(), dvn::TarvoDevice);
    }

    void signedOffPanelKeepsItsPage()
    {
        // Signed off before the panel learns of connection and device. The count of zero below
        // shows that it does not even ask the service about the device.
        client.signOff();
        panel->setConnectionName(connection);
        panel->setDeviceUID(ownDevice());
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::WaitRegistrationPage);
        QCOMPARE(commandCount(QStringLiteral("checkDeviceRegistration")), 0);
    }

    void featureBoxes_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<QStringList>("shown");
        // The rows together fix the bits: telemetry is 1, governor 2, rescue 4 and tail motor 8.
        // So 15 shows all four, 7 leaves out the tail motor, and 0x44 is rescue plus 0x40 for
        // cb_helispecial.
        QTest::newRow("Tarvo") << 15u << QStringList{"cb_gov", "cb_rescue", "cb_telemtry", "cb_tailmotor"};
        QTest::newRow("Fennic") << 0x44u << QStringList{"cb_rescue", "cb_helispecial"};
        QTest::newRow("Brenic") << 7u << QStringList{"cb_gov", "cb_rescue", "cb_telemtry"};
        QTest::newRow("none") << 0u << QStringList{};
    }

    void featureBoxes()
    {
        QFETCH(uint, mask);
        QFETCH(QStringList, shown);
        panel->showFeatures(mask);
        const auto boxes = widget<QButtonGroup>("btngpr_features")->buttons();
        QCOMPARE(boxes.size(), 6);
        // Goes through the whole group and not just the expected names, so a box that is shown
        // without its bit fails as well.
        for (QAbstractButton *box : boxes) {
            const bool expected = shown.contains(box->objectName());
            QCOMPARE(!box->isHidden(), expected);
            // The "active" property has to follow the visibility.
            QCOMPARE(box->property("active").toBool(), expected);
        }
        QCOMPARE(panel->featureMode(), mask != 0);
        QCOMPARE(widget<QLabel>("lbl_features")->isHidden(), mask == 0);
    }

    void progress_data()
    {
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0 << 0 << "Starting update...";
        QTest::newRow("running") << 50 << 50 << "Update in progress...";
        QTest::newRow("finished") << 100 << 100 << "Finished!";
        // 999 is the failure code and no percentage: the text changes, but the bar stays at the 30
        // set by the call before.
        QTest::newRow("failed") << 999 << 30 << "Error :-(";
    }

    void progress()
    {
        QFETCH(int, progress);
        QFETCH(int, bar);
        QFETCH(QString, text);
        // Gives the bar a known earlier value. Without it the failed row could not tell a bar left
        // alone from one that was reset.
        panel->showFirmwareUpdateProgress(30);
        panel->showFirmwareUpdateProgress(progress);
        // The fetched column is a local variable named bar that hides the method, hence this->.
        QCOMPARE(this->bar()->value(), bar);
        QCOMPARE(status()->text(), text);
        QVERIFY(!this->bar()->isHidden());
        QVERIFY(flashButton()->isHidden());
        // Swaps the widgets back: bar and status disappear and the flash button, hidden while
        // progress is shown, returns.
        panel->hideFirmwareUpdateProgress();
        QVERIFY(this->bar()->isHidden());
        QVERIFY(status()->isHidden());
        QVERIFY(!flashButton()->isHidden());
    }

    void registrationPages_data()
    {
        QTest::addColumn<QString>("owner");  // "-" for a device the service does not know
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<Page>("page");
        QTest::newRow("own") << "pilot" << int(dvn::TarvoDevice) << DVNetOnlineContentMinimized::ContentPage;
        // An empty owner stands for a device the service knows but nobody has registered, unlike
        // "-", for which no device is added at all.
        QTest::newRow("free") << "" << int(dvn::TarvoDevice) << DVNetOnlineContentMinimized::RegisterDevicePage;
        QTest::newRow("someone else's") << "someone" << int(dvn::TarvoDevice)
                                        << DVNetOnlineContentMinimized::MoveRegistrationPage;
        QTest::newRow("unknown") << "-" << int(dvn::TarvoDevice) << DVNetOnlineContentMinimized::ErrorPage;
        // The same unknown device as in the row above. Only the device type differs, and it leads
        // to the content instead of the error page.
        QTest::newRow("unknown adapter") << "-" << int(dvn::ZephlinkDevice)
                                         << DVNetOnlineContentMinimized::ContentPage;
    }

    void registrationPages()
    {
        QFETCH(QString, owner);
        QFETCH(int, deviceType);
        QFETCH(Page, page);
        const QString uid = QStringLiteral("UID-REG-%1").arg(++uidCounter);
        if (owner != QLatin1String("-"))
            service.addDevice(uid, owner.isEmpty() ? QJsonObject{} : QJsonObject{{"owner", owner}});
        panel->setConnectionName(connection);
        // Set before the UID, since the page compared below depends on the type.
        panel->setDeviceType(dvn::DeviceType(deviceType));
        panel->setDeviceUID(uid);
        QCOMPARE(panel->currentPage(), page);
    }

    void emptyUidOrFailedCheckShowsError_data()
    {
        QTest::addColumn<bool>("emptyUid");
        QTest::newRow("empty uid") << true;
        QTest::newRow("failed check") << false;
    }

    void emptyUidOrFailedCheckShowsError()
    {
        QFETCH(bool, emptyUid);
        const QString uid = emptyUid ? QString() : ownDevice();
        // Fails just this one command. The device belongs to the signed-on user, so without the
        // fault the content page would come up.
        if (!emptyUid)
            service.setFault(DVNetStandIn::Http500, QStringLiteral("checkDeviceRegistration"));
        panel->setConnectionName(connection);
        panel->setDeviceUID(uid);
        // Called by hand because init() signed on before this panel existed.
        panel->authenticationChanged(true);
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::ErrorPage);
    }

    void movementRequestedWaits()
    {
        // The device exists, but every way to own or request it is false and only moveRequested is
        // true. The canned reply replaces what the service would say about the device added below.
        service.setReply(QStringLiteral("checkDeviceRegistration"),
                         {{"result", true},
                          {"device",
                           QJsonObject{{"exists", true},
                                       {"selfRegistered", false},
                                       {"takeOwnership", false},
                                       {"requestOwnership", false},
                                       {"moveRequested", true}}}});
        panel->setConnectionName(connection);
        panel->setDeviceUID(ownDevice());
        // Moves the stack behind the panel's back. A new panel starts on the waiting page, so
        // otherwise the comparison below would pass even if authenticationChanged() did nothing.
        panel->findChild<QWidget *>(QStringLiteral("stackedWidget_registrationWarning"))->setProperty("currentIndex", 5);
        panel->authenticationChanged(true);
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::WaitRegistrationPage);
    }

    void registerButtonTakesTheDevice()
    {
        const QString uid = QStringLiteral("UID-FREE-%1").arg(++uidCounter);
        service.addDevice(uid, QJsonObject{});
        panel->setConnectionName(connection);
        panel->setDeviceUID(uid);
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::RegisterDevicePage);
        // click() runs the connected slots before it returns, so the order to the service and the
        // page change can be checked at once.
        widget<QPushButton>("pb_registerDevice")->click();
        QCOMPARE(commandCount(QStringLiteral("takeDeviceOwnership")), 1);
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::ContentPage);
        QVERIFY(combo()->isEnabled());
    }

    void featuresFilterTheList()
    {
        // The last argument is the entry's feature set: 0, 6, 6 and 15.
        service.setDataList({entry(1, "Tarvo firmware V5.8.0", "done", 0),
                             entry(2, "Tarvo firmware V5.8.1", "done", 6),
                             entry(3, "Tarvo firmware V5.7.9", "done", 6),
                             entry(4, "Tarvo firmware V5.8.2", "done", 15)});
        // The device has governor and rescue: those boxes start checked.
        showDevice(ownDevice(), 15, 6);
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::ContentPage);
        QVERIFY(widget<QAbstractButton>("cb_gov")->isChecked());
        QVERIFY(widget<QAbstractButton>("cb_rescue")->isChecked());
        QVERIFY(!widget<QAbstractButton>("cb_telemtry")->isChecked());
        // Features must match exactly, not just overlap. The boxes give 2 + 4 = 6, so both entries
        // with 6 are listed, but the one with 15 is not, though it contains 6. In feature mode the
        // titles are cropped to the version.
        QCOMPARE(listed(), (QStringList{"V5.8.1", "V5.7.9"}));
        QCOMPARE(combo()->currentIndex(), 0);

        // Each click takes one bit away, 6 to 4 to 0, which leaves the entry whose feature set is
        // 0.
        widget<QAbstractButton>("cb_gov")->click();
        widget<QAbstractButton>("cb_rescue")->click();
        QCOMPARE(listed(), (QStringList{"V5.8.0"}));

        // A checked box that is hidden does not count.
        auto *beta = widget<QAbstractButton>("cb_beta");
        beta->setChecked(true);
        // Telemetry alone makes the wanted set 1, and no entry has exactly that. The list runs
        // empty, so the prompt appears and there is nothing to flash.
        widget<QAbstractButton>("cb_telemtry")->click();
        QCOMPARE(listed(), QStringList());
        QCOMPARE(status()->text(), QStringLiteral("Please choose features and version!"));
        QVERIFY(flashButton()->isHidden());
    }

    void withoutFeaturesNothingIsFilteredOrCropped()
    {
        service.setDataList({entry(1, "Tarvo firmware V5.8.0", "done", 0),
                             entry(2, "Tarvo firmware V5.8.1", "done", 6)});
        showDevice(ownDevice());
        // With mask 0 both entries appear despite their different features, under their full
        // titles. The newer version comes first although the service sent it second.
        QCOMPARE(listed(), (QStringList{"Tarvo firmware V5.8.1", "Tarvo firmware V5.8.0"}));
    }

    void selectionOffersTheRightButton_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("button");  // empty: hidden
        QTest::newRow("available") << "available" << "Download";
        // The choice of button ignores case, while ordering does not: see
        // downloadOrdersOnlyAnExactlyAvailableEntry().
        QTest::newRow("Available") << "Available" << "Download";
        QTest::newRow("done") << "done" << "Flash to device";
        QTest::newRow("requested") << "requested" << "";
        QTest::newRow("error") << "error" << "";
    }

    void selectionOffersTheRightButton()
    {
        QFETCH(QString, state);
        QFETCH(QString, button);
        service.setDataList({entry(5, "Tarvo V5.8.1", state, 0, 0, 3)});
        showDevice(ownDevice());
        // The state is shown just as the service spelled it, after a line break.
        QCOMPARE(status()->text(), QStringLiteral("\nStatus: ") + state);
        QCOMPARE(flashButton()->isHidden(), button.isEmpty());
        if (!button.isEmpty())
            QCOMPARE(flashButton()->text(), button);
    }

    void downloadOrdersOnlyAnExactlyAvailableEntry_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("orders");
        QTest::newRow("available") << "available" << 1;
        // The button reads "Download" in this row too, but clicking it sends no order. Page and
        // combo box must stay usable in both cases.
        QTest::newRow("Available") << "Available" << 0;
    }

    void downloadOrdersOnlyAnExactlyAvailableEntry()
    {
        QFETCH(QString, state);
        QFETCH(int, orders);
        service.setDataList({entry(5, "Tarvo V5.8.1", state, 0, 0, 3)});
        showDevice(ownDevice());
        flashButton()->click();
        QCOMPARE(commandCount(QStringLiteral("commissionCatalogEntry")), orders);
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::ContentPage);
        QVERIFY(combo()->isEnabled());
    }

    void entryInProgressIsAskedForAgain()
    {
        service.setDataList({entry(5, "Tarvo V5.8.1", "inProgress")});
        showDevice(ownDevice());
        // Taken before the list changes. The wait below asks for more than this number and not for
        // an exact one, since the panel may refresh more than once.
        const int before = commandCount(QStringLiteral("getDataList"));
        service.setDataList({entry(5, "Tarvo V5.8.1", "done")});
        // Waits for the panel's own refresh timer, with three seconds to spare. The timeout is
        // built on the panel's constant, so it follows a changed delay.
        QTRY_VERIFY_WITH_TIMEOUT(commandCount(QStringLiteral("getDataList")) > before,
                                 DVNetOnlineContentMinimized::PendingEntryRefreshDelay + 3000);
        // Tried repeatedly, because the command can be in the log before the panel has dealt with
        // the reply.
        QTRY_COMPARE(flashButton()->text(), QStringLiteral("Flash to device"));
        QVERIFY(!flashButton()->isHidden());
    }

    void confirmedEntryIsHandedOver()
    {
        const QByteArray payload("firmware bytes of entry 7");
        service.setPayload(7, payload);
        service.setDataList({entry(7, "Tarvo V5.8.1", "done", 0, FirmwareOffer::checksumOf(payload))});
        showDevice(ownDevice());
        QSignalSpy ready(panel.get(), &DVNetOnlineContentMinimized::contentReady);
        flashButton()->click();
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::StartUpdatePage);
        // The first click only opens the confirmation page. The bytes are handed over after the
        // second button.
        QCOMPARE(ready.count(), 0);

        widget<QPushButton>("pb_start_update")->click();
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::ContentPage);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(0).value<DVNetDataDescriptor>().id(), 7);
        QCOMPARE(ready.at(0).at(1).toByteArray(), payload);
        // After a handover the controls stay locked, because the host is now flashing.
        // hostRefusalMakesThePanelUsableAgain() covers how they are released.
        QVERIFY(!flashButton()->isEnabled());
        QVERIFY(!combo()->isEnabled());
    }

    void cancelFlashesNothing()
    {
        service.setDataList({entry(7, "Tarvo V5.8.1", "done")});
        showDevice(ownDevice());
        QSignalSpy ready(panel.get(), &DVNetOnlineContentMinimized::contentReady);
        flashButton()->click();
        widget<QPushButton>("pb_cancel_update")->click();
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::ContentPage);
        QCOMPARE(ready.count(), 0);
        // Cancelling must not cost a download either: the data is fetched after the confirmation,
        // not before.
        QCOMPARE(commandCount(QStringLiteral("getData")), 0);
    }

    void startFindsTheConfirmedEntryAgain()
    {
        const QByteArray payload("firmware of entry 11");
        service.setPayload(11, payload);
        // The other entry has a payload as well, so picking the wrong one would download without
        // trouble and show up in the id and bytes compared below.
        service.setPayload(12, QByteArray("firmware of entry 12"));
        service.setDataList({entry(11, "Tarvo V5.8.1", "done")});
        showDevice(ownDevice());
        flashButton()->click();
        // A refresh puts another entry on the remembered row.
        service.setDataList({entry(12, "Tarvo V5.9.0", "done"), entry(11, "Tarvo V5.8.1", "done")});
        // Calls the slot by name through the meta-object. Panel and test share a thread, so the
        // call is direct and the list is rebuilt when it returns.
        QMetaObject::invokeMethod(panel.get(), "refreshContent");
        QCOMPARE(combo()->currentText(), QStringLiteral("Tarvo V5.9.0"));
        QSignalSpy ready(panel.get(), &DVNetOnlineContentMinimized::contentReady);
        widget<QPushButton>("pb_start_update")->click();
        QCOMPARE(ready.count(), 1);
        // Entry 11 was confirmed on row 0, where 12 now stands. The panel has to look the entry up
        // again instead of trusting the row or the current selection.
        QCOMPARE(ready.at(0).at(0).value<DVNetDataDescriptor>().id(), 11);
        QCOMPARE(ready.at(0).at(1).toByteArray(), payload);
    }

    void startRefusesAnEntryGoneOrNotReady_data()
    {
        QTest::addColumn<QJsonArray>("later");
        QTest::newRow("gone") << QJsonArray{};
        QTest::newRow("no longer done") << QJsonArray{entry(13, "Tarvo V5.8.1", "requested")};
        // Id and state still fit, and only the last argument, the kind of entry, differs. The id
        // alone is therefore not enough to recognise the confirmed entry.
        QTest::newRow("other kind, same id") << QJsonArray{entry(13, "Tarvo V5.8.1", "done", 0, 0, 1)};
    }

    void startRefusesAnEntryGoneOrNotReady()
    {
        QFETCH(QJsonArray, later);
        // The service could still deliver entry 13, so a refusal comes from the panel's own check
        // and not from a failed download.
        service.setPayload(13, QByteArray("firmware of entry 13"));
        service.setDataList({entry(13, "Tarvo V5.8.1", "done")});
        showDevice(ownDevice());
        flashButton()->click();
        service.setDataList(later);
        QMetaObject::invokeMethod(panel.get(), "refreshContent");
        // Leaves only what the start button causes in the log, so the zero below speaks for that
        // click alone.
        service.clearLog();
        QSignalSpy ready(panel.get(), &DVNetOnlineContentMinimized::contentReady);
        widget<QPushButton>("pb_start_update")->click();
        QCOMPARE(ready.count(), 0);
        QCOMPARE(commandCount(QStringLiteral("getData")), 0);
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::ContentPage);
        QVERIFY(status()->text().contains(QLatin1String("no longer ready")));
    }

    void badDownloadIsNotHandedOver_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("checksum");
        QTest::addColumn<QString>("reason");
        const QByteArray good("firmware bytes");
        // XOR with 0x1111 flips four bits, so the announced checksum is sure to differ from the
        // real one, whatever that is.
        QTest::newRow("checksum mismatch") << good << (FirmwareOffer::checksumOf(good) ^ 0x1111) << "damaged";
        // Delivers the first 5 of 14 bytes, "firmw", with the checksum of the whole.
        QTest::newRow("truncated") << good.left(5) << FirmwareOffer::checksumOf(good) << "damaged";
        // The announced checksum is 0 here, and an empty file is still refused, with a message of
        // its own.
        QTest::newRow("empty") << QByteArray() << 0 << "Nothing was flashed";
    }

    void badDownloadIsNotHandedOver()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, checksum);
        QFETCH(QString, reason);
        service.setPayload(21, payload);
        service.setDataList({entry(21, "Tarvo V5.8.1", "done", 0, checksum)});
        showDevice(ownDevice());
        QSignalSpy ready(panel.get(), &DVNetOnlineContentMinimized::contentReady);
        flashButton()->click();
        widget<QPushButton>("pb_start_update")->click();
        QCOMPARE(ready.count(), 0);
        QVERIFY2(status()->text().contains(reason), qPrintable(status()->text()));
        // Unlike after a handover, both controls must be usable again so that the user can retry.
        QVERIFY(combo()->isEnabled());
        QVERIFY(flashButton()->isEnabled());
    }

    void failedDownloadSaysSo()
    {
        service.setDataList({entry(22, "Tarvo V5.8.1", "done")});
        showDevice(ownDevice());
        // Set after showDevice(), so the list loads normally and just the download itself fails.
        service.setFault(DVNetStandIn::Http500, QStringLiteral("getData"));
        QSignalSpy ready(panel.get(), &DVNetOnlineContentMinimized::contentReady);
        flashButton()->click();
        widget<QPushButton>("pb_start_update")->click();
        QCOMPARE(ready.count(), 0);
        QVERIFY(status()->text().startsWith(QLatin1String("The download failed")));
    }

    void hostRefusalMakesThePanelUsableAgain()
    {
        const QByteArray payload("refused firmware");
        service.setPayload(23, payload);
        service.setDataList({entry(23, "Tarvo V5.8.1", "done")});
        showDevice(ownDevice());
        // The lambda runs inside the signal's emission, so the refusal arrives while the panel is
        // still handling the start click. Its message and the enabled controls must outlast
        // whatever the panel does after emitting.
        connect(panel.get(), &DVNetOnlineContentMinimized::contentReady, panel.get(),
                [this] { panel->showFirmwareRejected(QStringLiteral("not for this device")); });
        flashButton()->click();
        widget<QPushButton>("pb_start_update")->click();
        QCOMPARE(status()->text(), QStringLiteral("not for this device"));
        QVERIFY(combo()->isEnabled());
        QVERIFY(flashButton()->isEnabled());
        QVERIFY(!flashButton()->isHidden());
        QVERIFY(bar()->isHidden());
    }

    void serverTextStaysText()
    {
        // Both title and state carry markup, since both come from the service and end up in
        // labels.
        service.setDataList({entry(24, "<img src=x>", "<b>done</b>")});
        showDevice(ownDevice());
        // With QLabel's default AutoText, a text that looks like HTML would be rendered as such.
        QCOMPARE(status()->textFormat(), Qt::PlainText);
        QCOMPARE(status()->text(), QStringLiteral("\nStatus: <b>done</b>"));
        QCOMPARE(widget<QLabel>("lbl_version")->textFormat(), Qt::PlainText);
    }

    void serialIsEscapedInTheNotice()
    {
        auto *notice = widget<QLabel>("lbl_registered_to_anotherone");
        const QString shipped = notice->text();
        panel->setDeviceSerial(QStringLiteral("ABC"));
        // The form's own notice is left as it is by a new serial, though the serial itself is
        // stored.
        QCOMPARE(notice->text(), shipped);
        QCOMPARE(panel->deviceSerial(), QStringLiteral("ABC"));

        // The twelve zeros are the placeholder the panel replaces. The serial goes in with angle
        // brackets and quotes escaped, so it cannot become a link in the label.
        notice->setText(QStringLiteral("Device 000000000000 belongs to someone else."));
        panel->setDeviceSerial(QStringLiteral("<a href=\"x\">1</a>"));
        QCOMPARE(notice->text(),
                 QStringLiteral("Device &lt;a href=&quot;x&quot;&gt;1&lt;/a&gt; belongs to someone else."));
    }

    void catalogueTranslatesThePanel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("flash");
        QTest::addColumn<QString>("finished");
        QTest::newRow("de") << "de" << "Auf Gerät flashen" << "Fertig!";
        QTest::newRow("fr") << "fr" << "Flasher sur l'appareil" << "Terminé !";
        QTest::newRow("zh") << "zh" << "刷写到设备" << "完成！";
    }

    void catalogueTranslatesThePanel()
    {
        QFETCH(QString, language);
        QFETCH(QString, flash);
        QFETCH(QString, finished);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Resources/Translations/dvnetclient_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        // Installing a translator reaches widgets through posted events, so the text changes once
        // the event loop has run. The same holds for the way back after the removal.
        QTRY_COMPARE(flashButton()->text(), flash);
        // The status text is made after the translator was installed, so it can be compared at
        // once.
        panel->showFirmwareUpdateProgress(100);
        QCOMPARE(status()->text(), finished);
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(flashButton()->text(), QStringLiteral("Flash to device"));
    }

    // Why a download is not flashed is told in the words the program's
    // update page uses too, translated once under DVNetFlashRefusal.
    void damagedDownloadSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");
        QTest::newRow("de") << "de"
                            << "Die heruntergeladene Datei ist beschädigt (ihre Prüfsumme stimmt nicht). Es "
                               "wurde nichts geflasht.";
        QTest::newRow("fr") << "fr"
                            << "Le fichier téléchargé est endommagé (sa somme de contrôle ne correspond pas). "
                               "Rien n'a été flashé.";
        QTest::newRow("zh") << "zh" << "下载的文件已损坏（校验和不匹配）。未刷写任何内容。";
    }

    void damagedDownloadSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, reason);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Resources/Translations/dvnetclient_%1.qm").arg(language)));
        // translate() returns an empty string for a text it does not have. These two must be
        // absent from the panel's own context, or there would be a second translation to keep in
        // step.
        for (const char *text : {"The service sent an empty file. Nothing was flashed.",
                                 "The downloaded file is damaged (its checksum does not match). Nothing was flashed."})
            QVERIFY2(translator.translate("DVNetOnlineContentMinimized", text).isEmpty(), text);
        const QByteArray good("firmware bytes");
        service.setPayload(25, good);
        service.setDataList({entry(25, "Tarvo V5.8.1", "done", 0, FirmwareOffer::checksumOf(good) ^ 0x1111)});
        showDevice(ownDevice());
        QCoreApplication::installTranslator(&translator);
        flashButton()->click();
        widget<QPushButton>("pb_start_update")->click();
        const QString shown = status()->text();
        // The text is copied and the translator removed before the comparison, because QCOMPARE
        // leaves the function on a mismatch.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, reason);
    }

    void cachedDocumentsAreListedAndOpened()
    {
        // Files left by an earlier run would be listed too, so the folder starts empty.
        QDir(panel->cacheDirectory()).removeRecursively();
        DVNetData own = manual(41, dvn::TarvoDevice, QByteArray("manual of this family"));
        DVNetData other = manual(42, dvn::FennicDevice, QByteArray("manual of another family"));
        QVERIFY(own.saveToCache(panel->cacheDirectory()));
        QVERIFY(other.saveToCache(panel->cacheDirectory()));
        // Has the descriptor suffix but no valid content. The panel must pass over it and still
        // list the good one.
        QFile broken(panel->cacheDirectory() + QStringLiteral("99.dvndatadescriptor"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a descriptor");
        broken.close();

        panel->setConnectionName(connection);
        panel->setDeviceUID(ownDevice());
        // init() left the service's list empty, so this row can only come from the cache. Manual
        // 42 is missing because it belongs to another device type than the panel's default.
        QCOMPARE(listed(), QStringList{"Manual 41"});
        // Switching the cache off empties the list at once and blocks openLocal(), but the files
        // stay: the same document opens again after switching it back on.
        panel->setCaching(false);
        QCOMPARE(listed(), QStringList());
        QVERIFY(!panel->openLocal(own));
        panel->setCaching(true);

        QSignalSpy cached(panel.get(), &DVNetOnlineContentMinimized::cachedContentReady);
        QVERIFY(panel->openLocal(own));
        QCOMPARE(cached.count(), 1);
        // The signal's second argument is the full path. The directory ends in a slash, so the
        // file name is simply appended.
        QCOMPARE(cached.at(0).at(1).toString(), panel->cacheDirectory() + own.cacheFileName());
        QVERIFY(panel->removeLocalData(own));
        QVERIFY(!QFile::exists(panel->cacheDirectory() + own.cacheFileName()));

        // Firmware is never cached.
        DVNetData firmware(DVNetDataDescriptor(dvn::CustomData, 43, dvn::TarvoDevice, dvn::Firmware,
                                               QStringLiteral("Tarvo V5.8.1"), QStringLiteral("fw.tqu"), 0,
                                               QStringLiteral("done"), QString(), 1, 0, QDateTime(), QDateTime(), 0),
                           QByteArray());
        QVERIFY(!panel->downloadAndOpen(firmware));
        QVERIFY(!panel->openLocal(firmware));
        QDir(panel->cacheDirectory()).removeRecursively();
    }

    void unknownDataFolderKeepsNoCopies()
    {
        const QByteArray bytes("%PDF-1.4 manual kept nowhere");
        service.setPayload(45, bytes);
        const DVNetData cachedCopy = manual(45, dvn::TarvoDevice, bytes);
        // The same descriptor without its bytes, as for an entry that still has to be downloaded.
        DVNetData wanted(cachedCopy, QByteArray());
        {
            RelativeDataFolder unknown;
            // Makes sure the precondition holds: while the object above lives, the data location
            // is a relative path.
            QVERIFY(QDir::isRelativePath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
            // The panel from init() was built with the normal data folder, so a new one is needed
            // inside this scope.
            panel.reset(new Panel);
            QSignalSpy opened(panel.get(), &DVNetOnlineContentMinimized::cachedContentReady);
            panel->setConnectionName(connection);
            panel->setDeviceUID(ownDevice());
            // Without a usable data folder the directory is an empty string and not a path built
            // on an empty base. Opening and downloading are then refused, though the service could
            // deliver the document.
            QCOMPARE(panel->cacheDirectory(), QString());
            QVERIFY(!panel->downloadAndOpen(wanted));
            QVERIFY(!panel->openLocal(cachedCopy));
            QCOMPARE(opened.count(), 0);
        }
        // Nothing at the file system's root or in the working folder.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/OfflineContent")));
        QVERIFY(!QFileInfo::exists(QString::fromLatin1(RelativeDataFolder::home())));
        QVERIFY(!QFileInfo::exists(QStringLiteral("OfflineContent")));
    }

    void betaIsOfferedToTesters_data()
    {
        QTest::addColumn<uint>("features");
        QTest::addColumn<bool>("checked");
        // The rows differ only in bit 0x8000 (0x8006 = 0x8000 + 6), which decides whether the beta
        // box starts checked.
        QTest::newRow("beta device") << 0x8006u << true;
        QTest::newRow("plain device") << 0x0006u << false;
    }

    void betaIsOfferedToTesters()
    {
        QFETCH(uint, features);
        QFETCH(bool, checked);
        auto *beta = widget<QAbstractButton>("cb_beta");
        showDevice(ownDevice(), 15, features);
        // Hidden for a user who is no tester, even if the device itself has the beta bit.
        QVERIFY(beta->isHidden());
        QVERIFY(!beta->property("active").toBool());

        // Entered directly in the driver. The panel takes notice on the next
        // authenticationChanged().
        client.driver()->createBetaTester(QStringLiteral("pilot"));
        panel->authenticationChanged(true);
        // Taken back before the first check, since a failing QVERIFY leaves the function and would
        // keep the user a tester in later tests.
        client.driver()->removeBetaTester(QStringLiteral("pilot"));
        QVERIFY(!beta->isHidden());
        QVERIFY(beta->isEnabled());
        QVERIFY(beta->property("active").toBool());
        QCOMPARE(beta->isChecked(), checked);
    }

    void languageChangeRestoresTheFormTexts()
    {
        panel->showFirmwareUpdateProgress(100);
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once, and no translator is installed, so the source texts come
        // back. The form's text replaces "Finished!", because a language change resets the labels
        // to what the form says.
        QCoreApplication::sendEvent(panel.get(), &change);
        QCOMPARE(status()->text(), QStringLiteral("Update in progress..."));
        QCOMPARE(flashButton()->text(), QStringLiteral("Flash to device"));
    }
};

// The test class is declared in a source file and not in a header, so the moc output has to be
// included below for Q_OBJECT to link.
VELKOR_TEST_MAIN(TestDVNetOnlineContentMinimized)
#include "tst_dvnetonlinecontentminimized.moc"
