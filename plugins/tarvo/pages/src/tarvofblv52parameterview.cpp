#include <Tarvo/tarvofblv52parameterview.h>

#include "ui_tarvofblv52parameterview.h"

#include <Tarvo/tarvoattitudebanks.h>
#include <Tarvo/tarvobinding.h>
#include <Tarvo/tarvocatalogue.h>
#include <Tarvo/tarvofblv50app.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorproperties.h>
#include <Velkor/velkorviewmodel.h>

#include <QApplication>
#include <QResizeEvent>
#include <QShowEvent>

namespace {

// The header of bank 1's gains with its switch stays usable.
const char *const BankWidgets[] = {"stk_parameter_gains_1", "controlStyle2", "parameter2",
                                   "parameterAttCtrl2", "gains2", "controlStyle3",
                                   "parameter3", "parameterAttCtrl3", "gains3"};

const TarvoParameterBanks::Page Banks = {
    BankWidgets, "cb_parameterGains_bankswitchActive", TarvoParameterBanks::Steps::ReportNext,
    TarvoFblv52ParameterView::PageCount, TarvoFblv52ParameterView::PagesWithoutBanks,
    TarvoFblv52ParameterView::LastBankOnePage, 0, {},
    // Bank 1's hover pitch flies live in point 12 of the parameter menu;
    // the user may change bank 1's mode meanwhile.
    {TarvoFblv52ParameterView::ParameterMenu, TarvoFblv52ParameterView::HoverTestPoint,
     TarvoHoverPitchTest::Frames::Untouched,
     "TarvoFblv52ParameterView", QT_TRANSLATE_NOOP("TarvoFblv52ParameterView", "Test"),
     QT_TRANSLATE_NOOP("TarvoFblv52ParameterView", "Exit")}};

} // namespace

TarvoFblv52ParameterView::TarvoFblv52ParameterView(TarvoFblv50App *device)
    : VelkorView(device)
    , m_device(device)
    , ui(new Ui::TarvoFblv52ParametersWidget)
    , m_binding(new VelkorParameterBinding(TarvoBinding::device(device),
                                           VelkorParameterBinding::PageSlots, this))
{
    TarvoBinding::tellRefusals(m_binding, device, this,
                               [this](const QString &title, const QString &text) {
                                   showMessage(QMessageBox::Warning, title, text);
                               });
    qApp->installEventFilter(this);
    menuLayers = new VelkorViewModel(this);
    if (device)
        connect(device, &VelkorDevice::propertyChanged, this,
                &TarvoFblv52ParameterView::updateProperty);
    // The hover test holds the controller in its menu point: left with the page.
    connect(this, &VelkorView::leavingView, this, [this] { m_banks.hoverTest().stop(); });
}

TarvoFblv52ParameterView::~TarvoFblv52ParameterView()
{
    delete ui;
}

bool TarvoFblv52ParameterView::hasForm() const
{
    return m_formBuilt;
}

void TarvoFblv52ParameterView::buildForm()
{
    if (m_formBuilt)
        return;
    m_formBuilt = true;
    ui->setupUi(this);
    // The help stacks, by the "showHelp" of the head frames.
    helpStack[0] = ui->stk_content_parameter_A;
    helpStack[1] = ui->stk_content_parameter_B;
    helpStack[2] = ui->stk_content_parameters_bank_1;
    helpStack[3] = ui->stk_content_attitude_1;
    helpStack[4] = ui->stackedWidget_2;
    m_steps.setStack(this, ui->stackedWidget);
    bindForm();
    ui->frm_parametersQuickTrim_horizon->setEnabled(hasBanks());
    // What the device reported before: its image holds the parameters, the
    // page the presets.
    const QList<quint16> ids = m_binding->ids();
    for (quint16 id : ids) {
        int min = 0, max = 0, def = 0, value = 0;
        if (m_device && m_device->getDefinition(id, min, max, def))
            definitionChanged(id, min, max, def);
        if (m_device && m_device->getValue(id, value))
            valueChanged(id, value);
    }
    for (auto it = m_presets.cbegin(); it != m_presets.cend(); ++it)
        m_binding->showPreset(it.key(), it.value());
}

void TarvoFblv52ParameterView::bindForm()
{
    m_binding->bindForm(this, TarvoCatalogue::parameterForm(TarvoCatalogue::ParameterPage::V52));
    m_banks.bindForm(this, m_device, m_binding, &m_steps, Banks);
}

QPair<int, int> TarvoFblv52ParameterView::liveTestMenuPoint() const
{
    return m_banks.hoverTest().menuPoint();
}

bool TarvoFblv52ParameterView::hasBanks() const
{
    return m_device && m_device->hasFeature(BanksFeature);
}

void TarvoFblv52ParameterView::updateProperty(const QString &text)
{
    if (text != QLatin1String(VelkorProperty::FeatureString))
        return;
    // Listed afresh, so that row n is always page n. The entries read as
    // the pages' titles do, also before the form is built.
    static const char *const titles[PageCount] = {
        QT_TRANSLATE_NOOP("TarvoFblv52ParametersWidget", "Quick trim"),
        QT_TRANSLATE_NOOP("TarvoFblv52ParametersWidget", "Bank 1 - Control style"),
        QT_TRANSLATE_NOOP("TarvoFblv52ParametersWidget", "Bank 1 - Parameters"),
        QT_TRANSLATE_NOOP("TarvoFblv52ParametersWidget", "Bank 1 - Attitude Control"),
        QT_TRANSLATE_NOOP("TarvoFblv52ParametersWidget", "Bank 1 - Gains"),
        QT_TRANSLATE_NOOP("TarvoFblv52ParametersWidget", "Bank 2 - Control style"),
        QT_TRANSLATE_NOOP("TarvoFblv52ParametersWidget", "Bank 2 - Parameters"),
        QT_TRANSLATE_NOOP("TarvoFblv52ParametersWidget", "Bank 2 - Attitude Control"),
        QT_TRANSLATE_NOOP("TarvoFblv52ParametersWidget", "Bank 2 - Gains"),
        QT_TRANSLATE_NOOP("TarvoFblv52ParametersWidget", "Bank 3 - Control style"),
        QT_TRANSLATE_NOOP("TarvoFblv52ParametersWidget", "Bank 3 - Parameters"),
        QT_TRANSLATE_NOOP("TarvoFblv52ParametersWidget", "Bank 3 - Attitude Control"),
        QT_TRANSLATE_NOOP("TarvoFblv52ParametersWidget", "Bank 3 - Gains")};
    QStringList listed;
    for (int i = 0; i < (hasBanks() ? PageCount : PagesWithoutBanks); ++i)
        listed << QCoreApplication::translate("TarvoFblv52ParametersWidget", titles[i]);
    listParameterSteps(this, listed, m_formBuilt ? ui->stackedWidget : nullptr,
                       m_formBuilt ? ui->frm_parametersQuickTrim_horizon : nullptr, hasBanks());
    if (m_formBuilt)
        m_banks.applyStepLimits();
}

void TarvoFblv52ParameterView::update(const QVariant &data)
{
    buildForm();
    m_banks.applyStepLimits();
    m_steps.update(data);
}

void TarvoFblv52ParameterView::nextStep()
{
    buildForm();
    m_banks.applyStepLimits();
    m_steps.nextStep();
}

void TarvoFblv52ParameterView::previousStep()
{
    buildForm();
    m_banks.applyStepLimits();
    m_steps.previousStep();
}

void TarvoFblv52ParameterView::init()
{
    m_banks.init(m_device, ParameterMenu);
}

void TarvoFblv52ParameterView::updateMenuStatus(const QByteArray &status)
{
    // The hover test shows nothing of the controller's state: the user
    // watches the helicopter's collective.
    Q_UNUSED(status)
}

void TarvoFblv52ParameterView::valueChanged(ushort id, int value)
{
    // Before the form is built its binding holds nothing: the device's
    // image keeps what arrives.
    m_banks.valueChanged(id, value);
}

void TarvoFblv52ParameterView::definitionChanged(ushort id, int min, int max, int def)
{
    if (m_formBuilt)
        m_binding->showDefinition(id, min, max, def);
}

void TarvoFblv52ParameterView::updatePreset(QPair<int, int> menupoint, int value)
{
    if (menupoint.first != ParameterMenu)
        return;
    // Kept for a form not built yet; only the control-style points count.
    if (TarvoAttitudeBanks::isStylePresetPoint(menupoint.second))
        m_presets.insert(menupoint, value);
    if (m_formBuilt)
        m_binding->showPreset(menupoint, value);
}

void TarvoFblv52ParameterView::setBanksEnabled(bool Enable)
{
    buildForm();
    m_banks.setBanksEnabled(Enable);
}

void TarvoFblv52ParameterView::enableAttitudeBoost(bool Enable, int Flightmode)
{
    m_banks.attitude().enableBoost(Enable, Flightmode);
}

void TarvoFblv52ParameterView::enableAttitudeTilt(bool Enable, int Flightmode)
{
    m_banks.attitude().enableTilt(Enable, Flightmode);
}

void TarvoFblv52ParameterView::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void TarvoFblv52ParameterView::showEvent(QShowEvent *event)
{
    buildForm();
    VelkorView::showEvent(event);
}

void TarvoFblv52ParameterView::setUpAhead()
{
    buildForm();
}

void TarvoFblv52ParameterView::on_pb_parameterAttCtrl_rescuePitch_bank_1_clicked()
{
    m_banks.hoverTest().toggle();
}

// The bank switch: written from the device's word; Next follows it at once.
void TarvoFblv52ParameterView::on_cb_parameterGains_bankswitchActive_clicked(bool checked)
{
    if (m_binding->userToggled(ui->cb_parameterGains_bankswitchActive, checked))
        emit nextButtonVisible(checked);
}

// The user's changes, each handed to the binding -------------------------

VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersQuickTrim_aileron)
VELKOR_BURST_SLOT(TarvoFblv52ParameterView, ab_parametersQuickTrim_aileron)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersQuickTrim_elevator)
VELKOR_BURST_SLOT(TarvoFblv52ParameterView, ab_parametersQuickTrim_elevator)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersQuickTrim_rudder)
VELKOR_BURST_SLOT(TarvoFblv52ParameterView, ab_parametersQuickTrim_rudder)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersQuickTrim_collective)
VELKOR_BURST_SLOT(TarvoFblv52ParameterView, ab_parametersQuickTrim_collective)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersQuickTrim_rollAxis)
VELKOR_BURST_SLOT(TarvoFblv52ParameterView, ab_parametersQuickTrim_rollAxis)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersQuickTrim_pitchAxis)
VELKOR_BURST_SLOT(TarvoFblv52ParameterView, ab_parametersQuickTrim_pitchAxis)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_aileronRate_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_elevatorRate_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_aileronExpo_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_elevatorExpo_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_collectiveExpo_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_rudderRate_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_rudderExpo_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_rudderRateConsistency_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_doriVud_pitch_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_doriVud_cyclic_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_speedFlightStability_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_StickDeadzone)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_pitchBoost_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_cyclicResponse_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterAttCtrl_rescuePitch_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterAttCtrl_maxTilt_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterAttCtrl_boostPitch_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterAttCtrl_boostTime_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterGains_cyclicGain_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterGains_cyclicFF_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterGains_gyroGain_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterGains_gyroDynamic_bank_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterGains_attitudeGain_bank_1)
VELKOR_GROUP_SLOT(TarvoFblv52ParameterView, btnGrp_rotorRotation)
VELKOR_GROUP_SLOT(TarvoFblv52ParameterView, btnGroup_attitudeMode_bank_1)
VELKOR_GROUP_SLOT(TarvoFblv52ParameterView, btnGroup_attitudeFeatures_bank_1)
VELKOR_GROUP_SLOT(TarvoFblv52ParameterView, btnGrpParametersB_1)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_aileronRate_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_elevatorRate_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_aileronExpo_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_elevatorExpo_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_collectiveExpo_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_rudderRate_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_rudderExpo_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_rudderRateConsistency_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_doriVud_pitch_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_doriVud_cyclic_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_speedFlightStability_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_pitchBoost_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_cyclicResponse_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterAttCtrl_rescuePitch_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterAttCtrl_maxTilt_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterAttCtrl_boostPitch_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterAttCtrl_boostTime_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterGains_cyclicGain_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterGains_cyclicFF_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterGains_gyroGain_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterGains_gyroDynamic_bank_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterGains_attitudeGain_bank_2)
VELKOR_GROUP_SLOT(TarvoFblv52ParameterView, btnGroup_attitudeMode_bank_2)
VELKOR_GROUP_SLOT(TarvoFblv52ParameterView, btnGroup_attitudeFeatures_bank_2)
VELKOR_GROUP_SLOT(TarvoFblv52ParameterView, btnGrpParametersB_2)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_aileronRate_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_elevatorRate_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_aileronExpo_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_elevatorExpo_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_collectiveExpo_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_rudderRate_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parametersControlStyle_rudderExpo_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_rudderRateConsistency_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_doriVud_pitch_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_doriVud_cyclic_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_speedFlightStability_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_pitchBoost_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_cyclicResponse_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterAttCtrl_rescuePitch_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterAttCtrl_maxTilt_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterAttCtrl_boostPitch_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterAttCtrl_boostTime_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterGains_cyclicGain_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterGains_cyclicFF_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterGains_gyroGain_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterGains_gyroDynamic_bank_3)
VELKOR_VALUE_SLOT(TarvoFblv52ParameterView, ab_parameterGains_attitudeGain_bank_3)
VELKOR_GROUP_SLOT(TarvoFblv52ParameterView, btnGroup_attitudeMode_bank_3)
VELKOR_GROUP_SLOT(TarvoFblv52ParameterView, btnGroup_attitudeFeatures_bank_3)
VELKOR_GROUP_SLOT(TarvoFblv52ParameterView, btnGrpParametersB_3)

// Stack buttons: the next page of their inner stack --------------------

void TarvoFblv52ParameterView::on_stkbtn_parameter_A_clicked()
{
    stkbutton_advanced_clicked(ui->stk_quicktrim);
}

void TarvoFblv52ParameterView::on_stkbtn_parameter_B_1_1_clicked()
{
    stkbutton_advanced_clicked(ui->stk_controlstyle_bank1);
}

void TarvoFblv52ParameterView::on_stkbtn_parameter_B_1_2_clicked()
{
    stkbutton_advanced_clicked(ui->stk_controlstyle_bank1);
}

void TarvoFblv52ParameterView::on_stkbtn_parameters_bank_1_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameters_bank1);
}

void TarvoFblv52ParameterView::on_stkbtn_parameter_attitude_1_clicked()
{
    stkbutton_advanced_clicked(ui->stk_attitudecontrol_bank1);
}

void TarvoFblv52ParameterView::on_stkbtn_parameter_gains_1_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameter_gains_1);
}

void TarvoFblv52ParameterView::on_stkbtn_parameter_B_2_1_clicked()
{
    stkbutton_advanced_clicked(ui->stk_controlstyle_bank2);
}

void TarvoFblv52ParameterView::on_stkbtn_parameter_B_2_2_clicked()
{
    stkbutton_advanced_clicked(ui->stk_controlstyle_bank2);
}

void TarvoFblv52ParameterView::on_stkbtn_parameters_2_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameters_bank2);
}

void TarvoFblv52ParameterView::on_stkbtn_parameter_attitude_2_clicked()
{
    stkbutton_advanced_clicked(ui->stk_attitudecontrol_bank2);
}

void TarvoFblv52ParameterView::on_stkbtn_parameter_gains_2_clicked()
{
    stkbutton_advanced_clicked(ui->stk_gains_bank2);
}

void TarvoFblv52ParameterView::on_stkbtn_parameter_B_3_1_clicked()
{
    stkbutton_advanced_clicked(ui->stk_controlstyle_bank3);
}

void TarvoFblv52ParameterView::on_stkbtn_parameter_B_3_2_clicked()
{
    stkbutton_advanced_clicked(ui->stk_controlstyle_bank3);
}

void TarvoFblv52ParameterView::on_stkbtn_parameters_3_clicked()
{
    stkbutton_advanced_clicked(ui->stk_parameters_bank3);
}

void TarvoFblv52ParameterView::on_stkbtn_parameter_attitude_3_clicked()
{
    stkbutton_advanced_clicked(ui->stk_attitudecontrol_bank3);
}

void TarvoFblv52ParameterView::on_stkbtn_parameter_gains_3_clicked()
{
    stkbutton_advanced_clicked(ui->stk_gains_bank3);
}
