#pragma once

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvolineclass.h>

// The device class of firmware 5.3.101 and later, 5.4.x and 5.5.x: the protocol of
// firmware 5.1 with the pages and the demo device of its firmware line.
class TARVO_EXPORT TarvoFblv53App : public TarvoFblv50App
{
    Q_OBJECT
    TARVO_LINE_CLASS(TarvoFblv53App, TarvoFblv50App, tarvoFirmwareLines())
};
