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
TARVO_WIZARD_FORM_SLOTS(TarvoFblv50Wizard)
TARVO_WIZARD_ORIENTATION_SLOTS(TarvoFblv50Wizard)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupB)
TARVO_WIZARD_DIAL_SLOT(TarvoFblv50Wizard, btnGrpSetupTarvoOverview, B)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupC)
TARVO_WIZARD_DIAL_SLOT(TarvoFblv50Wizard, btnGrpSetupTarvoOverview, C)
TARVO_WIZARD_DIAL_SLOT(TarvoFblv50Wizard, btnGrpSetupTarvoOverview, D)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupD)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv50Wizard, btnGrpSetupTarvoOverview, EF)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupEF_servo_center)
TARVO_WIZARD_BURST_SLOT(TarvoFblv50Wizard, ab_setupEF_servo_center)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupG)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupG_servoCH1_angle)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupG_servoCH2_angle)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupG_servoCH3_angle)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupG_servoCH7_angle)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupG_servoCH1_ratio)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupG_servoCH2_ratio)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupG_servoCH3_ratio)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupG_servoCH7_ratio)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv50Wizard, btnGrpSetupTarvoOverview, G)

void TarvoFblv50Wizard::on_btnGrpMixingType_buttonClicked(QAbstractButton *button)
{
    mixingClicked(button);
}

TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupH_ch1)
TARVO_WIZARD_BURST_SLOT(TarvoFblv50Wizard, ab_setupH_ch1)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupH_ch2)
TARVO_WIZARD_BURST_SLOT(TarvoFblv50Wizard, ab_setupH_ch2)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupH_ch3)
TARVO_WIZARD_BURST_SLOT(TarvoFblv50Wizard, ab_setupH_ch3)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupH_ch7)
TARVO_WIZARD_BURST_SLOT(TarvoFblv50Wizard, ab_setupH_ch7)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv50Wizard, btnGrpSetupTarvoOverview, I_ch1)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv50Wizard, btnGrpSetupTarvoOverview, I_ch2)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv50Wizard, btnGrpSetupTarvoOverview, I_ch3)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv50Wizard, btnGrpSetupTarvoOverview, I_ch7)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupJ)
TARVO_WIZARD_BURST_SLOT(TarvoFblv50Wizard, ab_setupJ)
TARVO_WIZARD_STICK_SLOT(TarvoFblv50Wizard, btnGrpSetupTarvoOverviewJ)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupK_pitch_negativ)
TARVO_WIZARD_BURST_SLOT(TarvoFblv50Wizard, ab_setupK_pitch_negativ)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupK_pitch_positiv)
TARVO_WIZARD_BURST_SLOT(TarvoFblv50Wizard, ab_setupK_pitch_positiv)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv50Wizard, btnGrpSetupTarvoOverview, K)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv50Wizard, ab_setupL)
TARVO_WIZARD_BURST_SLOT(TarvoFblv50Wizard, ab_setupL)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv50Wizard, btnGrpSetupTarvoOverview, M_aileron)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv50Wizard, btnGrpSetupTarvoOverview, M_elevator)

void TarvoFblv50Wizard::on_btnGroupsetupHelp_buttonClicked(QAbstractButton *button)
{
    helpClicked(button);
}

TARVO_WIZARD_SHOW_SLOT(TarvoFblv50Wizard, stkbtn_parameter_B, B)
TARVO_WIZARD_SHOW_SLOT(TarvoFblv50Wizard, stkbtn_parameter_C, C)
TARVO_WIZARD_SHOW_SLOT(TarvoFblv50Wizard, stkbtn_parameter_D, D)
TARVO_WIZARD_SHOW_SLOT(TarvoFblv50Wizard, stkbtn_parameter_EF, EF)
TARVO_WIZARD_SHOW_SLOT(TarvoFblv50Wizard, stkbtn_parameter_G, G)
TARVO_WIZARD_SHOW_SLOT(TarvoFblv50Wizard, stkbtn_parameter_H, H)
TARVO_WIZARD_SHOW_SLOT(TarvoFblv50Wizard, stkbtn_parameter_I, I)
