#include <dvnetClient/dvnetoperator.h>

#include "dvnetdeployment.h"

namespace DVNetOperator {

QString supportAddress()
{
    return QStringLiteral("support@dorvane.net");
}

QString webHost()
{
    return QStringLiteral(DVNET_DEPLOYED_WEB_HOST);
}

QString termsAddress()
{
    const QString host = webHost();
    if (host.isEmpty())
        return QString();
    // The web host's forwarder keeps the address stable while the page
    // behind it moves: "gtac" names the general terms and conditions.
    return QStringLiteral("https://%1/forward.php?target=gtac&lang=en").arg(host);
}

QString termsLink(const QString &text)
{
    const QString address = termsAddress();
    if (address.isEmpty())
        return text.toHtmlEscaped();
    // The address is an attribute of the markup: its '&' goes in as "&amp;".
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace DVNetOperator
