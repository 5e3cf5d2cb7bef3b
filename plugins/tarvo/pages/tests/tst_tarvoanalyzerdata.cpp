/*
 * Builds controller replies byte by byte and checks how TarvoEventLog turns log entries into rows
 * of text and how TarvoSpectrumAssembler joins numbered blocks into one spectrum. The log tests
 * pass pitchNext by reference, so roll or pitch carries over from one batch to the next. The
 * spectrum tests feed a count reply first, then blocks from 0 upwards, and collect the samples
 * once take() reports completion. Each test makes its own assembler or flag, so none depends on
 * another having run.
 */
#include <Tarvo/tarvoanalyzerdata.h>

#include <TQCore/tqcore.h>

#include <velkortest.h>

#include <QtTest>

namespace {

// One log entry is 7 bytes, most significant byte first: four of time, one of type, two of data.
// The tests for cut-off batches and the end record rely on this length.
QByteArray entry(quint32 time, quint8 type, quint16 data)
{
    return TQCore::toByteArrayBigEndian(time) + QByteArray(1, char(type))
           + TQCore::toByteArrayBigEndian(data);
}

// Two bytes, the length by which take() tells a count from a block.
QByteArray countReply(quint16 count)
{
    return TQCore::toByteArrayBigEndian(count);
}

// Block index, then 32 samples: the block's first sample position plus i.
QByteArray block(int index, int first = -1)
{
    // With 32 samples of two bytes, a block reply is 65 bytes long. The index goes through char,
    // so 255 still arrives as the byte 0xFF.
    QByteArray reply(1, char(index));
    // By default each sample's value equals its position in the spectrum, so block 2 holds 64 to
    // 95 and a misplaced block shows up as wrong values. Passing first gives a block other
    // contents under the same index.
    const int base = first < 0 ? index * TarvoSpectrumAssembler::BlockSamples : first;
    for (int i = 0; i < TarvoSpectrumAssembler::BlockSamples; ++i)
        reply += TQCore::toByteArrayBigEndian(quint16(qint16(base + i)));
    return reply;
}

} // namespace

// Qt Test runs each private slot as a test, and fills the rows of a test from the slot of the same
// name ending in _data.
class TestTarvoAnalyzerData : public QObject
{
    Q_OBJECT
private slots:
    void timeText_data();
    void timeText();
    void describe_data();
    void describe();
    void attitudeAnglesAlternate();
    void batchSkipsEmptyAndPartialEntries();
    void endRecordIsNeverReadAsEntries();
    void spectrumOfWholeBlocks();
    void spectrumOfAPartialLastBlock();
    void replies_data();
    void replies();
    void blockBeforeBlockZeroIsDropped();
    void blockZeroStartsAgain();
};

void TestTarvoAnalyzerData::timeText_data()
{
    QTest::addColumn<quint32>("milliseconds");
    QTest::addColumn<QString>("text");
    // Minutes are not padded or wrapped into hours, and milliseconds keep three digits: 61234 is 1
    // * 60000 + 1234, so "1m 1.234s". The largest quint32 is 71582 * 60000 + 47295.
    QTest::newRow("zero") << 0u << "0m 0.000s";
    QTest::newRow("five milliseconds") << 60005u << "1m 0.005s";
    QTest::newRow("fifty milliseconds") << 60050u << "1m 0.050s";
    QTest::newRow("minute second and ms") << 61234u << "1m 1.234s";
    QTest::newRow("under a minute") << 59999u << "0m 59.999s";
    QTest::newRow("largest") << 4294967295u << "71582m 47.295s";
}

void TestTarvoAnalyzerData::timeText()
{
    QFETCH(quint32, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(TarvoEventLog::timeText(milliseconds), text);
}

void TestTarvoAnalyzerData::describe_data()
{
    // Type and data are plain ints so that values such as 0xFFFE can be written as they are;
    // describe() below narrows them to the width of the entry's fields.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("data");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("shown");
    QTest::newRow("booting") << 1 << 0 << "Device booting!" << "";
    QTest::newRow("sensor init") << 1 << 1 << "Starting sensor init." << "";
    QTest::newRow("receiver") << 1 << 2 << "Waiting for receiver." << "";
    QTest::newRow("unknown boot") << 1 << 7 << "Unknown boot event." << "";
    // Data is shown as a signed 16-bit number, so 0xFFFE reads -2.
    QTest::newRow("boot error") << 2 << 0xFFFE << "BOOT error!" << "-2";
    QTest::newRow("not positioned") << 8 << 0x8010 << "ATTITUDE: not positioned correctly" << "";
    QTest::newRow("release cyclic") << 8 << 0x8020 << "ATTITUDE: release cyclic!" << "";
    QTest::newRow("flying") << 8 << 0x8040 << "ATTITUDE: heli flying" << "";
    QTest::newRow("collective") << 8 << 0x8080 << "ATTITUDE: wrong collective position!" << "";
    QTest::newRow("rest position") << 8 << 0x0082 << "ATTITUDE: not in rest position" << "";
    QTest::newRow("moved") << 8 << 0x0084 << "ATTITUDE: heli moved" << "";
    QTest::newRow("shaking") << 8 << 0x0088 << "ATTITUDE: heli shaking" << "";
    // Bit 0x0004 means "heli moved" only together with 0x0080; alone it gives an empty event.
    QTest::newRow("attitude other") << 8 << 0x0004 << "" << "";
    // Bit 0x2000 marks an RPM and is taken off the number shown: 0x2000 + 2500 reads 2500.
    QTest::newRow("set rpm") << 16 << 0x2000 + 2500 << "GOVERNOR: Set RPM" << "2500";
    QTest::newRow("min throttle bit") << 16 << 0x4000 + 30 << "GOVERNOR: Minimum Throttle" << "30";
    // 0xFFD8 is -40 and has both 0x2000 and 0x4000 set. It has to be recognised as negative before
    // the marker bits are looked at, or it would be taken for an RPM or lose its sign.
    QTest::newRow("min throttle negative") << 16 << 0xFFD8 << "GOVERNOR: Minimum Throttle"
                                           << "-40";
    QTest::newRow("governor zero") << 16 << 0 << "" << "";
    QTest::newRow("governor neither bit") << 16 << 5 << "" << "";
    QTest::newRow("rpm not reached") << 32 << 0x2000 + 1800 << "GOVERNOR: Could not reach RPM!"
                                     << "1800";
    QTest::newRow("rpm too high") << 32 << 0x4000 + 3100 << "GOVERNOR: Set RPM too high!"
                                  << "3100";
    QTest::newRow("sensor lost") << 32 << 0 << "GOVERNOR: Error! Sensor signal lost!" << "";
    QTest::newRow("bank") << 64 << 0x1003 << "BANK SWITCH: Current bank" << "3";
    QTest::newRow("gyro off") << 64 << 11 << "GYRO: OFF!" << "";
    // 0xFFF5 is -11: the gyro is off at 11 with either sign. Beyond that the sign chooses the
    // mode, 12 being heading lock and 0xFFF4, or -12, rate mode.
    QTest::newRow("gyro off negative") << 64 << 0xFFF5 << "GYRO: OFF!" << "";
    QTest::newRow("heading lock") << 64 << 12 << "GYRO: HeadingLock" << "12";
    QTest::newRow("rate mode") << 64 << 0xFFF4 << "GYRO: Rate mode" << "-12";
    QTest::newRow("throttle high") << 128 << 0xFF9C << "THROTTLE: Warning! Throttle high."
                                   << "-100";
    QTest::newRow("no such type") << 3 << 1 << "" << "";
}

void TestTarvoAnalyzerData::describe()
{
    QFETCH(int, type);
    QFETCH(int, data);
    QFETCH(QString, event);
    QFETCH(QString, shown);
    bool pitchNext = false;
    const TarvoEventLog::Row row =
        TarvoEventLog::describe(1234, quint8(type), quint16(data), pitchNext);
    QCOMPARE(row.time, 1234u);
    QCOMPARE(row.event, event);
    QCOMPARE(row.data, shown);
    // None of the rows is of type 4, the angle entries, so the roll and pitch alternation must be
    // left alone.
    QVERIFY(!pitchNext);
}

void TestTarvoAnalyzerData::attitudeAnglesAlternate()
{
    bool pitchNext = false;
    // The three entries share type 4 and nothing in them says roll or pitch; only their order
    // does. 0xFFFB is -5.
    const QByteArray batch = entry(10, 4, 5) + entry(20, 4, 0xFFFB) + entry(30, 4, 7);
    const QList<TarvoEventLog::Row> rows = TarvoEventLog::decodeBatch(batch, pitchNext);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).event, QStringLiteral("ATTITUDE: Roll angle"));
    QCOMPARE(rows.at(1).event, QStringLiteral("ATTITUDE: Pitch angle"));
    QCOMPARE(rows.at(1).data, QStringLiteral("-5"));
    QCOMPARE(rows.at(2).event, QStringLiteral("ATTITUDE: Roll angle"));
    // The next read carries on where this one stopped.
    QVERIFY(pitchNext);
    QCOMPARE(TarvoEventLog::decodeBatch(entry(40, 4, 1), pitchNext).at(0).event,
             QStringLiteral("ATTITUDE: Pitch angle"));
}

void TestTarvoAnalyzerData::batchSkipsEmptyAndPartialEntries()
{
    bool pitchNext = false;
    QCOMPARE(TarvoEventLog::decodeBatch(QByteArray(), pitchNext).size(), 0);
    // Six bytes are one short of an entry.
    QCOMPARE(TarvoEventLog::decodeBatch(entry(5, 1, 0).left(6), pitchNext).size(), 0);
    // The first entry has time 0 and gives no row, although its type and data would otherwise read
    // "Device booting!". The last is cut to 5 bytes, so only the middle one remains.
    const QByteArray batch = entry(0, 1, 0) + entry(61234, 64, 0x1002) + entry(7, 1, 0).left(5);
    const QList<TarvoEventLog::Row> rows = TarvoEventLog::decodeBatch(batch, pitchNext);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).time, 61234u);
    QCOMPARE(rows.at(0).data, QStringLiteral("2"));
}

void TestTarvoAnalyzerData::endRecordIsNeverReadAsEntries()
{
    // Its first bytes look like entries, but 60 bytes are the end record.
    QByteArray record;
    // Eight entries of 7 bytes make exactly 56, which leaves the last four bytes for the uptime.
    while (record.size() < 56)
        record += entry(1000, 1, 0);
    record = record.left(56) + TQCore::toByteArrayBigEndian(quint32(60005));
    QVERIFY(TarvoEventLog::isEndRecord(record));
    QCOMPARE(TarvoEventLog::uptime(record), 60005u);
    // The length decides: 59 and 61 bytes are both refused.
    QVERIFY(!TarvoEventLog::isEndRecord(record.left(59)));
    QVERIFY(!TarvoEventLog::isEndRecord(record + char(0)));
}

void TestTarvoAnalyzerData::spectrumOfWholeBlocks()
{
    TarvoSpectrumAssembler assembler;
    // The interval given with a count reply need not match the count, here 64 against 128. For the
    // blocks that follow it must, see the "other interval" row in replies_data().
    QCOMPARE(assembler.take(countReply(128), 64), TarvoSpectrumAssembler::CountTaken);
    QCOMPARE(assembler.announced(), quint16(128));
    for (int k = 0; k < 3; ++k)
        QCOMPARE(assembler.take(block(k), 128), TarvoSpectrumAssembler::BlockStored);
    // 128 samples are four blocks of 32, so block 3 completes the spectrum and the buffer is
    // handed over.
    QCOMPARE(assembler.take(block(3), 128), TarvoSpectrumAssembler::SpectrumComplete);
    QVERIFY(!assembler.hasBuffer());
    const QVector<qint16> samples = assembler.takeSpectrum();
    QCOMPARE(samples.size(), 128);
    for (int i = 0; i < samples.size(); ++i)
        QCOMPARE(samples.at(i), qint16(i));
    // takeSpectrum() gives the samples away, so a second call finds none.
    QVERIFY(assembler.takeSpectrum().isEmpty());
}

void TestTarvoAnalyzerData::spectrumOfAPartialLastBlock()
{
    TarvoSpectrumAssembler assembler;
    assembler.take(countReply(100), 128);
    QCOMPARE(assembler.take(block(0), 100), TarvoSpectrumAssembler::BlockStored);
    QCOMPARE(assembler.take(block(1), 100), TarvoSpectrumAssembler::BlockStored);
    // 100 samples hold three whole blocks, 96 samples. Block 2 therefore completes the spectrum,
    // and positions 96 to 99 stay zero.
    QCOMPARE(assembler.take(block(2), 100), TarvoSpectrumAssembler::SpectrumComplete);
    const QVector<qint16> samples = assembler.takeSpectrum();
    QCOMPARE(samples.size(), 100);
    QCOMPARE(samples.at(95), qint16(95));
    for (int i = 96; i < 100; ++i)
        QCOMPARE(samples.at(i), qint16(0));
}

void TestTarvoAnalyzerData::replies_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    const int dropped = TarvoSpectrumAssembler::BlockDropped;
    QTest::newRow("empty") << 128 << 128 << QByteArray() << int(TarvoSpectrumAssembler::Unusable);
    QTest::newRow("one byte") << 128 << 128 << QByteArray(1, 0)
                              << int(TarvoSpectrumAssembler::Unusable);
    QTest::newRow("short block") << 128 << 128 << block(0).left(64)
                                 << int(TarvoSpectrumAssembler::Unusable);
    QTest::newRow("long block") << 128 << 128 << block(0) + char(0)
                                << int(TarvoSpectrumAssembler::Unusable);
    // 4096 is the largest count accepted; 4097 is refused and leaves the earlier count in force.
    QTest::newRow("count too large") << 128 << 128 << countReply(4097)
                                     << int(TarvoSpectrumAssembler::CountRefused);
    QTest::newRow("largest count") << 128 << 128 << countReply(4096)
                                   << int(TarvoSpectrumAssembler::CountTaken);
    // A count of 128 allows blocks 0 to 3. A count of zero allows none, so even block 0 is
    // dropped.
    QTest::newRow("block beyond the count") << 128 << 128 << block(4) << dropped;
    QTest::newRow("block far beyond") << 128 << 128 << block(255) << dropped;
    QTest::newRow("count of zero") << 0 << 0 << block(0) << dropped;
    QTest::newRow("other interval") << 128 << 256 << block(0)
                                    << int(TarvoSpectrumAssembler::Mismatch);
}

void TestTarvoAnalyzerData::replies()
{
    QFETCH(int, count);
    QFETCH(int, interval);
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    TarvoSpectrumAssembler assembler;
    QCOMPARE(assembler.take(countReply(quint16(count)), interval),
             TarvoSpectrumAssembler::CountTaken);
    QCOMPARE(int(assembler.take(reply, interval)), result);
    // An accepted count replaces the announced one, as 4096 does with 128; after other results the
    // first count must still stand.
    if (result != TarvoSpectrumAssembler::CountTaken)
        QCOMPARE(assembler.announced(), quint16(count));
}

void TestTarvoAnalyzerData::blockBeforeBlockZeroIsDropped()
{
    TarvoSpectrumAssembler assembler;
    assembler.take(countReply(128), 128);
    // Only block 0 creates the buffer, so a spectrum joined midway is not stored.
    QCOMPARE(assembler.take(block(1), 128), TarvoSpectrumAssembler::BlockDropped);
    QVERIFY(!assembler.hasBuffer());
    // After a complete spectrum the buffer is gone: a straggler is dropped.
    for (int k = 0; k < 4; ++k)
        assembler.take(block(k), 128);
    QCOMPARE(assembler.take(block(2), 128), TarvoSpectrumAssembler::BlockDropped);
}

void TestTarvoAnalyzerData::blockZeroStartsAgain()
{
    TarvoSpectrumAssembler assembler;
    assembler.take(countReply(64), 64);
    assembler.take(block(0, 1000), 64);
    QVERIFY(assembler.hasBuffer());
    // Two blocks complete 64 samples, yet a second block 0 is not counted as the second one: it
    // begins the spectrum again and its samples replace those from 1000 on.
    QCOMPARE(assembler.take(block(0), 64), TarvoSpectrumAssembler::BlockStored);
    QCOMPARE(assembler.take(block(1), 64), TarvoSpectrumAssembler::SpectrumComplete);
    QCOMPARE(assembler.takeSpectrum().at(0), qint16(0));
    assembler.reset();
    QCOMPARE(assembler.announced(), quint16(0));
    QVERIFY(!assembler.hasBuffer());
}

// The moc output is included after this because the Q_OBJECT class is declared in a source file,
// not in a header.
VELKOR_TEST_CORE_MAIN(TestTarvoAnalyzerData)
#include "tst_tarvoanalyzerdata.moc"
