#include <Tarvo/tarvoplugin.h>

#include <Velkor/velkororchestrator.h>

TarvoPlugin::TarvoPlugin(QObject *parent)
    : VelkorPlugin(QStringLiteral("TARVO"), QIcon(), QStringLiteral("Velkor Tarvo Plugin"),
                   tr("Devices of this family are not supported by this build."),
                   QStringLiteral(":/TarvoTranslations/Resources/translations"), parent)
{
    addTranslator(QStringLiteral("tarvo"));
}

TarvoPlugin::~TarvoPlugin() = default;

void TarvoPlugin::discoverDevices(bool DemoActive)
{
    Q_UNUSED(DemoActive)
    if (VelkorOrchestrator *runner = orchestrator())
        runner->pluginFinished(this);
}
