/*
 * Runs the setup form for the 5.2 menus and leaves the work itself to TarvoWizardEngine. The
 * constructor builds the form, collects the translated texts in an Edition and hands them over
 * with the constexpr Form traits. From then on user input arrives in slots named after the form's
 * widgets, which pass it on by step letter or object name. Object names, slot names and step
 * letters therefore have to change together.
 */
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

// The whole form is built here, while the 5.3 wizard waits for its first show. setupUi() also
// connects the slots by object name, so a widget renamed in the form alone loses its slot without
// a compile error.
TarvoFblv52Wizard::TarvoFblv52Wizard(TarvoFblv50App *device)
    : TarvoWizardEngine(device)
    , ui(new Ui::TarvoFblv52WizardWidget)
{
    // The form shows step A with every stack on its first page, the
    // swashplate step on its servo page; no step is entered on the way.
    ui->setupUi(this);
    Edition edition(&TarvoFblv50App::staticMetaObject);
    // The texts are matched by position: eight orientations, seven words, two default patterns,
    // then an empty list. The socket-rear orientations repeat the front ones four places later:
    // index 1 is vertical, button up, socket front, and index 5 is the same with the socket at the
    // rear. %1 stays in the patterns for a number put in later.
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
    // This follows setupUi() so that the widgets exist. Form has static storage and outlives the
    // wizard, while edition ends with the constructor.
    setUpForm(TarvoWizardConfig::OutsideMenu, edition, Form);
}

// Deleting ui frees just the struct of pointers; the widgets are children of this form and go with
// the QWidget base.
TarvoFblv52Wizard::~TarvoFblv52Wizard()
{
    // Never a menu request from here: the device may already be gone.
    delete ui;
}

// Each line ties one signal of one widget or button group to the engine. A button that can also
// report burst mode has a second line, because that signal is a separate overload with a bool
// argument.
TARVO_WIZARD_FORWARDS(TarvoFblv52Wizard)
TARVO_WIZARD_FORM_SLOTS(TarvoFblv52Wizard)
TARVO_WIZARD_ORIENTATION_SLOTS(TarvoFblv52Wizard)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupB)
TARVO_WIZARD_DIAL_SLOT(TarvoFblv52Wizard, btnGrpSetupTarvoOverview, B)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupC)
TARVO_WIZARD_DIAL_SLOT(TarvoFblv52Wizard, btnGrpSetupTarvoOverview, C)
TARVO_WIZARD_DIAL_SLOT(TarvoFblv52Wizard, btnGrpSetupTarvoOverview, D)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupD)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv52Wizard, btnGrpSetupTarvoOverview, EF)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupEF_servo_center)
TARVO_WIZARD_BURST_SLOT(TarvoFblv52Wizard, ab_setupEF_servo_center)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupG)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupG_servoCH1_angle)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupG_servoCH2_angle)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupG_servoCH3_angle)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupG_servoCH7_angle)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupG_servoCH1_ratio)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupG_servoCH2_ratio)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupG_servoCH3_ratio)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupG_servoCH7_ratio)

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewG_buttonClicked(QAbstractButton *button)
{
    // The preset, then the nine values it sets read again.
    clicked("G", button);
}

// The servo channels are 1, 2, 3 and 7 here as in the rows for steps G and J, so a loop over
// consecutive numbers would not match the widget names.
TARVO_WIZARD_GROUP_SLOT(TarvoFblv52Wizard, btnGrpSetupTarvoOverview, H_ch1)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv52Wizard, btnGrpSetupTarvoOverview, H_ch2)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv52Wizard, btnGrpSetupTarvoOverview, H_ch3)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv52Wizard, btnGrpSetupTarvoOverview, H_ch7)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv52Wizard, btnGrpSetupTarvoOverview, I_aileron)
TARVO_WIZARD_GROUP_SLOT(TarvoFblv52Wizard, btnGrpSetupTarvoOverview, I_elevator)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupJ_ch1)
TARVO_WIZARD_BURST_SLOT(TarvoFblv52Wizard, ab_setupJ_ch1)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupJ_ch2)
TARVO_WIZARD_BURST_SLOT(TarvoFblv52Wizard, ab_setupJ_ch2)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupJ_ch3)
TARVO_WIZARD_BURST_SLOT(TarvoFblv52Wizard, ab_setupJ_ch3)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupJ_ch7)
TARVO_WIZARD_BURST_SLOT(TarvoFblv52Wizard, ab_setupJ_ch7)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupJ_pitch)
TARVO_WIZARD_BURST_SLOT(TarvoFblv52Wizard, ab_setupJ_pitch)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupJ_roll)
TARVO_WIZARD_BURST_SLOT(TarvoFblv52Wizard, ab_setupJ_roll)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupJ_collective)
TARVO_WIZARD_BURST_SLOT(TarvoFblv52Wizard, ab_setupJ_collective)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupK)
TARVO_WIZARD_BURST_SLOT(TarvoFblv52Wizard, ab_setupK)
TARVO_WIZARD_STICK_SLOT(TarvoFblv52Wizard, btnGrpSetupTarvoOverviewK)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupL_pitch_negativ)
TARVO_WIZARD_BURST_SLOT(TarvoFblv52Wizard, ab_setupL_pitch_negativ)
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupL_pitch_positiv)
TARVO_WIZARD_BURST_SLOT(TarvoFblv52Wizard, ab_setupL_pitch_positiv)

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewL_buttonClicked(QAbstractButton *button)
{
    // The direction alone: the limits keep their places.
    clicked("L", button);
}

// Two page buttons belong to step G, so both lines name G. Step J has a handwritten slot because
// its next page is a menu point of its own; the "J" there must match withInnerPoint("J") in Form.
TARVO_WIZARD_VALUE_SLOT(TarvoFblv52Wizard, ab_setupM)
TARVO_WIZARD_BURST_SLOT(TarvoFblv52Wizard, ab_setupM)
TARVO_WIZARD_ADVANCE_SLOT(TarvoFblv52Wizard, stkbtn_setup_B, B)
TARVO_WIZARD_ADVANCE_SLOT(TarvoFblv52Wizard, stkbtn_setup_C, C)
TARVO_WIZARD_ADVANCE_SLOT(TarvoFblv52Wizard, stkbtn_setup_D, D)
TARVO_WIZARD_ADVANCE_SLOT(TarvoFblv52Wizard, stkbtn_setup_G, G)
TARVO_WIZARD_ADVANCE_SLOT(TarvoFblv52Wizard, stkbtn_setup_G_2, G)

void TarvoFblv52Wizard::on_stkbtn_setup_J_clicked()
{
    // The trim page is worked in the controller's parameter menu.
    advanceInnerPage("J");
}
