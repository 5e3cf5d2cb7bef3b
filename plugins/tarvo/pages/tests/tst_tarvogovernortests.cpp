/*
 * Checks the helper behind the live governor tests on its own, with no device attached. A small
 * page gives it real buttons, frames and labels for its four tests. Records go straight into
 * showStatus(), and starts and stops come from button clicks or toggle(). The checks then look at
 * the texts, style sheets and enabled states, and at the blockCurrentView signals, which come in
 * pairs: true when a test starts, false when it ends.
 */
#include <Tarvo/tarvogovernortests.h>

#include <Velkor/velkorview.h>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <velkortest.h>

namespace {

using T = TarvoGovernorTests;

// The order counts, as the fields are filled by position. The first pair is the idle and running
// button text of the sensor and transmitter tests, the second pair that of the two throttle
// positions.
const T::Texts texts{QStringLiteral("Activate"), QStringLiteral("Exit"),
                     QStringLiteral("Adjust"),   QStringLiteral("Done"),
                     QStringLiteral("no signal"), QStringLiteral("invalid"),
                     QStringLiteral("rpm"),      QStringLiteral("Governor off")};

// A page with the four tests' widgets and one further locked frame, the
// helper without a device: what it shows and how it locks the page.
struct TestPage : VelkorView
{
    // The helper is built with a null device, so starting and stopping a test here changes only
    // the page.
    TestPage()
        : VelkorView(nullptr)
        , tests(this, nullptr, texts)
    {
        auto *layout = new QVBoxLayout(this);
        for (quint8 point : {T::SensorTest, T::MotorOffPosition, T::FullThrottlePosition,
                             T::TransmitterTest}) {
            Row row;
            row.frame = new QWidget(this);
            // Button and value frame are children of the row's frame. Disabling that frame
            // therefore disables the button as well, which is how the other tests are kept from
            // starting.
            row.button = new QPushButton(QStringLiteral("idle"), row.frame);
            row.valueFrame = new QWidget(row.frame);
            row.label = new QLabel(QStringLiteral("0"), row.valueFrame);
            layout->addWidget(row.frame);
            rows.insert(point, row);
            tests.addTest(T::Point(point), {row.button, row.frame, row.valueFrame, row.label});
        }
        ratio = new QWidget(this);
        layout->addWidget(ratio);
        // Stands for the page's ordinary settings: it has no test of its own, but must be locked
        // while one runs.
        tests.addLockedFrame(ratio);
    }

    struct Row
    {
        QWidget *frame;
        QPushButton *button;
        QWidget *valueFrame;
        QLabel *label;
    };
    // Keyed by menu point, 14 to 17, so a test can find the widgets of the point it works with.
    QMap<quint8, Row> rows;
    QWidget *ratio;
    // Declared last, so it is destroyed first, while the rows and their widgets still exist.
    T tests;
};

// Turns hex text into bytes: "21020e01" becomes the four bytes 21, 02, 0e and 01.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

} // namespace

// Each test function builds its own TestPage, so no running test or label text passes from one to
// the next.
class TestTarvoGovernorTests : public QObject
{
    Q_OBJECT
private slots:
    void readings_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("text");  // "0": the label keeps its text
        QTest::addColumn<QString>("frame"); // the frame's style sheet, empty: untouched

        const QString blue = QLatin1String(T::BlueFrame);
        const QString red = QLatin1String(T::RedFrame);
        const QString violet = QLatin1String(T::VioletFrame);
        const QString idle = QLatin1String(T::IdleFrame);
        // Byte 1 is the menu type, which must be 2, byte 2 the point, byte 3 the state, and the
        // reading follows. Here 0e is point 14 and state 01 gives OK on blue.
        QTest::newRow("sensor ok") << hex("21020e01") << 14 << "OK" << blue;
        QTest::newRow("sensor reading") << hex("21020e02fffffffe") << 14 << "-2" << red;
        QTest::newRow("sensor big reading") << hex("21020e027fffffff") << 14 << "2147483647" << red;
        // Only two of the four bytes of the reading are there. The state still colours the frame,
        // but the label keeps its "0".
        QTest::newRow("sensor reading cut") << hex("21020e02ffff") << 14 << "0" << red;
        QTest::newRow("sensor state 3") << hex("21020e03") << 14 << "no signal" << idle;
        QTest::newRow("sensor no state") << hex("21020e") << 14 << "no signal" << idle;
        // Throttle positions carry a signed 16-bit reading: 00c8 is 200, and ff38 below is -200.
        // With one byte missing, the label is left alone.
        QTest::newRow("motor off ok") << hex("21020f0100c8") << 15 << "200" << blue;
        QTest::newRow("motor off five bytes") << hex("21020f0100") << 15 << "0" << blue;
        QTest::newRow("motor off invalid") << hex("21020f02") << 15 << "invalid" << red;
        QTest::newRow("motor off idle") << hex("21020f07ff38") << 15 << "-200" << idle;
        // 07d0 is 2000. The two bytes after the reading must not change the result.
        QTest::newRow("full throttle ok") << hex("2102100107d0ffff") << 16 << "2000" << blue;
        QTest::newRow("transmitter ok") << hex("2102110105dc") << 17 << "1500rpm" << blue;
        QTest::newRow("transmitter negative") << hex("210211" "01ff38") << 17 << "-200rpm" << blue;
        QTest::newRow("transmitter bad") << hex("2102110205dc") << 17 << "1500rpm" << red;
        // The missing "rpm" shows that the label was not rewritten: a speed of zero that had been
        // read would carry the unit.
        QTest::newRow("transmitter cut") << hex("21021101") << 17 << "0" << blue;
        // In states 03 and 04 a text takes the place of the speed, even though 05dc is still in
        // the record.
        QTest::newRow("autorotation") << hex("2102110305dc") << 17 << "Autorotation" << violet;
        QTest::newRow("governor off") << hex("2102110405dc") << 17 << "Governor off" << idle;
        // Not for the tests: nothing changes.
        QTest::newRow("point 18") << hex("21021201ffff") << 14 << "0" << QString();
        QTest::newRow("menu type 1") << hex("21010e01") << 14 << "0" << QString();
        QTest::newRow("two bytes") << hex("2102") << 14 << "0" << QString();
        QTest::newRow("empty") << QByteArray() << 14 << "0" << QString();
    }

    void readings()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, point);
        QFETCH(QString, text);
        QFETCH(QString, frame);
        TestPage page;
        const TestPage::Row row = page.rows.value(quint8(point));
        // No test has been started: showStatus() picks the row by the point in the record, whether
        // or not that test is running.
        page.tests.showStatus(record);
        QCOMPARE(row.label->text(), text);
        QCOMPARE(row.valueFrame->styleSheet(), frame);
        // A huge record is read no further than its reading.
        page.tests.showStatus(record + QByteArray(70000, '\x7f'));
    }

    void startAndStop_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("idle");
        QTest::addColumn<QString>("afterStop"); // the label after the stop
        // Stopping empties the label of the sensor and transmitter tests, whose live reading has
        // then lost its meaning. The throttle positions keep the last value, 123 here.
        QTest::newRow("sensor") << 14 << "Exit" << "Activate" << "";
        QTest::newRow("motor off") << 15 << "Done" << "Adjust" << "123";
        QTest::newRow("full throttle") << 16 << "Done" << "Adjust" << "123";
        QTest::newRow("transmitter") << 17 << "Exit" << "Activate" << "";
    }

    void startAndStop()
    {
        QFETCH(int, point);
        QFETCH(QString, running);
        QFETCH(QString, idle);
        QFETCH(QString, afterStop);
        TestPage page;
        QSignalSpy block(&page, &VelkorView::blockCurrentView);
        const TestPage::Row row = page.rows.value(quint8(point));
        row.button->click();
        QVERIFY(page.tests.isRunning());
        QCOMPARE(int(page.tests.runningPoint()), point);
        QCOMPARE(row.button->text(), running);
        QCOMPARE(row.label->styleSheet(), QLatin1String(T::RunningLabel));
        QCOMPARE(block.count(), 1);
        QCOMPARE(block.first().at(0).toBool(), true);
        // Only the running test's own frame stays enabled, because its button is the way to stop
        // it.
        for (auto it = page.rows.cbegin(); it != page.rows.cend(); ++it)
            QCOMPARE(it->frame->isEnabled(), int(it.key()) == point);
        QVERIFY(!page.ratio->isEnabled());

        // Puts in a value and a colour as a record would, so that the stop has something to clear
        // or keep.
        row.label->setText(QStringLiteral("123"));
        row.valueFrame->setStyleSheet(QLatin1String(T::BlueFrame));
        row.button->click();
        QVERIFY(!page.tests.isRunning());
        // The point is remembered after the stop, so only isRunning() tells whether a test is
        // active.
        QCOMPARE(int(page.tests.runningPoint()), point);
        QCOMPARE(row.button->text(), idle);
        QCOMPARE(row.label->text(), afterStop);
        QCOMPARE(row.label->styleSheet(), QLatin1String(T::IdleLabel));
        QCOMPARE(row.valueFrame->styleSheet(), QLatin1String(T::IdleFrame));
        // One signal for the start and one for the stop. The last must be false, or the view would
        // stay blocked.
        QCOMPARE(block.count(), 2);
        QCOMPARE(block.last().at(0).toBool(), false);
        for (const TestPage::Row &other : qAsConst(page.rows))
            QVERIFY(other.frame->isEnabled());
        QVERIFY(page.ratio->isEnabled());
    }

    // The governor switched off while a test runs: the running test's
    // button still stops it; the others wait for the governor.
    void runningTestCanAlwaysBeStopped()
    {
        TestPage page;
        const TestPage::Row sensor = page.rows.value(T::SensorTest);
        const TestPage::Row transmitter = page.rows.value(T::TransmitterTest);
        // With no test running, the ban disables the start buttons at once.
        page.tests.setTestsAllowed(false);
        QVERIFY(!sensor.button->isEnabled());
        page.tests.setTestsAllowed(true);
        sensor.button->click();
        // The same ban during a test must spare the button of the running one, or the user could
        // not end it.
        page.tests.setTestsAllowed(false);
        QVERIFY(sensor.button->isEnabled());
        QVERIFY(!transmitter.button->isEnabled());
        sensor.button->click();
        QVERIFY(!page.tests.isRunning());
        // Once the test has ended the exception is over, and the ban still in force now applies to
        // this button too.
        QVERIFY(!sensor.button->isEnabled());
        page.tests.setTestsAllowed(true);
        QVERIFY(sensor.button->isEnabled());
        QVERIFY(transmitter.button->isEnabled());
    }

    // Hiding the page, losing the focus flag and the page's init() end a
    // running test, each once.
    void leavingEndsTheTest_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("hidden") << "hide";
        QTest::newRow("focus taken") << "focus";
        QTest::newRow("reset") << "reset";
    }

    void leavingEndsTheTest()
    {
        QFETCH(QString, how);
        TestPage page;
        // The page has to be shown and hold the focus first, otherwise hide() and removeFocus()
        // would change nothing and could not end the test.
        page.show();
        page.setFocus();
        QSignalSpy block(&page, &VelkorView::blockCurrentView);
        const TestPage::Row row = page.rows.value(T::FullThrottlePosition);
        row.label->setText(QStringLiteral("1800"));
        row.button->click();
        if (how == QLatin1String("hide"))
            page.hide();
        else if (how == QLatin1String("focus"))
            page.removeFocus();
        else
            page.tests.reset();
        QVERIFY(!page.tests.isRunning());
        // One signal from the start and one from the end, whichever way the test was left.
        QCOMPARE(block.count(), 2);
        QCOMPARE(block.last().at(0).toBool(), false);
        QVERIFY(page.ratio->isEnabled());
        QCOMPARE(row.button->text(), QStringLiteral("Adjust"));
        QCOMPARE(row.label->text(), QStringLiteral("1800"));
        // Nothing more to end.
        page.hide();
        // All three ways are tried again after the test has ended. The count stays at 2, so ending
        // is harmless to repeat and sends no second release.
        page.removeFocus();
        page.tests.reset();
        QCOMPARE(block.count(), 2);
    }

    void resetShowsAllIdle()
    {
        TestPage page;
        for (const TestPage::Row &row : qAsConst(page.rows)) {
            row.label->setText(QStringLiteral("7"));
            row.valueFrame->setStyleSheet(QLatin1String(T::RedFrame));
        }
        // Called with no test running: reset() must still repaint every row, not just that of a
        // running test.
        page.tests.reset();
        // No test was ever started on this page, so there is no remembered point and the value is
        // 0.
        QCOMPARE(page.tests.runningPoint(), quint8(0));
        for (auto it = page.rows.cbegin(); it != page.rows.cend(); ++it) {
            const bool throttle = it.key() == T::MotorOffPosition
                                  || it.key() == T::FullThrottlePosition;
            QCOMPARE(it->button->text(), throttle ? QStringLiteral("Adjust")
                                                  : QStringLiteral("Activate"));
            QCOMPARE(it->label->text(), throttle ? QStringLiteral("7") : QString());
            // Here the sensor and transmitter labels lose their style sheet altogether, unlike
            // after a stop, where all four get IdleLabel.
            QCOMPARE(it->label->styleSheet(),
                     throttle ? QLatin1String(T::IdleLabel) : QString());
            QCOMPARE(it->valueFrame->styleSheet(), QLatin1String(T::IdleFrame));
        }
    }

    // Started while another runs (the page's locked frames normally keep
    // the user from it): the other one ends first.
    void oneTestAtATime()
    {
        TestPage page;
        QSignalSpy block(&page, &VelkorView::blockCurrentView);
        // toggle() is called directly, because the second button sits in a locked frame and a
        // click on it would do nothing.
        page.tests.toggle(T::SensorTest);
        page.tests.toggle(T::TransmitterTest);
        QCOMPARE(int(page.tests.runningPoint()), int(T::TransmitterTest));
        QCOMPARE(page.rows.value(T::SensorTest).button->text(), QStringLiteral("Activate"));
        // True for the sensor test, false as it is ended, and true again for the transmitter test,
        // so the view finishes blocked.
        QCOMPARE(block.count(), 3);
        // An unknown point is ignored: it neither starts anything nor ends the transmitter test,
        // and the locks stay in place.
        page.tests.toggle(99); // no such test
        QVERIFY(page.tests.isRunning());
        QVERIFY(!page.rows.value(T::SensorTest).frame->isEnabled());
    }
};

VELKOR_TEST_MAIN(TestTarvoGovernorTests)
#include "tst_tarvogovernortests.moc"
