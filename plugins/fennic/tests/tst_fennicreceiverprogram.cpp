#include "fennictestbench.h"
#include "pagetestsupport.h"
#include "tarvoprogramtest.h"

#include <Fennic/fennicapp.h>

#include <Tarvo/tarvoprotocol.h>

#include <velkortest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

#include <memory>

using namespace PageTest;

// The control setup page as the user meets it: the program's own device
// window at the size the program opens it with, against the simulated
// Fennic controller on a pseudo-terminal. The page is taller than the
// window's scroll area; whichever row the controller waits for, the user
// sees it whole without scrolling.
class TestFennicReceiverProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<FennicSimulator> simulated;
    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> programBoxes;
    DeviceWindow *window = nullptr;
    QPointer<TarvoFblv50App> app;
    QScrollArea *area = nullptr;

    // How the row's widgets stand in the scroll area's page, as one rect.
    QRect rowOnPage(const QList<QWidget *> &row) const
    {
        QRect rect;
        for (QWidget *widget : row)
            rect |= QRect(widget->mapTo(area->widget(), QPoint()), widget->size());
        return rect;
    }
    // Whether every widget of the row is shown and lies wholly inside the
    // scroll area's viewport.
    bool inView(const QList<QWidget *> &row) const
    {
        for (QWidget *widget : row) {
            const QRect rect(widget->mapTo(area->viewport(), QPoint()), widget->size());
            if (!widget->isVisible() || !area->viewport()->rect().contains(rect))
                return false;
        }
        return true;
    }
    QString centerPage(VelkorView *page) const
    {
        return child<QStackedWidget>(page, "centerStack")->currentWidget()->objectName();
    }

    // The page opened from the overview afresh, outside the controller's
    // menu, its values read.
    VelkorView *openPage()
    {
        if (window->currentView() != app->statusOverview())
            child<QAbstractButton>(window, "pb_home")->click();
        if (!waitUntil([&] { return !app->isInMenu(); }))
            return nullptr;
        child<QAbstractButton>(app->statusOverview(), "pb_radioSetup")->click();
        VelkorView *page = window->currentView();
        if (!page || !passBarrier(app))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
        simulated = std::make_unique<FennicSimulator>();
        simulated->setParameter(2500, {0, 255, 0, 0});
        simulated->setReceiver(2);
        simulated->setStickDelay(0);
        simulated->setThrottlePosition(-120);
        controller = TarvoProgramTest::start(simulated->portName());
        QVERIFY(controller);
        window = TarvoProgramTest::connectLoaded(*controller, simulated->portName(),
                                                 FennicApp::FennicControlRow);
        QVERIFY(window);
        app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        // The size the program gives the window as it opens it.
        QCOMPARE(window->size(), QSize(800, 700));
        area = child<QScrollArea>(window, "scrollArea");
        QVERIFY(area);
    }
    void cleanupTestCase()
    {
        // The program before the controller it talks to.
        TarvoProgramTest::stop(controller);
        simulated.reset();
    }

    // Each point of the walk, the sticks of the points before it moved at
    // once: the row whose stick (or, at point 13, whose throttle position)
    // the controller waits for is shown whole. A row already wholly in view
    // stays where it is: the page does not scroll for it.
    void waitedForRowIsInView_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<QByteArrayList>("row");
        // The scroll area stands at the top as the run starts, or with the
        // row's last line at the viewport's bottom edge.
        QTest::addColumn<bool>("atBottomEdge");
        const QByteArrayList throttle{"frm_throttle", "lbl_throttle", "pb_throttleSkip"};
        QTest::newRow("collective") << 1 << QByteArrayList{"frm_collective", "lbl_collective"}
                                    << false;
        QTest::newRow("aileron") << 2 << QByteArrayList{"frm_aileron", "lbl_aileron"} << false;
        QTest::newRow("elevator") << 3 << QByteArrayList{"frm_elevator", "lbl_elevator"} << false;
        QTest::newRow("rudder") << 4 << QByteArrayList{"frm_rudder", "lbl_rudder"} << false;
        QTest::newRow("gyro") << 5 << QByteArrayList{"frm_gyro", "lbl_gyro"} << false;
        QTest::newRow("throttle") << 6 << throttle << false;
        QTest::newRow("ZezeduzoRaverov")
            << 7 << QByteArrayList{"frm_attitudeControl", "lbl_attitudeControl",
                                   "pb_attitudeControl"}
            << false;
        QTest::newRow("throttle, at the bottom edge") << 6 << throttle << true;
        QTest::newRow("failsafe")
            << 13 << QByteArrayList{"frm_throttleFailsafe", "lbl_throttleFailsafe", "pbSetFailsafe"}
            << false;
    }
    void waitedForRowIsInView()
    {
        QFETCH(int, point);
        QFETCH(QByteArrayList, row);
        QFETCH(bool, atBottomEdge);
        VelkorView *page = openPage();
        QVERIFY(page);
        QCOMPARE(page->metaObject()->className(), "Fennicv50ReceiverView");
        QList<QWidget *> widgets;
        for (const QByteArray &name : qAsConst(row)) {
            auto *widget = child<QWidget>(page, name.constData());
            QVERIFY2(widget, name.constData());
            widgets << widget;
        }
        QScrollBar *bar = area->verticalScrollBar();
        // The page is taller than the window: there is something to scroll.
        QVERIFY(bar->maximum() > 0);
        bar->setValue(atBottomEdge ? rowOnPage(widgets).bottom() + 1 - area->viewport()->height()
                                   : 0);
        const int startValue = bar->value();
        const bool inViewAtStart = inView(widgets);
        if (atBottomEdge)
            QVERIFY(inViewAtStart);

        // The scan, and the page's values read again after it (half a
        // second later), so that those reads race nothing of the run.
        QMap<quint8, quint8> sticks;
        for (quint8 before = 1; before < point && before <= 7; ++before)
            sticks.insert(before, quint8(before - 1));
        simulated->setTeachChannels(sticks);
        const int reloads = simulated->readCount(2050);
        child<QAbstractButton>(page, "pb_scanInputType")->click();
        QTRY_COMPARE_WITH_TIMEOUT(centerPage(page), QStringLiteral("frm_functionAssign_dialog_2"),
                                  20000);
        QTRY_VERIFY_WITH_TIMEOUT(simulated->readCount(2050) > reloads, 10000);
        QVERIFY(passBarrier(app));
        if (point == 13) {
            // "Use default", then "Proceed": the failsafe at point 13.
            child<QAbstractButton>(page, "pb_yesUseDefault")->click();
            child<QAbstractButton>(page, "pb_teachFailsafe")->click();
            QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(page, "lbl_throttleFailsafe")->text(),
                                      QStringLiteral("-120"), 20000);
        } else {
            child<QAbstractButton>(page, "pb_noAssignManually")->click();
            QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(page, row.at(1).constData())->text(),
                                      QStringLiteral("Move stick!"), 30000);
        }
        QCOMPARE(simulated->menuPoint(), qMakePair(quint8(1), quint8(point)));
        // Whatever the page makes of the controller's record, it has made
        // of the next one too.
        QVERIFY(nextPollHandled(app, *simulated));
        QVERIFY2(inView(widgets),
                 qPrintable(QStringLiteral("row %1 to %2 of a viewport of %3 scrolled to %4")
                                .arg(rowOnPage(widgets).top())
                                .arg(rowOnPage(widgets).bottom())
                                .arg(area->viewport()->height())
                                .arg(bar->value())));
        if (inViewAtStart)
            QCOMPARE(bar->value(), startValue);
        // The run ends; the controller leaves its menu with the page.
        child<QAbstractButton>(window, "pb_home")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!app->isInMenu(), 10000);
    }

    // The last function taught, the page asks whether to teach the
    // throttle failsafe: the question comes up in view, though the user
    // was looking at the last rows of the run.
    void failsafeQuestionIsInView()
    {
        VelkorView *page = openPage();
        QVERIFY(page);
        QMap<quint8, quint8> sticks;
        for (quint8 point = 1; point < 7; ++point)
            sticks.insert(point, quint8(point - 1));
        simulated->setTeachChannels(sticks);
        const int reloads = simulated->readCount(2050);
        child<QAbstractButton>(page, "pb_scanInputType")->click();
        QTRY_COMPARE_WITH_TIMEOUT(centerPage(page), QStringLiteral("frm_functionAssign_dialog_2"),
                                  20000);
        QTRY_VERIFY_WITH_TIMEOUT(simulated->readCount(2050) > reloads, 10000);
        QVERIFY(passBarrier(app));
        child<QAbstractButton>(page, "pb_noAssignManually")->click();
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(page, "lbl_attitudeControl")->text(),
                                  QStringLiteral("Move stick!"), 30000);
        QVERIFY(nextPollHandled(app, *simulated));
        // The user looks at the foot of the page as the last stick moves.
        QScrollBar *bar = area->verticalScrollBar();
        bar->setValue(bar->maximum());
        sticks.insert(7, 6);
        simulated->setTeachChannels(sticks);
        QTRY_COMPARE_WITH_TIMEOUT(centerPage(page), QStringLiteral("frm_teachFailsafe"), 30000);
        QVERIFY(nextPollHandled(app, *simulated));
        QWidget *question = child<QWidget>(page, "frm_teachFailsafe");
        QVERIFY(question);
        QVERIFY2(inView({child<QWidget>(page, "pb_teachFailsafe")}),
                 qPrintable(QStringLiteral("question at %1 to %2 of a viewport of %3 scrolled to %4")
                                .arg(rowOnPage({question}).top())
                                .arg(rowOnPage({question}).bottom())
                                .arg(area->viewport()->height())
                                .arg(bar->value())));
        child<QAbstractButton>(window, "pb_home")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!app->isInMenu(), 10000);
    }
};

VELKOR_TEST_MAIN(TestFennicReceiverProgram)
#include "tst_fennicreceiverprogram.moc"
