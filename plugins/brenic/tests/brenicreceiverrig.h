#pragma once

#include "brenictestbench.h"
#include "pagetestsupport.h"

#include <Tarvo/tarvoprotocol.h>
#include <Tarvo/tarvoreceiverwalk.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>

#include <map>
#include <memory>

// The receiver pages' tests share this: a simulated Brenic controller of
// one firmware line and feature word behind a real port, discovered and
// loaded, with its "Control setup" page shown in a window of its own.
namespace BrenicReceiverTest {

using namespace PageTest;
using namespace TarvoProtocol;

using W = TarvoReceiverWalk;

constexpr quint16 AllFeatures = FeatureTelemetry | FeatureGovernor | FeatureRescueBanks;

// A Brenic controller of one firmware line and feature word, with its
// "Control setup" page shown in a window of its own. Whether the device's
// overview relays the menu records to the page is each test's to say
// (overviewActive()): the overview hands them on only while its window is
// not the active one.
struct Rig
{
    Rig(int minor, quint16 features)
    {
        bench.device.setFirmware(5, minor, 0);
        bench.device.setFeatureWord(features);
        addReceiverParameters(bench.device);
        bench.device.setReceiver(5);
        bench.device.setThrottlePosition(-120);
        app = bench.discoverLoaded();
        page = app ? app->views().value(TarvoFblv50App::ControlRow) : nullptr;
        if (page) {
            page->resize(440, 800);
            page->show();
            if (!reload())
                page = nullptr;
        }
    }
    ~Rig()
    {
        // The pages are the device's: hidden, not deleted, before it goes.
        if (page)
            page->hide();
        if (app && app->overview())
            app->overview()->hide();
    }

    // With the overview's window active the overview answers a record
    // inside a menu with the exit request itself and relays nothing; with
    // it hidden every such record reaches the page.
    bool overviewActive(bool active)
    {
        return setOverviewActive(app ? app->overview() : nullptr, active);
    }

    QString text(const QString &name) const
    {
        auto *label = page->findChild<QLabel *>(name);
        return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
    }
    QAbstractButton *button(const char *name) const { return child<QAbstractButton>(page, name); }
    QWidget *widget(const char *name) const { return child<QWidget>(page, name); }
    QString centerPageName() const
    {
        return child<QStackedWidget>(page, "centerStack")->currentWidget()->objectName();
    }
    QStringList trail() const { return menuTrail(bench.device); }
    static QList<quint16> reloadIds()
    {
        return {2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2500, 2050, 2000, 5000};
    }
    // Each of the page's values read `times` times since clearRequests().
    bool readTimes(int times) const
    {
        for (quint16 id : reloadIds()) {
            if (bench.device.readCount(id) != times)
                return false;
        }
        return true;
    }
    // The reads since clearRequests(), for a failure's message.
    QByteArray reads() const
    {
        QStringList ids;
        for (const TarvoSimulator::Request &request : bench.device.requests(CommandReadValue))
            ids << QString::number(TQCore::toUint16BigEndian(request.payload));
        return ids.join(QLatin1Char(' ')).toLatin1();
    }
    bool wrote() const { return !bench.device.requests(CommandWriteValue).isEmpty(); }
    static bool arrived(const QSignalSpy &values, quint16 id)
    {
        for (const QList<QVariant> &arguments : values) {
            if (arguments.at(0).toUInt() == id)
                return true;
        }
        return false;
    }
    // Shows the page again, as the window does, and waits for its values
    // (TelemetryInput is the last it reads).
    bool reload()
    {
        if (!app || !page)
            return false;
        QSignalSpy values(app.data(), &TarvoFblApp::valueChanged);
        page->update(QVariant(0));
        return waitUntil([&] { return arrived(values, 5000); });
    }
    // A fresh start for a test: outside the menu, the page on its status
    // with the controller's values, the request log empty.
    bool reset()
    {
        if (!overviewActive(false))
            return false;
        if (!reload())
            return false;
        if (!waitUntil([&] { return !app || !app->isInMenu(); }) || !app)
            return false;
        // Reads of an earlier reload still on their way are not the test's:
        // behind the barrier they have all been answered.
        if (!passBarrier(app))
            return false;
        bench.device.clearRequests();
        return true;
    }
    // The page's re-read after a scan runs on a single-shot timer of half a
    // second. The controller's status is polled half a second after each
    // answer to the last poll, on the same thread: three polls answered from
    // now on, a re-read started before now has been queued, and behind the
    // barrier it has been answered. The log then holds everything the page
    // was going to send, without a wait for a fixed time.
    bool settled()
    {
        QSignalSpy polls(app.data(), &TarvoFblv50App::menuStatusUpdated);
        if (!waitUntil([&] { return polls.count() >= 3; }, 20000))
            return false;
        return passBarrier(app);
    }
    // Scans and waits for the question after the scan and its values.
    bool scan()
    {
        QAbstractButton *start = button("pb_scanInputType");
        if (!start)
            return false;
        start->click();
        if (!waitUntil([&] {
                return !page || centerPageName() == QLatin1String("frm_functionAssign");
            })
            || !page)
            return false;
        QSignalSpy values(app.data(), &TarvoFblApp::valueChanged);
        return waitUntil([&] { return arrived(values, 5000); });
    }

    BrenicTestBench bench;
    QPointer<TarvoFblv50App> app;
    QPointer<VelkorView> page;
};

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// One rig per firmware line and feature word, made on first use; each
// test gets it back with the controller's receiver setup as the rig made
// it, outside the menu, the request log empty.
class Rigs
{
public:
    Rig *rig(int minor, quint16 features)
    {
        auto &made = rigs[{minor, features}];
        if (!made)
            made = std::make_unique<Rig>(minor, features);
        if (!made->page)
            return nullptr;
        // What an earlier test changed on the controller goes back.
        addReceiverParameters(made->bench.device);
        made->bench.device.setReceiver(5);
        made->bench.device.setThrottlePosition(-120);
        made->bench.device.setMenuAnswer(MenuEnter, TarvoSimulator::MenuAccepted);
        made->bench.device.clearMenuPointRecord(1, 13);
        return made->reset() ? made.get() : nullptr;
    }
    void clear() { rigs.clear(); }

private:
    std::map<std::pair<int, int>, std::unique_ptr<Rig>> rigs;
};

} // namespace BrenicReceiverTest
