#pragma once

#include <Zephlink/zephlink_global.h>
#include <Zephlink/zephlinkprotocol.h>

#include <Velkor/velkordevice.h>

#include <TQCom/tqdatavalidator.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

class TQSerialCueEntry;
class TQSerialPort;
class VelkorPlugin;
class ZephlinkOverview;

// The Zephlink Bluetooth adapter as a device. It speaks the adapter's AT
// commands on its port: it reads the adapter's identity, name and
// switch-off time, writes name, PIN and switch-off time (each change is
// stored in the adapter on its own with "AT+ZLKSAVE"), keeps the link alive
// with a query every 2 s, and flashes adapter firmware through the
// adapter's bootloader with the framework's upload.
//
// Modes: normal (keep-alive from construction), recovery (found in its
// bootloader: no keep-alive, only the firmware update is of use) and demo
// (on the demo port: no traffic).
//
// Published properties (the settings page follows them): "hardwareVersion",
// "firmwareVersion", "serial", "deviceTimeout", "HMVersion", "HMAddress".
// The adapter's PIN is never published or kept.
//
// The name and "deviceTimeout" are what the adapter confirmed: its query
// answers, and a value sent as soon as the adapter answers "OK" to it.
// Changes sent and not yet answered are kept apart (latestValue()): a
// change is compared with the last one sent, so that one back to the
// earlier value is sent even before the adapter has answered the first. A
// setting it refuses is asked again; settingRestored() tells when that
// answer is in and no later change of the setting waits for its answer.
class ZEPHLINK_EXPORT ZephlinkApp : public VelkorDevice, public TQDataValidator
{
    Q_OBJECT
public:
    // What the user can set on the adapter.
    enum Setting { NameSetting, OffTimeSetting, PinSetting };
    Q_ENUM(Setting)

    ZephlinkApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port, bool recovery,
                const QIcon &icon);
    ~ZephlinkApp() override;

    bool isRecovery() const;
    bool isOldFirmware() const;
    int keepAliveStep() const;
    ZephlinkOverview *overview() const;

    // What the adapter holds once every change sent is answered "OK": the
    // value of the last change of setting still waiting for its answer,
    // else the confirmed one (the name, "deviceTimeout"; the PIN is never
    // kept, so invalid then).
    QVariant latestValue(Setting setting) const;
    // Whether a change of setting was sent and is not answered yet.
    bool awaitsAnswer(Setting setting) const;

    // The hardware the adapter told, as numbers: from its information
    // record, or from its bootloader (whose "1.a" is 1 and 10).
    VelkorHardware hardware() const override;
    // What the probe read; sets the properties and the hardware.
    void applyInfo(const ZephlinkProtocol::InfoRecord &info);
    void applyBootloaderInfo(const ZephlinkProtocol::BootloaderAnswer &boot);

    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

    using VelkorDevice::eject;

public slots:
    bool isMenuAccessible(int index) override;
    void updateInfo();
    void updateName();
    void updateInterfacePinCode();
    void updateInterfaceTimeout();
    void keepAlive() override;
    // Each returns false, and sends nothing, for a value the adapter cannot
    // store (or, for the name, the one it will hold: latestValue()), and
    // while the adapter is in its bootloader.
    bool setInterfaceName(QString name);
    bool setInterfaceTimeout(int timeout);
    bool setInterfacePin(int pin);
    void reset();
    void saveSetting();
    void updateHmInfo();
    void eject(bool disconnect) override;
    // Into the bootloader for an update: "AT+ZLKBTLDR"; an adapter in its
    // bootloader already starts the upload at once.
    void resetToBootloader() override;

signals:
    // The adapter refused a setting (its answer was not "OK"); the value is
    // asked again and nothing was saved.
    void settingRefused(QString message);
    // The adapter answered the query that followed its refusal of setting,
    // and no later change of it waits for its answer: the device holds
    // what the adapter holds (the name and "deviceTimeout"; the PIN is
    // never kept). With a later change in flight, that change's answer
    // decides instead (a refusal of it is asked again).
    void settingRestored(ZephlinkApp::Setting setting);

private:
    Q_DISABLE_COPY(ZephlinkApp)
    bool acceptsSettings() const;
    TQSerialCueEntry *send(const QByteArray &command, int kind, bool lineEnding = true);
    bool sendSetting(Setting setting, const char *command, const QByteArray &value);
    void handleAnswer(int kind, const QByteArray &request, const QByteArray &answer);
    void handleSetAnswer(const QByteArray &request, const ZephlinkProtocol::AtAnswer &at);
    void applyAnswer(int kind, const ZephlinkProtocol::AtAnswer &at);
    // The value a set request carries, without its command and line ending.
    QByteArray sentValue(const QByteArray &request, const char *command) const;
    void queryAnswered(Setting setting);
    void publish(const char *name, const QVariant &value);
    void lose();

    bool m_ble = false;
    QByteArray m_lineEnding;
    int m_keepAliveStep = 4;
    bool m_recovery = false;
    bool m_oldFirmware = false;
    VelkorHardware m_hardware;
    ZephlinkOverview *m_overview = nullptr;
    // The keep-alive's request in flight: the next tick waits for it.
    QPointer<TQSerialCueEntry> m_keepAliveRequest;
    // Settings the adapter refused whose query has not been answered yet.
    QList<Setting> m_restoring;
    // Per setting, the values sent and not answered yet, oldest first (the
    // port answers in the order it was given).
    QMap<Setting, QList<QByteArray>> m_inFlight;
};
