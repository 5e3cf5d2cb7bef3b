#pragma once

#include "tarvotestbench.h"

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50app.h>

#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>

#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvowizardengine.h>

#include <TQCore/tqbytereader.h>
#include <TQCore/tqcore.h>
#include <TQWidgets/tqappbutton.h>
#include <TQWidgets/tqmessages.h>

#include <QApplication>
#include <QButtonGroup>
#include <QByteArray>
#include <QDial>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>

namespace QTest {
// Inline: the header is also built into the shared wizard test body.
template <>
inline char *toString(const TarvoSimulator::Request &request)
{
    return qstrdup(QByteArray::number(request.command) + ": " + request.payload.toHex(' '));
}
} // namespace QTest

namespace PageTest {

// The page of type T among the device's pages, or null.
template <typename T>
T *devicePage(VelkorDevice *device)
{
    VelkorViewModel *pages = device ? device->viewModel() : nullptr;
    for (int row = 0; pages && row < pages->rowCount(); ++row) {
        auto *item = dynamic_cast<VelkorViewItem *>(pages->item(pages->index(row, 0)));
        if (auto *page = item ? qobject_cast<T *>(item->view()) : nullptr)
            return page;
    }
    return nullptr;
}

template <typename T>
T *child(QObject *parent, const char *name)
{
    return parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
}

// The menu requests since the device's last clearRequests(), in order:
// "E1.3" enters point 3 of menu type 1, "S" is the scan's stick request,
// "R1.0" a menu reset, "X" the exit.
inline QStringList menuTrail(const TarvoSimulator &device)
{
    QStringList trail;
    for (const TarvoSimulator::Request &request : device.requests(TarvoProtocol::CommandMenu)) {
        const TQByteReader bytes(request.payload);
        switch (bytes.byteAt(0)) {
        case TarvoProtocol::MenuEnter:
            trail << (bytes.byteAt(1) == 0
                          ? QStringLiteral("X")
                          : QStringLiteral("E%1.%2").arg(bytes.byteAt(1)).arg(bytes.byteAt(2)));
            break;
        case TarvoProtocol::MenuStick:
            trail << QStringLiteral("S");
            break;
        case TarvoProtocol::MenuReset:
            trail << QStringLiteral("R%1.%2").arg(bytes.byteAt(1)).arg(bytes.byteAt(2));
            break;
        default:
            break;
        }
    }
    return trail;
}

// Makes a device's overview the active window, or hides it. With its
// window active the overview answers a record inside a menu with the exit
// request itself and relays nothing; hidden, it hands every such record on
// to the pages.
inline bool setOverviewActive(QWidget *widget, bool active)
{
    // The overview is the device's, which a lost line deletes during the
    // wait.
    const QPointer<QWidget> overview(widget);
    if (!overview)
        return false;
    if (!active) {
        overview->hide();
        return !overview->isVisible();
    }
    overview->show();
    QApplication::setActiveWindow(overview);
    return QTest::qWaitFor([&] { return !overview || overview->isActiveWindow(); }, 60000)
           && overview;
}

// How often the controller received exactly these bytes (a whole frame, as
// it went over the line).
inline int received(TarvoSimulator &device, const char *hexFrame)
{
    return device.line().received().count(QByteArray::fromHex(hexFrame));
}

// The user presses and releases "+" (or "-") of a value button once.
inline void step(TQAppButton *button, bool up = true)
{
    QTest::mouseClick(button->findChild<QPushButton *>(up ? QStringLiteral("pb_plus")
                                                           : QStringLiteral("pb_minus")),
                      Qt::LeftButton);
}

inline QString shown(TQAppButton *button)
{
    return button ? QString::number(button->getValue()) : QStringLiteral("<missing>");
}

// The governor's parameters as a controller reports them, each value
// distinct, the governor on.
inline void addGovernorParameters(TarvoSimulator &device)
{
    const struct
    {
        quint16 id;
        TarvoSimulator::Parameter p;
    } parameters[] = {
        {2500, {0, 255, 0, 0}},       {3000, {0, 2, 0, 1}},         {3001, {1, 20, 1, 3}},
        {3002, {100, 2000, 1000, 850}}, {3010, {0, 2000, 1100, 1120}}, {3011, {0, 2000, 1900, 1880}},
        {3020, {0, 1000, 0, 300}},    {3021, {10, 100, 20, 25}},     {3035, {0, 250, 100, 120}},
        {3050, {0, 100, 50, 55}},     {3051, {0, 100, 50, 45}},      {10300, {0, 100, 10, 11}},
        {10301, {0, 100, 10, 12}},    {11300, {0, 100, 10, 21}},     {11301, {0, 100, 10, 22}},
        {12300, {0, 100, 10, 31}},    {12301, {0, 100, 10, 32}},
    };
    for (const auto &entry : parameters)
        device.setParameter(entry.id, entry.p);
}

// The parameters of the parameter page of firmware 5.2 and later as a
// controller describes them: the quick trims, rotor rotation, stick
// deadzone and bank switching (on: 0x05), and per bank b (ids + (b - 1) x
// 1000) the gains, flight parameters, attitude control and stick values,
// each value distinct by bank. Hover pitch (x410) and boost pitch (x412)
// are tenths of a degree.
inline void addParameterPageParameters(TarvoSimulator &device)
{
    const struct
    {
        quint16 id;
        TarvoSimulator::Parameter p;
    } wide[] = {
        {1330, {-100, 100, 0, -6}}, {1331, {-100, 100, 0, 3}},  {1332, {-100, 100, 0, -4}},
        {1333, {-100, 100, 0, 5}},  {4020, {-50, 50, 0, 2}},    {4021, {-50, 50, 0, -3}},
        {1002, {-1, 1, 1, 1}},      {1301, {1, 20, 3, 4}},      {2500, {0, 255, 0, 0x05}},
    };
    for (const auto &entry : wide)
        device.setParameter(entry.id, entry.p);
    const struct
    {
        quint16 id;
        TarvoSimulator::Parameter p;
    } banks[] = {
        {10000, {0, 100, 50, 52}},  {10004, {0, 100, 40, 41}},  {10005, {0, 100, 50, 53}},
        {10100, {0, 100, 50, 54}},  {10102, {0, 100, 60, 61}},  {10104, {0, 100, 20, 22}},
        {10110, {-100, 100, 0, 7}}, {10111, {-100, 100, 0, -8}}, {10400, {0, 100, 50, 55}},
        {10401, {0, 5, 0, 2}},      {10402, {0, 0xFFFF, 32, 0x24}}, {10410, {-125, 125, 45, 45}},
        {10411, {10, 90, 45, 46}},  {10412, {0, 150, 80, 85}},  {10413, {0, 50, 10, 12}},
        {10802, {0, 200, 80, 81}},  {10803, {0, 200, 80, 82}},  {10804, {0, 100, 20, 21}},
        {10805, {0, 100, 20, 22}},  {10806, {0, 100, 0, 3}},    {10807, {0, 200, 80, 83}},
        {10808, {0, 100, 20, 23}},  {10820, {0, 100, 50, 56}},  {10821, {0, 100, 50, 57}},
    };
    for (int bank = 0; bank < 3; ++bank) {
        for (const auto &entry : banks) {
            TarvoSimulator::Parameter p = entry.p;
            // Modes and feature words as they are; the other values by bank.
            if (entry.id != 10401 && entry.id != 10402)
                p.value = qBound(p.min, p.value + bank * 2, p.max);
            device.setParameter(quint16(entry.id + bank * 1000), p);
        }
    }
}

// The parameters of the setup wizard of firmware 5.3 and later as a
// controller describes them, each value distinct: orientation 2, swash rate
// 120 Hz, rudder pulse 1520 us at 200 Hz, rudder direction 1, throw limits
// 110 and 120, a three-servo 120-degree head, pitch direction 1 with the
// limits 90 (negative) and 110 (positive).
inline void addWizardParameters(TarvoSimulator &device)
{
    const struct
    {
        quint16 id;
        TarvoSimulator::Parameter p;
    } parameters[] = {
        {1000, {0, 7, 0, 2}},          {1100, {50, 333, 50, 120}},    {1110, {-1, 1, 1, 1}},
        {1111, {-1, 1, 1, -1}},        {1112, {-1, 1, 1, 1}},         {1113, {-1, 1, 1, 1}},
        {1120, {-100, 100, 0, 5}},     {1121, {-100, 100, 0, -6}},    {1122, {-100, 100, 0, 7}},
        {1123, {-100, 100, 0, -8}},    {1150, {450, 1500, 900, 1000}}, {1160, {-360, 360, 0, 0}},
        {1170, {0, 359, 0, 0}},        {1171, {0, 359, 120, 120}},    {1172, {0, 359, 240, 240}},
        {1173, {0, 359, 0, 0}},        {1180, {0, 2000, 1000, 1000}}, {1181, {0, 2000, 1000, 1000}},
        {1182, {0, 2000, 1000, 1000}}, {1183, {0, 2000, 0, 0}},       {1200, {50, 560, 50, 200}},
        {1201, {760, 1600, 1520, 1520}}, {1202, {0, 100, 50, 30}},    {1205, {0, 200, 100, 110}},
        {1206, {0, 200, 100, 120}},    {1208, {0, 200, 0, 40}},       {1302, {700, 2000, 1000, 1100}},
        {1310, {-1, 1, 1, 1}},         {1311, {-1, 1, 1, 1}},         {1312, {-1, 1, 1, -1}},
        {1313, {-1, 1, 1, 1}},         {1330, {-100, 100, 0, 3}},     {1331, {-100, 100, 0, -4}},
        {1332, {-100, 100, 0, 6}},     {1333, {-100, 100, 0, 10}},    {10800, {0, 200, 100, 90}},
        {10801, {0, 200, 100, 110}},
    };
    for (const auto &entry : parameters)
        device.setParameter(entry.id, entry.p);
}


// The receiver setup as a controller reports it: receiver type 5 (SRXL),
// channels 0 to 8 in order, nothing skipped, a signed failsafe position,
// TelemetryInput 0 and the capacity correction 100 of 50 to 150.
inline void addReceiverParameters(TarvoSimulator &device)
{
    const struct
    {
        quint16 id;
        TarvoSimulator::Parameter p;
    } parameters[] = {
        {2000, {0, 20, 8, 5}},        {2050, {-1000, 1000, 0, -120}}, {2500, {0, 255, 0, 0}},
        {3000, {0, 2, 0, 1}},         {5000, {0, 0xFFFF, 0, 0}},      {5010, {50, 150, 100, 100}},
    };
    for (const auto &entry : parameters)
        device.setParameter(entry.id, entry.p);
    for (quint16 i = 0; i < 9; ++i)
        device.setParameter(quint16(2010 + i), {0, 17, i, i});
}

// Parameter writes and reads as the controller receives them.
inline QByteArray word(int value)
{
    return TQCore::toByteArrayBigEndian(quint16(value & 0xFFFF));
}

inline TarvoSimulator::Request writeOf(quint16 id, int value)
{
    return {TarvoProtocol::CommandWriteValue, QByteArray(1, TarvoProtocol::WriteMarker) + word(id) + word(value)};
}

inline TarvoSimulator::Request readOf(quint16 id)
{
    return {TarvoProtocol::CommandReadValue, word(id)};
}


// Everything sent to the device so far has been answered and the answers
// handled: the bench's barrier (passBarrier()).
inline bool answered(TarvoFblv50App *app)
{
    return passBarrier(app);
}

// What a test asks of a setup wizard on a simulated controller, whichever
// the family and its wizard: its widgets by name, its steps, what the
// device's image holds and writes, and waits on the controller. WizardRig
// (below) builds the controller and the page; the shared wizard test body
// (tarvowizardtest.h) holds a rig by this.
struct WizardRigBase
{
    WizardRigBase() = default;
    WizardRigBase(const WizardRigBase &) = delete;
    WizardRigBase &operator=(const WizardRigBase &) = delete;
    virtual ~WizardRigBase() = default;

    // The simulated controller and the wizard (null once the device went).
    virtual TarvoSimulator &simulator() = 0;
    virtual const TarvoSimulator &simulator() const = 0;
    virtual TarvoWizardEngine *view() const = 0;

    template <typename W>
    W *widget(const char *name) const
    {
        return child<W>(view(), name);
    }
    TQAppButton *button(const char *name) const { return widget<TQAppButton>(name); }
    QLabel *label(const char *name) const { return widget<QLabel>(name); }
    QFrame *frame(const char *name) const { return widget<QFrame>(name); }
    QRadioButton *radio(const char *name) const { return widget<QRadioButton>(name); }
    int shownStep() const { return widget<QStackedWidget>("stackedWidget")->currentIndex(); }

    // Waits until the controller is in the menu point (its requests are
    // logged as they arrive, after the page made them).
    bool at(int type, int point)
    {
        return waitUntil([&] {
            return simulator().menuPoint() == qMakePair(quint8(type), quint8(point));
        }, 10000);
    }
    // What the device's image holds of id; -99999 when it holds nothing.
    int held(quint16 id) const
    {
        int value = -99999;
        return app && app->getValue(id, value) ? value : -99999;
    }
    // The controller reports id anew (its definition with the value).
    bool report(quint16 id, int value)
    {
        TarvoSimulator::Parameter p = simulator().parameter(id);
        p.value = value;
        simulator().setParameter(id, p);
        app->requestDefinition(id);
        return waitUntil([&] { return held(id) == value; }, 10000);
    }
    // Everything the page asked for so far has reached the controller (the
    // port keeps the order: a read sent now arrives after it).
    bool flush()
    {
        const int reads = simulator().readCount(1000);
        app->requestValue(1000, true);
        return waitUntil([&] { return simulator().readCount(1000) > reads; }, 10000);
    }
    // flush(), then the log starts afresh.
    bool settle()
    {
        const bool done = flush();
        simulator().clearRequests();
        return done;
    }
    // Everything the page and the device sent so far has been answered and
    // the answers handled: the port answers in order, so the answer to a
    // request sent now comes after theirs. It asks for a definition no test
    // asks for (the collective trim's), so that no answer to an earlier
    // request can pass for it.
    bool answered()
    {
        return PageTest::answered(app.data());
    }
    // The menu requests the page made (the status poll left out).
    QList<TarvoSimulator::Request> menuRequests() const
    {
        QList<TarvoSimulator::Request> found;
        for (const TarvoSimulator::Request &request :
             simulator().requests(TarvoProtocol::CommandMenu))
            if (!request.payload.startsWith('\x01'))
                found << request;
        return found;
    }
    // The menu requests whose payload starts with the operation byte.
    QList<TarvoSimulator::Request> menu(char operation) const
    {
        QList<TarvoSimulator::Request> found;
        for (const TarvoSimulator::Request &request : menuRequests())
            if (request.payload.startsWith(operation))
                found << request;
        return found;
    }
    QList<TarvoSimulator::Request> writes() const
    {
        return simulator().requests(TarvoProtocol::CommandWriteValue);
    }
    QList<TarvoSimulator::Request> sent(const TarvoSimulator::Request &request) const
    {
        QList<TarvoSimulator::Request> found;
        for (const TarvoSimulator::Request &r : simulator().requests())
            if (r == request)
                found << r;
        return found;
    }

    QPointer<TarvoFblv50App> app;
};

// A controller with the setup wizard's parameters and the wizard of its
// firmware, shown on its own as the device window shows it: focus flag,
// init, step A. Bench: the test bench of the controller's family (a
// simulated controller derived from TarvoSimulator behind a real port).
template <typename Wizard, typename Bench = TarvoTestBench>
struct WizardRig : WizardRigBase
{
    // firmwareMinor: 5.x of the controller, the simulator's own unless told.
    explicit WizardRig(quint16 features, int firmwareMinor = -1)
    {
        if (firmwareMinor >= 0)
            bench.device.setFirmware(5, firmwareMinor, 0);
        bench.device.setFeatureWord(features);
        addWizardParameters(bench.device);
        app = bench.discoverLoaded();
        page = devicePage<Wizard>(app);
        if (page) {
            page->setFocus();
            page->show();
            page->init();
            page->update(QVariant(0));
        }
    }
    ~WizardRig() override
    {
        // The page is the device's: hidden, not deleted, before it goes.
        if (page)
            page->hide();
    }

    TarvoSimulator &simulator() override { return bench.device; }
    const TarvoSimulator &simulator() const override { return bench.device; }
    TarvoWizardEngine *view() const override { return page.data(); }

    Bench bench;
    QPointer<Wizard> page;
};

// The box a page shows for a change the controller or the page refused, as
// TQMessages::Responder::texts() gives it.
const QString RefusedBox = QStringLiteral(
    "Value refused|The controller did not accept the new setting. The page shows the setting "
    "the controller keeps.");

// The swash mixing switch of the 5.1 wizard's form ("On"/"Off" of step G),
// the same on every page built on it.
namespace Mixing {

using Set = QList<QPair<quint16, int>>;

// The geometries the switch writes, in their order.
const Set On{{1180, 1000}, {1181, 1000}, {1182, 1000}, {1183, 0},
             {1170, 0},    {1171, 120},  {1172, 240},  {1173, 0}};
const Set Off{{1170, 0}, {1171, 90}, {1172, 0}, {1182, 0}, {1173, 0}, {1183, 0}};
// What the controller holds before a click: a mixed head before "Off", a
// plain one before "On", each value apart from what the click writes
// where the geometry allows it.
const Set MixedHead{{1170, 10},  {1171, 130}, {1172, 250}, {1173, 300},
                    {1180, 950}, {1181, 1050}, {1182, 900}, {1183, 500}};
const Set PlainHead{{1170, 5},   {1171, 95},  {1172, 0},   {1173, 0},
                    {1180, 800}, {1181, 900}, {1182, 0},   {1183, 0}};
// The geometry of addWizardParameters().
const Set WizardHead{{1170, 0},    {1171, 120},  {1172, 240},  {1173, 0},
                     {1180, 1000}, {1181, 1000}, {1182, 1000}, {1183, 0}};

const char *const AngleButtons[4] = {"ab_setupG_servoCH1_angle", "ab_setupG_servoCH2_angle",
                                     "ab_setupG_servoCH3_angle", "ab_setupG_servoCH7_angle"};
const char *const RatioButtons[4] = {"ab_setupG_servoCH1_ratio", "ab_setupG_servoCH2_ratio",
                                     "ab_setupG_servoCH3_ratio", "ab_setupG_servoCH7_ratio"};

inline QList<TarvoSimulator::Request> writesOf(const Set &set)
{
    QList<TarvoSimulator::Request> out;
    for (const auto &[id, value] : set)
        out << writeOf(id, value);
    return out;
}

// Rows over the switch's writes: each write of "Off" and of "On" refused
// in turn.
inline void refusedRows()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("refusedId");
    for (const auto &[id, value] : Off)
        QTest::addRow("Off, %d refused", id) << false << int(id);
    for (const auto &[id, value] : On)
        QTest::addRow("On, %d refused", id) << true << int(id);
}

// The controller refuses one write of the switch's geometry: the page
// puts back what it had changed, so that the controller and the page's
// image hold every value of the geometry as before the click; the switch,
// the five buttons it enables, the servo frames and the value buttons
// follow that geometry; the user is told once. The step must be shown.
template <typename Rig>
void verifyRefused(Rig &r, bool on, quint16 refusedId)
{
    const Set &before = on ? PlainHead : MixedHead;
    const Set &set = on ? On : Off;
    for (const auto &[id, value] : before)
        QVERIFY(r.report(id, value));
    QVERIFY(r.answered());
    const bool mixed = !on;
    QVERIFY(r.settle());
    TQMessages::Responder user;
    QSignalSpy refusals(r.app.data(), &TarvoFblApp::writeRefused);
    r.simulator().setRefusedIds({refusedId});
    // A read on its way when the switch is clicked: its answer, even one
    // with the value the click writes, acknowledges nothing.
    r.app->requestValue(refusedId, true);
    r.radio(on ? "rb_eCCPMOn" : "rb_eCCPMOff")->click();
    QTRY_COMPARE_WITH_TIMEOUT(user.texts(), QStringList{RefusedBox}, 10000);
    QVERIFY(r.answered());
    r.simulator().setRefusedIds({});

    // The geometry went out in its order; what followed only put values
    // back, and only the one write was refused (also when put back).
    const QList<TarvoSimulator::Request> writes = r.writes();
    QCOMPARE(writes.mid(0, set.size()), writesOf(set));
    for (const TarvoSimulator::Request &write : writes.mid(set.size()))
        QVERIFY2(writesOf(before).contains(write), write.payload.toHex(' ').constData());
    QVERIFY(!refusals.isEmpty());
    for (const QList<QVariant> &refusal : qAsConst(refusals))
        QCOMPARE(refusal.at(0).toInt(), int(refusedId));

    for (const auto &[id, value] : before) {
        QCOMPARE(r.simulator().parameter(id).value, value);
        QCOMPARE(r.held(id), value);
    }
    QVERIFY(r.radio(mixed ? "rb_eCCPMOn" : "rb_eCCPMOff")->isChecked());
    QVERIFY(!r.radio(mixed ? "rb_eCCPMOff" : "rb_eCCPMOn")->isChecked());
    for (const char *name : {"ab_setupG_servoCH1_angle", "ab_setupG_servoCH2_angle",
                             "ab_setupG_servoCH3_angle", "ab_setupG_servoCH7_angle",
                             "ab_setupG_servoCH3_ratio"})
        QVERIFY2(r.button(name)->isEnabled() == mixed, name);
    QCOMPARE(r.frame("frame_60")->isEnabled(), mixed);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(r.button(AngleButtons[i])->getValue(), before.at(i).second);
        QCOMPARE(r.button(RatioButtons[i])->getValue(), before.at(4 + i).second);
    }
    QCOMPARE(user.messages().size(), 1);

    // The rig's geometry again, and the switch's buttons with it.
    for (const auto &[id, value] : WizardHead)
        QVERIFY(r.report(id, value));
    r.radio("rb_eCCPMOn")->click();
    QVERIFY(r.answered());
}

} // namespace Mixing

// The presets of steps B to D, whose dials show the step's value.
namespace Presets {

// A step's preset that the controller's range leaves out: the step's page,
// letter and parameter, the range the controller gives it (with its value)
// and the preset outside it; then a preset within the range it had.
struct Refusal
{
    int page;
    char step;
    quint16 id;
    TarvoSimulator::Parameter narrowed;
    int outside;
    int within;
};

const Refusal Steps[3] = {{1, 'B', 1100, {50, 150, 50, 120}, 200, 65},
                          {2, 'C', 1201, {960, 1600, 1520, 1520}, 760, 960},
                          {3, 'D', 1200, {50, 150, 50, 120}, 165, 50}};

inline void rows()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < 3; ++row)
        QTest::addRow("step %c", Steps[row].step) << row;
}

inline QAbstractButton *buttonOf(QButtonGroup *group, int value)
{
    const QList<QAbstractButton *> buttons = group ? group->buttons() : QList<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->property("value").toInt() == value)
            return button;
    }
    return nullptr;
}

inline int checkedValue(QButtonGroup *group)
{
    QAbstractButton *checked = group ? group->checkedButton() : nullptr;
    return checked ? checked->property("value").toInt() : -1;
}

// The controller describes id anew; the page has been told.
template <typename Rig>
bool describe(Rig &r, quint16 id, const TarvoSimulator::Parameter &p)
{
    r.simulator().setParameter(id, p);
    r.app->requestDefinition(id);
    return r.answered() && r.held(id) == p.value;
}

// A preset the binding refuses (outside the controller's range) writes
// nothing and leaves the step's dial, value button and group on the value
// the controller holds; the user is told why, once. A preset within the
// range is written, and the dial shows it. groupPrefix: the page's group
// names before the step's letter ("btnGrpSetupTarvoOverview").
template <typename Rig>
void verifyRefusedOnDial(Rig &r, const QString &groupPrefix, const Refusal &row)
{
    const TarvoSimulator::Parameter held = r.simulator().parameter(row.id);
    QVERIFY(describe(r, row.id, row.narrowed));
    r.view()->update(QVariant(row.page));
    QVERIFY(r.settle());
    const QString letter(QLatin1Char(row.step));
    auto *group = r.template widget<QButtonGroup>(qPrintable(groupPrefix + letter));
    auto *dial =
        r.template widget<QDial>(qPrintable(QStringLiteral("dial_setup%1_value").arg(letter)));
    TQAppButton *button = r.button(qPrintable(QStringLiteral("ab_setup") + letter));
    QVERIFY(group && dial && button);
    const int value = row.narrowed.value;
    QCOMPARE(dial->value(), value);
    QAbstractButton *outside = buttonOf(group, row.outside);
    QVERIFY(outside);

    TQMessages::Responder user;
    outside->click();
    QTRY_COMPARE_WITH_TIMEOUT(user.texts(), QStringList{RefusedBox}, 10000);
    QVERIFY(r.answered());
    QVERIFY(r.writes().isEmpty());
    QCOMPARE(dial->value(), value);
    QCOMPARE(button->getValue(), value);
    QCOMPARE(checkedValue(group), value);
    QCOMPARE(r.held(row.id), value);
    QCOMPARE(user.messages().size(), 1);

    QVERIFY(describe(r, row.id, held));
    QVERIFY(r.settle());
    buttonOf(group, row.within)->click();
    QTRY_COMPARE_WITH_TIMEOUT(r.writes(),
                              QList<TarvoSimulator::Request>{writeOf(row.id, row.within)}, 10000);
    QVERIFY(r.answered());
    QCOMPARE(r.simulator().parameter(row.id).value, row.within);
    QCOMPARE(dial->value(), row.within);
    QCOMPARE(checkedValue(group), row.within);
    QCOMPARE(user.messages().size(), 1);
    QVERIFY(describe(r, row.id, held));
}

} // namespace Presets

// The pitch direction of the collective step (1310) and the exchange of
// the two pitch limits (10800 negative, 10801 positive) a change of it
// makes, on the 5.3 wizard's form and those drawn after it.
namespace PitchDirection {

using Values = QList<QPair<quint16, int>>;

// The controller holds direction 1 with the limits 90 and 110, each
// within 0 to 200 (the negative one up to negativeMax), when the user
// clicks a direction.
inline void rows()
{
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("refusedId");
    QTest::addColumn<int>("negativeMax");
    QTest::addColumn<Values>("writes");
    QTest::addColumn<Values>("held");
    QTest::addColumn<bool>("told");
    const Values unchanged{{1310, 1}, {10800, 90}, {10801, 110}};
    const Values putBack{{1310, -1}, {10800, 110}, {10801, 90},
                         {1310, 1},  {10800, 90},  {10801, 110}};
    QTest::newRow("changed: limits exchanged")
        << -1 << 0 << 200 << Values{{1310, -1}, {10800, 110}, {10801, 90}}
        << Values{{1310, -1}, {10800, 110}, {10801, 90}} << false;
    QTest::newRow("the same: direction alone")
        << 1 << 0 << 200 << Values{{1310, 1}} << unchanged << false;
    QTest::newRow("direction refused: no exchange")
        << -1 << 1310 << 200 << Values{{1310, -1}, {1310, 1}} << unchanged << true;
    QTest::newRow("10800 refused: all put back")
        << -1 << 10800 << 200 << putBack << unchanged << true;
    QTest::newRow("10801 refused: all put back")
        << -1 << 10801 << 200 << putBack << unchanged << true;
    QTest::newRow("exchange outside the range: nothing written")
        << -1 << 0 << 100 << Values{} << unchanged << true;
}

// Clicks the direction in step L (page 10) of the page whose group is
// groupName and checks what reached the controller, what it holds, what
// step L shows and whether the user was told.
template <typename Rig>
void verify(Rig &r, const QString &groupName)
{
    QFETCH(int, clicked);
    QFETCH(int, refusedId);
    QFETCH(int, negativeMax);
    QFETCH(Values, writes);
    QFETCH(Values, held);
    QFETCH(bool, told);
    const QList<quint16> ids{1310, 10800, 10801};
    QList<TarvoSimulator::Parameter> before;
    for (quint16 id : ids)
        before << r.simulator().parameter(id);
    QVERIFY(Presets::describe(r, 1310, {-1, 1, 1, 1}));
    QVERIFY(Presets::describe(r, 10800, {0, negativeMax, 100, 90}));
    QVERIFY(Presets::describe(r, 10801, {0, 200, 100, 110}));
    r.view()->update(QVariant(10));
    QVERIFY(r.settle());
    auto *group = r.template widget<QButtonGroup>(qPrintable(groupName));
    QVERIFY(group);

    TQMessages::Responder user;
    r.simulator().setRefusedIds({quint16(refusedId)});
    Presets::buttonOf(group, clicked)->click();
    if (told)
        QTRY_COMPARE_WITH_TIMEOUT(user.texts(), QStringList{RefusedBox}, 10000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(r.writes().size(), writes.size(), 10000);
    QVERIFY(r.answered());
    r.simulator().setRefusedIds({});

    QList<TarvoSimulator::Request> expected;
    for (const auto &[id, value] : writes)
        expected << writeOf(id, value);
    QCOMPARE(r.writes(), expected);
    for (const auto &[id, value] : held) {
        QCOMPARE(r.simulator().parameter(id).value, value);
        QCOMPARE(r.held(id), value);
    }
    QCOMPARE(Presets::checkedValue(group), held.at(0).second);
    QCOMPARE(r.button("ab_setupL_pitch_negativ")->getValue(), held.at(1).second);
    QCOMPARE(r.button("ab_setupL_pitch_positiv")->getValue(), held.at(2).second);
    QCOMPARE(user.messages().size(), told ? 1 : 0);

    for (int i = 0; i < ids.size(); ++i)
        QVERIFY(Presets::describe(r, ids.at(i), before.at(i)));
}

} // namespace PitchDirection

// What a test asks of a page on a simulated controller (Bench: a test
// bench with device, a TarvoSimulator, and discoverLoaded()): its widgets
// by name, its steps, what the device's image holds and writes, and a
// controller that describes a parameter anew. A family's rig derives from
// it and builds its controller and page.
template <typename View, typename Bench>
struct PageRigBase
{
    template <typename W>
    W *widget(const char *name) const
    {
        return child<W>(page.data(), name);
    }
    TQAppButton *button(const char *name) const { return widget<TQAppButton>(name); }
    QLabel *label(const char *name) const { return widget<QLabel>(name); }
    QStringList steps() const
    {
        QStringList titles;
        for (int row = 0; row < page->menuLayers->rowCount(); ++row)
            titles << page->menuLayers->index(row, 0).data().toString();
        return titles;
    }
    int shownPage() const { return widget<QStackedWidget>("stackedWidget")->currentIndex(); }

    // What the device's image holds of id; -99999 when it holds nothing.
    int held(quint16 id) const
    {
        int value = -99999;
        return app && app->getValue(id, value) ? value : -99999;
    }
    // The controller describes id anew and the page has been told.
    bool report(quint16 id, const TarvoSimulator::Parameter &p)
    {
        bench.device.setParameter(id, p);
        QSignalSpy answers(app.data(), &TarvoFblApp::definitionChanged);
        app->requestDefinition(id);
        return waitUntil([&] {
            for (const QList<QVariant> &answer : qAsConst(answers)) {
                if (answer.at(0).toUInt() == id)
                    return held(id) == p.value;
            }
            return false;
        }, 10000);
    }
    QList<TarvoSimulator::Request> writes() const { return bench.device.requests(TarvoProtocol::CommandWriteValue); }

    // Discovers the controller and shows its page of type View on its own,
    // as the window shows it.
    void open(int width, int height)
    {
        app = bench.discoverLoaded();
        page = devicePage<View>(app);
        if (page) {
            page->resize(width, height);
            page->show();
            page->update(QVariant(0));
        }
    }
    // The page is the device's: hidden, not deleted, before it goes.
    void close()
    {
        if (page)
            page->hide();
    }

    Bench bench;
    QPointer<TarvoFblv50App> app;
    QPointer<View> page;
};

// A controller with a parameter page's parameters and its page, shown
// on its own as the window shows it.
template <typename View>
struct ParameterPageRig : PageRigBase<View, TarvoTestBench>
{
    // firmwareMinor: 5.x of the controller, 5.4 unless told.
    explicit ParameterPageRig(quint16 features, int firmwareMinor = -1)
    {
        if (firmwareMinor >= 0)
            this->bench.device.setFirmware(5, firmwareMinor, 0);
        this->bench.device.setFeatureWord(features);
        addParameterPageParameters(this->bench.device);
        this->open(420, 700);
    }
    ~ParameterPageRig() { this->close(); }
};

// The entries of both parameter pages, in page order.
const QStringList ParameterPageTitles{"Quick trim",
                         "Bank 1 - Control style",
                         "Bank 1 - Parameters",
                         "Bank 1 - Attitude Control",
                         "Bank 1 - Gains",
                         "Bank 2 - Control style",
                         "Bank 2 - Parameters",
                         "Bank 2 - Attitude Control",
                         "Bank 2 - Gains",
                         "Bank 3 - Control style",
                         "Bank 3 - Parameters",
                         "Bank 3 - Attitude Control",
                         "Bank 3 - Gains"};

// Thirteen entries, listed afresh on each announcement of the features
// only, and the artificial horizon enabled.
template <typename Rig>
void verifyMenuWithBanks(Rig &r)
{
    QCOMPARE(r.steps(), ParameterPageTitles);
    emit r.app->propertyChanged(QStringLiteral("featureString"));
    QCOMPARE(r.steps(), ParameterPageTitles);
    r.page->menuLayers->clear();
    emit r.app->propertyChanged(QStringLiteral("FeatureString"));
    emit r.app->propertyChanged(QStringLiteral("serial"));
    QCOMPARE(r.page->menuLayers->rowCount(), 0);
    emit r.app->propertyChanged(QStringLiteral("featureString"));
    QCOMPARE(r.steps(), ParameterPageTitles);
    QVERIFY(child<QWidget>(r.page.data(), "frm_parametersQuickTrim_horizon")->isEnabled());
}

// A controller without banks: three entries, no artificial horizon, Next
// ends at "Bank 1 - Parameters" and the later entries change nothing.
template <typename Rig>
void verifyWithoutBanks(Rig &r)
{
    QVERIFY(r.page);
    QCOMPARE(r.steps(), ParameterPageTitles.mid(0, 3));
    QVERIFY(!child<QWidget>(r.page.data(), "frm_parametersQuickTrim_horizon")->isEnabled());
    QSignalSpy next(r.page.data(), &VelkorView::nextButtonVisible);
    QSignalSpy previous(r.page.data(), &VelkorView::previousButtonVisible);
    QSignalSpy layers(r.page.data(), &VelkorView::menuLayerUpdated);
    r.page->update(QVariant(2));
    QCOMPARE(next.takeLast().at(0).toBool(), false);
    QCOMPARE(previous.takeLast().at(0).toBool(), true);
    r.page->nextStep();
    QVERIFY(layers.isEmpty());
    for (int row = 3; row <= 12; ++row)
        r.page->update(QVariant(row));
    QCOMPARE(r.shownPage(), 2);
    QVERIFY(next.isEmpty());
    r.page->previousStep();
    QCOMPARE(layers.takeFirst().at(0).toInt(), 1);
    r.page->update(QVariant(1));
    QCOMPARE(next.takeLast().at(0).toBool(), true);
}

// The status poll (a menu request starting with 01) is made by a timer;
// this waits until a poll sent after the call has been answered and its
// answer handled (one more poll in the log, then the barrier), so that a
// test sees what the page made of the record the controller gives now,
// without waiting for the poll's period.
inline int statusPolls(const TarvoSimulator &device)
{
    int polls = 0;
    for (const TarvoSimulator::Request &request : device.requests(TarvoProtocol::CommandMenu))
        polls += request.payload.startsWith('\x01') ? 1 : 0;
    return polls;
}

inline bool nextPollHandled(TarvoFblv50App *app, const TarvoSimulator &device)
{
    const int polls = statusPolls(device);
    return waitUntil([&] { return statusPolls(device) > polls; }, 20000) && passBarrier(app);
}

// The requests of the simulator's log before the last barrier's, without
// the status polls (beforeBarrier() leaves out the barriers): what the
// pages and the device sent, in order.
inline QList<TarvoSimulator::Request> madeBeforeBarrier(const TarvoSimulator &device)
{
    QList<TarvoSimulator::Request> made;
    for (const TarvoSimulator::Request &request : beforeBarrier(device)) {
        if (request.command == TarvoProtocol::CommandMenu
            && request.payload.startsWith(char(TarvoProtocol::MenuStatusPoll)))
            continue;
        made << request;
    }
    return made;
}

// A click as the user makes it: a radio button takes clicks on its circle
// and its text only, so the circle is clicked, wherever the button's
// direction puts it; any other button in its middle.
inline void userClick(QWidget *target)
{
    if (auto *radio = qobject_cast<QRadioButton *>(target)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        const QRect circle =
            radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        QTest::mouseClick(radio, Qt::LeftButton, {}, circle.center());
    } else {
        QTest::mouseClick(target, Qt::LeftButton);
    }
}

} // namespace PageTest


namespace PageTest {

// A quick trim held at "+": burst writes of rising values while held,
// then the plain write of the final value at the release; a plain release
// writes once. What came is read up to the barrier, so a late write is
// seen instead of waited out.
template <typename Rig>
void verifyHeldTrimUpToBarrier(Rig &r, const char *name, quint16 id)
{
    TQAppButton *trim = r.button(name);
    r.page->update(QVariant(0));
    child<QStackedWidget>(r.page.data(), "stk_quicktrim")->setCurrentIndex(0);
    const int start = r.bench.device.parameter(id).value;
    QCOMPARE(trim->getValue(), start);
    r.bench.device.clearRequests();
    // The button is the page's, which goes with the device when a lost line
    // deletes it while the button is held.
    const QPointer<QPushButton> plus = trim->findChild<QPushButton *>(QStringLiteral("pb_plus"));
    QVERIFY(plus);
    QTest::mousePress(plus, Qt::LeftButton);
    QVERIFY(waitUntil([&] { return !plus || r.writes().size() >= 2; }, 15000));
    QVERIFY2(plus, "the page went while the button was held");
    QTest::mouseRelease(plus, Qt::LeftButton);
    const int final = trim->getValue();
    QVERIFY(final > start + 1);
    QVERIFY(passBarrier(r.app));
    QCOMPARE(r.bench.device.parameter(id).value, final);
    const QList<TarvoSimulator::Request> writes = r.writes();
    // Rising values while held, the final one last, written once by the
    // release (a burst of the same value may come before it).
    QCOMPARE(writes.last(), writeOf(id, final));
    QVERIFY(writes.size() >= 3);
    int bursts = 0;
    for (int i = 0; i + 1 < writes.size(); ++i) {
        QVERIFY(writes.at(i).payload.left(3) == writeOf(id, 0).payload.left(3));
        bursts += writes.at(i) != writes.last() ? 1 : 0;
    }
    QVERIFY(bursts >= 1);
    QVERIFY(writes.count(writeOf(id, final)) <= 2);
    // A plain release also writes once.
    r.bench.device.clearRequests();
    step(trim, false);
    QVERIFY(passBarrier(r.app));
    QCOMPARE(r.writes(), QList<TarvoSimulator::Request>{writeOf(id, final - 1)});
}

} // namespace PageTest
