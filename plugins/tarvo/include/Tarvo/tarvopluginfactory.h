#pragma once

#include <Tarvo/tarvo_global.h>

#include <Velkor/velkorplugin.h>

// The plugin factory of the Tarvo library: create() gives the one
// TarvoPlugin of the process.
class TARVO_EXPORT TarvoPluginFactory : public VelkorPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelkorPluginFactory_iid)
    Q_INTERFACES(VelkorPluginFactory)
public:
    explicit TarvoPluginFactory(QObject *parent = nullptr);
    ~TarvoPluginFactory() override;

    VelkorPlugin *create() override;

private:
    Q_DISABLE_COPY(TarvoPluginFactory)
};
