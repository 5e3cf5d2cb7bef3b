// Reads arbitrary bytes as a firmware image stream and writes back what
// was read.
#include <TQCom/progdata.h>

#include <QDataStream>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const ProgData image = ProgData::fromData(bytes);
    if (image.isValid()) {
        (void)image.dataSize();
        QByteArray written;
        QDataStream stream(&written, QIODevice::WriteOnly);
        image.serialize(stream, ProgData::Version100);
        // What was read writes back to an image that reads the same.
        const ProgData back = ProgData::fromData(written);
        if (!back.isValid() || back.chunkData() != image.chunkData() || back.segmentData() != image.segmentData())
            abort();
    }
    return 0;
}
