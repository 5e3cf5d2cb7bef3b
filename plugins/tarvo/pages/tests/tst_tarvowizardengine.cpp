#include "pagetestsupport.h"

#include <Tarvo/tarvowizardengine.h>

#include <velkortest.h>

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <memory>

// The wizard engine on a form of its own, a few widgets with the names the
// engine looks for, against a simulated controller: which menu points the
// steps enter and leave as the page is shown, turned and hidden, which
// throw limit a throw button writes, and that a refused write reaches the
// user. What each edition adds is tested through its wizard.

using namespace PageTest;

namespace {

using Engine = TarvoWizardEngine;
using Step = Engine::Step;
using Request = TarvoSimulator::Request;

constexpr Step EnteredSteps[] = {{"H", Step::Enter, 7}, {"EF", Step::Enter, 5}};
constexpr Step LeavingSteps[] = {{"B", Step::Leave, 0}, {"EF", Step::Enter, 5}};
constexpr Step HomeSteps[] = {{"M", Step::Home, 12}, {"EF", Step::Enter, 5}};
const Engine::StepTable Tables[] = {
    {EnteredSteps, Engine::MenuRules::Outside},
    {LeavingSteps, Engine::MenuRules::Outside},
    {HomeSteps, Engine::MenuRules::Inside},
    {EnteredSteps, Engine::MenuRules::OutsideRestartedByInit},
};

// The live steps and value buttons alone: no groups, dials or help.
constexpr Engine::FormTraits Form{"Test", "", Engine::FormSteps::LiveButtonsOnly,
                                  Engine::Help::Always};

// A step stack with a page and a topic per step, and the three value
// buttons of step E & F beside it.
class EnginePage : public TarvoWizardEngine
{
public:
    EnginePage(TarvoFblv50App *device, const StepTable &steps)
        : TarvoWizardEngine(device)
    {
        auto *layout = new QVBoxLayout(this);
        auto *stack = new QStackedWidget(this);
        stack->setObjectName(QStringLiteral("stackedWidget"));
        layout->addWidget(stack);
        for (const Step &step : steps.steps) {
            auto *page = new QWidget(stack);
            auto *topic = new QLabel(QStringLiteral("Step ") + QLatin1String(step.letters), page);
            topic->setObjectName(QStringLiteral("lbl_setup%1_topic").arg(QLatin1String(step.letters)));
            stack->addWidget(page);
        }
        for (const char *name :
             {"ab_setupEF_servo_left", "ab_setupEF_servo_right", "ab_setupEF_servo_center"}) {
            auto *button = new TQAppButton(this);
            button->setObjectName(QLatin1String(name));
            layout->addWidget(button);
        }
        // What a form's by-name connections do on a wizard's form.
        connect(stack, &QStackedWidget::currentChanged, this, [this](int i) { pageChanged(i); });
        for (const bool left : {true, false}) {
            auto *button = findChild<TQAppButton *>(left ? QStringLiteral("ab_setupEF_servo_left")
                                                         : QStringLiteral("ab_setupEF_servo_right"));
            connect(button, QOverload<int>::of(&TQAppButton::valueChanged), this,
                    [this, left](int value) { writeThrow(left, value, false); });
        }

        Edition edition(&TarvoFblv50App::staticMetaObject);
        edition.texts.feedback = {QStringLiteral("Increase!"), QStringLiteral("right"),
                                  QStringLiteral("left"),      QStringLiteral("forwards"),
                                  QStringLiteral("backwards"), QStringLiteral("positive"),
                                  QStringLiteral("negative")};
        setUpForm(steps, edition, Form);
        // What the device connects to its own pages.
        connect(device, &TarvoFblApp::valueChanged, this,
                [this](ushort id, int value) { valueChanged(id, value); });
        connect(device, &TarvoFblApp::definitionChanged, this,
                [this](ushort id, int min, int max, int def) {
                    definitionChanged(id, min, max, def);
                });
    }
};

// A controller with the wizard's parameters, and the page on it shown on
// its own as the device window shows a page: focus flag, init, first step.
struct Rig
{
    explicit Rig(const Engine::StepTable &steps)
    {
        addWizardParameters(bench.device);
        app = bench.discoverLoaded();
        if (!app)
            return;
        page = std::make_unique<EnginePage>(app, steps);
        for (quint16 id : {1205, 1206, 1313}) {
            int min = 0, max = 0, def = 0, value = 0;
            if (app->getDefinition(id, min, max, def))
                page->definitionChanged(id, min, max, def);
            if (app->getValue(id, value))
                page->valueChanged(id, value);
        }
        page->setFocus();
        page->show();
        page->init();
        page->update(QVariant(0));
    }
    ~Rig()
    {
        // Hidden before it goes, as the device's own pages are.
        if (page)
            page->hide();
    }
    TQAppButton *button(const char *name) const { return child<TQAppButton>(page.get(), name); }
    QList<Request> writes() const
    {
        return bench.device.requests(TarvoProtocol::CommandWriteValue);
    }

    TarvoTestBench bench;
    QPointer<TarvoFblv50App> app;
    std::unique_ptr<EnginePage> page;
};

} // namespace

class TestTarvoWizardEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }

    // The menu points the steps enter and leave, by the step table, as the
    // page opens on its first step, turns to the second and back, is
    // opened again as the window opens it (init, then the first step), and
    // is hidden (the exit request once, when the controller is in a point;
    // never on the way out).
    void menuPointsFollowTheView_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("turned");
        QTest::addColumn<QStringList>("reopened");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("steps entering their points")
            << 0 << QStringList{} << QStringList{"E2.5", "E2.7"} << QStringList{}
            << QStringList{"X"};
        QTest::newRow("a step outside the menu")
            << 1 << QStringList{} << QStringList{"E2.5", "X"} << QStringList{} << QStringList{};
        // init on show leads the controller to the home step's point.
        QTest::newRow("inside the menu: home on the way back")
            << 2 << QStringList{"E2.12"} << QStringList{"E2.5", "E2.12"} << QStringList{"E2.12"}
            << QStringList{"X"};
        QTest::newRow("a later init shows the first step again")
            << 3 << QStringList{} << QStringList{"E2.5", "E2.7"} << QStringList{"E2.7"}
            << QStringList{"X"};
    }
    void menuPointsFollowTheView()
    {
        QFETCH(int, table);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, turned);
        QFETCH(QStringList, reopened);
        QFETCH(QStringList, hidden);
        Rig r(Tables[table]);
        QVERIFY(r.page);
        QVERIFY(answered(r.app));
        QCOMPARE(menuTrail(r.bench.device), opened);
        r.bench.device.clearRequests();

        r.page->update(QVariant(1));
        r.page->update(QVariant(0));
        QVERIFY(answered(r.app));
        QCOMPARE(menuTrail(r.bench.device), turned);
        r.bench.device.clearRequests();

        r.page->init();
        r.page->update(QVariant(0));
        QVERIFY(answered(r.app));
        QCOMPARE(menuTrail(r.bench.device), reopened);
        r.bench.device.clearRequests();

        r.page->hide();
        QVERIFY(answered(r.app));
        QCOMPARE(menuTrail(r.bench.device), hidden);
    }

    // A throw button writes the limit the rudder direction gives it (1205
    // and 1206, placed by 1313); without a direction neither writes.
    void throwWrite_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("left");
        // 0: no write. The controller holds 110 of 1205 and 120 of 1206,
        // "+" writes one more.
        QTest::addColumn<int>("written");
        QTest::newRow("normal, left: 1206") << 1 << true << 1206;
        QTest::newRow("normal, right: 1205") << 1 << false << 1205;
        QTest::newRow("inverted, left: 1205") << -1 << true << 1205;
        QTest::newRow("inverted, right: 1206") << -1 << false << 1206;
        QTest::newRow("no direction: nothing") << 0 << true << 0;
    }
    void throwWrite()
    {
        QFETCH(int, direction);
        QFETCH(bool, left);
        QFETCH(int, written);
        Rig r(Tables[0]);
        QVERIFY(r.page);
        TarvoSimulator::Parameter held = r.bench.device.parameter(1313);
        held.value = direction;
        r.bench.device.setParameter(1313, held);
        r.app->requestDefinition(1313);
        QVERIFY(answered(r.app));
        r.bench.device.clearRequests();

        step(r.button(left ? "ab_setupEF_servo_left" : "ab_setupEF_servo_right"));
        QVERIFY(answered(r.app));
        const QMap<int, int> heldOf{{1205, 110}, {1206, 120}};
        QCOMPARE(r.writes(), written ? QList<Request>{writeOf(quint16(written),
                                                              heldOf.value(written) + 1)}
                                     : QList<Request>{});
    }

    // A write the controller refuses reaches the user in the binding's
    // box, and the button shows what the controller keeps.
    void refusalReachesTheUser()
    {
        Rig r(Tables[0]);
        QVERIFY(r.page);
        QVERIFY(answered(r.app));
        TQMessages::Responder user;
        r.bench.device.setRefusedIds({1206});
        r.bench.device.clearRequests();

        step(r.button("ab_setupEF_servo_left"));
        QTRY_COMPARE_WITH_TIMEOUT(user.texts(), QStringList{RefusedBox}, 10000);
        QVERIFY(answered(r.app));
        QCOMPARE(r.writes(), QList<Request>{writeOf(1206, 121)});
        QCOMPARE(r.bench.device.parameter(1206).value, 120);
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_setupEF_servo_left")->getValue(), 120, 10000);
        QCOMPARE(user.messages().size(), 1);
    }
};

VELKOR_TEST_MAIN(TestTarvoWizardEngine)
#include "tst_tarvowizardengine.moc"
