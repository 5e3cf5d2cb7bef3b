#include <ZR5410TQ/zr5410wizard.h>

#include "ui_ZR5410FblV50WizardWidget.h"

#include <ZR5410TQ/zr5410fblapp.h>

namespace {

// The 5.1 menu's form, its help texts shown all the time; step G's check
// box switches its inner view.
constexpr TarvoWizardEngine::FormTraits Form =
    TarvoWizardEngine::FormTraits{"zr5410", ":/ZR5410", TarvoWizardEngine::FormSteps::Menu51,
                                  TarvoWizardEngine::Help::Always}
        .withAdvancedView("stackedWidget_50");

} // namespace

ZR5410FblV50Wizard::ZR5410FblV50Wizard(ZR5410FblV50App *device)
    : TarvoWizardEngine(device)
    , ui(new Ui::ZR5410FblV50WizardWidget)
{
    ui->setupUi(this);
    Edition edition(&ZR5410FblV50App::staticMetaObject);
    // The controller's own texts, translated in this page's context.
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
    // The throw buttons take the range of the limit they write.
    edition.throwRanges = ThrowRanges::FollowDirection;
    setUpForm(TarvoWizardConfig::OutsideMenu, edition, Form);
}

ZR5410FblV50Wizard::~ZR5410FblV50Wizard()
{
    // Never a menu request from here: the device may already be gone.
    delete ui;
}

TARVO_WIZARD_FORWARDS(ZR5410FblV50Wizard)

void ZR5410FblV50Wizard::on_stackedWidget_currentChanged(int index)
{
    pageChanged(index);
}

void ZR5410FblV50Wizard::on_pb_setupA_plus_clicked()
{
    stepOrientation(1);
}

void ZR5410FblV50Wizard::on_pb_setupA_minus_clicked()
{
    stepOrientation(-1);
}

void ZR5410FblV50Wizard::on_ab_setupB_valueChanged(int value)
{
    released("ab_setupB", value);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewB_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("B", button);
}

void ZR5410FblV50Wizard::on_ab_setupC_valueChanged(int value)
{
    released("ab_setupC", value);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewC_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("C", button);
}

void ZR5410FblV50Wizard::on_ab_setupD_valueChanged(int value)
{
    released("ab_setupD", value);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewD_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("D", button);
}

void ZR5410FblV50Wizard::on_ab_setupEF_servo_left_valueChanged(int value)
{
    writeThrow(true, value, false);
}

void ZR5410FblV50Wizard::on_ab_setupEF_servo_right_valueChanged(int value)
{
    writeThrow(false, value, false);
}

void ZR5410FblV50Wizard::on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode)
{
    writeThrow(true, value, burstmode);
}

void ZR5410FblV50Wizard::on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode)
{
    writeThrow(false, value, burstmode);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewEF_buttonClicked(QAbstractButton *button)
{
    clicked("EF", button);
}

void ZR5410FblV50Wizard::on_ab_setupEF_servo_center_valueChanged(int value)
{
    released("ab_setupEF_servo_center", value);
}

void ZR5410FblV50Wizard::on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode)
{
    burst("ab_setupEF_servo_center", value, burstmode);
}

void ZR5410FblV50Wizard::on_ab_setupG_valueChanged(int value)
{
    released("ab_setupG", value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH1_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH1_angle", value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH2_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH2_angle", value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH3_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH3_angle", value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH7_angle_valueChanged(int value)
{
    released("ab_setupG_servoCH7_angle", value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH1_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH1_ratio", value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH2_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH2_ratio", value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH3_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH3_ratio", value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH7_ratio_valueChanged(int value)
{
    released("ab_setupG_servoCH7_ratio", value);
}

void ZR5410FblV50Wizard::on_cb_advancedSwashSetup_clicked(bool checked)
{
    showAdvancedView(checked);
}

void ZR5410FblV50Wizard::on_btnGrpMixingType_buttonClicked(QAbstractButton *button)
{
    mixingClicked(button);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewG_buttonClicked(QAbstractButton *button)
{
    clicked("G", button);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch1_valueChanged(int value)
{
    released("ab_setupH_ch1", value);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch2_valueChanged(int value)
{
    released("ab_setupH_ch2", value);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch3_valueChanged(int value)
{
    released("ab_setupH_ch3", value);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch7_valueChanged(int value)
{
    released("ab_setupH_ch7", value);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch1_valueChanged(int value, bool burstmode)
{
    burst("ab_setupH_ch1", value, burstmode);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch2_valueChanged(int value, bool burstmode)
{
    burst("ab_setupH_ch2", value, burstmode);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch3_valueChanged(int value, bool burstmode)
{
    burst("ab_setupH_ch3", value, burstmode);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch7_valueChanged(int value, bool burstmode)
{
    burst("ab_setupH_ch7", value, burstmode);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewI_ch1_buttonClicked(QAbstractButton *button)
{
    clicked("I_ch1", button);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewI_ch2_buttonClicked(QAbstractButton *button)
{
    clicked("I_ch2", button);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewI_ch3_buttonClicked(QAbstractButton *button)
{
    clicked("I_ch3", button);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewI_ch7_buttonClicked(QAbstractButton *button)
{
    clicked("I_ch7", button);
}

void ZR5410FblV50Wizard::on_ab_setupJ_valueChanged(int value)
{
    released("ab_setupJ", value);
}

void ZR5410FblV50Wizard::on_ab_setupJ_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ", value, burstmode);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewJ_buttonClicked(QAbstractButton *button)
{
    Q_UNUSED(button)
    throwStickClicked();
}

void ZR5410FblV50Wizard::on_ab_setupK_pitch_negativ_valueChanged(int value)
{
    released("ab_setupK_pitch_negativ", value);
}

void ZR5410FblV50Wizard::on_ab_setupK_pitch_positiv_valueChanged(int value)
{
    released("ab_setupK_pitch_positiv", value);
}

void ZR5410FblV50Wizard::on_ab_setupK_pitch_negativ_valueChanged(int value, bool burstmode)
{
    burst("ab_setupK_pitch_negativ", value, burstmode);
}

void ZR5410FblV50Wizard::on_ab_setupK_pitch_positiv_valueChanged(int value, bool burstmode)
{
    burst("ab_setupK_pitch_positiv", value, burstmode);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewK_buttonClicked(QAbstractButton *button)
{
    clicked("K", button);
}

void ZR5410FblV50Wizard::on_ab_setupL_valueChanged(int value)
{
    released("ab_setupL", value);
}

void ZR5410FblV50Wizard::on_ab_setupL_valueChanged(int value, bool burstmode)
{
    burst("ab_setupL", value, burstmode);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewM_aileron_buttonClicked(QAbstractButton *button)
{
    clicked("M_aileron", button);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewM_elevator_buttonClicked(QAbstractButton *button)
{
    clicked("M_elevator", button);
}

void ZR5410FblV50Wizard::checkButtonPresetUsed(QButtonGroup *const p_bGrp, int Value)
{
    selectButtonByValue(p_bGrp, Value);
}

void ZR5410FblV50Wizard::on_btnExitWizard_clicked()
{
    exitClicked();
}
