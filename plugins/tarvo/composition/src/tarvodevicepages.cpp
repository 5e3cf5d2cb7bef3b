#include "tarvolines.h"

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofblapp.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvolegacypages.h>

#include <Velkor/velkorpagehost.h>

#include <QIcon>

// What gives the device classes outside the line classes their pages: the
// constructors of the 5.1 line's class (also the family base) and of the
// device whose firmware no line serves, and the older firmware's menu
// pages. They belong with the lines, above the device side and the pages,
// so that no file of the device side knows a page.

TarvoFblv50App::TarvoFblv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, const QIcon &icon,
                               bool fromSubclass, const TarvoFamily &family)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, false, icon, TarvoLines::v51(),
                     family)
{
    if (!fromSubclass)
        buildDevice();
}

DeviceUnknown::DeviceUnknown(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                             quint16 linkWord, const QIcon &icon, const TarvoFamily &family)
    : DeviceUnknown(plugin, name, port, linkWord, icon, family, TarvoLines::unsupportedStartPage())
{
}

void TarvoFblApp::addLegacyPages()
{
    // The older firmware's menu pages, behind the plain overview; they
    // take what they show from the device themselves.
    auto *host = new VelkorPageHost(this);
    TarvoLegacyPages::add(this, host);
    host->addUpdatePage(QString(), m_family->onlineDeviceType,
                        QIcon(m_family->picture(QStringLiteral("mid/update.png"))));
    setPageHost(host);
}
