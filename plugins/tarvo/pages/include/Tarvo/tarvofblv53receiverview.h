#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvoreceiverwalk.h>

#include <Velkor/velkorview.h>

#include <QPointer>

class QEvent;
class QResizeEvent;
class TarvoFblv50App;
class VelkorParameterBinding;

namespace Ui {
class TarvoFblv53ReceiverSetupWidget;
}

// The "Control setup" page of firmware 5.3.101 to 5.5: the receiver scan
// and the function assignment (TarvoReceiverWalk) as on 5.7, then one
// telemetry step, the ESC type (TelemetryInput 5000, one value) with the
// capacity correction (5010), both bound to their widgets, at menu point
// 12, and the throttle failsafe at 13. Setting or skipping the failsafe
// returns to the device's overview page. The telemetry button follows the
// device's features ("featureString") and the receiver type; the later
// of the two wins.
class TARVO_EXPORT TarvoFblv53ReceiverView : public VelkorView
{
    Q_OBJECT
public:
    explicit TarvoFblv53ReceiverView(TarvoFblv50App *device);
    ~TarvoFblv53ReceiverView() override;

    const TarvoReceiverWalk &walk() const;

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
    void updateProperty(const QString &text);
    void on_pb_teachFailsafe_clicked();
    void on_pb_cancelFailsafe_clicked();
    void on_pb_setFailsafe_clicked();
    void on_pb_skip_telemetry_clicked();
    void on_pb_telemetry_clicked();
    void on_pb_failsafe_clicked();
    void on_pb_scanInputType_clicked();
    void on_pb_yesUseDefault_clicked();
    void on_pb_noAssignManually_clicked();
    void on_pb_aux_clicked();
    void on_pb_governor_clicked();
    void on_pb_attitudeControl_clicked();
    void updateRxLabel(int value);
    void updateTelemetryLabel(int value);
    void reloadData();

private:
    // The receiver types that carry telemetry (TarvoReceiverWalk's
    // ReceiverType::enables).
    enum Enables { TelemetryType = 0x1 };

    void applyReceiverType(int enables);
    void openTelemetryOrFailsafe();
    void showOverview();
    bool hasFeature(quint16 mask) const;

    Q_DISABLE_COPY(TarvoFblv53ReceiverView)
    Ui::TarvoFblv53ReceiverSetupWidget *ui;
    QPointer<TarvoFblv50App> m_app;
    VelkorParameterBinding *m_binding;
    TarvoReceiverWalk m_walk;
};
