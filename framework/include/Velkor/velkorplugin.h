#pragma once

#include <Velkor/velkor_global.h>

#include <QIcon>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtPlugin>

class QLocale;
class QTranslator;
class VelkorDevice;
class VelkorOrchestrator;

// Base of every device plugin. The main program gives it the orchestrator,
// loads its translators and calls discoverDevices() when it is its turn.
//
// Device properties live in the settings store ("dorvane"/"VelkorM") under
// <device class key>/<serial>/<property>.
class VELKOR_EXPORT VelkorPlugin : public QObject
{
    Q_OBJECT
public:
    // The framework's own catalogue, loaded for every plugin.
    static const char *const FrameworkCatalogue; // "velkorplugin"

    VelkorPlugin(const QString &key, const QIcon &icon, const QString &description,
                 const QString &notice, const QString &translationsPath,
                 QObject *parent = nullptr);
    ~VelkorPlugin() override;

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

public slots:
    virtual void discoverDevices(bool DemoActive) = 0;
    void discoverDevices();

signals:
    void deviceLocked(QString uuid);
    void deviceDiscovered(VelkorDevice *device);
    void deviceLost(VelkorDevice *device);

private:
    Q_DISABLE_COPY(VelkorPlugin)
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
