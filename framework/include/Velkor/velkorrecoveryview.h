#pragma once

#include <Velkor/velkorview.h>

namespace Ui {
class VelkorRecoveryView;
}

// The page of a controller found waiting in its bootloader: it explains the
// situation and offers one button, "Start recovery", which shows the
// waiting page and asks the device to flash its built-in firmware image
// (startRecoveryUpdate(), which the device connects). When the device
// reports that the recovery could not start or failed (progress 999), the
// page shows its first page again, so the user can try once more.
class VELKOR_EXPORT VelkorRecoveryView : public VelkorView
{
    Q_OBJECT
public:
    explicit VelkorRecoveryView(VelkorDevice *device);
    ~VelkorRecoveryView() override;

    // Whether the waiting page shows.
    bool isWaiting() const;

public slots:
    void on_pb_startRecovery_clicked();
    void updateProgress(int progress);

signals:
    void startRecoveryUpdate();

private:
    Q_DISABLE_COPY(VelkorRecoveryView)
    Ui::VelkorRecoveryView *ui;
};
