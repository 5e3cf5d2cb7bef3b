// Feeds arbitrary bytes to the spectrum view as a device's sample block:
// the first two bytes (little-endian) are the count a page would take from
// the device, the rest are the samples. The chart is painted each time.
#include <TQWidgets/FftWidget.h>

#include <QApplication>
#include <QImage>
#include <QVector>

#include <cstring>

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
    if (size < 2)
        return 0;
    const int count = data[0] | (data[1] << 8);
    QVector<qint16> samples(int((size - 2) / 2));
    if (!samples.isEmpty())
        std::memcpy(samples.data(), data + 2, size_t(samples.size()) * sizeof(qint16));

    static FftWidget *widget = [] {
        auto *w = new FftWidget;
        w->resize(120, 60);
        return w;
    }();
    static QImage image(120, 60, QImage::Format_RGB32);

    // The pointer form may read only what exists: the page's count when the
    // block is at least that long.
    widget->setSamplingInterval(count <= samples.size() ? count : 0);
    widget->updatePoints(samples.data());
    widget->render(&image);
    widget->updatePoints(samples);
    widget->render(&image);
    (void)widget->peakText();
    return 0;
}
