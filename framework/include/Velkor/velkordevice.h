#pragma once

#include <Velkor/velkor_global.h>
#include <Velkor/velkordevicetypes.h>
#include <Velkor/velkorhardware.h>
#include <Velkor/velkorreplies.h>
#include <Velkor/velkorupload.h>

#include <TQCom/pelupdate.h>

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <functional>

class QWidget;
class RestorePoint;
class TQDataValidator;
class TQSerialCueEntry;
class TQSerialPort;
class VelkorPlugin;
class VelkorPageHost;
class VelkorView;
class VelkorViewModel;
class VirtualEEP;

// Base of every device object. A plugin creates one for each device it
// recognises; the device claims its port through the plugin's orchestrator
// in connect() and releases it in disconnect(). It owns its pages and their
// list model.
//
// States: Disconnected -> Connected (connect) -> Ejected (eject) ->
// Disconnected (disconnect, or the last unlock() while ejected). A device
// object is connected once in its life. A device made on the demo port
// ("Demo Port", which no orchestrator lists) is a demo device for its whole
// life, whatever name it reports later: it only reports Disconnected.
//
// connect() and disconnect() are the device's own operations; the usual
// QObject::connect/disconnect overloads stay reachable alongside them.
//
// Requests and answers: a device class sends every request through
// queueEntry() and registers a handler per request kind with replies()
// (VelkorReplies); attachToPort() makes it its port's validator and routes
// the port's answers and failures there, where each entry is read once
// and freed.
//
// Firmware upload: every family that flashes chunks uses the one upload
// here, following the rules its protocol header gives
// (setUploadRules): bootloaderAnswered() leads from the reset into the
// bootloader to the check of the image against the bootloader's hardware,
// startUpload() checks and sends the first chunk, chunkAnswered() sends the
// next one, ends the update, or fails it. A failed update always reports
// progress 999 before the device lets its port go.
//
// A lost line: a device class that gives the controller up (a request
// without a valid answer, an answer that makes no sense) calls
// loseConnection(). What that cuts short is kept for the program, which
// tells the user once the device window has closed (lossReport()): a
// firmware update, changes the controller did not confirm (noteWriteSent(),
// noteWriteAnswered()), a factory reset it did not answer (noteResetSent(),
// noteResetAnswered()). Pages waiting for confirmations hear of the
// unconfirmed writes first (writeFailed). A failed update leaves the line
// at once but keeps its port for FailureShownMs, so that the update page
// shows the failure before its window closes.
//
// A cut made by the user: disconnect() while something is under way (the
// device window closed, "Disconnect") leaves the line at once and keeps
// and tells what it cut short as a lost line does, with
// closedLineReason(); the window goes at once, also during an update.
// Once the device has left its line (leavePort(), as a family's eject()
// does) or given its port back, nothing it queues goes out any more.
//
// Its deletion waits for the questions and boxes its pages have open
// (deleteLater() from inside such a box's event loop, as a line lost while
// it is open brings): the device and its pages go once every such box has
// closed and the handler that opened it has returned (whenDialogsClosed()).
// The program closes those boxes when it lets the device go
// (rejectDialogs()), as they went with their pages before, and holds the
// device (holdDeletion()) until the window that shows its pages has let
// them go: a page never leaves a window that is still up.
//
// Its device types (DeviceType, AnyDeviceType to ZephlinkDeviceType) are
// those of <Velkor/velkordevicetypes.h>, which the device inherits.
class VELKOR_EXPORT VelkorDevice : public QObject, public VelkorDeviceTypes
{
    Q_OBJECT
public:
    enum State { Disconnected = 0, Connected = 1, Ejected = 2 };
    Q_ENUM(State)
    enum ViewType { RegularView = 0, OverrideView = 1 };
    Q_ENUM(ViewType)
    // How long a device whose update failed keeps its port (and its
    // window) after reporting 999: as long as the update page shows the
    // failure before it lets the device go.
    static constexpr int FailureShownMs = 2000;

    // The name of the demo port, which the families also give their demo
    // devices.
    static QString demoName();
    // Whether port is the demo port.
    static bool isDemoPort(const TQSerialPort *port);

    VelkorDevice(VelkorPlugin *plugin, const QString &name, DeviceType type, const QIcon &icon,
                 TQSerialPort *port);
    ~VelkorDevice() override;

    using QObject::connect;
    using QObject::disconnect;

    // A new restore point of the current configuration, owned by the
    // caller; null in the base.
    virtual RestorePoint *createRestorePointForConfiguration();
    virtual void resetDevice();
    virtual void loadProperties();
    virtual void storeProperty(const QString &key, const QVariant &value);
    virtual void setValue(quint16 id, qint32 value);
    virtual void setValues(const QMap<quint16, qint32> &values);
    virtual bool isMenuAccessible(int index);

    // The device's parameter image, against which pages check values before
    // they write them; null in the base (nothing can be checked).
    virtual VirtualEEP *parameterImage() const;
    // The device's hardware as its device class learnt it from the device;
    // invalid in the base and until the device has told it. Each family
    // gives it from its hardware code, never from the "hardwareVersion"
    // text it shows.
    virtual VelkorHardware hardware() const;
    // Whether an update file is made for this device's hardware
    // (VelkorHardware::accepts): the one decision that the update page and
    // every updateFirmware() take. A device whose hardware is not known yet
    // accepts nothing.
    bool acceptsFirmware(const PelUpdate &image) const;

    State state() const;
    QString name() const;
    DeviceType type() const;
    QIcon icon() const;
    TQSerialPort *port() const;
    VelkorPlugin *plugin() const;
    // The pages made so far, their list and the start page (once made):
    // asking makes nothing. A device its plugin announces has every page;
    // whoever needs them all before calls makeRemainingPages() first.
    VelkorViewModel *viewModel() const;
    VelkorView *overrideView() const;
    QList<VelkorView *> views() const;
    // The host that makes the pages over several turns of the event loop;
    // null for a device that makes them at once.
    VelkorPageHost *pageHost() const;
    // Makes every page the page host has still to make, now, and runs what
    // waits for them; nothing when every page exists. The one way to have
    // the pages before the host's turns: connect() takes it, as the
    // device's answers are for its pages.
    void makeRemainingPages();
    // Runs work once every page exists: now, or when the page host is done.
    void whenPagesReady(const std::function<void()> &work);
    int lockCount() const;
    // Chunks of the running (or last) firmware upload the bootloader
    // acknowledged.
    int uploadedChunks() const;
    // Made on the demo port: decided when the device is made, never by a
    // name the device reports (an adapter may be named "Demo Port").
    bool isDemo() const;
    bool isUpdating() const;
    // What losing the controller cut short and what the user does next, in
    // the user's words, for the program to show once the device window has
    // gone; empty when nothing was cut short. Kept from the moment the
    // device gave the controller up.
    QString lossReport() const;
    // What the loss cut short, as facts: the program keeps them after the
    // device has gone and words them again (lossReport(loss)) when the
    // user changes the language.
    struct Loss
    {
        bool update = false;
        int writes = 0;
        bool reset = false;
    };
    Loss loss() const;
    static QString lossReport(const Loss &loss);

    // Runs work once no modal dialog is open over one of owners (a question
    // or box that they, or a widget inside them, opened, whose handler waits
    // in its event loop), and the handlers that opened them have returned
    // to the event loop: at once when none is open. Nothing runs when
    // context goes first.
    static void whenDialogsClosed(const QList<QWidget *> &owners, QObject *context,
                                  const std::function<void()> &work);
    // Whether a modal dialog is open over one of owners.
    static bool hasOpenDialog(const QList<QWidget *> &owners);
    // Closes every modal dialog open over owners as Escape closes it
    // (rejected: a question answered so gives no button); their handlers
    // go on once their event loops have returned.
    static void rejectDialogs(const QList<QWidget *> &owners);
    // While held, a deleteLater() of the device waits; it is carried out
    // when the last hold is released.
    void holdDeletion();
    void releaseDeletion();

public slots:
    virtual void getBootloaderInfo();
    virtual void resetToBootloader();
    // Checks the update file and its target hardware first; a file that
    // does not parse, has no chunks or targets other hardware ends with
    // updateProgress(999) and leaves the device untouched.
    virtual void updateFirmware(QByteArray data);
    virtual bool connect();
    virtual void eject(bool disconnect);
    virtual void disconnect();
    virtual void keepAlive();

    void eject();
    void setState(VelkorDevice::State state);
    void setName(const QString &name);
    void setType(VelkorDevice::DeviceType type);
    void setIcon(const QIcon &icon);
    bool lock();
    void unlock();
    // The port's answer to, and failure of, one of this device's requests
    // (connected by attachToPort()); entries of others are left alone.
    void transmissionComplete(QByteArray data, const TQSerialCueEntry *entry);
    void transmissionFailure(const TQSerialCueEntry *entry, QString errorString);

signals:
    void stateChanged(VelkorDevice::State state, VelkorDevice *device);
    void nameChanged(QString name, VelkorDevice *device);
    void iconChanged(VelkorDevice *device);
    void propertyChanged(QString prprty);
    // 0 at the start, 1 to 100 while running and at the end, 999 failed.
    void updateProgress(int progress);
    void storagePathChanged(QString path);
    // A write of parameter values failed (device classes emit it when a
    // write request fails, or when the device is lost while writes are
    // outstanding, before it lets its port go), so pages waiting for
    // confirmations stop and say so.
    void writeFailed(QString message);
    // The device refused to write the value of id and keeps its own; its
    // value report that may follow is what the device holds, not a
    // confirmation of the write.
    void writeRefused(quint16 id);

protected slots:
    void appendView(VelkorView *view);
    void appendView(VelkorView *view, const QString &text);
    void appendView(VelkorView *view, uchar mType, uchar mPoint);
    void initializeViews();
    void setOverrideView(VelkorView *overrideView);
    void resetOverrideView();

protected:
    bool event(QEvent *event) override;

    // Claims the device's port for its plugin without connecting the
    // device: a device found in its bootloader holds its port while it asks
    // who is there, so that no other plugin probes the port meanwhile.
    // connect() claims it too; disconnect() gives it back either way.
    bool claimPort();
    // The device's pages are made by host (owned by the device), from the
    // next turn of the event loop on; the pages' initialisation waits for
    // the last of them.
    void setPageHost(VelkorPageHost *host);
    // Makes validator the port's validator and routes the port's answers
    // and failures to transmissionComplete() and transmissionFailure().
    void attachToPort(TQDataValidator *validator);
    // What ejecting a device does to its line: the keep-alive timer stops,
    // the port's worker is told to stop (it returns at once; the worker
    // ends after the request in progress), the validator is withdrawn and
    // the port's signals no longer reach the device.
    void leavePort();
    // Queues entry on the device's port through replies(); the device owns
    // it (it is withdrawn and freed with the device).
    void queueEntry(TQSerialCueEntry *entry);
    VelkorReplies &replies();

    void setUploadRules(const VelkorUploadRules &rules);
    // An answer of the bootloader request kind while an update runs: empty
    // (the device restarted into its bootloader) asks for the bootloader's
    // information, one byte (that information) starts the upload for the
    // hardware it names. False for an answer of another size, which is not
    // the bootloader's; true, and nothing done, without an update.
    bool bootloaderAnswered(const QByteArray &answer);
    // Takes the chunks of the firmware image when it is made for hardware
    // and sends the first; an image for other hardware, or one without
    // chunks, fails the update.
    void startUpload(const VelkorHardware &hardware);
    // The same without the hardware check and whatever the update flag
    // says: for a family's recovery upload of an image it trusts.
    void startUploadWithoutCheck();
    // Sends the chunk the upload stands at; without one the upload is done
    // (the flag cleared, uploadFinished()).
    void sendNextFirmwareChunk();
    // The answer to a chunk: an acknowledgement (by the family's rule)
    // reports the progress and sends the next chunk, anything else aborts
    // the update. Ignored when no upload runs (none started, or it ended).
    void chunkAnswered(const QByteArray &answer);
    // Ends an update that cannot go on: progress 999, flag cleared.
    void failUpdate();
    // failUpdate(), then the device leaves the line (it is ejected) and
    // disconnects FailureShownMs later: the page learns that the update
    // failed, and has the time to show it, before the device lets its port
    // go.
    void abortUpdate();

    // A write of parameter values sent, and its answer (any answer: a
    // refusal is answered too).
    void noteWriteSent();
    void noteWriteAnswered();
    // The factory reset sent, and its answer (an acknowledgement or a
    // refusal).
    void noteResetSent();
    void noteResetAnswered();
    // Gives the controller up: a running update fails (abortUpdate());
    // writes still unanswered are reported failed with reason
    // (writeFailed, with the device locked, so that a page telling the
    // user in a modal box keeps the device until the box is answered);
    // what was cut short is kept for lossReport(); then the device
    // disconnects.
    void loseConnection(const QString &reason);
    static QString lostLineReason();
    // Why writes failed when the user let the controller go.
    static QString closedLineReason();
    static QString badAnswerReason();
    // Called when the last chunk was acknowledged; nothing in the base.
    virtual void uploadFinished();

    // Makes validator the port's validator and remembers it, so that
    // detachFromPort() can withdraw it again.
    void setPortValidator(TQDataValidator *validator);
    // Withdraws this device's queued requests from its port and clears the
    // validator set through setPortValidator(). Device classes call it
    // first in their destructor, before their own members go, so that no
    // port thread can touch a freed request or a half-destroyed validator;
    // the base destructor calls it again (it is idempotent).
    void detachFromPort();

    bool updating = false;
    QTimer keepAliveTimer;
    PelUpdate firmwareImage;

private:
    Q_DISABLE_COPY(VelkorDevice)
    // The host appends the pages it makes and sets the start page.
    friend class VelkorPageHost;
    void appendItem(VelkorView *view, class VelkorViewItem *item);
    void baseDisconnect();
    // After a failed update: ejected at once, disconnected FailureShownMs
    // later (at once when not connected).
    void leaveAfterFailedUpdate();
    // An update, writes or a factory reset the controller has not finished
    // or confirmed.
    bool hasWorkUnderWay() const;
    // Keeps what letting the controller go now cuts short, for
    // lossReport(): a running update fails (999), unanswered writes are
    // reported failed with reason.
    void cutShort(const QString &reason);

    QPointer<VelkorPlugin> m_plugin;
    int m_lockCount = 0;
    State m_state = Disconnected;
    DeviceType m_type;
    QString m_name;
    QIcon m_icon;
    VelkorView *m_overrideView = nullptr;
    TQSerialPort *m_port;
    const bool m_demo;
    VelkorViewModel *m_viewModel;
    VelkorPageHost *m_pageHost = nullptr;
    bool m_initializationWaiting = false;
    bool m_portClaimed = false;
    // Set once the port went back to the orchestrator, so that a later
    // disconnect cannot release a claim the plugin made for another device.
    bool m_portReleased = false;
    // Set once the device has left its line (leavePort()).
    bool m_leftLine = false;
    QList<VelkorView *> m_views;
    TQDataValidator *m_validator = nullptr;
    VelkorReplies m_replies;
    VelkorUploadRules m_uploadRules;
    VelkorUpload m_upload;
    bool m_uploadRunning = false;
    int m_writesOutstanding = 0;
    bool m_resetOutstanding = false;
    // What the loss cut short (see lossReport()).
    bool m_updateCut = false;
    int m_writesCut = 0;
    bool m_resetCut = false;
    int m_deletionHolds = 0;
    bool m_deletionWaiting = false;
};

