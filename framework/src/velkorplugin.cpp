#include <Velkor/velkorplugin.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkororchestrator.h>
#include <Velkor/velkorpagehost.h>

#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <QCoreApplication>
#include <QLocale>
#include <QMetaType>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

const char *const VelkorPlugin::FrameworkCatalogue = "velkorplugin";

namespace {

// One store per process, opened under the names the main program sets.
QSettings &deviceSettings()
{
    static QSettings settings(QStringLiteral("dorvane"), QStringLiteral("VelkorM"));
    return settings;
}

// A serial becomes one group level; a separator in it must not reach
// another device's (or another family's) group.
bool isUsableSerial(const QString &serial)
{
    return !serial.isEmpty() && !serial.contains(QLatin1Char('/'))
           && !serial.contains(QLatin1Char('\\'));
}

} // namespace

VelkorPlugin::VelkorPlugin(const QString &key, const QIcon &icon, const QString &description,
                           const QString &notice, const QString &translationsPath,
                           QObject *parent)
    : QObject(parent)
    , m_probe(this)
    , m_key(key)
    , m_icon(icon)
    , m_description(description)
    , m_notice(notice)
    , m_translationsPath(translationsPath)
{
    qRegisterMetaType<const TQSerialCueEntry *>("const TQSerialCueEntry*");
    qRegisterMetaType<VelkorDevice *>("VelkorDevice*");
    addTranslator(QString::fromLatin1(FrameworkCatalogue));
}

VelkorPlugin::VelkorPlugin(const QString &key, const QIcon &icon, const QString &description,
                           const QString &notice, const QString &translationsPath,
                           const Traits &traits, QObject *parent)
    : VelkorPlugin(key, icon, description, notice, translationsPath, parent)
{
    m_traits = traits;
}

VelkorPlugin::~VelkorPlugin()
{
    // The devices go while this is still a plugin: their destructors
    // release their ports through its orchestrator. The derived plugin is
    // gone already, so its slots must not hear the devices' last signals.
    // A device also deletes its page list, another child: hence the guards.
    QList<QPointer<QObject>> owned;
    for (QObject *child : children())
        owned.append(child);
    for (const QPointer<QObject> &child : qAsConst(owned)) {
        if (child && child->inherits("VelkorDevice")) {
            QObject::disconnect(child.data(), nullptr, this, nullptr);
            delete child.data();
        }
    }
    // The translators are children and go with the plugin; the application
    // must not keep pointers to them.
    if (QCoreApplication::instance()) {
        for (QTranslator *translator : qAsConst(m_translators))
            QCoreApplication::removeTranslator(translator);
    }
}

const VelkorPlugin::Traits &VelkorPlugin::traits() const
{
    return m_traits;
}

QString VelkorPlugin::name() const
{
    return m_key;
}

QIcon VelkorPlugin::icon() const
{
    return m_icon;
}

QString VelkorPlugin::description() const
{
    return m_description;
}

QString VelkorPlugin::notice() const
{
    return m_notice;
}

QString VelkorPlugin::translationsPath() const
{
    return m_translationsPath;
}

QMap<QString, QTranslator *> VelkorPlugin::translators() const
{
    return m_translators;
}

VelkorOrchestrator *VelkorPlugin::orchestrator() const
{
    return m_orchestrator;
}

void VelkorPlugin::setOrchestrator(VelkorOrchestrator *orchestrator)
{
    m_orchestrator = orchestrator;
}

void VelkorPlugin::addTranslator(const QString &name)
{
    if (m_translators.contains(name))
        return;
    m_translators.insert(name, new QTranslator(this));
}

void VelkorPlugin::loadTranslators(const QLocale &locale)
{
    if (m_translationsPath.isEmpty())
        return;
    for (auto it = m_translators.constBegin(); it != m_translators.constEnd(); ++it) {
        QTranslator *translator = it.value();
        QCoreApplication::removeTranslator(translator);
        bool loaded = translator->load(locale, it.key(), QStringLiteral("_"), m_translationsPath);
        if (!loaded)
            loaded = translator->load(locale, QString::fromLatin1(FrameworkCatalogue),
                                      QStringLiteral("_"),
                                      QStringLiteral(":/Resources/Translations/"));
        if (loaded)
            QCoreApplication::installTranslator(translator);
    }
}

QStringList VelkorPlugin::loadDeviceProperties(const QString &serial, QObject *device)
{
    if (!device || m_key.isEmpty() || !isUsableSerial(serial))
        return QStringList();
    QSettings &settings = deviceSettings();
    settings.beginGroup(m_key);
    settings.beginGroup(serial);
    const QStringList keys = settings.childKeys();
    for (const QString &key : keys)
        device->setProperty(key.toLatin1().constData(), settings.value(key));
    settings.endGroup();
    settings.endGroup();
    return keys;
}

void VelkorPlugin::storeDeviceProperty(const QString &serial, const QString &key,
                                       const QVariant &value)
{
    if (m_key.isEmpty() || !isUsableSerial(serial) || key.isEmpty()
        || key.contains(QLatin1Char('/')) || key.contains(QLatin1Char('\\')))
        return;
    QSettings &settings = deviceSettings();
    settings.beginGroup(m_key);
    settings.beginGroup(serial);
    settings.setValue(key, value);
    settings.endGroup();
    settings.endGroup();
    settings.sync();
}

void VelkorPlugin::discoverDevices()
{
    discoverDevices(false);
}

QList<TQSerialPort *> VelkorPlugin::probedPorts() const
{
    return m_probe.ports();
}

void VelkorPlugin::transmissionComplete(QByteArray data, const TQSerialCueEntry *entry)
{
    m_probe.answered(qobject_cast<TQSerialPort *>(sender()), data, entry);
}

void VelkorPlugin::transmissionFailure(const TQSerialCueEntry *entry, QString errorString)
{
    Q_UNUSED(errorString)
    m_probe.failed(qobject_cast<TQSerialPort *>(sender()), entry);
}

void VelkorPlugin::setDiscovery(const QList<VelkorProbe> &probes, TQDataValidator *validator,
                                const VelkorPortProbe::Recogniser &recogniser)
{
    m_probe.setProbes(probes);
    m_probe.setValidator(validator);
    m_probe.setRecogniser(recogniser);
}

void VelkorPlugin::setDiscovery(const QList<VelkorProbe> &probes, TQDataValidator *validator,
                                const DeviceRecogniser &recognise)
{
    setDiscovery(probes, validator,
                 [this, recognise](TQSerialPort *port, int kind, const QByteArray &data, int) {
                     adoptDevice(recognise(port, kind, data));
                     return VelkorProbeStep::release();
                 });
}

void VelkorPlugin::probeFreePorts()
{
    if (!m_orchestrator)
        return;
    m_probe.run(m_orchestrator->listPorts());
}

void VelkorPlugin::probePorts(const QList<TQSerialPort *> &ports)
{
    if (!m_orchestrator)
        return;
    m_probe.run(ports);
}

void VelkorPlugin::adoptDevice(VelkorDevice *device)
{
    if (!device)
        return;
    // A device whose pages are made over several turns connects once they
    // exist, in a turn of its own (the window that opens for it is work
    // enough): it is connected and announced before its first answer, as
    // one that makes them at once. Its plugin's run ends after that.
    VelkorPageHost *host = device->pageHost();
    if (!host || host->isReady()) {
        connectAndAnnounce(device);
        return;
    }
    m_probe.holdFinish();
    const QPointer<VelkorDevice> found(device);
    const QPointer<VelkorPlugin> self(this);
    device->whenPagesReady([self, found] {
        if (!self) {
            // Nobody is left to announce it to.
            if (found)
                found->deleteLater();
            return;
        }
        QTimer::singleShot(0, self, [self, found] {
            if (found)
                self->connectAndAnnounce(found);
            self->m_probe.releaseFinish();
        });
    });
}

void VelkorPlugin::connectAndAnnounce(VelkorDevice *device)
{
    // A device that cannot claim its port (another owner holds it) is no
    // device of this run: nobody hears of it.
    if (!device->connect()) {
        delete device;
        return;
    }
    QObject::connect(device, &VelkorDevice::stateChanged, this,
                     [this](VelkorDevice::State state, VelkorDevice *lost) {
                         if (state != VelkorDevice::Disconnected)
                             return;
                         emit deviceLost(lost);
                         lost->deleteLater();
                     });
    emit deviceDiscovered(device);
}

void VelkorPlugin::reportDemoDevice(VelkorDevice *device)
{
    if (!device)
        return;
    QObject::connect(device, &VelkorDevice::stateChanged, this,
                     [this](VelkorDevice::State state, VelkorDevice *lost) {
                         if (state == VelkorDevice::Disconnected)
                             emit deviceLost(lost);
                     });
    emit deviceDiscovered(device);
}

VelkorPluginFactory::VelkorPluginFactory(QObject *parent)
    : QObject(parent)
{
}

VelkorPluginFactory::~VelkorPluginFactory() = default;
