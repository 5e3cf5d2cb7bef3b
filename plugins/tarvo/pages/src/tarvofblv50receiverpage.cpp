#include <Tarvo/tarvofblv50receiverpage.h>

#include "ui_tarvofblv50receiverview.h"

#include <Tarvo/tarvofblv50app.h>

#include <Velkor/velkorviewmodel.h>

#include <QEvent>

TarvoFblv50ReceiverPage::TarvoFblv50ReceiverPage(TarvoFblv50App *device, const Setup &setup)
    : TarvoReceiverPage(device, setup.texts)
    , ui(new Ui::TarvoFblv50ReceiverSetupWidget)
{
    ui->setupUi(this);
    menuLayers = new VelkorViewModel(this);
    setSteps(ui->centerStack);

    using W = TarvoReceiverWalk;
    W &walk = receiverWalk();
    walk.addTarvoFunctions(*ui, ui->page_2, ui->page_4);
    walk.setReceiverTypes(setup.types, setup.otherType);
    if (!setup.scanCodes.isEmpty())
        walk.setScanCodes(setup.scanCodes);
    walk.setScanWidgets(ui->lbl_inputType, ui->frm_inputType, ui->pb_scanInputType);
    walk.setFailsafeWidgets(ui->frm_throttleFailsafe, {ui->lbl_throttleFailsafe},
                            ui->pbSetFailsafe);
    // GovType (3000) is read with the others though no widget shows it.
    walk.setReloadIds({2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, W::SkippedId,
                       W::FailsafeId, 3000});
    connect(&walk, &W::receiverFound, this,
            [this] { ui->centerStack->setCurrentWidget(ui->frm_functionAssign_dialog_2); });
    connect(&walk, &W::assignmentFinished, this, &TarvoFblv50ReceiverPage::showFailsafeQuestion);
    connect(&walk, &W::abandoned, this, &TarvoFblv50ReceiverPage::showOverview);
}

TarvoFblv50ReceiverPage::~TarvoFblv50ReceiverPage()
{
    delete ui;
}

// Page life -------------------------------------------------------------------

void TarvoFblv50ReceiverPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        showOverview();
    TarvoReceiverPage::changeEvent(event);
}

void TarvoFblv50ReceiverPage::showOverview()
{
    ui->pb_scanInputType->setEnabled(true);
    ui->pbSetFailsafe->hide();
    ui->centerStack->setCurrentIndex(0);
    ui->stk_receiver_scan->setCurrentIndex(0);
}

// Scan and function assignment ------------------------------------------------

void TarvoFblv50ReceiverPage::on_pb_scanInputType_clicked()
{
    ui->lbl_throttleFailsafe->clear();
    ui->frm_throttleFailsafe->setStyleSheet(QLatin1String(TarvoReceiverWalk::IdleFrame));
    ui->centerStack->setCurrentIndex(0);
    receiverWalk().startScan();
}

void TarvoFblv50ReceiverPage::on_pb_yesUseDefault_clicked()
{
    // The controller keeps its channel order and stays in its menu for
    // the failsafe.
    receiverWalk().setBusy(false);
    showFailsafeQuestion();
}

void TarvoFblv50ReceiverPage::on_pb_noAssignManually_clicked()
{
    ui->pbSetFailsafe->hide();
    ui->centerStack->setCurrentIndex(0);
    receiverWalk().startTeach();
}

void TarvoFblv50ReceiverPage::on_pb_cancelKeepAssignment_clicked()
{
    receiverWalk().resetScan();
    showFailsafeQuestion();
}

void TarvoFblv50ReceiverPage::showFailsafeQuestion()
{
    ui->pbSetFailsafe->hide();
    ui->centerStack->setCurrentWidget(ui->frm_teachFailsafe);
    ui->stk_receiver_scan->setCurrentWidget(ui->page_3);
}

// Throttle failsafe -----------------------------------------------------------

void TarvoFblv50ReceiverPage::on_pb_teachFailsafe_clicked()
{
    receiverWalk().enterPoint(TarvoReceiverWalk::FailsafePoint);
    ui->centerStack->setCurrentIndex(0);
    ui->pbSetFailsafe->show();
}

void TarvoFblv50ReceiverPage::on_pbSetFailsafe_clicked()
{
    ui->frm_throttleFailsafe->setStyleSheet(QLatin1String(TarvoReceiverWalk::IdleFrame));
    receiverWalk().leaveMenu();
    reloadData();
    ui->pbSetFailsafe->hide();
    ui->pb_scanInputType->setEnabled(true);
    ui->stk_receiver_scan->setCurrentIndex(0);
    emit backToOverview();
}

void TarvoFblv50ReceiverPage::on_pb_cancelFailsafe_clicked()
{
    receiverWalk().leaveMenu();
    reloadData();
    ui->centerStack->setCurrentIndex(0);
    ui->stk_receiver_scan->setCurrentIndex(0);
    ui->pb_scanInputType->setEnabled(true);
    emit backToOverview();
}
