// The plugin and device of one build (this file is compiled for each) on a
// simulated controller over a pseudo-terminal: recognition, the wire after
// identification, the load, writes, the factory reset, restore points,
// firmware update and recovery, and the faults that must lose the device.

#include "zr5400testbench.h"

#include "zr5400app.h"
#include "zr5400line.h"
#include "zr5400overview.h"

#include <ZR5400TQ/zr5400catalogue.h>

#include <Velkor/velkorbackupview.h>
#include <Velkor/velkorprotocol.h>
#include <Velkor/velkorrecoveryview.h>
#include <Velkor/velkorviewmodel.h>
#include <Velkor/virtualeep.h>

#include <TQCore/restorepoint.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include <velkortest.h>

using namespace ZR5400Protocol;

namespace {
constexpr const Generation &family = ZR5400Build::generation;
constexpr bool pellar = family.deviceType == 1;
// The firmware this build opens with all pages (basic variant).
constexpr int FullMajor = pellar ? 3 : 3;
constexpr int FullMinor = pellar ? 0 : 1;
constexpr int FullPatch = pellar ? 7 : 0;

QList<int> progressOf(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.at(0).toInt();
    return values;
}

// The ids of the definitions requested on the line, in order.
QList<quint16> definitionIds(const ZR5400Simulator &controller)
{
    QList<quint16> ids;
    for (const SYSPacket &packet : controller.requestsOf(1, CommandDefinition)) {
        const QByteArray payload = packet.payload();
        ids << quint16((quint8(payload.at(0)) << 8) | quint8(payload.at(1)));
    }
    return ids;
}
} // namespace

class TestZR5400Device : public QObject
{
    Q_OBJECT
private slots:
    void recognition_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("word");
        QTest::addColumn<QList<int>>("firmware");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<int>("variant");
        const int code = family.hardwareCode << 4;
        QTest::newRow("23 bytes") << 23 << code << QList<int>{FullMajor, FullMinor, FullPatch} << false << false << 0;
        QTest::newRow("27 bytes") << 27 << code << QList<int>{FullMajor, FullMinor, FullPatch} << false << false << 0;
        QTest::newRow("24 bytes") << 24 << code << QList<int>{FullMajor, FullMinor, FullPatch} << true << false << 0;
        QTest::newRow("25 bytes") << 25 << code << QList<int>{FullMajor, FullMinor, FullPatch} << true << false << 0;
        if (!pellar) {
            QTest::newRow("0x0080 4.0.14") << 26 << 0x0080 << QList<int>{4, 0, 14} << true << false << 1;
            QTest::newRow("0x0081 3.1.0") << 26 << 0x0081 << QList<int>{3, 1, 0} << true << false << 0;
            QTest::newRow("0x0180") << 26 << 0x0180 << QList<int>{4, 0, 14} << false << false << 0;
            QTest::newRow("4.0.15") << 26 << 0x0080 << QList<int>{4, 0, 15} << true << true << 0;
            QTest::newRow("3.1.1") << 26 << 0x0080 << QList<int>{3, 1, 1} << true << true << 0;
            QTest::newRow("Pellar word") << 26 << 0x0010 << QList<int>{3, 1, 0} << false << false << 0;
        } else {
            QTest::newRow("0x10 0x1A") << 26 << 0x101A << QList<int>{3, 0, 0} << true << false << 0;
            QTest::newRow("0x01 0x1A") << 26 << 0x011A << QList<int>{3, 0, 0} << false << false << 0;
            QTest::newRow("3.0.9") << 26 << 0x0010 << QList<int>{3, 0, 9} << true << false << 0;
            QTest::newRow("3.1.12") << 26 << 0x0010 << QList<int>{3, 1, 12} << true << true << 0;
            QTest::newRow("ZR5400TQ word") << 26 << 0x0080 << QList<int>{4, 0, 14} << false << false << 0;
        }
    }
    void recognition()
    {
        QFETCH(int, size);
        QFETCH(int, word);
        QFETCH(QList<int>, firmware);
        QFETCH(bool, found);
        QFETCH(bool, limited);
        QFETCH(int, variant);

        ZR5400TestBench bench;
        QVERIFY(bench.isOpen());
        bench.controller.setIdentificationSize(size);
        bench.controller.setHardwareWord(quint16(word));
        bench.controller.setFirmware(firmware.at(0), firmware.at(1), firmware.at(2));
        ZR5400App *device = bench.discover();
        QCOMPARE(device != nullptr, found);
        // An answer of any size is an answer: no bootloader probe follows.
        QVERIFY(bench.controller.requestsOf(0, CommandBootloaderInfo).isEmpty());
        if (!found) {
            QCOMPARE(bench.finishedCount, 1);
            return;
        }
        QCOMPARE(device->isLimited(), limited);
        QCOMPARE(device->variant(), variant);
        QCOMPARE(int(device->type()), int(family.deviceType));
        QCOMPARE(device->name(), QLatin1String(family.deviceName));
        QCOMPARE(device->linkCode(), size == 26 ? bench.controller.linkCode() : NoLinkCode);
        QTRY_VERIFY_WITH_TIMEOUT(device->property("serial").isValid(), 20000);
        QCOMPARE(device->property("hardwareVersion").toString(),
                 QLatin1String(family.hardwareName));
        QCOMPARE(device->property("firmwareVersion").toString(),
                 QStringLiteral("%1.%2.%3").arg(firmware.at(0)).arg(firmware.at(1)).arg(firmware.at(2)));
        QCOMPARE(device->property("serial").toString().size(), 24);
    }

    void bootloaderRecognition_data()
    {
        QTest::addColumn<QByteArray>("information");
        QTest::addColumn<bool>("found");
        const char code = char(family.hardwareCode << 4);
        QTest::newRow("n0") << QByteArray(1, code) << true;
        QTest::newRow("nF") << QByteArray(1, char(code | 0x0F)) << true;
        QTest::newRow("next nibble") << QByteArray(1, char(code + 0x10)) << false;
        QTest::newRow("two bytes") << QByteArray(2, code) << false;
        QTest::newRow("other generation")
            << QByteArray(1, char(pellar ? 0x80 : 0x10)) << false;
    }
    void bootloaderRecognition()
    {
        QFETCH(QByteArray, information);
        QFETCH(bool, found);
        ZR5400TestBench bench;
        bench.controller.setMode(ZR5400Simulator::Bootloader);
        bench.controller.setBootloaderInformation(information);
        ZR5400App *device = bench.discover();
        QCOMPARE(device != nullptr, found);
        if (!found)
            return;
        QVERIFY(device->isRecovery());
        QCOMPARE(device->variant(), ZR5400Build::VariantRecovery);
        QCOMPARE(device->views().size(), 1);
        QVERIFY(qobject_cast<VelkorRecoveryView *>(device->overrideView()));
        QCOMPARE(device->overrideView()->windowTitle(), QStringLiteral("ZR5400Recovery"));
        // Connecting claims the port and sends nothing.
        bench.controller.clearRecord();
        QVERIFY(passBootloaderBarrier(device));
        QVERIFY(beforeBarrier(bench.controller).isEmpty());
        QVERIFY(bench.controller.chunks().isEmpty());
    }

    void silentPortIsDropped()
    {
        ZR5400TestBench bench;
        bench.controller.setMode(ZR5400Simulator::Silent);
        QVERIFY(!bench.discover());
        QCOMPARE(bench.finishedCount, 1);
    }

    void wireAfterIdentification()
    {
        ZR5400TestBench bench;
        if (!pellar)
            bench.controller.setFirmware(4, 0, 14);
        ZR5400App *device = bench.discover();
        QVERIFY(device);
        ZR5400Overview *overview = device->overview();
        QVERIFY(overview);
        const QList<quint16> expected = ZR5400Catalogue::loadIds(!pellar);
        QTRY_COMPARE_WITH_TIMEOUT(definitionIds(bench.controller), expected, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(bench.controller.requestsOf(1, CommandReadValue).size(),
                                  expected.size(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!overview->isLoading(), 20000);
        QCOMPARE(overview->loadTotal(), pellar ? 63 : 74);
        // The handshake follows the definitions of the load, with its check.
        const QList<SYSPacket> handshakes = bench.controller.requestsOf(1, CommandHandshake);
        QVERIFY(!handshakes.isEmpty());
        QCOMPARE(handshakes.first().payload(), handshakePayload(bench.controller.linkCode()));
        const QList<SYSPacket> all = bench.controller.requests();
        int firstHandshake = -1;
        int lastDefinitionBefore = -1;
        for (int i = 0; i < all.size(); ++i) {
            if (all.at(i).command() == CommandHandshake && firstHandshake < 0)
                firstHandshake = i;
            if (all.at(i).command() == CommandDefinition && firstHandshake < 0)
                lastDefinitionBefore = i;
        }
        QVERIFY(firstHandshake > lastDefinitionBefore);
        // Every value of the controller is in the image, signed ones too.
        const auto valueOf = [device](quint16 id) {
            int value = -99999;
            device->getValue(id, value);
            return value;
        };
        for (quint16 id : expected)
            QTRY_COMPARE(valueOf(id), bench.controller.value(id));
        int min = 0, max = 0, def = 0;
        QVERIFY(device->parameterImage()->getDefinition(0x1010, min, max, def));
        QCOMPARE(min, -100);
        QCOMPARE(max, 100);
        QCOMPARE(def, -10);
    }

    // Each page of a device in full mode is wired to what the device's
    // description wires it to: the start page to the values it ignores as
    // well.
    void pagesAreWiredAsDescribed()
    {
        ZR5400TestBench bench;
        bench.controller.setFirmware(FullMajor, FullMinor, FullPatch);
        ZR5400App *device = bench.discover();
        QVERIFY(device);
        device->makeRemainingPages();
        // What of the device is connected to page, each connection asked
        // once, by taking it away.
        const auto wiredTo = [device](VelkorView *page) {
            QStringList wired;
            if (QObject::disconnect(device, &ZR5400App::valueChanged, page, nullptr))
                wired << QStringLiteral("values");
            if (QObject::disconnect(device, &ZR5400App::definitionChanged, page, nullptr))
                wired << QStringLiteral("definitions");
            if (QObject::disconnect(device, &VelkorDevice::propertyChanged, page, nullptr))
                wired << QStringLiteral("properties");
            if (QObject::disconnect(device, &VelkorDevice::storagePathChanged, page, nullptr))
                wired << QStringLiteral("storage path");
            return wired.join(QStringLiteral(", "));
        };
        // The start page, "Basic heli setup", "Parameter setup", "Backup
        // and Presets", "Firmware update".
        const QStringList described = {"values, definitions, properties", "values, definitions",
                                       "values, definitions", "values, storage path", ""};
        QStringList wired;
        for (VelkorView *page : device->views())
            wired << wiredTo(page);
        QCOMPARE(wired, described);
    }

    void loadingPercentages()
    {
        ZR5400TestBench bench;
        bench.controller.setFirmware(FullMajor, FullMinor, FullPatch);
        ZR5400App *device = bench.discover();
        QVERIFY(device);
        QStringList texts;
        ZR5400Overview *overview = device->overview();
        auto *label = overview->findChild<QLabel *>(QStringLiteral("lbl_loadingStatus"));
        QVERIFY(label);
        // Every text the loading page shows on its way.
        // What the loading page shows after each definition (the overview
        // hears the device first).
        QObject::connect(device, &ZR5400App::definitionChanged, overview,
                         [&]() { texts << label->text(); }, Qt::DirectConnection);
        QTRY_VERIFY_WITH_TIMEOUT(!overview->isLoading(), 60000);
        QTRY_COMPARE(texts.size(), 63);
        QCOMPARE(texts.first(), QStringLiteral("Loading data...0%"));
        QCOMPARE(texts.at(1), QStringLiteral("Loading data...1%"));
        QCOMPARE(texts.at(61), QStringLiteral("Loading data...96%"));
        // The last one shows 98 % and ends the page, which keeps 0 % for the
        // next load.
        QCOMPARE(texts.last(), QStringLiteral("Loading data...0%"));
        QCOMPARE(overview->loadTotal(), 63);
        overview->showLoadingScreen(63);
        QVERIFY(overview->isLoading());
        overview->updateLoadingScreen(62);
        QCOMPARE(label->text(), QStringLiteral("Loading data...98%"));
        overview->updateLoadingScreen(63);
        QVERIFY(!overview->isLoading());
        QCOMPARE(label->text(), QStringLiteral("Loading data...0%"));
        // A transfer of nothing ends at its first report.
        overview->showLoadingScreen(0);
        QVERIFY(overview->isLoading());
        overview->updateLoadingScreen(0);
        QVERIFY(!overview->isLoading());
        // The end report on the main page changes nothing.
        overview->updateLoadingScreen(2147483647);
        QVERIFY(!overview->isLoading());
    }

    void noHandshakeWithoutLinkCode_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("limited");
        QTest::newRow("24 bytes") << 24 << false;
        QTest::newRow("update-only") << 26 << true;
    }
    void noHandshakeWithoutLinkCode()
    {
        QFETCH(int, size);
        QFETCH(bool, limited);
        ZR5400TestBench bench;
        bench.controller.setIdentificationSize(size);
        if (limited)
            bench.controller.setFirmware(2, 9, 9);
        else
            bench.controller.setFirmware(FullMajor, FullMinor, FullPatch);
        ZR5400App *device = bench.discover();
        QVERIFY(device);
        QCOMPARE(device->isLimited(), limited);
        QTRY_VERIFY_WITH_TIMEOUT(device->property("serial").isValid(), 20000);
        if (limited) {
            // Update-only: the identification is all that is asked. The
            // handshake would come every 2 s, so time itself is what is
            // checked here: a little more than one period, which a loaded
            // machine's timer still keeps.
            QTest::qWait(2500);
            QCOMPARE(bench.controller.requestCount(), 2);
            QCOMPARE(device->views().size(), 2);
            QVERIFY(!device->overview()->isLoading());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!device->overview()->isLoading(), 60000);
            // Without a link code there is no handshake; it would come every
            // 2 s, so time itself is what is checked: a little more than one
            // period, then the barrier so that whatever was queued in it has
            // reached the line.
            QTest::qWait(2500);
            QVERIFY(passBarrier(device));
            QCOMPARE(bench.controller.handshakes(), 0);
        }
    }

    void handshakeRepeatsAndPulledLineLoses()
    {
        ZR5400TestBench bench;
        bench.controller.setFirmware(FullMajor, FullMinor, FullPatch);
        QPointer<ZR5400App> device = bench.discoverLoaded();
        QVERIFY(device);
        QTRY_VERIFY_WITH_TIMEOUT(bench.controller.handshakes() >= 2, 20000);
        bench.controller.line().hangUp();
        QTRY_VERIFY_WITH_TIMEOUT(!bench.lost.isEmpty(), 30000);
        QTRY_VERIFY(!device);
    }

    void faultsLoseTheDevice_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("other link code") << "link";
        QTest::newRow("definition status") << "status";
        QTest::newRow("short definition") << "short";
        if (!pellar) {
            // The ids a controller may lack are refused with a whole answer.
            QTest::newRow("short definition of an optional id") << "optional short";
            QTest::newRow("governor definition status") << "governor status";
        }
        QTest::newRow("silent mid-load") << "silent";
        QTest::newRow("handshake with another link code") << "handshake";
    }
    void faultsLoseTheDevice()
    {
        QFETCH(QString, fault);
        ZR5400TestBench bench;
        bench.controller.setFirmware(FullMajor, FullMinor, FullPatch);
        ZR5400Simulator &sim = bench.controller;
        if (fault == QLatin1String("link"))
            sim.setNextLinkCode(0x1234);
        else if (fault == QLatin1String("status"))
            sim.setDefinitionStatus(0x1044, 2);
        else if (fault == QLatin1String("optional short")) {
            sim.setFirmware(4, 0, 14);
            sim.setDefinitionPayload(0x11BC, QByteArray::fromHex("0102"));
        } else if (fault == QLatin1String("governor status")) {
            sim.setFirmware(4, 0, 14);
            sim.setDefinitionStatus(0x11B4, 1);
        } else if (fault == QLatin1String("short"))
            sim.setDefinitionPayload(0x1044, QByteArray::fromHex("0002040000"));
        else if (fault == QLatin1String("silent"))
            sim.setAnswerLimit(12);
        QPointer<ZR5400App> device = bench.discover();
        QVERIFY(device);
        if (fault == QLatin1String("handshake")) {
            QTRY_VERIFY_WITH_TIMEOUT(sim.handshakes() >= 1, 20000);
            sim.setLinkCode(0x0BAD);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!device, 30000);
        QCOMPARE(bench.lost.size(), 1);
        // The port went back to the program.
        QVERIFY(!bench.orchestrator->owner(bench.port.get()));
    }

    // Definitions the controller may give and the device records, keeping
    // the connection: a minimum still above the maximum after the signed
    // reading (a parameter that takes no value), an address that another
    // id has too (one cell, read and written for both), and, on the
    // governor variant, refused definitions of the two throttle-response
    // ids a controller may lack.
    void recordedDefinitionsKeepTheDevice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("minimum above maximum") << "range";
        QTest::newRow("address of another id") << "address";
        if (!pellar)
            QTest::newRow("optional governor ids refused") << "optional";
    }
    void recordedDefinitionsKeepTheDevice()
    {
        QFETCH(QString, kind);
        ZR5400TestBench bench;
        ZR5400Simulator &sim = bench.controller;
        const bool governor = kind == QLatin1String("optional");
        if (governor)
            sim.setFirmware(4, 0, 14);
        else
            sim.setFirmware(FullMajor, FullMinor, FullPatch);
        const quint16 id = 0x1044;
        const quint16 own = sim.address(id);
        const quint16 shared = sim.address(0x1000);
        if (kind == QLatin1String("range")) {
            sim.setDefinitionPayload(id, QByteArray(1, '\0') + char(own >> 8) + char(own & 0xFF)
                                             + QByteArray::fromHex("000A00050007"));
        } else if (kind == QLatin1String("address")) {
            sim.setDefinitionPayload(id, QByteArray(1, '\0') + char(shared >> 8)
                                             + char(shared & 0xFF)
                                             + QByteArray::fromHex("000000C80005"));
        } else {
            sim.setDefinitionStatus(0x11BC, 1);
            sim.setDefinitionStatus(0x11C0, 2);
        }
        QPointer<ZR5400App> device = bench.discover();
        QVERIFY(device);
        const int total = governor ? 74 : 63;
        // Loaded, every definition the controller gave with its value
        // read, or lost.
        QTRY_VERIFY_WITH_TIMEOUT(!device
                                     || (definitionIds(sim).size() == total
                                         && !device->overview()->isLoading()
                                         && sim.requestsOf(1, CommandReadValue).size()
                                                == (governor ? total - 2 : total)),
                                 60000);
        QVERIFY2(device, "the device was lost");
        QCOMPARE(device->state(), VelkorDevice::Connected);
        QCOMPARE(device->overview()->loadTotal(), total);
        VirtualEEP *image = device->parameterImage();
        QSignalSpy values(device.data(), &ZR5400App::valueChanged);
        const auto valuesOf = [&values](quint16 of) {
            QList<int> list;
            for (const QList<QVariant> &arguments : qAsConst(values))
                if (arguments.at(0).toUInt() == of)
                    list << arguments.at(1).toInt();
            return list;
        };
        int min = 0, max = 0, def = 0, value = 0;
        if (kind == QLatin1String("range")) {
            QVERIFY(image->getDefinition(id, min, max, def));
            QCOMPARE(min, 10);
            QCOMPARE(max, 5);
            QCOMPARE(def, 7);
            QTRY_VERIFY(device->getValue(id, value) && value == sim.value(id));
            // No value fits: the write goes nowhere and the pages see the
            // controller's value again.
            const int held = value;
            sim.clearRecord();
            device->setValue(id, 7);
            QCOMPARE(valuesOf(id), QList<int>{held});
            // A read queued behind it is answered; nothing went before it.
            device->requestValue(0x1000, true);
            QTRY_VERIFY(!valuesOf(0x1000).isEmpty());
            const QList<SYSPacket> wire = sim.requests();
            QVERIFY(!wire.isEmpty());
            for (const SYSPacket &packet : wire)
                QVERIFY(packet.command() != CommandWriteValue);
        } else if (kind == QLatin1String("address")) {
            QVERIFY(image->getDefinition(id, min, max, def));
            QCOMPARE(max, 200);
            quint16 address = 0;
            QVERIFY(image->address(id, address));
            QCOMPARE(address, shared);
            QVERIFY(image->address(0x1000, address));
            QCOMPARE(address, shared);
            // One cell: the value read there is each id's.
            QTRY_VERIFY(device->getValue(id, value) && value == sim.value(0x1000));
            QVERIFY(device->getValue(0x1000, value));
            QCOMPARE(value, sim.value(0x1000));
            // A write to one id is the other's too, in the controller and
            // in the image.
            const int written = sim.value(0x1000) == 42 ? 43 : 42;
            device->setValue(id, written);
            QTRY_VERIFY(valuesOf(id).contains(written));
            QCOMPARE(valuesOf(0x1000), QList<int>{written});
            QCOMPARE(sim.value(0x1000), written);
            QVERIFY(device->getValue(0x1000, value));
            QCOMPARE(value, written);
            QVERIFY(device->getValue(id, value));
            QCOMPARE(value, written);
        } else {
            QVERIFY(!image->contains(0x11BC));
            QVERIFY(!image->contains(0x11C0));
            QVERIFY(image->contains(0x119C));
            std::unique_ptr<RestorePoint> point(device->createRestorePointForConfiguration());
            QVERIFY(point);
            QCOMPARE(point->entries()->size(), total - 2);
            // Nothing is written to an id the controller lacks.
            sim.clearRecord();
            device->setValue(0x11C0, 3);
            device->requestValue(0x1000, true);
            QTRY_VERIFY(!valuesOf(0x1000).isEmpty());
            for (const SYSPacket &packet : sim.requests())
                QVERIFY(packet.command() != CommandWriteValue);
            QVERIFY(valuesOf(0x11C0).isEmpty());
        }
        // The link check runs on.
        const int handshakes = sim.handshakes();
        QTRY_VERIFY_WITH_TIMEOUT(sim.handshakes() > handshakes, 10000);
        QVERIFY(device);
        QVERIFY(bench.lost.isEmpty());
    }

    void writes()
    {
        ZR5400TestBench bench;
        bench.controller.setFirmware(FullMajor, FullMinor, FullPatch);
        ZR5400App *device = bench.discoverLoaded();
        QVERIFY(device);
        QSignalSpy values(device, &ZR5400App::valueChanged);
        QSignalSpy refused(device, &VelkorDevice::writeRefused);

        // A value in range goes out and is confirmed; a signed one stays
        // signed.
        device->setValue(0x1010, -42);
        QTRY_COMPARE(bench.controller.value(0x1010), -42);
        QTRY_VERIFY(values.contains(QVariantList{ushort(0x1010), -42}));

        // Out of the id's range: nothing goes out, the pages see the
        // controller's value again.
        bench.controller.clearRecord();
        values.clear();
        const int kept = bench.controller.value(0x1000);
        device->setValue(0x1000, 70001);
        QCOMPARE(values.size(), 1);
        QCOMPARE(values.first(), (QVariantList{ushort(0x1000), kept}));
        QVERIFY(passBarrier(device));
        QVERIFY(commandsOf(beforeBarrier(bench.controller), CommandWriteValue).isEmpty());

        // A refused write is read back.
        bench.controller.setRefusedWrites({0x1004});
        values.clear();
        const int before = bench.controller.value(0x1004);
        device->setValue(0x1004, 3);
        QTRY_COMPARE(refused.size(), 1);
        QTRY_VERIFY(values.contains(QVariantList{ushort(0x1004), before}));
        int local = 0;
        QVERIFY(device->getValue(0x1004, local));
        QCOMPARE(local, before);
    }

    // A read queued before a write and answered after it carries the value
    // the controller held before the write; the write's confirmation leaves
    // the image, getValue and the restore point with the value sent and
    // acknowledged, as the controller and the pages hold it. An unsigned
    // and a signed parameter on one connection.
    void readOvertakenByWrite()
    {
        ZR5400TestBench bench;
        bench.controller.setFirmware(FullMajor, FullMinor, FullPatch);
        ZR5400App *device = bench.discoverLoaded();
        QVERIFY(device);
        const struct
        {
            quint16 id;
            int written;
        } cases[] = {{0x1004, 123}, {0x1011, -57}};
        for (const auto &c : cases) {
            const quint16 id = c.id;
            const int written = c.written;
            const int before = bench.controller.value(id);
            QVERIFY(before != written);
            QSignalSpy values(device, &ZR5400App::valueChanged);
            const auto ofId = [&values, id] {
                QList<int> list;
                for (const QList<QVariant> &arguments : qAsConst(values))
                    if (arguments.at(0).toUInt() == id)
                        list << arguments.at(1).toInt();
                return list;
            };
            bench.controller.setAnswerStyle(ZR5400Simulator::Requests::ValueReads,
                                            ZR5400Simulator::AnswerStyle::Late);
            device->requestValue(id, true);
            // The read is on the line and its answer held back; the user's
            // write follows before that answer is in.
            QVERIFY(bench.controller.waitForHeldAnswers(1, 5000));
            device->setValue(id, written);
            bench.controller.setAnswerStyle(ZR5400Simulator::Requests::ValueReads,
                                            ZR5400Simulator::AnswerStyle::Usual);
            bench.controller.releaseLateAnswers();
            QTRY_VERIFY_WITH_TIMEOUT(ofId().contains(written), 10000);
            // The late read came in first with the old value.
            QCOMPARE(ofId(), (QList<int>{before, written}));
            QCOMPARE(bench.controller.value(id), written);
            int held = 0;
            QVERIFY(device->getValue(id, held));
            QCOMPARE(held, written);
            QCOMPARE(device->parameterImage()->entry(id).value(false), written);
            std::unique_ptr<RestorePoint> point(device->createRestorePointForConfiguration());
            QVERIFY(point);
            QCOMPARE(point->entries()->value(id), written);
        }
    }

    void confirmationsKeepSignedness()
    {
        ZR5400TestBench bench;
        bench.controller.setFirmware(FullMajor, FullMinor, FullPatch);
        bench.controller.setRange(0x1018, 0, 60000, 100);
        ZR5400App *device = bench.discoverLoaded();
        QVERIFY(device);
        QSignalSpy values(device, &ZR5400App::valueChanged);
        device->setValue(0x1018, 40001);
        QTRY_VERIFY(values.contains(QVariantList{ushort(0x1018), 40001}));
        QCOMPARE(bench.controller.value(0x1018), 40001);
    }

    void factoryResetLoadsAgain()
    {
        ZR5400TestBench bench;
        bench.controller.setFirmware(FullMajor, FullMinor, FullPatch);
        ZR5400App *device = bench.discoverLoaded();
        QVERIFY(device);
        bench.controller.setValue(0x1000, 7);
        bench.controller.clearRecord();
        QSignalSpy values(device, &ZR5400App::valueChanged);
        device->resetDevice();
        QTRY_COMPARE_WITH_TIMEOUT(bench.controller.factoryResets(), 1, 10000);
        QTRY_VERIFY(values.contains(QVariantList{ushort(VelkorProtocol::ResetAckId),
                                                 int(VelkorProtocol::ResetAckValue)}));
        const QList<SYSPacket> resets = bench.controller.requestsOf(1, CommandReset);
        QCOMPARE(resets.size(), 1);
        QCOMPARE(resets.first().payload(), factoryResetGuard());
        // After the hand-over every parameter is read again.
        QTRY_COMPARE_WITH_TIMEOUT(definitionIds(bench.controller).size(), 63, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!device->overview()->isLoading(), 60000);
        int value = -1;
        QTRY_VERIFY(device->getValue(0x1000, value) && value == bench.controller.value(0x1000));
    }

    void restorePoint()
    {
        ZR5400TestBench bench;
        bench.controller.setFirmware(pellar ? 3 : 4, 0, pellar ? 2 : 14);
        ZR5400App *device = bench.discoverLoaded();
        QVERIFY(device);
        std::unique_ptr<RestorePoint> point(device->createRestorePointForConfiguration());
        QVERIFY(point);
        QCOMPARE(int(point->profile()), family.restorePointProfile);
        const QList<quint16> ids = point->entries()->keys();
        QVERIFY(!ids.isEmpty());
        QCOMPARE(ids.first(), quint16(0x1000));
        QCOMPARE(int(ids.last()), pellar ? 0x1180 : 0x11C0);
        QCOMPARE(ids.size(), pellar ? 63 : 74);
    }

    // A restore point holds every id the parameter image holds from 0x1000
    // to the last id of the variant's range, each with the image's value,
    // and nothing else: also not an id above the range that the image has.
    void restorePointHoldsTheImage_data()
    {
        QTest::addColumn<QList<int>>("firmware");
        QTest::addColumn<int>("last");
        if (pellar) {
            QTest::newRow("Pellar 3.0.4") << QList<int>{3, 0, 4} << 0x1180;
        } else {
            QTest::newRow("ZR5400TQ 3.1.0, variant 0") << QList<int>{3, 1, 0} << 0x1180;
            QTest::newRow("ZR5400TQ 4.0.14, variant 1") << QList<int>{4, 0, 14} << 0x11C0;
        }
    }
    void restorePointHoldsTheImage()
    {
        QFETCH(QList<int>, firmware);
        QFETCH(int, last);
        ZR5400TestBench bench;
        bench.controller.setFirmware(firmware.at(0), firmware.at(1), firmware.at(2));
        ZR5400App *device = bench.discoverLoaded();
        QVERIFY(device);
        VirtualEEP *image = device->parameterImage();
        // An id beyond the range in the image, and one below it.
        for (quint16 id : {quint16(0x11C4), quint16(0x0FFF)}) {
            image->define(id, 0, 10, 5);
            image->setValue(id, 5);
            image->commit(id);
        }
        if (last == 0x1180 && !image->contains(0x1190)) {
            image->define(0x1190, 0, 1, 0);
            image->setValue(0x1190, 1);
            image->commit(0x1190);
        }
        std::unique_ptr<RestorePoint> point(device->createRestorePointForConfiguration());
        QVERIFY(point);
        QMap<quint16, qint32> expected;
        for (quint16 id : image->ids()) {
            int value = 0;
            if (id >= 0x1000 && id <= last && image->value(id, value))
                expected.insert(id, value);
        }
        QVERIFY(!expected.isEmpty());
        QCOMPARE(expected.firstKey(), quint16(0x1000));
        QCOMPARE(int(expected.lastKey()), last);
        QCOMPARE(*point->entries(), expected);
    }

    void firmwareUpdate_data()
    {
        QTest::addColumn<QByteArray>("information");
        QTest::addColumn<QList<int>>("progress");
        const char code = char(family.hardwareCode << 4);
        QTest::newRow("n0") << QByteArray(1, code) << QList<int>{0, 33, 66, 100};
        QTest::newRow("nF") << QByteArray(1, char(code | 0x0F)) << QList<int>{0, 33, 66, 100};
        QTest::newRow("other nibble") << QByteArray(1, char(code + 0x10)) << QList<int>{0, 999};
    }
    void firmwareUpdate()
    {
        QFETCH(QByteArray, information);
        QFETCH(QList<int>, progress);
        ZR5400TestBench bench;
        bench.controller.setFirmware(FullMajor, FullMinor, FullPatch);
        bench.controller.setBootloaderInformation(information);
        ZR5400App *device = bench.discoverLoaded();
        QVERIFY(device);
        QSignalSpy spy(device, &VelkorDevice::updateProgress);
        bench.controller.clearRecord();
        device->updateFirmware(ZR5400Simulator::updateFile(family.hardwareCode, 3));
        QTRY_COMPARE_WITH_TIMEOUT(progressOf(spy), progress, 30000);
        // The reset with its guard, then the bootloader's information, then
        // the chunks.
        QList<SYSPacket> wire = bench.controller.requests();
        while (!wire.isEmpty() && wire.first().command() != CommandReset)
            wire.removeFirst();
        QVERIFY(wire.size() >= 2);
        QCOMPARE(wire.at(0).subscriberTo(), 1);
        QCOMPARE(wire.at(0).payload(), VelkorProtocol::bootloaderGuard());
        QCOMPARE(wire.at(1).subscriberTo(), 0);
        QCOMPARE(wire.at(1).command(), int(CommandBootloaderInfo));
        for (int i = 2; i < wire.size(); ++i) {
            QCOMPARE(wire.at(i).subscriberTo(), 0);
            QCOMPARE(wire.at(i).command(), int(CommandChunk));
        }
        QCOMPARE(bench.controller.chunks().size(), progress.last() == 100 ? 3 : 0);
        QVERIFY(!device->isUpdating());
    }

    void refusedFilesTouchNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("garbage") << QByteArray("not an update file");
        QTest::newRow("cut") << ZR5400Simulator::updateFile(family.hardwareCode, 3).chopped(5);
        QTest::newRow("other family") << ZR5400Simulator::updateFile(family.hardwareCode + 1, 3);
        QTest::newRow("with revision") << ZR5400Simulator::updateFile(family.hardwareCode, 3, 2);
    }
    void refusedFilesTouchNothing()
    {
        QFETCH(QByteArray, file);
        ZR5400TestBench bench;
        bench.controller.setFirmware(FullMajor, FullMinor, FullPatch);
        ZR5400App *device = bench.discoverLoaded();
        QVERIFY(device);
        QSignalSpy spy(device, &VelkorDevice::updateProgress);
        bench.controller.clearRecord();
        device->updateFirmware(file);
        QCOMPARE(progressOf(spy), QList<int>{999});
        QVERIFY(passBarrier(device));
        QCOMPARE(bench.controller.bootloaderResets(), 0);
        QCOMPARE(device->state(), VelkorDevice::Connected);
        // Nothing but the handshake reached the controller before the
        // barrier: no reset, no chunk.
        for (const SYSPacket &packet : beforeBarrier(bench.controller))
            QCOMPARE(int(packet.command()), int(CommandHandshake));
    }

    void chunkAnswerOfOtherLength()
    {
        ZR5400TestBench bench;
        bench.controller.setFirmware(FullMajor, FullMinor, FullPatch);
        bench.controller.setChunkAnswer(0, QByteArray(2, '\0'));
        QPointer<ZR5400App> device = bench.discoverLoaded();
        QVERIFY(device);
        QSignalSpy spy(device.data(), &VelkorDevice::updateProgress);
        device->updateFirmware(ZR5400Simulator::updateFile(family.hardwareCode, 3));
        QTRY_VERIFY_WITH_TIMEOUT(!device, 30000);
        QCOMPARE(progressOf(spy), (QList<int>{0, 999}));
    }

    void lastChunkAnswerOfAnyLength()
    {
        ZR5400TestBench bench;
        bench.controller.setFirmware(FullMajor, FullMinor, FullPatch);
        bench.controller.setChunkAnswer(2, QByteArray(3, '\0'));
        ZR5400App *device = bench.discoverLoaded();
        QVERIFY(device);
        QSignalSpy spy(device, &VelkorDevice::updateProgress);
        device->updateFirmware(ZR5400Simulator::updateFile(family.hardwareCode, 3));
        QTRY_COMPARE_WITH_TIMEOUT(progressOf(spy), (QList<int>{0, 33, 66, 100}), 30000);
    }

    void silentMidUpdateReports999()
    {
        ZR5400TestBench bench;
        bench.controller.setFirmware(FullMajor, FullMinor, FullPatch);
        QPointer<ZR5400App> device = bench.discoverLoaded();
        QVERIFY(device);
        QSignalSpy spy(device.data(), &VelkorDevice::updateProgress);
        // The bootloader takes the first chunk, then falls silent.
        bench.controller.setChunkLimit(1);
        device->updateFirmware(ZR5400Simulator::updateFile(family.hardwareCode, 3));
        QTRY_VERIFY_WITH_TIMEOUT(!device, 60000);
        QCOMPARE(progressOf(spy), (QList<int>{0, 33, 999}));
    }

    void recoveryFlashesTheBuiltInImage()
    {
        ZR5400TestBench bench;
        bench.controller.setMode(ZR5400Simulator::Bootloader);
        QPointer<ZR5400App> device = bench.discover();
        QVERIFY(device);
        auto *page = qobject_cast<VelkorRecoveryView *>(device->overrideView());
        QVERIFY(page);
        QSignalSpy spy(device.data(), &VelkorDevice::updateProgress);
        PelUpdate image;
        QVERIFY(image.fromFile(QLatin1String(family.recoveryImage)));
        QCOMPARE(QFile(QLatin1String(family.recoveryImage)).size(), qint64(family.recoveryImageSize));
        QCOMPARE(image.targetHW(), QStringLiteral("%1.x").arg(family.hardwareCode));
        QCOMPARE(image.targetFW(), QStringLiteral("0.0.0"));
        QVERIFY(image.infoText().contains(QStringLiteral("stand-in")));
        QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("pb_startRecovery")),
                          Qt::LeftButton);
        QVERIFY(page->isWaiting());
        QTRY_VERIFY_WITH_TIMEOUT(!device, 60000);
        QCOMPARE(bench.controller.chunks(), image.getChunks());
        QCOMPARE(progressOf(spy).last(), 100);
        // The controller runs its new firmware: the next discovery finds it.
        ZR5400App *again = bench.discover();
        QVERIFY(again);
        QVERIFY(!again->isRecovery());
    }

    void recoveryRefusesAnImageForOtherHardware()
    {
        ZR5400TestBench bench;
        bench.controller.setMode(ZR5400Simulator::Bootloader);
        bench.controller.setBootloaderInformation(QByteArray(1, char((family.hardwareCode << 4) | 3)));
        ZR5400App *device = bench.discover();
        QVERIFY(device);
        auto *page = qobject_cast<VelkorRecoveryView *>(device->overrideView());
        QVERIFY(page);
        // A bootloader of other hardware: the built-in image does not fit.
        device->setBootloaderInformation(quint8(0xF0));
        QSignalSpy spy(device, &VelkorDevice::updateProgress);
        QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("pb_startRecovery")),
                          Qt::LeftButton);
        QCOMPARE(progressOf(spy), QList<int>{999});
        QVERIFY(!page->isWaiting());
        bench.controller.clearRecord();
        QVERIFY(passBootloaderBarrier(device));
        QVERIFY(beforeBarrier(bench.controller).isEmpty());
        QVERIFY(bench.controller.chunks().isEmpty());
    }

    void overviewButtonsAndName()
    {
        ZR5400TestBench bench;
        bench.orchestrator->startDiscovery(true, true);
        QTRY_COMPARE(bench.reported.size(), 1);
        auto *device = qobject_cast<ZR5400App *>(bench.reported.first());
        QVERIFY(device);
        ZR5400Overview *overview = device->overview();
        QSignalSpy layers(overview, &VelkorView::menuLayerUpdated);
        for (const char *name : {"pb_heliSetup", "pb_parameterSetup", "pb_backupRestore",
                                 "pb_firmwareUpdate"})
            QTest::mouseClick(overview->findChild<QToolButton *>(QLatin1String(name)),
                              Qt::LeftButton);
        QCOMPARE(progressOf(layers), (QList<int>{1, 2, 3, 4}));
        // The page list behind the buttons.
        QCOMPARE(device->viewModel()->index(1, 0).data().toString(), QStringLiteral("Basic heli setup"));
        QCOMPARE(device->viewModel()->index(2, 0).data().toString(), QStringLiteral("Parameter setup"));
        QCOMPARE(device->viewModel()->index(3, 0).data().toString(), QStringLiteral("Backup and Presets"));
        QCOMPARE(device->viewModel()->index(4, 0).data().toString(), QStringLiteral("Firmware update"));

        // Each keystroke's text is stored; a name from the settings is shown
        // without being stored again; 42 characters at most.
        auto *name = overview->findChild<QLineEdit *>(QStringLiteral("edt_deviceName"));
        QVERIFY(name);
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Trex"));
        QCOMPARE(device->property("deviceName").toString(), QStringLiteral("Trex"));
        device->setProperty("deviceName", QStringLiteral("Stored"));
        overview->updateProperty(QStringLiteral("deviceName"));
        QCOMPARE(name->text(), QStringLiteral("Stored"));
        QTest::keyClicks(name, QString(50, QLatin1Char('x')));
        QCOMPARE(name->text().size(), 42);
        // A property name in other case changes nothing.
        auto *serial = overview->findChild<QLabel *>(QStringLiteral("lbl_serial"));
        const QString shown = serial->text();
        device->setProperty("Serial", QStringLiteral("other"));
        overview->updateProperty(QStringLiteral("Serial"));
        QCOMPARE(serial->text(), shown);
    }

    void updateOnlyOverview()
    {
        ZR5400TestBench bench;
        bench.controller.setFirmware(2, 9, 9);
        ZR5400App *device = bench.discover();
        QVERIFY(device);
        QVERIFY(device->isLimited());
        ZR5400Overview *overview = device->overview();
        QVERIFY(!overview->findChild<QToolButton *>(QStringLiteral("pb_heliSetup"))->isVisibleTo(overview));
        QVERIFY(!overview->findChild<QToolButton *>(QStringLiteral("pb_backupRestore"))->isVisibleTo(overview));
        QVERIFY(overview->findChild<QLabel *>(QStringLiteral("unsupportedFirmware"))->isVisibleTo(overview));
        QSignalSpy layers(overview, &VelkorView::menuLayerUpdated);
        QTest::mouseClick(overview->findChild<QToolButton *>(QStringLiteral("pb_firmwareUpdate")),
                          Qt::LeftButton);
        QCOMPARE(progressOf(layers), QList<int>{1});
        QCOMPARE(device->viewModel()->rowCount(), 2);
    }

    void demoDeviceSendsNothing()
    {
        ZR5400TestBench bench;
        bench.orchestrator->startDiscovery(true, true);
        QTRY_COMPARE(bench.reported.size(), 1);
        auto *device = qobject_cast<ZR5400App *>(bench.reported.first());
        QVERIFY(device);
        QVERIFY(device->isDemo());
        QCOMPARE(device->variant(), family.demoVariant);
        QVERIFY(!device->isLimited());
        QCOMPARE(device->property("hardwareVersion").toString(),
                 QLatin1String(family.demoHardwareName));
        QCOMPARE(device->property("firmwareVersion").toString(),
                 QStringLiteral("%1.%2.%3").arg(family.demoMajor).arg(family.demoMinor).arg(family.demoPatch));
        QVERIFY(!device->overview()->isLoading());
        QCOMPARE(device->views().size(), 5);
        QCOMPARE(device->viewModel()->rowCount(), 5);
        // The demo device was made on a port of its own: nothing it does
        // can reach the controller's line, which has heard nothing.
        QVERIFY(VelkorDevice::isDemoPort(device->port()));
        QVERIFY(device->port() != bench.port.get());
        QCOMPARE(bench.controller.requestCount(), 0);
    }
};

VELKOR_TEST_MAIN(TestZR5400Device)
#include "tst_zr5400device.moc"
