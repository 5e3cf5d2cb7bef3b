// The parameter page of both builds as the program shows it: VelkorM with
// its orchestrator, the device window, and a simulated controller behind a
// real TQCOMPort. The plugins are the program's shared libraries, so the
// page is reached by its class name and its widgets by object name, and
// its writes are read off the controller's line.

#include "tarvoprogramtest.h"
#include "tarvotestbench.h"

#include <zr5400simulator.h>

#include <ZR5400TQ/zr5400protocol.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorview.h>

#include <TQWidgets/tqappbutton.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

using namespace ZR5400Protocol;

namespace {

struct Write
{
    quint16 address;
    int value;
};

QString className(const QObject *object)
{
    return object ? QString::fromLatin1(object->metaObject()->className()) : QString();
}

// The firmware a controller of the row runs: the ZR5400TQ's 4.0.14 is the
// governor variant, its 3.1.0 the basic one; the Pellar's 3.0.x.
struct Build
{
    bool pellar;
    int major, minor, patch;
    bool governor;
};

const Build ZR5400Governor{false, 4, 0, 14, true};
const Build ZR5400Basic{false, 3, 1, 0, false};
const Build Pellar{true, 3, 0, 4, false};

} // namespace

Q_DECLARE_METATYPE(Build)

class TestZR5400Parameter : public QObject
{
    Q_OBJECT

    std::unique_ptr<ZR5400Simulator> simulator;
    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> programBoxes;
    DeviceWindow *window = nullptr;
    VelkorView *page = nullptr;

    // Connects a controller of the build, waits for its load and opens
    // the parameter page by the overview's button.
    bool open(const Build &build)
    {
        simulator = std::make_unique<ZR5400Simulator>(build.pellar ? PellarGeneration
                                                                   : ZR5400Generation);
        if (!simulator->isOpen())
            return false;
        simulator->setFirmware(build.major, build.minor, build.patch);
        controller = TarvoProgramTest::start(simulator->portName());
        if (!controller)
            return false;
        window = TarvoProgramTest::connectAndWait(*controller, simulator->portName());
        if (!window)
            return false;
        QWidget *overview = window->currentView();
        auto *button = overview ? overview->findChild<QAbstractButton *>(QStringLiteral("pb_parameterSetup"))
                                : nullptr;
        const bool loaded = QTest::qWaitFor([&] { return button && button->isVisible() && button->isEnabled()
                                                     && overviewLoaded(overview); }, 60000);
        if (!loaded)
            return false;
        button->click();
        page = window->currentView();
        const QString expected = build.pellar ? QStringLiteral("PelParameter")
                                              : QStringLiteral("ZR5400Parameter");
        return className(page) == expected;
    }
    static bool overviewLoaded(QWidget *overview)
    {
        auto *stack = overview->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        return stack && stack->currentWidget()
               && stack->currentWidget()->objectName() == QLatin1String("frm_overview");
    }

    template <typename T>
    T *child(const char *name) const
    {
        return page ? page->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    int section() const { return child<QStackedWidget>("stackedWidget")->currentIndex(); }

    QList<Write> writes() const
    {
        QList<Write> list;
        for (const SYSPacket &packet : simulator->requestsOf(1, CommandWriteValue)) {
            const QByteArray p = packet.payload();
            if (p.size() == 5)
                list.append({quint16((quint8(p.at(1)) << 8) | quint8(p.at(2))),
                             qint16((quint8(p.at(3)) << 8) | quint8(p.at(4)))});
        }
        return list;
    }
    // The controller reports the value of id again, as after a change on
    // its own buttons.
    bool report(quint16 id, int value)
    {
        simulator->setValue(id, value);
        return QMetaObject::invokeMethod(window->device(), "requestValue", Q_ARG(quint16, id),
                                         Q_ARG(bool, true));
    }
    QAbstractButton *checked(const char *group) const
    {
        auto *g = child<QButtonGroup>(group);
        return g ? g->checkedButton() : nullptr;
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
        qRegisterMetaType<Build>();
    }
    void cleanup()
    {
        page = nullptr;
        window = nullptr;
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        simulator.reset();
    }

    void steps_data()
    {
        QTest::addColumn<Build>("build");
        QTest::newRow("ZR5400TQ 4.0.14: governor") << ZR5400Governor;
        QTest::newRow("ZR5400TQ 3.1.0") << ZR5400Basic;
        QTest::newRow("Pellar") << Pellar;
    }
    // Seven steps, or eleven with "Nitro Governor" eighth on a governor
    // device; the next and previous buttons stop at both ends, and a step
    // past the last one is refused.
    void steps()
    {
        QFETCH(Build, build);
        QVERIFY(open(build));
        QCOMPARE(page->property("hasGovernorSection").isValid(), !build.pellar);
        QCOMPARE(page->property("hasGovernorSection").toBool(), build.governor);
        auto *combo = window->findChild<QComboBox *>(QStringLiteral("comboBox"));
        QVERIFY(combo);
        const int last = build.governor ? 10 : 6;
        QCOMPARE(combo->count(), last + 1);
        QCOMPARE(combo->itemText(0), QStringLiteral("Control style"));
        QCOMPARE(combo->itemText(6), QStringLiteral("Pitch boost"));
        if (build.governor) {
            QCOMPARE(combo->itemText(7), QStringLiteral("Nitro Governor"));
            QCOMPARE(combo->itemText(8), QStringLiteral("Throttle response in unloaded conditions"));
            QCOMPARE(combo->itemText(9), QStringLiteral("Initial rotor spool-up rate"));
            QCOMPARE(combo->itemText(10), QStringLiteral("Bailout function"));
        }
        // The Pellar build has no governor section at all.
        const bool governorWidgets = child<QWidget>("page_govSetup") != nullptr;
        QCOMPARE(governorWidgets, !build.pellar);
        QCOMPARE(page->metaObject()->indexOfSlot("on_btnGrp_governor_buttonClicked(QAbstractButton*)") >= 0,
                 !build.pellar);
        QCOMPARE(child<QStackedWidget>("stackedWidget")->count(), build.pellar ? 7 : 11);

        auto *next = window->findChild<QPushButton *>(QStringLiteral("pb_nextStep"));
        auto *previous = window->findChild<QPushButton *>(QStringLiteral("pb_previousStep"));
        QCOMPARE(section(), 0);
        QVERIFY(QMetaObject::invokeMethod(page, "previousStep"));
        QCOMPARE(section(), 0);
        for (int step = 1; step <= last; ++step) {
            next->click();
            QCOMPARE(section(), step);
            QCOMPARE(combo->currentIndex(), step);
        }
        QVERIFY(QMetaObject::invokeMethod(page, "nextStep"));
        QCOMPARE(section(), last);
        QSignalSpy nextShown(page, SIGNAL(nextButtonVisible(bool)));
        QSignalSpy previousShown(page, SIGNAL(previousButtonVisible(bool)));
        // Beyond the last step, and the governor's steps on a page
        // without them, nothing happens.
        for (int refused : {last + 1, 11, -1}) {
            QVERIFY(QMetaObject::invokeMethod(page, "update", Q_ARG(QVariant, QVariant(refused))));
            QCOMPARE(section(), last);
        }
        QCOMPARE(nextShown.count(), 0);
        QVERIFY(QMetaObject::invokeMethod(page, "update", Q_ARG(QVariant, QVariant(last))));
        QCOMPARE(nextShown.takeLast().at(0).toBool(), false);
        QCOMPARE(previousShown.takeLast().at(0).toBool(), true);
        QVERIFY(QMetaObject::invokeMethod(page, "update", Q_ARG(QVariant, QVariant(0))));
        QCOMPARE(nextShown.takeLast().at(0).toBool(), true);
        QCOMPARE(previousShown.takeLast().at(0).toBool(), false);
        Q_UNUSED(previous)
        QVERIFY(writes().isEmpty());
    }
};

VELKOR_TEST_MAIN(TestZR5400Parameter)
#include "tst_zr5400parameter.moc"
