#include "fennicsimulator.h"

#include <Fennic/fennicprotocol.h>

FennicSimulator::FennicSimulator()
{
    // Only the family's own parameters: a page that asks for another id
    // gets no answer, as from the controller.
    const QMap<quint16, Parameter> tarvo = TarvoSimulator::standardParameters();
    for (auto it = tarvo.cbegin(); it != tarvo.cend(); ++it)
        removeParameter(it.key());
    const QMap<quint16, Parameter> own = standardParameters();
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        setParameter(it.key(), it.value());
    setFirmware(5, 1, 6);
    setFeatureWord(TarvoProtocol::FeatureGovernor | TarvoProtocol::FeatureRescueBanks);
    setLinkWord(0x3F17);
    setHardwareCode(FennicProtocol::HardwareCode);
    // The receiver menu teaches the ZezeduzoRaverov channel (2018) at
    // point 7, after the throttle; there is no aux or governor function.
    setTeachPoints({{1, 2010}, {2, 2011}, {3, 2012}, {4, 2013}, {5, 2014}, {6, 2015},
                    {7, 2018}, {8, 2017}, {9, 2018}});
}

void FennicSimulator::setHardwareCode(quint16 code)
{
    setHardwareWord(quint16(code << 4));
    setBootloaderNibble(quint8(code & 0x0F));
}

void FennicSimulator::setBootloaderNibble(quint8 nibble)
{
    setBootloaderHardwareByte(quint8(nibble << 4));
}

QMap<quint16, TarvoSimulator::Parameter> FennicSimulator::standardParameters()
{
    QMap<quint16, Parameter> map;
    for (quint16 id : FennicProtocol::loadIds()) {
        const int offset = id >= 10000 ? id % 1000 : id;
        Parameter p;
        if (offset >= 800 && offset < 900)
            p = {-200, 200, 0, (offset % 7) * 10 - 30};
        else if (id == 2500)
            p = {0, 255, 0, 0};
        else if (id >= 10000)
            p = {0, 100, 50, 40 + offset % 20};
        else if (id == 1101)
            p = {1000, 2000, 1520, 1520};
        // A rudder servo as most helicopters carry it: the normal centre
        // pulse at a rate below the cap, which the setup wizard leaves alone.
        else if (id == 1200)
            p = {50, 560, 50, 200};
        else if (id == 1201)
            p = {760, 1600, 1520, 1520};
        else
            p = {0, 1000, 100, (id * 7) % 1000};
        map.insert(id, p);
    }
    return map;
}
