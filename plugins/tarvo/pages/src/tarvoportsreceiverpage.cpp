/*
 * Adds the telemetry input and output ports to the receiver setup of the base page. After the
 * functions are assigned, the sequence goes through the output, input and failsafe steps, or
 * straight to failsafe without the telemetry feature. openAlone() opens a single port step outside
 * that sequence, and m_telemetryEntry then makes outputDone() and inputDone() leave the menu
 * instead of going on. Both ports live in one value, which showOwnValue() takes in and
 * writeTelemetry() changes one byte at a time. setPorts() has to come first, as the methods use
 * its widgets unchecked.
 */
#include <Tarvo/tarvoportsreceiverpage.h>

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorparameterbinding.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QStackedWidget>

using namespace TarvoProtocol;

namespace {

// The value that holds both ports: the input device in bits 0 to 7, the output device in bits 8 to
// 15.
constexpr quint16 TelemetryInputId = 5000;

} // namespace

TarvoPortsReceiverPage::TarvoPortsReceiverPage(TarvoFblv50App *device,
                                               const TarvoReceiverWalk::Texts &texts,
                                               VelkorParameterBinding::Wiring wiring)
    : TarvoFblv53ReceiverPage(device, texts, false, wiring)
{
    connect(&receiverWalk(), &TarvoReceiverWalk::assignmentFinished, this,
            &TarvoPortsReceiverPage::finishAssignment);
}

TarvoPortsReceiverPage::~TarvoPortsReceiverPage() = default;

void TarvoPortsReceiverPage::setPorts(const Ports &ports)
{
    m_ports = ports;
}

quint16 TarvoPortsReceiverPage::telemetryEntry() const
{
    return m_telemetryEntry;
}

void TarvoPortsReceiverPage::showOverview()
{
    // No telemetry step goes on without the menu.
    m_telemetryEntry = InSequence;
    TarvoFblv53ReceiverPage::showOverview();
}

void TarvoPortsReceiverPage::showOwnValue(ushort id, int value)
{
    if (id != TelemetryInputId)
        return;
    // From here on writeTelemetry() can keep the other port's byte. A value of 0x0203 selects 3 in
    // the input group and 2 in the output group.
    m_telemetryKnown = true;
    m_telemetry = value;
    VelkorParameterBinding::showInGroup(m_ports.inputGroup, value & 0xFF);
    VelkorParameterBinding::showInGroup(m_ports.outputGroup, (value >> 8) & 0xFF);
    showTelemetry(value);
}

// A port button opens only with its flag in enables, the telemetry feature and a walk that is not
// busy; failsafe needs no telemetry but a receiver other than the standard one. The result says
// whether ports may open at all, not whether one did.
bool TarvoPortsReceiverPage::applyPorts(int enables)
{
    const bool idle = !receiverWalk().isBusy();
    const bool open = idle && hasFeature(FeatureTelemetry);
    m_ports.openInput->setEnabled(open && (enables & OpensInput));
    m_ports.openOutput->setEnabled(open && (enables & OpensOutput));
    m_ports.failsafe->setEnabled(idle && !receiverWalk().isStandardReceiver());
    return open;
}

// The setup sequence ------------------------------------------------------------

void TarvoPortsReceiverPage::useDefaultOrder()
{
    receiverWalk().setBusy(false);
    const bool telemetry = hasFeature(FeatureTelemetry);
    // The button states carry what applyPorts() allowed, so the first open port, output before
    // input, becomes the step.
    if (telemetry && m_ports.openOutput->isEnabled()) {
        receiverWalk().enterPoint(TarvoReceiverWalk::SystemPortPoint);
        steps()->setCurrentWidget(m_ports.outputStep);
    } else if (telemetry && m_ports.openInput->isEnabled()) {
        receiverWalk().enterPoint(TarvoReceiverWalk::TelemetryPoint);
        steps()->setCurrentWidget(m_ports.inputStep);
    } else {
        showFailsafeStep();
    }
}

void TarvoPortsReceiverPage::finishAssignment()
{
    if (hasFeature(FeatureTelemetry)) {
        receiverWalk().enterPoint(TarvoReceiverWalk::SystemPortPoint);
        steps()->setCurrentWidget(m_ports.outputStep);
    } else {
        // The controller stays in its menu until the failsafe step ends.
        steps()->setCurrentWidget(failsafeStep());
    }
    m_ports.teachFunctions->setCurrentIndex(0);
}

// The telemetry steps ---------------------------------------------------------

void TarvoPortsReceiverPage::openAlone(TelemetryEntry entry)
{
    // A busy flag left by a scan or a run would keep applyPorts() from opening the buttons.
    receiverWalk().setBusy(false);
    if (!hasFeature(FeatureTelemetry)) {
        m_ports.openOutput->setEnabled(false);
        m_ports.openInput->setEnabled(false);
        return;
    }
    m_telemetryEntry = entry;
    const bool output = entry == SystemPortAlone;
    receiverWalk().enterPoint(output ? TarvoReceiverWalk::SystemPortPoint
                                     : TarvoReceiverWalk::TelemetryPoint);
    steps()->setCurrentWidget(output ? m_ports.outputStep : m_ports.inputStep);
}

// Ends a step that openAlone() opened: back to the first step and out of the menu. False means the
// step belongs to the sequence and the caller has to move on itself.
bool TarvoPortsReceiverPage::closeAlone()
{
    if (m_telemetryEntry == InSequence)
        return false;
    m_telemetryEntry = InSequence;
    steps()->setCurrentIndex(0);
    receiverWalk().leaveMenu();
    return true;
}

void TarvoPortsReceiverPage::outputDone()
{
    if (closeAlone())
        return;
    receiverWalk().enterPoint(TarvoReceiverWalk::TelemetryPoint);
    steps()->setCurrentWidget(m_ports.inputStep);
}

void TarvoPortsReceiverPage::inputDone()
{
    if (closeAlone())
        return;
    // The controller stays in its menu until the failsafe step ends.
    steps()->setCurrentWidget(failsafeStep());
}

// Writes the device in the button's "value" property to one port, with shift 0 for the input and 8
// for the output. Without a button, a numeric property or a device nothing is written.
void TarvoPortsReceiverPage::writeTelemetry(QAbstractButton *button, int shift)
{
    bool ok = false;
    const int value = button ? button->property("value").toInt(&ok) : 0;
    if (!ok || !app())
        return;
    // A click that meets an unknown value is not kept; it only asks for the value.
    if (!m_telemetryKnown) {
        // The other byte must be the controller's: asked for, not guessed.
        app()->requestValue(TelemetryInputId, true);
        return;
    }
    // With 0x0203 stored and 5 chosen, shift 8 keeps 0x0003 and sends 0x0503, while shift 0 keeps
    // 0x0200 and sends 0x0205.
    const int kept = m_telemetry & (shift == 0 ? 0xFF00 : 0x00FF);
    app()->setValue(TelemetryInputId, (kept | ((value & 0xFF) << shift)) & 0xFFFF);
}

void TarvoPortsReceiverPage::showTelemetry(int value)
{
    const QString none = QStringLiteral("-");
    // An empty device list matches no value, so both ports show the dash on a plain frame.
    if (!hasFeature(FeatureTelemetry)) {
        TarvoReceiverWalk::showTelemetryDevice({}, 0, m_ports.inputLabel, m_ports.inputFrame, none);
        TarvoReceiverWalk::showTelemetryDevice({}, 0, m_ports.outputLabel, m_ports.outputFrame,
                                               none);
        return;
    }
    TarvoReceiverWalk::showTelemetryDevice(m_ports.inputs, value & 0xFF, m_ports.inputLabel,
                                           m_ports.inputFrame, none);
    const int enables = TarvoReceiverWalk::showTelemetryDevice(
        m_ports.outputs, (value >> 8) & 0xFF, m_ports.outputLabel, m_ports.outputFrame, none);
    // An output device that carries the telemetry input back opens its step.
    if (enables & OpensInput)
        m_ports.openInput->setEnabled(true);
}
