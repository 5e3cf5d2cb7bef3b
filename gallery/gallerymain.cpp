// The gallery of one family: every edition's pages against the family's
// simulated controller on a pseudo-terminal (through the real TQCOMPort), in
// every language and font size asked for. Built once per family, since the
// ZR5400TQ and Pellar plugins are one source built twice.
//
// The editions of a family on the Tarvo classes are the rows of its table of
// lines, read as the plugin reads them, followed by those that are no line
// (firmware the family does not serve, the bootloader, the older menu
// pages): a line added to the table shows here with no edit of this file.
// --list-editions prints their names, which gallery/CMakeLists.txt's list
// of CTest entries is checked against (tst_galleryeditions).

#include "gallery.h"

#include <velkortest.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorproperties.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <TQCore/tqcore.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#if defined(GALLERY_TARVO) || defined(GALLERY_BRENIC) || defined(GALLERY_FENNIC) \
    || defined(GALLERY_ZR5410)
#  define GALLERY_LINES
#  include <Tarvo/tarvofblv50app.h>
#  include <Tarvo/tarvorecognition.h>
#endif

#if defined(GALLERY_TARVO)
#  include <tarvotestbench.h>
#  include <Tarvo/tarvofblapp.h>
#elif defined(GALLERY_BRENIC)
#  include <brenictestbench.h>
#  include <Brenic/brenicv50app.h>
#elif defined(GALLERY_FENNIC)
#  include <fennictestbench.h>
#  include <Fennic/fennicapp.h>
#elif defined(GALLERY_ZR5410)
#  include <zr5410testbench.h>
#  include <ZR5410TQ/zr5410fblapp.h>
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

// One edition of a family's gallery: its name, which --edition takes and
// the CTest entry gallery_<family>_<edition> is named after, and how it is
// shown.
struct Edition
{
    QString name;
    std::function<void(Gallery &)> show;
};

// Shows one edition: a fresh bench per language, so the pages are built in
// it as after the program's start with that language stored. Where the
// edition is a line, its device must be of the line's class (lineClass):
// a device of another class would show another line's pages under this
// one's name.
template <typename Bench>
void showEdition(Gallery &gallery, const QString &edition, const std::function<void(Bench &)> &setUp,
                 const std::function<VelkorDevice *(Bench &)> &connect,
                 const QMetaObject *lineClass = nullptr)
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
        if (lineClass && device->metaObject() != lineClass) {
            gallery.fail(edition + QLatin1Char(' ') + language,
                         QStringLiteral("the device opened as %1, not as its line's class %2")
                             .arg(QLatin1String(device->metaObject()->className()),
                                  QLatin1String(lineClass->className())));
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

// An edition shown by showEdition().
template <typename Bench>
Edition edition(const QString &name, const std::function<void(Bench &)> &setUp,
                const std::function<VelkorDevice *(Bench &)> &connect,
                const QMetaObject *lineClass = nullptr)
{
    return {name, [=](Gallery &gallery) { showEdition<Bench>(gallery, name, setUp, connect, lineClass); }};
}

// Sets the simulated controller's firmware version.
template <typename Bench>
std::function<void(Bench &)> firmware(int major, int minor, int patch)
{
    return [major, minor, patch](Bench &bench) { bench.device.setFirmware(major, minor, patch); };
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

// Discovers the device a bench simulates and waits until its start page has
// loaded the parameter image.
template <typename Bench>
VelkorDevice *loaded(Bench &bench)
{
    return bench.discoverLoaded();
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

#if defined(GALLERY_LINES)
using Version = std::array<int, 3>;

// Whether a controller with firmware version opens as line: the line serves
// it and no line before it in the table does.
bool opensAs(const TarvoRecognition::Family &lines, const TarvoRecognition::Line &line, const Version &version)
{
    return line.serves(version[0], version[1], version[2])
           && TarvoRecognition::openingForVersion(lines, version[0], version[1], version[2]).type == line.type;
}

// The firmware a line is shown with: its demo device's where a controller
// with it opens as the line, otherwise the lowest version of the first of
// its ranges that does (each part at its first value, 0 where a part is
// open downwards). None for a line that no firmware opens.
std::optional<Version> shownFirmware(const TarvoRecognition::Family &lines, const TarvoRecognition::Line &line)
{
    const int *const demo = line.firmware.demo.firmware;
    const Version demoVersion = {demo[0], demo[1], demo[2]};
    if (opensAs(lines, line, demoVersion))
        return demoVersion;
    for (int i = 0; i < line.versionCount; ++i) {
        const TarvoRecognition::Versions &served = line.versions[i];
        const Version lowest = {std::max(served.major.first, 0), std::max(served.minor.first, 0),
                                std::max(served.patch.first, 0)};
        if (opensAs(lines, line, lowest))
            return lowest;
    }
    return std::nullopt;
}

// An edition's own name for a line, where it has one (the class's
// meta-object and the name); every other line is named after the firmware it
// is shown with.
using LineName = std::pair<const QMetaObject *, const char *>;

// The editions of a family's table of lines, in its order. Each line is
// shown with the firmware shownFirmware() gives it against the simulated
// controller and named after that firmware's major and minor number
// ("5.4"), with the patch where two lines would share a name; a line that
// no firmware opens (one the plugin makes for the demo port only) is shown
// as the plugin's demo device and named after its class. A line named in
// names keeps that name.
template <typename Bench>
QList<Edition> lineEditions(const TarvoRecognition::Family &lines, std::initializer_list<LineName> names = {})
{
    QList<Edition> editions;
    QStringList taken;
    for (int i = 0; i < lines.count; ++i) {
        const TarvoRecognition::Line &line = lines.lines[i];
        const std::optional<Version> version = shownFirmware(lines, line);
        QString name;
        for (const LineName &named : names)
            if (named.first == line.type)
                name = QLatin1String(named.second);
        if (name.isEmpty() && version) {
            name = QStringLiteral("%1.%2").arg((*version)[0]).arg((*version)[1]);
            if (taken.contains(name))
                name += QStringLiteral(".%1").arg((*version)[2]);
        }
        if (name.isEmpty())
            name = QLatin1String(line.type->className());
        taken << name;
        if (version)
            editions << edition<Bench>(name, firmware<Bench>((*version)[0], (*version)[1], (*version)[2]),
                                       &loaded<Bench>, line.type);
        else
            editions << edition<Bench>(name, [](Bench &) {}, &demoDevice<Bench>, line.type);
    }
    return editions;
}
#endif

#if defined(GALLERY_TARVO)
const char Family[] = "tarvo";
constexpr quint16 LegacyLinkWord = 0x1234;

// The menu pages of the older firmware, which the device classes build
// only with their flag set.
void showLegacy(Gallery &gallery)
{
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

QList<Edition> editions()
{
    using Bench = TarvoTestBench;
    // One edition per device class, which is one line of the table.
    QList<Edition> editions = lineEditions<Bench>(tarvoFirmwareLines());
    // A firmware the program does not know: its overview and the update.
    editions << edition<Bench>(QStringLiteral("6.0"), firmware<Bench>(6, 0, 0), &connected<Bench>);
    editions << edition<Bench>(
        QStringLiteral("recovery"), [](Bench &bench) { bench.device.setMode(TarvoSimulator::Bootloader); },
        &connected<Bench>);
    editions << Edition{QStringLiteral("legacy"), &showLegacy};
    return editions;
}
#elif defined(GALLERY_BRENIC)
const char Family[] = "brenic";

QList<Edition> editions()
{
    using Bench = BrenicTestBench;
    QList<Edition> editions = lineEditions<Bench>(brenicFirmwareLines());
    editions << edition<Bench>(QStringLiteral("6.0"), firmware<Bench>(6, 0, 0), &connected<Bench>);
    editions << edition<Bench>(
        QStringLiteral("recovery"), [](Bench &bench) { bench.device.setMode(TarvoSimulator::Bootloader); },
        &connected<Bench>);
    return editions;
}
#elif defined(GALLERY_FENNIC)
const char Family[] = "fennic";

QList<Edition> editions()
{
    using Bench = FennicTestBench;
    // The helicopter edition and the newer line (5.8.3, which has no
    // simulated controller: the demo device) go by their editions' names.
    QList<Edition> editions = lineEditions<Bench>(
        fennicFirmwareLines(),
        {{&CoraxT7v50App::staticMetaObject, "CoraxT7"}, {&FennicV58App::staticMetaObject, "V58"}});
    // An older firmware: the overview and the update only.
    editions << edition<Bench>(QStringLiteral("update-only"), firmware<Bench>(5, 0, 9), &connected<Bench>);
    editions << edition<Bench>(
        QStringLiteral("recovery"), [](Bench &bench) { bench.device.setMode(TarvoSimulator::Bootloader); },
        &connected<Bench>);
    return editions;
}
#elif defined(GALLERY_ZR5410)
const char Family[] = "zr5410tq";

QList<Edition> editions()
{
    using Bench = ZR5410TestBench;
    QList<Edition> editions = lineEditions<Bench>(zr5410FirmwareLines());
    // Any other firmware: the overview with its notice and the update.
    editions << edition<Bench>(QStringLiteral("5.2"), firmware<Bench>(5, 2, 0), &connected<Bench>);
    editions << edition<Bench>(
        QStringLiteral("recovery"), [](Bench &bench) { bench.device.setMode(TarvoSimulator::Bootloader); },
        &connected<Bench>);
    return editions;
}
#elif defined(GALLERY_ZR5400)
#  if defined(ZR5400_BUILD_PELLAR)
const char Family[] = "pellar";
#  else
const char Family[] = "zr5400tq";
#  endif

QList<Edition> editions()
{
    using Bench = ZR5400TestBench;
    const auto version = [](int a, int b, int c) {
        return std::function<void(Bench &)>([a, b, c](Bench &bench) { bench.controller.setFirmware(a, b, c); });
    };
    QList<Edition> editions;
    editions << edition<Bench>(QStringLiteral("default"), [](Bench &) {}, &loaded<Bench>);
#  if !defined(ZR5400_BUILD_PELLAR)
    // The governor variant's parameter page has pages of its own.
    editions << edition<Bench>(QStringLiteral("governor"), version(4, 0, 14), &loaded<Bench>);
    editions << edition<Bench>(QStringLiteral("update-only"), version(4, 0, 15), &connected<Bench>);
#  else
    editions << edition<Bench>(QStringLiteral("update-only"), version(3, 1, 12), &connected<Bench>);
#  endif
    editions << edition<Bench>(
        QStringLiteral("recovery"), [](Bench &bench) { bench.controller.setMode(ZR5400Simulator::Bootloader); },
        &connected<Bench>);
    return editions;
}
#elif defined(GALLERY_ZEPHLINK)
const char Family[] = "zephlink";

QList<Edition> editions()
{
    using Bench = ZephlinkTestBench;
    return {edition<Bench>(QStringLiteral("default"), [](Bench &) {}, &loaded<Bench>)};
}
#endif

} // namespace

int main(int argc, char **argv)
{
    const QList<Edition> all = editions();
    // The editions' names, one a line, with nothing shown: what the list of
    // the gallery's CTest entries is checked against.
    if (argc == 2 && std::strcmp(argv[1], "--list-editions") == 0) {
        for (const Edition &edition : all)
            std::printf("%s\n", edition.name.toUtf8().constData());
        return 0;
    }
    VelkorTest::IsolatedEnvironment environment;
    QApplication app(argc, argv);
    Gallery gallery(QString::fromLatin1(Family), QApplication::arguments());
    if (!gallery.argumentsOk())
        return 2;
    for (const Edition &edition : all)
        edition.show(gallery);
    return gallery.finish();
}
