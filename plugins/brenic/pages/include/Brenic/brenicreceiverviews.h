#pragma once

#include <Brenic/brenic_global.h>

#include <Tarvo/tarvofblv53receiverpage.h>
#include <Tarvo/tarvoportsreceiverpage.h>

class Brenicv50App;
class QAbstractButton;

namespace Ui {
class Brenicv54ReceiverSetupWidget;
class Brenicv56ReceiverSetupWidget;
class Brenicv57ReceiverSetupWidget;
}

// The "Control setup" pages of the square generation, one per firmware
// line. Each runs the receiver setup in the controller's own receiver menu
// with the Tarvo receiver walk (TarvoReceiverWalk): the scan of the
// receiver type (point 0), the default function order or the assignment of
// each function by its stick (points 1 to 9), the telemetry steps and the
// throttle failsafe (point 13); outside these steps the first page shows
// the receiver type, the telemetry devices, the failsafe position and the
// channel of each function as the controller reports them. The pages give
// the walk their widgets and their tables; what the walk and the shared
// Tarvo steps do is theirs. Leaving a page while it holds the controller in
// a menu point (hidden, taken out of the window, another page opened) takes
// the controller out of the menu and the page back to its first page.
//
// The form connects every slot below by name; the capacity correction
// (5010) and the 5.4 page's ESC type (5000) are bound to their parameters
// (VelkorParameterBinding), each slot handing the user's change on.

// Firmware 5.7 and 5.8, and the demo device: the telemetry output on the
// SYS port (point 11) and the telemetry input on the IO2 port (point 12),
// both in TelemetryInput (5000), as TarvoPortsReceiverPage leads them. The
// receiver type is the low byte of RXType; the Graupner HOTT output is
// offered with an SRXL receiver only, and a HOTT output opens the IO2
// port.
class BRENIC_EXPORT Brenicv57ReceiverView : public TarvoPortsReceiverPage
{
    Q_OBJECT
public:
    explicit Brenicv57ReceiverView(Brenicv50App *device);
    ~Brenicv57ReceiverView() override;

private slots:
    void on_pb_skip_telemetry_in_clicked();
    void on_pb_skip_telemetry_out_clicked();
    void on_pb_go_telemetry_in_clicked();
    void on_pb_go_telemetry_out_clicked();
    void on_pb_yesUseDefault_clicked();
    void on_btngrp_telemetry_in_buttonClicked(QAbstractButton *btn);
    void on_btngrp_telemetry_out_buttonClicked(QAbstractButton *btn);
    void enableFrames(bool Enable);
    void updateTelemetryLabel(int value);
    void on_ab_telemetry_ampgain_valueChanged(int value);

private:
    enum Enables { HottOut = OwnEnables };

    void applyReceiverType(int enables);

    Q_DISABLE_COPY(Brenicv57ReceiverView)
    Ui::Brenicv57ReceiverSetupWidget *ui;
};

// Firmware 5.6: the 5.7 page with the "Signal input" and "Signal output"
// sections, fewer receiver types and telemetry devices, the receiver type
// taken from the whole of RXType.
class BRENIC_EXPORT Brenicv56ReceiverView : public TarvoPortsReceiverPage
{
    Q_OBJECT
public:
    explicit Brenicv56ReceiverView(Brenicv50App *device);
    ~Brenicv56ReceiverView() override;

private slots:
    void on_pb_skip_telemetry_in_clicked();
    void on_pb_skip_telemetry_out_clicked();
    void on_pb_go_telemetry_in_clicked();
    void on_pb_go_telemetry_out_clicked();
    void on_pb_yesUseDefault_clicked();
    void on_btngrp_telemetry_in_buttonClicked(QAbstractButton *btn);
    void on_btngrp_telemetry_out_buttonClicked(QAbstractButton *btn);
    void enableFrames(bool Enable);
    void updateTelemetryLabel(int value);
    void on_ab_telemetry_ampgain_valueChanged(int value);

private:
    Q_DISABLE_COPY(Brenicv56ReceiverView)
    Ui::Brenicv56ReceiverSetupWidget *ui;
};

// Firmware 5.4 and 5.5: one telemetry step, the ESC type (the whole of
// TelemetryInput, 5000) at point 12, on the way from the function
// assignment to the failsafe. The receiver types with telemetry open it
// whatever the features say; its button then finds out. Governor and
// attitude control that the device lacks read "n.A."; setting or skipping
// the failsafe returns to the device's overview page.
class BRENIC_EXPORT Brenicv54ReceiverView : public TarvoFblv53ReceiverPage
{
    Q_OBJECT
public:
    explicit Brenicv54ReceiverView(Brenicv50App *device);
    ~Brenicv54ReceiverView() override;

protected:
    void showOwnValue(ushort id, int value) override;

private slots:
    void on_pb_skip_telemetry_clicked();
    void on_pb_telemetry_clicked();
    void on_pb_yesUseDefault_clicked();
    void on_btngrp_telemetry_buttonClicked(QAbstractButton *btn);
    void enableFrames(bool Enable);
    void updateTelemetryLabel(int value);
    void on_ab_telemetry_ampgain_valueChanged(int value);

private:
    enum Enables { TelemetryType = 0x1 };

    void applyReceiverType(int enables);

    Q_DISABLE_COPY(Brenicv54ReceiverView)
    Ui::Brenicv54ReceiverSetupWidget *ui;
};
