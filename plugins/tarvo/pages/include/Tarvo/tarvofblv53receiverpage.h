#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvoreceiverpage.h>

#include <QList>

class QAbstractButton;
class QButtonGroup;
class QEvent;
class QLabel;
class QStackedWidget;
class TQAppButton;

// What the "Control setup" pages of firmware 5.3 and later share, whose
// forms name their widgets alike: the overview with its help (help stack
// 0), the question after the scan over the default order or the function
// assignment, the throttle failsafe step (its question, then point 13 with
// the live position and Set) and the capacity correction (5010, bound).
// Where the telemetry steps lead, what a receiver type opens and whether
// the failsafe's end returns to the device's overview are the page's.
class TARVO_EXPORT TarvoFblv53ReceiverPage : public TarvoReceiverPage
{
    Q_OBJECT
public:
    ~TarvoFblv53ReceiverPage() override;

protected:
    // The parts of the form the steps move between.
    struct Form
    {
        QStackedWidget *steps = nullptr;
        QWidget *functionAssign = nullptr;
        QWidget *failsafe = nullptr;
        QList<QStackedWidget *> innerStacks;
        QStackedWidget *teachHead = nullptr;
        QWidget *teachInstructions = nullptr;
        QStackedWidget *throttle = nullptr;
        QWidget *throttleInstructions = nullptr;
        QAbstractButton *scan = nullptr;
        QWidget *setFailsafe = nullptr;
        QWidget *failsafeFrame = nullptr;
    };

    // leavesToOverview: Set and Skip of the failsafe also return to the
    // device's overview page.
    TarvoFblv53ReceiverPage(TarvoFblv50App *device, const TarvoReceiverWalk::Texts &texts,
                            bool leavesToOverview,
                            VelkorParameterBinding::Wiring wiring
                            = VelkorParameterBinding::ConnectSignals);

    // Once, after the form is built: typeFrame is the frame of the
    // receiver type.
    template <typename Ui>
    void bindForm(const Ui &ui, QWidget *typeFrame)
    {
        Form form;
        form.steps = ui.centerStack;
        form.functionAssign = ui.frm_functionAssign;
        form.failsafe = ui.frm_teachFailsafe;
        form.innerStacks = {ui.stk_input, ui.stk_teach_functions, ui.stk_teach_functions_head,
                            ui.stk_throttle_fs};
        form.teachHead = ui.stk_teach_functions_head;
        form.teachInstructions = ui.pg_teach_functions_instructions;
        form.throttle = ui.stk_throttle_fs;
        form.throttleInstructions = ui.pg_throttle_fs_instructions;
        form.scan = ui.pb_scanInputType;
        form.setFailsafe = ui.pb_setFailsafe;
        form.failsafeFrame = ui.frm_throttleFailsafe;
        receiverWalk().addTarvoFunctions(ui, ui.pg_teach_functions_1, ui.pg_teach_functions_2,
                                 TarvoReceiverWalk::defaultOrderLabels(ui));
        receiverWalk().setScanWidgets(ui.lbl_inputType, typeFrame, ui.pb_scanInputType);
        receiverWalk().setFailsafeWidgets(ui.frm_throttleFailsafe,
                                  {ui.lbl_throttleFailsafe_1, ui.lbl_throttleFailsafe_2},
                                  ui.pb_setFailsafe);
        bind(form, ui.stk_input, ui.ab_telemetry_ampgain);
    }

    // The overview with every stack on its first page, the scan offered,
    // no Set.
    virtual void showOverview();
    // The failsafe question, Set not yet offered.
    void showFailsafeStep();
    // The failsafe step's page, as it stands.
    QWidget *failsafeStep() const;

    // The forms with one telemetry step (the ESC type at menu point 12,
    // firmware 5.3 to 5.5), once, after bindForm(): the step's page, the
    // overview's button that opens it, the stack of the function pages and
    // the ESC type group (bound to TelemetryInput, 5000, as a whole). The
    // end of the assignment leads to the step. Their receiver types are
    // those of 1 to 10, the ones from 9 on with telemetry (typeEnables),
    // any other read noReceiver on white.
    template <typename Ui>
    void bindTelemetryStep(const Ui &ui, const QString &noReceiver, int typeEnables)
    {
        setTelemetryStep(ui.frm_teach_telemetry, ui.pb_telemetry, ui.stk_teach_functions,
                         ui.btngrp_telemetry, noReceiver, typeEnables);
    }
    // The end of the function assignment: the telemetry step with the
    // telemetry feature, else the failsafe question; the controller stays
    // in its menu.
    void telemetryAfterAssignment();
    // "Use default": as after the assignment; the failsafe question
    // without Set.
    void telemetryAfterDefaultOrder();
    // The overview's telemetry button: the step, or, without the telemetry
    // feature, the button disabled.
    void openTelemetryStep();
    // "Done": the failsafe question, the controller still at point 12
    // until that step sends its next request.
    void telemetryStepDone();
    void changeEvent(QEvent *event) override;

private slots:
    void on_pb_scanInputType_clicked();
    void on_pb_noAssignManually_clicked();
    void on_pb_failsafe_clicked();
    void on_pb_teachFailsafe_clicked();
    void on_pb_setFailsafe_clicked();
    void on_pb_cancelFailsafe_clicked();

private:
    void bind(const Form &form, QStackedWidget *help, TQAppButton *ampGain);

    Q_DISABLE_COPY(TarvoFblv53ReceiverPage)
    void enterTelemetryOrFailsafe();
    void setTelemetryStep(QWidget *step, QAbstractButton *open, QStackedWidget *teachFunctions,
                          QButtonGroup *escTypes, const QString &noReceiver, int typeEnables);

    Form m_form;
    bool m_leavesToOverview;
    QWidget *m_telemetryStep = nullptr;
    QAbstractButton *m_openTelemetry = nullptr;
    QStackedWidget *m_teachFunctions = nullptr;
};
