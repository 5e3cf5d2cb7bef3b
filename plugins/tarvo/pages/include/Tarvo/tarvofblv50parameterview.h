#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvoattitudebanks.h>

#include <Velkor/velkorhelplabels.h>
#include <Velkor/velkorstepstack.h>
#include <Velkor/velkorview.h>

#include <QPair>
#include <QPointer>

class QAbstractButton;
class QLabel;
class QResizeEvent;
class QStackedWidget;
class QWidget;
class TarvoFblv50App;
class VelkorParameterBinding;

namespace Ui {
class TarvoFblv50ParametersWidget;
}

// The "Parameter setup" page of firmware 5.1: the six quick trims and, per
// parameter bank, the control style (a preset of the controller's menu or
// rate and expo per axis), the flight parameters, the attitude control and
// the gains; thirteen pages, each leafing through its two or three inner
// pages with its ">>" and a "%1/%2" counter. A device without parameter
// banks (feature 0x4) offers the first three pages; the list is rebuilt
// whenever the device announces its features, so entry n is page n. While
// bank switching is off (bit 0x4 of parameter 2500) Next ends at
// "Bank 1 - Gains", and the pages of banks 2 and 3 and bank 1's gains are
// disabled.
//
// Every widget shows and writes its parameter through one
// VelkorParameterBinding, bound from the rows the family's catalogue
// keeps (TarvoCatalogue::parameterForm); the form's slots, connected by
// name, hand the user's signals to it in one line each. Ranges and
// defaults come from the device's definitions, values are shown with the
// widgets' signals blocked,
// every user change written at once (the quick trims also while held).
// Hover pitch and boost pitch are held by the device in tenths.
//
// The five "?" show or hide the five help texts together. Bank 1's hover
// pitch has a live test in the controller's parameter menu (point 12 of
// menu type 3): it ends on a second click, when the page leaves the user's
// view (hidden or the focus flag lost) or is initialised, never from the
// destructor.
class TARVO_EXPORT TarvoFblv50ParameterView : public VelkorView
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
    // 1 to 3 and the rescue-pitch test.
    static constexpr int ParameterMenu = 3;
    static constexpr int RescueTestPoint = 12;

    explicit TarvoFblv50ParameterView(TarvoFblv50App *device);
    ~TarvoFblv50ParameterView() override;

    // The device-menu point of the rescue-pitch test: (3, 12) while it
    // runs, (0, 12) after it, (0, 0) before the first.
    QPair<int, int> currentMenuPoint() const;

    using VelkorView::update;

public slots:
    // Ends a running rescue-pitch test and asks for the three
    // control-style presets.
    void init() override;
    void updateMenuStatus(const QByteArray &status) override;
    void update(const QVariant &data) override;
    void nextStep() override;
    void previousStep() override;
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;
    void updatePreset(QPair<int, int> menupoint, int value) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    // Lists the pages on "featureString".
    void updateProperty(const QString &text);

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
    void on_ab_StickDeadzone_valueChanged(int value);
    void on_btnGrp_rotorRotation_buttonClicked(QAbstractButton *button);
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

    // ">>" of each page: the next inner page, the first after the last.
    void on_pb_quicktrim_next_clicked();
    void on_pb_style_next_1_clicked();
    void on_pb_parameters1_next_clicked();
    void on_pb_parameterAttCtrl_next_bank_1_clicked();
    void on_pb_gains_next_bank_1_clicked();
    void on_pb_style_next_2_clicked();
    void on_pb_parameters2_next_clicked();
    void on_pb_parameterAttCtrl_next_bank_2_clicked();
    void on_pb_gains_next_bank_2_clicked();
    void on_pb_style_next_3_clicked();
    void on_pb_parameters3_next_clicked();
    void on_pb_parameterAttCtrl_next_bank_3_clicked();
    void on_pb_gains_next_bank_3_clicked();

    // Starts or ends the rescue-pitch test.
    void on_pb_parameterAttCtrl_rescuePitch_bank_1_clicked();
    void on_btnGrpParameters_help_buttonClicked(QAbstractButton *button);
    void on_stackedWidget_currentChanged(int index);

    // Bank 1's gains and the pages of banks 2 and 3.
    void setBanksEnabled(bool Enable);
    // The frames of a bank (Flightmode 1 to 3); no code of the page calls
    // them.
    void enableAttitudeBoost(bool Enable, int Flightmode);
    void enableAttitudeTilt(bool Enable, int Flightmode);
    void enableFrames(bool Enable, int Flightmode);

private:
    void bindForm();
    bool hasBanks() const;
    void advance(QStackedWidget *stack, QLabel *counter);

    Q_DISABLE_COPY(TarvoFblv50ParameterView)
    // The device owns the page; a page handed out of a window may outlive it.
    QPointer<TarvoFblv50App> m_device;
    Ui::TarvoFblv50ParametersWidget *ui;
    VelkorParameterBinding *m_binding = nullptr;
    VelkorStepStack m_steps;
    VelkorHelpLabels m_help;
    TarvoParameterBanks m_banks;
};
