/*
 * Answers the designer's questions about a widget from one fixed description, so that a subclass
 * adds only createWidget(). The description does not change after construction; the initialized
 * flag is the one state that does, and no other answer depends on it.
 */
#include "widgetplugin.h"

#include <QIcon>

// Copies the pointers and not the text, so the strings must outlive the plug-in, as literals do.
WidgetPlugin::WidgetPlugin(const WidgetDescription &description, QObject *parent)
    : QObject(parent)
    , m_description(description)
{
}

QString WidgetPlugin::name() const { return QString::fromLatin1(m_description.name); }
QString WidgetPlugin::group() const { return QString::fromLatin1(m_description.group); }
QString WidgetPlugin::toolTip() const { return QString::fromLatin1(m_description.toolTip); }
QString WidgetPlugin::whatsThis() const { return QString(); }
QString WidgetPlugin::includeFile() const { return QString::fromLatin1(m_description.includeFile); }
bool WidgetPlugin::isContainer() const { return false; }
QString WidgetPlugin::codeTemplate() const { return QString(); }
bool WidgetPlugin::isInitialized() const { return m_initialized; }

QIcon WidgetPlugin::icon() const
{
    // Looks at the first character, so no icon is "" and not a null pointer.
    return *m_description.icon ? QIcon(QString::fromLatin1(m_description.icon)) : QIcon();
}

QString WidgetPlugin::domXml() const
{
    // Both names go into one arg() call, so a percent sign in the first is not taken for a place
    // marker by the second.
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
        .arg(QString::fromLatin1(m_description.name), QString::fromLatin1(m_description.objectName))
        .arg(m_description.width)
        .arg(m_description.height);
}

void WidgetPlugin::initialize(QDesignerFormEditorInterface *core)
{
    Q_UNUSED(core)
    if (m_initialized)
        return;
    m_initialized = true;
}
