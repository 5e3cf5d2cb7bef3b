#pragma once

// A requester as the device plugins are: it owns its entries, judges the
// answers to its SYS requests in the port's thread and receives the
// signals queued in its own thread.

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QThread>

#include <atomic>

class Requester : public QObject, public TQDataValidator
{
    Q_OBJECT
public:
    explicit Requester(TQSerialPort *port, QObject *parent = nullptr)
        : QObject(parent)
        , m_port(port)
    {
        m_clock.start();
        port->setDataValidator(this);
        connect(port, &TQSerialPort::dataReceived, this, &Requester::onData);
        connect(port, &TQSerialPort::failure, this, &Requester::onFailure);
    }

    ~Requester() override
    {
        // What every requester does when it goes: no call back after this.
        if (m_port) {
            m_port->removeCues(this);
            m_port->clearDataValidator();
        }
    }

    SerialCuePacket *request(const SYSPacket &packet, int retries, int timeout, int kind = -1,
                             int pause = TQSerialCueEntry::default_pause)
    {
        auto *entry = new SerialCuePacket(packet, kind, this, true, retries, timeout, false);
        entry->setPause(pause);
        m_port->addCue(entry);
        return entry;
    }

    // A standing request, served again interval ms after each answer.
    SerialCuePacket *standing(const SYSPacket &packet, int interval, int retries, int timeout)
    {
        auto *entry = new SerialCuePacket(packet, -1, this, true, retries, timeout, false);
        entry->setRepeatInterval(interval);
        m_port->addCue(entry);
        return entry;
    }

    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override
    {
        ++validations;
        {
            QMutexLocker locker(&m_seenLock);
            seen.append(data);
            largest = qMax(largest, data.size());
        }
        if (validateDelayMs > 0)
            QThread::msleep(validateDelayMs);
        const auto *request = qobject_cast<const SerialCuePacket *>(entry);
        if (!request)
            return !data.isEmpty();
        QByteArray rest, before;
        const SYSPacket answer = SYSPacket::fromData(data, rest, before);
        if (!answer.isValid() || answer.subscriberFrom() != request->packet().subscriberTo()
            || answer.subscriberTo() != SYSPacket::ConfigurationTool || answer.command() != request->packet().command())
            return false;
        // Answers with a payload carry a CRC; a frame that fails it reads as
        // one without.
        const bool whole = answer.payload().isEmpty() || answer.crc() == SYSPacket::WithCrc;
        if (whole) {
            QMutexLocker locker(&m_seenLock);
            accepted.append(m_clock.elapsed());
        }
        return whole;
    }

    QList<QByteArray> seenData() const
    {
        QMutexLocker locker(&m_seenLock);
        return seen;
    }
    qint64 elapsed() const { return m_clock.elapsed(); }
    // When the port's thread found each answer whole, in ms since the
    // requester was made.
    QList<qint64> acceptedAt() const
    {
        QMutexLocker locker(&m_seenLock);
        return accepted;
    }

    QList<QPair<QByteArray, const TQSerialCueEntry *>> answers;
    QList<QPair<const TQSerialCueEntry *, QString>> failures;
    std::atomic<int> validations{0};
    std::atomic<int> validateDelayMs{0};
    int largest = 0;
    int wrongThread = 0;

private slots:
    void onData(QByteArray rxData, const TQSerialCueEntry *entry)
    {
        if (QThread::currentThread() != thread())
            ++wrongThread;
        answers.append(qMakePair(rxData, entry));
    }
    void onFailure(const TQSerialCueEntry *entry, QString errorString)
    {
        if (QThread::currentThread() != thread())
            ++wrongThread;
        failures.append(qMakePair(entry, errorString));
    }

private:
    QPointer<TQSerialPort> m_port;
    mutable QMutex m_seenLock;
    QList<QByteArray> seen;
    QElapsedTimer m_clock;
    QList<qint64> accepted;
};
