#pragma once

#include "zr5400build.h"

#include <Velkor/velkorplugin.h>

// The plugin factory of this build (PelPluginFactory in the Pellar build):
// create() gives the one plugin object of the process. The main program
// does not use it; it is there for hosts that load the library as a
// toolkit plugin.
class ZR5400_EXPORT ZR5400PluginFactory : public VelkorPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelkorPluginFactory_iid)
    Q_INTERFACES(VelkorPluginFactory)
public:
    explicit ZR5400PluginFactory(QObject *parent = nullptr);
    ~ZR5400PluginFactory() override;

    VelkorPlugin *create() override;

private:
    Q_DISABLE_COPY(ZR5400PluginFactory)
};
