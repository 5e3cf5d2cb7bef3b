#include <Tarvo/tarvofirmwarecheck.h>

namespace {

TarvoFirmwareCheck::Factory &factoryRef()
{
    static TarvoFirmwareCheck::Factory factory;
    return factory;
}

} // namespace

int TarvoFirmwareCheck::timeoutMs = 5000;

TarvoFirmwareCheck::TarvoFirmwareCheck(QObject *parent)
    : QObject(parent)
{
}

TarvoFirmwareCheck::~TarvoFirmwareCheck() = default;

void TarvoFirmwareCheck::setFactory(const Factory &factory)
{
    factoryRef() = factory;
}

TarvoFirmwareCheck *TarvoFirmwareCheck::create(QObject *parent)
{
    const Factory &factory = factoryRef();
    return factory ? factory(parent) : nullptr;
}
