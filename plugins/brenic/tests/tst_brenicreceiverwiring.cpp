#include "brenicwiring.h"

#include <velkortest.h>

// Which parameter each value widget of the Brenic receiver pages (firmware
// 5.4, 5.6 and 5.7) writes, as the user meets the pages (BrenicWiring):
// each row acts on one widget once and expects exactly the write it names.
class TestBrenicReceiverWiring : public QObject, protected BrenicWiring
{
    Q_OBJECT

private slots:
    void initTestCase() { initialise(); }
    void cleanupTestCase() { endProgram(); }

    // "Control setup" of firmware 5.7 and 5.8: the SYS port's device and
    // the IO2 port's ESC make one value, 5000 (output in the high byte,
    // input in the low one); the capacity correction is 5010. SRXL (2000 =
    // 5) opens the SYS port's step, SBUS2 (12) the IO2 port's.
    void receiver57_data()
    {
        columns();
        const QList<Request> only;
        const QString sys = QStringLiteral("pb_go_telemetry_out");
        const QString io2 = QStringLiteral("pb_go_telemetry_in");
        QTest::newRow("SYS HOTT") << Values{{2000, 5}, {5000, 0x0000}} << sys << "rb_hott" << "click" << 5000 << 0x0400 << only;
        QTest::newRow("SYS Vexaro ESC, input Kosmik") << Values{{2000, 5}, {5000, 0x0009}} << sys << "radioButton_10" << "click" << 5000 << 0x0109 << only;
        QTest::newRow("SYS standard, input HW V4") << Values{{2000, 5}, {5000, 0x0401}} << sys << "radioButton_12" << "click" << 5000 << 0x0001 << only;
        QTest::newRow("IO2 none, output HOTT") << Values{{2000, 12}, {5000, 0x0401}} << io2 << "radioButton" << "click" << 5000 << 0x0400 << only;
        QTest::newRow("IO2 Hobbywing V4") << Values{{2000, 12}, {5000, 0x0000}} << io2 << "radioButton_2" << "click" << 5000 << 0x0001 << only;
        QTest::newRow("IO2 HW V5, output HOTT") << Values{{2000, 12}, {5000, 0x0400}} << io2 << "radioButton_6" << "click" << 5000 << 0x0402 << only;
        QTest::newRow("IO2 Jive") << Values{{2000, 12}, {5000, 0x0000}} << io2 << "radioButton_3" << "click" << 5000 << 0x0008 << only;
        QTest::newRow("IO2 Kosmik, output Vexaro") << Values{{2000, 12}, {5000, 0x0100}} << io2 << "radioButton_5" << "click" << 5000 << 0x0109 << only;
        QTest::newRow("IO2 YGE") << Values{{2000, 12}, {5000, 0x0000}} << io2 << "radioButton_7" << "click" << 5000 << 0x000C << only;
        QTest::newRow("IO2 UnSc") << Values{{2000, 12}, {5000, 0x0000}} << io2 << "radioButton_4" << "click" << 5000 << 0x0010 << only;
        QTest::newRow("IO2 capacity +") << Values{{2000, 12}} << io2 << "ab_telemetry_ampgain" << "+" << 5010 << Shown << only;
        QTest::newRow("IO2 capacity -") << Values{{2000, 12}} << io2 << "ab_telemetry_ampgain" << "-" << 5010 << Shown << only;
    }
    void receiver57() { receiver(7, "Brenicv57ReceiverView"); }

    // "Control setup" of firmware 5.6: the same value, the 5.6 devices.
    // SBus (2000 = 4) opens the output's step, SRXL2 (9) the input's.
    void receiver56_data()
    {
        columns();
        const QList<Request> only;
        const QString out = QStringLiteral("pb_go_telemetry_out");
        const QString in = QStringLiteral("pb_go_telemetry_in");
        QTest::newRow("output HOTT, input HW V5") << Values{{2000, 4}, {5000, 0x0002}} << out << "radioButton_11" << "click" << 5000 << 0x0402 << only;
        QTest::newRow("output S.Port") << Values{{2000, 4}, {5000, 0x0000}} << out << "radioButton_10" << "click" << 5000 << 0x0100 << only;
        QTest::newRow("output none, input Kosmik") << Values{{2000, 4}, {5000, 0x0409}} << out << "radioButton_12" << "click" << 5000 << 0x0009 << only;
        QTest::newRow("input none, output HOTT") << Values{{2000, 9}, {5000, 0x0409}} << in << "radioButton" << "click" << 5000 << 0x0400 << only;
        QTest::newRow("input Hobbywing V4") << Values{{2000, 9}, {5000, 0x0000}} << in << "radioButton_2" << "click" << 5000 << 0x0001 << only;
        QTest::newRow("input Hobbywing V5") << Values{{2000, 9}, {5000, 0x0000}} << in << "radioButton_6" << "click" << 5000 << 0x0002 << only;
        QTest::newRow("input Jive, output S.Port") << Values{{2000, 9}, {5000, 0x0100}} << in << "radioButton_3" << "click" << 5000 << 0x0108 << only;
        QTest::newRow("input Kosmik") << Values{{2000, 9}, {5000, 0x0000}} << in << "radioButton_5" << "click" << 5000 << 0x0009 << only;
        QTest::newRow("input UnSc") << Values{{2000, 9}, {5000, 0x0000}} << in << "radioButton_4" << "click" << 5000 << 0x0010 << only;
        QTest::newRow("capacity +") << Values{{2000, 9}} << in << "ab_telemetry_ampgain" << "+" << 5010 << Shown << only;
        QTest::newRow("capacity -") << Values{{2000, 9}} << in << "ab_telemetry_ampgain" << "-" << 5010 << Shown << only;
    }
    void receiver56() { receiver(6, "Brenicv56ReceiverView"); }

    // "Control setup" of firmware 5.4 and 5.5: one ESC type, the whole of
    // 5000. SRXL2 (2000 = 9) opens the telemetry step.
    void receiver54_data()
    {
        columns();
        const QList<Request> only;
        const QString tel = QStringLiteral("pb_telemetry");
        QTest::newRow("none") << Values{{2000, 9}, {5000, 9}} << tel << "radioButton" << "click" << 5000 << 0 << only;
        QTest::newRow("Hobbywing V4") << Values{{2000, 9}, {5000, 0}} << tel << "radioButton_2" << "click" << 5000 << 1 << only;
        QTest::newRow("Hobbywing V5") << Values{{2000, 9}, {5000, 0}} << tel << "radioButton_6" << "click" << 5000 << 2 << only;
        QTest::newRow("Jive") << Values{{2000, 9}, {5000, 0}} << tel << "radioButton_3" << "click" << 5000 << 8 << only;
        QTest::newRow("Kosmik") << Values{{2000, 9}, {5000, 0}} << tel << "radioButton_5" << "click" << 5000 << 9 << only;
        QTest::newRow("UnSc") << Values{{2000, 9}, {5000, 0}} << tel << "radioButton_4" << "click" << 5000 << 16 << only;
        QTest::newRow("capacity +") << Values{{2000, 9}} << tel << "ab_telemetry_ampgain" << "+" << 5010 << Shown << only;
        QTest::newRow("capacity -") << Values{{2000, 9}} << tel << "ab_telemetry_ampgain" << "-" << 5010 << Shown << only;
    }
    void receiver54() { receiver(4, "Brenicv54ReceiverView"); }
};

VELKOR_TEST_MAIN(TestBrenicReceiverWiring)
#include "tst_brenicreceiverwiring.moc"
