/*
 * Shows a recovery page on a stack: the start button turns to page 1 and emits the request, and a
 * progress value of 999 turns back to page 0.
 */
#include <Velkor/velkorrecoveryview.h>

#include "ui_velkorrecoveryview.h"

VelkorRecoveryView::VelkorRecoveryView(VelkorDevice *device)
    : VelkorView(device)
    , ui(new Ui::VelkorRecoveryView)
{
    ui->setupUi(this);
}

VelkorRecoveryView::~VelkorRecoveryView()
{
    delete ui;
}

bool VelkorRecoveryView::isWaiting() const
{
    return ui->recoveryStack->currentIndex() == 1;
}

void VelkorRecoveryView::on_pb_startRecovery_clicked()
{
    // The page turns first, so a slot of the signal already finds isWaiting() true.
    ui->recoveryStack->setCurrentIndex(1);
    emit startRecoveryUpdate();
}

void VelkorRecoveryView::updateProgress(int progress)
{
    if (progress == 999)
        ui->recoveryStack->setCurrentIndex(0);
}
