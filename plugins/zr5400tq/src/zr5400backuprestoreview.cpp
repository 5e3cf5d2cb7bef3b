#include "zr5400backuprestoreview.h"

#include "zr5400app.h"

#include <Velkor/velkorviewmodel.h>

#include <QStackedWidget>

ZR5400BackupRestoreView::ZR5400BackupRestoreView(ZR5400App *device)
    : VelkorBackupView(device)
{
    menuLayers->appendItem(new VelkorViewItem(this, backupTitle()));
    menuLayers->appendItem(new VelkorViewItem(this, resetTitle()));
    setProfile(ZR5400Build::generation.restorePointProfile);
    // The device answers every reset, done or refused: the page goes back
    // to the overview only once the controller has reset.
    setWaitForResetAnswer(true);
}

ZR5400BackupRestoreView::~ZR5400BackupRestoreView() = default;

void ZR5400BackupRestoreView::update(const QVariant &data)
{
    auto *stack = findChild<QStackedWidget *>(QStringLiteral("stkWdgt_backupRestore"));
    if (!stack)
        return;
    const int page = data.toInt() + 1;
    if (page >= 1 && page < stack->count())
        stack->setCurrentIndex(page);
    emit previousButtonVisible(stack->currentIndex() > 1);
    emit nextButtonVisible(stack->currentIndex() < 2);
}

void ZR5400BackupRestoreView::nextStep()
{
    emit menuLayerUpdated(1);
}

void ZR5400BackupRestoreView::previousStep()
{
    emit menuLayerUpdated(0);
}

void ZR5400BackupRestoreView::definitionChanged(ushort, int, int, int) {}
