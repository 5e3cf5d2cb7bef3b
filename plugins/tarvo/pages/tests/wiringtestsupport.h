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
    QVERIFY(passBarrier(app));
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
    QVERIFY(passBarrier(app));
    QCOMPARE(sentBeforeBarrier(device), expected);
}

} // namespace Wiring

Q_DECLARE_METATYPE(Wiring::Requests)
