#include <ZR5410TQ/zr5410wizard.h>

#include "ui_ZR5410FblV50WizardWidget.h"

#include <Tarvo/tarvobinding.h>
#include <ZR5410TQ/zr5410fblapp.h>
#include <Tarvo/tarvowizardfeedback.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqserialport.h>

#include <QHideEvent>
#include <QResizeEvent>
#include <QSignalBlocker>

namespace {

using Rules = VelkorWizardRules;
using Steps = VelkorWizardSteps;
using Feedback = TarvoWizardFeedback;

constexpr quint16 OrientationId = 1000;
// The steps by page: the points entered (type 0: the step works outside the
// menu). The controller's menu has the throw at point 9, the collective at
// 10, the cyclic limit at 11 and the cyclic directions at 12.
constexpr int StepPoints[ZR5410FblV50Wizard::StepCount] = {0, 0, 0, 0, 5, 0, 7, 8, 9, 10, 11, 12};
constexpr int ThrowStep = 8;
constexpr Feedback::Layout MenuLayout{12, 'M', 9, 'J', 10, 'K', 'L'};
// The swashplate-type preset of step G, and what it sets.
constexpr int SwashTypePoint = 6;
const QList<quint16> SwashPresetIds{1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183};
// The stick command of step J: stick 1 to the centre, then to full travel.
constexpr uchar ThrowStick = 1;
constexpr short ThrowTravel = 1600;

// The servo geometries of the mixing switch, written in this order. On:
// three servos at 0, 120 and 240 degrees, full ratio, no fourth servo. Off:
// the servos at 0 and 90 degrees work on their own, no third or fourth
// servo; the ratios of CH1 and CH2 stay.
constexpr quint16 CH3RatioId = 1182;
const QList<QPair<quint16, int>> MixingOn{{1180, 1000}, {1181, 1000}, {1182, 1000}, {1183, 0},
                                          {1170, 0},    {1171, 120},  {1172, 240},  {1173, 0}};
const QList<QPair<quint16, int>> MixingOff{{1170, 0}, {1171, 90}, {1172, 0},
                                           {1182, 0}, {1173, 0},  {1183, 0}};

const char *const OrientationPictures[8] = {
    ":/ZR5410/Resources/png/large/hor_front.png",     ":/ZR5410/Resources/png/large/vert_front.png",
    ":/ZR5410/Resources/png/large/hor_inv_front.png", ":/ZR5410/Resources/png/large/vert_inv_front.png",
    ":/ZR5410/Resources/png/large/hor_rear.png",      ":/ZR5410/Resources/png/large/vert_rear.png",
    ":/ZR5410/Resources/png/large/hor_inv_rear.png",  ":/ZR5410/Resources/png/large/vert_inv_rear.png"};

} // namespace

ZR5410FblV50Wizard::ZR5410FblV50Wizard(ZR5410FblV50App *device)
    : VelkorView(device)
    , app(device)
    , ui(new Ui::ZR5410FblV50WizardWidget)
    , m_binding(new VelkorParameterBinding(TarvoBinding::device(device),
                                           VelkorParameterBinding::PageSlots, this))
{
    // Step A with every inner stack on its first page; no step is entered
    // on the way. The "?" buttons, not a mouse filter, show the help.
    ui->setupUi(this);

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
    ui->rb_setupJ_measure->setEnabled(true);
    ui->rb_setupJ_neutral->setEnabled(false);

    // By the "?" buttons' "Point": step E & F holds the texts of the
    // controller's points E and F in one.
    m_help.setLabels({ui->lbl_infotext_setupA, ui->lbl_infotext_setupB, ui->lbl_infotext_setupC,
                      ui->lbl_infotext_setupD, ui->lbl_infotext_setupEF, ui->lbl_infotext_setupEF,
                      ui->lbl_infotext_setupG, ui->lbl_infotext_setupH, ui->lbl_infotext_setupI,
                      ui->lbl_infotext_setupJ, ui->lbl_infotext_setupK, ui->lbl_infotext_setupL,
                      ui->lbl_infotext_setupM});

    // A device on its way out (its own destructor hiding its pages through
    // the window) is no longer a ZR5410FblV50App: nothing is sent to it.
    QPointer<ZR5410FblV50App> target(device);
    const auto live = [target] { return qobject_cast<ZR5410FblV50App *>(target.data()); };
    m_steps.setStack(this, ui->stackedWidget);
    m_steps.setMenu(
        [live](Steps::MenuPoint point) {
            if (ZR5410FblV50App *device = live())
                device->sendEnterMenu(TarvoFblv50App::MenuPoint(quint8(point.first),
                                                                quint8(point.second)));
        },
        [live] {
            if (ZR5410FblV50App *device = live())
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
        const QSignalBlocker blocker(ui->rb_setupJ_neutral);
        ui->rb_setupJ_neutral->setChecked(true);
    });
    connect(this, &VelkorView::focusRemoved, this, &ZR5410FblV50Wizard::leaveMenu);

    m_feedback = std::make_unique<Feedback>(
        this, device,
        Feedback::Texts{tr("Increase!"), tr("right"), tr("left"), tr("forwards"), tr("backwards"),
                        tr("positive"), tr("negative")},
        MenuLayout);
    // The throw buttons take the range of the limit they write.
    m_feedback->setThrowRangesFollowDirection(true);
    bindForm();
}

ZR5410FblV50Wizard::~ZR5410FblV50Wizard()
{
    // Never a menu request from here: the device may already be gone.
    delete ui;
}

void ZR5410FblV50Wizard::bindForm()
{
    using Binding = VelkorParameterBinding;
    Binding &b = *m_binding;
    b.addButton(Feedback::SwashRateId, ui->ab_setupB);
    b.addGroup(Feedback::SwashRateId, ui->btnGrpSetupzr5410OverviewB, Binding::ClearUnmatched);
    b.addDefaultLabel(Feedback::SwashRateId, ui->lbl_setupzr5410OverviewB_default,
                      tr("Default: %1 Hz"));
    b.addButton(Feedback::RudderPulseId, ui->ab_setupC);
    b.addGroup(Feedback::RudderPulseId, ui->btnGrpSetupzr5410OverviewC, Binding::ClearUnmatched);
    b.addDefaultLabel(Feedback::RudderPulseId, ui->lbl_setupzr5410OverviewC_default,
                      tr("Default: %1 <html>&mu;</html>s"));
    b.addButton(Feedback::RudderRateId, ui->ab_setupD);
    b.addGroup(Feedback::RudderRateId, ui->btnGrpSetupzr5410OverviewD, Binding::ClearUnmatched);
    b.addDefaultLabel(Feedback::RudderRateId, ui->lbl_setupzr5410OverviewD_default,
                      tr("Default: %1 Hz"));
    // The throw buttons follow the rudder direction and are placed by the
    // feedback; the centre shows through the binding.
    b.addGroup(Feedback::RudderDirectionId, ui->btnGrpSetupzr5410OverviewEF,
               Binding::ClearUnmatched);
    b.addBurstButton(1333, ui->ab_setupEF_servo_center);
    b.addButton(1160, ui->ab_setupG);
    TQAppButton *angles[4] = {ui->ab_setupG_servoCH1_angle, ui->ab_setupG_servoCH2_angle,
                              ui->ab_setupG_servoCH3_angle, ui->ab_setupG_servoCH7_angle};
    TQAppButton *ratios[4] = {ui->ab_setupG_servoCH1_ratio, ui->ab_setupG_servoCH2_ratio,
                              ui->ab_setupG_servoCH3_ratio, ui->ab_setupG_servoCH7_ratio};
    TQAppButton *centres[4] = {ui->ab_setupH_ch1, ui->ab_setupH_ch2, ui->ab_setupH_ch3,
                               ui->ab_setupH_ch7};
    QButtonGroup *directions[4] = {ui->btnGrpSetupzr5410OverviewI_ch1, ui->btnGrpSetupzr5410OverviewI_ch2,
                                   ui->btnGrpSetupzr5410OverviewI_ch3, ui->btnGrpSetupzr5410OverviewI_ch7};
    for (int i = 0; i < 4; ++i) {
        b.addButton(quint16(1170 + i), angles[i]);
        b.addButton(quint16(1180 + i), ratios[i]);
        b.addBurstButton(quint16(1120 + i), centres[i]);
        b.addGroup(quint16(1110 + i), directions[i], Binding::ClearUnmatched);
    }
    b.addPresetGroup({SetupMenu, SwashTypePoint}, ui->btnGrpSetupzr5410OverviewG, SwashPresetIds);
    b.addBurstButton(1150, ui->ab_setupJ);
    b.addBurstButton(10800, ui->ab_setupK_pitch_negativ);
    b.addBurstButton(10801, ui->ab_setupK_pitch_positiv);
    b.addGroup(1310, ui->btnGrpSetupzr5410OverviewK, Binding::ClearUnmatched);
    b.addBurstButton(1302, ui->ab_setupL);
    b.addGroup(1311, ui->btnGrpSetupzr5410OverviewM_aileron, Binding::ClearUnmatched);
    b.addGroup(1312, ui->btnGrpSetupzr5410OverviewM_elevator, Binding::ClearUnmatched);
}

QPair<int, int> ZR5410FblV50Wizard::menuPoint() const
{
    return m_steps.menuPoint();
}

std::optional<int> ZR5410FblV50Wizard::held(quint16 id) const
{
    return m_feedback->held(id);
}

// Steps -------------------------------------------------------------------

void ZR5410FblV50Wizard::init()
{
    if (app)
        app->getPresetForMenuPoint(TarvoFblv50App::MenuPoint(SetupMenu, SwashTypePoint));
}

void ZR5410FblV50Wizard::update(const QVariant &data)
{
    m_steps.update(data);
}

void ZR5410FblV50Wizard::nextStep()
{
    m_steps.nextStep();
}

void ZR5410FblV50Wizard::previousStep()
{
    m_steps.previousStep();
}

void ZR5410FblV50Wizard::on_stackedWidget_currentChanged(int index)
{
    m_steps.pageChanged(index);
}

void ZR5410FblV50Wizard::on_btnExitWizard_clicked()
{
    // The overview takes the controller out of its menu.
    m_steps.handOverMenu();
    emit backToOverview();
}

void ZR5410FblV50Wizard::leaveMenu()
{
    m_steps.leaveMenu();
}

void ZR5410FblV50Wizard::hideEvent(QHideEvent *event)
{
    leaveMenu();
    VelkorView::hideEvent(event);
}

void ZR5410FblV50Wizard::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void ZR5410FblV50Wizard::on_btnGroupsetupHelp_buttonClicked(QAbstractButton *button)
{
    m_help.toggle(button);
}

void ZR5410FblV50Wizard::showInnerPage(QStackedWidget *inner, int value)
{
    if (value >= 1 && value <= inner->count())
        inner->setCurrentIndex(value - 1);
}

void ZR5410FblV50Wizard::on_stkbtn_parameter_B_valueChanged(int value)
{
    showInnerPage(ui->stk_parameter_B, value);
}

void ZR5410FblV50Wizard::on_stkbtn_parameter_C_valueChanged(int value)
{
    showInnerPage(ui->stk_parameter_C, value);
}

void ZR5410FblV50Wizard::on_stkbtn_parameter_D_valueChanged(int value)
{
    showInnerPage(ui->stk_parameter_D, value);
}

void ZR5410FblV50Wizard::on_stkbtn_parameter_EF_valueChanged(int value)
{
    showInnerPage(ui->stk_parameter_EF, value);
}

void ZR5410FblV50Wizard::on_stkbtn_parameter_G_valueChanged(int value)
{
    // Leafing through the step shows the preset the controller holds now.
    if (app)
        app->getPresetForMenuPoint(TarvoFblv50App::MenuPoint(SetupMenu, SwashTypePoint));
    showInnerPage(ui->stk_parameter_G, value);
}

void ZR5410FblV50Wizard::on_stkbtn_parameter_H_valueChanged(int value)
{
    showInnerPage(ui->stk_parameter_H, value);
}

void ZR5410FblV50Wizard::on_stkbtn_parameter_I_valueChanged(int value)
{
    showInnerPage(ui->stk_parameter_I, value);
}

// Orientation ---------------------------------------------------------------

void ZR5410FblV50Wizard::showOrientation(int value)
{
    const int k = Rules::orientationIndex(value, 8);
    ui->lbl_setupA_deviceOrientation_text->setText(orientationTexts[k]);
    ui->lbl_setupA_deviceOrientation_pic->setPixmap(orientationPictures[k]);
}

void ZR5410FblV50Wizard::stepOrientation(int delta)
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

void ZR5410FblV50Wizard::on_pb_setupA_plus_clicked()
{
    stepOrientation(1);
}

void ZR5410FblV50Wizard::on_pb_setupA_minus_clicked()
{
    stepOrientation(-1);
}

// What the device reports -----------------------------------------------------

void ZR5410FblV50Wizard::updateMenuStatus(const QByteArray &status)
{
    m_feedback->showMenuStatus(status);
}

void ZR5410FblV50Wizard::valueChanged(ushort id, int value)
{
    m_binding->showValue(id, value);
    if (id == OrientationId)
        showOrientation(value);
    else
        m_feedback->showValue(id, value);
}

void ZR5410FblV50Wizard::definitionChanged(ushort id, int min, int max, int def)
{
    m_binding->showDefinition(id, min, max, def);
    m_feedback->showDefinition(id, min, max, def);
}

void ZR5410FblV50Wizard::updatePreset(QPair<int, int> menupoint, int value)
{
    m_binding->showPreset(menupoint, value);
}

// The user's changes ------------------------------------------------------------

void ZR5410FblV50Wizard::writeThrow(bool left, int value, bool burst)
{
    const int limit = Rules::throwLimit(left ? Rules::ThrowButton::Left : Rules::ThrowButton::Right,
                                        held(Feedback::RudderDirectionId));
    if (limit >= 0 && app)
        app->writeValue(quint16(Feedback::TailLimitId + limit), value, burst);
}

void ZR5410FblV50Wizard::showMixing()
{
    // Until the device reports the CH3 ratio the form's "On" stands.
    const std::optional<int> ratio = held(CH3RatioId);
    QRadioButton *shown = ratio && *ratio == 0 ? ui->rb_eCCPMOff : ui->rb_eCCPMOn;
    const QSignalBlocker blocker(shown);
    shown->setChecked(true);
}

void ZR5410FblV50Wizard::on_btnGrpMixingType_buttonClicked(QAbstractButton *button)
{
    const QVariant choice = button ? button->property("value") : QVariant();
    if (!choice.isValid())
        return;
    const bool on = choice.toInt() == 1;
    const QList<QPair<quint16, int>> &set = on ? MixingOn : MixingOff;
    if (app && app->state() == VelkorDevice::Connected) {
        // The whole geometry or nothing: every id described by the device
        // and every value within its range, before the first write.
        for (const auto &[id, value] : set) {
            int min = 0;
            int max = 0;
            int def = 0;
            if (!app->getDefinition(id, min, max, def) || value < min || value > max) {
                showMixing();
                return;
            }
        }
        for (const auto &[id, value] : set)
            app->setValue(id, value);
    }
    // A mixed swashplate sets its servos' angles and the third ratio; the
    // plain one has them fixed.
    for (QWidget *widget : {static_cast<QWidget *>(ui->ab_setupG_servoCH1_angle),
                            static_cast<QWidget *>(ui->ab_setupG_servoCH2_angle),
                            static_cast<QWidget *>(ui->ab_setupG_servoCH3_angle),
                            static_cast<QWidget *>(ui->ab_setupG_servoCH7_angle),
                            static_cast<QWidget *>(ui->ab_setupG_servoCH3_ratio)})
        widget->setEnabled(on);
}

void ZR5410FblV50Wizard::on_ab_setupB_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupB, value);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewB_buttonClicked(QAbstractButton *button)
{
    if (TarvoWizardFeedback::presetOnDial(button, ui->dial_setupB_value))
        m_binding->userClicked(ui->btnGrpSetupzr5410OverviewB, button);
}

void ZR5410FblV50Wizard::on_ab_setupC_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupC, value);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewC_buttonClicked(QAbstractButton *button)
{
    if (TarvoWizardFeedback::presetOnDial(button, ui->dial_setupC_value))
        m_binding->userClicked(ui->btnGrpSetupzr5410OverviewC, button);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewD_buttonClicked(QAbstractButton *button)
{
    if (TarvoWizardFeedback::presetOnDial(button, ui->dial_setupD_value))
        m_binding->userClicked(ui->btnGrpSetupzr5410OverviewD, button);
}

void ZR5410FblV50Wizard::on_ab_setupD_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupD, value);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewEF_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupzr5410OverviewEF, button);
}

void ZR5410FblV50Wizard::on_ab_setupEF_servo_left_valueChanged(int value)
{
    writeThrow(true, value, false);
}

void ZR5410FblV50Wizard::on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode)
{
    writeThrow(true, value, burstmode);
}

void ZR5410FblV50Wizard::on_ab_setupEF_servo_right_valueChanged(int value)
{
    writeThrow(false, value, false);
}

void ZR5410FblV50Wizard::on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode)
{
    writeThrow(false, value, burstmode);
}

void ZR5410FblV50Wizard::on_ab_setupEF_servo_center_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupEF_servo_center, value);
}

void ZR5410FblV50Wizard::on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupEF_servo_center, value, burstmode);
}

void ZR5410FblV50Wizard::on_ab_setupG_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG, value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH1_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH1_angle, value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH2_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH2_angle, value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH3_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH3_angle, value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH7_angle_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH7_angle, value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH1_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH1_ratio, value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH2_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH2_ratio, value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH3_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH3_ratio, value);
}

void ZR5410FblV50Wizard::on_ab_setupG_servoCH7_ratio_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupG_servoCH7_ratio, value);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewG_buttonClicked(QAbstractButton *button)
{
    // The preset, then the nine values it sets read again.
    m_binding->userClicked(ui->btnGrpSetupzr5410OverviewG, button);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch1_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupH_ch1, value);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch1_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupH_ch1, value, burstmode);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch2_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupH_ch2, value);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch2_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupH_ch2, value, burstmode);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch3_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupH_ch3, value);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch3_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupH_ch3, value, burstmode);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch7_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupH_ch7, value);
}

void ZR5410FblV50Wizard::on_ab_setupH_ch7_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupH_ch7, value, burstmode);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewI_ch1_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupzr5410OverviewI_ch1, button);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewI_ch2_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupzr5410OverviewI_ch2, button);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewI_ch3_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupzr5410OverviewI_ch3, button);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewI_ch7_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupzr5410OverviewI_ch7, button);
}

void ZR5410FblV50Wizard::on_ab_setupJ_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupJ, value);
}

void ZR5410FblV50Wizard::on_ab_setupJ_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupJ, value, burstmode);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewJ_buttonClicked(QAbstractButton *button)
{
    // Either button: the throw stick to its centre, then to full travel.
    Q_UNUSED(button)
    if (!app)
        return;
    app->sendStickControl(ThrowStick, 0);
    app->sendStickControl(ThrowStick, ThrowTravel);
}

void ZR5410FblV50Wizard::on_ab_setupK_pitch_negativ_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupK_pitch_negativ, value);
}

void ZR5410FblV50Wizard::on_ab_setupK_pitch_negativ_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupK_pitch_negativ, value, burstmode);
}

void ZR5410FblV50Wizard::on_ab_setupK_pitch_positiv_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupK_pitch_positiv, value);
}

void ZR5410FblV50Wizard::on_ab_setupK_pitch_positiv_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupK_pitch_positiv, value, burstmode);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewK_buttonClicked(QAbstractButton *button)
{
    // The direction alone: the limits keep their places.
    m_binding->userClicked(ui->btnGrpSetupzr5410OverviewK, button);
}

void ZR5410FblV50Wizard::on_ab_setupL_valueChanged(int value)
{
    m_binding->userReleased(ui->ab_setupL, value);
}

void ZR5410FblV50Wizard::on_ab_setupL_valueChanged(int value, bool burstmode)
{
    m_binding->userBurst(ui->ab_setupL, value, burstmode);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewM_aileron_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupzr5410OverviewM_aileron, button);
}

void ZR5410FblV50Wizard::on_btnGrpSetupzr5410OverviewM_elevator_buttonClicked(QAbstractButton *button)
{
    m_binding->userClicked(ui->btnGrpSetupzr5410OverviewM_elevator, button);
}
