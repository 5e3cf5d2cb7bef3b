#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvoportsreceiverpage.h>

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
// telemetry input (12) and the throttle failsafe (13), as
// TarvoPortsReceiverPage leads them. The SBUS2 and HOTT outputs are offered
// only for the receiver types that carry them.
class TARVO_EXPORT Tarvov57ReceiverView : public TarvoPortsReceiverPage
{
    Q_OBJECT
public:
    explicit Tarvov57ReceiverView(TarvoFblv50App *device);
    ~Tarvov57ReceiverView() override;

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
    // The system-port options a receiver type opens, beside the ports.
    enum Enables { Sbus2Out = OwnEnables, HottOut = OwnEnables << 1 };

    void applyReceiverType(int enables);

    Q_DISABLE_COPY(Tarvov57ReceiverView)
    Ui::Tarvo57ReceiverSetupWidget *ui;
};
