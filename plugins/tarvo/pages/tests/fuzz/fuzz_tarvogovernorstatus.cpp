// Feeds arbitrary menu status records to the pages that follow the
// controller's menu, as the overview hands them on while the controller is
// in a point of its menu: the live-test display of both governor pages and
// every receiver page.
//
// The first byte picks the state each page is put in beforehand: for the
// governor pages the test started (none, or one of the four), for the
// receiver pages the step (none, the scan, the teach run, the failsafe, a
// telemetry step) and whether the skip buttons are pressed. The governor
// pages take the rest as one record; the receiver pages read it as a
// sequence of records, each a length byte and that many bytes, so that a
// walk can go on over several records.
#include <Tarvo/tarvofblv50governorview.h>
#include <Tarvo/tarvofblv50receiverview.h>
#include <Tarvo/tarvofblv52governorview.h>
#include <Tarvo/tarvofblv52receiverview.h>
#include <Tarvo/tarvofblv53receiverview.h>
#include <Tarvo/tarvov57receiverview.h>

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QPushButton>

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

void driveGovernorPages(quint8 selector, const QByteArray &record)
{
    // Pages without a device: they show, and send nothing.
    static TarvoGovernorPage *pages[] = {new TarvoFblv50GovernorView(nullptr),
                                         new TarvoFblv52GovernorView(nullptr)};
    // The test buttons of both forms, by point 14 to 17.
    static const char *buttons[] = {"pb_setup_activateSensorTest", "pb_setup_adjustLowThrottle",
                                    "pb_setup_adjustHighThrottle",
                                    "pb_setup_activateTransmitterTest"};
    const int test = selector % 5;
    for (TarvoGovernorPage *page : pages) {
        page->init();
        if (test > 0)
            click(page, buttons[test - 1]);
        page->updateMenuStatus(record);
        // What the record set is read back as the user would see it.
        (void)page->grab(QRect(0, 0, 1, 1));
    }
}

void driveReceiverPages(quint8 selector, const QByteArray &records)
{
    static VelkorView *pages[] = {new TarvoFblv50ReceiverView(nullptr),
                                  new TarvoFblv52ReceiverView(nullptr),
                                  new TarvoFblv53ReceiverView(nullptr),
                                  new Tarvov57ReceiverView(nullptr)};
    // Each page has the buttons of its own steps; a button its form lacks
    // is not clicked.
    static const char *steps[] = {nullptr, "pb_scanInputType", "pb_noAssignManually",
                                  "pb_teachFailsafe", "pb_go_telemetry_out"};
    const char *step = steps[(selector >> 3) % 5];
    for (VelkorView *page : pages) {
        page->init();
        if (step)
            click(page, step);
        if (selector & 0x1)
            click(page, "pb_aux");
        for (int at = 0; at < records.size();) {
            const int length = quint8(records.at(at));
            page->updateMenuStatus(records.mid(at + 1, length));
            at += 1 + length;
            if (selector & 0x2)
                click(page, "pb_attitudeControl");
        }
        if (selector & 0x4) {
            // The values that decide what the records show.
            const QByteArray tail = records.right(2);
            const int value = tail.size() == 2 ? (quint8(tail.at(0)) << 8) | quint8(tail.at(1)) : 0;
            for (ushort id : {2000, 2016, 2017, 2018, 2050, 2500, 5000})
                page->valueChanged(id, value);
        }
        (void)page->grab(QRect(0, 0, 1, 1));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), int(size - 1));
    driveGovernorPages(data[0], rest);
    driveReceiverPages(data[0], rest);
    return 0;
}
