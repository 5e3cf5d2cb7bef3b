#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvoreceiverwalk.h>

#include <Velkor/velkorview.h>

#include <QPointer>

class QAbstractButton;
class QEvent;
class QResizeEvent;
class TarvoFblv50App;
class VelkorParameterBinding;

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
// three also opens alone from the overview.
//
// TelemetryInput (5000) holds two choices in one value: the ESC type in its
// low byte, the system-port device in its high byte. A click on either
// group writes both, the other byte as the controller last reported it
// (the other group's checked button may be stale: a value without a
// button leaves the old one checked); before the controller has reported
// the value nothing is written and the value is read again. The capacity
// correction (5010) is bound to its value button.
class TARVO_EXPORT Tarvov57ReceiverView : public VelkorView
{
    Q_OBJECT
public:
    // How the telemetry steps were entered.
    enum TelemetryEntry : quint16 { InSequence = 0, SystemPortAlone = 1, TelemetryAlone = 2 };

    explicit Tarvov57ReceiverView(TarvoFblv50App *device);
    ~Tarvov57ReceiverView() override;

    const TarvoReceiverWalk &walk() const;
    quint16 telemetryEntry() const;

    using VelkorView::update;

public slots:
    void init() override;
    void update(const QVariant &data) override;
    void updateMenuStatus(const QByteArray &status) override;
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_pb_teachFailsafe_clicked();
    void on_pb_cancelFailsafe_clicked();
    void on_pb_setFailsafe_clicked();
    void on_pb_skip_telemetry_in_clicked();
    void on_pb_skip_telemetry_out_clicked();
    void on_pb_go_telemetry_in_clicked();
    void on_pb_go_telemetry_out_clicked();
    void on_pb_failsafe_clicked();
    void on_pb_scanInputType_clicked();
    void on_pb_yesUseDefault_clicked();
    void on_pb_noAssignManually_clicked();
    void on_pb_aux_clicked();
    void on_pb_governor_clicked();
    void on_pb_attitudeControl_clicked();
    void on_btngrp_telemetry_buttonClicked(QAbstractButton *btn);
    void on_btngrp_sysport_buttonClicked(QAbstractButton *btn);
    void updateRxLabel(int value);
    void updateTelemetryLabel(int value);
    void reloadData();

private:
    // What a receiver type opens on the overview (TarvoReceiverWalk's
    // ReceiverType::enables).
    enum Enables { TelemetryIn = 0x1, Sbus2Out = 0x2, HottOut = 0x4 };

    void applyReceiverType(int enables);
    void finishAssignment();
    void showOverview();
    // Writes 5000 with one byte from a click and the other as reported.
    void writeTelemetry(QAbstractButton *button, int shift);
    bool hasFeature(quint16 mask) const;

    Q_DISABLE_COPY(Tarvov57ReceiverView)
    Ui::Tarvo57ReceiverSetupWidget *ui;
    // The device owns the page; a page handed out of a window may outlive it.
    QPointer<TarvoFblv50App> m_app;
    VelkorParameterBinding *m_binding;
    // A member, not a child: it goes before the page's widgets do.
    TarvoReceiverWalk m_walk;
    quint16 m_telemetryEntry = InSequence;
    bool m_telemetryKnown = false;
    int m_telemetry = 0;
};
