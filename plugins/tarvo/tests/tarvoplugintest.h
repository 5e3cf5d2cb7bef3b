#pragma once

#include <tarvosimulator.h>
#include <tarvotestbench.h>

#include <Velkor/velkorplugin.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <memory>

class VelkorDevice;

// The one test body of the plugins of the families that speak the Tarvo
// protocol (Tarvo, Brenic, Fennic, ZR5410TQ): their discovery on a
// pseudo-terminal through the real port, the class chosen by firmware, the
// bootloader probe and recovery, the demo device, and everything a plugin
// must not take for one of its devices. A family's test derives from
// TarvoPluginTestFor<its plugin, its simulated controller> (below), gives
// its record and the rows of the tables, typed in from the family's
// description, and adds the tests only its family has.
//
// A table's rows are the family's own slot <test>_data(), which first
// calls the columns helper named beside the test:
//
//     void classForVersion_data()
//     {
//         versionColumns();
//         QTest::newRow("5.4.9") << 5 << 4 << 9 << "Brenicv54App" << false;
//     }
//
// The tables whose rows are the same for every family have theirs here.
class TarvoPluginTest : public QObject
{
    Q_OBJECT
public:
    // What a family's plugin is and makes, typed in from its description.
    // An empty text is one the description leaves open, and is not
    // compared.
    struct Family
    {
        // The plugin's base values and the name of its catalogue.
        struct Values
        {
            QString key;
            QString description;
            QString translationsPath;
            QString catalogue;
        } plugin;
        // Every device found on a port: its name, the class the simulated
        // controller opens as with its own firmware, the title of its
        // first page, and its start page's class (empty where it differs
        // by line).
        struct Found
        {
            QString name;
            QString standardClass;
            QString startTitle;
            QString startPage;
        } found;
        // A controller waiting in its bootloader: byte 2 of its answer, and
        // the class, hardware text and start page it opens with.
        struct Recovery
        {
            quint8 hardwareByte;
            QString cls;
            QString hardware;
            QString startPage;
        } recovery;
        // The demo device: its class, start page, properties and number
        // of pages (0: not compared).
        struct Demo
        {
            QString cls;
            QString startPage;
            QString firmware;
            QString hardware;
            QString serial;
            int features;
            QString featureString;
            int pageCount;
        } demo;
    };

protected:
    explicit TarvoPluginTest(const Family &family);

    // A new plugin of the family, and a new simulated controller of it.
    virtual std::unique_ptr<VelkorPlugin> makePlugin() const = 0;
    virtual std::unique_ptr<TarvoSimulator> makeController() const = 0;

    // The columns of the family's tables:
    // classForVersion_data: major, minor, patch, the class and whether the
    // device opens for its update only.
    static void versionColumns();
    // recognition_data: major, minor, patch, the class (empty: no device of
    // this family), update only, then the hardware word, the device type, its
    // hardware text (empty: not compared), the number of its pages (0: not
    // compared) and the titles of its pages after the first (empty: not
    // compared).
    static void recognitionColumns();
    // otherHardwareIsLeftAlone_data: a hardware word of another family.
    static void otherHardwareColumns();
    // bootloaderAnswerChecked_data: byte 2 of a bootloader answer, and
    // whether its check pair is broken.
    static void badBootloaderColumns();

    // The family's plugin factory gives the one plugin of the process.
    template <class Factory, class Plugin>
    static void checkFactory()
    {
        Factory first;
        Factory second;
        VelkorPlugin *made = first.create();
        QVERIFY(made);
        QCOMPARE(first.create(), made);
        QCOMPARE(second.create(), made);
        QVERIFY(qobject_cast<Plugin *>(made));
    }

    static QString className(const QObject *object);
    // The titles of the device's pages, in the order of its page list.
    static QStringList pageTitles(VelkorDevice *device);

    // A simulated controller of the family behind a real port, the port
    // listed by a test orchestrator and a plugin of the family registered
    // with it.
    struct Bench
    {
        explicit Bench(const TarvoPluginTest &test);
        ~Bench();
        Bench(const Bench &) = delete;
        Bench &operator=(const Bench &) = delete;
        // The device the plugin's discovery reports, or null.
        VelkorDevice *discover();

        std::unique_ptr<TarvoSimulator> device;
        std::unique_ptr<TQCOMPort> port;
        std::unique_ptr<TestOrchestrator> orchestrator;
        std::unique_ptr<VelkorPlugin> plugin;
    };

    const Family &family() const;

private slots:
    void initTestCase();

    void construction();
    void catalogueFiles();

    void classForVersion();
    void recognition();
    void otherHardwareIsLeftAlone();
    void badIdentification_data();
    void badIdentification();
    void garbageAroundTheAnswerIsSkipped_data();
    void garbageAroundTheAnswerIsSkipped();

    void silentPortIsDropped();
    void twoPortsOneSilent();
    void bootloaderDeviceOpensInRecovery();
    void bootloaderAnswerChecked();
    void deviceWithoutItsPortIsDropped_data();
    void deviceWithoutItsPortIsDropped();
    void emptyPortListFinishesAtOnce();

    void demoRun();

private:
    Family m_family;
};

// The shared body for the plugin Plugin and the simulated controller
// Controller of one family.
template <class Plugin, class Controller>
class TarvoPluginTestFor : public TarvoPluginTest
{
protected:
    using TarvoPluginTest::TarvoPluginTest;

    std::unique_ptr<VelkorPlugin> makePlugin() const override
    {
        return std::make_unique<Plugin>();
    }
    std::unique_ptr<TarvoSimulator> makeController() const override
    {
        return std::make_unique<Controller>();
    }
};
