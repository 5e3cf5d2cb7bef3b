#pragma once

#include <QString>

// The main gear ratio of the governor pages' calculator, in hundredths as
// the controller holds it (parameter 3002).
namespace TarvoGearRatio {

// Main gear teeth over pinion teeth, truncated to hundredths; 0 without a
// pinion.
inline int ratio(int mainGear, int pinion)
{
    return pinion > 0 ? int(qint64(mainGear) * 100 / pinion) : 0;
}

// "10.00", "0.20", "10.05": the hundredths always with two digits.
inline QString text(int ratio)
{
    return QStringLiteral("%1.%2").arg(ratio / 100).arg(ratio % 100, 2, 10, QLatin1Char('0'));
}

} // namespace TarvoGearRatio
