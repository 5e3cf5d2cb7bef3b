// Reads arbitrary bytes as a restore-point file, whole and as a summary.
#include <TQCore/restorepoint.h>

#include <QBuffer>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), static_cast<int>(size));
    buffer.open(QIODevice::ReadOnly);
    const RestorePoint point = RestorePoint::importFromDevice(&buffer);
    if (point.isValid())
        (void)point.entries()->size();
    // A list's summary takes exactly the files the whole read takes.
    buffer.seek(0);
    const RestorePoint summary = RestorePoint::importSummaryFromDevice(&buffer);
    if (summary.isValid() != point.isValid()
        || (point.isValid() && (summary.description() != point.description() || summary.created() != point.created())))
        abort();
    return 0;
}
