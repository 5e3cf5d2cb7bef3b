#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvoreceiverpage.h>

#include <QMap>

class QEvent;
class TarvoFblv50App;

namespace Ui {
class TarvoFblv50ReceiverSetupWidget;
}

// What the "Control setup" pages of firmware 5.1 and 5.2 share: the form
// TarvoFblv50ReceiverSetupWidget and every slot. Above, the steps of the
// setup (the scan's help, the question after the scan, the failsafe
// question); below, the state of the receiver (type and channel order, the
// functions 1 to 6, then aux, governor and attitude control with their
// skip buttons, the failsafe position with Set). The walk through the
// controller's receiver menu is TarvoReceiverWalk's. There is no telemetry
// step; the failsafe's Set and Cancel return to the device's overview.
//
// The two pages differ in their texts (each through its own tr()) and in
// how they read the receiver type: the Setup each hands over.
class TARVO_EXPORT TarvoFblv50ReceiverPage : public TarvoReceiverPage
{
    Q_OBJECT
public:
    struct Setup
    {
        TarvoReceiverWalk::Texts texts;
        QList<TarvoReceiverWalk::ReceiverType> types;
        TarvoReceiverWalk::ReceiverType otherType;
        // Empty: the scan reports the receiver type itself.
        QMap<quint8, int> scanCodes;
    };

    ~TarvoFblv50ReceiverPage() override;

protected:
    TarvoFblv50ReceiverPage(TarvoFblv50App *device, const Setup &setup);

    void changeEvent(QEvent *event) override;

private slots:
    void on_pb_teachFailsafe_clicked();
    void on_pb_cancelFailsafe_clicked();
    void on_pbSetFailsafe_clicked();
    void on_pb_scanInputType_clicked();
    void on_pb_yesUseDefault_clicked();
    void on_pb_noAssignManually_clicked();
    void on_pb_cancelKeepAssignment_clicked();

private:
    void showFailsafeQuestion();
    void showOverview();

    Q_DISABLE_COPY(TarvoFblv50ReceiverPage)
    Ui::TarvoFblv50ReceiverSetupWidget *ui;
};
