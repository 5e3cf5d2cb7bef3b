/*
 * Runs the whole program against a simulated Zephlink adapter and checks three sides of each
 * scenario: the commands that reached the adapter, what the device object holds, and what the page
 * shows. A test prepares the simulator first, then starts the controller on its port, connects,
 * and works the widgets found by object name. Changes to a setting go from a page field to a set
 * command, then to a save after an "OK" or a query after a refusal. Exchanges run through the
 * event loop, so tests wait for conditions instead of reading results at once.
 */
#include "tarvoprogramtest.h"
#include "zephlinktestbench.h"

#include <tarvosimulator.h>
#include <tarvotestbench.h>

#include "connectwindow.h"

#include <Zephlink/zephlinkapp.h>
#include <Zephlink/zephlinkoverview.h>
#include <Zephlink/zephlinkprotocol.h>

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50app.h>

#include <Velkor/velkorupdateview.h>

#include <TQCom/pelupdate.h>
#include <TQCom/tqserialcueentry.h>

#include <TQWidgets/tqmessages.h>

#include <velkortest.h>

#include <QDynamicPropertyChangeEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QToolButton>

#include <memory>

using namespace ZephlinkProtocol;

// The simulated adapter found and shown by the program itself: its
// controller, orchestrator, connect window and device windows, with every
// plugin of the build queued as the program queues them.
class TestZephlinkProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<ZephlinkSimulator> adapter;
    // Empty until start() succeeds. The helpers that read windows or devices dereference it
    // without a check, so a test has to call start() or openLoaded() before them.
    std::unique_ptr<VelkorM> controller;
    // Set once in initTestCase() and kept for the whole run, unlike the adapter and the
    // controller. Its recorded texts therefore carry over between tests, and a test that compares
    // them has to clear them first.
    std::unique_ptr<TQMessages::Responder> programBoxes;

    // Replaces the controller with one started on the given port. A null controller means the
    // start failed, and callers must stop then, as the other helpers would dereference it.
    bool start(const QString &portName)
    {
        controller = TarvoProgramTest::start(portName);
        return controller != nullptr;
    }
    // Needs a running controller: the member is dereferenced here. The window it returns can be
    // null, which callers check before they use it.
    DeviceWindow *connectAndWait(const QString &portName)
    {
        return TarvoProgramTest::connectAndWait(*controller, portName);
    }
    // Looks the widget up by object name at any depth below the page. A null page, an unknown name
    // and a widget of another type all give null, so a renamed widget shows up here at run time
    // and not when compiling.
    template <typename T>
    static T *child(QWidget *page, const char *name)
    {
        return page ? page->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    // A missing label and an empty one both give an empty string. Comparing with a non-empty text
    // then fails as an ordinary test failure instead of dereferencing null.
    static QString text(QWidget *page, const char *name)
    {
        auto *label = child<QLabel>(page, name);
        return label ? label->text() : QString();
    }
    QString status() const
    {
        return text(controller->connectWindow(), "discoveryResult");
    }
    // The commands the adapter received since from, without the pings.
    QStringList sentSince(int from) const
    {
        // The index is the size of the command list noted before the action under test. Pings come
        // from a timer and may land between any two commands, so they are taken out to let the
        // rest be compared as an exact sequence.
        QStringList sent = adapter->commands().mid(from);
        sent.removeAll(QString::fromLatin1(CommandPing));
        return sent;
    }
    // The program connected to the adapter, its settings page showing the
    // name and switch-off time the adapter reported; null otherwise.
    ZephlinkOverview *openLoaded(const QString &name, const QString &seconds)
    {
        if (!start(adapter->portName()))
            return nullptr;
        DeviceWindow *window = connectAndWait(adapter->portName());
        auto *page = window ? qobject_cast<ZephlinkOverview *>(window->currentView()) : nullptr;
        if (!page)
            return nullptr;
        // The page can be on screen before the adapter has answered for both settings. Waiting for
        // both texts keeps the loading queries out of the command index a test takes next, and
        // keeps a late loading answer from meeting text the test has typed.
        const bool loaded = QTest::qWaitFor([&] {
            return child<QLineEdit>(page, "edt_deviceName")->text() == name
                   && child<QLineEdit>(page, "ledt_timeout")->text() == seconds;
        }, 15000);
        return loaded ? page : nullptr;
    }
    // Changes the name or the switch-off time as the user does: the name by
    // leaving its field, the time with "Save".
    static void change(ZephlinkOverview *page, const QString &field, const QString &value)
    {
        // The field's object name decides the path. Typing is enough to send a name, while the
        // switch-off time stays on the page until the button is clicked, so the click is made for
        // that field alone.
        typeInto(child<QLineEdit>(page, qPrintable(field)), value);
        if (field == QLatin1String("ledt_timeout"))
            QTest::mouseClick(child<QPushButton>(page, "pb_saveTimeout"), Qt::LeftButton);
    }
    static bool isNameField(const QString &field)
    {
        return field == QLatin1String("edt_deviceName");
    }
    // The command that sets the field's value on the adapter.
    static QString setCommand(const QString &field, const QString &value)
    {
        // The value follows the command without a separator: "Heli 7" gives "AT+ZLKNAMEHeli 7" and
        // "20" gives "AT+ZLKOFFTIME20". The same text serves as the expected command and as the
        // key of a simulator fault, so both have to match what the program sends character by
        // character.
        return (isNameField(field) ? QStringLiteral("AT+ZLKNAME") : QStringLiteral("AT+ZLKOFFTIME"))
               + value;
    }
    // What the adapter holds, and what it stored, for the field.
    QString adapterHolds(const QString &field) const
    {
        // The time is turned into text so that one data-driven test can compare either field with
        // the same string column.
        return isNameField(field) ? adapter->name() : QString::number(adapter->offTime());
    }
    QString adapterSaved(const QString &field) const
    {
        return isNameField(field) ? adapter->savedName() : QString::number(adapter->savedOffTime());
    }
    // Gives null when no device window is open and also when the open one shows another kind of
    // device.
    ZephlinkApp *shownDevice() const
    {
        auto *window = qobject_cast<DeviceWindow *>(controller->deviceWindow());
        return window ? qobject_cast<ZephlinkApp *>(window->device()) : nullptr;
    }

private slots:
    void initTestCase()
    {
        // The timeouts are shortened before the first controller exists, so that every test starts
        // with them. The box responder comes next, because a message box left unanswered could
        // hold up the run.
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    // Qt Test calls this before each test function and each data row. Counters such as
    // saveCount(), faults and held answers therefore start afresh, and a row can expect exactly
    // one save without regard to the row before.
    void init() { adapter = std::make_unique<ZephlinkSimulator>(); }
    void cleanup()
    {
        // The order matters. The controller goes first, while the adapter it talks to still
        // exists. Objects released with deleteLater() would otherwise wait for an event loop, so
        // their deletion is forced here, and the simulator is destroyed after that.
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        adapter.reset();
    }

    void connectShowsTheAdapter()
    {
        adapter->setName(QStringLiteral("Heli 3"));
        QVERIFY(start(adapter->portName()));
        DeviceWindow *window = connectAndWait(adapter->portName());
        QVERIFY(window);
        auto *device = qobject_cast<ZephlinkApp *>(window->device());
        QVERIFY(device);
        auto *page = qobject_cast<ZephlinkOverview *>(window->currentView());
        QVERIFY(page);
        // These labels are compared without waiting, so the device information has to be known by
        // the time connectAndWait() returns. The two settings below are queried separately and are
        // waited for.
        QCOMPARE(text(page, "lblDevInfoHWVer"), QStringLiteral("1.2"));
        QCOMPARE(text(page, "lblDevInfoFWVer"), QStringLiteral("1.1.2"));
        QCOMPARE(text(page, "lblDevInfoSerial"), QStringLiteral("AB12"));
        QVERIFY(QTest::qWaitFor([&] {
            return child<QLineEdit>(page, "edt_deviceName")->text() == QLatin1String("Heli 3")
                   && child<QLineEdit>(page, "ledt_timeout")->text() == QLatin1String("120");
        }, 15000));
        // One ping could be a single request at the start; the second shows that the keep-alive
        // repeats while the page is open.
        QVERIFY(QTest::qWaitFor([&] { return adapter->commandCount(CommandPing) >= 2; }, 15000));
        QVERIFY(!controller->connectWindow()->isVisible());
    }

    void switchOffTimeIsKeptInRangeAndSaved()
    {
        QVERIFY(start(adapter->portName()));
        DeviceWindow *window = connectAndWait(adapter->portName());
        QVERIFY(window);
        QWidget *page = window->currentView();
        auto *field = child<QLineEdit>(page, "ledt_timeout");
        auto *save = child<QPushButton>(page, "pb_saveTimeout");
        QVERIFY(field && save);
        QVERIFY(QTest::qWaitFor([&] { return field->text() == QLatin1String("120"); }, 15000));

        // The field corrects the number itself when editing ends, before anything is sent: 5 is
        // below the range and becomes 20. The comparison directly after typing shows that this
        // does not depend on the adapter.
        typeInto(field, QStringLiteral("5"));
        QCOMPARE(field->text(), QStringLiteral("20"));
        QVERIFY(save->isVisible());
        adapter->clearCommands();
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return adapter->saveCount() == 1; }, 10000));
        QStringList sent = adapter->commands();
        // The version request is removed wherever it stands, so the first two commands left must
        // be the set and the save, in that order. Anything after them is ignored by mid(0, 2).
        sent.removeAll(QStringLiteral("AT+ZLKVERS?"));
        QCOMPARE(sent.mid(0, 2), QStringList({"AT+ZLKOFFTIME20", "AT+ZLKSAVE"}));
        QCOMPARE(adapter->savedOffTime(), 20);

        // The upper end of the range: 450 becomes 300. The save counter goes on from the first
        // half of the test, so the second save is awaited as a total of 2.
        typeInto(field, QStringLiteral("450"));
        QCOMPARE(field->text(), QStringLiteral("300"));
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return adapter->saveCount() == 2; }, 10000));
        QCOMPARE(adapter->savedOffTime(), 300);
    }

    void settingBackToWhatItWasIsSent_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QStringList>("sent");
        // The last value equals the one the adapter started with: "Heli 3", then "Heli 7", then
        // "Heli 3" again. A page that compared new input with the value first loaded would skip
        // the second change, and the list would end after the first save.
        QTest::newRow("name") << "edt_deviceName" << "Heli 7" << "Heli 3"
                              << QStringList{"AT+ZLKNAMEHeli 7", "AT+ZLKSAVE", "AT+ZLKNAMEHeli 3",
                                             "AT+ZLKSAVE"};
        QTest::newRow("switch-off time") << "ledt_timeout" << "20" << "120"
                                         << QStringList{"AT+ZLKOFFTIME20", "AT+ZLKSAVE",
                                                        "AT+ZLKOFFTIME120", "AT+ZLKSAVE"};
    }
    void settingBackToWhatItWasIsSent()
    {
        QFETCH(QString, field);
        QFETCH(QString, first);
        QFETCH(QString, back);
        QFETCH(QStringList, sent);
        adapter->setName(QStringLiteral("Heli 3"));
        ZephlinkOverview *page = openLoaded(QStringLiteral("Heli 3"), QStringLiteral("120"));
        QVERIFY(page);
        const int from = adapter->commands().size();
        change(page, field, first);
        // The second change is made after the first was saved, so the two do not overlap here.
        // Overlapping changes are covered by changesEndAsTheAdapterHoldsThem().
        QVERIFY(QTest::qWaitFor([&] { return adapter->saveCount() == 1; }, 10000));
        change(page, field, back);
        QVERIFY(QTest::qWaitFor([&] { return adapter->saveCount() == 2; }, 10000));
        QCOMPARE(sentSince(from), sent);
        // Both settings are checked in both rows: the changed one must be back at its start value
        // and the other must not have been touched.
        QCOMPARE(adapter->savedName(), QStringLiteral("Heli 3"));
        QCOMPARE(adapter->savedOffTime(), 120);
        QCOMPARE(child<QLineEdit>(page, qPrintable(field))->text(), back);
        // The device holds what the adapter confirmed.
        VelkorDevice *device = controller->deviceWindow() ? qobject_cast<DeviceWindow *>(
                                   controller->deviceWindow())->device() : nullptr;
        QVERIFY(device);
        QCOMPARE(device->name(), QStringLiteral("Heli 3"));
        QCOMPARE(device->property("deviceTimeout").toInt(), 120);
    }

    void refusalPutsBackOnlyTheRefusedField_data()
    {
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("changedTo");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("refusedValue");
        // Has to be the exact command that refusedValue produces, such as "AT+ZLKOFFTIME40" for
        // 40, because the simulator is told to refuse this text. putBack is the start value of the
        // refused field.
        QTest::addColumn<QByteArray>("refusedCommand");
        QTest::addColumn<QString>("putBack");
        QTest::newRow("time refused after a new name")
            << "edt_deviceName" << "Heli 7" << "ledt_timeout" << "40"
            << QByteArray("AT+ZLKOFFTIME40") << "120";
        QTest::newRow("name refused after a new time")
            << "ledt_timeout" << "20" << "edt_deviceName" << "Heli 9"
            << QByteArray("AT+ZLKNAMEHeli 9") << "Heli 3";
    }
    void refusalPutsBackOnlyTheRefusedField()
    {
        QFETCH(QString, changed);
        QFETCH(QString, changedTo);
        QFETCH(QString, refused);
        QFETCH(QString, refusedValue);
        QFETCH(QByteArray, refusedCommand);
        QFETCH(QString, putBack);
        adapter->setName(QStringLiteral("Heli 3"));
        ZephlinkOverview *page = openLoaded(QStringLiteral("Heli 3"), QStringLiteral("120"));
        QVERIFY(page);
        change(page, changed, changedTo);
        QVERIFY(QTest::qWaitFor([&] { return adapter->saveCount() == 1; }, 10000));

        // Set after the first change was saved, so that change is confirmed before anything is
        // refused. The fault names one command with its value, which leaves the query that follows
        // to be answered normally.
        adapter->setFault(ZephlinkSimulator::Refusal, refusedCommand);
        const int from = adapter->commands().size();
        change(page, refused, refusedValue);
        auto *error = child<QLabel>(page, "lbl_error");
        QVERIFY(QTest::qWaitFor([&] { return error->isVisible(); }, 10000));
        QVERIFY(!error->text().isEmpty());
        // Put back from what the adapter answers when asked again ...
        auto *refusedField = child<QLineEdit>(page, qPrintable(refused));
        QVERIFY(QTest::qWaitFor([&] { return refusedField->text() == putBack; }, 10000));
        const QString query = refused == QLatin1String("edt_deviceName") ? QString::fromLatin1(CommandName)
                                                                         : QString::fromLatin1(CommandOffTime);
        // The exact list also shows what is absent: a refused change is followed by its query and
        // not by a save, and the other setting is not asked for again. The save counter below
        // stays at 1 for the same reason.
        QCOMPARE(sentSince(from), (QStringList{QString::fromLatin1(refusedCommand), query}));
        // ... and the other field keeps the value the adapter confirmed.
        QCOMPARE(child<QLineEdit>(page, qPrintable(changed))->text(), changedTo);
        QVERIFY(!child<QPushButton>(page, "pb_saveTimeout")->isVisible());
        QCOMPARE(adapter->saveCount(), 1);
    }

    // Two changes of one field and the adapter's answers in every order
    // that matters: an answer held back (the first change's, or the
    // query's after its refusal) while the user makes the second change,
    // with either change refused or not. Whatever the order, the adapter
    // and the page end with the same value, and a refusal is told.
    void changesEndAsTheAdapterHoldsThem_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("firstRefused");
        // Names the answer kept back while the second change is made: "set" for the answer to the
        // first set command, "query" for the answer to the question that follows a refusal. "told"
        // is whether the error label is visible at the end.
        QTest::addColumn<QString>("heldAnswer");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("secondRefused");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("ends");
        QTest::addColumn<bool>("told");
        // The adapter starts with "Heli 3" and 120 s.
        const struct
        {
            const char *field;
            const char *query;
            // "before" is what the adapter starts with; the other two are new values. Below they
            // become a, b and c: b is always the first change, and the second is either a, going
            // back, or c.
            const char *before, *first, *other;
        } fields[] = {{"edt_deviceName", "AT+ZLKNAME?", "Heli 3", "Heli 7", "Heli 9"},
                      {"ledt_timeout", "AT+ZLKOFFTIME?", "120", "20", "40"}};
        for (const auto &f : fields) {
            const QString field = QLatin1String(f.field);
            const QString b = QLatin1String(f.first);
            const QString a = QLatin1String(f.before);
            const QString c = QLatin1String(f.other);
            const QString setB = setCommand(field, b);
            const QString setA = setCommand(field, a);
            const QString setC = setCommand(field, c);
            const QString query = QLatin1String(f.query);
            const QString save = QStringLiteral("AT+ZLKSAVE");
            // Row names need the field in front, since both fields use the same orders and would
            // otherwise give duplicate names. The return type is written out because a deduced one
            // would drop the reference, and the values have to be streamed into the row Qt Test
            // keeps.
            const auto row = [&](const char *order) -> QTestData & {
                return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(field, QLatin1String(order))));
            };
            // The second set command is already queued when the first "OK" is handled, so both go
            // out before either save. For the name: "Heli 7" is set, "Heli 3" is set, then one
            // save for each "OK", and "Heli 3" stays.
            row("back before the first OK")
                << field << b << false << "set" << a << false << QStringList{setB, setA, save, save} << a
                << false;
            row("another before the first OK")
                << field << b << false << "set" << c << false << QStringList{setB, setC, save, save} << c
                << false;
            // The first refusal asks for the value and the second "OK" asks for a save. The query
            // goes out after the second set command, so its answer already carries the second
            // value and must not bring back an older one on the page.
            row("back before the first is refused")
                << field << b << true << "set" << a << false << QStringList{setB, setA, query, save} << a
                << true;
            row("another before the first is refused")
                << field << b << true << "set" << c << false << QStringList{setB, setC, query, save} << c
                << true;
            // The first change is taken and saved, the second is refused and asked about. The
            // query answers with the first change's value: a time set to 20 and then refused at 40
            // ends at 20, not at the original 120.
            row("another refused before the first OK")
                << field << b << false << "set" << c << true << QStringList{setB, setC, save, query} << b
                << true;
            // Nothing was taken, so there are two queries and no save, and the field returns to
            // the start value. The stored value is not compared for this row, as that check
            // depends on a save being sent.
            row("both refused")
                << field << b << true << "set" << c << true << QStringList{setB, setC, query, query} << a
                << true;
            // Here the refusal has been handled and its query is on the line when the second
            // change is made. That change succeeds, so the page ends without the error, although
            // the first refusal had shown one.
            row("another while the refusal is asked again")
                << field << b << true << "query" << c << false << QStringList{setB, query, setC, save} << c
                << false;
        }
    }
    void changesEndAsTheAdapterHoldsThem()
    {
        QFETCH(QString, field);
        QFETCH(QString, first);
        QFETCH(bool, firstRefused);
        QFETCH(QString, heldAnswer);
        QFETCH(QString, second);
        QFETCH(bool, secondRefused);
        QFETCH(QStringList, sent);
        QFETCH(QString, ends);
        QFETCH(bool, told);
        adapter->setName(QStringLiteral("Heli 3"));
        ZephlinkOverview *page = openLoaded(QStringLiteral("Heli 3"), QStringLiteral("120"));
        QVERIFY(page);
        ZephlinkApp *device = shownDevice();
        QVERIFY(device);
        // A held answer must still come within one try of the port: the
        // machine may be busy between the hold and the release.
        struct LongerTries
        {
            // The timeout is static and shared by all ports. Restoring it in the destructor covers
            // the early returns of the failing QVERIFY and QCOMPARE macros, so a failed row does
            // not leave the longer value to the following tests.
            const int saved = TQSerialCueEntry::default_timeout;
            LongerTries() { TQSerialCueEntry::default_timeout = 4000; }
            ~LongerTries() { TQSerialCueEntry::default_timeout = saved; }
        } longerTries;
        if (firstRefused)
            adapter->setFault(ZephlinkSimulator::Refusal, setCommand(field, first).toLatin1());
        if (secondRefused)
            adapter->setFault(ZephlinkSimulator::Refusal, setCommand(field, second).toLatin1());
        const ZephlinkSimulator::Requests held = heldAnswer == QLatin1String("set")
                                                     ? ZephlinkSimulator::Requests::SetCommands
                                                     : ZephlinkSimulator::Requests::SettingQueries;
        // Chosen before the first change, and for one kind of request. When the query's answer is
        // to be held, the refusal itself still arrives at once, and that is what makes the device
        // send the query.
        adapter->setAnswerStyle(held, ZephlinkSimulator::AnswerStyle::Late);
        const int from = adapter->commands().size();

        change(page, field, first);
        // The event loop runs meanwhile: a refusal's query is queued by the
        // device when the refusal is handled.
        QVERIFY(QTest::qWaitFor([&] { return adapter->heldAnswers() == 1; }, 15000));
        // The second change is made while the first answer is still held. The style goes back to
        // normal before the release, so that later answers of the same kind are not held as well.
        change(page, field, second);
        adapter->setAnswerStyle(held, ZephlinkSimulator::AnswerStyle::Usual);
        adapter->releaseLateAnswers();
        // Answers cause requests (the save after an "OK", the query after a
        // refusal): twice the barrier.
        QVERIFY(passBarrier(device));
        QVERIFY(passBarrier(device));

        // Pings and the barrier's own command are not part of the exchange under test. Without
        // them the list must match the row's "sent" column exactly, in order and number.
        QStringList commands = beforeBarrier(*adapter).mid(from);
        commands.removeAll(QString::fromLatin1(CommandPing));
        commands.removeAll(QLatin1String(BarrierCommand));
        QCOMPARE(commands, sent);
        QCOMPARE(adapterHolds(field), ends);
        // What the adapter stored, whenever it took a change.
        if (commands.contains(QStringLiteral("AT+ZLKSAVE")))
            QCOMPARE(adapterSaved(field), ends);
        QCOMPARE(child<QLineEdit>(page, qPrintable(field))->text(), ends);
        // The device object is compared as well as the page: a field could show the right text
        // while the device kept a value the adapter had refused.
        const QString confirmed = isNameField(field) ? device->name()
                                                     : QString::number(device->property("deviceTimeout").toInt());
        QCOMPARE(confirmed, ends);
        QVERIFY(!child<QPushButton>(page, "pb_saveTimeout")->isVisible());
        auto *error = child<QLabel>(page, "lbl_error");
        QCOMPARE(error->isVisible(), told);
        if (told)
            QVERIFY(!error->text().isEmpty());
    }

    // A change whose answer never comes: the line is given up, and the
    // device never holds the change as the adapter's (what the user is
    // told of the lost line is the device window's).
    void unansweredChangeIsNeverConfirmed_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("name") << "edt_deviceName" << "Heli 7";
        QTest::newRow("switch-off time") << "ledt_timeout" << "20";
    }
    void unansweredChangeIsNeverConfirmed()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        adapter->setName(QStringLiteral("Heli 3"));
        ZephlinkOverview *page = openLoaded(QStringLiteral("Heli 3"), QStringLiteral("120"));
        QVERIFY(page);
        ZephlinkApp *device = shownDevice();
        QVERIFY(device);
        // Collects the values the device took on, for either field, as text. Recording all changes
        // matters because a wrong value that was soon replaced would be missed by a look at the
        // end state.
        QStringList confirmed;
        QObject::connect(device, &VelkorDevice::nameChanged, page,
                         [&](const QString &name) { confirmed << name; });
        // The switch-off time is a dynamic property, for which Qt sends a change event to the
        // object itself, so an event filter can see it. Returning false lets the device receive
        // the event too.
        struct TimeoutWatch : QObject
        {
            QStringList *seen = nullptr;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::DynamicPropertyChange
                    && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "deviceTimeout")
                    *seen << QString::number(watched->property("deviceTimeout").toInt());
                return false;
            }
        } watch;
        // The list has to be in place before the filter is installed, since the filter writes
        // through this pointer without checking it.
        watch.seen = &confirmed;
        device->installEventFilter(&watch);
        // The device may be deleted along with its window during the wait below. The guarded
        // pointer then turns null, and the filter is not removed through a dangling pointer.
        const QPointer<ZephlinkApp> guard(device);
        adapter->setFault(ZephlinkSimulator::Silence, setCommand(field, value).toLatin1());
        change(page, field, value);
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; }, 30000));
        if (guard)
            guard->removeEventFilter(&watch);
        QVERIFY(!confirmed.contains(value));
        QVERIFY(controller->connectWindow()->isVisible());
        // The adapter must still hold its start value: in silent mode for this command it neither
        // answers nor takes the change.
        QCOMPARE(adapterHolds(field), isNameField(field) ? QStringLiteral("Heli 3") : QStringLiteral("120"));
    }

    void adapterNamedDemoPortStaysLive()
    {
        // A name the user gave the adapter, not the demo port.
        adapter->setName(QStringLiteral("Demo Port"));
        // "Demo Port" is also the name of the port a demo device uses, as demoAdapter() checks. A
        // device that recognised the demo by this name would stop sending settings and pings to a
        // real adapter, and both are tried below.
        ZephlinkOverview *page = openLoaded(QStringLiteral("Demo Port"), QStringLiteral("120"));
        QVERIFY(page);
        auto *window = qobject_cast<DeviceWindow *>(controller->deviceWindow());
        QVERIFY(window && !window->device()->isDemo());
        // Its settings are sent ...
        change(page, QStringLiteral("ledt_timeout"), QStringLiteral("40"));
        QVERIFY(QTest::qWaitFor([&] { return adapter->savedOffTime() == 40; }, 10000));
        // ... and a pulled line is noticed by the keep-alive.
        adapter->setMode(ZephlinkSimulator::Silent);
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; }, 30000));
        QVERIFY(controller->connectWindow()->isVisible());
    }

    void wrongChecksumEndsInTheConnectWindow_data()
    {
        QTest::addColumn<QByteArray>("command");
        // The information is asked for before a window exists, so a bad checksum there keeps the
        // device from being shown. Pings belong to an open device, so that row first sees the
        // window and then sees it close.
        QTest::addColumn<bool>("shownFirst");
        QTest::newRow("information") << QByteArray(CommandInfo) << false;
        QTest::newRow("keep-alive") << QByteArray(CommandPing) << true;
    }
    void wrongChecksumEndsInTheConnectWindow()
    {
        QFETCH(QByteArray, command);
        QFETCH(bool, shownFirst);
        adapter->setFault(ZephlinkSimulator::WrongChecksum, command);
        QVERIFY(start(adapter->portName()));
        if (shownFirst) {
            QVERIFY(connectAndWait(adapter->portName()));
            QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; },
                                    30000));
        } else {
            // No window is expected, so the connection is started directly instead of through
            // connectAndWait(). The long wait leaves time for the other queued plugins to try the
            // port before the search gives up.
            controller->connectDevice(TarvoProgramTest::portIndex(adapter->portName()));
            QVERIFY(QTest::qWaitFor([&] { return status() == QLatin1String("No device found."); },
                                    60000));
            QVERIFY(controller->deviceWindow() == nullptr);
        }
        QVERIFY(controller->connectWindow()->isVisible());
    }

    void passThroughHandsTheRunToTheDevicePlugins()
    {
        adapter->setMode(ZephlinkSimulator::PassThrough);
        // In pass-through mode the controller behind the adapter answers, so its firmware version
        // is set before the program asks. The window must then hold that controller's device and
        // page, not the adapter's.
        adapter->controller().setFirmware(5, 8, 0);
        QVERIFY(start(adapter->portName()));
        DeviceWindow *window = connectAndWait(adapter->portName());
        QVERIFY(window);
        QVERIFY(qobject_cast<TarvoFblv50App *>(window->device()));
        QVERIFY(window->findChild<TarvoFblv50_TarvoOverview *>());
        // Only the first adapter plugin asked; the second run has none.
        QCOMPARE(adapter->commandCount("AT+"), 1);
    }

    void bootloaderAdapterIsRecovered()
    {
        adapter->setMode(ZephlinkSimulator::Bootloader);
        QVERIFY(start(adapter->portName()));
        DeviceWindow *window = connectAndWait(adapter->portName());
        QVERIFY(window);
        auto *device = qobject_cast<ZephlinkApp *>(window->device());
        QVERIFY(device);
        QVERIFY(device->isRecovery());
        QWidget *page = window->currentView();
        QCOMPARE(child<QLineEdit>(page, "edt_deviceName")->text(), QStringLiteral("RECOVERY!"));
        QCOMPARE(text(page, "lblDevInfoHWVer"), QStringLiteral("1.a"));
        // The update page says that no online service is reachable.
        TQMessages::Responder updatePageBoxes(QMessageBox::Ok);
        QTest::mouseClick(child<QToolButton>(page, "pb_firmwareUpdate"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] {
            return qobject_cast<VelkorUpdateView *>(window->currentView()) != nullptr;
        }, 5000));
        // The spy is connected before the update starts so that the initial 0 is recorded. The
        // file gives four chunks, so progress is 0 and then a quarter more for each: 25, 50, 75,
        // 100. Comparing the full list would also reveal a repeated or missing step.
        QSignalSpy progress(device, &VelkorDevice::updateProgress);
        device->updateFirmware(TarvoTestBench::updateFile(1, 4, 10));
        QVERIFY(QTest::qWaitFor([&] { return progress.size() >= 5; }, 20000));
        QList<int> values;
        for (const QList<QVariant> &arguments : progress)
            values << arguments.at(0).toInt();
        QCOMPARE(values, QList<int>({0, 25, 50, 75, 100}));
        QCOMPARE(adapter->chunks().size(), 4);
    }

    // The user presses Disconnect while the adapter's firmware is flashed:
    // the window goes without a question, the connect window tells what was
    // cut short as for a lost line, and nothing of the closed device reaches
    // the line afterwards: an immediate reconnect finds the adapter waiting
    // in its bootloader with the chunks it took.
    void disconnectDuringAFlashReportsTheCut()
    {
        adapter->setMode(ZephlinkSimulator::Bootloader);
        QVERIFY(start(adapter->portName()));
        DeviceWindow *window = connectAndWait(adapter->portName());
        QVERIFY(window);
        auto *device = qobject_cast<ZephlinkApp *>(window->device());
        QVERIFY(device && device->isRecovery());
        // The update page says that no online service is reachable.
        TQMessages::Responder updatePageBoxes(QMessageBox::Ok);
        // Two responders are active here. The filter limits this one to boxes raised by the update
        // page, which leaves the program's own "Controller disconnected" box to programBoxes,
        // where its text is checked later.
        updatePageBoxes.setFilter([](const TQMessages::Message &message) {
            return qobject_cast<VelkorUpdateView *>(message.parent.data()) != nullptr;
        });
        QTest::mouseClick(child<QToolButton>(window->currentView(), "pb_firmwareUpdate"),
                          Qt::LeftButton);
        auto *page = qobject_cast<VelkorUpdateView *>(window->currentView());
        QVERIFY(page);
        // Drops texts left from earlier tests, as the comparison below expects exactly one entry.
        programBoxes->clear();
        // The adapter takes two chunks and holds the third unanswered.
        adapter->setChunkLimit(2);
        const QByteArray file = TarvoTestBench::updateFile(1, 20, 10);
        QVERIFY(TarvoProgramTest::deliverFirmware(page, file));
        const QString chunk = QStringLiteral("SYS 0 %1").arg(BootloaderCommandChunk);
        // Three requests with a limit of two mean that two chunks were taken and the third is
        // waiting for its answer. That is the moment at which the user has to disconnect.
        QVERIFY(QTest::qWaitFor([&] { return adapter->commands().count(chunk) == 3; }, 20000));
        // The user presses Disconnect while the adapter holds the chunk: the
        // port has written it and waits for its answer.
        const int atCut = adapter->commands().size();
        auto *disconnect = window->findChild<QPushButton *>(QStringLiteral("disconnect"));
        QVERIFY(disconnect && disconnect->isVisible());
        QTest::mouseClick(disconnect, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() == nullptr; }, 20000));
        QVERIFY(controller->connectWindow()->isVisible());
        const QString report = QStringLiteral(
            "The firmware update failed before it was complete. Connect the controller again: "
            "if its firmware is incomplete, it opens in recovery mode, from which the firmware "
            "can be flashed again.");
        QCOMPARE(status(), report);
        // The status label is already set, but the box may come a little later, so its text is
        // awaited. A recorded entry is the title and the message joined by a bar.
        QTRY_COMPARE_WITH_TIMEOUT(programBoxes->texts(),
                                  QStringList{QStringLiteral("Controller disconnected|") + report},
                                  10000);

        // The limit is lifted before reconnecting, so a chunk sent again by the closed device
        // would not be held back by it. The count from atCut on must still be zero.
        adapter->setChunkLimit(-1);
        window = connectAndWait(adapter->portName());
        QVERIFY(window);
        device = qobject_cast<ZephlinkApp *>(window->device());
        QVERIFY(device && device->isRecovery());
        // The reconnect's requests went out behind everything the port still
        // held of the closed device.
        QCOMPARE(adapter->commands().mid(atCut).count(chunk), 0);
        // The same file is parsed again to get its chunks, and the adapter must hold exactly the
        // first two. This shows that neither the disconnect nor the reconnect changed what it had
        // already taken.
        PelUpdate image;
        QVERIFY(image.fromData(file));
        QCOMPARE(adapter->chunks(), image.getChunks().mid(0, 2));
    }

    void demoAdapter()
    {
        QVERIFY(start(adapter->portName()));
        // The demo has to be switched on before connecting. The index -1 stands for no listed
        // port, so connectAndWait(), which needs a port name, cannot be used, and the window is
        // awaited directly.
        controller->toggleDemoActive(VelkorM::DemoZephlink);
        controller->connectDevice(-1);
        QVERIFY(QTest::qWaitFor([&] { return controller->deviceWindow() != nullptr; }, 15000));
        auto *window = qobject_cast<DeviceWindow *>(controller->deviceWindow());
        QVERIFY(window);
        QVERIFY(qobject_cast<ZephlinkApp *>(window->device()));
        QWidget *page = window->currentView();
        QCOMPARE(text(page, "lblDevInfoHWVer"), QStringLiteral("Zephlink"));
        QCOMPARE(text(page, "lblDevInfoFWVer"), QStringLiteral("1.1.2"));
        QCOMPARE(text(page, "lblDevInfoSerial"), QStringLiteral("DEMO MODE"));
        // Nothing of the demo device can reach a line: its keep-alive never
        // runs, and its port is the demo port, which serves nothing.
        auto *device = qobject_cast<ZephlinkApp *>(window->device());
        QVERIFY(device->isDemo());
        QVERIFY(!keepAliveRunning(device));
        QVERIFY(device->port());
        QCOMPARE(device->port()->name(), QStringLiteral("Demo Port"));
        // The program was started with the simulated adapter's port at hand, so an empty line
        // shows that opening the demo device sent nothing to real hardware.
        QVERIFY(adapter->line().received().isEmpty());
    }

    void tarvoWithoutAdapterIsStillFound_data()
    {
        QTest::addColumn<bool>("bootloader");
        QTest::newRow("application") << false;
        QTest::newRow("bootloader") << true;
    }
    void tarvoWithoutAdapterIsStillFound()
    {
        QFETCH(bool, bootloader);
        // The helper runs this whole scenario itself, so the fixture's controller stays null here,
        // which the reset in cleanup() accepts.
        QVERIFY(TarvoProgramTest::opensTarvo(bootloader));
    }
};

// The class is declared in a source file, so the code moc generates for it is included below,
// after the full class definition it depends on.
VELKOR_TEST_MAIN(TestZephlinkProgram)
#include "tst_zephlinkprogram.moc"
