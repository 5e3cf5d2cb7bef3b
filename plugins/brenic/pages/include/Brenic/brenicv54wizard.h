#pragma once

#include <Brenic/brenic_global.h>

#include <Tarvo/tarvowizardengine.h>

class QAbstractButton;
class QResizeEvent;
class Brenicv50App;

namespace Ui {
class Brenicv54WizardWidget;
}

// "Basic heli setup" of the square generation (firmware 5.4 to 5.8):
// twelve steps through the controller's own setup menu (orientation, servo
// rates, rudder, swashplate type and mixing, servo directions, subtrims,
// cyclic throw, collective pitch, servo range). Showing a step puts the
// controller into the step's point of its setup menu; the step's controls
// write its parameters, the swashplate preset and the throw step's stick
// commands; the live stick positions the controller reports show on the
// sides of the rudder, cyclic and collective steps.
//
// The page runs on the wizard engine (TarvoWizardEngine) with the
// family's table: every step enters its point, step A only on the way back
// from another setup point, the subtrim gear moves step J into the
// parameter menu; the square generation's rudder-rate cap of 400 Hz, throw
// ranges that follow the rudder direction, tail buttons that write in
// bursts while held. Its named slots forward to the engine.
//
// Menu requests go out only for the wizard on show: the device's own
// initialisation of its pages asks for the swashplate preset but enters
// no point. When the page is hidden while the controller is in one of the
// wizard's points, or loses the focus flag, the exit request goes out
// once; never from the destructor.
class BRENIC_EXPORT Brenicv54Wizard : public TarvoWizardEngine
{
    Q_OBJECT
public:
    static constexpr int SetupMenu = 2;
    static constexpr int ParameterMenu = 3;
    static constexpr int StepCount = 12;
    static constexpr quint16 TailMotorFeature = 0x8;
    // The fastest rudder rate of a servo with the normal centre pulse.
    static constexpr int RudderRateCap = 400;
    static constexpr quint16 OrientationId = 1000;
    static constexpr quint16 RudderPulseId = 1201;
    static constexpr quint16 TailLimitId = 1205; // and 1206
    static constexpr quint16 PitchDirectionId = 1310;
    static constexpr quint16 RudderDirectionId = 1313;
    static constexpr quint16 PitchMinId = 10800;
    static constexpr quint16 PitchMaxId = 10801;

    explicit Brenicv54Wizard(Brenicv50App *device);
    ~Brenicv54Wizard() override;

    using VelkorView::update;

public slots:
    void nextStep() override;
    void previousStep() override;
    void init() override;
    void updateMenuStatus(const QByteArray &status) override;
    void update(const QVariant &data) override;
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;
    void updatePreset(QPair<int, int> menupoint, int value) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void updateProperty(const QString &text);
    void on_stackedWidget_currentChanged(int index);
    void on_pb_setupA_plus_clicked();
    void on_pb_setupA_minus_clicked();
    void on_ab_setupB_valueChanged(int value);
    void on_btnGrpSetupBrenicOverviewB_buttonClicked(QAbstractButton *button);
    void on_ab_setupC_valueChanged(int value);
    void on_btnGrpSetupBrenicOverviewC_buttonClicked(QAbstractButton *button);
    void on_ab_setupD_valueChanged(int value);
    void on_btnGrpSetupBrenicOverviewD_buttonClicked(QAbstractButton *button);
    void on_ab_setupEF_servo_left_valueChanged(int value);
    void on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode);
    void on_ab_setupEF_servo_right_valueChanged(int value);
    void on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode);
    void on_ab_setupEF_servo_center_valueChanged(int value);
    void on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode);
    void on_ab_setupEF_motor_off_valueChanged(int value);
    void on_ab_setupEF_motor_off_valueChanged(int value, bool burstmode);
    void on_ab_setupEF_left_boost_valueChanged(int value);
    void on_ab_setupEF_left_boost_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupBrenicOverviewEF_buttonClicked(QAbstractButton *button);
    void on_ab_setupG_valueChanged(int value);
    void on_ab_setupG_servoCH1_angle_valueChanged(int value);
    void on_ab_setupG_servoCH2_angle_valueChanged(int value);
    void on_ab_setupG_servoCH3_angle_valueChanged(int value);
    void on_ab_setupG_servoCH7_angle_valueChanged(int value);
    void on_ab_setupG_servoCH1_ratio_valueChanged(int value);
    void on_ab_setupG_servoCH2_ratio_valueChanged(int value);
    void on_ab_setupG_servoCH3_ratio_valueChanged(int value);
    void on_ab_setupG_servoCH7_ratio_valueChanged(int value);
    void on_btnGrpSetupBrenicOverviewG_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupBrenicOverviewH_ch1_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupBrenicOverviewH_ch2_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupBrenicOverviewH_ch3_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupBrenicOverviewH_ch7_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupBrenicOverviewI_aileron_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupBrenicOverviewI_elevator_buttonClicked(QAbstractButton *button);
    void on_ab_setupJ_ch1_valueChanged(int value);
    void on_ab_setupJ_ch1_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_ch2_valueChanged(int value);
    void on_ab_setupJ_ch2_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_ch3_valueChanged(int value);
    void on_ab_setupJ_ch3_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_ch7_valueChanged(int value);
    void on_ab_setupJ_ch7_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_roll_valueChanged(int value);
    void on_ab_setupJ_roll_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_pitch_valueChanged(int value);
    void on_ab_setupJ_pitch_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_collective_valueChanged(int value);
    void on_ab_setupJ_collective_valueChanged(int value, bool burstmode);
    void on_ab_setupK_valueChanged(int value);
    void on_ab_setupK_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupBrenicOverviewK_buttonClicked(QAbstractButton *button);
    void on_ab_setupL_pitch_negativ_valueChanged(int value);
    void on_ab_setupL_pitch_negativ_valueChanged(int value, bool burstmode);
    void on_ab_setupL_pitch_positiv_valueChanged(int value);
    void on_ab_setupL_pitch_positiv_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupBrenicOverviewL_buttonClicked(QAbstractButton *button);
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
    Q_DISABLE_COPY(Brenicv54Wizard)
    Ui::Brenicv54WizardWidget *ui;
};
