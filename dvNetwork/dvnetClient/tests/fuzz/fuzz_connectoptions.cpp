// Feeds arbitrary text to the reader of connection option strings and
// checks what it gives: named, trimmed entries without a comma in the key,
// each key once, that read back the same when written the dialog's way.

#include <dvnetClient/connectiondialog.h>

#include <QSet>
#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString options = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QList<QPair<QString, QString>> entries = ConnectionDialog::parseOptions(options);

    QSet<QString> keys;
    QStringList written;
    bool commaInValue = false;
    for (const auto &entry : entries) {
        const QString &key = entry.first;
        if (key.isEmpty() || key != key.trimmed() || entry.second != entry.second.trimmed()
            || key.contains(QLatin1Char(',')) || key.contains(QLatin1Char('=')) || keys.contains(key))
            __builtin_trap();
        keys.insert(key);
        commaInValue = commaInValue || entry.second.contains(QLatin1Char(','));
        written << key + QLatin1Char('=') + entry.second;
    }
    // A value never holds a comma either, so the written string reads back
    // as it was, except where a value is empty (an entry "k=" is skipped).
    if (commaInValue)
        __builtin_trap();
    bool emptyValue = false;
    for (const auto &entry : entries)
        emptyValue = emptyValue || entry.second.isEmpty();
    if (!emptyValue && ConnectionDialog::parseOptions(written.join(QStringLiteral(", "))) != entries)
        __builtin_trap();
    return 0;
}
