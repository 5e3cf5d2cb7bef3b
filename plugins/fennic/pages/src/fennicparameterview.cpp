#include <Fennic/fennicapp.h>
#include <Fennic/fennicfamily.h>
#include <Fennic/fennicparameterview.h>

#include "ui_coraxt7v50parameters.h"
#include "ui_fennicv50parameters.h"
#include "ui_fennicv58parameters.h"

#include <Tarvo/tarvoattitudebanks.h>
#include <Tarvo/tarvobinding.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorproperties.h>
#include <Velkor/velkorviewmodel.h>

#include <TQWidgets/tqappbutton.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedWidget>

namespace {

// The step menu's entries: the pages' headings, in page order.
const char *const Headings[FennicParameterView::PageCount] = {
    "lbl_quickTrim",
    "lbl_controlStyle_bank_1", "lbl_parameters_bank_1", "lbl_parameterAttCtrl_bank_1", "lbl_gains_bank_1",
    "lbl_controlStyle_bank_2", "lbl_parameters_bank_2", "lbl_parameterAttCtrl_bank_2", "lbl_gains_bank_2",
    "lbl_controlStyle_bank_3", "lbl_parameters_bank_3", "lbl_parameterAttCtrl_bank_3", "lbl_gains_bank_3"};

QByteArray bankName(const char *base, int bank, bool shortSuffix = false)
{
    return QByteArray(base) + (shortSuffix ? "_" : "_bank_") + QByteArray::number(bank);
}

// The pages of banks 2 and 3; the throttle-mix frames of the three banks
// show only while the bank switch and bit 0x10 of its word are both set.
const char *const BankWidgets[] = {"controlStyle2", "parameter2", "parameterAttCtrl2", "gains2",
                                   "controlStyle3", "parameter3", "parameterAttCtrl3", "gains3"};
const char *const ThrottleMixFrames[] = {"frm_throttleMix_Fm1", "frm_throttleMix_Fm2",
                                         "frm_throttleMix_Fm3"};

// The page's steps follow the banks feature alone (a rule of its own).
const TarvoParameterBanks::Page Banks = {
    BankWidgets, "cb_parameterGains_bankswitchActive_bank_1", TarvoParameterBanks::Steps::Own,
    0, 0, 0, FennicParameterView::ThrottleMixBit, ThrottleMixFrames,
    // Bank 1's hover pitch flies live in point 9 of the parameter menu; the
    // tilt frame comes back enabled. The button's texts are the 5.x line's
    // page class's.
    {FennicParameterView::ParameterMenu, FennicParameterView::RescuePitchTestPoint,
     TarvoHoverPitchTest::Frames::LockedThenEnabled,
     "Fennicv50ParameterView", QT_TRANSLATE_NOOP("Fennicv50ParameterView", "Test"),
     QT_TRANSLATE_NOOP("Fennicv50ParameterView", "Exit")}};

// The newer line's edition keeps the button's texts in English, as the
// rest of its page.
TarvoParameterBanks::Page englishBanks()
{
    TarvoParameterBanks::Page banks = Banks;
    banks.hoverTest.context = nullptr;
    return banks;
}

} // namespace

FennicParameterView::FennicParameterView(FennicApp *device)
    : VelkorView(device)
    , m_device(device)
    , m_binding(new VelkorParameterBinding(TarvoBinding::device(device),
                                           VelkorParameterBinding::PageSlots, this))
{
    TarvoBinding::tellRefusals(m_binding, device, this,
                               [this](const QString &title, const QString &text) {
                                   showMessage(QMessageBox::Warning, title, text);
                               });
    menuLayers = new VelkorViewModel(this);
    if (device)
        connect(device, &VelkorDevice::propertyChanged, this, &FennicParameterView::updateProperty);
    // The test holds the controller in its menu point: left with the page.
    connect(this, &VelkorView::leavingView, this, [this] { m_banks.hoverTest().stop(); });
}

FennicParameterView::~FennicParameterView() = default;

template <typename T>
T *FennicParameterView::formWidget(const char *name) const
{
    T *widget = findChild<T *>(QLatin1String(name));
    Q_ASSERT_X(widget, "FennicParameterView", name);
    return widget;
}

quint16 FennicParameterView::bankId(int bank, quint16 offset)
{
    return quint16(9000 + 1000 * bank + offset);
}

QPair<int, int> FennicParameterView::currentTestPoint() const
{
    return m_banks.hoverTest().menuPoint();
}

void FennicParameterView::bindForm(Fennic::Edition edition)
{
    m_bound = true;
    m_steps.setStack(this, formWidget<QStackedWidget>("stackedWidget"));
    m_binding->bindForm(this, Fennic::parameterForm(edition));
    static const TarvoParameterBanks::Page English = englishBanks();
    m_banks.bindForm(this, m_device, m_binding, nullptr, edition == Fennic::Edition::V58 ? English : Banks);
}

bool FennicParameterView::hasBanks() const
{
    return m_device && m_device->hasFeature(BanksFeature);
}

int FennicParameterView::currentPage() const
{
    return formWidget<QStackedWidget>("stackedWidget")->currentIndex();
}

void FennicParameterView::updateProperty(const QString &text)
{
    if (text != QLatin1String(VelkorProperty::FeatureString) || !m_bound)
        return;
    // Listed afresh, so that a repeated announcement never doubles them.
    QStringList listed;
    if (hasBanks()) {
        m_steps.setStepLimit(PageCount);
        for (const char *heading : Headings)
            listed << formWidget<QLabel>(heading)->text();
        listParameterSteps(this, listed, nullptr, nullptr, true);
        return;
    }
    for (int page : {0, 1, 2, BankOneGainsPage})
        listed << formWidget<QLabel>(Headings[page])->text();
    listParameterSteps(this, listed, nullptr, nullptr, false);
    // Without banks the controller has no artificial horizon, no throttle
    // mix, no attitude gain nor tail gain of its own and no bank switch.
    for (const char *frame : {"frm_parametersQuickTrim_horizon", "frm_throttleMix_Fm1", "frame_27",
                              "frame_3"})
        formWidget<QWidget>(frame)->setEnabled(false);
}

void FennicParameterView::update(const QVariant &data)
{
    if (hasBanks()) {
        m_steps.setStepLimit(PageCount);
        m_steps.update(data);
        return;
    }
    bool ok = false;
    const int step = data.toInt(&ok);
    if (!ok || step < 0)
        return;
    QStackedWidget *stack = formWidget<QStackedWidget>("stackedWidget");
    const QSignalBlocker blocker(stack);
    if (step >= StepsWithoutBanks - 1) {
        stack->setCurrentIndex(BankOneGainsPage);
        emit nextButtonVisible(false);
        emit previousButtonVisible(true);
        return;
    }
    stack->setCurrentIndex(step);
    emit nextButtonVisible(true);
    emit previousButtonVisible(step != 0);
}

void FennicParameterView::nextStep()
{
    if (hasBanks()) {
        m_steps.setStepLimit(PageCount);
        m_steps.nextStep();
        return;
    }
    const int page = currentPage();
    emit menuLayerUpdated(page >= 2 ? StepsWithoutBanks - 1 : page + 1);
}

void FennicParameterView::previousStep()
{
    if (hasBanks()) {
        m_steps.setStepLimit(PageCount);
        m_steps.previousStep();
        return;
    }
    const int page = currentPage();
    if (page == BankOneGainsPage)
        emit menuLayerUpdated(2);
    else if (page > 0)
        emit menuLayerUpdated(page - 1);
}

void FennicParameterView::init()
{
    m_banks.init(m_device, ParameterMenu);
}

void FennicParameterView::updateMenuStatus(const QByteArray &status)
{
    // The test shows nothing of the controller's state: the user watches
    // the helicopter's collective.
    Q_UNUSED(status)
}

void FennicParameterView::valueChanged(ushort id, int value)
{
    m_banks.valueChanged(id, value);
}

void FennicParameterView::definitionChanged(ushort id, int min, int max, int def)
{
    if (m_bound)
        m_binding->showDefinition(id, min, max, def);
}

void FennicParameterView::updatePreset(QPair<int, int> menupoint, int value)
{
    if (m_bound && menupoint.first == ParameterMenu)
        m_binding->showPreset(menupoint, value);
}

void FennicParameterView::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void FennicParameterView::on_stackedWidget_currentChanged(int index)
{
    Q_UNUSED(index)
}

void FennicParameterView::setBanksEnabled(bool Enable)
{
    m_banks.setBanksEnabled(Enable);
}

void FennicParameterView::enableAttitudeBoost(bool Enable, int Flightmode)
{
    m_banks.attitude().enableBoost(Enable, Flightmode);
}

void FennicParameterView::enableAttitudeTilt(bool Enable, int Flightmode)
{
    m_banks.attitude().enableTilt(Enable, Flightmode);
}

void FennicParameterView::enableFrames(bool Enable, int Flightmode)
{
    m_banks.hoverTest().enableFrames(Enable, Flightmode);
}

void FennicParameterView::on_pb_parameterAttCtrl_rescuePitch_bank_1_clicked()
{
    m_banks.hoverTest().toggle();
}

void FennicParameterView::on_cb_parameterGains_bankswitchActive_bank_1_clicked(bool checked)
{
    m_binding->userToggled(formWidget<QAbstractButton>("cb_parameterGains_bankswitchActive_bank_1"),
                           checked);
}

void FennicParameterView::showAdvanced(int bank, bool checked)
{
    if (m_device)
        m_device->getPresetForMenuPoint(
            FennicApp::MenuPoint(ParameterMenu, TarvoAttitudeBanks::stylePresetPoint(bank)));
    formWidget<QStackedWidget>(bankName("stack_parameterB", bank, true))->setCurrentIndex(checked ? 0 : 1);
}

void FennicParameterView::on_cb_controlStyleAdvanced_1_clicked(bool checked)
{
    showAdvanced(1, checked);
}

void FennicParameterView::on_cb_controlStyleAdvanced_2_clicked(bool checked)
{
    showAdvanced(2, checked);
}

void FennicParameterView::on_cb_controlStyleAdvanced_3_clicked(bool checked)
{
    showAdvanced(3, checked);
}


// The editions ----------------------------------------------------------------

Fennicv50ParameterView::Fennicv50ParameterView(Fennicv50App *device)
    : FennicParameterView(device)
    , ui(new Ui::FennicV50ParametersWidget)
{
    ui->setupUi(this);
    bindForm(Fennic::Edition::V50);
}

Fennicv50ParameterView::~Fennicv50ParameterView()
{
    delete ui;
}

FennicV58ParameterView::FennicV58ParameterView(FennicV58App *device)
    : FennicParameterView(device)
    , ui(new Ui::FennicV58ParametersWidget)
{
    ui->setupUi(this);
    bindForm(Fennic::Edition::V58);
}

FennicV58ParameterView::~FennicV58ParameterView()
{
    delete ui;
}

// CoraxT7 ---------------------------------------------------------------------

namespace {

const char *const CoraxHeadings[CoraxT7v50ParameterView::PageCount] = {
    "lbl_quickTrim",         "lbl_controlStyle_bank_2", "lbl_parameters_bank_2",
    "lbl_gains_bank_2",      "lbl_controlStyle_bank_3", "lbl_parameters_bank_3",
    "lbl_gains_bank_3"};

} // namespace

CoraxT7v50ParameterView::CoraxT7v50ParameterView(CoraxT7v50App *device)
    : VelkorView(device)
    , m_device(device)
    , ui(new Ui::CoraxT7v50ParametersWidget)
    , m_binding(new VelkorParameterBinding(TarvoBinding::device(device),
                                           VelkorParameterBinding::PageSlots, this))
{
    TarvoBinding::tellRefusals(m_binding, device, this,
                               [this](const QString &title, const QString &text) {
                                   showMessage(QMessageBox::Warning, title, text);
                               });
    ui->setupUi(this);
    menuLayers = new VelkorViewModel(this);
    if (device)
        connect(device, &VelkorDevice::propertyChanged, this,
                &CoraxT7v50ParameterView::updateProperty);
    m_steps.setStack(this, ui->stackedWidget);
    m_binding->bindForm(this, Fennic::parameterForm(Fennic::Edition::CoraxT7));
}

CoraxT7v50ParameterView::~CoraxT7v50ParameterView()
{
    delete ui;
}

bool CoraxT7v50ParameterView::hasBanks() const
{
    return m_device && m_device->hasFeature(FennicParameterView::BanksFeature);
}

void CoraxT7v50ParameterView::updateProperty(const QString &text)
{
    if (text != QLatin1String(VelkorProperty::FeatureString))
        return;
    // Listed afresh, so that a repeated announcement never doubles them.
    menuLayers->clear();
    const int steps = hasBanks() ? PageCount : StepsWithoutBanks;
    for (int page = 0; page < steps; ++page)
        menuLayers->appendItem(new VelkorViewItem(
            this, findChild<QLabel *>(QLatin1String(CoraxHeadings[page]))->text()));
}

void CoraxT7v50ParameterView::update(const QVariant &data)
{
    m_steps.setStepLimit(hasBanks() ? PageCount : StepsWithoutBanks);
    m_steps.update(data);
}

void CoraxT7v50ParameterView::nextStep()
{
    m_steps.setStepLimit(hasBanks() ? PageCount : StepsWithoutBanks);
    m_steps.nextStep();
}

void CoraxT7v50ParameterView::previousStep()
{
    m_steps.setStepLimit(hasBanks() ? PageCount : StepsWithoutBanks);
    m_steps.previousStep();
}

void CoraxT7v50ParameterView::init()
{
    if (!m_device)
        return;
    for (int bank = 2; bank <= 3; ++bank)
        m_device->getPresetForMenuPoint(
            FennicApp::MenuPoint(FennicParameterView::ParameterMenu,
                                 TarvoAttitudeBanks::stylePresetPoint(bank)));
}

void CoraxT7v50ParameterView::updateMenuStatus(const QByteArray &status)
{
    Q_UNUSED(status)
}

void CoraxT7v50ParameterView::valueChanged(ushort id, int value)
{
    if (id == FennicParameterView::BankSwitchId) {
        const int both = FennicParameterView::BankSwitchBit | FennicParameterView::ThrottleMixBit;
        QWidget *const frames[] = {ui->frm_parametersControlStyle_throttle_bank_2,
                                   ui->frm_parametersControlStyle_throttle_bank_3,
                                   ui->frm_throttleMix_bank2, ui->frm_throttleMix_bank3};
        for (QWidget *frame : frames)
            frame->setVisible((value & both) == both);
        return;
    }
    m_binding->showValue(id, value);
}

void CoraxT7v50ParameterView::definitionChanged(ushort id, int min, int max, int def)
{
    m_binding->showDefinition(id, min, max, def);
}

void CoraxT7v50ParameterView::updatePreset(QPair<int, int> menupoint, int value)
{
    if (menupoint.first == FennicParameterView::ParameterMenu)
        m_binding->showPreset(menupoint, value);
}

void CoraxT7v50ParameterView::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void CoraxT7v50ParameterView::on_stackedWidget_currentChanged(int index)
{
    Q_UNUSED(index)
}

void CoraxT7v50ParameterView::showAdvanced(int bank, bool checked)
{
    if (m_device)
        m_device->getPresetForMenuPoint(
            FennicApp::MenuPoint(FennicParameterView::ParameterMenu,
                                 TarvoAttitudeBanks::stylePresetPoint(bank)));
    findChild<QStackedWidget *>(QString::fromLatin1(bankName("stack_parameterB", bank, true)))
        ->setCurrentIndex(checked ? 0 : 1);
}

void CoraxT7v50ParameterView::on_cb_controlStyleAdvanced_2_clicked(bool checked)
{
    showAdvanced(2, checked);
}

void CoraxT7v50ParameterView::on_cb_controlStyleAdvanced_3_clicked(bool checked)
{
    showAdvanced(3, checked);
}

// The user's changes, each handed to the binding.
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersQuickTrim_aileron)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersQuickTrim_elevator)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersQuickTrim_rudder)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersQuickTrim_collective)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersQuickTrim_rollAxis)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersQuickTrim_pitchAxis)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_aileronExpo_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_aileronRate_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_elevatorExpo_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_elevatorRate_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_rudderExpo_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_rudderRate_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_collectiveExpo_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_speedFlightStability_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_rudderRateConsistency_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_StickDeadzone)
VELKOR_VALUE_SLOT(FennicParameterView, ab_cyclicResponse_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_pitchBoost_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_doriVud_cyclic_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_doriVud_pitch_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_throttleMix_cyclic_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_throttleMix_pitch_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_throttleValue_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterAttCtrl_rescuePitch_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterAttCtrl_maxTilt_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterAttCtrl_boostPitch_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterAttCtrl_boostTime_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterGains_cyclicGain_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterGains_cyclicFF_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterGains_gyroGain_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterGains_gyroDynamic_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterGains_attitudeGain_bank_1)
VELKOR_GROUP_SLOT(FennicParameterView, btnGrp_rotorRotation)
VELKOR_GROUP_SLOT(FennicParameterView, btnGroup_attitudeMode_bank_1)
VELKOR_GROUP_SLOT(FennicParameterView, btnGroup_attitudeFeatures_bank_1)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_aileronExpo_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_aileronRate_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_elevatorExpo_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_elevatorRate_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_rudderExpo_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_rudderRate_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_collectiveExpo_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_speedFlightStability_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_rudderRateConsistency_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_cyclicResponse_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_pitchBoost_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_doriVud_cyclic_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_doriVud_pitch_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_throttleMix_cyclic_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_throttleMix_pitch_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_throttleValue_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterAttCtrl_rescuePitch_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterAttCtrl_maxTilt_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterAttCtrl_boostPitch_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterAttCtrl_boostTime_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterGains_cyclicGain_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterGains_cyclicFF_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterGains_gyroGain_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterGains_gyroDynamic_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterGains_attitudeGain_bank_2)
VELKOR_GROUP_SLOT(FennicParameterView, btnGroup_attitudeMode_bank_2)
VELKOR_GROUP_SLOT(FennicParameterView, btnGroup_attitudeFeatures_bank_2)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_aileronExpo_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_aileronRate_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_elevatorExpo_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_elevatorRate_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_rudderExpo_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_rudderRate_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parametersControlStyle_collectiveExpo_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_speedFlightStability_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_rudderRateConsistency_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_cyclicResponse_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_pitchBoost_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_doriVud_cyclic_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_doriVud_pitch_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_throttleMix_cyclic_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_throttleMix_pitch_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_throttleValue_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterAttCtrl_rescuePitch_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterAttCtrl_maxTilt_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterAttCtrl_boostPitch_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterAttCtrl_boostTime_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterGains_cyclicGain_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterGains_cyclicFF_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterGains_gyroGain_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterGains_gyroDynamic_bank_3)
VELKOR_VALUE_SLOT(FennicParameterView, ab_parameterGains_attitudeGain_bank_3)
VELKOR_GROUP_SLOT(FennicParameterView, btnGroup_attitudeMode_bank_3)
VELKOR_GROUP_SLOT(FennicParameterView, btnGroup_attitudeFeatures_bank_3)
VELKOR_GROUP_SLOT(FennicParameterView, btnGrpParametersB_1)
VELKOR_GROUP_SLOT(FennicParameterView, btnGrpParametersB_2)
VELKOR_GROUP_SLOT(FennicParameterView, btnGrpParametersB_3)

VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersQuickTrim_aileron)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersQuickTrim_elevator)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersQuickTrim_rudder)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersQuickTrim_collective)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersQuickTrim_rollAxis)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersQuickTrim_pitchAxis)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_aileronExpo_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_aileronRate_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_elevatorExpo_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_elevatorRate_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_rudderExpo_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_rudderRate_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_collectiveExpo_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_throttle_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_speedFlightStability_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_rudderRateConsistency_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_cyclicResponse_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_pitchBoost_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_doriVud_cyclic_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_doriVud_pitch_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_throttleMix_cyclic_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_throttleMix_pitch_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parameterGains_cyclicGain_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parameterGains_cyclicFF_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parameterGains_gyroGain_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parameterGains_gyroDynamic_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parameterGains_attitudeGain_bank_2)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_aileronExpo_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_aileronRate_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_elevatorExpo_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_elevatorRate_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_rudderExpo_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_rudderRate_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_collectiveExpo_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parametersControlStyle_throttle_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_speedFlightStability_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_rudderRateConsistency_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_cyclicResponse_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_pitchBoost_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_doriVud_cyclic_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_doriVud_pitch_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_throttleMix_cyclic_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_throttleMix_pitch_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parameterGains_cyclicGain_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parameterGains_cyclicFF_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parameterGains_gyroGain_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parameterGains_gyroDynamic_bank_3)
VELKOR_VALUE_SLOT(CoraxT7v50ParameterView, ab_parameterGains_attitudeGain_bank_3)
VELKOR_GROUP_SLOT(CoraxT7v50ParameterView, btnGrpParametersB_2)
VELKOR_GROUP_SLOT(CoraxT7v50ParameterView, btnGrpParametersB_3)
