#include <Tarvo/tarvocatalogue.h>
#include <Tarvo/tarvofblv50backuprestoreview.h>
#include <Tarvo/tarvofblv50debugview.h>
#include <Tarvo/tarvogovernorpage.h>

#include <TQCore/tqdatapreset.h>

#include <velkortest.h>

#include <QSet>
#include <QtTest>

// The family's catalogue: the names, the ids read at connect, the preset
// ids and the restore-point range, which the device, the pages, the preset
// tool and the simulated controller all read.

class TestTarvoCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void setupRangeHoldsItsIds();
    void everyBankHasTheSameOffsets();
    void idsFollowNames();
    void connectIds();
    void everyIdIsNamedOnce();
    void presetIdsHoldEveryBuiltInPreset();
    void pagesAskOnlyForCatalogueIds();
    void restoredRange_data();
    void restoredRange();
};

void TestTarvoCatalogue::names_data()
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

void TestTarvoCatalogue::names()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(eepParameterName(quint16(id)), name);
}

void TestTarvoCatalogue::setupRangeHoldsItsIds()
{
    int named = 0;
    for (int id = 1000; id <= 5010; ++id)
        named += eepParameterName(quint16(id)).isEmpty() ? 0 : 1;
    QCOMPARE(named, 82);
}

void TestTarvoCatalogue::everyBankHasTheSameOffsets()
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

void TestTarvoCatalogue::idsFollowNames()
{
    for (int id = 0; id < 13000; ++id) {
        const QString name = eepParameterName(quint16(id));
        if (!name.isEmpty())
            QCOMPARE(eepParameterId(name), id);
    }
    QCOMPARE(eepParameterId(QStringLiteral("NoSuchParameter")), -1);
    QCOMPARE(eepParameterId(QString()), -1);
}

void TestTarvoCatalogue::connectIds()
{
    const QList<quint16> ids = TarvoCatalogue::connectIds();
    QCOMPARE(ids.size(), 180);
    QCOMPARE(ids.first(), quint16(1000));
    QCOMPARE(ids.at(65), quint16(5010));
    QCOMPARE(ids.at(66), quint16(10000));
    QCOMPARE(ids.last(), quint16(12413));
    QCOMPARE(QSet<quint16>(ids.begin(), ids.end()).size(), 180);
}

void TestTarvoCatalogue::everyIdIsNamedOnce()
{
    const QList<quint16> ids = TarvoCatalogue::ids();
    QCOMPARE(QSet<quint16>(ids.begin(), ids.end()).size(), ids.size());
    // The connect ids first, in their order, then the further preset ids.
    QCOMPARE(ids.mid(0, 180), TarvoCatalogue::connectIds());
    QCOMPARE(ids.size(), 188);
    for (quint16 id : ids) {
        QVERIFY2(!eepParameterName(id).isEmpty(), qPrintable(QString::number(id)));
        QVERIFY(TarvoCatalogue::contains(id));
    }
    QVERIFY(!TarvoCatalogue::contains(999));
    QVERIFY(!TarvoCatalogue::contains(10121));
}

void TestTarvoCatalogue::presetIdsHoldEveryBuiltInPreset()
{
    const QList<quint16> presetIds = TarvoCatalogue::presetIds();
    QCOMPARE(presetIds.size(), 72);
    for (quint16 id : presetIds) {
        QVERIFY(TarvoCatalogue::presetMaySet(id));
        QVERIFY(TarvoCatalogue::contains(id));
    }
    // The presets the build made from their sources set nothing else.
    QSet<quint16> set;
    const QStringList presets = TarvoFblv50BackupRestoreView::builtInPresets();
    QCOMPARE(presets.size(), 6);
    for (const QString &path : presets) {
        TQDataPreset preset;
        QVERIFY2(preset.reloadPresetFromFile(path), qPrintable(path));
        const QList<quint16> ids = preset.getDataMap()->keys();
        set.unite(QSet<quint16>(ids.begin(), ids.end()));
    }
    QCOMPARE(set, QSet<quint16>(presetIds.begin(), presetIds.end()));
}

// The simulated controller answers only the catalogue's ids, so the page
// tests catch a page asking for another; the ids the pages name are
// checked here as well.
void TestTarvoCatalogue::pagesAskOnlyForCatalogueIds()
{
    QList<quint16> ids = TarvoFblv50DebugView::shownIds();
    using Governor = TarvoGovernorPage;
    ids << Governor::BankSwitchId << Governor::GovTypeId << Governor::DividerId
        << Governor::GearRatioId << Governor::ThrottleLowId << Governor::ThrottleHighId
        << Governor::RampupSlowId << Governor::RampupFastId << Governor::BailoutId
        << Governor::GainId << Governor::ResponseId;
    for (int bank = 0; bank < TarvoCatalogue::BankCount; ++bank)
        ids << quint16(Governor::FeedForwardThrustId + bank * Governor::BankStride)
            << quint16(Governor::FeedForwardCyclicId + bank * Governor::BankStride);
    for (quint16 id : qAsConst(ids))
        QVERIFY2(TarvoCatalogue::contains(id), qPrintable(QString::number(id)));
}

void TestTarvoCatalogue::restoredRange_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("preset");
    QTest::newRow("device cell") << 106 << false << false;
    QTest::newRow("first setup id") << 1000 << true << true;
    QTest::newRow("last of bank 1") << 10999 << true << true;
    QTest::newRow("bank 2") << 11000 << true << false;
    QTest::newRow("last of bank 3") << 12850 << true << false;
    QTest::newRow("beyond bank 3") << 12851 << false << false;
}

void TestTarvoCatalogue::restoredRange()
{
    QFETCH(int, id);
    QTEST(TarvoCatalogue::isRestored(id), "restored");
    QTEST(TarvoCatalogue::presetMaySet(id), "preset");
}

VELKOR_TEST_MAIN(TestTarvoCatalogue)
#include "tst_tarvocatalogue.moc"
