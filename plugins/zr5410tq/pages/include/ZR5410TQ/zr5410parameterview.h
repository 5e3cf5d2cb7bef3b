#pragma once

#include <ZR5410TQ/zr5410tq_global.h>

#include <Tarvo/tarvoattitudebanks.h>

#include <Velkor/velkorstepstack.h>
#include <Velkor/velkorview.h>

#include <QPair>
#include <QPointer>

class QAbstractButton;
class VelkorParameterBinding;
class ZR5410FblV50App;

namespace Ui {
class ZR5410FblV50ParametersWidget;
}

// "Parameter setup" of a ZR5410TQ: the quick trims and, per parameter bank,
// control style, flight parameters, attitude control and gains, thirteen
// sub-pages of one stack. A controller without banks (feature 0x4) offers
// the first three; the list is made afresh on every "featureString". While
// bank switching is off (bit 0x4 of parameter 2500) Next ends at
// "Bank 1 - Gains" and the pages of banks 2 and 3 are disabled.
//
// Every widget shows and writes its parameter through one
// VelkorParameterBinding, bound from the rows of the family's catalogue
// (ZR5410Catalogue::parameterForm): ranges and defaults from the controller, values
// shown with the widgets' signals blocked, every finished change written
// once; the form's slots, connected by name, hand the user's signals on.
// The controller holds hover pitch and boost pitch in tenths.
//
// Bank 1's hover pitch has a live test: the controller holds point 12 of
// its parameter menu (type 3) until the button is pressed again, the page
// leaves the user's view (hidden, or the focus flag lost) or is
// initialised; never from the destructor, where the device may be gone.
class ZR5410TQ_EXPORT ZR5410FblV50ParameterView : public VelkorView
{
    Q_OBJECT
public:
    static constexpr quint16 BanksFeature = 0x4;
    static constexpr int PageCount = 13;
    static constexpr int PagesWithoutBanks = 3;
    // "Bank 1 - Gains": where Next ends while bank switching is off.
    static constexpr int LastBankOnePage = 4;

    explicit ZR5410FblV50ParameterView(ZR5410FblV50App *device);
    ~ZR5410FblV50ParameterView() override;

    // The menu point the rescue-pitch test holds: (3, 12) while it runs,
    // (0, 12) after it, (0, 0) before the first.
    QPair<int, int> testMenuPoint() const;

    using VelkorView::update;

public slots:
    void nextStep() override;
    void previousStep() override;
    // Ends a running rescue-pitch test and asks for the three control-style
    // presets.
    void init() override;
    void updateMenuStatus(const QByteArray &status) override;
    void update(const QVariant &data) override;
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;
    void updatePreset(QPair<int, int> menupoint, int value) override;
    // Lists the sub-pages on "featureString".
    void updateProperty(const QString &text);
    // The pages of banks 2 and 3 and bank 1's gains, by the bank switch.
    void setBanksEnabled(bool Enable);

private slots:
    // Quick trim.
    void on_ab_parametersQuickTrim_aileron_valueChanged(int value);
    void on_ab_parametersQuickTrim_elevator_valueChanged(int value);
    void on_ab_parametersQuickTrim_rudder_valueChanged(int value);
    void on_ab_parametersQuickTrim_collective_valueChanged(int value);
    void on_ab_parametersQuickTrim_rollAxis_valueChanged(int value);
    void on_ab_parametersQuickTrim_pitchAxis_valueChanged(int value);
    // Control style.
    void on_ab_parametersControlStyle_aileronRate_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorRate_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_aileronExpo_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorExpo_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_collectiveExpo_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderRate_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderExpo_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_aileronRate_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorRate_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_aileronExpo_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorExpo_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_collectiveExpo_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderRate_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderExpo_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_aileronRate_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorRate_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_aileronExpo_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorExpo_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_collectiveExpo_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderRate_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderExpo_bank_3_valueChanged(int value);
    void on_btnGrpParametersB_1_buttonClicked(QAbstractButton *button);
    void on_btnGrpParametersB_2_buttonClicked(QAbstractButton *button);
    void on_btnGrpParametersB_3_buttonClicked(QAbstractButton *button);
    void on_cb_controlStyleAdvanced_1_clicked(bool checked);
    void on_cb_controlStyleAdvanced_2_clicked(bool checked);
    void on_cb_controlStyleAdvanced_3_clicked(bool checked);
    // Parameters.
    void on_ab_speedFlightStability_bank_1_valueChanged(int value);
    void on_ab_rudderRateConsistency_bank_1_valueChanged(int value);
    void on_ab_StickDeadzone_valueChanged(int value);
    void on_ab_cyclicResponse_bank_1_valueChanged(int value);
    void on_ab_pitchBoost_bank_1_valueChanged(int value);
    void on_ab_doriVud_cyclic_bank_1_valueChanged(int value);
    void on_ab_doriVud_pitch_bank_1_valueChanged(int value);
    void on_btnGrp_rotorRotation_buttonClicked(QAbstractButton *button);
    void on_ab_speedFlightStability_bank_2_valueChanged(int value);
    void on_ab_rudderRateConsistency_bank_2_valueChanged(int value);
    void on_ab_cyclicResponse_bank_2_valueChanged(int value);
    void on_ab_pitchBoost_bank_2_valueChanged(int value);
    void on_ab_doriVud_cyclic_bank_2_valueChanged(int value);
    void on_ab_doriVud_pitch_bank_2_valueChanged(int value);
    void on_ab_speedFlightStability_bank_3_valueChanged(int value);
    void on_ab_rudderRateConsistency_bank_3_valueChanged(int value);
    void on_ab_cyclicResponse_bank_3_valueChanged(int value);
    void on_ab_pitchBoost_bank_3_valueChanged(int value);
    void on_ab_doriVud_cyclic_bank_3_valueChanged(int value);
    void on_ab_doriVud_pitch_bank_3_valueChanged(int value);
    // Attitude control.
    void on_btnGroup_attitudeMode_bank_1_buttonClicked(QAbstractButton *button);
    void on_btnGroup_attitudeFeatures_bank_1_buttonClicked(QAbstractButton *button);
    void on_ab_parameterAttCtrl_rescuePitch_bank_1_valueChanged(int value);
    void on_ab_parameterAttCtrl_maxTilt_bank_1_valueChanged(int value);
    void on_ab_parameterAttCtrl_boostPitch_bank_1_valueChanged(int value);
    void on_ab_parameterAttCtrl_boostTime_bank_1_valueChanged(int value);
    void on_pb_parameterAttCtrl_rescuePitch_bank_1_clicked();
    void on_btnGroup_attitudeMode_bank_2_buttonClicked(QAbstractButton *button);
    void on_btnGroup_attitudeFeatures_bank_2_buttonClicked(QAbstractButton *button);
    void on_ab_parameterAttCtrl_rescuePitch_bank_2_valueChanged(int value);
    void on_ab_parameterAttCtrl_maxTilt_bank_2_valueChanged(int value);
    void on_ab_parameterAttCtrl_boostPitch_bank_2_valueChanged(int value);
    void on_ab_parameterAttCtrl_boostTime_bank_2_valueChanged(int value);
    void on_btnGroup_attitudeMode_bank_3_buttonClicked(QAbstractButton *button);
    void on_btnGroup_attitudeFeatures_bank_3_buttonClicked(QAbstractButton *button);
    void on_ab_parameterAttCtrl_rescuePitch_bank_3_valueChanged(int value);
    void on_ab_parameterAttCtrl_maxTilt_bank_3_valueChanged(int value);
    void on_ab_parameterAttCtrl_boostPitch_bank_3_valueChanged(int value);
    void on_ab_parameterAttCtrl_boostTime_bank_3_valueChanged(int value);
    // Gains and the bank switch.
    void on_ab_parameterGains_cyclicGain_bank_1_valueChanged(int value);
    void on_ab_parameterGains_cyclicFF_bank_1_valueChanged(int value);
    void on_ab_parameterGains_gyroGain_bank_1_valueChanged(int value);
    void on_ab_parameterGains_gyroDynamic_bank_1_valueChanged(int value);
    void on_ab_parameterGains_attitudeGain_bank_1_valueChanged(int value);
    void on_ab_parameterGains_cyclicGain_bank_2_valueChanged(int value);
    void on_ab_parameterGains_cyclicFF_bank_2_valueChanged(int value);
    void on_ab_parameterGains_gyroGain_bank_2_valueChanged(int value);
    void on_ab_parameterGains_gyroDynamic_bank_2_valueChanged(int value);
    void on_ab_parameterGains_attitudeGain_bank_2_valueChanged(int value);
    void on_ab_parameterGains_cyclicGain_bank_3_valueChanged(int value);
    void on_ab_parameterGains_cyclicFF_bank_3_valueChanged(int value);
    void on_ab_parameterGains_gyroGain_bank_3_valueChanged(int value);
    void on_ab_parameterGains_gyroDynamic_bank_3_valueChanged(int value);
    void on_ab_parameterGains_attitudeGain_bank_3_valueChanged(int value);
    void on_cb_parameterGains_bankswitchActive_clicked(bool checked);
    void on_stackedWidget_currentChanged(int index);

private:
    void bindForm();
    bool hasBanks() const;
    void showAdvanced(int bank, bool checked);

    Q_DISABLE_COPY(ZR5410FblV50ParameterView)
    // The device owns the page; a page handed out of a window may outlive it.
    QPointer<ZR5410FblV50App> m_device;
    // The form, built by the constructor; its widgets are the page's children.
    Ui::ZR5410FblV50ParametersWidget *ui;
    VelkorParameterBinding *m_binding;
    VelkorStepStack m_steps;
    TarvoParameterBanks m_banks;
};
