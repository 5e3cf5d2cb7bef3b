#include <Tarvo/tarvoanalyzerdata.h>

#include <TQCore/tqbytereader.h>

namespace {

quint32 uint32At(const TQByteReader &bytes, int index)
{
    return (quint32(bytes.uint16At(index)) << 16) | bytes.uint16At(index + 2);
}

// Event types: one bit each. A plain enum: lupdate skips the texts that
// follow an enum with a declared underlying type.
enum EventType {
    BootEvent = 0x01,
    BootError = 0x02,
    AttitudeAngle = 0x04,
    AttitudeState = 0x08,
    GovernorSetting = 0x10,
    GovernorError = 0x20,
    BankOrGyro = 0x40,
    ThrottleWarning = 0x80
};

// The governor packs its number into the low 13 bits and says what it is
// in bits 13 and 14.
constexpr quint16 GovernorRpmBit = 0x2000;
constexpr quint16 GovernorThrottleBit = 0x4000;
constexpr quint16 GovernorNumberMask = 0x1FFF;
constexpr quint16 BankSwitchBit = 0x1000;
// The gyro's gain is off within +-11.
constexpr int GyroActiveGain = 12;

} // namespace

QString TarvoEventLog::attitudeState(quint16 u)
{
    if (u & 0x8000) {
        switch ((u >> 4) & 0xF) {
        case 1:
            return tr("ATTITUDE: not positioned correctly");
        case 2:
            return tr("ATTITUDE: release cyclic!");
        case 4:
            return tr("ATTITUDE: heli flying");
        case 8:
            return tr("ATTITUDE: wrong collective position!");
        default:
            return QString();
        }
    }
    if (!(u & 0x0080))
        return QString();
    switch (u & 0xF) {
    case 2:
        return tr("ATTITUDE: not in rest position");
    case 4:
        return tr("ATTITUDE: heli moved");
    case 8:
        return tr("ATTITUDE: heli shaking");
    default:
        return QString();
    }
}

QString TarvoEventLog::timeText(quint32 milliseconds)
{
    const quint32 rest = milliseconds % 60000;
    return QStringLiteral("%1m %2.%3s")
        .arg(milliseconds / 60000)
        .arg(rest / 1000)
        .arg(rest % 1000, 3, 10, QLatin1Char('0'));
}

TarvoEventLog::Row TarvoEventLog::describe(quint32 time, quint8 type, quint16 u, bool &pitchNext)
{
    const qint16 s = qint16(u);
    Row row;
    row.time = time;
    const auto number = [](int value) { return QString::number(value); };
    switch (type) {
    case BootEvent:
        switch (s) {
        case 0:
            row.event = tr("Device booting!");
            break;
        case 1:
            row.event = tr("Starting sensor init.");
            break;
        case 2:
            row.event = tr("Waiting for receiver.");
            break;
        default:
            row.event = tr("Unknown boot event.");
            break;
        }
        break;
    case BootError:
        row.event = tr("BOOT error!");
        row.data = number(s);
        break;
    case AttitudeAngle:
        row.event = pitchNext ? tr("ATTITUDE: Pitch angle") : tr("ATTITUDE: Roll angle");
        row.data = number(s);
        pitchNext = !pitchNext;
        break;
    case AttitudeState:
        row.event = attitudeState(u);
        break;
    case GovernorSetting:
        if (s > 0 && (u & GovernorRpmBit)) {
            row.event = tr("GOVERNOR: Set RPM");
            row.data = number(u & GovernorNumberMask);
        } else if (s > 0 && (u & GovernorThrottleBit)) {
            row.event = tr("GOVERNOR: Minimum Throttle");
            row.data = number(u & GovernorNumberMask);
        } else if (s < 0) {
            row.event = tr("GOVERNOR: Minimum Throttle");
            row.data = number(s);
        }
        break;
    case GovernorError:
        if (u & GovernorRpmBit) {
            row.event = tr("GOVERNOR: Could not reach RPM!");
            row.data = number(u & GovernorNumberMask);
        } else if (u & GovernorThrottleBit) {
            row.event = tr("GOVERNOR: Set RPM too high!");
            row.data = number(u & GovernorNumberMask);
        } else {
            row.event = tr("GOVERNOR: Error! Sensor signal lost!");
        }
        break;
    case BankOrGyro:
        if (s > 0 && (u & BankSwitchBit)) {
            row.event = tr("BANK SWITCH: Current bank");
            row.data = number(u & 0xF);
        } else if (s >= GyroActiveGain) {
            row.event = tr("GYRO: HeadingLock");
            row.data = number(s);
        } else if (s <= -GyroActiveGain) {
            row.event = tr("GYRO: Rate mode");
            row.data = number(s);
        } else {
            row.event = tr("GYRO: OFF!");
        }
        break;
    case ThrottleWarning:
        row.event = tr("THROTTLE: Warning! Throttle high.");
        row.data = number(s);
        break;
    default:
        break;
    }
    return row;
}

QList<TarvoEventLog::Row> TarvoEventLog::decodeBatch(const QByteArray &batch, bool &pitchNext)
{
    QList<Row> rows;
    const TQByteReader bytes(batch);
    for (int offset = 0; bytes.has(offset, EntrySize); offset += EntrySize) {
        const quint32 time = uint32At(bytes, offset);
        // A time of 0 marks an entry the device has not written.
        if (time == 0)
            continue;
        rows << describe(time, bytes.byteAt(offset + 4), bytes.uint16At(offset + 5), pitchNext);
    }
    return rows;
}

bool TarvoEventLog::isEndRecord(const QByteArray &reply)
{
    return reply.size() == EndRecordSize;
}

quint32 TarvoEventLog::uptime(const QByteArray &endRecord)
{
    return uint32At(TQByteReader(endRecord), UptimeOffset);
}

TarvoSpectrumAssembler::Result TarvoSpectrumAssembler::take(const QByteArray &reply,
                                                            int widgetInterval)
{
    const TQByteReader bytes(reply);
    if (bytes.size() == CountReplySize) {
        const quint16 count = bytes.uint16At(0);
        if (count > MaxSamples)
            return CountRefused;
        m_announced = count;
        return CountTaken;
    }
    if (bytes.size() != BlockReplySize)
        return Unusable;
    if (widgetInterval != m_announced)
        return Mismatch;
    const int index = bytes.byteAt(0);
    const int first = index * BlockSamples;
    if (first >= m_announced)
        return BlockDropped;
    if (index == 0)
        m_buffer = QVector<qint16>(m_announced, 0);
    else if (m_buffer.isEmpty())
        return BlockDropped;
    const int end = qMin(first + BlockSamples, int(m_buffer.size()));
    for (int position = first; position < end; ++position)
        m_buffer[position] = bytes.int16At(1 + 2 * (position - first));
    if (m_announced / BlockSamples != index + 1)
        return BlockStored;
    m_complete = m_buffer;
    m_buffer = QVector<qint16>();
    return SpectrumComplete;
}

quint16 TarvoSpectrumAssembler::announced() const
{
    return m_announced;
}

bool TarvoSpectrumAssembler::hasBuffer() const
{
    return !m_buffer.isEmpty();
}

QVector<qint16> TarvoSpectrumAssembler::takeSpectrum()
{
    QVector<qint16> spectrum;
    spectrum.swap(m_complete);
    return spectrum;
}

void TarvoSpectrumAssembler::reset()
{
    m_announced = 0;
    m_buffer = QVector<qint16>();
    m_complete = QVector<qint16>();
}
