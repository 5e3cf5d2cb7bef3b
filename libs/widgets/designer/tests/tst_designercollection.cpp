// The widgets' collection as Qt Designer meets it: loaded as a plugin, its
// templates read by the form loader, and a form with all twelve widgets
// compiled by uic with the include files the plug-ins report.

#include "ui_designerform.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <velkortest.h>

#include <memory>

namespace {

struct Row
{
    // Compared with the class name in the plug-in's meta-object, so it is the plug-in's class and
    // not the widget's.
    const char *pluginClass;
    // The widget class, which must equal both the plug-in's name() and the className() of the
    // widget it creates.
    const char *name;
    // The name the template gives a new widget. The tests look the widget up by it in a loaded
    // template and in the compiled form, so it must match letter for letter.
    const char *objectName;
    // Width and height of the template's geometry. A widget loaded from its template must lie at
    // (0, 0) with this size.
    QSize size;
    // Includes the angle brackets, as includeFile() returns them.
    const char *includeFile;
    const char *group;
    const char *toolTip;
};

// The rows stand in the order in which the TQWidgets constructor creates its plug-ins, because the
// tests pair row i with customWidgets().at(i). A new plug-in needs its row at the same position
// here and an entry in the form.
const Row Table[] = {
    {"TQSwashplatePlugin", "TQSwashplateV2", "tQSwashplateV2", {300, 300}, "<TQWidgets/tqswashplate_v2.h>", "TQWidgets",
     "Swashplate Visualizer"},
    {"TQMonitorPlugin", "TQMonitor", "tQMonitor", {100, 100}, "<TQGui/tqmonitor.h>", "TQWidgets", "Curve Visualizer"},
    {"RestorePointListWidgetPlugin", "RestorePointListWidget", "restorePointList", {100, 100},
     "<TQGui/restorepointlistwidget.h>", "TQWidgets", ""},
    {"RestorePointWidgetV2Plugin", "RestorePointWidgetV2", "restorePointWidget_v2", {300, 200},
     "<TQWidgets/restorepointwidget_v2.h>", "TQWidgets", ""},
    {"TQAppButtonPlugin", "TQAppButton", "tqAppButton", {180, 40}, "<TQWidgets/tqappbutton.h>", "TQWidgets", ""},
    {"TQStackButtonPlugin", "TQStackButton", "tqStackButton", {190, 40}, "<TQWidgets/tqstackbutton.h>", "TQWidgets", ""},
    {"TRVMainPortPlugin", "TRVMainPort", "tRVMainPort", {220, 180}, "<TQGui/trvmainport.h>", "TQWidgets", ""},
    {"TRVSidePortPlugin", "TRVSidePort", "tRVSidePort", {300, 180}, "<TQGui/trvsideport.h>", "TQWidgets", ""},
    {"CheckMarkPlugin", "CheckMark", "checkMark", {21, 16}, "<TQGui/checkmark.h>", "Other Plugins", ""},
    {"DialPlugin", "Dial", "dial", {100, 100}, "<TQGui/dial.h>", "TQWidgets", ""},
    {"LEDPlugin", "Led", "led", {41, 41}, "<TQWidgets/led.h>", "TQWidgets", ""},
    {"FftWidgetPlugin", "FftWidget", "fftWidget", {300, 100}, "<TQWidgets/FftWidget.h>", "TQWidgets", "FFT Visualizer"},
};
// Counted from the table, so the size checks and loop bounds follow when a row is added.
constexpr int Plugins = int(sizeof Table / sizeof Table[0]);

} // namespace

// Qt Test runs initTestCase() first and then the other private slots in the order of their
// declaration. They share the one loaded module and its plug-in objects through the two members at
// the end.
class TestDesignerCollection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Only our designer folder: the form loader loads every plug-in it
        // finds on the library paths, and the system's are none of ours.
        const QFileInfo module(QStringLiteral(DESIGNER_MODULE));
        // Checked on its own, so that a module that was not built is reported by its path and not
        // as a load error.
        QVERIFY2(module.exists(), DESIGNER_MODULE);
        // The parent folder, because the form loader looks in the designer subfolder of each
        // library path. The call replaces the whole list and does not add to it.
        QCoreApplication::setLibraryPaths({module.absoluteDir().absolutePath() + QStringLiteral("/..")});
        m_loader.reset(new QPluginLoader(module.absoluteFilePath()));
        QVERIFY2(m_loader->load(), qPrintable(m_loader->errorString()));
        // The cast finds the interface through Q_INTERFACES in TQWidgets; it gives null if the
        // root object does not declare it.
        m_collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(m_loader->instance());
        QVERIFY(m_collection);
    }

    void metadata()
    {
        // The JSON that Q_PLUGIN_METADATA embeds in the module.
        const QJsonObject meta = m_loader->metaData();
        // The IID is that of the single-widget interface, although the root object implements the
        // collection. The same string stands in Q_PLUGIN_METADATA, so the two change together.
        QCOMPARE(meta.value(QStringLiteral("IID")).toString(),
                 QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetInterface"));
        QCOMPARE(meta.value(QStringLiteral("className")).toString(), QStringLiteral("TQWidgets"));
        QCOMPARE(m_loader->instance()->metaObject()->className(), "TQWidgets");
    }

    void libraryExportsNoPluginEntryPoints()
    {
        // The program loads TQWidgets; the entry points live in the module only.
        QLibrary library(QStringLiteral(WIDGETS_LIBRARY));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        // resolve() gives null for a symbol the library does not export.
        QVERIFY(!library.resolve("qt_plugin_instance"));
        QVERIFY(!library.resolve("qt_plugin_query_metadata"));
        QLibrary module(QStringLiteral(DESIGNER_MODULE));
        // The counterpart of the checks above: the same name is found in the module, so its
        // absence from the library is not a matter of spelling. resolve() loads the module first
        // if this QLibrary has not.
        QVERIFY(module.resolve("qt_plugin_instance"));
    }

    void twelvePluginsInOrder()
    {
        const QList<QDesignerCustomWidgetInterface *> widgets = m_collection->customWidgets();
        // QCOMPARE leaves the function on a mismatch, so at(i) below stays within the list.
        QCOMPARE(widgets.size(), Plugins);
        for (int i = 0; i < Plugins; ++i) {
            const Row &row = Table[i];
            QDesignerCustomWidgetInterface *plugin = widgets.at(i);
            // The designer's interface is not a QObject. The dynamic cast crosses from it to the
            // other base of WidgetPlugin to reach the meta-object.
            const auto *object = dynamic_cast<QObject *>(plugin);
            QVERIFY(object);
            // Holds only while each plug-in class has its own Q_OBJECT; without it the name would
            // be that of the base, WidgetPlugin.
            QCOMPARE(object->metaObject()->className(), row.pluginClass);
            QCOMPARE(plugin->name(), QString::fromLatin1(row.name));
            QCOMPARE(plugin->includeFile(), QString::fromLatin1(row.includeFile));
            QCOMPARE(plugin->group(), QString::fromLatin1(row.group));
            QCOMPARE(plugin->toolTip(), QString::fromLatin1(row.toolTip));
            QVERIFY(plugin->whatsThis().isEmpty());
            QVERIFY(plugin->codeTemplate().isEmpty());
            QVERIFY(!plugin->isContainer());
            // Our own icon for all but the check mark.
            QCOMPARE(plugin->icon().isNull(), QByteArray(row.name) == "CheckMark");
        }
        // The icons are resources of the module, registered in this process when initTestCase()
        // loaded it.
        QVERIFY(QFile::exists(QStringLiteral(":/VelkorDesigner/TQWidgets/monitor.png")));
        QVERIFY(!QFile::exists(QStringLiteral(":/TQGui/Resources/torqen.ico")));
    }

    void templateText()
    {
        // Entry 1 is the monitor. Its text is compared whole, line breaks and indentation
        // included; the templates of the others are checked by loading them in
        // templatesLoadIntoTheirClass().
        QCOMPARE(m_collection->customWidgets().at(1)->domXml(),
                 QStringLiteral("<widget class=\"TQMonitor\" name=\"tQMonitor\">\n"
                                " <property name=\"geometry\">\n"
                                "  <rect>\n"
                                "   <x>0</x>\n"
                                "   <y>0</y>\n"
                                "   <width>100</width>\n"
                                "   <height>100</height>\n"
                                "  </rect>\n"
                                " </property>\n"
                                "</widget>\n"));
    }

    void createsItsClass()
    {
        // Owns the widgets created below and deletes them when the test returns, also after a
        // failed check.
        QWidget parent;
        for (QDesignerCustomWidgetInterface *plugin : m_collection->customWidgets()) {
            QWidget *widget = plugin->createWidget(&parent);
            QVERIFY(widget);
            QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), plugin->name());
            QCOMPARE(widget->parentWidget(), &parent);
            // A parent alone does not make a child: window flags passed to the constructor could
            // still turn the widget into a window of its own.
            QVERIFY(!widget->isWindow());
        }
    }

    void templatesLoadIntoTheirClass()
    {
        QUiLoader loader;
        // Leaves the module's own folder as the one place to search. Unlike the library paths, a
        // plugin path is the folder itself, with no subfolder added.
        loader.clearPluginPaths();
        loader.addPluginPath(QFileInfo(QStringLiteral(DESIGNER_MODULE)).absolutePath());
        for (int i = 0; i < Plugins; ++i) {
            QDesignerCustomWidgetInterface *plugin = m_collection->customWidgets().at(i);
            QVERIFY2(loader.availableWidgets().contains(plugin->name()), qPrintable(plugin->name()));
            // domXml() gives a bare widget element, so it is wrapped in a form with a plain
            // QWidget around it. The widget under test thereby becomes a child, which findChild()
            // can reach.
            QByteArray form = "<ui version=\"4.0\">\n<widget class=\"QWidget\" name=\"form\">\n";
            form += plugin->domXml().toUtf8();
            form += "</widget>\n</ui>\n";
            // The buffer reads from the byte array itself, so the form must be complete before
            // this and outlive the load.
            QBuffer buffer(&form);
            QVERIFY(buffer.open(QIODevice::ReadOnly));
            // Loaded without a parent, so the test owns the top widget and with it the child.
            std::unique_ptr<QWidget> top(loader.load(&buffer));
            QVERIFY2(top, qPrintable(loader.errorString()));
            auto *widget = top->findChild<QWidget *>(QString::fromLatin1(Table[i].objectName));
            QVERIFY2(widget, Table[i].objectName);
            QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), plugin->name());
            // No layout is in the wrapper, so the template's geometry stands: for the check mark
            // (0, 0) and 21 by 16.
            QCOMPARE(widget->geometry(), QRect(QPoint(0, 0), Table[i].size));
        }
    }

    void secondInitializeChangesNothing()
    {
        for (QDesignerCustomWidgetInterface *plugin : m_collection->customWidgets()) {
            const QString xml = plugin->domXml();
            // Null will do, as WidgetPlugin::initialize() does not use its argument.
            plugin->initialize(nullptr);
            QVERIFY(plugin->isInitialized());
            plugin->initialize(nullptr);
            QVERIFY(plugin->isInitialized());
            QCOMPARE(plugin->domXml(), xml);
        }
    }

    void formWithAllTwelveCompiles()
    {
        // The form's headers are the ones the plug-ins report.
        QFile file(QStringLiteral(DESIGNER_FORM));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QMap<QString, QString> headers;
        QXmlStreamReader xml(&file);
        // The last class element read; a header belongs to the class before it. A class element
        // outside the custom widgets does no harm, as the next one replaces it before a header
        // follows.
        QString className;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("class")) {
                className = xml.readElementText();
            } else if (xml.name() == QLatin1String("header")) {
                // Read before readElementText(), which moves the reader on to the end tag, where
                // there are no attributes.
                QCOMPARE(xml.attributes().value(QLatin1String("location")).toString(), QStringLiteral("global"));
                // The form holds the bare path, the plug-ins report it in brackets:
                // TQWidgets/led.h under Led becomes <TQWidgets/led.h>.
                headers.insert(className, QLatin1Char('<') + xml.readElementText() + QLatin1Char('>'));
            }
        }
        // atEnd() is also true after a parse error, so a broken form would otherwise pass for a
        // short one.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // With the loop below this makes the match exact: the count rules out a surplus class, and
        // a missing one gives an empty string that differs from the plug-in's include file.
        QCOMPARE(headers.size(), Plugins);
        for (QDesignerCustomWidgetInterface *plugin : m_collection->customWidgets())
            QCOMPARE(headers.value(plugin->name()), plugin->includeFile());

        QWidget form;
        Ui::DesignerForm ui;
        ui.setupUi(&form);
        // The members are generated from the object names in the form, so renaming a widget there
        // stops this test from compiling.
        QCOMPARE(ui.tQMonitor->metaObject()->className(), "TQMonitor");
        QCOMPARE(ui.checkMark->size(), QSize(21, 16));
        QCOMPARE(ui.led->size(), QSize(41, 41));
        QCOMPARE(form.findChildren<TRVMainPort *>().size(), 1);
        for (const Row &row : Table)
            QVERIFY2(form.findChild<QWidget *>(QString::fromLatin1(row.objectName)), row.objectName);
    }

private:
    // Created in initTestCase() and kept, since metadata() asks it for the metadata and the root
    // object again.
    std::unique_ptr<QPluginLoader> m_loader;
    // Borrowed from the loaded module and not deleted here; null until initTestCase() has
    // succeeded.
    QDesignerCustomWidgetCollectionInterface *m_collection = nullptr;
};

// The moc include below has to stay, because the Q_OBJECT class is defined in this source and not
// in a header.
VELKOR_TEST_MAIN(TestDesignerCollection)
#include "tst_designercollection.moc"
