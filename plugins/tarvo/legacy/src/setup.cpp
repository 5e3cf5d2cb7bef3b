/*
 * Binds the boxes and buttons of a setup page to the device's parameter ids and leaves most
 * reading and writing to m_points. The constructor registers the points, the custom values and the
 * write check; init() then asks the device for the definitions. Reported values come in through
 * valueChanged(), and the user's choices go out through the slots. Two matters are handled here:
 * the swashplate mixer, whose seven values are edited in one dialog and sent together, and the
 * rudder servo's timing, where a frequency too high for the chosen pulse is lowered before
 * anything else is written.
 */
#include <Tarvo/setup.h>

#include <Tarvo/customswashmix.h>
#include <Tarvo/tarvofblapp.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkordevice.h>

#include "ui_setup.h"

#include <QPointer>
#include <QTimer>

namespace {

// The parameters of the older firmware's setup menu.
// A plain enum: lupdate loses the texts of a file whose enum names its
// underlying type.
enum ParameterId {
    SwashFrequencyChoice = 110,
    SwashFrequencyCustom = 111,
    SwashDirection1 = 114,
    SwashDirection2 = 115,
    SwashDirection3 = 116,
    MixingChoice = 135,
    MixType = 136,
    MixAngle1 = 137,
    MixAngle2 = 138,
    MixAngle3 = 139,
    MixRatio1 = 140,
    MixRatio2 = 141,
    MixRatio3 = 142,
    RudderFrequencyChoice = 146,
    RudderFrequencyCustom = 147,
    RudderPulseChoice = 148,
    RudderPulseCustom = 149,
    Orientation = 186,
    SwashGyro1 = 187,
    SwashGyro2 = 188,
    TailGyro = 189,
    GovernorMode = 247
};

// What the custom mixer's type is stored as.
constexpr int StoredECCPM = 7;
// Read back, any type other than StoredECCPM opens the dialog as mCCPM, so this value matters for
// writing only.
constexpr int StoredMCCPM = 4;
// The "50 Hz*" preset, which fits every pulse the presets have.
constexpr int SafeFrequencyChoice = 1;

// Pulse in microseconds for a stored choice. Choice 0 stands for the custom value, and a choice
// not listed counts as 1520.
int pulseOf(int choice, int custom)
{
    switch (choice) {
    case 0:
        return custom;
    case 1:
        return 960;
    case 2:
        return 760;
    default:
        return 1520;
    }
}

// Frequency in Hz for a stored choice, with 0 for the custom value. Choice 1, which is
// SafeFrequencyChoice, has no case of its own: it gets its 50 from the default, as an unknown
// choice does.
int frequencyOf(int choice, int custom)
{
    switch (choice) {
    case 0:
        return custom;
    case 2:
        return 165;
    case 3:
        return 270;
    case 4:
        return 333;
    case 5:
        return 560;
    default:
        return 50;
    }
}

} // namespace

// m_device is null when there is no device or it is of another class. The page is built all the
// same, and m_points then neither reads nor writes.
Setup::Setup(VelkorDevice *device)
    : VelkorView(device)
    , m_device(qobject_cast<TarvoFblApp *>(device))
    , ui(std::make_unique<Ui::SetupWidget>())
    , m_points(this, m_device)
{
    ui->setupUi(this);
    setIcon(QIcon(QStringLiteral(":/Tarvo/Resources/png/mid/gear_64.png")));
    TarvoMenuPoints::usePlainPopups({ui->setupA_id, ui->setupB_id, ui->setupC_id, ui->setupD_id,
                                     ui->setupF_id, ui->setupH_id, ui->setupI_id, ui->setupM_id,
                                     ui->setupN_id});
    ui->reducedFrequencyWarning->hide();

    // The mixer's type, angles and ratios have no box, but are requested too:
    // on_customSwashplateMixer_clicked() opens its dialog only when it can read all seven.
    m_points.setRequestIds({Orientation, SwashFrequencyChoice, SwashFrequencyCustom,
                            RudderPulseChoice, RudderPulseCustom, RudderFrequencyChoice,
                            RudderFrequencyCustom, TailGyro, MixingChoice, MixType, MixAngle1,
                            MixAngle2, MixAngle3, MixRatio1, MixRatio2, MixRatio3,
                            SwashDirection1, SwashDirection2, SwashDirection3, SwashGyro1,
                            SwashGyro2, GovernorMode});
    using Point = TarvoMenuPoints::Point;
    m_points.addPoint(Point::single(ui->setupA_id, Orientation));
    m_points.addPoint(Point::single(ui->setupB_id, SwashFrequencyChoice));
    m_points.addPoint(Point::single(ui->setupC_id, RudderPulseChoice));
    m_points.addPoint(Point::single(ui->setupD_id, RudderFrequencyChoice));
    // Any direction but -1 is the normal one.
    m_points.addPoint(Point::combined(ui->setupF_id, {TailGyro}, {{1}, {-1}}, 0));
    m_points.addPoint(Point::single(ui->setupH_id, MixingChoice));
    // Servo 1's direction is the reference: always normal.
    m_points.addPoint(Point::combined(ui->setupI_id,
                                      {SwashDirection1, SwashDirection2, SwashDirection3},
                                      {{1, -1, -1}, {1, 1, -1}, {1, -1, 1}, {1, 1, 1}},
                                      TarvoMenuPoints::KeepShown));
    // Item by item as the texts read: first gyro | second gyro.
    m_points.addPoint(Point::combined(ui->setupM_id, {SwashGyro1, SwashGyro2},
                                      {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}},
                                      TarvoMenuPoints::KeepShown));
    m_points.addPoint(Point::single(ui->setupN_id, GovernorMode));

    // One object is filled three times, and a field not set again keeps its last value: the rudder
    // frequency takes its Hz formats and unit from the swash frequency above it. The pulse
    // therefore has to replace formats and unit as well.
    TarvoMenuPoints::Custom custom;
    custom.id = SwashFrequencyCustom;
    custom.button = ui->swashServoFrequencyCustomVal;
    custom.box = ui->setupB_id;
    custom.itemFormat = tr("%1 Hz (Custom Value)");
    custom.buttonFormat = tr("%1 Hz");
    custom.caption = QStringLiteral("Swashservo Custom Frequency");
    custom.unit = tr("Hz");
    m_points.addCustom(custom);
    custom.id = RudderFrequencyCustom;
    custom.button = ui->rudderServoFrequencyCustomVal;
    custom.box = ui->setupD_id;
    custom.caption = QStringLiteral("Rudderservo Custom Frequency");
    m_points.addCustom(custom);
    custom.id = RudderPulseCustom;
    custom.button = ui->rudderServoPulseCustomVal;
    custom.box = ui->setupC_id;
    custom.itemFormat = tr("%1 us (Custom Value)");
    custom.buttonFormat = tr("%1 us");
    custom.caption = QStringLiteral("Rudderservo Custom Center Pulse Width");
    custom.unit = tr("us");
    m_points.addCustom(custom);

    m_points.addGated(ui->setupN_id, TarvoProtocol::FeatureGovernor);
    // A result of true tells m_points to leave the write alone, because it was dropped or already
    // done here. Ids other than the four rudder ones pass unchecked.
    m_points.setWriteCheck([this](quint16 id, int value) {
        switch (id) {
        case RudderFrequencyChoice:
        case RudderFrequencyCustom:
        case RudderPulseChoice:
        case RudderPulseCustom:
            return rudderTimingConflict(id, value);
        default:
            return false;
        }
    });
    m_points.reportRefusals();

    // Connected last, when the points that show the values are registered.
    if (m_device)
        connect(m_device, &TarvoFblApp::valueChanged, this, &Setup::valueChanged);
    if (device)
        menuLayers = device->viewModel();
}

Setup::~Setup() = default;

void Setup::init()
{
    m_points.init();
}

// Ids that no point or custom value has change nothing on the page, so the device's signal needs
// no filter.
void Setup::valueChanged(ushort id, int value)
{
    m_points.show(id, value);
}

// Like the other on_ slots, this one is connected by setupUi() through its name: renaming the box
// or the slot breaks the connection without a compile error. Values shown by m_points arrive with
// the box's signals blocked and do not come back through here.
void Setup::on_setupA_id_currentIndexChanged(int index)
{
    m_points.choose(ui->setupA_id, index);
}

void Setup::on_setupB_id_currentIndexChanged(int index)
{
    m_points.choose(ui->setupB_id, index);
}

void Setup::on_swashServoFrequencyCustomVal_clicked()
{
    m_points.editCustom(SwashFrequencyCustom);
}

void Setup::on_setupC_id_currentIndexChanged(int index)
{
    m_points.choose(ui->setupC_id, index);
}

void Setup::on_rudderServoPulseCustomVal_clicked()
{
    m_points.editCustom(RudderPulseCustom);
}

// The choice passes the write check, so with a long pulse the device may get a lower frequency
// than the one picked.
void Setup::on_setupD_id_currentIndexChanged(int index)
{
    m_points.choose(ui->setupD_id, index);
}

void Setup::on_rudderServoFrequencyCustomVal_clicked()
{
    m_points.editCustom(RudderFrequencyCustom);
}

// Item 0 writes 1 to TailGyro and item 1 writes -1, as listed in the constructor.
void Setup::on_setupF_id_currentIndexChanged(int index)
{
    m_points.choose(ui->setupF_id, index);
}

void Setup::on_setupH_id_currentIndexChanged(int index)
{
    m_points.choose(ui->setupH_id, index);
}

// Does nothing unless the device is connected and all seven values are known. They come back in
// the order of the id list: v[0] is the type, v[1] to v[3] are the angles, v[4] to v[6] the
// ratios.
void Setup::on_customSwashplateMixer_clicked()
{
    QVector<int> v;
    if (!m_points.editableValues(
            {MixType, MixAngle1, MixAngle2, MixAngle3, MixRatio1, MixRatio2, MixRatio3}, v))
        return;
    // exec() runs an event loop in which the page may be destroyed, and the dialog, being its
    // child, with it. Both pointers are therefore tested before a member or the dialog is used
    // again.
    const QPointer<Setup> self(this);
    const QPointer<CustomSwashMix> dialog = new CustomSwashMix(
        v[0] == StoredECCPM ? CustomSwashMix::eCCPM : CustomSwashMix::mCCPM, v[1], v[2], v[3],
        v[4], v[5], v[6], this);
    const int result = dialog->exec();
    if (!self || !dialog)
        return;
    // Read out before the dialog is deleted. After a cancel the map is simply dropped.
    QMap<quint16, qint32> values;
    values.insert(MixType,
                  dialog->mixingType() == CustomSwashMix::mCCPM ? StoredMCCPM : StoredECCPM);
    values.insert(MixAngle1, dialog->angle(CustomSwashMix::Servo1));
    values.insert(MixAngle2, dialog->angle(CustomSwashMix::Servo2));
    values.insert(MixAngle3, dialog->angle(CustomSwashMix::Servo3));
    values.insert(MixRatio1, dialog->ratio(CustomSwashMix::Servo1));
    values.insert(MixRatio2, dialog->ratio(CustomSwashMix::Servo2));
    values.insert(MixRatio3, dialog->ratio(CustomSwashMix::Servo3));
    delete dialog;
    if (result == QDialog::Accepted && m_device)
        m_device->setValues(values);
}

// One choice writes three parameters: item 1, for example, sends 1, 1 and -1 to the directions of
// servos 1 to 3.
void Setup::on_setupI_id_currentIndexChanged(int index)
{
    m_points.choose(ui->setupI_id, index);
}

void Setup::on_setupM_id_currentIndexChanged(int index)
{
    m_points.choose(ui->setupM_id, index);
}

void Setup::on_setupN_id_currentIndexChanged(int index)
{
    m_points.choose(ui->setupN_id, index);
}

// Checks the rudder settings as they would be with value in place of id's present one. The frame
// must hold the pulse and 1000 us more: a pulse of 1520 allows 1000000 / 2520 = 396 Hz, so 333
// passes and 560 does not, while 760 allows 568 and takes both. Returns true when the caller must
// not write.
bool Setup::rudderTimingConflict(ushort id, int value)
{
    QMap<quint16, int> v;
    for (quint16 other : {RudderFrequencyChoice, RudderFrequencyCustom, RudderPulseChoice,
                          RudderPulseCustom}) {
        // If one of the other three values is not known yet, the check cannot be made and the
        // write is dropped. A missing device ends here too, so m_device can be used below.
        int held = 0;
        if (other == id)
            held = value;
        else if (!m_points.imageValue(other, held))
            return true;
        v.insert(other, held);
    }
    const int pulse = pulseOf(v[RudderPulseChoice], v[RudderPulseCustom]);
    // No frame fits a pulse this short: nothing is written.
    if (pulse <= -1000) {
        showReducedFrequencyWarning();
        return true;
    }
    const int frequency = frequencyOf(v[RudderFrequencyChoice], v[RudderFrequencyCustom]);
    // The divisor is at least 1, since pulses of -1000 and below have returned already. The
    // division rounds down, so the limit itself still fits.
    const int limit = 1000000 / (pulse + 1000);
    if (frequency <= limit)
        return false;
    // Lower the frequency first, so the servo never runs a frame shorter
    // than its pulse; then what the user asked for besides, so that screen
    // and device agree.
    if (v[RudderFrequencyChoice] == 0) {
        // With a custom 500 Hz and a pulse going from 760 to 1520, 396 is written here. If the
        // user has just switched to the custom frequency, that choice follows, once the value
        // behind it fits.
        m_device->setValue(RudderFrequencyCustom, limit);
        if (id == RudderFrequencyChoice)
            m_device->setValue(RudderFrequencyChoice, 0);
    } else {
        m_device->setValue(RudderFrequencyChoice, SafeFrequencyChoice);
    }
    // A new pulse goes out last, when the frequency already suits it. These writes go straight to
    // the device and do not run the check again.
    if (id == RudderPulseChoice || id == RudderPulseCustom)
        m_device->setValue(id, value);
    showReducedFrequencyWarning();
    return true;
}

void Setup::showReducedFrequencyWarning()
{
    ui->reducedFrequencyWarning->show();
    // The label is the timer's context object, so the call is dropped if the page goes before the
    // time is up.
    QTimer::singleShot(WarningMs, ui->reducedFrequencyWarning, &QWidget::hide);
}
