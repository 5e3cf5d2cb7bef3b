#pragma once

// For the wiring tables of the pages: which request a widget makes, read
// from the simulated controller's ordered log up to the barrier.

#include "pagetestsupport.h"

#include <Tarvo/tarvoprotocol.h>

#include <QtTest>

namespace Wiring {

using Request = TarvoSimulator::Request;
using Requests = QList<Request>;

// The requests the controller received before the last barrier, without
// those that come on their own whatever the user does: the status poll
// and the keep-alive.
inline Requests sentBeforeBarrier(const TarvoSimulator &device)
{
    Requests sent;
    for (const Request &request : beforeBarrier(device)) {
        if (request.command == TarvoProtocol::CommandKeepAlive)
            continue;
        if (request.command == TarvoProtocol::CommandMenu
            && request.payload.startsWith(char(TarvoProtocol::MenuStatusPoll)))
            continue;
        sent << request;
    }
    return sent;
}

// A menu request as the controller receives it, typed as its payload in
// hex ("04031902": set the preset of point (3, 25) to 2).
inline Request menuOf(const char *hexPayload)
{
    return {TarvoProtocol::CommandMenu, QByteArray::fromHex(hexPayload)};
}

// Everything queued so far answered, and the log started afresh.
inline bool settle(TarvoFblApp *app, TarvoSimulator &device)
{
    const bool passed = passBarrier(app);
    device.clearRequests();
    return passed;
}

} // namespace Wiring

Q_DECLARE_METATYPE(Wiring::Requests)
