#include "fennictestbench.h"

#include <Fennic/fennicapp.h>

#include <TQCom/tqdummyport.h>
#include <TQCore/restorepoint.h>

#include <velkortest.h>

#include <memory>

namespace {

// A restore point keeps the parameters from 1000 to 12850: the setup, the
// receiver and the three banks, not what lies outside.
constexpr int FirstSaved = 1000;
constexpr int LastSaved = 12850;

// Every id of the range whose value the device's image holds, ascending,
// with its value.
QMap<quint16, qint32> imageInRange(const TarvoFblApp *app)
{
    QMap<quint16, qint32> held;
    for (int id = FirstSaved; id <= LastSaved; ++id) {
        int value = 0;
        if (app->getValue(quint16(id), value))
            held.insert(quint16(id), value);
    }
    return held;
}

} // namespace

// A restore point of each edition saves exactly what the device's image
// holds in the range: every such id with its value, none left out, none
// from outside.
class TestFennicRestorePoint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }

    void savesTheImageInTheRange_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<QString>("edition");
        QTest::newRow("5.x") << 5 << "Fennicv50App";
        QTest::newRow("CoraxT7") << 2005 << "CoraxT7v50App";
    }
    void savesTheImageInTheRange()
    {
        QFETCH(int, major);
        FennicTestBench bench;
        bench.device.setFirmware(major, 1, 6);
        // Ids just outside the range and at its ends, which the device
        // reads when a page asks for them.
        for (quint16 id : {quint16(999), quint16(1000), quint16(12850), quint16(12851),
                           quint16(13000), quint16(65000)})
            bench.device.setParameter(id, {-500, 500, 0, id % 400 - 200});
        TarvoFblv50App *app = bench.discoverLoaded();
        QVERIFY(app);
        QTEST(className(app), "edition");
        for (quint16 id : {quint16(999), quint16(1000), quint16(12850), quint16(12851),
                           quint16(13000), quint16(65000)})
            app->requestDefinition(id);
        QVERIFY(passBarrier(app));
        int outside = 0;
        for (quint16 id : {quint16(999), quint16(12851), quint16(13000), quint16(65000)}) {
            int value = 0;
            outside += app->getValue(id, value) ? 1 : 0;
        }
        // The image holds them: the restore point has to leave them out.
        QCOMPARE(outside, 4);

        const QMap<quint16, qint32> held = imageInRange(app);
        QVERIFY(held.contains(1000));
        QVERIFY(held.contains(12850));
        // The receiver, the setup and all three banks are among them.
        for (quint16 id : {quint16(2010), quint16(1330), quint16(10000), quint16(11402),
                           quint16(12821)})
            QVERIFY2(held.contains(id), qPrintable(QString::number(id)));
        std::unique_ptr<RestorePoint> point(app->createRestorePointForConfiguration());
        QVERIFY(point);
        QCOMPARE(int(point->profile()), int(RestorePoint::Fennic_Fbl));
        QCOMPARE(point->entries()->keys(), held.keys());
        QCOMPARE(*point->entries(), held);
    }

    // The demo device (the newer line's edition): its image as it holds it,
    // in the range, nothing more.
    void demoDevice()
    {
        FennicPlugin plugin;
        TQDummyPort port(nullptr);
        FennicV58App app(&plugin, QStringLiteral("Demo Port"), &port, 0, false, false, QIcon());
        std::unique_ptr<RestorePoint> point(app.createRestorePointForConfiguration());
        QVERIFY(point);
        QCOMPARE(int(point->profile()), int(RestorePoint::Fennic_Fbl));
        QCOMPARE(*point->entries(), imageInRange(&app));
    }
};

VELKOR_TEST_MAIN(TestFennicRestorePoint)
#include "tst_fennicrestorepoint.moc"
