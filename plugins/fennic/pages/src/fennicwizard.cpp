#include <Fennic/fennicwizard.h>

#include "ui_fennicv50wizardwidget.h"
#include "ui_fennicv58wizardwidget.h"
#include "ui_coraxt7v50wizardwidget.h"

#include <Fennic/fennicapp.h>

#include <Tarvo/tarvowizardfeedback.h>

#include <QCoreApplication>
#include <QResizeEvent>

namespace {

// The page's own texts, marked and so translated in the 5.x line's class's
// context; the newer line's page keeps them in English.
constexpr char V50Context[] = "Fennicv50Wizard";
const char *const OrientationTexts[8] = {
    QT_TRANSLATE_NOOP("Fennicv50Wizard", "<html>horizontal<br />(socket front)</html>"),
    QT_TRANSLATE_NOOP("Fennicv50Wizard", "<html>vertical, LED up<br />(socket front)</html>"),
    QT_TRANSLATE_NOOP("Fennicv50Wizard", "<html>inverted<br />(socket front)</html>"),
    QT_TRANSLATE_NOOP("Fennicv50Wizard", "<html>vertical, LED down<br />(socket front)</html>"),
    QT_TRANSLATE_NOOP("Fennicv50Wizard", "<html>horizontal<br />(socket rear)</html>"),
    QT_TRANSLATE_NOOP("Fennicv50Wizard", "<html>vertical, LED up<br />(socket rear)</html>"),
    QT_TRANSLATE_NOOP("Fennicv50Wizard", "<html>inverted<br />(socket rear)</html>"),
    QT_TRANSLATE_NOOP("Fennicv50Wizard", "<html>vertical, LED down<br />(socket rear)</html>")};
const char *const StickTexts[7] = {
    QT_TRANSLATE_NOOP("Fennicv50Wizard", "Increase!"), QT_TRANSLATE_NOOP("Fennicv50Wizard", "right"),
    QT_TRANSLATE_NOOP("Fennicv50Wizard", "left"),      QT_TRANSLATE_NOOP("Fennicv50Wizard", "forwards"),
    QT_TRANSLATE_NOOP("Fennicv50Wizard", "backwards"), QT_TRANSLATE_NOOP("Fennicv50Wizard", "positive"),
    QT_TRANSLATE_NOOP("Fennicv50Wizard", "negative")};
const char *const RateFormat = QT_TRANSLATE_NOOP("Fennicv50Wizard", "Default: %1 Hz");
const char *const PulseFormat =
    QT_TRANSLATE_NOOP("Fennicv50Wizard", "Default: %1 <html>&mu;</html>s");

// The 5.1 menu's form, its help texts shown all the time, with three
// swashplate servos without angles or ratios: the swashplate type sets the
// virtual phasing and the three servos' angles and ratios itself.
constexpr const char *ThreeServos[] = {"1", "2", "3"};
constexpr TarvoWizardEngine::FormTraits Form =
    TarvoWizardEngine::FormTraits{"Tarvo", ":/Fennic", TarvoWizardEngine::FormSteps::Menu51,
                                  TarvoWizardEngine::Help::Always}
        .withSwashServos(ThreeServos, TarvoWizardEngine::ServoGeometry::SetByType);

// The helicopter edition's steps: E & F, H, K and M, each entering its
// point; the first one again on a later init of the page on show.
using Step = TarvoWizardEngine::Step;
constexpr Step HeliSteps[] = {{"EF", Step::Enter, 5},
                              {"H", Step::Enter, 7},
                              {"K", Step::Enter, 10},
                              {"M", Step::Enter, 12}};
constexpr TarvoWizardEngine::StepTable HeliTable{
    HeliSteps, TarvoWizardEngine::MenuRules::OutsideRestartedByInit};

// Beside the rudder centre: the three swashplate servo centres and the two
// collective pitch limits, written in bursts while held.
using Write = TarvoWizardEngine::Write;
constexpr TarvoWizardEngine::ValueButton HeliButtons[] = {
    {1120, "ab_setupH_ch1", Write::Burst},
    {1121, "ab_setupH_ch2", Write::Burst},
    {1122, "ab_setupH_ch3", Write::Burst},
    {TarvoWizardFeedback::PitchMinId, "ab_setupK_pitch_negativ", Write::Burst},
    {TarvoWizardFeedback::PitchMaxId, "ab_setupK_pitch_positiv", Write::Burst}};
// The live steps and value buttons alone, help texts shown all the time;
// the feedback shows the rudder limits and the direction that places them
// (no rates, no dials).
constexpr TarvoWizardEngine::FormTraits HeliForm =
    TarvoWizardEngine::FormTraits{"", "", TarvoWizardEngine::FormSteps::LiveButtonsOnly,
                                  TarvoWizardEngine::Help::Always}
        .withValueButtons(HeliButtons);

} // namespace

FennicWizard::FennicWizard(FennicApp *device, const char *context)
    : TarvoWizardEngine(device)
    , m_context(context)
{
}

FennicWizard::~FennicWizard() = default;

void FennicWizard::attachForm()
{
    // Step A, outside the menu; the form's by-name connections are made.
    const auto text = [this](const char *source) {
        return m_context ? QCoreApplication::translate(m_context, source) : QString::fromUtf8(source);
    };
    Edition edition(&FennicApp::staticMetaObject);
    for (int i = 0; i < 8; ++i)
        edition.texts.orientation[i] = text(OrientationTexts[i]);
    edition.texts.feedback = {text(StickTexts[0]), text(StickTexts[1]), text(StickTexts[2]),
                              text(StickTexts[3]), text(StickTexts[4]), text(StickTexts[5]),
                              text(StickTexts[6])};
    edition.texts.rateDefault = text(RateFormat);
    edition.texts.pulseDefault = text(PulseFormat);
    // A limit shown by the button the direction gives it takes that
    // limit's range, again whenever the direction changes, so that a shown
    // value is never clamped to the other limit's range and written.
    edition.throwRanges = ThrowRanges::FollowDirection;
    setUpForm(TarvoWizardConfig::OutsideMenu, edition, Form);
}

TARVO_WIZARD_FORWARDS(FennicWizard)
TARVO_WIZARD_FORM_SLOTS(FennicWizard)
TARVO_WIZARD_ORIENTATION_SLOTS(FennicWizard)
TARVO_WIZARD_VALUE_SLOT(FennicWizard, ab_setupB)
TARVO_WIZARD_DIAL_SLOT(FennicWizard, btnGrpSetupTarvoOverview, B)
TARVO_WIZARD_VALUE_SLOT(FennicWizard, ab_setupC)
TARVO_WIZARD_DIAL_SLOT(FennicWizard, btnGrpSetupTarvoOverview, C)
TARVO_WIZARD_VALUE_SLOT(FennicWizard, ab_setupD)
TARVO_WIZARD_DIAL_SLOT(FennicWizard, btnGrpSetupTarvoOverview, D)
TARVO_WIZARD_GROUP_SLOT(FennicWizard, btnGrpSetupTarvoOverview, EF)
TARVO_WIZARD_VALUE_SLOT(FennicWizard, ab_setupEF_servo_center)
TARVO_WIZARD_BURST_SLOT(FennicWizard, ab_setupEF_servo_center)
TARVO_WIZARD_VALUE_SLOT(FennicWizard, ab_setupG)

void FennicWizard::on_btnGrpSetupTarvoOverviewG_buttonClicked(QAbstractButton *button)
{
    // The preset as one byte, then the seven values it sets read again.
    clicked("G", button);
}

TARVO_WIZARD_VALUE_SLOT(FennicWizard, ab_setupH_ch1)
TARVO_WIZARD_VALUE_SLOT(FennicWizard, ab_setupH_ch2)
TARVO_WIZARD_VALUE_SLOT(FennicWizard, ab_setupH_ch3)
TARVO_WIZARD_BURST_SLOT(FennicWizard, ab_setupH_ch1)
TARVO_WIZARD_BURST_SLOT(FennicWizard, ab_setupH_ch2)
TARVO_WIZARD_BURST_SLOT(FennicWizard, ab_setupH_ch3)
TARVO_WIZARD_GROUP_SLOT(FennicWizard, btnGrpSetupTarvoOverview, I_ch1)
TARVO_WIZARD_GROUP_SLOT(FennicWizard, btnGrpSetupTarvoOverview, I_ch2)
TARVO_WIZARD_GROUP_SLOT(FennicWizard, btnGrpSetupTarvoOverview, I_ch3)
TARVO_WIZARD_VALUE_SLOT(FennicWizard, ab_setupJ)
TARVO_WIZARD_BURST_SLOT(FennicWizard, ab_setupJ)
TARVO_WIZARD_STICK_SLOT(FennicWizard, btnGrpSetupTarvoOverviewJ)
TARVO_WIZARD_VALUE_SLOT(FennicWizard, ab_setupK_pitch_negativ)
TARVO_WIZARD_VALUE_SLOT(FennicWizard, ab_setupK_pitch_positiv)
TARVO_WIZARD_BURST_SLOT(FennicWizard, ab_setupK_pitch_negativ)
TARVO_WIZARD_BURST_SLOT(FennicWizard, ab_setupK_pitch_positiv)
TARVO_WIZARD_GROUP_SLOT(FennicWizard, btnGrpSetupTarvoOverview, K)
TARVO_WIZARD_VALUE_SLOT(FennicWizard, ab_setupL)
TARVO_WIZARD_BURST_SLOT(FennicWizard, ab_setupL)
TARVO_WIZARD_GROUP_SLOT(FennicWizard, btnGrpSetupTarvoOverview, M_aileron)
TARVO_WIZARD_GROUP_SLOT(FennicWizard, btnGrpSetupTarvoOverview, M_elevator)

void FennicWizard::checkButtonPresetUsed(QButtonGroup *const p_bGrp, int Value)
{
    selectButtonByValue(p_bGrp, Value);
}

// The two lines ---------------------------------------------------------------

Fennicv50Wizard::Fennicv50Wizard(Fennicv50App *device)
    : FennicWizard(device, V50Context)
    , ui(new Ui::FennicV50WizardWidget)
{
    ui->setupUi(this);
    attachForm();
}

Fennicv50Wizard::~Fennicv50Wizard()
{
    // Never a menu request from here: the device may already be gone.
    delete ui;
}

FennicV58Wizard::FennicV58Wizard(FennicV58App *device)
    : FennicWizard(device, nullptr)
    , ui(new Ui::FennicV58WizardWidget)
{
    ui->setupUi(this);
    attachForm();
}

FennicV58Wizard::~FennicV58Wizard()
{
    delete ui;
}

// CoraxT7v50Wizard ------------------------------------------------------------

CoraxT7v50Wizard::CoraxT7v50Wizard(CoraxT7v50App *device)
    : TarvoWizardEngine(device)
    , ui(new Ui::CoraxT7v50WizardWidget)
{
    ui->setupUi(this);
    Edition edition(&CoraxT7v50App::staticMetaObject);
    edition.texts.feedback = {tr("Increase!"), tr("right"),    tr("left"),    tr("forwards"),
                              tr("backwards"), tr("positive"), tr("negative")};
    // The throw ranges follow the direction.
    edition.throwRanges = ThrowRanges::FollowDirection;
    setUpForm(HeliTable, edition, HeliForm);
}

CoraxT7v50Wizard::~CoraxT7v50Wizard()
{
    // Never a menu request from here: the device may already be gone.
    delete ui;
}

TARVO_WIZARD_STEP_FORWARDS(CoraxT7v50Wizard)

void CoraxT7v50Wizard::updatePreset(QPair<int, int> menupoint, int value)
{
    VelkorView::updatePreset(menupoint, value);
}
TARVO_WIZARD_FORM_SLOTS(CoraxT7v50Wizard)
TARVO_WIZARD_VALUE_SLOT(CoraxT7v50Wizard, ab_setupEF_servo_center)
TARVO_WIZARD_BURST_SLOT(CoraxT7v50Wizard, ab_setupEF_servo_center)
TARVO_WIZARD_VALUE_SLOT(CoraxT7v50Wizard, ab_setupH_ch1)
TARVO_WIZARD_VALUE_SLOT(CoraxT7v50Wizard, ab_setupH_ch2)
TARVO_WIZARD_VALUE_SLOT(CoraxT7v50Wizard, ab_setupH_ch3)
TARVO_WIZARD_BURST_SLOT(CoraxT7v50Wizard, ab_setupH_ch1)
TARVO_WIZARD_BURST_SLOT(CoraxT7v50Wizard, ab_setupH_ch2)
TARVO_WIZARD_BURST_SLOT(CoraxT7v50Wizard, ab_setupH_ch3)
TARVO_WIZARD_VALUE_SLOT(CoraxT7v50Wizard, ab_setupK_pitch_negativ)
TARVO_WIZARD_VALUE_SLOT(CoraxT7v50Wizard, ab_setupK_pitch_positiv)
TARVO_WIZARD_BURST_SLOT(CoraxT7v50Wizard, ab_setupK_pitch_negativ)
TARVO_WIZARD_BURST_SLOT(CoraxT7v50Wizard, ab_setupK_pitch_positiv)
