#pragma once

#include <ZR5410TQ/zr5410tq_global.h>

#include <Tarvo/tarvowizardengine.h>

class QAbstractButton;
class QButtonGroup;
class QHideEvent;
class QResizeEvent;
class ZR5410FblV50App;

namespace Ui {
class ZR5410FblV50WizardWidget;
}

// "Basic heli setup" of the ZR5410TQ: the twelve steps A to M of the
// controller's setup menu (E and F on one page), in the order of the
// receiver-integrated firmware, which is that of the Tarvo 5.1 menu. The
// page runs on TarvoWizardEngine with its own form
// (ZR5410FblV50WizardWidget): help texts always shown, the fourth swashplate
// servo on AUX3, and step G switched between its presets and the servo
// geometry by the "Advanced view" check box. Its own texts, its throw
// buttons' ranges following the rudder direction; its slots, connected by
// name by the form, forward to the base.
class ZR5410TQ_EXPORT ZR5410FblV50Wizard : public TarvoWizardEngine
{
    Q_OBJECT
public:
    explicit ZR5410FblV50Wizard(ZR5410FblV50App *device);
    ~ZR5410FblV50Wizard() override;

    using VelkorView::update;

public slots:
    void init() override;
    void updateMenuStatus(const QByteArray &status) override;
    void resizeEvent(QResizeEvent *event) override;
    void update(const QVariant &data) override;
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;
    void nextStep() override;
    void previousStep() override;
    void updatePreset(QPair<int, int> menupoint, int value) override;

private slots:
    void on_stackedWidget_currentChanged(int index);
    void on_pb_setupA_plus_clicked();
    void on_pb_setupA_minus_clicked();
    void on_ab_setupB_valueChanged(int value);
    void on_btnGrpSetupzr5410OverviewB_buttonClicked(QAbstractButton *button);
    void on_ab_setupC_valueChanged(int value);
    void on_btnGrpSetupzr5410OverviewC_buttonClicked(QAbstractButton *button);
    void on_ab_setupD_valueChanged(int value);
    void on_btnGrpSetupzr5410OverviewD_buttonClicked(QAbstractButton *button);
    void on_ab_setupEF_servo_left_valueChanged(int value);
    void on_ab_setupEF_servo_right_valueChanged(int value);
    void on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode);
    void on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupzr5410OverviewEF_buttonClicked(QAbstractButton *button);
    void on_ab_setupEF_servo_center_valueChanged(int value);
    void on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode);
    void on_ab_setupG_valueChanged(int value);
    void on_ab_setupG_servoCH1_angle_valueChanged(int value);
    void on_ab_setupG_servoCH2_angle_valueChanged(int value);
    void on_ab_setupG_servoCH3_angle_valueChanged(int value);
    void on_ab_setupG_servoCH7_angle_valueChanged(int value);
    void on_ab_setupG_servoCH1_ratio_valueChanged(int value);
    void on_ab_setupG_servoCH2_ratio_valueChanged(int value);
    void on_ab_setupG_servoCH3_ratio_valueChanged(int value);
    void on_ab_setupG_servoCH7_ratio_valueChanged(int value);
    void on_cb_advancedSwashSetup_clicked(bool checked);
    void on_btnGrpMixingType_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupzr5410OverviewG_buttonClicked(QAbstractButton *button);
    void on_ab_setupH_ch1_valueChanged(int value);
    void on_ab_setupH_ch2_valueChanged(int value);
    void on_ab_setupH_ch3_valueChanged(int value);
    void on_ab_setupH_ch7_valueChanged(int value);
    void on_ab_setupH_ch1_valueChanged(int value, bool burstmode);
    void on_ab_setupH_ch2_valueChanged(int value, bool burstmode);
    void on_ab_setupH_ch3_valueChanged(int value, bool burstmode);
    void on_ab_setupH_ch7_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupzr5410OverviewI_ch1_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupzr5410OverviewI_ch2_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupzr5410OverviewI_ch3_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupzr5410OverviewI_ch7_buttonClicked(QAbstractButton *button);
    void on_ab_setupJ_valueChanged(int value);
    void on_ab_setupJ_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupzr5410OverviewJ_buttonClicked(QAbstractButton *button);
    void on_ab_setupK_pitch_negativ_valueChanged(int value);
    void on_ab_setupK_pitch_positiv_valueChanged(int value);
    void on_ab_setupK_pitch_negativ_valueChanged(int value, bool burstmode);
    void on_ab_setupK_pitch_positiv_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupzr5410OverviewK_buttonClicked(QAbstractButton *button);
    void on_ab_setupL_valueChanged(int value);
    void on_ab_setupL_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupzr5410OverviewM_aileron_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupzr5410OverviewM_elevator_buttonClicked(QAbstractButton *button);
    // Checks the button of the group whose "value" is Value; none when no
    // button has it.
    void checkButtonPresetUsed(QButtonGroup *const p_bGrp, int Value);
    void on_btnExitWizard_clicked();

private:
    Q_DISABLE_COPY(ZR5410FblV50Wizard)
    Ui::ZR5410FblV50WizardWidget *ui;
};
