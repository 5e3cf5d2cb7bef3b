#include <Tarvo/tarvoanalyzerdata.h>

#include <TQCore/tqbytereader.h>

#include <QCoreApplication>

#include <iterator>

namespace {

quint32 uint32At(const TQByteReader &bytes, int index)
{
    return (quint32(bytes.uint16At(index)) << 16) | bytes.uint16At(index + 2);
}

using TarvoProtocol::EventData;
using TarvoProtocol::EventRule;

constexpr qint16 Min = -32768;
constexpr qint16 Max = 32767;

// The shared event table, type by type (attitude angles, type 4, alternate
// by the page's roll/pitch toggle and have no rule). The governor packs its
// number into the low 13 bits and says what it is in bits 13 and 14; the
// gyro's gain is off within +-11.
constexpr EventRule SharedRules[] = {
    {0x01, 0xFFFF, 0, Min, Max, QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "Device booting!"),
     EventData::None},
    {0x01, 0xFFFF, 1, Min, Max,
     QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "Starting sensor init."), EventData::None},
    {0x01, 0xFFFF, 2, Min, Max,
     QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "Waiting for receiver."), EventData::None},
    {0x01, 0, 0, Min, Max, QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "Unknown boot event."),
     EventData::None},
    {0x02, 0, 0, Min, Max, QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "BOOT error!"),
     EventData::Signed},
    // Attitude states: with bit 15 the reason in bits 4-7, else with bit 7
    // the one in bits 0-3.
    {0x08, 0x80F0, 0x8010, Min, Max,
     QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "ATTITUDE: not positioned correctly"),
     EventData::None},
    {0x08, 0x80F0, 0x8020, Min, Max,
     QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "ATTITUDE: release cyclic!"), EventData::None},
    {0x08, 0x80F0, 0x8040, Min, Max,
     QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "ATTITUDE: heli flying"), EventData::None},
    {0x08, 0x80F0, 0x8080, Min, Max,
     QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "ATTITUDE: wrong collective position!"),
     EventData::None},
    {0x08, 0x808F, 0x0082, Min, Max,
     QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "ATTITUDE: not in rest position"),
     EventData::None},
    {0x08, 0x808F, 0x0084, Min, Max,
     QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "ATTITUDE: heli moved"), EventData::None},
    {0x08, 0x808F, 0x0088, Min, Max,
     QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "ATTITUDE: heli shaking"), EventData::None},
    {0x10, 0x2000, 0x2000, 1, Max, QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "GOVERNOR: Set RPM"),
     EventData::Low13},
    {0x10, 0x4000, 0x4000, 1, Max,
     QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "GOVERNOR: Minimum Throttle"), EventData::Low13},
    {0x10, 0, 0, Min, -1, QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "GOVERNOR: Minimum Throttle"),
     EventData::Signed},
    {0x20, 0x2000, 0x2000, Min, Max,
     QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "GOVERNOR: Could not reach RPM!"),
     EventData::Low13},
    {0x20, 0x4000, 0x4000, Min, Max,
     QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "GOVERNOR: Set RPM too high!"), EventData::Low13},
    {0x20, 0, 0, Min, Max,
     QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "GOVERNOR: Error! Sensor signal lost!"),
     EventData::None},
    {0x40, 0x1000, 0x1000, 1, Max,
     QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "BANK SWITCH: Current bank"), EventData::Low4},
    {0x40, 0, 0, 12, Max, QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "GYRO: HeadingLock"),
     EventData::Signed},
    {0x40, 0, 0, Min, -12, QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "GYRO: Rate mode"),
     EventData::Signed},
    {0x40, 0, 0, Min, Max, QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "GYRO: OFF!"),
     EventData::None},
    {0x80, 0, 0, Min, Max,
     QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "THROTTLE: Warning! Throttle high."),
     EventData::Signed}};

const char *const RollAngle = QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "ATTITUDE: Roll angle");
const char *const PitchAngle =
    QT_TRANSLATE_NOOP("TarvoFblv50AnalyzeView", "ATTITUDE: Pitch angle");

// The first rule of the type in rules that the data matches; found tells
// whether rules has any rule of the type.
const EventRule *match(const TarvoProtocol::EventRules &rules, quint8 type, quint16 data,
                       bool &found)
{
    found = false;
    const qint16 value = qint16(data);
    for (int i = 0; i < rules.count; ++i) {
        const EventRule &rule = rules.rules[i];
        if (rule.type != type)
            continue;
        found = true;
        if ((data & rule.mask) == rule.bits && value >= rule.min && value <= rule.max)
            return &rule;
    }
    return nullptr;
}

QString dataText(EventData form, quint16 data)
{
    switch (form) {
    case EventData::None:
        break;
    case EventData::Signed:
        return QString::number(qint16(data));
    case EventData::Low13:
        return QString::number(data & 0x1FFF);
    case EventData::Low4:
        return QString::number(data & 0xF);
    }
    return QString();
}

} // namespace

QString TarvoEventLog::timeText(quint32 milliseconds)
{
    const quint32 rest = milliseconds % 60000;
    return QStringLiteral("%1m %2.%3s")
        .arg(milliseconds / 60000)
        .arg(rest / 1000)
        .arg(rest % 1000, 3, 10, QLatin1Char('0'));
}

TarvoProtocol::EventRules TarvoEventLog::sharedRules()
{
    return {SharedRules, int(std::size(SharedRules))};
}

TarvoEventLog::Row TarvoEventLog::describe(quint32 time, quint8 type, quint16 data,
                                           bool &pitchNext, const TarvoFamily &family)
{
    Row row;
    row.time = time;
    if (type == AttitudeAngle) {
        row.event = family.translate(Context, pitchNext ? PitchAngle : RollAngle);
        row.data = dataText(EventData::Signed, data);
        pitchNext = !pitchNext;
        return row;
    }
    bool familyHasType = false;
    const EventRule *rule = match(family.eventRules, type, data, familyHasType);
    if (!familyHasType)
        rule = match(sharedRules(), type, data, familyHasType);
    if (!rule)
        return row;
    if (rule->text)
        row.event = family.translate(Context, rule->text);
    row.data = dataText(rule->data, data);
    return row;
}

QList<TarvoEventLog::Row> TarvoEventLog::decodeBatch(const QByteArray &batch, bool &pitchNext,
                                                     const TarvoFamily &family)
{
    QList<Row> rows;
    const TQByteReader bytes(batch);
    for (int offset = 0; bytes.has(offset, EntrySize); offset += EntrySize) {
        const quint32 time = uint32At(bytes, offset);
        // A time of 0 marks an entry the device has not written.
        if (time == 0)
            continue;
        rows << describe(time, bytes.byteAt(offset + 4), bytes.uint16At(offset + 5), pitchNext,
                         family);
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
