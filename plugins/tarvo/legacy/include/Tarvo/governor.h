#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvomenupoints.h>

#include <Velkor/velkorview.h>

#include <memory>

class TarvoFblApp;

namespace Ui {
class GovernorWidget;
}

// "Governor Setup": the older firmware's governor menu. A to D can only be
// made or checked on the device; E is the signal divider (248 = item + 1);
// F, G and H the main-gear ratio (249): a preset in hundredths,
// (F + 8) x 100 + GH x 5 (800 to 1495), or the custom ratio (270) chosen
// by 700 + GH x 5 (700 to 795).
//
// The page shows the user's gear-ratio choice itself; other pages follow
// when the device confirms the write.
class TARVO_EXPORT Governor : public VelkorView
{
    Q_OBJECT
public:
    explicit Governor(VelkorDevice *device);
    ~Governor() override;

public slots:
    void init() override;

protected slots:
    void valueChanged(ushort id, int value) override;
    void setGearRatioPreset();

private slots:
    void on_signalDivider_id_currentIndexChanged(int index);
    void on_gearRatioPreset_toggled(bool checked);
    void on_parameterF_id_currentIndexChanged(int index);
    void on_parameterGH_id_currentIndexChanged(int index);
    void on_gearRatioCustom_toggled(bool checked);
    void on_ratioCustomVal_clicked();

private:
    void showGearRatio(int value);
    // Writes the ratio as the checked mode encodes it (a preset while no
    // mode is checked); nothing while a box needed shows no item.
    void writeGearRatio(bool custom);

    Q_DISABLE_COPY(Governor)
    TarvoFblApp *m_device;
    std::unique_ptr<Ui::GovernorWidget> ui;
    TarvoMenuPoints m_points;
};
