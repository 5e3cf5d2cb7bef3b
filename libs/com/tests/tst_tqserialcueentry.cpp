/*
 * Pins down how a serial cue entry and its packet-carrying subclass take their values: from
 * constructor arguments where given, otherwise from two static defaults. The tests build entries
 * on the stack, mostly under a stack-owned parent, and read them back through the getters. Because
 * the defaults are shared static state that one test changes, they are put back after each test.
 */
#include <TQCom/tqserialcueentry.h>

#include <velkortest.h>

class TestTQSerialCueEntry : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs this after each test function and data row, also when one fails. Without it, the
    // 7 and 40 set in defaultsAreReadAtConstruction() would leak into later tests that expect 5
    // and 250.
    void cleanup()
    {
        TQSerialCueEntry::default_retries = 5;
        TQSerialCueEntry::default_timeout = 250;
    }

    void defaults()
    {
        QObject owner;
        const TQSerialCueEntry entry(QByteArray::fromHex("E11D"), &owner);
        QCOMPARE(entry.data(), QByteArray::fromHex("E11D"));
        QCOMPARE(entry.kind(), -1);
        QCOMPARE(entry.retries(), 5);
        QCOMPARE(entry.timeout(), 250);
        QVERIFY(entry.firstFlag());
        QVERIFY(!entry.secondFlag());
        QCOMPARE(entry.cueId(), 0);
        QCOMPARE(entry.parent(), &owner);

        const TQSerialCueEntry empty(&owner);
        QVERIFY(empty.data().isEmpty());
        QCOMPARE(empty.retries(), 5);
        QCOMPARE(empty.timeout(), 250);
    }

    // Changing the statics must not reach entries that already exist: "before" still reports 5 and
    // 250 after they become 7 and 40, so the values are fixed at construction and not looked up by
    // the getters.
    void defaultsAreReadAtConstruction()
    {
        QObject owner;
        const TQSerialCueEntry before(QByteArray("x"), &owner);
        TQSerialCueEntry::default_retries = 7;
        TQSerialCueEntry::default_timeout = 40;
        const TQSerialCueEntry after(QByteArray("x"), &owner);
        QCOMPARE(before.retries(), 5);
        QCOMPARE(before.timeout(), 250);
        QCOMPARE(after.retries(), 7);
        QCOMPARE(after.timeout(), 40);
    }

    void everyFieldGiven()
    {
        // Both flags are the opposite of what defaults() expects, so an ignored or swapped
        // argument shows up.
        const TQSerialCueEntry entry(QByteArray("ab"), 12, nullptr, false, 3, 90, true);
        QCOMPARE(entry.kind(), 12);
        QVERIFY(!entry.firstFlag());
        QVERIFY(entry.secondFlag());
        QCOMPARE(entry.retries(), 3);
        QCOMPARE(entry.timeout(), 90);
    }

    void cueIdKeepsLow16Bits_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("kept");
        QTest::newRow("small") << 1 << 1;
        QTest::newRow("largest") << 65535 << 65535;
        // 65536 is 0x10000, whose low 16 bits are all zero; 65537 leaves 1, and -1 has all bits
        // set, which gives 65535.
        QTest::newRow("wraps to 0") << 65536 << 0;
        QTest::newRow("wraps to 1") << 65537 << 1;
        QTest::newRow("negative") << -1 << 65535;
    }

    void cueIdKeepsLow16Bits()
    {
        QFETCH(int, given);
        QFETCH(int, kept);
        TQSerialCueEntry entry(nullptr);
        entry.setCueId(given);
        QCOMPARE(entry.cueId(), kept);
    }

    void copyKeepsFieldsAndParent()
    {
        // Declared before its children so that it is destroyed last; otherwise it would try to
        // delete objects that live on the stack.
        QObject owner;
        TQSerialCueEntry original(QByteArray("abc"), 4, &owner, false, 2, 60, true);
        original.setCueId(99);
        original.setPause(100);
        const TQSerialCueEntry copy(original);
        QCOMPARE(copy.parent(), &owner);
        QCOMPARE(copy.data(), original.data());
        QCOMPARE(copy.kind(), 4);
        QVERIFY(!copy.firstFlag());
        QVERIFY(copy.secondFlag());
        QCOMPARE(copy.retries(), 2);
        QCOMPARE(copy.timeout(), 60);
        QCOMPARE(copy.pause(), 100);
        QVERIFY(copy.isSlow());
        // The cue id is the exception: the original holds 99, but a copy starts again at 0.
        QCOMPARE(copy.cueId(), 0);
        // The copy registers itself with the same parent, hence two children.
        QCOMPARE(owner.children().size(), 2);
    }

    void packetEntry()
    {
        QObject owner;
        const SYSPacket probe(SYSPacket::Application, SYSPacket::Command1, SYSPacket::ConfigurationTool);
        const SerialCuePacket entry(probe, &owner);
        QCOMPARE(entry.data(), QByteArray::fromHex("E11D"));
        QCOMPARE(entry.packet().data(), probe.data());
        QCOMPARE(entry.kind(), -1);
        QCOMPARE(entry.retries(), 5);

        const SYSPacket write(SYSPacket::Application, SYSPacket::Command7, QByteArray::fromHex("01"), true,
                              SYSPacket::ConfigurationTool);
        const SerialCuePacket full(write, 3, &owner, true, 1, 30, false);
        QCOMPARE(full.data(), QByteArray::fromHex("E17C010413E17D"));
        const SerialCuePacket copy(full);
        QCOMPARE(copy.packet().payload(), QByteArray::fromHex("01"));
        QCOMPARE(copy.kind(), 3);
        QCOMPARE(copy.timeout(), 30);
        QCOMPARE(copy.parent(), &owner);

        // The cast starts from a base pointer, so it succeeds by the object's runtime type; the
        // plain entry below must be refused.
        const TQSerialCueEntry *asEntry = &full;
        QVERIFY(qobject_cast<const SerialCuePacket *>(asEntry));
        const TQSerialCueEntry plain(QByteArray("x"), &owner);
        QVERIFY(!qobject_cast<const SerialCuePacket *>(&plain));
    }
};

VELKOR_TEST_CORE_MAIN(TestTQSerialCueEntry)
#include "tst_tqserialcueentry.moc"
