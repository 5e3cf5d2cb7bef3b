#include <Fennic/fennicapp.h>
#include <Fennic/fennicprotocol.h>
#include <Fennic/fennicviews.h>

#include <Velkor/velkorviewmodel.h>

#include <QStackedWidget>

Fennicv50BackupRestoreView::Fennicv50BackupRestoreView(Fennicv50App *device)
    : TarvoFblv50BackupRestoreView(device)
{
}

Fennicv50BackupRestoreView::~Fennicv50BackupRestoreView() = default;

FennicV58BackupRestoreView::FennicV58BackupRestoreView(FennicV58App *device)
    : TarvoFblv50BackupRestoreView(device)
{
}

FennicV58BackupRestoreView::~FennicV58BackupRestoreView() = default;

CoraxT7v50BackupRestoreView::CoraxT7v50BackupRestoreView(CoraxT7v50App *device)
    : VelkorBackupView(device)
{
    menuLayers->appendItem(new VelkorViewItem(this, backupTitle()));
    menuLayers->appendItem(new VelkorViewItem(this, resetTitle()));
    setProfile(FennicProtocol::RestorePointProfile);
    // The form's first page holds the presets, which this edition has not:
    // its two steps are the stack's pages 1 and 2.
    m_steps.setStack(this, findChild<QStackedWidget *>(QStringLiteral("stkWdgt_backupRestore")));
    m_steps.setPageOffset(1);
}

CoraxT7v50BackupRestoreView::~CoraxT7v50BackupRestoreView() = default;

void CoraxT7v50BackupRestoreView::update(const QVariant &data)
{
    m_steps.update(data);
}

void CoraxT7v50BackupRestoreView::nextStep()
{
    m_steps.nextStep();
}

void CoraxT7v50BackupRestoreView::previousStep()
{
    m_steps.previousStep();
}
