// Writes that belong together (TarvoWizardWriteSet) against a simulated
// controller behind a real port, at the moments a line really has: an
// answer to a read asked before the set comes in while the set's writes
// wait, and the controller refuses a write after such an answer seemed to
// settle it.

#include "tarvotestbench.h"

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvowizardfeedback.h>

#include <velkortest.h>

#include <QSignalSpy>

using namespace TarvoProtocol;

namespace {

// Two ids of the family that no page of this test shows, each between 0
// and 500 and holding 100.
constexpr quint16 First = 1100;
constexpr quint16 Second = 1200;

// A value write as it goes on the wire: 81, the id and the value, each
// two bytes big-endian.
TarvoSimulator::Request writeOf(const char *hex)
{
    return {CommandWriteValue, QByteArray::fromHex(hex)};
}

QList<TarvoSimulator::Request> writes(const TarvoSimulator &device)
{
    QList<TarvoSimulator::Request> found;
    for (const TarvoSimulator::Request &request : beforeBarrier(device)) {
        if (request.command == CommandWriteValue)
            found << request;
    }
    return found;
}

} // namespace

class TestTarvoWizardWriteSet : public QObject
{
    Q_OBJECT

    std::unique_ptr<TarvoTestBench> bench;
    QPointer<TarvoFblv50App> app;

    // The controller holds its value of First now; the program's image
    // still holds 100. A read of First asked now is answered only when the
    // test lets it go.
    bool readOfFirstHeld(int controllerHolds)
    {
        bench->device.setParameter(First, {0, 500, 100, controllerHolds});
        bench->device.setAnswerStyle(TarvoSimulator::Requests::ValueReads,
                                     TarvoSimulator::AnswerStyle::Late);
        bench->device.clearRequests();
        app->requestValue(First, true);
        if (!bench->device.waitForHeldAnswers(1, 20000))
            return false;
        // Only that one: the reads the refusals bring come at once.
        bench->device.setAnswerStyle(TarvoSimulator::Requests::ValueReads,
                                     TarvoSimulator::AnswerStyle::Usual);
        return true;
    }

private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }

    void init()
    {
        bench = std::make_unique<TarvoTestBench>();
        QVERIFY(bench->isOpen());
        bench->device.setParameter(First, {0, 500, 100, 100});
        bench->device.setParameter(Second, {0, 500, 100, 100});
        app = bench->discoverLoaded();
        QVERIFY(app);
    }

    void cleanup()
    {
        bench.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The set's first write waits while the answer to a read asked before
    // it brings the value the controller held before: that settles
    // nothing, so the step that follows the write does not run. The
    // controller refuses the write: the set puts it back, and the step's
    // write never goes out.
    void readOfTheOldValueSettlesNothing()
    {
        QVERIFY(readOfFirstHeld(100));
        TarvoWizardWriteSet set(app);
        QSignalSpy acknowledged(&set, &TarvoWizardWriteSet::acknowledged);
        QSignalSpy refused(&set, &TarvoWizardWriteSet::refused);
        bench->device.setRefusedIds({First});
        bool stepRan = false;
        QVERIFY(set.write({{First, 300}}, [&stepRan](TarvoWizardWriteSet &running) {
            stepRan = true;
            running.write({{Second, 400}});
        }));
        bench->device.releaseLateAnswers();
        QVERIFY(refused.wait(20000));
        QVERIFY(passBarrier(app, 2));
        QCOMPARE(writes(bench->device),
                 (QList<TarvoSimulator::Request>{writeOf("81044C012C"), writeOf("81044C0064")}));
        QVERIFY(!stepRan);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(acknowledged.count(), 0);
        QVERIFY(!set.isRunning());
        QCOMPARE(bench->device.parameter(First).value, 100);
        QCOMPARE(bench->device.parameter(Second).value, 100);
        QCOMPARE(set.held(First), std::optional<int>(100));
    }

    // The answer to a read asked before the set carries the very value the
    // set writes, and so takes the first write for answered; then the
    // controller refuses that write. The refusal still refuses the set:
    // both values are put back, and the set never reports them written.
    void lateRefusalOfAWriteAReadSeemedToSettle()
    {
        QVERIFY(readOfFirstHeld(300));
        TarvoWizardWriteSet set(app);
        QSignalSpy acknowledged(&set, &TarvoWizardWriteSet::acknowledged);
        QSignalSpy refused(&set, &TarvoWizardWriteSet::refused);
        bench->device.setRefusedIds({First});
        QVERIFY(set.write({{First, 300}, {Second, 400}}));
        bench->device.releaseLateAnswers();
        QVERIFY(QTest::qWaitFor([&] { return !refused.isEmpty() || !acknowledged.isEmpty(); }, 20000));
        QVERIFY(passBarrier(app, 2));
        QCOMPARE(writes(bench->device),
                 (QList<TarvoSimulator::Request>{writeOf("81044C012C"), writeOf("8104B00190"),
                                                 writeOf("81044C0064"), writeOf("8104B00064")}));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(acknowledged.count(), 0);
        QVERIFY(!set.isRunning());
        // The controller kept its own of First (it refused both writes)
        // and holds Second as before the set.
        QCOMPARE(bench->device.parameter(First).value, 300);
        QCOMPARE(bench->device.parameter(Second).value, 100);
        QCOMPARE(set.held(First), std::optional<int>(300));
        QCOMPARE(set.held(Second), std::optional<int>(100));
    }
};

VELKOR_TEST_MAIN(TestTarvoWizardWriteSet)
#include "tst_tarvowizardwriteset.moc"
