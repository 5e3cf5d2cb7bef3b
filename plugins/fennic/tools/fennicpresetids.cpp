// Build-time tool: writes the ids the family's built-in preset may set (the
// parameters the controller is read with at connect, all three banks), one
// a line, for the preset tool (tarvopresetc):
//
//   fennicpresetids <ids.txt>
//
// What each value may hold is the parameter catalogue's, as for every
// family's presets (TarvoCatalogue::valueLimit, applied by the preset
// tool). Only where this family's pages show an id otherwise does its line
// say so, and that limit holds for the id in place of the catalogue's.

#include <Fennic/fennicprotocol.h>

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <cstdio>

namespace {

// Option bits the family's pages carry where the Tarvo pages carry others.
struct OwnBits
{
    quint16 offset; // from a bank's base, or the setup id itself
    bool banked;
    int mask;
};

const OwnBits ownBits[] = {
    // Skipped functions: 0x01 attitude control, 0x04 bank switching, with
    // 0x10 the throttle (the control setup page's bits).
    {2500, false, 0x15},
    // Attitude options: three boxes, 0x04 level before turn around, 0x20
    // collective lock, 0x40 upright lock (no deactivate box).
    {402, true, 0x64},
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fennicpresetids <ids.txt>\n");
        return 2;
    }
    QHash<quint16, int> masks;
    for (const OwnBits &own : ownBits) {
        if (!own.banked) {
            masks.insert(own.offset, own.mask);
            continue;
        }
        for (int bank = 1; bank <= FennicProtocol::BankCount; ++bank)
            masks.insert(quint16(FennicProtocol::bankBase(bank) + own.offset), own.mask);
    }
    QByteArray text;
    for (quint16 id : FennicProtocol::loadIds()) {
        text += QByteArray::number(id);
        if (masks.contains(id))
            text += " bits 0x" + QByteArray::number(masks.value(id), 16);
        text += '\n';
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text) || out.write(text) != text.size()
        || !out.flush()) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
