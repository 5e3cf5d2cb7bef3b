// Every page of every edition, opened as the user opens it: the program
// (VelkorM) connects the family's simulated controller on a pseudo-terminal,
// its device window shows the overview, and each of the overview's buttons
// opens a page. What the page sends first, what leaving it by Home sends,
// and that opening it again does the same, are checked against one table.
// Absence is shown by each family's barrier (a harmless request queued
// behind everything, answered in turn), never by waiting. The firmware
// update pages reach a local stand-in of the online service (127.0.0.1),
// or, in the demo tour, no service at all; their boxes are answered as a
// user answers them and checked too. A page host's complaint about a row
// that promises its page what the device does not send fails the tour, as
// does a page whose one-line slot hands on a widget its binding does not
// hold (the warning guard of the test main, velkorwarningguard.h).
#include "servicefixture.h"
#include "tarvoprogramtest.h"
#include "tarvotestbench.h"
#include "zephlinktestbench.h"
#include "zr5400barrier.h"

#include <brenicsimulator.h>
#include <fennicsimulator.h>
#include <zephlinksimulator.h>
#include <zr5400simulator.h>
#include <zr5410simulator.h>

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofblapp.h>
#include <Tarvo/tarvooverview.h>
#include <Tarvo/tarvoprotocol.h>
#include <ZR5400TQ/zr5400protocol.h>
#include <Zephlink/zephlinkapp.h>

#include <Velkor/velkorupdateview.h>

#include <TQCom/tqdummyport.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace {

// What the page hosts said of a row that promises its page something its
// device does not send: a fault of that page table, which fails the tour.
QStringList deafRows;
QtMessageHandler previousHandler = nullptr;

void keepDeafRows(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg && message.startsWith(QLatin1String("VelkorPageHost:")))
        deafRows << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// A request as the test table writes it: command, then the payload in hex.
QString request(quint8 command, const QByteArray &payload)
{
    return QStringLiteral("%1:%2").arg(command).arg(QString::fromLatin1(payload.toHex()));
}
QByteArray idBytes(quint16 id)
{
    return QByteArray(1, char(id >> 8)) + char(id & 0xFF);
}
// A forced value read (command 3, the id).
QString read(quint16 id)
{
    return request(3, idBytes(id));
}
QStringList reads(const QList<quint16> &ids)
{
    QStringList list;
    for (quint16 id : ids)
        list << read(id);
    return list;
}
// Menu commands (command 7): enter a point (operation 0, type, point),
// leave the menu (enter of type and point 0), read a point's preset
// (operation 3, type, point).
QString enter(quint8 type, quint8 point)
{
    return request(7, QByteArray(1, '\0') + char(type) + char(point));
}
QString exitMenu()
{
    return enter(0, 0);
}
QString presetRead(quint8 type, quint8 point)
{
    return request(7, QByteArray(1, '\x03') + char(type) + char(point));
}

// One page of one edition: the overview button that opens it (a label is
// double-clicked: the hidden way to the expert or debug page), what the
// page sends when it is opened, what leaving it by Home sends, and what it
// sends when it is opened again (where that differs from the first time).
struct TourRow
{
    const char *family;
    const char *edition;
    const char *button;
    QStringList first;
    QStringList leave;
    QStringList again = {QStringLiteral("as first")};
};

// The receiver pages' reloads: 5.3 and later read these thirteen ids, 5.1
// and 5.2 twelve, with 3000 for the receiver type's place.
const QList<quint16> ReceiverReads = {2010, 2011, 2012, 2013, 2014, 2015, 2016,
                                      2017, 2018, 2500, 2050, 2000, 5000};
const QList<quint16> OldReceiverReads = {2010, 2011, 2012, 2013, 2014, 2015,
                                         2016, 2017, 2018, 2500, 2050, 3000};
// A definition request with the value (command 2, the id, 01).
QStringList definitions(const QList<quint16> &ids)
{
    QStringList list;
    for (quint16 id : ids)
        list << request(2, idBytes(id) + '\x01');
    return list;
}
// The ids the built-in helicopter presets set that the connect load leaves
// out: the backup page asks for them when it is first shown, so that a
// preset can be written whole.
const QList<quint16> PresetOnlyIds = {1001, 1203, 1204, 1220, 1221, 1240, 1241, 1300};
// The Fennic receiver pages read nine of them.
const QList<quint16> FennicReceiverReads = {2010, 2011, 2012, 2013, 2014, 2015, 2018, 2500, 2050};
// The parameter page asks for the control-style presets of its three banks.
const QStringList ControlStylePresets = {presetRead(3, 1), presetRead(3, 22), presetRead(3, 25)};

const QList<TourRow> &tourTable()
{
    static const QList<TourRow> rows = {
        // family, edition, button, first requests, leave requests
        {"Tarvo", "5.7/5.8", "pb_radioSetup", reads(ReceiverReads), {}},
        {"Tarvo", "5.7/5.8", "pb_heliSetup", {enter(2, 0), presetRead(2, 6)}, {exitMenu()}},
        {"Tarvo", "5.7/5.8", "pb_parameterSetup", ControlStylePresets, {}},
        {"Tarvo", "5.7/5.8", "pb_governorSetup", {}, {}},
        {"Tarvo", "5.7/5.8", "pb_backupRestore", definitions(PresetOnlyIds), {}, {}},
        {"Tarvo", "5.7/5.8", "pb_analyze", {}, {}},
        {"Tarvo", "5.7/5.8", "label_2", {}, {}},
        // The firmware update page talks to the online service alone: it
        // sends the controller nothing when it is opened or left.
        {"Tarvo", "5.7/5.8", "pb_firmwareUpdate", {}, {}},
        {"Tarvo", "5.3-5.5", "pb_radioSetup", reads(ReceiverReads), {}},
        {"Tarvo", "5.3-5.5", "pb_heliSetup", {enter(2, 0), presetRead(2, 6)}, {exitMenu()}},
        {"Tarvo", "5.3-5.5", "pb_parameterSetup", ControlStylePresets, {}},
        {"Tarvo", "5.3-5.5", "pb_governorSetup", {}, {}},
        {"Tarvo", "5.3-5.5", "pb_backupRestore", definitions(PresetOnlyIds), {}, {}},
        {"Tarvo", "5.3-5.5", "pb_analyze", {}, {}},
        {"Tarvo", "5.3-5.5", "label_2", {}, {}},
        {"Tarvo", "5.3-5.5", "pb_firmwareUpdate", {}, {}},
        {"Tarvo", "5.2", "pb_radioSetup", reads(OldReceiverReads), {}},
        {"Tarvo", "5.2", "pb_heliSetup", {presetRead(2, 6)}, {}},
        {"Tarvo", "5.2", "pb_parameterSetup", ControlStylePresets, {}},
        {"Tarvo", "5.2", "pb_governorSetup", {}, {}},
        {"Tarvo", "5.2", "pb_backupRestore", definitions(PresetOnlyIds), {}, {}},
        {"Tarvo", "5.2", "pb_analyze", {}, {}},
        {"Tarvo", "5.2", "label_2", {}, {}},
        {"Tarvo", "5.2", "pb_firmwareUpdate", {}, {}},
        {"Tarvo", "5.1", "pb_radioSetup", reads(OldReceiverReads), {}},
        {"Tarvo", "5.1", "pb_heliSetup", {presetRead(2, 6)}, {}},
        {"Tarvo", "5.1", "pb_parameterSetup", ControlStylePresets, {}},
        {"Tarvo", "5.1", "pb_governorSetup", {}, {}},
        {"Tarvo", "5.1", "pb_backupRestore", definitions(PresetOnlyIds), {}, {}},
        {"Tarvo", "5.1", "pb_analyze", {}, {}},
        {"Tarvo", "5.1", "label_2", {}, {}},
        {"Tarvo", "5.1", "pb_firmwareUpdate", {}, {}},
        // Controllers whose firmware no class serves (Tarvo 5.6, Brenic
        // 6.0) are devices of unsupported firmware, and a Fennic of a
        // firmware its line does not accept is opened for the update: their
        // overview offers the update page alone.
        {"Tarvo", "5.6", "pb_firmwareUpdate", {}, {}},
        {"Brenic", "6.0", "pb_firmwareUpdate", {}, {}},
        {"Fennic", "5.2", "pb_firmwareUpdate", {}, {}},
        // The older firmware's menu pages read their ids when the device
        // sets its pages up, not when they are shown.
        {"Tarvo", "legacy", "pb_heliSetup", {}, {}},
        {"Tarvo", "legacy", "pb_parameterSetup", {}, {}},
        {"Tarvo", "legacy", "pb_governorSetup", {}, {}},
        {"Tarvo", "legacy", "pb_expertSetup", {}, {}},
        {"Tarvo", "legacy", "pb_firmwareUpdate", {}, {}},
        {"Brenic", "5.7", "pb_radioSetup", reads(ReceiverReads), {}},
        {"Brenic", "5.7", "pb_heliSetup", {enter(2, 0), presetRead(2, 6)}, {exitMenu()}},
        {"Brenic", "5.7", "pb_parameterSetup", ControlStylePresets, {}},
        {"Brenic", "5.7", "pb_governorSetup", {}, {}},
        {"Brenic", "5.7", "pb_backupRestore", definitions(PresetOnlyIds), {}, {}},
        {"Brenic", "5.7", "pb_analyze", {}, {}},
        {"Brenic", "5.7", "label_2", {}, {}},
        {"Brenic", "5.7", "pb_firmwareUpdate", {}, {}},
        {"Brenic", "5.6", "pb_radioSetup", reads(ReceiverReads), {}},
        {"Brenic", "5.6", "pb_heliSetup", {enter(2, 0), presetRead(2, 6)}, {exitMenu()}},
        {"Brenic", "5.6", "pb_parameterSetup", ControlStylePresets, {}},
        {"Brenic", "5.6", "pb_governorSetup", {}, {}},
        {"Brenic", "5.6", "pb_backupRestore", definitions(PresetOnlyIds), {}, {}},
        {"Brenic", "5.6", "pb_analyze", {}, {}},
        {"Brenic", "5.6", "label_2", {}, {}},
        {"Brenic", "5.6", "pb_firmwareUpdate", {}, {}},
        {"Brenic", "5.4", "pb_radioSetup", reads(ReceiverReads), {}},
        {"Brenic", "5.4", "pb_heliSetup", {enter(2, 0), presetRead(2, 6)}, {exitMenu()}},
        {"Brenic", "5.4", "pb_parameterSetup", ControlStylePresets, {}},
        {"Brenic", "5.4", "pb_governorSetup", {}, {}},
        {"Brenic", "5.4", "pb_backupRestore", definitions(PresetOnlyIds), {}, {}},
        {"Brenic", "5.4", "pb_analyze", {}, {}},
        {"Brenic", "5.4", "label_2", {}, {}},
        {"Brenic", "5.4", "pb_firmwareUpdate", {}, {}},
        {"Fennic", "5.x", "pb_radioSetup", reads(FennicReceiverReads), {}},
        {"Fennic", "5.x", "pb_heliSetup", {presetRead(2, 6)}, {}},
        {"Fennic", "5.x", "pb_parameterSetup", ControlStylePresets, {}},
        {"Fennic", "5.x", "pb_backupRestore", {}, {}},
        {"Fennic", "5.x", "pb_analyze", {}, {}},
        {"Fennic", "5.x", "pb_firmwareUpdate", {}, {}},
        {"CoraxT7", "5.x", "pb_radioSetup", reads(FennicReceiverReads), {}},
        {"CoraxT7", "5.x", "pb_heliSetup", {enter(2, 5)}, {exitMenu()}},
        {"CoraxT7", "5.x", "pb_parameterSetup", {presetRead(3, 22), presetRead(3, 25)}, {}},
        {"CoraxT7", "5.x", "pb_backupRestore", {}, {}},
        {"CoraxT7", "5.x", "pb_analyze", {}, {}},
        {"CoraxT7", "5.x", "pb_firmwareUpdate", {}, {}},
        {"ZR5410TQ", "5.1", "pb_radioSetup", reads({2017, 2018, 2500}), {}},
        {"ZR5410TQ", "5.1", "pb_heliSetup", {presetRead(2, 6)}, {}},
        {"ZR5410TQ", "5.1", "pb_parameterSetup", ControlStylePresets, {}},
        {"ZR5410TQ", "5.1", "pb_governorSetup", {}, {}},
        {"ZR5410TQ", "5.1", "pb_backupRestore", {}, {}},
        {"ZR5410TQ", "5.1", "pb_analyze", {}, {}},
        {"ZR5410TQ", "5.1", "pb_firmwareUpdate", {}, {}},
        // The ZR5400TQ and Pellar pages show what the connect load read and
        // send nothing until the user changes a value.
        {"ZR5400TQ", "4.0", "pb_heliSetup", {}, {}},
        {"ZR5400TQ", "4.0", "pb_parameterSetup", {}, {}},
        {"ZR5400TQ", "4.0", "pb_backupRestore", {}, {}},
        {"ZR5400TQ", "4.0", "pb_firmwareUpdate", {}, {}},
        {"Pellar", "3.0", "pb_heliSetup", {}, {}},
        {"Pellar", "3.0", "pb_parameterSetup", {}, {}},
        {"Pellar", "3.0", "pb_backupRestore", {}, {}},
        {"Pellar", "3.0", "pb_firmwareUpdate", {}, {}},
        {"ZR5400TQ", "4.0.13", "pb_firmwareUpdate", {}, {}},
    };
    return rows;
}

QList<TourRow> rowsOf(const QString &family, const QString &edition)
{
    QList<TourRow> rows;
    for (const TourRow &row : tourTable())
        if (family == QLatin1String(row.family) && edition == QLatin1String(row.edition))
            rows << row;
    return rows;
}

// What the pages sent, without the status polls and keep-alives that the
// device sends on its own timer.
QStringList pageRequests(const QList<TarvoSimulator::Request> &log)
{
    QStringList list;
    for (const TarvoSimulator::Request &r : log) {
        if (r.command == TarvoProtocol::CommandKeepAlive)
            continue;
        if (r.command == TarvoProtocol::CommandMenu && !r.payload.isEmpty()
            && quint8(r.payload.at(0)) == TarvoProtocol::MenuStatusPoll)
            continue;
        list << request(r.command, r.payload);
    }
    return list;
}
QStringList pageRequests(const QList<SYSPacket> &log)
{
    QStringList list;
    for (const SYSPacket &packet : log) {
        // The handshake is the device's own keep-alive.
        if (packet.command() == ZR5400Protocol::CommandHandshake)
            continue;
        list << request(quint8(packet.command()), packet.payload());
    }
    return list;
}
// The adapter's commands without its pings (the version query).
QStringList pageRequests(QStringList commands)
{
    commands.removeAll(QStringLiteral("AT+ZLKVERS?"));
    return commands;
}

// What the pages sent since the simulator's record was last cleared: the
// family's barrier passed on the device's port, the requests its log holds
// before the barrier's own.
template <class Device, class Controller>
QStringList sentUntilBarrier(Device *app, const Controller &simulated)
{
    if (!passBarrier(app))
        return {QStringLiteral("barrier not answered")};
    return pageRequests(beforeBarrier(simulated));
}

// The overview's button of the firmware update page, and that page.
bool isUpdateButton(const char *button)
{
    return qstrcmp(button, "pb_firmwareUpdate") == 0;
}
bool isUpdatePage(const QWidget *page)
{
    return qobject_cast<const VelkorUpdateView *>(page) != nullptr;
}

// The barrier of a device of unsupported firmware, which has no parameter
// to read: an identification queued behind everything, passed once the
// device has announced what the answer told it (the feature text last).
// The requests before it, without the keep-alives.
QStringList sentUntilIdentified(DeviceUnknown *unknown, const TarvoSimulator &simulated)
{
    QSignalSpy announced(unknown, &VelkorDevice::propertyChanged);
    unknown->updateInfo();
    if (!QTest::qWaitFor([&] {
            for (const QList<QVariant> &arguments : qAsConst(announced))
                if (arguments.at(0).toString() == QLatin1String("featureString"))
                    return true;
            return false;
        }, 20000))
        return {QStringLiteral("barrier not answered")};
    QList<TarvoSimulator::Request> log = simulated.requests();
    int last = log.size() - 1;
    while (last >= 0
           && !(log.at(last).command == TarvoProtocol::CommandIdentify && log.at(last).payload.isEmpty()))
        --last;
    return pageRequests(last < 0 ? log : log.mid(0, last));
}

// The requests in a fixed order: the table says which requests a page
// sends, the Parts of some pages leave their order to the page.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The demo port sends nothing and answers nothing, but numbers every
// request it is given, in turn. A probe of our own, taken out again at
// once, reads that number: between two probes the device queued exactly
// (second - first - 1) requests.
quint16 probeCueNumber(TQSerialPort *port)
{
    TQSerialCueEntry probe(QByteArray(), nullptr);
    const quint16 number = port->addCue(&probe);
    port->removeCue(&probe);
    return number;
}

// A page of a demo device: its overview button, how many requests its
// opening and its leaving queue on the demo port, and whether its opening
// tells the user that the online service cannot be reached (the update
// page of a computer without the service).
struct DemoPage
{
    const char *button;
    int opened;
    int left;
    bool offline = false;
};

// The update page's box when it cannot reach the online service.
const QString ConnectionErrorBox = QStringLiteral(
    "Connection Error|Sorry,\n\nbut you are not connected to the dorvane Network.\n"
    "Please make sure you have a connection to the internet.");

} // namespace

Q_DECLARE_METATYPE(QList<DemoPage>)

using Simulator = std::function<TarvoSimulator *()>;
Q_DECLARE_METATYPE(Simulator)

class TestPageTour : public QObject
{
    Q_OBJECT

    // The program goes before the controller it talks to.
    std::shared_ptr<TarvoSimulator> device;
    std::unique_ptr<VelkorM> controller;
    // The pages' own boxes, answered with OK as a user does; the program's
    // windows' boxes go to the second, installed after it.
    std::unique_ptr<TQMessages::Responder> pageBoxes;
    std::unique_ptr<TQMessages::Responder> programBoxes;
    // The online service the update pages sign on to, on 127.0.0.1.
    DVNetStandIn service;
    // The device of the older firmware, made by the test on a bench of its
    // own; it goes after the program and before its bench.
    std::unique_ptr<TarvoTestBench> bench;
    QPointer<TarvoFblApp> legacyApp;

    // The update pages of the live controllers reach the local stand-in of
    // the online service, as a user's pages reach the service: no box.
    // Started by the tours that open them; the demo tour runs without it.
    bool serviceReachable()
    {
        if (!service.isListening()) {
            if (!ServiceFixture::startService(service))
                return false;
            // A service with nothing to tell: a message would be shown to
            // a user who is not signed on, each time the page is shown.
            service.setReply(QStringLiteral("open"),
                             QJsonObject{{"success", true},
                                         {"descriptor", "dorvane Network stand-in"},
                                         {"message", ""},
                                         {"version", QJsonObject{{"major", 1}, {"minor", 1}, {"patch", 0}}}});
        }
        service.configureClientSettings();
        return true;
    }

    // What the pages asked of the online service since the last call, told
    // apart from what they should: only the update page asks, only when it
    // is shown, and its first showing opens its connection, which stays
    // open for the next. Empty when they asked as they should.
    QByteArray askedOfService(const char *button, int visit, bool leaving)
    {
        const QStringList asked = service.commands();
        service.clearLog();
        const QString open = QStringLiteral("open");
        bool fine = asked.isEmpty();
        if (!leaving && isUpdateButton(button))
            fine = visit == 1 ? asked.value(0) == open && asked.count(open) == 1 : !asked.contains(open);
        return fine ? QByteArray() : " service: " + asked.join(' ').toLatin1();
    }

    // What differs from the row once its page has been opened (visit 1 or
    // 2): what the page sent, and what it asked of the online service.
    QList<QByteArray> checkOpened(const TourRow &row, int visit, const QStringList &first)
    {
        const QByteArray where = QByteArray(row.button) + " visit " + QByteArray::number(visit);
        QList<QByteArray> mismatches;
        const QByteArray asked = askedOfService(row.button, visit, false);
        if (!asked.isEmpty())
            mismatches << where + asked;
        const bool again = visit > 1 && row.again != QStringList{"as first"};
        if (sorted(first) != sorted(again ? row.again : row.first))
            mismatches << where + " first: " + first.join(' ').toLatin1();
        return mismatches;
    }
    // What differs from the row once its page has been left by Home: what
    // leaving sent, what was asked of the online service, and the boxes
    // the page showed meanwhile.
    QList<QByteArray> checkLeft(const TourRow &row, int visit, const QStringList &leave)
    {
        const QByteArray where = QByteArray(row.button) + " visit " + QByteArray::number(visit);
        QList<QByteArray> mismatches;
        if (sorted(leave) != sorted(row.leave))
            mismatches << where + " leave: " + leave.join(' ').toLatin1();
        const QByteArray asked = askedOfService(row.button, visit, true);
        if (!asked.isEmpty())
            mismatches << where + asked;
        const QStringList boxes = takePageBoxes();
        if (!boxes.isEmpty())
            mismatches << where + " boxes: " + boxes.join(' ').toUtf8();
        return mismatches;
    }

    // The boxes the pages showed since the last call, "<title>|<text>" each.
    QStringList takePageBoxes()
    {
        const QStringList texts = pageBoxes->texts();
        pageBoxes->clear();
        return texts;
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(keepDeafRows);
        TarvoTestBench::useShortTimeouts();
        pageBoxes = std::make_unique<TQMessages::Responder>(QMessageBox::Ok);
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void cleanupTestCase()
    {
        programBoxes.reset();
        pageBoxes.reset();
        qInstallMessageHandler(previousHandler);
    }
    void cleanup()
    {
        TarvoProgramTest::stop(controller);
        delete legacyApp.data();
        bench.reset();
        device.reset();
        const QStringList deaf = std::exchange(deafRows, {});
        QVERIFY2(deaf.isEmpty(), qPrintable(deaf.join(QLatin1String(", "))));
    }

    void tarvoProtocolFamilies_data()
    {
        QTest::addColumn<Simulator>("simulator");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("deviceClass");
        QTest::addColumn<QString>("windowClass");
        QTest::newRow("Tarvo 5.7/5.8") << Simulator([] { return new TarvoSimulator; })
                                       << "Tarvo" << "5.7/5.8" << "TarvoFblv57App"
                                       << "MainWindowV2";
        QTest::newRow("Tarvo 5.3-5.5") << Simulator([] {
            auto *tarvo = new TarvoSimulator;
            tarvo->setFirmware(5, 4, 3);
            return tarvo;
        }) << "Tarvo" << "5.3-5.5" << "TarvoFblv53App" << "MainWindowV2";
        QTest::newRow("Tarvo 5.2") << Simulator([] {
            auto *tarvo = new TarvoSimulator;
            tarvo->setFirmware(5, 2, 0);
            return tarvo;
        }) << "Tarvo" << "5.2" << "TarvoFblv52App" << "MainWindowV2";
        QTest::newRow("Tarvo 5.1") << Simulator([] {
            auto *tarvo = new TarvoSimulator;
            tarvo->setFirmware(5, 1, 0);
            return tarvo;
        }) << "Tarvo" << "5.1" << "TarvoFblv50App" << "MainWindow";
        QTest::newRow("Brenic 5.7") << Simulator([] { return new BrenicSimulator; })
                                    << "Brenic" << "5.7" << "Brenicv57App" << "MainWindowV2";
        QTest::newRow("Brenic 5.6") << Simulator([] {
            auto *brenic = new BrenicSimulator;
            brenic->setFirmware(5, 6, 0);
            return brenic;
        }) << "Brenic" << "5.6" << "Brenicv56App" << "MainWindowV2";
        QTest::newRow("Brenic 5.4") << Simulator([] {
            auto *brenic = new BrenicSimulator;
            brenic->setFirmware(5, 4, 0);
            return brenic;
        }) << "Brenic" << "5.4" << "Brenicv54App" << "MainWindowV2";
        QTest::newRow("Fennic 5.x") << Simulator([] { return new FennicSimulator; })
                                    << "Fennic" << "5.x" << "Fennicv50App" << "MainWindow";
        QTest::newRow("CoraxT7") << Simulator([] {
            auto *corax = new FennicSimulator;
            corax->setFirmware(2005, 1, 6);
            return corax;
        }) << "CoraxT7" << "5.x" << "CoraxT7v50App" << "MainWindow";
        QTest::newRow("ZR5410TQ 5.1") << Simulator([] { return new ZR5410Simulator; })
                                      << "ZR5410TQ" << "5.1" << "ZR5410FblV50App" << "MainWindow";
    }
    void tarvoProtocolFamilies()
    {
        QFETCH(Simulator, simulator);
        QFETCH(QString, family);
        QFETCH(QString, edition);
        QFETCH(QString, deviceClass);
        QFETCH(QString, windowClass);
        const QList<TourRow> rows = rowsOf(family, edition);
        QVERIFY(!rows.isEmpty());
        QVERIFY(serviceReachable());
        device.reset(simulator());
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectLoaded(
            *controller, device->portName(), TarvoFblv50App::ControlRow);
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        QCOMPARE(QString::fromLatin1(app->metaObject()->className()), deviceClass);
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), windowClass);
        VelkorView *overview = app->statusOverview();
        auto *home = window->findChild<QPushButton *>(QStringLiteral("pb_home"));
        QVERIFY(home);
        QVERIFY(passBarrier(app));
        takePageBoxes();
        service.clearLog();

        QList<QByteArray> mismatches;
        for (const TourRow &row : rows) {
            QWidget *button = overview->findChild<QWidget *>(QLatin1String(row.button));
            if (!button) {
                mismatches << QByteArray(row.button) + " missing";
                continue;
            }
            const auto open = [button] {
                if (auto *pushed = qobject_cast<QAbstractButton *>(button))
                    pushed->click();
                else
                    QTest::mouseDClick(button, Qt::LeftButton);
            };
            for (int visit = 1; visit <= 2; ++visit) {
                const QByteArray where = QByteArray(row.button) + " visit " + QByteArray::number(visit);
                QVERIFY2(window->currentView() == overview, where);
                device->clearRequests();
                if (!button->isEnabled() && !qobject_cast<QLabel *>(button)) {
                    mismatches << where + " disabled";
                    break;
                }
                open();
                if (window->currentView() == overview
                    || isUpdateButton(row.button) != isUpdatePage(window->currentView())) {
                    mismatches << where + " not opened";
                    break;
                }
                QStringList first = sentUntilBarrier(app, *device);
                // The overview takes the controller out of a menu whenever a
                // status record shows it inside one while the overview is on
                // screen. A record polled before the last leave's exit landed
                // brings one more exit from the overview, which can reach the
                // controller after that leave's barrier; it is not this page's.
                const QStringList &want = visit > 1 && row.again != QStringList{"as first"}
                                              ? row.again
                                              : row.first;
                while (!first.isEmpty() && first.first() == exitMenu()
                       && first.count(exitMenu()) > want.count(exitMenu()))
                    first.removeFirst();
                mismatches << checkOpened(row, visit, first);
                device->clearRequests();
                home->click();
                QVERIFY2(window->currentView() == overview, where);
                mismatches << checkLeft(row, visit, sentUntilBarrier(app, *device));
            }
        }
        QVERIFY2(mismatches.isEmpty(), mismatches.join(", ").constData());
    }

    // The devices of the Tarvo protocol that no 5.x class serves in full,
    // through the window the program chooses for them: controllers of a
    // firmware no class serves (Tarvo 5.6, Brenic 6.0), which the program
    // opens as devices of unsupported firmware, a Fennic controller of a
    // firmware its line does not accept, opened for the update alone, and
    // a Tarvo device of the older firmware with its menu pages. No device
    // class of the program makes the last: the test makes it as such a
    // class would, on a bench of its own, and hands it to the program as a
    // plugin hands over a device it found.
    void unsupportedAndLegacyDevices_data()
    {
        QTest::addColumn<Simulator>("simulator");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("deviceClass");
        QTest::addColumn<QString>("windowClass");
        // "button:class of the page it opens", per button of the table.
        QTest::addColumn<QStringList>("pages");
        // What the overview hides.
        QTest::addColumn<QStringList>("hidden");
        const QStringList updateOnly = {"pb_firmwareUpdate:VelkorUpdateView"};
        const QStringList setupButtons = {"pb_heliSetup", "pb_parameterSetup", "pb_governorSetup",
                                          "pb_expertSetup"};
        QTest::newRow("Tarvo 5.6") << Simulator([] {
            auto *tarvo = new TarvoSimulator;
            tarvo->setFirmware(5, 6, 0);
            return tarvo;
        }) << "Tarvo" << "5.6" << "DeviceUnknown" << "MainWindow" << updateOnly << setupButtons;
        QTest::newRow("Brenic 6.0") << Simulator([] {
            auto *brenic = new BrenicSimulator;
            brenic->setFirmware(6, 0, 0);
            return brenic;
        }) << "Brenic" << "6.0" << "BrenicUnknown" << "MainWindowV2" << updateOnly << setupButtons;
        // A Fennic controller of a firmware the line does not accept is
        // opened for its firmware update alone.
        QTest::newRow("Fennic 5.2") << Simulator([] {
            auto *fennic = new FennicSimulator;
            fennic->setFirmware(5, 2, 0);
            return fennic;
        }) << "Fennic" << "5.2" << "Fennicv50App" << "MainWindow" << updateOnly
           << QStringList{"pb_radioSetup", "pb_heliSetup", "pb_parameterSetup", "pb_backupRestore",
                          "pb_analyze"};
        QTest::newRow("Tarvo legacy")
            << Simulator() << "Tarvo" << "legacy" << "TarvoFblApp" << "MainWindow"
            << QStringList{"pb_heliSetup:Setup", "pb_parameterSetup:Parameter",
                           "pb_governorSetup:Governor", "pb_expertSetup:Expert",
                           "pb_firmwareUpdate:VelkorUpdateView"}
            << QStringList{"unsupportedFirmware"};
    }
    void unsupportedAndLegacyDevices()
    {
        QFETCH(Simulator, simulator);
        QFETCH(QString, family);
        QFETCH(QString, edition);
        QFETCH(QString, deviceClass);
        QFETCH(QString, windowClass);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, hidden);
        const QList<TourRow> rows = rowsOf(family, edition);
        QVERIFY(!rows.isEmpty());
        QVERIFY(serviceReachable());
        const bool legacy = edition == QLatin1String("legacy");
        TarvoSimulator *simulated = nullptr;
        DeviceWindow *window = nullptr;
        std::function<QStringList()> sent;
        if (legacy) {
            // Its port is the bench's: the program lists none of its own.
            TQCOMPort::setExtraPorts({});
            bench = std::make_unique<TarvoTestBench>();
            QVERIFY(bench->isOpen());
            simulated = &bench->device;
            simulated->setFeatureWord(TarvoProtocol::FeatureProEdition);
            simulated->setDefinitionForm(TarvoSimulator::BaseDefinition);
            simulated->setFirmware(4, 2, 0);
            // The link word the device is made with is the one its
            // controller reports.
            const quint16 linkWord = 0x2B17;
            simulated->setLinkWord(linkWord);
            controller = std::make_unique<VelkorM>();
            legacyApp = new TarvoFblApp(bench->plugin.get(), QStringLiteral("Tarvo"),
                                        bench->port.get(), linkWord, QIcon(), true);
            TarvoFblApp *app = legacyApp;
            QVERIFY(app->connect());
            // The pages set up once the feature word is known; the barrier
            // then passes their reads.
            QVERIFY(QTest::qWaitFor([app] { return app->property("featureString").isValid(); }, 20000));
            QVERIFY(passBarrier(app));
            controller->deviceDiscovered(app);
            window = qobject_cast<DeviceWindow *>(controller->deviceWindow());
            sent = [app, simulated] { return sentUntilBarrier(app, *simulated); };
        } else {
            device.reset(simulator());
            simulated = device.get();
            controller = TarvoProgramTest::start(simulated->portName());
            QVERIFY(controller);
            window = TarvoProgramTest::connectAndWait(*controller, simulated->portName());
            QVERIFY(window);
            VelkorDevice *found = window->device();
            QVERIFY(QTest::qWaitFor([found, edition] {
                return found->property("firmwareVersion").toString().startsWith(edition + '.');
            }, 20000));
            if (auto *unknown = qobject_cast<DeviceUnknown *>(found)) {
                sent = [unknown, simulated] { return sentUntilIdentified(unknown, *simulated); };
            } else {
                // A device opened for its update alone loads no
                // parameters; the barrier's request is answered all the
                // same.
                auto *updateOnly = qobject_cast<TarvoFblApp *>(found);
                QVERIFY(updateOnly);
                sent = [updateOnly, simulated] { return sentUntilBarrier(updateOnly, *simulated); };
            }
        }
        QVERIFY(window);
        VelkorDevice *app = window->device();
        QVERIFY(app);
        QCOMPARE(QString::fromLatin1(app->metaObject()->className()), deviceClass);
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), windowClass);
        VelkorView *overview = app->overrideView();
        QCOMPARE(window->currentView(), overview);
        for (const QString &name : qAsConst(hidden)) {
            auto *widget = overview->findChild<QWidget *>(name);
            QVERIFY2(widget && !widget->isVisibleTo(overview), qPrintable(name));
        }
        auto *home = window->findChild<QPushButton *>(QStringLiteral("pb_home"));
        QVERIFY(home);
        simulated->clearRequests();
        QCOMPARE(sent(), QStringList());
        takePageBoxes();
        service.clearLog();

        QList<QByteArray> mismatches;
        for (const TourRow &row : rows) {
            auto *button = overview->findChild<QAbstractButton *>(QLatin1String(row.button));
            QVERIFY2(button && button->isVisibleTo(overview) && button->isEnabled(), row.button);
            QString pageClass;
            for (const QString &page : qAsConst(pages))
                if (page.section(QLatin1Char(':'), 0, 0) == QLatin1String(row.button))
                    pageClass = page.section(QLatin1Char(':'), 1);
            QVERIFY2(!pageClass.isEmpty(), row.button);
            for (int visit = 1; visit <= 2; ++visit) {
                const QByteArray where = QByteArray(row.button) + " visit " + QByteArray::number(visit);
                QVERIFY2(window->currentView() == overview, where);
                simulated->clearRequests();
                button->click();
                VelkorView *opened = window->currentView();
                if (opened == overview
                    || QLatin1String(opened->metaObject()->className()) != pageClass) {
                    mismatches << where + " opened " + opened->metaObject()->className();
                    break;
                }
                mismatches << checkOpened(row, visit, sent());
                simulated->clearRequests();
                home->click();
                QVERIFY2(window->currentView() == overview, where);
                mismatches << checkLeft(row, visit, sent());
            }
        }
        QVERIFY2(mismatches.isEmpty(), mismatches.join(", ").constData());
    }

    // Without the online service the update page tells the user so, in a
    // box that opens once the window has put the page on screen, from the
    // event loop. A controller lost while the box waits for the user takes
    // its pages and window along (the box goes with its page), and nothing
    // of them is touched after.
    void updatePageBoxOutlivesItsDevice()
    {
        QSettings().setValue(QStringLiteral("dvNetClient/serviceHost"), QString());
        device.reset(new TarvoSimulator);
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        QPointer<DeviceWindow> window = TarvoProgramTest::connectLoaded(
            *controller, device->portName(), TarvoFblv50App::ControlRow);
        QVERIFY(window);
        auto *update = window->device()->overrideView()->findChild<QAbstractButton *>(
            QStringLiteral("pb_firmwareUpdate"));
        QVERIFY(update);
        auto *steps = window->findChild<QComboBox *>(QStringLiteral("comboBox"));
        QVERIFY(steps);
        bool pageOnScreen = false;
        TQMessages::Responder user([&](const TQMessages::Message &message) {
            // The window is done opening the page: its step list listens
            // again.
            pageOnScreen = window && isUpdatePage(window->currentView()) && !steps->signalsBlocked();
            if (message.title != QLatin1String("Connection Error"))
                return QMessageBox::Ok;
            // The controller falls silent while the user reads the box: as
            // the box's own event loop, run until its page is gone.
            const QPointer<QWidget> page = message.parent;
            QEventLoop boxLoop;
            QObject::connect(page, &QObject::destroyed, &boxLoop, &QEventLoop::quit);
            QTimer::singleShot(20000, &boxLoop, &QEventLoop::quit);
            device->setMode(TarvoSimulator::Silent);
            if (page)
                boxLoop.exec();
            return page ? QMessageBox::Ok : QMessageBox::NoButton;
        });
        update->click();
        QVERIFY(QTest::qWaitFor([&] { return !window; }, 20000));
        QCOMPARE(user.texts(), QStringList{ConnectionErrorBox});
        QVERIFY(pageOnScreen);
        QCOMPARE(controller->deviceWindow(), nullptr);
    }

    // The controllers that speak their own protocol, ZR5400TQ and Pellar.
    // Their barrier is a definition request of a parameter no page asks
    // for, queued behind everything the page queued and answered in turn.
    void zr5400Families_data()
    {
        QTest::addColumn<bool>("isPellar");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("deviceClass");
        // The firmware the controller reports; a firmware the family does
        // not serve opens the device for its update alone (it loads
        // nothing).
        QTest::addColumn<QList<int>>("firmware");
        QTest::addColumn<bool>("updateOnly");
        QTest::newRow("ZR5400TQ 4.0") << false << "ZR5400TQ" << "4.0" << "ZR5400App"
                                      << QList<int>() << false;
        QTest::newRow("Pellar 3.0") << true << "Pellar" << "3.0" << "PelApp" << QList<int>() << false;
        QTest::newRow("ZR5400TQ 4.0.13") << false << "ZR5400TQ" << "4.0.13" << "ZR5400App"
                                         << QList<int>{4, 0, 13} << true;
    }
    void zr5400Families()
    {
        QFETCH(bool, isPellar);
        QFETCH(QString, family);
        QFETCH(QString, edition);
        QFETCH(QString, deviceClass);
        QFETCH(QList<int>, firmware);
        QFETCH(bool, updateOnly);
        const QList<TourRow> rows = rowsOf(family, edition);
        QVERIFY(!rows.isEmpty());
        QVERIFY(serviceReachable());
        ZR5400Simulator simulated(isPellar ? ZR5400Protocol::PellarGeneration
                                           : ZR5400Protocol::ZR5400Generation);
        if (!firmware.isEmpty())
            simulated.setFirmware(firmware.at(0), firmware.at(1), firmware.at(2));
        controller = TarvoProgramTest::start(simulated.portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectAndWait(*controller, simulated.portName());
        QVERIFY(window);
        VelkorDevice *app = window->device();
        QVERIFY(app);
        QCOMPARE(QString::fromLatin1(app->metaObject()->className()), deviceClass);
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()),
                 QStringLiteral("MainWindow"));
        VelkorView *overview = app->overrideView();
        QCOMPARE(window->currentView(), overview);
        auto *home = window->findChild<QPushButton *>(QStringLiteral("pb_home"));
        QVERIFY(home);
        // The connect load is over once the overview shows its page and
        // every definition has led to its value read.
        auto *stack = overview->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QVERIFY(stack);
        if (updateOnly) {
            // Nothing to load: the device is ready once it knows its
            // firmware, and its overview offers the update alone.
            QVERIFY(QTest::qWaitFor([&] {
                return app->property("firmwareVersion").toString() == edition;
            }, 20000));
            for (const char *name : {"pb_heliSetup", "pb_parameterSetup", "pb_backupRestore"}) {
                auto *hidden = overview->findChild<QWidget *>(QLatin1String(name));
                QVERIFY2(hidden && !hidden->isVisibleTo(overview), name);
            }
        } else {
            QVERIFY(QTest::qWaitFor([&] {
                const int definitions =
                    simulated.requestsOf(1, ZR5400Protocol::CommandDefinition).size();
                return stack->currentWidget()
                       && stack->currentWidget()->objectName() == QLatin1String("frm_overview")
                       && definitions > 0
                       && simulated.requestsOf(1, ZR5400Protocol::CommandReadValue).size()
                              >= definitions;
            }, 60000));
        }
        QVERIFY(passBarrier(app));
        takePageBoxes();
        service.clearLog();
        QList<QByteArray> mismatches;
        for (const TourRow &row : rows) {
            auto *button = overview->findChild<QAbstractButton *>(QLatin1String(row.button));
            QVERIFY2(button, row.button);
            for (int visit = 1; visit <= 2; ++visit) {
                const QByteArray where = QByteArray(row.button) + " visit " + QByteArray::number(visit);
                QVERIFY2(button->isEnabled(), where);
                simulated.clearRecord();
                button->click();
                QVERIFY2(window->currentView() != overview, where);
                QCOMPARE(isUpdatePage(window->currentView()), isUpdateButton(row.button));
                mismatches << checkOpened(row, visit, sentUntilBarrier(app, simulated));
                simulated.clearRecord();
                home->click();
                QVERIFY2(window->currentView() == overview, where);
                mismatches << checkLeft(row, visit, sentUntilBarrier(app, simulated));
            }
        }
        QVERIFY2(mismatches.isEmpty(), mismatches.join(", ").constData());
        TarvoProgramTest::stop(controller);
    }

    // The Zephlink adapter: its settings page is the window's overview and
    // its only page besides the firmware update. Once the adapter's identity
    // queries (information, name, PIN, switch-off time) are done, the page
    // sends nothing of its own: the barrier reaches the adapter with nothing
    // but pings before it. Its update button opens the update page, which
    // sends the adapter nothing, opened or left.
    void zephlinkAdapter()
    {
        QVERIFY(serviceReachable());
        ZephlinkSimulator adapter;
        controller = TarvoProgramTest::start(adapter.portName());
        QVERIFY(controller);
        DeviceWindow *window = TarvoProgramTest::connectAndWait(*controller, adapter.portName());
        QVERIFY(window);
        auto *app = qobject_cast<ZephlinkApp *>(window->device());
        QVERIFY(app);
        QCOMPARE(QString::fromLatin1(app->metaObject()->className()), QStringLiteral("ZephlinkApp"));
        VelkorView *overview = app->overrideView();
        QCOMPARE(window->currentView(), overview);
        QCOMPARE(QString::fromLatin1(overview->metaObject()->className()),
                 QStringLiteral("ZephlinkOverview"));
        const QString offTimeQuery = QStringLiteral("AT+ZLKOFFTIME?");
        QVERIFY(QTest::qWaitFor([&] { return adapter.commandCount(offTimeQuery.toLatin1()) >= 1; },
                                20000));
        // The identity queries, in this order, after the adapter's
        // information.
        const QStringList sent = pageRequests(adapter.commands());
        const QStringList identity = {"AT+ZLKINFO?", "AT+ZLKNAME?", "AT+ZLKPIN?", "AT+ZLKOFFTIME?"};
        QVERIFY2(sent.size() >= identity.size(), qPrintable(sent.join(' ')));
        QCOMPARE(sent.mid(sent.size() - identity.size()), identity);
        adapter.clearCommands();
        QCOMPARE(sentUntilBarrier(app, adapter), QStringList());

        auto *home = window->findChild<QPushButton *>(QStringLiteral("pb_home"));
        QVERIFY(home);
        auto *update = overview->findChild<QAbstractButton *>(QStringLiteral("pb_firmwareUpdate"));
        QVERIFY(update);
        takePageBoxes();
        service.clearLog();
        for (int visit = 1; visit <= 2; ++visit) {
            QVERIFY(update->isVisibleTo(overview) && update->isEnabled());
            adapter.clearCommands();
            update->click();
            QVERIFY(isUpdatePage(window->currentView()));
            QCOMPARE(sentUntilBarrier(app, adapter), QStringList());
            QCOMPARE(askedOfService("pb_firmwareUpdate", visit, false), QByteArray());
            adapter.clearCommands();
            home->click();
            QCOMPARE(window->currentView(), overview);
            QCOMPARE(sentUntilBarrier(app, adapter), QStringList());
            QCOMPARE(askedOfService("pb_firmwareUpdate", visit, true), QByteArray());
            QCOMPARE(takePageBoxes(), QStringList());
        }
        TarvoProgramTest::stop(controller);
    }

    // The demo devices of every plugin: the program opens one on its demo
    // port, a TQDummyPort, which writes nothing to any line and answers
    // nothing. The pages still queue their menu and preset requests there
    // (those go out in any state), but no read or definition (the demo
    // device is not connected). Each page queues exactly the menu and
    // preset requests the live edition's row sends, and nothing else, when
    // it is opened and when it is left; the port's own numbering of its
    // requests counts them.
    void demoDevices_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("deviceClass");
        // Per button: requests queued when it is opened, and when it is left.
        QTest::addColumn<QList<DemoPage>>("pages");
        // The update page sends nothing on the demo port either; without
        // the online service its user is told so, each time it is shown.
        const DemoPage update = {"pb_firmwareUpdate", 0, 0, true};
        const QList<DemoPage> tarvoPages = {
            {"pb_radioSetup", 0, 0},     {"pb_heliSetup", 2, 1},     {"pb_parameterSetup", 3, 0},
            {"pb_governorSetup", 0, 0},  {"pb_backupRestore", 0, 0}, {"pb_analyze", 0, 0},
            update};
        const QList<DemoPage> fennicPages = {{"pb_radioSetup", 0, 0},
                                             {"pb_heliSetup", 1, 0},
                                             {"pb_parameterSetup", 3, 0},
                                             {"pb_backupRestore", 0, 0},
                                             {"pb_analyze", 0, 0},
                                             update};
        const QList<DemoPage> zr5410Pages = {
            {"pb_radioSetup", 0, 0},     {"pb_heliSetup", 1, 0},     {"pb_parameterSetup", 3, 0},
            {"pb_governorSetup", 0, 0},  {"pb_backupRestore", 0, 0}, {"pb_analyze", 0, 0},
            update};
        const QList<DemoPage> zr5400Pages = {
            {"pb_heliSetup", 0, 0}, {"pb_parameterSetup", 0, 0}, {"pb_backupRestore", 0, 0}, update};
        QTest::newRow("Tarvo") << int(VelkorM::DemoTarvo) << "TarvoFblv57App" << tarvoPages;
        QTest::newRow("Brenic") << int(VelkorM::DemoBrenic) << "Brenicv57App" << tarvoPages;
        QTest::newRow("Fennic V58") << int(VelkorM::DemoFennic) << "FennicV58App" << fennicPages;
        QTest::newRow("ZR5410TQ") << int(VelkorM::DemoZR5410) << "" << zr5410Pages;
        QTest::newRow("ZR5400TQ") << int(VelkorM::DemoZR5400) << "" << zr5400Pages;
        QTest::newRow("Pellar") << int(VelkorM::DemoPellar) << "" << zr5400Pages;
        QTest::newRow("Zephlink") << int(VelkorM::DemoZephlink) << "" << QList<DemoPage>{update};
    }
    void demoDevices()
    {
        QFETCH(int, mode);
        QFETCH(QString, deviceClass);
        QFETCH(QList<DemoPage>, pages);
        // No online service: the settings name none, whatever host the
        // build names, so the update page reaches nothing at all.
        QSettings().setValue(QStringLiteral("dvNetClient/serviceHost"), QString());
        QVERIFY(DVNetClient::serviceHost().isEmpty());
        controller = std::make_unique<VelkorM>();
        controller->toggleDemoActive(VelkorM::DEMOMODE(mode));
        QCOMPARE(int(controller->demoMode()), mode);
        controller->connectDevice(-1);
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() != nullptr; }, 20000));
        auto *window = qobject_cast<DeviceWindow *>(controller->deviceWindow());
        QVERIFY(window);
        VelkorDevice *demo = window->device();
        QVERIFY(demo);
        if (!deviceClass.isEmpty())
            QCOMPARE(QString::fromLatin1(demo->metaObject()->className()), deviceClass);
        TQSerialPort *port = demo->port();
        QVERIFY(qobject_cast<TQDummyPort *>(port));
        QCOMPARE(port->name(), QStringLiteral("Demo Port"));
        VelkorView *overview = demo->overrideView();
        QVERIFY(overview);
        QCOMPARE(window->currentView(), overview);
        auto *home = window->findChild<QPushButton *>(QStringLiteral("pb_home"));
        QVERIFY(home);
        quint16 before = probeCueNumber(port);
        const auto queuedSince = [&] {
            const quint16 after = probeCueNumber(port);
            const int queued = quint16(after - before - 1);
            before = after;
            return queued;
        };
        takePageBoxes();
        for (const DemoPage &page : qAsConst(pages)) {
            auto *button = overview->findChild<QAbstractButton *>(QLatin1String(page.button));
            QVERIFY2(button, page.button);
            QVERIFY2(button->isEnabled(), page.button);
            for (int visit = 1; visit <= 2; ++visit) {
                button->click();
                QVERIFY2(window->currentView() != overview, page.button);
                QCOMPARE(isUpdatePage(window->currentView()), isUpdateButton(page.button));
                QCOMPARE(queuedSince(), page.opened);
                // The box comes from the event loop, once the page is up.
                if (page.offline)
                    QVERIFY(QTest::qWaitFor([&] { return !pageBoxes->messages().isEmpty(); }, 20000));
                QCOMPARE(takePageBoxes(), page.offline ? QStringList{ConnectionErrorBox} : QStringList());
                home->click();
                QCOMPARE(window->currentView(), overview);
                QCOMPARE(queuedSince(), page.left);
                QCOMPARE(takePageBoxes(), QStringList());
            }
        }
    }
};

VELKOR_TEST_MAIN(TestPageTour)
#include "tst_pagetour.moc"
