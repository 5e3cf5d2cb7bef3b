#include <ZR5400TQ/zr5400plugin.h>

#include <Velkor/velkororchestrator.h>

ZR5400Plugin::ZR5400Plugin(QObject *parent)
    : VelkorPlugin(QStringLiteral("ZR5400TQ"), QIcon(), QStringLiteral("Velkor ZR5400TQ Plugin"),
                   tr("Devices of this family are not supported by this build."),
                   QStringLiteral(":/ZR5400TQ/Resources/translations"), parent)
{
    addTranslator(QStringLiteral("zr5400"));
}

ZR5400Plugin::~ZR5400Plugin() = default;

void ZR5400Plugin::discoverDevices(bool DemoActive)
{
    Q_UNUSED(DemoActive)
    if (VelkorOrchestrator *runner = orchestrator())
        runner->pluginFinished(this);
}
