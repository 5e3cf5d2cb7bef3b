#pragma once

#include <Fennic/fennic_global.h>

#include <Tarvo/tarvoreceiverpage.h>

class CoraxT7v50App;
class FennicApp;
class FennicV58App;
class Fennicv50App;
class QAbstractButton;
class QLabel;
class QStackedWidget;

namespace Ui {
class FennicV50ReceiverSetupWidget;
class FennicV58ReceiverSetupWidget;
class CoraxT7v50ReceiverSetupWidget;
} // namespace Ui

// "Control setup" of the 5.x line and of the newer line's edition: one
// implementation, each edition with its own class and form name, so that
// the page's texts translate in the class's context and the form's in the
// form's (the newer line's edition has no entries and stays in English).
//
// The page drives the controller's receiver menu (menu type 1) with the
// Tarvo receiver walk (TarvoReceiverWalk): the scan of the signal input at
// point 0, whose codes 1, 3 and 7 stand for SPPM and the two satellite
// types and 2 for a data signal (any other: no receiver), the question
// after a finished scan ("Teach", "Use default", "Cancel"), the teach run
// of Collective to Throttle at points 1 to 6 and of the ZezeduzoRaverov
// channel at point 7 on a controller with rescue and banks (feature 0x4),
// the two skips (throttle: bits 0x14 of FunctionSkipped, both needed;
// ZezeduzoRaverov: bit 0x01) and the throttle failsafe at point 13.
// Between runs it shows the stored input type, channels and failsafe.
//
// A skip request left from an earlier run is dropped by init(), "Scan"
// and "Teach", so no later run skips a function by itself. Leaving the
// page while it holds the controller in a menu point (hidden, taken out of
// its window, the focus flag lost) takes the controller out of the menu
// and the page back to its start: the failsafe point unlocks the throttle
// output and must never stay entered behind the user's back.
class FENNIC_EXPORT FennicReceiverView : public TarvoReceiverPage
{
    Q_OBJECT
public:
    ~FennicReceiverView() override;

public slots:
    void valueChanged(ushort id, int value) override;

protected:
    // The form's widgets the page works with, named alike in both forms.
    struct Form
    {
        QStackedWidget *centerStack = nullptr;
        QWidget *assignQuestion = nullptr;
        QWidget *failsafeQuestion = nullptr;
        QLabel *inputType = nullptr;
        QWidget *inputTypeFrame = nullptr;
        QAbstractButton *scan = nullptr;
        QList<QLabel *> labels;  // Collective to Throttle, then ZezeduzoRaverov
        QList<QWidget *> frames; // in the same order
        QAbstractButton *throttleSkip = nullptr;
        QAbstractButton *attitudeSkip = nullptr;
        QWidget *attitudeCaption = nullptr;
        QWidget *failsafeFrame = nullptr;
        QLabel *failsafe = nullptr;
        QWidget *setFailsafe = nullptr;

        template <class Ui>
        static Form of(const Ui &ui)
        {
            Form form;
            form.centerStack = ui.centerStack;
            form.assignQuestion = ui.frm_functionAssign_dialog_2;
            form.failsafeQuestion = ui.frm_teachFailsafe;
            form.inputType = ui.lbl_inputType;
            form.inputTypeFrame = ui.frm_inputType;
            form.scan = ui.pb_scanInputType;
            form.labels = {ui.lbl_collective, ui.lbl_aileron, ui.lbl_elevator, ui.lbl_rudder,
                           ui.lbl_gyro,       ui.lbl_throttle, ui.lbl_attitudeControl};
            form.frames = {ui.frm_collective, ui.frm_aileron, ui.frm_elevator, ui.frm_rudder,
                           ui.frm_gyro,       ui.frm_throttle, ui.frm_attitudeControl};
            form.throttleSkip = ui.pb_throttleSkip;
            form.attitudeSkip = ui.pb_attitudeControl;
            form.attitudeCaption = ui.label_attitudeControl;
            form.failsafeFrame = ui.frm_throttleFailsafe;
            form.failsafe = ui.lbl_throttleFailsafe;
            form.setFailsafe = ui.pbSetFailsafe;
            return form;
        }
    };

    // context: where the page's own texts are marked and so translated
    // (the 5.x line's class), or null where the edition keeps them in
    // English (the newer line's).
    FennicReceiverView(FennicApp *device, const char *context);
    // Hands the built form to the walk.
    void attachForm(const Form &form);

private slots:
    void on_pb_teachFailsafe_clicked();
    void on_pb_cancelFailsafe_clicked();
    void on_pbSetFailsafe_clicked();
    void on_pb_scanInputType_clicked();
    void on_pb_yesUseDefault_clicked();
    void on_pb_noAssignManually_clicked();
    void on_pb_cancelKeepAssignment_clicked();
    void on_pb_throttleSkip_clicked();
    void enableFrames(bool Enable);

private:
    void assignmentFinished();
    // The end of a run: the controller leaves its menu, the values are
    // read again and the device window returns to the overview.
    void endRun();
    // Back to the start after the walk gave the menu up.
    void showStart();

    Q_DISABLE_COPY(FennicReceiverView)
    Form m_form;
};

class FENNIC_EXPORT Fennicv50ReceiverView : public FennicReceiverView
{
    Q_OBJECT
public:
    explicit Fennicv50ReceiverView(Fennicv50App *device);
    ~Fennicv50ReceiverView() override;

private:
    Q_DISABLE_COPY(Fennicv50ReceiverView)
    Ui::FennicV50ReceiverSetupWidget *ui;
};

class FENNIC_EXPORT FennicV58ReceiverView : public FennicReceiverView
{
    Q_OBJECT
public:
    explicit FennicV58ReceiverView(FennicV58App *device);
    ~FennicV58ReceiverView() override;

private:
    Q_DISABLE_COPY(FennicV58ReceiverView)
    Ui::FennicV58ReceiverSetupWidget *ui;
};

// "Control setup" of the helicopter edition CoraxT7: six functions in a
// fixed walk (Collective, Aileron, Elevator, Rudder at points 1 to 4 by
// their sticks, Flightmode and Rescue/Stabilisation at points 5 and 6 by
// their switches), no skip, no throttle and no failsafe. After a finished
// scan the page shows the layout the controller now holds and asks:
// "Exit" keeps it, "Customize" teaches the six functions. The record after
// the one that captured the Rescue/Stabilisation channel ends the run.
// Leaving the page while it holds the controller in a menu point takes the
// controller out of the menu, as on the 5.x page.
class FENNIC_EXPORT CoraxT7v50ReceiverView : public TarvoReceiverPage
{
    Q_OBJECT
public:
    explicit CoraxT7v50ReceiverView(CoraxT7v50App *device);
    ~CoraxT7v50ReceiverView() override;

private slots:
    void on_pb_scanInputType_clicked();
    void on_pb_exit_clicked();
    void on_pb_customLayout_clicked();
    void enableFrames(bool Enable);

private:
    void showStart();

    Q_DISABLE_COPY(CoraxT7v50ReceiverView)
    Ui::CoraxT7v50ReceiverSetupWidget *ui;
};
