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
constexpr TarvoWizardEngine::StepTable Steps{InMenuServoSteps,
                                             TarvoWizardEngine::MenuRules::Inside};

// The centre and the motor-off point write through tail(): in pulse widths
// they never rewrite what they show of the device's own value.
constexpr TarvoWizardEngine::ValueButton TailButtons[] = {
    {1333, "ab_setupEF_servo_center", Write::Plain},
    {1208, "ab_setupEF_motor_off", Write::Plain},
    {1202, "ab_setupEF_left_boost", Write::Burst}};
constexpr PulseButton PulseButtons[] = {{"ab_setupEF_servo_left", 1513, PulseButton::Falling},
                                        {"ab_setupEF_servo_right", 1510, PulseButton::Rising},
                                        {"ab_setupEF_servo_center", 1513, PulseButton::Rising},
                                        {"ab_setupEF_motor_off", 1514, PulseButton::Rising}};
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

TarvoFblv53Wizard::TarvoFblv53Wizard(TarvoFblv50App *device)
    : TarvoWizardEngine(device)
    , ui(new Ui::TarvoFblv53WizardWidget)
{
    if (device)
        connect(device, &VelkorDevice::propertyChanged, this, &TarvoFblv53Wizard::updateProperty);

    Edition edition(&TarvoFblv50App::staticMetaObject);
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
    QStringList topics;
    for (const char *topic : StepTopics)
        topics << QCoreApplication::translate("TarvoFblv53WizardWidget", topic);
    // A device creates its pages on connect and most sessions never open
    // this one: the form is built on the first show.
    setUpFormOnFirstShow(Steps, edition, Form, topics, [this] { ui->setupUi(this); });
}

TarvoFblv53Wizard::~TarvoFblv53Wizard()
{
    // Never a menu request from here: the device may already be gone.
    delete ui;
}

TARVO_WIZARD_FORWARDS(TarvoFblv53Wizard)

void TarvoFblv53Wizard::updateProperty(const QString &text)
{
    propertyChanged(text);
}

void TarvoFblv53Wizard::on_stackedWidget_currentChanged(int index)
{
    pageChanged(index);
}

void TarvoFblv53Wizard::on_pb_setupA_plus_clicked()
{
    stepOrientation(1);
}

void TarvoFblv53Wizard::on_pb_setupA_minus_clicked()
{
    stepOrientation(-1);
}

void TarvoFblv53Wizard::on_ab_setupB_valueChanged(int value)
{
    released("ab_setupB", value);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewB_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("B", button);
}

void TarvoFblv53Wizard::on_ab_setupC_valueChanged(int value)
{
    released("ab_setupC", value);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewC_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("C", button);
}

void TarvoFblv53Wizard::on_ab_setupD_valueChanged(int value)
{
    released("ab_setupD", value);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewD_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("D", button);
}

void TarvoFblv53Wizard::on_ab_setupEF_servo_left_valueChanged(int value)
{
    writeThrow(true, value, false);
}

void TarvoFblv53Wizard::on_ab_setupEF_servo_right_valueChanged(int value)
{
    writeThrow(false, value, false);
}

void TarvoFblv53Wizard::on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode)
{
    writeThrow(true, value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode)
{
    writeThrow(false, value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupEF_motor_off_valueChanged(int value)
{
    tail(1208, "ab_setupEF_motor_off", value, false);
}

void TarvoFblv53Wizard::on_ab_setupEF_motor_off_valueChanged(int value, bool burstmode)
{
    tail(1208, "ab_setupEF_motor_off", value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupEF_left_boost_valueChanged(int value)
{
    released("ab_setupEF_left_boost", value);
}

void TarvoFblv53Wizard::on_ab_setupEF_left_boost_valueChanged(int value, bool burstmode)
{
    burst("ab_setupEF_left_boost", value, burstmode);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewEF_buttonClicked(QAbstractButton *button)
{
    clicked("EF", button);
}

void TarvoFblv53Wizard::on_ab_setupEF_servo_center_valueChanged(int value)
{
    tail(1333, "ab_setupEF_servo_center", value, false);
}

void TarvoFblv53Wizard::on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode)
{
    tail(1333, "ab_setupEF_servo_center", value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupG_valueChanged(int value)
{
    released("ab_setupG", value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH1_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH1_angle", value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH2_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH2_angle", value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH3_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH3_angle", value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH7_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH7_angle", value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH1_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH1_ratio", value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH2_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH2_ratio", value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH3_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH3_ratio", value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH7_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH7_ratio", value);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewG_buttonClicked(QAbstractButton *button)
{
    clicked("G", button);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewH_ch1_buttonClicked(QAbstractButton *button)
{
    clicked("H_ch1", button);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewH_ch2_buttonClicked(QAbstractButton *button)
{
    clicked("H_ch2", button);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewH_ch3_buttonClicked(QAbstractButton *button)
{
    clicked("H_ch3", button);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewH_ch7_buttonClicked(QAbstractButton *button)
{
    clicked("H_ch7", button);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewI_aileron_buttonClicked(QAbstractButton *button)
{
    clicked("I_aileron", button);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewI_elevator_buttonClicked(QAbstractButton *button)
{
    clicked("I_elevator", button);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch1_valueChanged(int value)
{
    released("ab_setupJ_ch1", value);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch2_valueChanged(int value)
{
    released("ab_setupJ_ch2", value);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch3_valueChanged(int value)
{
    released("ab_setupJ_ch3", value);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch7_valueChanged(int value)
{
    released("ab_setupJ_ch7", value);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch1_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_ch1", value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch2_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_ch2", value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch3_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_ch3", value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch7_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_ch7", value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupJ_roll_valueChanged(int value)
{
    released("ab_setupJ_roll", value);
}

void TarvoFblv53Wizard::on_ab_setupJ_pitch_valueChanged(int value)
{
    released("ab_setupJ_pitch", value);
}

void TarvoFblv53Wizard::on_ab_setupJ_collective_valueChanged(int value)
{
    released("ab_setupJ_collective", value);
}

void TarvoFblv53Wizard::on_ab_setupJ_roll_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_roll", value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupJ_pitch_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_pitch", value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupJ_collective_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_collective", value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupK_valueChanged(int value)
{
    released("ab_setupK", value);
}

void TarvoFblv53Wizard::on_ab_setupK_valueChanged(int value, bool burstmode)
{
    burst("ab_setupK", value, burstmode);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewK_buttonClicked(QAbstractButton *button)
{
    Q_UNUSED(button)
    throwStickClicked();
}

void TarvoFblv53Wizard::on_ab_setupL_pitch_negativ_valueChanged(int value)
{
    released("ab_setupL_pitch_negativ", value);
}

void TarvoFblv53Wizard::on_ab_setupL_pitch_positiv_valueChanged(int value)
{
    released("ab_setupL_pitch_positiv", value);
}

void TarvoFblv53Wizard::on_ab_setupL_pitch_negativ_valueChanged(int value, bool burstmode)
{
    burst("ab_setupL_pitch_negativ", value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupL_pitch_positiv_valueChanged(int value, bool burstmode)
{
    burst("ab_setupL_pitch_positiv", value, burstmode);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewL_buttonClicked(QAbstractButton *button)
{
    pitchClicked("L", button);
}

void TarvoFblv53Wizard::on_ab_setupM_valueChanged(int value)
{
    released("ab_setupM", value);
}

void TarvoFblv53Wizard::on_ab_setupM_valueChanged(int value, bool burstmode)
{
    burst("ab_setupM", value, burstmode);
}

void TarvoFblv53Wizard::on_btnExitWizard_clicked()
{
    exitClicked();
}

void TarvoFblv53Wizard::on_stkbtn_setup_B_clicked()
{
    turnInnerPage("B");
}

void TarvoFblv53Wizard::on_stkbtn_setup_C_clicked()
{
    turnInnerPage("C");
}

void TarvoFblv53Wizard::on_stkbtn_setup_D_clicked()
{
    turnInnerPage("D");
}

void TarvoFblv53Wizard::on_stkbtn_setup_EF_clicked()
{
    turnInnerPage("EF");
}

void TarvoFblv53Wizard::on_stkbtn_setup_G_clicked()
{
    turnInnerPage("G");
}

void TarvoFblv53Wizard::on_stkbtn_setup_G_2_clicked()
{
    turnInnerPage("G");
}

void TarvoFblv53Wizard::on_stkbtn_setup_J_clicked()
{
    // The trim page is worked in the controller's parameter menu.
    advanceInnerPage("J");
}

void TarvoFblv53Wizard::resetStacks()
{
    TarvoWizardEngine::resetStacks();
}
