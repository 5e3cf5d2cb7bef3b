#include <Tarvo/tarvofblv50wizard.h>

#include "ui_tarvofblv50wizard.h"

#include <Tarvo/tarvofblv50app.h>

namespace {

// The 5.1 menu's form: a "?" button per step, four swashplate servos whose
// angles and ratios step G sets.
constexpr TarvoWizardEngine::FormTraits Form{"Tarvo", ":/Tarvo",
                                             TarvoWizardEngine::FormSteps::Menu51,
                                             TarvoWizardEngine::Help::Buttons};

} // namespace

TarvoFblv50Wizard::TarvoFblv50Wizard(TarvoFblv50App *device)
    : TarvoWizardEngine(device)
    , ui(new Ui::TarvoFblv50WizardWidget)
{
    ui->setupUi(this);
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
                     {}};
    setUpForm(TarvoWizardConfig::OutsideMenu, edition, Form);
}

TarvoFblv50Wizard::~TarvoFblv50Wizard()
{
    // Never a menu request from here: the device may already be gone.
    delete ui;
}

TARVO_WIZARD_FORWARDS(TarvoFblv50Wizard)

void TarvoFblv50Wizard::on_stackedWidget_currentChanged(int index)
{
    pageChanged(index);
}

void TarvoFblv50Wizard::on_pb_setupA_plus_clicked()
{
    stepOrientation(1);
}

void TarvoFblv50Wizard::on_pb_setupA_minus_clicked()
{
    stepOrientation(-1);
}

void TarvoFblv50Wizard::on_ab_setupB_valueChanged(int value)
{
    released("ab_setupB", value);
}

void TarvoFblv50Wizard::on_btnGrpSetupTarvoOverviewB_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("B", button);
}

void TarvoFblv50Wizard::on_ab_setupC_valueChanged(int value)
{
    released("ab_setupC", value);
}

void TarvoFblv50Wizard::on_btnGrpSetupTarvoOverviewC_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("C", button);
}

void TarvoFblv50Wizard::on_btnGrpSetupTarvoOverviewD_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("D", button);
}

void TarvoFblv50Wizard::on_ab_setupD_valueChanged(int value)
{
    released("ab_setupD", value);
}

void TarvoFblv50Wizard::on_btnGrpSetupTarvoOverviewEF_buttonClicked(QAbstractButton *button)
{
    clicked("EF", button);
}

void TarvoFblv50Wizard::on_ab_setupEF_servo_left_valueChanged(int value)
{
    writeThrow(true, value, false);
}

void TarvoFblv50Wizard::on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode)
{
    writeThrow(true, value, burstmode);
}

void TarvoFblv50Wizard::on_ab_setupEF_servo_right_valueChanged(int value)
{
    writeThrow(false, value, false);
}

void TarvoFblv50Wizard::on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode)
{
    writeThrow(false, value, burstmode);
}

void TarvoFblv50Wizard::on_ab_setupEF_servo_center_valueChanged(int value)
{
    released("ab_setupEF_servo_center", value);
}

void TarvoFblv50Wizard::on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode)
{
    burst("ab_setupEF_servo_center", value, burstmode);
}

void TarvoFblv50Wizard::on_ab_setupG_valueChanged(int value)
{
    released("ab_setupG", value);
}

void TarvoFblv50Wizard::on_ab_setupG_servoCH1_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH1_angle", value);
}

void TarvoFblv50Wizard::on_ab_setupG_servoCH2_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH2_angle", value);
}

void TarvoFblv50Wizard::on_ab_setupG_servoCH3_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH3_angle", value);
}

void TarvoFblv50Wizard::on_ab_setupG_servoCH7_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH7_angle", value);
}

void TarvoFblv50Wizard::on_ab_setupG_servoCH1_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH1_ratio", value);
}

void TarvoFblv50Wizard::on_ab_setupG_servoCH2_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH2_ratio", value);
}

void TarvoFblv50Wizard::on_ab_setupG_servoCH3_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH3_ratio", value);
}

void TarvoFblv50Wizard::on_ab_setupG_servoCH7_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH7_ratio", value);
}

void TarvoFblv50Wizard::on_btnGrpSetupTarvoOverviewG_buttonClicked(QAbstractButton *button)
{
    clicked("G", button);
}

void TarvoFblv50Wizard::on_btnGrpMixingType_buttonClicked(QAbstractButton *button)
{
    mixingClicked(button);
}

void TarvoFblv50Wizard::on_ab_setupH_ch1_valueChanged(int value)
{
    released("ab_setupH_ch1", value);
}

void TarvoFblv50Wizard::on_ab_setupH_ch1_valueChanged(int value, bool burstmode)
{
    burst("ab_setupH_ch1", value, burstmode);
}

void TarvoFblv50Wizard::on_ab_setupH_ch2_valueChanged(int value)
{
    released("ab_setupH_ch2", value);
}

void TarvoFblv50Wizard::on_ab_setupH_ch2_valueChanged(int value, bool burstmode)
{
    burst("ab_setupH_ch2", value, burstmode);
}

void TarvoFblv50Wizard::on_ab_setupH_ch3_valueChanged(int value)
{
    released("ab_setupH_ch3", value);
}

void TarvoFblv50Wizard::on_ab_setupH_ch3_valueChanged(int value, bool burstmode)
{
    burst("ab_setupH_ch3", value, burstmode);
}

void TarvoFblv50Wizard::on_ab_setupH_ch7_valueChanged(int value)
{
    released("ab_setupH_ch7", value);
}

void TarvoFblv50Wizard::on_ab_setupH_ch7_valueChanged(int value, bool burstmode)
{
    burst("ab_setupH_ch7", value, burstmode);
}

void TarvoFblv50Wizard::on_btnGrpSetupTarvoOverviewI_ch1_buttonClicked(QAbstractButton *button)
{
    clicked("I_ch1", button);
}

void TarvoFblv50Wizard::on_btnGrpSetupTarvoOverviewI_ch2_buttonClicked(QAbstractButton *button)
{
    clicked("I_ch2", button);
}

void TarvoFblv50Wizard::on_btnGrpSetupTarvoOverviewI_ch3_buttonClicked(QAbstractButton *button)
{
    clicked("I_ch3", button);
}

void TarvoFblv50Wizard::on_btnGrpSetupTarvoOverviewI_ch7_buttonClicked(QAbstractButton *button)
{
    clicked("I_ch7", button);
}

void TarvoFblv50Wizard::on_ab_setupJ_valueChanged(int value)
{
    released("ab_setupJ", value);
}

void TarvoFblv50Wizard::on_ab_setupJ_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ", value, burstmode);
}

void TarvoFblv50Wizard::on_btnGrpSetupTarvoOverviewJ_buttonClicked(QAbstractButton *button)
{
    Q_UNUSED(button)
    throwStickClicked();
}

void TarvoFblv50Wizard::on_ab_setupK_pitch_negativ_valueChanged(int value)
{
    released("ab_setupK_pitch_negativ", value);
}

void TarvoFblv50Wizard::on_ab_setupK_pitch_negativ_valueChanged(int value, bool burstmode)
{
    burst("ab_setupK_pitch_negativ", value, burstmode);
}

void TarvoFblv50Wizard::on_ab_setupK_pitch_positiv_valueChanged(int value)
{
    released("ab_setupK_pitch_positiv", value);
}

void TarvoFblv50Wizard::on_ab_setupK_pitch_positiv_valueChanged(int value, bool burstmode)
{
    burst("ab_setupK_pitch_positiv", value, burstmode);
}

void TarvoFblv50Wizard::on_btnGrpSetupTarvoOverviewK_buttonClicked(QAbstractButton *button)
{
    clicked("K", button);
}

void TarvoFblv50Wizard::on_ab_setupL_valueChanged(int value)
{
    released("ab_setupL", value);
}

void TarvoFblv50Wizard::on_ab_setupL_valueChanged(int value, bool burstmode)
{
    burst("ab_setupL", value, burstmode);
}

void TarvoFblv50Wizard::on_btnGrpSetupTarvoOverviewM_aileron_buttonClicked(QAbstractButton *button)
{
    clicked("M_aileron", button);
}

void TarvoFblv50Wizard::on_btnGrpSetupTarvoOverviewM_elevator_buttonClicked(QAbstractButton *button)
{
    clicked("M_elevator", button);
}

void TarvoFblv50Wizard::on_btnExitWizard_clicked()
{
    exitClicked();
}

void TarvoFblv50Wizard::on_btnGroupsetupHelp_buttonClicked(QAbstractButton *button)
{
    helpClicked(button);
}

void TarvoFblv50Wizard::on_stkbtn_parameter_B_valueChanged(int value)
{
    showInnerPage("B", value);
}

void TarvoFblv50Wizard::on_stkbtn_parameter_C_valueChanged(int value)
{
    showInnerPage("C", value);
}

void TarvoFblv50Wizard::on_stkbtn_parameter_D_valueChanged(int value)
{
    showInnerPage("D", value);
}

void TarvoFblv50Wizard::on_stkbtn_parameter_EF_valueChanged(int value)
{
    showInnerPage("EF", value);
}

void TarvoFblv50Wizard::on_stkbtn_parameter_G_valueChanged(int value)
{
    showInnerPage("G", value);
}

void TarvoFblv50Wizard::on_stkbtn_parameter_H_valueChanged(int value)
{
    showInnerPage("H", value);
}

void TarvoFblv50Wizard::on_stkbtn_parameter_I_valueChanged(int value)
{
    showInnerPage("I", value);
}
