#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvomenupoints.h>

#include <Velkor/velkorview.h>

#include <memory>

class TarvoFblApp;
class VelkorParameterBinding;

namespace Ui {
class ExpertWidget;
}

// "Expert Settings": the governor's feed-forwards and gain and, on
// firmware 4.2 and later of major version 4, the switch of its smooth
// start-up (bit 0x4 of the option word 193); the ZezeduzoRaverov features
// (bits 0x4, 0x10 and 0x20 of 272) and the hover trainer's maximum tilt
// (273, tenths of a degree).
//
// Each check box changes only its own bit of its word, keeping every other
// bit as the device's image holds it; while the image has no value of the
// word nothing is written, the box goes back and the word is read again.
class TARVO_EXPORT Expert : public VelkorView
{
    Q_OBJECT
public:
    explicit Expert(VelkorDevice *device);
    ~Expert() override;

public slots:
    void init() override;

protected slots:
    void valueChanged(ushort id, int value) override;
    void setAttitudeFeatures();

private slots:
    void on_collectiveFeedForwardCustomVal_clicked();
    void on_cyclicFeedForwardCustomVal_clicked();
    void on_gainCustomVal_clicked();
    void on_governorBypassSoftstart_toggled(bool checked);
    void on_attitudeLevelBeforeTurn_toggled();
    void on_attitudeDisableInput_toggled();
    void on_attitudePitchLock_toggled();
    void on_maximumTiltCustomVal_clicked();

private:
    Q_DISABLE_COPY(Expert)
    TarvoFblApp *m_device;
    std::unique_ptr<Ui::ExpertWidget> ui;
    TarvoMenuPoints m_points;
    VelkorParameterBinding *m_flags;
    // Whether the firmware has the smooth start-up switch.
    bool m_softStart = false;
};
