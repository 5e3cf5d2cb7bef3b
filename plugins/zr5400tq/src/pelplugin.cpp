/*
 * Sets up the plugin's key, texts and translator, and ends a discovery at once, without probing a
 * port or creating a device.
 */
#include <Pellar/pelplugin.h>

#include <Velkor/velkororchestrator.h>

PelPlugin::PelPlugin(QObject *parent)
    : VelkorPlugin(QStringLiteral("PELLAR"), QIcon(), QStringLiteral("Velkor Pellar Plugin"),
                   tr("Devices of this family are not supported by this build."),
                   QStringLiteral(":/Pellar/Resources/translations"), parent)
{
    addTranslator(QStringLiteral("pellar"));
}

PelPlugin::~PelPlugin() = default;

void PelPlugin::discoverDevices(bool DemoActive)
{
    // A demo run ends the same way; without an orchestrator nothing is reported.
    Q_UNUSED(DemoActive)
    if (VelkorOrchestrator *runner = orchestrator())
        runner->pluginFinished(this);
}
