#include "zephlinktestbench.h"

#include <tarvotestbench.h>

#include <Zephlink/zephlinkapp.h>

#include <QKeyEvent>
#include <QLineEdit>

void typeInto(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->clear();
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(field, QString(c));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
    }
    QTest::keyClick(field, Qt::Key_Return);
}

ZephlinkTestBench::ZephlinkTestBench()
{
    TarvoTestBench::useShortTimeouts();
    port = std::make_unique<TQCOMPort>(adapter.portName(), nullptr);
    orchestrator = std::make_unique<TestOrchestrator>();
    plugin = std::make_unique<ZephlinkPlugin>(nullptr, true);
    orchestrator->addPort(adapter.portName(), port.get());
    orchestrator->addPlugin(plugin.get());
    QObject::connect(plugin.get(), &VelkorPlugin::deviceDiscovered, orchestrator.get(),
                     [this](VelkorDevice *device) { reported << device; });
    QObject::connect(orchestrator.get(), &TestOrchestrator::finished, orchestrator.get(),
                     [this]() { ++finishedCount; });
}

ZephlinkTestBench::~ZephlinkTestBench()
{
    plugin.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    orchestrator.reset();
    port.reset();
}

bool ZephlinkTestBench::isOpen() const
{
    return adapter.isOpen();
}

ZephlinkApp *ZephlinkTestBench::discover(int timeoutMs)
{
    reported.clear();
    finishedCount = 0;
    orchestrator->startDiscovery();
    if (!QTest::qWaitFor([this] { return !reported.isEmpty() || finishedCount > 0; }, timeoutMs))
        return nullptr;
    return reported.isEmpty() ? nullptr : qobject_cast<ZephlinkApp *>(reported.constFirst());
}

ZephlinkApp *ZephlinkTestBench::discoverLoaded(int timeoutMs)
{
    ZephlinkApp *device = discover(timeoutMs);
    if (!device)
        return nullptr;
    QPointer<ZephlinkApp> guard(device);
    if (!QTest::qWaitFor([&] {
            return !guard || (guard->property("deviceTimeout").isValid()
                              && guard->name() == adapter.name());
        }, timeoutMs))
        return nullptr;
    return guard;
}
