#pragma once

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvofblv50app.h>

class TarvoStatusOverview;
class VelkorBackupView;

// How the rows of a firmware line's page table make their pages. Only the
// files that hold the page tables include this and the pages; the device
// classes know their pages by their line's rows.
namespace TarvoPageTable {

// Whether a start page hears its device's own load progress
// (loadingValueChanged): an edition whose device class lists no such
// signal leaves it unheard, so that only its backup page's writes move the
// loading screen.
enum class LoadProgress { Heard, Unheard };

// A start page just made on host: wired to what only a start page hears of
// its device (a firmware update offered, the load's progress unless the
// row leaves it unheard, and definitions dropped where the family counts
// them), made the host's source of the records it hands on to the pages
// working in the device's menus, and handed back as the row gives it to
// the device.
TARVO_EXPORT TarvoFblv50App::StartPage startPageMade(VelkorPageHost &host,
                                                     TarvoFblv50App *device,
                                                     TarvoStatusOverview *page,
                                                     LoadProgress progress = LoadProgress::Heard);

// Queues the start page that make gives (a callable giving the page made
// through startPageMade()) on host, heard as a start page hears, and hands
// it to made once made.
template <class Make>
void queueStartPage(VelkorPageHost &host, const TarvoFblv50App::StartPageMade &made, Make make)
{
    host.addStartPage<TarvoFblv50App::StartPageHears>([made, make] {
        const TarvoFblv50App::StartPage start = make();
        made(start);
        return start.status;
    });
}
// A backup page just made: its loading screen shows on the device's start
// page.
TARVO_EXPORT void backupPageMade(TarvoFblv50App *device, VelkorBackupView *page);

// The maker of a row: Page built on the device (as Device), wired to what
// it hears (Hears, one of the page kinds' hearings of TarvoFblv50App) at
// its slots of them.
template <class Page, VelkorPageHost::Heard Hears, class Device = TarvoFblv50App>
void page(VelkorPageHost &host, TarvoFblv50App *device, const QString &title)
{
    host.addPage<Hears>(title, [device] { return new Page(static_cast<Device *>(device)); });
}

// The maker of a backup row: it hears what a backup page hears.
template <class Page, class Device = TarvoFblv50App>
void backupPage(VelkorPageHost &host, TarvoFblv50App *device, const QString &title)
{
    host.addPage<TarvoFblv50App::BackupPage>(title, [device] {
        auto *page = new Page(static_cast<Device *>(device));
        backupPageMade(device, page);
        return page;
    });
}

// The maker of a start page told whether the device is limited.
template <class Page, class Device = TarvoFblv50App>
void startPage(VelkorPageHost &host, TarvoFblv50App *device, bool limited,
               const TarvoFblv50App::StartPageMade &made)
{
    queueStartPage(host, made, [host = &host, device, limited] {
        return startPageMade(*host, device, new Page(static_cast<Device *>(device), limited));
    });
}

// The maker of the start page of a device whose firmware no line serves:
// Page in its unsupported mode.
template <class Page>
DeviceUnknown::StartPage unsupportedStartPage(DeviceUnknown *device)
{
    auto *page = new Page(device, true);
    return {page, page};
}

} // namespace TarvoPageTable
