#include <Fennic/fennicprotocol.h>

#include <Tarvo/tarvocatalogue.h>

#include <TQCore/tqdatapreset.h>

#include <velkortest.h>

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

// The built-in "CORAX T7" preset holds only values the family's pages can
// show and the controller means, and its build refuses one that holds any
// other: the preset tool with the family's list of ids, as the build runs
// it, holding each value to the parameter catalogue's limits (the family's
// own where its pages differ).
class TestFennicPreset : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_picture;
    QJsonObject m_source;

    static QMap<quint16, qint32> builtIn()
    {
        TQDataPreset preset;
        if (!preset.reloadPresetFromFile(
                QStringLiteral(":/Presets/Resources/helipresets/coraxT7_Vexaro6Ch.tqpre")))
            return {};
        return *preset.getDataMap();
    }
    static QList<quint16> inBanks(quint16 offset)
    {
        return {quint16(10000 + offset), quint16(11000 + offset), quint16(12000 + offset)};
    }

    // Runs the preset tool on the source with one value replaced; its exit
    // code, and what it said in error.
    int build(const QString &name, int value, QString *error)
    {
        QJsonObject root = m_source;
        QJsonObject values = root.value(QLatin1String("values")).toObject();
        if (!name.isEmpty())
            values.insert(name, value);
        root.insert(QStringLiteral("values"), values);
        const QString path = m_dir.filePath(QStringLiteral("coraxT7_Vexaro6Ch.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return -1;
        file.write(QJsonDocument(root).toJson());
        file.close();
        const QString output = m_dir.filePath(QStringLiteral("out.tqpre"));
        QFile::remove(output);
        QProcess tool;
        tool.start(QStringLiteral(TARVOPRESETC),
                   {path, m_picture, output, QStringLiteral(FENNIC_PRESET_IDS)});
        if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit)
            return -1;
        *error = QString::fromLocal8Bit(tool.readAllStandardError());
        if (tool.exitCode() != 0 && QFile::exists(output))
            return -1;
        return tool.exitCode();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_picture = m_dir.filePath(QStringLiteral("heli.png"));
        QImage image(20, 10, QImage::Format_ARGB32);
        image.fill(Qt::yellow);
        QVERIFY(image.save(m_picture));
        QFile source(QStringLiteral(FENNIC_PRESET_SOURCE));
        QVERIFY(source.open(QIODevice::ReadOnly));
        m_source = QJsonDocument::fromJson(source.readAll()).object();
        QVERIFY(m_source.value(QLatin1String("values")).isObject());
    }

    // What the pages read of the preset: directions of 1 or -1 (the
    // wizard's rudder limits need the tail direction to be one of them),
    // the swashplate servos at their full ratio (tenths of a percent, 1000 =
    // 100 %), a hover pitch in tenths of a degree that a rescue can hover
    // with, the ZezeduzoRaverov options of the three boxes, a mode of the
    // six, and a gain wherever a mode is on.
    void valuesThePagesShow()
    {
        const QMap<quint16, qint32> values = builtIn();
        QCOMPARE(values.size(), 134);
        for (quint16 id : {1002, 1110, 1111, 1112, 1310, 1311, 1312, 1313})
            QVERIFY2(values.value(id) == 1 || values.value(id) == -1,
                     qPrintable(QStringLiteral("%1 = %2").arg(id).arg(values.value(id))));
        for (quint16 id : {1180, 1181, 1182})
            QCOMPARE(values.value(id), 1000);
        const QList<quint16> modes = inBanks(401);
        const QList<quint16> gains = inBanks(400);
        for (int bank = 0; bank < 3; ++bank) {
            if (values.value(modes.at(bank)) != 0)
                QVERIFY2(values.value(gains.at(bank)) > 0,
                         qPrintable(QStringLiteral("bank %1").arg(bank + 1)));
        }
        for (quint16 id : inBanks(410))
            QVERIFY2(values.value(id) >= 10 && values.value(id) <= 120,
                     qPrintable(QStringLiteral("%1 = %2").arg(id).arg(values.value(id))));
        for (quint16 id : inBanks(402))
            QVERIFY2((values.value(id) & ~(0x04 | 0x20 | 0x40)) == 0,
                     qPrintable(QStringLiteral("%1 = %2").arg(id).arg(values.value(id))));
        for (quint16 id : inBanks(401))
            QVERIFY(values.value(id) >= 0 && values.value(id) <= 5);
        // A six-channel satellite: the remote satellite input, rescue on
        // channel 7.
        QVERIFY(values.value(2000) == 1 || values.value(2000) == 2);
        QCOMPARE(values.value(2018), 6);
    }

    // Every id the preset may set has what it may hold in the parameter
    // catalogue, in every bank, so the build checks every value.
    void everyIdHasALimit()
    {
        for (quint16 id : FennicProtocol::loadIds())
            QVERIFY2(TarvoCatalogue::valueLimit(id).kind != TarvoCatalogue::ValueLimit::Unknown,
                     qPrintable(QString::number(id)));
    }

    // The source as it stands is built; with one value the pages could
    // not show, the build stops and says which.
    void buildRefusesWhatThePagesCannotShow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("says");
        QTest::newRow("as it stands") << QString() << 0 << QString();
        QTest::newRow("rudder direction 0") << "RudderDir" << 0 << "\"RudderDir\" (1313) is 0";
        QTest::newRow("servo direction 0") << "SwashReverse_1" << 0
                                           << "\"SwashReverse_1\" (1111) is 0";
        QTest::newRow("rotor rotation 2") << "RotorRotationDir" << 2
                                          << "\"RotorRotationDir\" (1002) is 2";
        QTest::newRow("pitch direction 0") << "CollectiveDir" << 0
                                           << "\"CollectiveDir\" (1310) is 0";
        QTest::newRow("hover pitch 0.3 degrees") << "AttitudeHoverPitch" << 3
                                                  << "\"AttitudeHoverPitch\" (10410) is 3";
        QTest::newRow("hover pitch of bank 3") << "AttitudeHoverPitch_Fm3" << 500
                                               << "\"AttitudeHoverPitch_Fm3\" (12410) is 500";
        QTest::newRow("option bit 0x01") << "AttitudeFeatures_Fm2" << 1
                                         << "\"AttitudeFeatures_Fm2\" (11402) is 1";
        QTest::newRow("mode 6") << "AttitudeControlID" << 6 << "\"AttitudeControlID\" (10401) is 6";
        QTest::newRow("orientation 8") << "SensorSwap" << 8 << "\"SensorSwap\" (1000) is 8";
        QTest::newRow("rate 400 Hz") << "SwashFrequency" << 400 << "\"SwashFrequency\" (1100) is 400";
        QTest::newRow("channel 17") << "RXChannelMap_0" << 16 << "\"RXChannelMap_0\" (2010) is 16";
        QTest::newRow("a tenth of the servo's travel")
            << "SwashScale_0" << 100 << "\"SwashScale_0\" (1180) is 100";
        QTest::newRow("more than the servo's travel")
            << "SwashScale_2" << 1001 << "\"SwashScale_2\" (1182) is 1001";
        QTest::newRow("deactivate box of the Tarvo pages")
            << "AttitudeFeatures_Fm3" << 0x80 << "\"AttitudeFeatures_Fm3\" (12402) is 128";
        QTest::newRow("tilt beyond 90 degrees")
            << "AttitudeStickAngle_Fm2" << 91 << "\"AttitudeStickAngle_Fm2\" (11411) is 91";
    }

    void buildRefusesWhatThePagesCannotShow()
    {
        QFETCH(QString, name);
        QFETCH(int, value);
        QFETCH(QString, says);
        QString error;
        const int exitCode = build(name, value, &error);
        if (says.isEmpty()) {
            QVERIFY2(exitCode == 0, qPrintable(error));
            return;
        }
        QCOMPARE(exitCode, 1);
        QVERIFY2(error.contains(QStringLiteral("coraxT7_Vexaro6Ch.json: ") + says),
                 qPrintable(error));
    }
};

VELKOR_TEST_MAIN(TestFennicPreset)
#include "tst_fennicpreset.moc"
