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

#include <cstddef>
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

class TarvoWizardEngine;

// How a wizard describes its edition to the engine: three records, each
// for one question, so that a combination no edition has cannot be
// written.
// - The step table (StepTable): per page of the step stack its letters
//   and how it treats the controller's menu, and the menu's rules
//   (MenuRules) for the steps, the exit button and init.
// - The edition (Edition): what the edition does beside its menu: the
//   device class it serves, its texts, the rudder-rate cap, how the throw
//   buttons take their ranges, what the demo's orientation buttons show.
// - The form's traits (FormTraits): what the form holds and how it is
//   named: its group prefix and pictures, which menu's step order its
//   widgets follow (FormSteps), its help, its inner stacks, its servo
//   channels, tail and value buttons. Each wizard writes its form's traits
//   as one constant next to its form; what makes sense on one kind of form
//   only is taken only for that kind (a constant that asks for more does
//   not compile).
//
// The forms are the .ui files the pages are built from, so the engine finds
// the widgets the traits name by their object names when the form is built.
namespace TarvoWizardConfig {

// A constant list: the tables and traits are arrays of static storage,
// written where their form is.
template <typename T>
struct List
{
    const T *items = nullptr;
    int count = 0;

    constexpr List() = default;
    template <std::size_t N>
    constexpr List(const T (&array)[N])
        : items(array)
        , count(int(N))
    {
    }
    constexpr const T *begin() const { return items; }
    constexpr const T *end() const { return items + count; }
    constexpr int size() const { return count; }
    constexpr bool isEmpty() const { return count == 0; }
    constexpr const T &operator[](int i) const { return items[i]; }
};
using Names = List<const char *>;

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

// How the edition's menu treats the steps, the exit button and init.
enum class MenuRules {
    // The 5.1 and 5.2 menus: the step already shown, picked again, does not
    // enter its point again, and a negative row reports the step buttons of
    // the step shown; the exit button leaves the controller in its point
    // for the overview to take it out; init leaves the controller where it
    // is.
    Outside,
    // The helicopter edition: as Outside, but init, after the device's
    // first initialisation of its pages (which sends nothing), shows the
    // first step of the page on show (shown until hidden or the focus flag
    // is taken from it) and enters its point, even the point entered last.
    OutsideRestartedByInit,
    // Later menus: the step shown, picked again, enters its point again;
    // the exit button sends the controller to the sentinel point; init on
    // show leads the controller back to step A's point and turns every
    // inner stack to its first page.
    Inside
};

struct StepTable
{
    List<Step> steps;
    MenuRules rules;
};

inline constexpr int StepCount = 12;
// The 5.1 and 5.2 menus: steps A to D and G work outside the setup menu;
// E & F holds the device's points E and F in its point 5.
inline constexpr Step OutsideMenuSteps[StepCount] = {
    {"A", Step::Leave, 0}, {"B", Step::Leave, 0}, {"C", Step::Leave, 0},
    {"D", Step::Leave, 0}, {"EF", Step::Enter, 5}, {"G", Step::Leave, 0},
    {"H", Step::Enter, 7}, {"I", Step::Enter, 8}, {"J", Step::Enter, 9},
    {"K", Step::Enter, 10}, {"L", Step::Enter, 11}, {"M", Step::Enter, 12}};
// Later menus: every step enters its point, step A's point 0 only on the
// way back from another setup point; point 4 is no step.
inline constexpr Step InMenuSteps[StepCount] = {
    {"A", Step::Home, 0}, {"B", Step::Enter, 1}, {"C", Step::Enter, 2},
    {"D", Step::Enter, 3}, {"EF", Step::Enter, 5}, {"G", Step::Enter, 6},
    {"H", Step::Enter, 7}, {"I", Step::Enter, 8}, {"J", Step::Enter, 9},
    {"K", Step::Enter, 10}, {"L", Step::Enter, 11}, {"M", Step::Enter, 12}};
inline constexpr StepTable OutsideMenu{OutsideMenuSteps, MenuRules::Outside};
inline constexpr StepTable InMenu{InMenuSteps, MenuRules::Inside};

// The texts of step E & F that follow the tail: a servo, or a motor (the
// device's feature bit 0x8).
struct TailText
{
    const char *label;
    QString servo;
    QString motor;
};

// The texts the page shows at run time, translated by the page in its own
// context.
struct Texts
{
    QString orientation[8];
    TarvoWizardFeedback::Texts feedback;
    QString rateDefault;  // "Default: %1 Hz"
    QString pulseDefault; // "Default: %1 <html>&mu;</html>s"
    QList<TailText> tail;
};

// Where a tail-throw button shown by the rudder direction takes its range.
enum class ThrowRanges {
    // 1205 to the right button, 1206 to the left one, whatever the
    // direction.
    FixedPairing,
    // The button that shows a limit takes that limit's range, again
    // whenever the direction changes, so that a shown value is never
    // clamped to the other limit's range and written.
    FollowDirection
};

// What the orientation buttons of the demo device (which never answers)
// show.
enum class DemoOrientation {
    // Every step at once, also from the first entry while the image holds
    // no orientation.
    StepsFromFirstEntry,
    // Only while the image holds an orientation: the demo of an edition
    // that holds none writes and shows nothing.
    StepsOnceHeld
};

struct Edition
{
    explicit Edition(const QMetaObject *deviceClass = nullptr)
        : deviceClass(deviceClass)
    {
    }

    // The page's own device class: a device on its way out (its own
    // destructor hiding its pages through the window) is no longer one,
    // and nothing is sent to it.
    const QMetaObject *deviceClass;
    Texts texts;
    ThrowRanges throwRanges = ThrowRanges::FixedPairing;
    DemoOrientation demoOrientation = DemoOrientation::StepsFromFirstEntry;
    // The fastest rudder rate of a servo with another centre pulse than
    // the narrow one.
    int rudderRateCap = TarvoWizardFeedback::RudderRateCap;
};

// Which menu's steps the form holds, as its widgets name them.
enum class FormSteps {
    // The 5.1 menu orders its throw, collective, limit and direction steps
    // otherwise than later menus, and its form names them under other
    // letters; its throw step moves stick 1. Its swashplate servos are the
    // form's (SwashServos).
    Menu51,
    // Later menus (5.2 on); the throw step moves stick 3.
    LaterMenus,
    // The helicopter edition's form of the 5.1 menu: the live steps and
    // value buttons alone (no groups, dials or presets); the live feedback
    // shows the rudder limits and the direction that places them, and the
    // rudder-rate correction stays out, the form having no rate steps.
    LiveButtonsOnly
};

// How the page shows its help.
enum class Help {
    // A "?" button per step: one click shows the help texts of all steps
    // ("lbl_infotext_setup<step>"), the next hides them all.
    Buttons,
    // A content stack per step ("stack_content_setup<step>"), turned to its
    // help page while the pointer rests on a widget.
    Stacks,
    // The form shows its help texts all the time.
    Always
};

// How a value button writes.
enum class Write {
    // Bound to write in bursts while held.
    Burst,
    // A plain button: it shows its value through the binding and its page
    // writes through TarvoWizardEngine::tail().
    Plain
};

struct ValueButton
{
    quint16 id;
    const char *name;
    Write write;
};

// A value button that shows a tail motor's value as a pulse width around
// its centre.
struct PulseButton
{
    enum Sense {
        Rising,  // base + value / 2
        Falling, // base - value / 2
    };
    const char *name;
    int base;
    Sense sense;
};

// The servos of step G on the 5.1 form.
enum class ServoGeometry {
    // Each servo's angle and ratio have their buttons.
    Settable,
    // The swashplate type sets them: the form has no buttons for them.
    SetByType
};

// The inner stack of a step whose page works in another menu point (the
// subtrim page of step J in the parameter menu).
struct InnerPoint
{
    const char *step = nullptr;
    int page = 1;
    int menu = 3;
    int point = 0;
};

// The tail centre written in bursts while held: the tail button of every
// form but those that say otherwise.
inline constexpr ValueButton TailCentre[] = {{1333, "ab_setupEF_servo_center", Write::Burst}};
// The channels of the 5.1 form's servo steps.
inline constexpr const char *FourServos[] = {"1", "2", "3", "7"};
// The motor-off and revo-boost rows of step E & F on the later forms,
// which take input only for a tail motor.
inline constexpr const char *MotorRows[] = {"lbl_setupEF_motor_off", "ab_setupEF_motor_off",
                                            "lbl_setupEF_motor_off_2", "ab_setupEF_left_boost"};
// The steps whose inner stacks init on show turns back to their first page
// on the later forms.
inline constexpr const char *LaterInnerStacks[] = {"B", "C", "D", "EF", "G", "J"};

// What makes no sense for the form it is asked of. Not a constant
// expression: a traits constant that calls it does not compile.
inline void onlyForAnotherForm(const char *what)
{
    qFatal("Wizard form traits: %s", what);
}

// What a wizard's form holds. Written as one constant expression per form:
// the kind, then what it adds to the kind's defaults.
class FormTraits
{
public:
    // family: as the form names its groups ("btnGrpSetup<family>
    // Overview<step>") and default labels ("lbl_setup<family>
    // Overview<step>_default"); pictures: the folder of the eight mounting
    // orientation pictures.
    constexpr FormTraits(const char *family, const char *pictures, FormSteps steps, Help help)
        : m_family(family)
        , m_pictures(pictures)
        , m_steps(steps)
        , m_help(help)
    {
        if (steps == FormSteps::Menu51)
            m_channels = FourServos;
    }

    // The steps whose inner stack ("stk_parameter_<step>") init on show
    // turns back to its first page (MenuRules::Inside).
    constexpr FormTraits withInnerStacks(Names steps) const
    {
        FormTraits traits = *this;
        traits.m_innerStacks = steps;
        return traits;
    }
    // The step whose inner stack on page 1 works in the parameter menu's
    // point 0.
    constexpr FormTraits withInnerPoint(const char *step) const
    {
        FormTraits traits = *this;
        traits.m_innerPoint.step = step;
        return traits;
    }
    // A 5.1-menu form whose step G switches between its presets (page 0)
    // and the servo geometry (page 1) with a check box names the inner
    // stack here (TarvoWizardEngine::showAdvancedView).
    constexpr FormTraits withAdvancedView(const char *stack) const
    {
        if (m_steps != FormSteps::Menu51)
            onlyForAnotherForm("the advanced view of step G is the 5.1 form's");
        FormTraits traits = *this;
        traits.m_advancedView = stack;
        return traits;
    }
    // The channels of the 5.1 form's servo steps ("ab_setupH_ch1",
    // "btnGrpSetup<family>OverviewI_ch1"), and whether step G sets their
    // angles and ratios; the swashplate preset reads again the type and
    // each channel's angle and ratio.
    constexpr FormTraits withSwashServos(Names channels, ServoGeometry geometry) const
    {
        if (m_steps != FormSteps::Menu51)
            onlyForAnotherForm("swashplate servos of a form other than the 5.1 menu's");
        FormTraits traits = *this;
        traits.m_channels = channels;
        traits.m_geometry = geometry;
        return traits;
    }
    // The value buttons of step E & F driving the tail (1333 the centre,
    // 1208 the motor-off point, 1202 the revo boost); TailCentre unless
    // told. The throw buttons write through TarvoWizardEngine::writeThrow.
    constexpr FormTraits withTailButtons(List<ValueButton> buttons) const
    {
        FormTraits traits = *this;
        traits.m_tailButtons = buttons;
        return traits;
    }
    // The form's further value buttons, bound as the tail buttons.
    constexpr FormTraits withValueButtons(List<ValueButton> buttons) const
    {
        if (m_steps != FormSteps::LiveButtonsOnly)
            onlyForAnotherForm("loose value buttons beside a form's bound steps");
        FormTraits traits = *this;
        traits.m_valueButtons = buttons;
        return traits;
    }
    // The widgets of step E & F that follow the tail: enabled with a tail
    // motor (motorWidgets), enabled with a tail servo (servoWidgets), and
    // the buttons that show a tail motor's values as pulse widths. The
    // labels switched come with the texts (Texts::tail).
    constexpr FormTraits withTailSwitch(Names motorWidgets, Names servoWidgets = {},
                                        List<PulseButton> pulses = {}) const
    {
        FormTraits traits = *this;
        traits.m_motorWidgets = motorWidgets;
        traits.m_servoWidgets = servoWidgets;
        traits.m_pulseButtons = pulses;
        return traits;
    }

private:
    friend class ::TarvoWizardEngine;
    const char *m_family;
    const char *m_pictures;
    FormSteps m_steps;
    Help m_help;
    Names m_innerStacks;
    InnerPoint m_innerPoint;
    const char *m_advancedView = nullptr;
    Names m_channels;
    ServoGeometry m_geometry = ServoGeometry::Settable;
    List<ValueButton> m_tailButtons = TailCentre;
    List<ValueButton> m_valueButtons;
    Names m_motorWidgets;
    Names m_servoWidgets;
    List<PulseButton> m_pulseButtons;
};

} // namespace TarvoWizardConfig

// What every setup wizard of the families speaking the Tarvo protocol
// does, whichever firmware edition's form it shows: twelve steps through
// the controller's own setup menu (orientation, servo rates, rudder,
// swashplate type and mixing, servo directions, subtrims, cyclic throw,
// collective pitch, servo range). A wizard is a thin class: its named
// slots, connected by name by its form, forward here, and it describes
// what differs between the editions as data: its step table, its edition
// and its form's traits (TarvoWizardConfig). A form built at once is set up
// before setUpForm(); one built on the first show (a device creates its
// pages on connect and most sessions never open the wizard: until then the
// device's image keeps the values, which the form shows when it is built)
// is handed over with setUpFormOnFirstShow().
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
// The engine has no texts of its own: every text it shows comes from the
// wizard (Texts), translated in the context the wizard's class gives it.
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
    static constexpr int StepCount = TarvoWizardConfig::StepCount;
    using MenuPoint = QPair<int, int>;
    using Feedback = TarvoWizardFeedback;
    using Step = TarvoWizardConfig::Step;
    using StepTable = TarvoWizardConfig::StepTable;
    using MenuRules = TarvoWizardConfig::MenuRules;
    using Texts = TarvoWizardConfig::Texts;
    using Edition = TarvoWizardConfig::Edition;
    using ThrowRanges = TarvoWizardConfig::ThrowRanges;
    using DemoOrientation = TarvoWizardConfig::DemoOrientation;
    using FormTraits = TarvoWizardConfig::FormTraits;
    using FormSteps = TarvoWizardConfig::FormSteps;
    using Help = TarvoWizardConfig::Help;
    using Write = TarvoWizardConfig::Write;
    using ValueButton = TarvoWizardConfig::ValueButton;
    using PulseButton = TarvoWizardConfig::PulseButton;
    using ServoGeometry = TarvoWizardConfig::ServoGeometry;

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

    // After the page's setupUi(this).
    void setUpForm(const StepTable &steps, const Edition &edition, const FormTraits &form);
    // Before the form: setupUi builds it on the page on the first show,
    // step, or init on show; topics are the step topics its labels will
    // show.
    void setUpFormOnFirstShow(const StepTable &steps, const Edition &edition,
                              const FormTraits &form, const QStringList &topics,
                              std::function<void()> setupUi);

    void showEvent(QShowEvent *event) override;
    // The form of setUpFormOnFirstShow(), built ahead of the first show.
    void setUpAhead() override;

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

    void setUp(const StepTable &steps, const Edition &edition, const FormTraits &form,
               const QStringList &topics);
    // The stick of the throw step's command.
    uchar throwStick() const;

    Q_DISABLE_COPY(TarvoWizardEngine)
    // The device owns the page; a page handed out of a window may outlive it.
    QPointer<TarvoFblv50App> app;
    StepTable m_table{};
    Edition m_edition;
    FormTraits m_form{"", "", FormSteps::Menu51, Help::Always};
    // Builds the form on the page; unset: built before setUpForm().
    std::function<void()> m_buildUi;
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
    // whether the window shows the page to the user
    // (MenuRules::OutsideRestartedByInit).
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

// The definitions of a wizard's named slots for its form's widgets, one
// line each in the wizard's source; each hands the widget's signal to the
// engine's rule for it. The declarations stay in the class body, in the
// form's order, where moc reads them.
//
// A value button (name), released and held:
//     TARVO_WIZARD_VALUE_SLOT(Class, name)   on_<name>_valueChanged(int): released
//     TARVO_WIZARD_BURST_SLOT(Class, name)   on_<name>_valueChanged(int, bool): burst
// A step's button group, named prefix and step, as the buttons' group or
// as the step's dial:
//     TARVO_WIZARD_GROUP_SLOT(Class, prefix, step)  on_<prefix><step>_buttonClicked: clicked
//     TARVO_WIZARD_DIAL_SLOT(Class, prefix, step)   the same: clickedOnDial
// The pitch step's group (pitchClicked), and the group that asks for the
// throw stick (throwStickClicked):
//     TARVO_WIZARD_PITCH_SLOT(Class, prefix, step)  on_<prefix><step>_buttonClicked
//     TARVO_WIZARD_STICK_SLOT(Class, group)         on_<group>_buttonClicked
// A step's button to its inner pages:
//     TARVO_WIZARD_TURN_SLOT(Class, button, step)     on_<button>_clicked(): turnInnerPage
//     TARVO_WIZARD_ADVANCE_SLOT(Class, button, step)  on_<button>_clicked(): advanceInnerPage
//     TARVO_WIZARD_SHOW_SLOT(Class, button, step)     on_<button>_valueChanged(int): showInnerPage
// The slots of every wizard's form: its pages (stackedWidget), the exit
// (btnExitWizard) and the tail servo's throws (ab_setupEF_servo_left and
// _right, released and held); and the orientation's two buttons
// (pb_setupA_plus, pb_setupA_minus):
//     TARVO_WIZARD_FORM_SLOTS(Class)
//     TARVO_WIZARD_ORIENTATION_SLOTS(Class)
#define TARVO_WIZARD_VALUE_SLOT(Class, name)                                                     \
    void Class::on_##name##_valueChanged(int value) { released(#name, value); }
#define TARVO_WIZARD_BURST_SLOT(Class, name)                                                     \
    void Class::on_##name##_valueChanged(int value, bool burstmode)                              \
    {                                                                                            \
        burst(#name, value, burstmode);                                                          \
    }
#define TARVO_WIZARD_GROUP_SLOT(Class, prefix, step)                                             \
    void Class::on_##prefix##step##_buttonClicked(QAbstractButton *button)                       \
    {                                                                                            \
        clicked(#step, button);                                                                  \
    }
#define TARVO_WIZARD_DIAL_SLOT(Class, prefix, step)                                              \
    void Class::on_##prefix##step##_buttonClicked(QAbstractButton *button)                       \
    {                                                                                            \
        clickedOnDial(#step, button);                                                            \
    }
#define TARVO_WIZARD_PITCH_SLOT(Class, prefix, step)                                             \
    void Class::on_##prefix##step##_buttonClicked(QAbstractButton *button)                       \
    {                                                                                            \
        pitchClicked(#step, button);                                                             \
    }
#define TARVO_WIZARD_STICK_SLOT(Class, group)                                                    \
    void Class::on_##group##_buttonClicked(QAbstractButton *) { throwStickClicked(); }
#define TARVO_WIZARD_TURN_SLOT(Class, button, step)                                              \
    void Class::on_##button##_clicked() { turnInnerPage(#step); }
#define TARVO_WIZARD_ADVANCE_SLOT(Class, button, step)                                           \
    void Class::on_##button##_clicked() { advanceInnerPage(#step); }
#define TARVO_WIZARD_SHOW_SLOT(Class, button, step)                                              \
    void Class::on_##button##_valueChanged(int value) { showInnerPage(#step, value); }
#define TARVO_WIZARD_FORM_SLOTS(Class)                                                           \
    void Class::on_stackedWidget_currentChanged(int index) { pageChanged(index); }               \
    void Class::on_btnExitWizard_clicked() { exitClicked(); }                                    \
    void Class::on_ab_setupEF_servo_left_valueChanged(int value)                                 \
    {                                                                                            \
        writeThrow(true, value, false);                                                          \
    }                                                                                            \
    void Class::on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode)                 \
    {                                                                                            \
        writeThrow(true, value, burstmode);                                                      \
    }                                                                                            \
    void Class::on_ab_setupEF_servo_right_valueChanged(int value)                                \
    {                                                                                            \
        writeThrow(false, value, false);                                                         \
    }                                                                                            \
    void Class::on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode)                \
    {                                                                                            \
        writeThrow(false, value, burstmode);                                                     \
    }
#define TARVO_WIZARD_ORIENTATION_SLOTS(Class)                                                    \
    void Class::on_pb_setupA_plus_clicked() { stepOrientation(1); }                              \
    void Class::on_pb_setupA_minus_clicked() { stepOrientation(-1); }
