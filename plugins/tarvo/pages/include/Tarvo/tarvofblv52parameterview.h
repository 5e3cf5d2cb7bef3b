#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvoattitudebanks.h>

#include <Velkor/velkorstepstack.h>
#include <Velkor/velkorview.h>

#include <QHash>
#include <QPair>
#include <QPointer>

class QAbstractButton;
class QShowEvent;
class QResizeEvent;
class QWidget;
class TarvoFblv50App;
class VelkorParameterBinding;

namespace Ui {
class TarvoFblv52ParametersWidget;
}

// The "Parameter setup" page of firmware 5.2 and later: the six quick trims
// and, per parameter bank, the control style (a preset of the controller's
// menu or rate and expo per axis), the flight parameters, the attitude
// control and the gains, thirteen steps in all. A device without parameter
// banks (feature 0x4) offers the first three; the steps are listed afresh
// whenever the device announces its features. While bank switching is off
// (bit 0x4 of parameter 2500) Next ends at "Bank 1 - Gains", and the pages
// of banks 2 and 3 and bank 1's gains are disabled.
//
// Every widget shows and writes its parameter through one
// VelkorParameterBinding, bound from the rows the family's catalogue keeps
// (TarvoCatalogue::parameterForm): ranges and defaults from the device's
// definitions, values shown with the widgets' signals blocked, every user
// change written at once (the quick trims also while held). The form's
// slots, connected by name, hand the user's signals to it in one line each.
// Hover pitch and boost pitch are held by the device in tenths.
//
// The attitude mode of a bank enables what belongs to it (boost, tilt and
// the mode's options). Bank 1's hover pitch has a live test in the
// controller's parameter menu (point 12 of menu type 3); it ends on a
// second click, when the page leaves the user's view (hidden or the focus
// flag lost) or is initialised, never from the destructor.
class TARVO_EXPORT TarvoFblv52ParameterView : public VelkorView
{
    Q_OBJECT
public:
    static constexpr quint16 BanksFeature = 0x4;
    static constexpr quint16 RotorRotationId = 1002;
    static constexpr quint16 StickDeadzoneId = 1301;
    // Bank 1's ids; bank b adds (b - 1) x 1000.
    static constexpr quint16 AttitudeModeId = 10401;
    static constexpr quint16 AttitudeFeaturesId = 10402;
    static constexpr quint16 BankStride = 1000;
    static constexpr int PageCount = 13;
    static constexpr int PagesWithoutBanks = 3;
    // "Bank 1 - Gains", where Next ends while bank switching is off.
    static constexpr int LastBankOnePage = 4;
    // The controller's parameter menu: the control-style presets of banks
    // 1 to 3 and the hover-pitch test.
    static constexpr int ParameterMenu = 3;
    static constexpr int HoverTestPoint = 12;

    explicit TarvoFblv52ParameterView(TarvoFblv50App *device);
    ~TarvoFblv52ParameterView() override;

    // The device-menu point the hover test entered: (3, 12) while it runs,
    // (0, 12) after it, (0, 0) before the first.
    QPair<int, int> liveTestMenuPoint() const;
    // Whether the form has been built (on the first show or step).
    bool hasForm() const;

    using VelkorView::update;

public slots:
    // Ends a running hover test and asks for the three control-style presets.
    void init() override;
    void updateMenuStatus(const QByteArray &status) override;
    void update(const QVariant &data) override;
    void nextStep() override;
    void previousStep() override;
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;
    void updatePreset(QPair<int, int> menupoint, int value) override;
    // Lists the steps on "featureString".
    void updateProperty(const QString &text);
    void setBanksEnabled(bool Enable);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The form, built ahead of the first show.
    void setUpAhead() override;

private slots:
    // The quick trims: the release writes plainly, a held button in bursts.
    void on_ab_parametersQuickTrim_aileron_valueChanged(int value);
    void on_ab_parametersQuickTrim_aileron_valueChanged(int value, bool burstmode);
    void on_ab_parametersQuickTrim_elevator_valueChanged(int value);
    void on_ab_parametersQuickTrim_elevator_valueChanged(int value, bool burstmode);
    void on_ab_parametersQuickTrim_rudder_valueChanged(int value);
    void on_ab_parametersQuickTrim_rudder_valueChanged(int value, bool burstmode);
    void on_ab_parametersQuickTrim_collective_valueChanged(int value);
    void on_ab_parametersQuickTrim_collective_valueChanged(int value, bool burstmode);
    void on_ab_parametersQuickTrim_rollAxis_valueChanged(int value);
    void on_ab_parametersQuickTrim_rollAxis_valueChanged(int value, bool burstmode);
    void on_ab_parametersQuickTrim_pitchAxis_valueChanged(int value);
    void on_ab_parametersQuickTrim_pitchAxis_valueChanged(int value, bool burstmode);
    // Bank 1.
    void on_ab_parametersControlStyle_aileronRate_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorRate_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_aileronExpo_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorExpo_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_collectiveExpo_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderRate_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderExpo_bank_1_valueChanged(int value);
    void on_ab_rudderRateConsistency_bank_1_valueChanged(int value);
    void on_ab_doriVud_pitch_bank_1_valueChanged(int value);
    void on_ab_doriVud_cyclic_bank_1_valueChanged(int value);
    void on_ab_speedFlightStability_bank_1_valueChanged(int value);
    void on_ab_StickDeadzone_valueChanged(int value);
    void on_ab_pitchBoost_bank_1_valueChanged(int value);
    void on_ab_cyclicResponse_bank_1_valueChanged(int value);
    void on_ab_parameterAttCtrl_rescuePitch_bank_1_valueChanged(int value);
    void on_ab_parameterAttCtrl_maxTilt_bank_1_valueChanged(int value);
    void on_ab_parameterAttCtrl_boostPitch_bank_1_valueChanged(int value);
    void on_ab_parameterAttCtrl_boostTime_bank_1_valueChanged(int value);
    void on_ab_parameterGains_cyclicGain_bank_1_valueChanged(int value);
    void on_ab_parameterGains_cyclicFF_bank_1_valueChanged(int value);
    void on_ab_parameterGains_gyroGain_bank_1_valueChanged(int value);
    void on_ab_parameterGains_gyroDynamic_bank_1_valueChanged(int value);
    void on_ab_parameterGains_attitudeGain_bank_1_valueChanged(int value);
    void on_btnGrp_rotorRotation_buttonClicked(QAbstractButton *button);
    void on_btnGroup_attitudeMode_bank_1_buttonClicked(QAbstractButton *button);
    void on_btnGroup_attitudeFeatures_bank_1_buttonClicked(QAbstractButton *button);
    void on_btnGrpParametersB_1_buttonClicked(QAbstractButton *button);
    // Bank 2.
    void on_ab_parametersControlStyle_aileronRate_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorRate_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_aileronExpo_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorExpo_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_collectiveExpo_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderRate_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderExpo_bank_2_valueChanged(int value);
    void on_ab_rudderRateConsistency_bank_2_valueChanged(int value);
    void on_ab_doriVud_pitch_bank_2_valueChanged(int value);
    void on_ab_doriVud_cyclic_bank_2_valueChanged(int value);
    void on_ab_speedFlightStability_bank_2_valueChanged(int value);
    void on_ab_pitchBoost_bank_2_valueChanged(int value);
    void on_ab_cyclicResponse_bank_2_valueChanged(int value);
    void on_ab_parameterAttCtrl_rescuePitch_bank_2_valueChanged(int value);
    void on_ab_parameterAttCtrl_maxTilt_bank_2_valueChanged(int value);
    void on_ab_parameterAttCtrl_boostPitch_bank_2_valueChanged(int value);
    void on_ab_parameterAttCtrl_boostTime_bank_2_valueChanged(int value);
    void on_ab_parameterGains_cyclicGain_bank_2_valueChanged(int value);
    void on_ab_parameterGains_cyclicFF_bank_2_valueChanged(int value);
    void on_ab_parameterGains_gyroGain_bank_2_valueChanged(int value);
    void on_ab_parameterGains_gyroDynamic_bank_2_valueChanged(int value);
    void on_ab_parameterGains_attitudeGain_bank_2_valueChanged(int value);
    void on_btnGroup_attitudeMode_bank_2_buttonClicked(QAbstractButton *button);
    void on_btnGroup_attitudeFeatures_bank_2_buttonClicked(QAbstractButton *button);
    void on_btnGrpParametersB_2_buttonClicked(QAbstractButton *button);
    // Bank 3.
    void on_ab_parametersControlStyle_aileronRate_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorRate_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_aileronExpo_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorExpo_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_collectiveExpo_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderRate_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderExpo_bank_3_valueChanged(int value);
    void on_ab_rudderRateConsistency_bank_3_valueChanged(int value);
    void on_ab_doriVud_pitch_bank_3_valueChanged(int value);
    void on_ab_doriVud_cyclic_bank_3_valueChanged(int value);
    void on_ab_speedFlightStability_bank_3_valueChanged(int value);
    void on_ab_pitchBoost_bank_3_valueChanged(int value);
    void on_ab_cyclicResponse_bank_3_valueChanged(int value);
    void on_ab_parameterAttCtrl_rescuePitch_bank_3_valueChanged(int value);
    void on_ab_parameterAttCtrl_maxTilt_bank_3_valueChanged(int value);
    void on_ab_parameterAttCtrl_boostPitch_bank_3_valueChanged(int value);
    void on_ab_parameterAttCtrl_boostTime_bank_3_valueChanged(int value);
    void on_ab_parameterGains_cyclicGain_bank_3_valueChanged(int value);
    void on_ab_parameterGains_cyclicFF_bank_3_valueChanged(int value);
    void on_ab_parameterGains_gyroGain_bank_3_valueChanged(int value);
    void on_ab_parameterGains_gyroDynamic_bank_3_valueChanged(int value);
    void on_ab_parameterGains_attitudeGain_bank_3_valueChanged(int value);
    void on_btnGroup_attitudeMode_bank_3_buttonClicked(QAbstractButton *button);
    void on_btnGroup_attitudeFeatures_bank_3_buttonClicked(QAbstractButton *button);
    void on_btnGrpParametersB_3_buttonClicked(QAbstractButton *button);
    void on_cb_parameterGains_bankswitchActive_clicked(bool checked);

    // The stack buttons.
    void on_stkbtn_parameter_A_clicked();
    void on_stkbtn_parameter_B_1_1_clicked();
    void on_stkbtn_parameter_B_1_2_clicked();
    void on_stkbtn_parameters_bank_1_clicked();
    void on_stkbtn_parameter_attitude_1_clicked();
    void on_stkbtn_parameter_gains_1_clicked();
    void on_stkbtn_parameter_B_2_1_clicked();
    void on_stkbtn_parameter_B_2_2_clicked();
    void on_stkbtn_parameters_2_clicked();
    void on_stkbtn_parameter_attitude_2_clicked();
    void on_stkbtn_parameter_gains_2_clicked();
    void on_stkbtn_parameter_B_3_1_clicked();
    void on_stkbtn_parameter_B_3_2_clicked();
    void on_stkbtn_parameters_3_clicked();
    void on_stkbtn_parameter_attitude_3_clicked();
    void on_stkbtn_parameter_gains_3_clicked();

    // Starts or ends the hover test.
    void on_pb_parameterAttCtrl_rescuePitch_bank_1_clicked();
    // The boost and tilt frames of a bank (Flightmode 1 to 3).
    void enableAttitudeBoost(bool Enable, int Flightmode);
    void enableAttitudeTilt(bool Enable, int Flightmode);

private:
    void buildForm();
    void bindForm();
    bool hasBanks() const;

    Q_DISABLE_COPY(TarvoFblv52ParameterView)
    // The device owns the page; a page handed out of a window may outlive it.
    QPointer<TarvoFblv50App> m_device;
    Ui::TarvoFblv52ParametersWidget *ui;
    VelkorParameterBinding *m_binding;
    VelkorStepStack m_steps;
    TarvoParameterBanks m_banks;
    bool m_formBuilt = false;
    // The control-style presets reported, by menu point.
    QHash<QPair<int, int>, int> m_presets;
};
