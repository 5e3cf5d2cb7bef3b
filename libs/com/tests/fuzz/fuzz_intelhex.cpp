// Reads arbitrary text as Intel HEX lines, and the same bytes as raw
// update output.
#include <TQCom/progdata.h>

#include <QString>
#include <QStringList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QStringList lines = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
    const ProgData image = ProgData::fromIntelHexData(lines);
    if (image.isValid()) {
        // Segments never overlap or touch, and none ends beyond 4 GiB.
        const QMap<quint32, QByteArray> segments = image.segmentData();
        quint64 previousEnd = 0;
        bool first = true;
        for (auto it = segments.cbegin(); it != segments.cend(); ++it) {
            if (it.value().isEmpty() || (!first && quint64(it.key()) <= previousEnd))
                abort();
            previousEnd = quint64(it.key()) + quint64(it.value().size());
            if (previousEnd > (quint64(1) << 32))
                abort();
            first = false;
        }
    }
    (void)ProgData::fromUpdateOutput(bytes);
    return 0;
}
