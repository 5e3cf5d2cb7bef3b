#include <Brenic/brenicv54wizard.h>

#include "ui_Brenicv54WizardWidget.h"

#include <Brenic/brenicv50app.h>

namespace {

// The step titles, as the form's title labels show them.
const char *const StepTitles[Brenicv54Wizard::StepCount] = {
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Device orientation"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Swashplate servo update rate"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Rudder servo center pulse width"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Rudder servo update rate"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Rudder setup"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Swashplate type and mixing"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Swashplate servo directions"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Cyclic control directions"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Swashplate servo subtrim"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Swashplate cyclic throw"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Collective pitch adjustment"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Swashplate servo range")};

using Write = TarvoWizardEngine::Write;

// The tail buttons write in bursts while held.
constexpr TarvoWizardEngine::ValueButton TailButtons[] = {
    {1333, "ab_setupEF_servo_center", Write::Burst},
    {1208, "ab_setupEF_motor_off", Write::Burst},
    {1202, "ab_setupEF_left_boost", Write::Burst}};

// The later form, helped by its content stacks; step J's trim page works in
// the parameter menu; the motor-off and revo-boost rows take input only for
// a tail motor.
constexpr TarvoWizardEngine::FormTraits Form =
    TarvoWizardEngine::FormTraits{"Brenic", ":/Brenic", TarvoWizardEngine::FormSteps::LaterMenus,
                                  TarvoWizardEngine::Help::Stacks}
        .withInnerStacks(TarvoWizardConfig::LaterInnerStacks)
        .withInnerPoint("J")
        .withTailButtons(TailButtons)
        .withTailSwitch(TarvoWizardConfig::MotorRows);

} // namespace

Brenicv54Wizard::Brenicv54Wizard(Brenicv50App *device)
    : TarvoWizardEngine(device)
    , ui(new Ui::Brenicv54WizardWidget)
{
    if (device)
        connect(device, &VelkorDevice::propertyChanged, this, &Brenicv54Wizard::updateProperty);

    Edition edition(&Brenicv50App::staticMetaObject);
    // A tail motor: the throw is its throttle range, the centre its offset.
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
                     {{"lbl_setupEF_servo_throw", tr("Servo throw"), tr("Tail throttle")},
                      {"lbl_setupEF_servo_throw_left", tr("left"), tr("low")},
                      {"lbl_setupEF_servo_throw_right", tr("right"), tr("high")},
                      {"lbl_setupEF_servo_center", tr("Center position"), tr("Offset")}}};
    edition.rudderRateCap = RudderRateCap;
    edition.throwRanges = ThrowRanges::FollowDirection;
    QStringList topics;
    for (const char *title : StepTitles)
        topics << QCoreApplication::translate("Brenicv54WizardWidget", title);
    // Built on the first show, step or init on show.
    setUpFormOnFirstShow(TarvoWizardConfig::InMenu, edition, Form, topics,
                         [this] { ui->setupUi(this); });
}

Brenicv54Wizard::~Brenicv54Wizard()
{
    // Never a menu request from here: the device may already be gone.
    delete ui;
}

TARVO_WIZARD_FORWARDS(Brenicv54Wizard)

void Brenicv54Wizard::updateProperty(const QString &text)
{
    propertyChanged(text);
}

TARVO_WIZARD_FORM_SLOTS(Brenicv54Wizard)
TARVO_WIZARD_ORIENTATION_SLOTS(Brenicv54Wizard)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupB)
TARVO_WIZARD_DIAL_SLOT(Brenicv54Wizard, btnGrpSetupBrenicOverview, B)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupC)
TARVO_WIZARD_DIAL_SLOT(Brenicv54Wizard, btnGrpSetupBrenicOverview, C)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupD)
TARVO_WIZARD_DIAL_SLOT(Brenicv54Wizard, btnGrpSetupBrenicOverview, D)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupEF_servo_center)
TARVO_WIZARD_BURST_SLOT(Brenicv54Wizard, ab_setupEF_servo_center)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupEF_motor_off)
TARVO_WIZARD_BURST_SLOT(Brenicv54Wizard, ab_setupEF_motor_off)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupEF_left_boost)
TARVO_WIZARD_BURST_SLOT(Brenicv54Wizard, ab_setupEF_left_boost)
TARVO_WIZARD_GROUP_SLOT(Brenicv54Wizard, btnGrpSetupBrenicOverview, EF)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupG)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupG_servoCH1_angle)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupG_servoCH2_angle)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupG_servoCH3_angle)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupG_servoCH7_angle)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupG_servoCH1_ratio)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupG_servoCH2_ratio)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupG_servoCH3_ratio)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupG_servoCH7_ratio)
TARVO_WIZARD_GROUP_SLOT(Brenicv54Wizard, btnGrpSetupBrenicOverview, G)
TARVO_WIZARD_GROUP_SLOT(Brenicv54Wizard, btnGrpSetupBrenicOverview, H_ch1)
TARVO_WIZARD_GROUP_SLOT(Brenicv54Wizard, btnGrpSetupBrenicOverview, H_ch2)
TARVO_WIZARD_GROUP_SLOT(Brenicv54Wizard, btnGrpSetupBrenicOverview, H_ch3)
TARVO_WIZARD_GROUP_SLOT(Brenicv54Wizard, btnGrpSetupBrenicOverview, H_ch7)
TARVO_WIZARD_GROUP_SLOT(Brenicv54Wizard, btnGrpSetupBrenicOverview, I_aileron)
TARVO_WIZARD_GROUP_SLOT(Brenicv54Wizard, btnGrpSetupBrenicOverview, I_elevator)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupJ_ch1)
TARVO_WIZARD_BURST_SLOT(Brenicv54Wizard, ab_setupJ_ch1)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupJ_ch2)
TARVO_WIZARD_BURST_SLOT(Brenicv54Wizard, ab_setupJ_ch2)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupJ_ch3)
TARVO_WIZARD_BURST_SLOT(Brenicv54Wizard, ab_setupJ_ch3)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupJ_ch7)
TARVO_WIZARD_BURST_SLOT(Brenicv54Wizard, ab_setupJ_ch7)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupJ_roll)
TARVO_WIZARD_BURST_SLOT(Brenicv54Wizard, ab_setupJ_roll)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupJ_pitch)
TARVO_WIZARD_BURST_SLOT(Brenicv54Wizard, ab_setupJ_pitch)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupJ_collective)
TARVO_WIZARD_BURST_SLOT(Brenicv54Wizard, ab_setupJ_collective)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupK)
TARVO_WIZARD_BURST_SLOT(Brenicv54Wizard, ab_setupK)
TARVO_WIZARD_STICK_SLOT(Brenicv54Wizard, btnGrpSetupBrenicOverviewK)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupL_pitch_negativ)
TARVO_WIZARD_BURST_SLOT(Brenicv54Wizard, ab_setupL_pitch_negativ)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupL_pitch_positiv)
TARVO_WIZARD_BURST_SLOT(Brenicv54Wizard, ab_setupL_pitch_positiv)
TARVO_WIZARD_PITCH_SLOT(Brenicv54Wizard, btnGrpSetupBrenicOverview, L)
TARVO_WIZARD_VALUE_SLOT(Brenicv54Wizard, ab_setupM)
TARVO_WIZARD_BURST_SLOT(Brenicv54Wizard, ab_setupM)
TARVO_WIZARD_TURN_SLOT(Brenicv54Wizard, stkbtn_setup_B, B)
TARVO_WIZARD_TURN_SLOT(Brenicv54Wizard, stkbtn_setup_C, C)
TARVO_WIZARD_TURN_SLOT(Brenicv54Wizard, stkbtn_setup_D, D)
TARVO_WIZARD_TURN_SLOT(Brenicv54Wizard, stkbtn_setup_EF, EF)
TARVO_WIZARD_TURN_SLOT(Brenicv54Wizard, stkbtn_setup_G, G)
TARVO_WIZARD_TURN_SLOT(Brenicv54Wizard, stkbtn_setup_G_2, G)

void Brenicv54Wizard::on_stkbtn_setup_J_clicked()
{
    // The swash trim page is worked in the controller's parameter menu.
    advanceInnerPage("J");
}

void Brenicv54Wizard::resetStacks()
{
    TarvoWizardEngine::resetStacks();
}
