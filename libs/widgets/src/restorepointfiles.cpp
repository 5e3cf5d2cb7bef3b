#include "restorepointfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString RestorePointFiles::defaultStoragePath()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (location.isEmpty())
        return QString(QLatin1String(""));
    return location + QLatin1String("/RestorePoints/");
}

QString RestorePointFiles::exportPoint(const RestorePoint &point, const QString &filePath)
{
    if (point.isValid() && point.exportToFile(filePath))
        return QString();
    return tr("The restore point could not be written to %1.").arg(QDir::toNativeSeparators(filePath));
}

QString RestorePointFiles::importPoint(const QString &filePath, const QString &directory)
{
    const QString shownPath = QDir::toNativeSeparators(filePath);
    // Only a regular file can hold a point; a FIFO or a device picked in the
    // dialog is refused without opening it.
    const QFileInfo info(filePath);
    if (!info.isFile() || !info.isReadable())
        return tr("The file %1 could not be read. Nothing was imported.").arg(shownPath);
    // Damaged and altered files fail their hash, and unknown versions are
    // refused, so all of them arrive here as invalid points.
    RestorePoint point = RestorePoint::importFromFile(filePath);
    if (!point.isValid())
        return tr("The file %1 is not a valid restore point: it is damaged, has been altered or is of an unknown "
                  "version. Nothing was imported.")
            .arg(shownPath);
    if (directory.isEmpty() || !point.writeToFile(directory, QString()))
        return tr("The restore point could not be stored in %1. Nothing was imported.")
            .arg(QDir::toNativeSeparators(directory));
    return QString();
}

QString RestorePointFiles::exportTitle()
{
    return tr("Export RestorePoint");
}

QString RestorePointFiles::importTitle()
{
    return tr("Import RestorePoint");
}
