#pragma once

#include "zr5400build.h"

#include <Velkor/velkordevice.h>
#include <Velkor/virtualeep.h>

#include <TQCom/tqdatavalidator.h>

#include <QByteArray>
#include <QList>
#include <QPointer>

class TQSerialCueEntry;
class TQSerialPort;
class VelkorPlugin;
class VelkorView;
class ZR5400Overview;
struct VelkorReply;

// One connected controller of this build's generation (compiled as PelApp
// in the Pellar build).
//
// The controller has no device menu: every setting is one parameter id,
// whose definition (address, minimum, maximum, default) the overview loads
// at connect; values are then read and written one by one at the address.
// The device keeps them in its parameter image (VirtualEEP), the only store
// of values: pages follow definitionChanged() and valueChanged().
//
// Modes, chosen by the plugin from the identification:
// - full (limited false): overview, the setup and parameter pages, backup,
//   firmware update; variant VariantBasic or VariantGovernor;
// - update-only (limited true): overview with its notice, firmware update;
// - recovery (variant VariantRecovery): the recovery page alone, which
//   flashes the plugin's built-in image;
// - demo (on the demo port): no traffic.
//
// The identification is asked again on connect; an answer with another link
// code than the plugin saw is another controller, and the device lets it
// go. With a link code (and outside updates and update-only mode) the
// handshake proves every 2 s that the controller is still there; it pauses
// while a factory reset is on its way and resumes whatever the controller
// answers (at once after a refusal, after the reload once it is done). Any
// request without a valid answer, or with an answer that makes no sense,
// loses the device (VelkorDevice::loseConnection()): a running update first
// reports 999 and keeps the window a little longer, writes not yet answered
// are reported failed, and what was cut short is kept for the program.
class ZR5400App : public VelkorDevice, public TQDataValidator
{
    Q_OBJECT
public:
    ZR5400App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port, quint16 linkCode,
              const QIcon &icon, bool limited, int variant);
    ~ZR5400App() override;

    quint16 linkCode() const;
    int variant() const;
    bool isLimited() const;
    bool isRecovery() const;
    // The start page's overview; null in recovery and until the page host
    // has made it.
    ZR5400Overview *overview() const;

    VirtualEEP *parameterImage() const override;
    VelkorHardware hardware() const override;
    // The hardware the bootloader named when the plugin probed it (recovery).
    void setBootloaderInformation(quint8 information);

    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

    bool getValue(quint16 id, int &value) const;
    RestorePoint *createRestorePointForConfiguration() override;

    using VelkorDevice::eject;

public slots:
    bool connect() override;
    void eject(bool disconnect) override;
    void keepAlive() override;
    virtual void sendRequest(int kind);
    void requestDefinitions(const QList<ushort> &ids);
    virtual void requestDefinition(quint16 id);
    void requestValue(quint16 id, bool force);
    void setValue(quint16 id, qint32 value) override;
    void setValues(const QMap<quint16, qint32> &values) override;
    void resetDevice() override;
    bool isMenuAccessible(int index) override;
    void startRecoveryUpdate();

signals:
    void definitionChanged(ushort id, int min, int max, int def);
    void valueChanged(ushort id, int value);
    // The controller refused the factory reset and kept its settings.
    void resetRefused();
    // The controller refused the definition of an id it may lack
    // (ZR5400Catalogue::isOptional): the id has no entry in the image.
    void definitionRefused(ushort id);

protected:
    void uploadFinished() override;

private:
    Q_DISABLE_COPY(ZR5400App)
    void createPages();
    void completeDemo();
    void publish(const char *name, const QVariant &value);
    void lose();
    void resumeHandshake();
    // The ids whose entries name address, in ascending order.
    QList<quint16> idsAt(quint16 address) const;
    void identified(const VelkorReply &reply);
    void handshakeAnswered(const VelkorReply &reply);
    void definitionAnswered(const VelkorReply &reply);
    void valueAnswered(const VelkorReply &reply);
    void writeAnswered(const VelkorReply &reply);
    void resetAnswered(const VelkorReply &reply);
    void queue(quint8 to, quint8 command, const QByteArray &payload, int kind);

    VirtualEEP *m_image;
    quint16 m_linkCode;
    int m_variant;
    bool m_limited;
    bool m_recovering = false;
    VelkorHardware m_hardware;
    ZR5400Overview *m_overview = nullptr;
    QPointer<TQSerialCueEntry> m_handshake;
};
