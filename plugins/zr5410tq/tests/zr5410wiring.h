#pragma once

#include "zr5410pagerig.h"

#include <velkortest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QStackedWidget>

#include <cstddef>
#include <memory>

// The wiring tables' machinery: one page of the ZR5410TQ as the device
// builds it, against the simulated controller behind a real port, kept
// for all the rows of a table. A row brings its widget on screen, has the
// controller report what the row needs, passes the barrier, acts once,
// passes the barrier again and reads the writes the controller received
// in between. The tables themselves (widgets, ids, values) stay with each
// page's test, typed in by hand.
namespace ZR5410Wiring {

using namespace ZR5410PageTest;

using Request = TarvoSimulator::Request;

// What the user does with a row's widget.
enum class Action {
    Plus,   // presses and lets go of the value button's plus
    Minus,  // presses and lets go of its minus
    Choose, // clicks the radio button of the row's text in the group
    Click,  // clicks the button
};

// Every value parameter holds this before its row, inside the range the
// controller gives it, so that one step either way is written.
constexpr int Start = 100;

// A value the controller holds or receives.
struct Write
{
    quint16 id;
    int value;
};

// Finds the controller with every feature, prepared by prepare, and shows
// the page of View; the page reads what the controller holds.
template <typename View, typename Prepare>
void openPage(std::unique_ptr<Rig<View>> &rig, Prepare prepare)
{
    rig = std::make_unique<Rig<View>>(AllFeatures, prepare);
    QVERIFY(rig->app);
    QVERIFY(rig->page);
    rig->page->init();
}

// The bank switch on (skip mask 2500), so that the pages of banks 2 and 3
// take input.
inline void switchBanksOn(TarvoSimulator &device)
{
    TarvoSimulator::Parameter banks = device.parameter(2500);
    banks.value = 0x07;
    device.setParameter(2500, banks);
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
                                .arg(row.action == Action::Choose ? QString::fromUtf8(row.text)
                                     : row.action == Action::Plus  ? QStringLiteral("plus")
                                     : row.action == Action::Minus ? QStringLiteral("minus")
                                                                   : QStringLiteral("click"));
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

// Ticks the box named (clears it when the name follows a '!'), as the
// user does; an empty name leaves every box as it is. False when the box
// is missing or does not take the state.
template <typename View>
bool setBox(Rig<View> &r, const char *name)
{
    const QString box = QLatin1String(name);
    if (box.isEmpty())
        return true;
    const bool ticked = !box.startsWith(QLatin1Char('!'));
    auto *check = r.page->template findChild<QAbstractButton *>(ticked ? box : box.mid(1));
    if (!check)
        return false;
    if (check->isChecked() != ticked)
        check->click();
    return check->isChecked() == ticked;
}

// The controller holds each of reports, and the device hears them after
// ask() asks for them. False when one is not heard.
template <typename View, typename Ask>
bool reportThrough(Rig<View> &r, const QList<Write> &reports, Ask ask)
{
    QSignalSpy values(r.app.data(), &TarvoFblApp::valueChanged);
    for (const Write &report : reports)
        r.store(report.id, report.value);
    ask();
    for (const Write &report : reports) {
        if (!waitUntil([&] { return values.contains(QVariantList{ushort(report.id), report.value}); },
                       20000)) {
            return false;
        }
    }
    return true;
}

// The controller reports each of reports, as after a change on its own.
template <typename View>
bool report(Rig<View> &r, const QList<Write> &reports)
{
    return reportThrough(r, reports, [&] {
        for (const Write &report : reports)
            r.app->requestValue(report.id, true);
    });
}

// The row's widget: the radio button of text in the group named widget
// (Choose), else the widget of that name; null when there is none.
template <typename Widget = QWidget, typename View>
QWidget *rowWidget(const Rig<View> &r, Action action, const char *widget, const char *text)
{
    const QString name = QLatin1String(widget);
    if (action != Action::Choose)
        return r.page->template findChild<Widget *>(name);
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

// Whatever came before is behind the controller; then the user does action
// with target once, and written holds the writes the controller received
// for it, in order. False when a barrier is not passed.
template <typename View>
bool act(Rig<View> &r, QWidget *target, Action action, QList<Request> &written)
{
    if (!passBarrier(r.app))
        return false;
    r.bench.device.clearRequests();
    if (auto *valueButton = qobject_cast<TQAppButton *>(target))
        step(valueButton, action == Action::Plus);
    else
        qobject_cast<QAbstractButton *>(target)->click();
    if (!passBarrier(r.app))
        return false;
    written.clear();
    for (const Request &request : beforeBarrier(r.bench.device)) {
        if (request.command == CommandWriteValue)
            written << request;
    }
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

// The user does the row's action with its widget once, and the controller
// receives the row's writes (w.written), in order and nothing else. shown
// says where the user meets the widget, which must be visible and take
// input; null for a widget no user can reach, pressed all the same.
template <typename View, typename Row>
void checkRow(Rig<View> &r, const Row &w, const char *shown)
{
    QWidget *target = rowWidget(r, w.action, w.widget, w.text);
    QVERIFY2(target, w.widget);
    if (shown)
        QVERIFY2(target->isVisible() && target->isEnabled(), shown);

    QList<Request> written;
    QVERIFY(act(r, target, w.action, written));
    QCOMPARE(written, requestsOf(w.written));
}

} // namespace ZR5410Wiring
