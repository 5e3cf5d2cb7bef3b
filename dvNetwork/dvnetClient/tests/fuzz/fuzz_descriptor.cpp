// Feeds arbitrary bytes to the reader of cache descriptor files and, when
// they read as a descriptor, to the cache reader with a payload beside it.

#include <dvnetClient/dvnetdata.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_descriptor";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;

    const QString folder = dir.path() + QLatin1Char('/');
    {
        QFile file(folder + QStringLiteral("1.dvndatadescriptor"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const DVNetDataDescriptor descriptor = DVNetDataDescriptor::fromFile(folder + QStringLiteral("1.dvndatadescriptor"));
    if (descriptor.isValid()) {
        // The payload stays in its entry's own folder of the cache.
        const QString payloadPath = descriptor.cacheFileName();
        const QString ownFolder = QString::number(descriptor.id()) + QLatin1Char('/');
        const QString payloadName = payloadPath.mid(ownFolder.size());
        if (!payloadPath.startsWith(ownFolder) || payloadName.isEmpty() || payloadName.contains(QLatin1Char('/'))
            || payloadName.contains(QLatin1Char('\\')) || payloadName.startsWith(QLatin1Char('.')))
            __builtin_trap();
        const DVNetData entry = DVNetData::fromCache(folder, QStringLiteral("1.dvndatadescriptor"));
        (void)entry.isValid();
    }
    return 0;
}
