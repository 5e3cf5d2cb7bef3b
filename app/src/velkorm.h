#pragma once

#include <Brenic/brenicplugin.h>
#include <Fennic/fennicplugin.h>
#include <Pellar/pelplugin.h>
#include <Tarvo/tarvoplugin.h>
#include <TQCom/tqserialport.h>
#include <Velkor/velkordemomodes.h>
#include <Velkor/velkordevice.h>
#include <ZR5400TQ/zr5400plugin.h>
#include <ZR5410TQ/zr5410plugin.h>
#include <Zephlink/zephlinkplugin.h>

#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTranslator>

class AmpwatchGui;
class ConnectWindow;
class LanguageConfig;
class PortListEntry;
class QMainWindow;

// The application controller: owns the plugins, the translators and every
// top-level window; chooses language and style; decides which plugins a
// connect runs and in which order; shows the device window for a reported
// device and returns to the connect window when it is lost, telling the
// user there what the loss cut short (VelkorDevice::lossReport()).
//
// Its demo modes (DEMOMODE, DemoOff to DemoZephlink) are the framework's
// (VelkorDemoModes), which the plugins name too.
class VelkorM : public QObject, public VelkorDemoModes
{
    Q_OBJECT
public:
    explicit VelkorM(QObject *parent = nullptr);
    ~VelkorM() override;

    // The list, followed by the device types of the device plugins in their
    // connect order; the stored last device's type moved to the front when
    // it is one of them.
    QList<int> pluginOrder(QList<int> list) const;
    // The member plugin serving a device type; null for a type without one.
    VelkorPlugin *memberPlugin(int deviceType) const;
    // The member plugins, in the order they were made.
    QList<VelkorPlugin *> plugins() const;

    ConnectWindow *connectWindow() const;
    QMainWindow *deviceWindow() const;
    VelkorDevice *currentDevice() const;
    LanguageConfig *languageConfig() const;
    AmpwatchGui *ampwatchGui() const;
    QString storagePath() const;
    QString lockText() const;
    uint fontSize() const;
    char colorScheme() const;
    DEMOMODE demoMode() const;
    TQSerialPort::PortType portType() const;
    QLocale locale() const;

    // The update query's answer: shows the notice for a newer program.
    // Also reachable by tests, which have no update host.
    void updateChecked(bool newer);

signals:
    void deviceFound(VelkorDevice *device);
    void storagePathChanged(QString path);

public slots:
    void setUiLanguage(QLocale locale);
    void switchTranslator(QLocale locale, QTranslator &translator, QString filename);
    void switchStyle(uint msize, char color);
    void switchSysInterface(char sysInt);
    void switchFontSize(uint m_size);
    void changeColorScheme(char color);
    void changeStoragePath(QString path);
    void discoverPorts();
    void portDiscovered(PortListEntry *entry);
    void portDiscoveryFinished();
    void connectDevice(int index, VelkorDevice::DeviceType Device);
    void connectDevice(int index);
    void showLanguageConfig();
    void showAmpwatchGui();
    void showConnectWindow();
    void deviceDiscovered(VelkorDevice *device);
    void deviceLost(VelkorDevice *device);
    void discoveryFinished();
    void toggleDemoActive(VelkorM::DEMOMODE DemoMode);
    void lockDevice(QString text);

private:
    Q_DISABLE_COPY(VelkorM)
    void readStartSettings();
    void startUpdateCheck();
    void registerPlugins(const QList<int> &types);
    // The member plugin a demo connect in this mode runs alone; null when
    // no plugin serves the mode.
    VelkorPlugin *demoPlugin(DEMOMODE mode) const;
    // Whether a member plugin shows devices of this type in the second
    // edition of the device window.
    bool opensSecondWindow(int deviceType) const;
    void closeStandIn(QWidget *window);
    // The lost device's window goes and the connect window comes back,
    // telling the loss.
    void closeDeviceWindow(QMainWindow *window, const VelkorDevice::Loss &loss);
    // Tells the user, in the connect window, what losing the controller cut
    // short and what to do next.
    void tellLoss(const VelkorDevice::Loss &loss);
    void releaseRunAdapter();

    QTranslator m_translators[7];
    QString m_lockText;
    QLocale m_locale;
    // The member plugins, each describing its family (VelkorPlugin::traits);
    // constructed in this order and destroyed in the reverse order before
    // the orchestrator, so no device outlives the port worker it uses.
    QList<VelkorPlugin *> m_plugins;
    QString m_storagePath;

    char m_colorScheme = 0;
    uint m_fontSize = 0;
    DEMOMODE m_demoMode = DemoOff;
    TQSerialPort::PortType m_portType = TQSerialPort::COMPortType;
    ConnectWindow *m_connectWindow = nullptr;
    QMainWindow *m_deviceWindow = nullptr;
    VelkorDevice *m_device = nullptr;
    // The latest connect's run has shown a device: the end of that run says
    // nothing more, whatever became of the device (its loss is told).
    bool m_runShowedDevice = false;
    // The fresh adapter plugin of the latest run. It goes when its run ends,
    // or, when it reported the device shown, when that device is lost.
    QPointer<ZephlinkPlugin> m_runAdapter;
    QPointer<LanguageConfig> m_languageConfig;
    QPointer<AmpwatchGui> m_ampwatchGui;
};
