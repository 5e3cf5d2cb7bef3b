#pragma once

#include "brenictestbench.h"
#include "pagetestsupport.h"
#include "tarvoprogramtest.h"

#include <Brenic/brenicv50app.h>

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvoprotocol.h>


#include <QAbstractButton>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

using namespace PageTest;

namespace BrenicWiringTest {

using Request = TarvoSimulator::Request;
using Values = QList<QPair<int, int>>;

// What the controller receives, typed as the wire carries it: a write is
// command 4 with 81, the id and the low 16 bits of the value (big-endian);
// a menu command is command 7 with its operation byte first.
inline Request written(int id, int value)
{
    return {4, QByteArray::fromHex("81") + word(id) + word(value)};
}
inline Request presetSet(int type, int point, int preset)
{
    return {7, QByteArray::fromHex("04") + char(type) + char(point) + char(preset)};
}
// Asks for the preset a menu point holds: command 7, operation 03.
inline Request presetRead(int type, int point)
{
    return {7, QByteArray::fromHex("03") + char(type) + char(point)};
}
inline Request stick(int stick, int movement)
{
    return {7, QByteArray::fromHex("02") + char(stick) + word(movement)};
}

// A write whose value is the one the widget shows after the action; the
// second for a parameter held in tenths of what the widget shows.
constexpr int Shown = 0x7FFFFFFF;
constexpr int ShownTenths = 0x7FFFFFFE;

constexpr quint16 Telemetry = 0x0001;
constexpr quint16 Governor = 0x0002;
constexpr quint16 RescueBanks = 0x0004;
constexpr quint16 TailMotor = 0x0008;

} // namespace BrenicWiringTest

using namespace BrenicWiringTest;

Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(TarvoSimulator::Request)

// The rig of the wiring tables: the program's own controller, orchestrator,
// plugins and device window against a simulated Brenic controller on a
// pseudo-terminal, each page opened from the overview's own button. Each
// row acts on one widget once and expects exactly the writes (and menu
// commands) it names, nothing else: the barrier behind the action, then
// the controller's ordered log. The tables' columns are columns(); a test
// function opens its page and calls verifyRow().
class BrenicWiring
{
protected:
    void initialise()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }

    std::unique_ptr<BrenicSimulator> device;
    std::unique_ptr<VelkorM> controller;
    // The program deletes the window when the device is lost.
    QPointer<DeviceWindow> window;
    std::unique_ptr<TQMessages::Responder> programBoxes;
    int minor = -1;

    TarvoFblv50App *app() const
    {
        return window ? qobject_cast<TarvoFblv50App *>(window->device()) : nullptr;
    }

    // One connected program per firmware line, made when a test first
    // needs that line; the one before goes first (one program at a time).
    bool program(int firmwareMinor)
    {
        if (minor == firmwareMinor && app())
            return true;
        endProgram();
        device = std::make_unique<BrenicSimulator>();
        device->setFirmware(5, firmwareMinor, 0);
        device->setFeatureWord(Telemetry | Governor | RescueBanks | TailMotor);
        addGovernorParameters(*device);
        addParameterPageParameters(*device);
        addWizardParameters(*device);
        addReceiverParameters(*device);
        controller = TarvoProgramTest::start(device->portName());
        if (!controller)
            return false;
        window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                 TarvoFblv50App::WizardRow);
        minor = firmwareMinor;
        return app() != nullptr;
    }
    void endProgram()
    {
        // The program before the controller it talks to.
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        device.reset();
        window = nullptr;
        minor = -1;
    }

    // The controller holds these values and reports them (definition with
    // the value) to the device and its pages.
    bool report(const Values &values)
    {
        if (!app())
            return false;
        for (const auto &value : values) {
            TarvoSimulator::Parameter p = device->parameter(quint16(value.first));
            p.value = value.second;
            device->setParameter(quint16(value.first), p);
            app()->requestDefinition(quint16(value.first));
        }
        return passBarrier(app());
    }

    // The page of the class, opened from the overview's button unless it
    // is open already: one opening serves the rows of pages that show the
    // controller's values as they are reported.
    VelkorView *openOnce(const char *overviewButton, const char *className)
    {
        VelkorView *page = window ? window->currentView() : nullptr;
        if (page && qstrcmp(page->metaObject()->className(), className) == 0)
            return page;
        return open(overviewButton);
    }

    // Home, then the page of the overview's button, as the user opens it.
    VelkorView *open(const char *overviewButton)
    {
        if (!app())
            return nullptr;
        // Home at the overview closes the window: pressed on a page only.
        if (window->currentView() != app()->overview())
            child<QAbstractButton>(window, "pb_home")->click();
        if (qstrcmp(overviewButton, "label_2") == 0) {
            // The expert page opens on a double click on "Hardware".
            auto *caption = child<QWidget>(app()->overview(), overviewButton);
            if (!caption)
                return nullptr;
            QTest::mouseDClick(caption, Qt::LeftButton);
            return window->currentView();
        }
        auto *button = child<QAbstractButton>(app()->overview(), overviewButton);
        if (!button)
            return nullptr;
        button->click();
        return window->currentView();
    }

    // Clicks the user's button (an inner stack's "more" button, a
    // telemetry step's button) until the widget shows, at most four times.
    static bool reach(VelkorView *view, QWidget *target, const QString &via)
    {
        // The page and the widget are the device's, which a lost line
        // deletes during the wait.
        const QPointer<VelkorView> page(view);
        const QPointer<QWidget> widget(target);
        // The first time the window shows the page its step comes up a
        // moment after the page itself.
        QPointer<QWidget> steps = page->findChild<QWidget *>(QStringLiteral("stackedWidget"));
        if (!steps)
            steps = page->findChild<QWidget *>(QStringLiteral("centerStack"));
        if (!QTest::qWaitFor([&] { return !page || (steps && steps->isVisible()); }, 10000)
            || !page || !widget)
            return false;
        for (int clicks = 0; !widget->isVisible() && !via.isEmpty() && clicks < 4; ++clicks) {
            auto *button = page->findChild<QAbstractButton *>(via);
            if (!button || !button->isEnabled())
                return false;
            button->click();
        }
        return widget->isVisible() && widget->isEnabled();
    }

    // The action on the widget: "click" for a button or an option, "+" or
    // "-" for a value button's step.
    static bool act(QWidget *widget, const QString &action)
    {
        if (action == QLatin1String("click")) {
            auto *button = qobject_cast<QAbstractButton *>(widget);
            if (!button)
                return false;
            button->click();
            return true;
        }
        auto *value = qobject_cast<TQAppButton *>(widget);
        if (!value)
            return false;
        step(value, action == QLatin1String("+"));
        return true;
    }

    // The writes and the menu commands of the log up to the barrier (the
    // status polls left out); reads are the pages' own business.
    QList<Request> sentBeforeBarrier() const
    {
        QList<Request> found;
        for (const Request &request : beforeBarrier(*device)) {
            if (request.command == 4)
                found << request;
            else if (request.command == 7 && !request.payload.startsWith('\x01'))
                found << request;
        }
        return found;
    }

    // How many writes and menu commands (status polls left out) the whole
    // log holds.
    int sentUpTo() const
    {
        int count = 0;
        for (const Request &request : device->requests()) {
            if (request.command == 4
                || (request.command == 7 && !request.payload.startsWith('\x01')))
                ++count;
        }
        return count;
    }

    static Values none() { return {}; }

    static void columns()
    {
        QTest::addColumn<Values>("before");
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<Request>>("more");
    }

    // The row's action on the opened page, and its check.
    void verifyRow(VelkorView *page)
    {
        QFETCH(QString, via);
        QFETCH(QString, widget);
        QFETCH(QString, action);
        QFETCH(int, id);
        QFETCH(int, value);
        QFETCH(QList<Request>, more);
        QVERIFY(page);
        auto *target = page->findChild<QWidget *>(widget);
        QVERIFY2(target, qPrintable(widget));
        QVERIFY2(reach(page, target, via), qPrintable(widget + QStringLiteral(" out of reach")));
        QVERIFY(passBarrier(app()));
        device->clearRequests();

        auto *valueButton = qobject_cast<TQAppButton *>(target);
        const int shownBefore = valueButton ? valueButton->getValue() : 0;
        QVERIFY(act(target, action));
        QVERIFY(passBarrier(app()));

        QList<Request> expected;
        if (id != 0) {
            if (value == Shown || value == ShownTenths) {
                QVERIFY(valueButton);
                QVERIFY2(valueButton->getValue() != shownBefore, "the step changed nothing");
                value = valueButton->getValue() * (value == ShownTenths ? 10 : 1);
            }
            expected << written(id, value);
        }
        expected << more;
        // Writes that follow an acknowledgement (the pitch limits after the
        // direction) are queued after the first barrier: once they are all
        // in, a second barrier shows that nothing more came.
        if (sentBeforeBarrier().size() < expected.size()) {
            QVERIFY(waitUntil([&] { return sentUpTo() >= expected.size(); }, 10000));
            QVERIFY(passBarrier(app()));
        }
        QCOMPARE(sentBeforeBarrier(), expected);
    }

    // A row of a receiver page: the controller of the firmware line, the
    // row's values reported, the page opened afresh (leaving it before took
    // the controller out of any menu point).
    void receiver(int firmwareMinor, const char *className)
    {
        QFETCH(Values, before);
        QVERIFY(program(firmwareMinor));
        QVERIFY(report(before));
        VelkorView *page = open("pb_radioSetup");
        QVERIFY(page);
        QCOMPARE(page->metaObject()->className(), className);
        // The values the page reads as it opens decide its buttons.
        QVERIFY(passBarrier(app()));
        verifyRow(page);
    }
};
