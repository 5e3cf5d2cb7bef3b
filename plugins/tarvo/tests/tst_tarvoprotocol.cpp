#include <Tarvo/tarvomenustatus.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorprotocol.h>

#include <velkortest.h>

using namespace TarvoProtocol;

class TestTarvoProtocol : public QObject
{
    Q_OBJECT
private slots:
    void factoryGuardDiffersFromBootloaderGuard()
    {
        const QByteArray factory = factoryResetGuard();
        const QByteArray bootloader = VelkorProtocol::bootloaderGuard();
        QCOMPARE(factory.size(), 6);
        QCOMPARE(bootloader.size(), 6);
        for (int i = 0; i < 6; ++i)
            QVERIFY2(factory.at(i) != bootloader.at(i), qPrintable(QString::number(i)));
    }

    void keepAlive_data()
    {
        QTest::addColumn<quint16>("link");
        QTest::newRow("zero") << quint16(0);
        QTest::newRow("typical") << quint16(0x1234);
        QTest::newRow("all ones") << quint16(0xFFFF);
        QTest::newRow("challenge symmetric") << quint16(0x5AC3 ^ 0x4545);
    }
    void keepAlive()
    {
        QFETCH(quint16, link);
        QVERIFY(keepAliveAnswerValid(link, keepAliveResponse(link)));
        // Neither the echoed challenge nor another device's answer passes.
        if (keepAliveChallenge(link) != keepAliveResponse(link))
            QVERIFY(!keepAliveAnswerValid(link, keepAliveChallenge(link)));
        QVERIFY(!keepAliveAnswerValid(link, keepAliveResponse(quint16(link + 1))));
    }

    void bootloaderPair_data()
    {
        QTest::addColumn<quint8>("first");
        QTest::addColumn<quint8>("second");
        QTest::addColumn<bool>("valid");
        QTest::newRow("complement") << quint8(0x5A) << quint8(0xA5) << true;
        QTest::newRow("zeros") << quint8(0) << quint8(0) << false;
        QTest::newRow("ones") << quint8(0xFF) << quint8(0xFF) << false;
        QTest::newRow("zero and ones") << quint8(0) << quint8(0xFF) << true;
        QTest::newRow("off by one") << quint8(0x5A) << quint8(0xA6) << false;
    }
    void bootloaderPair()
    {
        QFETCH(quint8, first);
        QFETCH(quint8, second);
        QFETCH(bool, valid);
        QCOMPARE(bootloaderPairValid(first, second), valid);
    }

    void statusReader_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("gyro");
        QTest::addColumn<int>("attitude");
        QTest::addColumn<int>("bank");
        QTest::newRow("empty") << QByteArray() << 0 << 0 << 0 << 0;
        QTest::newRow("state only") << QByteArray::fromHex("20") << 0x20 << 0 << 0 << 0;
        QTest::newRow("half gain") << QByteArray::fromHex("2001") << 0x20 << 0x100 << 0 << 0;
        QTest::newRow("negative gain") << QByteArray::fromHex("20FFF4") << 0x20 << -12 << 0 << 0;
        QTest::newRow("full") << QByteArray::fromHex("2000320014 03") << 0x20 << 50 << 20 << 3;
        QTest::newRow("longer") << QByteArray::fromHex("21010203040506070809") << 0x21 << 0x0102
                                << 0x0304 << 5;
    }
    void statusReader()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, state);
        QFETCH(int, gyro);
        QFETCH(int, attitude);
        QFETCH(int, bank);
        const TarvoMenuStatus status(record);
        QCOMPARE(int(status.state()), state);
        QCOMPARE(int(status.gyroGain()), gyro);
        QCOMPARE(int(status.attitudeGain()), attitude);
        QCOMPARE(int(status.bank()), bank);
        QCOMPARE(int(status.byteAt(-1)), 0);
        QCOMPARE(int(status.byteAt(1 << 30)), 0);
        QVERIFY(!status.has(record.size()));
        QVERIFY(!status.has(-1));
    }

    // What a page reads of a record: whether the device is ready or inside
    // its menu, the menu point, and no more sticks than the record holds.
    void menuRecordReader_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("inMenu");
        QTest::addColumn<int>("menuType");
        QTest::addColumn<int>("menuPoint");
        QTest::addColumn<int>("sticks");
        QTest::addColumn<int>("firstStick");
        // Stick 0 at -200 (ff38).
        QTest::newRow("ready") << QByteArray::fromHex("200010000501") << true << false << 0x00
                               << 0x10 << 1 << 0x0501;
        QTest::newRow("in a menu") << QByteArray::fromHex("21020701ff38") << false << true << 2
                                   << 7 << 1 << -200;
        QTest::newRow("two sticks") << QByteArray::fromHex("210209010064ff9c") << false << true
                                    << 2 << 9 << 2 << 100;
        QTest::newRow("power-up") << QByteArray::fromHex("00") << false << false << 0 << 0 << 0
                                  << 0;
        QTest::newRow("in a menu, point missing")
            << QByteArray::fromHex("21") << false << true << 0 << 0 << 0 << 0;
        QTest::newRow("empty answer") << QByteArray() << false << false << 0 << 0 << 0 << 0;
    }
    void menuRecordReader()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, ready);
        QFETCH(bool, inMenu);
        QFETCH(int, menuType);
        QFETCH(int, menuPoint);
        QFETCH(int, sticks);
        QFETCH(int, firstStick);
        const TarvoMenuStatus status(record);
        QCOMPARE(status.isReady(), ready);
        QCOMPARE(status.isInMenu(), inMenu);
        QCOMPARE(int(status.menuType()), menuType);
        QCOMPARE(int(status.menuPoint()), menuPoint);
        QVERIFY(status.hasSticks(sticks));
        QVERIFY(!status.hasSticks(sticks + 1));
        QCOMPARE(int(status.stick(0)), firstStick);
    }
};

VELKOR_TEST_CORE_MAIN(TestTarvoProtocol)
#include "tst_tarvoprotocol.moc"
