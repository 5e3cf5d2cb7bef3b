/*
 * Runs the setup form for the 5.3 menus on TarvoWizardEngine, described mostly by constant tables:
 * the steps, the tail buttons, the pulse widths and the topics. The constructor hands these over
 * but builds no widgets; the form is created on its first show, and its slots are connected then.
 * User input goes to the engine by widget name, with the tail centre and motor-off values taking a
 * path of their own through tail(). Property changes from the device are passed on from the start,
 * even before the form exists.
 */
#include <Tarvo/tarvofblv53wizard.h>

#include "ui_tarvofblv53wizard.h"

#include <Tarvo/tarvofblv50app.h>

namespace {

using Step = TarvoWizardEngine::Step;
using Write = TarvoWizardEngine::Write;
using PulseButton = TarvoWizardEngine::PulseButton;

// The later menus' steps, the rudder-servo step C entered only for a tail
// servo.
constexpr Step InMenuServoSteps[TarvoWizardEngine::StepCount] = {
    {"A", Step::Home, 0}, {"B", Step::Enter, 1}, {"C", Step::ServoOnly, 2},
    {"D", Step::Enter, 3}, {"EF", Step::Enter, 5}, {"G", Step::Enter, 6},
    {"H", Step::Enter, 7}, {"I", Step::Enter, 8}, {"J", Step::Enter, 9},
    {"K", Step::Enter, 10}, {"L", Step::Enter, 11}, {"M", Step::Enter, 12}};
// The number in a step's entry is not its place in the array: D is at index 3 with number 3, but
// EF at index 4 has number 5, and each later step is also one ahead, up to M at index 11 with 12.
// The entries must keep the order of StepTopics, which is matched to them by position.
constexpr TarvoWizardEngine::StepTable Steps{InMenuServoSteps,
                                             TarvoWizardEngine::MenuRules::Inside};

// The centre and the motor-off point write through tail(): in pulse widths
// they never rewrite what they show of the device's own value.
constexpr TarvoWizardEngine::ValueButton TailButtons[] = {
    {1333, "ab_setupEF_servo_center", Write::Plain},
    {1208, "ab_setupEF_motor_off", Write::Plain},
    {1202, "ab_setupEF_left_boost", Write::Burst}};
// The ids here are not those the buttons write. The centre button writes 1333 according to
// TailButtons but is paired with 1513 here, and motor-off writes 1208 but is paired with 1514.
// 1513 occurs twice, falling for the left button and rising for the centre, so the id alone does
// not identify a row.
constexpr PulseButton PulseButtons[] = {{"ab_setupEF_servo_left", 1513, PulseButton::Falling},
                                        {"ab_setupEF_servo_right", 1510, PulseButton::Rising},
                                        {"ab_setupEF_servo_center", 1513, PulseButton::Rising},
                                        {"ab_setupEF_motor_off", 1514, PulseButton::Rising}};
// These are object names from the form, held as strings: a widget renamed there needs the same
// change here, and the compiler will not point it out.
constexpr const char *ServoWidgets[] = {"rbSetupTailSensorNor", "rbSetupTailSensorRev"};

// The later form, helped by its content stacks; step J's trim page works in
// the parameter menu; a tail motor's values show as pulse widths, its
// motor-off and revo-boost rows take input, the tail direction does not.
constexpr TarvoWizardEngine::FormTraits Form =
    TarvoWizardEngine::FormTraits{"Tarvo", ":/Tarvo", TarvoWizardEngine::FormSteps::LaterMenus,
                                  TarvoWizardEngine::Help::Stacks}
        .withInnerStacks(TarvoWizardConfig::LaterInnerStacks)
        .withInnerPoint("J")
        .withTailButtons(TailButtons)
        .withTailSwitch(TarvoWizardConfig::MotorRows, ServoWidgets, PulseButtons);

// The step topics, as the form's topic labels show them.
const char *const StepTopics[TarvoFblv53Wizard::StepCount] = {
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Device orientation"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Swashplate servo update rate"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Rudder servo center pulse width"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Rudder servo update rate"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Rudder setup"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Swashplate type and mixing"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Swashplate servo directions"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Cyclic control directions"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Swashplate servo subtrim"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Swashplate cyclic throw"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Collective pitch adjustment"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Swashplate servo range")};

} // namespace

// ui is allocated here, but its widget pointers stay unset until setupUi() runs on the first show.
// Code that can run earlier, such as updateProperty(), must not reach through ui.
TarvoFblv53Wizard::TarvoFblv53Wizard(TarvoFblv50App *device)
    : TarvoWizardEngine(device)
    , ui(new Ui::TarvoFblv53WizardWidget)
{
    // The connection does not wait for the form, so properties that change before the first show
    // still reach the engine. Without a device there is nothing to listen to.
    if (device)
        connect(device, &VelkorDevice::propertyChanged, this, &TarvoFblv53Wizard::updateProperty);

    Edition edition(&TarvoFblv50App::staticMetaObject);
    // The lists are matched by position, as in the 5.2 wizard, but the last one is filled here.
    // Each of its rows names a label and gives its text for a tail servo and then for a tail
    // motor: lbl_setupEF_servo_throw_left reads "left" with a servo and "Idle" with a motor.
    edition.texts = {{tr("<html>horizontal<br />(socket front)</html>"),
                      tr("<html>vertical,btn. up<br />(socket front)</html>"),
                      tr("<html>inverted<br />(socket front)</html>"),
                      tr("<html>vertical,btn. down<br />(socket front)</html>"),
                      tr("<html>horizontal<br />(socket rear)</html>"),
                      tr("<html>vertical,btn. up<br />(socket rear)</html>"),
                      tr("<html>inverted<br />(socket rear)</html>"),
                      tr("<html>vertical,btn. down<br />(socket rear)</html>")},
                     {tr("Increase!"), tr("right"), tr("left"), tr("forwards"), tr("backwards"),
                      tr("positive"), tr("negative")},
                     tr("Default: %1 Hz"),
                     tr("Default: %1 <html>&mu;</html>s"),
                     {{"lbl_setupEF_servo_throw", tr("Servo throw"), tr("Tail motor")},
                      {"lbl_setupEF_servo_throw_left", tr("left"), tr("Idle")},
                      {"lbl_setupEF_servo_throw_right", tr("right"), tr("Max")},
                      {"lbl_setupEF_servo_center", tr("Tail servo"), tr("Tail motor")}}};
    // The demo holds no orientation: the buttons write and show nothing.
    edition.demoOrientation = DemoOrientation::StepsOnceHeld;
    // The topics are translated here because the labels that show them do not exist yet. The
    // context has to be the one given in QT_TRANSLATE_NOOP; tr() would look under the wizard's own
    // class name and not find these entries.
    QStringList topics;
    for (const char *topic : StepTopics)
        topics << QCoreApplication::translate("TarvoFblv53WizardWidget", topic);
    // A device creates its pages on connect and most sessions never open
    // this one: the form is built on the first show.
    setUpFormOnFirstShow(Steps, edition, Form, topics, [this] { ui->setupUi(this); });
}

// This also holds for a wizard that was never shown: ui is then a struct with unset pointers, and
// deleting it touches no widget.
TarvoFblv53Wizard::~TarvoFblv53Wizard()
{
    // Never a menu request from here: the device may already be gone.
    delete ui;
}

TARVO_WIZARD_FORWARDS(TarvoFblv53Wizard)

void TarvoFblv53Wizard::updateProperty(const QString &text)
{
    // Unlike the receiver view, this slot does not filter by property name; it passes each one to
    // the engine.
    propertyChanged(text);
}

// These slots are connected by name inside setupUi(), so none of them is called by a widget before
// the first show.
TARVO_WIZARD_FORM_SLOTS(TarvoFblv53Wizard)
TARVO_WIZARD_ORIENTATION_SLOTS(TarvoFblv53Wizard)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupB)
TARVO_WIZARD_DIAL_SLOT(TarvoFblv53Wizard, btnGrpSetupTarvoOverview, B)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupC)
TARVO_WIZARD_DIAL_SLOT(TarvoFblv53Wizard, btnGrpSetupTarvoOverview, C)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupD)
TARVO_WIZARD_DIAL_SLOT(TarvoFblv53Wizard, btnGrpSetupTarvoOverview, D)

void TarvoFblv53Wizard::on_ab_setupEF_motor_off_valueChanged(int value)
{
    // The id and the object name must match the motor-off row in TailButtons. The overload without
    // a burst flag counts as a plain change and passes false.
    tail(1208, "ab_setupEF_motor_off", value, false);
}

void TarvoFblv53Wizard::on_ab_setupEF_motor_off_valueChanged(int value, bool burstmode)
{
    // The same button through its second signal; here the flag comes from the button.
    tail(1208, "ab_setupEF_motor_off", value, burstmode);
}

// The boost button is listed in TailButtons too, but it goes through the ordinary value and burst
// slots instead of tail().
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupEF_left_boost)
TARVO_WIZARD_BURST_SLOT(TarvoFblv53Wizard, ab_setupEF_left_boost)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv53Wizard, btnGrpSetupTarvoOverview, EF)

void TarvoFblv53Wizard::on_ab_setupEF_servo_center_valueChanged(int value)
{
    // 1333 is the id of the value itself, not the 1513 that PulseButtons gives for the same
    // button.
    tail(1333, "ab_setupEF_servo_center", value, false);
}

void TarvoFblv53Wizard::on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode)
{
    tail(1333, "ab_setupEF_servo_center", value, burstmode);
}

// Step G's button group uses the common group slot here, where the 5.2 wizard has a handwritten
// one. The page buttons further down use the turn macro instead of the advance macro, and step EF
// has one as well. Step J again stands apart, since its next page is the menu point named in Form.
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupG)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupG_servoCH1_angle)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupG_servoCH2_angle)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupG_servoCH3_angle)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupG_servoCH7_angle)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupG_servoCH1_ratio)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupG_servoCH2_ratio)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupG_servoCH3_ratio)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupG_servoCH7_ratio)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv53Wizard, btnGrpSetupTarvoOverview, G)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv53Wizard, btnGrpSetupTarvoOverview, H_ch1)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv53Wizard, btnGrpSetupTarvoOverview, H_ch2)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv53Wizard, btnGrpSetupTarvoOverview, H_ch3)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv53Wizard, btnGrpSetupTarvoOverview, H_ch7)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv53Wizard, btnGrpSetupTarvoOverview, I_aileron)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv53Wizard, btnGrpSetupTarvoOverview, I_elevator)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupJ_ch1)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupJ_ch2)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupJ_ch3)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupJ_ch7)
TARVO_WIZARD_BURST_SLOT(TarvoFblv53Wizard, ab_setupJ_ch1)
TARVO_WIZARD_BURST_SLOT(TarvoFblv53Wizard, ab_setupJ_ch2)
TARVO_WIZARD_BURST_SLOT(TarvoFblv53Wizard, ab_setupJ_ch3)
TARVO_WIZARD_BURST_SLOT(TarvoFblv53Wizard, ab_setupJ_ch7)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupJ_roll)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupJ_pitch)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupJ_collective)
TARVO_WIZARD_BURST_SLOT(TarvoFblv53Wizard, ab_setupJ_roll)
TARVO_WIZARD_BURST_SLOT(TarvoFblv53Wizard, ab_setupJ_pitch)
TARVO_WIZARD_BURST_SLOT(TarvoFblv53Wizard, ab_setupJ_collective)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupK)
TARVO_WIZARD_BURST_SLOT(TarvoFblv53Wizard, ab_setupK)
TARVO_WIZARD_STICK_SLOT(TarvoFblv53Wizard, btnGrpSetupTarvoOverviewK)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupL_pitch_negativ)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupL_pitch_positiv)
TARVO_WIZARD_BURST_SLOT(TarvoFblv53Wizard, ab_setupL_pitch_negativ)
TARVO_WIZARD_BURST_SLOT(TarvoFblv53Wizard, ab_setupL_pitch_positiv)
TARVO_WIZARD_PITCH_SLOT(TarvoFblv53Wizard, btnGrpSetupTarvoOverview, L)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv53Wizard, ab_setupM)
TARVO_WIZARD_BURST_SLOT(TarvoFblv53Wizard, ab_setupM)
TARVO_WIZARD_TURN_SLOT(TarvoFblv53Wizard, stkbtn_setup_B, B)
TARVO_WIZARD_TURN_SLOT(TarvoFblv53Wizard, stkbtn_setup_C, C)
TARVO_WIZARD_TURN_SLOT(TarvoFblv53Wizard, stkbtn_setup_D, D)
TARVO_WIZARD_TURN_SLOT(TarvoFblv53Wizard, stkbtn_setup_EF, EF)
TARVO_WIZARD_TURN_SLOT(TarvoFblv53Wizard, stkbtn_setup_G, G)
TARVO_WIZARD_TURN_SLOT(TarvoFblv53Wizard, stkbtn_setup_G_2, G)

void TarvoFblv53Wizard::on_stkbtn_setup_J_clicked()
{
    // The trim page is worked in the controller's parameter menu.
    advanceInnerPage("J");
}

// The class name in the call is needed: without it the function would call itself without end.
void TarvoFblv53Wizard::resetStacks()
{
    TarvoWizardEngine::resetStacks();
}
