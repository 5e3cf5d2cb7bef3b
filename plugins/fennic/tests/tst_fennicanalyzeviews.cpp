#include "fennictestbench.h"

#include <Fennic/fennicanalyzeview.h>
#include <Fennic/fennicapp.h>
#include <Fennic/fennicfamily.h>

#include <Tarvo/tarvoanalyzerdata.h>
#include <Tarvo/tarvoprotocol.h>

#include <TQCom/tqdummyport.h>

#include <TQCore/tqcore.h>
#include <TQWidgets/FftWidget.h>

#include <velkortest.h>

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTranslator>

#include <cmath>

using namespace TarvoProtocol;

namespace {

QByteArray entry(quint32 time, quint8 type, quint16 data)
{
    return TQCore::toByteArrayBigEndian(time) + QByteArray(1, char(type))
           + TQCore::toByteArrayBigEndian(data);
}

QByteArray endRecord(quint32 uptime)
{
    return QByteArray(56, '\x01') + TQCore::toByteArrayBigEndian(uptime);
}

QByteArray countReply(quint16 count)
{
    return TQCore::toByteArrayBigEndian(count);
}

template <typename T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

QString text(QObject *page, const char *name)
{
    QObject *widget = page->findChild<QObject *>(QLatin1String(name));
    return widget ? widget->property("text").toString() : QString();
}

QStringList column(QObject *page, int index)
{
    QStringList texts;
    auto *log = child<QTableWidget>(page, "tableWidget");
    for (int row = 0; row < log->rowCount(); ++row)
        texts << (log->item(row, index) ? log->item(row, index)->text() : QString());
    return texts;
}

// A loaded controller of the bench's firmware and the analysis page its
// device made.
TarvoFblv50AnalyzeView *loadedAnalysis(FennicTestBench &bench)
{
    TarvoFblv50App *app = bench.discoverLoaded();
    return app ? qobject_cast<TarvoFblv50AnalyzeView *>(app->views().value(FennicApp::FennicAnalysisRow))
               : nullptr;
}

// Reads the log with the Refresh button; the number of requests it took.
int readLog(FennicTestBench &bench, TarvoFblv50AnalyzeView *page, int timeoutMs = 20000)
{
    const int before = bench.device.requestCount(CommandEventLog);
    child<QPushButton>(page, "pb_refresh")->click();
    if (!waitUntil([&] { return !page->isReadingLog(); }, timeoutMs))
        return -1;
    return bench.device.requestCount(CommandEventLog) - before;
}

} // namespace

// The analysis page of every Fennic edition: its own form and class per
// edition, the family's event table (the governor rows differ from the
// Tarvo family's), the log and a spectrum per axis read from the simulated
// controller over a pseudo-terminal, and replies the page cannot use.
class TestFennicAnalyzeViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }

    // The family's event table, row by row (the shared rows included).
    void eventTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("data");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("shown");
        QTest::newRow("booting") << 1 << 0 << "Device booting!" << "";
        QTest::newRow("unknown boot") << 1 << 7 << "Unknown boot event." << "";
        QTest::newRow("boot error") << 2 << 0xFFFE << "BOOT error!" << "-2";
        QTest::newRow("not positioned") << 8 << 0x8010 << "ATTITUDE: not positioned correctly"
                                        << "";
        QTest::newRow("rest position") << 8 << 0x0082 << "ATTITUDE: not in rest position" << "";
        QTest::newRow("no attitude text") << 8 << 0x0002 << "" << "";
        QTest::newRow("set rpm") << 16 << 0x6064 << "GOVERNOR: Set RPM" << "100";
        QTest::newRow("throttle") << 16 << 0x4064 << "GOVERNOR: Throttle" << "100";
        // Unlike the Tarvo family, the sign is not looked at.
        QTest::newRow("set rpm negative") << 16 << 0xA00A << "GOVERNOR: Set RPM" << "10";
        QTest::newRow("governor neither bit") << 16 << 0x0064 << "" << "";
        QTest::newRow("governor negative") << 16 << 0x8064 << "" << "";
        QTest::newRow("rpm not reached") << 32 << 0x2BB8 << "GOVERNOR: Could not reach RPM!"
                                         << "3000";
        QTest::newRow("error throttle bit") << 32 << 0x4064 << "" << "";
        QTest::newRow("error no bit") << 32 << 0 << "" << "";
        QTest::newRow("bank") << 64 << 0x1003 << "BANK SWITCH: Current bank" << "3";
        QTest::newRow("heading lock") << 64 << 0x000C << "GYRO: HeadingLock" << "12";
        QTest::newRow("gyro off") << 64 << 0x000B << "GYRO: OFF!" << "";
        QTest::newRow("rate mode") << 64 << 0xFFF4 << "GYRO: Rate mode" << "-12";
        QTest::newRow("rate mode bank bit") << 64 << 0x900C << "GYRO: Rate mode" << "-28660";
        QTest::newRow("throttle high") << 128 << 5 << "THROTTLE: Warning! Throttle high." << "5";
        QTest::newRow("no such type") << 3 << 1 << "" << "";
    }
    void eventTable()
    {
        QFETCH(int, type);
        QFETCH(int, data);
        QFETCH(QString, event);
        QFETCH(QString, shown);
        for (Fennic::Edition edition :
             {Fennic::Edition::V50, Fennic::Edition::V58, Fennic::Edition::CoraxT7}) {
            bool pitchNext = false;
            const TarvoEventLog::Row row = TarvoEventLog::describe(
                1234, quint8(type), quint16(data), pitchNext, Fennic::family(edition));
            QCOMPARE(row.event, event);
            QCOMPARE(row.data, shown);
        }
    }

    // Each edition's page on its own form, created by its device in normal
    // operation only.
    void editionsHaveTheirOwnPage_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<QString>("page");
        QTest::newRow("5.x line") << 5 << "FennicV50AnalyzeView";
        QTest::newRow("CoraxT7") << 2005 << "CoraxT7v50AnalyzeView";
    }
    void editionsHaveTheirOwnPage()
    {
        QFETCH(int, major);
        QFETCH(QString, page);
        FennicTestBench bench;
        bench.device.setFirmware(major, 1, 6);
        bench.device.setEventLogReplies(
            {entry(125042, 16, 0x6064) + entry(0, 1, 0) + entry(600000, 1, 0)
                 + entry(120000, 32, 0x2BB8),
             // 13 bytes: one entry, the rest is ignored.
             entry(7005, 16, 0x4064) + entry(9, 1, 0).left(6),
             // 5 bytes: no entry; the read goes on.
             entry(500, 1, 2).left(5), endRecord(125042)});
        TarvoFblv50AnalyzeView *analysis = loadedAnalysis(bench);
        QVERIFY(analysis);
        QCOMPARE(QString::fromLatin1(analysis->metaObject()->className()), page);
        QCOMPARE(analysis->objectName(), page);
        QCOMPARE(analysis->windowTitle(), page);
        QCOMPARE(analysis->menuLayers->rowCount(), 2);
        QCOMPARE(text(analysis, "label_2"), QStringLiteral("Frequency spectrum"));

        QCOMPARE(readLog(bench, analysis), 4);
        // Sorted by the time they show, not by their text.
        QCOMPARE(column(analysis, 0),
                 QStringList({"0m 7.005s", "2m 0.000s", "2m 5.042s", "10m 0.000s"}));
        QCOMPARE(column(analysis, 1),
                 QStringList({"GOVERNOR: Throttle", "GOVERNOR: Could not reach RPM!",
                              "GOVERNOR: Set RPM", "Device booting!"}));
        QCOMPARE(column(analysis, 2), QStringList({"100", "3000", "100", ""}));
        QCOMPARE(text(analysis, "lbl_lastUpdate"), QStringLiteral("Last update: 2m 5.042s"));
        QCOMPARE(text(analysis, "pb_refresh"), QStringLiteral("Refresh"));
        QVERIFY(text(analysis, "lbl_logStatus").isEmpty());

        // Refresh reads the log again from the start: roll first.
        bench.device.setEventLogReplies({entry(10, 4, 3), endRecord(20)});
        QCOMPARE(readLog(bench, analysis), 2);
        QCOMPARE(column(analysis, 1), QStringList({"ATTITUDE: Roll angle"}));
        bench.device.setEventLogReplies({entry(10, 4, 3), endRecord(20)});
        QCOMPARE(readLog(bench, analysis), 2);
        QCOMPARE(column(analysis, 1), QStringList({"ATTITUDE: Roll angle"}));
    }

    // The newer line's edition (the demo device) has its page under its own
    // form name with the 5.x line's window title; a device in recovery or
    // update-only mode has none.
    void newerLineAndUpdateModes()
    {
        TQDummyPort demoPort(nullptr);
        TQCOMPort port(QStringLiteral("/nonexistent/tty"), nullptr);
        FennicPlugin plugin;
        FennicV58App demo(&plugin, QStringLiteral("Demo Port"), &demoPort, 0, false, false,
                          QIcon());
        auto *page = qobject_cast<FennicV58AnalyzeView *>(
            demo.views().value(FennicApp::FennicAnalysisRow));
        QVERIFY(page);
        QCOMPARE(page->objectName(), QStringLiteral("FennicV58AnalyzeView"));
        QCOMPARE(page->windowTitle(), QStringLiteral("FennicV50AnalyzeView"));
        QCOMPARE(page->menuLayers->rowCount(), 2);
        for (bool recovery : {true, false}) {
            Fennicv50App device(&plugin, QStringLiteral("Fennic"), &port, 0, recovery, !recovery,
                                QIcon());
            device.makeRemainingPages();
            for (QObject *view : device.views())
                QVERIFY(!qobject_cast<TarvoFblv50AnalyzeView *>(view));
        }
    }

    // Each edition translates in its own context: the 5.x line and CoraxT7
    // in German and Chinese, the newer line's edition not at all.
    void translations()
    {
        TQCOMPort port(QStringLiteral("/nonexistent/tty"), nullptr);
        TQDummyPort demoPort(nullptr);
        FennicPlugin plugin;
        struct Case
        {
            const char *lang;
            const char *title;
            const char *throttle;
            const char *booting;
        };
        const Case cases[] = {
            {"de", "Ereignisprotokoll", "DREHZAHLREGLER: Gas", "Gerät startet!"},
            {"zh", "事件日志", "定速器：油门", "设备正在启动！"}};
        for (const Case &c : cases) {
            plugin.loadTranslators(QLocale(QString::fromLatin1(c.lang)));
            Fennicv50App v50(&plugin, QStringLiteral("Fennic"), &port, 0, false, false, QIcon());
            CoraxT7v50App corax(&plugin, QStringLiteral("Fennic"), &port, 0, false, false,
                                QIcon());
            v50.makeRemainingPages();
            corax.makeRemainingPages();
            FennicV58App demo(&plugin, QStringLiteral("Demo Port"), &demoPort, 0, false, false,
                              QIcon());
            for (FennicApp *app : {static_cast<FennicApp *>(&v50), static_cast<FennicApp *>(&corax)}) {
                QObject *page = app->views().value(FennicApp::FennicAnalysisRow);
                QVERIFY(page);
                QCOMPARE(text(page, "label"), QString::fromUtf8(c.title));
                bool pitchNext = false;
                QCOMPARE(TarvoEventLog::describe(1, 16, 0x4001, pitchNext,
                                                 Fennic::family(app->edition()))
                             .event,
                         QString::fromUtf8(c.throttle));
                QCOMPARE(TarvoEventLog::describe(1, 1, 0, pitchNext,
                                                 Fennic::family(app->edition()))
                             .event,
                         QString::fromUtf8(c.booting));
            }
            QObject *page = demo.views().value(FennicApp::FennicAnalysisRow);
            QVERIFY(page);
            QCOMPARE(text(page, "label"), QStringLiteral("Event Log"));
        }
        plugin.loadTranslators(QLocale(QLocale::English));
    }

    // A spectrum of each axis: each carries a tone of its own (5 turns
    // over 128 samples on Gyro X, 6 on Gyro Y and so on), asked for with
    // the axis's byte.
    void spectrumPerAxis()
    {
        FennicTestBench bench;
        for (quint8 axis = GyroX; axis <= AccZ; ++axis) {
            QList<qint16> tone;
            for (int i = 0; i < 128; ++i)
                tone << qint16(1500.0 * std::cos(2.0 * M_PI * (5 + axis) * i / 128));
            bench.device.setSpectrum(axis, tone);
        }
        TarvoFblv50AnalyzeView *page = loadedAnalysis(bench);
        QVERIFY(page);
        auto *chart = child<FftWidget>(page, "fftWidget");
        page->update(QVariant(1));
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), 1);
        const char *radios[] = {"radioButton",    "radioButton_2",  "radioButton_3",
                                "radioButton_10", "radioButton_11", "radioButton_12"};
        for (int axis = GyroX; axis <= AccZ; ++axis) {
            child<QRadioButton>(page, radios[axis])->setChecked(true);
            const int before = bench.device.requestCount(CommandSpectrum);
            child<QPushButton>(page, "pb_startFft")->click();
            QVERIFY(waitUntil([&] { return chart->peakIndex() == 5 + axis; }));
            QCOMPARE(chart->getSamplingInterval(), 128);
            child<QPushButton>(page, "pb_startFft")->click();
            QVERIFY(waitUntil([&] { return text(page, "pb_startFft") == QLatin1String("Activate"); }));
            QVERIFY(text(page, "lbl_fftStatus").isEmpty());
            const QList<TarvoSimulator::Request> asked = bench.device.requests(CommandSpectrum);
            QVERIFY(asked.size() > before);
            for (int i = before; i < asked.size(); ++i)
                QCOMPARE(asked.at(i).payload, QByteArray(1, char(axis)));
        }
    }

    // Replies the page cannot use: the device stays connected, the page
    // says what went wrong, keeps what it has and can start again.
    void badLogReplies()
    {
        FennicTestBench bench;
        bench.device.setEventLog(entry(1500, 16, 0x6064));
        TarvoFblv50AnalyzeView *page = loadedAnalysis(bench);
        QVERIFY(page);
        // Never the end record: the reader stops on its own.
        QCOMPARE(readLog(bench, page, 60000), TarvoFblv50AnalyzeView::MaxLogBatches);
        QCOMPARE(child<QTableWidget>(page, "tableWidget")->rowCount(),
                 TarvoFblv50AnalyzeView::MaxLogBatches);
        QVERIFY(!text(page, "lbl_logStatus").isEmpty());
        QVERIFY(child<QPushButton>(page, "pb_refresh")->isEnabled());

        // Falls silent mid-log: the rows so far stay.
        auto *app = qobject_cast<TarvoFblv50App *>(page->device());
        QSignalSpy batches(app, &TarvoFblv50App::logDataReceived);
        child<QPushButton>(page, "pb_refresh")->click();
        QVERIFY(waitUntil([&] { return batches.count() >= 2; }));
        bench.device.setSilentCommands({CommandEventLog});
        QVERIFY(waitUntil([&] { return !page->isReadingLog(); }));
        QCOMPARE(child<QTableWidget>(page, "tableWidget")->rowCount(), batches.count());
        QVERIFY(!text(page, "lbl_logStatus").isEmpty());
        QCOMPARE(app->state(), VelkorDevice::Connected);

        // Answering again, the next read is whole.
        bench.device.setSilentCommands({});
        bench.device.setEventLogReplies({entry(3000, 16, 0x4001), endRecord(4000)});
        QCOMPARE(readLog(bench, page), 2);
        QCOMPARE(column(page, 1), QStringList({"GOVERNOR: Throttle"}));
        QVERIFY(text(page, "lbl_logStatus").isEmpty());
    }

    // The page's own sentence about a log that stopped coming is the
    // shared page's, translated once by the Tarvo catalogue, which the
    // program installs beside the family's; the family's catalogue holds no
    // copy under its editions.
    void silentLogSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("status");
        QTest::newRow("de") << "de"
                            << "Das Gerät antwortet nicht mehr. Die Tabelle zeigt die bisher gelesenen "
                               "Einträge.";
        QTest::newRow("fr") << "fr" << "L'appareil ne répond plus. Le tableau affiche les entrées lues "
                                       "jusqu'ici.";
        QTest::newRow("zh") << "zh" << "设备已停止应答。表格显示目前已读取的条目。";
    }
    void silentLogSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, status);
        QTranslator family;
        QVERIFY(family.load(QStringLiteral(":/Translations/Resources/translations/fennic_%1.qm").arg(language)));
        for (const char *context : {"FennicV50AnalyzeView", "CoraxT7v50AnalyzeView"}) {
            for (const char *sentence :
                 {"The log was cut short after %1 replies without its end.",
                  "The device stopped answering. The table shows the entries read so far.",
                  "The device sent no usable spectrum. The chart shows the last complete one.",
                  "The device stopped answering. The chart shows the last complete spectrum."})
                QVERIFY2(family.translate(context, sentence).isEmpty(), sentence);
        }
        QTranslator shared;
        QVERIFY(shared.load(
            QStringLiteral(":/TarvoTranslations/Resources/translations/tarvo_%1.qm").arg(language)));
        FennicTestBench bench;
        bench.device.setEventLog(entry(1500, 16, 0x6064));
        TarvoFblv50AnalyzeView *page = loadedAnalysis(bench);
        QVERIFY(page);
        QVERIFY(QCoreApplication::installTranslator(&shared));
        // The French catalogue is empty on purpose, and an empty one is not
        // installed.
        QCOMPARE(QCoreApplication::installTranslator(&family), !family.isEmpty());
        auto *app = qobject_cast<TarvoFblv50App *>(page->device());
        QSignalSpy batches(app, &TarvoFblv50App::logDataReceived);
        child<QPushButton>(page, "pb_refresh")->click();
        QVERIFY(waitUntil([&] { return batches.count() >= 1; }));
        bench.device.setSilentCommands({CommandEventLog});
        QVERIFY(waitUntil([&] { return !page->isReadingLog(); }));
        const QString shown = text(page, "lbl_logStatus");
        QCoreApplication::removeTranslator(&family);
        QCoreApplication::removeTranslator(&shared);
        QCOMPARE(shown, status);
    }

    void badSpectrumReplies_data()
    {
        QTest::addColumn<QList<QByteArray>>("replies");
        QByteArray garbage("\x05\x06\x07", 3);
        QByteArray block(65, '\x01');
        QTest::newRow("garbage") << QList<QByteArray>{garbage};
        QTest::newRow("blocks without a count") << QList<QByteArray>{block};
        QTest::newRow("count above the limit") << QList<QByteArray>{countReply(8192), block};
        // Blocks past the announced count, never written anywhere.
        QList<QByteArray> outOfRange{countReply(64)};
        for (int i = 0; i < TarvoFblv50AnalyzeView::MaxUnusableReplies; ++i)
            outOfRange << QByteArray(1, char(2 + i)) + QByteArray(64, '\x02');
        QTest::newRow("blocks out of range") << outOfRange;
        // A count below one block (and no power of two) announces no block.
        QTest::newRow("count below a block") << QList<QByteArray>{countReply(20)};
        // Counts between blocks the page drops, over and over.
        QTest::newRow("counts between dropped blocks")
            << QList<QByteArray>{countReply(64), QByteArray(1, char(5)) + QByteArray(64, '\x02')};
    }
    void badSpectrumReplies()
    {
        QFETCH(QList<QByteArray>, replies);
        FennicTestBench bench;
        bench.device.setSpectrumReplies(replies);
        TarvoFblv50AnalyzeView *page = loadedAnalysis(bench);
        QVERIFY(page);
        page->update(QVariant(1));
        const int before = bench.device.requestCount(CommandSpectrum);
        child<QPushButton>(page, "pb_startFft")->click();
        QVERIFY(waitUntil([&] { return !page->isSpectrumRunning() && !page->isSpectrumPending(); }));
        QVERIFY(bench.device.requestCount(CommandSpectrum) - before
                <= 2 * TarvoFblv50AnalyzeView::MaxUnusableReplies);
        QVERIFY(!text(page, "lbl_fftStatus").isEmpty());
        QCOMPARE(text(page, "pb_startFft"), QStringLiteral("Activate"));
        QCOMPARE(page->device()->state(), VelkorDevice::Connected);
    }
};

VELKOR_TEST_MAIN(TestFennicAnalyzeViews)
#include "tst_fennicanalyzeviews.moc"
