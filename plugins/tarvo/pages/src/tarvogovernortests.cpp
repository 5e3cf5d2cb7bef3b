/*
 * Runs the throttle, sensor and transmitter tests of the controller's setup menu from the buttons
 * of a page, one point at a time. A click reaches toggle(), which ends a running test and starts
 * the clicked one unless that was the one running. start() and stop() send the controller into and
 * out of the point, lock or free the page's frames and block or release the view. Meanwhile the
 * controller's records come in through showStatus(), which paints them into the widgets of the
 * point they name. m_runningType says whether a test runs; m_runningPoint outlives the test and
 * means little without it.
 */
#include <Tarvo/tarvogovernortests.h>

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvomenustatus.h>

#include <Velkor/velkorview.h>

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

const char TarvoGovernorTests::IdleFrame[] = "background-color: rgb(255, 255, 255);";
const char TarvoGovernorTests::BlueFrame[] = "background-color: rgb(80, 100, 255)";
const char TarvoGovernorTests::RedFrame[] = "background-color: rgb(255, 100, 80)";
const char TarvoGovernorTests::VioletFrame[] = "background-color: rgb(200, 100, 255)";
const char TarvoGovernorTests::RunningLabel[] = "color: rgb(0, 0, 0);";
const char TarvoGovernorTests::IdleLabel[] = "color: rgb(200, 200, 200);";

namespace {

// The states a test reports in byte 3 of its record.
enum TestState : quint8 { StateGood = 1, StateBad = 2, StateAutorotation = 3 };

// These two points carry the adjust and done texts on their buttons and keep their last reading
// when idle; the others carry activate and exit and are cleared.
bool adjusts(quint8 point)
{
    return point == TarvoGovernorTests::MotorOffPosition
           || point == TarvoGovernorTests::FullThrottlePosition;
}

// The controller leaves the throttle and transmitter points only on the
// second exit request; the sensor test on the first.
int exitRequests(quint8 point)
{
    return point == TarvoGovernorTests::SensorTest ? 1 : 2;
}

} // namespace

TarvoGovernorTests::TarvoGovernorTests(VelkorView *page, TarvoFblv50App *device,
                                       const Texts &texts)
    : QObject(nullptr)
    , m_page(page)
    , m_device(device)
    , m_texts(texts)
{
    // Leaving the view ends a running test, which takes the controller out of its point.
    if (page)
        connect(page, &VelkorView::leavingView, this, &TarvoGovernorTests::stop);
}

TarvoGovernorTests::~TarvoGovernorTests() = default;

// Registers a point with its widgets, each of which may be null and is checked before use. The
// test's own frame joins the locked ones, so start() has to enable it again after disabling them
// all.
void TarvoGovernorTests::addTest(Point point, const Widgets &widgets)
{
    Test test;
    test.button = widgets.button;
    test.frame = widgets.frame;
    test.valueFrame = widgets.valueFrame;
    test.valueLabel = widgets.valueLabel;
    test.point = point;
    m_tests.insert(point, test);
    if (widgets.frame)
        m_lockedFrames.append(widgets.frame);
    if (widgets.button)
        connect(widgets.button, &QAbstractButton::clicked, this, [this, point] { toggle(point); });
}

void TarvoGovernorTests::addLockedFrame(QWidget *frame)
{
    if (frame)
        m_lockedFrames.append(frame);
}

bool TarvoGovernorTests::isRunning() const
{
    // stop() writes 0 here to say that no test runs.
    return m_runningType == SetupMenu;
}

quint8 TarvoGovernorTests::runningPoint() const
{
    return m_runningPoint;
}

QString TarvoGovernorTests::idleText(quint8 point) const
{
    return adjusts(point) ? m_texts.adjust : m_texts.activate;
}

QString TarvoGovernorTests::runningText(quint8 point) const
{
    return adjusts(point) ? m_texts.done : m_texts.exit;
}

// A click on the running test only ends it; a click on another one ends that test and then starts
// its own. stop() does nothing if no test runs, so it can be called in either case.
void TarvoGovernorTests::toggle(quint8 point)
{
    if (!m_tests.contains(point))
        return;
    if (isRunning() && m_runningPoint == point) {
        stop();
        return;
    }
    // Only one point of the menu at a time: a test started while another
    // runs (the page's frames normally prevent it) takes the controller out
    // of the other point first.
    stop();
    start(point);
}

void TarvoGovernorTests::start(quint8 point)
{
    const Test test = m_tests.value(point);
    if (m_device)
        m_device->sendEnterMenu(TarvoFblv50App::MenuPoint(SetupMenu, point));
    // Set before applyButtonStates() below, which uses both to keep the running test's button
    // enabled when tests are not allowed.
    m_runningType = SetupMenu;
    m_runningPoint = point;
    if (test.button)
        test.button->setText(runningText(point));
    // The order matters: the test's own frame is in the locked list as well, and enabling it first
    // would leave it disabled.
    enableFrames(false);
    if (test.frame)
        test.frame->setEnabled(true);
    if (test.valueLabel)
        test.valueLabel->setStyleSheet(QLatin1String(RunningLabel));
    applyButtonStates();
    if (m_page)
        emit m_page->blockCurrentView(true);
}

// Ends the running test and puts its widgets back to idle. Without a running test it sends
// nothing, so leaving the view, toggle() and reset() can all call it freely.
void TarvoGovernorTests::stop()
{
    if (!isRunning())
        return;
    // Cleared first: whatever the signals below set off finds no test.
    m_runningType = 0;
    // Copied before any signal goes out, as a slot that started another test would overwrite
    // m_runningPoint.
    const quint8 point = m_runningPoint;
    const Test test = m_tests.value(point);
    if (m_device)
        m_device->sendExitMenu();
    enableFrames(true);
    if (test.button)
        test.button->setText(idleText(point));
    if (test.valueLabel && point != MotorOffPosition && point != FullThrottlePosition)
        test.valueLabel->clear();
    if (test.valueFrame)
        test.valueFrame->setStyleSheet(QLatin1String(IdleFrame));
    if (test.valueLabel)
        test.valueLabel->setStyleSheet(QLatin1String(IdleLabel));
    applyButtonStates();
    if (m_page)
        emit m_page->blockCurrentView(false);
    // One exit request went out above, so the loop sends the rest: none for the sensor test (1 < 1
    // fails), one more for the other points (1 < 2).
    for (int i = 1; i < exitRequests(point); ++i) {
        if (m_device)
            m_device->sendExitMenu();
    }
}

// stop() restores just the running test's widgets, hence the loop over each test after it.
void TarvoGovernorTests::reset()
{
    stop();
    m_runningPoint = 0;
    for (const Test &test : qAsConst(m_tests))
        showIdle(test);
}

void TarvoGovernorTests::showIdle(const Test &test)
{
    if (test.button)
        test.button->setText(idleText(test.point));
    if (test.valueLabel) {
        // The throttle positions keep the last reading, greyed.
        if (adjusts(test.point))
            test.valueLabel->setStyleSheet(QLatin1String(IdleLabel));
        else
            test.valueLabel->clear();
    }
    if (test.valueFrame)
        test.valueFrame->setStyleSheet(QLatin1String(IdleFrame));
}

void TarvoGovernorTests::enableFrames(bool enable)
{
    // A deleted frame leaves a null QPointer in the list, which is passed over.
    for (const QPointer<QWidget> &frame : qAsConst(m_lockedFrames)) {
        if (frame)
            frame->setEnabled(enable);
    }
}

// Withdrawing the permission does not end a running test.
void TarvoGovernorTests::setTestsAllowed(bool allowed)
{
    m_allowed = allowed;
    applyButtonStates();
}

void TarvoGovernorTests::applyButtonStates()
{
    for (const Test &test : qAsConst(m_tests)) {
        // The running test's button stays enabled without permission, so that the user can still
        // end the test with it.
        if (test.button)
            test.button->setEnabled(m_allowed || (isRunning() && test.point == m_runningPoint));
    }
}

// A null text leaves the label as it was and changes just the frame; an empty text that is not
// null would clear the label.
void TarvoGovernorTests::show(const Test &test, const QString &text, const char *frameStyle)
{
    if (test.valueLabel && !text.isNull())
        test.valueLabel->setText(text);
    if (test.valueFrame)
        test.valueFrame->setStyleSheet(QLatin1String(frameStyle));
}

void TarvoGovernorTests::showStatus(const QByteArray &status)
{
    // Dropped are records of two bytes or fewer, those of another menu and those for a point that
    // was not registered.
    const TarvoMenuStatus record(status);
    if (record.size() <= 2 || record.menuType() != SetupMenu)
        return;
    const auto found = m_tests.constFind(record.menuPoint());
    if (found == m_tests.constEnd())
        return;
    const Test &test = *found;
    // A record of three bytes has no state: it reads as 0.
    const quint8 state = record.pointState();
    constexpr int reading = TarvoMenuStatus::ReadingIndex;
    switch (test.point) {
    case SensorTest:
        // A bad sensor shows its 32-bit reading. If the record lacks those four bytes, the null
        // string keeps the label's old text and the frame alone turns red.
        if (state == StateGood)
            show(test, QStringLiteral("OK"), BlueFrame);
        else if (state == StateBad)
            show(test,
                 record.has(reading, 4) ? QString::number(record.int32At(reading)) : QString(),
                 RedFrame);
        else
            show(test, m_texts.noSignal, IdleFrame);
        break;
    case MotorOffPosition:
    case FullThrottlePosition: {
        // A record without the reading reads as 0, as the controller sends
        // it before it has one.
        const int value = record.has(reading, 2) ? record.int16At(reading) : 0;
        if (state == StateGood)
            show(test, QString::number(value), BlueFrame);
        else if (state == StateBad)
            show(test, m_texts.invalid, RedFrame);
        else
            show(test, QString::number(value), IdleFrame);
        break;
    }
    case TransmitterTest: {
        // A signed 16-bit speed followed by the unit text, so 1500 gives "1500" and then
        // m_texts.rpm. Without the two bytes the string is null and show() changes the colour
        // only.
        const QString rpm = record.has(reading, 2)
                                ? QString::number(record.int16At(reading)) + m_texts.rpm
                                : QString();
        if (state == StateGood)
            show(test, rpm, BlueFrame);
        else if (state == StateBad)
            show(test, rpm, RedFrame);
        else if (state == StateAutorotation)
            show(test, QStringLiteral("Autorotation"), VioletFrame);
        else
            show(test, m_texts.governorOff, IdleFrame);
        break;
    }
    default:
        break;
    }
}
