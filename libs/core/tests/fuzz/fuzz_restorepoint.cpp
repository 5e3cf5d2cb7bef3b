// Reads arbitrary bytes as a restore-point file.
#include <TQCore/restorepoint.h>

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), static_cast<int>(size));
    buffer.open(QIODevice::ReadOnly);
    const RestorePoint point = RestorePoint::importFromDevice(&buffer);
    if (point.isValid())
        (void)point.entries()->size();
    return 0;
}
