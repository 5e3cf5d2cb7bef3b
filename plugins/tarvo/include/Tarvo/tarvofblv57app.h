#pragma once

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvolineclass.h>

// The device class of firmware 5.7.x and 5.8.x, and the demo device: the protocol of
// firmware 5.1 with the pages and the demo device of its firmware line.
class TARVO_EXPORT TarvoFblv57App : public TarvoFblv50App
{
    Q_OBJECT
    TARVO_LINE_CLASS(TarvoFblv57App, TarvoFblv50App, tarvoFirmwareLines())
};
