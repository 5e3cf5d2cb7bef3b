#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvofblv50receiverpage.h>

class TarvoFblv52App;

// The "Control setup" page of firmware 5.2 (TarvoFblv50ReceiverPage): the
// receiver types 1 to 9 of the later firmware, which its scan reports as
// they are (0: no receiver).
class TARVO_EXPORT TarvoFblv52ReceiverView : public TarvoFblv50ReceiverPage
{
    Q_OBJECT
public:
    explicit TarvoFblv52ReceiverView(TarvoFblv52App *app);
    ~TarvoFblv52ReceiverView() override;

private:
    static Setup setup();

    Q_DISABLE_COPY(TarvoFblv52ReceiverView)
};
