/*
 * Drives firmware updates from the user's clicks to the chunks a simulated controller receives.
 * For each row prepare() connects a controller, finds its update page and registers account,
 * device and file with the local service; signOnPickAndConfirm() then works the widgets. One test
 * expects the file to be written and the device released, the other a refusal that leaves the
 * device connected. Service, credential store and account counter live as long as the test object,
 * so init() and cleanup() clear what a row leaves in them.
 */
#include "tarvotestbench.h"

#include "credentialtestsupport.h"
#include "firmwareoffer.h"
#include "servicefixture.h"

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvofblv57app.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorcredentialstore.h>
#include <Velkor/velkordevice.h>
#include <Velkor/velkorupdateview.h>

#include <TQCore/cortexserial.h>

#include <dvnetClient/dvnetonlinecontentminimized.h>

#include <velkortest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>

#include <memory>

using namespace CredentialTestSupport;
using namespace ServiceFixture;

namespace {

// How the simulated controller shows itself.
enum Kind { Application, ApplicationHd, Unsupported, Recovery };

// Searches all descendants by object name and type. A miss ends the whole program through qFatal,
// so callers use the result without a null check; renaming a widget in the page breaks the tests
// here.
template <typename T>
T *child(QObject *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// Null when the device has no update page, which prepare() reports as a failure.
VelkorUpdateView *updatePage(VelkorDevice *device)
{
    for (VelkorView *view : device->views()) {
        if (auto *page = qobject_cast<VelkorUpdateView *>(view))
            return page;
    }
    return nullptr;
}

// The service knows a device by its unique ID as the page hands it on.
QString serviceUid(VelkorDevice *device)
{
    return CortexSerial(device->property("serial").toString(), false).toString(true, false);
}

QString panelStatus(VelkorUpdateView *page)
{
    return child<QLabel>(page->contentPanel(), "lbl_update_status")->text();
}

// A controller of one kind, found and ready, with its update page and an
// account of its own to which the service offers a file.
struct OfferedUpdate
{
    // Declared first and so destroyed last, after the message box catcher and the other members.
    TarvoTestBench bench;
    MessageBoxCatcher boxes;
    // Turns null when the device object is deleted, which the flashing test waits for.
    QPointer<VelkorDevice> device;
    // Does not turn null by itself, so the tests use it only before they wait for the device to
    // go.
    VelkorUpdateView *page = nullptr;
    QString login;
};

} // namespace

// A firmware file offered by the online service (the local stand-in) goes
// through the real update page of a Tarvo device to the simulated controller
// on a pseudo-terminal, as a user takes it: sign on, pick the offered
// firmware, confirm.
class TestTarvoFirmwareUpdate : public QObject
{
    Q_OBJECT

    DVNetStandIn service;
    // Owns the store that is set as the default one, so it has to outlive its use there; see
    // cleanupTestCase().
    std::unique_ptr<VelkorMemoryCredentialStore> memoryStore;
    // Only counts up, so each row gets a login not used before, and cleanup() can rebuild all the
    // names from the number.
    int accounts = 0;

    QString newAccount()
    {
        const QString login = QStringLiteral("tarvo%1@example.com").arg(++accounts);
        service.addAccount(login, QStringLiteral("secret-pass"));
        return login;
    }

    // The controller of the kind, found by the plugin and ready: its
    // hardware known and its port held.
    static VelkorDevice *connectDevice(TarvoTestBench &bench, int kind)
    {
        // The simulator has to take on its kind before discover() runs, since the device is
        // identified from what it reports. Application needs no change and falls to the default.
        switch (kind) {
        case ApplicationHd:
            // Running firmware and bootloader must report the same hardware. 0x21 goes with files
            // made by updateFile(2, n, 1), whose hardware the page shows as 2.1.
            bench.device.setHardwareWord(0x0021);
            bench.device.setBootloaderHardwareByte(0x21);
            break;
        case Unsupported:
            bench.device.setFirmware(6, 0, 0);
            break;
        case Recovery:
            bench.device.setMode(TarvoSimulator::Bootloader);
            break;
        default:
            break;
        }
        // Guarded because the waits below let events run, and the device may be deleted meanwhile.
        // Each step therefore tests the pointer again.
        QPointer<VelkorDevice> device = bench.discover();
        if (!device)
            return nullptr;
        const bool ready = waitUntil([&] {
            return device && device->state() == VelkorDevice::Connected
                   && !device->property("serial").toString().isEmpty();
        });
        if (!ready || !device)
            return nullptr;
        // An application device is ready once its status poll runs.
        if (auto *app = qobject_cast<TarvoFblv50App *>(device.data())) {
            // The plain app pointer is the same object as device, so testing device first keeps
            // the call from reaching a deleted one.
            if (!waitUntil([&] { return device && !app->isWaitingForFirstStatus(); }))
                return nullptr;
        }
        return device;
    }

    // The user signs on, picks the offered firmware and confirms it.
    static void signOnPickAndConfirm(VelkorUpdateView *page, const QString &login)
    {
        // A failed QCOMPARE in here only leaves this function, not the test. Callers must check
        // QTest::currentTestFailed() afterwards.
        child<QLineEdit>(page, "login")->setText(login);
        child<QLineEdit>(page, "password")->setText(QStringLiteral("secret-pass"));
        child<QCheckBox>(page, "cb_savePwd")->setChecked(false);
        child<QPushButton>(page, "authenticate")->click();
        // Nothing waits between the click and this check, so the sign-on has to be complete when
        // click() returns.
        QCOMPARE(page->currentPage(), int(VelkorUpdateView::FirmwarePage));
        DVNetOnlineContentMinimized *panel = page->contentPanel();
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::ContentPage);
        auto *combo = child<QComboBox>(panel, "cb_onlineContent");
        // The service offers a single file, so the entry shown is the wanted one and no selection
        // has to be made.
        QCOMPARE(combo->count(), 1);
        // This only opens the confirmation page; the update begins with the second button.
        child<QPushButton>(panel, "pb_flashToDevice")->click();
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::StartUpdatePage);
        child<QPushButton>(panel, "pb_start_update")->click();
    }

    // Returns false when the controller is not found or has no update page. The device comes first
    // because its ID is needed to register it. The number 41 ties the payload to its list entry,
    // and the checksum is taken from the same bytes, so both must change together.
    bool prepare(OfferedUpdate &update, int kind, const QByteArray &file)
    {
        update.device = connectDevice(update.bench, kind);
        if (!update.device)
            return false;
        update.page = updatePage(update.device);
        if (!update.page)
            return false;
        update.login = newAccount();
        service.addDevice(serviceUid(update.device), QJsonObject{{"owner", update.login}});
        service.setPayload(41, file);
        service.setDataList({FirmwareOffer::entry(41, "Tarvo firmware V5.8.3", "done", 15,
                                                  FirmwareOffer::checksumOf(file))});
        return true;
    }

private slots:
    void initTestCase()
    {
        // Set before any row creates a bench, so that all of them run with the short timeouts.
        TarvoTestBench::useShortTimeouts();
        memoryStore = useTestCredentialStore();
        QVERIFY(startService(service));
    }

    void cleanupTestCase()
    {
        // The default is cleared before the store is freed, so it never points to a deleted
        // object.
        VelkorCredentialStore::setDefaultStore(nullptr);
        memoryStore.reset();
    }

    void init()
    {
        // Account settings of an earlier row would otherwise still be there when the next update
        // page is built.
        QSettings().remove(QStringLiteral("ACCOUNT"));
        resetService(service);
    }

    void cleanup()
    {
        // Objects left to deleteLater() go now, before the next row starts.
        flushDeferredDeletes();
        // Runs over all accounts so far, not just the last one: after the third row it deletes 1,
        // 2 and 3, the first two once more.
        for (int n = 1; n <= accounts; ++n)
            VelkorCredentialStore::defaultStore()->deletePassword(
                QStringLiteral("tarvo%1@example.com").arg(n));
    }

    void offeredFirmwareIsFlashed_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("progress");
        // One step per chunk after the initial 0: four chunks give steps of 25, while the file
        // with two chunks below gives 0, 50, 100.
        const QList<int> four{0, 25, 50, 75, 100};
        QTest::newRow("Tarvo 5.8") << int(Application) << TarvoTestBench::updateFile(2, 4) << four;
        // The third argument is the hardware revision. The HD controller needs 1 here; a file for
        // revision 0 is refused in the other test.
        QTest::newRow("Tarvo HD 5.8, file for its revision")
            << int(ApplicationHd) << TarvoTestBench::updateFile(2, 4, 1) << four;
        QTest::newRow("unsupported firmware")
            << int(Unsupported) << TarvoTestBench::updateFile(2, 2) << QList<int>{0, 50, 100};
        QTest::newRow("found in its bootloader")
            << int(Recovery) << TarvoTestBench::updateFile(2, 4) << four;
    }

    void offeredFirmwareIsFlashed()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, progress);
        OfferedUpdate update;
        QVERIFY(prepare(update, kind, file));
        TarvoTestBench &bench = update.bench;
        QPointer<VelkorDevice> &device = update.device;
        VelkorUpdateView *page = update.page;

        QList<int> reported;
        QElapsedTimer sinceFinished;
        qint64 disconnectedAfter = -1;
        // Context object of both connections. It is declared after the variables the lambdas
        // capture and so destroyed before them, which cuts the connections while those variables
        // still exist. The device in update may outlive them all.
        QObject listening;
        QObject::connect(device, &VelkorDevice::updateProgress, &listening, [&](int value) {
            reported << value;
            if (value == 100)
                sinceFinished.start();
        });
        QObject::connect(device, &VelkorDevice::stateChanged, &listening,
                         [&](VelkorDevice::State state) {
                             // The timer is valid only once 100 was reported, so a disconnect
                             // before the end of the update is not counted.
                             if (state == VelkorDevice::Disconnected && sinceFinished.isValid())
                                 disconnectedAfter = sinceFinished.elapsed();
                         });
        // The connections above come first because progress may already be reported during the
        // final click.
        signOnPickAndConfirm(page, update.login);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(waitUntil([&] { return reported.contains(100); }));
        // Compares the whole list, so a repeated, missing or misplaced step fails as well.
        QCOMPARE(reported, progress);

        // Every chunk reached the controller, as the file holds it.
        PelUpdate image;
        QVERIFY(image.fromData(file));
        QCOMPARE(bench.device.chunks(), image.getChunks());
        // A controller found in its bootloader is already where it must be; the others are sent
        // there exactly once.
        QCOMPARE(bench.device.bootloaderResets(), kind == Recovery ? 0 : 1);
        auto *bar = child<QProgressBar>(page->contentPanel(), "pgrBar_updateProgress");
        QCOMPARE(bar->value(), 100);
        QCOMPARE(panelStatus(page), QStringLiteral("Finished!"));

        // The page lets the device go two seconds later.
        QVERIFY(waitUntil([&] { return disconnectedAfter >= 0; }, 20000));
        // -1 stood for not yet disconnected. The long wait above only limits the test, while this
        // checks that the page did not let go too early and leaves the final text on view.
        QVERIFY2(disconnectedAfter >= VelkorUpdateView::DisconnectDelay,
                 qPrintable(QString::number(disconnectedAfter)));
        // The port is checked only after the device object is gone, as its owner must be cleared
        // by then.
        QVERIFY(waitUntil([&] { return device.isNull(); }));
        QCOMPARE(bench.orchestrator->owner(bench.port.get()), nullptr);
        QVERIFY(update.boxes.messages.isEmpty());
    }

    void firmwareForOtherHardwareIsRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        // The text expected depends on what differs: another hardware number is shown without
        // revision, as 3.x, while the same number with another revision is shown in full, as 2.1
        // or 2.0.
        QTest::newRow("Tarvo 5.8, other hardware")
            << int(Application) << TarvoTestBench::updateFile(3, 2) << "3.x";
        QTest::newRow("Tarvo 5.8, other revision")
            << int(Application) << TarvoTestBench::updateFile(2, 2, 1) << "2.1";
        QTest::newRow("Tarvo HD, other revision")
            << int(ApplicationHd) << TarvoTestBench::updateFile(2, 2, 0) << "2.0";
        QTest::newRow("unsupported firmware")
            << int(Unsupported) << TarvoTestBench::updateFile(3, 2) << "3.x";
        QTest::newRow("found in its bootloader")
            << int(Recovery) << TarvoTestBench::updateFile(3, 2) << "3.x";
    }

    void firmwareForOtherHardwareIsRefused()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        OfferedUpdate update;
        QVERIFY(prepare(update, kind, file));
        TarvoTestBench &bench = update.bench;
        QPointer<VelkorDevice> &device = update.device;
        VelkorUpdateView *page = update.page;
        // Set up before the clicks so that no early progress signal is missed.
        QSignalSpy progress(device.data(), &VelkorDevice::updateProgress);
        signOnPickAndConfirm(page, update.login);
        if (QTest::currentTestFailed())
            return;
        // Read without waiting: the refusal has to be on the panel as soon as the confirming click
        // returns.
        QVERIFY2(panelStatus(page).contains(
                     QStringLiteral("made for other hardware (%1)").arg(shown)),
                 qPrintable(panelStatus(page)));

        // The device is untouched: it stays where it was, nothing went to
        // its bootloader, and it keeps talking to the program.
        const int polls = bench.device.requestCount(TarvoProtocol::CommandMenu)
                          + bench.device.requestCount(TarvoProtocol::CommandKeepAlive);
        // With 10 requests counted so far, this waits for 13, which shows that polling goes on
        // after the refusal. A controller in its bootloader is left out of this wait; its mode is
        // checked below.
        if (kind != Recovery) {
            QVERIFY(waitUntil([&] {
                return bench.device.requestCount(TarvoProtocol::CommandMenu)
                           + bench.device.requestCount(TarvoProtocol::CommandKeepAlive)
                       > polls + 2;
            }));
        }
        // Comes after the wait, so for the polled kinds an update that started late would show
        // here too.
        QCOMPARE(progress.count(), 0);
        QVERIFY(!device->isUpdating());
        QCOMPARE(device->state(), VelkorDevice::Connected);
        QCOMPARE(bench.device.mode(),
                 kind == Recovery ? TarvoSimulator::Bootloader : TarvoSimulator::Application);
        QCOMPARE(bench.device.bootloaderResets(), 0);
        QVERIFY(bench.device.chunks().isEmpty());
        // The list must stay usable, so that the user can choose again after a refusal.
        QVERIFY(child<QComboBox>(page->contentPanel(), "cb_onlineContent")->isEnabled());
        QVERIFY(update.boxes.messages.isEmpty());
    }
};

VELKOR_TEST_MAIN(TestTarvoFirmwareUpdate)
#include "tst_tarvofirmwareupdate.moc"
