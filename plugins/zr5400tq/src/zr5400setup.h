#pragma once

#include "zr5400build.h"
#include "zr5400presetlist.h"

#include <Velkor/velkorstepstack.h>
#include <Velkor/velkorview.h>

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <array>

class QAbstractButton;
class QButtonGroup;
class VelkorParameterBinding;
class VelkorViewModel;
class ZR5400App;
class ZR5400WriteSet;

namespace Ui {
class ZR5400SetupWidget;
}

// The setup wizard (compiled as PelSetup in the Pellar build): one step per
// point A to N of the controller's own setup menu. The controller has no
// menu requests, so the wizard only shows and writes parameters: a choice
// or a value is written at once, and whatever the device reports is shown
// with the widgets' signals blocked, never written back. Steps that only
// the controller's button can do are explained in text.
//
// Step H sets the swashplate: its type, the mixing, and per servo an angle
// and a ratio; the virtual phasing turns a preset type into custom angles.
// The phasing's type and three angles are one geometry (ZR5400WriteSet):
// when the controller refuses one of them, what it had taken is put back
// and the user is told; the widgets follow the controller's values.
//
// The form's slots hand the user's signals to one VelkorParameterBinding
// (PageSlots), which guards every write against the device's image.
class ZR5400Setup : public VelkorView
{
    Q_OBJECT
public:
    explicit ZR5400Setup(ZR5400App *device);
    ~ZR5400Setup() override;

    // The orientation texts, by the entry they stand for (0 horizontal,
    // 1 vertical).
    QString orientationText(int entry) const;

public slots:
    void nextStep() override;
    void previousStep() override;
    void update(const QVariant &data) override;
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;

private slots:
    void on_pb_setupA_plus_clicked();
    void on_pb_setupA_minus_clicked();
    void on_btnGrp_setupB_buttonClicked(QAbstractButton *button);
    void on_ab_swashFrequency_valueChanged(int value);
    void on_btnGrp_setupC_buttonClicked(QAbstractButton *button);
    void on_ab_rudderPulse_valueChanged(int value);
    void on_btnGrp_setupD_buttonClicked(QAbstractButton *button);
    void on_ab_rudderFrequency_valueChanged(int value);
    void on_ab_setupEF_servo_left_valueChanged(int value);
    void on_ab_setupEF_servo_right_valueChanged(int value);
    void on_btnGrp_setupF_buttonClicked(QAbstractButton *button);
    void on_ab_setupH_ch1_valueChanged(int value);
    void on_ab_setupH_ch2_valueChanged(int value);
    void on_ab_setupH_ch3_valueChanged(int value);
    void on_buttonGroup_3_buttonClicked(QAbstractButton *button);
    void on_buttonGroup_2_buttonClicked(QAbstractButton *button);
    void on_buttonGroup_buttonClicked(QAbstractButton *button);
    void on_ab_setupK_pitch_positiv_valueChanged(int value);
    void on_ab_setupK_pitch_negativ_valueChanged(int value);
    void on_ab_setupL_valueChanged(int value);
    void on_buttonGroup_4_buttonClicked(QAbstractButton *button);
    void on_buttonGroup_5_buttonClicked(QAbstractButton *button);
    void on_btnGrp_piroOpt_buttonClicked(QAbstractButton *button);
    void on_btnExitWizard_clicked();
    void on_btnGrp_setupG2_buttonClicked(QAbstractButton *button);
    void on_btnGrp_setupG_buttonClicked(QAbstractButton *button);
    void on_ab_setupG_2_valueChanged(int value);
    void on_ab_setupG_servoCH1_angle_valueChanged(int value);
    void on_ab_setupG_servoCH2_angle_valueChanged(int value);
    void on_ab_setupG_servoCH3_angle_valueChanged(int value);
    void on_ab_setupG_servoCH1_ratio_valueChanged(int value);
    void on_ab_setupG_servoCH2_ratio_valueChanged(int value);
    void on_ab_setupG_servoCH3_ratio_valueChanged(int value);
    void on_cb_advancedSwashSetup_clicked(bool checked);

private:
    Q_DISABLE_COPY(ZR5400Setup)
    void stepOrientation(int delta);
    void showOrientation(int entry);
    void writeCustomFirst(QButtonGroup *group, QAbstractButton *custom);
    void showDirection(QButtonGroup *group, int value);
    void showSwashType();
    // The phasing's writes for angle a, or none when the device's image
    // cannot take them as a whole or a refused geometry is still being put
    // back.
    bool phase(int angle);
    void showPhasingFromImage();
    void tellRefused();

    QPointer<ZR5400App> m_device;
    Ui::ZR5400SetupWidget *ui;
    VelkorParameterBinding *m_binding;
    ZR5400WriteSet *m_geometry;
    ZR5400PresetList m_presets;
    VelkorStepStack m_steps;
    VelkorViewModel *m_model;
    std::array<QPixmap, 2> m_orientationPictures;
    std::array<QString, 2> m_orientationTexts;
};
