#include <Velkor/velkorpagehost.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorupdateview.h>
#include <Velkor/velkorview.h>

#include <QTimer>

VelkorPageHost::VelkorPageHost(VelkorDevice *device)
    : QObject(device)
    , m_device(device)
{
    static_assert(StoragePath == 1u << (HearingCount - 1), "one source per hearing");
    m_turn.setSingleShot(true);
    m_turn.setInterval(0);
    QObject::connect(&m_turn, &QTimer::timeout, this, [this] {
        m_scheduled = false;
        runNext();
    });
}

VelkorPageHost::~VelkorPageHost() = default;

QByteArray VelkorPageHost::slotFor(Hearing what)
{
    switch (what) {
    case Values:
        return QByteArrayLiteral("valueChanged(ushort,int)");
    case Definitions:
        return QByteArrayLiteral("definitionChanged(ushort,int,int,int)");
    case Presets:
        return QByteArrayLiteral("updatePreset(QPair<int,int>,int)");
    case MenuRecords:
    case MenuStatus:
        return QByteArrayLiteral("updateMenuStatus(QByteArray)");
    case Properties:
        return QByteArrayLiteral("updateProperty(QString)");
    case StoragePath:
        return QByteArrayLiteral("changeStoragePath(QString)");
    }
    return QByteArray();
}

void VelkorPageHost::setSource(Hearing what, const QObject *sender, const QMetaMethod &signal)
{
    // A hearing is one bit: its place is its source's.
    const uint index = qCountTrailingZeroBits(uint(what));
    if (index < m_sources.size())
        m_sources[index] = {sender, signal};
}

void VelkorPageHost::wire(VelkorView *page, Hearings hears)
{
    const QMetaObject *meta = page->metaObject();
    for (int i = 0; i < HearingCount; ++i) {
        const Hearing what = Hearing(1u << i);
        if (!hears.testFlag(what))
            continue;
        const Source &source = m_sources[std::size_t(i)];
        const int slot = meta->indexOfSlot(slotFor(what).constData());
        // A page table that promises a page something the device does not
        // send, or a page that has no slot for it, is a fault of the build:
        // the page is listed all the same, deaf to it.
        if (!source.sender || slot < 0) {
            qCritical("VelkorPageHost: %s cannot hear %s", meta->className(),
                      slotFor(what).constData());
            continue;
        }
        QObject::connect(source.sender.data(), source.signal, page, meta->method(slot));
    }
}

void VelkorPageHost::addStartPage(Hearings hears, const Maker &make)
{
    add([this, hears, make] {
        VelkorView *page = make();
        if (!page)
            return;
        m_device->setOverrideView(page);
        m_device->appendView(page, page->windowTitle());
        wire(page, hears);
    });
}

void VelkorPageHost::addPage(const QString &title, Hearings hears, const Maker &make)
{
    add([this, title, hears, make] {
        VelkorView *page = make();
        if (!page)
            return;
        if (title.isNull())
            m_device->appendView(page);
        else
            m_device->appendView(page, title);
        wire(page, hears);
    });
}

void VelkorPageHost::addUpdatePage(const QString &title, int onlineDeviceType, const QIcon &icon)
{
    addPage(title, {}, [this, onlineDeviceType, icon] {
        auto *page = new VelkorUpdateView(m_device, onlineDeviceType);
        if (!icon.isNull())
            page->setIcon(icon);
        return page;
    });
}

void VelkorPageHost::add(const Step &step)
{
    m_steps.append(step);
}

void VelkorPageHost::start()
{
    schedule();
}

void VelkorPageHost::schedule()
{
    if (m_scheduled || m_steps.isEmpty())
        return;
    m_scheduled = true;
    // A timer of its own, not a queued call: a queued call posted by a
    // step may be delivered with the step's own batch of posted events,
    // two pages in one go, while a timer's turn comes after the events
    // and timers already due, the window's paints and the port's answers
    // among them.
    m_turn.start();
}

void VelkorPageHost::runNext()
{
    if (m_running || m_steps.isEmpty())
        return;
    m_running = true;
    const Step step = m_steps.takeFirst();
    step();
    m_running = false;
    if (m_steps.isEmpty())
        complete();
    else
        schedule();
}

void VelkorPageHost::finish()
{
    // A step that asks for the pages while it runs gets those made so far.
    if (m_running || m_steps.isEmpty())
        return;
    m_running = true;
    while (!m_steps.isEmpty()) {
        const Step step = m_steps.takeFirst();
        step();
    }
    m_running = false;
    complete();
}

bool VelkorPageHost::isReady() const
{
    return m_steps.isEmpty() && !m_running;
}

void VelkorPageHost::whenReady(const Step &work)
{
    if (isReady())
        work();
    else
        m_waiting.append(work);
}

void VelkorPageHost::complete()
{
    if (!m_steps.isEmpty())
        return;
    while (!m_waiting.isEmpty()) {
        const Step work = m_waiting.takeFirst();
        work();
    }
    emit ready();
}
