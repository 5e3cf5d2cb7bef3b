#pragma once

#include <Fennic/fennic_global.h>

#include <Tarvo/tarvowizardengine.h>

#include <Velkor/velkorview.h>
#include <Velkor/velkorwizard.h>

#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class CoraxT7v50App;
class FennicApp;
class FennicV58App;
class Fennicv50App;
class QAbstractButton;
class QButtonGroup;
class QDial;
class QLabel;
class QRadioButton;
class QResizeEvent;
class QHideEvent;
class QShowEvent;
class QStackedWidget;
class TQAppButton;
class TarvoWizardFeedback;
class VelkorParameterBinding;

namespace Ui {
class CoraxT7v50WizardWidget;
class FennicV50WizardWidget;
class FennicV58WizardWidget;
} // namespace Ui

// "Basic heli setup" of the Fennic controller: the twelve steps A to M of
// its setup menu (E and F on one page). Steps A to D and G work outside the
// menu: showing one sends the exit request; the others enter their point
// (E & F 5, H 7 to M 12), each only when it is not the point entered last;
// entering step J shows "neutral" without a stick command. Every control
// writes its parameter as the user changes it; what the controller reports
// flows back without being written again.
//
// Both firmware lines share this page; they differ in their form (the
// newer line's is written from the 5.x one at build time) and in the
// page's own texts: the 5.x line's class marks and translates them, the
// newer line's stay in English.
//
// The page runs on the wizard engine (TarvoWizardEngine) with the
// rules and form of the 5.1 menu (cyclic directions at point 12, throw at
// 9, collective at 10), three swashplate servos without angles or ratios,
// and throw ranges that follow the rudder direction; its named slots
// forward to the engine.
//
// Menu requests go out only for the wizard on show: the device's own
// initialisation of its pages asks for the swashplate preset but enters no
// point. Hidden or losing the focus flag inside a setup point, the page
// sends the exit request itself; never from the destructor.
class FENNIC_EXPORT FennicWizard : public TarvoWizardEngine
{
    Q_OBJECT
public:
    static constexpr int SetupMenu = 2;
    static constexpr int StepCount = 12;

    ~FennicWizard() override;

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
    // context: where the page's own texts are marked and so translated
    // (the 5.x line's class), or null where the line keeps them in English.
    FennicWizard(FennicApp *device, const char *context);
    // Runs once the derived page has set its form up on itself.
    void attachForm();

private slots:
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
    void on_btnGrpSetupTarvoOverviewEF_buttonClicked(QAbstractButton *button);
    void on_ab_setupEF_servo_center_valueChanged(int value);
    void on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode);
    void on_ab_setupG_valueChanged(int value);
    void on_btnGrpSetupTarvoOverviewG_buttonClicked(QAbstractButton *button);
    void on_ab_setupH_ch1_valueChanged(int value);
    void on_ab_setupH_ch2_valueChanged(int value);
    void on_ab_setupH_ch3_valueChanged(int value);
    void on_ab_setupH_ch1_valueChanged(int value, bool burstmode);
    void on_ab_setupH_ch2_valueChanged(int value, bool burstmode);
    void on_ab_setupH_ch3_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupTarvoOverviewI_ch1_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewI_ch2_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewI_ch3_buttonClicked(QAbstractButton *button);
    void on_ab_setupJ_valueChanged(int value);
    void on_ab_setupJ_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupTarvoOverviewJ_buttonClicked(QAbstractButton *button);
    void on_ab_setupK_pitch_negativ_valueChanged(int value);
    void on_ab_setupK_pitch_positiv_valueChanged(int value);
    void on_ab_setupK_pitch_negativ_valueChanged(int value, bool burstmode);
    void on_ab_setupK_pitch_positiv_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupTarvoOverviewK_buttonClicked(QAbstractButton *button);
    void on_ab_setupL_valueChanged(int value);
    void on_ab_setupL_valueChanged(int value, bool burstmode);
    void on_btnGrpSetupTarvoOverviewM_aileron_buttonClicked(QAbstractButton *button);
    void on_btnGrpSetupTarvoOverviewM_elevator_buttonClicked(QAbstractButton *button);
    // Checks the button of the group whose "value" is Value; none when no
    // button has it.
    void checkButtonPresetUsed(QButtonGroup *const p_bGrp, int Value);
    void on_btnExitWizard_clicked();

private:
    Q_DISABLE_COPY(FennicWizard)
    const char *m_context;
};

// The page of the 5.x firmware line; its texts translate in its own context.
class FENNIC_EXPORT Fennicv50Wizard : public FennicWizard
{
    Q_OBJECT
public:
    explicit Fennicv50Wizard(Fennicv50App *device);
    ~Fennicv50Wizard() override;

private:
    Q_DISABLE_COPY(Fennicv50Wizard)
    Ui::FennicV50WizardWidget *ui;
};

// The page of the newer firmware line (served on the demo port): its form
// and texts stay in English in every language.
class FENNIC_EXPORT FennicV58Wizard : public FennicWizard
{
    Q_OBJECT
public:
    explicit FennicV58Wizard(FennicV58App *device);
    ~FennicV58Wizard() override;

private:
    Q_DISABLE_COPY(FennicV58Wizard)
    Ui::FennicV58WizardWidget *ui;
};

// "Basic heli setup" of the helicopter edition: the four steps E & F (rudder
// limits and centre), H (swashplate servo centres), K (maximum collective
// pitch) and M (cyclic control directions, shown only), each entering its
// point of the setup menu (5, 7, 10, 12) unless the controller is there
// already. The value buttons write their parameters; the live sticks show
// as on the 5.x line's page; the page has no presets and no directions.
//
// The device's first initialisation of its pages sends nothing; opening the
// page again leads the controller into point 5 and shows step E & F. A
// later initialisation of the device (after a reset) does so only for the
// page on show, never behind the user's back. On show is what every device
// window tells its page: shown (opened) until hidden, or until the focus
// flag is taken from it in a window that gives one.
//
// The page runs on the wizard engine (TarvoWizardEngine) with the menu
// rules of the 5.1 line and a form of value buttons alone; its step table
// and options say what differs, its named slots forward to the engine.
class FENNIC_EXPORT CoraxT7v50Wizard : public TarvoWizardEngine
{
    Q_OBJECT
public:
    static constexpr int SetupMenu = 2;
    static constexpr int StepCount = 4;

    explicit CoraxT7v50Wizard(CoraxT7v50App *device);
    ~CoraxT7v50Wizard() override;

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
    // The edition has no presets: a preset report changes nothing.
    void updatePreset(QPair<int, int> menupoint, int value) override;

private slots:
    void on_stackedWidget_currentChanged(int index);
    void on_ab_setupEF_servo_left_valueChanged(int value);
    void on_ab_setupEF_servo_right_valueChanged(int value);
    void on_ab_setupEF_servo_center_valueChanged(int value);
    void on_ab_setupEF_servo_left_valueChanged(int value, bool burstmode);
    void on_ab_setupEF_servo_right_valueChanged(int value, bool burstmode);
    void on_ab_setupEF_servo_center_valueChanged(int value, bool burstmode);
    void on_ab_setupH_ch1_valueChanged(int value);
    void on_ab_setupH_ch2_valueChanged(int value);
    void on_ab_setupH_ch3_valueChanged(int value);
    void on_ab_setupH_ch1_valueChanged(int value, bool burstmode);
    void on_ab_setupH_ch2_valueChanged(int value, bool burstmode);
    void on_ab_setupH_ch3_valueChanged(int value, bool burstmode);
    void on_ab_setupK_pitch_negativ_valueChanged(int value);
    void on_ab_setupK_pitch_positiv_valueChanged(int value);
    void on_ab_setupK_pitch_negativ_valueChanged(int value, bool burstmode);
    void on_ab_setupK_pitch_positiv_valueChanged(int value, bool burstmode);
    void on_btnExitWizard_clicked();

private:
    Q_DISABLE_COPY(CoraxT7v50Wizard)
    Ui::CoraxT7v50WizardWidget *ui;
};
