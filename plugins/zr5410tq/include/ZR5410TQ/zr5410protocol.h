#pragma once

#include <Tarvo/tarvoprotocol.h>

#include <QtGlobal>

#include <iterator>

// The ZR5410TQ family's own protocol values. The receiver-integrated
// controller speaks the SYS protocol of the Tarvo family: request kinds,
// commands, sizes, the settings-reset guard, the keep-alive rule, the
// bootloader check pair and the chunk acknowledgement are the Tarvo core's
// (TarvoProtocol) and are not repeated here. What is the family's own
// stands below; the device classes, the plugin's recognition and the
// simulated controller all read it from here.
namespace ZR5410Protocol {

// The hardware code in bits 4-15 of the identification's hardware word
// (0x0090) and in the high nibble of the bootloader's hardware byte (0x9n).
constexpr quint16 HardwareCode = 9;
constexpr quint16 HardwareWord = quint16(HardwareCode << 4);

// The device type, for every mode.
constexpr VelkorDeviceTypes::DeviceType DeviceType = VelkorDeviceTypes::ZR5410DeviceType;
// The family's number at the online service (dvn::ZR5410TQDevice).
constexpr int OnlineDeviceType = 5;
// The device class key, the group of the devices' stored properties.
constexpr char SettingsKey[] = "ZR5410TQ";
constexpr char PluginDescription[] = "Velkor ZR5410TQ Plugin";
// The name of every recognised device and its "hardwareVersion".
constexpr char DeviceName[] = "ZR5410TQ";
constexpr char HardwareName[] = "Vexaro ZR5410TQ";
// RestorePoint::ZR5x10TQ_FBL.
constexpr int RestorePointProfile = 5;
// The product keys of the online firmware check: the PRO edition is the one
// with rescue and banks.
constexpr char ProductKeyPro[] = "ZR5410PRO";
constexpr char ProductKeyBasic[] = "ZR5410BASIC";
constexpr quint16 ProFeatures = TarvoProtocol::FeatureRescueBanks;
// The target hardware an update file for the family names ("9.x").
constexpr int UpdateTarget = HardwareCode;
constexpr char ResourcePrefix[] = ":/ZR5410/Resources/";
// The controller's picture below "png/".
constexpr char DevicePicture[] = "large/zr5410.png";
// The plugin's catalogue ("zr5410_de.qm" and its siblings) and where it
// lies.
constexpr char TranslationsPath[] = ":/Translations/Resources/translations";
constexpr char Catalogue[] = "zr5410";

// The only firmware line the pages serve; any other opens for its update.
constexpr int SupportedMajor = 5;
constexpr int SupportedMinor = 1;

// The built-in presets are the Tarvo family's, of the Tarvo plugin's
// resources, in the order the backup page lists them.
constexpr const char *PresetNames[] = {"ALIGN_TRex450L", "ALIGN_TRex550L", "ALIGN_TRex600N",
                                       "ALIGN_TRex700X"};
constexpr char PresetPrefix[] = ":/Tarvo/Resources/";

// The demo device's feature word: rescue and banks.
constexpr quint16 DemoFeatures = TarvoProtocol::FeatureRescueBanks;

using TarvoProtocol::FeatureName;
using TarvoProtocol::FeatureSpelling;

// What a features answer shows, in the device class's context.
constexpr FeatureName FeatureNames[] = {
    {TarvoProtocol::FeatureGovernor, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Governor")},
    {TarvoProtocol::FeatureRescueBanks, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Rescue, Banks")},
    {TarvoProtocol::FeatureBeta, QT_TRANSLATE_NOOP("ZR5410FblV50App", "Beta")}};
constexpr FeatureSpelling Features = {"ZR5410FblV50App", FeatureNames,
                                      int(std::size(FeatureNames)), 0, nullptr};

} // namespace ZR5410Protocol
