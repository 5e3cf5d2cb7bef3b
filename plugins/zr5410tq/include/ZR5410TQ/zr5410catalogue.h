#pragma once

#include <ZR5410TQ/zr5410tq_global.h>

#include <QList>

struct VelkorParameterForm;

// The ZR5410TQ family's parameter catalogue: the ids its overview loads
// when a device connects, in that order. A restore point holds every id
// from 1000 to 12850 that has a value (TarvoCatalogue::isRestored, the same
// range as the Tarvo family's). The device, its pages and the simulated
// controller read the ids from here.
namespace ZR5410Catalogue {

// The setup ids, then the 29 ids of each of the three banks (10000, 11000,
// 12000): 139 in all.
ZR5410TQ_EXPORT QList<quint16> connectIds();
ZR5410TQ_EXPORT bool contains(quint16 id);

// The rows of the "Parameter setup" page: the Tarvo page's parts, the
// quick trims written when released, and a preset click left shown until
// the page asks anew.
ZR5410TQ_EXPORT const VelkorParameterForm &parameterForm();

} // namespace ZR5410Catalogue
