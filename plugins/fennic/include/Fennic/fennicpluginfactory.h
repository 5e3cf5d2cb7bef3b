#pragma once

#include <Fennic/fennic_global.h>

#include <Velkor/velkorplugin.h>

// The plugin factory of the Fennic library: create() gives the one
// FennicPlugin of the process.
class FENNIC_EXPORT FennicPluginFactory : public VelkorPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelkorPluginFactory_iid)
    Q_INTERFACES(VelkorPluginFactory)
public:
    explicit FennicPluginFactory(QObject *parent = nullptr);
    ~FennicPluginFactory() override;

    VelkorPlugin *create() override;

private:
    Q_DISABLE_COPY(FennicPluginFactory)
};
