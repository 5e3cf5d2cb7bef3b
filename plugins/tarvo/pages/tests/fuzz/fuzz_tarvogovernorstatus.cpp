// Feeds arbitrary menu status records to the live-test display of both
// governor pages, as the overview hands them on while the controller is in
// a point of its menu. The first byte picks the test started beforehand
// (none, or one of the four), the rest is the record.
#include <Tarvo/tarvofblv50governorview.h>
#include <Tarvo/tarvofblv52governorview.h>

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // Pages without a device: they show, and send nothing.
    static TarvoGovernorPage *pages[] = {new TarvoFblv50GovernorView(nullptr),
                                         new TarvoFblv52GovernorView(nullptr)};
    const QByteArray record(reinterpret_cast<const char *>(data + 1), int(size - 1));
    // The test buttons of both forms, by point 14 to 17.
    static const char *buttons[] = {"pb_setup_activateSensorTest", "pb_setup_adjustLowThrottle",
                                    "pb_setup_adjustHighThrottle",
                                    "pb_setup_activateTransmitterTest"};
    const int test = data[0] % 5;
    for (TarvoGovernorPage *page : pages) {
        page->init();
        if (test > 0)
            page->findChild<QPushButton *>(QLatin1String(buttons[test - 1]))->click();
        page->updateMenuStatus(record);
        // What the record set is read back as the user would see it.
        (void)page->grab(QRect(0, 0, 1, 1));
    }
    return 0;
}
