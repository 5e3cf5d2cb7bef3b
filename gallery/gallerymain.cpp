// The gallery of one family: every edition's pages against the family's
// simulated controller on a pseudo-terminal (through the real TQCOMPort), in
// every language and font size asked for. Built once per family, since the
// ZR5400TQ and Pellar plugins are one source built twice.

#include "gallery.h"

#include <velkortest.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorproperties.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <TQCore/tqcore.h>

#include <cmath>
#include <functional>
#include <memory>

#if defined(GALLERY_TARVO)
#  include <tarvotestbench.h>
#  include <Tarvo/tarvofblapp.h>
#  include <Tarvo/tarvofblv50app.h>
#elif defined(GALLERY_BRENIC)
#  include <brenictestbench.h>
#  include <Tarvo/tarvofblv50app.h>
#elif defined(GALLERY_FENNIC)
#  include <fennictestbench.h>
#  include <Tarvo/tarvofblv50app.h>
#elif defined(GALLERY_ZR5410)
#  include <zr5410testbench.h>
#elif defined(GALLERY_ZR5400)
#  include <zr5400testbench.h>
#  include <zr5400app.h>
#elif defined(GALLERY_ZEPHLINK)
#  include <zephlinktestbench.h>
#  include <Zephlink/zephlinkapp.h>
#endif

namespace {

#if defined(GALLERY_ZR5400) || defined(GALLERY_ZEPHLINK)
// These families have no analyzer page.
template <typename Bench>
void feedAnalyzer(Bench &)
{
}
#else
// An event log with an entry of every kind in several forms, long times
// included, and a spectrum with a clear peak on every axis, so that the
// analyzer's table and chart are shown full.
template <typename Bench>
void feedAnalyzer(Bench &bench)
{
    const QList<quint8> types = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x08, 0x10, 0x20, 0x40, 0x80};
    const QList<quint16> data = {0x2005, 0x4005, 0x1003, 20, quint16(-20), 0, 1234};
    QList<QByteArray> replies;
    QByteArray batch;
    quint32 time = 1000;
    for (const quint8 type : types) {
        for (const quint16 value : data) {
            batch += TQCore::toByteArrayBigEndian(time) + QByteArray(1, char(type))
                     + TQCore::toByteArrayBigEndian(value);
            time += 61237;
            if (batch.size() >= 8 * 7) {
                replies << batch;
                batch.clear();
            }
        }
    }
    if (!batch.isEmpty())
        replies << batch;
    // The end record: its uptime after 56 bytes.
    replies << QByteArray(56, '\x01') + TQCore::toByteArrayBigEndian(time);
    bench.device.setEventLogReplies(replies);
    for (quint8 axis = 0; axis < 6; ++axis) {
        QList<qint16> tone;
        for (int i = 0; i < 128; ++i)
            tone << qint16(1500.0 * std::cos(2.0 * M_PI * (5 + axis) * i / 128));
        bench.device.setSpectrum(axis, tone);
    }
}
#endif

// Shows one edition: a fresh bench per language, so the pages are built in
// it as after the program's start with that language stored.
template <typename Bench>
void showEdition(Gallery &gallery, const QString &edition, const std::function<void(Bench &)> &setUp,
                 const std::function<VelkorDevice *(Bench &)> &connect)
{
    if (!gallery.wants(edition))
        return;
    for (const QString &language : gallery.languages()) {
        Bench bench;
        feedAnalyzer(bench);
        setUp(bench);
        gallery.setLanguage(language, bench.plugin.get());
        gallery.setFontSize(gallery.sizes().value(0));
        // Held so that its deletion is seen: a line lost while the pages are
        // walked deletes the device.
        const QPointer<VelkorDevice> device = connect(bench);
        if (!device) {
            gallery.fail(edition + QLatin1Char(' ') + language, QStringLiteral("the device did not connect"));
            continue;
        }
        for (const int size : gallery.sizes()) {
            gallery.setFontSize(size);
            if (!device) {
                gallery.fail(edition + QLatin1Char(' ') + language, QStringLiteral("the device was lost"));
                break;
            }
            gallery.showDevice(edition, device);
        }
    }
}

// Discovers the device a bench simulates and waits until it is connected
// and has told its serial number (where it has one): for editions whose pages load no
// parameters (unsupported firmware, a controller in its bootloader).
template <typename Bench>
VelkorDevice *connected(Bench &bench)
{
    QPointer<VelkorDevice> device = bench.discover();
    if (!device)
        return nullptr;
    if (!QTest::qWaitFor([&] { return !device || device->state() == VelkorDevice::Connected; }, 60000)
        || !device)
        return nullptr;
    // A controller in its bootloader tells no serial number.
    const bool told = QTest::qWaitFor(
        [&] { return !device || !device->property(VelkorProperty::Serial).toString().isEmpty(); }, 5000);
    Q_UNUSED(told);
    return device.data();
}

// The device a plugin reports in demo mode, on the demo port.
template <typename Bench>
VelkorDevice *demoDevice(Bench &bench)
{
    QPointer<VelkorDevice> device;
    QObject scope;
    QObject::connect(bench.plugin.get(), &VelkorPlugin::deviceDiscovered, &scope,
                     [&device](VelkorDevice *found) { device = found; });
    bench.plugin->discoverDevices(true);
    if (!device)
        QTest::qWaitFor([&device] { return !device.isNull(); }, 30000);
    return device.data();
}

#if defined(GALLERY_TARVO)
const char Family[] = "tarvo";
constexpr quint16 LegacyLinkWord = 0x1234;

void showAll(Gallery &gallery)
{
    const auto firmware = [](int a, int b, int c) {
        return std::function<void(TarvoTestBench &)>([a, b, c](TarvoTestBench &bench) {
            bench.device.setFirmware(a, b, c);
        });
    };
    const std::function<VelkorDevice *(TarvoTestBench &)> loaded = [](TarvoTestBench &bench) -> VelkorDevice * {
        return bench.discoverLoaded();
    };
    const std::function<VelkorDevice *(TarvoTestBench &)> ready = &connected<TarvoTestBench>;
    // One edition per device class: 5.3 to 5.5 share one page set, as do
    // 5.7 and 5.8 (and the demo device).
    showEdition<TarvoTestBench>(gallery, QStringLiteral("5.1"), firmware(5, 1, 0), loaded);
    showEdition<TarvoTestBench>(gallery, QStringLiteral("5.2"), firmware(5, 2, 0), loaded);
    showEdition<TarvoTestBench>(gallery, QStringLiteral("5.4"), firmware(5, 4, 3), loaded);
    showEdition<TarvoTestBench>(gallery, QStringLiteral("5.8"), firmware(5, 8, 0), loaded);
    // A firmware the program does not know: its overview and the update.
    showEdition<TarvoTestBench>(gallery, QStringLiteral("6.0"), firmware(6, 0, 0), ready);
    showEdition<TarvoTestBench>(
        gallery, QStringLiteral("recovery"),
        [](TarvoTestBench &bench) { bench.device.setMode(TarvoSimulator::Bootloader); }, ready);
    // The menu pages of the older firmware, which the device classes build
    // only with their flag set.
    if (!gallery.wants(QStringLiteral("legacy")))
        return;
    for (const QString &language : gallery.languages()) {
        TarvoTestBench bench;
        bench.device.setDefinitionForm(TarvoSimulator::BaseDefinition);
        bench.device.setFirmware(4, 2, 0);
        gallery.setLanguage(language, bench.plugin.get());
        gallery.setFontSize(gallery.sizes().value(0));
        std::unique_ptr<TarvoFblApp> app(new TarvoFblApp(bench.plugin.get(), QStringLiteral("Tarvo"),
                                                         bench.port.get(), LegacyLinkWord, QIcon(), true));
        if (!app->connect()) {
            gallery.fail(QStringLiteral("legacy ") + language, QStringLiteral("the device did not connect"));
            continue;
        }
        // The pages ask for their values as they are built: once the barrier,
        // queued behind those reads, is answered, every value is in.
        if (!passBarrier(app.get())) {
            gallery.fail(QStringLiteral("legacy ") + language, QStringLiteral("the values did not come"));
            continue;
        }
        for (const int size : gallery.sizes()) {
            gallery.setFontSize(size);
            gallery.showDevice(QStringLiteral("legacy"), app.get());
        }
    }
}
#elif defined(GALLERY_BRENIC)
const char Family[] = "brenic";

void showAll(Gallery &gallery)
{
    const auto firmware = [](int a, int b, int c) {
        return std::function<void(BrenicTestBench &)>([a, b, c](BrenicTestBench &bench) {
            bench.device.setFirmware(a, b, c);
        });
    };
    const std::function<VelkorDevice *(BrenicTestBench &)> loaded = [](BrenicTestBench &bench) -> VelkorDevice * {
        return bench.discoverLoaded();
    };
    const std::function<VelkorDevice *(BrenicTestBench &)> ready = &connected<BrenicTestBench>;
    showEdition<BrenicTestBench>(gallery, QStringLiteral("5.4"), firmware(5, 4, 0), loaded);
    showEdition<BrenicTestBench>(gallery, QStringLiteral("5.6"), firmware(5, 6, 2), loaded);
    showEdition<BrenicTestBench>(gallery, QStringLiteral("5.7"), firmware(5, 7, 0), loaded);
    showEdition<BrenicTestBench>(gallery, QStringLiteral("6.0"), firmware(6, 0, 0), ready);
    showEdition<BrenicTestBench>(
        gallery, QStringLiteral("recovery"),
        [](BrenicTestBench &bench) { bench.device.setMode(TarvoSimulator::Bootloader); }, ready);
}
#elif defined(GALLERY_FENNIC)
const char Family[] = "fennic";

void showAll(Gallery &gallery)
{
    const auto firmware = [](int a, int b, int c) {
        return std::function<void(FennicTestBench &)>([a, b, c](FennicTestBench &bench) {
            bench.device.setFirmware(a, b, c);
        });
    };
    const std::function<VelkorDevice *(FennicTestBench &)> loaded = [](FennicTestBench &bench) -> VelkorDevice * {
        return bench.discoverLoaded();
    };
    const std::function<VelkorDevice *(FennicTestBench &)> ready = &connected<FennicTestBench>;
    showEdition<FennicTestBench>(gallery, QStringLiteral("5.1"), firmware(5, 1, 6), loaded);
    showEdition<FennicTestBench>(gallery, QStringLiteral("CoraxT7"), firmware(2005, 1, 6), loaded);
    // The newer line (5.8.3) has no simulated controller: the demo device.
    showEdition<FennicTestBench>(
        gallery, QStringLiteral("V58"), [](FennicTestBench &) {},
        std::function<VelkorDevice *(FennicTestBench &)>(&demoDevice<FennicTestBench>));
    // An older firmware: the overview and the update only.
    showEdition<FennicTestBench>(gallery, QStringLiteral("update-only"), firmware(5, 0, 9), ready);
    showEdition<FennicTestBench>(
        gallery, QStringLiteral("recovery"),
        [](FennicTestBench &bench) { bench.device.setMode(TarvoSimulator::Bootloader); }, ready);
}
#elif defined(GALLERY_ZR5410)
const char Family[] = "zr5410tq";

void showAll(Gallery &gallery)
{
    const auto firmware = [](int a, int b, int c) {
        return std::function<void(ZR5410TestBench &)>([a, b, c](ZR5410TestBench &bench) {
            bench.device.setFirmware(a, b, c);
        });
    };
    const std::function<VelkorDevice *(ZR5410TestBench &)> loaded = [](ZR5410TestBench &bench) -> VelkorDevice * {
        return bench.discoverLoaded();
    };
    const std::function<VelkorDevice *(ZR5410TestBench &)> ready = &connected<ZR5410TestBench>;
    showEdition<ZR5410TestBench>(gallery, QStringLiteral("5.1"), firmware(5, 1, 3), loaded);
    // Any other firmware: the overview with its notice and the update.
    showEdition<ZR5410TestBench>(gallery, QStringLiteral("5.2"), firmware(5, 2, 0), ready);
    showEdition<ZR5410TestBench>(
        gallery, QStringLiteral("recovery"),
        [](ZR5410TestBench &bench) { bench.device.setMode(TarvoSimulator::Bootloader); }, ready);
}
#elif defined(GALLERY_ZR5400)
#  if defined(ZR5400_BUILD_PELLAR)
const char Family[] = "pellar";
#  else
const char Family[] = "zr5400tq";
#  endif

void showAll(Gallery &gallery)
{
    const auto firmware = [](int a, int b, int c) {
        return std::function<void(ZR5400TestBench &)>([a, b, c](ZR5400TestBench &bench) {
            bench.controller.setFirmware(a, b, c);
        });
    };
    const std::function<VelkorDevice *(ZR5400TestBench &)> ready = &connected<ZR5400TestBench>;
    showEdition<ZR5400TestBench>(
        gallery, QStringLiteral("default"), [](ZR5400TestBench &) {},
        [](ZR5400TestBench &bench) -> VelkorDevice * { return bench.discoverLoaded(); });
#  if !defined(ZR5400_BUILD_PELLAR)
    // The governor variant's parameter page has pages of its own.
    showEdition<ZR5400TestBench>(
        gallery, QStringLiteral("governor"), firmware(4, 0, 14),
        [](ZR5400TestBench &bench) -> VelkorDevice * { return bench.discoverLoaded(); });
    showEdition<ZR5400TestBench>(gallery, QStringLiteral("update-only"), firmware(4, 0, 15), ready);
#  else
    showEdition<ZR5400TestBench>(gallery, QStringLiteral("update-only"), firmware(3, 1, 12), ready);
#  endif
    showEdition<ZR5400TestBench>(
        gallery, QStringLiteral("recovery"),
        [](ZR5400TestBench &bench) { bench.controller.setMode(ZR5400Simulator::Bootloader); }, ready);
}
#elif defined(GALLERY_ZEPHLINK)
const char Family[] = "zephlink";

void showAll(Gallery &gallery)
{
    showEdition<ZephlinkTestBench>(
        gallery, QStringLiteral("default"), [](ZephlinkTestBench &) {},
        [](ZephlinkTestBench &bench) -> VelkorDevice * { return bench.discoverLoaded(); });
}
#endif

} // namespace

int main(int argc, char **argv)
{
    VelkorTest::IsolatedEnvironment environment;
    QApplication app(argc, argv);
    Gallery gallery(QString::fromLatin1(Family), QApplication::arguments());
    if (!gallery.argumentsOk())
        return 2;
    showAll(gallery);
    return gallery.finish();
}
