#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvofamily.h>

#include <Velkor/velkordevice.h>
#include <Velkor/virtualeep.h>

#include <TQCom/tqdatavalidator.h>

#include <QByteArray>
#include <QList>
#include <QMap>

#include <functional>

class TQSerialCueEntry;

// Base of every Tarvo device running application firmware: identification,
// features, keep-alive, the parameter image with its reads and writes, the
// settings reset and the firmware upload chunk by chunk.
//
// Every exchange is one request entry on the device's port. The port thread
// asks validate() whether an answer is complete; answers and failures come
// back queued to the framework's reply routing (VelkorDevice::replies()),
// which reads each answer once and calls the handler this class (or a
// subclass) registered for its request kind (TarvoProtocol::RequestKind).
// A failed request or a malformed answer gives the controller up
// (VelkorDevice::loseConnection()); the plugin then reports it lost and
// deletes it. Either writes a debug line first
// ("Transmission failed: " and the port's error text, or "DeviceApp:
// Command", the kind and "not handled, or malicous response"), as does a
// value of an id the image lacks ("Got value for undefined id:" and the
// id), so that the program's log tells why; no line holds a payload. The firmware upload is the
// framework's, with the family's rules (TarvoLine::uploadRules()).
//
// family tells what the device shows, stores and asks the online service
// (TarvoFamily); Tarvo's own unless a family built on these classes gives
// its own, which must live as long as the device (a static record).
class TARVO_EXPORT TarvoFblApp : public VelkorDevice, public TQDataValidator
{
    Q_OBJECT
public:
    // legacyPages asks for the menu pages of the older firmware; no device
    // class of this build passes true.
    TarvoFblApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port, quint16 linkWord,
                const QIcon &icon, bool legacyPages = false,
                const TarvoFamily &family = TarvoFamily::tarvo());
    ~TarvoFblApp() override;

    void setValue(quint16 id, qint32 value) override;
    void setValues(const QMap<quint16, qint32> &values) override;
    void resetDevice() override;
    bool isMenuAccessible(int index) override;
    VirtualEEP *parameterImage() const override;
    // From the hardware word of the identification (or, found in its
    // bootloader, the bootloader's hardware byte); invalid until then.
    VelkorHardware hardware() const override;

    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

    void requestValue(quint16 id, bool force);
    void requestValues(const QList<ushort> &ids, bool force);
    void requestDefinitions(const QList<ushort> &ids);
    bool getValue(quint16 id, int &value) const;
    bool getDefinition(quint16 id, int &min, int &max, int &def) const;
    bool hasFeature(quint16 mask) const;
    quint16 featureWord() const;
    quint16 linkWord() const;
    bool legacyPages() const;
    int chunkIndex() const;
    const TarvoFamily &family() const;

public slots:
    bool connect() override;
    void keepAlive() override;
    void eject(bool disconnect) override;
    virtual void sendRequest(int kind);
    virtual void requestDefinition(quint16 id);

signals:
    void definitionChanged(ushort id, int min, int max, int def);
    void valueChanged(ushort id, int value);

protected:
    // Queues a request to subscriber to of this device's port, owned by the
    // device (so it is withdrawn with the device).
    void queueRequest(quint8 to, quint8 command, const QByteArray &payload, int kind,
                      bool withCrc = true, int retries = -1, int timeout = -1,
                      bool lastFlag = false);
    // Registers handler for the answers of kind: it runs only for an answer
    // that fits (accepted), otherwise the device disconnects (as for a kind
    // without handler).
    void onAnswer(int kind, const std::function<bool(const VelkorReply &)> &handler);
    // A request that failed for good (the port gave up on it).
    virtual void requestFailed(int kind, const QString &errorString);
    virtual void handleIdentification(const QByteArray &answer);
    virtual void handleFeatures(const QByteArray &answer);
    void handleValue(const QByteArray &request, const QByteArray &answer);
    void handleWriteAcknowledge(const QByteArray &request, const QByteArray &answer);
    // Any answer of a write kind counts a write of the device's as answered
    // (VelkorDevice::noteWriteAnswered()): a device lost while some are
    // outstanding leaves the controller with a partly written set, and says
    // so (VelkorDevice::loseConnection()).
    void noteAnswered(int kind);
    // Schedules the next poll after an answer to the last one. A poll sent
    // just before an update started is answered while the device is on its
    // way into the bootloader: the polling stays stopped then, or the next
    // poll would reach the freshly flashed controller while it restarts,
    // fail for all its tries and drop the device before the update page
    // lets it go.
    void pollAgainLater();
    void setFeatureWord(quint16 word);
    void setHardware(const VelkorHardware &hardware);
    // Applies the identification's properties; false when the link word is
    // not this device's.
    bool applyIdentification(const QByteArray &answer);
    bool isConnected() const;

    VirtualEEP eep;

private:
    // The overview, the four menu pages of the older firmware and the
    // firmware update, in this order; the overview shown first.
    void addLegacyPages();

    Q_DISABLE_COPY(TarvoFblApp)
    const TarvoFamily *m_family;
    quint16 m_features = 0;
    VelkorHardware m_hardware;
    quint16 m_linkWord;
    bool m_legacyPages;
};
