#pragma once

#include <TQCore/restorepoint.h>

#include <QCoreApplication>
#include <QString>

// The file work shared by the restore-point panel and table. Each function
// returns "" on success and otherwise a sentence for the user saying what
// failed; a failed operation changes nothing.
class RestorePointFiles
{
    Q_DECLARE_TR_FUNCTIONS(RestorePointFiles)
public:
    // The application-data location + "/RestorePoints/", or "" when the
    // system has no such location.
    static QString defaultStoragePath();
    static QString exportPoint(const RestorePoint &point, const QString &filePath);
    // Copies the point of filePath into directory under a fresh name,
    // written in the current file version; the chosen file stays where it is.
    static QString importPoint(const QString &filePath, const QString &directory);
    // The titles of the boxes that tell of a failed export or import.
    static QString exportTitle();
    static QString importTitle();
};
