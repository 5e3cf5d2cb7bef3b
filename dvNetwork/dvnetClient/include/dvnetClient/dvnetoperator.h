#pragma once

#include <QString>

// What the service's operator publishes for its users: the support address
// and the terms and conditions. Defined here once, for the online client's
// forms and for every page of the program that names them.
namespace DVNetOperator {

inline QString supportAddress()
{
    return QStringLiteral("support@dorvane.net");
}

inline QString termsAddress()
{
    return QStringLiteral("https://dorvane.net/terms");
}

// A link to the terms for a rich-text label, text (already translated)
// shown as text.
inline QString termsLink(const QString &text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(termsAddress(), text.toHtmlEscaped());
}

} // namespace DVNetOperator
