#include <Tarvo/tarvofblv53wizard.h>

#include "ui_tarvofblv53wizard.h"

#include <Tarvo/tarvobinding.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvowizardfeedback.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqserialport.h>

#include <TQWidgets/tqswashplate_v2.h>

#include <QApplication>
#include <QHideEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {

using Rules = VelkorWizardRules;
using Steps = VelkorWizardSteps;

// The controller's setup-menu points of the steps, in page order; step A's
// point 0 is entered only on the way back from another setup point, step C
// only for a tail servo, and point 4 is never used.
constexpr int StepPoints[TarvoFblv53Wizard::StepCount] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int RudderServoStep = 2;
constexpr int SubtrimStep = 8;
constexpr int ThrowStep = 9;
// The swashplate-type preset of step G, and what it sets.
constexpr int SwashTypePoint = 6;
// The stick command of step K: stick 3 to the centre, then to full travel.
constexpr uchar ThrowStick = 3;
constexpr short ThrowTravel = 1600;

// The step topics, as the form's topic labels show them.
const char *const StepTopics[TarvoFblv53Wizard::StepCount] = {
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Device orientation"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Swashplate servo update rate"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Rudder servo center pulse width"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Rudder servo update rate"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Rudder setup"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Swashplate type and mixing"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Swashplate servo directions"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Cyclic control directions"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Swashplate servo subtrim"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Swashplate cyclic throw"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Collective pitch adjustment"),
    QT_TRANSLATE_NOOP("TarvoFblv53WizardWidget", "Swashplate servo range")};

// Every parameter the steps show.
const quint16 WizardIds[] = {1000, 1100, 1110, 1111, 1112, 1113, 1120, 1121, 1122, 1123,
                             1150, 1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183,
                             1200, 1201, 1202, 1205, 1206, 1208, 1302, 1310, 1311, 1312,
                             1313, 1330, 1331, 1332, 1333, 10800, 10801};

const char *const OrientationPictures[8] = {
    ":/Tarvo/Resources/png/large/hor_front.png",     ":/Tarvo/Resources/png/large/vert_front.png",
    ":/Tarvo/Resources/png/large/hor_inv_front.png", ":/Tarvo/Resources/png/large/vert_inv_front.png",
    ":/Tarvo/Resources/png/large/hor_rear.png",      ":/Tarvo/Resources/png/large/vert_rear.png",
    ":/Tarvo/Resources/png/large/hor_inv_rear.png",  ":/Tarvo/Resources/png/large/vert_inv_rear.png"};

// What a value button in pulse widths shows of a parameter value.
int shownOf(const TQAppButton *button, int value)
{
    const int base = button->property("base").toInt();
    return button->property("inverted").toBool() ? base - value / 2 : base + value / 2;
}

} // namespace

TarvoFblv53Wizard::TarvoFblv53Wizard(TarvoFblv50App *device)
    : VelkorView(device)
    , app(device)
    , ui(new Ui::TarvoFblv53WizardWidget)
    , m_binding(new VelkorParameterBinding(TarvoBinding::device(device),
                                           VelkorParameterBinding::PageSlots, this))
    , m_pitch(new TarvoWizardWriteSet(device, this))
{
    qApp->installEventFilter(this);
    connect(m_pitch, &TarvoWizardWriteSet::refused, this, &TarvoFblv53Wizard::pitchRefused);
    if (device)
        connect(device, &VelkorDevice::propertyChanged, this, &TarvoFblv53Wizard::updateProperty);

    // The step list from the topics the form will show.
    menuLayers = new VelkorViewModel(this);
    for (const char *topic : StepTopics)
        menuLayers->appendItem(new VelkorViewItem(
            this, QCoreApplication::translate("TarvoFblv53WizardWidget", topic)));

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
    // the window) is no longer a TarvoFblv50App: nothing is sent to it.
    QPointer<TarvoFblv50App> target(device);
    const auto live = [target] { return qobject_cast<TarvoFblv50App *>(target.data()); };
    m_steps.setMenu(
        [live](Steps::MenuPoint point) {
            if (TarvoFblv50App *device = live())
                device->sendEnterMenu(TarvoFblv50App::MenuPoint(quint8(point.first),
                                                                quint8(point.second)));
        },
        [live] {
            if (TarvoFblv50App *device = live())
                device->sendExitMenu();
        });
    QList<Steps::Step> table{Steps::home({SetupMenu, StepPoints[0]})};
    for (int step = 1; step < StepCount; ++step) {
        const Steps::MenuPoint point(SetupMenu, StepPoints[step]);
        table << (step == RudderServoStep
                      ? Steps::enterWhile(point, [this] { return !hasTailMotor(); })
                      : Steps::enter(point));
    }
    m_steps.setSteps(table);
    m_steps.setSkipRule([this](int step) { return step == RudderServoStep && hasTailMotor(); });
    connect(this, &VelkorView::focusRemoved, this, &TarvoFblv53Wizard::leaveMenu);
}

bool TarvoFblv53Wizard::hasForm() const
{
    return m_formBuilt;
}

void TarvoFblv53Wizard::buildForm()
{
    if (m_formBuilt)
        return;
    m_formBuilt = true;
    ui->setupUi(this);
    ui->rb_setupK_measure->setEnabled(true);
    ui->rb_setupK_neutral->setEnabled(false);
    QStackedWidget *help[HelpStackCount] = {
        ui->stack_content_setupA,  ui->stack_content_setupB, ui->stack_content_setupC,
        ui->stack_content_setupD,  ui->stack_content_setupEF, ui->stack_content_setupEF,
        ui->stack_content_setupG,  ui->stack_content_setupH, ui->stack_content_setupI,
        ui->stack_content_setupJ,  ui->stack_content_setupK, ui->stack_content_setupL,
        ui->stack_content_setupM};
    for (int i = 0; i < HelpStackCount; ++i)
        helpStack[i] = help[i];

    m_steps.setStack(this, ui->stackedWidget);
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
        this, app, TarvoWizardFeedback::Texts{tr("Increase!"), tr("right"), tr("left"),
                                              tr("forwards"), tr("backwards"), tr("positive"),
                                              tr("negative")});
    bindForm();

    // What the device reported before: its image holds the parameters and
    // features, the page the swashplate preset. Ranges first, so that the
    // rudder rule on 1201 has the last word on the rate dial.
    showOrientation(0);
    updateProperty(QStringLiteral("featureString"));
    int min = 0, max = 0, def = 0, value = 0;
    for (quint16 id : WizardIds) {
        if (app && app->getDefinition(id, min, max, def))
            definitionChanged(id, min, max, def);
    }
    for (quint16 id : WizardIds) {
        if (app && app->getValue(id, value))
            valueChanged(id, value);
    }
    if (m_swashPreset)
        m_binding->showPreset({SetupMenu, SwashTypePoint}, *m_swashPreset);
}

TarvoFblv53Wizard::~TarvoFblv53Wizard()
{
    // Never a menu request from here: the device may already be gone.
    delete ui;
}

void TarvoFblv53Wizard::bindForm()
{
    m_feedback->bindSteps(*m_binding, QStringLiteral("Tarvo"), tr("Default: %1 Hz"),
                          tr("Default: %1 <html>&mu;</html>s"));
    // The tail buttons of step E & F in pulse widths write through
    // writeTail; the throw buttons follow the rudder direction.
    m_binding->addButton(1333, ui->ab_setupEF_servo_center);
    m_binding->addButton(1208, ui->ab_setupEF_motor_off);
    m_binding->addBurstButton(1202, ui->ab_setupEF_left_boost);
}

QPair<int, int> TarvoFblv53Wizard::menuPoint() const
{
    return m_steps.menuPoint();
}

bool TarvoFblv53Wizard::hasTailMotor() const
{
    return app && app->hasFeature(TailMotorFeature);
}

std::optional<int> TarvoFblv53Wizard::held(quint16 id) const
{
    int value = 0;
    if (app && app->getValue(id, value))
        return value;
    return std::nullopt;
}

// Steps -------------------------------------------------------------------

void TarvoFblv53Wizard::init()
{
    // Only the page on show leads the controller back into its setup menu;
    // the device's own initialisation of every page (after a factory reset)
    // never puts it there unseen.
    if (hasHelpFocus())
        buildForm();
    m_steps.init(hasHelpFocus());
    if (app)
        app->getPresetForMenuPoint(TarvoFblv50App::MenuPoint(SetupMenu, SwashTypePoint));
}

void TarvoFblv53Wizard::resetStacks()
{
    m_steps.resetStacks();
}

void TarvoFblv53Wizard::update(const QVariant &data)
{
    buildForm();
    m_steps.update(data);
}

void TarvoFblv53Wizard::nextStep()
{
    buildForm();
    m_steps.nextStep();
}

void TarvoFblv53Wizard::previousStep()
{
    buildForm();
    m_steps.previousStep();
}

void TarvoFblv53Wizard::showEvent(QShowEvent *event)
{
    buildForm();
    VelkorView::showEvent(event);
}

void TarvoFblv53Wizard::on_stackedWidget_currentChanged(int index)
{
    m_steps.pageChanged(index);
}

void TarvoFblv53Wizard::on_btnExitWizard_clicked()
{
    m_steps.exitWizard();
    emit backToOverview();
}

void TarvoFblv53Wizard::leaveMenu()
{
    m_steps.leaveMenu();
}

void TarvoFblv53Wizard::hideEvent(QHideEvent *event)
{
    leaveMenu();
    VelkorView::hideEvent(event);
}

void TarvoFblv53Wizard::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void TarvoFblv53Wizard::on_stkbtn_setup_B_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameter_B);
}

void TarvoFblv53Wizard::on_stkbtn_setup_C_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameter_C);
}

void TarvoFblv53Wizard::on_stkbtn_setup_D_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameter_D);
}

void TarvoFblv53Wizard::on_stkbtn_setup_EF_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameter_EF);
}

void TarvoFblv53Wizard::on_stkbtn_setup_G_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameter_G);
}

void TarvoFblv53Wizard::on_stkbtn_setup_G_2_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameter_G);
}

void TarvoFblv53Wizard::on_stkbtn_setup_J_clicked()
{
    // The trim page is worked in the controller's parameter menu.
    m_steps.advance(ui->stk_parameter_J);
}

// Orientation ---------------------------------------------------------------

void TarvoFblv53Wizard::showOrientation(int value)
{
    const int k = Rules::orientationIndex(value, 8);
    ui->lbl_setupA_deviceOrientation_text->setText(orientationTexts[k]);
    ui->lbl_setupA_deviceOrientation_pic->setPixmap(orientationPictures[k]);
}

void TarvoFblv53Wizard::stepOrientation(int delta)
{
    const std::optional<int> current = held(OrientationId);
    if (!current || !app)
        return;
    const int next = Rules::orientationStep(*current, delta, 8);
    app->setValue(OrientationId, next);
    // The demo port never answers: it shows the step at once.
    if (app->port() && app->port()->name() == VelkorDevice::demoName())
        showOrientation(next);
}

void TarvoFblv53Wizard::on_pb_setupA_plus_clicked()
{
    stepOrientation(1);
}

void TarvoFblv53Wizard::on_pb_setupA_minus_clicked()
{
    stepOrientation(-1);
}

// What the device reports -----------------------------------------------------

void TarvoFblv53Wizard::updateMenuStatus(const QByteArray &status)
{
    // Live sticks matter only on show; a form built later starts afresh.
    if (m_formBuilt)
        m_feedback->showMenuStatus(status);
}

void TarvoFblv53Wizard::valueChanged(ushort id, int value)
{
    if (!m_formBuilt) {
        // The rate rule holds whether the page has been opened or not.
        if (id == TarvoWizardFeedback::RudderPulseId)
            TarvoWizardFeedback::correctRudderRate(app, value);
        return;
    }
    m_binding->showValue(id, value);
    if (id == OrientationId)
        showOrientation(value);
    else
        m_feedback->showValue(id, value);
}

void TarvoFblv53Wizard::definitionChanged(ushort id, int min, int max, int def)
{
    if (!m_formBuilt)
        return;
    m_binding->showDefinition(id, min, max, def);
    m_feedback->showDefinition(id, min, max, def);
}

void TarvoFblv53Wizard::updatePreset(QPair<int, int> menupoint, int value)
{
    if (menupoint != qMakePair(int(SetupMenu), SwashTypePoint))
        return;
    m_swashPreset = value;
    if (m_formBuilt)
        m_binding->showPreset(menupoint, value);
}

void TarvoFblv53Wizard::updateProperty(const QString &text)
{
    if (!m_formBuilt || text != QLatin1String("featureString"))
        return;
    const bool motor = hasTailMotor();
    ui->lbl_setupEF_servo_throw->setText(motor ? tr("Tail motor") : tr("Servo throw"));
    ui->lbl_setupEF_servo_throw_left->setText(motor ? tr("Idle") : tr("left"));
    ui->lbl_setupEF_servo_throw_right->setText(motor ? tr("Max") : tr("right"));
    ui->lbl_setupEF_servo_center->setText(motor ? tr("Tail motor") : tr("Tail servo"));
    // The motor's values show as pulse widths around its centre; the servo
    // form only drops the conversion.
    const struct
    {
        TQAppButton *button;
        int base;
        bool inverted;
    } pulses[] = {{ui->ab_setupEF_servo_left, 1513, true},
                  {ui->ab_setupEF_servo_right, 1510, false},
                  {ui->ab_setupEF_servo_center, 1513, false},
                  {ui->ab_setupEF_motor_off, 1514, false}};
    for (const auto &p : pulses) {
        p.button->setProperty("convert", motor);
        if (motor) {
            p.button->setProperty("base", p.base);
            p.button->setProperty("inverted", p.inverted);
        }
    }
    ui->lbl_setupEF_motor_off->setEnabled(motor);
    ui->ab_setupEF_motor_off->setEnabled(motor);
    ui->lbl_setupEF_motor_off_2->setEnabled(motor);
    ui->ab_setupEF_left_boost->setEnabled(motor);
    ui->rbSetupTailSensorNor->setEnabled(!motor);
    ui->rbSetupTailSensorRev->setEnabled(!motor);
}

// The user's changes ------------------------------------------------------------

void TarvoFblv53Wizard::writeTail(quint16 id, TQAppButton *button, int value, bool burst)
{
    if (!app)
        return;
    if (burst) {
        m_tailBurst.insert(id, true);
        app->writeValue(id, value, true);
        return;
    }
    const bool afterBurst = m_tailBurst.take(id);
    // A pulse-width display cannot show every device value: a release on
    // what is shown of the device's own value is no change the user made.
    if (!afterBurst && button->property("convert").toBool()) {
        const std::optional<int> current = held(id);
        if (current && shownOf(button, *current) == shownOf(button, value))
            return;
    }
    app->writeValue(id, value, false);
}

void TarvoFblv53Wizard::writeThrow(TQAppButton *button, int value, bool burst)
{
    const Rules::ThrowButton side = button == ui->ab_setupEF_servo_left ? Rules::ThrowButton::Left
                                                                        : Rules::ThrowButton::Right;
    const int limit = Rules::throwLimit(side, held(RudderDirectionId));
    if (limit < 0)
        return;
    writeTail(quint16(TailLimitId + limit), button, value, burst);
}

void TarvoFblv53Wizard::presetClicked(char step, QButtonGroup *group, QAbstractButton *button)
{
    if (m_feedback->presetOnDial(*m_binding, step, group, button)
        == TarvoWizardFeedback::Preset::Refused)
        tellRefused();
}

void TarvoFblv53Wizard::pitchRefused()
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

void TarvoFblv53Wizard::tellRefused()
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

void TarvoFblv53Wizard::on_ab_setupB_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupB, value);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewB_buttonClicked(QAbstractButton *button)
{
    presetClicked('B', ui->btnGrpSetupTarvoOverviewB, button);
}

void TarvoFblv53Wizard::on_ab_setupC_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupC, value);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewC_buttonClicked(QAbstractButton *button)
{
    presetClicked('C', ui->btnGrpSetupTarvoOverviewC, button);
}

void TarvoFblv53Wizard::on_ab_setupD_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupD, value);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewD_buttonClicked(QAbstractButton *button)
{
    presetClicked('D', ui->btnGrpSetupTarvoOverviewD, button);
}

void TarvoFblv53Wizard::on_ab_setupEF_servo_left_valueChanged(int value)
{
    writeThrow(ui->ab_setupEF_servo_left, value, false);
}

void TarvoFblv53Wizard::on_ab_setupEF_servo_right_valueChanged(int value)
{
    writeThrow(ui->ab_setupEF_servo_right, value, false);
}

void TarvoFblv53Wizard::on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode)
{
    writeThrow(ui->ab_setupEF_servo_left, value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode)
{
    writeThrow(ui->ab_setupEF_servo_right, value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupEF_motor_off_valueChanged(int value)
{
    writeTail(1208, ui->ab_setupEF_motor_off, value, false);
}

void TarvoFblv53Wizard::on_ab_setupEF_motor_off_valueChanged(int value, bool burstmode)
{
    writeTail(1208, ui->ab_setupEF_motor_off, value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupEF_left_boost_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupEF_left_boost, value);
}

void TarvoFblv53Wizard::on_ab_setupEF_left_boost_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupEF_left_boost, value, burstmode);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewEF_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewEF, button);
}

void TarvoFblv53Wizard::on_ab_setupEF_servo_center_valueChanged(int value)
{
    writeTail(1333, ui->ab_setupEF_servo_center, value, false);
}

void TarvoFblv53Wizard::on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode)
{
    writeTail(1333, ui->ab_setupEF_servo_center, value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupG_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG, value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH1_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH1_angle, value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH2_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH2_angle, value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH3_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH3_angle, value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH7_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH7_angle, value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH1_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH1_ratio, value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH2_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH2_ratio, value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH3_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH3_ratio, value);
}

void TarvoFblv53Wizard::on_ab_setupG_servoCH7_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH7_ratio, value);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewG_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewG, button);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewH_ch1_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewH_ch1, button);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewH_ch2_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewH_ch2, button);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewH_ch3_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewH_ch3, button);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewH_ch7_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewH_ch7, button);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewI_aileron_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewI_aileron, button);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewI_elevator_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewI_elevator, button);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch1_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_ch1, value);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch2_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_ch2, value);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch3_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_ch3, value);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch7_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_ch7, value);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch1_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_ch1, value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch2_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_ch2, value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch3_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_ch3, value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupJ_ch7_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_ch7, value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupJ_roll_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_roll, value);
}

void TarvoFblv53Wizard::on_ab_setupJ_pitch_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_pitch, value);
}

void TarvoFblv53Wizard::on_ab_setupJ_collective_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_collective, value);
}

void TarvoFblv53Wizard::on_ab_setupJ_roll_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_roll, value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupJ_pitch_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_pitch, value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupJ_collective_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_collective, value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupK_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupK, value);
}

void TarvoFblv53Wizard::on_ab_setupK_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupK, value, burstmode);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewK_buttonClicked(QAbstractButton *button)
{
    // Either button: the throw stick to its centre, then to full travel.
    Q_UNUSED(button)
    if (!app)
        return;
    app->sendStickControl(ThrowStick, 0);
    app->sendStickControl(ThrowStick, ThrowTravel);
}

void TarvoFblv53Wizard::on_ab_setupL_pitch_negativ_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupL_pitch_negativ, value);
}

void TarvoFblv53Wizard::on_ab_setupL_pitch_positiv_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupL_pitch_positiv, value);
}

void TarvoFblv53Wizard::on_ab_setupL_pitch_negativ_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupL_pitch_negativ, value, burstmode);
}

void TarvoFblv53Wizard::on_ab_setupL_pitch_positiv_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupL_pitch_positiv, value, burstmode);
}

void TarvoFblv53Wizard::on_btnGrpSetupTarvoOverviewL_buttonClicked(QAbstractButton *button)
{
    // A change of direction exchanges the limits the controller holds, once
    // it has taken the direction; the three writes are one set.
    if (!m_feedback->pitchDirectionClicked(*m_binding, *m_pitch, ui->btnGrpSetupTarvoOverviewL,
                                           button))
        tellRefused();
}

void TarvoFblv53Wizard::on_ab_setupM_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupM, value);
}

void TarvoFblv53Wizard::on_ab_setupM_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupM, value, burstmode);
}
