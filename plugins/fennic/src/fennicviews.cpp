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

namespace {

// The stack pages of the framework's backup form.
constexpr int BackupPage = 1;
constexpr int ResetPage = 2;

QStackedWidget *stackOf(QObject *page)
{
    return page->findChild<QStackedWidget *>(QStringLiteral("stkWdgt_backupRestore"));
}

} // namespace

CoraxT7v50BackupRestoreView::CoraxT7v50BackupRestoreView(CoraxT7v50App *device)
    : VelkorBackupView(device)
{
    menuLayers->appendItem(new VelkorViewItem(this, backupTitle()));
    menuLayers->appendItem(new VelkorViewItem(this, resetTitle()));
    setProfile(FennicProtocol::RestorePointProfile);
}

CoraxT7v50BackupRestoreView::~CoraxT7v50BackupRestoreView() = default;

void CoraxT7v50BackupRestoreView::update(const QVariant &data)
{
    QStackedWidget *stack = stackOf(this);
    const int page = data.toInt() + 1;
    if (!stack || page < 1 || page >= stack->count())
        return;
    stack->setCurrentIndex(page);
    emit previousButtonVisible(stack->currentIndex() > BackupPage);
    emit nextButtonVisible(stack->currentIndex() < ResetPage);
}

void CoraxT7v50BackupRestoreView::nextStep()
{
    // Two steps: forward is always the reset step.
    emit menuLayerUpdated(ResetPage - 1);
}

void CoraxT7v50BackupRestoreView::previousStep()
{
    emit menuLayerUpdated(BackupPage - 1);
}
