#include "appsettings.h"

QSettings &appSettings()
{
    static QSettings settings(QStringLiteral("dorvane"), QStringLiteral("VelkorM"));
    return settings;
}

QVariant VelkorSettings::value(const QString &key)
{
    QSettings &settings = appSettings();
    settings.beginGroup(QLatin1String(Group));
    const QVariant result = settings.value(key);
    settings.endGroup();
    return result;
}

void VelkorSettings::setValue(const QString &key, const QVariant &value)
{
    QSettings &settings = appSettings();
    settings.beginGroup(QLatin1String(Group));
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
}

QString VelkorVersion::windowTitle()
{
    return QStringLiteral("Velkor %1.%2.%3").arg(Major).arg(Minor).arg(Patch);
}
