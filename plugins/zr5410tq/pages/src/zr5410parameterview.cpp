#include <ZR5410TQ/zr5410parameterview.h>

#include "ui_ZR5410FblV50ParametersWidget.h"

#include <ZR5410TQ/zr5410catalogue.h>
#include <ZR5410TQ/zr5410fblapp.h>

#include <Tarvo/tarvoattitudebanks.h>
#include <Tarvo/tarvobinding.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorproperties.h>
#include <Velkor/velkorviewmodel.h>

#include <TQWidgets/tqappbutton.h>

namespace {

// The controller's parameter menu (the control-style presets of banks 1
// to 3, TarvoAttitudeBanks::stylePresetPoint) and the point that holds the
// hover pitch for the rescue test.
constexpr quint8 ParameterMenu = 3;
constexpr quint8 RescueTestPoint = 12;

// The widgets bit 0x4 of the function word 2500 enables: bank 1's gains
// (its header with the switch stays usable) and the pages of banks 2 and 3.
const char *const BankWidgets[] = {"frm_gains1_gains", "controlStyle2", "parameter2",
                                   "parameterAttCtrl2", "gains2", "controlStyle3",
                                   "parameter3", "parameterAttCtrl3", "gains3"};

const TarvoParameterBanks::Page Banks = {
    BankWidgets, "cb_parameterGains_bankswitchActive", TarvoParameterBanks::Steps::ReportButtons,
    ZR5410FblV50ParameterView::PageCount, ZR5410FblV50ParameterView::PagesWithoutBanks,
    ZR5410FblV50ParameterView::LastBankOnePage, 0, {},
    // The tilt frame comes back enabled when the test ends.
    {ParameterMenu, RescueTestPoint, TarvoHoverPitchTest::Frames::LockedThenEnabled,
     "ZR5410FblV50ParameterView", QT_TRANSLATE_NOOP("ZR5410FblV50ParameterView", "Test"),
     QT_TRANSLATE_NOOP("ZR5410FblV50ParameterView", "Exit")}};

} // namespace

ZR5410FblV50ParameterView::ZR5410FblV50ParameterView(ZR5410FblV50App *device)
    : VelkorView(device)
    , m_device(device)
    , ui(new Ui::ZR5410FblV50ParametersWidget)
    , m_binding(new VelkorParameterBinding(TarvoBinding::device(device),
                                           VelkorParameterBinding::PageSlots, this))
{
    TarvoBinding::tellRefusals(m_binding, device, this,
                               [this](const QString &title, const QString &text) {
                                   showMessage(QMessageBox::Warning, title, text);
                               });
    ui->setupUi(this);
    bindForm();
    m_steps.setStack(this, ui->stackedWidget);
    menuLayers = new VelkorViewModel(this);
    if (device)
        connect(device, &VelkorDevice::propertyChanged, this,
                &ZR5410FblV50ParameterView::updateProperty);
    // The rescue test holds the controller in its menu: left with the page.
    connect(this, &VelkorView::leavingView, this, [this] { m_banks.hoverTest().stop(); });
}

ZR5410FblV50ParameterView::~ZR5410FblV50ParameterView()
{
    delete ui;
}

void ZR5410FblV50ParameterView::bindForm()
{
    m_binding->bindForm(this, ZR5410Catalogue::parameterForm());
    m_banks.bindForm(this, m_device, m_binding, &m_steps, Banks);
}

QPair<int, int> ZR5410FblV50ParameterView::testMenuPoint() const
{
    return m_banks.hoverTest().menuPoint();
}

bool ZR5410FblV50ParameterView::hasBanks() const
{
    return m_device && m_device->hasFeature(BanksFeature);
}

void ZR5410FblV50ParameterView::updateProperty(const QString &text)
{
    if (text != QLatin1String(VelkorProperty::FeatureString))
        return;
    // Listed afresh on every announcement, so that row n is always
    // sub-page n.
    QLabel *const titles[PageCount] = {
        ui->lbl_quickTrim,           ui->lbl_controlStyle_bank_1, ui->lbl_parameters_bank_1,
        ui->lbl_parameterAttCtrl_bank_1, ui->lbl_gains_bank_1,    ui->lbl_controlStyle_bank_2,
        ui->lbl_parameters_bank_2,   ui->lbl_parameterAttCtrl_bank_2, ui->lbl_gains_bank_2,
        ui->lbl_controlStyle_bank_3, ui->lbl_parameters_bank_3,   ui->lbl_parameterAttCtrl_bank_3,
        ui->lbl_gains_bank_3};
    QStringList listed;
    for (int i = 0; i < (hasBanks() ? PageCount : PagesWithoutBanks); ++i)
        listed << titles[i]->text();
    listParameterSteps(this, listed, ui->stackedWidget, ui->frm_parametersQuickTrim_horizon,
                       hasBanks());
}

void ZR5410FblV50ParameterView::update(const QVariant &data)
{
    m_banks.applyStepLimits();
    m_steps.update(data);
}

void ZR5410FblV50ParameterView::nextStep()
{
    // Next leads on through every reachable sub-page; only the button's
    // visibility follows the bank switch.
    m_banks.applyStepLimits(true);
    m_steps.nextStep();
    m_banks.applyStepLimits();
}

void ZR5410FblV50ParameterView::previousStep()
{
    m_banks.applyStepLimits();
    m_steps.previousStep();
}

void ZR5410FblV50ParameterView::init()
{
    m_banks.init(m_device, ParameterMenu);
}

void ZR5410FblV50ParameterView::updateMenuStatus(const QByteArray &status)
{
    // The rescue test shows nothing of the controller's state: the user
    // watches the helicopter's collective.
    Q_UNUSED(status)
}

void ZR5410FblV50ParameterView::valueChanged(ushort id, int value)
{
    m_banks.valueChanged(id, value);
}

void ZR5410FblV50ParameterView::definitionChanged(ushort id, int min, int max, int def)
{
    m_binding->showDefinition(id, min, max, def);
}

void ZR5410FblV50ParameterView::updatePreset(QPair<int, int> menupoint, int value)
{
    if (menupoint.first == ParameterMenu)
        m_binding->showPreset(menupoint, value);
}

void ZR5410FblV50ParameterView::setBanksEnabled(bool Enable)
{
    m_banks.setBanksEnabled(Enable);
}

void ZR5410FblV50ParameterView::showAdvanced(int bank, bool checked)
{
    QStackedWidget *const stacks[3] = {ui->stack_parameterB_1, ui->stack_parameterB_2,
                                       ui->stack_parameterB_3};
    // The preset is asked for anew, so that the simple view shows what the
    // advanced view's edits left.
    if (m_device)
        m_device->getPresetForMenuPoint(
            TarvoFblv50App::MenuPoint(ParameterMenu, TarvoAttitudeBanks::stylePresetPoint(bank)));
    stacks[bank - 1]->setCurrentIndex(checked ? 0 : 1);
}

void ZR5410FblV50ParameterView::on_pb_parameterAttCtrl_rescuePitch_bank_1_clicked()
{
    m_banks.hoverTest().toggle();
}

void ZR5410FblV50ParameterView::on_cb_controlStyleAdvanced_1_clicked(bool checked)
{
    showAdvanced(1, checked);
}

void ZR5410FblV50ParameterView::on_cb_controlStyleAdvanced_2_clicked(bool checked)
{
    showAdvanced(2, checked);
}

void ZR5410FblV50ParameterView::on_cb_controlStyleAdvanced_3_clicked(bool checked)
{
    showAdvanced(3, checked);
}

// The bank switch: bit 0x4 written into the controller's word; Next
// follows at once.
void ZR5410FblV50ParameterView::on_cb_parameterGains_bankswitchActive_clicked(bool checked)
{
    if (m_binding->userToggled(ui->cb_parameterGains_bankswitchActive, checked))
        emit nextButtonVisible(checked);
}

void ZR5410FblV50ParameterView::on_stackedWidget_currentChanged(int index)
{
    Q_UNUSED(index)
}

// The user's changes, each handed to the binding -------------------------

VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersQuickTrim_aileron)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersQuickTrim_elevator)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersQuickTrim_rudder)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersQuickTrim_collective)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersQuickTrim_rollAxis)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersQuickTrim_pitchAxis)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_aileronRate_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_elevatorRate_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_aileronExpo_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_elevatorExpo_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_collectiveExpo_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_rudderRate_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_rudderExpo_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_aileronRate_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_elevatorRate_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_aileronExpo_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_elevatorExpo_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_collectiveExpo_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_rudderRate_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_rudderExpo_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_aileronRate_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_elevatorRate_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_aileronExpo_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_elevatorExpo_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_collectiveExpo_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_rudderRate_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parametersControlStyle_rudderExpo_bank_3)
VELKOR_GROUP_SLOT(ZR5410FblV50ParameterView, btnGrpParametersB_1)
VELKOR_GROUP_SLOT(ZR5410FblV50ParameterView, btnGrpParametersB_2)
VELKOR_GROUP_SLOT(ZR5410FblV50ParameterView, btnGrpParametersB_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_speedFlightStability_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_rudderRateConsistency_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_StickDeadzone)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_cyclicResponse_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_pitchBoost_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_doriVud_cyclic_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_doriVud_pitch_bank_1)
VELKOR_GROUP_SLOT(ZR5410FblV50ParameterView, btnGrp_rotorRotation)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_speedFlightStability_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_rudderRateConsistency_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_cyclicResponse_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_pitchBoost_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_doriVud_cyclic_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_doriVud_pitch_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_speedFlightStability_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_rudderRateConsistency_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_cyclicResponse_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_pitchBoost_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_doriVud_cyclic_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_doriVud_pitch_bank_3)
VELKOR_GROUP_SLOT(ZR5410FblV50ParameterView, btnGroup_attitudeMode_bank_1)
VELKOR_GROUP_SLOT(ZR5410FblV50ParameterView, btnGroup_attitudeFeatures_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterAttCtrl_rescuePitch_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterAttCtrl_maxTilt_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterAttCtrl_boostPitch_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterAttCtrl_boostTime_bank_1)
VELKOR_GROUP_SLOT(ZR5410FblV50ParameterView, btnGroup_attitudeMode_bank_2)
VELKOR_GROUP_SLOT(ZR5410FblV50ParameterView, btnGroup_attitudeFeatures_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterAttCtrl_rescuePitch_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterAttCtrl_maxTilt_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterAttCtrl_boostPitch_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterAttCtrl_boostTime_bank_2)
VELKOR_GROUP_SLOT(ZR5410FblV50ParameterView, btnGroup_attitudeMode_bank_3)
VELKOR_GROUP_SLOT(ZR5410FblV50ParameterView, btnGroup_attitudeFeatures_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterAttCtrl_rescuePitch_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterAttCtrl_maxTilt_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterAttCtrl_boostPitch_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterAttCtrl_boostTime_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterGains_cyclicGain_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterGains_cyclicFF_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterGains_gyroGain_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterGains_gyroDynamic_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterGains_attitudeGain_bank_1)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterGains_cyclicGain_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterGains_cyclicFF_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterGains_gyroGain_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterGains_gyroDynamic_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterGains_attitudeGain_bank_2)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterGains_cyclicGain_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterGains_cyclicFF_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterGains_gyroGain_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterGains_gyroDynamic_bank_3)
VELKOR_VALUE_SLOT(ZR5410FblV50ParameterView, ab_parameterGains_attitudeGain_bank_3)
