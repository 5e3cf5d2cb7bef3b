#pragma once

#include <zephlinksimulator.h>
#include <testorchestrator.h>

#include <Zephlink/zephlinkplugin.h>

#include <TQCom/tqcomport.h>

#include <QtTest>

#include <memory>

class QLineEdit;
class ZephlinkApp;

// Types text into the emptied field as a user does and leaves it with
// Return; characters the test's keyboard table lacks go as their text.
void typeInto(QLineEdit *field, const QString &text);

// A simulated Zephlink adapter behind a real TQCOMPort, the port listed by
// a TestOrchestrator and a ZephlinkPlugin registered with it. The serial
// library's time-outs are lowered for the run, so a silent line is given
// up quickly.
//
//     ZephlinkTestBench bench;
//     ZephlinkApp *adapter = bench.discover();
struct ZephlinkTestBench
{
    ZephlinkTestBench();
    ~ZephlinkTestBench();
    ZephlinkTestBench(const ZephlinkTestBench &) = delete;
    ZephlinkTestBench &operator=(const ZephlinkTestBench &) = delete;

    bool isOpen() const;
    // Runs the plugin's discovery and waits until it reports a device or
    // finishes; the adapter reported, or null.
    ZephlinkApp *discover(int timeoutMs = 30000);
    // discover(), then waits until the keep-alive has read the adapter's
    // name and switch-off time.
    ZephlinkApp *discoverLoaded(int timeoutMs = 30000);

    // What the plugin reported in the last discover().
    QList<VelkorDevice *> reported;
    int finishedCount = 0;

    ZephlinkSimulator adapter;
    std::unique_ptr<TQCOMPort> port;
    std::unique_ptr<TestOrchestrator> orchestrator;
    std::unique_ptr<ZephlinkPlugin> plugin;
};
