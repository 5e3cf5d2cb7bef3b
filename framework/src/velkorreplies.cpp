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
    port->addCue(entry);
}

TQSerialCueEntry *VelkorReplies::take(const TQSerialCueEntry *entry)
{
    // Only a pointer this owner still holds is ever dereferenced.
    if (!entry || !m_sent.remove(entry))
        return nullptr;
    return const_cast<TQSerialCueEntry *>(entry);
}

void VelkorReplies::deliver(const QByteArray &data, const TQSerialCueEntry *entry)
{
    TQSerialCueEntry *request = take(entry);
    if (!request)
        return;
    VelkorReply reply;
    reply.kind = request->kind();
    if (m_answered)
        m_answered(reply.kind);
    const bool parsed = m_parser && m_parser(*request, data, &reply);
    delete request;
    if (!parsed || (m_gate && !m_gate(reply.kind)))
        return;
    const auto handler = m_handlers.constFind(reply.kind);
    if (handler != m_handlers.constEnd())
        handler.value()(reply);
    else if (m_otherwise)
        m_otherwise(reply);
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
