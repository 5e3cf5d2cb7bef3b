/*
 * Checks the value objects and small helpers of TQCom through their public calls alone, with no
 * device or open line. The two entry classes get the closest look, because they resemble each
 * other but differ in argument order, in the id of an invalid entry and in how the original value
 * is updated. The other tests pin the defaults of a transmission, the link between an interface
 * and its port, and the end of a thread. Each test builds its own objects, so the order of the
 * tests does not matter.
 */
#include <TQCom/comthread.h>
#include <TQCom/datatransmission.h>
#include <TQCom/peleepentry.h>
#include <TQCom/serialbaseport.h>
#include <TQCom/sysinterface.h>
#include <TQCom/tqdataentry.h>

#include <QMetaEnum>
#include <QPointer>

#include <velkortest.h>

#include <memory>

class TestLegacyEntries : public QObject
{
    Q_OBJECT
private slots:
    void dataEntryConstructors()
    {
        const TQDataEntry invalid;
        QVERIFY(!invalid.isValid());
        QCOMPARE(invalid.id(), quint16(0));
        QVERIFY(!invalid.isModified());

        // An id alone makes an entry valid; the limits stay at 0.
        const TQDataEntry idOnly(0x1234);
        QVERIFY(idOnly.isValid());
        QCOMPARE(idOnly.id(), quint16(0x1234));
        QCOMPARE(idOnly.max(), 0);

        // The order is id, address, min, max, default, value. The single value 5 serves as both
        // current and original, so the entry starts unmodified.
        const TQDataEntry six(7, 0x40, -10, 10, 2, 5);
        QCOMPARE(six.address(), quint16(0x40));
        QCOMPARE(six.min(), -10);
        QCOMPARE(six.max(), 10);
        QCOMPARE(six.def(), 2);
        QCOMPARE(six.value(), 5);
        QCOMPARE(six.value(TQDataEntry::OriginalValue), 5);
        QVERIFY(!six.isModified());

        // Current value first, then the original one.
        const TQDataEntry seven(7, 0x40, -10, 10, 2, 3, 4);
        QCOMPARE(seven.value(TQDataEntry::CurrentValue), 3);
        QCOMPARE(seven.value(TQDataEntry::OriginalValue), 4);
        QVERIFY(seven.isModified());
        QVERIFY(!seven.parent());
    }

    void dataEntryValues()
    {
        TQDataEntry entry(1, 2, 0, 100, 50, 5);
        // Without a selection only the current value changes: 7 against the original 5 counts as
        // modified.
        entry.setValue(7);
        QVERIFY(entry.isModified());
        QCOMPARE(entry.value(TQDataEntry::OriginalValue), 5);
        // With both flags the original follows to 7, so the two agree again and the modified state
        // clears.
        entry.setValue(7, TQDataEntry::CurrentValue | TQDataEntry::OriginalValue);
        QVERIFY(!entry.isModified());
        QCOMPARE(entry.value(TQDataEntry::OriginalValue), 7);
        // The original can also move alone: it becomes 9 while the current value stays 7.
        entry.setValue(9, TQDataEntry::OriginalValue);
        QCOMPARE(entry.value(), 7);
        QCOMPARE(entry.value(TQDataEntry::OriginalValue), 9);
        entry.setAddress(0xFFFF);
        entry.setMin(std::numeric_limits<int>::min());
        entry.setMax(std::numeric_limits<int>::max());
        entry.setDef(-1);
        QCOMPARE(entry.address(), quint16(0xFFFF));
        QCOMPARE(entry.min(), std::numeric_limits<int>::min());
        QCOMPARE(entry.max(), std::numeric_limits<int>::max());
        QCOMPARE(entry.def(), -1);
        // The flags are known to the meta-object system, for slots by name.
        QVERIFY(QMetaObject::invokeMethod(&entry, "setValue", Q_ARG(int, 11)));
        QCOMPARE(entry.value(), 11);
        QVERIFY(TQDataEntry::staticMetaObject.indexOfEnumerator("ValueSelections") >= 0);
    }

    void dataEntryCopiesShareUntilChanged()
    {
        QObject owner;
        auto *entry = new TQDataEntry(1, 2, 0, 100, 50, 5);
        entry->setParent(&owner);
        TQDataEntry copy(*entry);
        // A copy has no parent: the owner deletes only the original.
        QVERIFY(!copy.parent());
        QCOMPARE(copy.value(), 5);
        copy.setValue(8);
        QCOMPARE(entry->value(), 5);
        QCOMPARE(copy.value(), 8);

        TQDataEntry assigned;
        assigned = *entry;
        QVERIFY(assigned.isValid());
        // Here the source changes after the assignment, the reverse of the copy above, where the
        // copy changed. Neither side may see the other's change, so assigned keeps 100.
        entry->setMax(7);
        QCOMPARE(assigned.max(), 100);
        QCOMPARE(entry->max(), 7);
    }

    void invalidEntryGetsItsOwnRecord()
    {
        TQDataEntry first;
        const TQDataEntry second;
        // Setting any field is enough here: the entry becomes valid although no id was ever given.
        first.setMin(1);
        QVERIFY(first.isValid());
        QCOMPARE(first.min(), 1);
        // The shared invalid record is never changed.
        QVERIFY(!second.isValid());
        QCOMPARE(second.min(), 0);
        QCOMPARE(TQDataEntry().min(), 0);
    }

    void pelEntry()
    {
        const PelEEPEntry none;
        QVERIFY(!none.isValid());
        // An invalid entry has id 65535 here, whereas an invalid TQDataEntry has id 0.
        QCOMPARE(none.id(), quint16(65535));
        QCOMPARE(none.address(), quint16(0xFFFF));
        QCOMPARE(none.value(), 0);

        PelEEPEntry six(3, 4, -5, 5, 1, 2);
        QVERIFY(six.isValid());
        QCOMPARE(six.originalValue(), 2);
        QCOMPARE(six.value(), 2);
        QVERIFY(!six.modified());
        // The second argument decides whether the original follows: false leaves it at 2 beside
        // the value 3, true brings both to 4.
        six.setValue(3, false);
        QVERIFY(six.modified());
        QCOMPARE(six.originalValue(), 2);
        six.setValue(4, true);
        QVERIFY(!six.modified());

        // Original value first, then the value: the other order than TQDataEntry.
        const PelEEPEntry seven(3, 4, -5, 5, 1, 2, 3);
        QCOMPARE(seven.originalValue(), 2);
        QCOMPARE(seven.value(), 3);
        QVERIFY(seven.modified());

        PelEEPEntry copy;
        copy = seven;
        QCOMPARE(copy.id(), quint16(3));
        QCOMPARE(copy.min(), -5);
        QCOMPARE(copy.max(), 5);
        QCOMPARE(copy.def(), 1);
        QVERIFY(copy.isValid());
        PelEEPEntry moved;
        moved = std::move(copy);
        QCOMPARE(moved.value(), 3);
    }

    void transmissions()
    {
        QCOMPARE(DataTransmission::default_retries, 3);
        QCOMPARE(DataTransmission::default_timeout, 300);
        QObject owner;
        // Declared after its parent, so it is destroyed first and leaves the owner's child list;
        // in the other order the owner would delete an object on the stack.
        const DataTransmission plain(QByteArray("ab"), &owner);
        QCOMPARE(plain.parent(), &owner);
        QCOMPARE(plain.data(), QByteArray("ab"));
        QCOMPARE(plain.kind(), 0);
        QVERIFY(plain.flag());
        QCOMPARE(plain.retries(), 3);
        QCOMPARE(plain.timeout(), 300);
        QCOMPARE(plain.queueId(), quint16(0));
        // After the data come kind, flag, retries, time-out and parent.
        const DataTransmission full(QByteArray("c"), 4, false, 9, 20, nullptr);
        QCOMPARE(full.kind(), 4);
        QVERIFY(!full.flag());
        QCOMPARE(full.retries(), 9);
        QCOMPARE(full.timeout(), 20);
    }

    void sysInterface()
    {
        const SysInterface none;
        QCOMPARE(none.type(), SysInterface::NoInterface);
        QVERIFY(!none.basePort());
        QCOMPARE(int(SysInterface::NoInterface), -1);
        QCOMPARE(int(SysInterface::PortInterface), 0);

        // Held by pointer so that the port can be destroyed in the middle of the test, while both
        // interfaces still exist.
        auto port = std::make_unique<SerialBasePort>();
        QObject owner;
        auto *onPort = new SysInterface(port.get(), &owner);
        QCOMPARE(onPort->type(), SysInterface::PortInterface);
        QCOMPARE(onPort->basePort(), port.get());
        const SysInterface copy(*onPort);
        QVERIFY(!copy.parent());
        QCOMPARE(copy.basePort(), port.get());
        // The port is not owned; once gone, no interface points at it.
        port.reset();
        QVERIFY(!copy.basePort());
        QVERIFY(!onPort->basePort());
        // A null port gives the same type as the default constructor.
        QCOMPARE(SysInterface(nullptr).type(), SysInterface::NoInterface);
    }

    void comThreadEndsItsLoopWhenDestroyed()
    {
        auto thread = std::make_unique<ComThread>();
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isRunning(), 10000);
        // Qt aborts the program when a QThread is destroyed while still running, so getting past
        // this line is the check: the destructor must have ended the thread first.
        thread.reset();
    }
};

VELKOR_TEST_CORE_MAIN(TestLegacyEntries)
#include "tst_legacyentries.moc"
