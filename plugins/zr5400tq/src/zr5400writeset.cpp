#include "zr5400writeset.h"

#include "zr5400app.h"

#include <Velkor/virtualeep.h>

ZR5400WriteSet::ZR5400WriteSet(ZR5400App *device, QObject *parent)
    : QObject(parent)
    , m_device(device)
{
    if (!device)
        return;
    connect(device, &ZR5400App::valueChanged, this, &ZR5400WriteSet::answered);
    connect(device, &VelkorDevice::writeRefused, this, &ZR5400WriteSet::writeRefused);
    // Lost with writes on their way: none of them will be answered.
    connect(device, &VelkorDevice::writeFailed, this, &ZR5400WriteSet::end);
    connect(device, &VelkorDevice::stateChanged, this, [this](VelkorDevice::State state) {
        if (state != VelkorDevice::Connected)
            end();
    });
}

ZR5400WriteSet::~ZR5400WriteSet() = default;

bool ZR5400WriteSet::sendable(quint16 id, int value) const
{
    // What the device sends, and so answers: an id of the image with its
    // address, a value within the range (the device drops any other write
    // without a word on the line).
    if (!m_device || m_device->state() != VelkorDevice::Connected)
        return false;
    const VirtualEEP *image = m_device->parameterImage();
    int min = 0;
    int max = 0;
    int def = 0;
    quint16 address = 0;
    return image->getDefinition(id, min, max, def) && image->address(id, address)
           && value >= min && value <= max;
}

bool ZR5400WriteSet::allows(const Values &values) const
{
    for (const auto &[id, value] : values) {
        if (!sendable(id, value))
            return false;
    }
    return true;
}

bool ZR5400WriteSet::isPuttingBack() const
{
    return m_state == State::PuttingBack;
}

bool ZR5400WriteSet::write(const Values &values)
{
    if (m_state == State::PuttingBack || !allows(values))
        return false;
    m_state = State::Writing;
    for (const auto &[id, value] : values) {
        if (!m_sent.contains(id)) {
            int held = 0;
            m_device->getValue(id, held);
            m_before.append({id, held});
        }
        m_sent.insert(id, value);
        m_pending.append({id, value});
        m_device->setValue(id, value);
    }
    return true;
}

void ZR5400WriteSet::startPuttingBack()
{
    m_state = State::PuttingBack;
    const auto onItsWay = [this](quint16 id) {
        for (const auto &write : qAsConst(m_pending)) {
            if (write.first == id)
                return true;
        }
        return false;
    };
    for (const auto &[id, value] : qAsConst(m_before)) {
        if (m_sent.value(id) == value || !(m_taken.contains(id) || onItsWay(id)))
            continue;
        // The value was in range when the set took it from the image; one
        // the device would no longer send is left to its read-back.
        if (!sendable(id, value))
            continue;
        m_pending.append({id, value});
        m_device->setValue(id, value);
    }
    emit refused();
}

void ZR5400WriteSet::answered(quint16 id, int value)
{
    // The port answers in the order it sent: only the oldest write waits
    // for its answer, and its acknowledgement reports the value sent. A
    // read of another value, or one asked before the set, settles nothing
    // else.
    if (m_pending.isEmpty() || m_pending.constFirst() != qMakePair(id, value))
        return;
    m_pending.removeFirst();
    m_taken.insert(id);
    settle();
}

void ZR5400WriteSet::writeRefused(quint16 id)
{
    const bool oldest = !m_pending.isEmpty() && m_pending.constFirst().first == id;
    if (oldest)
        m_pending.removeFirst();
    // A refusal of any id the set wrote refuses the set, also one whose
    // write a read of the same value seemed to settle before.
    if (m_state == State::Writing && (oldest || m_sent.contains(id)))
        startPuttingBack();
    if (oldest || m_state == State::PuttingBack)
        settle();
}

void ZR5400WriteSet::settle()
{
    if (m_pending.isEmpty())
        end();
}

void ZR5400WriteSet::end()
{
    m_state = State::Idle;
    m_before.clear();
    m_sent.clear();
    m_taken.clear();
    m_pending.clear();
}
