#pragma once

#include <Velkor/velkor_global.h>

#include <QFlags>
#include <QIcon>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>

class VelkorDevice;
class VelkorView;

// Makes a device's pages and wires them to what they hear. The device
// queues its page list here (from its page table) and says once which of
// its signals carries what (setSource()); the host makes each page in a
// turn of the event loop of its own, appends it to the device and connects
// it by what its row declares it hears.
//
// A device found on a port has its pages made over the next turns, so that
// no turn waits for all of them, and is announced once they all exist.
// Asking the device for its pages (VelkorDevice::views(), viewModel(),
// overrideView()) makes none: whoever needs them all before the host is
// done says so (VelkorDevice::makeRemainingPages(), which finish()es the
// host). Work that needs every page (the pages' initialisation, the demo
// values) waits in whenReady() until the last page is made.
class VELKOR_EXPORT VelkorPageHost : public QObject
{
    Q_OBJECT
public:
    // What a page hears of its device, and the page's slot it arrives at.
    enum Hearing : uint {
        Values = 0x01,      // valueChanged(ushort, int)
        Definitions = 0x02, // definitionChanged(ushort, int, int, int)
        Presets = 0x04,     // updatePreset(QPair<int,int>, int)
        // updateMenuStatus(QByteArray): the records of a device standing
        // inside its menu, as its status feed hands them on to the pages
        // working there.
        MenuRecords = 0x08,
        MenuStatus = 0x10,  // updateMenuStatus(QByteArray): every record
        Properties = 0x20,  // updateProperty(QString)
        StoragePath = 0x40, // changeStoragePath(QString)
    };
    Q_DECLARE_FLAGS(Hearings, Hearing)

    using Step = std::function<void()>;
    using Maker = std::function<VelkorView *()>;

    // A host for device's pages, owned by the device.
    explicit VelkorPageHost(VelkorDevice *device);
    ~VelkorPageHost() override;

    // What a page that hears what is connected to: signal of sender
    // (owned by the device or the device itself).
    template <class Signal>
    void setSource(Hearing what, const QObject *sender, Signal signal)
    {
        setSource(what, sender, QMetaMethod::fromSignal(signal));
    }

    // Queues the start page: made by make, it becomes the device's
    // override view and its first page, under its own window title.
    void addStartPage(Hearings hears, const Maker &make);
    // Queues a page made by make, listed under title (its own window title
    // when title is null).
    void addPage(const QString &title, Hearings hears, const Maker &make);
    // Queues the firmware-update and account page for the online device
    // type, listed under title (its own window title when null), with icon
    // unless that is null.
    void addUpdatePage(const QString &title, int onlineDeviceType, const QIcon &icon = QIcon());
    // Queues other work after what is queued.
    void add(const Step &step);

    // Runs the queued steps, one per turn of the event loop from the next
    // one on.
    void start();
    // Runs every step still queued, now, then what waits for the pages.
    void finish();
    // Whether every queued step has run.
    bool isReady() const;
    // Runs work once every page exists: now when they do, else right after
    // the last step. Work queued twice runs twice.
    void whenReady(const Step &work);

    // The slot a page that hears what must have, normalised.
    static QByteArray slotFor(Hearing what);

signals:
    // Every step has run and the work waiting for it is done.
    void ready();

private:
    Q_DISABLE_COPY(VelkorPageHost)
    struct Source
    {
        QPointer<const QObject> sender;
        QMetaMethod signal;
    };
    // The hearings are the bits 0 to HearingCount - 1.
    static constexpr int HearingCount = 7;

    void setSource(Hearing what, const QObject *sender, const QMetaMethod &signal);
    // Connects page to the source of every hearing in hears.
    void wire(VelkorView *page, Hearings hears);
    void runNext();
    void schedule();
    void complete();

    VelkorDevice *m_device;
    std::array<Source, HearingCount> m_sources;
    QTimer m_turn;
    QList<Step> m_steps;
    QList<Step> m_waiting;
    bool m_scheduled = false;
    bool m_running = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VelkorPageHost::Hearings)
