#include "zr5400parameter.h"

#include ZR5400_PARAMETER_FORM

#include "zr5400app.h"
#include "zr5400binding.h"

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorviewmodel.h>

#include <TQWidgets/tqappbutton.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QStackedWidget>

namespace {

// The sections in the page's stack.
constexpr int LastFlightSection = 6;
constexpr int LastGovernorSection = 10;

} // namespace

#if defined(ZR5400_BUILD_PELLAR)
ZR5400Parameter::ZR5400Parameter(ZR5400App *device)
    : VelkorView(device)
    , ui(new Ui::ZR5400ParameterWidget)
    , m_binding(new VelkorParameterBinding(ZR5400Binding::device(device),
                                           VelkorParameterBinding::PageSlots, this))
    , m_presets(m_binding)
    , m_steps(new VelkorViewModel(this))
{
    setUp(device, false);
}
#else
ZR5400Parameter::ZR5400Parameter(ZR5400App *device, int variant)
    : VelkorView(device)
    , ui(new Ui::ZR5400ParameterWidget)
    , m_binding(new VelkorParameterBinding(ZR5400Binding::device(device),
                                           VelkorParameterBinding::PageSlots, this))
    , m_presets(m_binding)
    , m_steps(new VelkorViewModel(this))
{
    setUp(device, variant == ZR5400Build::VariantGovernor);
}
#endif

ZR5400Parameter::~ZR5400Parameter()
{
    delete ui;
}

void ZR5400Parameter::setUp(ZR5400App *device, bool governor)
{
    ui->setupUi(this);
    menuLayers = m_steps;

    // Each section: its preset list, its box and its inner stack.
    m_presets.add(0x1128, ui->btnGrp_controlStyle, ui->cb_controlStyleAdvanced_1, ui->stack_parameterB_1);
    m_presets.add(0x110C, ui->btnGrp_speed, ui->cb_speedFlight, ui->stack_parameterB_2);
    m_presets.add(0x1154, ui->btnGrp_rate, ui->cb_rudderConsistency, ui->stack_parameterB_3);
    m_presets.add(0x1098, ui->btnGrp_deadzone, ui->cb_stickDeadzone, ui->stack_parameterB_4);
    m_presets.add(0x1170, ui->btnGrp_doriVud, ui->cb_doriVud, ui->stack_parameterB_5);
    m_presets.add(0x1125, ui->btnGrp_cyclic, ui->cb_cyclicCustom, ui->stack_parameterB_6);
    m_presets.add(0x111E, ui->btnGrp_pitch, ui->cb_customPitchBoost, ui->stack_parameterB_7);
    m_binding->addGroup(0x1174, ui->btnGrp_doriVudCustom, VelkorParameterBinding::KeepChecked);
    m_binding->addButton(0x112C, ui->ab_parametersControlStyle_aileronRate_bank_1);
    m_binding->addButton(0x1130, ui->ab_parametersControlStyle_elevatorRate_bank_1);
    m_binding->addButton(0x1134, ui->ab_parametersControlStyle_aileronExpo_bank_1);
    m_binding->addButton(0x1138, ui->ab_parametersControlStyle_elevatorExpo_bank_1);
    m_binding->addButton(0x113C, ui->ab_parametersControlStyle_collectiveExpo_bank_1);
    m_binding->addButton(0x1140, ui->ab_parametersControlStyle_rudderRate_bank_1);
    m_binding->addButton(0x1144, ui->ab_parametersControlStyle_rudderExpo_bank_1);
    m_binding->addButton(0x1110, ui->ab_speedFlight);
    m_binding->addButton(0x1158, ui->ab_rudderConsistency);
    m_binding->addButton(0x109C, ui->ab_stickDeadzone);
    m_binding->addButton(0x1126, ui->ab_cyclicResponse);
    m_binding->addButton(0x111F, ui->ab_pitchBoost);
    m_binding->addButton(0x1178, ui->ab_doriVud_pitch);
    m_binding->addButton(0x117C, ui->ab_doriVud_cyclic);

    const QList<QLabel *> titles = {ui->lbl_controlStyle_bank_1, ui->lbl_controlStyle_bank_2,
                                    ui->lbl_controlStyle_bank_3, ui->lbl_controlStyle_bank_4,
                                    ui->lbl_controlStyle_bank_5, ui->lbl_controlStyle_bank_6,
                                    ui->lbl_controlStyle_bank_7};
    for (QLabel *title : titles)
        m_steps->appendItem(new VelkorViewItem(this, title->text()));

#if !defined(ZR5400_BUILD_PELLAR)
    // The governor section is in every form of this build; its values are
    // shown whether or not its steps are listed.
    m_presets.add(0x11BC, ui->btnGrp_throttleResponse, ui->cb_govThrottleResponse_advanced, ui->stack_parameterB_10);
    m_presets.add(0x11A8, ui->btngrp_spoolUp, ui->cb_govSpoolUp_advanced, ui->stack_parameterB_8);
    m_presets.add(0x11B0, ui->btngrp_bailout, ui->cb_govBailout_advanced, ui->stack_parameterB_9);
    m_binding->addGroup(0x1190, ui->btnGrp_governor, VelkorParameterBinding::KeepChecked);
    // The prescaler shows its first value, 1, until the device says more.
    ui->ab_prescaler->setMin(ui->ab_prescaler->property("value_min").toInt());
    m_binding->addButton(0x1198, ui->ab_govGearRatio);
    m_binding->addButton(0x1194, ui->ab_prescaler);
    m_binding->addButton(0x11AC, ui->ab_spoolUp_custom);
    m_binding->addButton(0x11B4, ui->ab_bailout_custom);
    m_binding->addButton(0x11C0, ui->ab_throttleResponse_custom);
    // A controller may lack the throttle response's ids: their rows wait
    // for the controller's definitions (the demo device has none to give).
    for (QAbstractButton *button : ui->btnGrp_throttleResponse->buttons())
        m_optionalRows[0x11BC] << button;
    m_optionalRows[0x11C0] << ui->ab_throttleResponse_custom;
    const bool waitForDefinitions = !(device && device->isDemo());
    for (const QList<QWidget *> &row : qAsConst(m_optionalRows))
        for (QWidget *widget : row)
            widget->setEnabled(!waitForDefinitions);
    m_hasGovernorSection = governor;
    if (m_hasGovernorSection) {
        const QList<QLabel *> governorTitles = {ui->lbl_controlStyle_bank_8, ui->lbl_controlStyle_bank_11,
                                                ui->lbl_controlStyle_bank_9, ui->lbl_controlStyle_bank_10};
        for (QLabel *title : governorTitles)
            m_steps->appendItem(new VelkorViewItem(this, title->text()));
    }
#else
    Q_UNUSED(device)
    Q_UNUSED(governor)
#endif
}

#if !defined(ZR5400_BUILD_PELLAR)
bool ZR5400Parameter::hasGovernorSection() const
{
    return m_hasGovernorSection;
}
#endif

int ZR5400Parameter::lastSection() const
{
    return m_hasGovernorSection ? LastGovernorSection : LastFlightSection;
}

void ZR5400Parameter::nextStep()
{
    const int current = ui->stackedWidget->currentIndex();
    if (current < lastSection())
        emit menuLayerUpdated(current + 1);
}

void ZR5400Parameter::previousStep()
{
    const int current = ui->stackedWidget->currentIndex();
    if (current > 0)
        emit menuLayerUpdated(current - 1);
}

void ZR5400Parameter::update(const QVariant &data)
{
    bool ok = false;
    const int section = data.toInt(&ok);
    if (!ok || section < 0 || section > lastSection())
        return;
    ui->stackedWidget->setCurrentIndex(section);
    const int current = ui->stackedWidget->currentIndex();
    emit previousButtonVisible(current != 0);
    emit nextButtonVisible(current != lastSection());
}

void ZR5400Parameter::valueChanged(ushort id, int value)
{
    m_binding->showValue(id, value);
}

void ZR5400Parameter::definitionChanged(ushort id, int min, int max, int def)
{
    m_binding->showDefinition(id, min, max, def);
    for (QWidget *widget : m_optionalRows.value(id))
        widget->setEnabled(true);
}

ZR5400_PRESET_SLOT(ZR5400Parameter, btnGrp_controlStyle)
ZR5400_PRESET_SLOT(ZR5400Parameter, btnGrp_speed)
ZR5400_PRESET_SLOT(ZR5400Parameter, btnGrp_rate)
ZR5400_PRESET_SLOT(ZR5400Parameter, btnGrp_deadzone)
ZR5400_PRESET_SLOT(ZR5400Parameter, btnGrp_cyclic)
ZR5400_PRESET_SLOT(ZR5400Parameter, btnGrp_pitch)
ZR5400_PRESET_SLOT(ZR5400Parameter, btnGrp_doriVud)
ZR5400_PRESET_SLOT(ZR5400Parameter, btnGrp_doriVudCustom)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_parametersControlStyle_aileronRate_bank_1)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_parametersControlStyle_elevatorRate_bank_1)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_parametersControlStyle_aileronExpo_bank_1)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_parametersControlStyle_elevatorExpo_bank_1)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_parametersControlStyle_collectiveExpo_bank_1)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_parametersControlStyle_rudderRate_bank_1)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_parametersControlStyle_rudderExpo_bank_1)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_speedFlight)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_rudderConsistency)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_stickDeadzone)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_cyclicResponse)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_pitchBoost)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_doriVud_pitch)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_doriVud_cyclic)
ZR5400_CUSTOM_SLOT(ZR5400Parameter, cb_controlStyleAdvanced_1)
ZR5400_CUSTOM_SLOT(ZR5400Parameter, cb_speedFlight)
ZR5400_CUSTOM_SLOT(ZR5400Parameter, cb_rudderConsistency)
ZR5400_CUSTOM_SLOT(ZR5400Parameter, cb_stickDeadzone)
ZR5400_CUSTOM_SLOT(ZR5400Parameter, cb_doriVud)
ZR5400_CUSTOM_SLOT(ZR5400Parameter, cb_cyclicCustom)
ZR5400_CUSTOM_SLOT(ZR5400Parameter, cb_customPitchBoost)

#if !defined(ZR5400_BUILD_PELLAR)
ZR5400_PRESET_SLOT(ZR5400Parameter, btnGrp_governor)
ZR5400_PRESET_SLOT(ZR5400Parameter, btngrp_spoolUp)
ZR5400_PRESET_SLOT(ZR5400Parameter, btngrp_bailout)
ZR5400_PRESET_SLOT(ZR5400Parameter, btnGrp_throttleResponse)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_govGearRatio)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_prescaler)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_spoolUp_custom)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_bailout_custom)
VELKOR_VALUE_SLOT(ZR5400Parameter, ab_throttleResponse_custom)
ZR5400_CUSTOM_SLOT(ZR5400Parameter, cb_govThrottleResponse_advanced)
ZR5400_CUSTOM_SLOT(ZR5400Parameter, cb_govSpoolUp_advanced)
ZR5400_CUSTOM_SLOT(ZR5400Parameter, cb_govBailout_advanced)

#endif