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

void Brenicv54Wizard::on_stackedWidget_currentChanged(int index)
{
    pageChanged(index);
}

void Brenicv54Wizard::on_pb_setupA_plus_clicked()
{
    stepOrientation(1);
}

void Brenicv54Wizard::on_pb_setupA_minus_clicked()
{
    stepOrientation(-1);
}

void Brenicv54Wizard::on_ab_setupB_valueChanged(int value)
{
    released("ab_setupB", value);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewB_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("B", button);
}

void Brenicv54Wizard::on_ab_setupC_valueChanged(int value)
{
    released("ab_setupC", value);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewC_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("C", button);
}

void Brenicv54Wizard::on_ab_setupD_valueChanged(int value)
{
    released("ab_setupD", value);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewD_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("D", button);
}

void Brenicv54Wizard::on_ab_setupEF_servo_left_valueChanged(int value)
{
    writeThrow(true, value, false);
}

void Brenicv54Wizard::on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode)
{
    writeThrow(true, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupEF_servo_right_valueChanged(int value)
{
    writeThrow(false, value, false);
}

void Brenicv54Wizard::on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode)
{
    writeThrow(false, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupEF_servo_center_valueChanged(int value)
{
    released("ab_setupEF_servo_center", value);
}

void Brenicv54Wizard::on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode)
{
    burst("ab_setupEF_servo_center", value, burstmode);
}

void Brenicv54Wizard::on_ab_setupEF_motor_off_valueChanged(int value)
{
    released("ab_setupEF_motor_off", value);
}

void Brenicv54Wizard::on_ab_setupEF_motor_off_valueChanged(int value, bool burstmode)
{
    burst("ab_setupEF_motor_off", value, burstmode);
}

void Brenicv54Wizard::on_ab_setupEF_left_boost_valueChanged(int value)
{
    released("ab_setupEF_left_boost", value);
}

void Brenicv54Wizard::on_ab_setupEF_left_boost_valueChanged(int value, bool burstmode)
{
    burst("ab_setupEF_left_boost", value, burstmode);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewEF_buttonClicked(QAbstractButton *button)
{
    clicked("EF", button);
}

void Brenicv54Wizard::on_ab_setupG_valueChanged(int value)
{
    released("ab_setupG", value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH1_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH1_angle", value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH2_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH2_angle", value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH3_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH3_angle", value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH7_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH7_angle", value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH1_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH1_ratio", value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH2_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH2_ratio", value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH3_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH3_ratio", value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH7_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH7_ratio", value);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewG_buttonClicked(QAbstractButton *button)
{
    clicked("G", button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewH_ch1_buttonClicked(QAbstractButton *button)
{
    clicked("H_ch1", button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewH_ch2_buttonClicked(QAbstractButton *button)
{
    clicked("H_ch2", button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewH_ch3_buttonClicked(QAbstractButton *button)
{
    clicked("H_ch3", button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewH_ch7_buttonClicked(QAbstractButton *button)
{
    clicked("H_ch7", button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewI_aileron_buttonClicked(QAbstractButton *button)
{
    clicked("I_aileron", button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewI_elevator_buttonClicked(QAbstractButton *button)
{
    clicked("I_elevator", button);
}

void Brenicv54Wizard::on_ab_setupJ_ch1_valueChanged(int value)
{
    released("ab_setupJ_ch1", value);
}

void Brenicv54Wizard::on_ab_setupJ_ch1_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_ch1", value, burstmode);
}

void Brenicv54Wizard::on_ab_setupJ_ch2_valueChanged(int value)
{
    released("ab_setupJ_ch2", value);
}

void Brenicv54Wizard::on_ab_setupJ_ch2_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_ch2", value, burstmode);
}

void Brenicv54Wizard::on_ab_setupJ_ch3_valueChanged(int value)
{
    released("ab_setupJ_ch3", value);
}

void Brenicv54Wizard::on_ab_setupJ_ch3_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_ch3", value, burstmode);
}

void Brenicv54Wizard::on_ab_setupJ_ch7_valueChanged(int value)
{
    released("ab_setupJ_ch7", value);
}

void Brenicv54Wizard::on_ab_setupJ_ch7_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_ch7", value, burstmode);
}

void Brenicv54Wizard::on_ab_setupJ_roll_valueChanged(int value)
{
    released("ab_setupJ_roll", value);
}

void Brenicv54Wizard::on_ab_setupJ_roll_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_roll", value, burstmode);
}

void Brenicv54Wizard::on_ab_setupJ_pitch_valueChanged(int value)
{
    released("ab_setupJ_pitch", value);
}

void Brenicv54Wizard::on_ab_setupJ_pitch_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_pitch", value, burstmode);
}

void Brenicv54Wizard::on_ab_setupJ_collective_valueChanged(int value)
{
    released("ab_setupJ_collective", value);
}

void Brenicv54Wizard::on_ab_setupJ_collective_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_collective", value, burstmode);
}

void Brenicv54Wizard::on_ab_setupK_valueChanged(int value)
{
    released("ab_setupK", value);
}

void Brenicv54Wizard::on_ab_setupK_valueChanged(int value, bool burstmode)
{
    burst("ab_setupK", value, burstmode);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewK_buttonClicked(QAbstractButton *button)
{
    Q_UNUSED(button)
    throwStickClicked();
}

void Brenicv54Wizard::on_ab_setupL_pitch_negativ_valueChanged(int value)
{
    released("ab_setupL_pitch_negativ", value);
}

void Brenicv54Wizard::on_ab_setupL_pitch_negativ_valueChanged(int value, bool burstmode)
{
    burst("ab_setupL_pitch_negativ", value, burstmode);
}

void Brenicv54Wizard::on_ab_setupL_pitch_positiv_valueChanged(int value)
{
    released("ab_setupL_pitch_positiv", value);
}

void Brenicv54Wizard::on_ab_setupL_pitch_positiv_valueChanged(int value, bool burstmode)
{
    burst("ab_setupL_pitch_positiv", value, burstmode);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewL_buttonClicked(QAbstractButton *button)
{
    pitchClicked("L", button);
}

void Brenicv54Wizard::on_ab_setupM_valueChanged(int value)
{
    released("ab_setupM", value);
}

void Brenicv54Wizard::on_ab_setupM_valueChanged(int value, bool burstmode)
{
    burst("ab_setupM", value, burstmode);
}

void Brenicv54Wizard::on_btnExitWizard_clicked()
{
    exitClicked();
}

void Brenicv54Wizard::on_stkbtn_setup_B_clicked()
{
    turnInnerPage("B");
}

void Brenicv54Wizard::on_stkbtn_setup_C_clicked()
{
    turnInnerPage("C");
}

void Brenicv54Wizard::on_stkbtn_setup_D_clicked()
{
    turnInnerPage("D");
}

void Brenicv54Wizard::on_stkbtn_setup_EF_clicked()
{
    turnInnerPage("EF");
}

void Brenicv54Wizard::on_stkbtn_setup_G_clicked()
{
    turnInnerPage("G");
}

void Brenicv54Wizard::on_stkbtn_setup_G_2_clicked()
{
    turnInnerPage("G");
}

void Brenicv54Wizard::on_stkbtn_setup_J_clicked()
{
    // The swash trim page is worked in the controller's parameter menu.
    advanceInnerPage("J");
}

void Brenicv54Wizard::resetStacks()
{
    TarvoWizardEngine::resetStacks();
}
