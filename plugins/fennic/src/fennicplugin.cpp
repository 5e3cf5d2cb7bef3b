#include <Fennic/fennicplugin.h>

#include <Velkor/velkororchestrator.h>

FennicPlugin::FennicPlugin(QObject *parent)
    : VelkorPlugin(QStringLiteral("Fennic"), QIcon(), QStringLiteral("Velkor Fennic Plugin"),
                   tr("Devices of this family are not supported by this build."),
                   QStringLiteral(":/Translations/Resources/translations"), parent)
{
    addTranslator(QStringLiteral("fennic"));
}

FennicPlugin::~FennicPlugin() = default;

void FennicPlugin::discoverDevices(bool DemoActive)
{
    Q_UNUSED(DemoActive)
    if (VelkorOrchestrator *runner = orchestrator())
        runner->pluginFinished(this);
}
