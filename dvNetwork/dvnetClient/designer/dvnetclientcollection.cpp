#include "dvnetclientcollection.h"

#include <dvnetClient/dvnetdeviceregistration.h>
#include <dvnetClient/dvnetfpdataselector.h>
#include <dvnetClient/dvnetonlinecontentminimized.h>

#include <QIcon>

DVNetWidgetPlugin::DVNetWidgetPlugin(const QString &name, const QString &includeFile, const QString &objectName,
                                     int width, int height, Factory factory)
    : m_name(name)
    , m_includeFile(includeFile)
    , m_objectName(objectName)
    , m_width(width)
    , m_height(height)
    , m_factory(std::move(factory))
{
}

QString DVNetWidgetPlugin::name() const
{
    return m_name;
}

QString DVNetWidgetPlugin::group() const
{
    return QStringLiteral("dorvane Network");
}

QString DVNetWidgetPlugin::toolTip() const
{
    return QString();
}

QString DVNetWidgetPlugin::whatsThis() const
{
    return QString();
}

QString DVNetWidgetPlugin::includeFile() const
{
    return m_includeFile;
}

QIcon DVNetWidgetPlugin::icon() const
{
    return QIcon();
}

bool DVNetWidgetPlugin::isContainer() const
{
    return false;
}

QWidget *DVNetWidgetPlugin::createWidget(QWidget *parent)
{
    return m_factory(parent);
}

bool DVNetWidgetPlugin::isInitialized() const
{
    return m_initialized;
}

void DVNetWidgetPlugin::initialize(QDesignerFormEditorInterface *)
{
    m_initialized = true;
}

QString DVNetWidgetPlugin::domXml() const
{
    return QStringLiteral("<widget class=\"%1\" name=\"%2\">\n"
                          " <property name=\"geometry\">\n"
                          "  <rect>\n"
                          "   <x>0</x>\n"
                          "   <y>0</y>\n"
                          "   <width>%3</width>\n"
                          "   <height>%4</height>\n"
                          "  </rect>\n"
                          " </property>\n"
                          "</widget>\n")
        .arg(m_name, m_objectName)
        .arg(m_width)
        .arg(m_height);
}

QString DVNetWidgetPlugin::codeTemplate() const
{
    return QString();
}

DVNetDeviceRegistrationPlugin::DVNetDeviceRegistrationPlugin()
    : DVNetWidgetPlugin(QStringLiteral("DVNetDeviceRegistration"), QStringLiteral("deviceregistration.h"),
                        QStringLiteral("dvnetDeviceRegistration"), 100, 100,
                        [](QWidget *parent) { return new DVNetDeviceRegistration(parent); })
{
}

DVNetOnlineContentMinimizedPlugin::DVNetOnlineContentMinimizedPlugin()
    : DVNetWidgetPlugin(QStringLiteral("DVNetOnlineContentMinimized"),
                        QStringLiteral("<../dvNetwork/dvnetClient/onlinecontent_minimized.h>"),
                        // The name under which the update page's form places the panel.
                        QStringLiteral("dvnetOnlineContentminimized"), 360, 140,
                        [](QWidget *parent) { return new DVNetOnlineContentMinimized(parent); })
{
}

DVNetFpDataSelectorPlugin::DVNetFpDataSelectorPlugin()
    : DVNetWidgetPlugin(QStringLiteral("DVNetFpDataSelector"), QStringLiteral("<dvnetClient/dvnetfpdataselector.h>"),
                        QStringLiteral("dvnetFpDataSelector"), 100, 100,
                        [](QWidget *parent) { return new DVNetFpDataSelector(parent); })
{
}

DVNetClientCollection::DVNetClientCollection(QObject *parent)
    : QObject(parent)
{
    m_widgets << new DVNetDeviceRegistrationPlugin << new DVNetOnlineContentMinimizedPlugin
              << new DVNetFpDataSelectorPlugin;
}

DVNetClientCollection::~DVNetClientCollection()
{
    qDeleteAll(m_widgets);
}

QList<QDesignerCustomWidgetInterface *> DVNetClientCollection::customWidgets() const
{
    return m_widgets;
}
