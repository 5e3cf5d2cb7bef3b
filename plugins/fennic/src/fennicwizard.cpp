#include <Fennic/fennicwizard.h>

#include "ui_fennicv50wizardwidget.h"
#include "ui_fennicv58wizardwidget.h"
#include "ui_coraxt7v50wizardwidget.h"

#include <Fennic/fennicapp.h>

#include <Tarvo/tarvobinding.h>
#include <Tarvo/tarvowizardfeedback.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqserialport.h>
#include <TQWidgets/tqappbutton.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDial>
#include <QHideEvent>
#include <QLabel>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace {

using Rules = VelkorWizardRules;
using Steps = VelkorWizardSteps;
using Feedback = TarvoWizardFeedback;

constexpr quint16 OrientationId = 1000;
// The points the steps enter, by page (0: the step works outside the menu).
// The controller numbers its setup points by letter; E and F share point 5,
// and point 4 is never used.
constexpr int StepPoints[FennicWizard::StepCount] = {0, 0, 0, 0, 5, 0, 7, 8, 9, 10, 11, 12};
constexpr int ThrowStep = 8;
// The controller's menu orders its steps as the 5.1 Tarvo menu does: the
// cyclic directions at 12 (M), the throw at 9 (J), the collective at 10
// (K), the cyclic limit dial on step L.
constexpr Feedback::Layout MenuLayout{12, 'M', 9, 'J', 10, 'K', 'L'};
// The swashplate type of step G, and the seven values the controller
// derives from it (virtual phasing, the three servos' angles and ratios).
const QList<quint16> SwashPresetIds{1160, 1170, 1171, 1172, 1180, 1181, 1182};
// The stick command of step J: stick 1 to the centre, then to full travel.
constexpr uchar ThrowStick = 1;
constexpr short ThrowTravel = 1600;

const char *const OrientationPictures[8] = {
    ":/Fennic/Resources/png/large/hor_front.png",     ":/Fennic/Resources/png/large/vert_front.png",
    ":/Fennic/Resources/png/large/hor_inv_front.png", ":/Fennic/Resources/png/large/vert_inv_front.png",
    ":/Fennic/Resources/png/large/hor_rear.png",      ":/Fennic/Resources/png/large/vert_rear.png",
    ":/Fennic/Resources/png/large/hor_inv_rear.png",  ":/Fennic/Resources/png/large/vert_inv_rear.png"};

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
    : VelkorView(device)
    , app(device)
    , m_context(context)
    , m_binding(new VelkorParameterBinding(TarvoBinding::device(device),
                                           VelkorParameterBinding::PageSlots, this))
{
}

FennicWizard::~FennicWizard() = default;

template <typename W>
W *FennicWizard::part(const char *name) const
{
    W *found = findChild<W *>(QLatin1String(name));
    Q_ASSERT_X(found, "FennicWizard", name);
    return found;
}

TQAppButton *FennicWizard::valueButton(const char *name) const
{
    return part<TQAppButton>(name);
}

QButtonGroup *FennicWizard::group(const char *name) const
{
    return part<QButtonGroup>(name);
}

QString FennicWizard::text(const char *source) const
{
    return QCoreApplication::translate(m_context, source);
}

void FennicWizard::attachForm()
{
    // Step A, outside the menu; the form's by-name connections are made.
    menuLayers = new VelkorViewModel(this);
    for (const char *topic : {"lbl_setupA_topic", "lbl_setupB_topic", "lbl_setupC_topic",
                              "lbl_setupD_topic", "lbl_setupEF_topic", "lbl_setupG_topic",
                              "lbl_setupH_topic", "lbl_setupI_topic", "lbl_setupJ_topic",
                              "lbl_setupK_topic", "lbl_setupL_topic", "lbl_setupM_topic"})
        menuLayers->appendItem(new VelkorViewItem(this, part<QLabel>(topic)->text()));

    for (int i = 0; i < 8; ++i) {
        orientationPictures[i] = QPixmap(QLatin1String(OrientationPictures[i]));
        orientationTexts[i] = text(OrientationTexts[i]);
    }
    showOrientation(0);

    // Until the controller reports its throw position, "measure" is the
    // one offered.
    part<QRadioButton>("rb_setupJ_measure")->setEnabled(true);
    part<QRadioButton>("rb_setupJ_neutral")->setEnabled(false);

    // A device on its way out (its own destructor hiding its pages through
    // the window) is no longer a FennicApp: nothing is sent to it.
    QPointer<FennicApp> target(app);
    const auto live = [target] { return qobject_cast<FennicApp *>(target.data()); };
    m_steps.setStack(this, part<QStackedWidget>("stackedWidget"));
    m_steps.setMenu(
        [live](Steps::MenuPoint point) {
            if (FennicApp *device = live())
                device->sendEnterMenu(
                    FennicApp::MenuPoint(quint8(point.first), quint8(point.second)));
        },
        [live] {
            if (FennicApp *device = live())
                device->sendExitMenu();
        });
    QList<Steps::Step> table;
    for (int point : StepPoints)
        table << (point ? Steps::enter({SetupMenu, point}) : Steps::leave());
    m_steps.setSteps(table);
    m_steps.setEnterShownStep(false);
    m_steps.setReportNegativeStep(true);
    // Entering the throw step: "neutral" is where the controller starts,
    // shown without sending the stick command.
    m_steps.setEnteredHook(ThrowStep, [this] {
        auto *neutral = part<QRadioButton>("rb_setupJ_neutral");
        const QSignalBlocker blocker(neutral);
        neutral->setChecked(true);
    });
    connect(this, &VelkorView::focusRemoved, this, &FennicWizard::leaveMenu);

    Feedback::Texts texts{text(StickTexts[0]), text(StickTexts[1]), text(StickTexts[2]),
                          text(StickTexts[3]), text(StickTexts[4]), text(StickTexts[5]),
                          text(StickTexts[6])};
    m_feedback = std::make_unique<Feedback>(this, app.data(), texts, MenuLayout);
    // A limit shown by the button the direction gives it takes that
    // limit's range, again whenever the direction changes, so that a shown
    // value is never clamped to the other limit's range and written.
    m_feedback->setThrowRangesFollowDirection(true);
    bindForm();
}

void FennicWizard::bindForm()
{
    using Binding = VelkorParameterBinding;
    Binding &b = *m_binding;
    b.addButton(Feedback::SwashRateId, valueButton("ab_setupB"));
    b.addGroup(Feedback::SwashRateId, group("btnGrpSetupTarvoOverviewB"), Binding::ClearUnmatched);
    b.addDefaultLabel(Feedback::SwashRateId, part<QLabel>("lbl_setupTarvoOverviewB_default"),
                      text(RateFormat));
    b.addButton(Feedback::RudderPulseId, valueButton("ab_setupC"));
    b.addGroup(Feedback::RudderPulseId, group("btnGrpSetupTarvoOverviewC"),
               Binding::ClearUnmatched);
    b.addDefaultLabel(Feedback::RudderPulseId, part<QLabel>("lbl_setupTarvoOverviewC_default"),
                      text(PulseFormat));
    b.addButton(Feedback::RudderRateId, valueButton("ab_setupD"));
    b.addGroup(Feedback::RudderRateId, group("btnGrpSetupTarvoOverviewD"), Binding::ClearUnmatched);
    b.addDefaultLabel(Feedback::RudderRateId, part<QLabel>("lbl_setupTarvoOverviewD_default"),
                      text(RateFormat));
    // The throw buttons follow the rudder direction and are placed by the
    // feedback; the centre shows through the binding.
    b.addGroup(Feedback::RudderDirectionId, group("btnGrpSetupTarvoOverviewEF"),
               Binding::ClearUnmatched);
    b.addBurstButton(1333, valueButton("ab_setupEF_servo_center"));
    b.addButton(1160, valueButton("ab_setupG"));
    b.addPresetGroup({SetupMenu, Feedback::SwashTypePoint}, group("btnGrpSetupTarvoOverviewG"),
                     SwashPresetIds);
    const char *const centres[3] = {"ab_setupH_ch1", "ab_setupH_ch2", "ab_setupH_ch3"};
    const char *const directions[3] = {"btnGrpSetupTarvoOverviewI_ch1",
                                       "btnGrpSetupTarvoOverviewI_ch2",
                                       "btnGrpSetupTarvoOverviewI_ch3"};
    for (int i = 0; i < 3; ++i) {
        b.addBurstButton(quint16(1120 + i), valueButton(centres[i]));
        b.addGroup(quint16(1110 + i), group(directions[i]), Binding::ClearUnmatched);
    }
    b.addBurstButton(1150, valueButton("ab_setupJ"));
    b.addBurstButton(Feedback::PitchMinId, valueButton("ab_setupK_pitch_negativ"));
    b.addBurstButton(Feedback::PitchMaxId, valueButton("ab_setupK_pitch_positiv"));
    b.addGroup(Feedback::PitchDirectionId, group("btnGrpSetupTarvoOverviewK"),
               Binding::ClearUnmatched);
    b.addBurstButton(1302, valueButton("ab_setupL"));
    b.addGroup(1311, group("btnGrpSetupTarvoOverviewM_aileron"), Binding::ClearUnmatched);
    b.addGroup(1312, group("btnGrpSetupTarvoOverviewM_elevator"), Binding::ClearUnmatched);
}

QPair<int, int> FennicWizard::menuPoint() const
{
    return m_steps.menuPoint();
}

std::optional<int> FennicWizard::held(quint16 id) const
{
    return m_feedback->held(id);
}

// Steps -------------------------------------------------------------------

void FennicWizard::init()
{
    if (app)
        app->getPresetForMenuPoint(FennicApp::MenuPoint(SetupMenu, Feedback::SwashTypePoint));
}

void FennicWizard::update(const QVariant &data)
{
    m_steps.update(data);
}

void FennicWizard::nextStep()
{
    m_steps.nextStep();
}

void FennicWizard::previousStep()
{
    m_steps.previousStep();
}

void FennicWizard::on_stackedWidget_currentChanged(int index)
{
    m_steps.pageChanged(index);
}

void FennicWizard::on_btnExitWizard_clicked()
{
    // The overview takes the controller out of its menu.
    m_steps.handOverMenu();
    emit backToOverview();
}

void FennicWizard::leaveMenu()
{
    m_steps.leaveMenu();
}

void FennicWizard::hideEvent(QHideEvent *event)
{
    leaveMenu();
    VelkorView::hideEvent(event);
}

void FennicWizard::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

// Orientation ---------------------------------------------------------------

void FennicWizard::showOrientation(int value)
{
    const int k = Rules::orientationIndex(value, 8);
    part<QLabel>("lbl_setupA_deviceOrientation_text")->setText(orientationTexts[k]);
    part<QLabel>("lbl_setupA_deviceOrientation_pic")->setPixmap(orientationPictures[k]);
}

void FennicWizard::stepOrientation(int delta)
{
    if (!app)
        return;
    const std::optional<int> current = held(OrientationId);
    const int next = Rules::orientationStep(current.value_or(0), delta, 8);
    // Only a value the device described is written.
    if (current)
        app->setValue(OrientationId, next);
    // The demo port never answers: it shows the step at once.
    if (app->port() && app->port()->name() == VelkorDevice::demoName())
        showOrientation(next);
}

void FennicWizard::on_pb_setupA_plus_clicked()
{
    stepOrientation(1);
}

void FennicWizard::on_pb_setupA_minus_clicked()
{
    stepOrientation(-1);
}

// What the device reports -----------------------------------------------------

void FennicWizard::updateMenuStatus(const QByteArray &status)
{
    m_feedback->showMenuStatus(status);
}

void FennicWizard::valueChanged(ushort id, int value)
{
    m_binding->showValue(id, value);
    if (id == OrientationId)
        showOrientation(value);
    else
        m_feedback->showValue(id, value);
}

void FennicWizard::definitionChanged(ushort id, int min, int max, int def)
{
    m_binding->showDefinition(id, min, max, def);
    m_feedback->showDefinition(id, min, max, def);
}

void FennicWizard::updatePreset(QPair<int, int> menupoint, int value)
{
    m_binding->showPreset(menupoint, value);
}

// The user's changes ------------------------------------------------------------

void FennicWizard::writeThrow(bool left, int value, bool burst)
{
    const int limit = Rules::throwLimit(left ? Rules::ThrowButton::Left : Rules::ThrowButton::Right,
                                        held(Feedback::RudderDirectionId));
    if (limit >= 0 && app)
        app->writeValue(quint16(Feedback::TailLimitId + limit), value, burst);
}

void FennicWizard::presetWithDial(const char *groupName, char step, QAbstractButton *button)
{
    // The box shows once the click is handled: it runs an event loop of
    // its own.
    if (m_feedback->presetOnDial(*m_binding, step, group(groupName), button)
        != Feedback::Preset::Refused)
        return;
    const QString title = text(RefusedTitle);
    const QString message = text(RefusedText);
    QMetaObject::invokeMethod(
        this, [this, title, message] { showMessage(QMessageBox::Warning, title, message); },
        Qt::QueuedConnection);
}

void FennicWizard::on_ab_setupB_valueChanged(int value)
{
    m_binding->userReleased(valueButton("ab_setupB"), value);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewB_buttonClicked(QAbstractButton *button)
{
    presetWithDial("btnGrpSetupTarvoOverviewB", 'B', button);
}

void FennicWizard::on_ab_setupC_valueChanged(int value)
{
    m_binding->userReleased(valueButton("ab_setupC"), value);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewC_buttonClicked(QAbstractButton *button)
{
    presetWithDial("btnGrpSetupTarvoOverviewC", 'C', button);
}

void FennicWizard::on_ab_setupD_valueChanged(int value)
{
    m_binding->userReleased(valueButton("ab_setupD"), value);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewD_buttonClicked(QAbstractButton *button)
{
    presetWithDial("btnGrpSetupTarvoOverviewD", 'D', button);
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
    m_binding->userClicked(group("btnGrpSetupTarvoOverviewEF"), button);
}

void FennicWizard::on_ab_setupEF_servo_center_valueChanged(int value)
{
    m_binding->userReleased(valueButton("ab_setupEF_servo_center"), value);
}

void FennicWizard::on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(valueButton("ab_setupEF_servo_center"), value, burstmode);
}

void FennicWizard::on_ab_setupG_valueChanged(int value)
{
    m_binding->userReleased(valueButton("ab_setupG"), value);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewG_buttonClicked(QAbstractButton *button)
{
    // The preset as one byte, then the seven values it sets read again.
    m_binding->userClicked(group("btnGrpSetupTarvoOverviewG"), button);
}

void FennicWizard::on_ab_setupH_ch1_valueChanged(int value)
{
    m_binding->userReleased(valueButton("ab_setupH_ch1"), value);
}

void FennicWizard::on_ab_setupH_ch2_valueChanged(int value)
{
    m_binding->userReleased(valueButton("ab_setupH_ch2"), value);
}

void FennicWizard::on_ab_setupH_ch3_valueChanged(int value)
{
    m_binding->userReleased(valueButton("ab_setupH_ch3"), value);
}

void FennicWizard::on_ab_setupH_ch1_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(valueButton("ab_setupH_ch1"), value, burstmode);
}

void FennicWizard::on_ab_setupH_ch2_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(valueButton("ab_setupH_ch2"), value, burstmode);
}

void FennicWizard::on_ab_setupH_ch3_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(valueButton("ab_setupH_ch3"), value, burstmode);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewI_ch1_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(group("btnGrpSetupTarvoOverviewI_ch1"), button);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewI_ch2_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(group("btnGrpSetupTarvoOverviewI_ch2"), button);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewI_ch3_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(group("btnGrpSetupTarvoOverviewI_ch3"), button);
}

void FennicWizard::on_ab_setupJ_valueChanged(int value)
{
    m_binding->userReleased(valueButton("ab_setupJ"), value);
}

void FennicWizard::on_ab_setupJ_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(valueButton("ab_setupJ"), value, burstmode);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewJ_buttonClicked(QAbstractButton *button)
{
    // Either button: the throw stick to its centre, then to full travel.
    Q_UNUSED(button)
    if (!app)
        return;
    app->sendStickControl(ThrowStick, 0);
    app->sendStickControl(ThrowStick, ThrowTravel);
}

void FennicWizard::on_ab_setupK_pitch_negativ_valueChanged(int value)
{
    m_binding->userReleased(valueButton("ab_setupK_pitch_negativ"), value);
}

void FennicWizard::on_ab_setupK_pitch_positiv_valueChanged(int value)
{
    m_binding->userReleased(valueButton("ab_setupK_pitch_positiv"), value);
}

void FennicWizard::on_ab_setupK_pitch_negativ_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(valueButton("ab_setupK_pitch_negativ"), value, burstmode);
}

void FennicWizard::on_ab_setupK_pitch_positiv_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(valueButton("ab_setupK_pitch_positiv"), value, burstmode);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewK_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(group("btnGrpSetupTarvoOverviewK"), button);
}

void FennicWizard::on_ab_setupL_valueChanged(int value)
{
    m_binding->userReleased(valueButton("ab_setupL"), value);
}

void FennicWizard::on_ab_setupL_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(valueButton("ab_setupL"), value, burstmode);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewM_aileron_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(group("btnGrpSetupTarvoOverviewM_aileron"), button);
}

void FennicWizard::on_btnGrpSetupTarvoOverviewM_elevator_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(group("btnGrpSetupTarvoOverviewM_elevator"), button);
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
        MenuLayout);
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
    if (status.size() > 2 && status.at(1) == SetupMenu && status.at(2) == MenuLayout.throwPoint)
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
