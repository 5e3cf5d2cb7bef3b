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
TARVO_WIZARD_FORM_SLOTS(ZR5410FblV50Wizard)
TARVO_WIZARD_ORIENTATION_SLOTS(ZR5410FblV50Wizard)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupB)
TARVO_WIZARD_DIAL_SLOT(ZR5410FblV50Wizard, btnGrpSetupzr5410Overview, B)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupC)
TARVO_WIZARD_DIAL_SLOT(ZR5410FblV50Wizard, btnGrpSetupzr5410Overview, C)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupD)
TARVO_WIZARD_DIAL_SLOT(ZR5410FblV50Wizard, btnGrpSetupzr5410Overview, D)
TARVO_WIZARD_GROUP_SLOT(ZR5410FblV50Wizard, btnGrpSetupzr5410Overview, EF)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupEF_servo_center)
TARVO_WIZARD_BURST_SLOT(ZR5410FblV50Wizard, ab_setupEF_servo_center)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupG)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupG_servoCH1_angle)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupG_servoCH2_angle)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupG_servoCH3_angle)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupG_servoCH7_angle)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupG_servoCH1_ratio)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupG_servoCH2_ratio)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupG_servoCH3_ratio)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupG_servoCH7_ratio)

void ZR5410FblV50Wizard::on_cb_advancedSwashSetup_clicked(bool checked)
{
    showAdvancedView(checked);
}

void ZR5410FblV50Wizard::on_btnGrpMixingType_buttonClicked(QAbstractButton *button)
{
    mixingClicked(button);
}

TARVO_WIZARD_GROUP_SLOT(ZR5410FblV50Wizard, btnGrpSetupzr5410Overview, G)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupH_ch1)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupH_ch2)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupH_ch3)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupH_ch7)
TARVO_WIZARD_BURST_SLOT(ZR5410FblV50Wizard, ab_setupH_ch1)
TARVO_WIZARD_BURST_SLOT(ZR5410FblV50Wizard, ab_setupH_ch2)
TARVO_WIZARD_BURST_SLOT(ZR5410FblV50Wizard, ab_setupH_ch3)
TARVO_WIZARD_BURST_SLOT(ZR5410FblV50Wizard, ab_setupH_ch7)
TARVO_WIZARD_GROUP_SLOT(ZR5410FblV50Wizard, btnGrpSetupzr5410Overview, I_ch1)
TARVO_WIZARD_GROUP_SLOT(ZR5410FblV50Wizard, btnGrpSetupzr5410Overview, I_ch2)
TARVO_WIZARD_GROUP_SLOT(ZR5410FblV50Wizard, btnGrpSetupzr5410Overview, I_ch3)
TARVO_WIZARD_GROUP_SLOT(ZR5410FblV50Wizard, btnGrpSetupzr5410Overview, I_ch7)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupJ)
TARVO_WIZARD_BURST_SLOT(ZR5410FblV50Wizard, ab_setupJ)
TARVO_WIZARD_STICK_SLOT(ZR5410FblV50Wizard, btnGrpSetupzr5410OverviewJ)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupK_pitch_negativ)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupK_pitch_positiv)
TARVO_WIZARD_BURST_SLOT(ZR5410FblV50Wizard, ab_setupK_pitch_negativ)
TARVO_WIZARD_BURST_SLOT(ZR5410FblV50Wizard, ab_setupK_pitch_positiv)
TARVO_WIZARD_GROUP_SLOT(ZR5410FblV50Wizard, btnGrpSetupzr5410Overview, K)
TARVO_WIZARD_VALUE_SLOT(ZR5410FblV50Wizard, ab_setupL)
TARVO_WIZARD_BURST_SLOT(ZR5410FblV50Wizard, ab_setupL)
TARVO_WIZARD_GROUP_SLOT(ZR5410FblV50Wizard, btnGrpSetupzr5410Overview, M_aileron)
TARVO_WIZARD_GROUP_SLOT(ZR5410FblV50Wizard, btnGrpSetupzr5410Overview, M_elevator)

void ZR5410FblV50Wizard::checkButtonPresetUsed(QButtonGroup *const p_bGrp, int Value)
{
    selectButtonByValue(p_bGrp, Value);
}

