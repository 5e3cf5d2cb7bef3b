#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvowizardengine.h>

class QAbstractButton;
class QResizeEvent;
class TarvoFblv50App;

namespace Ui {
class TarvoFblv53WizardWidget;
}

// "Basic heli setup" of firmware 5.3 and later: twelve steps through the
// controller's own setup menu (orientation, servo rates, rudder, swashplate
// type, servo directions, subtrims, cyclic throw, collective pitch, servo
// range). Showing a step puts the controller into the step's point of its
// setup menu; the step's controls write its parameters, presets and stick
// commands; the live stick positions the controller reports show as "OK"
// or "Increase!" on the sides of steps E & F, I and L.
//
// The page runs on the wizard engine (TarvoWizardEngine) with the
// table of this edition: every step enters its point, the rudder-servo
// step only for a tail servo (skipped on a tail motor), the subtrim gear
// moves step J into the parameter menu; the tail buttons show a tail
// motor's values as pulse widths. Its named slots forward to the engine.
//
// The controller is never left in a setup point unseen: when the page is
// hidden while it is in one (another page, the window closing) or loses
// the focus flag, the exit request goes out once; never from the
// destructor.
class TARVO_EXPORT TarvoFblv53Wizard : public TarvoWizardEngine
{
    Q_OBJECT
public:
    static constexpr int SetupMenu = 2;
    static constexpr int ParameterMenu = 3;
    static constexpr int StepCount = 12;
    static constexpr quint16 TailMotorFeature = 0x8;
    // Parameter ids of the steps.
    static constexpr quint16 OrientationId = 1000;
    static constexpr quint16 SwashRateId = 1100;
    static constexpr quint16 RudderRateId = 1200;
    static constexpr quint16 RudderPulseId = 1201;
    static constexpr quint16 TailLimitId = 1205; // and 1206
    static constexpr quint16 PitchDirectionId = 1310;
    static constexpr quint16 RudderDirectionId = 1313;
    static constexpr quint16 PitchMinId = 10800;
    static constexpr quint16 PitchMaxId = 10801;

    explicit TarvoFblv53Wizard(TarvoFblv50App *device);
    ~TarvoFblv53Wizard() override;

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
    void updateProperty(const QString &text);
    void on_stackedWidget_currentChanged(int index);
    void on_pb_setupA_plus_clicked();
    void on_pb_setupA_minus_clicked();
    void on_ab_setupB_valueChanged(int value);
    void on_btnGrpSetupTarvoOverviewB_buttonClicked(QAbstractButton *button);
    void on_ab_setupC_valueChanged(int value);
    void on_btnGrpSetupTarvoOverviewC_buttonClicked(QAbstractButton *button);
    void on_ab_setupD_valueChanged(int value);
    void on_btnGrpSetupTarvoOverviewD_buttonClicked(QAbstractButton *button);
    void on_ab_setupEF_servo_left_valueChanged(int value);
    void on_ab_setupEF_servo_right_valueChanged(int value);
    void on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode);
    void on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode);
    void on_ab_setupEF_motor_off_valueChanged(int value);
    void on_ab_setupEF_motor_off_valueChanged(int value, bool burstmode);
    void on_ab_setupEF_left_boost_valueChanged(int value);
    void on_ab_setupEF_left_boost_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupTarvoOverviewEF_buttonClicked(QAbstractButton *button);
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
    void on_btnGrpSetupTarvoOverviewH_ch1_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewH_ch2_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewH_ch3_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewH_ch7_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewI_aileron_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewI_elevator_buttonClicked(QAbstractButton *button);
    void on_ab_setupJ_ch1_valueChanged(int value);
    void on_ab_setupJ_ch2_valueChanged(int value);
    void on_ab_setupJ_ch3_valueChanged(int value);
    void on_ab_setupJ_ch7_valueChanged(int value);
    void on_ab_setupJ_ch1_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_ch2_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_ch3_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_ch7_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_roll_valueChanged(int value);
    void on_ab_setupJ_pitch_valueChanged(int value);
    void on_ab_setupJ_collective_valueChanged(int value);
    void on_ab_setupJ_roll_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_pitch_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_collective_valueChanged(int value, bool burstmode);
    void on_ab_setupK_valueChanged(int value);
    void on_ab_setupK_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupTarvoOverviewK_buttonClicked(QAbstractButton *button);
    void on_ab_setupL_pitch_negativ_valueChanged(int value);
    void on_ab_setupL_pitch_positiv_valueChanged(int value);
    void on_ab_setupL_pitch_negativ_valueChanged(int value, bool burstmode);
    void on_ab_setupL_pitch_positiv_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupTarvoOverviewL_buttonClicked(QAbstractButton *button);
    void on_ab_setupM_valueChanged(int value);
    void on_ab_setupM_valueChanged(int value, bool burstmode);
    void on_btnExitWizard_clicked();
    void on_stkbtn_setup_B_clicked();
    void on_stkbtn_setup_C_clicked();
    void on_stkbtn_setup_D_clicked();
    void on_stkbtn_setup_EF_clicked();
    void on_stkbtn_setup_G_clicked();
    void on_stkbtn_setup_G_2_clicked();
    void on_stkbtn_setup_J_clicked();
    void resetStacks();

private:
    Q_DISABLE_COPY(TarvoFblv53Wizard)
    Ui::TarvoFblv53WizardWidget *ui;
};
