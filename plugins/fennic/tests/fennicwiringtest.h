#pragma once

#include "fennictestbench.h"
#include "pagetestsupport.h"
#include "tarvoprogramtest.h"

#include <Fennic/fennicapp.h>

#include <Tarvo/tarvoprotocol.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QStackedWidget>

#include <memory>

// Which parameter each widget of a page writes, as the user meets the page:
// the program's own window against a simulated Fennic controller, the page
// opened by its button on the overview. A table row names a widget, what
// the user does to it once, the values the controller describes before
// (wide bounds, so that one step never meets them), and what must reach
// the controller: exactly one write of an id and value, or the menu
// requests that choose a preset or move a stick, and nothing else that
// writes or chooses. The barrier stands behind every request the action
// queued.
namespace FennicWiring {

using Request = TarvoSimulator::Request;

// What the user does to a widget once.
enum Action {
    StepUp,   // presses and releases "+" of a value button
    StepDown, // presses and releases "-"
    Click,    // clicks a button, radio button or check box
    Dial      // turns a dial to the row's dial position and lets it go
};

// A parameter's value as the controller describes it before the action.
struct Start
{
    quint16 id;
    int value;
};

// The writes among requests, in order.
inline QList<Request> writesIn(const QList<Request> &requests)
{
    QList<Request> writes;
    for (const Request &request : requests) {
        if (request.command == TarvoProtocol::CommandWriteValue)
            writes << request;
    }
    return writes;
}

// The preset choices and stick commands among requests, in order, as
// hex payloads.
inline QList<QByteArray> choicesIn(const QList<Request> &requests)
{
    QList<QByteArray> choices;
    for (const Request &request : requests) {
        if (request.command == TarvoProtocol::CommandMenu
            && (request.payload.startsWith(char(TarvoProtocol::MenuSetPreset))
                || request.payload.startsWith(char(TarvoProtocol::MenuStick))))
            choices << request.payload.toHex();
    }
    return choices;
}

// The widget's name in bank b, from bank 1's (or the first bank's) name,
// whose last character is the bank's number (_bank_1, _1).
inline QByteArray inBank(const char *firstName, int bank)
{
    QByteArray name(firstName);
    name.chop(1);
    return name + QByteArray::number(bank);
}

class Program
{
public:
    ~Program() { close(); }

    void close()
    {
        if (controller) {
            if (controller->deviceWindow())
                controller->deviceWindow()->close();
            controller.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        simulated.reset();
        window = nullptr;
        app = nullptr;
        page = nullptr;
    }

    // The program connected to a controller of the edition, the page opened
    // by the overview's button; reused while the edition and button stay.
    bool open(bool corax, const char *overviewButton)
    {
        if (page && window && m_corax == corax && m_button == overviewButton
            && window->currentView() == page)
            return true;
        close();
        simulated = std::make_unique<FennicSimulator>();
        if (corax)
            simulated->setFirmware(2005, 1, 6);
        // Bank switching on and the throttle frames shown (bits 2 and 4).
        simulated->setParameter(2500, {0, 255, 0, 0x14});
        controller = TarvoProgramTest::start(simulated->portName());
        if (!controller)
            return false;
        window = TarvoProgramTest::connectLoaded(*controller, simulated->portName(),
                                                 FennicApp::FennicParameterRow);
        if (!window)
            return false;
        app = qobject_cast<TarvoFblv50App *>(window->device());
        if (!app)
            return false;
        auto *button = PageTest::child<QAbstractButton>(app->statusOverview(), overviewButton);
        if (!button)
            return false;
        button->click();
        page = window->currentView();
        m_corax = corax;
        m_button = overviewButton;
        return page && passBarrier(app);
    }

    // The controller describes the parameter anew and the page has been told.
    bool describe(const Start &start)
    {
        if (!app)
            return false;
        TarvoSimulator::Parameter p = simulated->parameter(start.id);
        p.min = qMin(p.min, -1000);
        p.max = qMax(p.max, 2000);
        p.value = start.value;
        simulated->setParameter(start.id, p);
        app->requestDefinition(start.id);
        return passBarrier(app);
    }

    // Goes to the step that holds the widget, as the user does: the
    // window's step list, and a control style's "Advanced view" box.
    // True when the user can then reach the widget.
    bool reach(QWidget *widget)
    {
        auto *steps = PageTest::child<QComboBox>(window.data(), "comboBox");
        auto *pages = PageTest::child<QStackedWidget>(page.data(), "stackedWidget");
        // A page of one step shows all its widgets at once.
        if (!pages)
            return widget->isVisible() && widget->isEnabled();
        if (!steps)
            return false;
        QWidget *inner = widget;
        while (inner && inner->parentWidget() != pages) {
            QWidget *parent = inner->parentWidget();
            auto *stack = qobject_cast<QStackedWidget *>(parent);
            if (stack && stack->currentWidget() != inner
                && stack->objectName().startsWith(QLatin1String("stack_parameterB_"))) {
                const QString bank = stack->objectName().mid(int(qstrlen("stack_parameterB_")));
                auto *advanced = page->findChild<QCheckBox *>(
                    QStringLiteral("cb_controlStyleAdvanced_") + bank);
                if (!advanced)
                    return false;
                advanced->click();
            }
            inner = parent;
        }
        if (!inner)
            return false;
        steps->setCurrentIndex(pages->indexOf(inner));
        return pages->currentWidget() == inner && widget->isVisible() && widget->isEnabled();
    }

    static void act(QWidget *widget, Action action, int dialPosition)
    {
        switch (action) {
        case StepUp: PageTest::step(qobject_cast<TQAppButton *>(widget), true); break;
        case StepDown: PageTest::step(qobject_cast<TQAppButton *>(widget), false); break;
        case Click: qobject_cast<QAbstractButton *>(widget)->click(); break;
        case Dial: {
            // As a drag: pressed, turned, released.
            auto *dial = qobject_cast<QAbstractSlider *>(widget);
            dial->setSliderDown(true);
            dial->setValue(dialPosition);
            dial->setSliderDown(false);
            break;
        }
        }
    }

    // The row's check: the widget reached, the action done once, and what
    // came before the barrier.
    QByteArray check(const QByteArray &name, int action, const QList<Start> &start, int id,
                     int value, const QList<QByteArray> &choices, int dialPosition = 0)
    {
        for (const Start &s : start) {
            if (!describe(s))
                return "no answer to the description of " + QByteArray::number(s.id);
        }
        QWidget *target = PageTest::child<QWidget>(page.data(), name.constData());
        if (!target)
            return "no widget " + name;
        if (!reach(target))
            return "cannot reach " + name;
        if (!passBarrier(app))
            return "no barrier before";
        simulated->clearRequests();
        act(target, Action(action), dialPosition);
        if (!passBarrier(app))
            return "no barrier after";
        const QList<Request> sent = beforeBarrier(*simulated);
        const QList<Request> expected = id ? QList<Request>{PageTest::writeOf(quint16(id), value)}
                                           : QList<Request>{};
        if (writesIn(sent) == expected && choicesIn(sent) == choices)
            return QByteArray();
        QByteArray log = "sent: ";
        for (const Request &request : sent)
            log += QByteArray::number(request.command) + ':' + request.payload.toHex() + ' ';
        if (QWidget *modal = QApplication::activeModalWidget())
            log += "; modal " + QByteArray(modal->metaObject()->className());
        if (!app)
            log += "; device gone";
        else if (app->state() != VelkorDevice::Connected)
            log += "; not connected";
        return log;
    }

    std::unique_ptr<FennicSimulator> simulated;
    std::unique_ptr<VelkorM> controller;
    // The program deletes the window, the device and its pages when the
    // line is lost.
    QPointer<DeviceWindow> window;
    QPointer<TarvoFblv50App> app;
    QPointer<VelkorView> page;

private:
    bool m_corax = false;
    QByteArray m_button;
};

} // namespace FennicWiring

Q_DECLARE_METATYPE(QList<FennicWiring::Start>)
