// Reads arbitrary bytes as a preset file.
#include <TQCore/tqdatapreset.h>

#include <QBuffer>
#include <QDataStream>
#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Pictures need a GUI application; no display is involved.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run (reachable, so not a leak).
    static QGuiApplication *app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), static_cast<int>(size));
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    TQDataPreset preset;
    in >> preset;
    return 0;
}
