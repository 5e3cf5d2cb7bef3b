// Which parameter each writing widget of the receiver pages writes: one
// table over the firmware's pages, each row a widget, what the controller
// holds before, and the one write it must then receive, typed from the
// pages' description, never read from the pages' code. After the action
// the barrier shows that no other write came before its request.

#include "pagetestsupport.h"

#include <Tarvo/tarvofblv50receiverpage.h>
#include <Tarvo/tarvofblv53receiverview.h>
#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvov57receiverview.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QStackedWidget>

#include <map>
#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using Request = TarvoSimulator::Request;
using Requests = QList<Request>;

enum Action { Click, StepUp };

// A controller of firmware 5.minor with every feature of the pro edition
// and its receiver page, shown on its own as the window shows it, its
// values read.
struct Rig
{
    explicit Rig(int minor)
    {
        bench.device.setFirmware(5, minor, 0);
        bench.device.setFeatureWord(FeatureProEdition);
        addReceiverParameters(bench.device);
        bench.device.setReceiver(5);
        app = bench.discoverLoaded();
        page = app ? app->views().value(TarvoFblv50App::ControlRow) : nullptr;
        if (page) {
            page->resize(440, 800);
            page->show();
            if (!reload())
                page = nullptr;
        }
    }
    ~Rig()
    {
        // The page is the device's: hidden, not deleted, before it goes.
        if (page)
            page->hide();
    }

    // The last value the page reads: 3000 on the 5.1 and 5.2 form, 5000
    // on the later ones.
    quint16 lastReadId() const
    {
        return qobject_cast<TarvoFblv50ReceiverPage *>(page) ? 3000 : 5000;
    }
    // Shows the page again, as the window does, and waits for its values.
    bool reload()
    {
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        page->update(QVariant(0));
        return waitUntil([&] {
            for (const QList<QVariant> &arguments : qAsConst(values))
                if (arguments.at(0).toUInt() == lastReadId())
                    return true;
            return false;
        });
    }

    TarvoTestBench bench;
    QPointer<TarvoFblv50App> app;
    QPointer<VelkorView> page;
};

// The receiver page of each firmware, in the class the device gives it.
bool isPageOf(int minor, VelkorView *page)
{
    if (minor <= 2)
        return qobject_cast<TarvoFblv50ReceiverPage *>(page);
    if (minor <= 5)
        return qobject_cast<TarvoFblv53ReceiverView *>(page);
    return qobject_cast<Tarvov57ReceiverView *>(page);
}

// Shows the centre page holding the widget, as the page's own buttons do.
void reveal(QWidget *widget, QWidget *page)
{
    for (QWidget *w = widget; w && w != page; w = w->parentWidget()) {
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
            stack->setCurrentWidget(w);
    }
}

} // namespace

class TestTarvoReceiverWiring : public QObject
{
    Q_OBJECT

    std::map<int, std::unique_ptr<Rig>> m_rigs;

    // The rig of firmware 5.minor, made on first use; the previous one goes.
    Rig *rig(int minor)
    {
        auto &held = m_rigs[minor];
        if (!held) {
            for (auto &other : m_rigs)
                if (other.first != minor)
                    other.second.reset();
            held = std::make_unique<Rig>(minor);
        }
        return held->page ? held.get() : nullptr;
    }

private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }
    void cleanupTestCase() { m_rigs.clear(); }

    void writes_data()
    {
        QTest::addColumn<int>("minor");
        // What the controller holds: its receiver type (2000),
        // FunctionSkipped (2500) and TelemetryInput (5000).
        QTest::addColumn<int>("receiver");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<int>("telemetry");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("action");
        // The write expected; for a value button its value is the one the
        // button shows after the step.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        const auto row = [](int minor, int receiver, int skipped, int telemetry, const char *widget,
                            Action action, int id, int value) {
            QTest::addRow("5.%d %s, held %d/%d/%04x", minor, widget, receiver, skipped, telemetry)
                << minor << receiver << skipped << telemetry << QString::fromLatin1(widget)
                << int(action) << id << value;
        };

        // Outside the device's menu each Skip button adds its function's
        // bit to FunctionSkipped: aux 0x8, governor 0x2, attitude control
        // 0x1, on every firmware's page.
        for (int minor : {1, 2, 4, 8}) {
            row(minor, 5, 0, 0, "pb_aux", Click, 2500, 8);
            row(minor, 5, 0, 0, "pb_governor", Click, 2500, 2);
            row(minor, 5, 0, 0, "pb_attitudeControl", Click, 2500, 1);
            row(minor, 5, 10, 0, "pb_attitudeControl", Click, 2500, 11);
            row(minor, 5, 3, 0, "pb_aux", Click, 2500, 11);
        }
        // 5.3 to 5.5: the ESC type TelemetryInput (5000) by its radio
        // buttons, the capacity correction TelemetryAmpGain (5010) by its
        // value button.
        const struct
        {
            const char *name;
            int value;
        } escs[] = {{"radioButton", 0},   {"radioButton_2", 1}, {"radioButton_6", 2},
                    {"radioButton_3", 8}, {"radioButton_5", 9}, {"radioButton_4", 16}};
        for (const auto &esc : escs)
            row(4, 5, 0, 0, esc.name, Click, 5000, esc.value);
        row(4, 5, 0, 0, "ab_telemetry_ampgain", StepUp, 5010, 0);

        // 5.7 and 5.8: TelemetryInput holds the ESC type in its low byte
        // and the system port's device in its high byte; a click on either
        // group writes both, the other group's choice kept. "Graupner HOTT
        // RX" is there for an SRXL receiver (5), "Futaba SBUS2" for an SBus
        // one (4).
        const struct
        {
            const char *name;
            int receiver;
            int telemetry;
            int value;
        } ports[] = {{"radioButton", 5, 0, 0},           {"radioButton_2", 5, 0, 1},
                     {"radioButton_6", 5, 0, 2},         {"radioButton_3", 5, 0, 8},
                     {"radioButton_5", 5, 0, 9},         {"radioButton_7", 5, 0, 12},
                     {"radioButton_4", 5, 0, 16},        {"radioButton_7", 4, 0x0800, 0x080C},
                     {"radioButton_2", 5, 0x0400, 0x0401}, {"radioButton_12", 5, 0, 0},
                     {"radioButton_10", 5, 0, 0x0100},   {"radioButton_11", 5, 0, 0x0400},
                     {"radioButton_8", 4, 0, 0x0800},    {"radioButton_8", 4, 0x000C, 0x080C},
                     {"radioButton_12", 5, 0x0409, 0x0009}};
        for (const auto &port : ports)
            row(8, port.receiver, 0, port.telemetry, port.name, Click, 5000, port.value);
        row(8, 5, 0, 0, "ab_telemetry_ampgain", StepUp, 5010, 0);
    }

    void writes()
    {
        QFETCH(int, minor);
        QFETCH(int, receiver);
        QFETCH(int, skipped);
        QFETCH(int, telemetry);
        QFETCH(QString, widget);
        QFETCH(int, action);
        QFETCH(int, id);
        QFETCH(int, value);
        Rig *r = rig(minor);
        QVERIFY(r);
        QVERIFY(isPageOf(minor, r->page));
        TarvoSimulator &device = r->bench.device;

        // What the row changes is put back when it ends, passed or failed.
        struct PutBack
        {
            Rig &r;
            QMap<quint16, TarvoSimulator::Parameter> before;
            ~PutBack()
            {
                for (auto it = before.cbegin(); it != before.cend(); ++it)
                    r.bench.device.setParameter(it.key(), it.value());
                if (r.page && !r.reload())
                    qWarning("the page did not read its values again");
            }
        } putBack{*r, {}};
        for (quint16 held : {2000, 2500, 5000, 5010})
            putBack.before.insert(held, device.parameter(held));

        TarvoSimulator::Parameter type = device.parameter(2000);
        type.value = receiver;
        device.setParameter(2000, type);
        TarvoSimulator::Parameter skip = device.parameter(2500);
        skip.value = skipped;
        device.setParameter(2500, skip);
        TarvoSimulator::Parameter input = device.parameter(5000);
        input.value = telemetry;
        device.setParameter(5000, input);
        QVERIFY(r->reload());
        QVERIFY(!r->app->isInMenu());
        auto *target = r->page->findChild<QWidget *>(widget);
        QVERIFY2(target, qPrintable(widget));
        reveal(target, r->page);
        QVERIFY(passBarrier(r->app));
        QVERIFY2(target->isVisible() && target->isEnabled(), qPrintable(widget));
        device.clearRequests();

        if (action == StepUp) {
            auto *button = qobject_cast<TQAppButton *>(target);
            QVERIFY(button);
            const int start = button->getValue();
            step(button);
            value = button->getValue();
            QVERIFY(value != start);
        } else {
            userClick(target);
        }
        // The first barrier passes once the answers to what the action
        // sent are handled, the second once what they made the page send
        // is answered too.
        QVERIFY(passBarrier(r->app, 2));
        Requests writes;
        for (const Request &request : beforeBarrier(device))
            if (request.command == CommandWriteValue)
                writes << request;
        QCOMPARE(writes, Requests{writeOf(quint16(id), value)});
    }
};

VELKOR_TEST_MAIN(TestTarvoReceiverWiring)
#include "tst_tarvoreceiverwiring.moc"
