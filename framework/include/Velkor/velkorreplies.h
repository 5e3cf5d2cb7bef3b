#pragma once

#include <Velkor/velkor_global.h>

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class TQSerialCueEntry;
class TQSerialPort;

// One answer to one of a device's requests, read once by its family's
// parser.
struct VelkorReply
{
    // The kind the request was queued with.
    int kind = -1;
    // What the request asked: the payload it carried.
    QByteArray request;
    // What the device answered: the answer's payload.
    QByteArray payload;
};

// The requests of one owner (a device) on its port and their answers.
//
// Every request goes out through send(), which remembers it. The port's
// answer reaches deliver() and its failure fail(): an entry this owner did
// not send is left alone; one it sent is read once by the family's parser,
// freed here and nowhere else, and the reply handed to the handler
// registered for its kind. So a device class registers one handler per
// kind instead of casting, parsing and deleting in each.
//
//     replies.setParser(&TarvoLine::parse);
//     replies.on(KindValue, [this](const VelkorReply &reply) { ... });
//     replies.otherwise([this](const VelkorReply &) { loseConnection(...); });
//     replies.onFailure([this](int kind, const QString &error) { ... });
//
// A standing request (TQSerialCueEntry::setRepeatInterval), which the port
// serves again after each answer, stays with its owner between answers:
// it is freed when it fails, when a reply of it finds no handler of its
// kind (it is not parsed, the gate refuses it, or only otherwise() would
// take it: that reply then goes on as any other), when finish() has made
// the turn under way its last, or by end().
//
// Everything here runs in the thread the owner lives in; the port's
// signals reach it queued.
class VELKOR_EXPORT VelkorReplies
{
public:
    // Reads the answer in data to entry into reply; false when data holds
    // no answer to it (the entry is freed and no handler runs).
    using Parser = std::function<bool(const TQSerialCueEntry &entry, const QByteArray &data,
                                      VelkorReply *reply)>;
    using Handler = std::function<void(const VelkorReply &reply)>;
    using FailureHandler = std::function<void(int kind, const QString &error)>;
    // Whether a parsed reply of kind is handled at all now (for example
    // only while the device is connected).
    using Gate = std::function<bool(int kind)>;

    VelkorReplies();
    ~VelkorReplies();
    VelkorReplies(const VelkorReplies &) = delete;
    VelkorReplies &operator=(const VelkorReplies &) = delete;

    void setParser(const Parser &parser);
    // The handler of kind; replaces an earlier one of that kind.
    void on(int kind, const Handler &handler);
    // The handler of every kind without one of its own.
    void otherwise(const Handler &handler);
    // Called with the kind of every answered request before it is parsed,
    // valid answer or not.
    void onAnswered(const std::function<void(int kind)> &observer);
    void onFailure(const FailureHandler &handler);
    void setGate(const Gate &gate);
    bool handles(int kind) const;

    // Queues entry on port (nothing when either is null; the entry is then
    // freed) and remembers it as one of this owner's requests.
    void send(TQSerialPort *port, TQSerialCueEntry *entry);
    // The port's answer and failure; entries not sent through here are
    // left alone, so several owners may listen to one port.
    void deliver(const QByteArray &data, const TQSerialCueEntry *entry);
    void fail(const TQSerialCueEntry *entry, const QString &error);
    // Frees entry, one of this owner's requests not yet answered (or a
    // standing one), so that it leaves its port and nothing of it reaches a
    // handler; anything else is left alone.
    void end(const TQSerialCueEntry *entry);
    // Lets a standing request of this owner go no further than the turn
    // it is in: a turn queued or under way still comes, with its answer or
    // failure, and frees it; between turns it is freed once an answer
    // already on its way has come.
    void finish(const TQSerialCueEntry *entry);
    // Requests sent and neither answered nor failed yet.
    int pending() const;

private:
    TQSerialCueEntry *take(const TQSerialCueEntry *entry);

    Parser m_parser;
    QHash<int, Handler> m_handlers;
    Handler m_otherwise;
    std::function<void(int)> m_answered;
    FailureHandler m_failure;
    Gate m_gate;
    QSet<const TQSerialCueEntry *> m_sent;
    // The standing requests and their ports.
    QHash<const TQSerialCueEntry *, QPointer<TQSerialPort>> m_standing;
    // Calls queued to this owner's thread die with it.
    QObject m_context;
};
