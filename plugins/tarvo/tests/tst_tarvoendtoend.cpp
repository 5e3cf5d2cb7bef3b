/*
 * Runs a simulated controller from discovery to loss and checks what a user would see on the way:
 * device class, page, label texts and which menu buttons work. In most tests a bench supplies the
 * simulator, the port and the orchestrator. The demo test builds an orchestrator and plugin by
 * itself. The window learns of devices only through the orchestrator's signals, so it must be
 * built before discovery starts. Controller answers arrive through the event loop, so checks that
 * depend on them wait for a condition before comparing labels.
 */
#include "tarvotestbench.h"

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvofblv53wizard.h>
#include <Tarvo/tarvofblv57app.h>
#include <Tarvo/tarvooverview.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorupdateview.h>
#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCore/cortexserial.h>

#include <velkortest.h>

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Stands in for the main program's connect window and device window (the
// program's own are not available to the plugin's tests): the connect
// window is a label, the device window shows the device's override page
// and opens the page a menu button selects when the device allows it. A
// lost device empties the window and the connect window comes back.
class WindowStandIn : public QWidget
{
public:
    explicit WindowStandIn(TestOrchestrator *orchestrator)
    {
        auto *layout = new QVBoxLayout(this);
        m_connect = new QLabel(QStringLiteral("connect"), this);
        m_pages = new QStackedWidget(this);
        layout->addWidget(m_connect);
        layout->addWidget(m_pages);
        m_pages->hide();
        QObject::connect(orchestrator, &TestOrchestrator::deviceDiscovered, this,
                         [this](VelkorDevice *device) { show(device); });
        QObject::connect(orchestrator, &TestOrchestrator::deviceLost, this,
                         [this](VelkorDevice *device) {
                             // Only the loss of the device on show brings the connect window back;
                             // the loss of another one leaves the pages alone.
                             if (device == m_device)
                                 showConnectWindow();
                         });
        resize(420, 760);
        // The qualified name is needed because the private show(VelkorDevice *) hides the
        // inherited one. The window must really be shown, since isVisible() on a child is false
        // while its parent is hidden.
        QWidget::show();
    }

    // Without this, pages still in the stack would be deleted as its children, although the device
    // owns them.
    ~WindowStandIn() override { showConnectWindow(); }

    bool showsConnectWindow() const { return m_connect->isVisible() && !m_pages->isVisible(); }
    // Null when the stack is empty, as it is while the connect window shows.
    VelkorView *currentPage() const { return qobject_cast<VelkorView *>(m_pages->currentWidget()); }
    VelkorDevice *device() const { return m_device; }
    bool updatePageRequested() const { return m_updatePageRequested; }

    // Only asks the device to disconnect. The window changes when deviceLost arrives, so callers
    // check for that afterwards.
    void closeDevice()
    {
        if (m_device)
            m_device->disconnect();
    }

private:
    void show(VelkorDevice *device)
    {
        // Set before the override page is looked up: a device without one is still returned by
        // device(), while the connect label stays in view.
        m_device = device;
        VelkorView *first = device->overrideView();
        if (!first)
            return;
        QObject::connect(first, &VelkorView::menuLayerUpdated, this, [this](int row) {
            // The row is one of the device's view model. A locked row is ignored, so a click on
            // its button leaves the current page standing.
            if (!m_device || !m_device->isMenuAccessible(row))
                return;
            const QModelIndex index = m_device->viewModel()->index(row, 0);
            auto *item = static_cast<VelkorViewItem *>(m_device->viewModel()->item(index));
            if (!item || !item->view())
                return;
            // The update page signs on to the online service as soon as it
            // is shown, which tests do not reach: the stand-in only notes it.
            if (qobject_cast<VelkorUpdateView *>(item->view())) {
                // Nothing clears this flag again, so a test that needs a fresh answer needs a new
                // window.
                m_updatePageRequested = true;
                return;
            }
            showPage(item->view());
        });
        showPage(first);
        m_connect->hide();
        m_pages->show();
    }

    void showPage(VelkorView *page)
    {
        // A page opened a second time is already in the stack and is only brought to the front;
        // indexOf() gives -1 for a new one.
        if (m_pages->indexOf(page) < 0)
            m_pages->addWidget(page);
        m_pages->setCurrentWidget(page);
    }

    void showConnectWindow()
    {
        // The pages belong to the device: hand them back before it goes.
        while (m_pages->count() > 0) {
            QWidget *page = m_pages->widget(0);
            // removeWidget() neither deletes the page nor changes its parent, so the parent is
            // cleared separately. The remaining pages move up, which is why index 0 is taken each
            // time until the count is 0.
            m_pages->removeWidget(page);
            page->setParent(nullptr);
        }
        m_device = nullptr;
        m_pages->hide();
        m_connect->show();
    }

    QLabel *m_connect;
    QStackedWidget *m_pages;
    // Turns null by itself if the device is deleted, which the null checks in closeDevice() and
    // the menu handler rely on.
    QPointer<VelkorDevice> m_device;
    bool m_updatePageRequested = false;
};

// Searches the whole tree below the parent. The result is null when no object has both the name
// and the type.
template <typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// A missing label yields a text such as "<missing lbl_serial>", so a comparison fails with the
// label's name instead of dereferencing null.
QString labelText(QObject *page, const char *name)
{
    auto *label = child<QLabel>(page, name);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

} // namespace

// From a connect to the shown device and back, through the plugin, the
// orchestrator stand-in and a device window stand-in, against the
// simulated controller on a pseudo-terminal.
class TestTarvoEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }

    void controllerIsShownWithItsOverview()
    {
        // Declared before the window so that it is destroyed after it: the window's destructor
        // hands the pages back while the bench still exists.
        TarvoTestBench bench;
        bench.device.setFirmware(5, 8, 0);
        bench.device.setHardwareWord(0x0021);
        bench.device.setStatusRecord(QByteArray::fromHex("20FFE2001E01"));
        WindowStandIn window(bench.orchestrator.get());
        QVERIFY(window.showsConnectWindow());
        auto *device = qobject_cast<TarvoFblv57App *>(bench.discover());
        QVERIFY(device);
        QVERIFY(!window.showsConnectWindow());
        auto *page = qobject_cast<TarvoFblv50_TarvoOverview *>(window.currentPage());
        QVERIFY(page);
        QVERIFY(waitUntil([&] {
            return page->currentPage() == TarvoFblv50_TarvoOverview::OverviewPage
                   && page->loadedCount() == 180;
        }));
        QCOMPARE(labelText(page, "lbl_hardware"), QStringLiteral("TARVO HD"));
        QCOMPARE(labelText(page, "lbl_firmware"), QStringLiteral("5.8.0"));
        // The expected text is formatted from the simulator's own id, so no literal has to be kept
        // in step with it.
        QCOMPARE(labelText(page, "lbl_serial"),
                 CortexSerial(bench.device.uniqueId(), false).toString(true, false));
        QCOMPARE(labelText(page, "lbl_features"), QStringLiteral("PRO-Edition, Tailmotor"));
        QVERIFY(labelText(page, "lbl_loadingStatus").startsWith(QStringLiteral("Loading data...")));
        // The wait above covers the page and the 180 loaded values but not this label, so it gets
        // a wait of its own.
        QVERIFY(waitUntil([&] { return labelText(page, "lbl_gyroGain") == "-30 Normal"; }));
        QCOMPARE(labelText(page, "lbl_attitudeGain"), QStringLiteral("30"));
        QCOMPARE(labelText(page, "lbl_systemStatus"), QStringLiteral("System ready"));
        // The label keeps its "System ready" text while hidden, so text and visibility are checked
        // separately.
        QVERIFY(!child<QLabel>(page, "lbl_systemStatus")->isVisible());

        // The state follows the device.
        bench.device.setStatusRecord(QByteArray::fromHex("C1"));
        QVERIFY(waitUntil([&] {
            return labelText(page, "lbl_systemStatus") == QStringLiteral("Error! No radio signal.");
        }));
        // Checked only after the error text has appeared, which shows that the new status has been
        // taken in. The next record must then unlock the same row.
        QVERIFY(!device->isMenuAccessible(2));
        bench.device.setStatusRecord(QByteArray::fromHex("20001400"));
        QVERIFY(waitUntil([&] { return device->isMenuAccessible(2); }));

        // A menu button opens its page: the setup wizard, its form built.
        child<QToolButton>(page, "pb_heliSetup")->click();
        // No wait here: the click has to reach the window's menu handler and change the page
        // before click() returns.
        QVERIFY(window.currentPage() != page);
        auto *wizard = qobject_cast<TarvoFblv53Wizard *>(window.currentPage());
        QVERIFY(wizard);
        QVERIFY(wizard->hasForm());

        // Closing the window disconnects the device and brings back the
        // connect window.
        QSignalSpy lost(bench.orchestrator.get(), &TestOrchestrator::deviceLost);
        window.closeDevice();
        QVERIFY(waitUntil([&] { return window.showsConnectWindow(); }));
        // Exactly one report is expected; a second deviceLost for the same disconnect would fail
        // here.
        QCOMPARE(lost.count(), 1);
        QCOMPARE(bench.orchestrator->owner(bench.port.get()), nullptr);
    }

    void bootloaderDeviceIsGivenItsFirmwareAgain()
    {
        TarvoTestBench bench;
        // Set before discovery, so that the controller is found in its bootloader and the device
        // opens in recovery.
        bench.device.setMode(TarvoSimulator::Bootloader);
        WindowStandIn window(bench.orchestrator.get());
        auto *device = qobject_cast<TarvoFblv50App *>(bench.discover());
        QVERIFY(device);
        QVERIFY(device->isRecovery());
        auto *page = qobject_cast<TarvoFblv50_TarvoOverview *>(window.currentPage());
        QVERIFY(page);
        QCOMPARE(labelText(page, "lbl_systemStatus"), QStringLiteral("Recovery Mode"));
        QVERIFY(waitUntil([&] { return device->state() == VelkorDevice::Connected; }));
        QCOMPARE(labelText(page, "lbl_firmware"), QStringLiteral("unknown"));
        child<QToolButton>(page, "pb_firmwareUpdate")->click();
        QVERIFY(window.updatePageRequested());
        QVERIFY(qobject_cast<VelkorUpdateView *>(device->views().at(1)));

        QSignalSpy progress(device, &VelkorDevice::updateProgress);
        device->updateFirmware(TarvoTestBench::updateFile(2, 5));
        // The empty check comes first because constLast() needs at least one entry. The spy is
        // created before the update starts, so early progress is not missed.
        QVERIFY(waitUntil([&] {
            return !progress.isEmpty() && progress.constLast().at(0).toInt() == 100;
        }));
        // The update file was built with 5 chunks, and the simulator must have taken exactly that
        // many.
        QCOMPARE(bench.device.chunks().size(), 5);
        // The firmware is back: the device restarts its application.
        device->disconnect();
        QVERIFY(waitUntil([&] { return window.showsConnectWindow(); }));
    }

    void unsupportedFirmwareOffersOnlyTheUpdate()
    {
        TarvoTestBench bench;
        bench.device.setFirmware(6, 0, 0);
        WindowStandIn window(bench.orchestrator.get());
        auto *device = qobject_cast<DeviceUnknown *>(bench.discover());
        QVERIFY(device);
        auto *page = qobject_cast<TarvoOverview *>(window.currentPage());
        QVERIFY(page);
        QVERIFY(waitUntil([&] { return labelText(page, "lbl_firmware") == "6.0.0"; }));
        QVERIFY(child<QLabel>(page, "unsupportedFirmware")->isVisible());
        QVERIFY(!child<QToolButton>(page, "pb_heliSetup")->isVisible());
        QCOMPARE(labelText(page, "lbl_features"), QStringLiteral("Unknown"));
        child<QToolButton>(page, "pb_firmwareUpdate")->click();
        QVERIFY(window.updatePageRequested());
        QVERIFY(qobject_cast<VelkorUpdateView *>(device->views().at(1)));
    }

    void demoDeviceShowsDemoData()
    {
        TestOrchestrator orchestrator;
        TarvoPlugin plugin;
        orchestrator.addPlugin(&plugin);
        WindowStandIn window(&orchestrator);
        orchestrator.startDiscovery(true, true);
        QVERIFY(waitUntil([&] { return window.device() != nullptr; }));
        // A guarded pointer, because the test deletes the device itself at the end; if it were
        // already gone, the delete would act on null and do nothing.
        QPointer<VelkorDevice> device = window.device();
        QVERIFY(qobject_cast<TarvoFblv57App *>(device));
        QCOMPARE(device->port()->name(), QStringLiteral("Demo Port"));
        auto *page = qobject_cast<TarvoFblv50_TarvoOverview *>(window.currentPage());
        QVERIFY(page);
        QCOMPARE(page->currentPage(), int(TarvoFblv50_TarvoOverview::OverviewPage));
        QCOMPARE(labelText(page, "lbl_firmware"), QStringLiteral("5.8.2"));
        QCOMPARE(labelText(page, "lbl_hardware"), QStringLiteral("TARVO"));
        QCOMPARE(labelText(page, "lbl_features"),
                 QStringLiteral("Rescue, Bankswitch, Telemetry, Tailmotor"));
        QVERIFY(child<QToolButton>(page, "pb_heliSetup")->isEnabled());
        window.closeDevice();
        // Checked without a wait, so the demo device has to be reported lost within closeDevice().
        QVERIFY(window.showsConnectWindow());
        delete device.data();
    }

    void pulledLineEndsInConnectWindow()
    {
        TarvoTestBench bench;
        WindowStandIn window(bench.orchestrator.get());
        QPointer<VelkorDevice> device = bench.discover();
        QVERIFY(device);
        auto *page = qobject_cast<TarvoFblv50_TarvoOverview *>(window.currentPage());
        QVERIFY(page);
        // Loading is finished first, so that the line is cut on a loaded device and not in the
        // middle of the load.
        QVERIFY(waitUntil([&] { return page->loadedCount() == 180; }));
        bench.device.line().hangUp();
        QVERIFY(waitUntil([&] { return window.showsConnectWindow(); }));
        // The device must be deleted after the loss, not just disconnected. This has its own wait
        // because the window may change back before the deletion.
        QVERIFY(waitUntil([&] { return device.isNull(); }));
        QCOMPARE(bench.orchestrator->owner(bench.port.get()), nullptr);
    }
};

VELKOR_TEST_MAIN(TestTarvoEndToEnd)
#include "tst_tarvoendtoend.moc"
