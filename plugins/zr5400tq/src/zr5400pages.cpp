#include "zr5400pages.h"

#include "zr5400app.h"
#include "zr5400backuprestoreview.h"
#include "zr5400overview.h"
#include "zr5400parameter.h"
#include "zr5400setup.h"

#include <Velkor/velkorrecoveryview.h>

#include <QtGlobal>

#include <climits>
#include <iterator>

namespace ZR5400Pages {

namespace {

ZR5400Setup *setupPage(ZR5400App *device)
{
    return new ZR5400Setup(device);
}

ZR5400Parameter *parameterPage(ZR5400App *device)
{
#if defined(ZR5400_BUILD_PELLAR)
    return new ZR5400Parameter(device);
#else
    return new ZR5400Parameter(device, device->variant());
#endif
}

// Its loading screen shows on the start page; a refused factory reset
// reaches it.
ZR5400BackupRestoreView *backupPage(ZR5400App *device)
{
    auto *backup = new ZR5400BackupRestoreView(device);
    if (ZR5400Overview *overview = device->overview()) {
        QObject::connect(backup, &VelkorBackupView::showLoadingScreen, overview,
                         &ZR5400Overview::showLoadingScreen);
        QObject::connect(backup, &VelkorBackupView::loadingValueChanged, overview,
                         &ZR5400Overview::updateLoadingScreen);
        QObject::connect(backup, &VelkorBackupView::writeAbandoned, overview,
                         &ZR5400Overview::endLoadingScreen);
    }
    QObject::connect(device, &ZR5400App::resetRefused, backup, &VelkorBackupView::resetRefused);
    return backup;
}

// The row of the page make makes, wired to what it hears (Hears).
template <VelkorPageHost::Heard Hears, auto make>
void queue(VelkorPageHost &host, ZR5400App *device, const QString &title)
{
    host.addPage<Hears>(title, [device] { return make(device); });
}

constexpr VelkorPageHost::Hearings ValuePage =
    VelkorPageHost::Values | VelkorPageHost::Definitions;
constexpr VelkorPageHost::Hearings BackupPage =
    VelkorPageHost::StoragePath | VelkorPageHost::Values;

constexpr Row FullPages[] = {
    {Kind::Setup, QT_TRANSLATE_NOOP("ZR5400App", "Basic heli setup"),
     &queue<ValuePage, &setupPage>},
    {Kind::Parameter, QT_TRANSLATE_NOOP("ZR5400App", "Parameter setup"),
     &queue<ValuePage, &parameterPage>},
    {Kind::Backup, QT_TRANSLATE_NOOP("ZR5400App", "Backup and Presets"),
     &queue<BackupPage, &backupPage>},
};

} // namespace

ZR5400Overview *startPage(ZR5400App *device)
{
    auto *overview = new ZR5400Overview(device, device->isLimited(), device->variant());
    QObject::connect(device, &ZR5400App::definitionRefused, overview,
                     &ZR5400Overview::definitionRefused);
    return overview;
}

Rows fullPages()
{
    return {FullPages, int(std::size(FullPages))};
}

int rowOf(Kind kind)
{
    for (std::size_t i = 0; i < std::size(FullPages); ++i)
        if (FullPages[i].kind == kind)
            return int(i) + 1;
    return -1;
}

int updateRow(bool limited)
{
    return limited ? 1 : int(std::size(FullPages)) + 1;
}

VelkorRecoveryView *recoveryPage(ZR5400App *device)
{
    auto *recovery = new VelkorRecoveryView(device);
    QObject::connect(recovery, &VelkorRecoveryView::startRecoveryUpdate, device,
                     &ZR5400App::startRecoveryUpdate);
    QObject::connect(device, &VelkorDevice::updateProgress, recovery,
                     &VelkorRecoveryView::updateProgress);
    return recovery;
}

void endLoading(ZR5400Overview *overview)
{
    if (overview)
        overview->updateLoadingScreen(INT_MAX);
}

} // namespace ZR5400Pages
