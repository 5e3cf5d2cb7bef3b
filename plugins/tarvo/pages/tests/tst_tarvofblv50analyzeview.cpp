/*
 * Tests the analyzer page in its two steps: reading the event log into a table sorted by time, and
 * collecting spectra block by block for a chart. Some tests build the page without a device and
 * hand replies straight to its slots, which fixes the order and content of what it sees. The
 * others let a simulated controller answer real requests, so that the number of requests, the
 * reply timeouts and the device state can be checked too. The spectrum tests first call
 * update(QVariant(1)) to show the second step and then click the start button, which also serves
 * as Stop.
 */
#include "statustestsupport.h"

#include <Tarvo/tarvofblv50analyzeview.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorviewmodel.h>

#include <TQCore/tqcore.h>
#include <TQWidgets/FftWidget.h>

#include <velkortest.h>

#include <QButtonGroup>
#include <QHeaderView>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>

#include <cmath>

using namespace StatusTest;
using namespace TarvoProtocol;

namespace {

// One log entry is seven bytes: four of time in milliseconds, one of type, two of data. The width
// of each number follows from its argument type, so widening a parameter here would change the
// layout.
QByteArray entry(quint32 time, quint8 type, quint16 data)
{
    return TQCore::toByteArrayBigEndian(time) + QByteArray(1, char(type))
           + TQCore::toByteArrayBigEndian(data);
}

// 56 filler bytes and the uptime in milliseconds, 60 bytes in all. The filler is as long as eight
// entries with a time other than zero, so a page that took it for entries would show eight rows.
QByteArray endRecord(quint32 uptime)
{
    return QByteArray(56, '\x01') + TQCore::toByteArrayBigEndian(uptime);
}

// Two bytes, the length by which the page tells a count from a block.
QByteArray countReply(quint16 count)
{
    return TQCore::toByteArrayBigEndian(count);
}

// Block k of a tone that makes ten turns over count samples.
QByteArray toneBlock(int k, int count)
{
    // A block is 65 bytes: its index in one byte, then 32 samples of two bytes. An index such as
    // 200 still fits the byte, which the tests use for blocks far beyond the count.
    QByteArray reply(1, char(k));
    for (int i = 0; i < 32; ++i) {
        // The sample number runs on across blocks, so the blocks join without a jump: for 64
        // samples, block 1 starts at sample 32, five turns into the tone. Ten whole turns over the
        // count put the peak at index 10 whatever the count is.
        const double phase = 2.0 * M_PI * 10.0 * (32 * k + i) / count;
        reply += TQCore::toByteArrayBigEndian(quint16(qint16(2000.0 * std::cos(phase))));
    }
    // The inner cast to qint16 keeps the sign of the cosine: -2000 goes out as 0xF830.
    return reply;
}

// Hands the page a reply as if the device had delivered it.
void deliverLog(TarvoFblv50AnalyzeView &page, const QByteArray &reply)
{
    // The slot is called by name, so renaming it or changing its argument fails here at run time
    // and not when compiling. The page lives in the test's thread, so the call is direct and its
    // effects can be checked on the next line. A failed QVERIFY leaves this helper but not the
    // test that called it.
    QVERIFY(QMetaObject::invokeMethod(&page, "updateLogData", Q_ARG(QByteArray, reply)));
}

// The same for spectrum replies: one call stands for one reply, be it a count, a block or
// something unusable.
void deliverSpectrum(TarvoFblv50AnalyzeView &page, const QByteArray &reply)
{
    QVERIFY(QMetaObject::invokeMethod(&page, "updateFftWidget", Q_ARG(QByteArray, reply)));
}

QTableWidget *table(QObject &page)
{
    return child<QTableWidget>(&page, "tableWidget");
}

// The texts of one column from top to bottom, that is in the order the table is sorted in and not
// in the order of arrival. Needs an item in every row of that column.
QStringList column(QObject &page, int index)
{
    QStringList texts;
    QTableWidget *log = table(page);
    for (int row = 0; row < log->rowCount(); ++row)
        texts << log->item(row, index)->text();
    return texts;
}

QPushButton *button(QObject &page, const char *name)
{
    return child<QPushButton>(&page, name);
}

// Loads the bench's controller; the analyzer page its device made.
TarvoFblv50AnalyzeView *loadedAnalyzer(TarvoTestBench &bench)
{
    // Null if the device did not load or has no analyzer page in that row, so callers check the
    // result before they use it. The bench has to outlive the page.
    TarvoFblv50App *app = loadedDevice(bench);
    return app ? qobject_cast<TarvoFblv50AnalyzeView *>(
                     app->views().value(TarvoFblv50App::AnalyzeRow))
               : nullptr;
}

TarvoFblv50App *deviceOf(const TarvoFblv50AnalyzeView &page)
{
    return qobject_cast<TarvoFblv50App *>(page.device());
}

// Reads the log with the Refresh button; the number of requests it took.
int readLog(TarvoTestBench &bench, TarvoFblv50AnalyzeView &page, int timeoutMs = 5000)
{
    // The simulator's counter runs on from read to read, so the count before the click is taken
    // off.
    const int before = bench.device.requestCount(CommandEventLog);
    button(page, "pb_refresh")->click();
    // A read that does not end in time gives -1, which matches no expected number of requests.
    if (!waitUntil([&] { return !page.isReadingLog(); }, timeoutMs))
        return -1;
    return bench.device.requestCount(CommandEventLog) - before;
}

// Whether the page has nothing scheduled: no reply awaited and no pause
// running whose end would ask for the next spectrum. Its timers are the
// only way a request comes later without the user, so this shows at once
// what waiting out the pause would only suggest.
bool nothingScheduled(const TarvoFblv50AnalyzeView &page)
{
    // Searches the children at every depth, so timers inside the page's widgets count as well.
    const QList<QTimer *> timers = page.findChildren<QTimer *>();
    for (const QTimer *timer : timers) {
        if (timer->isActive())
            return false;
    }
    // Finding no timer at all counts as a failure: if the page kept its timers where findChildren
    // cannot see them, the loop above would prove nothing.
    return !timers.isEmpty();
}

} // namespace

// Tests whose name ends in ThroughController, and those about a controller that misbehaves or
// falls silent, run on a bench of their own; most others use a page without a device. Qt runs the
// slots in the order they are declared, with initTestCase first.
class TestTarvoFblv50AnalyzeView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formAndSteps();
    void stepSelection();
    void logShowsTextsAndSortsByTime();
    void logEndsWithEmptyReply();
    void attitudeAnglesStartWithRollOnEachRead();
    void logReadInBatchesThroughController();
    void logEndsWithEmptyReplyThroughController();
    void logEndRecordThroughController();
    void logReaderIsBoundedThroughController();
    void logOfControllerThatStopsAnsweringIt();
    void logReadOfSilentController();
    void spectrumAssembledAndRepeated();
    void spectrumStopsAfterCurrentOne();
    void spectrumIgnoresBlocksOutsideTheBuffer();
    void spectrumGivesUpOnUnusableReplies();
    void spectrumGivesUpOnCountsWithoutBlocks();
    void spectrumThroughController();
    void spectrumBlocksOutOfRangeThroughController();
    void spectrumOfMisspeakingController();
    void spectrumOfControllerThatStopsAnsweringIt();
    void statusRecordsReachThePage();
    void spectrumWaitsForReadyDevice();
    void leavingTheStepStopsTheSpectrum();
};

void TestTarvoFblv50AnalyzeView::initTestCase()
{
    // Set before the first bench is made, so it holds for all tests of the class.
    TarvoTestBench::useShortTimeouts();
}

// The form has to be complete without a device: the tests below find its widgets by these object
// names, and a renamed widget breaks them.
void TestTarvoFblv50AnalyzeView::formAndSteps()
{
    TarvoFblv50AnalyzeView page(nullptr);
    QCOMPARE(page.menuLayers->rowCount(), 2);
    QCOMPARE(page.menuLayers->index(0, 0).data().toString(), QStringLiteral("Event Log"));
    QCOMPARE(page.menuLayers->index(1, 0).data().toString(), text(&page, "label_2"));
    QTableWidget *log = table(page);
    QCOMPARE(log->columnCount(), 3);
    QCOMPARE(log->horizontalHeaderItem(0)->text(), QStringLiteral("Timestamp (ms)"));
    QCOMPARE(log->horizontalHeaderItem(1)->text(), QStringLiteral("Event"));
    QCOMPARE(log->horizontalHeaderItem(2)->text(), QStringLiteral("Data"));
    QVERIFY(log->isSortingEnabled());
    QVERIFY(log->verticalHeader()->isHidden());
    QCOMPARE(log->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(text(&page, "pb_refresh"), QStringLiteral("Refresh"));
    QCOMPARE(text(&page, "pb_startFft"), QStringLiteral("Activate"));
    // The object names jump from radioButton_3 to radioButton_10, but the "value" property runs
    // from 0 to 5 without a gap. spectrumThroughController relies on the same order when it picks
    // Gyro X to Acc Z.
    const QList<QPair<const char *, int>> axes = {{"radioButton", 0},    {"radioButton_2", 1},
                                                  {"radioButton_3", 2},  {"radioButton_10", 3},
                                                  {"radioButton_11", 4}, {"radioButton_12", 5}};
    auto *group = child<QButtonGroup>(&page, "btnGrpFft");
    QVERIFY(group);
    for (const auto &axis : axes) {
        auto *radio = child<QRadioButton>(&page, axis.first);
        QVERIFY(radio);
        QCOMPARE(radio->property("value").toInt(), axis.second);
        QCOMPARE(radio->group(), group);
    }
    QVERIFY(child<QRadioButton>(&page, "radioButton")->isChecked());
    QVERIFY(child<FftWidget>(&page, "fftWidget")->minimumHeight() >= 300);
}

// The step buttons ask for a step through menuLayerUpdated, and update() is what shows it. The
// test plays the part of the window between the two.
void TestTarvoFblv50AnalyzeView::stepSelection()
{
    TarvoFblv50AnalyzeView page(nullptr);
    auto *stack = child<QStackedWidget>(&page, "stackedWidget");
    QSignalSpy layers(&page, &VelkorView::menuLayerUpdated);
    QSignalSpy previous(&page, &VelkorView::previousButtonVisible);
    QSignalSpy next(&page, &VelkorView::nextButtonVisible);
    // At the first step there is nothing before it, so no signal may come.
    page.previousStep();
    QCOMPARE(layers.count(), 0);
    page.nextStep();
    QCOMPARE(layers.takeFirst().at(0).toInt(), 1);
    page.update(QVariant(1));
    QCOMPARE(stack->currentIndex(), 1);
    // Only the last signal counts, as update() may emit more than one on its way to the final
    // state.
    QCOMPARE(previous.takeLast().at(0).toBool(), true);
    QCOMPARE(next.takeLast().at(0).toBool(), false);
    // Already at the last step. takeFirst() emptied the spy above, so a count of 0 means that this
    // call asked for nothing.
    page.nextStep();
    QCOMPARE(layers.count(), 0);
    // There is no step 2: the page stays where it is instead of showing an empty one.
    page.update(QVariant(2));
    QCOMPARE(stack->currentIndex(), 1);
    page.previousStep();
    QCOMPARE(layers.takeFirst().at(0).toInt(), 0);
}

void TestTarvoFblv50AnalyzeView::logShowsTextsAndSortsByTime()
{
    TarvoFblv50AnalyzeView page(nullptr);
    button(page, "pb_refresh")->click();
    QCOMPARE(text(&page, "pb_refresh"), QStringLiteral("Wait..."));
    QVERIFY(!button(page, "pb_refresh")->isEnabled());
    QVERIFY(page.isReadingLog());
    // Out of order, and 1m 0.005s would sort after 1m 0.010s by its text
    // without three-digit milliseconds.
    deliverLog(page, entry(60010, 64, 0x1003) + entry(0, 1, 0) + entry(60005, 16, 0xFFD8));
    // The last four bytes are less than an entry and are dropped; the two whole entries before
    // them still count.
    deliverLog(page, entry(9000, 1, 0) + entry(61234, 128, 3) + entry(2000, 32, 0).left(4));
    deliverLog(page, entry(500, 16, 0));
    // Two rows from the first reply, whose entry with time 0 is skipped, two from the second and
    // one from the third.
    QCOMPARE(table(page)->rowCount(), 5);
    deliverLog(page, endRecord(61234));
    QVERIFY(!page.isReadingLog());
    // Times are split into minutes, seconds and three-digit milliseconds: 60005 becomes 1m 0.005s
    // and 61234 becomes 1m 1.234s.
    QCOMPARE(column(page, 0), QStringList({"0m 0.500s", "0m 9.000s", "1m 0.005s", "1m 0.010s",
                                           "1m 1.234s"}));
    QCOMPARE(column(page, 1),
             QStringList({"", "Device booting!", "GOVERNOR: Minimum Throttle",
                          "BANK SWITCH: Current bank", "THROTTLE: Warning! Throttle high."}));
    // Data is read by type: 0xFFD8 is signed and gives -40 for the governor, while 0x1003 shows as
    // bank 3 without its upper bits. Data of 0 leaves the cell empty in both rows that have it
    // here.
    QCOMPARE(column(page, 2), QStringList({"", "", "-40", "3", "3"}));
    QCOMPARE(text(&page, "lbl_lastUpdate"), QStringLiteral("Last update: 1m 1.234s"));
    QCOMPARE(text(&page, "pb_refresh"), QStringLiteral("Refresh"));
    QVERIFY(button(page, "pb_refresh")->isEnabled());
    QVERIFY(text(&page, "lbl_logStatus").isEmpty());

    // A new read starts from an empty table.
    button(page, "pb_refresh")->click();
    QCOMPARE(table(page)->rowCount(), 0);
    // A reply after the read has ended adds nothing.
    deliverLog(page, endRecord(1));
    deliverLog(page, entry(5, 1, 0));
    QCOMPARE(table(page)->rowCount(), 0);
}

// An empty reply ends the read just as the end record does, and the rows read so far stay. For
// type 1 the data picks the text: 1 is the start of the sensor init, 0 the boot.
void TestTarvoFblv50AnalyzeView::logEndsWithEmptyReply()
{
    TarvoFblv50AnalyzeView page(nullptr);
    button(page, "pb_refresh")->click();
    deliverLog(page, entry(100, 1, 1));
    deliverLog(page, QByteArray());
    QVERIFY(!page.isReadingLog());
    QCOMPARE(table(page)->rowCount(), 1);
    QCOMPARE(column(page, 1), QStringList({"Starting sensor init."}));
    QVERIFY(button(page, "pb_refresh")->isEnabled());
    QCOMPARE(text(&page, "pb_refresh"), QStringLiteral("Refresh"));
}

void TestTarvoFblv50AnalyzeView::attitudeAnglesStartWithRollOnEachRead()
{
    // Angles come as roll and pitch pairs, which one read may split between
    // two replies; each read, of this device or the next one, starts anew.
    const QString roll = QStringLiteral("ATTITUDE: Roll angle");
    const QString pitch = QStringLiteral("ATTITUDE: Pitch angle");
    TarvoFblv50AnalyzeView page(nullptr);
    button(page, "pb_refresh")->click();
    deliverLog(page, entry(10, 4, 3));
    // This reply opens with the pitch that belongs to the roll of the reply before, so the page
    // has to remember the pair across replies. 0xFFFD is -3.
    deliverLog(page, entry(20, 4, 0xFFFD) + entry(30, 4, 7));
    deliverLog(page, endRecord(40));
    QCOMPARE(column(page, 1), QStringList({roll, pitch, roll}));
    QCOMPARE(column(page, 2), QStringList({"3", "-3", "7"}));

    button(page, "pb_refresh")->click();
    // The first read had three angles and ended on a roll. Without a fresh start this first entry
    // would be called pitch.
    deliverLog(page, entry(10, 4, 1) + entry(20, 4, 2) + entry(30, 4, 3));
    deliverLog(page, endRecord(40));
    QCOMPARE(column(page, 1), QStringList({roll, pitch, roll}));

    // The read before ended on a roll again, so an alternation shared between pages, for example
    // in a static variable, would start this one with pitch.
    TarvoFblv50AnalyzeView nextDevice(nullptr);
    button(nextDevice, "pb_refresh")->click();
    deliverLog(nextDevice, entry(10, 4, 1) + entry(20, 4, 2));
    deliverLog(nextDevice, endRecord(40));
    QCOMPARE(column(nextDevice, 1), QStringList({roll, pitch}));
}

void TestTarvoFblv50AnalyzeView::logReadInBatchesThroughController()
{
    TarvoTestBench bench;
    // One reply for each request. The first holds three entries but gives two rows, because the
    // one with time 0 is skipped; the third is a cut entry of five bytes and gives none.
    bench.device.setEventLogReplies({entry(60005, 16, 0xFFD8) + entry(0, 1, 0) + entry(1200, 1, 0),
                                     entry(61234, 64, 0x1003) + entry(60010, 128, 3),
                                     entry(500, 1, 2).left(5), endRecord(62000)});
    TarvoFblv50AnalyzeView *analyzer = loadedAnalyzer(bench);
    QVERIFY(analyzer);
    TarvoFblv50AnalyzeView &page = *analyzer;
    // All four replies were asked for: a reply without a whole entry adds nothing but does not end
    // the read, unlike an empty one.
    QCOMPARE(readLog(bench, page), 4);
    QCOMPARE(column(page, 0),
             QStringList({"0m 1.200s", "1m 0.005s", "1m 0.010s", "1m 1.234s"}));
    QCOMPARE(column(page, 1),
             QStringList({"Device booting!", "GOVERNOR: Minimum Throttle",
                          "THROTTLE: Warning! Throttle high.", "BANK SWITCH: Current bank"}));
    QCOMPARE(column(page, 2), QStringList({"", "-40", "3", "3"}));
    QCOMPARE(text(&page, "lbl_lastUpdate"), QStringLiteral("Last update: 1m 2.000s"));
    QVERIFY(button(page, "pb_refresh")->isEnabled());
    QVERIFY(text(&page, "lbl_logStatus").isEmpty());
}

void TestTarvoFblv50AnalyzeView::logEndsWithEmptyReplyThroughController()
{
    TarvoTestBench bench;
    bench.device.setEventLogReplies({entry(700, 1, 1), QByteArray()});
    TarvoFblv50AnalyzeView *analyzer = loadedAnalyzer(bench);
    QVERIFY(analyzer);
    TarvoFblv50AnalyzeView &page = *analyzer;
    // One request for the entry and one for the empty reply, after which the page asks no more.
    QCOMPARE(readLog(bench, page), 2);
    QCOMPARE(column(page, 1), QStringList({"Starting sensor init."}));
    QVERIFY(button(page, "pb_refresh")->isEnabled());
}

void TestTarvoFblv50AnalyzeView::logOfControllerThatStopsAnsweringIt()
{
    // The log falls silent while the status poll goes on: the device stays,
    // the page keeps its rows and says what happened.
    TarvoTestBench bench;
    bench.device.setEventLog(entry(1500, 1, 0));
    TarvoFblv50AnalyzeView *analyzer = loadedAnalyzer(bench);
    QVERIFY(analyzer);
    TarvoFblv50AnalyzeView &page = *analyzer;
    // Each reply carries a single entry, so the number of signals is also the number of rows the
    // page must hold.
    QSignalSpy batches(deviceOf(page), &TarvoFblv50App::logDataReceived);
    button(page, "pb_refresh")->click();
    // Waits for some rows first, since otherwise there would be nothing to keep when the log falls
    // silent.
    QVERIFY(waitUntil([&] { return batches.count() >= 2; }));
    bench.device.setSilentCommands({CommandEventLog});
    QVERIFY(waitUntil([&] { return !page.isReadingLog(); }));
    QCOMPARE(table(page)->rowCount(), batches.count());
    QVERIFY(!text(&page, "lbl_logStatus").isEmpty());
    QVERIFY(button(page, "pb_refresh")->isEnabled());
    // Only the log command is silent. A log that gets no answer must not cost the connection.
    QCOMPARE(deviceOf(page)->state(), VelkorDevice::Connected);
    bench.device.setSilentCommands({});
    // The next read succeeds and has to clear the message left by the failed one.
    bench.device.setEventLog(endRecord(100));
    button(page, "pb_refresh")->click();
    QVERIFY(waitUntil([&] { return !page.isReadingLog(); }));
    QVERIFY(text(&page, "lbl_logStatus").isEmpty());
}

void TestTarvoFblv50AnalyzeView::logEndRecordThroughController()
{
    TarvoTestBench bench;
    bench.device.setEventLog(endRecord(3 * 60000 + 7));
    TarvoFblv50AnalyzeView *analyzer = loadedAnalyzer(bench);
    QVERIFY(analyzer);
    TarvoFblv50AnalyzeView &page = *analyzer;
    // The end record comes as the first reply, so a single request is enough. 180007 ms gives 3m
    // 0.007s.
    QCOMPARE(readLog(bench, page), 1);
    QCOMPARE(text(&page, "lbl_lastUpdate"), QStringLiteral("Last update: 3m 0.007s"));
    QCOMPARE(table(page)->rowCount(), 0);
    QVERIFY(button(page, "pb_refresh")->isEnabled());
}

void TestTarvoFblv50AnalyzeView::logReaderIsBoundedThroughController()
{
    // A controller that answers every request with the same entries never
    // sends the end record: the reader stops on its own.
    TarvoTestBench bench;
    bench.device.setEventLog(entry(1500, 1, 0) + entry(2500, 1, 2));
    TarvoFblv50AnalyzeView *analyzer = loadedAnalyzer(bench);
    QVERIFY(analyzer);
    TarvoFblv50AnalyzeView &page = *analyzer;
    // Needs more than the default five seconds, as the reader goes on up to its limit of batches.
    QCOMPARE(readLog(bench, page, 20000), TarvoFblv50AnalyzeView::MaxLogBatches);
    // Entries that come again are not merged: two rows for each batch. Sorted by time, all those
    // of 1500 ms come before those of 2500 ms.
    QCOMPARE(table(page)->rowCount(), 2 * TarvoFblv50AnalyzeView::MaxLogBatches);
    QCOMPARE(column(page, 1).first(), QStringLiteral("Device booting!"));
    QCOMPARE(column(page, 1).last(), QStringLiteral("Waiting for receiver."));
    QVERIFY(!text(&page, "lbl_logStatus").isEmpty());
    QVERIFY(button(page, "pb_refresh")->isEnabled());
    QCOMPARE(text(&page, "pb_refresh"), QStringLiteral("Refresh"));
}

void TestTarvoFblv50AnalyzeView::logReadOfSilentController()
{
    // The whole controller falls silent: the device is lost sooner or
    // later, so this page is not the device's own.
    TarvoTestBench bench;
    bench.device.setEventLog(entry(1500, 1, 0));
    TarvoFblv50App *app = loadedDevice(bench);
    QVERIFY(app);
    TarvoFblv50AnalyzeView page(app);
    // A page with a short patience of its own. The read may end by this timeout or by the loss of
    // the device, and the test accepts either, so it does not look at the device state.
    page.setReplyTimeout(1500);
    QSignalSpy batches(app, &TarvoFblv50App::logDataReceived);
    button(page, "pb_refresh")->click();
    QVERIFY(waitUntil([&] { return batches.count() >= 2; }));
    bench.device.setMode(TarvoSimulator::Silent);
    QVERIFY(waitUntil([&] { return !page.isReadingLog(); }));
    QVERIFY(table(page)->rowCount() >= 2);
    // Whatever ended the read, no row that had arrived is lost and none is added.
    QCOMPARE(table(page)->rowCount(), batches.count());
    QVERIFY(!text(&page, "lbl_logStatus").isEmpty());
    QVERIFY(button(page, "pb_refresh")->isEnabled());
}

void TestTarvoFblv50AnalyzeView::spectrumAssembledAndRepeated()
{
    TarvoFblv50AnalyzeView page(nullptr);
    auto *chart = child<FftWidget>(&page, "fftWidget");
    page.update(QVariant(1));
    button(page, "pb_startFft")->click();
    QCOMPARE(text(&page, "pb_startFft"), QStringLiteral("Stop"));
    // Running means that another spectrum will follow, pending that a reply to the current one is
    // awaited. In the pause between two spectra the page is running but not pending; after Stop in
    // the middle of one it is the other way round.
    QVERIFY(page.isSpectrumRunning());
    QVERIFY(page.isSpectrumPending());
    deliverSpectrum(page, countReply(256));
    QCOMPARE(chart->getSamplingInterval(), 256);
    // 256 samples make eight blocks of 32. The last one completes the spectrum, and with it the
    // peak appears.
    for (int k = 0; k < 8; ++k)
        deliverSpectrum(page, toneBlock(k, 256));
    QVERIFY(!page.isSpectrumPending());
    QCOMPARE(chart->peakIndex(), 10);
    // The next spectrum is asked for after the pause.
    QVERIFY(waitUntil([&] { return page.isSpectrumPending(); }, 2000));
    QVERIFY(page.isSpectrumRunning());
}

void TestTarvoFblv50AnalyzeView::spectrumStopsAfterCurrentOne()
{
    TarvoFblv50AnalyzeView page(nullptr);
    page.update(QVariant(1));
    button(page, "pb_startFft")->click();
    deliverSpectrum(page, countReply(64));
    deliverSpectrum(page, toneBlock(0, 64));
    // Stop between the two blocks of a 64-sample spectrum: the page still takes block 1 and draws
    // the result before it offers Activate again.
    button(page, "pb_startFft")->click();
    QCOMPARE(text(&page, "pb_startFft"), QStringLiteral("Wait..."));
    QVERIFY(!page.isSpectrumRunning());
    QVERIFY(page.isSpectrumPending());
    deliverSpectrum(page, toneBlock(1, 64));
    QVERIFY(!page.isSpectrumPending());
    QCOMPARE(text(&page, "pb_startFft"), QStringLiteral("Activate"));
    QCOMPARE(child<FftWidget>(&page, "fftWidget")->peakIndex(), 10);
    // No pause may be running either, as its end would ask for another spectrum although the user
    // stopped.
    QVERIFY(nothingScheduled(page));
    QVERIFY(!page.isSpectrumPending());
}

void TestTarvoFblv50AnalyzeView::spectrumIgnoresBlocksOutsideTheBuffer()
{
    TarvoFblv50AnalyzeView page(nullptr);
    auto *chart = child<FftWidget>(&page, "fftWidget");
    page.update(QVariant(1));
    button(page, "pb_startFft")->click();
    // A count the widget cannot take is refused and the old one stays.
    deliverSpectrum(page, countReply(5000));
    // 128 is the count the widget starts with.
    QCOMPARE(chart->getSamplingInterval(), 128);
    deliverSpectrum(page, countReply(64));
    // Before block 0 and beyond the count: dropped, asked again.
    deliverSpectrum(page, toneBlock(1, 64));
    deliverSpectrum(page, toneBlock(2, 64));
    deliverSpectrum(page, toneBlock(200, 64));
    // With 64 samples only blocks 0 and 1 exist, and they must come in order. Dropped blocks count
    // towards MaxUnusableReplies, so a limit of three or less would end the spectrum here.
    QVERIFY(page.isSpectrumPending());
    QCOMPARE(chart->peakIndex(), 0);
    deliverSpectrum(page, toneBlock(0, 64));
    deliverSpectrum(page, toneBlock(1, 64));
    QCOMPARE(chart->peakIndex(), 10);
    QVERIFY(text(&page, "lbl_fftStatus").isEmpty());
}

// Lengths 0, 1, 66, 3, 4 and so on: 66 stands in for 2, which would be a valid count. This works
// while MaxUnusableReplies is at most 65, as the loop would otherwise reach the length of a block.
void TestTarvoFblv50AnalyzeView::spectrumGivesUpOnUnusableReplies()
{
    TarvoFblv50AnalyzeView page(nullptr);
    page.update(QVariant(1));
    button(page, "pb_startFft")->click();
    // Any length but a count's (2) or a block's (65).
    for (int i = 0; i < TarvoFblv50AnalyzeView::MaxUnusableReplies; ++i)
        deliverSpectrum(page, QByteArray(i == 2 ? 66 : i, char(i)));
    QVERIFY(!page.isSpectrumPending());
    QVERIFY(!page.isSpectrumRunning());
    QCOMPARE(text(&page, "pb_startFft"), QStringLiteral("Activate"));
    QVERIFY(!text(&page, "lbl_fftStatus").isEmpty());
    // It can be started again, and then says nothing of the old failure.
    button(page, "pb_startFft")->click();
    QVERIFY(page.isSpectrumRunning());
    QVERIFY(text(&page, "lbl_fftStatus").isEmpty());
}

void TestTarvoFblv50AnalyzeView::spectrumGivesUpOnCountsWithoutBlocks()
{
    // Counts alone (also one below a block) never make a spectrum: they
    // count as replies the page cannot use.
    TarvoFblv50AnalyzeView page(nullptr);
    page.update(QVariant(1));
    button(page, "pb_startFft")->click();
    // 64 and 20 take turns. 20 samples are less than the 32 of one block, so no block could ever
    // complete that count. The check ahead of each reply shows that the page does not give up too
    // early.
    for (int i = 0; i < TarvoFblv50AnalyzeView::MaxUnusableReplies; ++i) {
        QVERIFY(page.isSpectrumPending());
        deliverSpectrum(page, countReply(i % 2 ? 20 : 64));
    }
    QVERIFY(!page.isSpectrumPending());
    QVERIFY(!page.isSpectrumRunning());
    QCOMPARE(text(&page, "pb_startFft"), QStringLiteral("Activate"));
    QVERIFY(!text(&page, "lbl_fftStatus").isEmpty());
}

void TestTarvoFblv50AnalyzeView::spectrumOfMisspeakingController()
{
    // Blocks without the count in front never fit the widget: the page asks
    // a bounded number of times and says so.
    TarvoTestBench bench;
    bench.device.setSpectrumReplies({toneBlock(0, 64), toneBlock(1, 64)});
    TarvoFblv50AnalyzeView *analyzer = loadedAnalyzer(bench);
    QVERIFY(analyzer);
    TarvoFblv50AnalyzeView &page = *analyzer;
    page.update(QVariant(1));
    const int before = bench.device.requestCount(CommandSpectrum);
    button(page, "pb_startFft")->click();
    QVERIFY(waitUntil([&] { return !page.isSpectrumRunning() && !page.isSpectrumPending(); }));
    // Each unusable reply costs exactly one request, the first one included.
    QCOMPARE(bench.device.requestCount(CommandSpectrum) - before,
             TarvoFblv50AnalyzeView::MaxUnusableReplies);
    QVERIFY(!text(&page, "lbl_fftStatus").isEmpty());
    QCOMPARE(text(&page, "pb_startFft"), QStringLiteral("Activate"));
    QCOMPARE(deviceOf(page)->state(), VelkorDevice::Connected);
}

void TestTarvoFblv50AnalyzeView::spectrumThroughController()
{
    // Each axis carries a tone of its own: 5 turns over 128 samples on
    // Gyro X, 6 on Gyro Y and so on.
    TarvoTestBench bench;
    for (quint8 axis = GyroX; axis <= AccZ; ++axis) {
        QList<qint16> tone;
        for (int i = 0; i < 128; ++i)
            tone << qint16(1500.0 * std::cos(2.0 * M_PI * (5 + axis) * i / 128));
        bench.device.setSpectrum(axis, tone);
    }
    TarvoFblv50AnalyzeView *analyzer = loadedAnalyzer(bench);
    QVERIFY(analyzer);
    TarvoFblv50AnalyzeView &page = *analyzer;
    auto *chart = child<FftWidget>(&page, "fftWidget");
    page.update(QVariant(1));
    const char *radios[] = {"radioButton",    "radioButton_2",  "radioButton_3",
                            "radioButton_10", "radioButton_11", "radioButton_12"};
    for (int axis = GyroX; axis <= AccZ; ++axis) {
        child<QRadioButton>(&page, radios[axis])->setChecked(true);
        const int before = bench.device.requestCount(CommandSpectrum);
        button(page, "pb_startFft")->click();
        // Every axis has a peak of its own, from 5 for Gyro X to 10 for Acc Z, so the spectrum
        // still shown from the axis before cannot satisfy this wait.
        QVERIFY(waitUntil([&] { return chart->peakIndex() == 5 + axis; }));
        QCOMPARE(chart->getSamplingInterval(), 128);
        button(page, "pb_startFft")->click();
        // The page finishes the spectrum in progress before it shows Activate. Changing the axis
        // earlier would mix two of them in the count below.
        QVERIFY(waitUntil([&] { return text(&page, "pb_startFft") == QLatin1String("Activate"); }));
        QVERIFY(!page.isSpectrumPending());
        QVERIFY(text(&page, "lbl_fftStatus").isEmpty());
        // Whole spectra only: the count and four blocks each.
        QCOMPARE((bench.device.requestCount(CommandSpectrum) - before) % 5, 0);
    }
}

void TestTarvoFblv50AnalyzeView::spectrumBlocksOutOfRangeThroughController()
{
    TarvoTestBench bench;
    // Block 3 lies beyond the 64 samples and block 1 comes before block 0, so both are dropped.
    // Block 200 falls between the two good ones and must not throw away block 0, which was already
    // taken.
    bench.device.setSpectrumReplies({countReply(64), toneBlock(3, 64), toneBlock(1, 64),
                                     toneBlock(0, 64), toneBlock(200, 64), toneBlock(1, 64)});
    TarvoFblv50AnalyzeView *analyzer = loadedAnalyzer(bench);
    QVERIFY(analyzer);
    TarvoFblv50AnalyzeView &page = *analyzer;
    auto *chart = child<FftWidget>(&page, "fftWidget");
    page.update(QVariant(1));
    button(page, "pb_startFft")->click();
    QVERIFY(waitUntil([&] { return chart->peakIndex() == 10; }));
    QCOMPARE(chart->getSamplingInterval(), 64);
    button(page, "pb_startFft")->click();
    QVERIFY(waitUntil([&] { return !page.isSpectrumPending() && !page.isSpectrumRunning(); }));
    QVERIFY(text(&page, "lbl_fftStatus").isEmpty());
}

void TestTarvoFblv50AnalyzeView::spectrumOfControllerThatStopsAnsweringIt()
{
    TarvoTestBench bench;
    // Silent from the start, so not even the count arrives. The page has to give up by its reply
    // timeout, while the status poll keeps the device connected.
    bench.device.setSilentCommands({CommandSpectrum});
    TarvoFblv50AnalyzeView *analyzer = loadedAnalyzer(bench);
    QVERIFY(analyzer);
    TarvoFblv50AnalyzeView &page = *analyzer;
    page.update(QVariant(1));
    button(page, "pb_startFft")->click();
    QVERIFY(waitUntil([&] { return !page.isSpectrumRunning() && !page.isSpectrumPending(); }));
    QVERIFY(!text(&page, "lbl_fftStatus").isEmpty());
    QCOMPARE(text(&page, "pb_startFft"), QStringLiteral("Activate"));
    QCOMPARE(deviceOf(page)->state(), VelkorDevice::Connected);
}

void TestTarvoFblv50AnalyzeView::statusRecordsReachThePage()
{
    TarvoTestBench bench;
    TarvoFblv50AnalyzeView *analyzer = loadedAnalyzer(bench);
    QVERIFY(analyzer);
    TarvoFblv50AnalyzeView &page = *analyzer;
    QPushButton *start = button(page, "pb_startFft");
    // The record reaches the page with the device's next status poll, hence the wait instead of a
    // direct check.
    bench.device.setStatusRecord(QByteArray::fromHex("C1000000000001"));
    QVERIFY(waitUntil([&] { return !start->isEnabled(); }));
    QCOMPARE(start->text(), QStringLiteral("Wait..."));
    bench.device.setStatusRecord(QByteArray::fromHex("200032001401"));
    QVERIFY(waitUntil([&] { return start->isEnabled(); }));
    QCOMPARE(start->text(), QStringLiteral("Activate"));
}

void TestTarvoFblv50AnalyzeView::spectrumWaitsForReadyDevice()
{
    TarvoFblv50AnalyzeView page(nullptr);
    page.update(QVariant(1));
    QPushButton *start = button(page, "pb_startFft");
    // An empty record says nothing about the state, so the button keeps what it had.
    page.updateMenuStatus(QByteArray());
    QVERIFY(start->isEnabled());
    // The state is the first byte of the record, so a record of one byte is enough.
    page.updateMenuStatus(QByteArray(1, char(StateSensorInit)));
    QCOMPARE(start->text(), QStringLiteral("Wait..."));
    QVERIFY(!start->isEnabled());
    page.updateMenuStatus(QByteArray::fromHex("200000000001"));
    QCOMPARE(start->text(), QStringLiteral("Activate"));
    QVERIFY(start->isEnabled());

    // A device that leaves the ready state mid-spectrum ends the repetition.
    start->click();
    deliverSpectrum(page, countReply(64));
    page.updateMenuStatus(QByteArray(1, char(StateInMenu)));
    QVERIFY(!page.isSpectrumRunning());
    QVERIFY(!start->isEnabled());
    // The repetition has ended, but the spectrum begun is still taken to its end. The button then
    // stays at Wait... because the device is not ready, not because a reply is due.
    deliverSpectrum(page, toneBlock(0, 64));
    deliverSpectrum(page, toneBlock(1, 64));
    QVERIFY(!page.isSpectrumPending());
    QCOMPARE(start->text(), QStringLiteral("Wait..."));
    // Ready again gives Activate and not Stop: the repetition does not resume without a click.
    page.updateMenuStatus(QByteArray(1, char(StateReady)));
    QCOMPARE(start->text(), QStringLiteral("Activate"));
}

void TestTarvoFblv50AnalyzeView::leavingTheStepStopsTheSpectrum()
{
    TarvoFblv50AnalyzeView page(nullptr);
    page.update(QVariant(1));
    button(page, "pb_startFft")->click();
    deliverSpectrum(page, countReply(64));
    deliverSpectrum(page, toneBlock(0, 64));
    // The second of two blocks completes the spectrum, which puts the page into the pause.
    deliverSpectrum(page, toneBlock(1, 64));
    QVERIFY(page.isSpectrumRunning());
    // In the pause: the repetition ends at once.
    page.update(QVariant(0));
    QVERIFY(!page.isSpectrumRunning());
    QCOMPARE(text(&page, "pb_startFft"), QStringLiteral("Activate"));
    QVERIFY(nothingScheduled(page));
    QVERIFY(!page.isSpectrumPending());

    // Moved into another window: the same.
    page.update(QVariant(1));
    button(page, "pb_startFft")->click();
    QWidget window;
    page.setParent(&window);
    // This time the page was still waiting for the count, not pausing, and the change of parent
    // ends the repetition all the same.
    QVERIFY(!page.isSpectrumRunning());
    // The window is declared after the page and is destroyed first. A page still parented to it
    // would be deleted as its child, although it lives on the stack.
    page.setParent(nullptr);
}

VELKOR_TEST_MAIN(TestTarvoFblv50AnalyzeView)
#include "tst_tarvofblv50analyzeview.moc"
