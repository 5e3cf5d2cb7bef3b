#include "zr5400pluginfactory.h"

#include ZR5400_PLUGIN_HEADER

ZR5400PluginFactory::ZR5400PluginFactory(QObject *parent)
    : VelkorPluginFactory(parent)
{
}

ZR5400PluginFactory::~ZR5400PluginFactory() = default;

VelkorPlugin *ZR5400PluginFactory::create()
{
    // Made on the first call, thread-safely, and never deleted here.
    static ZR5400Plugin *plugin = new ZR5400Plugin(nullptr);
    return plugin;
}
