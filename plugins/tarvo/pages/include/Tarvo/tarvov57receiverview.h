#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvofblv53receiverpage.h>

class QAbstractButton;
class TarvoFblv50App;

namespace Ui {
class Tarvo57ReceiverSetupWidget;
}

// The "Control setup" page of firmware 5.7 and 5.8 (and of the demo
// device). Its overview shows the receiver type, the telemetry input and
// the system-port output, the channel of each control function and the
// throttle failsafe position; from there the user scans the receiver,
// keeps the default function order or teaches each function by its stick
// (TarvoReceiverWalk), then sets up the system port (menu point 11), the
// telemetry input (12) and the throttle failsafe (13). Each of the last
// three also opens alone from the overview; the system port and the
// telemetry input then return to the overview and leave the menu.
//
// TelemetryInput (5000) holds two choices in one value: the ESC type in its
// low byte, the system-port device in its high byte. A click on either
// group writes both, the other byte as the controller last reported it
// (the other group's checked button may be stale: a value without a
// button leaves the old one checked); before the controller has reported
// the value nothing is written and the value is read again.
class TARVO_EXPORT Tarvov57ReceiverView : public TarvoFblv53ReceiverPage
{
    Q_OBJECT
public:
    // How the telemetry steps were entered.
    enum TelemetryEntry : quint16 { InSequence = 0, SystemPortAlone = 1, TelemetryAlone = 2 };

    explicit Tarvov57ReceiverView(TarvoFblv50App *device);
    ~Tarvov57ReceiverView() override;

    quint16 telemetryEntry() const;

protected:
    void showOwnValue(ushort id, int value) override;
    void showOverview() override;

private slots:
    void on_pb_skip_telemetry_in_clicked();
    void on_pb_skip_telemetry_out_clicked();
    void on_pb_go_telemetry_in_clicked();
    void on_pb_go_telemetry_out_clicked();
    void on_pb_yesUseDefault_clicked();
    void on_btngrp_telemetry_buttonClicked(QAbstractButton *btn);
    void on_btngrp_sysport_buttonClicked(QAbstractButton *btn);
    void updateTelemetryLabel(int value);

private:
    // What a receiver type opens on the overview (TarvoReceiverWalk's
    // ReceiverType::enables).
    enum Enables { TelemetryIn = 0x1, Sbus2Out = 0x2, HottOut = 0x4 };

    void applyReceiverType(int enables);
    void finishAssignment();
    // A telemetry step alone from the overview, or nothing without the
    // telemetry feature.
    void openAlone(TelemetryEntry entry);
    // "Done" of a telemetry step alone: back to the overview, out of the
    // menu; false in the setup sequence.
    bool closeAlone();
    // Writes 5000 with one byte from a click and the other as reported.
    void writeTelemetry(QAbstractButton *button, int shift);

    Q_DISABLE_COPY(Tarvov57ReceiverView)
    Ui::Tarvo57ReceiverSetupWidget *ui;
    quint16 m_telemetryEntry = InSequence;
    bool m_telemetryKnown = false;
    int m_telemetry = 0;
};
