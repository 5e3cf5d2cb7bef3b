#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvomenupoints.h>

#include <Velkor/velkorview.h>

#include <memory>

class TarvoFblApp;

namespace Ui {
class ParameterWidget;
}

// "Parameter menu": the older firmware's parameter menu, points A to M.
// B to L are combo boxes of the device's presets (the item's index is the
// value), seven of them with a custom value, F with a custom Riza-Ruv of
// four parameters; A and M can only be set on the device.
class TARVO_EXPORT Parameter : public VelkorView
{
    Q_OBJECT
public:
    explicit Parameter(VelkorDevice *device);
    ~Parameter() override;

public slots:
    void init() override;
    void valueChanged(ushort id, int value) override;

private slots:
    void on_parameterB_id_currentIndexChanged(int index);
    void on_parameterC_id_currentIndexChanged(int index);
    void on_stabilityCustomVal_clicked();
    void on_parameterD_id_currentIndexChanged(int index);
    void on_rateConsistencyCustomVal_clicked();
    void on_parameterE_id_currentIndexChanged(int index);
    void on_stickDeadbandCustomVal_clicked();
    void on_parameterF_id_currentIndexChanged(int index);
    void on_customDoriVud_clicked();
    void on_parameterG_id_currentIndexChanged(int index);
    void on_cyclicResponseCustomVal_clicked();
    void on_parameterH_id_currentIndexChanged(int index);
    void on_pitchBoostCustomVal_clicked();
    void on_parameterI_id_currentIndexChanged(int index);
    void on_parameterJ_id_currentIndexChanged(int index);
    void on_govSlowRampUpCustomVal_clicked();
    void on_parameterK_id_currentIndexChanged(int index);
    void on_govFastRampUpCustomVal_clicked();
    void on_parameterL_id_currentIndexChanged(int index);

private:
    Q_DISABLE_COPY(Parameter)
    TarvoFblApp *m_device;
    std::unique_ptr<Ui::ParameterWidget> ui;
    TarvoMenuPoints m_points;
};
