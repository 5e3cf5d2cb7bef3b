#pragma once

#include <Tarvo/tarvoprotocol.h>

#include <QtGlobal>

#include <iterator>

// The Brenic family's own protocol values: the square generation speaks the
// SYS protocol of the Tarvo family (TarvoProtocol: request kinds, commands,
// sizes, the settings-reset guard, the keep-alive rule, the bootloader check
// pair and the chunk rules are the Tarvo core's exchanges and are not
// repeated here). What is the family's own stands below; the device
// classes, the plugin's recognition and the simulated controller all read it
// from here.
namespace BrenicProtocol {

// The hardware code in bits 4-15 of the identification's hardware word and
// in the high nibble of the bootloader's hardware byte; bit 0 of the low
// nibble marks the HD board (TarvoProtocol::HardwareHdBit).
constexpr quint16 HardwareCode = 4;

// The device type, for every firmware line, unsupported firmware and
// recovery alike.
constexpr VelkorDeviceTypes::DeviceType DeviceType = VelkorDeviceTypes::BrenicDeviceType;
// The family's number at the online service (dvn::BrenicDevice).
constexpr int OnlineDeviceType = 8;
// The device class key, the group of the devices' stored properties.
constexpr char SettingsKey[] = "BRENIC";
constexpr char PluginDescription[] = "Velkor Pellar2 Plugin";
// The name of every recognised device and the "hardwareVersion" texts.
constexpr char DeviceName[] = "PELLAR VANTRO";
constexpr char HardwareName[] = "PELLAR VANTRO";
constexpr char HardwareNameHd[] = "PELLAR VANTRO HD";
// RestorePoint::Tarvo_FBL: the square generation keeps its restore points
// in the profile of the plus generation.
constexpr int RestorePointProfile = 3;
// The product keys of the online firmware check: the PRO edition is the
// one with attitude control (rescue and banks).
constexpr char ProductKeyPro[] = "BrenicPRO";
constexpr char ProductKeyBasic[] = "BrenicBASIC";
constexpr quint16 ProFeatures = TarvoProtocol::FeatureRescueBanks;
// The target hardware an update file for the family names ("4.x").
constexpr int UpdateTarget = HardwareCode;
constexpr char ResourcePrefix[] = ":/Brenic/Resources/";
constexpr char ContextPrefix[] = "Brenic";
// The controller's picture below "png/".
constexpr char DevicePicture[] = "mid/pellar_vantro@2x.png";
constexpr char TranslationsPath[] = ":/Brenic/Resources/translations";
constexpr char Catalogue[] = "brenic";

// The built-in helicopter presets, in the order the backup page lists them
// (files "helipresets/<name>.tqpre" below the resource prefix).
constexpr const char *PresetNames[] = {"ALIGN_TRex300X", "ALIGN_TRex450L", "ALIGN_TRex550L",
                                       "ALIGN_TRex600N", "ALIGN_TRex700X", "Varnis_280QX"};

using TarvoProtocol::FeatureName;
using TarvoProtocol::FeatureSpelling;

// What a features answer shows, in the device class's context.
constexpr FeatureName FeatureNames[] = {
    {TarvoProtocol::FeatureGovernor, QT_TRANSLATE_NOOP("Brenicv50App", "Governor")},
    {TarvoProtocol::FeatureRescueBanks, QT_TRANSLATE_NOOP("Brenicv50App", "Rescue, Banks")},
    {TarvoProtocol::FeatureTelemetry, QT_TRANSLATE_NOOP("Brenicv50App", "Telemetry")},
    {TarvoProtocol::FeatureBeta, QT_TRANSLATE_NOOP("Brenicv50App", "Beta")}};
constexpr FeatureSpelling Features = {"Brenicv50App", FeatureNames, int(std::size(FeatureNames)),
                                      0, nullptr};

} // namespace BrenicProtocol
