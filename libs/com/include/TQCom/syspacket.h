#pragma once

#include <TQCom/tqcom_global.h>

#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QMetaType>

class SYSPacketPrivate;

// One frame of the SYS bus protocol that every device speaks on its line.
//
// Frame: an opening header, the escaped payload, optionally its escaped
// CRC-16 (initial 0, most significant byte first) and a closing header. A
// header is two bytes: 0xE0 | receiver, then command << 4 | sender << 1 |
// end flag (0 opening, 1 closing). A packet without payload is only its
// closing header, so the identification probe (to 1, command 1, from 6) is
// E1 1D. Payload and CRC bytes 0xE0..0xE7 travel as E7 (byte & 0x0F), so no
// header byte can appear inside a body.
//
// A value class: copies share one immutable record. The default packet is
// the invalid one that fromData() returns when it finds no frame.
class TQCOM_EXPORT SYSPacket
{
public:
    enum SubscriberId {
        NoSubscriber = -1,
        Bootloader = 0,
        Application = 1,
        Subscriber2 = 2,
        Subscriber3 = 3,
        ConfigurationTool = 6
    };

    enum Command {
        NoCommand = -1,
        Command0 = 0, Command1, Command2, Command3, Command4, Command5, Command6, Command7,
        Command8, Command9, Command10, Command11, Command12, Command13, Command14, Command15
    };

    enum PayloadCrc {
        WithCrc = 0,
        WithoutCrc = 1
    };

    SYSPacket();
    SYSPacket(SubscriberId to, Command command, SubscriberId from);
    SYSPacket(SubscriberId to, Command command, const QByteArray &payload, bool withCrc, SubscriberId from);
    SYSPacket(const SYSPacket &other);
    SYSPacket &operator=(const SYSPacket &other);
    virtual ~SYSPacket();

    SubscriberId subscriberTo() const;
    SubscriberId subscriberFrom() const;
    Command command() const;
    QByteArray payload() const;
    PayloadCrc crc() const;
    // The two CRC bytes of a non-empty payload, also when the frame does not
    // carry them.
    QByteArray calcCrc() const;
    QByteArray data() const;
    bool isValid() const;

    // The first frame in data. rest receives the bytes after its closing
    // header (all of data when there is none); before receives, for a
    // packet without payload only, the bytes in front of its header.
    static SYSPacket fromData(const QByteArray &data, QByteArray &rest, QByteArray &before);
    static bool dataHasValidPacketStart(const QByteArray &data, int *position);

protected:
    void buildData();

private:
    static Command commandFromData(char byte);
    static SubscriberId subscriberFromData(char byte);

    QExplicitlySharedDataPointer<SYSPacketPrivate> d;
};

TQCOM_EXPORT QByteArray escapeE7(const QByteArray &data);
TQCOM_EXPORT QByteArray unescapeE7(const QByteArray &data);

Q_DECLARE_METATYPE(SYSPacket)
