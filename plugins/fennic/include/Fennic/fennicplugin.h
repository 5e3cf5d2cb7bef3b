#pragma once

#include <Fennic/fennic_global.h>

#include <Velkor/velkorplugin.h>

#include <TQCom/tqdatavalidator.h>

#include <QByteArray>
#include <QString>

class TQSerialCueEntry;
class TQSerialPort;
class VelkorDevice;

// The plugin of the small controller ("FENNIC", hardware id 3). Its
// discovery probes every free port with the identification request and
// opens an answering controller by its firmware: the 5.x line from 5.1.6 on
// as Fennicv50App, the helicopter edition from 2005.1.6 on as
// CoraxT7v50App, any other firmware as Fennicv50App served for its update
// only. A silent port is probed a second time for a controller waiting in
// its bootloader, which is opened in recovery mode. A demo run shows the
// demo device (FennicV58App on the demo port) instead.
//
// The probing is the framework's (VelkorPlugin::probeFreePorts) with the
// probes of the Tarvo protocol (TarvoProbe); this plugin decides by its
// hardware id. The ports are never claimed here: a device claims its port
// when it connects, and one that cannot is dropped unreported.
class FENNIC_EXPORT FennicPlugin : public VelkorPlugin, public TQDataValidator
{
    Q_OBJECT
public:
    explicit FennicPlugin(QObject *parent = nullptr);
    ~FennicPlugin() override;

    // What a firmware version opens as.
    struct Choice
    {
        QString cls;     // empty: not one of this family's answers
        bool updateOnly = false;
        bool operator==(const Choice &other) const
        {
            return cls == other.cls && updateOnly == other.updateOnly;
        }
    };
    static Choice choiceForVersion(int major, int minor, int patch);
    // What an identification answer's payload opens as.
    static Choice choiceForIdentification(const QByteArray &payload);
    // Whether a bootloader answer's payload is one of this family's.
    static bool isFamilyBootloader(const QByteArray &payload);

    // The device the plugin makes for an identification answer (its
    // payload) on port, or for a bootloader answer; null when the answer is
    // not one of this family's.
    VelkorDevice *deviceForIdentification(const QByteArray &payload, TQSerialPort *port);
    VelkorDevice *deviceForBootloader(const QByteArray &payload, TQSerialPort *port);

    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

public slots:
    void discoverDevices(bool DemoActive) override;

private:
    Q_DISABLE_COPY(FennicPlugin)
};
