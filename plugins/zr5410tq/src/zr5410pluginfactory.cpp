#include <ZR5410TQ/zr5410pluginfactory.h>

#include <ZR5410TQ/zr5410plugin.h>

ZR5410PluginFactory::ZR5410PluginFactory(QObject *parent)
    : VelkorPluginFactory(parent)
{
}

ZR5410PluginFactory::~ZR5410PluginFactory() = default;

VelkorPlugin *ZR5410PluginFactory::create()
{
    static ZR5410Plugin plugin;
    return &plugin;
}
