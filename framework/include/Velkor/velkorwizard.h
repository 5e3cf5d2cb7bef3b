#pragma once

#include <Velkor/velkor_global.h>
#include <Velkor/velkorstepstack.h>

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QStackedWidget;
class TQStackButton;
class VelkorView;

// The rules the setup wizards of every family share, as pure functions of
// the values the controller reports. Texts come in from the calling page,
// so each family keeps them in its own translation context.
class VELKOR_EXPORT VelkorWizardRules
{
public:
    // A live stick value reaches full travel at 1600; 1598 counts as full,
    // anything within 100 of the centre as no deflection.
    static constexpr int FullTravel = 1598;
    static constexpr int Deadband = 100;

    enum class Side { Positive, Negative };
    // How far the stick has gone towards a side: not at all (the side shows
    // its word on white), short of full travel ("Increase!"), or all the
    // way ("OK", blue on the positive side, red on the negative one).
    enum class Reach { None, Short, Full };

    static Reach reach(int stick, Side side);
    static QString sideStyle(Reach reach, Side side);
    // word: the side's own word; increase: the page's "Increase!".
    static QString sideText(Reach reach, const QString &word, const QString &increase);

    // The entry of an orientation table of count entries that a mounting
    // value shows: the value modulo count, brought into 0 .. count - 1
    // (9 shows entry 1, -1 entry 7).
    static int orientationIndex(int value, int count = 8);
    // The value a step of delta (+1 or -1) from the shown entry writes,
    // always within 0 .. count - 1.
    static int orientationStep(int value, int delta, int count = 8);

    // The two tail-throw limits (limit 0 and limit 1) and the two throw
    // buttons: the rudder direction decides which button stands for which
    // limit. Direction 1: limit 0 on the right, limit 1 on the left;
    // direction -1 the other way round; any other direction, or none known,
    // places neither.
    enum class ThrowButton { None, Left, Right };
    static ThrowButton throwButton(int limit, std::optional<int> direction);
    // The limit (0 or 1) a throw button writes at the direction; -1: none.
    static int throwLimit(ThrowButton button, std::optional<int> direction);

    // The rudder servo's update rate by its centre pulse: only a narrow-
    // pulse servo (760 us) runs at 560 Hz; any other pulse caps the rate at
    // cap (333 Hz on the Tarvo family).
    static constexpr int NarrowPulse = 760;
    static constexpr int NarrowPulseRate = 560;
    static int rudderRateMaximum(int centerPulse, int cap);
    // Whether a rate held by the device must be put back (to the safe
    // 50 Hz) at this pulse: only when the rate is known and above the cap.
    static bool rudderRateNeedsReset(int centerPulse, std::optional<int> rate, int cap);
    static constexpr int SafeRudderRate = 50;
};

// The steps of a setup wizard that walks the controller's own setup menu:
// the shared step stack (update, nextStep, previousStep, the skip rule) and
// what a wizard adds to it:
// - a step table: per page of the step stack, the menu point the controller
//   enters when the page is shown, a "home" point entered only on the way
//   back from another point of the same menu, a point entered only while a
//   condition holds, or leaving the menu;
// - the menu point last entered, with a sentinel point that no step uses
//   (after init and after the exit button), so that showing any step enters
//   its point;
// - inner stacks of a step (driven by gear buttons or TQStackButtons), one
//   of which may move the step to another menu point on one of its pages;
// - a hook per step that runs once the step's point was entered;
// - leaving the menu when the page goes out of sight while the controller
//   is in one of the wizard's points.
//
// Where wizards of one family differ between firmware editions:
// - the step already shown, picked again: entered again (the default, for
//   a wizard whose init forgets the point), or left alone;
// - a step before the first (a negative row): ignored (the default), or
//   reported with the step buttons of the step shown;
// - the exit button: the sentinel point (exitWizard), or the point kept
//   and the controller handed to the overview, which takes it out of its
//   menu (handOverMenu).
//
// Menu requests go through two callbacks, so the helper knows no protocol.
// The page's named slots forward:
//
//     void Wizard::on_stackedWidget_currentChanged(int index) { m_steps.pageChanged(index); }
//     void Wizard::nextStep() { m_steps.nextStep(); }
//     void Wizard::update(const QVariant &data) { m_steps.update(data); }
//     void Wizard::hideEvent(QHideEvent *e) { m_steps.leaveMenu(); VelkorView::hideEvent(e); }
class VELKOR_EXPORT VelkorWizardSteps : public VelkorStepStack
{
public:
    using MenuPoint = QPair<int, int>;
    using EnterMenu = std::function<void(MenuPoint point)>;
    using LeaveMenu = std::function<void()>;

    // The point remembered after init and after the exit button.
    static constexpr int NoPoint = 13;

    struct Step
    {
        enum Action { Enter, Home, Leave };
        Action action = Leave;
        MenuPoint point{0, 0};
        // Enter only while this holds; otherwise nothing is sent and the
        // remembered point stays (empty: always).
        std::function<bool()> condition;
    };
    static Step enter(MenuPoint point);
    static Step enterWhile(MenuPoint point, std::function<bool()> condition);
    // Entered only from another point of the same menu type.
    static Step home(MenuPoint point);
    static Step leave();

    VelkorWizardSteps() = default;

    void setMenu(EnterMenu enter, LeaveMenu leave);
    // One step per page of the stack, in page order.
    void setSteps(const QList<Step> &steps);
    // While inner shows innerPage, step enters point instead of its own.
    void setInnerPoint(int step, QStackedWidget *inner, int innerPage, MenuPoint point);
    // Runs after the enter request of step was sent (not when the point
    // was already remembered).
    void setEnteredHook(int step, std::function<void()> hook);
    // Whether update() of the step shown runs its step change again
    // (default true).
    void setEnterShownStep(bool enter);
    // Whether update() of a negative row reports the step buttons of the
    // step shown (default false: it reports nothing).
    void setReportNegativeStep(bool report);

    // The inner stacks that init and resetStacks return to their page 0.
    void addInnerStack(QStackedWidget *inner);
    // An inner stack driven by a page counter: the counter's value n shows
    // page n - 1; the counter goes back to 1 with its stack.
    void addInnerStack(QStackedWidget *inner, TQStackButton *counter);
    // A gear button: the stack's next page, the first after the last; then
    // the step it belongs to enters the point of its new page.
    void advance(QStackedWidget *inner);

    MenuPoint menuPoint() const;
    void setMenuPoint(MenuPoint point);
    // Whether the controller was sent into one of the wizard's points and
    // not out of it since.
    bool isInMenu() const;

    // The page's step change: enters the point of the page shown.
    void pageChanged(int index);
    // Shows a step as VelkorStepStack::update; a step that is already shown
    // runs the step change again, so that it enters its point after init.
    bool update(const QVariant &data);

    // enterHome: the page is on show (the wizard leads the controller back
    // to its home point when it was at another point of the menu). Always:
    // the sentinel is remembered and the inner stacks go to page 0.
    void init(bool enterHome);
    void resetStacks();
    // The exit button: the sentinel point, the menu type kept.
    void exitWizard();
    // The exit button of a wizard that leaves the controller's menu to the
    // overview: the remembered point stays, and leaveMenu() sends nothing
    // until the next step change.
    void handOverMenu();
    // Leaves the menu when the controller is in one of the wizard's points
    // and not handed over; true when the exit request went out.
    bool leaveMenu();

private:
    struct InnerPoint
    {
        int step = -1;
        QPointer<QStackedWidget> inner;
        int page = -1;
        MenuPoint point;
    };
    struct Inner
    {
        QPointer<QStackedWidget> stack;
        QPointer<TQStackButton> counter;
    };

    std::optional<MenuPoint> homePoint() const;
    MenuPoint targetOf(int step) const;
    void enterTarget(int step);
    void sendEnter(MenuPoint point);
    void sendLeave();

    EnterMenu m_enter;
    LeaveMenu m_leave;
    QList<Step> m_steps;
    QList<InnerPoint> m_innerPoints;
    QList<QPair<int, std::function<void()>>> m_hooks;
    QList<Inner> m_inner;
    MenuPoint m_point{0, 0};
    bool m_enterShownStep = true;
    bool m_reportNegativeStep = false;
    bool m_handedOver = false;
};
