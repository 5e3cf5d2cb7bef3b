#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvoprotocol.h>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// One family that runs on the Tarvo device classes and pages: what those
// classes show, store and ask the online service differently per family.
// Tarvo's own record (tarvo()) is every device's unless its class is given
// another one; a family built on these classes (Brenic, Fennic, ZR5410TQ)
// fills one from its own protocol header instead of copying the classes'
// code.
//
// Translation: the shared classes translate their texts through
// translate(), in a context this record gives for the class: the name of
// the class, or with a family of its own, the name the family's rename
// table gives it, else the class name with the leading "Tarvo" replaced by
// contextPrefix. So a family's catalogue holds its own entries; a text it
// has no entry of its own for is translated in the shared class's context.
struct TARVO_EXPORT TarvoFamily
{
    // VelkorDevice::DeviceType of firmware 5.1, unsupported firmware and
    // recovery, and that of firmware 5.2 and later.
    int deviceType = TarvoProtocol::DeviceType;
    int newerDeviceType = TarvoProtocol::NewerDeviceType;
    // The hardware code its identification and bootloader answers carry.
    quint16 hardwareCode = TarvoProtocol::HardwareCode;
    // The name of every recognised device; "hardwareVersion" of the plain
    // and of the HD board.
    QString deviceName;
    QString hardwareName;
    QString hardwareNameHd;
    int onlineDeviceType = TarvoProtocol::OnlineDeviceType;
    // RestorePoint::Profile of its restore points.
    int restorePointProfile = TarvoProtocol::RestorePointProfile;
    // Product keys of the online firmware check.
    QString productKeyPro;
    QString productKeyBasic;
    // The feature bits that all make a device the PRO edition.
    quint16 proFeatures = TarvoProtocol::FeatureProEdition;
    // What a features answer of the 5.x classes shows.
    TarvoProtocol::FeatureSpelling featureNames = TarvoProtocol::FirmwareFeatures;
    // The target hardware major of the family's update files.
    int updateTarget = TarvoProtocol::UpdateTarget;
    // Resource prefix of its pictures ("png/...") and presets
    // ("helipresets/...").
    QString resourcePrefix;
    // The controller's picture below "png/" (the overview shows it).
    QString devicePicture = QStringLiteral("mid/tarvo_3D@2x.png");
    QByteArray contextPrefix;
    // The built-in presets, in the order the backup page lists them: file
    // names without ".tqpre" below "helipresets/" of presetPrefix (the
    // resource prefix when empty).
    QStringList presets;
    QString presetPrefix;
    // The family's own rows of the analysis page's event table, where they
    // differ from the shared table's.
    TarvoProtocol::EventRules eventRules;
    // Shared class name -> the context of the family's class.
    QHash<QByteArray, QByteArray> contexts;
    // Whether a firmware update started on the family's demo device shows
    // the demo progress, ten steps up to 100; otherwise it reports 0 and
    // goes no further, as the demo port never answers.
    bool demoUpdateProgresses = true;
    // Whether the start page counts a definition answer dropped for its
    // length as answered, so that a load counting the answers always ends.
    bool countsDroppedDefinitions = false;
    // Whether a device listing only the overview and the update page (found
    // in its bootloader, or opened for its update only) has nothing to
    // load: its loading ends at once, and the features answer of one
    // opened for its update initialises no page.
    bool limitedLoadsNothing = false;

    static const TarvoFamily &tarvo();

    QString hardwareText(bool hd) const { return hd ? hardwareNameHd : hardwareName; }
    QString productKey(bool pro) const { return pro ? productKeyPro : productKeyBasic; }
    // The product key of a device with this feature word.
    QString productKeyFor(quint16 features) const
    {
        return productKey((features & proFeatures) == proFeatures);
    }
    // The resource paths of the built-in presets, in their order.
    QStringList presetPaths() const;
    // A picture path below the family's "png/" folder, e.g. "mid/update.png".
    QString picture(const QString &path) const;
    QString resource(const QString &path) const;

    // The translation context of the shared class className in this family.
    QByteArray context(const char *className) const;
    QString translate(const char *className, const char *text,
                      const char *disambiguation = nullptr, int n = -1) const;
    // The texts of the feature word's bits by spelling, each translated in
    // the spelling's context (mapped like a class name), joined by ", ".
    QString featureText(quint16 word, const TarvoProtocol::FeatureSpelling &spelling) const;
};

// In a class whose texts a family translates: familyTr() translates like
// tr() in this class's context, mapped by the family the class's family()
// gives. The catalogues are refreshed with familyTr as an alias of tr.
#define TARVO_FAMILY_TR                                                                    \
    QString familyTr(const char *text, const char *disambiguation = nullptr, int n = -1)  \
        const                                                                              \
    {                                                                                      \
        return family().translate(staticMetaObject.className(), text, disambiguation, n); \
    }
