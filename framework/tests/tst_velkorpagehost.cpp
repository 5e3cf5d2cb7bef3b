#include <Velkor/velkorpagehost.h>
#include <Velkor/velkorupdateview.h>
#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqdummyport.h>

#include <testdevice.h>
#include <testorchestrator.h>

#include <QLabel>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <velkortest.h>

namespace {

// A page that counts its initialisations.
class CountingPage : public VelkorView
{
    Q_OBJECT
public:
    explicit CountingPage(VelkorDevice *device)
        : VelkorView(device)
    {
    }
    void init() override { ++inits; }
    int inits = 0;
};

// A page that logs when it is set up ahead of its first show.
class AheadPage : public VelkorView
{
    Q_OBJECT
public:
    AheadPage(VelkorDevice *device, QStringList *log, const QString &name)
        : VelkorView(device)
        , m_log(log)
        , m_name(name)
    {
        *log << m_name + QStringLiteral(" made");
    }
    void setUpAhead() override { *m_log << m_name + QStringLiteral(" set up"); }

private:
    QStringList *m_log;
    QString m_name;
};

// A page that logs what reaches each of its slots.
class ListeningPage : public VelkorView
{
    Q_OBJECT
public:
    explicit ListeningPage(VelkorDevice *device)
        : VelkorView(device)
    {
        setWindowTitle(QStringLiteral("Listening"));
    }
    QStringList heard;
    // Where the page also says, under its name, that a value reached it.
    QStringList *values = nullptr;
    QString name;

public slots:
    void valueChanged(ushort id, int value) override
    {
        heard << QStringLiteral("value %1 %2").arg(id).arg(value);
        if (values)
            *values << name;
    }
    void definitionChanged(ushort id, int min, int max, int def) override
    {
        heard << QStringLiteral("definition %1 %2..%3 (%4)").arg(id).arg(min).arg(max).arg(def);
    }
    void updatePreset(QPair<int, int> point, int value) override
    {
        heard << QStringLiteral("preset %1/%2 %3").arg(point.first).arg(point.second).arg(value);
    }
    void updateMenuStatus(const QByteArray &status) override
    {
        heard << QStringLiteral("status %1").arg(QString::fromLatin1(status.toHex()));
    }
    void updateProperty(const QString &name) { heard << QStringLiteral("property ") + name; }
    void changeStoragePath(const QString &path) { heard << QStringLiteral("path ") + path; }
};

// What a device sends its pages besides its own values and properties,
// with the parameter types device classes give their signals.
class Sources : public QObject
{
    Q_OBJECT
signals:
    void definitionChanged(quint16 id, qint32 min, qint32 max, qint32 def);
    void presetUpdated(QPair<int, int> point, int value);
    void menuRecord(QByteArray record);
    void statusChanged(QByteArray record);
};

// A row that hears hears, as a row declares it where it compiles: the
// one of every possible row that is hears.
template <VelkorPageHost::Heard... Rows>
void addListeningRow(VelkorPageHost *host, VelkorPageHost::Heard hears,
                     const std::function<ListeningPage *()> &make,
                     std::integer_sequence<VelkorPageHost::Heard, Rows...>)
{
    ((hears == Rows ? host->addPage<Rows>(QStringLiteral("Page"), make) : void()), ...);
}

// A row of a page that ignores what, one of Ignored, as a row says it where
// it compiles.
template <VelkorPageHost::Hearing... Ignored>
void addIgnoringRow(VelkorPageHost *host, VelkorPageHost::Hearing what,
                    const std::function<CountingPage *()> &make)
{
    ((what == Ignored ? host->addPage<VelkorPageHost::Ignores<Ignored>>(QStringLiteral("Page"), make)
                      : void()),
     ...);
}

// Whether a page may hear something is known as its row compiles: a row
// that promises a page what it has no slot for does not compile.
static_assert(VelkorCanHear<ListeningPage, VelkorPageHost::Properties>::value);
static_assert(VelkorCanHear<ListeningPage, VelkorPageHost::StoragePath>::value);
static_assert(VelkorCanHear<CountingPage, VelkorPageHost::MenuStatus>::value);
static_assert(!VelkorCanHear<CountingPage, VelkorPageHost::Properties>::value);
static_assert(!VelkorCanHear<CountingPage, VelkorPageHost::StoragePath>::value);
// Nor does a row that promises a page what only VelkorView's empty slot
// would take.
static_assert(VelkorKeepsHearing<ListeningPage, VelkorPageHost::Values>::value);
static_assert(VelkorKeepsHearing<ListeningPage, VelkorPageHost::MenuRecords>::value);
static_assert(VelkorKeepsHearing<ListeningPage, VelkorPageHost::Properties>::value);
static_assert(!VelkorKeepsHearing<CountingPage, VelkorPageHost::Values>::value);
static_assert(!VelkorKeepsHearing<CountingPage, VelkorPageHost::Definitions>::value);
static_assert(!VelkorKeepsHearing<CountingPage, VelkorPageHost::Presets>::value);
static_assert(!VelkorKeepsHearing<CountingPage, VelkorPageHost::MenuRecords>::value);
static_assert(!VelkorKeepsHearing<CountingPage, VelkorPageHost::MenuStatus>::value);
static_assert(!VelkorKeepsHearing<CountingPage, VelkorPageHost::Properties>::value);

} // namespace

// A device's pages made over several turns of the event loop: each step in
// a turn of its own, all of them at once for whoever asks early, and the
// pages' initialisation only once every page exists.
class TestVelkorPageHost : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        TestPlugin plugin;
        TQDummyPort port{nullptr};
        TestDevice device{&plugin, &port};
        QStringList log;
        QList<CountingPage *> pages;
        // Called as page n is made.
        std::function<void(int)> whileMaking;

        // Three pages, each made by a step that logs it.
        VelkorPageHost *hostOfThree()
        {
            auto *host = new VelkorPageHost(&device);
            for (int i = 1; i <= 3; ++i)
                host->add([this, i] {
                    log << QStringLiteral("page %1").arg(i);
                    if (whileMaking)
                        whileMaking(i);
                    auto *page = new CountingPage(&device);
                    pages << page;
                    device.appendView(page, QStringLiteral("Page %1").arg(i));
                });
            return host;
        }
    };

    // A host on the test device with a source for every hearing.
    struct Wiring
    {
        TestPlugin plugin;
        TQDummyPort port{nullptr};
        TestDevice device{&plugin, &port};
        Sources sources;
        VelkorPageHost *host = new VelkorPageHost(&device);

        Wiring()
        {
            qRegisterMetaType<QPair<int, int>>("QPair<int,int>");
            host->setSource<VelkorPageHost::Values>(&device, &TestDevice::valueChanged);
            host->setSource<VelkorPageHost::Definitions>(&sources, &Sources::definitionChanged);
            host->setSource<VelkorPageHost::Presets>(&sources, &Sources::presetUpdated);
            host->setSource<VelkorPageHost::MenuRecords>(&sources, &Sources::menuRecord);
            host->setSource<VelkorPageHost::MenuStatus>(&sources, &Sources::statusChanged);
            host->setSource<VelkorPageHost::Properties>(&device, &VelkorDevice::propertyChanged);
            host->setSource<VelkorPageHost::StoragePath>(&device,
                                                         &VelkorDevice::storagePathChanged);
        }
        // Every source says one thing, in this order.
        void sendEverything()
        {
            emit device.valueChanged(1302, -25);
            emit sources.definitionChanged(1302, -100, 100, 0);
            emit sources.presetUpdated(qMakePair(2, 7), 3);
            emit sources.menuRecord(QByteArray::fromHex("210207"));
            emit sources.statusChanged(QByteArray::fromHex("20"));
            emit device.propertyChanged(QStringLiteral("serial"));
            emit device.storagePathChanged(QStringLiteral("/backups"));
        }
    };

    // A row of Page that hears (or ignores) Hears on a device that sends
    // values only: said as said, the page listed and wired to the values.
    template <class Page, VelkorPageHost::Heard Hears>
    static void deafRow(const QString &said)
    {
        Wiring w;
        auto *host = new VelkorPageHost(&w.device);
        host->setSource<VelkorPageHost::Values>(&w.device, &TestDevice::valueChanged);
        Page *page = nullptr;
        host->addPage<Hears>(QStringLiteral("Page"), [&] {
            page = new Page(&w.device);
            return page;
        });
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(said));
        host->finish();
        QVERIFY(page);
        QVERIFY(w.device.views().contains(page));
        QVERIFY(QObject::disconnect(&w.device, &TestDevice::valueChanged, page, nullptr));
    }

private slots:
    // A page hears what its row declares, and nothing else, at the slot of
    // each.
    void pageHearsWhatItsRowDeclares_data()
    {
        QTest::addColumn<int>("hears");
        QTest::addColumn<QStringList>("heard");
        const QString value = QStringLiteral("value 1302 -25");
        const QString definition = QStringLiteral("definition 1302 -100..100 (0)");
        const QString preset = QStringLiteral("preset 2/7 3");
        const QString inMenu = QStringLiteral("status 210207");
        const QString status = QStringLiteral("status 20");
        const QString property = QStringLiteral("property serial");
        const QString path = QStringLiteral("path /backups");
        using H = VelkorPageHost;
        QTest::newRow("nothing") << 0 << QStringList();
        QTest::newRow("setup page")
            << int(H::Values | H::Definitions | H::Presets | H::MenuRecords)
            << QStringList{value, definition, preset, inMenu};
        QTest::newRow("expert page") << int(H::Values | H::Definitions | H::MenuStatus)
                                     << QStringList{value, definition, status};
        QTest::newRow("backup page") << int(H::StoragePath | H::Values)
                                     << QStringList{value, path};
        QTest::newRow("start page")
            << int(H::Values | H::Properties | H::MenuStatus | H::Definitions)
            << QStringList{value, definition, status, property};
    }
    void pageHearsWhatItsRowDeclares()
    {
        QFETCH(int, hears);
        QFETCH(QStringList, heard);
        Wiring w;
        ListeningPage *page = nullptr;
        addListeningRow(
            w.host, VelkorPageHost::Heard(hears),
            [&] {
                page = new ListeningPage(&w.device);
                return page;
            },
            std::make_integer_sequence<VelkorPageHost::Heard,
                                       1 << VelkorPageHost::HearingCount>());
        w.host->finish();
        QVERIFY(page);
        w.sendEverything();
        QCOMPARE(page->heard, heard);
    }

    // A signal reaches the pages that hear it in the order of their rows,
    // the start page first, whatever their other hearings.
    void pagesHearInTheOrderOfTheirRows()
    {
        Wiring w;
        QStringList order;
        const auto listening = [&](const QString &name) {
            auto *page = new ListeningPage(&w.device);
            page->values = &order;
            page->name = name;
            return page;
        };
        w.host->addStartPage<VelkorPageHost::Properties | VelkorPageHost::Values>(
            [&] { return listening(QStringLiteral("start")); });
        w.host->addPage<VelkorPageHost::StoragePath | VelkorPageHost::Values>(
            QStringLiteral("Backup"), [&] { return listening(QStringLiteral("backup")); });
        w.host->addPage<VelkorPageHost::Values>(QStringLiteral("Page"),
                                                [&] { return listening(QStringLiteral("page")); });
        w.host->finish();
        emit w.device.valueChanged(1302, -25);
        QCOMPARE(order, (QStringList{"start", "backup", "page"}));
    }

    // The start page is the override view and the first row under its own
    // title; a row without a title lists the page under its own; the
    // update page comes with its title and icon.
    void rowsOfTheList()
    {
        Wiring w;
        ListeningPage *start = nullptr;
        w.host->addStartPage([&] {
            start = new ListeningPage(&w.device);
            start->setWindowTitle(QStringLiteral("Overview"));
            return start;
        });
        w.host->addPage(QString(), [&] { return new ListeningPage(&w.device); });
        w.host->addPage(QStringLiteral("Named"), [&] { return new ListeningPage(&w.device); });
        QPixmap picture(16, 16);
        picture.fill(Qt::red);
        w.host->addUpdatePage(QStringLiteral("Firmware update"), 4, QIcon(picture));
        w.host->finish();
        QCOMPARE(w.device.overrideView(), start);
        const QList<VelkorView *> views = w.device.views();
        QCOMPARE(views.size(), 4);
        QCOMPARE(views.first(), start);
        QVERIFY(qobject_cast<VelkorUpdateView *>(views.last()));
        QVERIFY(!views.last()->icon().isNull());
        VelkorViewModel *model = w.device.viewModel();
        QStringList titles;
        for (int row = 0; row < model->rowCount(); ++row)
            titles << model->index(row, 0).data().toString();
        QCOMPARE(titles, (QStringList{"Overview", "Listening", "Named", "Firmware update"}));
    }

    // A page that ignores what its row wires it to keeps VelkorView's empty
    // slot for it and is connected to its source all the same, and to
    // nothing else.
    void ignoredHearingIsWired_data()
    {
        QTest::addColumn<int>("ignored");
        QTest::newRow("values") << int(VelkorPageHost::Values);
        QTest::newRow("definitions") << int(VelkorPageHost::Definitions);
        QTest::newRow("presets") << int(VelkorPageHost::Presets);
        QTest::newRow("records in a menu") << int(VelkorPageHost::MenuRecords);
        QTest::newRow("every record") << int(VelkorPageHost::MenuStatus);
    }
    void ignoredHearingIsWired()
    {
        QFETCH(int, ignored);
        using H = VelkorPageHost;
        Wiring w;
        CountingPage *page = nullptr;
        addIgnoringRow<H::Values, H::Definitions, H::Presets, H::MenuRecords, H::MenuStatus>(
            w.host, H::Hearing(ignored), [&] {
                page = new CountingPage(&w.device);
                return page;
            });
        w.host->finish();
        QVERIFY(page);
        // What is connected to the page, each source asked once.
        const QMap<int, bool> connected = {
            {H::Values, QObject::disconnect(&w.device, &TestDevice::valueChanged, page, nullptr)},
            {H::Definitions,
             QObject::disconnect(&w.sources, &Sources::definitionChanged, page, nullptr)},
            {H::Presets, QObject::disconnect(&w.sources, &Sources::presetUpdated, page, nullptr)},
            {H::MenuRecords, QObject::disconnect(&w.sources, &Sources::menuRecord, page, nullptr)},
            {H::MenuStatus,
             QObject::disconnect(&w.sources, &Sources::statusChanged, page, nullptr)}};
        for (auto it = connected.cbegin(); it != connected.cend(); ++it)
            QVERIFY2(it.value() == (it.key() == ignored),
                     qPrintable(QStringLiteral("hearing %1 %2")
                                    .arg(it.key())
                                    .arg(it.value() ? "connected" : "not connected")));
    }

    // A row that promises a page what its device does not send is said in
    // the log, whether the page hears it or ignores it; the page is listed
    // and hears the rest. (A row that promises a page what it has no slot
    // for, or what it has VelkorView's empty slot for, and a row that says
    // a page ignores what it has a slot of its own for, do not compile:
    // see the checks above.)
    void deafRowIsReported_data()
    {
        QTest::addColumn<bool>("ignores");
        QTest::addColumn<QString>("said");
        QTest::newRow("heard") << false
                               << QStringLiteral("VelkorPageHost: ListeningPage cannot hear "
                                                 "updatePreset(QPair<int,int>,int)");
        QTest::newRow("ignored") << true
                                 << QStringLiteral("VelkorPageHost: CountingPage cannot hear "
                                                   "updatePreset(QPair<int,int>,int)");
    }
    void deafRowIsReported()
    {
        QFETCH(bool, ignores);
        QFETCH(QString, said);
        using H = VelkorPageHost;
        if (ignores)
            deafRow<CountingPage, H::Ignores<H::Values> | H::Ignores<H::Presets>>(said);
        else
            deafRow<ListeningPage, H::Values | H::Presets>(said);
    }

    void onePagePerTurn()
    {
        Fixture f;
        VelkorPageHost *host = f.hostOfThree();
        QSignalSpy ready(host, &VelkorPageHost::ready);
        f.device.setPageHost(host);
        QVERIFY(f.log.isEmpty());
        QVERIFY(!host->isReady());
        // Calls queued before a turn of the host, and while a page is made,
        // run before the next page: the event loop comes round between two
        // pages.
        QTimer::singleShot(0, [&] { f.log << QStringLiteral("queued first"); });
        // (The host is ready as the last page is made: nothing is queued
        // after it.)
        f.whileMaking = [&](int page) {
            if (page < 3)
                QTimer::singleShot(0, &f.device, [&, page] {
                    f.log << QStringLiteral("queued by page %1").arg(page);
                });
        };
        QVERIFY(ready.wait(2000));
        QCOMPARE(f.log, (QStringList{"queued first", "page 1", "queued by page 1", "page 2",
                                     "queued by page 2", "page 3"}));
        QCOMPARE(ready.count(), 1);
        QCOMPARE(f.device.viewModel()->rowCount(), 3);
    }

    // Whoever needs the pages early says so, and then each way of asking
    // for them gets all of them, in order; connecting the device, whose
    // answers are for its pages, makes them all too.
    void askedEarlyMakesEveryPage_data()
    {
        QTest::addColumn<int>("ask");
        QTest::newRow("views") << 0;
        QTest::newRow("view model") << 1;
        QTest::newRow("override view") << 2;
        QTest::newRow("connect") << 3;
    }
    void askedEarlyMakesEveryPage()
    {
        QFETCH(int, ask);
        // The orchestrator outlives the device, which gives its port back.
        TestOrchestrator orchestrator;
        Fixture f;
        orchestrator.addPort(QStringLiteral("ttyVELKOR0"), &f.port);
        orchestrator.addPlugin(&f.plugin);
        VelkorPageHost *host = f.hostOfThree();
        f.device.setPageHost(host);
        if (ask < 3)
            f.device.makeRemainingPages();
        if (ask == 0)
            QCOMPARE(f.device.views().size(), 3);
        else if (ask == 1)
            QCOMPARE(f.device.viewModel()->rowCount(), 3);
        else if (ask == 2)
            f.device.overrideView();
        else
            QVERIFY(f.device.connect());
        QCOMPARE(f.log, (QStringList{"page 1", "page 2", "page 3"}));
        QVERIFY(host->isReady());
        // Nothing is made twice when the turns come.
        QSignalSpy ready(host, &VelkorPageHost::ready);
        bool turned = false;
        QTimer::singleShot(0, [&] { turned = true; });
        QTRY_VERIFY(turned);
        QCOMPARE(f.log.size(), 3);
        QCOMPARE(ready.count(), 0);
    }

    // Asking for the pages makes none: a caller during the connect would
    // otherwise make every page in one turn, unseen. They come one per turn
    // all the same.
    void gettersMakeNothing()
    {
        Fixture f;
        VelkorPageHost *host = f.hostOfThree();
        QSignalSpy ready(host, &VelkorPageHost::ready);
        f.device.setPageHost(host);
        QVERIFY(f.device.views().isEmpty());
        QCOMPARE(f.device.viewModel()->rowCount(), 0);
        QVERIFY(!f.device.overrideView());
        QVERIFY(f.log.isEmpty());
        QVERIFY(!host->isReady());
        QVERIFY(ready.wait(2000));
        QCOMPARE(f.log, (QStringList{"page 1", "page 2", "page 3"}));
        QCOMPARE(f.device.views().size(), 3);
    }

    // Asked to initialise its pages while some are still to be made (the
    // device's features can answer before), the device initialises every
    // page once, after the last is made; asked twice meanwhile, still once.
    void initialisationWaitsForTheLastPage()
    {
        Fixture f;
        VelkorPageHost *host = f.hostOfThree();
        QSignalSpy ready(host, &VelkorPageHost::ready);
        f.device.setPageHost(host);
        f.device.initializeViews();
        f.device.initializeViews();
        QVERIFY(f.pages.isEmpty());
        QVERIFY(ready.wait(2000));
        QCOMPARE(f.pages.size(), 3);
        for (CountingPage *page : qAsConst(f.pages))
            QCOMPARE(page->inits, 1);
        // Once they exist, it initialises at once.
        f.device.initializeViews();
        for (CountingPage *page : qAsConst(f.pages))
            QCOMPARE(page->inits, 2);
    }

    // The pages are readied for their first opening in turns of their own:
    // the start page before the device is announced, the others after it,
    // in their order, the event loop coming round between two.
    void pagesReadiedInTurns()
    {
        TestPlugin plugin;
        TQDummyPort port(nullptr);
        TestDevice device(&plugin, &port);
        QStringList log;
        auto *host = new VelkorPageHost(&device);
        QList<QPointer<VelkorView>> pages;
        host->addStartPage([&] {
            auto *page = new AheadPage(&device, &log, QStringLiteral("start"));
            pages << page;
            return page;
        });
        for (const char *name : {"second", "third"}) {
            host->addPage(QString::fromLatin1(name), [&, name] {
                auto *page = new AheadPage(&device, &log, QString::fromLatin1(name));
                pages << page;
                // Something of the event loop's before the next turn.
                QTimer::singleShot(0, &device, [&log, name] { log << QStringLiteral("after ") + QLatin1String(name); });
                return page;
            });
        }
        QObject::connect(host, &VelkorPageHost::ready, &device, [&] { log << QStringLiteral("ready"); });
        device.setPageHost(host);
        QVERIFY(QTest::qWaitFor([&] { return log.count(QStringLiteral("third set up")) == 1; }, 5000));
        QCOMPARE(log.mid(0, 2), (QStringList{"start made", "start set up"}));
        QVERIFY(log.indexOf(QStringLiteral("ready")) < log.indexOf(QStringLiteral("second set up")));
        QVERIFY(log.indexOf(QStringLiteral("second set up")) < log.indexOf(QStringLiteral("third set up")));
        QVERIFY(log.indexOf(QStringLiteral("after third")) < log.indexOf(QStringLiteral("second set up")));
        for (const QPointer<VelkorView> &page : qAsConst(pages))
            QVERIFY(page && page->prepareFor(0));

        // Pages all made at once for whoever asks early are readied in the
        // turns that follow too.
        log.clear();
        TestDevice early(&plugin, &port);
        auto *second = new VelkorPageHost(&early);
        second->addPage(QStringLiteral("early"), [&] { return new AheadPage(&early, &log, QStringLiteral("early")); });
        second->finish();
        QCOMPARE(log, QStringList{"early made"});
        QVERIFY(QTest::qWaitFor([&] { return log.contains(QStringLiteral("early set up")); }, 5000));
    }

    // While a window shows a page of the device in its scroll area, a page
    // readied for its first opening takes the size the area will give it,
    // hidden: the area's taking it finds the heights its texts need at that
    // width asked for already. Without such a window the page is left as
    // it is.
    void pageReadiedAtTheSizeOfItsWindow()
    {
        TestPlugin plugin;
        TQDummyPort port(nullptr);
        TestDevice device(&plugin, &port);
        auto *host = new VelkorPageHost(&device);
        QList<QPointer<VelkorView>> pages;
        host->addStartPage([&] {
            auto *page = new VelkorView(&device);
            pages << page;
            return page;
        });
        for (const char *name : {"second", "third"}) {
            host->addPage(QString::fromLatin1(name), [&] {
                auto *page = new VelkorView(&device);
                auto *layout = new QVBoxLayout(page);
                auto *label = new QLabel(QStringLiteral("A caption that wraps when the page is narrow, as the "
                                                        "help texts of the setup steps do."),
                                         page);
                label->setWordWrap(true);
                layout->addWidget(label);
                layout->addStretch();
                pages << page;
                return page;
            });
        }
        device.setPageHost(host);
        host->finish();
        QCOMPARE(pages.size(), 3);

        // Nothing of the device on screen: its size is not known.
        const QSize before = pages.at(2)->size();
        QVERIFY(pages.at(2)->prepareFor(0));
        QCOMPARE(pages.at(2)->size(), before);
        QVERIFY(!pages.at(2)->isVisible());

        QScrollArea area;
        area.setWidgetResizable(true);
        area.resize(420, 320);
        area.setWidget(pages.at(0));
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        VelkorView *second = pages.at(1);
        QVERIFY(second->prepareFor(0));
        QVERIFY(!second->isVisible());
        const QSize fitted = area.viewport()->size();
        QCOMPARE(second->size(), fitted);

        area.takeWidget();
        area.setWidget(second);
        QVERIFY(second->isVisible());
        QCOMPARE(second->size(), fitted);
        QCOMPARE(area.viewport()->size(), fitted);
        // The device's pages are its own.
        area.takeWidget();
    }

    void workWaitsForThePages()
    {
        Fixture f;
        VelkorPageHost *host = f.hostOfThree();
        f.device.setPageHost(host);
        int seenPages = -1;
        f.device.whenPagesReady([&] { seenPages = f.pages.size(); });
        QCOMPARE(seenPages, -1);
        host->finish();
        QCOMPARE(seenPages, 3);
        // Once ready, work runs at once.
        int again = -1;
        f.device.whenPagesReady([&] { again = f.pages.size(); });
        QCOMPARE(again, 3);
    }
};

VELKOR_TEST_MAIN(TestVelkorPageHost)
#include "tst_velkorpagehost.moc"
