#include <Velkor/velkororchestrator.h>
#include <ZR5410TQ/zr5410plugin.h>

#include <QSignalSpy>

#include <memory>

#include <velkortest.h>

namespace {
class RecordingOrchestrator : public VelkorOrchestrator
{
public:
    QList<TQSerialPort *> listPorts() override { return {}; }
    bool claimPort(QObject *, TQSerialPort *) override { return false; }
    void releasePort(QObject *, TQSerialPort *) override {}
    void pluginFinished(VelkorPlugin *plugin) override { finished.append(plugin); }
    QString portName(TQSerialPort *) override { return {}; }

    QList<VelkorPlugin *> finished;
};
} // namespace

class TestStandInPlugins : public QObject
{
    Q_OBJECT
private slots:
    void reportNothingAtOnce_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("translator");
        QTest::addColumn<QString>("path");
        QTest::newRow("ZR5410TQ") << "ZR5410TQ" << "zr5410" << ":/Translations/Resources/translations";
    }
    void reportNothingAtOnce()
    {
        QFETCH(QString, key);
        QFETCH(QString, translator);
        QFETCH(QString, path);

        QObject owner;
        const QMap<QString, VelkorPlugin *> plugins{
            {"ZR5410TQ", new ZR5410Plugin(&owner)},
        };
        VelkorPlugin *plugin = plugins.value(key);
        QVERIFY(plugin);
        QCOMPARE(plugin->name(), key);
        QCOMPARE(plugin->translationsPath(), path);
        QVERIFY(plugin->translators().contains(translator));

        // Without an orchestrator there is nobody to tell.
        plugin->discoverDevices(true);

        RecordingOrchestrator orchestrator;
        plugin->setOrchestrator(&orchestrator);
        QSignalSpy discovered(plugin, &VelkorPlugin::deviceDiscovered);
        plugin->discoverDevices(true);
        plugin->discoverDevices(false);
        QCOMPARE(orchestrator.finished, (QList<VelkorPlugin *>{plugin, plugin}));
        QCOMPARE(discovered.count(), 0);
    }
};

VELKOR_TEST_MAIN(TestStandInPlugins)
#include "tst_standinplugins.moc"
