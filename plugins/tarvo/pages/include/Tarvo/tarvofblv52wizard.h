#pragma once

#include <Tarvo/tarvo_global.h>

#include <Tarvo/tarvowizardengine.h>

class QAbstractButton;
class QResizeEvent;
class TarvoFblv50App;

namespace Ui {
class TarvoFblv52WizardWidget;
}

// "Basic heli setup" of firmware 5.2: the same twelve steps as on newer
// firmware (orientation, servo rates, rudder, swashplate type, servo
// directions, subtrims, cyclic throw, collective pitch, servo range) in the
// 5.2 form and with the 5.2 menu rules:
// - steps A to D and G work outside the controller's setup menu: every
//   change to one of them sends the exit request, also when the menu was
//   left already; the other steps enter their point, each only when it is
//   not the point entered last (step J the parameter menu's point 0 while
//   its trim page is up);
// - the step already shown, picked again, sends nothing; init only asks
//   for the swashplate-type preset and resets nothing;
// - the exit button only asks for the overview, which takes the controller
//   out of its menu; hidden any other way (another page, the window
//   closing) or losing the focus flag while the controller is in a setup
//   point, the page sends the exit request itself, once; never from the
//   destructor.
//
// The page runs on the wizard engine (TarvoWizardEngine) with the
// rules of the 5.1 and 5.2 menus on the later form: its named slots
// forward to the engine.
class TARVO_EXPORT TarvoFblv52Wizard : public TarvoWizardEngine
{
    Q_OBJECT
public:
    static constexpr int SetupMenu = 2;
    static constexpr int ParameterMenu = 3;
    static constexpr int StepCount = 12;

    explicit TarvoFblv52Wizard(TarvoFblv50App *device);
    ~TarvoFblv52Wizard() override;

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
    void on_btnGrpSetupTarvoOverviewH_ch1_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewH_ch2_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewH_ch3_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewH_ch7_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewI_aileron_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewI_elevator_buttonClicked(QAbstractButton *button);
    void on_ab_setupJ_ch1_valueChanged(int value);
    void on_ab_setupJ_ch1_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_ch2_valueChanged(int value);
    void on_ab_setupJ_ch2_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_ch3_valueChanged(int value);
    void on_ab_setupJ_ch3_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_ch7_valueChanged(int value);
    void on_ab_setupJ_ch7_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_pitch_valueChanged(int value);
    void on_ab_setupJ_pitch_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_roll_valueChanged(int value);
    void on_ab_setupJ_roll_valueChanged(int value, bool burstmode);
    void on_ab_setupJ_collective_valueChanged(int value);
    void on_ab_setupJ_collective_valueChanged(int value, bool burstmode);
    void on_ab_setupK_valueChanged(int value);
    void on_ab_setupK_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupTarvoOverviewK_buttonClicked(QAbstractButton *button);
    void on_ab_setupL_pitch_negativ_valueChanged(int value);
    void on_ab_setupL_pitch_negativ_valueChanged(int value, bool burstmode);
    void on_ab_setupL_pitch_positiv_valueChanged(int value);
    void on_ab_setupL_pitch_positiv_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupTarvoOverviewL_buttonClicked(QAbstractButton *button);
    void on_ab_setupM_valueChanged(int value);
    void on_ab_setupM_valueChanged(int value, bool burstmode);
    void on_btnExitWizard_clicked();
    void on_stkbtn_setup_B_clicked();
    void on_stkbtn_setup_C_clicked();
    void on_stkbtn_setup_D_clicked();
    void on_stkbtn_setup_G_clicked();
    void on_stkbtn_setup_G_2_clicked();
    void on_stkbtn_setup_J_clicked();

private:
    Q_DISABLE_COPY(TarvoFblv52Wizard)
    Ui::TarvoFblv52WizardWidget *ui;
};
