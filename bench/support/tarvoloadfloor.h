#pragma once

// The floor of a connect to "all parameters loaded" for a controller that
// speaks the Tarvo SYS protocol: the port pauses 20 ms after each write
// while the echo and the answer are already coming in, so a request's
// floor is the longer of that pause and the time its echo's and its
// answer's bytes need on the wire (10 bits a byte).

#include <simulateddevice.h>

#include <Tarvo/tarvoprotocol.h>

#include <TQCom/syspacket.h>

#include <QList>

#include <algorithm>

namespace TarvoLoadFloor {

constexpr double PauseMs = 20.0;

// The answer's payload length the simulated controller gives a request.
inline int answerLength(const SYSPacket &request, int statusLength)
{
    using namespace TarvoProtocol;
    const QByteArray payload = request.payload();
    if (request.subscriberTo() == SYSPacket::Bootloader)
        return BootloaderIdentificationSize;
    switch (request.command()) {
    case CommandIdentify:
        return payload.isEmpty() ? IdentificationSize : FeatureSize;
    case CommandDefinition:
        return DefinitionWithValueSize;
    case CommandMenu:
        return statusLength;
    default:
        return 1;
    }
}

inline double floorMs(const QList<SYSPacket> &requests, int statusLength, int baud)
{
    const double byteMs = double(SimulatedDevice::byteTimeUs(baud)) / 1000.0;
    double total = 0;
    for (const SYSPacket &request : requests) {
        const int echo = request.data().size();
        const SYSPacket answer(SYSPacket::ConfigurationTool, request.command(),
                               QByteArray(answerLength(request, statusLength), '\x11'), true,
                               request.subscriberTo());
        total += std::max(PauseMs, (echo + answer.data().size()) * byteMs);
    }
    return total;
}

} // namespace TarvoLoadFloor
