#include <Tarvo/tarvofirmwarecheck.h>

#include <TQCom/updater.h>

namespace {

TarvoFirmwareCheck::Factory &factoryRef()
{
    static TarvoFirmwareCheck::Factory factory;
    return factory;
}

// The check through the program's update service. Without an update host in
// the build it answers "nothing newer" at once, without any traffic.
class UpdateServiceCheck : public TarvoFirmwareCheck
{
public:
    explicit UpdateServiceCheck(QObject *parent) : TarvoFirmwareCheck(parent), m_updater(new Updater(this))
    {
        connect(m_updater, &Updater::updateChecked, this, &TarvoFirmwareCheck::finished);
    }

    void start(int major, int minor, int patch, const QString &productKey) override
    {
        m_updater->checkForUpdateAsync(major, minor, patch, productKey, timeoutMs);
    }

private:
    Updater *m_updater;
};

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
    return factory ? factory(parent) : new UpdateServiceCheck(parent);
}
