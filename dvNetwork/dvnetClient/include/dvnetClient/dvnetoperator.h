#pragma once

#include <dvnetClient/dvnetclient_global.h>

#include <QString>

// What the service's operator publishes for its users: the support address
// and the terms and conditions. Defined here once, for the online client's
// forms and for every page of the program that names them.
namespace DVNetOperator {

DVNETCLIENT_EXPORT QString supportAddress();

// The maker's web host, a value of the build (DVNET_WEB_HOST); empty when
// the build names none.
DVNETCLIENT_EXPORT QString webHost();

// The address of the terms and conditions: the page the maker's web host
// forwards to for the target "gtac" in English. Empty without a web host.
DVNETCLIENT_EXPORT QString termsAddress();

// A link to the terms for a rich-text label, text (already translated)
// shown as text; the text alone when there is no address.
DVNETCLIENT_EXPORT QString termsLink(const QString &text);

} // namespace DVNetOperator
