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

#include <memory>

namespace Wiring {

using Request = TarvoSimulator::Request;
using Requests = QList<Request>;

// The requests the controller received before the last barrier passed
// (passBarrier()), without those that come on their own whatever the user
// does (the status poll, the keep-alive) and without any barrier's request.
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

// How a test clicks a button: with the mouse where the user clicks it, or
// through its click() as the keyboard's space bar does.
enum class ClickBy { Mouse, Call };

// Clicks a button once and checks that the controller received exactly
// the expected requests, in order, up to the barrier.
inline void verifyClickSends(TarvoFblApp *app, TarvoSimulator &device, QAbstractButton *button,
                             const Requests &expected, ClickBy by = ClickBy::Mouse)
{
    QVERIFY(button);
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QVERIFY(settle(app, device));
    if (by == ClickBy::Mouse)
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, clickPoint(button));
    else
        button->click();
    QVERIFY(passBarrier(app));
    QCOMPARE(sentBeforeBarrier(device), expected);
}

// A test button clicked twice: the controller receives exactly enter after
// the first click and exactly leave after the second, up to the barrier.
inline void verifyEnterLeave(TarvoFblApp *app, TarvoSimulator &device, QAbstractButton *button,
                             const Requests &enter, const Requests &leave)
{
    QVERIFY(button);
    QVERIFY(settle(app, device));
    button->click();
    QVERIFY(passBarrier(app));
    QCOMPARE(sentBeforeBarrier(device), enter);
    QVERIFY(settle(app, device));
    button->click();
    QVERIFY(passBarrier(app));
    QCOMPARE(sentBeforeBarrier(device), leave);
}

// The wiring tables of the parameter pages with banks, the same machinery
// for each page; each test keeps its own table of widgets, ids and values
// and hands its rows to the row functions here.
template <typename View>
class ParameterPageWiring
{
public:
    using Rig = PageTest::ParameterPageRig<View>;

    // The seven control-style reads after a preset of each bank, in the
    // order the page asks for them.
    using StyleReads = QList<quint16>[3];

    // Opens the page on a controller with the features (firmwareMinor: see
    // ParameterPageRig), bank switching on so that banks 2 and 3 are usable.
    void open(quint16 features, int firmwareMinor = -1)
    {
        m_rig = std::make_unique<Rig>(features, firmwareMinor);
        QVERIFY(m_rig->page);
        QVERIFY(m_rig->report(2500, {0, 255, 0, 0x05}));
    }
    void close() { m_rig.reset(); }

    // The bank (1 to 3) of a bank parameter, 0 for the others.
    static int bankOf(int id) { return id >= 10000 && id < 13000 ? id / 1000 - 9 : 0; }

    // A value button stepped once writes its parameter with the value it
    // shows then (times factor), nothing else. mode: the attitude mode that
    // enables the button, -1 none needed.
    static void valueButtonColumns()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("mode");
    }
    static void valueButtonRow(const char *widget, bool up, int id, int factor, int mode)
    {
        QTest::newRow(widget) << QString::fromLatin1(widget) << up << id << factor << mode;
    }
    void verifyValueButton()
    {
        QFETCH(QString, widget);
        QFETCH(bool, up);
        QFETCH(int, id);
        QFETCH(int, factor);
        QFETCH(int, mode);
        Rig &r = *m_rig;
        setMode(bankOf(id), mode);
        if (QTest::currentTestFailed())
            return;
        verifyStepWrites(r.app, r.bench.device, r.button(qPrintable(widget)), up, quint16(id),
                         factor);
    }

    // A radio button or check box clicked once writes its parameter, the
    // check boxes of a word changing only their bit of the word the
    // controller holds (held, -1: as it is). mode: the attitude mode that
    // enables the widget, -1 none needed.
    static void clickColumns()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("written");
    }
    static void clickRow(const char *widget, int id, int held, int mode, int written)
    {
        QTest::newRow(widget) << QString::fromLatin1(widget) << id << held << mode << written;
    }
    void verifyClick()
    {
        QFETCH(QString, widget);
        QFETCH(int, id);
        QFETCH(int, held);
        QFETCH(int, mode);
        QFETCH(int, written);
        Rig &r = *m_rig;
        setMode(bankOf(id), mode);
        if (QTest::currentTestFailed())
            return;
        TarvoSimulator::Parameter p = r.bench.device.parameter(quint16(id));
        p.value = held;
        QVERIFY(r.report(quint16(id), p));
        verifyClickSends(r.app, r.bench.device,
                         r.template widget<QAbstractButton>(qPrintable(widget)),
                         Requests{PageTest::writeOf(quint16(id), written)}, ClickBy::Call);
    }

    // A control-style preset: the preset of the bank's menu point, then the
    // bank's seven control-style values read again (styleReads), then the
    // bank's preset as the controller then holds it; no write.
    static void presetColumns()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("bank");
        QTest::addColumn<QByteArray>("preset");
        QTest::addColumn<QByteArray>("readBack");
    }
    static void presetRow(const char *widget, int bank, const char *preset)
    {
        // The read of the preset: 03, then the menu type and point.
        const QByteArray point = QByteArray::fromHex(preset).mid(1, 2);
        QTest::newRow(widget) << QString::fromLatin1(widget) << bank << QByteArray(preset)
                              << ("03" + point.toHex());
    }
    void verifyPreset(const StyleReads &styleReads)
    {
        QFETCH(QString, widget);
        QFETCH(int, bank);
        QFETCH(QByteArray, preset);
        QFETCH(QByteArray, readBack);
        Rig &r = *m_rig;
        Requests expected{menuOf(preset.constData())};
        for (quint16 id : styleReads[bank - 1])
            expected << PageTest::readOf(id);
        expected << menuOf(readBack.constData());
        auto *button = r.template widget<QAbstractButton>(qPrintable(widget));
        verifyClickSends(r.app, r.bench.device, button, expected, ClickBy::Call);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(button->isChecked());
    }

    // A preset the controller refuses: it keeps its own (held at point
    // (type, point), shown by heldWidget), and the group shows the
    // controller's preset, not the click on refusedWidget.
    void verifyRefusedPreset(int type, int point, int held, const char *heldWidget,
                             const char *refusedWidget)
    {
        Rig &r = *m_rig;
        r.bench.device.setPreset(type, point, held);
        r.page->init();
        QVERIFY(passBarrier(r.app));
        QVERIFY(r.template widget<QAbstractButton>(heldWidget)->isChecked());
        r.bench.device.setAnswerStyle(TarvoSimulator::Requests::MenuCommands,
                                      TarvoSimulator::AnswerStyle::Refusal);
        r.template widget<QAbstractButton>(refusedWidget)->click();
        QVERIFY(passBarrier(r.app));
        r.bench.device.setAnswerStyle(TarvoSimulator::Requests::MenuCommands,
                                      TarvoSimulator::AnswerStyle::Usual);
        QVERIFY(r.template widget<QAbstractButton>(heldWidget)->isChecked());
        QVERIFY(!r.template widget<QAbstractButton>(refusedWidget)->isChecked());
    }

    // A test button clicked twice: the first click sends enter, the second
    // leave (menu payloads in hex); no write.
    void verifyMenuTest(const char *widget, const char *enter, const char *leave)
    {
        Rig &r = *m_rig;
        verifyEnterLeave(r.app, r.bench.device, r.template widget<QAbstractButton>(widget),
                         Requests{menuOf(enter)}, Requests{menuOf(leave)});
    }

private:
    // Sets the bank's attitude mode (x401) so that the row's widget is
    // enabled; -1 leaves it.
    void setMode(int bank, int mode)
    {
        if (mode < 0 || bank == 0)
            return;
        QVERIFY(m_rig->report(quint16(10401 + (bank - 1) * 1000), {0, 5, 0, mode}));
    }

    std::unique_ptr<Rig> m_rig;
};

} // namespace Wiring

Q_DECLARE_METATYPE(Wiring::Requests)
