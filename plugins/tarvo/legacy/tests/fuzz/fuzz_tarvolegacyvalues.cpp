// Feeds arbitrary parameter values to the older firmware's menu pages, as
// the device hands on what the controller reports: every menu point, custom
// value and flag word, with values no item stands for among them.
//
// The input is a sequence of records of three bytes: an id (the byte added
// to 110, so that every id of the pages is reached, or 0xFF for the reset
// acknowledgement's id) and a signed 16-bit value, most significant byte
// first. Then every box the pages have is chosen by the user once: without
// a device nothing may be sent, and nothing may break.
#include <Tarvo/expert.h>
#include <Tarvo/governor.h>
#include <Tarvo/parameter.h>
#include <Tarvo/setup.h>

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QMetaObject>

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
    // Pages without a device: they show, and send nothing.
    static VelkorView *pages[] = {new Setup(nullptr), new Parameter(nullptr),
                                  new Governor(nullptr), new Expert(nullptr)};
    for (size_t at = 0; at + 3 <= size; at += 3) {
        const ushort id = data[at] == 0xFF ? ushort(0xFFFF) : ushort(110 + data[at]);
        const int value = qint16(quint16((data[at + 1] << 8) | data[at + 2]));
        for (VelkorView *page : pages)
            QMetaObject::invokeMethod(page, "valueChanged", Qt::DirectConnection,
                                      Q_ARG(ushort, id), Q_ARG(int, value));
    }
    for (VelkorView *page : pages) {
        for (QComboBox *box : page->findChildren<QComboBox *>()) {
            if (box->count() > 0)
                box->setCurrentIndex((box->currentIndex() + 1) % box->count());
        }
        (void)page->grab(QRect(0, 0, 1, 1));
    }
    return 0;
}
