#include "zr5400setup.h"

#include ZR5400_SETUP_FORM

#include "zr5400app.h"
#include "zr5400binding.h"
#include "zr5400writeset.h"

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorviewmodel.h>
#include <Velkor/velkorwizard.h>

#include <TQWidgets/tqappbutton.h>
#include <TQWidgets/tqswashplate_v2.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <optional>

namespace {

// Step A: the mounting, flat (0) or upright (1).
constexpr quint16 Orientation = 0x107C;
constexpr int OrientationCount = 2;

// Steps B to D: the servos' update rates and the rudder servo's pulse.
constexpr quint16 SwashRatePreset = 0x1000;
constexpr quint16 SwashRate = 0x1004;
constexpr quint16 RudderRatePreset = 0x1058;
constexpr quint16 RudderRate = 0x105C;
constexpr quint16 RudderPulsePreset = 0x1060;
constexpr quint16 RudderPulse = 0x1064;
// The rudder rate a servo of any pulse but the narrow one takes.
constexpr int RudderRateCap = 333;

// Step H: the swashplate.
constexpr quint16 SwashType = 0x1040;
constexpr quint16 SwashMixing = 0x1044;
constexpr quint16 ServoAngle[3] = {0x1048, 0x1049, 0x104A};
constexpr quint16 ServoRatio[3] = {0x1050, 0x1051, 0x1052};
constexpr int TypeCustom = 0;

// The centre pulse in microseconds that a preset of 0x1060 stands for.
int rudderPulseOf(int preset)
{
    switch (preset) {
    case 1:
        return 960;
    case 2:
        return VelkorWizardRules::NarrowPulse;
    case 3:
        return 1520;
    default:
        return 0;
    }
}

// The angles CH2 and CH3 keep from CH1 on a preset type; a type without
// mixing (and any the list does not offer) moves all three together.
std::pair<int, int> presetOffsets(int type)
{
    switch (type) {
    case 2:
        return {90, 270};
    case 3:
        return {120, 240};
    case 5:
        return {135, 225};
    default:
        return {0, 0};
    }
}

int degrees(int angle)
{
    return ((angle % 360) + 360) % 360;
}

} // namespace

ZR5400Setup::ZR5400Setup(ZR5400App *device)
    : VelkorView(device)
    , m_device(device)
    , ui(new Ui::ZR5400SetupWidget)
    , m_binding(new VelkorParameterBinding(ZR5400Binding::device(device),
                                           VelkorParameterBinding::PageSlots, this))
    , m_geometry(new ZR5400WriteSet(device, this))
    , m_presets(m_binding)
    , m_model(new VelkorViewModel(this))
{
    ui->setupUi(this);
    m_steps.setStack(this, ui->stackedWidget);
    menuLayers = m_model;

    const QList<QLabel *> titles = {
        ui->lbl_setupA_topic, ui->lbl_setupB_topic, ui->lbl_setupC_topic, ui->lbl_setupD_topic,
        ui->lbl_setupE_topic, ui->lbl_setupF_topic, ui->lbl_setupG_topic, ui->lbl_setupH_topic,
        ui->lbl_setupI_topic, ui->lbl_setupJ_topic, ui->lbl_setupK_topic, ui->lbl_setupL_topic,
        ui->lbl_setupM_topic, ui->lbl_setupN_topic};
    for (QLabel *title : titles)
        m_model->appendItem(new VelkorViewItem(this, title->text()));

    // The preset lists; the rudder pulse's rows light by pulse width, as
    // the form draws them, not by value.
    m_presets.add(SwashRatePreset, ui->btnGrp_setupB);
    m_presets.add(RudderPulsePreset, ui->btnGrp_setupC, nullptr, nullptr, ZR5400PresetList::LedsOfForm);
    m_presets.add(RudderRatePreset, ui->btnGrp_setupD);
    m_presets.add(SwashType, ui->btnGrp_setupG2);
    m_binding->addGroup(SwashMixing, ui->btnGrp_setupG, VelkorParameterBinding::KeepChecked);
    // Directions: shown by showDirection, written through the binding.
    m_binding->addGroup(0x1010, ui->buttonGroup_3);
    m_binding->addGroup(0x1011, ui->buttonGroup_2);
    m_binding->addGroup(0x1012, ui->buttonGroup);
    m_binding->addGroup(0x1080, ui->buttonGroup_4);
    m_binding->addGroup(0x1084, ui->buttonGroup_5);
    m_binding->addGroup(0x1088, ui->btnGrp_setupF);
    m_binding->addGroup(0x108C, ui->btnGrp_piroOpt);

    m_binding->addButton(SwashRate, ui->ab_swashFrequency);
    m_binding->addButton(0x1018, ui->ab_setupH_ch1);
    m_binding->addButton(0x1019, ui->ab_setupH_ch2);
    m_binding->addButton(0x101A, ui->ab_setupH_ch3);
    m_binding->addButton(RudderRate, ui->ab_rudderFrequency);
    m_binding->addButton(RudderPulse, ui->ab_rudderPulse);
    m_binding->addButton(0x106C, ui->ab_setupEF_servo_left);
    m_binding->addButton(0x1070, ui->ab_setupEF_servo_right);
    m_binding->addButton(0x10A8, ui->ab_setupL);
    m_binding->addButton(0x1118, ui->ab_setupK_pitch_negativ);
    m_binding->addButton(0x111C, ui->ab_setupK_pitch_positiv);
    m_binding->addButton(ServoAngle[0], ui->ab_setupG_servoCH1_angle);
    m_binding->addButton(ServoAngle[1], ui->ab_setupG_servoCH2_angle);
    m_binding->addButton(ServoAngle[2], ui->ab_setupG_servoCH3_angle);
    m_binding->addButton(ServoRatio[0], ui->ab_setupG_servoCH1_ratio);
    m_binding->addButton(ServoRatio[1], ui->ab_setupG_servoCH2_ratio);
    m_binding->addButton(ServoRatio[2], ui->ab_setupG_servoCH3_ratio);

    // The phasing has no parameter of its own: its range is the form's.
    ui->ab_setupG_2->setMin(ui->ab_setupG_2->property("value_min").toInt());
    ui->ab_setupG_2->setMax(ui->ab_setupG_2->property("value_max").toInt());
    // Until the device says otherwise the rudder pulse is the normal one,
    // which leaves out the 560 Hz rate.
    ui->rb_setupD_560Hz->setEnabled(false);

    const QString pictures = QLatin1String(ZR5400Build::OrientationPictures);
    m_orientationPictures = {QPixmap(pictures + QLatin1String("hor_front.png")),
                             QPixmap(pictures + QLatin1String("vert_front.png"))};
    m_orientationTexts = {tr("<html>horizontal</html>"), tr("<html>vertical</html>")};
    showOrientation(0);

    // The widgets follow the controller's answers to the writes and to the
    // writes putting the geometry back; the user learns why.
    connect(m_geometry, &ZR5400WriteSet::refused, this, &ZR5400Setup::tellRefused);
}

ZR5400Setup::~ZR5400Setup()
{
    delete ui;
}

QString ZR5400Setup::orientationText(int entry) const
{
    return m_orientationTexts.at(VelkorWizardRules::orientationIndex(entry, OrientationCount));
}

void ZR5400Setup::nextStep()
{
    m_steps.nextStep();
}

void ZR5400Setup::previousStep()
{
    m_steps.previousStep();
}

void ZR5400Setup::update(const QVariant &data)
{
    m_steps.update(data);
}

void ZR5400Setup::valueChanged(ushort id, int value)
{
    switch (id) {
    case Orientation:
        showOrientation(VelkorWizardRules::orientationIndex(value, OrientationCount));
        return;
    case 0x1010:
        showDirection(ui->buttonGroup_3, value);
        return;
    case 0x1011:
        showDirection(ui->buttonGroup_2, value);
        return;
    case 0x1012:
        showDirection(ui->buttonGroup, value);
        return;
    case 0x1080:
        showDirection(ui->buttonGroup_4, value);
        return;
    case 0x1084:
        showDirection(ui->buttonGroup_5, value);
        return;
    case 0x1088:
        showDirection(ui->btnGrp_setupF, value);
        return;
    case 0x108C:
        showDirection(ui->btnGrp_piroOpt, value);
        return;
    default:
        break;
    }
    m_binding->showValue(id, value);
    if (id == RudderPulsePreset) {
        const int maximum = VelkorWizardRules::rudderRateMaximum(rudderPulseOf(value), RudderRateCap);
        ui->rb_setupD_560Hz->setEnabled(maximum > RudderRateCap);
        // The rate shown is clamped to the new bound and never written.
        m_binding->forceMaximum(RudderRate, maximum);
        const QSignalBlocker blocker(ui->ab_rudderFrequency);
        ui->ab_rudderFrequency->setMax(maximum);
    } else if (id == SwashType) {
        showSwashType();
    } else if (id == ServoAngle[0]) {
        if (ui->ab_setupG_2->getValue() != value) {
            const QSignalBlocker blocker(ui->ab_setupG_2);
            ui->ab_setupG_2->setValue(value);
        }
        ui->tQSwashplat_setupG->setAngle1(value);
    } else if (id == ServoAngle[1]) {
        ui->tQSwashplat_setupG->setAngle2(value);
    } else if (id == ServoAngle[2]) {
        ui->tQSwashplat_setupG->setAngle3(value);
    } else if (id == ServoRatio[0]) {
        ui->tQSwashplat_setupG->setRatio1(value);
    } else if (id == ServoRatio[1]) {
        ui->tQSwashplat_setupG->setRatio2(value);
    } else if (id == ServoRatio[2]) {
        ui->tQSwashplat_setupG->setRatio3(value);
    }
}

void ZR5400Setup::definitionChanged(ushort id, int min, int max, int def)
{
    // Only value buttons take a range; the binding holds exactly those and
    // the lists, whose range it does not use.
    m_binding->showDefinition(id, min, max, def);
}

void ZR5400Setup::showDirection(QButtonGroup *group, int value)
{
    // 1 is normal; the controller takes every other value as inverted.
    const QList<QAbstractButton *> buttons = group->buttons();
    for (QAbstractButton *button : buttons) {
        const bool normal = button->property("value").toInt() == 1;
        if (normal == (value == 1)) {
            const QSignalBlocker blocker(button);
            button->setChecked(true);
        }
    }
}

void ZR5400Setup::showSwashType()
{
    // Without mixing every servo moves alone: no phasing to turn.
    ui->ab_setupG_2->setEnabled(!ui->rb_setupG_noMix_2->isChecked());
}

void ZR5400Setup::showOrientation(int entry)
{
    const int index = VelkorWizardRules::orientationIndex(entry, OrientationCount);
    ui->lbl_setupA_deviceOrientation_text->setText(m_orientationTexts.at(index));
    ui->lbl_setupA_deviceOrientation_pic->setPixmap(m_orientationPictures.at(index));
}

void ZR5400Setup::stepOrientation(int delta)
{
    // Plus and minus both write the other of the two mountings, counted
    // from the entry shown, so no value outside 0 and 1 ever goes out.
    int value = 0;
    if (m_device && m_device->getValue(Orientation, value))
        m_device->setValue(Orientation,
                           VelkorWizardRules::orientationStep(value, delta, OrientationCount));
    // The demo device answers nothing: its picture turns at once.
    if (m_device && m_device->isDemo()) {
        const bool vertical = ui->lbl_setupA_deviceOrientation_text->text() == m_orientationTexts.at(1);
        showOrientation(vertical ? 0 : 1);
    }
}

void ZR5400Setup::on_pb_setupA_plus_clicked()
{
    stepOrientation(1);
}

void ZR5400Setup::on_pb_setupA_minus_clicked()
{
    stepOrientation(-1);
}

void ZR5400Setup::writeCustomFirst(QButtonGroup *group, QAbstractButton *custom)
{
    // A custom value only counts on the controller while its list stands
    // on the custom entry: that goes first, so the controller runs on what
    // the screen shows.
    if (custom->isChecked())
        return;
    custom->setChecked(true);
    m_binding->userClicked(group, custom);
}

ZR5400_PRESET_SLOT(ZR5400Setup, btnGrp_setupB)

void ZR5400Setup::on_ab_swashFrequency_valueChanged(int value)
{
    writeCustomFirst(ui->btnGrp_setupB, ui->radioButton);
    m_binding->userReleased(ui->ab_swashFrequency, value);
}

ZR5400_PRESET_SLOT(ZR5400Setup, btnGrp_setupC)
VELKOR_VALUE_SLOT(ZR5400Setup, ab_rudderPulse)
ZR5400_PRESET_SLOT(ZR5400Setup, btnGrp_setupD)

void ZR5400Setup::on_ab_rudderFrequency_valueChanged(int value)
{
    writeCustomFirst(ui->btnGrp_setupD, ui->radioButton_3);
    m_binding->userReleased(ui->ab_rudderFrequency, value);
}

VELKOR_VALUE_SLOT(ZR5400Setup, ab_setupEF_servo_left)
VELKOR_VALUE_SLOT(ZR5400Setup, ab_setupEF_servo_right)
ZR5400_PRESET_SLOT(ZR5400Setup, btnGrp_setupF)
VELKOR_VALUE_SLOT(ZR5400Setup, ab_setupH_ch1)
VELKOR_VALUE_SLOT(ZR5400Setup, ab_setupH_ch2)
VELKOR_VALUE_SLOT(ZR5400Setup, ab_setupH_ch3)
ZR5400_PRESET_SLOT(ZR5400Setup, buttonGroup_3)
ZR5400_PRESET_SLOT(ZR5400Setup, buttonGroup_2)
ZR5400_PRESET_SLOT(ZR5400Setup, buttonGroup)
VELKOR_VALUE_SLOT(ZR5400Setup, ab_setupK_pitch_positiv)
VELKOR_VALUE_SLOT(ZR5400Setup, ab_setupK_pitch_negativ)
VELKOR_VALUE_SLOT(ZR5400Setup, ab_setupL)
ZR5400_PRESET_SLOT(ZR5400Setup, buttonGroup_4)
ZR5400_PRESET_SLOT(ZR5400Setup, buttonGroup_5)
ZR5400_PRESET_SLOT(ZR5400Setup, btnGrp_piroOpt)

void ZR5400Setup::on_btnExitWizard_clicked()
{
    emit backToOverview();
}

void ZR5400Setup::on_btnGrp_setupG2_buttonClicked(QAbstractButton *button)
{
    m_presets.clicked(ui->btnGrp_setupG2, button);
    showSwashType();
}

ZR5400_PRESET_SLOT(ZR5400Setup, btnGrp_setupG)

void ZR5400Setup::on_ab_setupG_2_valueChanged(int value)
{
    if (!phase(value))
        showPhasingFromImage();
}

bool ZR5400Setup::phase(int angle)
{
    // While a refused geometry is put back, the box about it is on its
    // way; the phasing stays with the controller.
    if (!m_device || m_geometry->isPuttingBack())
        return false;
    auto held = [this](quint16 id) -> std::optional<int> {
        int value = 0;
        if (m_device->getValue(id, value))
            return value;
        return std::nullopt;
    };
    const std::optional<int> type = held(SwashType);
    if (!type)
        return false;
    std::pair<int, int> offsets = presetOffsets(*type);
    if (*type == TypeCustom) {
        // Custom angles keep their layout: CH2 and CH3 turn with CH1.
        const std::optional<int> a1 = held(ServoAngle[0]);
        const std::optional<int> a2 = held(ServoAngle[1]);
        const std::optional<int> a3 = held(ServoAngle[2]);
        if (!a1 || !a2 || !a3)
            return false;
        offsets = {degrees(*a2 - *a1), degrees(*a3 - *a1)};
    }
    // The type and the three angles are one geometry: checked as a whole
    // against the image before the first write, and put back as a whole
    // when the controller refuses one, so the swashplate never stays
    // between two layouts.
    ZR5400WriteSet::Values geometry;
    if (*type != TypeCustom)
        geometry.append({SwashType, TypeCustom});
    geometry.append({ServoAngle[0], degrees(angle)});
    geometry.append({ServoAngle[1], degrees(angle + offsets.first)});
    geometry.append({ServoAngle[2], degrees(angle + offsets.second)});
    if (!m_geometry->allows(geometry))
        return false;
    if (*type != TypeCustom) {
        const QSignalBlocker blocker(ui->btnGrp_setupG2);
        ui->radioButton_4->setChecked(true);
        showSwashType();
    }
    return m_geometry->write(geometry);
}

void ZR5400Setup::showPhasingFromImage()
{
    int value = 0;
    const QSignalBlocker blocker(ui->ab_setupG_2);
    if (m_device && m_device->getValue(ServoAngle[0], value))
        ui->ab_setupG_2->setValue(value);
    if (m_device && m_device->getValue(SwashType, value)) {
        m_binding->showValue(SwashType, value);
        showSwashType();
    }
}

void ZR5400Setup::tellRefused()
{
    // Not from inside the device's answer: the box waits for the user.
    QMetaObject::invokeMethod(
        this,
        [this] {
            showMessage(QMessageBox::Warning, VelkorParameterBinding::refusedTitle(),
                        VelkorParameterBinding::refusedText());
        },
        Qt::QueuedConnection);
}

VELKOR_VALUE_SLOT(ZR5400Setup, ab_setupG_servoCH1_angle)
VELKOR_VALUE_SLOT(ZR5400Setup, ab_setupG_servoCH2_angle)
VELKOR_VALUE_SLOT(ZR5400Setup, ab_setupG_servoCH3_angle)
VELKOR_VALUE_SLOT(ZR5400Setup, ab_setupG_servoCH1_ratio)
VELKOR_VALUE_SLOT(ZR5400Setup, ab_setupG_servoCH2_ratio)
VELKOR_VALUE_SLOT(ZR5400Setup, ab_setupG_servoCH3_ratio)

void ZR5400Setup::on_cb_advancedSwashSetup_clicked(bool checked)
{
    ui->stackedWidget_50->setCurrentIndex(checked ? 1 : 0);
}
