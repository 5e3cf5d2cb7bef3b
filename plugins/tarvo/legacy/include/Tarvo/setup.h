#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvomenupoints.h>

#include <Velkor/velkorview.h>

#include <memory>

class TarvoFblApp;
class QTimer;

namespace Ui {
class SetupWidget;
}

// "Setup menu": the older firmware's setup menu, points A to N, as the
// device shows them with its status LED. Points the page can set are combo
// boxes of the device's presets; B, C and D take custom values, H a custom
// swashplate mixer; E, G, J, K and L can only be set on the device.
//
// The rudder servo's center pulse (148, 149) and frequency (146, 147) are
// written only together with a check that the frame still fits the pulse:
// a frequency too fast for it is lowered (custom to the limit, a preset to
// 50 Hz) and the page says so for five seconds.
class TARVO_EXPORT Setup : public VelkorView
{
    Q_OBJECT
public:
    explicit Setup(VelkorDevice *device);
    ~Setup() override;

    static constexpr int WarningMs = 5000;

public slots:
    void init() override;
    void valueChanged(ushort id, int value) override;

private slots:
    void on_setupA_id_currentIndexChanged(int index);
    void on_setupB_id_currentIndexChanged(int index);
    void on_swashServoFrequencyCustomVal_clicked();
    void on_setupC_id_currentIndexChanged(int index);
    void on_rudderServoPulseCustomVal_clicked();
    void on_setupD_id_currentIndexChanged(int index);
    void on_rudderServoFrequencyCustomVal_clicked();
    void on_setupF_id_currentIndexChanged(int index);
    void on_setupH_id_currentIndexChanged(int index);
    void on_customSwashplateMixer_clicked();
    void on_setupI_id_currentIndexChanged(int index);
    void on_setupM_id_currentIndexChanged(int index);
    void on_setupN_id_currentIndexChanged(int index);

private:
    // True when the caller must not write value to id: a value the check
    // needs is missing, the pulse is impossible, or the frequency had to
    // be lowered (then the check wrote what fits).
    bool rudderTimingConflict(ushort id, int value);
    void showReducedFrequencyWarning();

    Q_DISABLE_COPY(Setup)
    TarvoFblApp *m_device;
    std::unique_ptr<Ui::SetupWidget> ui;
    TarvoMenuPoints m_points;
};
