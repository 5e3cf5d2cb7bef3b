#pragma once

#include <dvnetClient/dvnetclient_global.h>

#include <QCoreApplication>
#include <QString>

// The sentences that tell the user why a downloaded firmware file is not
// flashed, for every page that checks a download before it flashes (the
// online-content panel and the program's update page), translated once
// in this class's context.
class DVNETCLIENT_EXPORT DVNetFlashRefusal
{
    Q_DECLARE_TR_FUNCTIONS(DVNetFlashRefusal)
public:
    // The service sent no bytes.
    static QString emptyFile();
    // The bytes do not match the checksum the service gave for them.
    static QString damagedFile();
};
