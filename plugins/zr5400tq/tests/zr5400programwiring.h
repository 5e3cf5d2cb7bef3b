#pragma once

#include "tarvoprogramtest.h"
#include "tarvotestbench.h"
#include "zr5400barrier.h"

#include <zr5400simulator.h>

#include <ZR5400TQ/zr5400catalogue.h>
#include <ZR5400TQ/zr5400protocol.h>

#include <TQWidgets/tqappbutton.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include <functional>
#include <memory>

// The wiring tables' fixture: VelkorM's device window against a simulated
// controller of either build behind a real TQCOMPort, one page opened by
// the overview's button, kept open for all the rows of a build. A row
// prepares its widget, passes the barrier, acts once, passes the barrier
// again and reads the writes the controller received in between.
class ZR5400ProgramWiring
{
public:
    // What the user does with a row's widget.
    enum Action {
        Choose, // clicks the radio button of the row's text in the group
        Click,  // clicks the push button
        Plus,   // presses and lets go of the value button's plus
        Minus,  // presses and lets go of its minus
    };

    // A write as the controller received it: the id is found by address.
    struct Write
    {
        quint16 id;
        int value;
        bool operator==(const Write &other) const { return id == other.id && value == other.value; }
    };

    // A request about one parameter as the controller received it, the id
    // found by address (a write's or a read's) or named (a definition's);
    // value is a write's only. A request of another size shows as id 0.
    struct Request
    {
        int command;
        quint16 id;
        int value;
        static Request write(quint16 id, int value)
        {
            return {ZR5400Protocol::CommandWriteValue, id, value};
        }
        static Request read(quint16 id) { return {ZR5400Protocol::CommandReadValue, id, 0}; }
        bool operator==(const Request &other) const
        {
            return command == other.command && id == other.id && value == other.value;
        }
    };

    std::unique_ptr<ZR5400Simulator> simulator;
    std::unique_ptr<VelkorM> controller;
    QPointer<DeviceWindow> window;
    QPointer<QWidget> page;

    ~ZR5400ProgramWiring() { close(); }

    // Before the first row: short timeouts, and the program's message
    // boxes answered for as long as the fixture lives.
    void initialise();

    void close()
    {
        page = nullptr;
        window = nullptr;
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        simulator.reset();
        m_open.clear();
    }

    // Connects a controller of the build running firmware (prepared further
    // by prepare), waits for its load and opens the page of overviewButton,
    // whose class is pageClass; a page of the same key already open is kept.
    bool open(bool pellar, const QList<int> &firmware, const char *overviewButton,
              const char *pageClass, const std::function<void(ZR5400Simulator &)> &prepare)
    {
        const QString key = QStringLiteral("%1 %2").arg(pellar).arg(QLatin1String(pageClass));
        if (m_open == key && window && page && window->currentView() == page)
            return true;
        close();
        simulator = std::make_unique<ZR5400Simulator>(pellar ? ZR5400Protocol::PellarGeneration
                                                             : ZR5400Protocol::ZR5400Generation);
        if (!simulator->isOpen())
            return false;
        simulator->setFirmware(firmware.at(0), firmware.at(1), firmware.at(2));
        if (prepare)
            prepare(*simulator);
        controller = TarvoProgramTest::start(simulator->portName());
        if (!controller)
            return false;
        window = TarvoProgramTest::connectAndWait(*controller, simulator->portName());
        if (!window)
            return false;
        const QPointer<QWidget> overview = window->currentView();
        const QPointer<QAbstractButton> button =
            overview ? overview->findChild<QAbstractButton *>(QLatin1String(overviewButton)) : nullptr;
        // The overview shows its main page before the identification too:
        // the load has ended once every id of it has been read, which a
        // loaded machine may take a while to reach.
        const ZR5400Protocol::Generation &generation =
            pellar ? ZR5400Protocol::PellarGeneration : ZR5400Protocol::ZR5400Generation;
        const ZR5400Protocol::FirmwareChoice choice = ZR5400Protocol::firmwareChoice(
            generation, firmware.at(0), firmware.at(1), firmware.at(2));
        const int reads =
            choice.limited ? 0
                           : ZR5400Catalogue::loadIds(choice.variant == generation.variantGovernor)
                                 .size();
        const bool loaded = waitUntil([&] {
            if (!overview || !button)
                return true;
            if (simulator->requestsOf(1, ZR5400Protocol::CommandReadValue).size() < reads)
                return false;
            auto *stack = overview->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
            return button->isVisible() && button->isEnabled() && stack && stack->currentWidget()
                   && stack->currentWidget()->objectName() == QLatin1String("frm_overview");
        });
        if (!loaded || !overview || !button)
            return false;
        button->click();
        page = window->currentView();
        if (!page || QLatin1String(page->metaObject()->className()) != QLatin1String(pageClass))
            return false;
        m_open = key;
        // The load's last answers have reached the page.
        return passBarrier(window->device());
    }

    template <typename T>
    T *child(const QString &name) const
    {
        return page ? page->findChild<T *>(name) : nullptr;
    }

    // Shows the step or section of index through the window's step
    // selector, as a user chooses it.
    bool choose(int index)
    {
        auto *steps = window ? window->findChild<QComboBox *>(QStringLiteral("comboBox")) : nullptr;
        auto *stack = child<QStackedWidget>(QStringLiteral("stackedWidget"));
        if (!steps || !stack)
            return false;
        steps->setCurrentIndex(index);
        return stack->currentIndex() == index;
    }

    // The radio button of group whose text is text.
    QAbstractButton *radio(const QString &group, const QString &text) const
    {
        auto *g = child<QButtonGroup>(group);
        if (!g)
            return nullptr;
        for (QAbstractButton *button : g->buttons()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    // The row's widget: the radio button of text in group name (Choose),
    // else the widget of that name; null when there is none.
    template <typename T = QWidget>
    QWidget *target(Action action, const QString &name, const QString &text) const
    {
        if (action == Choose)
            return radio(name, text);
        return child<T>(name);
    }

    // Ticks the box of name (clears it when the name follows a '!'), as
    // the user does; an empty name leaves every box as it is. False when
    // the box is missing or does not take the state.
    bool setBox(const QString &name) const
    {
        if (name.isEmpty())
            return true;
        const bool ticked = !name.startsWith(QLatin1Char('!'));
        auto *check = child<QAbstractButton>(ticked ? name : name.mid(1));
        if (!check)
            return false;
        if (check->isChecked() != ticked)
            check->click();
        return check->isChecked() == ticked;
    }

    // The controller reports value for id, as after a change on its own.
    bool report(quint16 id, int value)
    {
        simulator->setValue(id, value);
        return QMetaObject::invokeMethod(window->device(), "requestValue", Q_ARG(quint16, id),
                                         Q_ARG(bool, true));
    }

    // Whatever was sent so far is behind the controller; its log starts
    // afresh.
    bool settle()
    {
        const bool passed = passBarrier(window->device());
        simulator->clearRecord();
        return passed;
    }

    // Presses and lets go of a value button's plus or minus.
    static bool step(TQAppButton *button, Action action)
    {
        auto *arrow = button ? button->findChild<QPushButton *>(
                                   action == Plus ? QStringLiteral("pb_plus") : QStringLiteral("pb_minus"))
                             : nullptr;
        if (!arrow)
            return false;
        QTest::mousePress(arrow, Qt::LeftButton);
        QTest::mouseRelease(arrow, Qt::LeftButton);
        return true;
    }

    // The user does action with target once (a value button's arrow, else
    // a click), and it is behind the controller. False when the value
    // button has no such arrow or the barrier is not passed.
    bool act(QWidget *target, Action action)
    {
        if (auto *valueButton = qobject_cast<TQAppButton *>(target)) {
            if (!step(valueButton, action))
                return false;
        } else {
            qobject_cast<QAbstractButton *>(target)->click();
        }
        return passBarrier(window->device());
    }

    // The text of action in a row's tag: the radio's text, or what the
    // user does.
    static QString actionText(Action action, const char *text)
    {
        return action == Choose ? QString::fromUtf8(text)
               : action == Plus ? QStringLiteral("plus")
               : action == Minus ? QStringLiteral("minus")
                                 : QStringLiteral("click");
    }

    // The writes the controller received before the barrier, in order; a
    // write to an address of no id, or of another size, shows as id 0.
    QList<Write> writesBeforeBarrier() const
    {
        QMap<quint16, quint16> idOf;
        for (quint16 id : simulator->ids())
            idOf.insert(simulator->address(id), id);
        QList<Write> list;
        for (const SYSPacket &packet : commandsOf(beforeBarrier(*simulator),
                                                  ZR5400Protocol::CommandWriteValue)) {
            const QByteArray p = packet.payload();
            if (p.size() != 5) {
                list.append({0, 0});
                continue;
            }
            const quint16 address = quint16((quint8(p.at(1)) << 8) | quint8(p.at(2)));
            list.append({idOf.value(address, 0), qint16((quint8(p.at(3)) << 8) | quint8(p.at(4)))});
        }
        return list;
    }

    // Of the simulator's log (or the part of it before the barrier), the
    // definitions, value reads and writes, in order; the handshakes, which
    // come on their own every 2 s, are left out.
    QList<Request> parameterRequests(const QList<SYSPacket> &log) const
    {
        QMap<quint16, quint16> idOf;
        for (quint16 id : simulator->ids())
            idOf.insert(simulator->address(id), id);
        QList<Request> list;
        for (const SYSPacket &packet : log) {
            const int command = packet.command();
            if (packet.subscriberTo() != VelkorProtocol::SubscriberApplication
                || (command != ZR5400Protocol::CommandDefinition
                    && command != ZR5400Protocol::CommandReadValue
                    && command != ZR5400Protocol::CommandWriteValue))
                continue;
            const QByteArray p = packet.payload();
            const int size = command == ZR5400Protocol::CommandWriteValue ? 5
                             : command == ZR5400Protocol::CommandReadValue ? 2
                                                                           : 3;
            if (p.size() != size) {
                list.append({command, 0, 0});
                continue;
            }
            const int at = command == ZR5400Protocol::CommandWriteValue ? 1 : 0;
            const quint16 word = quint16((quint8(p.at(at)) << 8) | quint8(p.at(at + 1)));
            if (command == ZR5400Protocol::CommandDefinition)
                list.append({command, word, 0});
            else if (command == ZR5400Protocol::CommandReadValue)
                list.append(Request::read(idOf.value(word, 0)));
            else
                list.append(Request::write(idOf.value(word, 0),
                                           qint16((quint8(p.at(3)) << 8) | quint8(p.at(4)))));
        }
        return list;
    }
    QList<Request> parameterRequestsBeforeBarrier() const
    {
        return parameterRequests(beforeBarrier(*simulator));
    }

private:
    QString m_open;
    std::unique_ptr<TQMessages::Responder> m_programBoxes;
};

Q_DECLARE_METATYPE(ZR5400ProgramWiring::Action)
Q_DECLARE_METATYPE(ZR5400ProgramWiring::Write)
Q_DECLARE_METATYPE(ZR5400ProgramWiring::Request)

inline void ZR5400ProgramWiring::initialise()
{
    TarvoTestBench::useShortTimeouts();
    m_programBoxes = TarvoProgramTest::answerProgramBoxes();
    qRegisterMetaType<Action>();
}

inline char *toString(const ZR5400ProgramWiring::Write &write)
{
    return qstrdup(QByteArray("0x" + QByteArray::number(write.id, 16) + " = "
                              + QByteArray::number(write.value))
                       .constData());
}

inline char *toString(const ZR5400ProgramWiring::Request &request)
{
    const QByteArray id = "0x" + QByteArray::number(request.id, 16);
    switch (request.command) {
    case ZR5400Protocol::CommandWriteValue:
        return qstrdup(
            QByteArray("write " + id + " = " + QByteArray::number(request.value)).constData());
    case ZR5400Protocol::CommandReadValue:
        return qstrdup(QByteArray("read " + id).constData());
    default:
        return qstrdup(QByteArray("definition " + id).constData());
    }
}

// The requests one to a line, so that a test's failure shows them all.
inline QString describe(const QList<ZR5400ProgramWiring::Request> &requests)
{
    QStringList lines;
    for (const ZR5400ProgramWiring::Request &request : requests) {
        char *text = toString(request);
        lines << QString::fromLatin1(text);
        delete[] text;
    }
    return lines.join(QLatin1Char('\n'));
}
