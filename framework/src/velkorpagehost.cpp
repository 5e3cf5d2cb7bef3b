#include <Velkor/velkorpagehost.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorupdateview.h>
#include <Velkor/velkorview.h>

#include <QTimer>

namespace {
// About how long a turn spends readying a page where it can be cut.
constexpr int StyleBudgetMs = 6;
} // namespace

VelkorPageHost::VelkorPageHost(VelkorDevice *device)
    : QObject(device)
    , m_device(device)
{
    static_assert(StoragePath == 1u << (HearingCount - 1), "one source per hearing");
    static_assert(std::tuple_size_v<Sources> == HearingCount, "one source per hearing");
    m_turn.setSingleShot(true);
    m_turn.setInterval(0);
    QObject::connect(&m_turn, &QTimer::timeout, this, [this] {
        m_scheduled = false;
        runNext();
    });
}

VelkorPageHost::~VelkorPageHost() = default;

void VelkorPageHost::reportDeaf(const VelkorView *page, const char *slot)
{
    // A page table that promises a page something the device does not
    // send is a fault of the build: the page is listed all the same, deaf
    // to it.
    qCritical("VelkorPageHost: %s cannot hear %s", page->metaObject()->className(), slot);
}

void VelkorPageHost::appendStartPage(VelkorView *page)
{
    m_device->setOverrideView(page);
    m_device->appendView(page, page->windowTitle());
    // The window shows the start page as the device is announced: it is
    // readied for it first (VelkorView::prepareFor()), in turns of its own.
    m_steps.prepend(prepareStep(page));
}

void VelkorPageHost::appendPage(VelkorView *page, const QString &title)
{
    if (title.isNull())
        m_device->appendView(page);
    else
        m_device->appendView(page, title);
    // The other pages are readied once the device is announced, a part a
    // turn; one the user opens before readies itself as it is shown.
    m_unprepared.append(page);
}

VelkorPageHost::Step VelkorPageHost::prepareStep(VelkorView *page)
{
    const QPointer<VelkorView> target(page);
    return [this, target] {
        if (target && !target->prepareFor(StyleBudgetMs))
            m_steps.prepend(prepareStep(target));
    };
}

void VelkorPageHost::prepareNext()
{
    while (!m_unprepared.isEmpty() && !m_unprepared.first())
        m_unprepared.removeFirst();
    if (m_unprepared.isEmpty())
        return;
    if (m_unprepared.first()->prepareFor(StyleBudgetMs))
        m_unprepared.removeFirst();
    schedule();
}

void VelkorPageHost::addUpdatePage(const QString &title, int onlineDeviceType, const QIcon &icon)
{
    addPage(title, [this, onlineDeviceType, icon] {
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
    if (m_scheduled || (m_steps.isEmpty() && m_unprepared.isEmpty()))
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
    if (m_running)
        return;
    if (m_steps.isEmpty()) {
        prepareNext();
        return;
    }
    m_running = true;
    const Step step = m_steps.takeFirst();
    step();
    m_running = false;
    if (m_steps.isEmpty())
        complete();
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
    // Also after finish(): the pages are readied in the turns that follow.
    schedule();
}
