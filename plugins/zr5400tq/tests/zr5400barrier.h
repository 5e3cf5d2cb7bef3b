#pragma once

#include <zr5400simulator.h>

#include <ZR5400TQ/zr5400protocol.h>

#include <Velkor/velkorprotocol.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// The barrier of both builds, for tests that hold the device as the
// plugin's class (the test bench) and for those that reach it through the
// program, by its meta-object alone.
//
// passBarrier() queues a definition request of ZR5400Barrier::Id (the last
// id of the basic load, which no page shows and none asks for once the
// overview has loaded) on the device's port behind everything queued so
// far, and waits until the device has handled its answer and the value
// read that follows it. The port serves its queue in order, so by then
// every earlier request has been answered (or given up) and its answer
// handled: a test then reads the simulator's ordered request log
// (beforeBarrier()) to show that nothing unwanted was sent, instead of
// waiting a fixed time for something that should not happen.
namespace ZR5400Barrier {
constexpr quint16 Id = 0x1180;

inline quint16 idOf(const SYSPacket &packet)
{
    const QByteArray payload = packet.payload();
    return payload.size() >= 2 ? quint16((quint8(payload.at(0)) << 8) | quint8(payload.at(1))) : 0;
}
} // namespace ZR5400Barrier

// A device deleted before its barrier is passed (its line lost) fails it
// at once, with a warning.
inline bool passBarrier(QObject *device, int timeoutMs = 20000)
{
    const QPointer<QObject> guard(device);
    if (!guard)
        return false;
    QSignalSpy values(device, SIGNAL(valueChanged(ushort, int)));
    if (!values.isValid()
        || !QMetaObject::invokeMethod(device, "requestDefinition",
                                      Q_ARG(quint16, ZR5400Barrier::Id)))
        return false;
    const bool passed = QTest::qWaitFor([&] {
        if (!guard)
            return true;
        for (const QList<QVariant> &arguments : values) {
            if (arguments.at(0).toUInt() == ZR5400Barrier::Id)
                return true;
        }
        return false;
    }, timeoutMs);
    if (!guard) {
        qWarning("passBarrier: the device was deleted before the barrier was passed");
        return false;
    }
    return passed;
}

// The requests of the simulator's log (since its last clearRecord()) that
// came before the last barrier's own: the definition of ZR5400Barrier::Id,
// or (the bench's barrier for a controller in its bootloader) a request
// for the bootloader's information. The barrier's own requests are left
// out wherever they stand: on a loaded machine the port may send one again
// after its time-out, and that copy can reach the log after a test has
// cleared it.
inline QList<SYSPacket> beforeBarrier(const ZR5400Simulator &controller)
{
    const QList<SYSPacket> log = controller.requests();
    const quint16 barrierAddress = controller.address(ZR5400Barrier::Id);
    const auto isOwn = [&](const SYSPacket &packet) {
        if (packet.subscriberTo() != VelkorProtocol::SubscriberApplication)
            return false;
        return (packet.command() == ZR5400Protocol::CommandDefinition
                && ZR5400Barrier::idOf(packet) == ZR5400Barrier::Id)
               || (packet.command() == ZR5400Protocol::CommandReadValue
                   && ZR5400Barrier::idOf(packet) == barrierAddress);
    };
    const auto isBarrier = [&](const SYSPacket &packet) {
        if (packet.subscriberTo() == VelkorProtocol::SubscriberBootloader)
            return packet.command() == ZR5400Protocol::CommandBootloaderInfo;
        return isOwn(packet) && packet.command() == ZR5400Protocol::CommandDefinition;
    };
    int last = log.size() - 1;
    while (last >= 0 && !isBarrier(log.at(last)))
        --last;
    QList<SYSPacket> before;
    for (const SYSPacket &packet : last < 0 ? log : log.mid(0, last)) {
        if (!isOwn(packet))
            before << packet;
    }
    return before;
}

// Of requests, those of command to the application, in order.
inline QList<SYSPacket> commandsOf(const QList<SYSPacket> &requests, int command)
{
    QList<SYSPacket> found;
    for (const SYSPacket &packet : requests) {
        if (packet.subscriberTo() == VelkorProtocol::SubscriberApplication
            && packet.command() == command)
            found << packet;
    }
    return found;
}
