// The test main's warning guard (testsupport/include/velkorwarningguard.h)
// on a test of its own (probes/warningguardprobe.cpp), run one function at
// a time: a page slot whose name its binding does not hold fails the
// function it is said in, such a warning on another thread fails the run,
// and a test without one passes as before.
#include <QProcess>

#include <velkortest.h>

class TestWarningGuard : public QObject
{
    Q_OBJECT
private slots:
    void guardedRuns_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("every name bound")
            << "boundName" << 0 << "PASS   : WarningGuardProbe::boundName()";
        QTest::newRow("a name unbound")
            << "unboundName" << 1
            << "FAIL!  : WarningGuardProbe::unboundName() a warning of velkor.binding fails the "
               "test: VelkorParameterBinding: GuardedPage hands ab_pitch on to its binding, "
               "which holds no widget of that name: the control sends nothing";
        QTest::newRow("on another thread")
            << "warningOnAnotherThread" << 1
            << "FAIL!  : a warning of velkor.binding outside the test functions fails the run: "
               "said on another thread";
        QTest::newRow("other warnings")
            << "otherWarnings" << 0 << "PASS   : WarningGuardProbe::otherWarnings()";
    }
    void guardedRuns()
    {
        QFETCH(QString, function);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QStringLiteral(VELKOR_WARNING_GUARD_PROBE), {function});
        QVERIFY2(probe.waitForFinished(60000), qPrintable(probe.errorString()));
        const QString output = QString::fromLocal8Bit(probe.readAll());
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY2(output.contains(said), qPrintable(output));
        QCOMPARE(probe.exitCode(), exitCode);
    }
};

VELKOR_TEST_MAIN(TestWarningGuard)
#include "tst_warningguard.moc"
