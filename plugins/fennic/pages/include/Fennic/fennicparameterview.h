#pragma once

#include <Fennic/fennic_global.h>

#include <Tarvo/tarvoattitudebanks.h>

#include <Velkor/velkorstepstack.h>
#include <Velkor/velkorview.h>

#include <QHash>
#include <QPair>
#include <QString>

class CoraxT7v50App;
class FennicApp;
class FennicV58App;
class Fennicv50App;
class QAbstractButton;
class QResizeEvent;
class VelkorParameterBinding;

namespace Fennic {
enum class Edition;
} // namespace Fennic

namespace Ui {
class FennicV50ParametersWidget;
class FennicV58ParametersWidget;
} // namespace Ui

// The "Parameter setup" page of the Fennic controller: the quick trims and,
// for each of the three parameter banks, the control style (a preset of the
// controller's own parameter menu, or rate and expo per axis), the flight
// parameters, the attitude control and the gains; thirteen steps. A
// controller without banks (feature 0x4) offers four: the quick trims and
// bank 1's control style, parameters and gains.
//
// One implementation serves the 5.x line (Fennicv50ParameterView) and the
// newer line's demo edition (FennicV58ParameterView): the two forms are
// one form source under two names, and this class finds every widget by
// its object name. The edition class is the translation context of the
// page's own texts ("Test", "Exit").
//
// Every widget shows and writes its parameter through one
// VelkorParameterBinding bound from the edition's rows (Fennic::parameterForm,
// built on the Tarvo catalogue's parts): the device's definitions
// give ranges and the captions' defaults, values are shown with the
// widgets' signals blocked, and every user change is written at once.
// The slots the form connects by name hand the user's signal to the
// binding. The controller holds hover pitch and boost pitch (offsets 410
// and 412) in tenths.
//
// Bank 1's hover pitch has a test in the controller's parameter menu
// (point 9 of menu type 3); it ends on a second click, when the page
// leaves the user's view or is initialised again.
class FENNIC_EXPORT FennicParameterView : public VelkorView
{
    Q_OBJECT
public:
    static constexpr quint16 BanksFeature = 0x4;
    static constexpr quint16 BankSwitchId = 2500;
    static constexpr int BankSwitchBit = 0x4;
    // Bit of 2500 that, with bank switching, shows the throttle mix.
    static constexpr int ThrottleMixBit = 0x10;
    static constexpr quint16 RotorRotationId = 1002;
    static constexpr quint16 StickDeadzoneId = 1301;
    static constexpr int BankCount = 3;
    static constexpr int PageCount = 13;
    // Without banks: steps 0 to 2 are pages 0 to 2, step 3 is page 4.
    static constexpr int StepsWithoutBanks = 4;
    static constexpr int BankOneGainsPage = 4;
    // The controller's parameter menu (the control-style presets of banks
    // 1 to 3, TarvoAttitudeBanks::stylePresetPoint) and its hover-pitch test.
    static constexpr int ParameterMenu = 3;
    static constexpr int RescuePitchTestPoint = 9;

    ~FennicParameterView() override;

    // The device-menu point of the running hover-pitch test: (3, 9) while
    // it runs, (0, 9) after it, (0, 0) before the first.
    QPair<int, int> currentTestPoint() const;
    // Bank b's id of a bank offset (9000 + 1000 x b + offset).
    static quint16 bankId(int bank, quint16 offset);

    using VelkorView::update;

public slots:
    void nextStep() override;
    void previousStep() override;
    // Ends a running test and asks for the three control-style presets.
    void init() override;
    void updateMenuStatus(const QByteArray &status) override;
    void update(const QVariant &data) override;
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;
    void updatePreset(QPair<int, int> menupoint, int value) override;

protected:
    explicit FennicParameterView(FennicApp *device);
    // Binds the form's widgets from the edition's rows; the edition calls
    // it once its form is set up on the page.
    void bindForm(Fennic::Edition edition);
    void resizeEvent(QResizeEvent *event) override;

private slots:
    // Lists the steps on "featureString".
    void updateProperty(const QString &text);
    // Quick trim.
    void on_ab_parametersQuickTrim_aileron_valueChanged(int value);
    void on_ab_parametersQuickTrim_elevator_valueChanged(int value);
    void on_ab_parametersQuickTrim_rudder_valueChanged(int value);
    void on_ab_parametersQuickTrim_collective_valueChanged(int value);
    void on_ab_parametersQuickTrim_rollAxis_valueChanged(int value);
    void on_ab_parametersQuickTrim_pitchAxis_valueChanged(int value);
    // Bank 1.
    void on_ab_parametersControlStyle_aileronExpo_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_aileronRate_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorExpo_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorRate_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderExpo_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderRate_bank_1_valueChanged(int value);
    void on_ab_parametersControlStyle_collectiveExpo_bank_1_valueChanged(int value);
    void on_ab_speedFlightStability_bank_1_valueChanged(int value);
    void on_ab_rudderRateConsistency_bank_1_valueChanged(int value);
    void on_ab_StickDeadzone_valueChanged(int value);
    void on_ab_cyclicResponse_bank_1_valueChanged(int value);
    void on_ab_pitchBoost_bank_1_valueChanged(int value);
    void on_ab_doriVud_cyclic_bank_1_valueChanged(int value);
    void on_ab_doriVud_pitch_bank_1_valueChanged(int value);
    void on_ab_throttleMix_cyclic_bank_1_valueChanged(int value);
    void on_ab_throttleMix_pitch_bank_1_valueChanged(int value);
    void on_ab_throttleValue_1_valueChanged(int value);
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
    void on_cb_parameterGains_bankswitchActive_bank_1_clicked(bool checked);
    void on_pb_parameterAttCtrl_rescuePitch_bank_1_clicked();
    // Bank 2.
    void on_ab_parametersControlStyle_aileronExpo_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_aileronRate_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorExpo_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorRate_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderExpo_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderRate_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_collectiveExpo_bank_2_valueChanged(int value);
    void on_ab_speedFlightStability_bank_2_valueChanged(int value);
    void on_ab_rudderRateConsistency_bank_2_valueChanged(int value);
    void on_ab_cyclicResponse_bank_2_valueChanged(int value);
    void on_ab_pitchBoost_bank_2_valueChanged(int value);
    void on_ab_doriVud_cyclic_bank_2_valueChanged(int value);
    void on_ab_doriVud_pitch_bank_2_valueChanged(int value);
    void on_ab_throttleMix_cyclic_bank_2_valueChanged(int value);
    void on_ab_throttleMix_pitch_bank_2_valueChanged(int value);
    void on_ab_throttleValue_2_valueChanged(int value);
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
    // Bank 3.
    void on_ab_parametersControlStyle_aileronExpo_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_aileronRate_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorExpo_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorRate_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderExpo_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderRate_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_collectiveExpo_bank_3_valueChanged(int value);
    void on_ab_speedFlightStability_bank_3_valueChanged(int value);
    void on_ab_rudderRateConsistency_bank_3_valueChanged(int value);
    void on_ab_cyclicResponse_bank_3_valueChanged(int value);
    void on_ab_pitchBoost_bank_3_valueChanged(int value);
    void on_ab_doriVud_cyclic_bank_3_valueChanged(int value);
    void on_ab_doriVud_pitch_bank_3_valueChanged(int value);
    void on_ab_throttleMix_cyclic_bank_3_valueChanged(int value);
    void on_ab_throttleMix_pitch_bank_3_valueChanged(int value);
    void on_ab_throttleValue_3_valueChanged(int value);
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
    void on_stackedWidget_currentChanged(int index);
    void setBanksEnabled(bool Enable);
    void enableAttitudeBoost(bool Enable, int Flightmode);
    void enableAttitudeTilt(bool Enable, int Flightmode);
    void enableFrames(bool Enable, int Flightmode);
    void on_btnGrpParametersB_1_buttonClicked(QAbstractButton *button);
    void on_btnGrpParametersB_2_buttonClicked(QAbstractButton *button);
    void on_btnGrpParametersB_3_buttonClicked(QAbstractButton *button);
    void on_cb_controlStyleAdvanced_1_clicked(bool checked);
    void on_cb_controlStyleAdvanced_2_clicked(bool checked);
    void on_cb_controlStyleAdvanced_3_clicked(bool checked);

private:
    template <typename T>
    T *formWidget(const char *name) const;
    bool hasBanks() const;
    int currentPage() const;
    void showAdvanced(int bank, bool checked);

    Q_DISABLE_COPY(FennicParameterView)
    FennicApp *m_device;
    VelkorParameterBinding *m_binding;
    VelkorStepStack m_steps;
    bool m_bound = false;
    TarvoParameterBanks m_banks;
};

// The page of the 5.x line, on the form FennicV50ParametersWidget.
class FENNIC_EXPORT Fennicv50ParameterView : public FennicParameterView
{
    Q_OBJECT
public:
    explicit Fennicv50ParameterView(Fennicv50App *device);
    ~Fennicv50ParameterView() override;

private:
    Q_DISABLE_COPY(Fennicv50ParameterView)
    Ui::FennicV50ParametersWidget *ui;
};

// The page of the newer line's demo edition, on the same form written at
// build time as FennicV58ParametersWidget; its texts stay in English.
class FENNIC_EXPORT FennicV58ParameterView : public FennicParameterView
{
    Q_OBJECT
public:
    explicit FennicV58ParameterView(FennicV58App *device);
    ~FennicV58ParameterView() override;

private:
    Q_DISABLE_COPY(FennicV58ParameterView)
    Ui::FennicV58ParametersWidget *ui;
};

namespace Ui {
class CoraxT7v50ParametersWidget;
} // namespace Ui

// The "Parameter setup" page of the helicopter edition CoraxT7: the quick
// trims and, for banks 2 and 3 (shown as "Flightmode 1" and "Flightmode
// 2"), control style, parameters and gains; seven steps, four without the
// banks feature (0x4). No bank 1, no attitude control, no bank switch: the
// word 2500 only shows or hides the throttle frames (bits 0x4 and 0x10
// both set). Values, ranges, defaults and presets go through one
// VelkorParameterBinding bound from the edition's rows, as on the 5.x line's
// page.
class FENNIC_EXPORT CoraxT7v50ParameterView : public VelkorView
{
    Q_OBJECT
public:
    static constexpr int PageCount = 7;
    static constexpr int StepsWithoutBanks = 4;

    explicit CoraxT7v50ParameterView(CoraxT7v50App *device);
    ~CoraxT7v50ParameterView() override;

    using VelkorView::update;

public slots:
    // Asks for the presets of banks 2 and 3.
    void init() override;
    void updateMenuStatus(const QByteArray &status) override;
    void update(const QVariant &data) override;
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;
    void nextStep() override;
    void previousStep() override;
    void updatePreset(QPair<int, int> menupoint, int value) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void updateProperty(const QString &text);
    // Quick trim.
    void on_ab_parametersQuickTrim_aileron_valueChanged(int value);
    void on_ab_parametersQuickTrim_elevator_valueChanged(int value);
    void on_ab_parametersQuickTrim_rudder_valueChanged(int value);
    void on_ab_parametersQuickTrim_collective_valueChanged(int value);
    void on_ab_parametersQuickTrim_rollAxis_valueChanged(int value);
    void on_ab_parametersQuickTrim_pitchAxis_valueChanged(int value);
    // Bank 2.
    void on_ab_parametersControlStyle_aileronExpo_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_aileronRate_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorExpo_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorRate_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderExpo_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderRate_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_collectiveExpo_bank_2_valueChanged(int value);
    void on_ab_parametersControlStyle_throttle_bank_2_valueChanged(int value);
    void on_ab_speedFlightStability_bank_2_valueChanged(int value);
    void on_ab_rudderRateConsistency_bank_2_valueChanged(int value);
    void on_ab_cyclicResponse_bank_2_valueChanged(int value);
    void on_ab_pitchBoost_bank_2_valueChanged(int value);
    void on_ab_doriVud_cyclic_bank_2_valueChanged(int value);
    void on_ab_doriVud_pitch_bank_2_valueChanged(int value);
    void on_ab_throttleMix_cyclic_bank_2_valueChanged(int value);
    void on_ab_throttleMix_pitch_bank_2_valueChanged(int value);
    void on_ab_parameterGains_cyclicGain_bank_2_valueChanged(int value);
    void on_ab_parameterGains_cyclicFF_bank_2_valueChanged(int value);
    void on_ab_parameterGains_gyroGain_bank_2_valueChanged(int value);
    void on_ab_parameterGains_gyroDynamic_bank_2_valueChanged(int value);
    void on_ab_parameterGains_attitudeGain_bank_2_valueChanged(int value);
    // Bank 3.
    void on_ab_parametersControlStyle_aileronExpo_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_aileronRate_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorExpo_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_elevatorRate_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderExpo_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_rudderRate_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_collectiveExpo_bank_3_valueChanged(int value);
    void on_ab_parametersControlStyle_throttle_bank_3_valueChanged(int value);
    void on_ab_speedFlightStability_bank_3_valueChanged(int value);
    void on_ab_rudderRateConsistency_bank_3_valueChanged(int value);
    void on_ab_cyclicResponse_bank_3_valueChanged(int value);
    void on_ab_pitchBoost_bank_3_valueChanged(int value);
    void on_ab_doriVud_cyclic_bank_3_valueChanged(int value);
    void on_ab_doriVud_pitch_bank_3_valueChanged(int value);
    void on_ab_throttleMix_cyclic_bank_3_valueChanged(int value);
    void on_ab_throttleMix_pitch_bank_3_valueChanged(int value);
    void on_ab_parameterGains_cyclicGain_bank_3_valueChanged(int value);
    void on_ab_parameterGains_cyclicFF_bank_3_valueChanged(int value);
    void on_ab_parameterGains_gyroGain_bank_3_valueChanged(int value);
    void on_ab_parameterGains_gyroDynamic_bank_3_valueChanged(int value);
    void on_ab_parameterGains_attitudeGain_bank_3_valueChanged(int value);
    void on_stackedWidget_currentChanged(int index);
    void on_btnGrpParametersB_2_buttonClicked(QAbstractButton *button);
    void on_btnGrpParametersB_3_buttonClicked(QAbstractButton *button);
    void on_cb_controlStyleAdvanced_2_clicked(bool checked);
    void on_cb_controlStyleAdvanced_3_clicked(bool checked);

private:
    bool hasBanks() const;
    void showAdvanced(int bank, bool checked);

    Q_DISABLE_COPY(CoraxT7v50ParameterView)
    CoraxT7v50App *m_device;
    Ui::CoraxT7v50ParametersWidget *ui;
    VelkorParameterBinding *m_binding;
    VelkorStepStack m_steps;
};
