#include <Fennic/fennicfamily.h>
#include <Fennic/fennicprotocol.h>

#include <iterator>

namespace Fennic {

namespace {

TarvoFamily makeFamily(const QByteArray &appClass, const TarvoProtocol::FeatureSpelling &features,
                       const QHash<QByteArray, QByteArray> &pages)
{
    using namespace FennicProtocol;
    TarvoFamily fennic;
    fennic.deviceType = DeviceType;
    fennic.newerDeviceType = DeviceType;
    fennic.hardwareCode = HardwareCode;
    fennic.deviceName = QLatin1String(DeviceName);
    // The board has no HD variant: both texts are the one name.
    fennic.hardwareName = QLatin1String(HardwareName);
    fennic.hardwareNameHd = QLatin1String(HardwareName);
    fennic.onlineDeviceType = OnlineDeviceType;
    fennic.restorePointProfile = RestorePointProfile;
    fennic.productKeyPro = QLatin1String(ProductKeyPro);
    fennic.productKeyBasic = QLatin1String(ProductKeyBasic);
    fennic.proFeatures = ProFeatures;
    fennic.featureNames = features;
    fennic.updateTarget = UpdateTarget;
    fennic.resourcePrefix = QLatin1String(ResourcePrefix);
    fennic.devicePicture = QLatin1String(DevicePicture);
    fennic.contextPrefix = ContextPrefix;
    fennic.presets << QLatin1String(PresetName);
    fennic.presetPrefix = QLatin1String(PresetPrefix);
    fennic.eventRules = {GovernorEventRules, int(std::size(GovernorEventRules))};
    // A demo update reports 0 and goes no further: the demo port never
    // answers, and a demo user must not see an update succeed.
    fennic.demoUpdateProgresses = false;
    // Every answered definition request counts, one dropped as unreadable
    // too, so that the start-up load always ends.
    fennic.countsDroppedDefinitions = true;
    // The shared device classes translate in the edition class's context.
    fennic.contexts = pages;
    fennic.contexts.insert("TarvoFblApp", appClass);
    fennic.contexts.insert("TarvoFblv50App", appClass);
    return fennic;
}

} // namespace

const TarvoFamily &family(Edition edition)
{
    static const TarvoFamily v50 = makeFamily(
        "Fennicv50App", FennicProtocol::V50Features,
        {{"TarvoFblv50AnalyzeView", "FennicV50AnalyzeView"},
         {"TarvoFblv50BackupRestoreView", "Fennicv50BackupRestoreView"}});
    static const TarvoFamily v58 = makeFamily(
        "FennicV58App", FennicProtocol::V58Features,
        {{"TarvoFblv50AnalyzeView", "FennicV58AnalyzeView"},
         {"TarvoFblv50BackupRestoreView", "FennicV58BackupRestoreView"}});
    static const TarvoFamily corax = makeFamily(
        "CoraxT7v50App", FennicProtocol::CoraxFeatures,
        {{"TarvoFblv50AnalyzeView", "CoraxT7v50AnalyzeView"},
         {"TarvoFblv50BackupRestoreView", "CoraxT7v50BackupRestoreView"}});
    switch (edition) {
    case Edition::V58:
        return v58;
    case Edition::CoraxT7:
        return corax;
    case Edition::V50:
        break;
    }
    return v50;
}

} // namespace Fennic
