#pragma once

#include <Zephlink/zephlink_global.h>

#include <Velkor/velkorplugin.h>

#include <TQCom/tqdatavalidator.h>

#include <QByteArray>

class TQSerialCueEntry;
class TQSerialPort;
class VelkorDevice;
class ZephlinkApp;

// The plugin of the Zephlink Bluetooth adapter. Its discovery asks every
// free COM port for the adapter's information ("AT+ZLKINFO?") and, where
// the port stays silent, asks the adapter's bootloader (E0 2D):
//
// - an adapter in its configuration state ("ZLKCFG") or one that answers
//   with its information record becomes a ZephlinkApp;
// - an adapter that passes the line through to a controller ("ZLKTXD")
//   is reported as deviceDiscovered(nullptr): the program then runs the
//   device plugins alone, and this run reports no end;
// - an adapter whose bootloader answers becomes a ZephlinkApp in recovery
//   mode named "RECOVERY!".
//
// Anything else is no adapter: the port goes on to the next plugin. The
// probing is the framework's (VelkorPlugin::probePorts) with the stage
// kept per port; the plugin gives its two probes, its validator and its
// recogniser. In a demo run it creates the demo adapter.
class ZEPHLINK_EXPORT ZephlinkPlugin : public VelkorPlugin, public TQDataValidator
{
    Q_OBJECT
public:
    // The flag tells a run's fresh adapter plugin from the program's own
    // one; this plugin does the same in both roles.
    ZephlinkPlugin(QObject *parent, bool fresh);
    ~ZephlinkPlugin() override;

    // The adapter for an answer to the INFO probe on port; null when the
    // answer is not one (a pass-through answer makes none either).
    ZephlinkApp *deviceForInfo(const QByteArray &answer, TQSerialPort *port);
    // The recovery adapter for a bootloader answer; null when it is none.
    ZephlinkApp *deviceForBootloader(const QByteArray &answer, TQSerialPort *port);
    // Whether the answer says that the adapter passes the line through.
    static bool isPassThrough(const QByteArray &answer);

public slots:
    void discoverDevices(bool DemoActive) override;

public:
    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

private:
    Q_DISABLE_COPY(ZephlinkPlugin)
    VelkorProbeStep recognise(TQSerialPort *port, int kind, const QByteArray &data);
};
