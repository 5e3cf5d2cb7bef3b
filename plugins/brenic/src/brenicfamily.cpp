#include <Brenic/brenicfamily.h>
#include <Brenic/brenicprotocol.h>

namespace Brenic {

const TarvoFamily &family()
{
    static const TarvoFamily record = [] {
        using namespace BrenicProtocol;
        TarvoFamily brenic;
        brenic.deviceType = DeviceType;
        brenic.newerDeviceType = DeviceType;
        brenic.hardwareCode = HardwareCode;
        brenic.deviceName = QLatin1String(DeviceName);
        brenic.hardwareName = QLatin1String(HardwareName);
        brenic.hardwareNameHd = QLatin1String(HardwareNameHd);
        brenic.onlineDeviceType = OnlineDeviceType;
        brenic.restorePointProfile = RestorePointProfile;
        brenic.productKeyPro = QLatin1String(ProductKeyPro);
        brenic.productKeyBasic = QLatin1String(ProductKeyBasic);
        brenic.proFeatures = ProFeatures;
        brenic.featureNames = Features;
        brenic.updateTarget = UpdateTarget;
        brenic.resourcePrefix = QLatin1String(ResourcePrefix);
        brenic.devicePicture = QLatin1String(DevicePicture);
        brenic.contextPrefix = ContextPrefix;
        for (const char *name : PresetNames)
            brenic.presets << QLatin1String(name);
        // Where the Brenic class's name is not the shared one with the
        // prefix exchanged.
        brenic.contexts = {
            {"TarvoFblApp", "BrenicApp"},
            {"TarvoFblv50App", "Brenicv50App"},
            {"DeviceUnknown", "BrenicUnknown"},
            {"TarvoOverview", "BrenicOverview"},
            {"TarvoFblv50_TarvoOverview", "Brenicv50Overview"},
            {"TarvoFblv50AnalyzeView", "Brenicv50AnalyzeView"},
            {"TarvoFblv50BackupRestoreView", "Brenicv50BackupRestoreView"},
            {"TarvoFblv52ParameterView", "Brenicv52ParameterView"},
            {"TarvoFblv52GovernorView", "Brenicv52GovernorView"},
            {"TarvoFblv52ExpertView", "Brenicv52ExpertView"},
        };
        return brenic;
    }();
    return record;
}

} // namespace Brenic
