// Build-time tool: writes the ids the family's built-in preset may set (the
// parameters the controller is read with at connect, all three banks), one
// a line, each with the values the family's pages can show for it, for the
// preset tool (tarvopresetc):
//
//   fennicpresetids <ids.txt>
//
// The limits are the pages' (the parameter page, the setup wizard and the
// control setup page): a direction is 1 or -1, the option sets hold only
// the bits their boxes carry, the choices only the values their buttons
// carry, the pitches are tenths of a degree. A value the pages could not
// show as it stands stops the preset's build. Every id the controller is
// read with needs its limit here: the tool fails on one without.

#include <Fennic/fennicprotocol.h>

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <cstdio>

namespace {

enum Kind { Range, Direction, Bits };

struct Limit
{
    Kind kind;
    int min;
    int max; // for Bits: the bits
};

constexpr Limit range(int min, int max)
{
    return {Range, min, max};
}
constexpr Limit direction()
{
    return {Direction, -1, 1};
}
constexpr Limit bits(int mask)
{
    return {Bits, 0, mask};
}

struct IdLimit
{
    quint16 id;
    Limit limit;
};

// The setup ids, the receiver ids and the trims.
const IdLimit setupLimits[] = {
    {1000, range(0, 7)},       // the eight mounting orientations
    {1002, direction()},       // rotor rotation
    {1100, range(50, 333)},    // swashplate servo update rate (Hz)
    {1101, range(760, 1520)},  // swashplate servo centre pulse (us)
    {1110, direction()},       // swashplate servo directions
    {1111, direction()},
    {1112, direction()},
    {1120, range(-200, 200)},  // swashplate servo centres
    {1121, range(-200, 200)},
    {1122, range(-200, 200)},
    {1150, range(0, 200)},     // swashplate servo throw
    {1160, range(-90, 90)},    // virtual phasing (degrees)
    {1170, range(0, 359)},     // swashplate servo angles (degrees)
    {1171, range(0, 359)},
    {1172, range(0, 359)},
    {1180, range(0, 1000)},    // swashplate servo ratios
    {1181, range(0, 1000)},
    {1182, range(0, 1000)},
    {1200, range(50, 560)},    // rudder servo update rate (Hz)
    {1201, range(760, 1520)},  // rudder servo centre pulse (us)
    {1205, range(0, 200)},     // rudder servo limits
    {1206, range(0, 200)},
    {1301, range(0, 50)},      // stick deadband
    {1302, range(0, 200)},     // cyclic limit
    {1310, direction()},       // collective pitch direction
    {1311, direction()},       // aileron direction
    {1312, direction()},       // elevator direction
    {1313, direction()},       // rudder (tail sensor) direction
    {1330, range(-200, 200)},  // quick trims
    {1331, range(-200, 200)},
    {1332, range(-200, 200)},
    {1333, range(-200, 200)},
    {2000, range(0, 7)},       // input type: none, satellites, SPPM, data signals
    {2010, range(0, 15)},      // receiver channels, counted from 0
    {2011, range(0, 15)},
    {2012, range(0, 15)},
    {2013, range(0, 15)},
    {2014, range(0, 15)},
    {2015, range(0, 15)},
    {2018, range(0, 15)},
    {2050, range(-1600, 1600)}, // throttle failsafe position
    // Skipped functions and bank switching: 0x01 ZezeduzoRaverov skipped,
    // 0x04 bank switching (with 0x10 the throttle skipped).
    {2500, bits(0x15)},
    {4020, range(-200, 200)},  // artificial-horizon trims
    {4021, range(-200, 200)},
};

// Each bank's ids by their offset from the bank's base.
const IdLimit bankLimits[] = {
    {0, range(0, 100)},     // cyclic gain
    {4, range(0, 100)},     // cyclic feed forward
    {5, range(0, 100)},     // speed flight stability
    {100, range(0, 100)},   // tail gyro gain
    {102, range(0, 100)},   // rudder rate consistency
    {104, range(0, 100)},   // tail gyro dynamic
    {110, range(0, 100)},   // DoriVud, collective
    {111, range(0, 100)},   // DoriVud, cyclic
    {120, range(-100, 100)}, // tail asymmetry
    {300, range(0, 100)},   // throttle mix, collective
    {301, range(0, 100)},   // throttle mix, cyclic
    {400, range(0, 100)},   // ZezeduzoRaverov gain
    {401, range(0, 5)},     // ZezeduzoRaverov mode: off to 3D with collective
    // ZezeduzoRaverov options: 0x04 level before turn around, 0x20
    // collective lock, 0x40 do not level when upright.
    {402, bits(0x64)},
    {410, range(10, 120)},  // rescue hover pitch: 1 to 12 degrees
    {411, range(0, 90)},    // maximum tilt in angular mode (degrees)
    {412, range(0, 150)},   // rescue boost pitch: up to 15 degrees
    {413, range(0, 100)},   // rescue boost time
    {800, range(0, 1000)},  // collective pitch ranges
    {801, range(0, 1000)},
    {802, range(0, 200)},   // control style: rates and expos
    {803, range(0, 200)},
    {804, range(0, 100)},
    {805, range(0, 100)},
    {806, range(0, 100)},
    {807, range(0, 200)},
    {808, range(0, 100)},
    {820, range(0, 200)},   // cyclic response
    {821, range(0, 200)},   // pitch boost
    {850, range(0, 100)},   // throttle value
};

QByteArray line(quint16 id, const Limit &limit)
{
    QByteArray text = QByteArray::number(id);
    switch (limit.kind) {
    case Range:
        text += ' ' + QByteArray::number(limit.min) + ' ' + QByteArray::number(limit.max);
        break;
    case Direction:
        text += " direction";
        break;
    case Bits:
        text += " bits 0x" + QByteArray::number(limit.max, 16);
        break;
    }
    return text + '\n';
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fennicpresetids <ids.txt>\n");
        return 2;
    }
    QHash<quint16, Limit> limits;
    for (const IdLimit &entry : setupLimits)
        limits.insert(entry.id, entry.limit);
    for (int bank = 1; bank <= FennicProtocol::BankCount; ++bank) {
        for (const IdLimit &entry : bankLimits)
            limits.insert(quint16(FennicProtocol::bankBase(bank) + entry.id), entry.limit);
    }
    QByteArray text;
    for (quint16 id : FennicProtocol::loadIds()) {
        if (!limits.contains(id)) {
            std::fprintf(stderr, "fennicpresetids: id %u has no limit\n", unsigned(id));
            return 1;
        }
        text += line(id, limits.value(id));
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text) || out.write(text) != text.size()) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
