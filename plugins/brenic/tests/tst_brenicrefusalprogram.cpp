#include "brenicwiring.h"

#include <velkortest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QDial>
#include <QStackedWidget>

#include <memory>

namespace {

// The rudder servo rate (1200) and centre pulse (1201), and the safe rate
// the wizard writes when the pulse is not the narrow one and the rate is
// above the family's cap.
constexpr quint16 RudderRate = 1200;
constexpr quint16 RudderPulse = 1201;
constexpr int SafeRate = 50;
constexpr int RudderRateStep = 3;

// Turns the step's inner stack with its gear button, as the user does,
// until the widget shows (at most four clicks).
bool reach(VelkorView *page, QWidget *widget, const char *gear)
{
    // The first time the window shows the page its step comes up a moment
    // after the page itself.
    auto *steps = child<QWidget>(page, "stackedWidget");
    if (!QTest::qWaitFor([&] { return steps && steps->isVisible(); }, 10000))
        return false;
    for (int clicks = 0; !widget->isVisible() && clicks < 4; ++clicks) {
        auto *button = child<QAbstractButton>(page, gear);
        if (!button || !button->isEnabled())
            return false;
        button->click();
    }
    return widget->isVisible();
}

} // namespace

// The rudder-rate step of the setup wizard as the user meets it in the
// program's device window, against a controller that refuses every write
// of the rate: whatever the user changed (a preset, the dial, the value
// button) or the page changed for the user (the rate put back to the safe
// one at load, when the centre pulse cannot take it), the user is told
// once in the same words, and the preset group, the dial and the value
// button all show the rate the controller keeps.
class TestBrenicRefusalProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<TarvoSimulator> device;
    std::unique_ptr<VelkorM> controller;
    DeviceWindow *window = nullptr;
    std::unique_ptr<TQMessages::Responder> programBoxes;

    TarvoFblv50App *app() const
    {
        return window ? qobject_cast<TarvoFblv50App *>(window->device()) : nullptr;
    }

    // The writes of the controller's log up to the barrier.
    QList<Request> writesBeforeBarrier() const
    {
        QList<Request> found;
        for (const Request &request : beforeBarrier(*device)) {
            if (request.command == 4)
                found << request;
        }
        return found;
    }
    int sentAll(const Request &wanted) const
    {
        int count = 0;
        for (const Request &request : device->requests()) {
            if (request == wanted)
                ++count;
        }
        return count;
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void cleanup()
    {
        // The program before the controller it talks to.
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        device.reset();
        window = nullptr;
    }

    void refusedRudderRate_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<Values>("held");
        QTest::addColumn<bool>("refusedAtConnect");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("refused");
        QTest::addColumn<int>("kept");
        // The narrow pulse (760 us) opens the 560 Hz preset; the controller
        // keeps 120 Hz.
        const Values narrow{{RudderPulse, 760}, {RudderRate, 120}};
        QTest::newRow("Brenic 560 Hz preset")
            << "Brenic" << narrow << false << "rb_setupD_560Hz" << "click" << 560 << 120;
        QTest::newRow("Brenic dial to 200")
            << "Brenic" << narrow << false << "dial_setupD_value" << "dial 200" << 200 << 120;
        QTest::newRow("Brenic value button +")
            << "Brenic" << narrow << false << "ab_setupD" << "+" << int(Shown) << 120;
        // The normal pulse (1520 us) with 560 Hz held at connect: the page
        // puts the rate back to 50 Hz, which the controller refuses.
        QTest::newRow("Brenic correction at load")
            << "Brenic" << Values{{RudderPulse, 1520}, {RudderRate, 560}} << true << "ab_setupD"
            << "" << SafeRate << 560;
        QTest::newRow("Tarvo 560 Hz preset")
            << "Tarvo" << narrow << false << "rb_setupD_560Hz" << "click" << 560 << 120;
    }

    void refusedRudderRate()
    {
        QFETCH(QString, family);
        QFETCH(Values, held);
        QFETCH(bool, refusedAtConnect);
        QFETCH(QString, widget);
        QFETCH(QString, action);
        QFETCH(int, refused);
        QFETCH(int, kept);

        const bool brenic = family == QLatin1String("Brenic");
        if (brenic) {
            device = std::make_unique<BrenicSimulator>();
            // A rudder servo: steps C and D are the user's.
            device->setFeatureWord(Telemetry | Governor | RescueBanks);
        } else {
            device = std::make_unique<TarvoSimulator>();
            device->setFeatureWord(TarvoProtocol::FeatureProEdition);
        }
        addWizardParameters(*device);
        for (const auto &[id, value] : held) {
            TarvoSimulator::Parameter p = device->parameter(quint16(id));
            p.value = value;
            device->setParameter(quint16(id), p);
        }
        if (refusedAtConnect)
            device->setRefusedIds({RudderRate});

        // The page's boxes, not the program's windows'.
        TQMessages::Responder user(QMessageBox::Ok);
        user.setFilter([](const TQMessages::Message &message) {
            return qobject_cast<VelkorView *>(message.parent.data()) != nullptr;
        });
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                 TarvoFblv50App::WizardRow);
        QVERIFY(window);
        QVERIFY(app());
        // Whatever the load wrote has been answered, a refusal's read-back
        // too: the page opens on what the controller keeps.
        QVERIFY(passBarrier(app(), 2));

        // "Basic heli setup" from the overview, its rudder-rate step picked
        // in the window's step list.
        child<QAbstractButton>(app()->overview(), "pb_heliSetup")->click();
        VelkorView *page = window->currentView();
        QVERIFY(page);
        QCOMPARE(page->metaObject()->className(),
                 brenic ? "Brenicv54Wizard" : "TarvoFblv53Wizard");
        child<QComboBox>(window, "comboBox")->setCurrentIndex(RudderRateStep);
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), RudderRateStep);
        auto *target = child<QWidget>(page, qPrintable(widget));
        QVERIFY2(target, qPrintable(widget));
        QVERIFY(reach(page, target, "stkbtn_setup_D"));
        const QString groupName =
            QStringLiteral("btnGrpSetup%1OverviewD").arg(brenic ? "Brenic" : "Tarvo");
        auto *group = child<QButtonGroup>(page, qPrintable(groupName));
        auto *dial = child<QDial>(page, "dial_setupD_value");
        auto *button = child<TQAppButton>(page, "ab_setupD");
        QVERIFY(group && dial && button);

        if (refusedAtConnect) {
            // The rate put back once, when the controller reported the
            // pulse; refused, and told once the step is on show.
            QTRY_COMPARE_WITH_TIMEOUT(user.texts(), QStringList{RefusedBox}, 10000);
            QVERIFY(passBarrier(app(), 2));
            QCOMPARE(sentAll(written(RudderRate, refused)), 1);
        } else {
            QVERIFY(passBarrier(app()));
            QVERIFY(user.messages().isEmpty());
            device->setRefusedIds({RudderRate});
            device->clearRequests();
            if (action.startsWith(QLatin1String("dial "))) {
                // Held, turned and let go, as the user turns it.
                dial->setSliderDown(true);
                dial->setValue(action.mid(5).toInt());
                dial->setSliderDown(false);
            } else if (action == QLatin1String("+")) {
                step(qobject_cast<TQAppButton *>(target), true);
            } else {
                qobject_cast<QAbstractButton *>(target)->click();
            }
            if (refused == Shown)
                refused = button->getValue();
            QVERIFY(refused != kept);
            QTRY_COMPARE_WITH_TIMEOUT(user.texts(), QStringList{RefusedBox}, 10000);
            // The refusal's read-back, and whatever it brings, answered.
            QVERIFY(passBarrier(app(), 2));
            QCOMPARE(writesBeforeBarrier(), QList<Request>{written(RudderRate, refused)});
        }
        QCOMPARE(user.messages().size(), 1);
        QCOMPARE(user.messages().constFirst().icon, QMessageBox::Warning);
        QCOMPARE(device->parameter(RudderRate).value, kept);

        // One value on every widget of the rate: the controller's.
        QVERIFY(group->checkedButton());
        QCOMPARE(group->checkedButton()->property("value").toInt(), kept);
        QCOMPARE(dial->value(), kept);
        QCOMPARE(button->getValue(), kept);
        device->setRefusedIds({});
    }
};

VELKOR_TEST_MAIN(TestBrenicRefusalProgram)
#include "tst_brenicrefusalprogram.moc"
