#include <Tarvo/tarvofblv52wizard.h>

#include "ui_tarvofblv52wizard.h"

#include <Tarvo/tarvofblv50app.h>

namespace {

// The 5.2 menu on the later form: its throw step moves stick 3, its trim
// page is worked in the parameter menu, content stacks hold its help.
constexpr TarvoWizardEngine::FormTraits Form =
    TarvoWizardEngine::FormTraits{"Tarvo", ":/Tarvo", TarvoWizardEngine::FormSteps::LaterMenus,
                                  TarvoWizardEngine::Help::Stacks}
        .withInnerPoint("J");

} // namespace

TarvoFblv52Wizard::TarvoFblv52Wizard(TarvoFblv50App *device)
    : TarvoWizardEngine(device)
    , ui(new Ui::TarvoFblv52WizardWidget)
{
    // The form shows step A with every stack on its first page, the
    // swashplate step on its servo page; no step is entered on the way.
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

TarvoFblv52Wizard::~TarvoFblv52Wizard()
{
    // Never a menu request from here: the device may already be gone.
    delete ui;
}

TARVO_WIZARD_FORWARDS(TarvoFblv52Wizard)

void TarvoFblv52Wizard::on_stackedWidget_currentChanged(int index)
{
    pageChanged(index);
}

void TarvoFblv52Wizard::on_pb_setupA_plus_clicked()
{
    stepOrientation(1);
}

void TarvoFblv52Wizard::on_pb_setupA_minus_clicked()
{
    stepOrientation(-1);
}

void TarvoFblv52Wizard::on_ab_setupB_valueChanged(int value)
{
    released("ab_setupB", value);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewB_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("B", button);
}

void TarvoFblv52Wizard::on_ab_setupC_valueChanged(int value)
{
    released("ab_setupC", value);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewC_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("C", button);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewD_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("D", button);
}

void TarvoFblv52Wizard::on_ab_setupD_valueChanged(int value)
{
    released("ab_setupD", value);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewEF_buttonClicked(QAbstractButton *button)
{
    clicked("EF", button);
}

void TarvoFblv52Wizard::on_ab_setupEF_servo_left_valueChanged(int value)
{
    writeThrow(true, value, false);
}

void TarvoFblv52Wizard::on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode)
{
    writeThrow(true, value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupEF_servo_right_valueChanged(int value)
{
    writeThrow(false, value, false);
}

void TarvoFblv52Wizard::on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode)
{
    writeThrow(false, value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupEF_servo_center_valueChanged(int value)
{
    released("ab_setupEF_servo_center", value);
}

void TarvoFblv52Wizard::on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode)
{
    burst("ab_setupEF_servo_center", value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupG_valueChanged(int value)
{
    released("ab_setupG", value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH1_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH1_angle", value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH2_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH2_angle", value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH3_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH3_angle", value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH7_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH7_angle", value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH1_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH1_ratio", value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH2_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH2_ratio", value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH3_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH3_ratio", value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH7_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH7_ratio", value);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewG_buttonClicked(QAbstractButton *button)
{
    // The preset, then the nine values it sets read again.
    clicked("G", button);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewH_ch1_buttonClicked(QAbstractButton *button)
{
    clicked("H_ch1", button);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewH_ch2_buttonClicked(QAbstractButton *button)
{
    clicked("H_ch2", button);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewH_ch3_buttonClicked(QAbstractButton *button)
{
    clicked("H_ch3", button);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewH_ch7_buttonClicked(QAbstractButton *button)
{
    clicked("H_ch7", button);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewI_aileron_buttonClicked(QAbstractButton *button)
{
    clicked("I_aileron", button);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewI_elevator_buttonClicked(QAbstractButton *button)
{
    clicked("I_elevator", button);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch1_valueChanged(int value)
{
    released("ab_setupJ_ch1", value);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch1_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_ch1", value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch2_valueChanged(int value)
{
    released("ab_setupJ_ch2", value);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch2_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_ch2", value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch3_valueChanged(int value)
{
    released("ab_setupJ_ch3", value);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch3_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_ch3", value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch7_valueChanged(int value)
{
    released("ab_setupJ_ch7", value);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch7_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_ch7", value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupJ_pitch_valueChanged(int value)
{
    released("ab_setupJ_pitch", value);
}

void TarvoFblv52Wizard::on_ab_setupJ_pitch_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_pitch", value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupJ_roll_valueChanged(int value)
{
    released("ab_setupJ_roll", value);
}

void TarvoFblv52Wizard::on_ab_setupJ_roll_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_roll", value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupJ_collective_valueChanged(int value)
{
    released("ab_setupJ_collective", value);
}

void TarvoFblv52Wizard::on_ab_setupJ_collective_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ_collective", value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupK_valueChanged(int value)
{
    released("ab_setupK", value);
}

void TarvoFblv52Wizard::on_ab_setupK_valueChanged(int value, bool burstmode)
{
    burst("ab_setupK", value, burstmode);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewK_buttonClicked(QAbstractButton *button)
{
    Q_UNUSED(button)
    throwStickClicked();
}

void TarvoFblv52Wizard::on_ab_setupL_pitch_negativ_valueChanged(int value)
{
    released("ab_setupL_pitch_negativ", value);
}

void TarvoFblv52Wizard::on_ab_setupL_pitch_negativ_valueChanged(int value, bool burstmode)
{
    burst("ab_setupL_pitch_negativ", value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupL_pitch_positiv_valueChanged(int value)
{
    released("ab_setupL_pitch_positiv", value);
}

void TarvoFblv52Wizard::on_ab_setupL_pitch_positiv_valueChanged(int value, bool burstmode)
{
    burst("ab_setupL_pitch_positiv", value, burstmode);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewL_buttonClicked(QAbstractButton *button)
{
    // The direction alone: the limits keep their places.
    clicked("L", button);
}

void TarvoFblv52Wizard::on_ab_setupM_valueChanged(int value)
{
    released("ab_setupM", value);
}

void TarvoFblv52Wizard::on_ab_setupM_valueChanged(int value, bool burstmode)
{
    burst("ab_setupM", value, burstmode);
}

void TarvoFblv52Wizard::on_btnExitWizard_clicked()
{
    exitClicked();
}

void TarvoFblv52Wizard::on_stkbtn_setup_B_clicked()
{
    advanceInnerPage("B");
}

void TarvoFblv52Wizard::on_stkbtn_setup_C_clicked()
{
    advanceInnerPage("C");
}

void TarvoFblv52Wizard::on_stkbtn_setup_D_clicked()
{
    advanceInnerPage("D");
}

void TarvoFblv52Wizard::on_stkbtn_setup_G_clicked()
{
    advanceInnerPage("G");
}

void TarvoFblv52Wizard::on_stkbtn_setup_G_2_clicked()
{
    advanceInnerPage("G");
}

void TarvoFblv52Wizard::on_stkbtn_setup_J_clicked()
{
    // The trim page is worked in the controller's parameter menu.
    advanceInnerPage("J");
}
