#pragma once

#include "zr5400build.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>

class ZR5400App;

// Writes that belong together (the swashplate's type with its three servo
// angles): the controller takes them as a whole, or the page puts back
// what the controller had already taken.
//
// write() sends a set only when the device's image allows it as a whole
// (every id described with an address, every value within its range), so
// that every value can be put back. The writes go out in their order as
// plain writes, and the port answers them in that order: the oldest one
// waiting is settled by its acknowledgement (the device reports the value
// that was sent) or its refusal (writeRefused; one of any id the set wrote
// refuses the set). At the first refusal the set writes back, as the image
// held it before the set's first write of the id, every id the controller
// has taken or may still take: acknowledged, or with a write still on its
// way, which the controller answers before the writes putting back. An id
// whose every write was refused is not written again: the controller kept
// its value, and the device reads it back. Then refused() is emitted once;
// the answers still on their way change nothing more.
//
// A write() while a set runs joins it: a refusal puts back every value as
// it was before the first of them. While values are put back, and without
// a connected device (whose writes are dropped and never answered),
// write() sends nothing. A device lost on the way ends the set quietly:
// a controller that is gone has nothing to put back, and the device tells
// the user of the loss.
class ZR5400WriteSet : public QObject
{
    Q_OBJECT
public:
    using Values = QList<QPair<quint16, int>>;

    explicit ZR5400WriteSet(ZR5400App *device, QObject *parent = nullptr);
    ~ZR5400WriteSet() override;

    bool allows(const Values &values) const;
    // False, and nothing sent, where the set cannot take them.
    bool write(const Values &values);
    bool isPuttingBack() const;

signals:
    // The controller refused a write of the set; what it had taken is on
    // its way back.
    void refused();

private:
    enum class State { Idle, Writing, PuttingBack };
    bool sendable(quint16 id, int value) const;
    void answered(quint16 id, int value);
    void writeRefused(quint16 id);
    void startPuttingBack();
    void settle();
    void end();

    Q_DISABLE_COPY(ZR5400WriteSet)
    QPointer<ZR5400App> m_device;
    State m_state = State::Idle;
    // What the image held of each id before the set's first write of it,
    // in the order of those writes; the value last sent of each.
    Values m_before;
    QHash<quint16, int> m_sent;
    // The ids the controller acknowledged a write of.
    QSet<quint16> m_taken;
    // The writes not answered yet, in the order they went out.
    Values m_pending;
};
