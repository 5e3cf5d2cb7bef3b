/*
 * Holds the bytes of a request and the settings a port serves it by. The port copies these when it
 * takes the entry from its queue, but hands the entry itself to the validator and the signals. An
 * entry must therefore leave its port before it is destroyed, which both destructors do through
 * withdrawFromPort().
 */
#include <TQCom/tqserialcueentry.h>

#include <TQCom/tqdatavalidator.h>
#include <TQCom/tqserialport.h>

// Counts attempts, not repeats after the first: TQCOMPort::serve() writes at most five times for
// 5, and still once for 0.
int TQSerialCueEntry::default_retries = 5;
int TQSerialCueEntry::default_timeout = 250;
int TQSerialCueEntry::default_pause = TQSerialCueEntry::device_pause;

TQDataValidator::~TQDataValidator() = default;

TQSerialCueEntry::TQSerialCueEntry(const QByteArray &data, int kind, QObject *parent, bool firstFlag, int retries,
                                   int timeout, bool secondFlag)
    : QObject(parent)
    , m_data(data)
    , m_kind(kind)
    , m_firstFlag(firstFlag)
    , m_secondFlag(secondFlag)
    , m_retries(retries)
    , m_timeout(timeout)
{
}

TQSerialCueEntry::TQSerialCueEntry(const QByteArray &data, QObject *parent)
    : TQSerialCueEntry(data, -1, parent, true, default_retries, default_timeout, false)
{
}

TQSerialCueEntry::TQSerialCueEntry(QObject *parent)
    : TQSerialCueEntry(QByteArray(), parent)
{
}

TQSerialCueEntry::TQSerialCueEntry(const TQSerialCueEntry &other)
    : TQSerialCueEntry(other.m_data, other.m_kind, other.parent(), other.m_firstFlag, other.m_retries,
                       other.m_timeout, other.m_secondFlag)
{
    // Not constructor arguments, so they are copied here; m_port is left out, as the copy is not
    // queued anywhere.
    m_pause = other.m_pause;
    m_repeatInterval = other.m_repeatInterval;
}

TQSerialCueEntry::~TQSerialCueEntry()
{
    withdrawFromPort();
}

void TQSerialCueEntry::withdrawFromPort()
{
    // May block: for an entry in flight, removeCue() waits until a running validation is over,
    // unless called from the port's own thread.
    if (TQSerialPort *port = m_port.data())
        port->removeCue(this);
    m_port.clear();
}

SerialCuePacket::SerialCuePacket(const SYSPacket &packet, int kind, QObject *parent, bool firstFlag, int retries,
                                 int timeout, bool secondFlag)
    : TQSerialCueEntry(packet.data(), kind, parent, firstFlag, retries, timeout, secondFlag)
    , m_packet(packet)
{
}

SerialCuePacket::SerialCuePacket(const SYSPacket &packet, QObject *parent)
    : TQSerialCueEntry(packet.data(), parent)
    , m_packet(packet)
{
}

SerialCuePacket::SerialCuePacket(const SerialCuePacket &other)
    : TQSerialCueEntry(other)
    , m_packet(other.m_packet)
{
}

// Runs while m_packet still exists; the base destructor withdraws only after it is gone, and then
// finds m_port already cleared.
SerialCuePacket::~SerialCuePacket()
{
    // A validator may be reading the packet in the port's thread right now.
    withdrawFromPort();
}
