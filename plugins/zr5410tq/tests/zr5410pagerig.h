#pragma once

#include "pagetestsupport.h"
#include "zr5410testbench.h"

#include <ZR5410TQ/zr5410fblapp.h>

#include <Tarvo/tarvostatusoverview.h>

#include <Tarvo/tarvoprotocol.h>

#include <QPointer>

// The ZR5410TQ control pages' tests share this: a simulated controller of
// one feature word behind a real port, discovered and loaded, with one of
// its pages (Page) shown in a window of its own as the device window shows
// it. Whether the device's overview relays the menu records to the page is
// each test's to say (overviewActive()): the overview hands them on only
// while its window is not the active one.
namespace ZR5410PageTest {

using namespace PageTest;
using namespace TarvoProtocol;

constexpr quint16 AllFeatures = FeatureGovernor | FeatureRescueBanks;

template <typename Page>
struct Rig
{
    // prepare sets the controller's parameters before it is found.
    template <typename Prepare>
    Rig(quint16 features, Prepare prepare)
    {
        bench.device.setFeatureWord(features);
        prepare(bench.device);
        app = bench.discoverLoaded();
        page = devicePage<Page>(app);
        if (page) {
            page->resize(page->sizeHint().expandedTo(QSize(360, 442)));
            page->setFocus();
            page->show();
        }
    }
    ~Rig()
    {
        // The pages are the device's: hidden, not deleted, before it goes.
        if (page)
            page->hide();
        if (app && app->statusOverview())
            app->statusOverview()->hide();
    }

    // Whether the overview relays the menu records (setOverviewActive()).
    bool overviewActive(bool active)
    {
        return setOverviewActive(app->statusOverview(), active);
    }

    template <typename W>
    W *widget(const char *name) const
    {
        return child<W>(page.data(), name);
    }
    QString text(const char *name) const
    {
        auto *label = widget<QLabel>(name);
        return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    }
    QStringList trail() const { return menuTrail(bench.device); }
    // What the device's image holds of id; -99999 when it holds nothing.
    int held(quint16 id) const
    {
        int value = -99999;
        return app && app->getValue(id, value) ? value : -99999;
    }
    // The controller holds value for id from now on (not reported yet).
    void store(quint16 id, int value)
    {
        TarvoSimulator::Parameter p = bench.device.parameter(id);
        p.value = value;
        bench.device.setParameter(id, p);
    }
    // Everything the page asked for so far has reached the controller and
    // been answered (the port keeps the order).
    bool flush()
    {
        const int reads = bench.device.readCount(1000);
        QSignalSpy values(app.data(), &TarvoFblApp::valueChanged);
        app->requestValue(1000, true);
        return waitUntil([&] {
            if (bench.device.readCount(1000) <= reads)
                return false;
            for (const QList<QVariant> &arguments : values) {
                if (arguments.at(0).toUInt() == 1000)
                    return true;
            }
            return false;
        });
    }
    // flush(), then the log starts afresh.
    bool settle()
    {
        const bool done = flush();
        bench.device.clearRequests();
        return done;
    }
    QList<TarvoSimulator::Request> writes() const
    {
        return bench.device.requests(CommandWriteValue);
    }
    // The controller is in this menu point (0, 0: outside the menus).
    bool at(int type, int point)
    {
        return waitUntil([&] {
            return bench.device.menuPoint() == qMakePair(quint8(type), quint8(point));
        });
    }

    ZR5410TestBench bench;
    QPointer<ZR5410FblV50App> app;
    QPointer<Page> page;
};

} // namespace ZR5410PageTest
