#pragma once

#include <Tarvo/tarvoprotocol.h>

#include <QList>
#include <QtGlobal>

#include <iterator>

// The Fennic family's own protocol values. The small controller speaks the
// SYS protocol of the Tarvo family (TarvoProtocol: request kinds, commands,
// sizes, the settings-reset guard, the keep-alive rule, the bootloader check
// pair and the chunk rules are the Tarvo core's exchanges, which the Fennic
// firmware shares, and are not repeated here). What is the family's own
// stands below; the device classes, the plugin's recognition and the
// simulated controller all read it from here.
namespace FennicProtocol {

// The hardware id in bits 4-15 of the identification's hardware word and in
// the high nibble of the bootloader's hardware byte.
constexpr quint16 HardwareCode = 3;

// The device type, for every edition and mode.
constexpr VelkorDeviceTypes::DeviceType DeviceType = VelkorDeviceTypes::FennicDeviceType;
// The family's number at the online service.
constexpr int OnlineDeviceType = 7;
// The device class key, the group of the devices' stored properties.
constexpr char SettingsKey[] = "Fennic";
constexpr char PluginDescription[] = "Velkor Fennic Plus Plugin";
// The name of every device found on a port; "hardwareVersion".
constexpr char DeviceName[] = "Fennic";
constexpr char HardwareName[] = "FENNIC";
// RestorePoint::Fennic_Fbl.
constexpr int RestorePointProfile = 6;
// The product keys of the online firmware check: the PRO edition is the one
// with rescue and banks.
constexpr char ProductKeyPro[] = "FennicPRO";
constexpr char ProductKeyBasic[] = "FennicBASIC";
constexpr quint16 ProFeatures = TarvoProtocol::FeatureRescueBanks;
// The target hardware an update file for the family names ("3.x").
constexpr int UpdateTarget = HardwareCode;
constexpr char ResourcePrefix[] = ":/Fennic/Resources/";
constexpr char ContextPrefix[] = "Fennic";
// The controller's picture below "png/".
constexpr char DevicePicture[] = "large/fennic_mod.png";
constexpr char TranslationsPath[] = ":/Translations/Resources/translations";
constexpr char Catalogue[] = "fennic";

// The one built-in preset (file "helipresets/<name>.tqpre" below the
// presets' own prefix).
constexpr char PresetName[] = "coraxT7_Vexaro6Ch";
constexpr char PresetPrefix[] = ":/Presets/Resources/";

// Firmware lines. The 5.x line from 5.1.6 on, and the helicopter edition
// CoraxT7 (major 2005) from 2005.1.6 on; a controller with any other
// firmware is served for its update only.
constexpr int LineMajor = 5;
constexpr int CoraxMajor = 2005;
constexpr int LineMinor = 1;
constexpr int FirstPatch = 6;

using TarvoProtocol::FeatureName;
using TarvoProtocol::FeatureSpelling;

// What a features answer shows on the 5.x line, in its class's context.
constexpr FeatureName V50FeatureNames[] = {
    {TarvoProtocol::FeatureGovernor, QT_TRANSLATE_NOOP("Fennicv50App", "Governor")},
    {TarvoProtocol::FeatureRescueBanks, QT_TRANSLATE_NOOP("Fennicv50App", "Rescue, Banks")},
    {TarvoProtocol::FeatureSrxl, QT_TRANSLATE_NOOP("Fennicv50App", "SRXL ZR6020 Only")},
    {TarvoProtocol::FeatureBeta, QT_TRANSLATE_NOOP("Fennicv50App", "Beta")}};
constexpr FeatureSpelling V50Features = {"Fennicv50App", V50FeatureNames,
                                         int(std::size(V50FeatureNames)), 0, nullptr};
// The newer line's edition: the same names in its own context, which the
// catalogue leaves untranslated.
constexpr FeatureName V58FeatureNames[] = {{TarvoProtocol::FeatureGovernor, "Governor"},
                                           {TarvoProtocol::FeatureRescueBanks, "Rescue, Banks"},
                                           {TarvoProtocol::FeatureSrxl, "SRXL ZR6020 Only"},
                                           {TarvoProtocol::FeatureBeta, "Beta"}};
constexpr FeatureSpelling V58Features = {"FennicV58App", V58FeatureNames,
                                         int(std::size(V58FeatureNames)), 0, nullptr};
// The helicopter edition: its product name first, then its two bits.
constexpr FeatureName CoraxFeatureNames[] = {
    {TarvoProtocol::FeatureSrxl, QT_TRANSLATE_NOOP("CoraxT7v50App", "SRXL ZR6020 Only")},
    {TarvoProtocol::FeatureBeta, QT_TRANSLATE_NOOP("CoraxT7v50App", "Beta")}};
constexpr FeatureSpelling CoraxFeatures = {"CoraxT7v50App", CoraxFeatureNames,
                                           int(std::size(CoraxFeatureNames)), 0, nullptr,
                                           "Corax T7 Heli"};

// The governor's rows of the event log, where they differ from the Tarvo
// family's: both bits read whatever the sign, bit 14 names the throttle
// ("GOVERNOR: Throttle"), and an error entry names the missed speed only.
// The texts translate in the analysis page's context.
constexpr TarvoProtocol::EventRule GovernorEventRules[] = {
    {0x10, 0x2000, 0x2000, -32768, 32767,
     QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "GOVERNOR: Set RPM"),
     TarvoProtocol::EventData::Low13},
    {0x10, 0x4000, 0x4000, -32768, 32767,
     QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "GOVERNOR: Throttle"),
     TarvoProtocol::EventData::Low13},
    {0x20, 0x2000, 0x2000, -32768, 32767,
     QT_TRANSLATE_NOOP("FennicV50AnalyzeView", "GOVERNOR: Could not reach RPM!"),
     TarvoProtocol::EventData::Low13}};

// The parameters the overview loads at connect and the built-in preset
// sets: the setup ids, the receiver ids and the trims, then each bank's.
constexpr quint16 SetupIds[] = {1000, 1002, 1100, 1101, 1110, 1111, 1112, 1120, 1121, 1122, 1150,
                                1160, 1170, 1171, 1172, 1180, 1181, 1182, 1200, 1201, 1205, 1206,
                                1301, 1302, 1310, 1311, 1312, 1313, 1330, 1331, 1332, 1333,
                                2000, 2010, 2011, 2012, 2013, 2014, 2015, 2018, 2050, 2500,
                                4020, 4021};
// Offsets from a bank's base id 9000 + 1000 x bank (1 to 3).
constexpr quint16 BankOffsets[] = {0,   4,   5,   100, 102, 104, 110, 111, 120, 800,
                                   801, 802, 803, 804, 805, 806, 807, 808, 820, 821,
                                   850, 300, 301, 400, 401, 402, 410, 411, 412, 413};
constexpr int BankCount = 3;
constexpr quint16 bankBase(int bank)
{
    return quint16(9000 + 1000 * bank);
}

// The 134 ids, in the order of the start-up load.
inline QList<quint16> loadIds()
{
    QList<quint16> ids;
    for (quint16 id : SetupIds)
        ids << id;
    for (int bank = 1; bank <= BankCount; ++bank)
        for (quint16 offset : BankOffsets)
            ids << quint16(bankBase(bank) + offset);
    return ids;
}

} // namespace FennicProtocol
