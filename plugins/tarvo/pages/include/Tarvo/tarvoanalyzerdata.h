#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvofamily.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

// Decoding of the device's event log and assembly of its vibration
// spectrum, apart from the page that shows them so that any reply the line
// delivers can be fed in directly.

// The event log arrives in batches of 7-byte entries; a reply of exactly
// EndRecordSize bytes ends it and carries the device's uptime. The texts
// are the analysis page's: the event table is the shared one below with
// the family's own rules (TarvoFamily::eventRules), translated in the
// family's context of the page.
class TARVO_EXPORT TarvoEventLog
{
public:
    static constexpr int EntrySize = 7;
    static constexpr int EndRecordSize = 60;
    // The uptime sits in the end record's last four bytes.
    static constexpr int UptimeOffset = 56;
    // The type whose entries name the attitude angles, roll and pitch in
    // turn; the other types read by rules.
    static constexpr quint8 AttitudeAngle = 0x04;
    // The class whose context the event texts translate in.
    static constexpr char Context[] = "TarvoFblv50AnalyzeView";

    struct Row
    {
        quint32 time = 0;
        QString event;
        QString data;
    };

    // "<minutes>m <seconds>.<milliseconds>s", the milliseconds always with
    // three digits so that 5 ms never reads as half a second.
    static QString timeText(quint32 milliseconds);

    // The rows of one batch, in order: every complete entry whose time is
    // not 0. pitchNext tells which angle the next attitude-angle entry
    // names and is turned by each one.
    static QList<Row> decodeBatch(const QByteArray &batch, bool &pitchNext,
                                  const TarvoFamily &family = TarvoFamily::tarvo());

    // The texts of one entry.
    static Row describe(quint32 time, quint8 type, quint16 data, bool &pitchNext,
                        const TarvoFamily &family = TarvoFamily::tarvo());

    // The shared event table (Tarvo's).
    static TarvoProtocol::EventRules sharedRules();

    static bool isEndRecord(const QByteArray &reply);
    static quint32 uptime(const QByteArray &endRecord);
};

// Collects a spectrum from the device's replies: first the announced sample
// count (2 bytes), then blocks of BlockSamples samples (65 bytes: the block
// index and the samples, signed 16-bit big endian).
//
// Samples are only ever written inside the buffer of the announced count: a
// block that starts at or beyond the count, or that arrives before block 0
// has started a buffer, is dropped, and a count above MaxSamples is refused.
class TARVO_EXPORT TarvoSpectrumAssembler
{
public:
    static constexpr int BlockSamples = 32;
    static constexpr int MaxSamples = 4096;
    static constexpr int CountReplySize = 2;
    static constexpr int BlockReplySize = 1 + 2 * BlockSamples;
    // The spectrum widget takes counts from this one on.
    static constexpr int MinWidgetSamples = 32;

    enum Result {
        CountTaken,       // a new count; the blocks follow
        CountRefused,     // a count above MaxSamples
        BlockStored,      // a block inside the buffer; more follow
        SpectrumComplete, // the last block: takeSpectrum() holds the samples
        BlockDropped,     // a block outside the buffer or before block 0
        Mismatch,         // a block while the widget waits for another count
        Unusable          // any other length
    };

    // Takes one reply. widgetInterval is the sample count the spectrum
    // widget is set to; blocks count only while it equals the announced
    // count.
    Result take(const QByteArray &reply, int widgetInterval);

    quint16 announced() const;
    bool hasBuffer() const;
    // The completed spectrum; the buffer is released.
    QVector<qint16> takeSpectrum();
    // Forgets the count and the buffer.
    void reset();

private:
    quint16 m_announced = 0;
    QVector<qint16> m_buffer;
    QVector<qint16> m_complete;
};
