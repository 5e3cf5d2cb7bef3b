#include <Velkor/velkorreplies.h>

#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

VelkorReplies::VelkorReplies() = default;

VelkorReplies::~VelkorReplies() = default;

void VelkorReplies::setParser(const Parser &parser)
{
    m_parser = parser;
}

void VelkorReplies::on(int kind, const Handler &handler)
{
    m_handlers.insert(kind, handler);
}

void VelkorReplies::otherwise(const Handler &handler)
{
    m_otherwise = handler;
}

void VelkorReplies::onAnswered(const std::function<void(int)> &observer)
{
    m_answered = observer;
}

void VelkorReplies::onFailure(const FailureHandler &handler)
{
    m_failure = handler;
}

void VelkorReplies::setGate(const Gate &gate)
{
    m_gate = gate;
}

bool VelkorReplies::handles(int kind) const
{
    return m_handlers.contains(kind);
}

void VelkorReplies::send(TQSerialPort *port, TQSerialCueEntry *entry)
{
    if (!entry)
        return;
    if (!port) {
        delete entry;
        return;
    }
    m_sent.insert(entry);
    if (entry->repeatInterval() > 0)
        m_standing.insert(entry, port);
    port->addCue(entry);
}

TQSerialCueEntry *VelkorReplies::take(const TQSerialCueEntry *entry)
{
    // Only a pointer this owner still holds is ever dereferenced.
    if (!entry || !m_sent.remove(entry))
        return nullptr;
    m_standing.remove(entry);
    return const_cast<TQSerialCueEntry *>(entry);
}

void VelkorReplies::deliver(const QByteArray &data, const TQSerialCueEntry *entry)
{
    // Only a pointer this owner still holds is ever dereferenced.
    if (!entry || !m_sent.contains(entry))
        return;
    VelkorReply reply;
    reply.kind = entry->kind();
    if (m_answered)
        m_answered(reply.kind);
    const bool parsed = m_parser && m_parser(*entry, data, &reply);
    const bool open = parsed && (!m_gate || m_gate(reply.kind));
    const auto handler = open ? m_handlers.constFind(reply.kind) : m_handlers.constEnd();
    // A request is freed before any handler runs, which may end its owner;
    // a standing one goes on while its kind's handler takes its replies.
    if (!m_standing.contains(entry) || handler == m_handlers.constEnd())
        end(entry);
    if (!open)
        return;
    if (handler != m_handlers.constEnd())
        handler.value()(reply);
    else if (m_otherwise)
        m_otherwise(reply);
}

void VelkorReplies::end(const TQSerialCueEntry *entry)
{
    delete take(entry);
}

void VelkorReplies::finish(const TQSerialCueEntry *entry)
{
    const auto standing = m_standing.find(entry);
    if (standing == m_standing.end())
        return;
    const QPointer<TQSerialPort> port = standing.value();
    // From here on its outcome is a one-off request's.
    m_standing.erase(standing);
    if (port && port->finishStanding(entry))
        return;
    // Between turns: an answer the port sent before is queued to this
    // thread already, ahead of this call.
    const QPointer<TQSerialCueEntry> alive(const_cast<TQSerialCueEntry *>(entry));
    QMetaObject::invokeMethod(
        &m_context, [this, alive] { end(alive.data()); }, Qt::QueuedConnection);
}

void VelkorReplies::fail(const TQSerialCueEntry *entry, const QString &error)
{
    TQSerialCueEntry *request = take(entry);
    if (!request)
        return;
    const int kind = request->kind();
    delete request;
    if (m_failure)
        m_failure(kind, error);
}

int VelkorReplies::pending() const
{
    return m_sent.size();
}
