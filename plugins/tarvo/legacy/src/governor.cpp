/*
 * Shows and writes the signal divider and the main gear ratio of the governor. The divider and the
 * custom ratio go through TarvoMenuPoints. Parameter 249 is handled here, because its one number
 * encodes both the mode and the items of two combo boxes: showGearRatio() splits it into the
 * controls and writeGearRatio() puts it together again. The controls' slots write to the device,
 * so code that sets them for display has to block their signals first.
 */
#include <Tarvo/governor.h>

#include <Tarvo/tarvofblapp.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>

#include "ui_governor.h"

#include <QSignalBlocker>

namespace {

// A plain enum: lupdate loses the texts of a file whose enum names its
// underlying type.
enum ParameterId { SignalDivider = 248, GearRatio = 249, CustomGearRatio = 270 };

// The encodings of 249: custom mode 700 + GH x 5, a preset from 800 on.
constexpr int CustomBase = 700;
constexpr int CustomLast = 799;
// Item 0 of the hundreds box stands for 8, and each item of the fraction box for a step of 5:
// items 3 and 4 make (3 + 8) * 100 + 4 * 5 = 1120.
constexpr int FirstPresetHundreds = 8;
constexpr int FractionStep = 5;

} // namespace

Governor::Governor(VelkorDevice *device)
    : VelkorView(device)
    , m_device(qobject_cast<TarvoFblApp *>(device))
    , ui(std::make_unique<Ui::GovernorWidget>())
    , m_points(this, m_device)
{
    ui->setupUi(this);
    setIcon(QIcon(QStringLiteral(":/Tarvo/Resources/png/mid/meter_64.png")));
    TarvoMenuPoints::usePlainPopups({ui->signalDivider_id, ui->parameterF_id, ui->parameterGH_id});

    m_points.setRequestIds({SignalDivider, GearRatio, CustomGearRatio});
    // The divider runs from 1: item 0 is 1.
    m_points.addPoint(TarvoMenuPoints::Point::single(ui->signalDivider_id, SignalDivider, 1));
    TarvoMenuPoints::Custom custom;
    custom.id = CustomGearRatio;
    custom.button = ui->ratioCustomVal;
    custom.caption = QStringLiteral("Custom Main Gear Ratio");
    custom.unit = QStringLiteral(":1");
    // The raw ratio is in hundredths: 1050 shows as 10.50.
    custom.divisor = 100.0;
    custom.decimals = 2;
    m_points.addCustom(custom);
    m_points.addGated(this, TarvoProtocol::FeatureGovernor);
    m_points.reportRefusals();

    if (m_device)
        connect(m_device, &TarvoFblApp::valueChanged, this, &Governor::valueChanged);
    if (device)
        menuLayers = device->viewModel();
}

Governor::~Governor() = default;

void Governor::init()
{
    m_points.init();
}

void Governor::valueChanged(ushort id, int value)
{
    // The helper also hears of the gear ratio's value, read back after a
    // refusal.
    m_points.show(id, value);
    if (id == GearRatio)
        showGearRatio(value);
}

void Governor::showGearRatio(int value)
{
    // Without the blockers setChecked() would run a toggled slot, which would write a ratio made
    // from boxes that do not show the new value yet.
    const QSignalBlocker preset(ui->gearRatioPreset);
    const QSignalBlocker custom(ui->gearRatioCustom);
    const bool isCustom = value >= CustomBase && value <= CustomLast;
    (isCustom ? ui->gearRatioCustom : ui->gearRatioPreset)->setChecked(true);
    // 1120 gives item 1120 / 100 - 8 = 3 and fraction item 20 / 5 = 4. 735 lies in the custom
    // range, so the hundreds box shows item 0 and the fraction item 7. A remainder between two
    // steps shows the lower one.
    TarvoMenuPoints::showIndex(ui->parameterF_id,
                               isCustom ? 0 : value / 100 - FirstPresetHundreds);
    TarvoMenuPoints::showIndex(ui->parameterGH_id, (value % 100) / FractionStep);
}

void Governor::setGearRatioPreset()
{
    writeGearRatio(false);
}

void Governor::writeGearRatio(bool custom)
{
    const int hundreds = ui->parameterF_id->currentIndex();
    const int fraction = ui->parameterGH_id->currentIndex();
    // An index of -1 means that no item is selected. Custom mode does not use the hundreds box, so
    // there only the fraction has to be valid.
    if (fraction < 0 || (!custom && hundreds < 0))
        return;
    const int value = custom ? CustomBase + fraction * FractionStep
                             : (hundreds + FirstPresetHundreds) * 100 + fraction * FractionStep;
    // setGearRatioPreset() can get here while custom mode is still checked. The button is switched
    // with its signals blocked, as its slot would otherwise write the ratio a second time.
    if (!custom && !ui->gearRatioPreset->isChecked()) {
        const QSignalBlocker blocker(ui->gearRatioPreset);
        ui->gearRatioPreset->setChecked(true);
    }
    m_points.write(GearRatio, value);
}

void Governor::on_signalDivider_id_currentIndexChanged(int index)
{
    m_points.choose(ui->signalDivider_id, index);
}

void Governor::on_gearRatioPreset_toggled(bool checked)
{
    // The button that loses its check writes nothing; the one that gains it does the write for a
    // change of mode.
    if (checked)
        writeGearRatio(false);
}

void Governor::on_parameterF_id_currentIndexChanged(int)
{
    writeGearRatio(ui->gearRatioCustom->isChecked());
}

void Governor::on_parameterGH_id_currentIndexChanged(int)
{
    writeGearRatio(ui->gearRatioCustom->isChecked());
}

void Governor::on_gearRatioCustom_toggled(bool checked)
{
    if (checked)
        writeGearRatio(true);
}

void Governor::on_ratioCustomVal_clicked()
{
    m_points.editCustom(CustomGearRatio);
}
