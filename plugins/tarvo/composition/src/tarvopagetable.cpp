#include <Tarvo/tarvopagetable.h>

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvostatusfeed.h>
#include <Tarvo/tarvostatusoverview.h>

#include <Velkor/velkorbackupview.h>

#include <QPointer>

namespace TarvoPageTable {

TarvoFblv50App::StartPage startPageMade(TarvoFblv50App *device, TarvoStatusOverview *page)
{
    QObject::connect(device, &TarvoFblv50App::updateAvailable, page,
                     &TarvoStatusOverview::showUpdateAvailable);
    QObject::connect(device, &TarvoFblv50App::loadingValueChanged, page,
                     &TarvoStatusOverview::updateLoadingScreen);
    // Every answered definition request counts, one dropped as unreadable
    // too, so that the start-up load always ends.
    if (device->family().countsDroppedDefinitions)
        QObject::connect(device, &TarvoFblv50App::definitionDropped, page,
                         &TarvoStatusOverview::countDefinition);
    // The start page on screen takes the device out of its menu itself;
    // the pages working in the menu hear the record only otherwise.
    device->statusFeed()->setHolder([overview = QPointer<TarvoStatusOverview>(page)] {
        return overview && overview->holdsMenuRecords();
    });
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
