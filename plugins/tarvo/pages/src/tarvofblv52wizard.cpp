#include <Tarvo/tarvofblv52wizard.h>

#include "ui_tarvofblv52wizard.h"

#include <Tarvo/tarvobinding.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvowizardfeedback.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqserialport.h>

#include <QApplication>
#include <QHideEvent>
#include <QResizeEvent>
#include <QSignalBlocker>

namespace {

using Rules = VelkorWizardRules;
using Steps = VelkorWizardSteps;
using Feedback = TarvoWizardFeedback;

constexpr quint16 OrientationId = 1000;
// The steps by page: the points entered (type 0: the step works outside the
// menu); step E & F holds the device's points E and F in its point 5.
constexpr int StepPoints[TarvoFblv52Wizard::StepCount] = {0, 0, 0, 0, 5, 0, 7, 8, 9, 10, 11, 12};
constexpr int SubtrimStep = 8;
constexpr int ThrowStep = 9;
// The swashplate-type preset of step G, and what it sets.
constexpr int SwashTypePoint = 6;
const QList<quint16> SwashPresetIds{1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183};
// The stick command of step K: stick 3 to the centre, then to full travel.
constexpr uchar ThrowStick = 3;
constexpr short ThrowTravel = 1600;

const char *const OrientationPictures[8] = {
    ":/Tarvo/Resources/png/large/hor_front.png",     ":/Tarvo/Resources/png/large/vert_front.png",
    ":/Tarvo/Resources/png/large/hor_inv_front.png", ":/Tarvo/Resources/png/large/vert_inv_front.png",
    ":/Tarvo/Resources/png/large/hor_rear.png",      ":/Tarvo/Resources/png/large/vert_rear.png",
    ":/Tarvo/Resources/png/large/hor_inv_rear.png",  ":/Tarvo/Resources/png/large/vert_inv_rear.png"};

} // namespace

TarvoFblv52Wizard::TarvoFblv52Wizard(TarvoFblv50App *device)
    : VelkorView(device)
    , app(device)
    , ui(new Ui::TarvoFblv52WizardWidget)
    , m_binding(new VelkorParameterBinding(TarvoBinding::device(device),
                                           VelkorParameterBinding::PageSlots, this))
{
    // The form shows step A with every stack on its first page, the
    // swashplate step on its servo page; no step is entered on the way.
    ui->setupUi(this);
    qApp->installEventFilter(this);

    menuLayers = new VelkorViewModel(this);
    for (QLabel *topic : {ui->lbl_setupA_topic, ui->lbl_setupB_topic, ui->lbl_setupC_topic,
                          ui->lbl_setupD_topic, ui->lbl_setupEF_topic, ui->lbl_setupG_topic,
                          ui->lbl_setupH_topic, ui->lbl_setupI_topic, ui->lbl_setupJ_topic,
                          ui->lbl_setupK_topic, ui->lbl_setupL_topic, ui->lbl_setupM_topic})
        menuLayers->appendItem(new VelkorViewItem(this, topic->text()));

    for (int i = 0; i < 8; ++i)
        orientationPictures[i] = QPixmap(QLatin1String(OrientationPictures[i]));
    const QString texts[8] = {tr("<html>horizontal<br />(socket front)</html>"),
                              tr("<html>vertical,btn. up<br />(socket front)</html>"),
                              tr("<html>inverted<br />(socket front)</html>"),
                              tr("<html>vertical,btn. down<br />(socket front)</html>"),
                              tr("<html>horizontal<br />(socket rear)</html>"),
                              tr("<html>vertical,btn. up<br />(socket rear)</html>"),
                              tr("<html>inverted<br />(socket rear)</html>"),
                              tr("<html>vertical,btn. down<br />(socket rear)</html>")};
    for (int i = 0; i < 8; ++i)
        orientationTexts[i] = texts[i];
    showOrientation(0);

    // Until the controller reports its throw position, "measure" is the
    // one offered.
    ui->rb_setupK_measure->setEnabled(true);
    ui->rb_setupK_neutral->setEnabled(false);

    QStackedWidget *help[HelpStackCount] = {
        ui->stack_content_setupA,  ui->stack_content_setupB,  ui->stack_content_setupC,
        ui->stack_content_setupD,  ui->stack_content_setupEF, ui->stack_content_setupEF,
        ui->stack_content_setupG,  ui->stack_content_setupH,  ui->stack_content_setupI,
        ui->stack_content_setupJ,  ui->stack_content_setupK,  ui->stack_content_setupL,
        ui->stack_content_setupM};
    for (int i = 0; i < HelpStackCount; ++i)
        helpStack[i] = help[i];

    // A device on its way out (its own destructor hiding its pages through
    // the window) is no longer a TarvoFblv50App: nothing is sent to it.
    QPointer<TarvoFblv50App> target(device);
    const auto live = [target] { return qobject_cast<TarvoFblv50App *>(target.data()); };
    m_steps.setStack(this, ui->stackedWidget);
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
    QList<Steps::Step> table;
    for (int point : StepPoints)
        table << (point ? Steps::enter({SetupMenu, point}) : Steps::leave());
    m_steps.setSteps(table);
    m_steps.setEnterShownStep(false);
    m_steps.setReportNegativeStep(true);
    m_steps.setInnerPoint(SubtrimStep, ui->stk_parameter_J, 1, {ParameterMenu, 0});
    // Entering the throw step: "neutral" is where the controller starts,
    // shown without sending the stick command.
    m_steps.setEnteredHook(ThrowStep, [this] {
        const QSignalBlocker blocker(ui->rb_setupK_neutral);
        ui->rb_setupK_neutral->setChecked(true);
    });
    connect(this, &VelkorView::focusRemoved, this, &TarvoFblv52Wizard::leaveMenu);

    m_feedback = std::make_unique<Feedback>(
        this, device,
        Feedback::Texts{tr("Increase!"), tr("right"), tr("left"), tr("forwards"), tr("backwards"),
                        tr("positive"), tr("negative")});
    bindForm();
}

TarvoFblv52Wizard::~TarvoFblv52Wizard()
{
    // Never a menu request from here: the device may already be gone.
    delete ui;
}

void TarvoFblv52Wizard::bindForm()
{
    using Binding = VelkorParameterBinding;
    Binding &b = *m_binding;
    b.addButton(Feedback::SwashRateId, ui->ab_setupB);
    b.addGroup(Feedback::SwashRateId, ui->btnGrpSetupTarvoOverviewB, Binding::ClearUnmatched);
    b.addDefaultLabel(Feedback::SwashRateId, ui->lbl_setupTarvoOverviewB_default,
                      tr("Default: %1 Hz"));
    b.addButton(Feedback::RudderPulseId, ui->ab_setupC);
    b.addGroup(Feedback::RudderPulseId, ui->btnGrpSetupTarvoOverviewC, Binding::ClearUnmatched);
    b.addDefaultLabel(Feedback::RudderPulseId, ui->lbl_setupTarvoOverviewC_default,
                      tr("Default: %1 <html>&mu;</html>s"));
    b.addButton(Feedback::RudderRateId, ui->ab_setupD);
    b.addGroup(Feedback::RudderRateId, ui->btnGrpSetupTarvoOverviewD, Binding::ClearUnmatched);
    b.addDefaultLabel(Feedback::RudderRateId, ui->lbl_setupTarvoOverviewD_default,
                      tr("Default: %1 Hz"));
    // The throw buttons follow the rudder direction and are placed by the
    // feedback; the centre shows through the binding.
    b.addGroup(Feedback::RudderDirectionId, ui->btnGrpSetupTarvoOverviewEF,
               Binding::ClearUnmatched);
    b.addBurstButton(1333, ui->ab_setupEF_servo_center);
    b.addButton(1160, ui->ab_setupG);
    TQAppButton *angles[4] = {ui->ab_setupG_servoCH1_angle, ui->ab_setupG_servoCH2_angle,
                              ui->ab_setupG_servoCH3_angle, ui->ab_setupG_servoCH7_angle};
    TQAppButton *ratios[4] = {ui->ab_setupG_servoCH1_ratio, ui->ab_setupG_servoCH2_ratio,
                              ui->ab_setupG_servoCH3_ratio, ui->ab_setupG_servoCH7_ratio};
    QButtonGroup *directions[4] = {ui->btnGrpSetupTarvoOverviewH_ch1, ui->btnGrpSetupTarvoOverviewH_ch2,
                                   ui->btnGrpSetupTarvoOverviewH_ch3, ui->btnGrpSetupTarvoOverviewH_ch7};
    TQAppButton *subtrims[4] = {ui->ab_setupJ_ch1, ui->ab_setupJ_ch2, ui->ab_setupJ_ch3,
                                ui->ab_setupJ_ch7};
    for (int i = 0; i < 4; ++i) {
        b.addButton(quint16(1170 + i), angles[i]);
        b.addButton(quint16(1180 + i), ratios[i]);
        b.addGroup(quint16(1110 + i), directions[i], Binding::ClearUnmatched);
        b.addBurstButton(quint16(1120 + i), subtrims[i]);
    }
    b.addPresetGroup({SetupMenu, SwashTypePoint}, ui->btnGrpSetupTarvoOverviewG, SwashPresetIds);
    b.addGroup(1311, ui->btnGrpSetupTarvoOverviewI_aileron, Binding::ClearUnmatched);
    b.addGroup(1312, ui->btnGrpSetupTarvoOverviewI_elevator, Binding::ClearUnmatched);
    b.addBurstButton(1330, ui->ab_setupJ_collective);
    b.addBurstButton(1331, ui->ab_setupJ_roll);
    b.addBurstButton(1332, ui->ab_setupJ_pitch);
    b.addBurstButton(1150, ui->ab_setupK);
    b.addBurstButton(10800, ui->ab_setupL_pitch_negativ);
    b.addBurstButton(10801, ui->ab_setupL_pitch_positiv);
    b.addGroup(1310, ui->btnGrpSetupTarvoOverviewL, Binding::ClearUnmatched);
    b.addBurstButton(1302, ui->ab_setupM);
}

QPair<int, int> TarvoFblv52Wizard::menuPoint() const
{
    return m_steps.menuPoint();
}

std::optional<int> TarvoFblv52Wizard::held(quint16 id) const
{
    return m_feedback->held(id);
}

// Steps -------------------------------------------------------------------

void TarvoFblv52Wizard::init()
{
    if (app)
        app->getPresetForMenuPoint(TarvoFblv50App::MenuPoint(SetupMenu, SwashTypePoint));
}

void TarvoFblv52Wizard::update(const QVariant &data)
{
    m_steps.update(data);
}

void TarvoFblv52Wizard::nextStep()
{
    m_steps.nextStep();
}

void TarvoFblv52Wizard::previousStep()
{
    m_steps.previousStep();
}

void TarvoFblv52Wizard::on_stackedWidget_currentChanged(int index)
{
    m_steps.pageChanged(index);
}

void TarvoFblv52Wizard::on_btnExitWizard_clicked()
{
    // The overview takes the controller out of its menu.
    m_steps.handOverMenu();
    emit backToOverview();
}

void TarvoFblv52Wizard::leaveMenu()
{
    m_steps.leaveMenu();
}

void TarvoFblv52Wizard::hideEvent(QHideEvent *event)
{
    leaveMenu();
    VelkorView::hideEvent(event);
}

void TarvoFblv52Wizard::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void TarvoFblv52Wizard::on_stkbtn_setup_B_clicked()
{
    m_steps.advance(ui->stk_parameter_B);
}

void TarvoFblv52Wizard::on_stkbtn_setup_C_clicked()
{
    m_steps.advance(ui->stk_parameter_C);
}

void TarvoFblv52Wizard::on_stkbtn_setup_D_clicked()
{
    m_steps.advance(ui->stk_parameter_D);
}

void TarvoFblv52Wizard::on_stkbtn_setup_G_clicked()
{
    m_steps.advance(ui->stk_parameter_G);
}

void TarvoFblv52Wizard::on_stkbtn_setup_G_2_clicked()
{
    m_steps.advance(ui->stk_parameter_G);
}

void TarvoFblv52Wizard::on_stkbtn_setup_J_clicked()
{
    // The trim page is worked in the controller's parameter menu.
    m_steps.advance(ui->stk_parameter_J);
}

// Orientation ---------------------------------------------------------------

void TarvoFblv52Wizard::showOrientation(int value)
{
    const int k = Rules::orientationIndex(value, 8);
    ui->lbl_setupA_deviceOrientation_text->setText(orientationTexts[k]);
    ui->lbl_setupA_deviceOrientation_pic->setPixmap(orientationPictures[k]);
}

void TarvoFblv52Wizard::stepOrientation(int delta)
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

void TarvoFblv52Wizard::on_pb_setupA_plus_clicked()
{
    stepOrientation(1);
}

void TarvoFblv52Wizard::on_pb_setupA_minus_clicked()
{
    stepOrientation(-1);
}

// What the device reports -----------------------------------------------------

void TarvoFblv52Wizard::updateMenuStatus(const QByteArray &status)
{
    m_feedback->showMenuStatus(status);
}

void TarvoFblv52Wizard::valueChanged(ushort id, int value)
{
    m_binding->showValue(id, value);
    if (id == OrientationId)
        showOrientation(value);
    else
        m_feedback->showValue(id, value);
}

void TarvoFblv52Wizard::definitionChanged(ushort id, int min, int max, int def)
{
    m_binding->showDefinition(id, min, max, def);
    m_feedback->showDefinition(id, min, max, def);
}

void TarvoFblv52Wizard::updatePreset(QPair<int, int> menupoint, int value)
{
    m_binding->showPreset(menupoint, value);
}

// The user's changes ------------------------------------------------------------

void TarvoFblv52Wizard::writeThrow(bool left, int value, bool burst)
{
    const int limit = Rules::throwLimit(left ? Rules::ThrowButton::Left : Rules::ThrowButton::Right,
                                        held(Feedback::RudderDirectionId));
    if (limit >= 0 && app)
        app->writeValue(quint16(Feedback::TailLimitId + limit), value, burst);
}

void TarvoFblv52Wizard::presetClicked(char step, QButtonGroup *group, QAbstractButton *button)
{
    if (m_feedback->presetOnDial(*m_binding, step, group, button) == Feedback::Preset::Refused)
        tellRefused();
}

void TarvoFblv52Wizard::tellRefused()
{
    // Shown once the click is handled: the box runs an event loop of its
    // own, which must not run under the button group's signal.
    const QString title = tr("Value refused");
    const QString text = tr("The controller did not accept the new setting. The page shows the "
                            "setting the controller keeps.");
    QMetaObject::invokeMethod(
        this, [this, title, text] { showMessage(QMessageBox::Warning, title, text); },
        Qt::QueuedConnection);
}

void TarvoFblv52Wizard::on_ab_setupB_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupB, value);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewB_buttonClicked(QAbstractButton *button)
{
    presetClicked('B', ui->btnGrpSetupTarvoOverviewB, button);
}

void TarvoFblv52Wizard::on_ab_setupC_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupC, value);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewC_buttonClicked(QAbstractButton *button)
{
    presetClicked('C', ui->btnGrpSetupTarvoOverviewC, button);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewD_buttonClicked(QAbstractButton *button)
{
    presetClicked('D', ui->btnGrpSetupTarvoOverviewD, button);
}

void TarvoFblv52Wizard::on_ab_setupD_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupD, value);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewEF_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewEF, button);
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
    m_binding->userReleased(ui->ab_setupEF_servo_center, value);
}

void TarvoFblv52Wizard::on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupEF_servo_center, value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupG_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG, value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH1_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH1_angle, value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH2_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH2_angle, value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH3_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH3_angle, value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH7_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH7_angle, value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH1_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH1_ratio, value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH2_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH2_ratio, value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH3_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH3_ratio, value);
}

void TarvoFblv52Wizard::on_ab_setupG_servoCH7_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH7_ratio, value);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewG_buttonClicked(QAbstractButton *button)
{
    // The preset, then the nine values it sets read again.
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewG, button);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewH_ch1_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewH_ch1, button);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewH_ch2_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewH_ch2, button);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewH_ch3_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewH_ch3, button);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewH_ch7_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewH_ch7, button);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewI_aileron_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewI_aileron, button);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewI_elevator_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewI_elevator, button);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch1_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_ch1, value);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch1_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_ch1, value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch2_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_ch2, value);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch2_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_ch2, value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch3_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_ch3, value);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch3_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_ch3, value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch7_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_ch7, value);
}

void TarvoFblv52Wizard::on_ab_setupJ_ch7_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_ch7, value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupJ_pitch_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_pitch, value);
}

void TarvoFblv52Wizard::on_ab_setupJ_pitch_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_pitch, value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupJ_roll_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_roll, value);
}

void TarvoFblv52Wizard::on_ab_setupJ_roll_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_roll, value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupJ_collective_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ_collective, value);
}

void TarvoFblv52Wizard::on_ab_setupJ_collective_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ_collective, value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupK_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupK, value);
}

void TarvoFblv52Wizard::on_ab_setupK_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupK, value, burstmode);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewK_buttonClicked(QAbstractButton *button)
{
    // Either button: the throw stick to its centre, then to full travel.
    Q_UNUSED(button)
    if (!app)
        return;
    app->sendStickControl(ThrowStick, 0);
    app->sendStickControl(ThrowStick, ThrowTravel);
}

void TarvoFblv52Wizard::on_ab_setupL_pitch_negativ_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupL_pitch_negativ, value);
}

void TarvoFblv52Wizard::on_ab_setupL_pitch_negativ_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupL_pitch_negativ, value, burstmode);
}

void TarvoFblv52Wizard::on_ab_setupL_pitch_positiv_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupL_pitch_positiv, value);
}

void TarvoFblv52Wizard::on_ab_setupL_pitch_positiv_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupL_pitch_positiv, value, burstmode);
}

void TarvoFblv52Wizard::on_btnGrpSetupTarvoOverviewL_buttonClicked(QAbstractButton *button)
{
    // The direction alone: the limits keep their places.
    m_binding->userClicked(ui->btnGrpSetupTarvoOverviewL, button);
}

void TarvoFblv52Wizard::on_ab_setupM_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupM, value);
}

void TarvoFblv52Wizard::on_ab_setupM_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupM, value, burstmode);
}
