/*
 * Exercises VelkorStepStack, which maps steps onto the pages of a QStackedWidget and speaks
 * through the signals of the view it was given. Two paths are kept apart: update() moves the stack
 * and reports which of Previous and Next should be visible, while nextStep() and previousStep()
 * only emit menuLayerUpdated with the step they want. The tests drive the helper through a small
 * page or directly on a plain view, then read the stack's index and the recorded signals.
 */
#include <Velkor/velkorstepstack.h>
#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>

#include <QLabel>
#include <QStackedWidget>

#include <velkortest.h>

namespace {

// A page of three steps, forwarding to the helper as every such page does.
class StepPage : public VelkorView
{
public:
    StepPage()
        : VelkorView(nullptr)
    {
        // The page owns the stack as its child. The steps member is destroyed before the base
        // class deletes its children, so here the helper goes first; withoutStack() covers the
        // other order.
        stack = new QStackedWidget(this);
        for (int i = 0; i < 3; ++i)
            stack->addWidget(new QLabel(QString::number(i)));
        steps.setStack(this, stack);
    }
    void nextStep() override { steps.nextStep(); }
    void previousStep() override { steps.previousStep(); }
    // The helper's bool result is dropped here, so tests that need to know whether a step was
    // accepted call steps.update() directly.
    void update(const QVariant &data) override { steps.update(data); }
    using VelkorView::update;

    QStackedWidget *stack;
    VelkorStepStack steps;
};

} // namespace

// Each test builds its own page and helper, so no step, limit or offset carries over from one test
// or data row to the next.
class TestVelkorStepStack : public QObject
{
    Q_OBJECT
private slots:
    void update_data()
    {
        QTest::addColumn<QVariant>("step");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::newRow("first") << QVariant(0) << 0 << true << false << true;
        // The stack already stands on page 1 in this row, yet both signals are still expected: the
        // report follows an accepted step, not a change of page.
        QTest::newRow("middle") << QVariant(1) << 1 << true << true << true;
        QTest::newRow("last") << QVariant(2) << 2 << true << true << false;
        // A refused step leaves the stack on page 1, where update() put it beforehand. The two
        // button columns are fillers in such rows, as nothing is reported.
        QTest::newRow("beyond") << QVariant(3) << 1 << false << false << false;
        QTest::newRow("negative") << QVariant(-1) << 1 << false << false << false;
        // Text that is no number converts to 0, so an unchecked conversion would show step 0;
        // staying on 1 proves the refusal.
        QTest::newRow("no number") << QVariant(QStringLiteral("two")) << 1 << false << false
                                   << false;
    }

    void update()
    {
        QFETCH(QVariant, step);
        QFETCH(int, shown);
        QFETCH(bool, reported);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        StepPage page;
        page.stack->setCurrentIndex(1);
        QSignalSpy previousVisible(&page, &VelkorView::previousButtonVisible);
        QSignalSpy nextVisible(&page, &VelkorView::nextButtonVisible);
        page.update(step);
        QCOMPARE(page.stack->currentIndex(), shown);
        QCOMPARE(page.steps.current(), shown);
        QCOMPARE(previousVisible.count(), reported ? 1 : 0);
        QCOMPARE(nextVisible.count(), reported ? 1 : 0);
        if (reported) {
            QCOMPARE(previousVisible.first().at(0).toBool(), previous);
            QCOMPARE(nextVisible.first().at(0).toBool(), next);
        }
    }

    void neighboursAreAskedFor()
    {
        StepPage page;
        QCOMPARE(page.steps.count(), 3);
        QSignalSpy layers(&page, &VelkorView::menuLayerUpdated);
        page.previousStep();
        QVERIFY(layers.isEmpty());
        page.nextStep();
        // Asking is all: the window answers with update().
        QCOMPARE(layers.takeFirst().at(0).toInt(), 1);
        QCOMPARE(page.stack->currentIndex(), 0);
        // From the last step, 2, Next asks for nothing and Previous asks for 2 - 1 = 1. The
        // takeFirst() calls empty the spy, so each check sees only the latest request.
        page.update(QVariant(2));
        page.nextStep();
        QVERIFY(layers.isEmpty());
        page.previousStep();
        QCOMPARE(layers.takeFirst().at(0).toInt(), 1);
    }

    // A stack of five steps, of which a page offers the first ones and
    // lets Next lead up to a step.
    void limits_data()
    {
        QTest::addColumn<int>("stepLimit");
        QTest::addColumn<int>("nextLimit");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("next");      // nextButtonVisible, when shown
        QTest::addColumn<bool>("nextAsks");  // nextStep() asks for step + 1
        // A limit of -1 means none: of five steps, 3 still has 4 after it.
        QTest::newRow("no limits") << -1 << -1 << 3 << true << true << true;
        QTest::newRow("last offered") << 3 << -1 << 2 << true << false << false;
        QTest::newRow("not offered") << 3 << -1 << 3 << false << false << false;
        QTest::newRow("before next limit") << -1 << 1 << 0 << true << true << true;
        QTest::newRow("at next limit") << -1 << 1 << 1 << true << false << false;
        // The next limit holds back only Next; update() still shows step 3, although it lies past
        // 1.
        QTest::newRow("past next limit") << -1 << 1 << 3 << true << false << false;
        // The tighter limit wins: step 1 is below the next limit of 4, but it is the last of the
        // two steps offered.
        QTest::newRow("next limit beyond offered") << 2 << 4 << 1 << true << false << false;
    }

    void limits()
    {
        QFETCH(int, stepLimit);
        QFETCH(int, nextLimit);
        QFETCH(int, step);
        QFETCH(bool, shown);
        QFETCH(bool, next);
        QFETCH(bool, nextAsks);
        VelkorView page(nullptr);
        auto *stack = new QStackedWidget(&page);
        for (int i = 0; i < 5; ++i)
            stack->addWidget(new QWidget);
        VelkorStepStack steps(&page, stack);
        steps.setStepLimit(stepLimit);
        steps.setNextLimit(nextLimit);
        QCOMPARE(steps.count(), stepLimit < 0 ? 5 : stepLimit);
        QSignalSpy nextVisible(&page, &VelkorView::nextButtonVisible);
        QSignalSpy previousVisible(&page, &VelkorView::previousButtonVisible);
        QCOMPARE(steps.update(QVariant(step)), shown);
        QCOMPARE(nextVisible.count(), shown ? 1 : 0);
        if (!shown)
            return;
        QCOMPARE(stack->currentIndex(), step);
        QCOMPARE(nextVisible.first().at(0).toBool(), next);
        QCOMPARE(previousVisible.first().at(0).toBool(), step != 0);
        QSignalSpy layers(&page, &VelkorView::menuLayerUpdated);
        steps.nextStep();
        QCOMPARE(layers.count(), nextAsks ? 1 : 0);
        // The stack has not moved since Next asked, so Previous still counts from the same step.
        // Without limits at step 3, Next asks for 4 and Previous then for 2, two signals in all.
        const int asked = layers.count();
        steps.previousStep();
        QCOMPARE(layers.count(), step > 0 ? asked + 1 : asked);
        if (step > 0)
            QCOMPARE(layers.last().at(0).toInt(), step - 1);
    }

    // Step i on stack page i + offset: the pages before it are never steps.
    void pageOffset()
    {
        StepPage page;
        // Three pages with an offset of 1 leave steps 0 and 1, on pages 1 and 2.
        page.steps.setPageOffset(1);
        QCOMPARE(page.steps.count(), 2);
        // The stack's first page is no step: Next and Previous stay quiet.
        QCOMPARE(page.steps.current(), -1);
        QSignalSpy layers(&page, &VelkorView::menuLayerUpdated);
        QSignalSpy previousVisible(&page, &VelkorView::previousButtonVisible);
        QSignalSpy nextVisible(&page, &VelkorView::nextButtonVisible);
        page.nextStep();
        page.previousStep();
        QCOMPARE(layers.count(), 0);

        QVERIFY(page.steps.update(QVariant(0)));
        QCOMPARE(page.stack->currentIndex(), 1);
        QCOMPARE(page.steps.current(), 0);
        QCOMPARE(previousVisible.constLast().at(0).toBool(), false);
        QCOMPARE(nextVisible.constLast().at(0).toBool(), true);
        page.nextStep();
        page.previousStep();
        // Only Next has asked, as step 0 has no step before it although page 0 exists. The signal
        // carries the step, 1, not its page, 2.
        QCOMPARE(layers.count(), 1);
        QCOMPARE(layers.constLast().at(0).toInt(), 1);

        QVERIFY(page.steps.update(QVariant(1)));
        QCOMPARE(page.stack->currentIndex(), 2);
        QCOMPARE(previousVisible.constLast().at(0).toBool(), true);
        QCOMPARE(nextVisible.constLast().at(0).toBool(), false);
        page.nextStep();
        page.previousStep();
        QCOMPARE(layers.count(), 2);
        QCOMPARE(layers.constLast().at(0).toInt(), 0);

        // Beyond the last step: nothing changes.
        QVERIFY(!page.steps.update(QVariant(2)));
        QCOMPARE(page.stack->currentIndex(), 2);
    }

    void withoutStack()
    {
        VelkorView page(nullptr);
        VelkorStepStack steps;
        QSignalSpy layers(&page, &VelkorView::menuLayerUpdated);
        steps.nextStep();
        steps.previousStep();
        QVERIFY(!steps.update(QVariant(0)));
        QCOMPARE(steps.count(), 0);
        QCOMPARE(steps.current(), -1);
        // A stack that goes before the helper leaves it harmless.
        auto *stack = new QStackedWidget(&page);
        stack->addWidget(new QWidget);
        stack->addWidget(new QWidget);
        steps.setStack(&page, stack);
        steps.nextStep();
        QCOMPARE(layers.count(), 1);
        // Deleting the stack also takes it out of the page's children, so it is not deleted twice.
        // The count below stays at 1 because the helper no longer asks for anything.
        delete stack;
        steps.nextStep();
        QVERIFY(!steps.update(QVariant(1)));
        QCOMPARE(layers.count(), 1);
    }
};

VELKOR_TEST_MAIN(TestVelkorStepStack)
#include "tst_velkorstepstack.moc"
