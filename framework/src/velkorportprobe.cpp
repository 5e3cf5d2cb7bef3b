/*
 * Asks each listed port one probe at a time and hands the first answer to a recogniser, which
 * releases the port, asks a further question or ends the run. run() attaches the ports, and their
 * signals come back through the plugin's slots into answered() and failed(). The port list, the
 * states per port and the open entries are shared by these paths. The orchestrator hears of the
 * end once no port is left and no hold is open.
 */
#include <Velkor/velkorportprobe.h>

#include <Velkor/velkororchestrator.h>
#include <Velkor/velkorplugin.h>

#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>


VelkorPortProbe::VelkorPortProbe(VelkorPlugin *plugin)
    : m_owner(plugin)
{
}

VelkorPortProbe::~VelkorPortProbe()
{
    // A port still probed must not ask an owner that is gone.
    const QList<TQSerialPort *> ports = m_ports;
    // The loop needs a copy of the list, because release() removes the port from m_ports.
    for (TQSerialPort *port : ports) {
        port->removeCues(m_owner);
        release(port);
    }
}

void VelkorPortProbe::setProbes(const QList<VelkorProbe> &probes)
{
    m_probes = probes;
}

void VelkorPortProbe::setValidator(TQDataValidator *validator)
{
    m_validator = validator;
}

void VelkorPortProbe::setRecogniser(const Recogniser &recogniser)
{
    m_recogniser = recogniser;
}

QList<TQSerialPort *> VelkorPortProbe::ports() const
{
    return m_ports;
}

int VelkorPortProbe::stage(TQSerialPort *port) const
{
    return m_states.value(port).stage;
}

// Null ports and ports already under probe are passed over, so a list of A, A attaches A once.
void VelkorPortProbe::run(const QList<TQSerialPort *> &ports)
{
    m_running = true;
    if (!m_probes.isEmpty()) {
        for (TQSerialPort *port : ports) {
            if (!port || m_ports.contains(port))
                continue;
            attach(port, PortState());
            ask(port, m_probes.first());
        }
    }
    // Every listed port may already have been under probe.
    finishWhenDone();
}

void VelkorPortProbe::attach(TQSerialPort *port, const PortState &state)
{
    port->setDataValidator(m_validator);
    QObject::connect(port, &TQSerialPort::dataReceived, m_owner,
                     &VelkorPlugin::transmissionComplete);
    QObject::connect(port, &TQSerialPort::failure, m_owner, &VelkorPlugin::transmissionFailure);
    m_ports.append(port);
    m_states.insert(port, state);
}

// The entry is kept in m_entries until take() frees it. Negative retries or timeout select the
// entry's defaults, while 0 is passed on as it is.
void VelkorPortProbe::ask(TQSerialPort *port, const VelkorProbe &probe)
{
    auto *entry = new TQSerialCueEntry(
        probe.bytes, probe.kind, m_owner, true,
        probe.retries < 0 ? TQSerialCueEntry::default_retries : probe.retries,
        probe.timeout < 0 ? TQSerialCueEntry::default_timeout : probe.timeout, false);
    m_entries.append(entry);
    port->addCue(entry);
}

// Succeeds once per entry; a second report of the same pointer gives false and leaves kind as it
// was.
bool VelkorPortProbe::take(const TQSerialCueEntry *entry, int *kind)
{
    // Only an entry of this probe is ever read and freed here.
    if (!entry || !m_entries.removeOne(entry))
        return false;
    *kind = entry->kind();
    delete entry;
    return true;
}

void VelkorPortProbe::release(TQSerialPort *port)
{
    port->clearDataValidator();
    QObject::disconnect(port, nullptr, m_owner, nullptr);
    m_ports.removeAll(port);
    m_states.remove(port);
}

// Holds are counted: after two holds, one releaseFinish() leaves the run open and the second may
// end it.
void VelkorPortProbe::holdFinish()
{
    ++m_held;
}

void VelkorPortProbe::releaseFinish()
{
    if (m_held > 0 && --m_held == 0)
        finishWhenDone();
}

void VelkorPortProbe::finishWhenDone()
{
    // A found device is announced before the plugin is reported finished.
    if (!m_running || !m_ports.isEmpty() || m_held > 0)
        return;
    // Cleared before the call, so a run started from within pluginFinished() keeps its own flag.
    m_running = false;
    if (VelkorOrchestrator *runner = m_owner->orchestrator())
        runner->pluginFinished(m_owner);
}

void VelkorPortProbe::answered(TQSerialPort *port, const QByteArray &data,
                               const TQSerialCueEntry *entry)
{
    int kind = -1;
    if (!take(entry, &kind) || !m_ports.contains(port))
        return;
    // A copy, because release() drops the stored state.
    PortState state = m_states.value(port);
    // The port leaves the probe before the recogniser sees the answer: a
    // device it makes for the port sets its own validator.
    release(port);
    const VelkorProbeStep step =
        m_recogniser ? m_recogniser(port, kind, data, state.stage) : VelkorProbeStep::release();
    switch (step.action) {
    case VelkorProbeStep::Ask:
        // The next stage; past the fallbacks, a failure drops the port.
        ++state.stage;
        // With three probes this sets 3, so failed() counts to 4 and finds no fallback.
        state.fallback = m_probes.size();
        attach(port, state);
        ask(port, step.next);
        return;
    case VelkorProbeStep::EndRun:
        m_running = false;
        return;
    case VelkorProbeStep::Release:
        finishWhenDone();
        return;
    }
}

void VelkorPortProbe::failed(TQSerialPort *port, const TQSerialCueEntry *entry)
{
    int kind = -1;
    if (!take(entry, &kind) || !m_ports.contains(port))
        return;
    PortState &state = m_states[port];
    if (++state.fallback < m_probes.size()) {
        ask(port, m_probes.at(state.fallback));
        return;
    }
    // Released first, so nothing stop() signals reaches the owner. The state reference is dead
    // from here on.
    release(port);
    port->stop();
    finishWhenDone();
}
