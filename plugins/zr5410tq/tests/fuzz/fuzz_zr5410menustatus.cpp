// Feeds arbitrary menu status records to the ZR5410TQ pages that follow
// the controller's menu, as the overview hands them on while the
// controller is in a point of its menu: the receiver page's teach run, the
// governor page's live tests and the setup wizard's live steps.
//
// The first byte picks the state each page is put in beforehand: the
// governor test started (none, or one of the four); whether the teach run
// is started and which skip buttons are pressed; the wizard step shown. The rest is a sequence of
// records, each a length byte and that many bytes, so that a run can go on
// over several records; the last two bytes are also reported as the
// values that decide what the records show.
#include <ZR5410TQ/zr5410governorview.h>
#include <ZR5410TQ/zr5410receiverview.h>
#include <ZR5410TQ/zr5410wizard.h>

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run (reachable, so not a leak).
    static QApplication *app = new QApplication(*argc, *argv);
    (void)app;
    return 0;
}

namespace {

void click(QObject *page, const char *name)
{
    if (auto *button = page->findChild<QAbstractButton *>(QLatin1String(name)))
        button->click();
}

template <typename Each>
void forEachRecord(const QByteArray &records, Each each)
{
    for (int at = 0; at < records.size();) {
        const int length = quint8(records.at(at));
        each(records.mid(at + 1, length));
        at += 1 + length;
    }
}

int tailValue(const QByteArray &records)
{
    const QByteArray tail = records.right(2);
    return tail.size() == 2 ? qint16((quint8(tail.at(0)) << 8) | quint8(tail.at(1))) : 0;
}

void driveGovernorPage(quint8 selector, const QByteArray &records)
{
    // A page without a device: it shows, and sends nothing.
    static ZR5410FblV50GovernorView *page = new ZR5410FblV50GovernorView(nullptr);
    static const char *buttons[] = {"pb_setup_activateSensorTest", "pb_setup_adjustLowThrottle",
                                    "pb_setup_adjustHighThrottle",
                                    "pb_setup_activateTransmitterTest"};
    const int test = selector % 5;
    page->init();
    if (test > 0)
        click(page, buttons[test - 1]);
    forEachRecord(records, [](const QByteArray &record) { page->updateMenuStatus(record); });
    if (selector & 0x80) {
        const int value = tailValue(records);
        for (ushort id : {2500, 3000, 3010, 3011, 3020})
            page->valueChanged(id, value);
        page->definitionChanged(3020, value, -value, 0);
    }
    (void)page->grab(QRect(0, 0, 1, 1));
}

void driveReceiverPage(quint8 selector, const QByteArray &records)
{
    static ZR5410FblV50ReceiverView *page = new ZR5410FblV50ReceiverView(nullptr);
    page->init();
    if (selector & 0x8)
        click(page, "pb_startScan");
    if (selector & 0x10)
        click(page, "pb_governor");
    forEachRecord(records, [selector](const QByteArray &record) {
        page->updateMenuStatus(record);
        if (selector & 0x20)
            click(page, "pb_attitudeControl");
    });
    if (selector & 0x40) {
        const int value = tailValue(records);
        for (ushort id : {2017, 2018, 2500})
            page->valueChanged(id, value);
    }
    (void)page->grab(QRect(0, 0, 1, 1));
}

void driveWizard(quint8 selector, const QByteArray &records)
{
    static ZR5410FblV50Wizard *page = new ZR5410FblV50Wizard(nullptr);
    page->init();
    page->update(QVariant(int(selector % 13)));
    forEachRecord(records, [](const QByteArray &record) { page->updateMenuStatus(record); });
    if (selector & 0x40) {
        const int value = tailValue(records);
        for (ushort id : {1000, 1182, 1200, 1201, 1205, 1206, 1310, 1313})
            page->valueChanged(id, value);
        page->definitionChanged(1206, value, -value, 0);
        page->updatePreset(qMakePair(2, 6), value);
    }
    (void)page->grab(QRect(0, 0, 1, 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), int(size - 1));
    driveGovernorPage(data[0], rest);
    driveReceiverPage(data[0], rest);
    driveWizard(data[0], rest);
    return 0;
}
