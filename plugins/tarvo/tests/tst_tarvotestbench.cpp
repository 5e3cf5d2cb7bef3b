#include "tarvoprogramtest.h"
#include "tarvotestbench.h"

#include <Tarvo/tarvofblv50app.h>

#include <Velkor/velkorplugin.h>

#include <velkortest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

// The waits of the test support where a lost line deletes what they wait
// on: the device, its overview, the device window. On a busy machine a
// line may be given up in the middle of any of them; each wait must see
// the deletion and fail, never read what was freed.
class TestTarvoTestBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }

    // The controller falls silent as soon as the device is reported, while
    // the overview loads the parameter image: the loss deletes the device
    // and its overview during the load's wait.
    void discoverLoadedSeesTheDeviceGo()
    {
        TarvoTestBench bench;
        bench.device.setFirmware(5, 8, 0);
        QObject scope;
        QObject::connect(bench.plugin.get(), &VelkorPlugin::deviceDiscovered, &scope,
                         [&bench](VelkorDevice *) { bench.device.setMode(TarvoSimulator::Silent); });
        QSignalSpy lost(bench.plugin.get(), &VelkorPlugin::deviceLost);
        QCOMPARE(bench.discoverLoaded(), nullptr);
        QCOMPARE(lost.count(), 1);
    }

    // A barrier whose device goes while it waits fails as the device
    // goes, not at the end of its time-out.
    void barrierSeesTheDeviceGo()
    {
        TarvoTestBench bench;
        bench.device.setFirmware(5, 8, 0);
        QPointer<TarvoFblv50App> app = bench.discoverLoaded();
        QVERIFY(app);
        QVERIFY(passBarrier(app));
        bench.device.setMode(TarvoSimulator::Silent);
        // Far beyond the few seconds the port takes to give the line up.
        const int timeoutMs = 120000;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!passBarrier(app, 2, timeoutMs));
        QVERIFY(!app);
        QVERIFY2(clock.elapsed() < timeoutMs, "the barrier waited out its time-out");
    }

    // The same through the program: the device window, the device and its
    // overview are deleted while the window is loading.
    void connectLoadedSeesTheWindowGo()
    {
        const auto programBoxes = TarvoProgramTest::answerProgramBoxes();
        TarvoSimulator device;
        device.setFirmware(5, 8, 0);
        std::unique_ptr<VelkorM> controller = TarvoProgramTest::start(device.portName());
        QVERIFY(controller);
        QTimer silence;
        QObject::connect(&silence, &QTimer::timeout, &silence, [&] {
            if (controller->deviceWindow()) {
                device.setMode(TarvoSimulator::Silent);
                silence.stop();
            }
        });
        silence.start(0);
        QCOMPARE(TarvoProgramTest::connectLoaded(*controller, device.portName(),
                                                 TarvoFblv50App::BackupRow),
                 nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!controller->deviceWindow(), 30000);
        TarvoProgramTest::stop(controller);
    }
};

VELKOR_TEST_MAIN(TestTarvoTestBench)
#include "tst_tarvotestbench.moc"
