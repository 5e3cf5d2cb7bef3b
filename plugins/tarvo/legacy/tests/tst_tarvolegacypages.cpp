/*
 * Drives the setup, parameter, governor and expert pages of a TarvoFblApp against a simulated
 * controller and checks both directions: what the pages show for a value read, and which values a
 * choice or dialog writes, in which order. Many tests share one device that initTestCase()
 * connects and loads; those that need another state, such as no connection or a silent controller,
 * build their own bench. A test usually puts a value into the simulator with deliver(), operates a
 * widget, and compares the simulator's log through wrote(). Since answers come asynchronously,
 * these checks rest on sync(), and the log is cleared before each test. Values stay in the shared
 * simulator from one test to the next, so a test sets up the ids it depends on or puts them back.
 */
#include "modalscript.h"
#include "tarvotestbench.h"

#include <Tarvo/customdorivud.h>
#include <Tarvo/customswashmix.h>
#include <Tarvo/expert.h>
#include <Tarvo/governor.h>
#include <Tarvo/number.h>
#include <Tarvo/parameter.h>
#include <Tarvo/setup.h>
#include <Tarvo/tarvocatalogue.h>
#include <Tarvo/tarvofblapp.h>
#include <Tarvo/tarvooverview.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorupdateview.h>
#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>

#include <TQWidgets/tqmessages.h>

#include <TQCore/tqbytereader.h>
#include <TQCore/tqcore.h>

#include <velkortest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace TarvoProtocol;

using Write = QPair<int, int>;
using Writes = QList<Write>;
// QtTest keeps data columns as QVariant, so a list of writes needs a metatype to be used with
// addColumn and QFETCH.
Q_DECLARE_METATYPE(Writes)

namespace {

constexpr quint16 LinkWord = 0x1234;
// A parameter of the family's catalogue that none of the pages shows.
constexpr quint16 SyncId = 1001;

// The ids in the order the pages ask for them. initAsksInOrder() builds the exact expected request
// sequence from these four lists, and loaded() waits for each id in them, so an id added, dropped
// or moved on a page must change here too. Id 193 is left out of expertIds because the expert page
// asks for it only when the version properties offer the soft start-up switch.
const QList<quint16> setupIds = {186, 110, 111, 148, 149, 146, 147, 189, 135, 136, 137,
                                 138, 139, 140, 141, 142, 114, 115, 116, 187, 188, 247};
const QList<quint16> parameterIds = {234, 213, 214, 218, 219, 161, 162, 225, 226, 228, 227,
                                     229, 243, 244, 245, 246, 254, 253, 261, 252, 262, 265};
const QList<quint16> governorIds = {248, 249, 270};
const QList<quint16> expertIds = {260, 264, 255, 272, 273};

// Searches the whole tree below parent and gives null for a null parent or an unknown name.
// Callers dereference the result directly, so the warning with the name is what identifies a
// renamed widget before the crash.
template <typename T>
T *child(QObject *parent, const char *name)
{
    T *found = parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        qWarning("no %s", name);
    return found;
}

QComboBox *box(QObject *page, const char *name)
{
    return child<QComboBox>(page, name);
}

// Looks up the common base class, so it serves push buttons, check boxes and radio buttons alike.
QString buttonText(QObject *page, const char *name)
{
    return child<QAbstractButton>(page, name)->text();
}

// Walks the top-level rows of the device's view model and returns the first view of type T, or
// null when there is none; withoutLegacyPages() relies on the null. The page stays with the device
// and must not be deleted by the caller.
template <typename T>
T *pageOf(VelkorDevice *device)
{
    VelkorViewModel *pages = device->viewModel();
    for (int row = 0; row < pages->rowCount(); ++row) {
        auto *item = dynamic_cast<VelkorViewItem *>(pages->item(pages->index(row, 0)));
        if (auto *page = item ? qobject_cast<T *>(item->view()) : nullptr)
            return page;
    }
    return nullptr;
}

// The device with its pages made at once, as the tests look at them.
TarvoFblApp *makeDevice(TarvoTestBench &bench, bool legacyPages = true)
{
    // The caller owns the device. It is built on raw pointers to the bench's plugin and port, so
    // the bench has to outlive it: tests declare the bench first and the device second, which
    // destroys them in the right order.
    auto *app = new TarvoFblApp(bench.plugin.get(), QStringLiteral("Tarvo"), bench.port.get(),
                                LinkWord, QIcon(), legacyPages);
    app->makeRemainingPages();
    return app;
}

// Every id the four pages ask for has its value in the device's image.
bool loaded(TarvoFblApp *app)
{
    // The value is fetched only because getValue() needs somewhere to put it; what counts is that
    // the image has an entry for the id.
    int value = 0;
    for (const QList<quint16> *ids : {&setupIds, &parameterIds, &governorIds, &expertIds}) {
        for (quint16 id : *ids) {
            if (!app->getValue(id, value))
                return false;
        }
    }
    return true;
}

// A connected device of the older firmware with all its pages loaded.
TarvoFblApp *connectLegacy(TarvoTestBench &bench)
{
    // The definition form and the firmware version are set before connect(), so that the device
    // meets them from its first request on.
    bench.device.setDefinitionForm(TarvoSimulator::BaseDefinition);
    bench.device.setFirmware(4, 2, 0);
    TarvoFblApp *app = makeDevice(bench);
    // Success means both a connection and a complete image, so tests can read or write right after
    // this. On failure or timeout the device is deleted and null returned, which callers check
    // before use.
    if (!app->connect() || !waitUntil([app] { return loaded(app); })) {
        delete app;
        return nullptr;
    }
    return app;
}

// Ids travel with the high byte first: 186 is 0x00BA and gives the bytes 00 BA. The expected
// requests in initAsksInOrder() and expertSoftStart() are put together from this.
QByteArray idBytes(quint16 id)
{
    return TQCore::toByteArrayBigEndian(id);
}

} // namespace

// QtTest runs the private slots in the order they are declared, and the shared device carries its
// values along. valuesShown() therefore has to stay ahead of the tests that change the
// controller's settings.
class TestTarvoLegacyPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<TarvoTestBench> m_bench;
    // Owned by this class although it is a raw pointer: cleanupTestCase() deletes it, ahead of the
    // bench it works on.
    TarvoFblApp *m_app = nullptr;
    // What the device asked for while it connected and loaded. It is copied in initTestCase()
    // because init() empties the simulator's log before the first test gets to look at it.
    QList<TarvoSimulator::Request> m_loadRequests;
    // The four pages belong to m_app and are only looked up once here for the tests; they are gone
    // when m_app is deleted.
    Setup *m_setup = nullptr;
    Parameter *m_parameter = nullptr;
    Governor *m_governor = nullptr;
    Expert *m_expert = nullptr;

    TarvoSimulator &device() { return m_bench->device; }

    // The writes that reached the controller since the last clearRequests().
    Writes writes()
    {
        // In a write's payload the id starts at byte 1 and the value at byte 3. The value is read
        // as signed 16 bits, so the bytes FF FF come out as -1, which is how the expected lists
        // spell an inverted direction, for example {189, -1}.
        Writes list;
        for (const TarvoSimulator::Request &r : device().requests(CommandWriteValue)) {
            const TQByteReader bytes(r.payload);
            list << Write(bytes.uint16At(1), bytes.int16At(3));
        }
        return list;
    }

    // Everything queued before now has been answered and handled: the
    // answer to a read queued after it came back. The read is of an id
    // that no page asks for (SyncId, described once at the start), so no
    // other answer can pass for it.
    bool sync()
    {
        // The count is taken and the spy attached before the read is requested, so the answer
        // cannot slip past. Success takes both: the simulator has seen a further read of SyncId,
        // and the device has announced a value for it.
        const int before = device().readCount(SyncId);
        QSignalSpy shown(m_app, &TarvoFblApp::valueChanged);
        m_app->requestValue(SyncId, true);
        return waitUntil([&] {
            if (device().readCount(SyncId) <= before)
                return false;
            for (const QList<QVariant> &signal : shown) {
                if (signal.at(0).toInt() == SyncId)
                    return true;
            }
            return false;
        });
    }

    // The controller holds value for id and the pages are told.
    bool deliver(quint16 id, int value)
    {
        // Works on a copy of the simulator's entry and changes just the value, so the limits
        // stored with it stay. The value then reaches the pages through an ordinary read, not a
        // write, which is why a test may call this and still expect wrote({}).
        TarvoSimulator::Parameter p = device().parameter(id);
        p.value = value;
        device().setParameter(id, p);
        QSignalSpy shown(m_app, &TarvoFblApp::valueChanged);
        m_app->requestValue(id, true);
        return waitUntil([&] {
            for (const QList<QVariant> &signal : shown) {
                // An unsigned parameter reads a negative value back as its
                // 16 bits.
                const int shownValue = signal.at(1).toInt();
                // For example, -1 is accepted as -1 or as 65535, and -5 as -5 or 65531. For values
                // from 0 to 65535 both comparisons are the same.
                if (signal.at(0).toInt() == id
                    && (shownValue == value || shownValue == (value & 0xFFFF)))
                    return true;
            }
            return false;
        });
    }

    // Writes expected have arrived, and nothing after them. The first sync
    // follows the answers to the writes; a write that one of them led to (a
    // page writing back what the controller confirmed) is queued before
    // the second.
    bool wrote(const Writes &expected)
    {
        if (!sync() || !sync())
            return false;
        // The whole list since the last clearRequests() is compared, in order. A second call
        // without clearing in between must therefore repeat the earlier writes, as in {249, 820}
        // followed by {249, 820}, {249, 1120}. An empty list proves that showing a value wrote
        // nothing.
        if (writes() == expected)
            return true;
        qWarning() << "written" << writes() << "expected" << expected;
        return false;
    }

private slots:
    void initTestCase()
    {
        m_bench = std::make_unique<TarvoTestBench>();
        QVERIFY(m_bench->isOpen());
        // The pages must be enabled with this word, because click() does nothing on a disabled
        // button and the tests of the governor and expert pages depend on clicks. featureGating()
        // sets the same word again when it is done.
        device().setFeatureWord(FeatureProEdition);
        m_app = connectLegacy(*m_bench);
        QVERIFY(m_app);
        // Copied before SyncId is described in the next step. Otherwise its definition request
        // would appear in the list and initAsksInOrder() would find one request too many.
        m_loadRequests = device().requests();
        m_app->requestDefinition(SyncId);
        int value = 0;
        QVERIFY(waitUntil([&] { return m_app->getValue(SyncId, value); }));
        m_setup = pageOf<Setup>(m_app);
        m_parameter = pageOf<Parameter>(m_app);
        m_governor = pageOf<Governor>(m_app);
        m_expert = pageOf<Expert>(m_app);
        QVERIFY(m_setup && m_parameter && m_governor && m_expert);
    }

    void init()
    {
        // Runs before each test and each data row. The sync lets answers and late writes of the
        // previous one arrive first; cleared without it, the log could still receive them and they
        // would count against the next test.
        QVERIFY(sync());
        device().clearRequests();
    }

    void cleanupTestCase()
    {
        // The device goes first, as it still uses the bench's plugin and port. If initTestCase()
        // stopped early, m_app is null and the delete does nothing.
        delete m_app;
        m_bench.reset();
    }

    void pagesListed()
    {
        VelkorViewModel *pages = m_app->viewModel();
        QCOMPARE(pages->rowCount(), 6);
        QStringList titles;
        QList<VelkorView *> views;
        for (int row = 0; row < pages->rowCount(); ++row) {
            auto *item = dynamic_cast<VelkorViewItem *>(pages->item(pages->index(row, 0)));
            QVERIFY(item);
            views << item->view();
            titles << pages->index(row, 0).data().toString();
        }
        // The overview comes first, the four pages follow in rows 1 to 4, and the update view is
        // last. speaksGerman() reads the titles from the same rows 1 to 4.
        QVERIFY(qobject_cast<TarvoOverview *>(views.at(0)));
        QCOMPARE(m_app->overrideView(), views.at(0));
        QCOMPARE(titles.mid(1, 4), (QStringList{"Setup menu", "Parameter menu", "Governor Setup",
                                                "Expert Settings"}));
        QVERIFY(qobject_cast<VelkorUpdateView *>(views.at(5)));
        for (VelkorView *view : views.mid(1))
            QVERIFY2(!view->icon().isNull(), qPrintable(view->windowTitle()));
        for (VelkorView *view : views.mid(1, 4)) {
            QCOMPARE(view->menuLayers, pages);
            for (QObject *header : view->findChildren<QLabel *>()) {
                if (header->objectName().startsWith(QLatin1String("title_")))
                    QCOMPARE(header->property("subclass").toString(), QStringLiteral("header"));
            }
        }
        QCOMPARE(child<QWidget>(m_setup, "frame_B")->property("backgroundColor").toString(),
                 QStringLiteral("alternate"));
    }

    void withoutLegacyPages()
    {
        TarvoTestBench bench;
        std::unique_ptr<TarvoFblApp> app(makeDevice(bench, false));
        QCOMPARE(app->viewModel()->rowCount(), 0);
        QVERIFY(!app->overrideView());
        QVERIFY(!pageOf<Setup>(app.get()));
    }

    void initAsksInOrder()
    {
        // Each page's ids in its order, each described and then read.
        QList<TarvoSimulator::Request> expected;
        // For 186, the first id, this gives a definition request with the bytes 00 BA and the
        // DefinitionWithValue byte, then a read request with 00 BA. The next id follows only after
        // this pair.
        for (const QList<quint16> *ids : {&setupIds, &parameterIds, &governorIds, &expertIds}) {
            for (quint16 id : *ids) {
                expected.append({CommandDefinition, idBytes(id) + char(DefinitionWithValue)});
                expected.append({CommandReadValue, idBytes(id)});
            }
        }
        // Connecting also sends requests of other kinds. They are dropped here, so that the
        // comparison covers the order of the definitions and reads alone.
        QList<TarvoSimulator::Request> asked;
        for (const TarvoSimulator::Request &r : qAsConst(m_loadRequests)) {
            if (r.command == CommandDefinition || r.command == CommandReadValue)
                asked << r;
        }
        QCOMPARE(asked, expected);
        // Showing what came wrote nothing back.
        for (const TarvoSimulator::Request &r : qAsConst(m_loadRequests))
            QVERIFY(r.command != CommandWriteValue);
    }

    // Compares with the simulator's initial values, so it needs a controller that no earlier test
    // has changed. For id 111 the same value appears twice: on the custom button and in item 0 of
    // its combo box.
    void valuesShown()
    {
        // The controller's factory settings as the pages show them.
        QCOMPARE(box(m_setup, "setupA_id")->currentIndex(), 0);
        QCOMPARE(box(m_setup, "setupB_id")->currentText(), QStringLiteral("50 Hz*"));
        QCOMPARE(box(m_setup, "setupC_id")->currentText(), QStringLiteral("1520 us*"));
        QCOMPARE(box(m_setup, "setupF_id")->currentText(), QStringLiteral("Normal*"));
        QCOMPARE(box(m_setup, "setupH_id")->currentIndex(), 3);
        QCOMPARE(box(m_setup, "setupI_id")->currentText(),
                 QStringLiteral("Normal | Normal | Inverse*"));
        QCOMPARE(box(m_setup, "setupM_id")->currentText(), QStringLiteral("Normal | Normal*"));
        QCOMPARE(box(m_setup, "setupB_id")->itemText(0), QStringLiteral("165 Hz (Custom Value)"));
        QCOMPARE(buttonText(m_setup, "swashServoFrequencyCustomVal"), QStringLiteral("165 Hz"));
        QCOMPARE(buttonText(m_setup, "rudderServoPulseCustomVal"), QStringLiteral("1520 us"));
        QCOMPARE(box(m_parameter, "parameterB_id")->currentText(), QStringLiteral("Sport*"));
        QCOMPARE(box(m_parameter, "parameterL_id")->currentText(), QStringLiteral("Off*"));
        QCOMPARE(box(m_governor, "signalDivider_id")->currentText(), QStringLiteral("4*"));
        QCOMPARE(buttonText(m_governor, "ratioCustomVal"), QStringLiteral("8.50"));
        QVERIFY(child<QRadioButton>(m_governor, "gearRatioPreset")->isChecked());
        QCOMPARE(box(m_governor, "parameterF_id")->currentText(), QStringLiteral("10"));
        QCOMPARE(buttonText(m_expert, "maximumTiltCustomVal"), QStringLiteral("25.0 deg"));
        QCOMPARE(buttonText(m_expert, "gainCustomVal"), QStringLiteral("50"));
        // Without the version properties the soft start-up switch is hidden.
        QVERIFY(child<QWidget>(m_expert, "governorBypassSoftstart")->isHidden());
        QVERIFY(child<QWidget>(m_setup, "reducedFrequencyWarning")->isHidden());
    }

    // The rudder servo's frame must fit its pulse.
    void setupRudderTiming_data()
    {
        // The first four columns are the starting values of ids 148, 149, 146 and 147; point and
        // index are the choice then made. Choice 0 of the pulse or the frequency means "Custom"
        // and brings in the custom value, otherwise that value has no say. The highest frequency
        // allowed is 1 000 000 / (pulse + 1000), and a preset above it is replaced by choice 1.
        QTest::addColumn<int>("pulseChoice");
        QTest::addColumn<int>("pulseCustom");
        QTest::addColumn<int>("frequencyChoice");
        QTest::addColumn<int>("frequencyCustom");
        QTest::addColumn<QString>("point");
        QTest::addColumn<int>("index");
        QTest::addColumn<Writes>("expected");
        QTest::addColumn<bool>("warning");

        // 1 000 000 / (1520 + 1000) = 396 Hz at most.
        QTest::newRow("560 Hz at 1520 us") << 3 << 1520 << 1 << 200 << "setupD_id" << 5
                                           << Writes{{146, 1}} << true;
        // 1 000 000 / (760 + 1000) = 568 Hz at most.
        QTest::newRow("270 Hz at 760 us") << 2 << 1520 << 1 << 200 << "setupD_id" << 3
                                          << Writes{{146, 3}} << false;
        // 560 is just under the limit of 568, so the choice is written unchanged and no warning
        // appears.
        QTest::newRow("560 Hz at 760 us") << 2 << 1520 << 1 << 200 << "setupD_id" << 5
                                          << Writes{{146, 5}} << false;
        // A longer pulse at 560 Hz: the frequency goes down first, the
        // pulse is written after it.
        QTest::newRow("pulse lowers the frequency")
            << 2 << 1520 << 5 << 200 << "setupC_id" << 3 << Writes{{146, 1}, {148, 3}} << true;
        // "Custom" at a custom frequency too fast for the pulse.
        QTest::newRow("custom frequency lowered")
            << 3 << 1520 << 1 << 500 << "setupD_id" << 0 << Writes{{147, 396}, {146, 0}} << true;
        // 300 is below the limit of 396, so the custom frequency is not written again; only the
        // choice goes out. In the row before, 500 is cut to 396, and that value is written ahead
        // of the choice that puts it to use.
        QTest::newRow("custom frequency fits")
            << 3 << 1520 << 1 << 300 << "setupD_id" << 0 << Writes{{146, 0}} << false;
        // The custom pulse counts once "Custom" is the pulse's choice.
        // 1 000 000 / (1900 + 1000) = 344 Hz at most.
        QTest::newRow("custom pulse")
            << 3 << 1900 << 5 << 200 << "setupC_id" << 0 << Writes{{146, 1}, {148, 0}} << true;
    }
    void setupRudderTiming()
    {
        QFETCH(int, pulseChoice);
        QFETCH(int, pulseCustom);
        QFETCH(int, frequencyChoice);
        QFETCH(int, frequencyCustom);
        QFETCH(QString, point);
        QFETCH(int, index);
        // The starting point is brought in by reads, which the page shows without checking the
        // timing or writing. Combinations that the page itself would not let the user choose can
        // be set up this way.
        QVERIFY(deliver(148, pulseChoice));
        QVERIFY(deliver(149, pulseCustom));
        QVERIFY(deliver(146, frequencyChoice));
        QVERIFY(deliver(147, frequencyCustom));
        auto *label = child<QLabel>(m_setup, "reducedFrequencyWarning");
        // The warning stays up for five seconds, so the one from the previous row may still be
        // showing. Without this a row that expects none could fail on it.
        label->hide();
        device().clearRequests();
        // A combo box signals only a change of index. Each row therefore starts with an index
        // other than the one it chooses.
        box(m_setup, qPrintable(point))->setCurrentIndex(index);
        QFETCH(Writes, expected);
        QVERIFY(wrote(expected));
        QFETCH(bool, warning);
        // isHidden() tells whether the label itself was hidden, whatever the state of the page
        // around it. isVisible() would also be false as long as the page is not on the screen.
        QCOMPARE(!label->isHidden(), warning);
        // One row is enough to check the text and to wait until the warning goes; the other rows
        // do not spend the five seconds.
        if (warning && QByteArray(QTest::currentDataTag()) == "560 Hz at 1520 us") {
            QCOMPARE(label->text(),
                     QStringLiteral("The frequency has been reduced to meet the given pulse length!"));
            // Gone again after its five seconds.
            QTRY_VERIFY_WITH_TIMEOUT(label->isHidden(), 20000);
        }
        // Screen and device agree once the controller confirmed.
        QCOMPARE(box(m_setup, "setupD_id")->currentIndex(), device().parameter(146).value);
        QCOMPARE(box(m_setup, "setupC_id")->currentIndex(), device().parameter(148).value);
    }

    void setupCustomRudderFrequency()
    {
        // Compared against the preset's frequency, not the value entered.
        QVERIFY(deliver(148, 3));
        // Preset 2 is in force here, and the custom 200 Hz is merely stored. The limit for the
        // 1520 us pulse is 396 Hz.
        QVERIFY(deliver(146, 2));
        QVERIFY(deliver(147, 200));
        device().clearRequests();
        ModalScript user;
        // The script is set up before the click that opens the dialog, as the dialog then has to
        // be operated from within. The button that ends the dialog is pressed with clickLater(),
        // after the handler's own checks and changes.
        user.then<Number>([](Number *number) {
            QCOMPARE(child<QLabel>(number, "description")->text(),
                     QStringLiteral("Rudderservo Custom Frequency"));
            QCOMPARE(child<QLabel>(number, "value")->text(), QStringLiteral("200 Hz"));
            child<QDial>(number, "dial")->setValue(500);
            clickLater(child<QPushButton>(number, "pushButton"));
        });
        child<QPushButton>(m_setup, "rudderServoFrequencyCustomVal")->click();
        QVERIFY(user.finished());
        // 500 Hz is above the limit of 396 Hz and still goes out as entered, because the preset,
        // and not the custom value, is what drives the servo. The box keeps showing preset 2 as
        // well.
        QVERIFY(wrote({{147, 500}}));
        QTRY_COMPARE(buttonText(m_setup, "rudderServoFrequencyCustomVal"), QStringLiteral("500 Hz"));
        QCOMPARE(box(m_setup, "setupD_id")->itemText(0), QStringLiteral("500 Hz (Custom Value)"));
        QCOMPARE(box(m_setup, "setupD_id")->currentIndex(), 2);
    }

    void setupChoices_data()
    {
        // Maps an item of a combo box to the values it writes. For some points the index is the
        // value itself; others translate it into signs or spread it over two or three ids, which
        // are written in ascending order.
        QTest::addColumn<QString>("point");
        QTest::addColumn<int>("index");
        QTest::addColumn<Writes>("expected");
        QTest::newRow("orientation") << "setupA_id" << 7 << Writes{{186, 7}};
        QTest::newRow("swashplate frequency") << "setupB_id" << 4 << Writes{{110, 4}};
        // Directions are stored as 1 for normal and -1 for inverted, while the box has normal at
        // index 0 and inverted at index 1.
        QTest::newRow("tail gyro inverted") << "setupF_id" << 1 << Writes{{189, -1}};
        QTest::newRow("tail gyro normal") << "setupF_id" << 0 << Writes{{189, 1}};
        QTest::newRow("mixing") << "setupH_id" << 0 << Writes{{135, 0}};
        // One item stands for the directions of three servos. Items 0 and 2 differ only in the
        // last of them, id 116, yet all three values are written each time.
        QTest::newRow("directions 2")
            << "setupI_id" << 2 << Writes{{114, 1}, {115, -1}, {116, 1}};
        QTest::newRow("directions 0")
            << "setupI_id" << 0 << Writes{{114, 1}, {115, -1}, {116, -1}};
        QTest::newRow("gyros inverted normal") << "setupM_id" << 1 << Writes{{187, -1}, {188, 1}};
        QTest::newRow("gyros normal inverted") << "setupM_id" << 2 << Writes{{187, 1}, {188, -1}};
        QTest::newRow("gyros inverted") << "setupM_id" << 0 << Writes{{187, -1}, {188, -1}};
        QTest::newRow("governor mode") << "setupN_id" << 2 << Writes{{247, 2}};
    }
    void setupChoices()
    {
        QFETCH(QString, point);
        QFETCH(int, index);
        QComboBox *chosen = box(m_setup, qPrintable(point));
        // From another item, so the choice is a change.
        TarvoMenuPoints::showIndex(chosen, index == 0 ? 1 : 0);
        // Unlike showIndex(), setCurrentIndex() acts like a choice of the user and leads to a
        // write. If showIndex() wrote as well, the list compared below would have entries too
        // many.
        chosen->setCurrentIndex(index);
        QFETCH(Writes, expected);
        QVERIFY(wrote(expected));
        // The confirmations show the same item again, without a write.
        TarvoMenuPoints::showIndex(chosen, -1);
        // One read is enough to bring the item back, even for a point made of three ids: for
        // "directions 2" the other two values, 1 and -1, are still known from the write, and 116
        // with 1 completes the combination.
        QVERIFY(deliver(expected.constLast().first, expected.constLast().second));
        QCOMPARE(chosen->currentIndex(), index);
        QVERIFY(wrote(expected));
    }

    void setupShows_data()
    {
        // Values coming from the controller, including those that no item stands for. An index of
        // -1 means that the box shows nothing.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("point");
        QTest::addColumn<int>("shown");  // -2: as it was
        QTest::newRow("orientation") << 186 << 5 << "setupA_id" << 5;
        QTest::newRow("orientation 0xFFFF") << 186 << -1 << "setupA_id" << -1;
        // The items for id 186 end at index 7, so 8 is the first value past them and leaves the
        // box empty instead of showing the nearest item.
        QTest::newRow("orientation past the last") << 186 << 8 << "setupA_id" << -1;
        QTest::newRow("tail gyro -1") << 189 << -1 << "setupF_id" << 1;
        QTest::newRow("tail gyro 0") << 189 << 0 << "setupF_id" << 0;
        // Points put together from several ids behave differently from those with a single one: a
        // value that leads to no item leaves the previous item in place and does not empty the
        // box.
        QTest::newRow("servo 1 inverse") << 114 << -1 << "setupI_id" << -2;
        QTest::newRow("servo direction 0") << 115 << 0 << "setupI_id" << -2;
        QTest::newRow("gyro 0") << 188 << 0 << "setupM_id" << -2;
        QTest::newRow("governor mode 3") << 247 << 3 << "setupN_id" << -1;
    }
    void setupShows()
    {
        QFETCH(int, id);
        QFETCH(int, value);
        QFETCH(QString, point);
        QFETCH(int, shown);
        QComboBox *target = box(m_setup, qPrintable(point));
        // Gives the box a known item, so that "as it was" can be checked as index 1 in the rows
        // with -2.
        TarvoMenuPoints::showIndex(target, 1);
        QVERIFY(deliver(id, value));
        QCOMPARE(target->currentIndex(), shown == -2 ? 1 : shown);
        QVERIFY(wrote({}));
        // Put the controller back.
        QVERIFY(deliver(id, TarvoSimulator::legacyParameters().value(id).value));
    }

    void setupCustomValues()
    {
        TarvoMenuPoints::showIndex(box(m_setup, "setupB_id"), 3);
        // A new custom value changes the button and the text of item 0, but not the selection: the
        // box stays on item 3, where it was put before.
        QVERIFY(deliver(111, 72));
        QCOMPARE(buttonText(m_setup, "swashServoFrequencyCustomVal"), QStringLiteral("72 Hz"));
        QCOMPARE(box(m_setup, "setupB_id")->itemText(0), QStringLiteral("72 Hz (Custom Value)"));
        QCOMPARE(box(m_setup, "setupB_id")->currentIndex(), 3);
        // The reset's acknowledgement is no parameter of the page.
        m_setup->valueChanged(0xFFFF, 0x12345678);
        QCOMPARE(box(m_setup, "setupB_id")->currentIndex(), 3);
        QCOMPARE(box(m_setup, "setupA_id")->itemText(0),
                 QStringLiteral("Horizontal - Socket to front*"));
        QVERIFY(wrote({}));
    }

    void setupSwashMixer_data()
    {
        // Steps is the number of clicks on the phase button. Each click turns the three servo
        // angles by one degree together, so 70 steps take 30, 150 and 270 to 100, 220 and 340. The
        // values 1000 for ids 140 to 142 come from the controller and are passed through.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("done");
        QTest::addColumn<bool>("mCCPM");
        QTest::addColumn<Writes>("expected");
        QTest::newRow("eCCPM phase 100") << 7 << 70 << true << false
                                         << Writes{{136, 7},    {137, 100},  {138, 220},
                                                   {139, 340},  {140, 1000}, {141, 1000},
                                                   {142, 1000}};
        // No angle is changed here, but closing with the button still writes the seven values, in
        // the order of their ids.
        QTest::newRow("4 is mCCPM") << 4 << 0 << true << true
                                    << Writes{{136, 4},    {137, 30},   {138, 150},
                                              {139, 270},  {140, 1000}, {141, 1000},
                                              {142, 1000}};
        // A type that is neither 4 nor 7 opens as mCCPM and is stored as 4 when the dialog is
        // confirmed, so the unknown 136 does not survive.
        QTest::newRow("other than 7 is mCCPM")
            << 136 << 0 << true << true
            << Writes{{136, 4}, {137, 30}, {138, 150}, {139, 270}, {140, 1000}, {141, 1000},
                      {142, 1000}};
        // The ten steps move the angles in the dialog alone. Closing the window without the button
        // drops them, and nothing is written.
        QTest::newRow("closed") << 7 << 10 << false << false << Writes{};
    }
    void setupSwashMixer()
    {
        QFETCH(int, type);
        QFETCH(int, steps);
        QFETCH(bool, done);
        QFETCH(bool, mCCPM);
        QVERIFY(deliver(136, type));
        QVERIFY(deliver(137, 30));
        QVERIFY(deliver(138, 150));
        QVERIFY(deliver(139, 270));
        device().clearRequests();
        ModalScript user;
        user.then<CustomSwashMix>([=](CustomSwashMix *mixer) {
            QCOMPARE(mixer->mixingType() == CustomSwashMix::mCCPM, mCCPM);
            for (int i = 0; i < steps; ++i)
                child<QPushButton>(mixer, "incPhaseAngle")->click();
            if (done)
                clickLater(child<QPushButton>(mixer, "close"));
            else
                closeLater(mixer);
        });
        // The dialog takes its start values from the device's image, which is why ids 136 to 139
        // were delivered before this click.
        child<QPushButton>(m_setup, "customSwashplateMixer")->click();
        QVERIFY(user.finished());
        QFETCH(Writes, expected);
        QVERIFY(wrote(expected));
        // The mixing point keeps its choice.
        QCOMPARE(box(m_setup, "setupH_id")->currentIndex(), device().parameter(135).value);
        // Sets the value in the simulator alone. No read follows, so the pages are not told.
        device().setParameter(136, TarvoSimulator::legacyParameters().value(136));
    }

    void parameterChoices()
    {
        QVERIFY(deliver(234, 2));
        QComboBox *style = box(m_parameter, "parameterB_id");
        QCOMPARE(style->currentText(), QStringLiteral("Sport*"));
        device().clearRequests();
        style->setCurrentIndex(4);
        QCOMPARE(style->currentText(), QStringLiteral("Extreme"));
        QVERIFY(wrote({{234, 4}}));
        QVERIFY(deliver(252, 1));
        QCOMPARE(box(m_parameter, "parameterK_id")->currentText(),
                 QStringLiteral("Slow Ramp-Up Speed"));
        // Both 6, which has no item, and -1 leave the box empty. The page does not pick an item in
        // their place, and it does not write a correction.
        QVERIFY(deliver(161, 6));
        QCOMPARE(box(m_parameter, "parameterE_id")->currentIndex(), -1);
        QVERIFY(deliver(161, -1));
        QCOMPARE(box(m_parameter, "parameterE_id")->currentIndex(), -1);
        // "Custom" is a choice like any: written, no dialog.
        ModalScript user;
        // Catches a dialog if one opens after all, and closes it so that the test does not hang.
        // The count of handled dialogs must still be 0 at the end.
        user.then<QDialog>([](QDialog *dialog) { closeLater(dialog); });
        device().clearRequests();
        box(m_parameter, "parameterG_id")->setCurrentIndex(0);
        QVERIFY(wrote({{243, 0}}));
        QCOMPARE(user.handled(), 0);
        // Point B's own "Custom" button does nothing, ever.
        QVERIFY(!child<QWidget>(m_parameter, "customControlStyle")->isEnabled());
        device().setParameter(161, TarvoSimulator::legacyParameters().value(161));
    }

    void parameterCustomValue()
    {
        QComboBox *stability = box(m_parameter, "parameterC_id");
        TarvoMenuPoints::showIndex(stability, 2);
        // The custom value is shown in two places, on the button and in item 0, while the preset
        // chosen before stays selected.
        QVERIFY(deliver(214, 37));
        QCOMPARE(stability->itemText(0), QStringLiteral("37 (Custom Value)"));
        QCOMPARE(buttonText(m_parameter, "stabilityCustomVal"), QStringLiteral("37"));
        QCOMPARE(stability->currentIndex(), 2);
        // The parameter is signed, so -5 has to appear as such and not as 65531. The dialog opened
        // below must start from the same -5.
        QVERIFY(deliver(214, -5));
        QCOMPARE(stability->itemText(0), QStringLiteral("-5 (Custom Value)"));
        QCOMPARE(buttonText(m_parameter, "stabilityCustomVal"), QStringLiteral("-5"));

        device().clearRequests();
        ModalScript user;
        user.then<Number>([](Number *number) {
            QCOMPARE(child<QLabel>(number, "description")->text(),
                     QStringLiteral("Custom Speed Flight Stability"));
            QCOMPARE(child<QLabel>(number, "value")->text(), QStringLiteral("-5"));
            QCOMPARE(child<QLabel>(number, "min")->text(), QStringLiteral("-100"));
            child<QDial>(number, "dial")->setValue(40);
            clickLater(child<QPushButton>(number, "pushButton"));
        });
        child<QPushButton>(m_parameter, "stabilityCustomVal")->click();
        QVERIFY(user.finished());
        QVERIFY(wrote({{214, 40}}));
        QTRY_COMPARE(buttonText(m_parameter, "stabilityCustomVal"), QStringLiteral("40"));

        // Escape writes nothing.
        device().clearRequests();
        user.then<Number>([](Number *number) {
            child<QDial>(number, "dial")->setValue(10);
            // The key press is posted with a zero timer, so it arrives after the handler has
            // returned. Escape then discards the 10 set on the dial.
            QTimer::singleShot(0, number, [number] { QTest::keyClick(number, Qt::Key_Escape); });
        });
        child<QPushButton>(m_parameter, "pitchBoostCustomVal")->click();
        QVERIFY(user.finished());
        QVERIFY(wrote({}));
    }

    void parameterRizaRuv_data()
    {
        // The direction goes to id 226 and the three values to 227, 228 and 229. The value edited
        // in the nested dialog, 55, belongs to 228; the 10 on either side of it is what the
        // controller already had.
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("inverse");
        QTest::addColumn<bool>("done");
        QTest::addColumn<Writes>("expected");
        QTest::newRow("inverse") << -1 << true << true
                                 << Writes{{226, -1}, {227, 10}, {228, 55}, {229, 10}};
        // A direction of 0 is neither 1 nor -1. The dialog takes it as normal and, once confirmed,
        // stores the regular 1.
        QTest::newRow("0 is normal") << 0 << false << true
                                     << Writes{{226, 1}, {227, 10}, {228, 55}, {229, 10}};
        QTest::newRow("closed") << 1 << false << false << Writes{};
    }
    void parameterRizaRuv()
    {
        QFETCH(int, direction);
        QFETCH(bool, inverse);
        QFETCH(bool, done);
        QVERIFY(deliver(226, direction));
        device().clearRequests();
        ModalScript user;
        // The script has three steps for two dialogs. This one opens the number dialog from within
        // the first dialog, the second step enters 55 there, and the third takes up the first
        // dialog again when it is back in front.
        user.then<CustomDoriVud>([=](CustomDoriVud *dialog) {
            QCOMPARE(dialog->direction() == CustomDoriVud::Inverse, inverse);
            clickLater(child<QPushButton>(dialog, "cyclicCustomVal"));
        });
        user.then<Number>([](Number *number) {
            QCOMPARE(child<QLabel>(number, "description")->text(),
                     QStringLiteral("Cyclic Response"));
            child<QDial>(number, "dial")->setValue(55);
            clickLater(child<QPushButton>(number, "pushButton"));
        });
        // By now the number dialog was confirmed, so 55 is in this dialog in either case. Whether
        // it reaches the controller is decided only by how this dialog ends, which the "closed"
        // row checks.
        user.then<CustomDoriVud>([=](CustomDoriVud *dialog) {
            QCOMPARE(dialog->cyclicValue(), 55);
            if (done)
                clickLater(child<QPushButton>(dialog, "close"));
            else
                closeLater(dialog);
        });
        child<QPushButton>(m_parameter, "customDoriVud")->click();
        QVERIFY(user.finished());
        QFETCH(Writes, expected);
        QVERIFY(wrote(expected));
        // The Riza-Ruv's values change nothing shown.
        QCOMPARE(box(m_parameter, "parameterF_id")->currentIndex(),
                 device().parameter(225).value);
    }

    void refusedWriteReachesTheUser()
    {
        // Collects the message boxes in place of a user, with their icon and parent. The counts
        // below run on through the whole test, so each section builds on the total of the one
        // before.
        TQMessages::Responder user;
        QVERIFY(deliver(234, 2));
        device().setRefusedIds({234});
        box(m_parameter, "parameterB_id")->setCurrentIndex(5);
        QTRY_COMPARE_WITH_TIMEOUT(user.messages().size(), 1, 30000);
        QCOMPARE(user.messages().constFirst().icon, QMessageBox::Warning);
        QCOMPARE(user.messages().constFirst().parent.data(), static_cast<QWidget *>(m_parameter));
        // The value read back shows what the controller kept.
        QTRY_COMPARE_WITH_TIMEOUT(box(m_parameter, "parameterB_id")->currentIndex(), 2, 30000);
        device().setRefusedIds({});
        // A refusal of another page's id is that page's to tell.
        QCOMPARE(user.messages().size(), 1);

        // One choice written as three values, all refused: one warning.
        device().setRefusedIds({114, 115, 116});
        QComboBox *directions = box(m_setup, "setupI_id");
        const int before = directions->currentIndex();
        // Any other item will do, as long as it is a change: from item 3 it goes to 0, from
        // elsewhere to 3.
        directions->setCurrentIndex(before == 3 ? 0 : 3);
        QVERIFY(sync());
        QTRY_COMPARE_WITH_TIMEOUT(user.messages().size(), 2, 30000);
        QCOMPARE(user.messages().constLast().parent.data(), static_cast<QWidget *>(m_setup));
        // A second round trip gives further warnings the time to appear. Three refusals answered
        // one after the other must not raise the total above 2.
        QVERIFY(sync());
        QCOMPARE(user.messages().size(), 2);
        // What the controller kept comes back.
        QTRY_COMPARE_WITH_TIMEOUT(directions->currentIndex(), before, 30000);

        // The pages with their own displays hear of it as well: each
        // refusal after the value came back is told again.
        device().setRefusedIds({249, 272});
        // Two messages are there already, and each round adds one from the governor page and one
        // from the expert page. The expected totals are 3 and 4 in the first round, 5 and 6 in the
        // second.
        for (int round = 1; round <= 2; ++round) {
            child<QRadioButton>(m_governor, "gearRatioCustom")->click();
            // Going to custom and straight back gives two refused choices, but one warning, and
            // leaves the page on Preset for the next round.
            child<QRadioButton>(m_governor, "gearRatioPreset")->click();
            QVERIFY(sync());
            QTRY_COMPARE_WITH_TIMEOUT(user.messages().size(), 2 + 2 * round - 1, 30000);
            QCOMPARE(user.messages().constLast().parent.data(), static_cast<QWidget *>(m_governor));
            child<QCheckBox>(m_expert, "attitudePitchLock")->click();
            QVERIFY(sync());
            QTRY_COMPARE_WITH_TIMEOUT(user.messages().size(), 2 + 2 * round, 30000);
            QCOMPARE(user.messages().constLast().parent.data(), static_cast<QWidget *>(m_expert));
        }
        device().setRefusedIds({});
    }

    void governorGearRatioShown_data()
    {
        // The ratio is held in hundredths. The first box shows the whole part counted from 8 and
        // the second the fraction in steps of 5: 1250 is 12.50, so 12 - 8 = 4 and 50 / 5 = 10.
        // Values from 700 to 799 stand for custom mode, in which the second box still shows the
        // last two digits.
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<int>("hundreds");
        QTest::addColumn<int>("fraction");
        QTest::newRow("1250") << 1250 << false << 4 << 10;
        // A fraction between two steps is rounded down: 53 / 5 gives 10, the same item as for
        // 1250. The value in the controller is not corrected for it.
        QTest::newRow("1253") << 1253 << false << 4 << 10;
        QTest::newRow("800") << 800 << false << 0 << 0;
        QTest::newRow("1495") << 1495 << false << 6 << 19;
        // 15 lies past the last whole part, 14, so the first box is empty, while the fraction 00
        // is still shown.
        QTest::newRow("1500") << 1500 << false << -1 << 0;
        QTest::newRow("735") << 735 << true << 0 << 7;
        QTest::newRow("700") << 700 << true << 0 << 0;
        QTest::newRow("799") << 799 << true << 0 << 19;
        // One below the custom range: it counts as a preset whose whole part has no item, and the
        // fraction 99 / 5 = 19 is shown nevertheless.
        QTest::newRow("699") << 699 << false << -1 << 19;
    }
    void governorGearRatioShown()
    {
        QFETCH(int, value);
        QVERIFY(deliver(249, value));
        QFETCH(bool, custom);
        QCOMPARE(child<QRadioButton>(m_governor, "gearRatioCustom")->isChecked(), custom);
        QCOMPARE(child<QRadioButton>(m_governor, "gearRatioPreset")->isChecked(), !custom);
        // QTEST compares with the data column of that name.
        QTEST(box(m_governor, "parameterF_id")->currentIndex(), "hundreds");
        QTEST(box(m_governor, "parameterGH_id")->currentIndex(), "fraction");
        QVERIFY(wrote({}));
    }

    void governorGearRatioWritten()
    {
        QSignalSpy echoed(m_app, &TarvoFblApp::valueChanged);
        // Custom with "35": 735.
        QVERIFY(deliver(249, 1235));
        device().clearRequests();
        // Delivering 1235 was itself announced by valueChanged. The spy is emptied so that it
        // counts only what the click causes, and the check comes before the controller can answer.
        echoed.clear();
        child<QRadioButton>(m_governor, "gearRatioCustom")->click();
        // The page shows the choice itself and tells no other page.
        QCOMPARE(echoed.count(), 0);
        QVERIFY(wrote({{249, 735}}));
        QCOMPARE(box(m_governor, "parameterGH_id")->currentText(), QStringLiteral("35"));
        // A combo change while Custom is checked stays custom.
        device().clearRequests();
        // Item 4 is the fraction 20, and custom mode adds it to 700, which gives 720. Preset mode
        // would add it to the whole part instead.
        box(m_governor, "parameterGH_id")->setCurrentIndex(4);
        QVERIFY(wrote({{249, 720}}));
        QVERIFY(child<QRadioButton>(m_governor, "gearRatioCustom")->isChecked());
        // In custom mode the first box has no part in the value, so choosing "11" writes the same
        // 720 once more.
        box(m_governor, "parameterF_id")->setCurrentIndex(3);
        QVERIFY(wrote({{249, 720}, {249, 720}}));
        // The controller's confirmation shows custom mode again.
        // Custom shows "8": Preset then writes 8.20, and "11" 11.20.
        QVERIFY(sync());
        QCOMPARE(box(m_governor, "parameterF_id")->currentIndex(), 0);
        device().clearRequests();
        // Back in preset mode the value is formed from both boxes: "8" and "20" give 820. The next
        // choice, item 3 for "11", gives 1120.
        child<QRadioButton>(m_governor, "gearRatioPreset")->click();
        QVERIFY(wrote({{249, 820}}));
        box(m_governor, "parameterF_id")->setCurrentIndex(3);
        QVERIFY(wrote({{249, 820}, {249, 1120}}));
        QVERIFY(sync());
        QCOMPARE(device().parameter(249).value, 1120);
        QCOMPARE(box(m_governor, "parameterF_id")->currentText(), QStringLiteral("11"));
        QCOMPARE(box(m_governor, "parameterGH_id")->currentText(), QStringLiteral("20"));
        // A preset fraction without a preset ratio shown writes nothing.
        QVERIFY(deliver(249, 1500));
        device().clearRequests();
        // With 1500 the first box is empty, so there is no whole part to combine the new fraction
        // with, and no value can be formed.
        box(m_governor, "parameterGH_id")->setCurrentIndex(2);
        QVERIFY(wrote({}));
    }

    void governorDivider_data()
    {
        // The item's index is one less than the divider: 4 is shown at index 3 and 1 at index 0.
        // Neither 0 nor 8 has an item, and the box is left empty.
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("4") << 4 << 3;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("0") << 0 << -1;
        QTest::newRow("8") << 8 << -1;
    }
    void governorDivider()
    {
        QFETCH(int, value);
        QVERIFY(deliver(248, value));
        QTEST(box(m_governor, "signalDivider_id")->currentIndex(), "shown");
        QVERIFY(wrote({}));
        // The same rule in the other direction: index 5 writes 6. None of the rows starts at index
        // 5, so this is a change each time.
        box(m_governor, "signalDivider_id")->setCurrentIndex(5);
        QVERIFY(wrote({{248, 6}}));
    }

    void governorCustomRatio()
    {
        // The value is in hundredths and is shown with two decimals, also when they are zero. One
        // press on "dec" below is one hundredth, from 1000 to 999.
        QVERIFY(deliver(270, 850));
        QCOMPARE(buttonText(m_governor, "ratioCustomVal"), QStringLiteral("8.50"));
        QVERIFY(deliver(270, 1000));
        QCOMPARE(buttonText(m_governor, "ratioCustomVal"), QStringLiteral("10.00"));
        device().clearRequests();
        ModalScript user;
        user.then<Number>([](Number *number) {
            QCOMPARE(child<QLabel>(number, "description")->text(),
                     QStringLiteral("Custom Main Gear Ratio"));
            QCOMPARE(child<QLabel>(number, "value")->text(), QStringLiteral("10.00 :1"));
            child<QPushButton>(number, "dec")->click();
            clickLater(child<QPushButton>(number, "pushButton"));
        });
        child<QPushButton>(m_governor, "ratioCustomVal")->click();
        QVERIFY(user.finished());
        QVERIFY(wrote({{270, 999}}));
        QTRY_COMPARE(buttonText(m_governor, "ratioCustomVal"), QStringLiteral("9.99"));
    }

    void expertFlags_data()
    {
        // The three boxes are bits of one word: 0x4 for level, 0x10 for disable and 0x20 for lock.
        // 0x34 is the sum of the three, and 0x1 belongs to none of them.
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("level");
        QTest::addColumn<bool>("disable");
        QTest::addColumn<bool>("lock");
        QTest::newRow("0x34") << 0x34 << true << true << true;
        QTest::newRow("0x4") << 0x4 << true << false << false;
        QTest::newRow("0x1") << 0x1 << false << false << false;
    }
    void expertFlags()
    {
        QFETCH(int, word);
        QVERIFY(deliver(272, word));
        QTEST(child<QCheckBox>(m_expert, "attitudeLevelBeforeTurn")->isChecked(), "level");
        QTEST(child<QCheckBox>(m_expert, "attitudeDisableInput")->isChecked(), "disable");
        QTEST(child<QCheckBox>(m_expert, "attitudePitchLock")->isChecked(), "lock");
        QVERIFY(wrote({}));
    }

    void expertFlagKeepsOtherBits()
    {
        // Bit 0x1 is none of the page's: it stays as the controller has it.
        QVERIFY(deliver(272, 0x41));
        child<QCheckBox>(m_expert, "attitudeDisableInput")->click();
        QVERIFY(wrote({{272, 0x51}}));
        child<QCheckBox>(m_expert, "attitudeLevelBeforeTurn")->click();
        QVERIFY(wrote({{272, 0x51}, {272, 0x55}}));
        child<QCheckBox>(m_expert, "attitudeDisableInput")->click();
        QVERIFY(wrote({{272, 0x51}, {272, 0x55}, {272, 0x45}}));
    }

    void expertSoftStart_data()
    {
        // The switch is offered for major version 4 from minor version 2 on. 5.0 shows that a
        // higher major version is not enough, and the empty variants are a device without version
        // properties.
        QTest::addColumn<QVariant>("major");
        QTest::addColumn<QVariant>("minor");
        QTest::addColumn<bool>("offered");
        QTest::newRow("4.2") << QVariant(4) << QVariant(2) << true;
        QTest::newRow("4.9") << QVariant(4) << QVariant(9) << true;
        QTest::newRow("4.1") << QVariant(4) << QVariant(1) << false;
        QTest::newRow("5.0") << QVariant(5) << QVariant(0) << false;
        QTest::newRow("none") << QVariant() << QVariant() << false;
    }
    void expertSoftStart()
    {
        QFETCH(QVariant, major);
        QFETCH(QVariant, minor);
        QFETCH(bool, offered);
        // The page looks at the version in its own init(), so the properties have to be in place
        // before that is called again.
        m_app->setProperty("versionMajor", major);
        m_app->setProperty("versionMinor", minor);
        m_expert->init();
        QVERIFY(sync());
        auto *softStart = child<QCheckBox>(m_expert, "governorBypassSoftstart");
        QCOMPARE(!softStart->isHidden(), offered);
        // Either request shows that the page wants id 193. The log was emptied before this row, so
        // a request of an earlier row cannot count here.
        const bool asked = device().requests().contains(
            {CommandDefinition, idBytes(193) + char(DefinitionWithValue)})
                           || device().requests().contains({CommandReadValue, idBytes(193)});
        QCOMPARE(asked, offered);
        if (offered) {
            // The switch is bit 0x4. 0x0B has it clear, so the box starts unchecked; the click
            // sets it and gives 0x0F, and the second click returns to 0x0B with the other bits
            // untouched.
            QVERIFY(deliver(193, 0x0B));
            QVERIFY(!softStart->isChecked());
            device().clearRequests();
            softStart->click();
            QVERIFY(wrote({{193, 0x0F}}));
            softStart->click();
            QVERIFY(wrote({{193, 0x0F}, {193, 0x0B}}));
        }
        // Setting an invalid variant removes a dynamic property, which leaves the device as the
        // other tests expect it.
        m_app->setProperty("versionMajor", QVariant());
        m_app->setProperty("versionMinor", QVariant());
    }

    void expertValues()
    {
        // Id 273 is in tenths of a degree: 250 is shown as 25.0 and 5 as 0.5. Id 260 is shown as
        // the plain number.
        QVERIFY(deliver(273, 250));
        QCOMPARE(buttonText(m_expert, "maximumTiltCustomVal"), QStringLiteral("25.0 deg"));
        QVERIFY(deliver(273, 5));
        QCOMPARE(buttonText(m_expert, "maximumTiltCustomVal"), QStringLiteral("0.5 deg"));
        QVERIFY(deliver(260, 33));
        QCOMPARE(buttonText(m_expert, "collectiveFeedForwardCustomVal"), QStringLiteral("33"));
        device().clearRequests();
        ModalScript user;
        user.then<Number>([](Number *number) {
            QCOMPARE(child<QLabel>(number, "description")->text(),
                     QStringLiteral("Maximum Tilt Angle"));
            QCOMPARE(child<QLabel>(number, "value")->text(), QStringLiteral("0.5 deg"));
            QCOMPARE(child<QLabel>(number, "max")->text(), QStringLiteral("90.0"));
            // The dial works in the stored unit and not in degrees: 300 is written as it is and
            // shown as 30.0 deg.
            child<QDial>(number, "dial")->setValue(300);
            clickLater(child<QPushButton>(number, "pushButton"));
        });
        child<QPushButton>(m_expert, "maximumTiltCustomVal")->click();
        QVERIFY(user.finished());
        QVERIFY(wrote({{273, 300}}));
        QTRY_COMPARE(buttonText(m_expert, "maximumTiltCustomVal"), QStringLiteral("30.0 deg"));
    }

    void featureGating_data()
    {
        QTest::addColumn<int>("features");
        QTest::newRow("none") << 0;
        QTest::newRow("governor") << int(FeatureGovernor);
        QTest::newRow("rescue and banks") << int(FeatureRescueBanks);
        QTest::newRow("both") << int(FeatureGovernor | FeatureRescueBanks);
    }
    void featureGating()
    {
        QFETCH(int, features);
        // A word the device does not have yet, then the one of the row.
        device().setFeatureWord(0x8000);
        // Going through another word first makes the second wait meaningful. If the device already
        // had the row's word, that wait would end before the new answer was in.
        m_app->sendRequest(KindFeatures);
        QVERIFY(waitUntil([&] { return m_app->featureWord() == 0x8000; }));
        device().setFeatureWord(quint16(features));
        m_app->sendRequest(KindFeatures);
        QVERIFY(waitUntil([&] { return m_app->featureWord() == features; }));
        const bool governor = features & FeatureGovernor;
        const bool rescue = features & FeatureRescueBanks;
        QCOMPARE(box(m_setup, "setupN_id")->isEnabled(), governor);
        for (const char *name : {"parameterI_id", "parameterJ_id", "govSlowRampUpCustomVal",
                                 "parameterK_id", "govFastRampUpCustomVal"})
            QCOMPARE(child<QWidget>(m_parameter, name)->isEnabled(), governor);
        QCOMPARE(box(m_parameter, "parameterL_id")->isEnabled(), rescue);
        // This point depends on neither feature and must stay enabled in each row.
        QVERIFY(box(m_parameter, "parameterH_id")->isEnabled());
        // The governor page is switched off as a whole, while the other pages disable single
        // points or groups.
        QCOMPARE(m_governor->isEnabled(), governor);
        QCOMPARE(child<QGroupBox>(m_expert, "governor")->isEnabled(), governor);
        QCOMPARE(child<QGroupBox>(m_expert, "attitudeControl")->isEnabled(), rescue);
        // Disabled, a point still shows the controller's value.
        QVERIFY(deliver(247, 1));
        QCOMPARE(box(m_setup, "setupN_id")->currentIndex(), 1);
        // The shared device gets back the word from initTestCase(), and the wait makes sure that
        // it has arrived before the next test.
        device().setFeatureWord(FeatureProEdition);
        m_app->sendRequest(KindFeatures);
        QVERIFY(waitUntil([&] { return m_app->featureWord() == FeatureProEdition; }));
    }

    // Before the image holds what they need, and without a connection,
    // the buttons open nothing and the boxes write nothing.
    void notConnected()
    {
        TarvoTestBench bench;
        std::unique_ptr<TarvoFblApp> app(makeDevice(bench));
        QCOMPARE(app->viewModel()->rowCount(), 6);
        ModalScript user;
        user.then<QDialog>([](QDialog *dialog) { closeLater(dialog); });
        for (VelkorView *page : {static_cast<VelkorView *>(pageOf<Setup>(app.get())),
                                 static_cast<VelkorView *>(pageOf<Parameter>(app.get())),
                                 static_cast<VelkorView *>(pageOf<Governor>(app.get())),
                                 static_cast<VelkorView *>(pageOf<Expert>(app.get()))}) {
            // Called without a connection on purpose: it must send no request, which the empty log
            // at the end confirms.
            page->init();
            for (QComboBox *choice : page->findChildren<QComboBox *>()) {
                // The gear ratio's boxes start at "8" and "00", every
                // other box empty.
                const bool gearRatio = choice->objectName() == QLatin1String("parameterGH_id")
                                       || (qobject_cast<Governor *>(page)
                                           && choice->objectName() == QLatin1String("parameterF_id"));
                // The name parameterF_id occurs on the parameter page as well as on the governor
                // page, so the name alone does not identify a gear ratio box and the page's type
                // is checked too.
                QCOMPARE(choice->currentIndex(), gearRatio ? 0 : -1);
                choice->setCurrentIndex(1);
            }
            for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
                if (button->isEnabled())
                    button->click();
            }
        }
        // Handles what the clicks may have queued before the dialogs and requests are counted.
        QCoreApplication::processEvents();
        QCOMPARE(user.handled(), 0);
        QCOMPARE(bench.device.requests(), QList<TarvoSimulator::Request>());
        QCOMPARE(app->state(), VelkorDevice::Disconnected);
    }

    // A controller that stops answering: the device gives up and goes, the
    // pages keep what they showed and nothing crashes.
    void silentController()
    {
        TarvoTestBench bench;
        bench.device.setFeatureWord(FeatureProEdition);
        std::unique_ptr<TarvoFblApp> app(connectLegacy(bench));
        QVERIFY(app);
        Parameter *page = pageOf<Parameter>(app.get());
        QSignalSpy failed(app.get(), &VelkorDevice::writeFailed);
        // Set after loading, and for writes only, so the image is complete and the one thing left
        // unanswered is the choice that follows.
        bench.device.setSilentCommands({CommandWriteValue});
        box(page, "parameterB_id")->setCurrentIndex(3);
        QVERIFY(waitUntil([&] { return app->state() == VelkorDevice::Disconnected; }));
        QCOMPARE(failed.count(), 1);
        // The choice was never confirmed or refused, so nothing sets the box back and it keeps the
        // item the user chose.
        QCOMPARE(box(page, "parameterB_id")->currentIndex(), 3);
        // Nothing more goes out, and no dialog opens for a value that could
        // not be written.
        const int before = bench.device.requests().size();
        ModalScript user;
        user.then<QDialog>([](QDialog *dialog) { closeLater(dialog); });
        // Tries both ways to a write once the device has gone: a choice in a box and a custom
        // button. The page still exists, since the device object does.
        box(page, "parameterC_id")->setCurrentIndex(1);
        child<QPushButton>(page, "stabilityCustomVal")->click();
        QCoreApplication::processEvents();
        QCOMPARE(bench.device.requests().size(), before);
        QCOMPARE(user.handled(), 0);
    }

    // The texts in German, each in its page's or form's context; the
    // controller's own terms and the fixed texts as they are.
    void speaksGerman()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/TarvoTranslations/Resources/translations/tarvo_de.qm")));
        // Installed before the device is made, so that the pages find the translation when they
        // set their texts.
        QCoreApplication::installTranslator(&german);
        TarvoTestBench bench;
        std::unique_ptr<TarvoFblApp> app(makeDevice(bench));
        QStringList titles;
        for (int row = 1; row <= 4; ++row)
            titles << app->viewModel()->index(row, 0).data().toString();
        QCOMPARE(titles, (QStringList{"Setup-Menü", "Parameter-Menü", "Drehzahlregler einrichten",
                                      "Experteneinstellungen"}));
        Setup *setup = pageOf<Setup>(app.get());
        QCOMPARE(box(setup, "setupF_id")->itemText(1), QStringLiteral("Umgekehrt"));
        // No controller is connected here, so the value is handed to the page directly. Texts put
        // together at run time are checked this way, as against those fixed in the form.
        setup->valueChanged(111, 72);
        QCOMPARE(box(setup, "setupB_id")->itemText(0), QStringLiteral("72 Hz (eigener Wert)"));
        setup->valueChanged(149, 1500);
        QCOMPARE(buttonText(setup, "rudderServoPulseCustomVal"), QString::fromUtf8("1500 µs"));
        QCOMPARE(child<QLabel>(setup, "letter_A")->text(), QStringLiteral("A"));
        Parameter *parameter = pageOf<Parameter>(app.get());
        parameter->valueChanged(214, 37);
        QCOMPARE(box(parameter, "parameterC_id")->itemText(0), QStringLiteral("37 (eigener Wert)"));
        QCOMPARE(box(parameter, "parameterB_id")->itemText(4), QStringLiteral("Extrem"));
        Governor *governor = pageOf<Governor>(app.get());
        QCOMPARE(box(governor, "signalDivider_id")->itemText(3), QStringLiteral("4*"));
        // No value has come for this button yet, so it still has the text from its form, which is
        // not translated.
        QCOMPARE(buttonText(governor, "ratioCustomVal"), QStringLiteral("PushButton"));
        Expert *expert = pageOf<Expert>(app.get());
        QCOMPARE(child<QGroupBox>(expert, "attitudeControl")->title(),
                 QStringLiteral("ZezeduzoRaverov"));
        QCOMPARE(child<QGroupBox>(expert, "governor")->title(), QStringLiteral("Drehzahlregler"));

        // The dialogs are only constructed and never opened, so they need no script. The nested
        // forms have their own translation contexts, each checked by a few texts.
        Number number(nullptr, Number::titleBarFlags());
        QCOMPARE(number.windowTitle(), QStringLiteral("Wert ändern"));
        QCOMPARE(buttonText(&number, "pushButton"), QStringLiteral("Fertig"));
        CustomSwashMix mixer(CustomSwashMix::eCCPM, 0, 120, 240, 1000, 1000, 1000, nullptr);
        QCOMPARE(mixer.windowTitle(), QStringLiteral("Eigener Taumelscheibenmischer"));
        QCOMPARE(child<QLabel>(&mixer, "label_4")->text(), QStringLiteral("Servo 1"));
        QCOMPARE(child<QLabel>(&mixer, "label_2")->text(), QStringLiteral("Winkel"));
        CustomDoriVud rizaRuv(CustomDoriVud::Normal, 0, 1, 0, 0, 1, 0, 0, 1, 0, nullptr);
        QCOMPARE(child<QGroupBox>(&rizaRuv, "direction")->title(), QStringLiteral("Richtung"));
        // The translator is a local object and is taken out before it goes, so that later tests
        // see the untranslated texts.
        QCoreApplication::removeTranslator(&german);
    }

    // A custom center pulse of -1000 us or less leaves no frame to fit.
    void impossiblePulse()
    {
        TarvoTestBench bench;
        bench.device.setFeatureWord(FeatureProEdition);
        bench.device.setParameter(149, {-2000, 2000, 1520, -1000});
        // Choice 0 makes the custom pulse count; with a preset chosen, the value of 149 would have
        // no effect on the timing. Both are set before connecting, so the page loads them like any
        // other setting.
        bench.device.setParameter(148, {0, 3, 3, 0});
        std::unique_ptr<TarvoFblApp> app(connectLegacy(bench));
        QVERIFY(app);
        Setup *page = pageOf<Setup>(app.get());
        bench.device.clearRequests();
        // The limit is 1 000 000 / (pulse + 1000), and at -1000 the divisor is zero. The page must
        // not calculate with it: it shows the warning and writes neither a frequency nor a choice.
        box(page, "setupD_id")->setCurrentIndex(2);
        auto *warning = child<QLabel>(page, "reducedFrequencyWarning");
        QVERIFY(!warning->isHidden());
        // A read queued behind the choice: once it is through, a write caused by the choice would
        // have reached the simulator before it. sync() cannot serve here, as it works on the
        // shared device.
        app->requestValue(186, true);
        QVERIFY(waitUntil([&] { return bench.device.readCount(186) > 0; }));
        QCOMPARE(bench.device.requests(CommandWriteValue).size(), 0);
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so the moc output has
// to be included after it.
VELKOR_TEST_MAIN(TestTarvoLegacyPages)
#include "tst_tarvolegacypages.moc"
