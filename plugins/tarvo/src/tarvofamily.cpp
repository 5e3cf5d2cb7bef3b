/*
 * Describes one device family by its names, product keys, resource prefix, translation context and
 * presets, and derives paths and texts from them. Picture and preset paths are plain
 * concatenations onto a prefix. Texts go through a context lookup first, so a family can word a
 * shared class's text its own way and fall back to the shared wording. The feature list is built
 * on that same translation.
 */
#include <Tarvo/tarvofamily.h>

#include <QCoreApplication>
#include <QStringList>

const TarvoFamily &TarvoFamily::tarvo()
{
    // Built on the first call and kept until exit, so devices may hold a pointer to it.
    static const TarvoFamily family = [] {
        TarvoFamily tarvo;
        tarvo.deviceName = QLatin1String(TarvoProtocol::DeviceName);
        tarvo.hardwareName = QLatin1String(TarvoProtocol::HardwareName);
        tarvo.hardwareNameHd = QLatin1String(TarvoProtocol::HardwareNameHd);
        tarvo.productKeyPro = QLatin1String(TarvoProtocol::ProductKeyPro);
        tarvo.productKeyBasic = QLatin1String(TarvoProtocol::ProductKeyBasic);
        tarvo.resourcePrefix = QLatin1String(TarvoProtocol::ResourcePrefix);
        tarvo.contextPrefix = TarvoProtocol::ContextPrefix;
        tarvo.presets = QStringList{QStringLiteral("ALIGN_TRex300X"), QStringLiteral("ALIGN_TRex450L"),
                                    QStringLiteral("ALIGN_TRex550L"), QStringLiteral("ALIGN_TRex600N"),
                                    QStringLiteral("ALIGN_TRex700X"), QStringLiteral("Kestrel_K45XR")};
        return tarvo;
    }();
    return family;
}

QString TarvoFamily::picture(const QString &path) const
{
    return resource(QStringLiteral("png/") + path);
}

QString TarvoFamily::resource(const QString &path) const
{
    return resourcePrefix + path;
}

QStringList TarvoFamily::presetPaths() const
{
    QStringList paths;
    // A family without a preset prefix of its own takes its presets from its general resources.
    const QString prefix = presetPrefix.isEmpty() ? resourcePrefix : presetPrefix;
    for (const QString &name : presets)
        paths << prefix + QStringLiteral("helipresets/") + name + QStringLiteral(".tqpre");
    return paths;
}

QByteArray TarvoFamily::context(const char *className) const
{
    const QByteArray name(className);
    // An explicit entry wins over the prefix swap below.
    const auto renamed = contexts.constFind(name);
    if (renamed != contexts.constEnd())
        return renamed.value();
    const QByteArray own(TarvoProtocol::ContextPrefix);
    if (contextPrefix == own || !name.startsWith(own))
        return name;
    return contextPrefix + name.mid(own.size());
}

QString TarvoFamily::translate(const char *className, const char *text,
                               const char *disambiguation, int n) const
{
    const QByteArray own = context(className);
    const QString translated = QCoreApplication::translate(own.constData(), text, disambiguation, n);
    if (own == className)
        return translated;
    // A text the family's catalogue has no entry of its own for reads as the
    // shared class translates it: the family's catalogue carries the shared
    // classes' entries too, so the family's pages are translated whichever
    // plugins are loaded.
    QString untranslated = QString::fromUtf8(text);
    // Qt fills in %n even when it finds no translation, so the source text needs the same
    // replacement for the comparison to detect a miss.
    if (n >= 0)
        untranslated.replace(QLatin1String("%n"), QString::number(n));
    if (translated != untranslated)
        return translated;
    return QCoreApplication::translate(className, text, disambiguation, n);
}

QString TarvoFamily::featureText(quint16 word, const TarvoProtocol::FeatureSpelling &spelling) const
{
    QStringList texts;
    if (spelling.leadText)
        texts << QLatin1String(spelling.leadText);
    // Every bit of proMask must be set; a zero mask would otherwise match any word.
    const bool pro = spelling.proMask != 0 && (word & spelling.proMask) == spelling.proMask;
    if (pro)
        texts << QLatin1String(spelling.proText);
    for (int i = 0; i < spelling.count; ++i) {
        const TarvoProtocol::FeatureName &name = spelling.names[i];
        // With proMask 0x6 and word 0x7, names for 0x2 and 0x4 are covered by the pro text, while
        // 0x1 is still listed.
        if (!(word & name.mask) || (pro && (name.mask & spelling.proMask) == name.mask))
            continue;
        texts << translate(spelling.context, name.text);
    }
    return texts.join(QStringLiteral(", "));
}
