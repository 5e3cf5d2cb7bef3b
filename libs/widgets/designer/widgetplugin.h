#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// The base of every widget plug-in for Qt Designer in this project: the
// widget library's collection and the online client's both build theirs on
// it (the static library VelkorDesignerPlugin).

// What the designer learns of one widget class.
struct WidgetDescription
{
    const char *name;
    // The object name of a new widget in a form.
    const char *objectName;
    int width;
    int height;
    const char *includeFile;
    const char *group;
    const char *toolTip;
    // Resource path of the icon; empty for none.
    const char *icon;
};

// One widget of the collection. A subclass gives its description and
// creates the widget; the rest is the same for every one.
class WidgetPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    // The widget at (0, 0) with its size, as the designer writes forms.
    QString domXml() const override;
    QString codeTemplate() const override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;

protected:
    WidgetPlugin(const WidgetDescription &description, QObject *parent);

private:
    const WidgetDescription m_description;
    bool m_initialized = false;
};
