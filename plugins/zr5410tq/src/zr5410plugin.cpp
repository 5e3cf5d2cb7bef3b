#include <ZR5410TQ/zr5410plugin.h>

#include <Velkor/velkororchestrator.h>

ZR5410Plugin::ZR5410Plugin(QObject *parent)
    : VelkorPlugin(QStringLiteral("ZR5410TQ"), QIcon(), QStringLiteral("Velkor ZR5410TQ Plugin"),
                   tr("Devices of this family are not supported by this build."),
                   QStringLiteral(":/Translations/Resources/translations"), parent)
{
    addTranslator(QStringLiteral("zr5410"));
}

ZR5410Plugin::~ZR5410Plugin() = default;

void ZR5410Plugin::discoverDevices(bool DemoActive)
{
    Q_UNUSED(DemoActive)
    if (VelkorOrchestrator *runner = orchestrator())
        runner->pluginFinished(this);
}
