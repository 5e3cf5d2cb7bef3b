#pragma once

#include <TQCom/syspacket.h>
#include <TQCom/tqcom_global.h>

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QPointer>

class TQSerialPort;

// One request to a device: the bytes to write, a kind by which the
// requester dispatches the answer, the number of attempts, the time-out of
// each write and read, and the pause between writing and reading. A slow
// request (one the device must compute, or a firmware chunk it must write
// to its flash first) carries a longer pause, which its family sets; the
// port knows nothing of any family's kinds.
//
// The requester owns the entry (it is the entry's parent) and deletes it
// once the answer or the failure has arrived. A port only holds a queued
// entry by pointer; an entry that is destroyed while queued or in flight
// withdraws itself from its port first, so the port never reads it again
// and never reports it.
class TQCOM_EXPORT TQSerialCueEntry : public QObject
{
    Q_OBJECT
public:
    static int default_retries;
    static int default_timeout;
    // The pause after writing before the answer is read, in ms, that the
    // devices need to start answering.
    static constexpr int device_pause = 20;
    // The pause a new entry takes: device_pause, unless a test against a
    // simulated device that answers at once shortens it (as it shortens the
    // time-outs), so that its hundreds of requests do not each sleep.
    static int default_pause;

    TQSerialCueEntry(const QByteArray &data, int kind, QObject *parent, bool firstFlag, int retries, int timeout,
                     bool secondFlag);
    TQSerialCueEntry(const QByteArray &data, QObject *parent);
    explicit TQSerialCueEntry(QObject *parent);
    // Same parent and fields; the cue id is left at 0 until the entry is queued.
    TQSerialCueEntry(const TQSerialCueEntry &other);
    ~TQSerialCueEntry() override;

    QByteArray data() const { return m_data; }
    int kind() const { return m_kind; }
    bool firstFlag() const { return m_firstFlag; }
    bool secondFlag() const { return m_secondFlag; }
    int retries() const { return m_retries; }
    int timeout() const { return m_timeout; }
    int pause() const { return m_pause; }
    // Gives the request a pause of its own (negative counts as 0); set it
    // before the entry is queued.
    void setPause(int ms) { m_pause = qMax(ms, 0); }
    bool isSlow() const { return m_pause > device_pause; }
    // A standing request: after each answer the port serves it again this
    // many ms later, on its own, until the request fails, is withdrawn,
    // the port drops its queue or is told to finish it
    // (TQSerialPort::finishStanding); 0 (the default) serves it once. The
    // port's thread keeps the time, so the requester's thread does not
    // wake for it. Set it before the entry is queued.
    void setRepeatInterval(int ms) { m_repeatInterval = qMax(ms, 0); }
    int repeatInterval() const { return m_repeatInterval; }

    int cueId() const { return m_cueId; }
    void setCueId(int id) { m_cueId = quint16(id); }

protected:
    // Leaves the port's queue and waits for a validation of this entry that
    // is running in the port's thread. Subclasses with data of their own
    // call it first in their destructor.
    void withdrawFromPort();

private:
    friend class TQSerialPort;
    TQSerialCueEntry &operator=(const TQSerialCueEntry &) = delete;

    QByteArray m_data;
    int m_kind = -1;
    bool m_firstFlag = true;
    bool m_secondFlag = false;
    int m_retries = 0;
    int m_timeout = 0;
    int m_pause = default_pause;
    int m_repeatInterval = 0;
    quint16 m_cueId = 0;
    // The port it was last queued on; written in the thread that queues.
    QPointer<TQSerialPort> m_port;
};

// A request entry built from a SYS packet: its data is the packet's frame.
class TQCOM_EXPORT SerialCuePacket : public TQSerialCueEntry
{
    Q_OBJECT
public:
    SerialCuePacket(const SYSPacket &packet, int kind, QObject *parent, bool firstFlag, int retries, int timeout,
                    bool secondFlag);
    SerialCuePacket(const SYSPacket &packet, QObject *parent);
    SerialCuePacket(const SerialCuePacket &other);
    ~SerialCuePacket() override;

    SYSPacket packet() const { return m_packet; }

private:
    SYSPacket m_packet;
};

Q_DECLARE_METATYPE(const TQSerialCueEntry *)
