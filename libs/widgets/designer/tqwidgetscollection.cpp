/*
 * Creates the twelve plug-ins once, in the constructor, lends them out through customWidgets() and
 * deletes them with the collection.
 */
#include "tqwidgetscollection.h"

#include "widgetplugins.h"

TQWidgets::TQWidgets(QObject *parent)
    : QObject(parent)
{
    // The tests compare this order with their table by index.
    m_widgets = {new TQSwashplatePlugin, new TQMonitorPlugin, new RestorePointListWidgetPlugin,
                 new RestorePointWidgetV2Plugin, new TQAppButtonPlugin, new TQStackButtonPlugin,
                 new TRVMainPortPlugin, new TRVSidePortPlugin, new CheckMarkPlugin,
                 new DialPlugin, new LEDPlugin, new FftWidgetPlugin};
}

TQWidgets::~TQWidgets()
{
    // Created without a parent: the collection owns them.
    qDeleteAll(m_widgets);
}

QList<QDesignerCustomWidgetInterface *> TQWidgets::customWidgets() const
{
    // The list is copied, the plug-ins are not.
    return m_widgets;
}
