/*
 * Offers three widgets of the online client to Qt Designer. Each plug-in class passes its base a
 * fixed description (class name, object name, size, include file, group) and adds only
 * createWidget, which makes the real widget under the parent it is given. The collection builds
 * the plug-ins once, hands out their pointers and deletes them at its end.
 */
#include "dvnetclientcollection.h"

#include <dvnetClient/dvnetdeviceregistration.h>
#include <dvnetClient/dvnetfpdataselector.h>
#include <dvnetClient/dvnetonlinecontentminimized.h>

namespace {

const char Group[] = "dorvane Network";

} // namespace

DVNetDeviceRegistrationPlugin::DVNetDeviceRegistrationPlugin(QObject *parent)
    : WidgetPlugin({"DVNetDeviceRegistration", "dvnetDeviceRegistration", 100, 100, "deviceregistration.h", Group, "",
                    ""},
                   parent)
{
}

QWidget *DVNetDeviceRegistrationPlugin::createWidget(QWidget *parent)
{
    return new DVNetDeviceRegistration(parent);
}

DVNetOnlineContentMinimizedPlugin::DVNetOnlineContentMinimizedPlugin(QObject *parent)
    // The object name is the one under which the update page's form places
    // the panel.
    : WidgetPlugin({"DVNetOnlineContentMinimized", "dvnetOnlineContentminimized", 360, 140,
                    "<../dvNetwork/dvnetClient/onlinecontent_minimized.h>", Group, "", ""},
                   parent)
{
}

QWidget *DVNetOnlineContentMinimizedPlugin::createWidget(QWidget *parent)
{
    return new DVNetOnlineContentMinimized(parent);
}

DVNetFpDataSelectorPlugin::DVNetFpDataSelectorPlugin(QObject *parent)
    : WidgetPlugin({"DVNetFpDataSelector", "dvnetFpDataSelector", 100, 100, "<dvnetClient/dvnetfpdataselector.h>",
                    Group, "", ""},
                   parent)
{
}

QWidget *DVNetFpDataSelectorPlugin::createWidget(QWidget *parent)
{
    return new DVNetFpDataSelector(parent);
}

DVNetClientCollection::DVNetClientCollection(QObject *parent)
    : QObject(parent)
{
    // Made without a parent, so the destructor has to delete them. The tests address the plug-ins
    // by this order: position 1 is the firmware panel.
    m_widgets << new DVNetDeviceRegistrationPlugin << new DVNetOnlineContentMinimizedPlugin
              << new DVNetFpDataSelectorPlugin;
}

DVNetClientCollection::~DVNetClientCollection()
{
    qDeleteAll(m_widgets);
}

QList<QDesignerCustomWidgetInterface *> DVNetClientCollection::customWidgets() const
{
    // The caller gets a copy of the list, but the plug-ins still belong to the collection.
    return m_widgets;
}
