#pragma once

#include "velkorversion.h"

#include <QSettings>
#include <QString>

// The program's one settings object (organisation "dorvane", application
// "VelkorM"). It is opened on first use, which in the program is right after
// the names are set and before the first window exists, and lives until the
// process ends. Callers work inside the group "SETTINGS".
QSettings &appSettings();

namespace VelkorSettings {
inline constexpr char Group[] = "SETTINGS";

// Values under "SETTINGS" that windows read and write in one go: each call
// opens the group, does its work, closes the group and syncs when it wrote.
QVariant value(const QString &key);
void setValue(const QString &key, const QVariant &value);
} // namespace VelkorSettings

// The program's own version, shown in every window title and sent to the
// update check.
namespace VelkorVersion {
inline constexpr int Major = VELKOR_VERSION_MAJOR;
inline constexpr int Minor = VELKOR_VERSION_MINOR;
inline constexpr int Patch = VELKOR_VERSION_PATCH;
QString windowTitle();
} // namespace VelkorVersion
