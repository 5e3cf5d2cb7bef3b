#pragma once

#include <Tarvo/tarvo_global.h>

class QLabel;
class QLineEdit;
class QObject;
class QString;

// The identity block every overview form shares: name, hardware, firmware,
// features and serial number, filled from the device's properties.
struct TARVO_EXPORT TarvoIdentity
{
    QLineEdit *name;
    QLabel *hardware;
    QLabel *firmware;
    QLabel *features;
    QLabel *serial;

    void clear() const;
    // Shows the device's property when it is one of the block's; other
    // names are ignored.
    void show(const QObject *device, const QString &property) const;
};
