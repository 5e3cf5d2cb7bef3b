#include <Tarvo/tarvopagetable.h>

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvostatusoverview.h>

#include <Velkor/velkorbackupview.h>


namespace TarvoPageTable {

TarvoFblv50App::StartPage startPageMade(VelkorPageHost &host, TarvoFblv50App *device,
                                        TarvoStatusOverview *page, LoadProgress progress)
{
    host.setSource<VelkorPageHost::MenuRecords>(page, &TarvoStatusOverview::menuStatusUpdated);
    QObject::connect(device, &TarvoFblv50App::updateAvailable, page,
                     &TarvoStatusOverview::showUpdateAvailable);
    if (progress == LoadProgress::Heard)
        QObject::connect(device, &TarvoFblv50App::loadingValueChanged, page,
                         &TarvoStatusOverview::updateLoadingScreen);
    // Every answered definition request counts, one dropped as unreadable
    // too, so that the start-up load always ends.
    if (device->family().countsDroppedDefinitions)
        QObject::connect(device, &TarvoFblv50App::definitionDropped, page,
                         &TarvoStatusOverview::countDefinition);
    return {page, qobject_cast<TarvoFblv50_TarvoOverview *>(page)};
}

void backupPageMade(TarvoFblv50App *device, VelkorBackupView *page)
{
    TarvoStatusOverview *overview = device->statusOverview();
    if (!overview)
        return;
    QObject::connect(page, &VelkorBackupView::showLoadingScreen, overview,
                     &TarvoStatusOverview::showLoadingScreen);
    QObject::connect(page, &VelkorBackupView::loadingValueChanged, overview,
                     &TarvoStatusOverview::updateLoadingScreen);
    QObject::connect(page, &VelkorBackupView::writeAbandoned, overview,
                     &TarvoStatusOverview::hideLoadingScreen);
}

} // namespace TarvoPageTable
