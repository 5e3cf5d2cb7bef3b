#pragma once

// Catalog entries as the stand-in service lists them, for the tests of the
// firmware panel and of the pages that embed it.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace FirmwareOffer {

// The CRC-16 the service gives as an entry's checksum.
inline int checksumOf(const QByteArray &payload)
{
    return qChecksum(payload.constData(), uint(payload.size()), Qt::ChecksumIso3309);
}

// An entry of the "dataList": type 2 (made for the device) or 3 (catalog,
// to be ordered), firmware, with the given status and feature mask.
inline QJsonObject entry(int id, const QString &description, const QString &status, int features = 0,
                         int checksum = 0, int type = 2)
{
    return QJsonObject{{"type", type},
                       {"dataType", "firmware"},
                       {"id", id},
                       {"description", description},
                       {"filename", QStringLiteral("fw%1.tqu").arg(id)},
                       {"checksum", checksum},
                       {"status", status},
                       {"error", ""},
                       {"level", 1},
                       {"price", 0},
                       {"created", "2024-03-01 10:00:00"},
                       {"modified", "2024-03-02 10:00:00"},
                       {"features", features}};
}

} // namespace FirmwareOffer
