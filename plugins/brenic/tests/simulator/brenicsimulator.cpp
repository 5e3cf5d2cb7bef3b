#include "brenicsimulator.h"

#include <Brenic/brenicprotocol.h>

BrenicSimulator::BrenicSimulator()
    : m_code(BrenicProtocol::HardwareCode)
{
    setFirmware(5, 7, 0);
    setFeatureWord(TarvoProtocol::FeatureGovernor | TarvoProtocol::FeatureRescueBanks
                   | TarvoProtocol::FeatureTelemetry);
    setLinkWord(0x4C21);
    applyHardware();
}

void BrenicSimulator::setHd(bool hd)
{
    m_hd = hd;
    applyHardware();
}

void BrenicSimulator::setHardwareCode(quint16 code)
{
    m_code = code;
    applyHardware();
}

void BrenicSimulator::applyHardware()
{
    const quint16 flags = m_hd ? TarvoProtocol::HardwareHdBit : 0;
    setHardwareWord(quint16(m_code << 4) | flags);
    setBootloaderHardwareByte(quint8(((m_code & 0x0F) << 4) | flags));
}
