#include "tarvolines.h"

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofblapp.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvolegacypages.h>
#include <Tarvo/tarvorecognition.h>
#include <Tarvo/tarvostatusoverview.h>

#include <Velkor/velkorpagehost.h>

#include <QIcon>

// What gives the device classes outside the line classes their pages: the
// constructors of the 5.1 line's class (also the family base) and of the
// device whose firmware no line serves, the making of a line's pages with
// what each hears, and the older firmware's menu pages. They belong with
// the lines, above the device side and the pages, so that no file of the
// device side knows a page.

TarvoFblv50App::TarvoFblv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                               quint16 linkWord, bool recovery, const QIcon &icon,
                               bool fromSubclass, const TarvoFamily &family)
    : TarvoFblv50App(plugin, name, port, linkWord, recovery, false, icon,
                     TarvoRecognition::lineOf(tarvoFirmwareLines(), staticMetaObject), family)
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

void TarvoFblv50App::addPages(bool recovery, const PageTable &table)
{
    // Each page is made in a turn of the event loop of its own.
    auto *host = new VelkorPageHost(this);
    host->setSource<VelkorPageHost::Values>(this, &TarvoFblApp::valueChanged);
    host->setSource<VelkorPageHost::Definitions>(this, &TarvoFblApp::definitionChanged);
    host->setSource<VelkorPageHost::Presets>(this, &TarvoFblv50App::presetUpdated);
    // Every record goes to the start page and the pages that hear them
    // all; the start page hands those of a device inside its menu on to
    // the pages working there (see the start page's maker below).
    host->setSource<VelkorPageHost::MenuStatus>(this, &TarvoFblv50App::menuStatusUpdated);
    host->setSource<VelkorPageHost::Properties>(this, &VelkorDevice::propertyChanged);
    host->setSource<VelkorPageHost::StoragePath>(this, &VelkorDevice::storagePathChanged);

    host->addStartPage<StartPageHears>([this, host, recovery] {
        const StartPage start = m_line->startPage(this, recovery);
        m_overview = start.status;
        m_tarvoOverview = start.tarvoForm;
        if (start.status)
            host->setSource<VelkorPageHost::MenuRecords>(
                start.status, &TarvoStatusOverview::menuStatusUpdated);
        return start.status;
    });
    if (recovery) {
        m_pagesAccessible = true;
        m_waitingForFirstStatus = false;
    } else {
        // Row 0 is the overview; the table's pages follow it, their titles
        // marked in the line's class.
        const QByteArray context = m_line->lineClass->className();
        for (int i = 0; i < table.count; ++i) {
            const PageEntry &entry = table.entries[i];
            if (entry.needsMenu)
                m_menuRows << i + 1;
            const QString title = entry.translated
                                      ? family().translate(context.constData(), entry.title)
                                      : QString::fromUtf8(entry.title);
            entry.create(*host, this, title);
        }
    }
    // Always last.
    host->addUpdatePage(familyTr("Firmware update"), family().onlineDeviceType);
    setPageHost(host);
    // The demo device shows itself whole at once: nothing waits on a line.
    if (isDemo())
        host->finish();
}
