#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvogovernortests.h>

#include <Velkor/velkorstepstack.h>
#include <Velkor/velkorview.h>

#include <QList>
#include <QPointer>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QResizeEvent;
class QSpinBox;
class QStackedWidget;
class TQAppButton;
class TarvoFblv50App;
class VelkorParameterBinding;

// What every governor page does, whatever its form looks like: the
// governor's parameters bound to the form's widgets, the main gear ratio
// calculator, soft start, the bank frames that follow bank switching, the
// four live tests and the page's steps. A governor page builds its form,
// hands its widgets over in a Form and adds what is its own (menu
// entries, help).
//
// The parameters, written at once through the device's setValue:
//
//   3000 governor mode (radio buttons by "value"; the live tests are
//        allowed while it is not 0)       3001 signal divider
//   3002 main gear ratio, hundredths      3010, 3011 throttle positions
//        (shown only)                     3020 slow ramp-up, 0: soft start off
//   3021 fast ramp-up                     3035 bailout timeout
//   3050 gain, 3051 throttle response     10300, 10301 (+1000 per bank)
//        (one for all banks)                   collective and cyclic feed forward
//   2500 bit 0x4: bank switching, enables the bank 2 and 3 frames (shown only)
//
// The slow ramp-up button never goes below 50 and is disabled while soft
// start is off, so that touching it cannot switch soft start on unseen;
// the check box is the switch (200 on, 0 off). The calculator's Set shows
// the ratio on the gear ratio button and writes it: the button reports
// only the user's own changes, so the controller would otherwise keep
// another ratio than shown.
//
// Texts the page sets at run time come through the page's own tr(), so
// each family's page translates in its own context.
class TARVO_EXPORT TarvoGovernorPage : public VelkorView
{
    Q_OBJECT
public:
    static constexpr quint16 BankSwitchId = 2500;
    static constexpr quint16 BankSwitchBit = 0x4;
    static constexpr quint16 GovTypeId = 3000;
    static constexpr quint16 DividerId = 3001;
    static constexpr quint16 GearRatioId = 3002;
    static constexpr quint16 ThrottleLowId = 3010;
    static constexpr quint16 ThrottleHighId = 3011;
    static constexpr quint16 RampupSlowId = 3020;
    static constexpr quint16 RampupFastId = 3021;
    static constexpr quint16 BailoutId = 3035;
    static constexpr quint16 GainId = 3050;
    static constexpr quint16 ResponseId = 3051;
    static constexpr quint16 FeedForwardThrustId = 10300;
    static constexpr quint16 FeedForwardCyclicId = 10301;
    static constexpr quint16 BankStride = 1000;
    static constexpr int SlowRampMinimum = 50;
    static constexpr int SoftstartOn = 200;

    // The form's widgets by their part; every pointer may be null.
    struct Form
    {
        QStackedWidget *steps = nullptr;
        QButtonGroup *govType = nullptr;
        TQAppButton *signalDivider = nullptr;
        TQAppButton *mainGearRatio = nullptr;
        TQAppButton *slowRampUp = nullptr;
        TQAppButton *fastRampUp = nullptr;
        TQAppButton *bailoutTimeout = nullptr;
        TQAppButton *gain = nullptr;
        TQAppButton *throttleResponse = nullptr;
        TQAppButton *pitchFeedForward[3] = {};
        TQAppButton *cyclicFeedForward[3] = {};
        QLabel *lowThrottle = nullptr;
        QLabel *fullThrottle = nullptr;
        QCheckBox *softstart = nullptr;
        QWidget *bankFrames[2] = {};        // banks 2 and 3
        QSpinBox *mainGear = nullptr;
        QSpinBox *pinion = nullptr;
        QLabel *ratioResult = nullptr;
        QAbstractButton *setRatio = nullptr;
        // Rows no parameter fills, hidden.
        QList<QWidget *> unused;
        // The live tests by point (sensor, motor off, full throttle,
        // transmitter), and further frames a running test disables.
        TarvoGovernorTests::Widgets tests[4];
        QList<QWidget *> lockedFrames;
    };

    ~TarvoGovernorPage() override;

    const TarvoGovernorTests &liveTests() const;
    TarvoFblv50App *app() const;

    using VelkorView::update;

public slots:
    void nextStep() override;
    void previousStep() override;
    // Ends a running live test and shows the tests idle.
    void init() override;
    void updateMenuStatus(const QByteArray &status) override;
    void update(const QVariant &data) override;
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;
    // Shows the calculator's ratio.
    void update_maingear_result();

protected:
    TarvoGovernorPage(TarvoFblv50App *app, const TarvoGovernorTests::Texts &texts);

    // Once, after the form is built.
    void bindForm(const Form &form);

    // The parts that every governor form names alike; a page adds the value
    // frames of its tests, its labels of unused rows and further frames.
    template <typename Ui>
    static Form commonForm(const Ui &ui)
    {
        Form form;
        form.steps = ui.stackedWidget;
        form.govType = ui.btnGrp_govType;
        form.signalDivider = ui.ab_setup_signalDivider;
        form.mainGearRatio = ui.ab_setup_mainGearRatio;
        form.slowRampUp = ui.ab_setup_slowRampUp;
        form.fastRampUp = ui.ab_setup_fastRampUp;
        form.bailoutTimeout = ui.ab_setup_bailoutTimeout;
        form.gain = ui.ab_parameter_gain_bank1;
        form.throttleResponse = ui.ab_parameter_throttleResponse_bank1;
        form.pitchFeedForward[0] = ui.ab_parameter_pitchFF_bank1;
        form.pitchFeedForward[1] = ui.ab_parameter_pitchFF_bank2;
        form.pitchFeedForward[2] = ui.ab_parameter_pitchFF_bank3;
        form.cyclicFeedForward[0] = ui.ab_parameter_cyclicFF_bank1;
        form.cyclicFeedForward[1] = ui.ab_parameter_cyclicFF_bank2;
        form.cyclicFeedForward[2] = ui.ab_parameter_cyclicFF_bank3;
        form.lowThrottle = ui.lbl_setup_lowThrottle_value;
        form.fullThrottle = ui.lbl_setup_fullThrottle_value;
        form.softstart = ui.cb_parameter_softstart;
        form.bankFrames[0] = ui.frm_parameters_bank_2;
        form.bankFrames[1] = ui.frm_parameters_bank_3;
        form.mainGear = ui.sb_maingear_count;
        form.pinion = ui.sb_pinion_count;
        form.ratioResult = ui.lbl_maingear_result;
        form.setRatio = ui.pb_maingear_result;
        form.unused = {ui.ab_parameter_throttleResponse_bank2, ui.ab_parameter_gain_bank2,
                       ui.ab_parameter_throttleResponse_bank3, ui.ab_parameter_gain_bank3};
        form.tests[0] = {ui.pb_setup_activateSensorTest, ui.frm_setupSensorTest, nullptr,
                         ui.lbl_setup_sensorTest_value};
        form.tests[1] = {ui.pb_setup_adjustLowThrottle, ui.frm_setup_motorOff, nullptr,
                         ui.lbl_setup_lowThrottle_value};
        form.tests[2] = {ui.pb_setup_adjustHighThrottle, ui.frm_setup_fullThrottle,
                         ui.frm_setup_fullThrottle_value, ui.lbl_setup_fullThrottle_value};
        form.tests[3] = {ui.pb_setup_activateTransmitterTest, ui.frm_setup_transmitterTest,
                         nullptr, ui.lbl_setup_transmitterTest_value};
        return form;
    }
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void softstartClicked(bool checked);
    void setCalculatedRatio();

private:
    void write(quint16 id, qint32 value);
    int calculatedRatio() const;

    Q_DISABLE_COPY(TarvoGovernorPage)
    // The device owns the page; a page handed out of a window may outlive it.
    QPointer<TarvoFblv50App> m_app;
    Form m_form;
    VelkorParameterBinding *m_binding;
    VelkorStepStack m_steps;
    // A member, not a child: it goes before the page's widgets do.
    TarvoGovernorTests m_tests;
};
