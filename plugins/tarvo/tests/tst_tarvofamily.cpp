/*
 * Checks the plain values of TarvoFamily and how it turns feature words and context names into
 * texts. One test compares constants, a table-driven one runs words through four spellings, and
 * the last two give a copy of the record another prefix to see which context a lookup really uses.
 * An installed translator acts on the whole application, so the tests that install one remove it
 * again at their end.
 */
#include <Tarvo/tarvofamily.h>
#include <Tarvo/tarvoprotocol.h>

#include <QCoreApplication>
#include <QTranslator>

#include <velkortest.h>

using namespace TarvoProtocol;

namespace {

// A translator that answers only in one context, so a test sees in which
// context a text was looked up.
class ContextTranslator : public QTranslator
{
public:
    explicit ContextTranslator(const QByteArray &context)
        : m_context(context)
    {
    }
    // Nothing is loaded here, so the base class would call itself empty, and installTranslator()
    // would then return false and send no LanguageChange event.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // The brackets tell a translated text from its source. A null string means no translation,
        // so the lookup falls back to the source text.
        return m_context == context ? QStringLiteral("<%1>").arg(QLatin1String(source))
                                    : QString();
    }

private:
    QByteArray m_context;
};

} // namespace

// The family record the shared Tarvo classes read, and the one function
// that turns a feature word into its text.
class TestTarvoFamily : public QObject
{
    Q_OBJECT
private slots:
    void tarvoValues()
    {
        const TarvoFamily &tarvo = TarvoFamily::tarvo();
        QCOMPARE(tarvo.deviceType, 2);
        QCOMPARE(tarvo.newerDeviceType, 3);
        QCOMPARE(tarvo.hardwareCode, quint16(2));
        QCOMPARE(tarvo.deviceName, QStringLiteral("Tarvo"));
        QCOMPARE(tarvo.hardwareText(false), QStringLiteral("TARVO"));
        QCOMPARE(tarvo.hardwareText(true), QStringLiteral("TARVO HD"));
        QCOMPARE(tarvo.onlineDeviceType, 4);
        QCOMPARE(tarvo.restorePointProfile, 3);
        QCOMPARE(tarvo.productKey(true), QStringLiteral("TarvoPRO"));
        QCOMPARE(tarvo.productKey(false), QStringLiteral("TarvoBASIC"));
        QCOMPARE(tarvo.updateTarget, 2);
        QCOMPARE(tarvo.picture(QStringLiteral("mid/update.png")),
                 QStringLiteral(":/Tarvo/Resources/png/mid/update.png"));
        QCOMPARE(tarvo.resource(QStringLiteral("helipresets/")),
                 QStringLiteral(":/Tarvo/Resources/helipresets/"));
    }

    void featureTexts_data()
    {
        // An index into the array in featureTexts(), so it must stay within 0 to 3.
        QTest::addColumn<int>("spelling");
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("text");
        // 0: the base class, 1: the 5.x classes, 2: demo 5.1, 3: demo 5.3+.
        QTest::newRow("base, governor and beta") << 0 << 0x0802 << "Governor, Beta";
        // With all bits set the base spelling still names neither telemetry nor tail motor, which
        // the 5.x spelling reads from 0x0001 and 0x0008.
        QTest::newRow("base, all")
            << 0 << 0xFFFF << "Governor, Rescue, Banks, SRXL ZR6020 Only, Beta";
        // The bits 0x0007 together become the one text PRO-Edition, and 0x0008 adds Tailmotor. The
        // next row lacks 0x0001, so its two features are named singly.
        QTest::newRow("5.x, pro and tail motor") << 1 << 0x000F << "PRO-Edition, Tailmotor";
        QTest::newRow("5.x, governor and rescue") << 1 << 0x0006 << "Gov, Rescue/Banks";
        QTest::newRow("5.x, telemetry and beta") << 1 << 0x0801 << "Telemetry, Beta";
        QTest::newRow("5.x, nothing") << 1 << 0x0000 << "";
        // The demo spellings have no text for the governor bit: 0x0002 alone gives an empty
        // string, and 0x0007 further down lists no governor.
        QTest::newRow("demo 5.1, governor only") << 2 << 0x0002 << "";
        QTest::newRow("demo 5.1, rescue")
            << 2 << 0x0804 << "ZezeduzoRaverov (Rescue bailout), Bank switching, Beta";
        QTest::newRow("demo 5.4") << 3 << 0x0007 << "Rescue, Bankswitch, Telemetry";
        QTest::newRow("demo 5.8") << 3 << 0x000F << "Rescue, Bankswitch, Telemetry, Tailmotor";
    }

    void featureTexts()
    {
        QFETCH(int, spelling);
        QFETCH(int, word);
        const FeatureSpelling spellings[] = {BaseFeatures, FirmwareFeatures, Demo51Features,
                                             Demo53Features};
        QTEST(TarvoFamily::tarvo().featureText(quint16(word), spellings[spelling]), "text");
    }

    // A family built on the Tarvo classes translates their texts in its
    // own contexts: renamed classes by its table, others by its prefix.
    void contexts_data()
    {
        QTest::addColumn<QByteArray>("shared");
        QTest::addColumn<QByteArray>("tarvo");
        QTest::addColumn<QByteArray>("brenic");
        // Only the table entry made in contexts() can give this name, as more than the prefix
        // differs.
        QTest::newRow("renamed") << QByteArray("TarvoFblv50_TarvoOverview")
                                 << QByteArray("TarvoFblv50_TarvoOverview")
                                 << QByteArray("Brenicv50Overview");
        QTest::newRow("by prefix") << QByteArray("TarvoFblv50App") << QByteArray("TarvoFblv50App")
                                   << QByteArray("BrenicFblv50App");
        // A name that does not start with Tarvo passes through both families unchanged.
        QTest::newRow("own class") << QByteArray("Brenicv54App") << QByteArray("Brenicv54App")
                                   << QByteArray("Brenicv54App");
    }

    void contexts()
    {
        QFETCH(QByteArray, shared);
        QFETCH(QByteArray, brenic);
        // A copy, so the changes below leave the shared record as the next check expects it.
        TarvoFamily family = TarvoFamily::tarvo();
        family.contextPrefix = "Brenic";
        family.contexts.insert("TarvoFblv50_TarvoOverview", "Brenicv50Overview");
        QTEST(TarvoFamily::tarvo().context(shared.constData()), "tarvo");
        QCOMPARE(family.context(shared.constData()), brenic);

        ContextTranslator translator(brenic);
        QCoreApplication::installTranslator(&translator);
        // The translator knows only the mapped context, so a lookup under the shared name would
        // give plain Powerup.
        QCOMPARE(family.translate(shared.constData(), "Powerup"), QStringLiteral("<Powerup>"));
        QCoreApplication::removeTranslator(&translator);
    }

    // A family's spelling is translated in its context, mapped like a
    // class name.
    void featureTextsTranslateInTheFamilysContext()
    {
        TarvoFamily brenic = TarvoFamily::tarvo();
        brenic.contextPrefix = "Brenic";
        ContextTranslator translator("BrenicFblv50App");
        QCoreApplication::installTranslator(&translator);
        // 0x0003 holds two features. Each is translated by itself and the separator is not, hence
        // two pairs of brackets.
        QCOMPARE(brenic.featureText(0x0003, FirmwareFeatures),
                 QStringLiteral("<Gov>, <Telemetry>"));
        // With the same translator installed, the unchanged family looks in its own context and
        // gets the source texts.
        QCOMPARE(TarvoFamily::tarvo().featureText(0x0003, FirmwareFeatures),
                 QStringLiteral("Gov, Telemetry"));
        QCoreApplication::removeTranslator(&translator);
    }
};

VELKOR_TEST_CORE_MAIN(TestTarvoFamily)
#include "tst_tarvofamily.moc"
