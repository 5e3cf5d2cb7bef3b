/*
 * Checks a plugin base class through small subclasses: what it holds after construction, how a
 * factory exposes it, how device properties are stored and read back, and how translators find
 * their catalogues. The plugin's name leads the storage path, name/serial/property, and loading
 * copies the stored entries onto a QObject as dynamic properties. Translators are registered by
 * name first and filled later by loadTranslators, so that call must come before translated text is
 * expected. Tests that store properties share one store, so they keep to different names or
 * serials, or compare with its earlier state.
 */
#include <Velkor/velkorplugin.h>

#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <velkortest.h>

namespace {

class FamilyPlugin : public VelkorPlugin
{
public:
    explicit FamilyPlugin(const QString &key, const QString &path = QString())
        : VelkorPlugin(key, QIcon(), QStringLiteral("Velkor Test Plugin"),
                       QStringLiteral("(c) dorvane"), path)
    {
        addTranslator(QStringLiteral("family"));
    }
    using VelkorPlugin::discoverDevices;
    // Overriding one overload hides the base's others of the same name, so the using line above is
    // what lets a test call discoverDevices() without an argument.
    void discoverDevices(bool DemoActive) override { lastDemo = DemoActive; ++calls; }
    // Starts as true, so the test without an argument passes only if the base really hands over
    // false.
    bool lastDemo = true;
    int calls = 0;
};

// A plugin that describes its family.
class DescribedPlugin : public VelkorPlugin
{
public:
    DescribedPlugin(const Traits &traits, QObject *parent)
        : VelkorPlugin(QStringLiteral("DESCRIBED"), QIcon(), QStringLiteral("Velkor Test Plugin"),
                       QStringLiteral("(c) dorvane"), QStringLiteral(":/nowhere"), traits, parent)
    {
    }
    void discoverDevices(bool) override {}
};

// Q_INTERFACES is what lets qobject_cast find VelkorPluginFactory from a plain QObject pointer;
// inheriting from it is not enough.
class FamilyPluginFactory : public VelkorPluginFactory
{
    Q_OBJECT
    Q_INTERFACES(VelkorPluginFactory)
public:
    VelkorPlugin *create() override
    {
        // Built on the first call and shared by later ones, so callers get the same pointer each
        // time and must not delete it.
        static FamilyPlugin plugin(QStringLiteral("FAMILY"));
        return &plugin;
    }
};

} // namespace

class TestVelkorPlugin : public QObject
{
    Q_OBJECT
private slots:
    void constructorStoresValues()
    {
        FamilyPlugin plugin(QStringLiteral("TARVO"), QStringLiteral(":/nowhere"));
        QCOMPARE(plugin.name(), QStringLiteral("TARVO"));
        QCOMPARE(plugin.description(), QStringLiteral("Velkor Test Plugin"));
        QCOMPARE(plugin.notice(), QStringLiteral("(c) dorvane"));
        QCOMPARE(plugin.translationsPath(), QStringLiteral(":/nowhere"));
        QCOMPARE(plugin.orchestrator(), nullptr);
        // "family" comes from the subclass constructor and "velkorplugin" from the base. Each
        // translator has the plugin as its parent, so Qt deletes it together with the plugin.
        const auto translators = plugin.translators();
        QCOMPARE(translators.keys(), QStringList({QStringLiteral("family"), QStringLiteral("velkorplugin")}));
        for (QTranslator *translator : translators)
            QCOMPARE(translator->parent(), &plugin);
    }

    void pluginDescribesItsFamily()
    {
        VelkorPlugin::Traits traits;
        traits.deviceType = 2;
        traits.reportedAlso = 3;
        traits.demoMode = 2;
        traits.adapter = false;
        traits.connectPlace = 2;
        traits.onlineDeviceType = 4;
        traits.onlineFeatures = 15;
        traits.onlineDataTypes = 1;
        traits.secondWindowType = 3;
        // Deletes the plugin allocated below when the test returns, also when a failed QCOMPARE
        // returns early.
        QObject owner;
        auto *plugin = new DescribedPlugin(traits, &owner);
        QCOMPARE(plugin->parent(), &owner);
        QCOMPARE(plugin->name(), QStringLiteral("DESCRIBED"));
        QCOMPARE(plugin->translationsPath(), QStringLiteral(":/nowhere"));
        QCOMPARE(plugin->traits().deviceType, 2);
        QCOMPARE(plugin->traits().reportedAlso, 3);
        QCOMPARE(plugin->traits().demoMode, 2);
        QCOMPARE(plugin->traits().adapter, false);
        QCOMPARE(plugin->traits().connectPlace, 2);
        QCOMPARE(plugin->traits().onlineDeviceType, 4);
        QCOMPARE(plugin->traits().onlineFeatures, 15u);
        QCOMPARE(plugin->traits().onlineDataTypes, 1);
        QCOMPARE(plugin->traits().secondWindowType, 3);

        // A plugin made without traits describes nothing: no demo mode, no
        // place in a connect, no features.
        FamilyPlugin plain(QStringLiteral("PLAIN"));
        QCOMPARE(plain.traits().deviceType, 0);
        QCOMPARE(plain.traits().reportedAlso, 0);
        QCOMPARE(plain.traits().demoMode, 0);
        QCOMPARE(plain.traits().adapter, false);
        QCOMPARE(plain.traits().connectPlace, 0);
        QCOMPARE(plain.traits().onlineDeviceType, 0);
        QCOMPARE(plain.traits().onlineFeatures, 0u);
        QCOMPARE(plain.traits().onlineDataTypes, 0);
        QCOMPARE(plain.traits().secondWindowType, 0);
    }

    void factoryAnswersTheInterface()
    {
        FamilyPluginFactory factory;
        QObject *object = &factory;
        // A nonnull answer means the interface id is known to the object's metadata; the cast
        // below relies on the same lookup.
        QVERIFY(object->qt_metacast(VelkorPluginFactory_iid));
        QCOMPARE(qobject_cast<VelkorPluginFactory *>(object), &factory);
        // The id is spelled out so that a change to the macro shows up here: qobject_cast matches
        // interfaces by this string, and a plugin built with another one would no longer be
        // recognised.
        QCOMPARE(QByteArray(VelkorPluginFactory_iid),
                 QByteArray("com.dorvane.velkor.VelkorPluginFactoryInterface"));
        VelkorPlugin *plugin = factory.create();
        QCOMPARE(factory.create(), plugin);
        QCOMPARE(plugin->name(), QStringLiteral("FAMILY"));
    }

    void addTranslatorKeepsExisting()
    {
        FamilyPlugin plugin(QStringLiteral("TARVO"));
        // Kept to compare by pointer: adding a name twice must leave the first translator in
        // place, not swap in a new one. The size stays 2, "family" and "velkorplugin".
        QTranslator *before = plugin.translators().value(QStringLiteral("velkorplugin"));
        plugin.addTranslator(QStringLiteral("velkorplugin"));
        QCOMPARE(plugin.translators().size(), 2);
        QCOMPARE(plugin.translators().value(QStringLiteral("velkorplugin")), before);
    }

    void discoverWithoutArgumentIsNotDemo()
    {
        FamilyPlugin plugin(QStringLiteral("TARVO"));
        plugin.discoverDevices();
        QCOMPARE(plugin.calls, 1);
        QVERIFY(!plugin.lastDemo);
    }

    void storedPropertyReachesTheStoreAtOnce()
    {
        FamilyPlugin plugin(QStringLiteral("TARVO"));
        plugin.storeDeviceProperty(QStringLiteral("00AA11BB22CC33DD44EE55FF"),
                                   QStringLiteral("deviceName"), QStringLiteral("Trainer"));
        // A second QSettings on the same store, with no sync in between: the value must already be
        // visible to others when storeDeviceProperty returns.
        QSettings store(QStringLiteral("dorvane"), QStringLiteral("VelkorM"));
        QCOMPARE(store.value(QStringLiteral("TARVO/00AA11BB22CC33DD44EE55FF/deviceName")),
                 QVariant(QStringLiteral("Trainer")));

        QObject device;
        // The result names the properties that were set on the object. The whole list is compared,
        // so another property stored under this serial would fail the test.
        const QStringList keys = plugin.loadDeviceProperties(QStringLiteral("00AA11BB22CC33DD44EE55FF"), &device);
        QCOMPARE(keys, QStringList({QStringLiteral("deviceName")}));
        QCOMPARE(device.property("deviceName"), QVariant(QStringLiteral("Trainer")));
    }

    void familiesKeepEqualSerialsApart()
    {
        FamilyPlugin tarvo(QStringLiteral("TARVO"));
        FamilyPlugin brenic(QStringLiteral("BRENIC"));
        // The serial and the property name are the same for both plugins, so only the plugin name
        // in the path, TARVO/... against BRENIC/..., keeps red and blue apart.
        const QString serial = QStringLiteral("0102030405060708090A0B0C");
        tarvo.storeDeviceProperty(serial, QStringLiteral("colour"), QStringLiteral("red"));
        brenic.storeDeviceProperty(serial, QStringLiteral("colour"), QStringLiteral("blue"));
        QObject a, b;
        tarvo.loadDeviceProperties(serial, &a);
        brenic.loadDeviceProperties(serial, &b);
        QCOMPARE(a.property("colour").toString(), QStringLiteral("red"));
        QCOMPARE(b.property("colour").toString(), QStringLiteral("blue"));
    }

    void unknownSerialLoadsNothing()
    {
        FamilyPlugin plugin(QStringLiteral("TARVO"));
        QObject device;
        QVERIFY(plugin.loadDeviceProperties(QStringLiteral("FFFF"), &device).isEmpty());
        QVERIFY(device.dynamicPropertyNames().isEmpty());
    }

    // QSettings splits keys into groups at slashes, and on Windows treats a backslash alike. A
    // serial or key containing one would therefore add levels to the name/serial/property path, so
    // storing must refuse it rather than file it elsewhere.
    void serialCannotEscapeItsGroup_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("key");
        QTest::newRow("slash in serial") << "../BRENIC/0102" << "colour";
        QTest::newRow("backslash in serial") << "a\\b" << "colour";
        QTest::newRow("empty serial") << "" << "colour";
        // Here the serial is fine and the key is at fault: accepted, it would become
        // ESCAPE/0102/x/colour, one level deeper than a property belongs.
        QTest::newRow("slash in key") << "0102" << "x/colour";
    }

    void serialCannotEscapeItsGroup()
    {
        QFETCH(QString, serial);
        QFETCH(QString, key);
        FamilyPlugin plugin(QStringLiteral("ESCAPE"));
        QSettings store(QStringLiteral("dorvane"), QStringLiteral("VelkorM"));
        // Other tests write to this store too, so the check is that its keys do not change, not
        // that it is empty.
        const QStringList before = store.allKeys();
        plugin.storeDeviceProperty(serial, key, 1);
        // Brings the store object up to date before the keys are compared, so a stray write cannot
        // go unnoticed.
        store.sync();
        QCOMPARE(store.allKeys(), before);
        // Loading must find nothing either. For the bad key this holds because its valid serial,
        // 0102, never got an entry under ESCAPE.
        QObject device;
        QVERIFY(plugin.loadDeviceProperties(serial, &device).isEmpty());
    }

    void translatorsFallBackToTheFrameworkCatalogue()
    {
        // The plugin has no catalogues of its own: both translators load
        // the framework's German catalogue from the resources.
        FamilyPlugin plugin(QStringLiteral("TARVO"), QStringLiteral(":/no/such/folder"));
        plugin.loadTranslators(QLocale(QLocale::German, QLocale::Germany));
        for (QTranslator *translator : plugin.translators())
            QVERIFY(!translator->isEmpty());
        QCOMPARE(QCoreApplication::translate("VelkorViewModel", "View Name"),
                 QStringLiteral("Seitenname"));
        // With no Japanese catalogue the source text must come back, which also shows that the
        // German one loaded before no longer answers.
        plugin.loadTranslators(QLocale(QLocale::Japanese));
        QCOMPARE(QCoreApplication::translate("VelkorViewModel", "View Name"),
                 QStringLiteral("View Name"));
    }

    void noTranslationsPathLoadsNothing()
    {
        // Built without a path, unlike the test above, where a path is given but does not exist.
        // Only a given path leads to the framework's catalogue; without one the translators stay
        // registered but empty.
        FamilyPlugin plugin(QStringLiteral("TARVO"));
        plugin.loadTranslators(QLocale(QLocale::German, QLocale::Germany));
        for (QTranslator *translator : plugin.translators())
            QVERIFY(translator->isEmpty());
    }
};

// The test class has Q_OBJECT inside a .cpp file, so its moc output has to be included after the
// class, as done below.
VELKOR_TEST_MAIN(TestVelkorPlugin)
#include "tst_velkorplugin.moc"
