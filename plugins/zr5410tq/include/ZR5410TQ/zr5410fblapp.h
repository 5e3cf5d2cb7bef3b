#pragma once

#include <ZR5410TQ/zr5410tq_global.h>

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvolineclass.h>

// The request and reply core of the receiver-integrated controller: the
// Tarvo 5.x device base with the ZR5410TQ family's record (ZR5410::family():
// device type 9, hardware code 9, "Vexaro ZR5410TQ", feature names, product
// keys, online type 5, restore-point profile 5, update target "9.x"). The
// exchanges (identification, features, keep-alive, definitions with
// values, reads and writes, menus, log, spectrum, both resets, the firmware
// upload and recovery) are the Tarvo core's, so the Tarvo pages take a
// ZR5410TQ device as they take a Tarvo one. Never made by itself.
class ZR5410TQ_EXPORT ZR5410FblApp : public TarvoFblv50App
{
    Q_OBJECT
public:
    ~ZR5410FblApp() override;

protected:
    // recovery marks a device found in its bootloader, updateOnly one with
    // firmware the program serves only the update of; line is the
    // firmware class's, which builds it.
    ZR5410FblApp(QObject *plugin, const QString &name, TQSerialPort *port, quint16 sessionWord,
                 bool recovery, bool updateOnly, const QIcon &icon, const FirmwareLine &line);

    // An identification that carries another session word is not this
    // device's answer: the device is dropped.
    void handleIdentification(const QByteArray &answer) override;

private:
    Q_DISABLE_COPY(ZR5410FblApp)
};

// The controller's firmware lines by version: the one line it serves and
// any other firmware opened for its update only, for the plugin's
// recognition; the line class's row.
ZR5410TQ_EXPORT const TarvoRecognition::Family &zr5410FirmwareLines();

// The device class of firmware 5.1: the overview, the receiver, wizard
// and governor pages (placeholders in this build), the parameter page,
// backup and analyzer pages and the firmware update page. A device with any other
// firmware opens in update-only mode, one found in its bootloader in
// recovery mode: the overview and the firmware update page only. On the
// demo port it is the demo device.
class ZR5410TQ_EXPORT ZR5410FblV50App : public ZR5410FblApp
{
    Q_OBJECT
    TARVO_UPDATABLE_LINE_CLASS(ZR5410FblV50App, QObject, ZR5410FblApp, zr5410FirmwareLines())
};
