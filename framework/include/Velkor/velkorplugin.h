#pragma once

#include <Velkor/velkor_global.h>
#include <Velkor/velkordemomodes.h>
#include <Velkor/velkorportprobe.h>

#include <QIcon>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtPlugin>

#include <functional>

class QLocale;
class QTranslator;
class TQDataValidator;
class TQSerialCueEntry;
class TQSerialPort;
class VelkorDevice;
class VelkorOrchestrator;

// Base of every device plugin. The main program gives it the orchestrator,
// loads its translators and calls discoverDevices() when it is its turn.
//
// Device properties live in the settings store ("dorvane"/"VelkorM") under
// <device class key>/<serial>/<property>.
//
// Discovery: a family's plugin gives its probes, its validator and its
// recogniser once (setDiscovery) and calls probeFreePorts() from its
// discoverDevices(); the shared probing (VelkorPortProbe) does the rest. Its
// recogniser hands a device it made to adoptDevice(); a demo device goes to
// reportDemoDevice(). The probes' answers and the devices found cross
// threads: every plugin registers their types (const TQSerialCueEntry *,
// VelkorDevice *) for queued signals when it is made.
//
// Traits: what the program and the update page ask of a family. Each
// plugin gives its family's once, at construction; nobody else keeps a
// table of families.
class VELKOR_EXPORT VelkorPlugin : public QObject
{
    Q_OBJECT
public:
    // The framework's own catalogue, loaded for every plugin.
    static const char *const FrameworkCatalogue; // "velkorplugin"

    struct Traits
    {
        // The device type (VelkorDevice::DeviceType) the plugin serves,
        // and a further type its devices may report that counts as this
        // one where a stored last device is looked up (0: none).
        int deviceType = 0;
        int reportedAlso = 0;
        // The program's demo mode (VelkorDemoModes::DEMOMODE) whose connect
        // runs this plugin alone (DemoOff: none).
        int demoMode = VelkorDemoModes::DemoOff;
        // The adapter plugin runs before the device plugins of a normal
        // connect and is left out when the adapter passes the line
        // through; the device plugins run by ascending connect place
        // (0: not in a normal connect).
        bool adapter = false;
        int connectPlace = 0;
        // The online device type (dvn::DeviceType) the family's update
        // pages give, the features the page offers for it and the kinds
        // of data it asks for (dvn::DataType flags; 0: the panel's own).
        int onlineDeviceType = 0;
        uint onlineFeatures = 0;
        int onlineDataTypes = 0;
        // The device type, of those above, whose devices the program shows
        // in its second edition of the device window (0: none).
        int secondWindowType = 0;
    };

    VelkorPlugin(const QString &key, const QIcon &icon, const QString &description,
                 const QString &notice, const QString &translationsPath,
                 QObject *parent = nullptr);
    VelkorPlugin(const QString &key, const QIcon &icon, const QString &description,
                 const QString &notice, const QString &translationsPath, const Traits &traits,
                 QObject *parent = nullptr);
    ~VelkorPlugin() override;

    // What a family's answer to a probe makes: the device for the answer
    // to the probe of kind in data on port, or null when the answer is not
    // one of the family's.
    using DeviceRecogniser =
        std::function<VelkorDevice *(TQSerialPort *port, int kind, const QByteArray &data)>;

    const Traits &traits() const;

    // The device class key.
    QString name() const;
    QIcon icon() const;
    QString description() const;
    QString notice() const;
    QString translationsPath() const;
    QMap<QString, QTranslator *> translators() const;

    VelkorOrchestrator *orchestrator() const;
    void setOrchestrator(VelkorOrchestrator *orchestrator);

    // Registers a translator for catalogue name unless one exists already.
    // Nothing is loaded here.
    void addTranslator(const QString &name);
    // Reloads every translator for locale: the catalogue from the plugin's
    // translations path, else the framework's catalogue from the resources;
    // a translator is installed in the application when either load worked.
    void loadTranslators(const QLocale &locale);

    QStringList loadDeviceProperties(const QString &serial, QObject *device);
    void storeDeviceProperty(const QString &serial, const QString &key, const QVariant &value);

    // The ports on which a probe of this plugin is outstanding.
    QList<TQSerialPort *> probedPorts() const;

public slots:
    virtual void discoverDevices(bool DemoActive) = 0;
    void discoverDevices();
    // A probed port's answer and failure (the sender is the port).
    void transmissionComplete(QByteArray data, const TQSerialCueEntry *entry);
    void transmissionFailure(const TQSerialCueEntry *entry, QString errorString);

signals:
    void deviceLocked(QString uuid);
    void deviceDiscovered(VelkorDevice *device);
    void deviceLost(VelkorDevice *device);

protected:
    // The family's discovery: probes (the first, then its fallbacks), the
    // validator that judges their answers in the ports' threads, and the
    // recogniser of each answer.
    void setDiscovery(const QList<VelkorProbe> &probes, TQDataValidator *validator,
                      const VelkorPortProbe::Recogniser &recogniser);
    // The same for a family whose every answer ends the port's probe: the
    // device recognise makes of it is adopted (adoptDevice), and the port
    // leaves the probe with or without one.
    void setDiscovery(const QList<VelkorProbe> &probes, TQDataValidator *validator,
                      const DeviceRecogniser &recognise);
    // Probes the orchestrator's free ports; without any, reports the
    // plugin finished at once.
    void probeFreePorts();
    // Probes these of the orchestrator's ports (a family that speaks only
    // on some kinds of port picks them); without any, reports the plugin
    // finished at once.
    void probePorts(const QList<TQSerialPort *> &ports);
    // A device made for a probed port: it is connected and reported
    // discovered, and reported lost and deleted when it becomes
    // Disconnected; one whose connect() fails (its port is held by another
    // owner) is deleted unreported.
    void adoptDevice(VelkorDevice *device);
    // The demo device: reported lost (not deleted) when it reports
    // Disconnected, and reported discovered; it is not connected.
    void reportDemoDevice(VelkorDevice *device);
    // A discovery run as discoverDevices() is asked for one: with demo,
    // the device makeDemo() gives is reported; otherwise the free ports are
    // probed. Nothing happens without an orchestrator.
    template <class MakeDemo>
    void discover(bool demo, MakeDemo makeDemo)
    {
        if (!orchestrator())
            return;
        if (demo)
            reportDemoDevice(makeDemo());
        else
            probeFreePorts();
    }

private:
    Q_DISABLE_COPY(VelkorPlugin)
    // Connects device and reports it discovered (and lost once it is
    // Disconnected); deletes it unreported when it cannot claim its port.
    void connectAndAnnounce(VelkorDevice *device);
    VelkorPortProbe m_probe;
    Traits m_traits;
    VelkorOrchestrator *m_orchestrator = nullptr;
    QString m_key;
    QIcon m_icon;
    QString m_description;
    QString m_notice;
    QString m_translationsPath;
    QMap<QString, QTranslator *> m_translators;
};

#define VelkorPluginFactory_iid "com.dorvane.velkor.VelkorPluginFactoryInterface"

// Each plugin deliverable derives a factory whose create() returns the one
// plugin object of the process.
class VELKOR_EXPORT VelkorPluginFactory : public QObject
{
    Q_OBJECT
public:
    explicit VelkorPluginFactory(QObject *parent = nullptr);
    ~VelkorPluginFactory() override;

    virtual VelkorPlugin *create() = 0;
};

Q_DECLARE_INTERFACE(VelkorPluginFactory, VelkorPluginFactory_iid)
