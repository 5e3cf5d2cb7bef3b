/*
 * Runs the preset tool as a child process and judges it from outside, by its exit code, its
 * standard error text and the preset file it leaves. The tests hand their JSON to run(), which
 * writes it into one temporary directory, removes the previous output and starts the tool; they
 * then load the result with TQDataPreset or look for phrases in the message. The _data slots pair
 * sources with expected values or message parts, except that the built-in presets come from two
 * directories named at build time. Source, id list and output paths are shared between tests, so a
 * result has to be read before the next run.
 */
#include <TQCore/tqdatapreset.h>

#include <velkortest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

// Runs the build's preset tool on sources of every kind: a fault stops the
// build with a message, a sound source gives the preset it describes. The
// families' own built-in presets are built as the build builds them, and
// refused once they hold a value the controller does not mean.
class TestTarvoPresetc : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set by initTestCase(), which Qt Test calls before the test slots.
    QString m_picture;

    // Returns the tool's exit code, or -1 when the source cannot be written, the tool does not
    // start or finish within 30 seconds, or it ends abnormally. The tests expect exactly 0 or 1,
    // so a crash or a hang is not mistaken for a refused source. error is replaced once the tool
    // has finished; on an earlier -1 it keeps its old text.
    int run(const QByteArray &source, const QString &picture, QString *error = nullptr,
            const QString &ids = QString(),
            const QString &fileName = QStringLiteral("source.json"))
    {
        // The tool's messages begin with the source's file name, so a caller that checks for it
        // chooses the name here.
        QFile file(m_dir.filePath(fileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size())
            return -1;
        // Flushes the buffered bytes to disk; without it the tool could read a source cut short.
        file.close();
        // A preset left by an earlier run would pass for this run's result and would break the
        // checks that a refused source leaves no file.
        QFile::remove(output());
        QProcess tool;
        QStringList arguments{file.fileName(), picture, output()};
        // An empty string would still reach the tool as a fourth argument, so without a list the
        // argument is left out.
        if (!ids.isEmpty())
            arguments << ids;
        tool.start(QStringLiteral(TARVOPRESETC), arguments);
        if (!tool.waitForFinished(30000))
            return -1;
        if (error)
            *error = QString::fromLocal8Bit(tool.readAllStandardError());
        // QProcess gives a meaningful exit code only after a normal exit.
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    }

    // The same path serves each run, and run() deletes what is there before it starts the tool.
    QString output() const { return m_dir.filePath(QStringLiteral("out.tqpre")); }

private slots:
    void initTestCase();
    void soundSource();
    void faultySource_data();
    void faultySource();
    void missingPicture();
    void familyIdList_data();
    void familyIdList();
    void familyLimits_data();
    void familyLimits();
    void catalogueLimits_data();
    void catalogueLimits();
    void builtInPresets_data();
    void builtInPresets();
};

// A failed check here makes Qt Test skip the test slots, so none of them runs without the
// directory or the picture.
void TestTarvoPresetc::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_picture = m_dir.filePath(QStringLiteral("heli.png"));
    // Width and height differ so that soundSource() would notice if the two were swapped.
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::yellow);
    QVERIFY(image.save(m_picture));
}

void TestTarvoPresetc::soundSource()
{
    const QByteArray source = R"({"name": "Test heli", "description": "On the platform.",
        "values": {"SensorSwap": 4, "AttitudeTiltOffset_0": -12, "TailGain": 50,
                   "SwashImpulse": 1520, "ThrustStickSpeed": 200}})";
    QString error;
    QVERIFY2(run(source, m_picture, &error) == 0, qPrintable(error));
    TQDataPreset preset;
    QVERIFY(preset.reloadPresetFromFile(output()));
    QCOMPARE(preset.getName(), QStringLiteral("Test heli"));
    QCOMPARE(preset.getDescrition(), QStringLiteral("On the platform."));
    QCOMPARE(preset.getImage().size(), QSize(20, 10));
    // The preset holds ids where the source holds names, for example SensorSwap as 1000 and
    // TailGain as 10100. Whole maps are compared, so a missing or an extra id fails as well as a
    // wrong value, and -12 shows that the sign survives.
    const QMap<quint16, qint32> expected = {
        {1000, 4}, {4020, -12}, {10100, 50}, {1101, 1520}, {10821, 200}};
    QCOMPARE(*preset.getDataMap(), expected);
}

void TestTarvoPresetc::faultySource_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("says");
    // The root object is left open here: each row adds the values and the closing brace. In "{}}"
    // the first pair is the empty values object and the last brace ends the root.
    const QByteArray head = R"({"name": "X", "description": "", "values": )";
    QTest::newRow("not JSON") << QByteArray("{name") << "JSON";
    // Valid JSON, but its root is no object; it is refused with the same word as text that does
    // not parse.
    QTest::newRow("array") << QByteArray("[1, 2]") << "JSON";
    QTest::newRow("no name") << QByteArray(R"({"values": {"SensorSwap": 1}})") << "name";
    QTest::newRow("no values") << QByteArray(R"({"name": "X"})") << "values";
    QTest::newRow("values not an object") << head + "[1]}" << "values";
    QTest::newRow("empty values") << head + "{}}" << "values";
    QTest::newRow("unknown name") << head + R"({"Nope": 1}})" << "Nope";
    // 1000 is the id of SensorSwap, yet a source has to use the name: an id as key is refused.
    QTest::newRow("id as number") << head + R"({"1000": 1}})" << "1000";
    QTest::newRow("device cell") << head + R"({"eepromInit": 1}})" << "eepromInit";
    // Refused here because no id list is given; familyIdList() has the same names accepted once a
    // list holds their ids.
    QTest::newRow("bank 2") << head + R"({"TailGain_Fm2": 1}})" << "TailGain_Fm2";
    QTest::newRow("bank 3") << head + R"({"TailGain_Fm3": 1}})" << "TailGain_Fm3";
    // One step past each end: 65535 is the largest unsigned 16-bit number and -32768 the smallest
    // signed one.
    QTest::newRow("above 16 bits") << head + R"({"TailGain": 65536}})" << "16-bit";
    QTest::newRow("below 16 bits") << head + R"({"TailGain": -32769}})" << "16-bit";
    QTest::newRow("fraction") << head + R"({"TailGain": 1.5}})" << "16-bit";
    // A number written as text is not converted, even though 50 itself would be accepted for
    // TailGain.
    QTest::newRow("text") << head + R"({"TailGain": "50"}})" << "16-bit";
    QTest::newRow("null") << head + R"({"TailGain": null}})" << "16-bit";
}

void TestTarvoPresetc::faultySource()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, says);
    QString error;
    QCOMPARE(run(source, m_picture, &error), 1);
    QVERIFY2(error.contains(says), qPrintable(error));
    // run() removed the old output first, so a file found here would have been written by the
    // refused run.
    QVERIFY(!QFile::exists(output()));
}

void TestTarvoPresetc::missingPicture()
{
    QString error;
    // The description is left out, as in the sources catalogueLimits() expects to be built, so the
    // missing picture is what is left to refuse.
    const QByteArray source = R"({"name": "X", "values": {"TailGain": 1}})";
    QCOMPARE(run(source, m_dir.filePath(QStringLiteral("none.png")), &error), 1);
    QVERIFY(error.contains(QStringLiteral("picture")));
    QVERIFY(!QFile::exists(output()));
}

void TestTarvoPresetc::familyIdList_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    // TailGain is 10100 in the first bank; _Fm2 adds 1000 and _Fm3 adds 2000, which gives the
    // listed 11100 and 12100.
    QTest::newRow("banks 2 and 3 listed")
        << QByteArray("1100\n11100\n12100\n") << QByteArray(R"({"SwashFrequency": 120,
            "TailGain_Fm2": 40, "TailGain_Fm3": 45})") << 0 << "";
    // The list replaces the catalogue's choice and does not add to it: plain TailGain, 10100, is
    // accepted without a list but refused here.
    QTest::newRow("an id not listed")
        << QByteArray("1100\n11100\n") << QByteArray(R"({"TailGain": 40})") << 1
        << "TailGain";
    // A list without a single id is an error, not a permission for everything or a fallback to the
    // catalogue.
    QTest::newRow("no id in the list") << QByteArray("\n") << QByteArray(R"({"TailGain": 40})")
                                       << 1 << "no ids";
    // SwashFrequency is 1100 and is listed, so the refusal comes from the unreadable second line
    // alone.
    QTest::newRow("no number in the list")
        << QByteArray("1100\nbank\n") << QByteArray(R"({"SwashFrequency": 120})") << 1
        << "bank";
}

// A family that lists its presets' ids may set exactly those, banks 2 and
// 3 among them; the Tarvo family's presets stay within the catalogue's.
void TestTarvoPresetc::familyIdList()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, values);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    const QString ids = m_dir.filePath(QStringLiteral("ids.txt"));
    QFile file(ids);
    // Opening for writing truncates the file, so no line of the previous row's list remains.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(list);
    file.close();
    const QByteArray source = R"({"name": "Family heli", "values": )" + values + "}";
    QString error;
    QCOMPARE(run(source, m_picture, &error, ids), exitCode);
    QVERIFY2(error.contains(says), qPrintable(error));
    if (exitCode != 0) {
        QVERIFY(!QFile::exists(output()));
        return;
    }
    TQDataPreset preset;
    QVERIFY(preset.reloadPresetFromFile(output()));
    // Fixed to the one row that expects exit code 0; a further accepted row would need its
    // expected map in the table.
    const QMap<quint16, qint32> expected = {{1100, 120}, {11100, 40}, {12100, 45}};
    QCOMPARE(*preset.getDataMap(), expected);
}

void TestTarvoPresetc::familyLimits_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("values");
    // Empty: the preset is built; else what the message must say.
    QTest::addColumn<QStringList>("says");
    // Shows the four forms of a line: an id with its lowest and highest value, with a direction,
    // with a mask of option bits, or alone. The mask 0x64 is 100, the bits 4, 32 and 64.
    const QByteArray list = "1100 50 333\n1313 direction\n10402 bits 0x64\n10410\n";
    // 333 is the top of its range and 100 sets all the bits of the mask, so both limits include
    // their end. 30 lies within the catalogue's 10 to 120, which holds for the bare id 10410.
    QTest::newRow("within every limit")
        << list << QByteArray(R"({"SwashFrequency": 333, "RudderDir": -1,
            "AttitudeFeatures": 100, "AttitudeHoverPitch": 30})") << QStringList{};
    QTest::newRow("the lowest rate, the other direction, no option")
        << list << QByteArray(R"({"SwashFrequency": 50, "RudderDir": 1,
            "AttitudeFeatures": 0})") << QStringList{};
    QTest::newRow("direction 0") << list << QByteArray(R"({"RudderDir": 0})")
                                 << QStringList{"source.json", "\"RudderDir\" (1313) is 0",
                                                "direction"};
    QTest::newRow("direction 2") << list << QByteArray(R"({"RudderDir": 2})")
                                 << QStringList{"\"RudderDir\" (1313) is 2"};
    QTest::newRow("below the range") << list << QByteArray(R"({"SwashFrequency": 49})")
                                     << QStringList{"\"SwashFrequency\" (1100) is 49",
                                                    "50 to 333"};
    QTest::newRow("above the range") << list << QByteArray(R"({"SwashFrequency": 334})")
                                     << QStringList{"\"SwashFrequency\" (1100) is 334"};
    QTest::newRow("a bit no option carries")
        << list << QByteArray(R"({"AttitudeFeatures": 1})")
        << QStringList{"\"AttitudeFeatures\" (10402) is 1", "0x64"};
    // In two's complement -4 has all bits set from 4 upwards, many of them outside 0x64.
    QTest::newRow("negative option set") << list << QByteArray(R"({"AttitudeFeatures": -4})")
                                         << QStringList{"\"AttitudeFeatures\" (10402) is -4"};
    QTest::newRow("a line without a limit keeps the catalogue's")
        << list << QByteArray(R"({"AttitudeHoverPitch": 3})")
        << QStringList{"\"AttitudeHoverPitch\" (10410) is 3", "10 to 120"};
    // 20 is 16 + 4. The family's 0x15 is 16 + 4 + 1 and covers it; the catalogue's 0xf ends at 8,
    // so the next row refuses the same value.
    QTest::newRow("the family's option bits in place of the catalogue's")
        << QByteArray("2500 bits 0x15\n") << QByteArray(R"({"FunctionSkipped": 20})")
        << QStringList{};
    QTest::newRow("the catalogue's option bits")
        << QByteArray("2500\n") << QByteArray(R"({"FunctionSkipped": 20})")
        << QStringList{"\"FunctionSkipped\" (2500) is 20", "0xf"};
    // Listing an id is not enough: with no limit in the list or in the catalogue, no value of it
    // is accepted.
    QTest::newRow("an id without a limit anywhere")
        << QByteArray("1208\n") << QByteArray(R"({"TailOff": 40})")
        << QStringList{"\"TailOff\" (1208) is 40", "without a limit"};
    // The tool must not stop at the first fault. The 3 is the bits 1 and 2, neither of which is in
    // 0x64.
    QTest::newRow("every fault told")
        << list << QByteArray(R"({"RudderDir": 0, "SwashFrequency": 20,
            "AttitudeFeatures": 3})")
        << QStringList{"\"RudderDir\" (1313) is 0", "\"SwashFrequency\" (1100) is 20",
                       "\"AttitudeFeatures\" (10402) is 3"};
    // From here on the list is at fault, not the value: 60, for instance, would fit 50 to 333. The
    // message has to quote the offending line.
    QTest::newRow("a range without its end")
        << QByteArray("1100 50\n") << QByteArray(R"({"SwashFrequency": 60})")
        << QStringList{"ids.txt", "1100 50"};
    QTest::newRow("a range the wrong way round")
        << QByteArray("1100 333 50\n") << QByteArray(R"({"SwashFrequency": 60})")
        << QStringList{"1100 333 50"};
    QTest::newRow("a range of words")
        << QByteArray("1100 low high\n") << QByteArray(R"({"SwashFrequency": 60})")
        << QStringList{"1100 low high"};
    QTest::newRow("bits without a mask")
        << QByteArray("10402 bits\n") << QByteArray(R"({"AttitudeFeatures": 4})")
        << QStringList{"10402 bits"};
    QTest::newRow("bits of no mask")
        << QByteArray("10402 bits none\n") << QByteArray(R"({"AttitudeFeatures": 4})")
        << QStringList{"10402 bits none"};
    // A direction takes no further word, even one that is itself a valid direction.
    QTest::newRow("a direction with a value")
        << QByteArray("1313 direction 1\n") << QByteArray(R"({"RudderDir": 1})")
        << QStringList{"1313 direction 1"};
    QTest::newRow("an unknown limit")
        << QByteArray("1313 sideways\n") << QByteArray(R"({"RudderDir": 1})")
        << QStringList{"1313 sideways"};
}

// A family's list may limit what each id holds where its pages show it
// otherwise than the catalogue: a range, a direction (1 or -1) or a set of
// option bits; an id listed without one keeps the catalogue's. A value
// beyond its limit stops the build with a message naming the source, the
// parameter, its id and the value, every such value told; a list that
// gives no sound limit stops it too.
void TestTarvoPresetc::familyLimits()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, values);
    QFETCH(QStringList, says);
    const QString ids = m_dir.filePath(QStringLiteral("ids.txt"));
    QFile file(ids);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(list);
    file.close();
    const QByteArray source = R"({"name": "Family heli", "values": )" + values + "}";
    QString error;
    const int exitCode = run(source, m_picture, &error, ids);
    if (says.isEmpty()) {
        QVERIFY2(exitCode == 0, qPrintable(error));
        TQDataPreset preset;
        QVERIFY(preset.reloadPresetFromFile(output()));
        // Compares counts, so it shows that no value was lost or added but not that each has the
        // right id; soundSource() and familyIdList() compare ids and values.
        QCOMPARE(preset.getDataMap()->size(), QJsonDocument::fromJson(values).object().size());
        return;
    }
    QCOMPARE(exitCode, 1);
    // Each listed part has to occur in the one message, in any order.
    for (const QString &part : qAsConst(says))
        QVERIFY2(error.contains(part), qPrintable(part + QLatin1String(" in: ") + error));
    QVERIFY(!QFile::exists(output()));
}

void TestTarvoPresetc::catalogueLimits_data()
{
    QTest::addColumn<QByteArray>("values");
    // Empty: the preset is built; else what the message must say.
    QTest::addColumn<QStringList>("says");
    // Several values sit on the edge of their limit: 1000 for a servo ratio, 50 for the rate and
    // 120 for the hover pitch. The 0 of SwashScale_3 lies outside 500 to 1000 and is accepted
    // because it means off.
    QTest::newRow("as the controller means them")
        << QByteArray(R"({"RudderDir": -1, "SwashReverse_3": 1, "RotorRotationDir": -1,
            "SwashScale_0": 1000, "SwashScale_3": 0, "GovRampupSlow": 0, "SwashFrequency": 50,
            "AttitudeHoverPitch": 120, "TailAsymmetry": -100})")
        << QStringList{};
    // The full wording from file name to reason, which fixes the order of the message's parts; the
    // other rows check fragments of it.
    QTest::newRow("rudder direction 0")
        << QByteArray(R"({"RudderDir": 0})")
        << QStringList{"source.json: \"RudderDir\" (1313) is 0: no direction (1 or -1)"};
    QTest::newRow("CH7 direction 0") << QByteArray(R"({"SwashReverse_3": 0})")
                                     << QStringList{"\"SwashReverse_3\" (1113) is 0"};
    QTest::newRow("rotor rotation 2") << QByteArray(R"({"RotorRotationDir": 2})")
                                      << QStringList{"\"RotorRotationDir\" (1002) is 2"};
    // 100 falls in the gap between 0 and 500, so the message has to name both the single value and
    // the range.
    QTest::newRow("a tenth of the servo's travel")
        << QByteArray(R"({"SwashScale_0": 100})")
        << QStringList{"\"SwashScale_0\" (1180) is 100", "neither 0 (off) nor within 500 to 1000"};
    QTest::newRow("more than the servo's travel") << QByteArray(R"({"SwashScale_2": 1001})")
                                                  << QStringList{"\"SwashScale_2\" (1182) is 1001"};
    // The limit has a gap: 20 is refused although the first row has 0 accepted for the same
    // parameter.
    QTest::newRow("slow ramp below the governor page's")
        << QByteArray(R"({"GovRampupSlow": 20})")
        << QStringList{"\"GovRampupSlow\" (3020) is 20"};
    QTest::newRow("hover pitch in degrees") << QByteArray(R"({"AttitudeHoverPitch": 3})")
                                            << QStringList{"\"AttitudeHoverPitch\" (10410) is 3"};
    QTest::newRow("above the wizard's rate")
        << QByteArray(R"({"SwashFrequency": 334})")
        << QStringList{"\"SwashFrequency\" (1100) is 334", "outside 50 to 333"};
    // 65535 still fits 16 bits, so it gets past the check that faultySource() covers and has to be
    // caught by the parameter's own limit.
    QTest::newRow("16 bits but no pitch boost")
        << QByteArray(R"({"ThrustStickSpeed": 65535})")
        << QStringList{"\"ThrustStickSpeed\" (10821) is 65535"};
    QTest::newRow("every fault told")
        << QByteArray(R"({"CollectiveDir": 0, "SwashScale_1": 100, "TailGain": 101})")
        << QStringList{"\"CollectiveDir\" (1310) is 0", "\"SwashScale_1\" (1181) is 100",
                       "\"TailGain\" (10100) is 101"};
}

// Without a family's list every value is held to the catalogue's limit of
// its id: a value the controller does not mean stops the build with the
// source, the parameter, its id and the value.
void TestTarvoPresetc::catalogueLimits()
{
    QFETCH(QByteArray, values);
    QFETCH(QStringList, says);
    const QByteArray source = R"({"name": "Catalogue heli", "values": )" + values + "}";
    QString error;
    const int exitCode = run(source, m_picture, &error);
    if (says.isEmpty()) {
        QVERIFY2(exitCode == 0, qPrintable(error));
        TQDataPreset preset;
        QVERIFY(preset.reloadPresetFromFile(output()));
        QCOMPARE(preset.getDataMap()->size(), QJsonDocument::fromJson(values).object().size());
        return;
    }
    QCOMPARE(exitCode, 1);
    for (const QString &part : qAsConst(says))
        QVERIFY2(error.contains(part), qPrintable(part + QLatin1String(" in: ") + error));
    QVERIFY(!QFile::exists(output()));
}

void TestTarvoPresetc::builtInPresets_data()
{
    QTest::addColumn<QString>("path");
    int files = 0;
    const QList<QPair<QString, QString>> families{{"Tarvo", TARVO_PRESETS},
                                                  {"Brenic", BRENIC_PRESETS}};
    for (const auto &family : families) {
        const QDir dir(family.second);
        // Sorting by name keeps the rows in the same order on each machine.
        const QStringList sources = dir.entryList({QStringLiteral("*.json")}, QDir::Files,
                                                  QDir::Name);
        for (const QString &source : sources) {
            // The family goes in front so that files of the same name in both directories give
            // different row names.
            QTest::newRow(qPrintable(family.first + QLatin1Char(' ') + source))
                << dir.filePath(source);
            ++files;
        }
    }
    // Six presets of each family's.
    if (files != 12)
        QTest::newRow("missing sources") << QString();
}

// Each family's built-in preset source, as the build builds it, passes the
// check; the same source with a direction of 0 and a servo ratio of a tenth
// stops the build, which names the file, the parameters, their ids and
// values.
void TestTarvoPresetc::builtInPresets()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray source = file.readAll();
    const QJsonObject root = QJsonDocument::fromJson(source).object();
    const QString fileName = QFileInfo(path).fileName();
    QString error;
    // The source is copied into the temporary directory under its own name, so the preset's
    // original file is not touched and messages carry the name a build would show.
    QVERIFY2(run(source, m_picture, &error, QString(), fileName) == 0, qPrintable(error));
    TQDataPreset preset;
    QVERIFY(preset.reloadPresetFromFile(output()));
    QCOMPARE(preset.getDataMap()->size(), root.value(QLatin1String("values")).toObject().size());

    QJsonObject values = root.value(QLatin1String("values")).toObject();
    // insert() replaces the value if the preset has one and adds it otherwise, so the fault is
    // there whatever the preset sets.
    values.insert(QStringLiteral("CollectiveDir"), 0);
    values.insert(QStringLiteral("SwashScale_1"), 100);
    // A copy with its own values object; name, description and the rest stay as they were, so the
    // two inserted values are the only difference in content.
    QJsonObject bad = root;
    bad.insert(QStringLiteral("values"), values);
    // This run deletes the preset loaded above, which is why the sound source is checked
    // completely first.
    QCOMPARE(run(QJsonDocument(bad).toJson(), m_picture, &error, QString(), fileName), 1);
    // Both faults have to be reported in one run, each directly after the file name and a colon.
    for (const QString &part : {QStringLiteral("\"CollectiveDir\" (1310) is 0"),
                                QStringLiteral("\"SwashScale_1\" (1181) is 100")})
        QVERIFY2(error.contains(fileName + QStringLiteral(": ") + part), qPrintable(error));
    QVERIFY(!QFile::exists(output()));
}

VELKOR_TEST_MAIN(TestTarvoPresetc)
#include "tst_tarvopresetc.moc"
