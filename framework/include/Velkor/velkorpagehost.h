#pragma once

#include <Velkor/velkor_global.h>

#include <QList>
#include <QObject>

#include <functional>

// Makes a device's pages a few at a time, so that no turn of the event loop
// waits for all of them: a device found on a port has its pages made over
// the next turns, each step in a turn of its own, and is announced once
// they all exist.
//
// A step makes one page and wires it to the device. Whoever asks the device
// for its pages before the host is done (VelkorDevice::views(),
// viewModel(), overrideView()) gets them all: finish() makes the rest at
// once. Work that needs every page (the pages' initialisation, the demo
// values) waits in whenReady() until the last step has run.
class VELKOR_EXPORT VelkorPageHost : public QObject
{
    Q_OBJECT
public:
    using Step = std::function<void()>;

    explicit VelkorPageHost(QObject *parent = nullptr);
    ~VelkorPageHost() override;

    // Queues a step after those already queued.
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

signals:
    // Every step has run and the work waiting for it is done.
    void ready();

private:
    Q_DISABLE_COPY(VelkorPageHost)
    void runNext();
    void schedule();
    void complete();

    QList<Step> m_steps;
    QList<Step> m_waiting;
    bool m_scheduled = false;
    bool m_running = false;
};
