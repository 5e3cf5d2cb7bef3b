#include "fennicwiringtest.h"

#include <Fennic/fennicreceiverviews.h>

#include <velkortest.h>

using namespace FennicWiring;

// What the control setup pages write, through the program's window
// ("Radio setup" on the overview): outside the controller's menu the 5.x
// line's two Skip buttons write FunctionSkipped (2500) with their bits
// added to the word the controller reported; every other button of the
// page leads the controller through its menu and writes nothing. The
// helicopter edition's page writes nothing at all.
class TestFennicReceiverWiring : public QObject
{
    Q_OBJECT

    Program program;
    std::unique_ptr<TQMessages::Responder> programBoxes;

    void columns()
    {
        QTest::addColumn<QByteArray>("widget");
        QTest::addColumn<QList<Start>>("start");
        // A write of id with value, or (id 0) no write.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
    }

    void runRow(bool corax)
    {
        QFETCH(QByteArray, widget);
        QFETCH(QList<Start>, start);
        QFETCH(int, id);
        QFETCH(int, value);
        QVERIFY(program.open(corax, "pb_radioSetup"));
        const QByteArray failure = program.check(widget, Click, start, id, value, {});
        QVERIFY2(failure.isEmpty(), failure.constData());
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void cleanupTestCase() { program.close(); }

    void receiverPage_data()
    {
        columns();
        QTest::newRow("throttle skip") << QByteArray("pb_throttleSkip")
                                       << QList<Start>{{2500, 0x02}} << 2500 << 0x16;
        QTest::newRow("throttle skip, other bits kept")
            << QByteArray("pb_throttleSkip") << QList<Start>{{2500, 0x61}} << 2500 << 0x75;
        QTest::newRow("attitude skip") << QByteArray("pb_attitudeControl")
                                       << QList<Start>{{2500, 0x02}} << 2500 << 0x03;
        QTest::newRow("attitude skip, other bits kept")
            << QByteArray("pb_attitudeControl") << QList<Start>{{2500, 0x14}} << 2500 << 0x15;
    }
    void receiverPage()
    {
        runRow(false);
        QCOMPARE(program.page->metaObject()->className(), "Fennicv50ReceiverView");
    }

    // The helicopter edition's scan: its stick command (stick 0 to 1600)
    // and no write.
    void coraxReceiverPage()
    {
        QVERIFY(program.open(true, "pb_radioSetup"));
        QCOMPARE(program.page->metaObject()->className(), "CoraxT7v50ReceiverView");
        const QByteArray failure = program.check("pb_scanInputType", Click, {}, 0, 0,
                                               {QByteArray("02000640")});
        QVERIFY2(failure.isEmpty(), failure.constData());
    }
};

VELKOR_TEST_MAIN(TestFennicReceiverWiring)
#include "tst_fennicreceiverwiring.moc"
