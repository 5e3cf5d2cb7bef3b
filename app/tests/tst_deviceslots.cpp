// Each firmware line's device class names addViews(bool) and addDemoDevice()
// as slots of its own, after everything its base lists. The classes build
// from rows now, and a shell that only inherits the two would still work,
// so nothing but the class's own meta-object shows that they went missing.

#include <Brenic/brenicv50app.h>
#include <Fennic/fennicapp.h>
#include <Tarvo/tarvofblv52app.h>
#include <Tarvo/tarvofblv53app.h>
#include <Tarvo/tarvofblv57app.h>
#include <ZR5410TQ/zr5410fblapp.h>

#include <QMetaMethod>
#include <QtTest>

Q_DECLARE_METATYPE(const QMetaObject *)

class TestDeviceSlots : public QObject
{
    Q_OBJECT
private slots:
    void ownSlots_data();
    void ownSlots();
};

void TestDeviceSlots::ownSlots_data()
{
    QTest::addColumn<const QMetaObject *>("meta");
    QTest::addColumn<QStringList>("own");
    const QStringList both{QStringLiteral("addViews(bool)"), QStringLiteral("addDemoDevice()")};
    QTest::newRow("TarvoFblv52App") << &TarvoFblv52App::staticMetaObject << both;
    QTest::newRow("TarvoFblv53App") << &TarvoFblv53App::staticMetaObject << both;
    QTest::newRow("TarvoFblv57App") << &TarvoFblv57App::staticMetaObject << both;
    QTest::newRow("Brenicv54App") << &Brenicv54App::staticMetaObject << both;
    QTest::newRow("Brenicv56App") << &Brenicv56App::staticMetaObject << both;
    QTest::newRow("Brenicv57App") << &Brenicv57App::staticMetaObject << both;
    QTest::newRow("Fennicv50App") << &Fennicv50App::staticMetaObject << both;
    QTest::newRow("FennicV58App") << &FennicV58App::staticMetaObject << both;
    QTest::newRow("CoraxT7v50App") << &CoraxT7v50App::staticMetaObject << both;
    QTest::newRow("ZR5410FblV50App") << &ZR5410FblV50App::staticMetaObject << both;
}

void TestDeviceSlots::ownSlots()
{
    QFETCH(const QMetaObject *, meta);
    QFETCH(QStringList, own);
    QStringList listed;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        QCOMPARE(method.access(), QMetaMethod::Protected);
        listed << QString::fromLatin1(method.methodSignature());
    }
    QCOMPARE(listed, own);
}

QTEST_GUILESS_MAIN(TestDeviceSlots)
#include "tst_deviceslots.moc"
