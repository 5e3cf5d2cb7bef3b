#pragma once

#include <widgetplugin.h>

#include <QList>
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

// The widgets of the online client as Qt Designer offers them: group
// "dorvane Network", no tool tip, help, icon or code template, not a
// container (the project's designer plug-in base, WidgetPlugin).

class DVNetDeviceRegistrationPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit DVNetDeviceRegistrationPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class DVNetOnlineContentMinimizedPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit DVNetOnlineContentMinimizedPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class DVNetFpDataSelectorPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit DVNetFpDataSelectorPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

// The collection Designer loads: the registration widget, the firmware
// panel and the data selector, in this order.
class DVNetClientCollection : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit DVNetClientCollection(QObject *parent = nullptr);
    ~DVNetClientCollection() override;

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface *> m_widgets;
};
