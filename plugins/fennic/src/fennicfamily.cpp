#include <Fennic/fennicfamily.h>
#include <Fennic/fennicprotocol.h>

#include <Tarvo/tarvocatalogue.h>

#include <Velkor/velkorparameterbinding.h>

#include <array>
#include <iterator>

namespace Fennic {

namespace {

using Form = VelkorParameterForm;

// Each bank's throttle mix (pitch, cyclic) and the throttle value of its
// control style, which the two forms name each their own way.
constexpr Form::Bank ThrottleRows[] = {
    {10300, "ab_throttleMix_pitch_bank_%1", 1, {}},
    {10301, "ab_throttleMix_cyclic_bank_%1", 1, {}},
    {10850, "ab_throttleValue_%1", 1, {}},
};
constexpr Form::Bank CoraxThrottleRows[] = {
    {10300, "ab_throttleMix_pitch_bank_%1", 1, {}},
    {10301, "ab_throttleMix_cyclic_bank_%1", 1, {}},
    {10850, "ab_parametersControlStyle_throttle_bank_%1", 1, {}},
};
// The bank switch sits on bank 1's gains page.
constexpr Form::Rename FormNames[] = {
    {"cb_parameterGains_bankswitchActive", "cb_parameterGains_bankswitchActive_bank_1"}};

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

const VelkorParameterForm &parameterForm(Edition edition)
{
    using TarvoCatalogue::FormPart;
    const auto part = [](FormPart p) { return &TarvoCatalogue::parameterFormPart(p); };
    static const Form *const parts[] = {part(FormPart::QuickTrims), part(FormPart::Settings),
                                        part(FormPart::StylePresets)};
    static const Form *const coraxParts[] = {
        part(FormPart::QuickTrims), part(FormPart::ControlStyle), part(FormPart::Parameters),
        part(FormPart::Gains), part(FormPart::StylePresets)};
    static const auto forms = [] {
        std::array<Form, 2> both;
        both[0].parts = parts;
        both[0].banks = ThrottleRows;
        both[0].renames = FormNames;
        both[1].parts = coraxParts;
        both[1].banks = CoraxThrottleRows;
        // CoraxT7 shows banks 2 and 3 as its two flight modes.
        both[1].firstBank = 2;
        return both;
    }();
    return forms[edition == Edition::CoraxT7 ? 1 : 0];
}

} // namespace Fennic
