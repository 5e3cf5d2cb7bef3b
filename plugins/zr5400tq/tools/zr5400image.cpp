// Writes a built-in recovery image: an update file of TQCom's format
// (hexadecimal text of a format-2 header with its information text and
// CRC-16, then length-prefixed chunks), firmware 0.0.0, for the target
// "<major>.x", of exactly the size asked.
//
// The image carries no firmware: its chunks are filler bytes, and its
// information text says that it is a stand-in. A controller flashed with
// it holds no working application.
//
//     zr5400image <output> <hardware major> <file size> <name>

#include <TQCore/tqcore.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {
constexpr int MaxChunk = 1024;

QByteArray u16(int value)
{
    return TQCore::toByteArrayBigEndian(quint16(value));
}
QByteArray u32(quint32 value)
{
    return TQCore::toByteArrayBigEndian(value);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool okMajor = false;
    bool okSize = false;
    const int major = args.value(2).toInt(&okMajor);
    const int fileSize = args.value(3).toInt(&okSize);
    if (args.size() != 5 || !okMajor || !okSize || major < 0 || major > 254 || fileSize % 2) {
        std::fprintf(stderr, "usage: zr5400image <output> <hardware major> <even file size> <name>\n");
        return 2;
    }
    const QByteArray text = QStringLiteral("%1 recovery image: a stand-in without firmware. "
                                           "It restores no working application.")
                                .arg(args.at(4))
                                .toUtf8();
    QByteArray header = u16(2) + u32(quint32(text.size() + 26));
    header.append(char(major));
    header.append(char(0xFF));             // any board revision
    header += u16(0) + u16(0) + u16(0);    // firmware 0.0.0
    header += u16(0) + u16(0) + u16(0);    // data version, reserved
    header += u32(quint32(text.size())) + text;
    header += u16(TQCore::crc16(header, 0));

    // The decoded file is half the size of its hexadecimal text.
    int remaining = fileSize / 2 - header.size();
    if (remaining < 3) {
        std::fprintf(stderr, "zr5400image: %d bytes cannot hold the header\n", fileSize);
        return 1;
    }
    QByteArray body;
    quint32 filler = 0x2545F491u ^ quint32(major);
    while (remaining > 0) {
        // A last piece too small for a length and a byte joins the chunk
        // before it.
        int size = qMin(MaxChunk, remaining - 2);
        if (remaining - 2 - size > 0 && remaining - 2 - size < 3)
            size -= 3;
        QByteArray chunk;
        for (int i = 0; i < size; ++i) {
            filler = filler * 1664525u + 1013904223u;
            chunk.append(char(filler >> 24));
        }
        body += u16(chunk.size()) + chunk;
        remaining -= 2 + size;
    }
    const QByteArray hex = (header + body).toHex().toUpper();
    QSaveFile out(args.at(1));
    if (!out.open(QIODevice::WriteOnly) || out.write(hex) != hex.size() || !out.commit()) {
        std::fprintf(stderr, "zr5400image: cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
