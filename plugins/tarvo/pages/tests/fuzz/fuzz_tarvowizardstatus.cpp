// Feeds arbitrary controller input to the setup wizards of firmware 5.2 and
// of 5.3 and later, as the overview and the device hand it on: the first
// byte picks the step shown, the next one splits the rest into a menu
// status record and a run of reported values (two bytes id, four bytes
// value, big-endian) and definitions (id, then minimum, maximum and
// default, four bytes each). Pages without a device: they show, and send
// nothing.
#include <Tarvo/tarvofblv52wizard.h>
#include <Tarvo/tarvofblv53wizard.h>

#include <QApplication>
#include <QByteArray>
#include <QVariant>
#include <QtEndian>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run (reachable, so not a leak).
    static QApplication *app = new QApplication(*argc, *argv);
    (void)app;
    return 0;
}

namespace {

qint32 int32At(const QByteArray &data, int at)
{
    return qFromBigEndian<qint32>(reinterpret_cast<const uchar *>(data.constData() + at));
}

quint16 idAt(const QByteArray &data, int at)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(data.constData() + at));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    static VelkorView *pages[] = {new TarvoFblv52Wizard(nullptr), new TarvoFblv53Wizard(nullptr)};
    const QByteArray input(reinterpret_cast<const char *>(data) + 2, int(size) - 2);
    const int split = qMin(int(data[1]), input.size());
    const QByteArray record = input.left(split);
    const QByteArray values = input.mid(split);
    for (VelkorView *page : pages) {
        page->update(QVariant(int(qint8(data[0]))));
        page->updateMenuStatus(record);
        for (int at = 0; at + 1 < values.size();) {
            const quint16 id = idAt(values, at);
            if (id & 0x8000) {
                if (at + 14 > values.size())
                    break;
                page->definitionChanged(id & 0x7FFF, int32At(values, at + 2),
                                        int32At(values, at + 6), int32At(values, at + 10));
                at += 14;
            } else {
                if (at + 6 > values.size())
                    break;
                page->valueChanged(id, int32At(values, at + 2));
                at += 6;
            }
        }
        page->updatePreset({2, 6}, int(qint8(data[0])));
        (void)page->grab(QRect(0, 0, 1, 1));
    }
    return 0;
}
