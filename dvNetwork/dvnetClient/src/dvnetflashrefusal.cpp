/*
 * Supplies the translated messages for two reasons why a downloaded file was not flashed.
 */
#include <dvnetClient/dvnetflashrefusal.h>

QString DVNetFlashRefusal::emptyFile()
{
    return tr("The service sent an empty file. Nothing was flashed.");
}

QString DVNetFlashRefusal::damagedFile()
{
    return tr("The downloaded file is damaged (its checksum does not match). Nothing was flashed.");
}
