#include <Tarvo/tarvoidentity.h>

#include <QLabel>
#include <QLineEdit>
#include <QVariant>

void TarvoIdentity::clear() const
{
    name->clear();
    hardware->clear();
    firmware->clear();
    features->clear();
    serial->clear();
}

void TarvoIdentity::show(const QObject *device, const QString &property) const
{
    if (!device)
        return;
    const QString value = device->property(property.toLatin1().constData()).toString();
    if (property == QLatin1String("hardwareVersion"))
        hardware->setText(value);
    else if (property == QLatin1String("serial"))
        serial->setText(value);
    else if (property == QLatin1String("firmwareVersion"))
        firmware->setText(value);
    else if (property == QLatin1String("deviceName"))
        name->setText(value);
    else if (property == QLatin1String("featureString"))
        features->setText(value);
}
