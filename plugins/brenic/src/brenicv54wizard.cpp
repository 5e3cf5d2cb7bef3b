#include <Brenic/brenicv54wizard.h>

#include "ui_Brenicv54WizardWidget.h"

#include <Brenic/brenicv50app.h>

#include <Tarvo/tarvobinding.h>
#include <Tarvo/tarvowizardfeedback.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqserialport.h>

#include <QApplication>
#include <QHideEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {

using Rules = VelkorWizardRules;
using Steps = VelkorWizardSteps;

// The controller's setup-menu points of the steps, in page order; point 4
// is not a step of the square generation's menu. Step A's point 0 is
// entered only on the way back from another setup point.
constexpr int StepPoints[Brenicv54Wizard::StepCount] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int SubtrimStep = 8;
constexpr int ThrowStep = 9;
// The swashplate-type preset of step G.
constexpr int SwashTypePoint = TarvoWizardFeedback::SwashTypePoint;
// The stick command of step K: stick 3 to the centre, then to full travel.
constexpr uchar ThrowStick = 3;
constexpr short ThrowTravel = 1600;

// The step titles, as the form's title labels show them.
const char *const StepTitles[Brenicv54Wizard::StepCount] = {
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Device orientation"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Swashplate servo update rate"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Rudder servo center pulse width"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Rudder servo update rate"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Rudder setup"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Swashplate type and mixing"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Swashplate servo directions"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Cyclic control directions"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Swashplate servo subtrim"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Swashplate cyclic throw"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Collective pitch adjustment"),
    QT_TRANSLATE_NOOP("Brenicv54WizardWidget", "Swashplate servo range")};

// Every parameter the steps show.
const quint16 WizardIds[] = {1000, 1100, 1110, 1111, 1112, 1113, 1120, 1121, 1122, 1123,
                             1150, 1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183,
                             1200, 1201, 1202, 1205, 1206, 1208, 1302, 1310, 1311, 1312,
                             1313, 1330, 1331, 1332, 1333, 10800, 10801};

const char *const OrientationPictures[8] = {
    ":/Brenic/Resources/png/large/hor_front.png",     ":/Brenic/Resources/png/large/vert_front.png",
    ":/Brenic/Resources/png/large/hor_inv_front.png", ":/Brenic/Resources/png/large/vert_inv_front.png",
    ":/Brenic/Resources/png/large/hor_rear.png",      ":/Brenic/Resources/png/large/vert_rear.png",
    ":/Brenic/Resources/png/large/hor_inv_rear.png",  ":/Brenic/Resources/png/large/vert_inv_rear.png"};

} // namespace

Brenicv54Wizard::Brenicv54Wizard(Brenicv50App *device)
    : VelkorView(device)
    , device(device)
    , ui(new Ui::Brenicv54WizardWidget)
    , m_binding(new VelkorParameterBinding(TarvoBinding::device(device),
                                           VelkorParameterBinding::PageSlots, this))
    , m_pitch(new TarvoWizardWriteSet(device, this))
{
    qApp->installEventFilter(this);
    connect(m_pitch, &TarvoWizardWriteSet::refused, this, &Brenicv54Wizard::pitchRefused);
    if (device)
        connect(device, &VelkorDevice::propertyChanged, this, &Brenicv54Wizard::updateProperty);

    menuLayers = new VelkorViewModel(this);
    for (const char *title : StepTitles)
        menuLayers->appendItem(new VelkorViewItem(
            this, QCoreApplication::translate("Brenicv54WizardWidget", title)));

    const QString texts[8] = {tr("<html>horizontal<br />(socket front)</html>"),
                              tr("<html>vertical,btn. up<br />(socket front)</html>"),
                              tr("<html>inverted<br />(socket front)</html>"),
                              tr("<html>vertical,btn. down<br />(socket front)</html>"),
                              tr("<html>horizontal<br />(socket rear)</html>"),
                              tr("<html>vertical,btn. up<br />(socket rear)</html>"),
                              tr("<html>inverted<br />(socket rear)</html>"),
                              tr("<html>vertical,btn. down<br />(socket rear)</html>")};
    for (int i = 0; i < 8; ++i) {
        orientationPictures[i] = QPixmap(QString::fromLatin1(OrientationPictures[i]));
        orientationTexts[i] = texts[i];
    }

    // A device on its way out (its own destructor hiding its pages through
    // the window) is no longer a Brenicv50App: nothing is sent to it.
    QPointer<Brenicv50App> target(device);
    const auto live = [target] { return qobject_cast<Brenicv50App *>(target.data()); };
    m_steps.setMenu(
        [live](Steps::MenuPoint point) {
            if (Brenicv50App *app = live())
                app->sendEnterMenu(
                    TarvoFblv50App::MenuPoint(quint8(point.first), quint8(point.second)));
        },
        [live] {
            if (Brenicv50App *app = live())
                app->sendExitMenu();
        });
    QList<Steps::Step> table{Steps::home({SetupMenu, StepPoints[0]})};
    for (int step = 1; step < StepCount; ++step)
        table << Steps::enter({SetupMenu, StepPoints[step]});
    m_steps.setSteps(table);
    connect(this, &VelkorView::focusRemoved, this, &Brenicv54Wizard::leaveMenu);
}

Brenicv54Wizard::~Brenicv54Wizard()
{
    // Never a menu request from here: the device may already be gone.
    delete ui;
}

bool Brenicv54Wizard::hasForm() const
{
    return m_formBuilt;
}

void Brenicv54Wizard::buildForm()
{
    if (m_formBuilt)
        return;
    m_formBuilt = true;
    ui->setupUi(this);
    ui->rb_setupK_measure->setEnabled(true);
    ui->rb_setupK_neutral->setEnabled(false);
    // Steps E and F share one page: its content stack is help stack 4 and 5.
    QStackedWidget *help[HelpStackCount] = {
        ui->stack_content_setupA,  ui->stack_content_setupB,  ui->stack_content_setupC,
        ui->stack_content_setupD,  ui->stack_content_setupEF, ui->stack_content_setupEF,
        ui->stack_content_setupG,  ui->stack_content_setupH,  ui->stack_content_setupI,
        ui->stack_content_setupJ,  ui->stack_content_setupK,  ui->stack_content_setupL,
        ui->stack_content_setupM};
    for (int i = 0; i < HelpStackCount; ++i)
        helpStack[i] = help[i];

    m_steps.setStack(this, ui->stackedWidget);
    // The swash trim page of step J is worked in the parameter menu.
    m_steps.setInnerPoint(SubtrimStep, ui->stk_parameter_J, 1, {ParameterMenu, 0});
    // Entering the throw step: "neutral" is what the controller starts in,
    // shown without sending the stick command.
    m_steps.setEnteredHook(ThrowStep, [this] {
        const QSignalBlocker blocker(ui->rb_setupK_neutral);
        ui->rb_setupK_neutral->setChecked(true);
    });
    for (QStackedWidget *inner : {ui->stk_parameter_B, ui->stk_parameter_C, ui->stk_parameter_D,
                                  ui->stk_parameter_EF, ui->stk_parameter_G, ui->stk_parameter_J})
        m_steps.addInnerStack(inner);
    m_feedback = std::make_unique<TarvoWizardFeedback>(
        this, device, TarvoWizardFeedback::Texts{tr("Increase!"), tr("right"), tr("left"),
                                                 tr("forwards"), tr("backwards"), tr("positive"),
                                                 tr("negative")});
    m_feedback->setRudderRateCap(RudderRateCap);
    m_feedback->setThrowRangesFollowDirection(true);
    bindForm();

    // What the device reported before: its image holds the parameters and
    // features, the page the swashplate preset. Ranges first, so that the
    // rudder rule on 1201 has the last word on the rate dial.
    showOrientation(0);
    updateProperty(QStringLiteral("featureString"));
    int min = 0, max = 0, def = 0, value = 0;
    for (quint16 id : WizardIds) {
        if (device && device->getDefinition(id, min, max, def))
            definitionChanged(id, min, max, def);
    }
    for (quint16 id : WizardIds) {
        if (device && device->getValue(id, value))
            valueChanged(id, value);
    }
    if (m_swashPreset)
        m_binding->showPreset({SetupMenu, SwashTypePoint}, *m_swashPreset);
}

void Brenicv54Wizard::bindForm()
{
    m_feedback->bindSteps(*m_binding, QStringLiteral("Brenic"), tr("Default: %1 Hz"),
                          tr("Default: %1 <html>&mu;</html>s"));
    // The tail buttons of step E & F write in bursts while held; the throw
    // buttons follow the rudder direction and write through writeThrow.
    m_binding->addBurstButton(1333, ui->ab_setupEF_servo_center);
    m_binding->addBurstButton(1208, ui->ab_setupEF_motor_off);
    m_binding->addBurstButton(1202, ui->ab_setupEF_left_boost);
}

QPair<int, int> Brenicv54Wizard::menuPoint() const
{
    return m_steps.menuPoint();
}

bool Brenicv54Wizard::hasTailMotor() const
{
    return device && device->hasFeature(TailMotorFeature);
}

std::optional<int> Brenicv54Wizard::held(quint16 id) const
{
    int value = 0;
    if (device && device->getValue(id, value))
        return value;
    return std::nullopt;
}

// Steps -------------------------------------------------------------------

void Brenicv54Wizard::init()
{
    // Only the page on show leads the controller back into its setup menu;
    // the device's own initialisation of every page (its features, a
    // factory reset) never puts it there unseen.
    if (hasHelpFocus())
        buildForm();
    m_steps.init(hasHelpFocus());
    if (device)
        device->getPresetForMenuPoint(TarvoFblv50App::MenuPoint(SetupMenu, SwashTypePoint));
}

void Brenicv54Wizard::resetStacks()
{
    m_steps.resetStacks();
}

void Brenicv54Wizard::update(const QVariant &data)
{
    buildForm();
    m_steps.update(data);
}

void Brenicv54Wizard::nextStep()
{
    buildForm();
    m_steps.nextStep();
}

void Brenicv54Wizard::previousStep()
{
    buildForm();
    m_steps.previousStep();
}

void Brenicv54Wizard::showEvent(QShowEvent *event)
{
    buildForm();
    VelkorView::showEvent(event);
}

void Brenicv54Wizard::hideEvent(QHideEvent *event)
{
    leaveMenu();
    VelkorView::hideEvent(event);
}

void Brenicv54Wizard::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void Brenicv54Wizard::on_stackedWidget_currentChanged(int index)
{
    m_steps.pageChanged(index);
}

void Brenicv54Wizard::on_btnExitWizard_clicked()
{
    m_steps.exitWizard();
    emit backToOverview();
}

void Brenicv54Wizard::leaveMenu()
{
    m_steps.leaveMenu();
}

void Brenicv54Wizard::on_stkbtn_setup_J_clicked()
{
    // The swash trim page is worked in the controller's parameter menu.
    m_steps.advance(ui->stk_parameter_J);
}

// Orientation ---------------------------------------------------------------

void Brenicv54Wizard::showOrientation(int value)
{
    const int k = Rules::orientationIndex(value, 8);
    ui->lbl_setupA_deviceOrientation_text->setText(orientationTexts[k]);
    ui->lbl_setupA_deviceOrientation_pic->setPixmap(orientationPictures[k]);
}

void Brenicv54Wizard::stepOrientation(int delta)
{
    if (!device)
        return;
    // Without the device's orientation nothing is written; the demo port
    // shows the step from the first orientation.
    const std::optional<int> current = held(OrientationId);
    const int next = Rules::orientationStep(current.value_or(0), delta, 8);
    if (current)
        device->setValue(OrientationId, next);
    // The demo port never answers: it shows the step at once.
    if (device->port() && device->port()->name() == VelkorDevice::demoName())
        showOrientation(next);
}

void Brenicv54Wizard::on_pb_setupA_plus_clicked()
{
    stepOrientation(1);
}

void Brenicv54Wizard::on_pb_setupA_minus_clicked()
{
    stepOrientation(-1);
}

// What the device reports -----------------------------------------------------

void Brenicv54Wizard::updateMenuStatus(const QByteArray &status)
{
    // Live sticks matter only on show; a form built later starts afresh.
    if (m_formBuilt)
        m_feedback->showMenuStatus(status);
}

void Brenicv54Wizard::valueChanged(ushort id, int value)
{
    if (!m_formBuilt) {
        // The rate rule holds whether the page has been opened or not.
        if (id == RudderPulseId)
            TarvoWizardFeedback::correctRudderRate(device, value, RudderRateCap);
        return;
    }
    m_binding->showValue(id, value);
    if (id == OrientationId)
        showOrientation(value);
    else
        m_feedback->showValue(id, value);
}

void Brenicv54Wizard::definitionChanged(ushort id, int min, int max, int def)
{
    if (!m_formBuilt)
        return;
    m_binding->showDefinition(id, min, max, def);
    m_feedback->showDefinition(id, min, max, def);
}

void Brenicv54Wizard::updatePreset(QPair<int, int> menupoint, int value)
{
    if (menupoint != qMakePair(int(SetupMenu), SwashTypePoint))
        return;
    m_swashPreset = value;
    if (m_formBuilt)
        m_binding->showPreset(menupoint, value);
}

void Brenicv54Wizard::updateProperty(const QString &text)
{
    if (!m_formBuilt || text != QLatin1String("featureString"))
        return;
    // A tail motor: the throw is its throttle range, the centre its offset,
    // and its motor-off and revo-boost rows take input.
    const bool motor = hasTailMotor();
    ui->lbl_setupEF_servo_throw->setText(motor ? tr("Tail throttle") : tr("Servo throw"));
    ui->lbl_setupEF_servo_throw_left->setText(motor ? tr("low") : tr("left"));
    ui->lbl_setupEF_servo_throw_right->setText(motor ? tr("high") : tr("right"));
    ui->lbl_setupEF_servo_center->setText(motor ? tr("Offset") : tr("Center position"));
    ui->lbl_setupEF_motor_off->setEnabled(motor);
    ui->ab_setupEF_motor_off->setEnabled(motor);
    ui->lbl_setupEF_motor_off_2->setEnabled(motor);
    ui->ab_setupEF_left_boost->setEnabled(motor);
}

// The user's changes ------------------------------------------------------------

void Brenicv54Wizard::writeThrow(TQAppButton *button, int value, bool burst)
{
    const Rules::ThrowButton side = button == ui->ab_setupEF_servo_left ? Rules::ThrowButton::Left
                                                                        : Rules::ThrowButton::Right;
    const int limit = Rules::throwLimit(side, held(RudderDirectionId));
    if (limit >= 0 && device)
        device->writeValue(quint16(TailLimitId + limit), value, burst);
}

void Brenicv54Wizard::on_ab_setupEF_servo_left_valueChanged(int value)
{
    writeThrow(ui->ab_setupEF_servo_left, value, false);
}

void Brenicv54Wizard::on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode)
{
    writeThrow(ui->ab_setupEF_servo_left, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupEF_servo_right_valueChanged(int value)
{
    writeThrow(ui->ab_setupEF_servo_right, value, false);
}

void Brenicv54Wizard::on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode)
{
    writeThrow(ui->ab_setupEF_servo_right, value, burstmode);
}

void Brenicv54Wizard::presetClicked(char step, QButtonGroup *group, QAbstractButton *button)
{
    if (m_feedback->presetOnDial(*m_binding, step, group, button)
        == TarvoWizardFeedback::Preset::Refused)
        tellRefused();
}

void Brenicv54Wizard::pitchRefused()
{
    // The image holds the values from before the click again (the writes
    // putting them back are on their way).
    if (m_formBuilt) {
        for (quint16 id : {PitchDirectionId, PitchMinId, PitchMaxId}) {
            if (const std::optional<int> current = held(id))
                m_binding->showValue(id, *current);
        }
    }
    tellRefused();
}

void Brenicv54Wizard::tellRefused()
{
    // Shown once the running signal is handled (a click, or the device's
    // answer): the box runs an event loop of its own, which must not run
    // under the device's answer handling.
    const QString title = tr("Value refused");
    const QString text = tr("The controller did not accept the new setting. The page shows the "
                            "setting the controller keeps.");
    QMetaObject::invokeMethod(
        this, [this, title, text] { showMessage(QMessageBox::Warning, title, text); },
        Qt::QueuedConnection);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewB_buttonClicked(QAbstractButton *button)
{
    presetClicked('B', ui->btnGrpSetupBrenicOverviewB, button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewC_buttonClicked(QAbstractButton *button)
{
    presetClicked('C', ui->btnGrpSetupBrenicOverviewC, button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewD_buttonClicked(QAbstractButton *button)
{
    presetClicked('D', ui->btnGrpSetupBrenicOverviewD, button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewK_buttonClicked(QAbstractButton *button)
{
    // Either button: the throw stick to its centre, then to full travel.
    Q_UNUSED(button)
    if (!device)
        return;
    device->sendStickControl(ThrowStick, 0);
    device->sendStickControl(ThrowStick, ThrowTravel);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewL_buttonClicked(QAbstractButton *button)
{
    // A change of direction exchanges the limits the controller holds, once
    // it has taken the direction; the three writes are one set.
    if (!m_feedback->pitchDirectionClicked(*m_binding, *m_pitch,
                                           ui->btnGrpSetupBrenicOverviewL, button))
        tellRefused();
}

void Brenicv54Wizard::on_ab_setupB_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupB, value);
}

void Brenicv54Wizard::on_ab_setupC_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupC, value);
}

void Brenicv54Wizard::on_ab_setupD_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupD, value);
}

void Brenicv54Wizard::on_ab_setupEF_servo_center_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupEF_servo_center, value);
}

void Brenicv54Wizard::on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupEF_servo_center, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupEF_motor_off_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupEF_motor_off, value);
}

void Brenicv54Wizard::on_ab_setupEF_motor_off_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupEF_motor_off, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupEF_left_boost_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupEF_left_boost, value);
}

void Brenicv54Wizard::on_ab_setupEF_left_boost_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupEF_left_boost, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupJ_ch1_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_ch1, value);
}

void Brenicv54Wizard::on_ab_setupJ_ch1_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_ch1, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupJ_ch2_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_ch2, value);
}

void Brenicv54Wizard::on_ab_setupJ_ch2_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_ch2, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupJ_ch3_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_ch3, value);
}

void Brenicv54Wizard::on_ab_setupJ_ch3_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_ch3, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupJ_ch7_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_ch7, value);
}

void Brenicv54Wizard::on_ab_setupJ_ch7_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_ch7, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupJ_roll_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_roll, value);
}

void Brenicv54Wizard::on_ab_setupJ_roll_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_roll, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupJ_pitch_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_pitch, value);
}

void Brenicv54Wizard::on_ab_setupJ_pitch_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_pitch, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupJ_collective_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_collective, value);
}

void Brenicv54Wizard::on_ab_setupJ_collective_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_collective, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupK_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupK, value);
}

void Brenicv54Wizard::on_ab_setupK_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupK, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupL_pitch_negativ_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupL_pitch_negativ, value);
}

void Brenicv54Wizard::on_ab_setupL_pitch_negativ_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupL_pitch_negativ, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupL_pitch_positiv_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupL_pitch_positiv, value);
}

void Brenicv54Wizard::on_ab_setupL_pitch_positiv_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupL_pitch_positiv, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupM_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupM, value);
}

void Brenicv54Wizard::on_ab_setupM_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupM, value, burstmode);
}

void Brenicv54Wizard::on_ab_setupG_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG, value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH1_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH1_angle, value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH2_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH2_angle, value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH3_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH3_angle, value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH7_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH7_angle, value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH1_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH1_ratio, value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH2_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH2_ratio, value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH3_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH3_ratio, value);
}

void Brenicv54Wizard::on_ab_setupG_servoCH7_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH7_ratio, value);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewEF_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupBrenicOverviewEF, button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewG_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupBrenicOverviewG, button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewH_ch1_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupBrenicOverviewH_ch1, button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewH_ch2_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupBrenicOverviewH_ch2, button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewH_ch3_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupBrenicOverviewH_ch3, button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewH_ch7_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupBrenicOverviewH_ch7, button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewI_aileron_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupBrenicOverviewI_aileron, button);
}

void Brenicv54Wizard::on_btnGrpSetupBrenicOverviewI_elevator_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupBrenicOverviewI_elevator, button);
}

void Brenicv54Wizard::on_stkbtn_setup_B_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameter_B);
}

void Brenicv54Wizard::on_stkbtn_setup_C_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameter_C);
}

void Brenicv54Wizard::on_stkbtn_setup_D_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameter_D);
}

void Brenicv54Wizard::on_stkbtn_setup_EF_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameter_EF);
}

void Brenicv54Wizard::on_stkbtn_setup_G_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameter_G);
}

void Brenicv54Wizard::on_stkbtn_setup_G_2_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameter_G);
}
