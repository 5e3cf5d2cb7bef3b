#pragma once

#include <TQCom/tqcom_global.h>

#include <QByteArray>
#include <QList>
#include <QString>

class PelUpdatePrivate;

// A firmware update file: hexadecimal text that decodes to a versioned
// header closed by a CRC-16, followed by the firmware in chunks of a 2-byte
// big-endian length and that many bytes. The chunks go to the bootloader
// unchanged, each with its length in front.
//
// Decoded header (big-endian):
//   0 format (1 or 2), 2 header length H (format 1: 22, format 2: L + 26),
//   6 hardware major, 7 hardware minor (FF: any), 8/10/12 firmware major,
//   minor, patch, 14/16 data major, minor, 18 reserved,
//   format 1: 20 CRC; format 2: 20 text length L, 24 UTF-8 text, 24+L CRC.
// The CRC-16 over the whole header is 0.
//
// A rejected image leaves the object as it was. Copies are independent.
class TQCOM_EXPORT PelUpdate
{
public:
    // Text files beyond this size are not update files and are not read.
    static constexpr qint64 max_fileSize = 16 * 1024 * 1024;
    // The target minor of an image made for every minor of its major (the
    // header's minor byte FF).
    static constexpr int AnyHardwareMinor = -1;

    PelUpdate();
    PelUpdate(const PelUpdate &other);
    PelUpdate &operator=(const PelUpdate &other);
    virtual ~PelUpdate();

    bool fromData(const QByteArray &data);
    bool fromFile(const QString &path);
    bool checkData(const QByteArray &data, QString &hardware, QString &firmware, QString &dataVersion, QString &info);
    bool checkFile(const QString &path, QString &hardware, QString &firmware, QString &dataVersion, QString &info);

    QList<QByteArray> getChunks() const;
    // True when there is at least one chunk and every chunk holds as many
    // bytes as its length says. The reader keeps a last chunk that the data
    // cut short; such a file must never be flashed.
    bool hasWholeChunks() const;
    // The target hardware as text, for display: "5.x" or "5.2" (the header's
    // bytes read as signed numbers).
    QString targetHW() const;
    // The target hardware as numbers, for deciding whether the image fits a
    // device: the header's major byte (0-255, -1 before an image was read)
    // and its minor byte (0-254), or AnyHardwareMinor for FF.
    int targetHardwareMajor() const;
    int targetHardwareMinor() const;
    QString targetFW() const;
    QString targetData() const;
    QString infoText() const;
    bool isReady() const;

protected:
    // The file's hexadecimal digits decoded, anything else skipped; empty
    // when the file cannot be read or is larger than max_fileSize.
    static QByteArray readFile(const QString &path);
    // Pairs the hexadecimal digits of text in order; a last unpaired digit
    // is dropped.
    static QByteArray decodeHex(const QByteArray &text);
    void readChunks(const QByteArray &data);
    void setTargetHW(const QString &hardware);
    void setTargetFW(const QString &firmware);
    void setTargetData(const QString &dataVersion);
    void setInfoText(const QString &text);

private:
    PelUpdatePrivate *d;
};
