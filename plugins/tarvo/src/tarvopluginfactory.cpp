#include <Tarvo/tarvopluginfactory.h>

#include <Tarvo/tarvoplugin.h>

TarvoPluginFactory::TarvoPluginFactory(QObject *parent)
    : VelkorPluginFactory(parent)
{
}

TarvoPluginFactory::~TarvoPluginFactory() = default;

VelkorPlugin *TarvoPluginFactory::create()
{
    static TarvoPlugin plugin;
    return &plugin;
}
