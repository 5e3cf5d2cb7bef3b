#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvoupload.h>

#include <Velkor/velkordevice.h>
#include <Velkor/virtualeep.h>

#include <TQCom/tqdatavalidator.h>

#include <QByteArray>
#include <QList>
#include <QMap>

class SYSPacket;
class TQSerialCueEntry;

// Base of every Tarvo device running application firmware: identification,
// features, keep-alive, the parameter image with its reads and writes, the
// settings reset and the firmware upload chunk by chunk.
//
// Every exchange is one request entry on the device's port. The port thread
// asks validate() whether an answer is complete; answers and failures come
// back queued to transmissionComplete() and transmissionFailure(), which
// dispatch by request kind (TarvoProtocol::RequestKind). A failed request or
// a malformed answer disconnects the device; the plugin then reports it lost
// and deletes it.
class TARVO_EXPORT TarvoFblApp : public VelkorDevice, public TQDataValidator
{
    Q_OBJECT
public:
    // legacyPages asks for the menu pages of the older firmware; no device
    // class of this build passes true.
    TarvoFblApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port, quint16 linkWord,
                const QIcon &icon, bool legacyPages = false);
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

public slots:
    bool connect() override;
    void keepAlive() override;
    void eject(bool disconnect) override;
    virtual void sendRequest(int kind);
    virtual void requestDefinition(quint16 id);
    virtual void transmissionComplete(QByteArray data, const TQSerialCueEntry *entry);
    virtual void transmissionFailure(const TQSerialCueEntry *entry, QString errorString);

signals:
    void definitionChanged(ushort id, int min, int max, int def);
    void valueChanged(ushort id, int value);

protected:
    // Queues a request to subscriber to of this device's port, owned by the
    // device (so it is withdrawn with the device).
    void queueRequest(quint8 to, quint8 command, const QByteArray &payload, int kind,
                      bool withCrc = true, int retries = -1, int timeout = -1,
                      bool lastFlag = false);
    // Handles one answer whose request packet and kind are given; returns
    // false for kinds it does not know.
    bool handleAnswer(int kind, const SYSPacket &request, const QByteArray &answer);
    virtual void handleIdentification(const QByteArray &answer);
    virtual void handleFeatures(const QByteArray &answer);
    void handleValue(const SYSPacket &request, const QByteArray &answer);
    void handleWriteAcknowledge(const SYSPacket &request, const QByteArray &answer);
    void handleResetAnswer(const QByteArray &answer);
    void handleChunkAcknowledge(const QByteArray &answer);
    void startUpload(quint8 hardwareByte);
    void sendNextFirmwareChunk();
    // Ends an update that cannot go on: progress 999, flag cleared.
    void failUpdate();
    // Writes sent and not answered yet. A device lost while some are
    // outstanding leaves the controller with a partly written set: it says
    // so (writeFailed) before it lets its port go.
    void noteWriteSent();
    void noteAnswered(int kind);
    // Ends the connection after a failed request or an answer that does not
    // fit: outstanding writes are reported failed with reason, then the
    // device disconnects.
    void loseConnection(const QString &reason);
    static QString lostLineReason();
    static QString badAnswerReason();
    void setFeatureWord(quint16 word);
    void setHardware(const VelkorHardware &hardware);
    // Applies the identification's properties; false when the link word is
    // not this device's.
    bool applyIdentification(const QByteArray &answer);
    bool isConnected() const;

    VirtualEEP eep;
    TarvoUpload upload;

private:
    Q_DISABLE_COPY(TarvoFblApp)
    quint16 m_features = 0;
    VelkorHardware m_hardware;
    int m_writesOutstanding = 0;
    quint16 m_linkWord;
    bool m_legacyPages;
};
