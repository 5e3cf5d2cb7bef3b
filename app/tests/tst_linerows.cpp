// A firmware line is one row of its family's table, read by recognition
// and by the device alike: the class a version the row serves opens as is
// the row's class, and the device that class makes is built of that very
// row. (Which class each version opens as is the plugins' recognition
// tests'; this one holds the two readers of the table together.)
#include <Brenic/brenicplugin.h>
#include <Brenic/brenicv50app.h>
#include <Fennic/fennicapp.h>
#include <Fennic/fennicplugin.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvoplugin.h>
#include <Tarvo/tarvorecognition.h>
#include <ZR5410TQ/zr5410fblapp.h>
#include <ZR5410TQ/zr5410plugin.h>

#include <TQCom/tqcomport.h>

#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <velkortest.h>

using LinesOf = const TarvoRecognition::Family &(*)();
using PluginMaker = std::function<VelkorPlugin *()>;
Q_DECLARE_METATYPE(LinesOf)
Q_DECLARE_METATYPE(PluginMaker)

class TestLineRows : public QObject
{
    Q_OBJECT
private slots:
    void everyRowIsReadByBoth_data();
    void everyRowIsReadByBoth();
};

void TestLineRows::everyRowIsReadByBoth_data()
{
    QTest::addColumn<PluginMaker>("plugin");
    QTest::addColumn<LinesOf>("lines");
    QTest::addColumn<int>("count");
    QTest::newRow("Tarvo") << PluginMaker([] { return new TarvoPlugin; })
                           << LinesOf(&tarvoFirmwareLines) << 4;
    QTest::newRow("Brenic") << PluginMaker([] { return new BrenicPlugin; })
                            << LinesOf(&brenicFirmwareLines) << 3;
    QTest::newRow("Fennic") << PluginMaker([] { return new FennicPlugin; })
                            << LinesOf(&fennicFirmwareLines) << 3;
    QTest::newRow("ZR5410TQ") << PluginMaker([] { return new ZR5410Plugin; })
                              << LinesOf(&zr5410FirmwareLines) << 1;
}

void TestLineRows::everyRowIsReadByBoth()
{
    QFETCH(PluginMaker, plugin);
    QFETCH(LinesOf, lines);
    QFETCH(int, count);

    const TarvoRecognition::Family &family = lines();
    QCOMPARE(family.count, count);
    // The plugin owns the devices, which need their port until they are gone.
    TQCOMPort port(QStringLiteral("/nonexistent/tty"), nullptr);
    std::unique_ptr<VelkorPlugin> owner(plugin());
    for (int i = 0; i < family.count; ++i) {
        const TarvoRecognition::Line &row = family.lines[i];
        const QByteArray name = row.type->className();
        for (int v = 0; v < row.versionCount; ++v) {
            const TarvoRecognition::Versions &served = row.versions[v];
            const TarvoRecognition::Opening opening = TarvoRecognition::openingForVersion(
                family, std::max(served.major.first, 0), std::max(served.minor.first, 0),
                std::max(served.patch.first, 0));
            QVERIFY2(opening.type == row.type, name.constData());
            QVERIFY2(!opening.updateOnly, name.constData());
        }
        std::unique_ptr<VelkorDevice> device(
            row.make(owner.get(), QStringLiteral("Line"), &port, 0, false, false));
        QCOMPARE(device->metaObject()->className(), name.constData());
        auto *app = qobject_cast<TarvoFblv50App *>(device.get());
        QVERIFY2(app, name.constData());
        QVERIFY2(&app->firmwareLine() == &row.firmware, name.constData());
    }
}

VELKOR_TEST_MAIN(TestLineRows)
#include "tst_linerows.moc"
