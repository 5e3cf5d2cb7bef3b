#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvofblv53receiverpage.h>

#include <QList>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QStackedWidget;

// What the "Control setup" pages with two telemetry steps share, whatever
// their forms call them: the output on the system port or line (menu point
// 11) and the telemetry input, the ESC type with the capacity correction
// (point 12). In the setup sequence the output step leads to the input
// step and that one to the throttle failsafe, the controller staying in
// its menu; opened alone from the overview, each step's "Done" returns to
// the overview and leaves the menu.
//
// TelemetryInput (5000) holds both choices in one value: the ESC type in
// its low byte, the output device in its high byte. A click in either
// group writes both, the other byte as the controller last reported it
// (the other group's checked button may be stale: a value without a
// button leaves the old one checked); before the controller has reported
// the value nothing is written and the value is read again.
//
// The page gives its widgets and its device tables (setPorts()), says
// what each receiver type opens (ReceiverType::enables with OpensInput
// and OpensOutput, and bits of its own above them, which applyPorts()
// hands back), and binds its slots to the steps below.
class TARVO_EXPORT TarvoPortsReceiverPage : public TarvoFblv53ReceiverPage
{
    Q_OBJECT
public:
    // How the telemetry steps were entered.
    enum TelemetryEntry : quint16 { InSequence = 0, SystemPortAlone = 1, TelemetryAlone = 2 };
    // What a receiver type, or an output device (TelemetryDevice::enables),
    // opens on the overview. Pages add bits of their own from OwnEnables.
    enum PortEnables { OpensInput = 0x1, OpensOutput = 0x2, OwnEnables = 0x4 };

    // The page's widgets of the two steps and its device tables.
    struct Ports
    {
        QStackedWidget *teachFunctions = nullptr;
        QWidget *outputStep = nullptr;
        QWidget *inputStep = nullptr;
        QAbstractButton *openInput = nullptr;
        QAbstractButton *openOutput = nullptr;
        QAbstractButton *failsafe = nullptr;
        QButtonGroup *inputGroup = nullptr;
        QButtonGroup *outputGroup = nullptr;
        QLabel *inputLabel = nullptr;
        QLabel *outputLabel = nullptr;
        QWidget *inputFrame = nullptr;
        QWidget *outputFrame = nullptr;
        QList<TarvoReceiverWalk::TelemetryDevice> inputs;
        QList<TarvoReceiverWalk::TelemetryDevice> outputs;
    };

    ~TarvoPortsReceiverPage() override;

    quint16 telemetryEntry() const;

protected:
    TarvoPortsReceiverPage(TarvoFblv50App *device, const TarvoReceiverWalk::Texts &texts,
                           VelkorParameterBinding::Wiring wiring
                           = VelkorParameterBinding::ConnectSignals);

    // Once, after the form is built and bound (bindForm()).
    void setPorts(const Ports &ports);

    void showOverview() override;
    void showOwnValue(ushort id, int value) override;

    // The overview's buttons after a receiver type was shown: the ports
    // open only while no scan runs and with the telemetry feature, the
    // failsafe while no scan runs and the receiver has a channel map.
    // Returns whether the ports may open at all (the page's own bits of
    // enables follow that).
    bool applyPorts(int enables);

    // "Use default" after the scan: the output step when the receiver type
    // opened it, else the input step when it opened that, else the
    // failsafe question.
    void useDefaultOrder();
    // A step alone from the overview, or, without the telemetry feature,
    // both port buttons disabled.
    void openAlone(TelemetryEntry entry);
    // "Done" of the output step and of the input step.
    void outputDone();
    void inputDone();
    // A click in the input (shift 0) or output (shift 8) group.
    void writeTelemetry(QAbstractButton *button, int shift);
    // The labels of both ports from a value of 5000: "-" on white without
    // the telemetry feature or for a device the tables lack.
    void showTelemetry(int value);

private:
    void finishAssignment();
    // "Done" of a step opened alone: back to the overview, out of the
    // menu; false in the setup sequence.
    bool closeAlone();

    Q_DISABLE_COPY(TarvoPortsReceiverPage)
    Ports m_ports;
    quint16 m_telemetryEntry = InSequence;
    bool m_telemetryKnown = false;
    int m_telemetry = 0;
};
