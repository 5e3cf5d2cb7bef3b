#pragma once

#include <Tarvo/tarvo_global.h>

#include <QString>

// The names of the Tarvo family's 16-bit parameter ids: the device's own
// cells (0-106), the setup parameters (1000-5010) and the three parameter
// banks at 10000, 11000 and 12000, whose names in banks 2 and 3 carry the
// suffixes "_Fm2" and "_Fm3". The names are identifiers the firmware's
// documentation uses, not texts for translation.

// The id's name; an empty text for an id the family does not use.
TARVO_EXPORT QString eepParameterName(quint16 id);

// The id a name stands for; -1 for a name no id has.
TARVO_EXPORT int eepParameterId(const QString &name);
