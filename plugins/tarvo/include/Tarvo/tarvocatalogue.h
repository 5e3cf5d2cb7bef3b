#pragma once

#include <Tarvo/tarvo_global.h>

#include <QList>
#include <QString>

struct VelkorParameterForm;

// The Tarvo family's parameter catalogue: which 16-bit parameter ids the
// device classes read at connect, which the built-in presets set, which a
// restore point holds, what each may hold, and their names. The device,
// its pages, the preset tool (tarvopresetc) and the simulated controller
// all read it from here, so a page asking for an id the family does not
// have finds no answer in the tests.
namespace TarvoCatalogue {

// The three parameter banks: bank b (0 to 2) at BankBase + b * BankStride.
constexpr quint16 BankBase = 10000;
constexpr quint16 BankStride = 1000;
constexpr int BankCount = 3;

// A restore point holds every id from 1000 (the first setup parameter) to
// 12850 (the last of bank 3) that has a value.
constexpr quint16 FirstRestoredId = 1000;
constexpr quint16 LastRestoredId = 12850;
constexpr bool isRestored(int id)
{
    return id >= FirstRestoredId && id <= LastRestoredId;
}

// A preset sets only setup parameters and bank 1: never the device's own
// cells, never banks 2 and 3.
constexpr bool presetMaySet(int id)
{
    return id >= FirstRestoredId && id < BankBase + BankStride;
}

// The ids the overview asks for when a device connects, in that order.
TARVO_EXPORT QList<quint16> connectIds();
// The ids the built-in presets may set (each within presetMaySet), in
// ascending order.
TARVO_EXPORT QList<quint16> presetIds();
// Every id the family's device classes and pages read: the connect ids,
// then the preset ids not among them.
TARVO_EXPORT QList<quint16> ids();
TARVO_EXPORT bool contains(quint16 id);

// What a parameter may hold: the values the controller means by it, as the
// pages show them. The controller sends its own bounds with every
// definition, but a built-in preset is made long before any controller
// answers: the preset tool (tarvopresetc) holds each of its values to these,
// so that no preset writes a value the controller does not mean (a
// direction of 0, a servo ratio of a tenth).
struct ValueLimit
{
    enum Kind {
        // Not in the catalogue.
        Unknown,
        // A whole number from min to max.
        Range,
        // 1 for normal, -1 for inverted; nothing else.
        Direction,
        // 0 (off, or an output not in use), else a number from min to max.
        OffOrRange,
        // A set of option bits: only those of mask.
        Bits,
    };
    Kind kind = Unknown;
    int min = 0;
    int max = 0;
    int mask = 0;

    constexpr bool allows(int value) const
    {
        switch (kind) {
        case Range:
            return value >= min && value <= max;
        case Direction:
            return value == 1 || value == -1;
        case OffOrRange:
            return value == 0 || (value >= min && value <= max);
        case Bits:
            return value >= 0 && (value & ~mask) == 0;
        case Unknown:
            break;
        }
        return false;
    }
};

// The limit of an id; Unknown for one the catalogue gives none. Every id a
// built-in preset of a family on these classes may set has one, in every
// bank.
TARVO_EXPORT ValueLimit valueLimit(quint16 id);

// The older firmware's own ids (110 to 273), one per menu point and custom
// value of its setup, parameter, governor and expert menus, in ascending
// order. They are not among ids(): no device class of this build loads
// them; the menu pages of that firmware ask for them themselves.
TARVO_EXPORT QList<quint16> legacyIds();

// The rows of the "Parameter setup" page, by the part of the page they
// belong to. The families built on the Tarvo classes show the same
// parameters under the same widget names: their pages bind from these
// parts and add their own.
enum class FormPart {
    // The six quick trims, written when released.
    QuickTrims,
    // The same, also written while held.
    HeldQuickTrims,
    // Stick deadzone, rotor rotation and the bank switch.
    Setup,
    // Rate and expo per axis, in each bank.
    ControlStyle,
    // The flight parameters of each bank.
    Parameters,
    // Hover pitch, tilt, boost, attitude mode and features of each bank.
    AttitudeControl,
    Gains,
    // Setup, control style, parameters, attitude control and gains: the
    // page but for its quick trims and presets.
    Settings,
    // The control-style preset of each bank; after a click the page asks
    // the controller which preset it holds.
    StylePresets,
};
TARVO_EXPORT const VelkorParameterForm &parameterFormPart(FormPart part);

// The Tarvo pages' forms: firmware 5.1's, and 5.2's and later's, which
// names some default captions otherwise.
enum class ParameterPage { V51, V52 };
TARVO_EXPORT const VelkorParameterForm &parameterForm(ParameterPage page);

} // namespace TarvoCatalogue

// The names of the family's parameter ids: the device's own cells (0-106),
// the setup parameters (1000-5010) and the three parameter banks at 10000,
// 11000 and 12000, whose names in banks 2 and 3 carry the suffixes "_Fm2"
// and "_Fm3". The names are identifiers the firmware's documentation uses,
// not texts for translation.

// The id's name; an empty text for an id the family does not use.
TARVO_EXPORT QString eepParameterName(quint16 id);

// The id a name stands for; -1 for a name no id has.
TARVO_EXPORT int eepParameterId(const QString &name);
