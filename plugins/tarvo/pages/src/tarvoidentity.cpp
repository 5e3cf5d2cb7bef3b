/*
 * Fills the widgets that identify a device: show() reads one property by its name and puts the
 * text into the widget that belongs to it, ignoring other names, and clear() empties them.
 */
#include <Tarvo/tarvoidentity.h>

#include <Velkor/velkorproperties.h>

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
    // A property the device does not have gives an invalid QVariant and so an empty text.
    const QString value = device->property(property.toLatin1().constData()).toString();
    if (property == QLatin1String(VelkorProperty::HardwareVersion))
        hardware->setText(value);
    else if (property == QLatin1String(VelkorProperty::Serial))
        serial->setText(value);
    else if (property == QLatin1String(VelkorProperty::FirmwareVersion))
        firmware->setText(value);
    else if (property == QLatin1String(VelkorProperty::DeviceName))
        name->setText(value);
    else if (property == QLatin1String(VelkorProperty::FeatureString))
        features->setText(value);
}
