// The ZR5410TQ "Governor setup" page against a simulated controller over a
// pseudo-terminal, through the device and its overview's relay of the menu
// records: the four live tests with their requests and readings, how a
// test ends, the mode, soft start, banks and value buttons, and records,
// values and refusals that must change nothing.
#include "zr5410pagerig.h"

#include <ZR5410TQ/zr5410governorview.h>

#include <Tarvo/tarvogovernortests.h>

#include <TQWidgets/tqappbutton.h>

#include <velkortest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <climits>
#include <memory>

using namespace ZR5410PageTest;

namespace {

using GovernorRig = Rig<ZR5410FblV50GovernorView>;
using T = TarvoGovernorTests;

constexpr char Neutral[] = "background-color: rgb(255, 255, 255);";
constexpr char Good[] = "background-color: rgb(80, 100, 255)";
constexpr char Bad[] = "background-color: rgb(255, 100, 80)";
constexpr char Autorotation[] = "background-color: rgb(200, 100, 255)";

struct TestWidgets
{
    const char *button;
    const char *frame;
    const char *valueFrame;
    const char *valueLabel;
    const char *idle;
    const char *running;
};

TestWidgets widgetsOf(int point)
{
    switch (point) {
    case T::SensorTest:
        return {"pb_setup_activateSensorTest", "frm_setupSensorTest", "frame",
                "lbl_setup_sensorTest_value", "Activate", "Exit"};
    case T::MotorOffPosition:
        return {"pb_setup_adjustLowThrottle", "frm_setup_motorOff", "frame_2",
                "lbl_setup_lowThrottle_value", "Adjust", "Done"};
    case T::FullThrottlePosition:
        return {"pb_setup_adjustHighThrottle", "frm_setup_fullThrottle",
                "frm_setup_fullThrottle_value", "lbl_setup_fullThrottle_value", "Adjust", "Done"};
    default:
        return {"pb_setup_activateTransmitterTest", "frm_setup_transmitterTest", "frame_4",
                "lbl_setup_transmitterTest_value", "Activate", "Exit"};
    }
}

const char *const SetupFrames[] = {"frm_setup_basicParameters", "frm_setup_transmitterTest",
                                   "frm_setup_fullThrottle", "frm_setup_motorOff",
                                   "frm_setupSensorTest"};

} // namespace

class TestZR5410FblV50GovernorView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void liveTestRequests_data();
    void liveTestRequests();
    void readings_data();
    void readings();
    void shortRecordsKeepTheReading_data();
    void shortRecordsKeepTheReading();
    void recordsOfOtherPointsChangeNothing();
    void testEndsOnInitAndHide_data();
    void testEndsOnInitAndHide();
    void runningTestStopsWithGovernorOff();
    void governorMode_data();
    void governorMode();
    void slowRampUpAndSoftstart();
    void banksFollowBankSwitching();
    void unusedRowsAreHidden();
    void valueButtonsWrite_data();
    void valueButtonsWrite();
    void refusedWriteShowsTheDevicesValue();
    void inconsistentDefinitionIsIgnored();
    void steps();

private:
    // The rig made on first use; each test gets it back with the governor
    // parameters as addGovernorParameters() sets them, outside the menu,
    // no test running, on the first step, the request log empty.
    GovernorRig *rig();
    // The controller reports id anew with value (its definition too).
    bool report(GovernorRig &r, quint16 id, int value, int min = INT_MIN, int max = INT_MIN);
    QPushButton *push(GovernorRig &r, const char *name) { return r.widget<QPushButton>(name); }

    std::unique_ptr<GovernorRig> m_rig;
};

GovernorRig *TestZR5410FblV50GovernorView::rig()
{
    if (!m_rig)
        m_rig = std::make_unique<GovernorRig>(AllFeatures, &addGovernorParameters);
    GovernorRig &r = *m_rig;
    if (!r.page)
        return nullptr;
    r.bench.device.setRefusedIds({});
    for (quint8 point = 14; point <= 17; ++point)
        r.bench.device.clearMenuPointRecord(2, point);
    if (!r.page->isVisible()) {
        r.page->setFocus();
        r.page->show();
    }
    if (!r.overviewActive(false))
        return nullptr;
    r.page->init();
    r.page->update(QVariant(0));
    addGovernorParameters(r.bench.device);
    for (quint16 id : {2500, 3000, 3001, 3020})
        r.app->requestDefinition(id);
    if (!r.at(0, 0) || !waitUntil([&] { return r.held(3020) == 300 && r.held(3000) == 1; })
        || !r.settle())
        return nullptr;
    return m_rig.get();
}

bool TestZR5410FblV50GovernorView::report(GovernorRig &r, quint16 id, int value, int min, int max)
{
    TarvoSimulator::Parameter p = r.bench.device.parameter(id);
    p.value = value;
    if (min != INT_MIN) {
        p.min = min;
        p.max = max;
    }
    r.bench.device.setParameter(id, p);
    QSignalSpy values(r.app.data(), &TarvoFblApp::valueChanged);
    r.app->requestDefinition(id);
    return waitUntil([&] {
        for (const QList<QVariant> &arguments : values) {
            if (arguments.at(0).toUInt() == id && arguments.at(1).toInt() == value)
                return true;
        }
        return false;
    });
}

void TestZR5410FblV50GovernorView::init()
{
    QApplication::setActiveWindow(nullptr);
}

void TestZR5410FblV50GovernorView::cleanupTestCase()
{
    m_rig.reset();
}

void TestZR5410FblV50GovernorView::liveTestRequests_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<QStringList>("trail");

    QTest::newRow("sensor test") << int(T::SensorTest) << QStringList{"E2.14", "X"};
    QTest::newRow("motor off") << int(T::MotorOffPosition) << QStringList{"E2.15", "X", "X"};
    QTest::newRow("full throttle") << int(T::FullThrottlePosition)
                                   << QStringList{"E2.16", "X", "X"};
    QTest::newRow("transmitter test") << int(T::TransmitterTest)
                                      << QStringList{"E2.17", "X", "X"};
}

// A test enters its point once; while it runs the other tests' frames are
// locked and the view asks to be held; pressed again it leaves the menu
// (twice for the throttle and transmitter tests) and frees the frames.
void TestZR5410FblV50GovernorView::liveTestRequests()
{
    QFETCH(int, point);
    QFETCH(QStringList, trail);

    GovernorRig *r = rig();
    QVERIFY(r);
    const TestWidgets w = widgetsOf(point);
    QSignalSpy block(r->page.data(), &VelkorView::blockCurrentView);
    push(*r, w.button)->click();
    QVERIFY(r->at(2, point));
    QCOMPARE(push(*r, w.button)->text(), QString::fromLatin1(w.running));
    QCOMPARE(block.count(), 1);
    QCOMPARE(block.first().first().toBool(), true);
    for (const char *frame : SetupFrames)
        QVERIFY2(r->widget<QWidget>(frame)->isEnabled() == (qstrcmp(frame, w.frame) == 0), frame);
    // The mode and soft start stay usable.
    QVERIFY(r->widget<QWidget>("rb_govType_off")->isEnabled());
    QVERIFY(r->widget<QWidget>("cb_parameter_softstart")->isEnabled());

    push(*r, w.button)->click();
    QVERIFY(r->at(0, 0));
    QVERIFY(r->flush());
    QCOMPARE(r->trail(), trail);
    QCOMPARE(push(*r, w.button)->text(), QString::fromLatin1(w.idle));
    QCOMPARE(block.count(), 2);
    QCOMPARE(block.last().first().toBool(), false);
    for (const char *frame : SetupFrames)
        QVERIFY2(r->widget<QWidget>(frame)->isEnabled(), frame);
    QVERIFY(r->writes().isEmpty());
}

void TestZR5410FblV50GovernorView::readings_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<QByteArray>("reading"); // state and data, after 21 02 point
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");

    QTest::newRow("sensor ok") << int(T::SensorTest) << QByteArray::fromHex("01") << "OK" << Good;
    QTest::newRow("sensor bad") << int(T::SensorTest) << QByteArray::fromHex("02000005DC")
                                << "1500" << Bad;
    QTest::newRow("sensor no signal") << int(T::SensorTest) << QByteArray::fromHex("00")
                                      << "no signal" << Neutral;
    QTest::newRow("sensor state 3") << int(T::SensorTest) << QByteArray::fromHex("03")
                                    << "no signal" << Neutral;
    QTest::newRow("idle good, 6 bytes") << int(T::MotorOffPosition)
                                        << QByteArray::fromHex("0101F4") << "500" << Good;
    QTest::newRow("idle good, 5 bytes") << int(T::MotorOffPosition) << QByteArray::fromHex("0101")
                                        << "0" << Good;
    QTest::newRow("idle invalid") << int(T::MotorOffPosition) << QByteArray::fromHex("020100")
                                  << "invalid" << Bad;
    QTest::newRow("full throttle negative") << int(T::FullThrottlePosition)
                                            << QByteArray::fromHex("00FF38") << "-200" << Neutral;
    QTest::newRow("rpm good") << int(T::TransmitterTest) << QByteArray::fromHex("0105DC")
                              << "1500rpm" << Good;
    QTest::newRow("rpm bad") << int(T::TransmitterTest) << QByteArray::fromHex("0205DC")
                             << "1500rpm" << Bad;
    QTest::newRow("autorotation") << int(T::TransmitterTest) << QByteArray::fromHex("030000")
                                  << "Autorotation" << Autorotation;
    QTest::newRow("governor off") << int(T::TransmitterTest) << QByteArray::fromHex("000000")
                                  << "Governor off" << Neutral;
}

// What the controller reports while a test runs, on the test's value
// label and frame.
void TestZR5410FblV50GovernorView::readings()
{
    QFETCH(int, point);
    QFETCH(QByteArray, reading);
    QFETCH(QString, text);
    QFETCH(QString, style);

    GovernorRig *r = rig();
    QVERIFY(r);
    const TestWidgets w = widgetsOf(point);
    r->bench.device.setMenuPointRecord(2, quint8(point), reading);
    push(*r, w.button)->click();
    QVERIFY(r->at(2, point));
    QTRY_COMPARE_WITH_TIMEOUT(r->text(w.valueLabel), text, 20000);
    QCOMPARE(r->widget<QWidget>(w.valueFrame)->styleSheet(), style);
    QCOMPARE(r->widget<QWidget>(w.valueLabel)->styleSheet(), QStringLiteral("color: rgb(0, 0, 0);"));
    push(*r, w.button)->click();
    QVERIFY(r->at(0, 0));
    QVERIFY(r->flush());
    QVERIFY(r->writes().isEmpty());
}

void TestZR5410FblV50GovernorView::shortRecordsKeepTheReading_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("cut");

    // Point 14 needs 8 bytes for its number, point 17 six.
    QTest::newRow("sensor test, 7 bytes") << int(T::SensorTest) << QByteArray::fromHex("02000005DC")
                                          << "1500" << QByteArray::fromHex("02000005");
    QTest::newRow("transmitter test, 5 bytes") << int(T::TransmitterTest)
                                               << QByteArray::fromHex("0105DC") << "1500rpm"
                                               << QByteArray::fromHex("0105");
}

// A record without the bytes of its number leaves the reading as it was.
void TestZR5410FblV50GovernorView::shortRecordsKeepTheReading()
{
    QFETCH(int, point);
    QFETCH(QByteArray, first);
    QFETCH(QString, shown);
    QFETCH(QByteArray, cut);

    GovernorRig *r = rig();
    QVERIFY(r);
    const TestWidgets w = widgetsOf(point);
    r->bench.device.setMenuPointRecord(2, quint8(point), first);
    push(*r, w.button)->click();
    QTRY_COMPARE_WITH_TIMEOUT(r->text(w.valueLabel), shown, 20000);
    r->bench.device.setMenuPointRecord(2, quint8(point), cut);
    const int polls = r->bench.device.requestCount(CommandMenu);
    QTRY_VERIFY_WITH_TIMEOUT(r->bench.device.requestCount(CommandMenu) > polls + 3, 20000);
    QVERIFY(r->flush());
    QCOMPARE(r->text(w.valueLabel), shown);
    push(*r, w.button)->click();
    QVERIFY(r->at(0, 0));
}

// Records of another menu type, of no test's point, or too short, change
// no reading.
void TestZR5410FblV50GovernorView::recordsOfOtherPointsChangeNothing()
{
    GovernorRig *r = rig();
    QVERIFY(r);
    const TestWidgets w = widgetsOf(T::TransmitterTest);
    r->bench.device.setMenuPointRecord(2, T::TransmitterTest, QByteArray::fromHex("0105DC"));
    push(*r, w.button)->click();
    QTRY_COMPARE_WITH_TIMEOUT(r->text(w.valueLabel), QStringLiteral("1500rpm"), 20000);
    r->bench.device.queueStatusRecords({QByteArray::fromHex("2101110205DC"),
                                        QByteArray::fromHex("2102120205DC"),
                                        QByteArray::fromHex("2102"), QByteArray(),
                                        QByteArray::fromHex("21020D0205DC")});
    const int polls = r->bench.device.requestCount(CommandMenu);
    QTRY_VERIFY_WITH_TIMEOUT(r->bench.device.requestCount(CommandMenu) > polls + 6, 20000);
    QCOMPARE(r->text(w.valueLabel), QStringLiteral("1500rpm"));
    QCOMPARE(r->widget<QWidget>(w.valueFrame)->styleSheet(), QString::fromLatin1(Good));
    push(*r, w.button)->click();
    QVERIFY(r->at(0, 0));
}

void TestZR5410FblV50GovernorView::testEndsOnInitAndHide_data()
{
    QTest::addColumn<bool>("hide");
    QTest::newRow("init") << false;
    QTest::newRow("page hidden") << true;
}

// The controller must not stay in a point where the motor may run: init
// and hiding the page end a running test with its exit requests, free the
// frames and release the view.
void TestZR5410FblV50GovernorView::testEndsOnInitAndHide()
{
    QFETCH(bool, hide);

    GovernorRig *r = rig();
    QVERIFY(r);
    const TestWidgets w = widgetsOf(T::FullThrottlePosition);
    push(*r, w.button)->click();
    QVERIFY(r->at(2, T::FullThrottlePosition));
    QSignalSpy block(r->page.data(), &VelkorView::blockCurrentView);
    if (hide)
        r->page->hide();
    else
        r->page->init();
    QVERIFY(r->at(0, 0));
    QVERIFY(r->flush());
    QCOMPARE(r->trail(), (QStringList{"E2.16", "X", "X"}));
    QCOMPARE(block.count(), 1);
    QCOMPARE(block.first().first().toBool(), false);
    QCOMPARE(push(*r, w.button)->text(), QStringLiteral("Adjust"));
    for (const char *frame : SetupFrames)
        QVERIFY2(r->widget<QWidget>(frame)->isEnabled(), frame);
    // Hidden again or reset again, nothing more is sent.
    r->page->init();
    QVERIFY(r->flush());
    QCOMPARE(r->trail(), (QStringList{"E2.16", "X", "X"}));
}

// The governor switched off while a test runs disables the other tests;
// the running one can still be stopped.
void TestZR5410FblV50GovernorView::runningTestStopsWithGovernorOff()
{
    GovernorRig *r = rig();
    QVERIFY(r);
    const TestWidgets w = widgetsOf(T::SensorTest);
    push(*r, w.button)->click();
    QVERIFY(r->at(2, T::SensorTest));
    QVERIFY(report(*r, 3000, 0));
    QVERIFY(push(*r, w.button)->isEnabled());
    QVERIFY(!push(*r, "pb_setup_adjustHighThrottle")->isEnabled());
    push(*r, w.button)->click();
    QVERIFY(r->at(0, 0));
    QVERIFY(!push(*r, w.button)->isEnabled());
    QVERIFY(report(*r, 3000, 1));
    QVERIFY(push(*r, w.button)->isEnabled());
}

void TestZR5410FblV50GovernorView::governorMode_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("testsEnabled");

    QTest::newRow("off") << 0 << "rb_govType_off" << false;
    QTest::newRow("nitro") << 2 << "rb_govType_nitro" << true;
    // No button has 5 or 7: the electric mode reported before stays.
    QTest::newRow("5") << 5 << "rb_govType_electric" << true;
    QTest::newRow("7") << 7 << "rb_govType_electric" << true;
}

void TestZR5410FblV50GovernorView::governorMode()
{
    QFETCH(int, value);
    QFETCH(QString, checked);
    QFETCH(bool, testsEnabled);

    GovernorRig *r = rig();
    QVERIFY(r);
    QTRY_VERIFY(r->widget<QRadioButton>("rb_govType_electric")->isChecked());
    QVERIFY(report(*r, 3000, value));
    QVERIFY(r->widget<QRadioButton>(checked.toLatin1().constData())->isChecked());
    for (int point = T::SensorTest; point <= T::TransmitterTest; ++point)
        QCOMPARE(push(*r, widgetsOf(point).button)->isEnabled(), testsEnabled);
    QVERIFY(r->flush());
    QVERIFY(r->writes().isEmpty());

    // The user's choice is written by its "value", also when it is the
    // one shown.
    r->widget<QRadioButton>("rb_govType_nitro")->click();
    QTRY_COMPARE_WITH_TIMEOUT(r->writes().size(), 1, 20000);
    QCOMPARE(r->writes().first(), writeOf(3000, 2));
}

// 3020 is the slow ramp-up and soft start at once: the button never goes
// below 50; 0 clears the check box and locks the button; the check box
// writes 200 and 0.
void TestZR5410FblV50GovernorView::slowRampUpAndSoftstart()
{
    GovernorRig *r = rig();
    QVERIFY(r);
    auto *ramp = r->widget<TQAppButton>("ab_setup_slowRampUp");
    auto *softstart = r->widget<QCheckBox>("cb_parameter_softstart");
    QVERIFY(report(*r, 3020, 0, 0, 250));
    QCOMPARE(ramp->property("value_min").toInt(), 50);
    QCOMPARE(ramp->property("value_max").toInt(), 250);
    QVERIFY(!softstart->isChecked());
    QVERIFY(!ramp->isEnabled());
    QVERIFY(r->flush());
    QVERIFY(r->writes().isEmpty());

    softstart->click();
    QTRY_COMPARE_WITH_TIMEOUT(r->writes().size(), 1, 20000);
    QCOMPARE(r->writes().at(0), writeOf(3020, 200));
    QTRY_VERIFY(ramp->isEnabled());
    softstart->click();
    QTRY_COMPARE_WITH_TIMEOUT(r->writes().size(), 2, 20000);
    QCOMPARE(r->writes().at(1), writeOf(3020, 0));
    QVERIFY(report(*r, 3020, 300, 0, 1000));
}

void TestZR5410FblV50GovernorView::banksFollowBankSwitching()
{
    GovernorRig *r = rig();
    QVERIFY(r);
    QVERIFY(report(*r, 2500, 4));
    QVERIFY(r->widget<QWidget>("frm_parameters_bank_2")->isEnabled());
    QVERIFY(r->widget<QWidget>("frm_parameters_bank_3")->isEnabled());
    QVERIFY(report(*r, 2500, 3));
    QVERIFY(!r->widget<QWidget>("frm_parameters_bank_2")->isEnabled());
    QVERIFY(!r->widget<QWidget>("frm_parameters_bank_3")->isEnabled());
    QVERIFY(report(*r, 2500, 0));
}

// Throttle response and gain are one value for all banks: the rows of
// banks 2 and 3 are hidden, labels and all.
void TestZR5410FblV50GovernorView::unusedRowsAreHidden()
{
    GovernorRig *r = rig();
    QVERIFY(r);
    r->page->update(QVariant(1));
    for (const char *name : {"ab_parameter_throttleResponse_bank2", "label_6",
                             "ab_parameter_gain_bank2", "label_126",
                             "ab_parameter_throttleResponse_bank3", "label_8",
                             "ab_parameter_gain_bank3", "label_129"})
        QVERIFY2(r->widget<QWidget>(name)->isHidden(), name);
    for (const char *name : {"ab_parameter_gain_bank1", "ab_parameter_pitchFF_bank2",
                             "ab_parameter_cyclicFF_bank3"})
        QVERIFY2(!r->widget<QWidget>(name)->isHidden(), name);
}

void TestZR5410FblV50GovernorView::valueButtonsWrite_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("id");

    QTest::newRow("divider") << "ab_setup_signalDivider" << 3001;
    QTest::newRow("fast ramp up") << "ab_setup_fastRampUp" << 3021;
    QTest::newRow("bailout") << "ab_setup_bailoutTimeout" << 3035;
    QTest::newRow("gain") << "ab_parameter_gain_bank1" << 3050;
    QTest::newRow("throttle response") << "ab_parameter_throttleResponse_bank1" << 3051;
    QTest::newRow("pitch ff bank 2") << "ab_parameter_pitchFF_bank2" << 11300;
    QTest::newRow("cyclic ff bank 3") << "ab_parameter_cyclicFF_bank3" << 12301;
}

void TestZR5410FblV50GovernorView::valueButtonsWrite()
{
    QFETCH(QString, button);
    QFETCH(int, id);

    GovernorRig *r = rig();
    QVERIFY(r);
    QVERIFY(report(*r, 2500, 4));
    QVERIFY(r->settle());
    r->page->update(QVariant(id >= 3050 ? 1 : 0));
    auto *widget = r->widget<TQAppButton>(button.toLatin1().constData());
    const int before = r->held(quint16(id));
    QCOMPARE(widget->getValue(), before);
    step(widget);
    QTRY_COMPARE_WITH_TIMEOUT(r->bench.device.parameter(quint16(id)).value, before + 1, 20000);
    QVERIFY(r->flush());
    QCOMPARE(r->writes().last(), writeOf(quint16(id), before + 1));
    addGovernorParameters(r->bench.device);
    QVERIFY(report(*r, quint16(id), before));
    QVERIFY(report(*r, 2500, 0));
}

// A value the controller refuses is not kept on screen: the button shows
// what the controller holds.
void TestZR5410FblV50GovernorView::refusedWriteShowsTheDevicesValue()
{
    GovernorRig *r = rig();
    QVERIFY(r);
    r->bench.device.setRefusedIds({3001});
    QSignalSpy refused(r->app.data(), &VelkorDevice::writeRefused);
    auto *divider = r->widget<TQAppButton>("ab_setup_signalDivider");
    QCOMPARE(divider->getValue(), 3);
    step(divider);
    QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(divider->getValue(), 3, 20000);
    QVERIFY(r->flush());
    QCOMPARE(r->bench.device.parameter(3001).value, 3);
    QCOMPARE(r->held(3001), 3);
}

// A definition whose minimum lies above its maximum holds no range: the
// button keeps the bounds it had and nothing is written.
void TestZR5410FblV50GovernorView::inconsistentDefinitionIsIgnored()
{
    GovernorRig *r = rig();
    QVERIFY(r);
    auto *fast = r->widget<TQAppButton>("ab_setup_fastRampUp");
    QCOMPARE(fast->property("value_min").toInt(), 10);
    QCOMPARE(fast->property("value_max").toInt(), 100);
    QVERIFY(report(*r, 3021, 25, 100, 10));
    QVERIFY(r->flush());
    QCOMPARE(fast->property("value_min").toInt(), 10);
    QCOMPARE(fast->property("value_max").toInt(), 100);
    QCOMPARE(fast->getValue(), 25);
    QVERIFY(r->writes().isEmpty());
    addGovernorParameters(r->bench.device);
    QVERIFY(report(*r, 3021, 25, 10, 100));
}

// Two steps: Next and Previous ask the window for the neighbour step;
// update() shows it and says which buttons apply.
void TestZR5410FblV50GovernorView::steps()
{
    GovernorRig *r = rig();
    QVERIFY(r);
    QCOMPARE(r->page->menuLayers->rowCount(), 2);
    QSignalSpy layer(r->page.data(), &VelkorView::menuLayerUpdated);
    QSignalSpy next(r->page.data(), &VelkorView::nextButtonVisible);
    QSignalSpy previous(r->page.data(), &VelkorView::previousButtonVisible);
    r->page->previousStep();
    QVERIFY(layer.isEmpty());
    r->page->nextStep();
    QCOMPARE(layer.count(), 1);
    QCOMPARE(layer.first().first().toInt(), 1);
    r->page->update(QVariant(1));
    QCOMPARE(r->widget<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(next.last().first().toBool(), false);
    QCOMPARE(previous.last().first().toBool(), true);
    r->page->nextStep();
    QCOMPARE(layer.count(), 1);
    r->page->update(QVariant(7));
    QCOMPARE(r->widget<QStackedWidget>("stackedWidget")->currentIndex(), 1);
}

VELKOR_TEST_MAIN(TestZR5410FblV50GovernorView)
#include "tst_zr5410fblv50governorview.moc"
