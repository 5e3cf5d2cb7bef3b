#include <ZR5410TQ/zr5410family.h>
#include <ZR5410TQ/zr5410protocol.h>

namespace ZR5410 {

const TarvoFamily &family()
{
    static const TarvoFamily record = [] {
        using namespace ZR5410Protocol;
        TarvoFamily zr;
        zr.deviceType = DeviceType;
        zr.newerDeviceType = DeviceType;
        zr.hardwareCode = HardwareCode;
        zr.deviceName = QLatin1String(DeviceName);
        // One board: the revision bits name no variant.
        zr.hardwareName = QLatin1String(HardwareName);
        zr.hardwareNameHd = QLatin1String(HardwareName);
        zr.onlineDeviceType = OnlineDeviceType;
        zr.restorePointProfile = RestorePointProfile;
        zr.productKeyPro = QLatin1String(ProductKeyPro);
        zr.productKeyBasic = QLatin1String(ProductKeyBasic);
        zr.proFeatures = ProFeatures;
        zr.featureNames = Features;
        zr.updateTarget = UpdateTarget;
        zr.resourcePrefix = QLatin1String(ResourcePrefix);
        zr.devicePicture = QLatin1String(DevicePicture);
        // The Tarvo pages and logic this family runs keep the Tarvo
        // contexts (and so the Tarvo catalogue); the device classes are
        // this family's own.
        // Its firmware update is the Fennic line's: on the demo port it
        // asks a bootloader that never answers, so it stays at 0.
        zr.demoUpdateProgresses = false;
        // Every answered definition request counts, one dropped for its
        // length too, so that a load always ends; a device in recovery or
        // update-only mode loads nothing.
        zr.countsDroppedDefinitions = true;
        zr.limitedLoadsNothing = true;
        zr.contextPrefix = TarvoProtocol::ContextPrefix;
        zr.contexts = {
            {"TarvoFblApp", "ZR5410FblApp"},
            {"TarvoFblv50App", "ZR5410FblV50App"},
        };
        return zr;
    }();
    return record;
}

} // namespace ZR5410
