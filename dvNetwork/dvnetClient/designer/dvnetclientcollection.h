#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>

// One widget of the online client as Qt Designer offers it: group
// "dorvane Network", no tool tip, help, icon or code template, not a
// container.
class DVNetWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    using Factory = std::function<QWidget *(QWidget *parent)>;

    DVNetWidgetPlugin(const QString &name, const QString &includeFile, const QString &objectName, int width,
                      int height, Factory factory);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QString domXml() const override;
    QString codeTemplate() const override;

private:
    QString m_name;
    QString m_includeFile;
    QString m_objectName;
    int m_width;
    int m_height;
    Factory m_factory;
    bool m_initialized = false;
};

class DVNetDeviceRegistrationPlugin : public DVNetWidgetPlugin
{
    Q_OBJECT
public:
    DVNetDeviceRegistrationPlugin();
};

class DVNetOnlineContentMinimizedPlugin : public DVNetWidgetPlugin
{
    Q_OBJECT
public:
    DVNetOnlineContentMinimizedPlugin();
};

class DVNetFpDataSelectorPlugin : public DVNetWidgetPlugin
{
    Q_OBJECT
public:
    DVNetFpDataSelectorPlugin();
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
