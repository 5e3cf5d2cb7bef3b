#include "brenictestbench.h"

#include <Brenic/brenicfamily.h>
#include <Brenic/brenicprotocol.h>
#include <Brenic/brenicreceiverviews.h>
#include <Brenic/brenicunknown.h>
#include <Brenic/brenicv50app.h>
#include <Brenic/brenicv54wizard.h>
#include <Brenic/brenicviews.h>

#include <Tarvo/tarvofirmwarecheck.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorprotocol.h>
#include <Velkor/velkorupdateview.h>
#include <Velkor/velkorviewmodel.h>
#include <Velkor/virtualeep.h>

#include <TQCore/restorepoint.h>
#include <TQCore/tqdatapreset.h>

#include <QComboBox>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include <velkortest.h>

#include <QSignalSpy>

using namespace TarvoProtocol;

namespace {

// Answers every firmware check at once with "nothing newer"; remembers the
// product key asked for.
class KeyCheck : public TarvoFirmwareCheck
{
public:
    static QString lastKey;
    explicit KeyCheck(QObject *parent)
        : TarvoFirmwareCheck(parent)
    {
    }
    void start(int, int, int, const QString &key) override
    {
        lastKey = key;
        QTimer::singleShot(0, this, [this]() { emit finished(false); });
    }
};
QString KeyCheck::lastKey;

QList<int> progressValues(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.at(0).toInt();
    return values;
}

QStringList pageTitles(VelkorDevice *device)
{
    QStringList titles;
    VelkorViewModel *model = device->viewModel();
    for (int row = 1; row < model->rowCount(); ++row)
        titles << model->index(row, 0).data().toString();
    return titles;
}

int statusPolls(const BrenicSimulator &device)
{
    int polls = 0;
    for (const TarvoSimulator::Request &request : device.requests(CommandMenu))
        polls += request.payload == QByteArray(1, char(MenuStatusPoll)) ? 1 : 0;
    return polls;
}

} // namespace

// A square-generation controller through the real plugin and TQCOMPort
// against the simulated controller: what it shows once loaded, its pages,
// the status poll, reset, restore points, firmware updates and recovery,
// and how it ends on bad input.
class TestBrenicDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        TarvoFirmwareCheck::setFactory([](QObject *parent) { return new KeyCheck(parent); });
    }

    void loadedControllerShowsItsPages()
    {
        BrenicTestBench bench;
        KeyCheck::lastKey.clear();
        auto *app = qobject_cast<Brenicv57App *>(bench.discoverLoaded());
        QVERIFY(app);
        QCOMPARE(app->property("firmwareVersion").toString(), QStringLiteral("5.7.0"));
        QCOMPARE(app->property("hardwareVersion").toString(), QStringLiteral("PELLAR VANTRO"));
        QCOMPARE(app->property("featureString").toString(),
                 QStringLiteral("Governor, Rescue, Banks, Telemetry"));
        QCOMPARE(app->property("features").toInt(), 7);
        // Rescue and banks (attitude control) make the PRO edition.
        QTRY_COMPARE_WITH_TIMEOUT(KeyCheck::lastKey, QStringLiteral("BrenicPRO"), 30000);
        QCOMPARE(pageTitles(app),
                 (QStringList{"Control setup", "Basic heli setup", "Parameter setup",
                              "Governor setup", "Backup and Presets", "Analyzation",
                              "Expert setup", "Firmware update"}));
        const QList<VelkorView *> views = app->views();
        QVERIFY(qobject_cast<Brenicv50Overview *>(views.at(0)));
        QVERIFY(qobject_cast<Brenicv57ReceiverView *>(views.at(1)));
        QVERIFY(qobject_cast<Brenicv54Wizard *>(views.at(2)));
        QVERIFY(qobject_cast<Brenicv52ParameterView *>(views.at(3)));
        QVERIFY(qobject_cast<Brenicv52GovernorView *>(views.at(4)));
        QVERIFY(qobject_cast<Brenicv50BackupRestoreView *>(views.at(5)));
        QVERIFY(qobject_cast<Brenicv50AnalyzeView *>(views.at(6)));
        QVERIFY(qobject_cast<Brenicv52ExpertView *>(views.at(7)));
        QVERIFY(qobject_cast<VelkorUpdateView *>(views.at(8)));
        // The status poll keeps running as the keep-alive.
        const int polls = statusPolls(bench.device);
        QVERIFY(waitUntil([&] { return statusPolls(bench.device) >= polls + 3; }));
        QCOMPARE(app->state(), VelkorDevice::Connected);
        QVERIFY(app->isMenuAccessible(1));
    }

    // The six built-in presets, in the backup page's order, with their
    // names and sizes; every id within the family's range.
    void builtInPresets()
    {
        const QStringList paths = Brenicv50BackupRestoreView::builtInPresets(Brenic::family());
        const QList<QPair<QString, int>> expected = {
            {"ALIGN T-Rex 300X", 58},           {"ALIGN T-Rex 450L Dominator", 72},
            {"ALIGN T-Rex 550L Dominator", 72}, {"ALIGN T-Rex 600N DFC", 72},
            {"ALIGN T-Rex 700X Dominator", 72}, {"VARNIS 280 QX", 52}};
        QCOMPARE(paths.size(), expected.size());
        for (int i = 0; i < paths.size(); ++i) {
            QVERIFY2(paths.at(i).startsWith(":/Brenic/Resources/helipresets/"),
                     qPrintable(paths.at(i)));
            TQDataPreset preset;
            QVERIFY2(preset.reloadPresetFromFile(paths.at(i)), qPrintable(paths.at(i)));
            QCOMPARE(preset.getName(), expected.at(i).first);
            QCOMPARE(preset.getDataMap()->size(), expected.at(i).second);
            for (quint16 id : preset.getDataMap()->keys())
                QVERIFY(id >= 1000 && id <= 10821);
        }
    }

    // The pictures the shared pages take from the family are the family's.
    void picturesAreTheFamilys()
    {
        const TarvoFamily &family = Brenic::family();
        for (const char *path :
             {"mid/pellar_vantro@2x.png", "mid/update.png", "small/torqen.png",
              "small/StatusLED_black.png", "small/StatusLED_red.png", "small/StatusLED_blue.png",
              "small/StatusLED_purple.png"}) {
            const QString file = family.picture(QLatin1String(path));
            QVERIFY2(file.startsWith(":/Brenic/Resources/png/"), qPrintable(file));
            QVERIFY2(!QPixmap(file).isNull(), qPrintable(file));
        }
        QCOMPARE(family.picture(family.devicePicture),
                 QStringLiteral(":/Brenic/Resources/png/mid/pellar_vantro@2x.png"));
    }

    void featureTexts_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("0x0807") << 0x0807 << "Governor, Rescue, Banks, Telemetry, Beta"
                                << "BrenicPRO";
        QTest::newRow("tail motor alone") << 0x0008 << "" << "BrenicBASIC";
        QTest::newRow("governor and telemetry") << 0x0003 << "Governor, Telemetry"
                                                << "BrenicBASIC";
        QTest::newRow("rescue") << 0x0004 << "Rescue, Banks" << "BrenicPRO";
    }
    void featureTexts()
    {
        QFETCH(int, word);
        QFETCH(QString, text);
        QFETCH(QString, key);
        const TarvoFamily &family = Brenic::family();
        QCOMPARE(family.featureText(quint16(word), family.featureNames), text);
        QCOMPARE(family.productKeyFor(quint16(word)), key);
    }

    // Every bit set: stored as the unsigned word.
    void allFeatureBits()
    {
        BrenicTestBench bench;
        bench.device.setFeatureWord(0xFFFF);
        VelkorDevice *device = bench.discover();
        QVERIFY(device);
        QVERIFY(waitUntil([&] { return device->property("features").isValid(); }));
        QCOMPARE(device->property("features").toInt(), 65535);
    }

    void factoryReset()
    {
        BrenicTestBench bench;
        TarvoFblv50App *app = bench.discoverLoaded();
        QVERIFY(app);
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        app->resetDevice();
        QVERIFY(waitUntil([&] {
            for (const QList<QVariant> &arguments : values)
                if (arguments.at(0).toUInt() == VelkorProtocol::ResetAckId
                    && arguments.at(1).toInt() == VelkorProtocol::ResetAckValue)
                    return true;
            return false;
        }));
        QCOMPARE(bench.device.factoryResets(), 1);
        QCOMPARE(bench.device.bootloaderResets(), 0);
    }

    void restorePoint()
    {
        BrenicTestBench bench;
        TarvoFblv50App *app = bench.discoverLoaded();
        QVERIFY(app);
        std::unique_ptr<RestorePoint> point(app->createRestorePointForConfiguration());
        QVERIFY(point);
        QCOMPARE(int(point->profile()), 3);
        QCOMPARE(point->profile(), RestorePoint::Tarvo_FBL);
        const QList<quint16> ids = point->entries()->keys();
        QVERIFY(!ids.isEmpty());
        for (quint16 id : ids)
            QVERIFY(id >= 1000 && id <= 12850);
        QVERIFY(ids.contains(1000));
    }

    // The restore point holds every value the device's image holds from
    // 1000 to 12850, each as the image holds it, and nothing outside that
    // range: the controller's ids on both sides of the range and at its
    // ends are reported to the device as well.
    void restorePointHoldsTheImageInItsRange()
    {
        BrenicTestBench bench;
        const QList<quint16> edges = {999, 1000, 12850, 12851, 20000};
        for (quint16 id : edges)
            bench.device.setParameter(id, {-100, 100, 0, int(id % 97) - 40});
        TarvoFblv50App *app = bench.discoverLoaded();
        QVERIFY(app);
        for (quint16 id : edges)
            app->requestDefinition(id);
        QVERIFY(passBarrier(app));
        for (quint16 id : edges) {
            int value = 0;
            QVERIFY2(app->getValue(id, value), qPrintable(QString::number(id)));
        }

        std::unique_ptr<RestorePoint> point(app->createRestorePointForConfiguration());
        QVERIFY(point);
        QMap<quint16, qint32> held;
        for (int id = 0; id <= 0xFFFF; ++id) {
            int value = 0;
            if (id >= 1000 && id <= 12850 && app->getValue(quint16(id), value))
                held.insert(quint16(id), value);
        }
        QVERIFY(held.contains(1000));
        QVERIFY(held.contains(12850));
        QCOMPARE(point->entries()->keys(), held.keys());
        QCOMPARE(*point->entries(), held);
    }

    // A built-in preset chosen on the backup page goes to the controller,
    // every value confirmed by it before the page counts it written.
    void presetWrittenAndConfirmed()
    {
        const QString path = QStringLiteral(":/Brenic/Resources/helipresets/Varnis_280QX.tqpre");
        TQDataPreset preset;
        QVERIFY(preset.reloadPresetFromFile(path));
        const QMap<quint16, qint32> values = *preset.getDataMap();
        BrenicTestBench bench;
        // The controller's ranges hold what the preset sets (servo pulse
        // widths, gear ratios), its current values differ from them.
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            TarvoSimulator::Parameter p = bench.device.parameter(it.key());
            p.min = qMin(p.min, it.value() - 100);
            p.max = qMax(p.max, it.value() + 100);
            p.value = it.value() + 1;
            bench.device.setParameter(it.key(), p);
        }
        TarvoFblv50App *app = bench.discoverLoaded();
        QVERIFY(app);
        Brenicv50BackupRestoreView *page = nullptr;
        for (VelkorView *view : app->views())
            if (auto *backup = qobject_cast<Brenicv50BackupRestoreView *>(view))
                page = backup;
        QVERIFY(page);
        QTemporaryDir storage;
        QVERIFY(storage.isValid());
        page->changeStoragePath(storage.path());
        page->show();
        const VirtualEEP *image = app->parameterImage();
        QVERIFY(waitUntil([&] {
            for (quint16 id : page->presetIds())
                if (!image->contains(id))
                    return false;
            return true;
        }));

        const auto deviceHolds = [&] {
            for (auto it = values.constBegin(); it != values.constEnd(); ++it)
                if (bench.device.parameter(it.key()).value != it.value())
                    return false;
            return true;
        };
        QVERIFY(!deviceHolds());

        // A box (settings skipped, a write refused) is answered and fails
        // the test below rather than holding it.
        MessageBoxCatcher boxes;
        QSignalSpy screen(page, &VelkorBackupView::showLoadingScreen);
        QSignalSpy progress(page, &VelkorBackupView::loadingValueChanged);
        QSignalSpy abandoned(page, &VelkorBackupView::writeAbandoned);
        auto *list = page->findChild<QComboBox *>(QStringLiteral("cb_heliPresets"));
        QVERIFY(list);
        list->setCurrentIndex(list->findText(preset.getName()));
        QVERIFY(list->currentIndex() >= 0);
        page->findChild<QPushButton *>(QStringLiteral("pb_loadPreset"))->click();
        QCOMPARE(screen.count(), 1);
        QCOMPARE(screen.at(0).at(0).toInt(), values.size());
        QVERIFY(waitUntil([&] { return !page->isWriting(); }, 30000));
        QCOMPARE(abandoned.count(), 0);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toInt(), values.size());
        QVERIFY(deviceHolds());
        QVERIFY(boxes.messages.isEmpty());
        QCOMPARE(app->state(), VelkorDevice::Connected);
    }

    // A refused write shows what the device keeps, never the refused value.
    void refusedWriteReadsBack_data()
    {
        QTest::addColumn<bool>("burst");
        QTest::newRow("plain") << false;
        QTest::newRow("burst") << true;
    }
    void refusedWriteReadsBack()
    {
        QFETCH(bool, burst);
        BrenicTestBench bench;
        TarvoFblv50App *app = bench.discoverLoaded();
        QVERIFY(app);
        const quint16 id = 1100;
        const int before = bench.device.parameter(id).value;
        bench.device.setRefusedIds({id});
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        app->writeValue(id, 321, burst);
        QVERIFY(waitUntil([&] {
            for (const QList<QVariant> &arguments : values)
                if (arguments.at(0).toUInt() == id)
                    return true;
            return false;
        }));
        int shown = 0;
        QVERIFY(app->getValue(id, shown));
        QCOMPARE(shown, before);
        QCOMPARE(app->state(), VelkorDevice::Connected);
    }

    void firmwareUpdate()
    {
        BrenicTestBench bench;
        TarvoFblv50App *app = bench.discoverLoaded();
        QVERIFY(app);
        // The receiver page reads its values when the load ends; TelemetryInput
        // is the last of them.
        QVERIFY(waitUntil([&] { return bench.device.readCount(5000) > 0; }));
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        bench.device.clearRequests();
        app->updateFirmware(BrenicSimulator::updateFile(4, 4));
        // Nothing goes to the application once the update has begun: a
        // page's write or read would hold up the upload for all its tries.
        app->writeValue(1100, 5, false);
        app->writeValue(1100, 6, true);
        app->requestValue(1100, true);
        QVERIFY(waitUntil([&] { return progressValues(progress).contains(100); }));
        QCOMPARE(progressValues(progress), (QList<int>{0, 25, 50, 75, 100}));
        QCOMPARE(bench.device.bootloaderResets(), 1);
        QCOMPARE(bench.device.chunks().size(), 4);
        const QList<TarvoSimulator::Request> requests = bench.device.requests();
        QVERIFY(!requests.isEmpty());
        QCOMPARE(requests.constLast().command, quint8(CommandReset));
        QVERIFY(bench.device.requests(CommandWriteValue).isEmpty());
        QVERIFY(bench.device.requests(CommandReadValue).isEmpty());
    }

    // No file reaches the device unchecked: each ends with 999 before the
    // reset, and the device goes on.
    void badUpdateFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("for 2.x") << BrenicSimulator::updateFile(2, 2);
        QTest::newRow("does not parse") << QByteArray("not an update file");
        QTest::newRow("cut") << BrenicSimulator::updateFile(4, 2).chopped(1);
    }
    void badUpdateFilesAreRefused()
    {
        QFETCH(QByteArray, file);
        BrenicTestBench bench;
        TarvoFblv50App *app = bench.discoverLoaded();
        QVERIFY(app);
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(file);
        QCOMPARE(progressValues(progress), (QList<int>{0, 999}));
        // A reset queued by the refused update would have been answered
        // before the barrier.
        QVERIFY(passBarrier(app));
        QCOMPARE(bench.device.bootloaderResets(), 0);
        QVERIFY(bench.device.chunks().isEmpty());
        QCOMPARE(app->state(), VelkorDevice::Connected);
    }

    // Only the defined acknowledgement counts: another answer to a chunk
    // ends the update with 999 and the device.
    void chunkAnsweredOtherwiseEndsUpdate()
    {
        BrenicTestBench bench;
        TarvoFblv50App *app = bench.discoverLoaded();
        QVERIFY(app);
        bench.device.setChunkAnswer(1, QByteArray(1, '\x12'));
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        QSignalSpy lost(bench.plugin.get(), &VelkorPlugin::deviceLost);
        app->updateFirmware(BrenicSimulator::updateFile(4, 3));
        QVERIFY(waitUntil([&] { return progressValues(progress).contains(999); }));
        QVERIFY(!progressValues(progress).contains(100));
        QVERIFY(waitUntil([&] { return lost.count() == 1; }));
    }

    // Found in its bootloader, the controller is given its firmware again.
    void recoveryGetsItsFirmwareAgain()
    {
        BrenicTestBench bench;
        bench.device.setMode(TarvoSimulator::Bootloader);
        auto *app = qobject_cast<Brenicv54App *>(bench.discover());
        QVERIFY(app);
        QVERIFY(app->isRecovery());
        QVERIFY(waitUntil([&] { return app->state() == VelkorDevice::Connected; }));
        QCOMPARE(app->views().size(), 2);
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(BrenicSimulator::updateFile(4, 5));
        QVERIFY(waitUntil([&] { return progressValues(progress).contains(100); }));
        QCOMPARE(bench.device.chunks().size(), 5);
    }

    // A controller that falls silent while the pages load, or in the middle
    // of an update, is lost: the program goes back to the connect window.
    void silentMidway_data()
    {
        QTest::addColumn<bool>("updating");
        QTest::newRow("mid-load") << false;
        QTest::newRow("mid-update") << true;
    }
    void silentMidway()
    {
        QFETCH(bool, updating);
        BrenicTestBench bench;
        if (!updating)
            bench.device.setAnswerLimit(40);
        QSignalSpy lost(bench.plugin.get(), &VelkorPlugin::deviceLost);
        VelkorDevice *device = updating ? bench.discoverLoaded() : bench.discover();
        QVERIFY(device);
        QSignalSpy progress(device, &VelkorDevice::updateProgress);
        if (updating) {
            bench.device.setAnswerLimit(4);
            device->updateFirmware(BrenicSimulator::updateFile(4, 8));
        }
        QVERIFY(waitUntil([&] { return lost.count() == 1; }));
        if (updating) {
            QVERIFY(progressValues(progress).contains(999));
            QVERIFY(!progressValues(progress).contains(100));
        }
    }

    void unsupportedFirmwareOffersTheUpdate()
    {
        BrenicTestBench bench;
        bench.device.setFirmware(6, 0, 0);
        auto *device = qobject_cast<BrenicUnknown *>(bench.discover());
        QVERIFY(device);
        QVERIFY(qobject_cast<BrenicOverview *>(device->views().at(0)));
        QVERIFY(qobject_cast<VelkorUpdateView *>(device->views().at(1)));
        QVERIFY(waitUntil([&] { return device->property("firmwareVersion") == "6.0.0"; }));
        QCOMPARE(int(device->type()), int(VelkorDevice::BrenicDeviceType));
    }
};

VELKOR_TEST_MAIN(TestBrenicDevice)
#include "tst_brenicdevice.moc"
