#include "zr5410simulator.h"

#include <ZR5410TQ/zr5410catalogue.h>
#include <ZR5410TQ/zr5410protocol.h>

ZR5410Simulator::ZR5410Simulator()
{
    setFirmware(5, 1, 3);
    setFeatureWord(TarvoProtocol::FeatureGovernor | TarvoProtocol::FeatureRescueBanks);
    setLinkWord(DefaultSessionWord);
    setHardwareCode(ZR5410Protocol::HardwareCode);
    for (quint16 id : ZR5410Catalogue::connectIds())
        setParameter(id, parameterFor(id));
    // The receiver menu teaches two functions: governor / AUX 2 at point
    // 0 into RXChannelMap_7, the attitude control at point 1 into
    // RXChannelMap_8; no scan, the receiver is built in.
    setTeachPoints({{0, 2017}, {1, 2018}});
}

void ZR5410Simulator::setHardwareCode(quint16 code)
{
    setHardwareWord(quint16(code << 4));
    setBootloaderHardwareByte(quint8((code & 0x0F) << 4));
}

TarvoSimulator::Parameter ZR5410Simulator::parameterFor(quint16 id)
{
    Parameter p;
    const quint16 inBank = id >= 10000 ? quint16(id % 1000) : quint16(0xFFFF);
    if (id == 1000) {
        p = {0, 7, 0, 0}; // mounting orientation
    } else if (id == 1160 || (id >= 1170 && id <= 1173)) {
        p = {-1800, 1800, 0, 0}; // swash rotation and servo angles, tenths of a degree
        if (id == 1171)
            p.value = p.def = 1200;
        if (id == 1172)
            p.value = p.def = -1200;
    } else if (id >= 1180 && id <= 1183) {
        p = {-150, 150, 100, 100}; // servo ratios in percent, signed direction
    } else if (id == 1205 || id == 1206 || id == 1313 || id == 1333) {
        p = {-1000, 1000, 0, 0}; // tail limits and centre, signed
    } else if (id == 2500) {
        p = {0, 7, 0, 0}; // skipped functions, bit set
    } else if (inBank == 0 || inBank == 4 || inBank == 5) {
        p = {0, 200, 60, 60}; // gains
    } else if (inBank >= 800 && inBank <= 821) {
        p = {-100, 100, 0, 0}; // expo and trims, signed
    } else if (inBank >= 300 && inBank <= 413) {
        p = {0, 1000, 250, 250}; // governor and rescue in tenths
    } else {
        p = {0, 255, 10, 10};
    }
    return p;
}
