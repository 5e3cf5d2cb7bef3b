#pragma once

// For the wiring tables of the pages: which request a widget makes, read
// from the simulated controller's ordered log up to the barrier.

#include "pagetestsupport.h"

#include <Tarvo/tarvoprotocol.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace Wiring {

using Request = TarvoSimulator::Request;
using Requests = QList<Request>;

// The barrier of the wiring tables. The bench's barrier asks for the same
// definition each time; on a loaded machine the port may send a request a
// second time when its answer is late, and the answer to that second copy
// then passes for the next barrier before the requests queued in between
// have gone out. This one asks for an id of its own each time, from a
// range no page shows and the controller is told to hold, so that only the
// answer to its own request lets it pass.
constexpr quint16 FirstBarrierId = 60000;
constexpr int BarrierIds = 256;

inline quint16 &lastBarrierId()
{
    static quint16 id = FirstBarrierId;
    return id;
}

inline bool isBarrierRequest(const Request &request)
{
    if (request.command != TarvoProtocol::CommandDefinition
        && request.command != TarvoProtocol::CommandReadValue)
        return false;
    const quint16 id = TQByteReader(request.payload).uint16At(0);
    return id == BarrierId || (id >= FirstBarrierId && id < FirstBarrierId + BarrierIds);
}

inline bool passOwnBarrier(TarvoFblApp *app, TarvoSimulator &device, int timeoutMs = 20000)
{
    if (!app)
        return false;
    static int next = 0;
    const quint16 id = quint16(FirstBarrierId + next++ % BarrierIds);
    lastBarrierId() = id;
    device.setParameter(id, {0, 1, 0, 0});
    QSignalSpy definitions(app, &TarvoFblApp::definitionChanged);
    QSignalSpy values(app, &TarvoFblApp::valueChanged);
    app->requestDefinition(id);
    const auto answered = [id](const QSignalSpy &spy) {
        for (const QList<QVariant> &arguments : spy) {
            if (arguments.at(0).toUInt() == id)
                return true;
        }
        return false;
    };
    return waitUntil([&] { return answered(definitions) || answered(values); }, timeoutMs);
}

// The requests the controller received before the last passOwnBarrier(),
// without those that come on their own whatever the user does (the status
// poll, the keep-alive) and without any barrier's request.
inline Requests sentBeforeBarrier(const TarvoSimulator &device)
{
    const Requests log = device.requests();
    int end = log.size();
    const QByteArray own = PageTest::word(lastBarrierId());
    for (int i = log.size() - 1; i >= 0; --i) {
        if (log.at(i).command == TarvoProtocol::CommandDefinition
            && log.at(i).payload.startsWith(own)) {
            end = i;
            break;
        }
    }
    Requests sent;
    for (const Request &request : log.mid(0, end)) {
        if (request.command == TarvoProtocol::CommandKeepAlive || isBarrierRequest(request))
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
    const bool passed = passOwnBarrier(app, device);
    device.clearRequests();
    return passed;
}

// Steps a value button once, as the user presses and releases "+" (or
// "-"), and checks that the controller received exactly one write of id
// with the value the button then shows (times factor), and nothing else up
// to the barrier. The caller checks QTest::currentTestFailed().
inline void verifyStepWrites(TarvoFblApp *app, TarvoSimulator &device, TQAppButton *button,
                             bool up, quint16 id, int factor = 1)
{
    QVERIFY(button);
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    const int before = button->getValue();
    QVERIFY(settle(app, device));
    PageTest::step(button, up);
    QCOMPARE(button->getValue(), before + (up ? 1 : -1));
    QVERIFY(passOwnBarrier(app, device));
    QCOMPARE(sentBeforeBarrier(device),
             Requests{PageTest::writeOf(id, button->getValue() * factor)});
}

// Where the user clicks a button: on the indicator of a check box or radio
// button (a wide one's middle may lie beyond its text), else its middle.
inline QPoint clickPoint(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const auto indicator = [&](QStyle::SubElement element) {
        return button->style()->subElementRect(element, &option, button).center();
    };
    if (qobject_cast<QCheckBox *>(button))
        return indicator(QStyle::SE_CheckBoxIndicator);
    if (qobject_cast<QRadioButton *>(button))
        return indicator(QStyle::SE_RadioButtonIndicator);
    return button->rect().center();
}

// Clicks a button once, as the user does, and checks that the controller
// received exactly the expected requests, in order, up to the barrier.
inline void verifyClickSends(TarvoFblApp *app, TarvoSimulator &device, QAbstractButton *button,
                             const Requests &expected)
{
    QVERIFY(button);
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QVERIFY(settle(app, device));
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, clickPoint(button));
    QVERIFY(passOwnBarrier(app, device));
    QCOMPARE(sentBeforeBarrier(device), expected);
}

} // namespace Wiring

Q_DECLARE_METATYPE(Wiring::Requests)
