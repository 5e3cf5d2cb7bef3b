#include <Tarvo/tarvoparameternames.h>

#include <velkortest.h>

#include <QtTest>

class TestTarvoParameterNames : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void setupRangeHoldsItsIds();
    void everyBankHasTheSameOffsets();
    void idsFollowNames();
};

void TestTarvoParameterNames::names_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("first pointer cell") << 0 << "DeviceIDPtrHPtr_0_0";
    QTest::newRow("last pointer cell") << 5 << "DeviceIDPtrHPtr_1_2";
    QTest::newRow("gyro deadband") << 10 << "GyroDeadbandHPtr_1_1";
    QTest::newRow("gyro sensitivity") << 15 << "GyroSensiHPtr_0_0";
    QTest::newRow("last matrix cell") << 41 << "ACCSensiHPtr_2_2";
    QTest::newRow("key pointer") << 42 << "KeyPtr_0";
    QTest::newRow("identity pointer") << 71 << "IdentityPtr_11";
    QTest::newRow("device id") << 77 << "DeviceID_5";
    QTest::newRow("calibration") << 89 << "CalFree_11";
    QTest::newRow("checksum") << 91 << "ChecksumHi";
    QTest::newRow("gap after checksum") << 92 << "";
    QTest::newRow("application type") << 106 << "applicationType";
    QTest::newRow("before setup") << 999 << "";
    QTest::newRow("sensor swap") << 1000 << "SensorSwap";
    QTest::newRow("swash reverse") << 1113 << "SwashReverse_3";
    QTest::newRow("channel map") << 2025 << "RXChannelMap_15";
    QTest::newRow("amp gain") << 5010 << "TelemetryAmpGain";
    QTest::newRow("tail gain") << 10100 << "TailGain";
    QTest::newRow("after asymmetry") << 10121 << "";
    QTest::newRow("bank 2") << 11100 << "TailGain_Fm2";
    QTest::newRow("bank 3") << 12120 << "TailAsymmetry_Fm3";
    QTest::newRow("throttle stick bank 3") << 12850 << "ThrottleStick_Fm3";
    QTest::newRow("beyond the banks") << 13000 << "";
}

void TestTarvoParameterNames::names()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(eepParameterName(quint16(id)), name);
}

void TestTarvoParameterNames::setupRangeHoldsItsIds()
{
    int named = 0;
    for (int id = 1000; id <= 5010; ++id)
        named += eepParameterName(quint16(id)).isEmpty() ? 0 : 1;
    QCOMPARE(named, 82);
}

void TestTarvoParameterNames::everyBankHasTheSameOffsets()
{
    int offsets = 0;
    for (int offset = 0; offset < 1000; ++offset) {
        const QString name = eepParameterName(quint16(10000 + offset));
        QCOMPARE(eepParameterName(quint16(11000 + offset)).isEmpty(), name.isEmpty());
        if (name.isEmpty())
            continue;
        ++offsets;
        QCOMPARE(eepParameterName(quint16(11000 + offset)), name + QStringLiteral("_Fm2"));
        QCOMPARE(eepParameterName(quint16(12000 + offset)), name + QStringLiteral("_Fm3"));
    }
    QCOMPARE(offsets, 38);
}

void TestTarvoParameterNames::idsFollowNames()
{
    for (int id = 0; id < 13000; ++id) {
        const QString name = eepParameterName(quint16(id));
        if (!name.isEmpty())
            QCOMPARE(eepParameterId(name), id);
    }
    QCOMPARE(eepParameterId(QStringLiteral("NoSuchParameter")), -1);
    QCOMPARE(eepParameterId(QString()), -1);
}

VELKOR_TEST_CORE_MAIN(TestTarvoParameterNames)
#include "tst_tarvoparameternames.moc"
