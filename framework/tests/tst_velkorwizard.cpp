#include <Velkor/velkorview.h>
#include <Velkor/velkorwizard.h>

#include <TQWidgets/tqstackbutton.h>

#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <velkortest.h>

namespace {

using Rules = VelkorWizardRules;
using MenuPoint = VelkorWizardSteps::MenuPoint;

// A wizard of twelve steps laid out as the Tarvo one: a home step (2, 0),
// steps entering (2, 1) to (2, 12) with point 4 never used, step 2 only
// without a tail motor, step 8 entering (3, 0) while its inner stack shows
// page 1, and step 9 checking a radio button with its signals blocked once
// its point was entered.
class WizardPage : public VelkorView
{
public:
    WizardPage()
        : VelkorView(nullptr)
    {
        stack = new QStackedWidget(this);
        for (int i = 0; i < 12; ++i)
            stack->addWidget(new QLabel(QString::number(i)));
        inner = new QStackedWidget(this);
        inner->addWidget(new QWidget);
        inner->addWidget(new QWidget);
        gear = new QStackedWidget(this);
        for (int i = 0; i < 3; ++i)
            gear->addWidget(new QWidget);
        neutral = new QRadioButton(this);
        neutral->setAutoExclusive(false);
        clicks = 0;
        QObject::connect(neutral, &QRadioButton::toggled, [this] { ++clicks; });
        QObject::connect(stack, &QStackedWidget::currentChanged,
                         [this](int index) { steps.pageChanged(index); });
        steps.setStack(this, stack);
        steps.setMenu([this](MenuPoint p) { sent << QStringLiteral("enter %1,%2").arg(p.first).arg(p.second); },
                      [this] { sent << QStringLiteral("leave"); });
        QList<VelkorWizardSteps::Step> table{VelkorWizardSteps::home({2, 0})};
        for (int page = 1; page < 12; ++page) {
            const int point = page < 4 ? page : page + 1;
            if (page == 2)
                table << VelkorWizardSteps::enterWhile({2, point}, [this] { return !tailMotor; });
            else
                table << VelkorWizardSteps::enter({2, point});
        }
        steps.setSteps(table);
        steps.setSkipRule([this](int step) { return tailMotor && step == 2; });
        steps.setInnerPoint(8, inner, 1, {3, 0});
        steps.setEnteredHook(9, [this] {
            const QSignalBlocker blocker(neutral);
            neutral->setChecked(true);
        });
        steps.addInnerStack(inner);
        steps.addInnerStack(gear);
    }
    void nextStep() override { steps.nextStep(); }
    void previousStep() override { steps.previousStep(); }
    void update(const QVariant &data) override { steps.update(data); }
    using VelkorView::update;

    // Shows page n without the helper's update (as a form switching pages).
    void show(int n)
    {
        stack->setCurrentIndex(n);
    }

    QStackedWidget *stack;
    QStackedWidget *inner;
    QStackedWidget *gear;
    QRadioButton *neutral;
    int clicks;
    bool tailMotor = false;
    QStringList sent;
    VelkorWizardSteps steps;
};

} // namespace

class TestVelkorWizard : public QObject
{
    Q_OBJECT
private slots:
    // Stick sides -----------------------------------------------------------

    void sides_data()
    {
        QTest::addColumn<int>("stick");
        QTest::addColumn<int>("side"); // 1 positive, -1 negative
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("text");
        const QString white = "background-color: rgb(255, 255, 255)";
        const QString cyan = "background-color: rgb(0, 100, 100)";
        QTest::newRow("+100") << 100 << 1 << white << "word";
        QTest::newRow("+101") << 101 << 1 << cyan << "Increase!";
        QTest::newRow("+1597") << 1597 << 1 << cyan << "Increase!";
        QTest::newRow("+1598") << 1598 << 1 << "background-color: rgb(0, 0, 255)" << "OK";
        QTest::newRow("+32767") << 32767 << 1 << "background-color: rgb(0, 0, 255)" << "OK";
        QTest::newRow("-1600 on positive") << -1600 << 1 << white << "word";
        QTest::newRow("-100") << -100 << -1 << white << "word";
        QTest::newRow("-101") << -101 << -1 << cyan << "Increase!";
        QTest::newRow("-1597") << -1597 << -1 << cyan << "Increase!";
        QTest::newRow("-1598") << -1598 << -1 << "background-color: rgb(255, 0, 0)" << "OK";
        QTest::newRow("-32768") << -32768 << -1 << "background-color: rgb(255, 0, 0)" << "OK";
        QTest::newRow("1600 on negative") << 1600 << -1 << white << "word";
    }
    void sides()
    {
        QFETCH(int, stick);
        QFETCH(int, side);
        QFETCH(QString, style);
        QFETCH(QString, text);
        const Rules::Side s = side > 0 ? Rules::Side::Positive : Rules::Side::Negative;
        const Rules::Reach reach = Rules::reach(stick, s);
        QCOMPARE(Rules::sideStyle(reach, s), style);
        QCOMPARE(Rules::sideText(reach, "word", "Increase!"), text);
    }

    // Orientation -----------------------------------------------------------

    void orientation_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("minus");
        QTest::addColumn<int>("plus");
        QTest::newRow("-1") << -1 << 7 << 6 << 0;
        QTest::newRow("0") << 0 << 0 << 7 << 1;
        QTest::newRow("7") << 7 << 7 << 6 << 0;
        QTest::newRow("8") << 8 << 0 << 7 << 1;
        QTest::newRow("9") << 9 << 1 << 0 << 2;
        QTest::newRow("-9") << -9 << 7 << 6 << 0;
        QTest::newRow("INT_MIN") << INT_MIN << 0 << 7 << 1;
        QTest::newRow("INT_MAX") << INT_MAX << 7 << 6 << 0;
    }
    void orientation()
    {
        QFETCH(int, value);
        QFETCH(int, shown);
        QFETCH(int, minus);
        QFETCH(int, plus);
        QCOMPARE(Rules::orientationIndex(value), shown);
        QCOMPARE(Rules::orientationStep(value, -1), minus);
        QCOMPARE(Rules::orientationStep(value, 1), plus);
    }

    // Tail throw ------------------------------------------------------------

    void throwPlacement_data()
    {
        QTest::addColumn<int>("direction"); // 99: unknown
        QTest::addColumn<int>("limit0");    // button: 0 none, 1 left, 2 right
        QTest::addColumn<int>("limit1");
        QTest::newRow("normal") << 1 << 2 << 1;
        QTest::newRow("inverted") << -1 << 1 << 2;
        QTest::newRow("zero") << 0 << 0 << 0;
        QTest::newRow("two") << 2 << 0 << 0;
        QTest::newRow("unknown") << 99 << 0 << 0;
    }
    void throwPlacement()
    {
        QFETCH(int, direction);
        QFETCH(int, limit0);
        QFETCH(int, limit1);
        const std::optional<int> dir = direction == 99 ? std::nullopt : std::optional<int>(direction);
        QCOMPARE(int(Rules::throwButton(0, dir)), limit0);
        QCOMPARE(int(Rules::throwButton(1, dir)), limit1);
        QCOMPARE(int(Rules::throwButton(2, dir)), 0);
        // Each button writes the limit it shows.
        for (auto button : {Rules::ThrowButton::Left, Rules::ThrowButton::Right}) {
            const int limit = Rules::throwLimit(button, dir);
            const int expected = int(button) == limit0 ? 0 : int(button) == limit1 ? 1 : -1;
            QCOMPARE(limit, expected);
        }
        QCOMPARE(Rules::throwLimit(Rules::ThrowButton::None, dir), -1);
    }

    // Rudder rate -----------------------------------------------------------

    void rudderRate_data()
    {
        QTest::addColumn<int>("pulse");
        QTest::addColumn<int>("cap");
        QTest::addColumn<int>("rate"); // -1: unknown
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("reset");
        QTest::newRow("760, 560 Hz") << 760 << 333 << 560 << 560 << false;
        QTest::newRow("1520, 560 Hz") << 1520 << 333 << 560 << 333 << true;
        QTest::newRow("1520, 334 Hz") << 1520 << 333 << 334 << 333 << true;
        QTest::newRow("960, 333 Hz") << 960 << 333 << 333 << 333 << false;
        QTest::newRow("1520, unknown") << 1520 << 333 << -1 << 333 << false;
        QTest::newRow("other cap, 400 Hz") << 1520 << 400 << 400 << 400 << false;
        QTest::newRow("other cap, 401 Hz") << 1520 << 400 << 401 << 400 << true;
    }
    void rudderRate()
    {
        QFETCH(int, pulse);
        QFETCH(int, cap);
        QFETCH(int, rate);
        QFETCH(int, maximum);
        QFETCH(bool, reset);
        QCOMPARE(Rules::rudderRateMaximum(pulse, cap), maximum);
        const std::optional<int> held = rate < 0 ? std::nullopt : std::optional<int>(rate);
        QCOMPARE(Rules::rudderRateNeedsReset(pulse, held, cap), reset);
    }

    // Steps -----------------------------------------------------------------

    // init from each remembered point: the enter request and the point left.
    void initFromPoints_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("point");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("(0,0)") << 0 << 0 << QStringList();
        QTest::newRow("(2,0)") << 2 << 0 << QStringList();
        QTest::newRow("(3,0)") << 3 << 0 << QStringList();
        QTest::newRow("(2,13)") << 2 << 13 << QStringList{"enter 2,0"};
        QTest::newRow("(2,7)") << 2 << 7 << QStringList{"enter 2,0"};
    }
    void initFromPoints()
    {
        QFETCH(int, type);
        QFETCH(int, point);
        QFETCH(QStringList, sent);
        WizardPage page;
        page.inner->setCurrentIndex(1);
        page.gear->setCurrentIndex(2);
        page.steps.setMenuPoint({type, point});
        page.steps.init(true);
        QCOMPARE(page.sent, sent);
        QCOMPARE(page.steps.menuPoint(), MenuPoint(2, 13));
        QCOMPARE(page.inner->currentIndex(), 0);
        QCOMPARE(page.gear->currentIndex(), 0);
        // Not on show: the remembered point and the controller stay as they are.
        page.sent.clear();
        page.steps.setMenuPoint({2, 7});
        page.steps.init(false);
        QVERIFY(page.sent.isEmpty());
        QCOMPARE(page.steps.menuPoint(), MenuPoint(2, 7));
    }

    void pageChanges()
    {
        WizardPage page;
        page.steps.init(true);
        // From the sentinel every step enters its point, once.
        page.update(QVariant(0));
        page.show(1);
        page.show(1);
        page.show(4);
        page.show(5);
        QCOMPARE(page.sent, (QStringList{"enter 2,0", "enter 2,1", "enter 2,5", "enter 2,6"}));
        // The home step from another point of the menu; not from (3, 0).
        page.sent.clear();
        page.show(0);
        QCOMPARE(page.sent, (QStringList{"enter 2,0"}));
        page.steps.setMenuPoint({3, 0});
        page.sent.clear();
        page.show(1);
        page.show(0);
        QCOMPARE(page.sent, (QStringList{"enter 2,1", "enter 2,0"}));
        page.steps.setMenuPoint({3, 0});
        page.show(3);
        page.sent.clear();
        page.steps.setMenuPoint({3, 0});
        page.show(0);
        QVERIFY(page.sent.isEmpty());
        // A page beyond the table leaves the menu.
        page.sent.clear();
        page.steps.pageChanged(12);
        page.steps.pageChanged(-1);
        QCOMPARE(page.sent, (QStringList{"leave", "leave"}));
        QCOMPARE(page.steps.menuPoint().first, 0);
    }

    void tailMotorSkip()
    {
        WizardPage page;
        page.tailMotor = true;
        QSignalSpy layers(&page, &VelkorView::menuLayerUpdated);
        page.update(QVariant(1));
        page.nextStep();
        QCOMPARE(layers.takeFirst().at(0).toInt(), 3);
        page.update(QVariant(3));
        page.previousStep();
        QCOMPARE(layers.takeFirst().at(0).toInt(), 1);
        // Picked directly the step shows, but sends nothing and keeps the point.
        page.update(QVariant(1));
        page.sent.clear();
        page.update(QVariant(2));
        QCOMPARE(page.stack->currentIndex(), 2);
        QVERIFY(page.sent.isEmpty());
        QCOMPARE(page.steps.menuPoint(), MenuPoint(2, 1));
        page.update(QVariant(1));
        QVERIFY(page.sent.isEmpty());
        // Without the motor both move by one.
        page.tailMotor = false;
        page.nextStep();
        QCOMPARE(layers.takeFirst().at(0).toInt(), 2);
        page.update(QVariant(11));
        page.nextStep();
        page.update(QVariant(0));
        page.previousStep();
        QVERIFY(layers.isEmpty());
    }

    void innerPoint()
    {
        WizardPage page;
        page.steps.init(true);
        page.update(QVariant(8));
        QCOMPARE(page.sent.last(), QStringLiteral("enter 2,9"));
        page.sent.clear();
        page.steps.advance(page.inner);
        QCOMPARE(page.inner->currentIndex(), 1);
        page.steps.advance(page.inner);
        page.steps.advance(page.inner);
        QCOMPARE(page.sent, (QStringList{"enter 3,0", "enter 2,9", "enter 3,0"}));
        // Shown again while the trim page is up: (3, 0).
        page.update(QVariant(7));
        page.sent.clear();
        page.update(QVariant(8));
        QCOMPARE(page.sent, QStringList{"enter 3,0"});
        // A gear stack of no step only turns.
        page.sent.clear();
        page.steps.advance(page.gear);
        page.steps.advance(page.gear);
        page.steps.advance(page.gear);
        QCOMPARE(page.gear->currentIndex(), 0);
        QVERIFY(page.sent.isEmpty());
        page.steps.resetStacks();
        QCOMPARE(page.inner->currentIndex(), 0);
    }

    void enteredHook()
    {
        WizardPage page;
        page.steps.init(true);
        page.update(QVariant(9));
        QVERIFY(page.neutral->isChecked());
        QCOMPARE(page.clicks, 0);
        // Already remembered: the hook does not run again.
        page.neutral->setChecked(false);
        page.update(QVariant(9));
        QVERIFY(!page.neutral->isChecked());
    }

    void exitAndLeave()
    {
        WizardPage page;
        page.steps.init(true);
        page.update(QVariant(5));
        QVERIFY(page.steps.isInMenu());
        page.sent.clear();
        QVERIFY(page.steps.leaveMenu());
        QVERIFY(!page.steps.leaveMenu());
        QCOMPARE(page.sent, QStringList{"leave"});
        // After the exit button the controller is not held in a point.
        page.steps.init(true);
        page.update(QVariant(11));
        page.steps.exitWizard();
        QCOMPARE(page.steps.menuPoint(), MenuPoint(2, 13));
        page.sent.clear();
        QVERIFY(!page.steps.leaveMenu());
        QVERIFY(page.sent.isEmpty());
        // Opening again enters the home point twice, as init and step A do.
        page.steps.init(true);
        page.update(QVariant(0));
        QCOMPARE(page.sent, (QStringList{"enter 2,0", "enter 2,0"}));
    }

    // The older edition's table: steps without a point leave the menu on
    // every change, the step shown is not entered again, a negative row
    // still reports the buttons, and the exit button hands the controller
    // to the overview with the point kept.
    void olderEdition()
    {
        WizardPage page;
        QList<VelkorWizardSteps::Step> table;
        for (int step = 0; step < 12; ++step)
            table << (step < 4 || step == 5 ? VelkorWizardSteps::leave()
                                            : VelkorWizardSteps::enter({2, step + 1}));
        page.steps.setSteps(table);
        page.steps.setSkipRule({});
        page.steps.setEnterShownStep(false);
        page.steps.setReportNegativeStep(true);
        QSignalSpy previous(&page, &VelkorView::previousButtonVisible);
        QSignalSpy next(&page, &VelkorView::nextButtonVisible);
        page.update(QVariant(0));
        QVERIFY(page.sent.isEmpty());
        page.update(QVariant(1));
        page.update(QVariant(0));
        page.update(QVariant(9));
        page.update(QVariant(9));
        QCOMPARE(page.sent, (QStringList{"leave", "leave", "enter 2,10"}));
        QVERIFY(page.neutral->isChecked());
        // Negative: nothing shown or sent, the buttons of step 9 reported.
        previous.clear();
        next.clear();
        page.update(QVariant(-1));
        QCOMPARE(page.stack->currentIndex(), 9);
        QCOMPARE(previous.count(), 1);
        QCOMPARE(previous.first().at(0).toBool(), true);
        QCOMPARE(next.first().at(0).toBool(), true);
        // Beyond the last: nothing at all.
        page.update(QVariant(12));
        QCOMPARE(previous.count(), 1);
        // The exit button keeps the point; hiding sends nothing after it,
        // until a step change.
        page.sent.clear();
        page.steps.handOverMenu();
        QCOMPARE(page.steps.menuPoint(), MenuPoint(2, 10));
        QVERIFY(!page.steps.leaveMenu());
        page.update(QVariant(10));
        QVERIFY(page.steps.leaveMenu());
        QCOMPARE(page.sent, (QStringList{"enter 2,11", "leave"}));
    }

    void stackButtonDrivesInner()
    {
        VelkorView view(nullptr);
        auto *stack = new QStackedWidget(&view);
        for (int i = 0; i < 3; ++i)
            stack->addWidget(new QWidget);
        auto *pages = new QStackedWidget(&view);
        pages->addWidget(new QWidget);
        auto *counter = new TQStackButton(&view);
        VelkorWizardSteps steps;
        QStringList sent;
        steps.setStack(&view, pages);
        steps.setMenu([&](MenuPoint p) { sent << QString::number(p.second); }, [] {});
        steps.setSteps({VelkorWizardSteps::enter({2, 4})});
        steps.setInnerPoint(0, stack, 2, {2, 5});
        steps.addInnerStack(stack, counter);
        QCOMPARE(counter->count(), 3);
        counter->setValue(2);
        QCOMPARE(stack->currentIndex(), 1);
        counter->setValue(3);
        QCOMPARE(stack->currentIndex(), 2);
        QCOMPARE(sent, (QStringList{"4", "5"}));
        counter->setValue(9);
        QCOMPARE(stack->currentIndex(), 2);
        steps.resetStacks();
        QCOMPARE(stack->currentIndex(), 0);
        QCOMPARE(counter->value(), 1);
    }
};

VELKOR_TEST_MAIN(TestVelkorWizard)
#include "tst_velkorwizard.moc"
