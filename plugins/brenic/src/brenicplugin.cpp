#include <Brenic/brenicplugin.h>

#include <Velkor/velkororchestrator.h>

BrenicPlugin::BrenicPlugin(QObject *parent)
    : VelkorPlugin(QStringLiteral("BRENIC"), QIcon(), QStringLiteral("Velkor Brenic Plugin"),
                   tr("Devices of this family are not supported by this build."),
                   QStringLiteral(":/Brenic/Resources/translations"), parent)
{
    addTranslator(QStringLiteral("brenic"));
}

BrenicPlugin::~BrenicPlugin() = default;

void BrenicPlugin::discoverDevices(bool DemoActive)
{
    Q_UNUSED(DemoActive)
    if (VelkorOrchestrator *runner = orchestrator())
        runner->pluginFinished(this);
}
