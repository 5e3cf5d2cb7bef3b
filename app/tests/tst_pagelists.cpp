// The page list of every firmware line of the families on the Tarvo
// classes, as the line's page table makes it: every page each row promises
// something is wired to a sender of it (the page host's complaint about a
// row nobody serves fails here), the list holds the pages the device's
// description gives in their order, each page is wired to what the
// description wires it to (also what the page ignores), and each button of
// the start page, and each row a family names, opens the page the
// description gives it.
#include <Brenic/brenicplugin.h>
#include <Brenic/brenicv50app.h>
#include <Fennic/fennicapp.h>
#include <Fennic/fennicplugin.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvofblv52app.h>
#include <Tarvo/tarvofblv53app.h>
#include <Tarvo/tarvofblv57app.h>
#include <Tarvo/tarvoplugin.h>
#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvostatusoverview.h>
#include <ZR5410TQ/zr5410fblapp.h>
#include <ZR5410TQ/zr5410plugin.h>

#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqcomport.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QMap>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

// The messages of the critical kind said while a device made its pages.
QStringList criticals;
QtMessageHandler previousHandler = nullptr;

void keepCriticals(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg)
        criticals << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

using Maker = std::function<TarvoFblv50App *(VelkorPlugin *plugin, TQSerialPort *port)>;
using PluginMaker = std::function<VelkorPlugin *()>;

// The rows a family names for its pages, against the titles of the pages
// they stand for.
using NamedRows = QMap<QString, int>;
// A start page's buttons, by object name, against the titles of the pages
// they open.
using ButtonPages = QMap<QString, QString>;

// What reaches each page of the list, by title, as the device's
// description wires it: the device's presets, values, definitions and
// status records, the records the start page passes on, the storage path.
using Wiring = QMap<QString, QStringList>;

// What of the device and its start page is connected to page. Each
// connection is asked once, by taking it away.
QStringList wiredTo(TarvoFblv50App *app, TarvoStatusOverview *overview, VelkorView *page)
{
    QStringList wired;
    if (QObject::disconnect(app, &TarvoFblv50App::presetUpdated, page, nullptr))
        wired << QStringLiteral("presets");
    if (QObject::disconnect(app, &TarvoFblApp::valueChanged, page, nullptr))
        wired << QStringLiteral("values");
    if (QObject::disconnect(app, &TarvoFblApp::definitionChanged, page, nullptr))
        wired << QStringLiteral("definitions");
    if (QObject::disconnect(app, &TarvoFblv50App::menuStatusUpdated, page, nullptr))
        wired << QStringLiteral("records");
    if (QObject::disconnect(overview, &TarvoStatusOverview::menuStatusUpdated, page, nullptr))
        wired << QStringLiteral("passed-on records");
    if (QObject::disconnect(app, &VelkorDevice::storagePathChanged, page, nullptr))
        wired << QStringLiteral("storage path");
    return wired;
}

NamedRows tarvoRows()
{
    return {{QStringLiteral("Control setup"), TarvoFblv50App::ControlRow},
            {QStringLiteral("Basic heli setup"), TarvoFblv50App::WizardRow},
            {QStringLiteral("Parameter setup"), TarvoFblv50App::ParameterRow},
            {QStringLiteral("Governor setup"), TarvoFblv50App::GovernorRow},
            {QStringLiteral("Backup and Presets"), TarvoFblv50App::BackupRow},
            {QStringLiteral("Analyzation"), TarvoFblv50App::AnalyzeRow},
            {QStringLiteral("Firmware update"), TarvoFblv50App::UpdateRow}};
}

} // namespace

Q_DECLARE_METATYPE(Wiring)
Q_DECLARE_METATYPE(Maker)
Q_DECLARE_METATYPE(PluginMaker)

class TestPageLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(keepCriticals); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void everyLineListsItsPages_data()
    {
        QTest::addColumn<PluginMaker>("plugin");
        QTest::addColumn<Maker>("device");
        // The page list after the overview, as the device's description
        // gives it.
        QTest::addColumn<QStringList>("titles");
        // The start page's buttons (and the Tarvo overview's "Hardware"
        // caption, double-clicked) and the pages they open.
        QTest::addColumn<ButtonPages>("buttons");
        QTest::addColumn<NamedRows>("named");
        QTest::addColumn<Wiring>("wiring");

        const PluginMaker tarvo = [] { return new TarvoPlugin; };
        const PluginMaker brenic = [] { return new BrenicPlugin; };
        const PluginMaker fennic = [] { return new FennicPlugin; };
        const PluginMaker zr5410 = [] { return new ZR5410Plugin; };
        const ButtonPages setupButtons = {{"pb_radioSetup", "Control setup"},
                                          {"pb_heliSetup", "Basic heli setup"},
                                          {"pb_governorSetup", "Governor setup"},
                                          {"pb_parameterSetup", "Parameter setup"},
                                          {"pb_backupRestore", "Backup and Presets"},
                                          {"pb_analyze", "Analyzation"},
                                          {"pb_firmwareUpdate", "Firmware update"}};
        ButtonPages debugButtons = setupButtons;
        debugButtons.insert(QStringLiteral("label_2"), QStringLiteral("Debugging"));
        ButtonPages expertButtons = setupButtons;
        expertButtons.insert(QStringLiteral("label_2"), QStringLiteral("Expert setup"));
        const QStringList withDebug = {"Control setup",  "Basic heli setup",   "Parameter setup",
                                       "Governor setup", "Backup and Presets", "Analyzation",
                                       "Debugging",      "Firmware update"};
        QStringList withExpert = withDebug;
        withExpert[6] = QStringLiteral("Expert setup");
        NamedRows debugRows = tarvoRows();
        debugRows.insert(QStringLiteral("Debugging"), TarvoFblv50App::ExpertRow);
        NamedRows expertRows = tarvoRows();
        expertRows.insert(QStringLiteral("Expert setup"), TarvoFblv50App::ExpertRow);

        // The receiver page, the wizard and the parameter page hear the
        // device's presets, values and definitions and the records the
        // start page passes on; the governor and the 5.1 debug page all but
        // the presets; the expert page of the later Tarvo lines the
        // device's values, definitions and every record; the backup page
        // the storage path and the values; the analyzer every record.
        const QStringList menuPage = {"presets", "values", "definitions", "passed-on records"};
        const QStringList governorPage = {"values", "definitions", "passed-on records"};
        const QStringList expertPage = {"values", "definitions", "records"};
        const QStringList backupPage = {"values", "storage path"};
        const QStringList analyzerPage = {"records"};
        const Wiring setupWiring = {{"Control setup", menuPage},
                                    {"Basic heli setup", menuPage},
                                    {"Parameter setup", menuPage},
                                    {"Governor setup", governorPage},
                                    {"Backup and Presets", backupPage},
                                    {"Analyzation", analyzerPage},
                                    {"Firmware update", {}}};
        Wiring debugWiring = setupWiring;
        debugWiring.insert(QStringLiteral("Debugging"), governorPage);
        Wiring expertWiring = setupWiring;
        expertWiring.insert(QStringLiteral("Expert setup"), expertPage);
        // Brenic's expert page hears the records the start page passes on.
        Wiring brenicWiring = setupWiring;
        brenicWiring.insert(QStringLiteral("Expert setup"), governorPage);

        QTest::newRow("Tarvo 5.1") << tarvo << Maker([](VelkorPlugin *plugin, TQSerialPort *port) {
            return new TarvoFblv50App(plugin, QStringLiteral("Tarvo"), port, 0, false, QIcon());
        }) << withDebug << debugButtons << debugRows << debugWiring;
        QTest::newRow("Tarvo 5.2") << tarvo << Maker([](VelkorPlugin *plugin, TQSerialPort *port) {
            return new TarvoFblv52App(plugin, QStringLiteral("Tarvo"), port, 0, false, QIcon());
        }) << withExpert << expertButtons << expertRows << expertWiring;
        QTest::newRow("Tarvo 5.3-5.5")
            << tarvo << Maker([](VelkorPlugin *plugin, TQSerialPort *port) {
                   return new TarvoFblv53App(plugin, QStringLiteral("Tarvo"), port, 0, false,
                                             QIcon());
               })
            << withExpert << expertButtons << expertRows << expertWiring;
        QTest::newRow("Tarvo 5.7/5.8")
            << tarvo << Maker([](VelkorPlugin *plugin, TQSerialPort *port) {
                   return new TarvoFblv57App(plugin, QStringLiteral("Tarvo"), port, 0, false,
                                             QIcon());
               })
            << withExpert << expertButtons << expertRows << expertWiring;
        QTest::newRow("Brenic 5.4") << brenic << Maker([](VelkorPlugin *plugin, TQSerialPort *port) {
            return new Brenicv54App(plugin, QStringLiteral("Brenic"), port, 0, false, QIcon());
        }) << withExpert << expertButtons << expertRows << brenicWiring;
        QTest::newRow("Brenic 5.6") << brenic << Maker([](VelkorPlugin *plugin, TQSerialPort *port) {
            return new Brenicv56App(plugin, QStringLiteral("Brenic"), port, 0, false, QIcon());
        }) << withExpert << expertButtons << expertRows << brenicWiring;
        QTest::newRow("Brenic 5.7") << brenic << Maker([](VelkorPlugin *plugin, TQSerialPort *port) {
            return new Brenicv57App(plugin, QStringLiteral("Brenic"), port, 0, false, QIcon());
        }) << withExpert << expertButtons << expertRows << brenicWiring;

        // No governor page; the analyser is "Analysis".
        const QStringList fennicTitles = {"Control setup",      "Basic heli setup", "Parameter setup",
                                          "Backup and Presets", "Analysis",         "Firmware update"};
        ButtonPages fennicButtons = setupButtons;
        fennicButtons.remove(QStringLiteral("pb_governorSetup"));
        fennicButtons.insert(QStringLiteral("pb_analyze"), QStringLiteral("Analysis"));
        const NamedRows fennicRows = {
            {QStringLiteral("Control setup"), FennicApp::FennicControlRow},
            {QStringLiteral("Basic heli setup"), FennicApp::FennicWizardRow},
            {QStringLiteral("Parameter setup"), FennicApp::FennicParameterRow},
            {QStringLiteral("Backup and Presets"), FennicApp::FennicBackupRow},
            {QStringLiteral("Analysis"), FennicApp::FennicAnalysisRow},
            {QStringLiteral("Firmware update"), FennicApp::FennicUpdateRow}};
        Wiring fennicWiring = setupWiring;
        fennicWiring.remove(QStringLiteral("Governor setup"));
        fennicWiring.remove(QStringLiteral("Analyzation"));
        fennicWiring.insert(QStringLiteral("Analysis"), analyzerPage);
        QTest::newRow("Fennic 5.x") << fennic << Maker([](VelkorPlugin *plugin, TQSerialPort *port) {
            return new Fennicv50App(plugin, QStringLiteral("Fennic"), port, 0, false, false, QIcon());
        }) << fennicTitles << fennicButtons << fennicRows << fennicWiring;
        QTest::newRow("Fennic newer line")
            << fennic << Maker([](VelkorPlugin *plugin, TQSerialPort *port) {
                   return new FennicV58App(plugin, QStringLiteral("Fennic"), port, 0, false, false,
                                           QIcon());
               })
            << fennicTitles << fennicButtons << fennicRows << fennicWiring;
        QTest::newRow("CoraxT7") << fennic << Maker([](VelkorPlugin *plugin, TQSerialPort *port) {
            return new CoraxT7v50App(plugin, QStringLiteral("Fennic"), port, 0, false, false,
                                     QIcon());
        }) << fennicTitles << fennicButtons << fennicRows << fennicWiring;

        // No expert page: the update page follows the analyser.
        QStringList zr5410Titles = withDebug;
        zr5410Titles.removeAt(6);
        NamedRows zr5410Rows = tarvoRows();
        zr5410Rows.remove(QStringLiteral("Firmware update"));
        const Wiring &zr5410Wiring = setupWiring;
        QTest::newRow("ZR5410TQ 5.1")
            << zr5410 << Maker([](VelkorPlugin *plugin, TQSerialPort *port) {
                   return new ZR5410FblV50App(plugin, QStringLiteral("ZR5410TQ"), port, 0, false,
                                              false, QIcon());
               })
            << zr5410Titles << setupButtons << zr5410Rows << zr5410Wiring;
    }
    void everyLineListsItsPages()
    {
        QFETCH(PluginMaker, plugin);
        QFETCH(Maker, device);
        QFETCH(QStringList, titles);
        QFETCH(ButtonPages, buttons);
        QFETCH(NamedRows, named);
        QFETCH(Wiring, wiring);

        // The plugin owns the device, which needs its port until it is gone.
        TQCOMPort port(QStringLiteral("/nonexistent/tty"), nullptr);
        std::unique_ptr<VelkorPlugin> owner(plugin());
        criticals.clear();
        TarvoFblv50App *app = device(owner.get(), &port);
        app->makeRemainingPages();
        QVERIFY2(criticals.isEmpty(), qPrintable(criticals.join(QLatin1Char('\n'))));

        VelkorViewModel *model = app->viewModel();
        const auto titleOf = [model](int row) { return model->index(row, 0).data().toString(); };
        QStringList listed;
        for (int row = 1; row < model->rowCount(); ++row)
            listed << titleOf(row);
        QCOMPARE(listed, titles);

        // The start page as the controller's first status leaves it, every
        // button usable, on screen.
        TarvoStatusOverview *overview = app->statusOverview();
        QVERIFY(overview);
        QCOMPARE(app->overrideView(), overview);
        emit app->menuStatusUpdated(QByteArray(1, char(TarvoProtocol::StateReady)));
        overview->show();
        QVERIFY(QTest::qWaitForWindowExposed(overview));
        QSignalSpy opened(overview, &VelkorView::menuLayerUpdated);
        for (auto it = buttons.cbegin(); it != buttons.cend(); ++it) {
            QWidget *button = overview->findChild<QWidget *>(it.key());
            QVERIFY2(button, qPrintable(it.key()));
            opened.clear();
            if (auto *pushed = qobject_cast<QAbstractButton *>(button))
                pushed->click();
            else
                QTest::mouseDClick(button, Qt::LeftButton);
            QVERIFY2(opened.count() == 1, qPrintable(it.key()));
            QCOMPARE(titleOf(opened.first().first().toInt()), it.value());
        }

        for (auto it = named.cbegin(); it != named.cend(); ++it)
            QVERIFY2(titleOf(it.value()) == it.key(), qPrintable(it.key()));

        // Last, as asking takes the connections away.
        const QList<VelkorView *> pages = app->views();
        QCOMPARE(pages.size(), model->rowCount());
        QCOMPARE(wiredTo(app, overview, overview),
                 (QStringList{"values", "definitions", "records"}));
        Wiring wired;
        for (int row = 1; row < pages.size(); ++row)
            wired.insert(titleOf(row), wiredTo(app, overview, pages.at(row)));
        QCOMPARE(wired.keys(), wiring.keys());
        QStringList miswired;
        for (auto it = wiring.cbegin(); it != wiring.cend(); ++it) {
            const QStringList &to = wired.value(it.key());
            if (to != it.value())
                miswired << QStringLiteral("%1 hears %2, not %3")
                                .arg(it.key(), to.join(QStringLiteral(", ")),
                                     it.value().join(QStringLiteral(", ")));
        }
        QVERIFY2(miswired.isEmpty(), qPrintable(miswired.join(QStringLiteral("; "))));
    }
};

VELKOR_TEST_MAIN(TestPageLists)
#include "tst_pagelists.moc"
