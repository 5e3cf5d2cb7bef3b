#include "zr5410testbench.h"

#include <ZR5410TQ/zr5410catalogue.h>
#include <ZR5410TQ/zr5410governorview.h>
#include <ZR5410TQ/zr5410parameterview.h>
#include <ZR5410TQ/zr5410protocol.h>
#include <ZR5410TQ/zr5410receiverview.h>
#include <ZR5410TQ/zr5410views.h>
#include <ZR5410TQ/zr5410wizard.h>

#include <Tarvo/tarvofirmwarecheck.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorprotocol.h>
#include <Velkor/velkorupdateview.h>
#include <Velkor/velkorviewmodel.h>
#include <Velkor/virtualeep.h>

#include <TQCore/restorepoint.h>

#include <QComboBox>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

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

bool hasValue(const QSignalSpy &spy, uint id, int value)
{
    for (const QList<QVariant> &arguments : spy)
        if (arguments.at(0).toUInt() == id && arguments.at(1).toInt() == value)
            return true;
    return false;
}

int definitionRequests(const ZR5410Simulator &device)
{
    return device.requests(CommandDefinition).size();
}

QString text(QObject *page, const char *name)
{
    auto *label = page->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

} // namespace

// A ZR5410TQ controller through the real plugin and TQCOMPort against the
// simulated controller: the load, the overview, definitions, the settings
// reset, restore points, log, spectrum and presets, firmware updates and
// recovery, and how it ends on bad input.
class TestZR5410Device : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        TarvoFirmwareCheck::setFactory([](QObject *parent) { return new KeyCheck(parent); });
    }

    // 5.1.3 with features 00 06: the device's data, every id's definition
    // asked for once, the loading screen to the overview after the 139th
    // answer, and the status poll that keeps running.
    void loadShowsTheOverview()
    {
        ZR5410TestBench bench;
        bench.device.setFeatureWord(0x0006);
        KeyCheck::lastKey.clear();
        QStringList loading;
        QList<int> pages;
        QObject::connect(bench.plugin.get(), &VelkorPlugin::deviceDiscovered, bench.plugin.get(),
                         [&](VelkorDevice *found) {
                             auto *app = qobject_cast<ZR5410FblV50App *>(found);
                             // No status has come yet.
                             QVERIFY(!app->isMenuAccessible(3));
                             TarvoStatusOverview *page = app->statusOverview();
                             QObject::connect(app, &TarvoFblApp::definitionChanged, page, [&, page] {
                                 loading << text(page, "lbl_loadingStatus");
                                 pages << page->currentPage();
                             });
                         });
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        QCOMPARE(app->property("hardwareVersion").toString(), QStringLiteral("Vexaro ZR5410TQ"));
        QCOMPARE(app->property("firmwareVersion").toString(), QStringLiteral("5.1.3"));
        QCOMPARE(app->property("featureString").toString(), QStringLiteral("Governor, Rescue, Banks"));
        QCOMPARE(app->property("features").toInt(), 6);
        QTRY_COMPARE_WITH_TIMEOUT(KeyCheck::lastKey, QStringLiteral("ZR5410PRO"), 30000);
        QCOMPARE(loading.size(), 139);
        QCOMPARE(loading.first(), QStringLiteral("Loading data...0%"));
        QCOMPARE(pages.at(137), int(TarvoStatusOverview::LoadingPage));
        QCOMPARE(pages.last(), int(TarvoStatusOverview::OverviewPage));
        QCOMPARE(definitionRequests(bench.device), 139);
        QList<quint16> asked;
        for (const TarvoSimulator::Request &request : bench.device.requests(CommandDefinition))
            asked << quint16((quint8(request.payload.at(0)) << 8) | quint8(request.payload.at(1)));
        QCOMPARE(asked, ZR5410Catalogue::connectIds());

        const QList<VelkorView *> views = app->views();
        QCOMPARE(views.size(), 8);
        QVERIFY(qobject_cast<ZR5410FblV50Overview *>(views.at(0)));
        QVERIFY(qobject_cast<ZR5410FblV50ReceiverView *>(views.at(1)));
        QVERIFY(qobject_cast<ZR5410FblV50Wizard *>(views.at(2)));
        QVERIFY(qobject_cast<ZR5410FblV50ParameterView *>(views.at(3)));
        QVERIFY(qobject_cast<ZR5410FblV50GovernorView *>(views.at(4)));
        QVERIFY(qobject_cast<ZR5410FblV50BackupRestoreView *>(views.at(5)));
        QVERIFY(qobject_cast<ZR5410Fblv50AnalyzeView *>(views.at(6)));
        QVERIFY(qobject_cast<VelkorUpdateView *>(views.at(7)));
        // The status poll keeps running; the menus open once it answered.
        // (Only the polls count: the parameter page asks for its presets.)
        auto statusPolls = [&] {
            int count = 0;
            for (const TarvoSimulator::Request &request : bench.device.requests(CommandMenu))
                count += request.payload.startsWith(char(MenuStatusPoll)) ? 1 : 0;
            return count;
        };
        const int polls = statusPolls();
        QVERIFY(waitUntil([&] { return statusPolls() >= polls + 3; }));
        QVERIFY(app->isMenuAccessible(3));
        QCOMPARE(app->state(), VelkorDevice::Connected);
    }

    // A BASIC controller asks for the BASIC firmware.
    void basicProductKey()
    {
        ZR5410TestBench bench;
        bench.device.setFeatureWord(0x0002);
        KeyCheck::lastKey.clear();
        QVERIFY(bench.discoverLoaded());
        QTRY_COMPARE_WITH_TIMEOUT(KeyCheck::lastKey, QStringLiteral("ZR5410BASIC"), 30000);
    }

    // The device's status record reaches the overview.
    void statusFromTheDevice()
    {
        ZR5410TestBench bench;
        bench.device.setStatusRecord(QByteArray::fromHex("200032000C"));
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        TarvoStatusOverview *page = app->statusOverview();
        QTRY_COMPARE_WITH_TIMEOUT(text(page, "lbl_gyroGain"), QStringLiteral("50 HL"), 30000);
        QCOMPARE(text(page, "lbl_attitudeGain"), QStringLiteral("off"));
        const QPixmap blue(QStringLiteral(":/ZR5410/Resources/png/small/StatusLED_blue.png"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lbl_gyroIcn"))->pixmap(Qt::ReturnByValue).toImage(),
                 blue.toImage());
    }

    // The device reports itself inside a menu: with the overview active it
    // is taken out, with another page active the record goes on to the
    // pages.
    void inMenuRecordFromTheDevice_data()
    {
        QTest::addColumn<bool>("overviewActive");
        QTest::newRow("overview active") << true;
        QTest::newRow("another page active") << false;
    }
    void inMenuRecordFromTheDevice()
    {
        QFETCH(bool, overviewActive);
        ZR5410TestBench bench;
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        TarvoStatusOverview *page = app->statusOverview();
        QWidget other;
        QWidget *active = overviewActive ? static_cast<QWidget *>(page) : &other;
        active->show();
        active->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(active));
        QSignalSpy forwarded(page, &TarvoStatusOverview::menuStatusUpdated);
        const int exits = bench.device.menuExitCount();
        const QByteArray record = QByteArray::fromHex("2102050064");
        bench.device.queueStatusRecords({record});
        if (overviewActive) {
            QVERIFY(waitUntil([&] { return bench.device.menuExitCount() > exits; }));
            QVERIFY(forwarded.isEmpty());
        } else {
            QVERIFY(waitUntil([&] { return !forwarded.isEmpty(); }));
            QCOMPARE(forwarded.at(0).at(0).toByteArray(), record);
            QVERIFY(passBarrier(app));
            QCOMPARE(bench.device.menuExitCount(), exits);
        }
        active->hide();
    }

    // An update-only device loads nothing but is polled and checked.
    void updateOnlyDevice()
    {
        ZR5410TestBench bench;
        bench.device.setFirmware(5, 2, 0);
        KeyCheck::lastKey.clear();
        auto *app = qobject_cast<ZR5410FblV50App *>(bench.discover());
        QVERIFY(app);
        QVERIFY(app->isUpdateOnly());
        QTRY_COMPARE_WITH_TIMEOUT(KeyCheck::lastKey, QStringLiteral("ZR5410PRO"), 30000);
        const int polls = bench.device.requests(CommandMenu).size();
        QVERIFY(waitUntil([&] { return bench.device.requests(CommandMenu).size() >= polls + 2; }));
        QCOMPARE(definitionRequests(bench.device), 0);
        QCOMPARE(app->statusOverview()->currentPage(), int(TarvoStatusOverview::OverviewPage));
    }

    // Definitions are read signed when the minimum is above the maximum as
    // unsigned numbers.
    void signedDefinition_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::newRow("signed") << -10 << 10 << -5;
        QTest::newRow("unsigned") << 0 << 65535 << 65531;
    }
    void signedDefinition()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        ZR5410TestBench bench;
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        bench.device.setParameter(3050, {min, max, 0, value});
        QSignalSpy definitions(app, &TarvoFblApp::definitionChanged);
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        app->requestDefinition(3050);
        QVERIFY(waitUntil([&] { return !definitions.isEmpty(); }));
        QCOMPARE(definitions.at(0).at(1).toInt(), min);
        QCOMPARE(definitions.at(0).at(2).toInt(), max);
        QCOMPARE(definitions.at(0).at(3).toInt(), 0);
        QVERIFY(hasValue(values, 3050, value));
    }

    // Definitions of the wrong length are not taken, but the load still
    // ends: every answered request counts.
    void wrongLengthDefinitionsEndTheLoad_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("9 bytes") << QByteArray::fromHex("0BB8000000640032FF");
        QTest::newRow("11 bytes") << QByteArray::fromHex("0BB8000000640032003200");
        QTest::newRow("empty") << QByteArray();
    }
    void wrongLengthDefinitionsEndTheLoad()
    {
        QFETCH(QByteArray, answer);
        ZR5410TestBench bench;
        bench.device.setDefinitionAnswer(3000, answer);
        bench.device.setDefinitionAnswer(12413, answer);
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        QCOMPARE(app->statusOverview()->loadedCount(), 139);
        QVERIFY(waitUntil([&] {
            return app->statusOverview()->currentPage() == TarvoStatusOverview::OverviewPage;
        }));
        int value = 0;
        QVERIFY(!app->getValue(3000, value));
        QVERIFY(!app->getValue(12413, value));
        QVERIFY(app->getValue(3001, value));
        QCOMPARE(app->state(), VelkorDevice::Connected);
    }

    // A 2-byte answer to the settings reset: the pages hear it and load
    // again.
    void factoryReset()
    {
        ZR5410TestBench bench;
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        const int before = definitionRequests(bench.device);
        app->resetDevice();
        QVERIFY(waitUntil([&] {
            return hasValue(values, VelkorProtocol::ResetAckId, VelkorProtocol::ResetAckValue);
        }));
        QCOMPARE(bench.device.factoryResets(), 1);
        QVERIFY(waitUntil([&] { return definitionRequests(bench.device) == before + 139; }));
    }

    // Another session word in the identification: the device is dropped
    // without asking for its features.
    void otherSessionWordDrops()
    {
        ZR5410TestBench bench;
        bench.device.setMode(TarvoSimulator::Application);
        auto *app = new ZR5410FblV50App(bench.plugin.get(), QStringLiteral("ZR5410TQ"),
                                        bench.port.get(), 0x1111, false, false, QIcon());
        QSignalSpy state(app, &VelkorDevice::stateChanged);
        QVERIFY(app->connect());
        QVERIFY(waitUntil([&] { return app->state() == VelkorDevice::Disconnected; }));
        QVERIFY(app->property("firmwareVersion").toString().isEmpty());
        for (const TarvoSimulator::Request &request : bench.device.requests(CommandIdentify))
            QVERIFY(request.payload.isEmpty());
        delete app;
    }

    void restorePoint()
    {
        ZR5410TestBench bench;
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        std::unique_ptr<RestorePoint> point(app->createRestorePointForConfiguration());
        QVERIFY(point);
        QCOMPARE(int(point->profile()), 5);
        QCOMPARE(point->profile(), RestorePoint::ZR5x10TQ_FBL);
        const QList<quint16> ids = point->entries()->keys();
        QCOMPARE(ids.size(), 139);
        for (quint16 id : ids)
            QVERIFY(id >= 1000 && id <= 12850);
    }

    // A restore point holds every id from 1000 to 12850 that the image
    // has a value for, with that value, and nothing else: not an id beyond
    // either end that the image has too.
    void restorePointHoldsTheImage()
    {
        ZR5410TestBench bench;
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        VirtualEEP *image = app->parameterImage();
        QVERIFY(image);
        for (quint16 id : {quint16(999), quint16(12851), quint16(12850)}) {
            if (image->contains(id))
                continue;
            image->define(id, 0, 10, 5);
            image->setValue(id, 5);
            image->commit(id);
        }
        std::unique_ptr<RestorePoint> point(app->createRestorePointForConfiguration());
        QVERIFY(point);
        QMap<quint16, qint32> expected;
        for (quint16 id : image->ids()) {
            int value = 0;
            if (id >= 1000 && id <= 12850 && app->getValue(id, value))
                expected.insert(id, value);
        }
        QVERIFY(expected.contains(1000));
        QVERIFY(expected.contains(12850));
        QCOMPARE(*point->entries(), expected);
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
        ZR5410TestBench bench;
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        const quint16 id = 1171; // signed
        const int before = bench.device.parameter(id).value;
        bench.device.setRefusedIds({id});
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        app->writeValue(id, -321, burst);
        QVERIFY(waitUntil([&] { return hasValue(values, id, before); }));
        int shown = 0;
        QVERIFY(app->getValue(id, shown));
        QCOMPARE(shown, before);
        QCOMPARE(app->state(), VelkorDevice::Connected);
    }

    void signedWriteConfirmed()
    {
        ZR5410TestBench bench;
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        app->setValue(1172, -900);
        QVERIFY(waitUntil([&] { return hasValue(values, 1172, -900); }));
        QCOMPARE(bench.device.parameter(1172).value, -900);
    }

    // The analyzer: the log into its table, a spectrum of the checked axis.
    void logAndSpectrum()
    {
        ZR5410TestBench bench;
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        auto *page = qobject_cast<ZR5410Fblv50AnalyzeView *>(app->views().at(6));
        QVERIFY(page);
        QCOMPARE(page->objectName(), QStringLiteral("ZR5410Fblv50AnalyzeView"));
        QSignalSpy logs(app, &TarvoFblv50App::logDataReceived);
        QSignalSpy spectra(app, &TarvoFblv50App::fftUpdated);
        page->on_pb_refresh_clicked();
        QVERIFY(waitUntil([&] { return !page->isReadingLog(); }));
        QVERIFY(!logs.isEmpty());
        QList<qint16> samples;
        for (int i = 0; i < 64; ++i)
            samples << qint16(i * 3);
        bench.device.setSpectrum(0, samples);
        page->on_pb_startFft_clicked();
        QVERIFY(waitUntil([&] { return spectra.count() >= 3; }));
        const QList<TarvoSimulator::Request> asked = bench.device.requests(CommandSpectrum);
        QVERIFY(!asked.isEmpty());
        QCOMPARE(asked.first().payload, QByteArray(1, '\0'));
        page->on_pb_startFft_clicked();
    }

    // A menu point's preset read and the backup page's four presets.
    void presets()
    {
        ZR5410TestBench bench;
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        // The pages' own preset reads after the load are answered before
        // the controller's preset changes.
        QVERIFY(passBarrier(app));
        bench.device.setPreset(2, 6, -3);
        QSignalSpy presets(app, &TarvoFblv50App::presetUpdated);
        app->getPresetForMenuPoint(qMakePair(quint8(2), quint8(6)));
        // The parameter page's own preset reads may come first.
        using Point = QPair<int, int>;
        auto answerOf = [&](const Point &point) {
            for (const QList<QVariant> &answer : qAsConst(presets))
                if (answer.at(0).value<Point>() == point)
                    return answer.at(1).toInt();
            return -99;
        };
        QVERIFY(waitUntil([&] { return answerOf(qMakePair(2, 6)) != -99; }));
        QCOMPARE(answerOf(qMakePair(2, 6)), -3);

        auto *backup = qobject_cast<ZR5410FblV50BackupRestoreView *>(app->views().at(5));
        QVERIFY(backup);
        QCOMPARE(backup->menuLayers->rowCount(), 3);
        QCOMPARE(ZR5410FblV50BackupRestoreView::builtInPresets(),
                 (QStringList{":/Tarvo/Resources/helipresets/ALIGN_TRex450L.tqpre",
                              ":/Tarvo/Resources/helipresets/ALIGN_TRex550L.tqpre",
                              ":/Tarvo/Resources/helipresets/ALIGN_TRex600N.tqpre",
                              ":/Tarvo/Resources/helipresets/ALIGN_TRex700X.tqpre"}));
    }

    // A built-in preset written from the backup page: the ids the device
    // has are written and confirmed, under the overview's loading screen.
    void builtInPresetIsWritten()
    {
        ZR5410TestBench bench;
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        auto *page = qobject_cast<ZR5410FblV50BackupRestoreView *>(app->views().at(5));
        QVERIFY(page);
        auto *choice = page->findChild<QComboBox *>(QStringLiteral("cb_heliPresets"));
        QVERIFY(choice);
        QCOMPARE(choice->count(), 4);
        const char *const models[] = {"450L", "550L", "600N", "700X"};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(choice->itemText(i).contains(QLatin1String(models[i])),
                     qPrintable(choice->itemText(i)));
        MessageBoxCatcher boxes(QMessageBox::Yes);
        page->show();
        choice->setCurrentIndex(1);
        bench.device.clearRequests();
        page->findChild<QPushButton *>(QStringLiteral("pb_loadPreset"))->click();
        QVERIFY(waitUntil([&] { return !page->isWriting(); }, 30000));
        QVERIFY(!bench.device.requests(CommandWriteValue).isEmpty());
        QCOMPARE(app->statusOverview()->currentPage(), int(TarvoStatusOverview::OverviewPage));
        QCOMPARE(app->state(), VelkorDevice::Connected);
        page->hide();
    }

    void firmwareUpdate()
    {
        ZR5410TestBench bench;
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(ZR5410Simulator::updateFile(9, 10));
        QVERIFY(waitUntil([&] { return progressValues(progress).contains(100); }));
        QCOMPARE(progressValues(progress),
                 (QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        QCOMPARE(bench.device.bootloaderResets(), 1);
        QCOMPARE(bench.device.chunks().size(), 10);
    }

    // The bootloader's information names other hardware: 999, nothing sent.
    void otherBootloaderHardware()
    {
        ZR5410TestBench bench;
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        bench.device.setBootloaderHardwareByte(0x30);
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(ZR5410Simulator::updateFile(9, 3));
        QVERIFY(waitUntil([&] { return progressValues(progress).contains(999); }));
        QVERIFY(bench.device.chunks().isEmpty());
    }

    // No file reaches the device unchecked: each ends with 999 before the
    // reset, and the device goes on.
    void badUpdateFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("for 2.x") << ZR5410Simulator::updateFile(2, 2);
        QTest::newRow("does not parse") << QByteArray("not an update file");
        QTest::newRow("cut") << ZR5410Simulator::updateFile(9, 2).chopped(1);
    }
    void badUpdateFilesAreRefused()
    {
        QFETCH(QByteArray, file);
        ZR5410TestBench bench;
        ZR5410FblV50App *app = bench.discoverLoaded();
        QVERIFY(app);
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(file);
        QCOMPARE(progressValues(progress), (QList<int>{0, 999}));
        QVERIFY(passBarrier(app));
        QCOMPARE(bench.device.bootloaderResets(), 0);
        QVERIFY(bench.device.chunks().isEmpty());
        QCOMPARE(app->state(), VelkorDevice::Connected);
    }

    // Found in its bootloader, the controller is given its firmware again.
    void recoveryGetsItsFirmwareAgain()
    {
        ZR5410TestBench bench;
        bench.device.setMode(TarvoSimulator::Bootloader);
        auto *app = qobject_cast<ZR5410FblV50App *>(bench.discover());
        QVERIFY(app);
        QVERIFY(app->isRecovery());
        QVERIFY(waitUntil([&] { return app->state() == VelkorDevice::Connected; }));
        QSignalSpy progress(app, &VelkorDevice::updateProgress);
        app->updateFirmware(ZR5410Simulator::updateFile(9, 5));
        QVERIFY(waitUntil([&] { return progressValues(progress).contains(100); }));
        QCOMPARE(bench.device.chunks().size(), 5);
    }

    // A controller that falls silent while the pages load or mid-update,
    // or whose line is pulled, is lost.
    void lostMidway_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("silent mid-load") << "load";
        QTest::newRow("silent mid-update") << "update";
        QTest::newRow("line pulled") << "pulled";
    }
    void lostMidway()
    {
        QFETCH(QString, how);
        ZR5410TestBench bench;
        if (how == QLatin1String("load"))
            bench.device.setAnswerLimit(40);
        QSignalSpy lost(bench.plugin.get(), &VelkorPlugin::deviceLost);
        VelkorDevice *device = how == QLatin1String("load") ? bench.discover()
                                                            : bench.discoverLoaded();
        QVERIFY(device);
        QSignalSpy progress(device, &VelkorDevice::updateProgress);
        if (how == QLatin1String("update")) {
            bench.device.setAnswerLimit(4);
            device->updateFirmware(ZR5410Simulator::updateFile(9, 8));
        } else if (how == QLatin1String("pulled")) {
            bench.device.line().hangUp();
        }
        QVERIFY(waitUntil([&] { return lost.count() == 1; }));
        if (how == QLatin1String("update")) {
            QVERIFY(progressValues(progress).contains(999));
            QVERIFY(!progressValues(progress).contains(100));
        }
    }
};

VELKOR_TEST_MAIN(TestZR5410Device)
#include "tst_zr5410device.moc"
