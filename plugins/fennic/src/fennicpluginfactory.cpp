#include <Fennic/fennicpluginfactory.h>

#include <Fennic/fennicplugin.h>

FennicPluginFactory::FennicPluginFactory(QObject *parent)
    : VelkorPluginFactory(parent)
{
}

FennicPluginFactory::~FennicPluginFactory() = default;

VelkorPlugin *FennicPluginFactory::create()
{
    static FennicPlugin plugin;
    return &plugin;
}
