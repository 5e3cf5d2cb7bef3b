#pragma once

#include <ZR5410TQ/zr5410tq_global.h>

#include <Velkor/velkorplugin.h>

// The plugin factory of the ZR5410TQ library: create() gives the one
// ZR5410Plugin of the process.
class ZR5410TQ_EXPORT ZR5410PluginFactory : public VelkorPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelkorPluginFactory_iid)
    Q_INTERFACES(VelkorPluginFactory)
public:
    explicit ZR5410PluginFactory(QObject *parent = nullptr);
    ~ZR5410PluginFactory() override;

    VelkorPlugin *create() override;

private:
    Q_DISABLE_COPY(ZR5410PluginFactory)
};
