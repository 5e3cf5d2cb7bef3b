#include <Velkor/velkorpagehost.h>

#include <QTimer>

VelkorPageHost::VelkorPageHost(QObject *parent)
    : QObject(parent)
{
}

VelkorPageHost::~VelkorPageHost() = default;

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
    // A zero timer runs after the events already waiting, the port's
    // answers among them.
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        runNext();
    });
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
