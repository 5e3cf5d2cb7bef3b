// The GUI thread's longest turn in the program as a user runs it: on a real
// X server (Xvfb), under the program's own style sheet, the program
// (VelkorM, its connect window and device window) connects a family's
// simulated controller and the user opens each page of the overview in
// turn and goes Home, each page twice (its first opening and again):
//
//   connect   from the connect window's connect until the device window
//             shows the loaded overview (the pages made, the window made,
//             shown and painted, the parameters read)
//   opening   a page's overview button until the page is on screen and
//             its first turns are done
//   Home      the Home button until the overview is back on screen
//
// Side by side, in the same process and under the same sheet, a bare Qt
// window does the same with bare copies of the device's pages (the same
// tree of the toolkit's widgets, layouts, texts and own style sheets; see
// formmirror.h): builds one copy a turn and shows the first in a scroll
// area of the device window's size (connect), then takes the shown copy
// out of its scroll area and puts the next one in (opening, Home), as the
// device window does with the pages. What the bare window takes is what
// the toolkit takes for forms of that size; the rest is the program's.
//
// A turn is a stretch in which the GUI thread's event loop did not come
// round to a 1 ms timer (turnrecorder.h), in wall time and in the thread's
// own processor time. Each family runs in a process of its own, as a user
// starts the program, once per run; the figures are the longest turn of
// each kind (over every page, for the openings and Home), min, median and
// max over the runs.
//
//     bench_pageturns [runs, default 3] [family]...
//     bench_pageturns --smoke      one run of two families, nothing judged
//     bench_pageturns --turns-over MS [runs] [family]...
//                                  also lists every turn longer than MS
//                                  with the event that took most of it
//
// The families: Tarvo, Brenic, Fennic, ZR5410TQ, ZR5400TQ, Pellar,
// Zephlink (all unless named). Without an X server (DISPLAY) it stops;
// bench/run-all and CTest start it under xvfb-run.

#include "formmirror.h"
#include "tarvoprogramtest.h"
#include "turnrecorder.h"

#include <brenicsimulator.h>
#include <dvnetstandin.h>
#include <fennicsimulator.h>
#include <velkortest.h>
#include <zephlinksimulator.h>
#include <zr5400simulator.h>
#include <zr5410simulator.h>

#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>
#include <ZR5400TQ/zr5400protocol.h>

#include <QAbstractButton>
#include <QApplication>
#include <QJsonObject>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr double GoalMs = 16.0;
constexpr int StepTimeoutMs = 120000;
// After an action is done, its window is given this long for the turns
// that follow it (layouts, paints, the page's own zero timers).
// (shorter in the smoke run, which judges nothing).
int settleMs = 250;
// Turns longer than this are listed one by one (0: none).
double listTurnsOverMs = 0;

// The families: how the program finds a controller of each and which of
// the overview's buttons open its pages.
struct Family
{
    const char *name;
    QStringList buttons;
};

const QList<Family> &families()
{
    static const QList<Family> list = {
        {"Tarvo",
         {"pb_radioSetup", "pb_heliSetup", "pb_parameterSetup", "pb_governorSetup", "pb_backupRestore",
          "pb_analyze", "label_2", "pb_firmwareUpdate"}},
        {"Brenic",
         {"pb_radioSetup", "pb_heliSetup", "pb_parameterSetup", "pb_governorSetup", "pb_backupRestore",
          "pb_analyze", "label_2", "pb_firmwareUpdate"}},
        {"Fennic",
         {"pb_radioSetup", "pb_heliSetup", "pb_parameterSetup", "pb_backupRestore", "pb_analyze",
          "pb_firmwareUpdate"}},
        {"ZR5410TQ",
         {"pb_radioSetup", "pb_heliSetup", "pb_parameterSetup", "pb_governorSetup", "pb_backupRestore",
          "pb_analyze", "pb_firmwareUpdate"}},
        {"ZR5400TQ", {"pb_heliSetup", "pb_parameterSetup", "pb_backupRestore", "pb_firmwareUpdate"}},
        {"Pellar", {"pb_heliSetup", "pb_parameterSetup", "pb_backupRestore", "pb_firmwareUpdate"}},
        {"Zephlink", {"pb_firmwareUpdate"}},
    };
    return list;
}

const Family *familyNamed(const QString &name)
{
    for (const Family &family : families())
        if (name.compare(QLatin1String(family.name), Qt::CaseInsensitive) == 0)
            return &family;
    return nullptr;
}

// The application with its longest top-level event noted: the receiver's
// class says what a long turn was busy with.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0) {
            ++m_depth;
            const bool result = QApplication::notify(receiver, event);
            --m_depth;
            return result;
        }
        const char *what = receiver->metaObject()->className();
        const int type = int(event->type());
        const qint64 started = TurnRecorder::threadCpuNs();
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        const qint64 cpu = TurnRecorder::threadCpuNs() - started;
        if (cpu > m_longestNs) {
            m_longestNs = cpu;
            m_longest = QStringLiteral("%1 event %2").arg(QLatin1String(what)).arg(type);
        }
        if (cpu > m_turnLongestNs) {
            m_turnLongestNs = cpu;
            m_turnLongest = QStringLiteral("%1 event %2 (%3 ms computing)")
                                .arg(QLatin1String(what))
                                .arg(type)
                                .arg(double(cpu) / 1e6, 0, 'f', 1);
        }
        return result;
    }

    // The longest event since the last call.
    QString takeTurnLongest()
    {
        m_turnLongestNs = 0;
        return std::exchange(m_turnLongest, QString());
    }

    void startTiming()
    {
        m_longestNs = 0;
        m_longest.clear();
    }
    QString longest() const
    {
        return m_longest.isEmpty() ? QStringLiteral("-")
                                   : QStringLiteral("%1 (%2 ms computing)")
                                         .arg(m_longest)
                                         .arg(double(m_longestNs) / 1e6, 0, 'f', 1);
    }

private:
    int m_depth = 0;
    qint64 m_longestNs = 0;
    QString m_longest;
    qint64 m_turnLongestNs = 0;
    QString m_turnLongest;
};

TimedApplication *timedApp()
{
    return static_cast<TimedApplication *>(QCoreApplication::instance());
}

bool waitFor(const std::function<bool()> &done, int timeoutMs = StepTimeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

void settle()
{
    QElapsedTimer clock;
    clock.start();
    waitFor([&] { return clock.elapsed() >= settleMs; });
}

// One recorded action: its longest turn, printed for the parent process.
struct Recording
{
    TurnRecorder recorder;

    void start(const QString &step)
    {
        timedApp()->startTiming();
        if (listTurnsOverMs > 0) {
            recorder.setWatcher([](const TurnRecorder::Turn &turn) {
                const QString longest = timedApp()->takeTurnLongest();
                if (turn.wallMs > listTurnsOverMs || turn.cpuMs > listTurnsOverMs)
                    std::printf("LONG\t%s\t%.2f\t%.2f\t%s\n", qPrintable(turn.step), turn.wallMs, turn.cpuMs,
                                qPrintable(longest));
            });
        }
        recorder.start(step);
    }
    // who: program or bare; action: connect, open or home.
    bool finish(const char *who, const char *action, const QString &page, int visit, bool ok)
    {
        settle();
        recorder.stop();
        if (!ok || recorder.ticks() == 0) {
            std::printf("FAILED\t%s\t%s\t%s\t%d\n", who, action, qPrintable(page), visit);
            std::fflush(stdout);
            return false;
        }
        const TurnRecorder::Turn wall = recorder.longestWall();
        const TurnRecorder::Turn cpu = recorder.longestCpu();
        std::printf("TURN\t%s\t%s\t%s\t%d\t%.2f\t%.2f\t%.2f\t%s; %s\n", who, action, qPrintable(page), visit,
                    wall.wallMs, wall.cpuMs, cpu.cpuMs, qPrintable(wall.step), qPrintable(timedApp()->longest()));
        std::fflush(stdout);
        return true;
    }
};

// Runs work from the event loop, as a click the window system delivers.
void postClick(QWidget *widget)
{
    QTimer::singleShot(0, widget, [widget] {
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->click();
        else
            QTest::mouseDClick(widget, Qt::LeftButton);
    });
}

// The row title of page in its device's page list.
QString titleOf(VelkorDevice *device, const VelkorView *page)
{
    VelkorViewModel *pages = device->viewModel();
    for (int row = 0; pages && row < pages->rowCount(); ++row) {
        auto *item = dynamic_cast<VelkorViewItem *>(pages->item(pages->index(row, 0)));
        if (item && item->view() == page)
            return pages->data(pages->index(row, 0), Qt::DisplayRole).toString();
    }
    return page->windowTitle().isEmpty() ? QLatin1String(page->metaObject()->className()) : page->windowTitle();
}

// The online service the update pages reach: a local stand-in serving from
// a thread of its own, so that its TLS work is not the program's.
class Service
{
public:
    Service()
    {
        m_thread.start();
        m_service = new DVNetStandIn;
        m_service->moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            m_service,
            [this] {
                m_started = m_service->start();
                if (!m_started)
                    return;
                m_service->addAccount(QStringLiteral("pilot"), QStringLiteral("secret"));
                // Nothing to tell a user who is not signed on.
                m_service->setReply(QStringLiteral("open"),
                                    QJsonObject{{"success", true},
                                                {"descriptor", "dorvane Network stand-in"},
                                                {"message", ""},
                                                {"version", QJsonObject{{"major", 1}, {"minor", 1}, {"patch", 0}}}});
            },
            Qt::BlockingQueuedConnection);
        if (m_started) {
            m_service->trustCertificates();
            m_service->configureClientSettings();
        }
    }
    ~Service()
    {
        QMetaObject::invokeMethod(m_service, [this] { delete m_service; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    bool started() const { return m_started; }

private:
    QThread m_thread;
    DVNetStandIn *m_service = nullptr;
    bool m_started = false;
};

// A family's simulated controller, and when its device is loaded.
class Controller
{
public:
    explicit Controller(const QString &family)
    {
        if (family == QLatin1String("Tarvo"))
            m_tarvo.reset(new TarvoSimulator);
        else if (family == QLatin1String("Brenic"))
            m_tarvo.reset(new BrenicSimulator);
        else if (family == QLatin1String("Fennic"))
            m_tarvo.reset(new FennicSimulator);
        else if (family == QLatin1String("ZR5410TQ"))
            m_tarvo.reset(new ZR5410Simulator);
        else if (family == QLatin1String("ZR5400TQ"))
            m_zr5400.reset(new ZR5400Simulator(ZR5400Protocol::ZR5400Generation));
        else if (family == QLatin1String("Pellar"))
            m_zr5400.reset(new ZR5400Simulator(ZR5400Protocol::PellarGeneration));
        else if (family == QLatin1String("Zephlink"))
            m_zephlink.reset(new ZephlinkSimulator);
    }

    QString portName() const
    {
        return m_tarvo ? m_tarvo->portName()
               : m_zr5400 ? m_zr5400->portName()
               : m_zephlink ? m_zephlink->portName()
                            : QString();
    }

    // Whether the device of the window has loaded what its overview shows
    // and lets the user onto its pages.
    bool loaded(DeviceWindow *window) const
    {
        VelkorDevice *device = window ? window->device() : nullptr;
        if (!device)
            return false;
        if (m_tarvo) {
            auto *app = qobject_cast<TarvoFblv50App *>(device);
            TarvoStatusOverview *overview = app ? app->statusOverview() : nullptr;
            return overview && overview->expectedCount() > 0
                   && overview->loadedCount() >= overview->expectedCount() && overview->showsOverview()
                   && app->isMenuAccessible(TarvoFblv50App::ControlRow);
        }
        if (m_zr5400) {
            VelkorView *overview = device->overrideView();
            auto *stack = overview ? overview->findChild<QStackedWidget *>(QStringLiteral("stackedWidget")) : nullptr;
            const int definitions = m_zr5400->requestsOf(1, ZR5400Protocol::CommandDefinition).size();
            return stack && stack->currentWidget()
                   && stack->currentWidget()->objectName() == QLatin1String("frm_overview") && definitions > 0
                   && m_zr5400->requestsOf(1, ZR5400Protocol::CommandReadValue).size() >= definitions;
        }
        return m_zephlink && m_zephlink->commandCount("AT+ZLKOFFTIME?") >= 1;
    }

private:
    std::unique_ptr<TarvoSimulator> m_tarvo;
    std::unique_ptr<ZR5400Simulator> m_zr5400;
    std::unique_ptr<ZephlinkSimulator> m_zephlink;
};

// A bare page: the root of a page's bare copy, styled as the program
// styles a page (VelkorPageStyle, as VelkorView does): the cascade reads
// the program's sheet from it, and its content takes the program's style
// sheet style once made, a part a turn, or at once when it is shown.
class BarePage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString styleSheet READ cascadeStyleSheet WRITE setStyleSheet)
public:
    BarePage() { VelkorPageStyle::polishSurface(this); }
    QString cascadeStyleSheet() const { return VelkorPageStyle::styleSheet(); }

    // As VelkorView::styleContentFor().
    bool styleContentFor(int budgetMs)
    {
        if (m_styled)
            return true;
        ensurePolished();
        m_styled = VelkorPageStyle::styleBelow(this, budgetMs);
        return m_styled;
    }
    // As VelkorView::prepareFor(): styled, then every widget asked for its
    // sizes, the innermost first.
    bool prepareFor(int budgetMs)
    {
        if (!m_styled) {
            styleContentFor(budgetMs);
            return false;
        }
        if (m_sized)
            return true;
        if (m_unasked.isEmpty())
            collect(this);
        QElapsedTimer clock;
        clock.start();
        while (!m_unasked.isEmpty()) {
            if (QWidget *widget = m_unasked.takeFirst()) {
                widget->sizeHint();
                widget->minimumSizeHint();
            }
            if (clock.elapsed() >= budgetMs)
                return false;
        }
        m_sized = true;
        return true;
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        styleContentFor(0);
    }

private:
    void collect(QWidget *root)
    {
        for (QObject *child : root->children()) {
            if (child->isWidgetType() && !static_cast<QWidget *>(child)->isWindow())
                collect(static_cast<QWidget *>(child));
        }
        m_unasked.append(root);
    }

    bool m_styled = false;
    bool m_sized = false;
    QList<QPointer<QWidget>> m_unasked;
};

// The bare window: a scroll area as the device window's, of its size, styled
// around it as the device window is.
class BareWindow : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(QString styleSheet READ cascadeStyleSheet WRITE setStyleSheet)
public:
    BareWindow()
    {
        auto *central = new QWidget(this);
        auto *layout = new QVBoxLayout(central);
        m_home = new QPushButton(central);
        m_area = new QScrollArea(central);
        m_area->setFrameShape(QFrame::NoFrame);
        m_area->setWidgetResizable(true);
        m_area->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_home);
        layout->addWidget(m_area);
        setCentralWidget(central);
        VelkorPageStyle::styleAround(this, m_area->viewport());
    }
    ~BareWindow() override
    {
        m_area->takeWidget();
        qDeleteAll(m_copies);
    }
    QString cascadeStyleSheet() const { return VelkorPageStyle::styleSheet(); }

    // The copy of a page, made in a turn of its own.
    void addCopy(const VelkorView *page)
    {
        auto *root = new BarePage;
        FormMirror::copyOf(page, nullptr, root);
        m_copies.insert(page, root);
    }
    // Readies part of a copy, as the page host readies a page; true when
    // it is all done.
    bool prepareCopy(const VelkorView *page) { return m_copies.value(page)->prepareFor(6); }
    // Takes the shown copy out and puts the copy of page in.
    void showCopy(const VelkorView *page)
    {
        m_area->takeWidget();
        m_area->setWidget(m_copies.value(page));
    }
    bool shows(const VelkorView *page) const { return m_area->widget() && m_area->widget() == m_copies.value(page); }

private:
    QPushButton *m_home;
    QScrollArea *m_area;
    QHash<const VelkorView *, BarePage *> m_copies;
};

// The bare window's twin with the sheet as the window's own, the way the
// toolkit is usually given a sheet, showing plain copies of the pages.
class ClassicWindow : public QMainWindow
{
public:
    ClassicWindow()
    {
        auto *central = new QWidget(this);
        auto *layout = new QVBoxLayout(central);
        layout->addWidget(new QPushButton(central));
        m_area = new QScrollArea(central);
        m_area->setFrameShape(QFrame::NoFrame);
        m_area->setWidgetResizable(true);
        m_area->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_area);
        setCentralWidget(central);
        setStyleSheet(VelkorPageStyle::styleSheet());
    }
    void showCopyOf(const VelkorView *page)
    {
        delete m_area->takeWidget();
        m_area->setWidget(FormMirror::copyOf(page));
    }

private:
    QScrollArea *m_area;
};

int differingPixels(const QImage &one, const QImage &other)
{
    if (one.size() != other.size())
        return one.width() * one.height();
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            count += one.pixel(x, y) != other.pixel(x, y);
    }
    return count;
}

// One family, as a user meets it, then the bare window; what each action's
// longest turn was goes to standard output. False when anything failed.
bool runFamily(const Family &family)
{
    const Service service;
    if (!service.started()) {
        std::printf("FAILED\tservice\n");
        return false;
    }
    TQMessages::Responder user(QMessageBox::Ok);
    bool ok = true;
    std::vector<QPointer<VelkorView>> pages;
    QPointer<VelkorView> overview;
    QPointer<DeviceWindow> window;
    QSize windowSize(900, 700);
    {
        Controller controller(QLatin1String(family.name));
        std::unique_ptr<VelkorM> program = TarvoProgramTest::start(controller.portName());
        if (!program) {
            std::printf("FAILED\tprogram\n");
            return false;
        }
        Recording recording;
        // The program's connect window is up, as when the user presses
        // connect.
        if (!QTest::qWaitForWindowExposed(program->connectWindow()))
            return false;
        settle();
        recording.start(QStringLiteral("connect"));
        const int index = TarvoProgramTest::portIndex(controller.portName());
        QTimer::singleShot(0, program.get(), [&program, index] { program->connectDevice(index); });
        const bool connected = waitFor([&] {
            window = qobject_cast<DeviceWindow *>(program->deviceWindow());
            return window && window->isVisible() && controller.loaded(window);
        });
        if (!recording.finish("program", "connect", QString(), 1, connected)) {
            TarvoProgramTest::stop(program);
            return false;
        }
        windowSize = window->size();
        VelkorDevice *device = window->device();
        overview = device->overrideView();
        auto *home = window->findChild<QPushButton *>(QStringLiteral("pb_home"));
        for (const QString &name : family.buttons) {
            auto *button = overview ? overview->findChild<QWidget *>(name) : nullptr;
            if (!button || !home) {
                std::printf("FAILED\tprogram\topen\t%s\t0\n", qPrintable(name));
                ok = false;
                continue;
            }
            for (int visit = 1; visit <= 2; ++visit) {
                recording.start(QStringLiteral("open"));
                postClick(button);
                const bool opened = waitFor([&] { return window && window->currentView() != overview; });
                VelkorView *page = window ? window->currentView() : nullptr;
                const QString title = page ? titleOf(device, page) : name;
                ok = recording.finish("program", "open", title, visit, opened) && ok;
                if (!opened)
                    break;
                if (visit == 1)
                    pages.push_back(page);
                recording.start(QStringLiteral("home"));
                postClick(home);
                const bool back = waitFor([&] { return window && window->currentView() == overview; });
                ok = recording.finish("program", "home", title, visit, back) && ok;
                if (!back)
                    break;
            }
        }

        // The bare window, while the pages it copies still exist.
        window->hide();
        settle();
        {
            BareWindow bare;
            bare.resize(windowSize);
            recording.start(QStringLiteral("connect"));
            std::vector<const VelkorView *> all;
            all.push_back(overview);
            for (const QPointer<VelkorView> &page : pages)
                if (page)
                    all.push_back(page);
            // One copy a turn, as the page host makes the pages, the first
            // one readied in turns of its own, then the window with it, then
            // the others readied a part a turn.
            size_t next = 0;
            size_t styled = 1;
            bool styledFirst = false;
            QTimer turns;
            turns.setInterval(0);
            QObject::connect(&turns, &QTimer::timeout, &turns, [&] {
                if (next == 1 && !styledFirst) {
                    styledFirst = bare.prepareCopy(all[0]);
                    return;
                }
                if (next < all.size()) {
                    bare.addCopy(all[next++]);
                    return;
                }
                if (!bare.isVisible()) {
                    bare.showCopy(overview);
                    bare.show();
                    return;
                }
                if (styled < all.size()) {
                    if (bare.prepareCopy(all[styled]))
                        ++styled;
                    return;
                }
                turns.stop();
            });
            turns.start();
            bool shown = waitFor([&] { return !turns.isActive(); }) && QTest::qWaitForWindowExposed(&bare);
            ok = recording.finish("bare", "connect", QString(), 1, shown) && ok;
            for (size_t i = 1; shown && i < all.size(); ++i) {
                const QString title = titleOf(window->device(), all[i]);
                for (int visit = 1; visit <= 2; ++visit) {
                    recording.start(QStringLiteral("open"));
                    QTimer::singleShot(0, &bare, [&bare, &all, i] { bare.showCopy(all[i]); });
                    ok = recording.finish("bare", "open", title, visit, waitFor([&] { return bare.shows(all[i]); }))
                         && ok;
                    recording.start(QStringLiteral("home"));
                    QTimer::singleShot(0, &bare, [&bare, &overview] { bare.showCopy(overview); });
                    ok = recording.finish("bare", "home", title, visit,
                                          waitFor([&] { return bare.shows(overview); }))
                         && ok;
                }
            }
            // What the program's way of setting the sheet draws is what the
            // sheet draws as a window's own: the same copies compared.
            if (shown) {
                ClassicWindow classic;
                classic.resize(windowSize);
                classic.show();
                shown = QTest::qWaitForWindowExposed(&classic);
                for (size_t i = 0; shown && i < all.size(); ++i) {
                    bare.showCopy(all[i]);
                    classic.showCopyOf(all[i]);
                    settle();
                    const int differing = differingPixels(bare.grab().toImage(), classic.grab().toImage());
                    const QString title = i == 0 ? QStringLiteral("Home") : titleOf(window->device(), all[i]);
                    std::printf("%s\tlook\t%s\t%d pixels differ\n", differing == 0 ? "LOOK" : "FAILED",
                                qPrintable(title), differing);
                    ok = differing == 0 && ok;
                }
            }
        }
        TarvoProgramTest::stop(program);
    }
    return ok;
}

// --- the parent: runs each family in a process of its own and sums up ---

struct Figure
{
    double wallMs = 0;
    double cpuMs = 0;
    QString where;
};

// Per family, who and kind ("connect", "first opening", "opening again",
// "Home"): the longest turn of each run.
using Key = std::tuple<QString, QString, QString>;

struct Runs
{
    std::map<Key, std::vector<Figure>> longest;
    // Per family and page: the program's turns, for the detail table.
    std::map<std::tuple<QString, QString, QString, QString>, std::vector<Figure>> perPage;
    QStringList failures;
};

QString kindOf(const QString &action, int visit)
{
    if (action == QLatin1String("connect"))
        return QStringLiteral("connect");
    if (action == QLatin1String("home"))
        return QStringLiteral("Home");
    return visit == 1 ? QStringLiteral("first opening") : QStringLiteral("opening again");
}

bool runChild(const QString &program, const QString &family, bool smoke, double turnsOverMs, Runs *runs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments = {QStringLiteral("--family-process"), family};
    if (smoke)
        arguments << QStringLiteral("--smoke");
    if (turnsOverMs > 0)
        arguments << QStringLiteral("--turns-over") << QString::number(turnsOverMs);
    child.start(program, arguments);
    if (!child.waitForStarted()) {
        runs->failures << family + QStringLiteral(": cannot start");
        return false;
    }
    // Per kind, this run's longest turn.
    std::map<Key, Figure> longest;
    QByteArray pending;
    bool ok = true;
    const auto take = [&](const QByteArray &line) {
        std::printf("  %s\n", line.constData());
        const QList<QByteArray> f = line.split('\t');
        if (f.value(0) == "FAILED") {
            runs->failures << family + QStringLiteral(": ") + QString::fromUtf8(line);
            ok = false;
            return;
        }
        if (f.value(0) != "TURN" || f.size() < 9)
            return;
        const QString who = QString::fromLatin1(f[1]);
        const QString kind = kindOf(QString::fromLatin1(f[2]), f[4].toInt());
        Figure figure{f[5].toDouble(), f[6].toDouble(),
                      (f[3].isEmpty() ? QString() : QString::fromUtf8(f[3]) + QStringLiteral(": "))
                          + QString::fromUtf8(f[8])};
        Figure &worst = longest[{family, who, kind}];
        if (figure.wallMs >= worst.wallMs)
            worst = figure;
        // The processor time of the longest turn in processor time.
        Figure &worstCpu = longest[{family, who, kind + QStringLiteral(" cpu")}];
        if (f[7].toDouble() >= worstCpu.cpuMs)
            worstCpu = Figure{f[5].toDouble(), f[7].toDouble(), figure.where};
        if (kind != QLatin1String("connect"))
            runs->perPage[{family, QString::fromUtf8(f[3]), who, kind}].push_back(figure);
    };
    while (child.state() != QProcess::NotRunning || child.bytesAvailable() > 0) {
        child.waitForReadyRead(1000);
        pending += child.readAllStandardOutput();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            take(pending.left(end));
            pending.remove(0, end + 1);
        }
        std::fflush(stdout);
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        runs->failures << family + QStringLiteral(": exit status %1").arg(child.exitCode());
        ok = false;
    }
    for (const auto &entry : longest)
        runs->longest[entry.first].push_back(entry.second);
    return ok;
}

// "min, median, max" of a list of figures.
QString spread(std::vector<double> values)
{
    if (values.empty())
        return QStringLiteral("-");
    std::sort(values.begin(), values.end());
    const double median = values[values.size() / 2];
    if (values.size() == 1)
        return QString::number(median, 'f', 1);
    return QStringLiteral("%1/%2/%3")
        .arg(values.front(), 0, 'f', 1)
        .arg(median, 0, 'f', 1)
        .arg(values.back(), 0, 'f', 1);
}

double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<double> walls(const std::vector<Figure> &figures)
{
    std::vector<double> values;
    for (const Figure &figure : figures)
        values.push_back(figure.wallMs);
    return values;
}

std::vector<double> cpus(const std::vector<Figure> &figures)
{
    std::vector<double> values;
    for (const Figure &figure : figures)
        values.push_back(figure.cpuMs);
    return values;
}

// The figure of the median run's worst, with where it was.
QString whereOfMedian(const std::vector<Figure> &figures)
{
    if (figures.empty())
        return QString();
    std::vector<Figure> sorted = figures;
    std::sort(sorted.begin(), sorted.end(), [](const Figure &a, const Figure &b) { return a.wallMs < b.wallMs; });
    return sorted[sorted.size() / 2].where;
}

int parent(const QString &self, int runs, const QStringList &names, bool smoke, double turnsOverMs)
{
    Runs all;
    bool ok = true;
    for (int run = 1; run <= runs; ++run) {
        for (const QString &name : names) {
            std::printf("run %d of %d: %s\n", run, runs, qPrintable(name));
            std::fflush(stdout);
            ok = runChild(self, name, smoke, turnsOverMs, &all) && ok;
        }
    }

    std::printf("\nThe program's pages, longest turn (wall ms, min/median/max over %d runs; "
                "processor ms of that turn), bare window beside:\n",
                runs);
    for (const auto &entry : all.perPage) {
        if (std::get<2>(entry.first) != QLatin1String("program"))
            continue;
        const auto bare = all.perPage.find(
            {std::get<0>(entry.first), std::get<1>(entry.first), QStringLiteral("bare"), std::get<3>(entry.first)});
        std::printf("  %-9s %-28s %-14s %s ms (cpu %s); bare %s ms (cpu %s)\n",
                    qPrintable(std::get<0>(entry.first)), qPrintable(std::get<1>(entry.first)),
                    qPrintable(std::get<3>(entry.first)), qPrintable(spread(walls(entry.second))),
                    qPrintable(spread(cpus(entry.second))),
                    bare == all.perPage.end() ? "-" : qPrintable(spread(walls(bare->second))),
                    bare == all.perPage.end() ? "-" : qPrintable(spread(cpus(bare->second))));
    }
    std::printf("\n");

    const QStringList kinds = {QStringLiteral("connect"), QStringLiteral("first opening"),
                               QStringLiteral("opening again"), QStringLiteral("Home")};
    for (const QString &name : names) {
        for (const QString &kind : kinds) {
            const auto program = all.longest.find({name, QStringLiteral("program"), kind});
            if (program == all.longest.end())
                continue;
            const auto programCpu = all.longest.find({name, QStringLiteral("program"), kind + QStringLiteral(" cpu")});
            const auto bare = all.longest.find({name, QStringLiteral("bare"), kind});
            const auto bareCpu = all.longest.find({name, QStringLiteral("bare"), kind + QStringLiteral(" cpu")});
            const double median = medianOf(walls(program->second));
            const QString figure =
                QStringLiteral("%1 ms (processor %2 ms; bare window %3 ms, processor %4 ms; %5)")
                    .arg(spread(walls(program->second)), spread(cpus(programCpu->second)),
                         bare == all.longest.end() ? QStringLiteral("-") : spread(walls(bare->second)),
                         bareCpu == all.longest.end() ? QStringLiteral("-") : spread(cpus(bareCpu->second)),
                         whereOfMedian(program->second));
            std::printf("RESULT\tGUI turn on X, %s: %s (longest; min/median/max)\t%s\t<= %g ms\t%s\n",
                        qPrintable(name), qPrintable(kind), qPrintable(figure), GoalMs,
                        smoke ? "-" : (median <= GoalMs ? "yes" : "no"));
        }
    }
    for (const QString &failure : qAsConst(all.failures))
        std::printf("FAILED: %s\n", qPrintable(failure));
    return ok && all.failures.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // The figures are those of a real X server; offscreen they mean
    // nothing.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_pageturns: no X server (DISPLAY); run it under xvfb-run -a\n");
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (argc > 2 && QByteArray(argv[1]) == "--family-process") {
        for (int i = 3; i < argc; ++i) {
            if (QByteArray(argv[i]) == "--smoke")
                settleMs = 20;
            else if (QByteArray(argv[i]) == "--turns-over" && i + 1 < argc)
                listTurnsOverMs = QByteArray(argv[++i]).toDouble();
        }
        VelkorTest::IsolatedEnvironment environment;
        TimedApplication app(argc, argv);
        const Family *family = familyNamed(QString::fromLocal8Bit(argv[2]));
        if (!family)
            return 2;
        return runFamily(*family) ? 0 : 1;
    }

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    bool smoke = false;
    int runs = 3;
    double turnsOverMs = 0;
    QStringList names;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument = argv[i];
        if (argument == "--smoke") {
            smoke = true;
            runs = 1;
        } else if (argument == "--turns-over" && i + 1 < argc) {
            turnsOverMs = QByteArray(argv[++i]).toDouble();
        } else if (argument.toInt() > 0 && names.isEmpty()) {
            runs = argument.toInt();
        } else if (const Family *family = familyNamed(QString::fromLocal8Bit(argument))) {
            names << QLatin1String(family->name);
        } else {
            std::fprintf(stderr, "bench_pageturns: no family %s\n", argument.constData());
            return 2;
        }
    }
    if (names.isEmpty()) {
        if (smoke) {
            names << QStringLiteral("Brenic") << QStringLiteral("Zephlink");
        } else {
            for (const Family &family : families())
                names << QLatin1String(family.name);
        }
    }
    return parent(self, runs, names, smoke, turnsOverMs);
}

#include "bench_pageturns.moc"
