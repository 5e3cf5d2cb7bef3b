#pragma once

#include <Tarvo/tarvoprotocol.h>

#include <TQCore/tqbytereader.h>

#include <QByteArray>
#include <QtGlobal>

// A menu status record (the answer to the status poll). Its length depends
// on the device's state and firmware, so every page reads it through here.
class TarvoMenuStatus : public TQByteReader
{
public:
    explicit TarvoMenuStatus(const QByteArray &record)
        : TQByteReader(record)
    {
    }

    // The fields every page shares. An empty record (an empty answer to
    // the poll) is in no state.
    quint8 state() const { return byteAt(0); }
    bool isReady() const { return !isEmpty() && state() == TarvoProtocol::StateReady; }
    bool isInMenu() const { return !isEmpty() && state() == TarvoProtocol::StateInMenu; }
    qint16 gyroGain() const { return int16At(1); }
    qint16 attitudeGain() const { return int16At(3); }
    quint8 bank() const { return byteAt(5); }

    // The fields of a device inside a point of its menu (state 0x21): the
    // menu type, the point, the point's test state or value; what follows
    // (from ReadingIndex on) is the point's own data.
    static constexpr int ReadingIndex = 4;
    quint8 menuType() const { return byteAt(1); }
    quint8 menuPoint() const { return byteAt(2); }
    quint8 pointState() const { return byteAt(3); }

    // Live stick positions of a setup point (-1600 to 1600 at full travel),
    // signed, two bytes each from ReadingIndex on: stick 0 in bytes 4-5,
    // stick 1 in bytes 6-7. A record too short for the sticks a point
    // shows holds none of them: hasSticks() says so before stick() is read.
    bool hasSticks(int count) const
    {
        return count == 0
               || (count > 0 && size() >= ReadingIndex && count <= (size() - ReadingIndex) / 2);
    }
    qint16 stick(int index) const
    {
        return index >= 0 ? int16At(ReadingIndex + 2 * index) : qint16(0);
    }
};
