// The adapter's answers on request, asked directly (without a line):
// refusals per command and silence after a number of answers, each only
// when a test chose it.
#include "zephlinksimulator.h"

#include <QtTest>
#include <velkortest.h>

class TestZephlinkSimulator : public QObject
{
    Q_OBJECT

private slots:
    void refusalPerCommand()
    {
        ZephlinkSimulator adapter;
        adapter.setFault(ZephlinkSimulator::Refusal, "AT+ZLKSAVE");
        QCOMPARE(adapter.answerCommand("AT+ZLKSAVE"), QByteArray("ER+ZLKSAVE!"));
        QCOMPARE(adapter.saveCount(), 0);
        // Other commands answer as usual.
        QVERIFY(adapter.answerCommand("AT+ZLKINFO?").startsWith("OK+ZLKINFO:"));
        adapter.setFault(ZephlinkSimulator::NoFault, "AT+ZLKSAVE");
        QCOMPARE(adapter.answerCommand("AT+ZLKSAVE"), QByteArray("OK+ZLKSAVE!"));
        QCOMPARE(adapter.saveCount(), 1);
    }

    void silenceAfterAnswers()
    {
        ZephlinkSimulator adapter;
        adapter.setAnswerLimit(2);
        QVERIFY(!adapter.answerCommand("AT+ZLKINFO?").isEmpty());
        QVERIFY(!adapter.answerCommand("AT+ZLKVERS?").isEmpty());
        QVERIFY(adapter.answerCommand("AT+ZLKINFO?").isEmpty());
        QVERIFY(adapter.answerCommand("AT+ZLKSAVE").isEmpty());
        // Silent commands are still received.
        QCOMPARE(adapter.commandCount("AT+ZLKINFO?"), 2);
        adapter.setAnswerLimit(-1);
        QVERIFY(!adapter.answerCommand("AT+ZLKINFO?").isEmpty());
    }
};

VELKOR_TEST_CORE_MAIN(TestZephlinkSimulator)
#include "tst_zephlinksimulator.moc"
