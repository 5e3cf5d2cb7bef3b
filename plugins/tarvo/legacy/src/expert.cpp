/*
 * Edits four numbers and four single-bit options of the device. TarvoMenuPoints handles the
 * numbers through the Number dialog, m_flags ties each check box to its bit in one of two
 * parameter words, and valueChanged() hands every incoming value to both. The slots only pass the
 * user's action to the matching helper. The soft start box stays hidden until init() has read a
 * firmware version that offers it.
 */
#include <Tarvo/expert.h>

#include <Tarvo/tarvobinding.h>
#include <Tarvo/tarvofblapp.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorproperties.h>

#include "ui_expert.h"

namespace {

// A plain enum: lupdate loses the texts of a file whose enum names its
// underlying type.
enum ParameterId {
    OptionWord = 193,
    GovernorGain = 255,
    CollectiveFeedForward = 260,
    CyclicFeedForward = 264,
    AttitudeFeatures = 272,
    MaximumTilt = 273
};

// Equal to LevelBeforeTurnBit but in a different word: this bit belongs to OptionWord, the other
// three to AttitudeFeatures. A mask is only meaningful together with its id.
constexpr int SoftStartOffBit = 0x4;
constexpr int LevelBeforeTurnBit = 0x4;
constexpr int DisableInputBit = 0x10;
constexpr int PitchLockBit = 0x20;

} // namespace

Expert::Expert(VelkorDevice *device)
    : VelkorView(device)
    , m_device(qobject_cast<TarvoFblApp *>(device))
    , ui(std::make_unique<Ui::ExpertWidget>())
    , m_points(this, m_device)
    , m_flags(new VelkorParameterBinding(TarvoBinding::device(m_device),
                                         VelkorParameterBinding::PageSlots, this))
{
    ui->setupUi(this);
    setIcon(QIcon(QStringLiteral(":/Tarvo/Resources/png/mid/warning.png")));

    m_points.setRequestIds(
        {CollectiveFeedForward, CyclicFeedForward, GovernorGain, AttitudeFeatures, MaximumTilt});
    // The option word is not in the request list above, because init() asks for it separately and
    // only on some firmware. Naming it here still gets its refusals reported.
    m_points.addOwnIds({OptionWord});
    // One struct is reused for the four rows, so a field set for one row carries over to the next.
    // Unit, format, divisor and decimals are therefore set for the last row only; a row added
    // after it has to reset them.
    TarvoMenuPoints::Custom custom;
    custom.id = CollectiveFeedForward;
    custom.button = ui->collectiveFeedForwardCustomVal;
    custom.caption = QStringLiteral("Collective Feed Forward");
    m_points.addCustom(custom);
    custom.id = CyclicFeedForward;
    custom.button = ui->cyclicFeedForwardCustomVal;
    custom.caption = QStringLiteral("Cyclic Feed Forward");
    m_points.addCustom(custom);
    custom.id = GovernorGain;
    custom.button = ui->gainCustomVal;
    custom.caption = QStringLiteral("Gain");
    m_points.addCustom(custom);
    custom.id = MaximumTilt;
    custom.button = ui->maximumTiltCustomVal;
    custom.caption = QStringLiteral("Maximum Tilt Angle");
    custom.unit = QStringLiteral("deg");
    custom.buttonFormat = QStringLiteral("%1 deg");
    // The raw value is in tenths of a degree: 450 shows as "45.0 deg".
    custom.divisor = 10.0;
    custom.decimals = 1;
    m_points.addCustom(custom);
    m_points.addGated(ui->governor, TarvoProtocol::FeatureGovernor);
    m_points.addGated(ui->attitudeControl, TarvoProtocol::FeatureRescueBanks);
    m_points.reportRefusals();

    m_flags->addFlag(OptionWord, ui->governorBypassSoftstart, SoftStartOffBit);
    m_flags->addFlag(AttitudeFeatures, ui->attitudeLevelBeforeTurn, LevelBeforeTurnBit);
    m_flags->addFlag(AttitudeFeatures, ui->attitudeDisableInput, DisableInputBit);
    m_flags->addFlag(AttitudeFeatures, ui->attitudePitchLock, PitchLockBit);
    ui->governorBypassSoftstart->hide();

    // m_device is null when the page was given no device or one of another class; the page then
    // receives no values.
    if (m_device)
        connect(m_device, &TarvoFblApp::valueChanged, this, &Expert::valueChanged);
    if (device)
        menuLayers = device->viewModel();
}

Expert::~Expert() = default;

void Expert::init()
{
    const VelkorDevice *device = VelkorView::device();
    const uint versionMajor = device ? device->property(VelkorProperty::VersionMajor).toUInt() : 0;
    const uint versionMinor
        = versionMajor == 4 && device ? device->property(VelkorProperty::VersionMinor).toUInt() : 0;
    // The minor version is read only for major 4 and is 0 otherwise. The box therefore appears for
    // 4.2 and later minors of 4, but not for 4.1 and not for 5.3.
    m_softStart = versionMajor == 4 && versionMinor >= 2;
    m_points.init();
    ui->governorBypassSoftstart->setVisible(m_softStart);
    if (m_softStart && m_device)
        m_device->requestDefinition(OptionWord);
}

void Expert::valueChanged(ushort id, int value)
{
    // Both helpers see each value: m_flags for the bits, m_points for the numbers and for the
    // value read back after a refusal.
    m_flags->showValue(id, value);
    m_points.show(id, value);
}

void Expert::setAttitudeFeatures()
{
    // The page's own reading of the three boxes, for a caller that wants
    // the word written as shown (each box's slot writes only its own bit).
    const int word = (ui->attitudeLevelBeforeTurn->isChecked() ? LevelBeforeTurnBit : 0)
                     | (ui->attitudeDisableInput->isChecked() ? DisableInputBit : 0)
                     | (ui->attitudePitchLock->isChecked() ? PitchLockBit : 0);
    int held = 0;
    // The other bits of the word are known only from the device's image. Without it nothing is
    // written, since a guess could clear them.
    if (!m_points.imageValue(AttitudeFeatures, held))
        return;
    // Only the three bits with a box are replaced. With 0x41 held and only pitch lock checked,
    // (0x41 & ~0x34) | 0x20 gives 0x61, so 0x40 and 0x01 survive.
    const int shown = LevelBeforeTurnBit | DisableInputBit | PitchLockBit;
    m_points.write(AttitudeFeatures, (held & ~shown) | word);
}

void Expert::on_collectiveFeedForwardCustomVal_clicked()
{
    m_points.editCustom(CollectiveFeedForward);
}

void Expert::on_cyclicFeedForwardCustomVal_clicked()
{
    m_points.editCustom(CyclicFeedForward);
}

void Expert::on_gainCustomVal_clicked()
{
    m_points.editCustom(GovernorGain);
}

void Expert::on_governorBypassSoftstart_toggled(bool checked)
{
    m_flags->userToggled(ui->governorBypassSoftstart, checked);
}

void Expert::on_attitudeLevelBeforeTurn_toggled()
{
    m_flags->userToggled(ui->attitudeLevelBeforeTurn, ui->attitudeLevelBeforeTurn->isChecked());
}

void Expert::on_attitudeDisableInput_toggled()
{
    m_flags->userToggled(ui->attitudeDisableInput, ui->attitudeDisableInput->isChecked());
}

void Expert::on_attitudePitchLock_toggled()
{
    m_flags->userToggled(ui->attitudePitchLock, ui->attitudePitchLock->isChecked());
}

void Expert::on_maximumTiltCustomVal_clicked()
{
    m_points.editCustom(MaximumTilt);
}
