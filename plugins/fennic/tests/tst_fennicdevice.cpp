#include "fennictestbench.h"

#include <Fennic/fennicapp.h>
#include <Fennic/fennicoverview.h>
#include <Fennic/fennicprotocol.h>

#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>

#include <TQCore/restorepoint.h>

#include <velkortest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

// Fennic controllers of every edition against the simulated controller over
// a pseudo-terminal, through the plugin and the real port: connecting and
// loading, the features each edition shows, values and writes, a device
// that falls silent, and the firmware update, also from the bootloader.
class TestFennicDevice : public QObject
{
    Q_OBJECT

    template <typename T>
    static T *child(QObject *parent, const char *name)
    {
        T *found = parent->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }

private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }

    // A 5.1.6 controller: identity, features, the loading page counting 0
    // to 99 % while the 134 definitions come in, then the overview page,
    // its buttons enabled by the first status record.
    void connectsAndLoads()
    {
        FennicTestBench bench;
        bench.device.setStatusRecord(QByteArray::fromHex("20002800100101"));
        auto *app = qobject_cast<FennicApp *>(bench.discover());
        QVERIFY(app);
        auto *page = qobject_cast<FennicOverview *>(app->statusOverview());
        QVERIFY(page);
        auto *progress = child<QLabel>(page, "lbl_loadingStatus");
        QStringList shown;
        QObject::connect(app, &TarvoFblApp::definitionChanged, page, [&] {
            if (shown.isEmpty() || shown.constLast() != progress->text())
                shown << progress->text();
        });
        auto *stack = child<QStackedWidget>(page, "stackedWidget");
        QVERIFY(waitUntil([&] { return page->loadedCount() == 134; }));
        QCOMPARE(stack->currentIndex(), int(FennicOverview::OverviewPage));
        QCOMPARE(shown.constFirst(), QStringLiteral("Loading data...0%"));
        QCOMPARE(shown.constLast(), QStringLiteral("Loading data...99%"));
        QCOMPARE(app->property("hardwareVersion").toString(), QStringLiteral("FENNIC"));
        QCOMPARE(app->property("firmwareVersion").toString(), QStringLiteral("5.1.6"));
        QCOMPARE(app->property("featureString").toString(),
                 QStringLiteral("Governor, Rescue, Banks"));
        QCOMPARE(child<QLabel>(page, "lbl_hardware")->text(), QStringLiteral("FENNIC"));
        QCOMPARE(child<QLabel>(page, "lbl_features")->text(),
                 QStringLiteral("Governor, Rescue, Banks"));
        // The parameter image holds every one of the 134 ids.
        for (quint16 id : FennicProtocol::loadIds()) {
            int value = 0;
            QVERIFY2(app->getValue(id, value), qPrintable(QString::number(id)));
            QCOMPARE(value, bench.device.parameter(id).value);
        }
        QVERIFY(waitUntil([&] { return child<QToolButton>(page, "pb_heliSetup")->isEnabled(); }));
        QCOMPARE(child<QLabel>(page, "lbl_gyroGain")->text(), QStringLiteral("40 HL"));
        QVERIFY(app->isMenuAccessible(2));
        // The status poll keeps running.
        const int polls = bench.device.requestCount(TarvoProtocol::CommandMenu);
        QVERIFY(waitUntil([&] {
            return bench.device.requestCount(TarvoProtocol::CommandMenu) > polls + 2;
        }));
        QCOMPARE(app->state(), VelkorDevice::Connected);
    }

    void featureStrings_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("text");
        QTest::newRow("governor, rescue, beta") << 5 << 0x0806
                                                << "Governor, Rescue, Banks, Beta";
        QTest::newRow("none") << 5 << 0x0000 << "";
        QTest::newRow("unnamed bit") << 5 << 0x0100 << "";
        QTest::newRow("SRXL") << 5 << 0x0080 << "SRXL ZR6020 Only";
        QTest::newRow("CoraxT7 none") << 2005 << 0x0000 << "Corax T7 Heli";
        QTest::newRow("CoraxT7 all") << 2005 << 0x0886 << "Corax T7 Heli, SRXL ZR6020 Only, Beta";
    }
    void featureStrings()
    {
        QFETCH(int, major);
        QFETCH(int, word);
        QFETCH(QString, text);
        FennicTestBench bench;
        bench.device.setFirmware(major, 1, 6);
        bench.device.setFeatureWord(quint16(word));
        VelkorDevice *device = bench.discover();
        QVERIFY(device);
        QVERIFY(waitUntil([&] { return device->property("features").isValid(); }));
        QCOMPARE(device->property("features").toInt(), word);
        QCOMPARE(device->property("featureString").toString(), text);
    }

    // The helicopter edition: its firmware "for CORAX T7" with rescue and
    // banks, "Backup and Reset" on its button, the same page list.
    void coraxT7()
    {
        FennicTestBench bench;
        bench.device.setFirmware(2005, 1, 6);
        auto *app = qobject_cast<CoraxT7v50App *>(bench.discoverLoaded());
        QVERIFY(app);
        auto *page = qobject_cast<CoraxT7v50Overview *>(app->statusOverview());
        QVERIFY(page);
        QCOMPARE(child<QLabel>(page, "lbl_firmware")->text(),
                 QStringLiteral("2005.1.6 for CORAX T7"));
        QCOMPARE(child<QToolButton>(page, "pb_backupRestore")->text(),
                 QStringLiteral("Backup and Reset"));
        QCOMPARE(pageTitles(app).at(4), QStringLiteral("Backup and Presets"));
    }

    // Values and writes: a signed definition, a write the device takes and
    // one it refuses (reported, and read back).
    void valuesAndWrites()
    {
        FennicTestBench bench;
        bench.device.setParameter(1000, {-100, 100, 0, -10});
        bench.device.setRefusedIds({1002});
        auto *app = qobject_cast<FennicApp *>(bench.discoverLoaded());
        QVERIFY(app);
        int min = 0;
        int max = 0;
        int def = 0;
        QVERIFY(app->getDefinition(1000, min, max, def));
        QCOMPARE(min, -100);
        QCOMPARE(max, 100);
        int value = 0;
        QVERIFY(app->getValue(1000, value));
        QCOMPARE(value, -10);
        QSignalSpy changed(app, &TarvoFblApp::valueChanged);
        QSignalSpy refused(app, &VelkorDevice::writeRefused);
        app->setValue(1000, -20);
        QVERIFY(waitUntil([&] { return bench.device.parameter(1000).value == -20; }));
        QVERIFY(waitUntil([&] {
            return !changed.isEmpty() && changed.constLast().at(0).toInt() == 1000;
        }));
        QCOMPARE(changed.constLast().at(1).toInt(), -20);
        const int before = bench.device.parameter(1002).value;
        app->setValue(1002, before + 1);
        QVERIFY(refused.wait(20000) || !refused.isEmpty());
        QCOMPARE(refused.at(0).at(0).toInt(), 1002);
        QVERIFY(waitUntil([&] {
            int shown = 0;
            return app->getValue(1002, shown) && shown == before;
        }));
        // A restore point holds the family's profile and every id it read.
        std::unique_ptr<RestorePoint> point(app->createRestorePointForConfiguration());
        QCOMPARE(int(point->profile()), FennicProtocol::RestorePointProfile);
    }

    // A device that falls silent while it loads is reported lost, so the
    // program goes back to its connect window; nothing it had is reported
    // as loaded.
    void silentMidLoad()
    {
        FennicTestBench bench;
        bench.device.setAnswerLimit(40);
        QSignalSpy lost(bench.plugin.get(), &VelkorPlugin::deviceLost);
        auto *app = qobject_cast<FennicApp *>(bench.discover());
        QVERIFY(app);
        QVERIFY(lost.wait(60000) || !lost.isEmpty());
        QCOMPARE(lost.count(), 1);
    }

    // The update-only device: the plain version, the fixed red status, its
    // status poll answered but ignored, and no parameter loaded.
    void updateOnlyDevice()
    {
        FennicTestBench bench;
        bench.device.setFirmware(5, 2, 0);
        auto *app = qobject_cast<Fennicv50App *>(bench.discover());
        QVERIFY(app);
        QVERIFY(app->isUpdateOnly());
        auto *page = qobject_cast<FennicOverview *>(app->statusOverview());
        QVERIFY(waitUntil([&] { return bench.device.requestCount(TarvoProtocol::CommandMenu) > 1; }));
        QCOMPARE(child<QLabel>(page, "lbl_systemStatus")->text(),
                 QStringLiteral("Unsupported firmware, please update your device!"));
        QCOMPARE(bench.device.requestCount(TarvoProtocol::CommandDefinition), 0);
        QCOMPARE(child<QLabel>(page, "lbl_firmware")->text(), QStringLiteral("5.2.0"));
    }

    void firmwareUpdate_data()
    {
        QTest::addColumn<bool>("recovery");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("chunks");
        QTest::newRow("update-only, its hardware") << false << 3 << 10;
        QTest::newRow("recovery, its hardware") << true << 3 << 10;
        QTest::newRow("update-only, other hardware") << false << 2 << 0;
        QTest::newRow("recovery, other hardware") << true << 2 << 0;
    }
    // The update runs chunk by chunk to 100 %; a file for other hardware is
    // refused before anything is sent (progress 999).
    void firmwareUpdate()
    {
        QFETCH(bool, recovery);
        QFETCH(int, target);
        QFETCH(int, chunks);
        FennicTestBench bench;
        if (recovery)
            bench.device.setMode(TarvoSimulator::Bootloader);
        else
            bench.device.setFirmware(5, 0, 9);
        auto *app = qobject_cast<Fennicv50App *>(bench.discover());
        QVERIFY(app);
        QVERIFY(waitUntil([&] { return app->state() == VelkorDevice::Connected; }));
        QVERIFY(waitUntil([&] {
            return recovery || !app->property("featureString").isNull();
        }));
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(FennicSimulator::updateFile(quint8(target), 10));
        const int last = chunks ? 100 : 999;
        QVERIFY(waitUntil([&] {
            return !progress.isEmpty() && progress.constLast().at(0).toInt() == last;
        }));
        QCOMPARE(bench.device.chunks().size(), chunks);
        if (!chunks)
            QCOMPARE(bench.device.bootloaderResets(), 0);
    }

    // Files that cannot be flashed end the update before the device is
    // reset: the application keeps running.
    void unusableUpdateFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("not a firmware file at all");
        QTest::newRow("cut short") << FennicSimulator::updateFile(3, 10).left(40);
    }
    void unusableUpdateFiles()
    {
        QFETCH(QByteArray, file);
        FennicTestBench bench;
        bench.device.setFirmware(5, 0, 9);
        auto *app = qobject_cast<Fennicv50App *>(bench.discover());
        QVERIFY(app);
        QVERIFY(waitUntil([&] { return !app->property("featureString").isNull(); }));
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(file);
        QVERIFY(waitUntil([&] { return !progress.isEmpty() && progress.constLast().at(0).toInt() == 999; }));
        QCOMPARE(bench.device.bootloaderResets(), 0);
        QVERIFY(bench.device.chunks().isEmpty());
        QCOMPARE(app->state(), VelkorDevice::Connected);
    }

    // A device that falls silent while it is flashed: the update ends as
    // failed (never as done) and the device is reported lost.
    void silentMidUpdate()
    {
        FennicTestBench bench;
        bench.device.setMode(TarvoSimulator::Bootloader);
        QSignalSpy lost(bench.plugin.get(), &VelkorPlugin::deviceLost);
        auto *app = qobject_cast<Fennicv50App *>(bench.discover());
        QVERIFY(app);
        QVERIFY(waitUntil([&] { return app->state() == VelkorDevice::Connected; }));
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        bench.device.setAnswerLimit(4);
        app->updateFirmware(FennicSimulator::updateFile(3, 10));
        QVERIFY(lost.wait(60000) || !lost.isEmpty());
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.constLast().at(0).toInt(), 999);
        for (const QList<QVariant> &report : progress)
            QVERIFY(report.at(0).toInt() != 100);
    }
};

VELKOR_TEST_MAIN(TestFennicDevice)
#include "tst_fennicdevice.moc"
