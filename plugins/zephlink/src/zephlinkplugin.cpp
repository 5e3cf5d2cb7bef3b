#include <Zephlink/zephlinkplugin.h>

#include <Velkor/velkororchestrator.h>

ZephlinkPlugin::ZephlinkPlugin(QObject *parent, bool fresh)
    : VelkorPlugin(QStringLiteral("Zephlink"), QIcon(), QStringLiteral("Velkor Zephlink Plugin"),
                   tr("Devices of this family are not supported by this build."),
                   QStringLiteral(":/ZephlinkTranslations/Resources/translations"), parent)
{
    Q_UNUSED(fresh)
    addTranslator(QStringLiteral("zephlink"));
}

ZephlinkPlugin::~ZephlinkPlugin() = default;

void ZephlinkPlugin::discoverDevices(bool DemoActive)
{
    Q_UNUSED(DemoActive)
    if (VelkorOrchestrator *runner = orchestrator())
        runner->pluginFinished(this);
}
