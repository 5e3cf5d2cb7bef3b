#pragma once

#include <Velkor/velkor_global.h>

#include <QByteArray>
#include <QHash>
#include <QList>

#include <functional>

class TQDataValidator;
class TQSerialCueEntry;
class TQSerialPort;
class VelkorPlugin;

// One probe of a family's discovery: the raw bytes written to a port and
// the request kind by which the family's validator and recogniser know its
// answer. Retries and time-out below 0 take the library's defaults.
struct VelkorProbe
{
    QByteArray bytes;
    int kind = 0;
    int retries = -1;
    int timeout = -1;
};

// What the family's recogniser made of an answer on a port.
struct VelkorProbeStep
{
    enum Action {
        // The port leaves the probe (with or without a device).
        Release,
        // The port stays under probe and is asked the next probe.
        Ask,
        // The port leaves the probe and this run reports no end (the
        // family told the program to start another run instead).
        EndRun
    };
    Action action = Release;
    VelkorProbe next;

    static VelkorProbeStep release() { return {}; }
    static VelkorProbeStep ask(const VelkorProbe &probe) { return {Ask, probe}; }
    static VelkorProbeStep endRun() { return {EndRun, {}}; }
};

// The probing of the free ports that every device plugin does the same
// way (VelkorPlugin::probeFreePorts): each free port is given the family's
// validator and its first probe, and its answers and failures reach the
// plugin's transmissionComplete() and transmissionFailure(); a probe the port gives up on is followed
// by the next fallback probe (Tarvo: the bootloader probe after the
// identification), and after the last one the port is dropped and its
// worker stopped. Each answer goes to the family's recogniser, with the
// port's stage (the probes answered on it so far), which releases the port
// or asks it a further probe (a staged probe: several in sequence per
// port). The plugin's finished report (VelkorOrchestrator::pluginFinished)
// goes to the orchestrator exactly once per run, when no port is under
// probe any more.
//
// The ports are never claimed: a device made for one claims it when it
// connects. Everything runs in the plugin's thread; the ports' answers
// arrive queued.
class VELKOR_EXPORT VelkorPortProbe
{
public:
    using Recogniser =
        std::function<VelkorProbeStep(TQSerialPort *port, int kind, const QByteArray &data,
                                      int stage)>;
    // plugin parents the probe entries and receives the ports' signals.
    explicit VelkorPortProbe(VelkorPlugin *plugin);
    ~VelkorPortProbe();
    VelkorPortProbe(const VelkorPortProbe &) = delete;
    VelkorPortProbe &operator=(const VelkorPortProbe &) = delete;

    // The first probe and the fallbacks after it, in order.
    void setProbes(const QList<VelkorProbe> &probes);
    void setValidator(TQDataValidator *validator);
    void setRecogniser(const Recogniser &recogniser);

    // Probes each of ports not under probe already; a run with nothing
    // (left) to probe ends at once.
    void run(const QList<TQSerialPort *> &ports);
    QList<TQSerialPort *> ports() const;
    int stage(TQSerialPort *port) const;

    // The port's answer and failure.
    void answered(TQSerialPort *port, const QByteArray &data, const TQSerialCueEntry *entry);
    void failed(TQSerialPort *port, const TQSerialCueEntry *entry);
    // A device the recogniser made is waiting for its pages before it is
    // announced: the run does not end before it is (held), and may end once
    // the last one waiting is (released).
    void holdFinish();
    void releaseFinish();

private:
    struct PortState
    {
        int fallback = 0;
        int stage = 0;
    };
    void attach(TQSerialPort *port, const PortState &state);
    void ask(TQSerialPort *port, const VelkorProbe &probe);
    void release(TQSerialPort *port);
    void finishWhenDone();
    int m_held = 0;
    bool take(const TQSerialCueEntry *entry, int *kind);

    VelkorPlugin *m_owner;
    QList<VelkorProbe> m_probes;
    TQDataValidator *m_validator = nullptr;
    Recogniser m_recogniser;
    QList<TQSerialPort *> m_ports;
    QHash<TQSerialPort *, PortState> m_states;
    QList<const TQSerialCueEntry *> m_entries;
    bool m_running = false;
};
