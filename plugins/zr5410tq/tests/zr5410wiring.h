#pragma once

#include "pagetestsupport.h"
#include "tarvoprogramtest.h"
#include "zr5410testbench.h"

#include <ZR5410TQ/zr5410fblapp.h>

#include <Tarvo/tarvoprotocol.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyleOptionButton>

#include <cstddef>
#include <iterator>
#include <memory>

// The wiring tables' machinery: the program itself (VelkorM) against the
// simulated ZR5410TQ controller behind a real port, connected as the user
// connects, with one page opened through the overview's own button, kept
// for all the rows of a table. A row brings its step on screen through the
// device window's step list, has the controller report what the row needs,
// passes the barrier, acts once, passes the barrier again and reads what
// the controller received in between. The tables themselves (widgets,
// ids, values, menu requests) stay with each page's test, typed in by hand.
namespace ZR5410Wiring {

using namespace PageTest;
using namespace TarvoProtocol;

using Request = TarvoSimulator::Request;

constexpr quint16 AllFeatures = FeatureGovernor | FeatureRescueBanks;

// What the user does with a row's widget.
enum class Action {
    Plus,   // presses and lets go of the value button's plus
    Minus,  // presses and lets go of its minus
    Choose, // clicks the radio button of the row's text in the group
    Click,  // clicks the button or check box
    Hold,   // holds the value button's plus through a few steps, then lets go
    Dial,   // takes the dial, turns it to DialTo and lets it go
};

// Every value parameter holds this before its row, inside the range the
// controller gives it, so that one step either way is written.
constexpr int Start = 100;
// Where a dial is turned to.
constexpr int DialTo = Start + 10;
// How far a held plus carries the value at least before it is let go.
constexpr int HeldTo = Start + 3;

// A value the controller holds or receives.
struct Write
{
    quint16 id;
    int value;
};

// A device-menu request as the controller receives it, typed as its hex
// payload ("000312": enter point 12 of menu type 3).
inline Request menu(const char *hexPayload)
{
    return {CommandMenu, QByteArray::fromHex(hexPayload)};
}

// The program with the controller's port listed, connected, one page open.
template <typename View>
struct Stage
{
    // prepare sets the controller's parameters before it is found; button
    // is the overview's button of the page, row the page's row in the
    // device's page list.
    template <typename Prepare>
    Stage(const char *button, int row, Prepare prepare) : pageButton(button)
    {
        TarvoTestBench::useShortTimeouts();
        device.setFeatureWord(AllFeatures);
        prepare(device);
        boxes = TarvoProgramTest::answerProgramBoxes();
        controller = TarvoProgramTest::start(device.portName());
        if (!controller)
            return;
        window = TarvoProgramTest::connectLoaded(*controller, device.portName(), row);
        app = window ? qobject_cast<ZR5410FblV50App *>(window->device()) : nullptr;
        if (app)
            open();
    }
    ~Stage()
    {
        // The program goes before the controller it talks to.
        TarvoProgramTest::stop(controller);
    }
    Stage(const Stage &) = delete;
    Stage &operator=(const Stage &) = delete;

    // The overview's button opens the page, as the user opens it.
    bool open()
    {
        QWidget *overview = app ? app->statusOverview() : nullptr;
        // The overview's button is the device's, which a lost line deletes
        // during the wait.
        const QPointer<QAbstractButton> button = child<QAbstractButton>(overview, pageButton);
        if (!button || !waitUntil([&] { return !button || button->isEnabled(); }, 20000)
            || !button || !window)
            return false;
        button->click();
        page = window ? qobject_cast<View *>(window->currentView()) : nullptr;
        return page && page->isVisible();
    }
    // Home, then the overview's button again: the page comes on screen
    // afresh, as the device window brings it.
    bool reopen()
    {
        auto *home = child<QPushButton>(window.data(), "pb_home");
        if (!home || !app)
            return false;
        home->click();
        return window && app && window->currentView() == app->statusOverview() && open();
    }
    // The user picks step n in the window's step list.
    bool showStep(int n)
    {
        auto *steps = child<QComboBox>(window.data(), "comboBox");
        if (!steps || !steps->isVisible() || n >= steps->count())
            return false;
        steps->setCurrentIndex(n);
        return steps->currentIndex() == n;
    }

    template <typename W>
    W *widget(const char *name) const
    {
        return child<W>(page.data(), name);
    }
    // The controller holds value for id from now on (not reported yet).
    void store(quint16 id, int value)
    {
        TarvoSimulator::Parameter p = device.parameter(id);
        p.value = value;
        device.setParameter(id, p);
    }

    const char *pageButton;
    ZR5410Simulator device;
    std::unique_ptr<TQMessages::Responder> boxes;
    std::unique_ptr<VelkorM> controller;
    QPointer<DeviceWindow> window;
    QPointer<ZR5410FblV50App> app;
    QPointer<View> page;
};

// Connects the program to the controller with every feature, prepared by
// prepare, and opens the page of View through the overview's button.
template <typename View, typename Prepare>
void openPage(std::unique_ptr<Stage<View>> &stage, const char *button, int row, Prepare prepare)
{
    stage = std::make_unique<Stage<View>>(button, row, prepare);
    QVERIFY(stage->controller);
    QVERIFY(stage->window);
    QVERIFY(stage->app);
    QVERIFY2(stage->page, button);
}

// The bank switch on (skip mask 2500), so that the pages of banks 2 and 3
// take input.
inline void switchBanksOn(TarvoSimulator &device)
{
    TarvoSimulator::Parameter banks = device.parameter(2500);
    banks.value = 0x07;
    device.setParameter(2500, banks);
}

inline QString actionName(Action action, const char *text)
{
    switch (action) {
    case Action::Choose:
        return QString::fromUtf8(text);
    case Action::Plus:
        return QStringLiteral("plus");
    case Action::Minus:
        return QStringLiteral("minus");
    case Action::Hold:
        return QStringLiteral("held");
    case Action::Dial:
        return QStringLiteral("dial");
    case Action::Click:
        break;
    }
    return QStringLiteral("click");
}

// One row of the table per row of rows, tagged by its number, widget and
// action; the test fetches the row's index ("row").
template <typename Row, std::size_t N>
void addRows(const Row (&rows)[N])
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(N); ++i) {
        const Row &row = rows[i];
        const QString tag = QStringLiteral("%1: %2 %3")
                                .arg(i + 1)
                                .arg(QLatin1String(row.widget))
                                .arg(actionName(row.action, row.text));
        QTest::newRow(tag.toUtf8().constData()) << i;
    }
}

// The row of rows the current row of addRows() stands for.
template <typename Row, std::size_t N>
const Row &fetchRow(const Row (&rows)[N])
{
    QFETCH(int, row);
    Q_ASSERT(row >= 0 && row < int(N));
    return rows[row];
}

// A click as the user makes it: on the box of a check box (these boxes
// have no text and stand at their trailing edge), on the circle of a radio
// button, in the middle of any other button.
inline void clickAsUser(QAbstractButton *button)
{
    if (auto *box = qobject_cast<QCheckBox *>(button)) {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
        return;
    }
    userClick(button);
}

// Ticks the box named (clears it when the name follows a '!'), as the
// user does; an empty name leaves every box as it is. False when the box
// is missing or does not take the state.
template <typename S>
bool setBox(S &r, const char *name)
{
    const QString box = QLatin1String(name);
    if (box.isEmpty())
        return true;
    const bool ticked = !box.startsWith(QLatin1Char('!'));
    auto *check = r.page->template findChild<QAbstractButton *>(ticked ? box : box.mid(1));
    if (!check)
        return false;
    if (check->isChecked() != ticked)
        clickAsUser(check);
    return check->isChecked() == ticked;
}

// The controller holds each of reports, and the device hears them after
// ask() asks for them. False when one is not heard.
template <typename S, typename Ask>
bool reportThrough(S &r, const QList<Write> &reports, Ask ask)
{
    QSignalSpy values(r.app.data(), &TarvoFblApp::valueChanged);
    for (const Write &report : reports)
        r.store(report.id, report.value);
    if (!ask())
        return false;
    for (const Write &report : reports) {
        if (!waitUntil([&] { return values.contains(QVariantList{ushort(report.id), report.value}); },
                       20000)) {
            return false;
        }
    }
    return true;
}

// The controller reports each of reports, as after a change on its own.
template <typename S>
bool report(S &r, const QList<Write> &reports)
{
    return reportThrough(r, reports, [&] {
        for (const Write &report : reports)
            r.app->requestValue(report.id, true);
        return true;
    });
}

// The row's widget: the radio button of text in the group named widget
// (Choose), else the widget of that name; null when there is none.
template <typename S>
QWidget *rowWidget(const S &r, Action action, const char *widget, const char *text)
{
    const QString name = QLatin1String(widget);
    if (action != Action::Choose)
        return r.page->template findChild<QWidget *>(name);
    auto *group = r.page->template findChild<QButtonGroup *>(name);
    if (!group)
        return nullptr;
    QAbstractButton *found = nullptr;
    for (QAbstractButton *button : group->buttons()) {
        if (button->text() == QString::fromUtf8(text))
            found = button;
    }
    return found;
}

// The user does action with target once. False when the widget does not
// take the action.
inline bool perform(QWidget *target, Action action)
{
    switch (action) {
    case Action::Plus:
    case Action::Minus:
        if (auto *valueButton = qobject_cast<TQAppButton *>(target)) {
            step(valueButton, action == Action::Plus);
            return true;
        }
        return false;
    case Action::Hold: {
        // The page's buttons go with the device when a lost line deletes it
        // while the button is held.
        const QPointer<TQAppButton> valueButton = qobject_cast<TQAppButton *>(target);
        const QPointer<QPushButton> plus =
            valueButton ? child<QPushButton>(valueButton.data(), "pb_plus") : nullptr;
        if (!plus)
            return false;
        QSignalSpy steps(valueButton, qOverload<int, bool>(&TQAppButton::valueChanged));
        QTest::mousePress(plus, Qt::LeftButton);
        // The button steps on its own while held; let go once it has gone
        // a few steps and reported at least one of them as a step while
        // held below the value it shows now. On a loaded machine it may
        // step several times between two such reports, and a row that
        // writes the values passed while held must see one below the last.
        const auto passedOne = [&] {
            for (const QList<QVariant> &step : qAsConst(steps)) {
                if (step.at(1).toBool() && step.at(0).toInt() < valueButton->getValue())
                    return true;
            }
            return false;
        };
        const bool stepped = waitUntil(
            [&] { return !plus || (valueButton->getValue() >= HeldTo && passedOne()); }, 15000);
        if (!plus)
            return false;
        QTest::mouseRelease(plus, Qt::LeftButton);
        return stepped;
    }
    case Action::Dial: {
        // The dial's own press, turn and release, as a drag gives them.
        auto *dial = qobject_cast<QDial *>(target);
        if (!dial)
            return false;
        dial->setSliderDown(true);
        dial->setValue(DialTo);
        dial->setSliderDown(false);
        return true;
    }
    case Action::Choose:
    case Action::Click:
        break;
    }
    auto *button = qobject_cast<QAbstractButton *>(target);
    if (!button)
        return false;
    clickAsUser(button);
    return true;
}

// Whatever came before is behind the controller; then the user does action
// with target once, and sent holds what the controller received for it, in
// order (status polls and the barriers left out). False when a barrier is
// not passed or the widget does not take the action.
template <typename S>
bool act(S &r, QWidget *target, Action action, QList<Request> &sent)
{
    if (!passBarrier(r.app))
        return false;
    r.device.clearRequests();
    if (!perform(target, action))
        return false;
    if (!passBarrier(r.app))
        return false;
    sent = madeBeforeBarrier(r.device);
    return true;
}

// The requests of writes, as the controller receives them.
inline QList<Request> requestsOf(const QList<Write> &writes)
{
    QList<Request> requests;
    for (const Write &write : writes)
        requests << writeOf(write.id, write.value);
    return requests;
}

// The user does the action with the widget once, and the controller
// receives expected, in order and nothing else. shown says where the user
// meets the widget, which must be visible and take input; null for a
// widget no user can reach, pressed all the same.
template <typename S>
void checkRow(S &r, const char *widget, Action action, const char *text,
              const QList<Request> &expected, const char *shown)
{
    QWidget *target = rowWidget(r, action, widget, text);
    QVERIFY2(target, widget);
    if (shown)
        QVERIFY2(target->isVisible() && target->isEnabled(), shown);

    QList<Request> sent;
    QVERIFY(act(r, target, action, sent));
    QCOMPARE(sent, expected);
}

} // namespace ZR5410Wiring
