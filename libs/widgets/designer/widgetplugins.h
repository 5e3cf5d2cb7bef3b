#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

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

class TQSwashplatePlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit TQSwashplatePlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class TQMonitorPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit TQMonitorPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class RestorePointListWidgetPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit RestorePointListWidgetPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class RestorePointWidgetV2Plugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit RestorePointWidgetV2Plugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class TQAppButtonPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit TQAppButtonPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class TQStackButtonPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit TQStackButtonPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class TRVMainPortPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit TRVMainPortPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class TRVSidePortPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit TRVSidePortPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class CheckMarkPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit CheckMarkPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class DialPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit DialPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class LEDPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit LEDPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};

class FftWidgetPlugin : public WidgetPlugin
{
    Q_OBJECT
public:
    explicit FftWidgetPlugin(QObject *parent = nullptr);
    QWidget *createWidget(QWidget *parent) override;
};
