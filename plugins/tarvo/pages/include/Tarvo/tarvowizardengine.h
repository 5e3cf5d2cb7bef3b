#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvowizardfeedback.h>

#include <Velkor/velkorhelplabels.h>
#include <Velkor/velkorview.h>
#include <Velkor/velkorwizard.h>

#include <QHash>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QHideEvent;
class QResizeEvent;
class QShowEvent;
class QStackedWidget;
class TarvoFblv50App;
class VelkorParameterBinding;

// What every setup wizard of the families speaking the Tarvo protocol
// does, whichever firmware edition's form it shows: twelve steps through
// the controller's own setup menu (orientation, servo rates, rudder,
// swashplate type and mixing, servo directions, subtrims, cyclic throw,
// collective pitch, servo range). A wizard is a thin class: its named
// slots, connected by name by its form, forward here, and it describes
// what differs between the editions as data (Options):
// - the step table: per page of the step stack its letters and how it
//   treats the controller's menu (enter its point, enter it only on the
//   way back from another point, enter it only for a tail servo, or work
//   outside the menu and send the exit request), and the menu rules of the
//   edition (whether the step shown, picked again, enters again, whether
//   the exit button hands the controller to the overview);
// - the edition of the form's steps (the layout of its live steps,
//   TarvoWizardFeedback::Layout, and the widgets its parameters bind to):
//   the menu of 5.1 orders its throw, collective, limit and direction
//   steps otherwise than later editions;
// - the inner stacks of the steps, and the page of one that moves its step
//   into another menu point (the subtrim page into the parameter menu);
// - the help: "?" buttons showing and hiding every step's text
//   (VelkorHelpLabels), the content stacks the pointer turns
//   (VelkorView::helpStack), or texts shown all the time;
// - the tail buttons of step E & F, the throw stick, the rudder-rate cap,
//   and whether the throw buttons take the range of the limit they write;
// - whether the form is built at once or on the first show (a device
//   creates its pages on connect and most sessions never open the wizard:
//   until then the device's image keeps the values, which the form shows
//   when it is built).
//
// The rules live here once: the menu points entered and left (init, steps,
// exit button; the exit request when the page is hidden, also when its
// window closes, or loses the focus flag inside a point, never from the
// destructor), the orientation step (only a value the device described is
// written; the demo device, which never answers, shows the step at once),
// the throw writes by the rudder direction, a preset of steps B to D on
// its dial (TarvoWizardFeedback::presetOnDial, a refused one named to the
// user), the pitch direction with the exchange of its limits and the swash
// mixing switch of 5.1 (each one TarvoWizardWriteSet, refused as a whole),
// the throw stick command, and the swashplate-type preset asked on init.
//
// Texts shown at run time come translated from the wizard (Texts), so that
// each class keeps its entries in its own translation context.
//
// Every change made for the user that is not taken (a value outside the
// controller's range, a write or a set of writes the controller refused,
// the rudder-rate correction refused at load) is named to the user in the
// one box of the parameter binding (VelkorParameterBinding's refusals), in
// the binding's words; a page hidden meanwhile shows it when it is shown.
class TARVO_EXPORT TarvoWizardEngine : public VelkorView
{
    Q_OBJECT
public:
    static constexpr int SetupMenu = 2;
    static constexpr int ParameterMenu = 3;
    static constexpr int StepCount = 12;
    using MenuPoint = QPair<int, int>;
    using Feedback = TarvoWizardFeedback;

    // One page of the step stack.
    struct Step
    {
        enum Rule {
            // Works outside the setup menu: showing it sends the exit request.
            Leave,
            // Enters its point.
            Enter,
            // Enters its point only on the way back from another setup point.
            Home,
            // A step of the rudder servo: entered only without a tail motor,
            // and skipped with one.
            ServoOnly
        };
        // As the form's widgets name the step ("EF": one page for both).
        const char *letters;
        Rule rule;
        int point;
    };

    // The step tables of the editions. The 5.1 and 5.2 menus: steps A to D
    // and G work outside the setup menu; E & F holds the device's points E
    // and F in its point 5.
    static constexpr Step OutsideMenuSteps[StepCount] = {
        {"A", Step::Leave, 0}, {"B", Step::Leave, 0}, {"C", Step::Leave, 0},
        {"D", Step::Leave, 0}, {"EF", Step::Enter, 5}, {"G", Step::Leave, 0},
        {"H", Step::Enter, 7}, {"I", Step::Enter, 8}, {"J", Step::Enter, 9},
        {"K", Step::Enter, 10}, {"L", Step::Enter, 11}, {"M", Step::Enter, 12}};
    // Later menus: every step enters its point, step A's point 0 only on
    // the way back from another setup point; point 4 is no step.
    static constexpr Step InMenuSteps[StepCount] = {
        {"A", Step::Home, 0}, {"B", Step::Enter, 1}, {"C", Step::Enter, 2},
        {"D", Step::Enter, 3}, {"EF", Step::Enter, 5}, {"G", Step::Enter, 6},
        {"H", Step::Enter, 7}, {"I", Step::Enter, 8}, {"J", Step::Enter, 9},
        {"K", Step::Enter, 10}, {"L", Step::Enter, 11}, {"M", Step::Enter, 12}};
    static QList<Step> stepsOf(const Step (&table)[StepCount]);

    // The texts the page shows at run time, translated by the page.
    struct Texts
    {
        QString orientation[8];
        TarvoWizardFeedback::Texts feedback;
        QString rateDefault;  // "Default: %1 Hz"
        QString pulseDefault; // "Default: %1 <html>&mu;</html>s"
    };

    // How the page shows its help.
    enum class Help {
        // A "?" button per step: one click shows the help texts of all
        // steps ("lbl_infotext_setup<step>"), the next hides them all.
        Buttons,
        // A content stack per step ("stack_content_setup<step>"), turned
        // to its help page while the pointer rests on a widget.
        Stacks,
        // The form shows its help texts all the time.
        Always
    };

    // A value button of step E & F driving the tail (1333 the centre, 1208
    // the motor-off point, 1202 the revo boost).
    struct TailButton
    {
        quint16 id;
        const char *name;
        // Bound to write in bursts while held; a plain button shows its
        // value through the binding and writes through tail().
        bool burst;
    };

    // The texts of step E & F that follow the tail: a servo, or a motor
    // (feature TailMotorFeature).
    struct TailText
    {
        const char *label;
        QString servo;
        QString motor;
    };

    // A value button that shows a tail motor's value as a pulse width
    // around its centre (base + value / 2, or base - value / 2 inverted).
    struct PulseButton
    {
        const char *name;
        int base;
        bool inverted;
    };

    // The form's steps: the 5.1 menu's, a later menu's, or the helicopter
    // edition's form of the 5.1 menu that holds the live steps and value
    // buttons alone (tailButtons and valueButtons: no groups, dials or
    // presets).
    enum class Form { Menu51, Menu52, ButtonsOnly };

    struct Options
    {
        // The family as the form names its groups ("btnGrpSetup<family>
        // Overview<step>") and default labels ("lbl_setup<family>
        // Overview<step>_default").
        QString family;
        // The folder of the eight mounting orientation pictures.
        QString picturePrefix;
        Texts texts;
        // The page's own device class: a device on its way out (its own
        // destructor hiding its pages through the window) is no longer one,
        // and nothing is sent to it.
        const QMetaObject *deviceClass = nullptr;

        QList<Step> steps;
        // Which edition's steps the form holds: the 5.1 menu orders its
        // throw, collective, limit and direction steps otherwise than
        // later editions, and its form names them under other letters.
        Form form = Form::Menu52;
        // The step already shown, picked again, enters its point again;
        // a negative row reports the step buttons of the step shown.
        bool enterShownStep = true;
        bool reportNegativeStep = false;
        // The exit button leaves the controller in its point for the
        // overview to take it out (instead of the sentinel point).
        bool handOverOnExit = false;
        // init on show leads the controller back to step A's point and
        // turns every inner stack to its first page.
        bool initLeadsHome = false;
        // init, after the device's first initialisation of its pages, shows
        // the first step of the page on show (shown until hidden or the
        // focus flag is taken from it) and enters its point, even the point
        // entered last; the first initialisation sends nothing.
        bool initShowsFirstStep = false;

        // The step topics, for a form built on the first show; empty: the
        // form's topic labels ("lbl_setup<step>_topic").
        QStringList topics;
        // Builds the form on the page (the page's setupUi). Set: the form
        // is built on the first show, step, or init on show; unset: the
        // page built it before setUpForm().
        std::function<void()> buildUi;

        Help help = Help::Buttons;
        // The steps whose inner stack ("stk_parameter_<step>") init turns
        // back to its first page.
        QStringList innerStacks;
        // The step whose inner stack, on the page given, works in another
        // menu point (letters empty: none).
        QString innerPointStep;
        int innerPointPage = 1;
        MenuPoint innerPoint{ParameterMenu, 0};
        // A form whose step G switches between its presets (page 0) and the
        // servo geometry (page 1) with a check box names the inner stack
        // here (showAdvancedView); empty for a form with page counters.
        QString advancedViewStack;

        // On the 5.1 form: the channels of the servo steps ("ab_setupH_ch1",
        // "btnGrpSetup<family>OverviewI_ch1"), whether step G sets the
        // servos' angles and ratios, and the values the swashplate preset
        // sets (read again after it).
        QStringList channels{"1", "2", "3", "7"};
        bool servoGeometry = true;
        QList<quint16> swashPresetIds{1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183};

        QList<TailButton> tailButtons;
        // More value buttons, bound as the tail buttons (Form::ButtonsOnly).
        QList<TailButton> valueButtons;
        // The ids whose values and definitions the live feedback shows
        // (empty: every id); a form without the rudder-rate steps keeps
        // its correction write out.
        QList<quint16> feedbackIds;
        QList<TailText> tailTexts;
        QList<PulseButton> pulseButtons;
        // Enabled with a tail motor, and enabled with a tail servo.
        QStringList motorWidgets;
        QStringList servoWidgets;
        quint16 tailMotorFeature = 0x8;

        // The stick command of the throw step: this stick to the centre,
        // then to full travel.
        uchar throwStick = 3;
        int rudderRateCap = TarvoWizardFeedback::RudderRateCap;
        bool throwRangesFollowDirection = false;
        // The demo device, whose image may hold no orientation: the
        // orientation buttons show the step from the first entry, or
        // nothing.
        bool demoStepsFromFirst = true;
    };

    // The rules of the 5.1 and 5.2 menus, on the 5.1 form: steps A to D and
    // G outside the setup menu, the step shown not entered again, the
    // controller handed to the overview on exit, the throw step moving
    // stick 1.
    static Options outsideMenuOptions();

    // The rules of the later menus and form: every step enters its point
    // (step A only on the way back from another setup point), init on show
    // leads the controller back there and turns the inner stacks of steps
    // B to G and J to their first page, the form is helped by its content
    // stacks, step J's trim page works in the parameter menu, and the
    // motor-off and revo-boost rows of step E & F take input only for a
    // tail motor.
    static Options inMenuOptions();

    ~TarvoWizardEngine() override;

    // The menu point the wizard last sent the controller into; the point 13
    // after init and the exit button; type 0 once it left the menu.
    QPair<int, int> menuPoint() const;
    // Whether the form has been built.
    bool hasForm() const;

    using VelkorView::update;

    // The page's named slots of the same names forward here.
    void init() override;
    void updateMenuStatus(const QByteArray &status) override;
    void resizeEvent(QResizeEvent *event) override;
    void update(const QVariant &data) override;
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;
    void nextStep() override;
    void previousStep() override;
    void updatePreset(QPair<int, int> menupoint, int value) override;

protected:
    explicit TarvoWizardEngine(TarvoFblv50App *device);

    // After the page's setupUi(this), or with Options::buildUi.
    void setUpForm(const Options &options);

    void showEvent(QShowEvent *event) override;

    // What the page's named slots run. A widget is named by its object
    // name; a group by what follows "btnGrpSetup<family>Overview" ("B",
    // "I_ch1"); a step by its letters.
    void askSwashType();
    void pageChanged(int index);
    void stepOrientation(int delta);
    void released(const char *button, int value);
    void burst(const char *button, int value, bool burstmode);
    void clicked(const char *group, QAbstractButton *button);
    // The rate and pulse groups of steps B to D preset their step's dial.
    void clickedOnDial(const char *step, QAbstractButton *button);
    // The throw buttons write the limit the rudder direction gives them.
    void writeThrow(bool left, int value, bool burst);
    // A plain tail button: a pulse-width display cannot show every device
    // value, so a release on what is shown of the device's own value is no
    // change the user made.
    void tail(quint16 id, const char *button, int value, bool burst);
    // The pitch direction of the collective step (group letters): a change
    // exchanges the limits the controller holds, once it has taken the
    // direction; the three writes are one set.
    void pitchClicked(const char *group, QAbstractButton *button);
    void mixingClicked(QAbstractButton *button);
    void throwStickClicked();
    void exitClicked();
    void helpClicked(QAbstractButton *button);
    // A page counter's value n shows page n - 1 of its step's inner stack.
    void showInnerPage(const char *step, int value);
    // A gear button: the step's inner stack turns to its next page; with
    // the menu, the step enters the point of that page.
    void turnInnerPage(const char *step);
    void advanceInnerPage(const char *step);
    void resetStacks();
    // The check box of step G: the servo geometry when checked, the
    // presets otherwise. Nothing else turns that inner stack.
    void showAdvancedView(bool checked);
    // The device's properties changed: "featureString" (a tail motor or
    // servo) changes the texts and widgets of step E & F.
    void propertyChanged(const QString &name);

private:
    template <class T>
    T *widget(const QString &name) const;
    QButtonGroup *group(const char *suffix) const;
    // The inner stack of a step ("stk_parameter_<step>").
    QStackedWidget *innerStack(const QString &step) const;
    void buildForm();
    void bindForm();
    bool hasTailMotor() const;
    // Whether the step table holds the step of these letters.
    bool hasStep(const char *letters) const;
    bool showsFeedback(quint16 id) const;
    void showFirstStep();
    std::optional<int> held(quint16 id) const;
    void showOrientation(int value);
    void showTail();
    // The mixing switch, and the five buttons it enables, as the device
    // holds the geometry (by the CH3 ratio).
    void showMixing();
    // The angle buttons and the CH3 ratio, which only a mixed swashplate
    // sets.
    void enableMixed(bool on);
    // The controller refused one write of a set, which has been put back:
    // the step shows what the controller holds, the user is told.
    void mixingRefused();
    void pitchRefused();
    // Every leave of the user's view leaves the setup menu; the step on
    // show enters its point again when the window system shows the page
    // again after a hide of its window (VelkorView::backInView()).
    void leaveMenu();
    void enterAgain();

    Q_DISABLE_COPY(TarvoWizardEngine)
    // The device owns the page; a page handed out of a window may outlive it.
    QPointer<TarvoFblv50App> app;
    Options m_options;
    QString m_prefix;
    QPixmap orientationPictures[8];
    VelkorHelpLabels m_help;
    VelkorWizardSteps m_steps;
    VelkorParameterBinding *m_binding;
    std::unique_ptr<TarvoWizardFeedback> m_feedback;
    TarvoWizardWriteSet *m_mixing = nullptr;
    TarvoWizardWriteSet *m_pitch = nullptr;
    // Ids with burst writes since the last release, of the tail buttons.
    QHash<quint16, bool> m_tailBurst;
    bool m_formBuilt = false;
    // A form built late is showing what the image held before.
    bool m_replaying = false;
    // Whether the device's first initialisation of its pages has run, and
    // whether the window shows the page to the user (initShowsFirstStep).
    bool m_initialised = false;
    bool m_onShow = false;
    // The page left the setup menu as its window was minimised.
    bool m_leftWithWindow = false;
    // The swashplate type the device reported.
    std::optional<int> m_swashPreset;
};

// The named slots every wizard declares for the virtuals of VelkorView
// (the page's meta-object lists them where its form expects them) run the
// engine's rules: one line defines them for a wizard. A wizard without
// presets declares no updatePreset and uses TARVO_WIZARD_STEP_FORWARDS.
#define TARVO_WIZARD_STEP_FORWARDS(Class)                                                        \
    void Class::init() { TarvoWizardEngine::init(); }                                            \
    void Class::updateMenuStatus(const QByteArray &status)                                       \
    {                                                                                            \
        TarvoWizardEngine::updateMenuStatus(status);                                             \
    }                                                                                            \
    void Class::resizeEvent(QResizeEvent *event) { TarvoWizardEngine::resizeEvent(event); }      \
    void Class::update(const QVariant &data) { TarvoWizardEngine::update(data); }                \
    void Class::valueChanged(ushort id, int value)                                               \
    {                                                                                            \
        TarvoWizardEngine::valueChanged(id, value);                                              \
    }                                                                                            \
    void Class::definitionChanged(ushort id, int min, int max, int def)                          \
    {                                                                                            \
        TarvoWizardEngine::definitionChanged(id, min, max, def);                                 \
    }                                                                                            \
    void Class::nextStep() { TarvoWizardEngine::nextStep(); }                                    \
    void Class::previousStep() { TarvoWizardEngine::previousStep(); }

#define TARVO_WIZARD_FORWARDS(Class)                                                             \
    TARVO_WIZARD_STEP_FORWARDS(Class)                                                            \
    void Class::updatePreset(QPair<int, int> menupoint, int value)                               \
    {                                                                                            \
        TarvoWizardEngine::updatePreset(menupoint, value);                                       \
    }
