#pragma once

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvolineclass.h>

// The device class of firmware 5.2.0 to 5.2.9: the protocol of
// firmware 5.1 with the pages and the demo device of its firmware line.
class TARVO_EXPORT TarvoFblv52App : public TarvoFblv50App
{
    Q_OBJECT
    TARVO_LINE_CLASS(TarvoFblv52App, TarvoFblv50App, tarvoFirmwareLines())
};
