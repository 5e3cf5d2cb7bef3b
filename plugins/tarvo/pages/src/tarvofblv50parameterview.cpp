#include <Tarvo/tarvofblv50parameterview.h>

#include "ui_tarvofblv50parameterview.h"

#include <Tarvo/tarvoattitudebanks.h>
#include <Tarvo/tarvobinding.h>
#include <Tarvo/tarvocatalogue.h>
#include <Tarvo/tarvofblv50app.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorproperties.h>
#include <Velkor/velkorviewmodel.h>

#include <QResizeEvent>

namespace {

// The header of bank 1's gains with its switch stays usable.
const char *const BankWidgets[] = {"stk_gains_bank1", "controlStyle2", "parameter2",
                                   "parameterAttCtrl2", "gains2", "controlStyle3",
                                   "parameter3", "parameterAttCtrl3", "gains3"};

const TarvoParameterBanks::Page Banks = {
    BankWidgets, "cb_parameterGains_bankswitchActive", TarvoParameterBanks::Steps::ReportNext,
    TarvoFblv50ParameterView::PageCount, TarvoFblv50ParameterView::PagesWithoutBanks,
    TarvoFblv50ParameterView::LastBankOnePage, 0, {},
    // Bank 1's hover pitch flies live in point 12 of the parameter menu;
    // the tilt frame comes back as the mode the device holds decides.
    {TarvoFblv50ParameterView::ParameterMenu, TarvoFblv50ParameterView::RescueTestPoint,
     TarvoHoverPitchTest::Frames::LockedThenByMode,
     "TarvoFblv50ParameterView", QT_TRANSLATE_NOOP("TarvoFblv50ParameterView", "Test"),
     QT_TRANSLATE_NOOP("TarvoFblv50ParameterView", "Exit")}};

} // namespace

TarvoFblv50ParameterView::TarvoFblv50ParameterView(TarvoFblv50App *device)
    : VelkorView(device)
    , m_device(device)
    , ui(new Ui::TarvoFblv50ParametersWidget)
{
    ui->setupUi(this);
    menuLayers = new VelkorViewModel(this);
    m_binding = new VelkorParameterBinding(TarvoBinding::device(device),
                                           VelkorParameterBinding::PageSlots, this);
    TarvoBinding::tellRefusals(m_binding, device, this,
                               [this](const QString &title, const QString &text) {
                                   showMessage(QMessageBox::Warning, title, text);
                               });
    bindForm();
    m_steps.setStack(this, ui->stackedWidget);
    if (device)
        connect(device, &VelkorDevice::propertyChanged, this,
                &TarvoFblv50ParameterView::updateProperty);
    m_help.setLabels({ui->lbl_infotext_quicktrim, ui->lbl_infotext_style_bank_1,
                      ui->lbl_infotext_parameters_bank1, ui->lbl_infotext_attitudecontrol_bank1,
                      ui->lbl_infotext_gains_bank1});
    // The rescue-pitch test holds the controller in its menu point: left
    // with the page.
    connect(this, &VelkorView::leavingView, this, [this] { m_banks.hoverTest().stop(); });
}

TarvoFblv50ParameterView::~TarvoFblv50ParameterView()
{
    delete ui;
}

void TarvoFblv50ParameterView::bindForm()
{
    m_binding->bindForm(this, TarvoCatalogue::parameterForm(TarvoCatalogue::ParameterPage::V51));

    m_banks.bindForm(this, m_device, m_binding, &m_steps, Banks);
}

QPair<int, int> TarvoFblv50ParameterView::currentMenuPoint() const
{
    return m_banks.hoverTest().menuPoint();
}

bool TarvoFblv50ParameterView::hasBanks() const
{
    return m_device && m_device->hasFeature(BanksFeature);
}

void TarvoFblv50ParameterView::updateProperty(const QString &text)
{
    if (text != QLatin1String(VelkorProperty::FeatureString))
        return;
    // Listed afresh on every report, so that entry n is always page n.
    const QLabel *titles[PageCount] = {
        ui->lbl_quickTrim,           ui->lbl_controlStyle_bank_1,     ui->lbl_parameters_bank_1,
        ui->lbl_parameterAttCtrl_bank_1, ui->lbl_gains_bank_1,        ui->lbl_controlStyle_bank_2,
        ui->lbl_parameters_bank_2,   ui->lbl_parameterAttCtrl_bank_2, ui->lbl_gains_bank_2,
        ui->lbl_controlStyle_bank_3, ui->lbl_parameters_bank_3,       ui->lbl_parameterAttCtrl_bank_3,
        ui->lbl_gains_bank_3};
    QStringList listed;
    for (int i = 0; i < (hasBanks() ? PageCount : PagesWithoutBanks); ++i)
        listed << titles[i]->text();
    listParameterSteps(this, listed, ui->stackedWidget, ui->frm_parametersQuickTrim_horizon,
                       hasBanks());
    m_banks.applyStepLimits();
}

void TarvoFblv50ParameterView::update(const QVariant &data)
{
    m_banks.applyStepLimits();
    m_steps.update(data);
}

void TarvoFblv50ParameterView::nextStep()
{
    m_banks.applyStepLimits();
    m_steps.nextStep();
}

void TarvoFblv50ParameterView::previousStep()
{
    m_banks.applyStepLimits();
    m_steps.previousStep();
}

void TarvoFblv50ParameterView::init()
{
    m_banks.init(m_device, ParameterMenu);
}

void TarvoFblv50ParameterView::updateMenuStatus(const QByteArray &status)
{
    // The rescue-pitch test shows nothing of the controller's state: the
    // user watches the helicopter's collective.
    Q_UNUSED(status)
}

void TarvoFblv50ParameterView::valueChanged(ushort id, int value)
{
    m_banks.valueChanged(id, value);
}

void TarvoFblv50ParameterView::definitionChanged(ushort id, int min, int max, int def)
{
    m_binding->showDefinition(id, min, max, def);
}

void TarvoFblv50ParameterView::updatePreset(QPair<int, int> menupoint, int value)
{
    // Only the three control-style points of the parameter menu have a group.
    m_binding->showPreset(menupoint, value);
}

void TarvoFblv50ParameterView::setBanksEnabled(bool Enable)
{
    m_banks.setBanksEnabled(Enable);
}

void TarvoFblv50ParameterView::enableAttitudeBoost(bool Enable, int Flightmode)
{
    m_banks.attitude().enableBoost(Enable, Flightmode);
}

void TarvoFblv50ParameterView::enableAttitudeTilt(bool Enable, int Flightmode)
{
    m_banks.attitude().enableTilt(Enable, Flightmode);
}

void TarvoFblv50ParameterView::enableFrames(bool Enable, int Flightmode)
{
    m_banks.hoverTest().enableFrames(Enable, Flightmode);
}

void TarvoFblv50ParameterView::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void TarvoFblv50ParameterView::on_pb_parameterAttCtrl_rescuePitch_bank_1_clicked()
{
    m_banks.hoverTest().toggle();
}

void TarvoFblv50ParameterView::on_btnGrpParameters_help_buttonClicked(QAbstractButton *button)
{
    m_help.toggle(button);
}

void TarvoFblv50ParameterView::on_stackedWidget_currentChanged(int index)
{
    Q_UNUSED(index)
}

void TarvoFblv50ParameterView::advance(QStackedWidget *stack, QLabel *counter)
{
    stkbutton_advanced_clicked(stack);
    counter->setText(QStringLiteral("%1/%2").arg(stack->currentIndex() + 1).arg(stack->count()));
}

// The bank switch: written from the device's word; Next follows it at once.
void TarvoFblv50ParameterView::on_cb_parameterGains_bankswitchActive_clicked(bool checked)
{
    if (m_binding->userToggled(ui->cb_parameterGains_bankswitchActive, checked))
        emit nextButtonVisible(checked);
}

// ">>" of each page ----------------------------------------------------

void TarvoFblv50ParameterView::on_pb_quicktrim_next_clicked()
{
    advance(ui->stk_quicktrim, ui->lbl_quicktrim_next);
}

void TarvoFblv50ParameterView::on_pb_style_next_1_clicked()
{
    advance(ui->stk_controlstyle_bank1, ui->lbl_style_next_1);
}

void TarvoFblv50ParameterView::on_pb_parameters1_next_clicked()
{
    advance(ui->stk_parameters_bank1, ui->lbl_parameters1_next);
}

void TarvoFblv50ParameterView::on_pb_parameterAttCtrl_next_bank_1_clicked()
{
    advance(ui->stk_attitudecontrol_bank1, ui->lbl_parameterAttCtrl_next_bank_1);
}

void TarvoFblv50ParameterView::on_pb_gains_next_bank_1_clicked()
{
    advance(ui->stk_gains_bank1, ui->lbl_gains_next_bank_1);
}

void TarvoFblv50ParameterView::on_pb_style_next_2_clicked()
{
    advance(ui->stk_controlstyle_bank2, ui->lbl_style_next_2);
}

void TarvoFblv50ParameterView::on_pb_parameters2_next_clicked()
{
    advance(ui->stk_parameters_bank2, ui->lbl_parameters2_next);
}

void TarvoFblv50ParameterView::on_pb_parameterAttCtrl_next_bank_2_clicked()
{
    advance(ui->stk_attitudecontrol_bank2, ui->lbl_parameterAttCtrl_next_bank_2);
}

void TarvoFblv50ParameterView::on_pb_gains_next_bank_2_clicked()
{
    advance(ui->stk_gains_bank2, ui->lbl_gains_next_bank_2);
}

void TarvoFblv50ParameterView::on_pb_style_next_3_clicked()
{
    advance(ui->stk_controlstyle_bank3, ui->lbl_style_next_3);
}

void TarvoFblv50ParameterView::on_pb_parameters3_next_clicked()
{
    advance(ui->stk_parameters_bank3, ui->lbl_parameters3_next);
}

void TarvoFblv50ParameterView::on_pb_parameterAttCtrl_next_bank_3_clicked()
{
    advance(ui->stk_attitudecontrol_bank3, ui->lbl_parameterAttCtrl_next_bank_3);
}

void TarvoFblv50ParameterView::on_pb_gains_next_bank_3_clicked()
{
    advance(ui->stk_gains_bank3, ui->lbl_gains_next_bank_3);
}

// The user's changes, each handed to the binding -------------------------

VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersQuickTrim_aileron)
VELKOR_BURST_SLOT(TarvoFblv50ParameterView, ab_parametersQuickTrim_aileron)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersQuickTrim_elevator)
VELKOR_BURST_SLOT(TarvoFblv50ParameterView, ab_parametersQuickTrim_elevator)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersQuickTrim_rudder)
VELKOR_BURST_SLOT(TarvoFblv50ParameterView, ab_parametersQuickTrim_rudder)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersQuickTrim_collective)
VELKOR_BURST_SLOT(TarvoFblv50ParameterView, ab_parametersQuickTrim_collective)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersQuickTrim_rollAxis)
VELKOR_BURST_SLOT(TarvoFblv50ParameterView, ab_parametersQuickTrim_rollAxis)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersQuickTrim_pitchAxis)
VELKOR_BURST_SLOT(TarvoFblv50ParameterView, ab_parametersQuickTrim_pitchAxis)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_StickDeadzone)
VELKOR_GROUP_SLOT(TarvoFblv50ParameterView, btnGrp_rotorRotation)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_aileronRate_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_elevatorRate_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_aileronExpo_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_elevatorExpo_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_collectiveExpo_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_rudderRate_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_rudderExpo_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_rudderRateConsistency_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_doriVud_pitch_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_doriVud_cyclic_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_speedFlightStability_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_pitchBoost_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_cyclicResponse_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterAttCtrl_rescuePitch_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterAttCtrl_maxTilt_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterAttCtrl_boostPitch_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterAttCtrl_boostTime_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterGains_cyclicGain_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterGains_cyclicFF_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterGains_gyroGain_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterGains_gyroDynamic_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterGains_attitudeGain_bank_1)
VELKOR_GROUP_SLOT(TarvoFblv50ParameterView, btnGroup_attitudeMode_bank_1)
VELKOR_GROUP_SLOT(TarvoFblv50ParameterView, btnGroup_attitudeFeatures_bank_1)
VELKOR_GROUP_SLOT(TarvoFblv50ParameterView, btnGrpParametersB_1)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_aileronRate_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_elevatorRate_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_aileronExpo_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_elevatorExpo_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_collectiveExpo_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_rudderRate_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_rudderExpo_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_rudderRateConsistency_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_doriVud_pitch_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_doriVud_cyclic_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_speedFlightStability_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_pitchBoost_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_cyclicResponse_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterAttCtrl_rescuePitch_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterAttCtrl_maxTilt_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterAttCtrl_boostPitch_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterAttCtrl_boostTime_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterGains_cyclicGain_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterGains_cyclicFF_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterGains_gyroGain_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterGains_gyroDynamic_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterGains_attitudeGain_bank_2)
VELKOR_GROUP_SLOT(TarvoFblv50ParameterView, btnGroup_attitudeMode_bank_2)
VELKOR_GROUP_SLOT(TarvoFblv50ParameterView, btnGroup_attitudeFeatures_bank_2)
VELKOR_GROUP_SLOT(TarvoFblv50ParameterView, btnGrpParametersB_2)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_aileronRate_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_elevatorRate_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_aileronExpo_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_elevatorExpo_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_collectiveExpo_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_rudderRate_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parametersControlStyle_rudderExpo_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_rudderRateConsistency_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_doriVud_pitch_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_doriVud_cyclic_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_speedFlightStability_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_pitchBoost_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_cyclicResponse_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterAttCtrl_rescuePitch_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterAttCtrl_maxTilt_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterAttCtrl_boostPitch_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterAttCtrl_boostTime_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterGains_cyclicGain_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterGains_cyclicFF_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterGains_gyroGain_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterGains_gyroDynamic_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv50ParameterView, ab_parameterGains_attitudeGain_bank_3)
VELKOR_GROUP_SLOT(TarvoFblv50ParameterView, btnGroup_attitudeMode_bank_3)
VELKOR_GROUP_SLOT(TarvoFblv50ParameterView, btnGroup_attitudeFeatures_bank_3)
VELKOR_GROUP_SLOT(TarvoFblv50ParameterView, btnGrpParametersB_3)
