#pragma once

#include <ZR5410TQ/zr5410tq_global.h>

#include <Velkor/velkorhelplabels.h>
#include <Velkor/velkorview.h>
#include <Velkor/velkorwizard.h>

#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QAbstractButton;
class QHideEvent;
class QResizeEvent;
class QStackedWidget;
class ZR5410FblV50App;
class TarvoWizardFeedback;
class VelkorParameterBinding;

namespace Ui {
class ZR5410FblV50WizardWidget;
}

// "Basic heli setup" of the ZR5410TQ: the twelve steps A to M of the
// controller's setup menu (E and F on one page), in the order of the
// receiver-integrated firmware: H servo centres, I servo directions, J
// cyclic throw, K collective pitch, L cyclic limit, M cyclic control
// directions.
// - steps A to D and G work outside the controller's setup menu: every
//   change to one of them sends the exit request; the others enter their
//   point (E & F 5, H 7 to M 12), each only when it is not the point
//   entered last; entering step J shows "neutral" without a stick command;
// - the step already shown, picked again, sends nothing; init only asks
//   for the swashplate-type preset;
// - the exit button hands the controller to the overview; hidden any other
//   way or losing the focus flag inside a setup point, the page sends the
//   exit request itself, never from the destructor.
//
// Each step has a "?" button: one click shows the help texts of all steps,
// the next hides them all. The inner pages of a step are leafed through
// with page counters; each press of step G's counter asks for the
// swashplate-type preset again.
//
// Step G's swash mixing switch writes a whole servo geometry at once, and
// only a set the device's image allows as a whole, so that a set the
// controller could take only half of never leaves a half-written geometry.
//
// The steps run on VelkorWizardSteps, the live sticks, throw placement
// (ranges following the rudder direction), orientation and rudder-rate cap
// on TarvoWizardFeedback with this menu's layout, and every plain
// parameter on one VelkorParameterBinding.
class ZR5410TQ_EXPORT ZR5410FblV50Wizard : public VelkorView
{
    Q_OBJECT
public:
    static constexpr int SetupMenu = 2;
    static constexpr int StepCount = 12;

    explicit ZR5410FblV50Wizard(ZR5410FblV50App *device);
    ~ZR5410FblV50Wizard() override;

    // The menu point the wizard last sent the controller into; type 0 once
    // it left the menu.
    QPair<int, int> menuPoint() const;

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

protected:
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_stackedWidget_currentChanged(int index);
    void on_pb_setupA_plus_clicked();
    void on_pb_setupA_minus_clicked();
    void on_ab_setupB_valueChanged(int value);
    void on_btnGrpSetupzr5410OverviewB_buttonClicked(QAbstractButton *button);
    void on_ab_setupC_valueChanged(int value);
    void on_btnGrpSetupzr5410OverviewC_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupzr5410OverviewD_buttonClicked(QAbstractButton *button);
    void on_ab_setupD_valueChanged(int value);
    void on_btnGrpSetupzr5410OverviewEF_buttonClicked(QAbstractButton *button);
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
    void on_btnGrpSetupzr5410OverviewG_buttonClicked(QAbstractButton *button);
    void on_btnGrpMixingType_buttonClicked(QAbstractButton *button);
    void on_ab_setupH_ch1_valueChanged(int value);
    void on_ab_setupH_ch1_valueChanged(int value, bool burstmode);
    void on_ab_setupH_ch2_valueChanged(int value);
    void on_ab_setupH_ch2_valueChanged(int value, bool burstmode);
    void on_ab_setupH_ch3_valueChanged(int value);
    void on_ab_setupH_ch3_valueChanged(int value, bool burstmode);
    void on_ab_setupH_ch7_valueChanged(int value);
    void on_ab_setupH_ch7_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupzr5410OverviewI_ch1_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupzr5410OverviewI_ch2_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupzr5410OverviewI_ch3_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupzr5410OverviewI_ch7_buttonClicked(QAbstractButton *button);
    void on_ab_setupJ_valueChanged(int value);
    void on_ab_setupJ_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupzr5410OverviewJ_buttonClicked(QAbstractButton *button);
    void on_ab_setupK_pitch_negativ_valueChanged(int value);
    void on_ab_setupK_pitch_negativ_valueChanged(int value, bool burstmode);
    void on_ab_setupK_pitch_positiv_valueChanged(int value);
    void on_ab_setupK_pitch_positiv_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupzr5410OverviewK_buttonClicked(QAbstractButton *button);
    void on_ab_setupL_valueChanged(int value);
    void on_ab_setupL_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupzr5410OverviewM_aileron_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupzr5410OverviewM_elevator_buttonClicked(QAbstractButton *button);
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
    void bindForm();
    std::optional<int> held(quint16 id) const;
    void showOrientation(int value);
    void stepOrientation(int delta);
    // The throw buttons write the limit the rudder direction gives them.
    void writeThrow(bool left, int value, bool burst);
    // A page counter's value n shows page n - 1 of its step's inner stack.
    static void showInnerPage(QStackedWidget *inner, int value);
    // The mixing switch as the device holds it (by the CH3 ratio).
    void showMixing();
    void leaveMenu();

    Q_DISABLE_COPY(ZR5410FblV50Wizard)
    // The device owns the page; a page handed out of a window may outlive it.
    QPointer<ZR5410FblV50App> app;
    Ui::ZR5410FblV50WizardWidget *ui;
    QPixmap orientationPictures[8];
    QString orientationTexts[8];
    VelkorHelpLabels m_help;
    VelkorWizardSteps m_steps;
    VelkorParameterBinding *m_binding;
    std::unique_ptr<TarvoWizardFeedback> m_feedback;
};
