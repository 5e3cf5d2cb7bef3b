/*
 * Checks the backup page against a simulated flight controller: the presets it offers, writing
 * them, and saving and writing back restore points. The test functions mostly share one bench, one
 * loaded device and one page, while some build a page without a device or a bench of their own. Qt
 * Test runs the slots in the order they are declared, and the shared controller keeps what earlier
 * slots wrote, so that order matters. A typical test selects an entry, clicks a button, waits
 * until the page stops writing, and then compares the simulator's stored values with the source.
 */
#include "statustestsupport.h"

#include <Tarvo/tarvocatalogue.h>

#include <Velkor/velkorviewmodel.h>
#include <Velkor/virtualeep.h>

#include <TQCore/restorepoint.h>
#include <TQWidgets/restorepointwidget_v2.h>

#include <velkortest.h>

#include <QComboBox>
#include <QPointer>
#include <QTemporaryDir>

using namespace StatusTest;

namespace {

using BackupPage = AnsweringPage<TarvoFblv50BackupRestoreView>;

// Used as a prefix for preset paths, both for reading a file directly and as part of the keys in
// the map that presetValues() returns, so the trailing slash has to stay.
const QString Folder = QStringLiteral(":/Tarvo/Resources/helipresets/");

// Expands pairs of first and last id, both ends included, in the order given: {1000, 1002} becomes
// 1000, 1001, 1002. A pair with equal ends gives one id.
QList<quint16> ids(std::initializer_list<std::pair<int, int>> ranges)
{
    QList<quint16> list;
    for (const auto &range : ranges) {
        // The counter is an int, so a range ending at 65535 would still end; a quint16 counter
        // would wrap to 0 there.
        for (int id = range.first; id <= range.second; ++id)
            list << quint16(id);
    }
    return list;
}

// The ids the large presets hold.
QList<quint16> largePresetIds()
{
    // The ranges must stay ascending and free of overlaps, because the list is compared directly
    // with QMap::keys(), which is sorted and has no duplicates. They add up to 72 ids.
    return ids({{1000, 1002}, {1100, 1102}, {1110, 1113}, {1150, 1150}, {1160, 1160},
                {1170, 1173}, {1180, 1183}, {1200, 1206}, {1220, 1221}, {1240, 1241},
                {1300, 1302}, {1310, 1313}, {3001, 3002}, {3020, 3021}, {3035, 3035},
                {3050, 3051}, {4020, 4021}, {10000, 10007}, {10100, 10105}, {10110, 10111},
                {10120, 10120}, {10300, 10301}, {10410, 10411}, {10800, 10801},
                {10820, 10821}});
}

QComboBox *presetList(QObject &page)
{
    return child<QComboBox>(&page, "cb_heliPresets");
}

QComboBox *restorePointList(QObject &page)
{
    return child<QComboBox>(&page, "cb_restorePointList");
}

// Goes by the visible text. A name that is not in the list makes findText() return -1, which
// clears the selection, so a later click on the load button would not act on the intended preset.
void selectPreset(QObject &page, const QString &name)
{
    presetList(page)->setCurrentIndex(presetList(page)->findText(name));
}

// Asks only whether the image knows each id, not which value it has. An empty list counts as held.
bool imageHolds(const VirtualEEP *image, const QList<quint16> &ids)
{
    for (quint16 id : ids) {
        if (!image->contains(id))
            return false;
    }
    return true;
}

// A write's two sources, as rows of a test: a preset and a restore point.
void addWriteSources()
{
    QTest::addColumn<bool>("restorePoint");
    QTest::newRow("preset") << false;
    QTest::newRow("restore point") << true;
}

// The device's own backup page, shown (which loads the definitions the
// presets need) and keeping its restore points in storage.
TarvoFblv50BackupRestoreView *shownBackupPage(TarvoFblv50App *app, const QString &storage)
{
    // The cast gives null both when the device has no view in that row and when the view is of
    // another class, and callers check the returned pointer.
    auto *page = qobject_cast<TarvoFblv50BackupRestoreView *>(
        app->views().value(TarvoFblv50App::BackupRow));
    if (!page)
        return nullptr;
    // The path is set on each call because the device's page outlives the single test, while the
    // temporary folder that an earlier test gave it is removed when that test returns.
    page->changeStoragePath(storage);
    page->show();
    // Definitions arrive while the event loop runs, so the page is handed out only once the image
    // has all of its extra ids. On a timeout the caller gets null instead of a half-loaded page.
    if (!waitUntil([&] { return imageHolds(app->parameterImage(), page->extraIds()); }))
        return nullptr;
    return page;
}

// Reads the simulator itself and not the program's image, so a match means the values reached the
// controller. Parameters that are not in the map are ignored, and an empty map matches.
bool deviceHolds(TarvoSimulator &device, const QMap<quint16, qint32> &values)
{
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (device.parameter(it.key()).value != it.value())
            return false;
    }
    return true;
}

} // namespace

// Holds the fixture the slots share. The page is built on the device, and the device belongs to
// the bench's world, so the three are created in the order bench, device, page and let go from the
// page backwards.
class TestTarvoFblv50BackupRestoreView : public QObject
{
    Q_OBJECT

    std::unique_ptr<TarvoTestBench> m_bench;
    // A QPointer, because the test does not own the device: it turns null when the device object
    // is deleted.
    QPointer<TarvoFblv50App> m_app;
    std::unique_ptr<BackupPage> m_page;
    // The shared page keeps its restore points here for the whole run, so the files pile up from
    // test to test. Tests therefore compare with the count they found at their start.
    QTemporaryDir m_storage;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stepsProfileAndPresetList();
    void presetContents_data();
    void presetContents();
    void largePresetsHoldTheirIds();
    void presetShownWhenSelected();
    void presetWrittenAndConfirmed();
    void restorePointCreatedListedAndWrittenBack();
    void otherProfilesNotOffered();
    void devicePageIsWired();
    void refusedValuesEndTheWrite_data();
    void refusedValuesEndTheWrite();
    void pulledLineMidWriteIsReported_data();
    void pulledLineMidWriteIsReported();
    void restorePointSavesTheImageRange();
};

void TestTarvoFblv50BackupRestoreView::initTestCase()
{
    QVERIFY(m_storage.isValid());
    m_bench = std::make_unique<TarvoTestBench>();
    // The simulator must know the presets' parameters before the device is loaded and pages ask it
    // for definitions.
    addPresetParameters(m_bench->device);
    m_app = loadedDevice(*m_bench);
    QVERIFY(m_app);
    m_page = std::make_unique<BackupPage>(m_app.data());
    // As the device class wires its backup page.
    connect(m_app, &TarvoFblApp::valueChanged, m_page.get(), &VelkorBackupView::valueChanged);
    m_page->changeStoragePath(m_storage.path());
}

void TestTarvoFblv50BackupRestoreView::cleanupTestCase()
{
    // The page goes first because it was built on the device, which needs the bench.
    m_page.reset();
    m_bench.reset();
}

void TestTarvoFblv50BackupRestoreView::stepsProfileAndPresetList()
{
    // No device is needed here: the menu, the panel's profile and the preset list are all set up
    // by the page itself.
    BackupPage page(nullptr);
    QCOMPARE(page.menuLayers->rowCount(), 3);
    QCOMPARE(page.menuLayers->index(0, 0).data().toString(), page.presetsTitle());
    QCOMPARE(page.menuLayers->index(1, 0).data().toString(), page.backupTitle());
    QCOMPARE(page.menuLayers->index(2, 0).data().toString(), page.resetTitle());
    QCOMPARE(child<RestorePointWidgetV2>(&page, "rpWdgt_1")->profile(), RestorePoint::Tarvo_FBL);
    QStringList names;
    for (int i = 0; i < presetList(page)->count(); ++i)
        names << presetList(page)->itemText(i);
    // Compares names and order together, so a preset that is added, renamed or moved has to be
    // changed here too.
    QCOMPARE(names, QStringList({"ALIGN T-Rex 300X", "ALIGN T-Rex 450L Dominator",
                                 "ALIGN T-Rex 550L Dominator", "ALIGN T-Rex 600N DFC",
                                 "ALIGN T-Rex 700X Dominator", "KESTREL K45 XR"}));
}

void TestTarvoFblv50BackupRestoreView::presetContents_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("count");
    // The tag is only a label for the test output; the file name is completed with the folder and
    // the .tqpre ending in presetContents(). The counts are exact, so adding or dropping one
    // parameter in a file fails its row.
    QTest::newRow("300X") << "ALIGN_TRex300X" << 58;
    QTest::newRow("450L") << "ALIGN_TRex450L" << 72;
    QTest::newRow("550L") << "ALIGN_TRex550L" << 72;
    QTest::newRow("600N") << "ALIGN_TRex600N" << 72;
    QTest::newRow("700X") << "ALIGN_TRex700X" << 72;
    QTest::newRow("K45 XR") << "Kestrel_K45XR" << 52;
}

void TestTarvoFblv50BackupRestoreView::presetContents()
{
    QFETCH(QString, file);
    QFETCH(int, count);
    TQDataPreset preset;
    QVERIFY(preset.reloadPresetFromFile(Folder + file + QStringLiteral(".tqpre")));
    // The map is copied out of the preset, so the loops below work on a value of their own.
    const QMap<quint16, qint32> values = *preset.getDataMap();
    QCOMPARE(values.size(), count);
    QVERIFY(preset.getDescrition().contains(QStringLiteral("servo plugs")));
    QVERIFY(!preset.getImage().isNull());
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const quint16 id = it.key();
        QVERIFY2((id >= 1000 && id <= 4021) || (id >= 10000 && id <= 10821),
                 qPrintable(QString::number(id)));
        QVERIFY(!eepParameterName(id).isEmpty());
        // The bounds join the signed and the unsigned 16-bit ranges: -32768 is the lowest signed
        // value and 65535 the highest unsigned one. Which of the two applies to an id is not
        // checked here.
        QVERIFY(it.value() >= -32768 && it.value() <= 65535);
    }
    for (quint16 absent : {2050, 10412, 10413})
        QVERIFY(!values.contains(absent));
    // Each preset may only use ids from the large set. For the files with 72 values this already
    // means the full set, while those with 58 and 52 hold a part of it.
    const QList<quint16> large = largePresetIds();
    for (quint16 id : values.keys())
        QVERIFY2(large.contains(id), qPrintable(QString::number(id)));
}

void TestTarvoFblv50BackupRestoreView::largePresetsHoldTheirIds()
{
    // Guards the hand-written ranges themselves, since a slip there would shift the meaning of the
    // comparisons that use them.
    QCOMPARE(largePresetIds().size(), 72);
    const QMap<QString, QMap<quint16, qint32>> all = presetValues();
    QCOMPARE(all.size(), 6);
    // A path missing from the map yields an empty map, whose empty key list then fails the
    // comparison, so no separate check for the key is needed.
    for (const char *name : {"ALIGN_TRex450L", "ALIGN_TRex550L", "ALIGN_TRex600N",
                             "ALIGN_TRex700X"})
        QCOMPARE(all.value(Folder + QLatin1String(name) + QStringLiteral(".tqpre")).keys(),
                 largePresetIds());
    // Spot checks of a few values, as the key comparison above would not notice a file with the
    // right ids and wrong contents.
    const QMap<quint16, qint32> dominator = all.value(Folder + QStringLiteral("ALIGN_TRex450L.tqpre"));
    QCOMPARE(dominator.value(1000), 4);
    QCOMPARE(dominator.value(1002), 1);
    QCOMPARE(dominator.value(10100), 50);
    QCOMPARE(dominator.value(10800), 800);
    // The five helicopters with their servos named say so.
    int withServos = 0;
    // Goes through the presets the page offers rather than a list kept here, and counts the
    // descriptions that mention the rudder: five of the six.
    for (const QString &path : TarvoFblv50BackupRestoreView::builtInPresets()) {
        TQDataPreset preset;
        QVERIFY(preset.reloadPresetFromFile(path));
        withServos += preset.getDescrition().contains(QStringLiteral("Rudder")) ? 1 : 0;
    }
    QCOMPARE(withServos, 5);
}

void TestTarvoFblv50BackupRestoreView::presetShownWhenSelected()
{
    BackupPage page(nullptr);
    selectPreset(page, QStringLiteral("KESTREL K45 XR"));
    TQDataPreset preset;
    // The file is loaded a second time, apart from the page, to have something to compare the
    // labels with.
    QVERIFY(preset.reloadPresetFromFile(Folder + QStringLiteral("Kestrel_K45XR.tqpre")));
    QCOMPARE(text(&page, "txt_heliPreset"), preset.getDescrition());
    const QPixmap shown = child<QLabel>(&page, "lbl_heliPreset")->pixmap(Qt::ReturnByValue);
    // Only the sizes are compared, which shows that the picture is neither missing nor scaled, but
    // not that its pixels are equal.
    QCOMPARE(shown.size(), preset.getImage().size());
}

void TestTarvoFblv50BackupRestoreView::presetWrittenAndConfirmed()
{
    // The start-up load leaves out some of the presets' parameters; the
    // page fetches their definitions.
    const VirtualEEP *image = m_app->parameterImage();
    // This holds only as long as no earlier slot has shown a page on this device, since showing
    // one fetches the definition. A test that shows a page must therefore come after this one.
    QVERIFY(!image->contains(1241));
    QCOMPARE(m_page->extraIds(), QList<quint16>({1001, 1203, 1204, 1220, 1221, 1240, 1241, 1300}));
    m_page->show();
    QVERIFY(waitUntil([&] { return imageHolds(image, m_page->presetIds()); }));
    const QMap<quint16, qint32> values =
        presetValues().value(Folder + QStringLiteral("ALIGN_TRex450L.tqpre"));
    // Makes the final check mean something: if the controller already held the preset, the test
    // would pass without a single write.
    QVERIFY(!deviceHolds(m_bench->device, values));
    // The spies have to exist before the click, because the loading screen is announced while
    // click() is still running and is checked right after it.
    QSignalSpy screen(m_page.get(), &VelkorBackupView::showLoadingScreen);
    QSignalSpy progress(m_page.get(), &VelkorBackupView::loadingValueChanged);
    selectPreset(*m_page, QStringLiteral("ALIGN T-Rex 450L Dominator"));
    child<QPushButton>(m_page.get(), "pb_loadPreset")->click();
    QCOMPARE(screen.count(), 1);
    QCOMPARE(screen.at(0).at(0).toInt(), 72);
    QVERIFY(waitUntil([&] { return !m_page->isWriting(); }, 15000));
    // The last progress value equals the announced total, so the screen's count ends at 72 of 72.
    QCOMPARE(progress.last().at(0).toInt(), 72);
    // The page records the titles of the boxes it would show. None means that writing a preset
    // through this page neither asked a question nor ended in a warning.
    QVERIFY(m_page->titles.isEmpty());
    QVERIFY(deviceHolds(m_bench->device, values));
}

void TestTarvoFblv50BackupRestoreView::restorePointCreatedListedAndWrittenBack()
{
    QComboBox *points = restorePointList(*m_page);
    // Taken before the click, since the folder may already hold points. The new file counts as
    // listed once the box has exactly one entry more.
    const int listed = points->count();
    child<QPushButton>(m_page.get(), "pb_createRestorePoint")->click();
    QVERIFY(waitUntil([&] { return points->count() == listed + 1; }));
    const QList<RestorePoint> files = RestorePoint::loadAll(m_storage.path());
    QCOMPARE(files.size(), listed + 1);
    const RestorePoint point = files.constLast();
    QCOMPARE(point.profile(), RestorePoint::Tarvo_FBL);
    QCOMPARE(point.uniqueIdentifier(), m_app->property("serial").toString());
    QCOMPARE(point.firmwareVersion(), m_app->property("firmwareVersion").toString());
    const QMap<quint16, qint32> saved = *point.entries();
    QVERIFY(saved.size() >= 180);
    // The point was made from the program's image but is compared with the controller, so this
    // also shows that the image had kept up with the preset written by the previous test.
    QVERIFY(deviceHolds(m_bench->device, saved));

    // Another setup goes in, then the point brings the saved one back.
    const QMap<quint16, qint32> other =
        presetValues().value(Folder + QStringLiteral("ALIGN_TRex700X.tqpre"));
    selectPreset(*m_page, QStringLiteral("ALIGN T-Rex 700X Dominator"));
    child<QPushButton>(m_page.get(), "pb_loadPreset")->click();
    QVERIFY(waitUntil([&] { return !m_page->isWriting(); }, 15000));
    QVERIFY(deviceHolds(m_bench->device, other));
    // Proves that the second preset really changed something, without which the write-back below
    // would prove nothing.
    QVERIFY(!deviceHolds(m_bench->device, saved));

    QSignalSpy screen(m_page.get(), &VelkorBackupView::showLoadingScreen);
    // Picks the last entry, the one just created.
    points->setCurrentIndex(points->count() - 1);
    m_page->titles.clear();
    child<QPushButton>(m_page.get(), "pb_loadRestorePoint")->click();
    QCOMPARE(m_page->titles, QStringList({"Load RestorePoint data"}));
    QCOMPARE(screen.count(), 1);
    QCOMPARE(screen.at(0).at(0).toInt(), saved.size());
    // Allowed more time than a preset because a point holds at least 180 values against 72.
    QVERIFY(waitUntil([&] { return !m_page->isWriting(); }, 20000));
    // Still only the question asked before writing: a warning at the end would have added a second
    // title.
    QCOMPARE(m_page->titles, QStringList({"Load RestorePoint data"}));
    QVERIFY(deviceHolds(m_bench->device, saved));
}

void TestTarvoFblv50BackupRestoreView::otherProfilesNotOffered()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (RestorePoint::Profile profile :
         {RestorePoint::Tarvo_FBL, RestorePoint::Tarvo_MR, RestorePoint::Fennic_Fbl,
          RestorePoint::ZR5x10TQ_FBL}) {
        // The points differ only in their profile, with the same identifier, firmware text and
        // single entry, so the profile alone decides which are listed. Of the four files one is
        // offered.
        RestorePoint point(profile, QStringLiteral("0102"), QStringLiteral("5.8.0"));
        point.addEntry(1000, 1);
        QVERIFY(point.writeToFile(dir.path(), QString()));
    }
    BackupPage page(nullptr);
    page.changeStoragePath(dir.path());
    auto *panel = child<RestorePointWidgetV2>(&page, "rpWdgt_1");
    panel->reload();
    // The panel reads its folder in the background.
    QVERIFY(waitUntil([panel] { return !panel->isReloading(); }));
    QCOMPARE(restorePointList(page)->count(), 1);
}

void TestTarvoFblv50BackupRestoreView::devicePageIsWired()
{
    auto *page = qobject_cast<TarvoFblv50BackupRestoreView *>(
        m_app->views().value(TarvoFblv50App::BackupRow));
    QVERIFY(page);
    QCOMPARE(child<RestorePointWidgetV2>(page, "rpWdgt_1")->profile(), RestorePoint::Tarvo_FBL);
    QTemporaryDir dir;
    // Sends the signal as the program would when the user picks another folder. The page has to
    // pick it up through the device's own wiring, as the test never calls the page directly for
    // it.
    emit m_app->storagePathChanged(dir.path());
    QCOMPARE(page->storagePath(), dir.path());

    // Its writes show the overview's loading screen until every value is
    // confirmed.
    page->show();
    const VirtualEEP *image = m_app->parameterImage();
    QVERIFY(waitUntil([&] { return imageHolds(image, page->extraIds()); }));
    const QMap<quint16, qint32> values =
        presetValues().value(Folder + QStringLiteral("ALIGN_TRex550L.tqpre"));
    selectPreset(*page, QStringLiteral("ALIGN T-Rex 550L Dominator"));
    TarvoFblv50_TarvoOverview *overview = m_app->overview();
    child<QPushButton>(page, "pb_loadPreset")->click();
    // Count and page are checked right after the click, before the event loop runs again, so the
    // overview must be told of the write within the click itself.
    QCOMPARE(overview->expectedCount(), 72);
    QCOMPARE(overview->currentPage(), int(TarvoFblv50_TarvoOverview::LoadingPage));
    QVERIFY(waitUntil([&] { return !page->isWriting(); }, 15000));
    QCOMPARE(overview->currentPage(), int(TarvoFblv50_TarvoOverview::OverviewPage));
    QVERIFY(deviceHolds(m_bench->device, values));
    // Hidden again so that the next test which uses this page starts by showing it.
    page->hide();
}

void TestTarvoFblv50BackupRestoreView::refusedValuesEndTheWrite_data()
{
    addWriteSources();
}

void TestTarvoFblv50BackupRestoreView::refusedValuesEndTheWrite()
{
    // Through the device's own page, as wired by the device, with its real
    // message boxes: the user confirms the question and reads the warning.
    QFETCH(bool, restorePoint);
    QTemporaryDir storage;
    TarvoFblv50BackupRestoreView *page = shownBackupPage(m_app, storage.path());
    QVERIFY(page);
    const VirtualEEP *image = m_app->parameterImage();
    QMap<quint16, qint32> values =
        presetValues().value(Folder + QStringLiteral("ALIGN_TRex600N.tqpre"));
    // In the preset row the values stay as loaded. In this row they are replaced by the point's,
    // so the later checks work for both.
    if (restorePoint) {
        // A restore point of another setup than the device holds now.
        RestorePoint point(RestorePoint::Tarvo_FBL, m_app->property("serial").toString(),
                           m_app->property("firmwareVersion").toString());
        // Each entry is made to differ from the preset's value: 0 becomes 1 and anything else
        // becomes 0. The ids stay the same, so both rows write 72 values.
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            point.addEntry(it.key(), it.value() == 0 ? 1 : 0);
        QVERIFY(point.writeToFile(storage.path(), QStringLiteral("refused.rsp")));
        values = *point.entries();
        auto *panel = child<RestorePointWidgetV2>(page, "rpWdgt_1");
        panel->reload();
        QVERIFY(waitUntil([panel] { return !panel->isReloading(); }));
    }
    // The controller keeps its own values of a trim and a gain; the trim's
    // read-back is the very value sent, which still is no confirmation.
    const quint16 trim = 10800;
    const quint16 gain = 1001;
    QVERIFY(values.contains(trim) && values.contains(gain));
    // The simulator already holds the exact value that will be sent. A page that judged by
    // comparing the read-back would take this refusal for a success.
    m_bench->device.setParameter(trim, {-200, 200, 0, values.value(trim)});
    // The kept gain must differ from the one sent, so 7 is used unless 7 is what gets sent, and
    // then 8.
    const int gainBefore = values.value(gain) == 7 ? 8 : 7;
    m_bench->device.setParameter(gain, {0, 2000, 0, gainBefore});
    m_bench->device.setRefusedIds({trim, gain});

    // Answers real message boxes, so it has to be in place before the click; otherwise an open box
    // would wait for a user.
    MessageBoxCatcher boxes(QMessageBox::Yes);
    QSignalSpy progress(page, &VelkorBackupView::loadingValueChanged);
    TarvoFblv50_TarvoOverview *overview = m_app->overview();
    if (restorePoint) {
        QComboBox *points = restorePointList(*page);
        points->setCurrentIndex(points->count() - 1);
        child<QPushButton>(page, "pb_loadRestorePoint")->click();
    } else {
        selectPreset(*page, QStringLiteral("ALIGN T-Rex 600N DFC"));
        child<QPushButton>(page, "pb_loadPreset")->click();
    }
    QVERIFY(page->isWriting());
    QCOMPARE(overview->currentPage(), int(TarvoFblv50_TarvoOverview::LoadingPage));
    QVERIFY(waitUntil([&] { return !page->isWriting(); }, 20000));
    // The controller is shared, so it must accept these ids again before the next row or test.
    // This is done ahead of the checks, since a failing check returns at once.
    m_bench->device.setRefusedIds({});

    QVERIFY(!boxes.messages.isEmpty());
    // The last box is the warning, as a question may have come before it.
    const MessageBoxCatcher::Message warning = boxes.messages.constLast();
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QCOMPARE(warning.title, QStringLiteral("Writing settings failed"));
    // The warning lists the refused names by ascending id, 1001 before 10800, whatever the order
    // in which setRefusedIds() got them.
    const QString names = eepParameterName(gain) + QStringLiteral(", ") + eepParameterName(trim);
    QVERIFY2(warning.text.contains(QStringLiteral("confirmed %1 of %2 values")
                                       .arg(values.size() - 2)
                                       .arg(values.size())),
             qPrintable(warning.text));
    QVERIFY2(warning.text.contains(QStringLiteral(":\n") + names + QLatin1Char('\n')),
             qPrintable(warning.text));
    QVERIFY(!progress.isEmpty());
    // Progress counts confirmed values only, so with two refusals it ends at 70 of 72 and does not
    // reach the total.
    QCOMPARE(progress.constLast().at(0).toInt(), values.size() - 2);

    // Nothing pretends the refused values were taken: the controller and
    // the image hold what the controller kept.
    QCOMPARE(m_bench->device.parameter(gain).value, gainBefore);
    // Waited for, because the image follows the controller only when its answer has been handled.
    QVERIFY(waitUntil([&] {
        int value = 0;
        return image->value(gain, value) && value == gainBefore;
    }));
    // The page and the program stay usable.
    QCOMPARE(overview->currentPage(), int(TarvoFblv50_TarvoOverview::OverviewPage));
    QVERIFY(child<QPushButton>(page, "pb_loadPreset")->isEnabled());
    QVERIFY(child<RestorePointWidgetV2>(page, "rpWdgt_1")->isEnabled());
    QCOMPARE(m_app->state(), VelkorDevice::Connected);
    page->hide();
}

void TestTarvoFblv50BackupRestoreView::pulledLineMidWriteIsReported_data()
{
    addWriteSources();
}

void TestTarvoFblv50BackupRestoreView::pulledLineMidWriteIsReported()
{
    // A controller of its own: the line goes dead after 20 written values.
    QFETCH(bool, restorePoint);
    // The test ends with the device object deleted, which would leave the tests after it without
    // the shared one.
    TarvoTestBench bench;
    addPresetParameters(bench.device);
    QPointer<TarvoFblv50App> app = loadedDevice(bench);
    QVERIFY(app);
    QTemporaryDir storage;
    TarvoFblv50BackupRestoreView *page = shownBackupPage(app, storage.path());
    QVERIFY(page);
    int count = 0;
    if (restorePoint) {
        child<QPushButton>(page, "pb_createRestorePoint")->click();
        QComboBox *points = restorePointList(*page);
        QVERIFY(waitUntil([&] { return points->count() == 1; }));
        // The number of entries is read out within one expression, while the temporary list and
        // the point in it still exist.
        count = RestorePoint::loadAll(storage.path()).constFirst().entries()->size();
    } else {
        count = presetValues().value(Folder + QStringLiteral("ALIGN_TRex450L.tqpre")).size();
        selectPreset(*page, QStringLiteral("ALIGN T-Rex 450L Dominator"));
    }
    // Set only after the restore point has been created and the preset chosen, so that the line
    // breaks in the write under test.
    bench.device.setHangUpAfterWrites(20);

    // The page must hear of the failure while the device still holds its
    // port, before the program returns to the connect window.
    DeviceEvents events(app);
    QSignalSpy lost(bench.plugin.get(), &VelkorPlugin::deviceLost);
    MessageBoxCatcher boxes(QMessageBox::Yes);
    // Read slowly: the line's further failures come while the box is open.
    boxes.setReadingTime(2000);
    child<QPushButton>(page, restorePoint ? "pb_loadRestorePoint" : "pb_loadPreset")->click();
    // Waits for the plugin's signal and not for the end of writing, since the page goes away
    // together with the lost device. From here on the page pointer must not be used.
    QVERIFY(waitUntil([&] { return lost.count() == 1; }, 20000));
    // Comparing the whole list checks the order as well as the number: one write failure, then one
    // disconnection.
    QCOMPARE(events.events, QStringList({"write failed", "disconnected"}));
    QVERIFY(!boxes.messages.isEmpty());
    const MessageBoxCatcher::Message warning = boxes.messages.constLast();
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QCOMPARE(warning.title, QStringLiteral("Writing settings failed"));
    QVERIFY2(warning.text.contains(
                 QStringLiteral("confirmed 20 of %1 values before the transfer failed").arg(count)),
             qPrintable(warning.text));
    // The QPointer turning null shows that the device object is gone, and the orchestrator must
    // then name no owner for the port, which leaves it free for a new connection.
    QVERIFY(waitUntil([&] { return app.isNull(); }));
    QCOMPARE(bench.orchestrator->owner(bench.port.get()), nullptr);
}

// A restore point holds every parameter the device's image has a value of
// from 1000 to 12850, both ends included, with that value, and nothing
// outside the range: compared with the image itself.
void TestTarvoFblv50BackupRestoreView::restorePointSavesTheImageRange()
{
    // The two limits and their direct neighbours outside. They are written to the shared
    // controller, which changes id 1000 there; no later test depends on it.
    const QList<quint16> edges{999, 1000, 12850, 12851};
    for (quint16 id : edges) {
        m_bench->device.setParameter(id, {0, 100, 0, 7});
        m_app->requestDefinition(id);
    }
    // The definitions come back asynchronously, so the image may only be read after the barrier.
    QVERIFY(passBarrier(m_app));
    const VirtualEEP *image = m_app->parameterImage();
    // Built from the image by the same rule the page should follow. Ids the image knows without
    // having a value are left out, since value() returns false for them.
    QMap<quint16, qint32> expected;
    for (quint16 id : image->ids()) {
        int value = 0;
        if (id >= 1000 && id <= 12850 && image->value(id, value))
            expected.insert(id, value);
    }
    QVERIFY(expected.contains(1000) && expected.contains(12850));
    // Without the two outer ids in the image, their absence from the file would say nothing about
    // the limits.
    QVERIFY(image->contains(999) && image->contains(12851));

    // The files have random names: the new one is the one not there before.
    QStringList before;
    for (const RestorePoint &point : RestorePoint::loadAll(m_storage.path()))
        before << point.filename();
    QComboBox *points = restorePointList(*m_page);
    const int listed = points->count();
    child<QPushButton>(m_page.get(), "pb_createRestorePoint")->click();
    QVERIFY(waitUntil([&] { return points->count() == listed + 1; }));
    QList<RestorePoint> created;
    for (const RestorePoint &point : RestorePoint::loadAll(m_storage.path())) {
        if (!before.contains(point.filename()))
            created << point;
    }
    QCOMPARE(created.size(), 1);
    const QMap<quint16, qint32> saved = *created.constFirst().entries();
    // The keys are compared first, so a missing or extra id shows up here; the loop then only has
    // to look at values.
    QCOMPARE(saved.keys(), expected.keys());
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QVERIFY2(saved.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: saved %2, image %3")
                                .arg(it.key()).arg(saved.value(it.key())).arg(it.value())));
}

// The class carries Q_OBJECT and is declared in a source file, so the .moc include below has to
// follow it.
VELKOR_TEST_MAIN(TestTarvoFblv50BackupRestoreView)
#include "tst_tarvofblv50backuprestoreview.moc"
