#include <Fennic/fennicwizard.h>

#include "ui_fennicv50wizardwidget.h"
#include "ui_fennicv58wizardwidget.h"
#include "ui_coraxt7v50wizardwidget.h"

#include <Fennic/fennicapp.h>

#include <Tarvo/tarvobinding.h>
#include <Tarvo/tarvowizardfeedback.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorviewmodel.h>

#include <TQWidgets/tqappbutton.h>

#include <QCoreApplication>
#include <QHideEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStackedWidget>

namespace {

using Rules = VelkorWizardRules;
using Steps = VelkorWizardSteps;
using Feedback = TarvoWizardFeedback;

// The page's own texts, translated in the context of the line's class.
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
const char *const RefusedTitle = QT_TRANSLATE_NOOP("Fennicv50Wizard", "Value refused");
const char *const RefusedText = QT_TRANSLATE_NOOP("Fennicv50Wizard",
                                                  "The controller did not accept the new setting. "
                                                  "The page shows the setting the controller keeps.");

} // namespace

FennicWizard::FennicWizard(FennicApp *device, const char *context)
    : TarvoFblv50WizardBase(device)
    , m_context(context)
{
}

FennicWizard::~FennicWizard() = default;

void FennicWizard::attachForm()
{
    // Step A, outside the menu; the form's by-name connections are made.
    const auto text = [this](const char *source) {
        return QCoreApplication::translate(m_context, source);
    };
    Options options = outsideMenuOptions();
    options.family = QStringLiteral("Tarvo");
    options.picturePrefix = QStringLiteral(":/Fennic");
    for (int i = 0; i < 8; ++i)
        options.texts.orientation[i] = text(OrientationTexts[i]);
    options.texts.feedback = {text(StickTexts[0]), text(StickTexts[1]), text(StickTexts[2]),
                              text(StickTexts[3]), text(StickTexts[4]), text(StickTexts[5]),
                              text(StickTexts[6])};
    options.texts.rateDefault = text(RateFormat);
    options.texts.pulseDefault = text(PulseFormat);
    options.texts.refusedTitle = text(RefusedTitle);
    options.texts.refusedText = text(RefusedText);
    options.deviceClass = &FennicApp::staticMetaObject;
    // The form shows its help texts all the time.
    options.help = Help::Always;
    // Three swashplate servos without angles or ratios: the swashplate
    // type sets the virtual phasing and the three servos' angles and
    // ratios itself.
    options.channels = QStringList{"1", "2", "3"};
    options.servoGeometry = false;
    options.swashPresetIds = {1160, 1170, 1171, 1172, 1180, 1181, 1182};
    // A limit shown by the button the direction gives it takes that
    // limit's range, again whenever the direction changes, so that a shown
    // value is never clamped to the other limit's range and written.
    options.throwRangesFollowDirection = true;
    setUpForm(options);
}

TARVO_WIZARD_FORWARDS(FennicWizard)

void FennicWizard::on_stackedWidget_currentChanged(int index)
{
    pageChanged(index);
}

void FennicWizard::on_pb_setupA_plus_clicked()
{
    stepOrientation(1);
}

void FennicWizard::on_pb_setupA_minus_clicked()
{
    stepOrientation(-1);
}

void FennicWizard::on_ab_setupB_valueChanged(int value)
{
    released("ab_setupB", value);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewB_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("B", button);
}

void FennicWizard::on_ab_setupC_valueChanged(int value)
{
    released("ab_setupC", value);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewC_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("C", button);
}

void FennicWizard::on_ab_setupD_valueChanged(int value)
{
    released("ab_setupD", value);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewD_buttonClicked(QAbstractButton *button)
{
    clickedOnDial("D", button);
}

void FennicWizard::on_ab_setupEF_servo_left_valueChanged(int value)
{
    writeThrow(true, value, false);
}

void FennicWizard::on_ab_setupEF_servo_right_valueChanged(int value)
{
    writeThrow(false, value, false);
}

void FennicWizard::on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode)
{
    writeThrow(true, value, burstmode);
}

void FennicWizard::on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode)
{
    writeThrow(false, value, burstmode);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewEF_buttonClicked(QAbstractButton *button)
{
    clicked("EF", button);
}

void FennicWizard::on_ab_setupEF_servo_center_valueChanged(int value)
{
    released("ab_setupEF_servo_center", value);
}

void FennicWizard::on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode)
{
    burst("ab_setupEF_servo_center", value, burstmode);
}

void FennicWizard::on_ab_setupG_valueChanged(int value)
{
    released("ab_setupG", value);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewG_buttonClicked(QAbstractButton *button)
{
    // The preset as one byte, then the seven values it sets read again.
    clicked("G", button);
}

void FennicWizard::on_ab_setupH_ch1_valueChanged(int value)
{
    released("ab_setupH_ch1", value);
}

void FennicWizard::on_ab_setupH_ch2_valueChanged(int value)
{
    released("ab_setupH_ch2", value);
}

void FennicWizard::on_ab_setupH_ch3_valueChanged(int value)
{
    released("ab_setupH_ch3", value);
}

void FennicWizard::on_ab_setupH_ch1_valueChanged(int value, bool burstmode)
{
    burst("ab_setupH_ch1", value, burstmode);
}

void FennicWizard::on_ab_setupH_ch2_valueChanged(int value, bool burstmode)
{
    burst("ab_setupH_ch2", value, burstmode);
}

void FennicWizard::on_ab_setupH_ch3_valueChanged(int value, bool burstmode)
{
    burst("ab_setupH_ch3", value, burstmode);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewI_ch1_buttonClicked(QAbstractButton *button)
{
    clicked("I_ch1", button);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewI_ch2_buttonClicked(QAbstractButton *button)
{
    clicked("I_ch2", button);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewI_ch3_buttonClicked(QAbstractButton *button)
{
    clicked("I_ch3", button);
}

void FennicWizard::on_ab_setupJ_valueChanged(int value)
{
    released("ab_setupJ", value);
}

void FennicWizard::on_ab_setupJ_valueChanged(int value, bool burstmode)
{
    burst("ab_setupJ", value, burstmode);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewJ_buttonClicked(QAbstractButton *button)
{
    Q_UNUSED(button)
    throwStickClicked();
}

void FennicWizard::on_ab_setupK_pitch_negativ_valueChanged(int value)
{
    released("ab_setupK_pitch_negativ", value);
}

void FennicWizard::on_ab_setupK_pitch_positiv_valueChanged(int value)
{
    released("ab_setupK_pitch_positiv", value);
}

void FennicWizard::on_ab_setupK_pitch_negativ_valueChanged(int value, bool burstmode)
{
    burst("ab_setupK_pitch_negativ", value, burstmode);
}

void FennicWizard::on_ab_setupK_pitch_positiv_valueChanged(int value, bool burstmode)
{
    burst("ab_setupK_pitch_positiv", value, burstmode);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewK_buttonClicked(QAbstractButton *button)
{
    clicked("K", button);
}

void FennicWizard::on_ab_setupL_valueChanged(int value)
{
    released("ab_setupL", value);
}

void FennicWizard::on_ab_setupL_valueChanged(int value, bool burstmode)
{
    burst("ab_setupL", value, burstmode);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewM_aileron_buttonClicked(QAbstractButton *button)
{
    clicked("M_aileron", button);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewM_elevator_buttonClicked(QAbstractButton *button)
{
    clicked("M_elevator", button);
}

void FennicWizard::on_btnExitWizard_clicked()
{
    exitClicked();
}

// The two lines ---------------------------------------------------------------

Fennicv50Wizard::Fennicv50Wizard(Fennicv50App *device)
    : FennicWizard(device, "Fennicv50Wizard")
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
    : FennicWizard(device, "FennicV58Wizard")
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

namespace {

// The helicopter edition's steps: E & F, H, K and M.
constexpr int CoraxStepPoints[CoraxT7v50Wizard::StepCount] = {5, 7, 10, 12};
// What the feedback shows of the reported values here: the rudder limits
// and the direction that places them (no rates, no dials).
bool isThrowId(quint16 id)
{
    return id == Feedback::TailLimitId || id == Feedback::TailLimitId + 1
        || id == Feedback::RudderDirectionId;
}

} // namespace

CoraxT7v50Wizard::CoraxT7v50Wizard(CoraxT7v50App *device)
    : VelkorView(device)
    , app(device)
    , ui(new Ui::CoraxT7v50WizardWidget)
    , m_binding(new VelkorParameterBinding(TarvoBinding::device(device),
                                           VelkorParameterBinding::PageSlots, this))
{
    ui->setupUi(this);
    menuLayers = new VelkorViewModel(this);
    for (QLabel *topic : {ui->lbl_setupEF_topic, ui->lbl_setupH_topic, ui->lbl_setupK_topic,
                          ui->lbl_setupM_topic})
        menuLayers->appendItem(new VelkorViewItem(this, topic->text()));

    QPointer<CoraxT7v50App> target(device);
    const auto live = [target] { return qobject_cast<CoraxT7v50App *>(target.data()); };
    m_steps.setStack(this, ui->stackedWidget);
    m_steps.setMenu(
        [live](Steps::MenuPoint point) {
            if (CoraxT7v50App *device = live())
                device->sendEnterMenu(
                    FennicApp::MenuPoint(quint8(point.first), quint8(point.second)));
        },
        [live] {
            if (CoraxT7v50App *device = live())
                device->sendExitMenu();
        });
    QList<Steps::Step> table;
    for (int point : CoraxStepPoints)
        table << Steps::enter({SetupMenu, point});
    m_steps.setSteps(table);
    m_steps.setEnterShownStep(false);
    m_steps.setReportNegativeStep(true);
    connect(this, &VelkorView::focusRemoved, this, [this] {
        m_onShow = false;
        leaveMenu();
    });

    m_feedback = std::make_unique<Feedback>(
        this, device,
        Feedback::Texts{tr("Increase!"), tr("right"), tr("left"), tr("forwards"), tr("backwards"),
                        tr("positive"), tr("negative")},
        Feedback::Layout51);
    m_feedback->setThrowRangesFollowDirection(true);

    VelkorParameterBinding &b = *m_binding;
    b.addBurstButton(1333, ui->ab_setupEF_servo_center);
    b.addBurstButton(1120, ui->ab_setupH_ch1);
    b.addBurstButton(1121, ui->ab_setupH_ch2);
    b.addBurstButton(1122, ui->ab_setupH_ch3);
    b.addBurstButton(Feedback::PitchMinId, ui->ab_setupK_pitch_negativ);
    b.addBurstButton(Feedback::PitchMaxId, ui->ab_setupK_pitch_positiv);
}

CoraxT7v50Wizard::~CoraxT7v50Wizard()
{
    // Never a menu request from here: the device may already be gone.
    delete ui;
}

QPair<int, int> CoraxT7v50Wizard::menuPoint() const
{
    return m_steps.menuPoint();
}

void CoraxT7v50Wizard::init()
{
    // The device's first initialisation of its pages leaves the controller
    // where it is.
    if (!m_initialised) {
        m_initialised = true;
        return;
    }
    // Later ones lead it into point 5, step E & F shown, for the page on
    // show only: the one the window shows (and, in a window that gives the
    // focus flag, has not taken it from). The window opens a page by
    // showing it before this call; a page behind another one is hidden.
    if (!m_onShow)
        return;
    // Outside the menu as far as the page knows, so that step E & F enters
    // point 5 even when it was the point entered last.
    m_steps.setMenuPoint({0, 0});
    if (ui->stackedWidget->currentIndex() != 0)
        ui->stackedWidget->setCurrentIndex(0);
    else
        m_steps.pageChanged(0);
}

void CoraxT7v50Wizard::update(const QVariant &data)
{
    m_steps.update(data);
}

void CoraxT7v50Wizard::nextStep()
{
    m_steps.nextStep();
}

void CoraxT7v50Wizard::previousStep()
{
    m_steps.previousStep();
}

void CoraxT7v50Wizard::on_stackedWidget_currentChanged(int index)
{
    m_steps.pageChanged(index);
}

void CoraxT7v50Wizard::on_btnExitWizard_clicked()
{
    m_steps.handOverMenu();
    emit backToOverview();
}

void CoraxT7v50Wizard::leaveMenu()
{
    m_steps.leaveMenu();
}

void CoraxT7v50Wizard::showEvent(QShowEvent *event)
{
    m_onShow = true;
    VelkorView::showEvent(event);
}

void CoraxT7v50Wizard::hideEvent(QHideEvent *event)
{
    m_onShow = false;
    leaveMenu();
    VelkorView::hideEvent(event);
}

void CoraxT7v50Wizard::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void CoraxT7v50Wizard::updateMenuStatus(const QByteArray &status)
{
    // The throw point has no step here.
    if (status.size() > 2 && status.at(1) == SetupMenu && status.at(2) == Feedback::Layout51.throwPoint)
        return;
    m_feedback->showMenuStatus(status);
}

void CoraxT7v50Wizard::valueChanged(ushort id, int value)
{
    m_binding->showValue(id, value);
    if (isThrowId(id))
        m_feedback->showValue(id, value);
}

void CoraxT7v50Wizard::definitionChanged(ushort id, int min, int max, int def)
{
    m_binding->showDefinition(id, min, max, def);
    if (isThrowId(id))
        m_feedback->showDefinition(id, min, max, def);
}

void CoraxT7v50Wizard::writeThrow(bool left, int value, bool burst)
{
    const int limit = Rules::throwLimit(left ? Rules::ThrowButton::Left : Rules::ThrowButton::Right,
                                        m_feedback->held(Feedback::RudderDirectionId));
    if (limit >= 0 && app)
        app->writeValue(quint16(Feedback::TailLimitId + limit), value, burst);
}

void CoraxT7v50Wizard::on_ab_setupEF_servo_left_valueChanged(int value)
{
    writeThrow(true, value, false);
}

void CoraxT7v50Wizard::on_ab_setupEF_servo_right_valueChanged(int value)
{
    writeThrow(false, value, false);
}

void CoraxT7v50Wizard::on_ab_setupEF_servo_center_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupEF_servo_center, value);
}

void CoraxT7v50Wizard::on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode)
{
    writeThrow(true, value, burstmode);
}

void CoraxT7v50Wizard::on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode)
{
    writeThrow(false, value, burstmode);
}

void CoraxT7v50Wizard::on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupEF_servo_center, value, burstmode);
}

void CoraxT7v50Wizard::on_ab_setupH_ch1_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupH_ch1, value);
}

void CoraxT7v50Wizard::on_ab_setupH_ch2_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupH_ch2, value);
}

void CoraxT7v50Wizard::on_ab_setupH_ch3_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupH_ch3, value);
}

void CoraxT7v50Wizard::on_ab_setupH_ch1_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupH_ch1, value, burstmode);
}

void CoraxT7v50Wizard::on_ab_setupH_ch2_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupH_ch2, value, burstmode);
}

void CoraxT7v50Wizard::on_ab_setupH_ch3_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupH_ch3, value, burstmode);
}

void CoraxT7v50Wizard::on_ab_setupK_pitch_negativ_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupK_pitch_negativ, value);
}

void CoraxT7v50Wizard::on_ab_setupK_pitch_positiv_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupK_pitch_positiv, value);
}

void CoraxT7v50Wizard::on_ab_setupK_pitch_negativ_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupK_pitch_negativ, value, burstmode);
}

void CoraxT7v50Wizard::on_ab_setupK_pitch_positiv_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupK_pitch_positiv, value, burstmode);
}
