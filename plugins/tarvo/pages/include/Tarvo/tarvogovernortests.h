#pragma once

#include <Tarvo/tarvo_global.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;
class TarvoFblv50App;
class VelkorView;

// The governor's four live tests, run inside the controller's setup menu
// (menu type 2): the speed-sensor test (point 14), the motor-off/idle and
// full-throttle positions (15, 16) and the transmitter test (17). The
// governor pages of every family that speaks the Tarvo protocol share it;
// each page gives its own widgets and its own translated texts.
//
// A test button starts its test (enter request for its point; the other
// tests' frames are disabled; blockCurrentView(true)) and, pressed again,
// stops it (exit request, two for the throttle and transmitter tests;
// frames enabled again; blockCurrentView(false)). A running test also ends
// when the page is hidden (also when its window closes), when the page
// loses the focus flag and on reset(): the controller must not stay in a
// setup point where the motor may run. Nothing is sent from a destructor,
// where the device may already be gone.
//
// Readings arrive as menu status records (showStatus); a record for any of
// the four points updates that test's display, whoever started the test.
// A reading is taken only from bytes the record holds.
//
// The page keeps the helper as a member (never a child object), so it is
// gone before the page's widgets are torn down, and passes its texts
// through its own tr(), so each family's catalogue holds its own entries:
//
//     TarvoFblv52GovernorView::TarvoFblv52GovernorView(TarvoFblv50App *app)
//         : VelkorView(app)
//         , m_tests(this, app, {tr("Activate"), tr("Exit"), tr("Adjust"), tr("Done"),
//                               tr("no signal"), tr("invalid"), tr("rpm"), tr("Governor off")})
//     {
//         ui->setupUi(this);
//         m_tests.addTest(TarvoGovernorTests::SensorTest,
//                         {ui->pb_setup_activateSensorTest, ui->frm_setupSensorTest,
//                          ui->frame_sensor_test, ui->lbl_setup_sensorTest_value});
//         ...
//     }
class TARVO_EXPORT TarvoGovernorTests : public QObject
{
    Q_OBJECT
public:
    static constexpr quint8 SetupMenu = 2;
    enum Point : quint8 {
        SensorTest = 14,
        MotorOffPosition = 15,
        FullThrottlePosition = 16,
        TransmitterTest = 17
    };

    // Style sheets of the value frames and labels.
    static const char IdleFrame[];
    static const char BlueFrame[];
    static const char RedFrame[];
    static const char VioletFrame[];
    static const char RunningLabel[];
    static const char IdleLabel[];

    // What the page shows, translated in the page's own context. "OK" and
    // "Autorotation" are shown as they are.
    struct Texts
    {
        QString activate;
        QString exit;
        QString adjust;
        QString done;
        QString noSignal;
        QString invalid;
        QString rpm;
        QString governorOff;
    };

    // One test's widgets: its button, the frame left enabled while it runs,
    // and the frame and label that show its reading.
    struct Widgets
    {
        QAbstractButton *button = nullptr;
        QWidget *frame = nullptr;
        QWidget *valueFrame = nullptr;
        QLabel *valueLabel = nullptr;
    };

    TarvoGovernorTests(VelkorView *page, TarvoFblv50App *device, const Texts &texts);
    ~TarvoGovernorTests() override;

    // Takes over the button's clicks. The test's frame is one of the
    // frames a running test disables.
    void addTest(Point point, const Widgets &widgets);
    // Further frames disabled while any test runs (the gear ratio on the
    // 5.1 page).
    void addLockedFrame(QWidget *frame);

    bool isRunning() const;
    // The point of the running test, or of the test that ran last; 0
    // before the first.
    quint8 runningPoint() const;

public slots:
    // Starts the test of the point, or stops it when it is the one running.
    void toggle(quint8 point);
    // Ends the running test, if any.
    void stop();
    // The page's init(): ends a running test and shows all four idle.
    void reset();
    void showStatus(const QByteArray &status);
    // Whether the governor is on (parameter 3000 not 0): the test buttons
    // are enabled only then, except that a running test's own button stays
    // enabled, so that it can always be stopped.
    void setTestsAllowed(bool allowed);

private:
    struct Test
    {
        QPointer<QAbstractButton> button;
        QPointer<QWidget> frame;
        QPointer<QWidget> valueFrame;
        QPointer<QLabel> valueLabel;
        quint8 point = 0;
    };

    void start(quint8 point);
    void showIdle(const Test &test);
    void enableFrames(bool enable);
    void applyButtonStates();
    // The reading's text (a null text keeps the label's) and frame colour.
    static void show(const Test &test, const QString &text, const char *frameStyle);
    QString idleText(quint8 point) const;
    QString runningText(quint8 point) const;

    Q_DISABLE_COPY(TarvoGovernorTests)
    QPointer<VelkorView> m_page;
    QPointer<TarvoFblv50App> m_device;
    Texts m_texts;
    QMap<quint8, Test> m_tests;
    QList<QPointer<QWidget>> m_lockedFrames;
    // Menu type 0: no test runs; the point is kept after a stop.
    quint8 m_runningType = 0;
    quint8 m_runningPoint = 0;
    bool m_allowed = true;
};
