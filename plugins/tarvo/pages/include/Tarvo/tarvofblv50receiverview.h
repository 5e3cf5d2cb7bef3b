#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvofblv50receiverpage.h>

class TarvoFblv50App;

// The "Control setup" page of firmware 5.1 (TarvoFblv50ReceiverPage). The
// controller's scan reports its own codes: 0 a remote satellite, 1 a
// standard receiver, 2 a data signal, 3 SPPM; any other code is no
// receiver. The receiver type (2000) reads 1 and 2 as a remote satellite,
// 3 SPPM, 4 to 7 a data signal, 8 standard.
class TARVO_EXPORT TarvoFblv50ReceiverView : public TarvoFblv50ReceiverPage
{
    Q_OBJECT
public:
    explicit TarvoFblv50ReceiverView(TarvoFblv50App *device);
    ~TarvoFblv50ReceiverView() override;

private:
    static Setup setup();

    Q_DISABLE_COPY(TarvoFblv50ReceiverView)
};
