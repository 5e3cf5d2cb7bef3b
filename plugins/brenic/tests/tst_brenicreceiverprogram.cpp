#include "brenictestbench.h"
#include "pagetestsupport.h"
#include "tarvoprogramtest.h"

#include <Brenic/brenicreceiverviews.h>
#include <Brenic/brenicv50app.h>

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvoprotocol.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>

#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

// The 5.6 receiver page as the user reaches it: the program's own
// controller, orchestrator, plugins and device window, the page opened
// from the overview's "Control setup", against the simulated Brenic
// controller on a pseudo-terminal. The controller has telemetry, neither
// governor nor attitude control.
class TestBrenicReceiverProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<BrenicSimulator> device;
    std::unique_ptr<VelkorM> controller;
    DeviceWindow *window = nullptr;
    std::unique_ptr<TQMessages::Responder> programBoxes;

    TarvoFblv50App *app() const { return qobject_cast<TarvoFblv50App *>(window->device()); }
    QString centerPage(QWidget *page) const
    {
        return child<QStackedWidget>(page, "centerStack")->currentWidget()->objectName();
    }
    static QString text(QWidget *page, const char *name)
    {
        auto *label = page->findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
    }
    // The receiver page, opened as the user opens it.
    Brenicv56ReceiverView *openPage()
    {
        child<QAbstractButton>(app()->overview(), "pb_radioSetup")->click();
        return qobject_cast<Brenicv56ReceiverView *>(window->currentView());
    }
    // Reads a value the page never reads (the capacity correction) and
    // waits for it: every request queued before it has had its answer.
    bool flush()
    {
        QSignalSpy values(app(), &TarvoFblApp::valueChanged);
        app()->requestValue(5010, true);
        return QTest::qWaitFor([&] {
            for (const QList<QVariant> &arguments : values) {
                if (arguments.at(0).toUInt() == 5010)
                    return true;
            }
            return false;
        }, 10000);
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
        device = std::make_unique<BrenicSimulator>();
        device->setFirmware(5, 6, 0);
        device->setFeatureWord(FeatureTelemetry);
        addReceiverParameters(*device);
        device->setReceiver(5);
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                 TarvoFblv50App::ControlRow);
        QVERIFY(window);
        QVERIFY(qobject_cast<Brenicv56App *>(window->device()));
    }
    void cleanupTestCase()
    {
        // The program before the controller it talks to.
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        device.reset();
    }

    // A scan that finds an SRXL receiver: its telemetry goes out on the
    // SYS line, so "Use default" leads to the telemetry output at point
    // 11, then the input, then the failsafe question.
    void srxlReceiverOpensTheTelemetryOutput()
    {
        Brenicv56ReceiverView *page = openPage();
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(text(page, "lbl_inputType"), QStringLiteral("SRXL"), 10000);
        QVERIFY(child<QAbstractButton>(page, "pb_go_telemetry_out")->isEnabled());
        QVERIFY(!child<QAbstractButton>(page, "pb_go_telemetry_in")->isEnabled());

        device->clearRequests();
        child<QAbstractButton>(page, "pb_scanInputType")->click();
        QTRY_COMPARE_WITH_TIMEOUT(centerPage(page), QStringLiteral("frm_functionAssign"), 10000);
        // The scan is over: the type opens its telemetry button again.
        QTRY_VERIFY_WITH_TIMEOUT(child<QAbstractButton>(page, "pb_go_telemetry_out")->isEnabled(),
                                 10000);
        child<QAbstractButton>(page, "pb_yesUseDefault")->click();
        QCOMPARE(centerPage(page), QStringLiteral("frm_telemetry_out"));
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(1), quint8(11)), 10000);
        QCOMPARE(menuTrail(*device), QStringList({"E1.0", "S", "E1.11"}));

        child<QAbstractButton>(page, "pb_skip_telemetry_out")->click();
        QCOMPARE(centerPage(page), QStringLiteral("frm_telemetry_in"));
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(1), quint8(12)), 10000);
        child<QAbstractButton>(page, "pb_skip_telemetry_in")->click();
        QCOMPARE(centerPage(page), QStringLiteral("frm_teachFailsafe"));
        child<QAbstractButton>(page, "pb_cancelFailsafe")->click();
        QCOMPARE(centerPage(page), QStringLiteral("frm_scanReceiver"));
        QTRY_COMPARE_WITH_TIMEOUT(device->menuPoint(), qMakePair(quint8(0), quint8(0)), 10000);
        QVERIFY(flush());
        QCOMPARE(menuTrail(*device), QStringList({"E1.0", "S", "E1.11", "E1.12", "X"}));
    }

    // A scan that finds a standard receiver (no channel map) leaves the
    // menu; read again, the channels show empty, the governor's too on
    // this controller without governor, while attitude control's row,
    // which the controller lacks, stays gone with its previews "-".
    void standardReceiverShowsNoChannel()
    {
        Brenicv56ReceiverView *page = openPage();
        QVERIFY(page);
        // The values the page reads as it opens are in before the scan.
        QVERIFY(flush());
        // A channel map of its own, so that the read after the scan is told
        // from any other: attitude control's channel is 0 only after it.
        device->setReceiver(8, {8, 7, 6, 5, 4, 3, 2, 1, 0});
        device->clearRequests();
        QSignalSpy values(app(), &TarvoFblApp::valueChanged);
        child<QAbstractButton>(page, "pb_scanInputType")->click();
        QTRY_COMPARE_WITH_TIMEOUT(menuTrail(*device), QStringList({"E1.0", "S", "X"}), 10000);
        QCOMPARE(text(page, "lbl_inputType"), QStringLiteral("Standard"));
        QCOMPARE(centerPage(page), QStringLiteral("frm_scanReceiver"));
        QVERIFY(!child<QAbstractButton>(page, "pb_failsafe")->isEnabled());
        // The page reads its values again after the scan.
        QTRY_VERIFY_WITH_TIMEOUT(values.contains(QList<QVariant>{ushort(2018), 0}), 10000);
        QVERIFY(flush());
        for (const char *name : {"lbl_preview_collective", "lbl_preview_aux",
                                 "lbl_preview_governor", "lbl_preview_governor_2", "lbl_governor",
                                 "lbl_throttleFailsafe_2"})
            QVERIFY2(text(page, name).isEmpty(),
                     qPrintable(QStringLiteral("%1: %2").arg(name, text(page, name))));
        QVERIFY(!child<QAbstractButton>(page, "pb_governor")->isEnabled());
        QCOMPARE(text(page, "lbl_preview_attitudeControl"), QStringLiteral("-"));
        QCOMPARE(text(page, "lbl_preview_attitudeControl_2"), QStringLiteral("-"));
        QVERIFY(child<QWidget>(page, "frm_attitudeControl")->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!app()->isInMenu(), 10000);
        QCOMPARE(device->menuPoint(), qMakePair(quint8(0), quint8(0)));
    }
};

VELKOR_TEST_MAIN(TestBrenicReceiverProgram)
#include "tst_brenicreceiverprogram.moc"
