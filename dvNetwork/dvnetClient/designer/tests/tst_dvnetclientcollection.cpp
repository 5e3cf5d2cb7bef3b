/*
 * Checks the built designer module from outside, as a plug-in file rather than as linked classes.
 * One loader opens the module, and widgets() fetches the plug-ins from it for the slots that need
 * them. The slots go from the module's metadata through each plug-in's description and widget to
 * forms: one read at run time by QUiLoader, one turned into C++ during the build.
 */
#include "ui_designerform.h"

#include <dvnetClient/dvnetdeviceregistration.h>
#include <dvnetClient/dvnetfpdataselector.h>
#include <dvnetClient/dvnetonlinecontentminimized.h>

#include <QBuffer>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

#include <velkortest.h>

namespace {

const QString modulePath = QStringLiteral(DVNET_DESIGNER_MODULE);

// The names go in with one two-argument arg() call, which fills %1 and %2 together; each later
// arg() takes the lowest marker left. For the firmware panel 360 lands in %3 and 140 in %4, so
// swapping the last two calls would swap width and height.
QString expectedDomXml(const QString &className, const QString &objectName, int width, int height)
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
        .arg(className, objectName)
        .arg(width)
        .arg(height);
}

} // namespace

class TestDVNetClientCollection : public QObject
{
    Q_OBJECT

    QPluginLoader loader{modulePath};

    QList<QDesignerCustomWidgetInterface *> widgets()
    {
        // instance() loads the module if needed and returns the same root object each time, so the
        // slots share one set of plug-ins, and state set by one slot is seen by the next.
        auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
        // QVERIFY returns without a value and cannot be used in a function with a result, so a
        // missing collection ends the whole run here.
        if (!collection)
            qFatal("no collection in %s: %s", qPrintable(modulePath), qPrintable(loader.errorString()));
        return collection->customWidgets();
    }

private slots:
    void moduleCarriesTheCollectionsMetadata()
    {
        QVERIFY2(loader.load(), qPrintable(loader.errorString()));
        const QJsonObject metaData = loader.metaData();
        QCOMPARE(metaData.value(QLatin1String("IID")).toString(),
                 QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetInterface"));
        QCOMPARE(metaData.value(QLatin1String("className")).toString(), QStringLiteral("DVNetClientCollection"));
        // The collection's Q_PLUGIN_METADATA gives an IID but no JSON file, which leaves this
        // object empty.
        QVERIFY(metaData.value(QLatin1String("MetaData")).toObject().isEmpty());
        QCOMPARE(QString::fromLatin1(loader.instance()->metaObject()->className()),
                 QStringLiteral("DVNetClientCollection"));
    }

    void threeWidgetsInOrder_data()
    {
        // The rows repeat the literals of the plug-ins' constructors, so a change there has to be
        // made here too.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("includeFile");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("registration") << 0 << "DVNetDeviceRegistration" << "deviceregistration.h"
                                      << "dvnetDeviceRegistration" << 100 << 100;
        QTest::newRow("firmware panel") << 1 << "DVNetOnlineContentMinimized"
                                        << "<../dvNetwork/dvnetClient/onlinecontent_minimized.h>"
                                        << "dvnetOnlineContentminimized" << 360 << 140;
        QTest::newRow("data selector") << 2 << "DVNetFpDataSelector" << "<dvnetClient/dvnetfpdataselector.h>"
                                       << "dvnetFpDataSelector" << 100 << 100;
    }

    void threeWidgetsInOrder()
    {
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, includeFile);
        QFETCH(QString, objectName);
        QFETCH(int, width);
        QFETCH(int, height);
        const auto all = widgets();
        QCOMPARE(all.size(), 3);
        QDesignerCustomWidgetInterface *plugin = all.at(position);
        QCOMPARE(plugin->name(), name);
        QCOMPARE(plugin->includeFile(), includeFile);
        QCOMPARE(plugin->group(), QStringLiteral("dorvane Network"));
        QVERIFY(plugin->toolTip().isEmpty());
        QVERIFY(plugin->whatsThis().isEmpty());
        QVERIFY(plugin->icon().isNull());
        QVERIFY(!plugin->isContainer());
        QVERIFY(plugin->codeTemplate().isEmpty());
        QCOMPARE(plugin->domXml(), expectedDomXml(name, objectName, width, height));

        // Owns the created widget and deletes it when the row ends, also when a check below
        // returns early.
        QWidget parent;
        QWidget *widget = plugin->createWidget(&parent);
        QVERIFY(widget);
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), name);
        QCOMPARE(widget->parentWidget(), &parent);
    }

    void initializationIsRemembered()
    {
        const auto all = widgets();
        for (QDesignerCustomWidgetInterface *plugin : all) {
            // Holds only while no earlier slot has initialized the shared plug-ins; Qt Test runs
            // the slots in the order of their declaration.
            QVERIFY(!plugin->isInitialized());
            plugin->initialize(nullptr);
            QVERIFY(plugin->isInitialized());
            // A second call must leave the flag set. The null form editor also means that
            // initialize() has to work without one.
            plugin->initialize(nullptr);
            QVERIFY(plugin->isInitialized());
        }
    }

    void templatesLoadThroughTheFormLoader_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("registration") << 0;
        QTest::newRow("firmware panel") << 1;
        QTest::newRow("data selector") << 2;
    }

    void templatesLoadThroughTheFormLoader()
    {
        QFETCH(int, position);
        QDesignerCustomWidgetInterface *plugin = widgets().at(position);
        QUiLoader uiLoader;
        // Without the default paths, a copy of the plug-in installed elsewhere cannot stand in for
        // the one in the module's folder.
        uiLoader.clearPluginPaths();
        uiLoader.addPluginPath(QFileInfo(modulePath).absolutePath());
        QVERIFY(uiLoader.availableWidgets().contains(plugin->name()));

        // domXml() yields just the widget element, while the form loader expects a ui root around
        // it.
        QByteArray form = "<ui version=\"4.0\">\n" + plugin->domXml().toUtf8() + "</ui>\n";
        // The buffer works directly on form, which must outlive it.
        QBuffer buffer(&form);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        std::unique_ptr<QWidget> widget(uiLoader.load(&buffer));
        QVERIFY2(widget, qPrintable(uiLoader.errorString()));
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), plugin->name());
        const QString xml = plugin->domXml();
        // Cuts out the text between the first name=" and the next quote. For the data selector the
        // class attribute does not match and the geometry property comes later, which leaves
        // dvnetFpDataSelector.
        const QString objectName = xml.section(QLatin1String("name=\""), 1).section(QLatin1Char('"'), 0, 0);
        QCOMPARE(widget->objectName(), objectName);
    }

    // Part of this check happens in the compiler: the generated header must build and have members
    // with the three object names. The casts then show that setupUi made each one as the real
    // class, since a null or plain QWidget pointer would give null.
    void formMadeWithTheCollectionBuilds()
    {
        QWidget form;
        Ui::DesignerForm ui;
        ui.setupUi(&form);
        QVERIFY(qobject_cast<DVNetDeviceRegistration *>(ui.dvnetDeviceRegistration));
        QVERIFY(qobject_cast<DVNetOnlineContentMinimized *>(ui.dvnetOnlineContentminimized));
        QVERIFY(qobject_cast<DVNetFpDataSelector *>(ui.dvnetFpDataSelector));
    }
};

VELKOR_TEST_MAIN(TestDVNetClientCollection)
#include "tst_dvnetclientcollection.moc"
