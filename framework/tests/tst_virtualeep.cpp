#include <Velkor/virtualeep.h>

#include <velkortest.h>

class TestVirtualEEP : public QObject
{
    Q_OBJECT
private slots:
    void unknownIdsStayUnknown()
    {
        VirtualEEP eep;
        eep.setValue(7, 5);
        eep.commit(7);
        QVERIFY(!eep.contains(7));
        int min = -1, max = -1, def = -1, value = -1;
        QVERIFY(!eep.getDefinition(7, min, max, def));
        QVERIFY(!eep.value(7, value));
        QCOMPARE(min, -1);
        QCOMPARE(value, -1);
        QVERIFY(eep.entry(7).isNull());
        QVERIFY(!eep.isSigned(7));
    }

    void redefineKeepsValues()
    {
        VirtualEEP eep;
        eep.define(100, 0, 10, 3);
        eep.setValue(100, 8);
        eep.commit(100);
        eep.define(100, -5, 50, 4);
        int min = 0, max = 0, def = 0, value = 0;
        QVERIFY(eep.getDefinition(100, min, max, def));
        QCOMPARE(min, -5);
        QCOMPARE(max, 50);
        QCOMPARE(def, 4);
        QVERIFY(eep.value(100, value));
        QCOMPARE(value, 8);
        QCOMPARE(eep.entry(100).value(false), 8);
        QCOMPARE(eep.count(), 1);
    }

    void currentAndConfirmed()
    {
        VirtualEEP eep;
        eep.define(5, 0, 100, 0);
        eep.setValue(5, 1);
        eep.commit(5);
        eep.setValue(5, 5);
        int value = 0;
        QVERIFY(eep.value(5, value));
        QCOMPARE(value, 5);
        QCOMPARE(eep.entry(5).value(false), 1);
        eep.commit(5);
        QCOMPARE(eep.entry(5).value(false), 5);
        QCOMPARE(eep.entry(5).value(true), 5);
    }

    void isSigned_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<bool>("isSigned");
        QTest::newRow("-1") << -1 << true;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("-32768") << -32768 << true;
        QTest::newRow("1") << 1 << false;
    }

    void isSigned()
    {
        QFETCH(int, minimum);
        QFETCH(bool, isSigned);
        VirtualEEP eep;
        eep.define(3, minimum, 100, 0);
        QCOMPARE(eep.isSigned(3), isSigned);
    }

    void handlesShareTheRecord()
    {
        EEPEntry first(9, 0, 10, 2);
        EEPEntry copy = first;
        first.setCurrentValue(7);
        QCOMPARE(copy.value(true), 7);
        copy.setAddress(0x120);
        QCOMPARE(first.address(), quint16(0x120));
        QCOMPARE(first.value(false), 0);
        copy.commit();
        QCOMPARE(first.value(false), 7);

        VirtualEEP eep;
        eep.define(9, 0, 10, 2);
        EEPEntry held = eep.entry(9);
        eep.setValue(9, 4);
        QCOMPARE(held.value(), 4);
    }

    void addresses()
    {
        VirtualEEP eep;
        eep.setAddress(1, 0x40); // unknown: nothing happens
        quint16 address = 7;
        quint16 id = 7;
        QVERIFY(!eep.address(1, address));
        QVERIFY(!eep.idForAddress(0x40, id));
        QCOMPARE(address, quint16(7));
        QCOMPARE(id, quint16(7));
        for (quint16 i : {30, 10, 20})
            eep.define(i, 0, 1, 0);
        QVERIFY(eep.address(10, address));
        QCOMPARE(address, quint16(0));
        eep.setAddress(30, 0x40);
        eep.setAddress(20, 0x40);
        eep.setAddress(10, 0x42);
        QVERIFY(eep.address(30, address));
        QCOMPARE(address, quint16(0x40));
        QVERIFY(eep.idForAddress(0x40, id));
        QCOMPARE(id, quint16(20));
        QVERIFY(eep.idForAddress(0x42, id));
        QCOMPARE(id, quint16(10));
        QVERIFY(!eep.idForAddress(0x44, id));
        eep.define(20, -1, 1, 0); // a new range keeps the address
        QVERIFY(eep.address(20, address));
        QCOMPARE(address, quint16(0x40));
    }

    void accepts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("below") << -11 << false;
        QTest::newRow("minimum") << -10 << true;
        QTest::newRow("inside") << 0 << true;
        QTest::newRow("maximum") << 10 << true;
        QTest::newRow("above") << 11 << false;
    }

    void accepts()
    {
        QFETCH(int, value);
        QFETCH(bool, accepted);
        QCOMPARE(EEPEntry(1, -10, 10, 0).accepts(value), accepted);
        QVERIFY(!EEPEntry().accepts(0));
    }
};

VELKOR_TEST_CORE_MAIN(TestVirtualEEP)
#include "tst_virtualeep.moc"
