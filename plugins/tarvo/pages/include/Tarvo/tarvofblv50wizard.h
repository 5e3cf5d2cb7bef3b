#pragma once

#include <Tarvo/tarvo_global.h>

#include <Tarvo/tarvowizardengine.h>

class QAbstractButton;
class QHideEvent;
class QResizeEvent;
class TarvoFblv50App;

namespace Ui {
class TarvoFblv50WizardWidget;
}

// "Basic heli setup" of firmware 5.1: the twelve steps of the 5.1 setup
// menu on the 5.1 wizard's form (TarvoWizardEngine holds what the page
// does). The page builds its form, translates its texts and forwards its
// slots, which the form connects by name.
class TARVO_EXPORT TarvoFblv50Wizard : public TarvoWizardEngine
{
    Q_OBJECT
public:
    explicit TarvoFblv50Wizard(TarvoFblv50App *device);
    ~TarvoFblv50Wizard() override;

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
    void on_btnGrpSetupTarvoOverviewB_buttonClicked(QAbstractButton *button);
    void on_ab_setupC_valueChanged(int value);
    void on_btnGrpSetupTarvoOverviewC_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewD_buttonClicked(QAbstractButton *button);
    void on_ab_setupD_valueChanged(int value);
    void on_btnGrpSetupTarvoOverviewEF_buttonClicked(QAbstractButton *button);
    void on_ab_setupEF_servo_left_valueChanged(int value);
    void on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode);
    void on_ab_setupEF_servo_right_valueChanged(int value);
    void on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode);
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
    void on_btnGrpSetupTarvoOverviewG_buttonClicked(QAbstractButton *button);
    void on_btnGrpMixingType_buttonClicked(QAbstractButton *button);
    void on_ab_setupH_ch1_valueChanged(int value);
    void on_ab_setupH_ch1_valueChanged(int value, bool burstmode);
    void on_ab_setupH_ch2_valueChanged(int value);
    void on_ab_setupH_ch2_valueChanged(int value, bool burstmode);
    void on_ab_setupH_ch3_valueChanged(int value);
    void on_ab_setupH_ch3_valueChanged(int value, bool burstmode);
    void on_ab_setupH_ch7_valueChanged(int value);
    void on_ab_setupH_ch7_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupTarvoOverviewI_ch1_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewI_ch2_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewI_ch3_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewI_ch7_buttonClicked(QAbstractButton *button);
    void on_ab_setupJ_valueChanged(int value);
    void on_ab_setupJ_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupTarvoOverviewJ_buttonClicked(QAbstractButton *button);
    void on_ab_setupK_pitch_negativ_valueChanged(int value);
    void on_ab_setupK_pitch_negativ_valueChanged(int value, bool burstmode);
    void on_ab_setupK_pitch_positiv_valueChanged(int value);
    void on_ab_setupK_pitch_positiv_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupTarvoOverviewK_buttonClicked(QAbstractButton *button);
    void on_ab_setupL_valueChanged(int value);
    void on_ab_setupL_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupTarvoOverviewM_aileron_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewM_elevator_buttonClicked(QAbstractButton *button);
    void on_btnExitWizard_clicked();
    void on_btnGroupsetupHelp_buttonClicked(QAbstractButton *button);
    void on_stkbtn_parameter_B_valueChanged(int value);
    void on_stkbtn_parameter_C_valueChanged(int value);
    void on_stkbtn_parameter_D_valueChanged(int value);
    void on_stkbtn_parameter_EF_valueChanged(int value);
    void on_stkbtn_parameter_G_valueChanged(int value);
    void on_stkbtn_parameter_H_valueChanged(int value);
    void on_stkbtn_parameter_I_valueChanged(int value);

private:
    Q_DISABLE_COPY(TarvoFblv50Wizard)
    Ui::TarvoFblv50WizardWidget *ui;
};
