#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvofblv53receiverpage.h>

class TarvoFblv50App;

namespace Ui {
class TarvoFblv53ReceiverSetupWidget;
}

// The "Control setup" page of firmware 5.3.101 to 5.5: the receiver scan
// and the function assignment (TarvoReceiverWalk) as on 5.7, then one
// telemetry step, the ESC type (TelemetryInput 5000, one value, bound to
// its radio buttons) with the capacity correction, at menu point 12, and
// the throttle failsafe at 13. Setting or skipping the failsafe returns to
// the device's overview page. The telemetry button follows the device's
// features ("featureString") and the receiver type; the later of the two
// wins.
class TARVO_EXPORT TarvoFblv53ReceiverView : public TarvoFblv53ReceiverPage
{
    Q_OBJECT
public:
    explicit TarvoFblv53ReceiverView(TarvoFblv50App *device);
    ~TarvoFblv53ReceiverView() override;

protected:
    void showOwnValue(ushort id, int value) override;

private slots:
    void updateProperty(const QString &text);
    void on_pb_skip_telemetry_clicked();
    void on_pb_telemetry_clicked();
    void on_pb_yesUseDefault_clicked();
    void updateTelemetryLabel(int value);

private:
    // The receiver types that carry telemetry (TarvoReceiverWalk's
    // ReceiverType::enables).
    enum Enables { TelemetryType = 0x1 };

    void applyReceiverType(int enables);

    Q_DISABLE_COPY(TarvoFblv53ReceiverView)
    Ui::TarvoFblv53ReceiverSetupWidget *ui;
};
