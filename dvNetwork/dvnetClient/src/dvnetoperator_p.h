#pragma once

#include <QString>

// The support address of the service's operator, as the account page of the
// plugin framework gives it; the forms carry the same address, legal notice
// and terms link as text.
namespace DVNetOperator {

inline QString supportAddress()
{
    return QStringLiteral("support@dorvane.net");
}

} // namespace DVNetOperator
