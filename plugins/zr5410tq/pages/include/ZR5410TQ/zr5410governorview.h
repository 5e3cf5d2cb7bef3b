#pragma once

#include <ZR5410TQ/zr5410tq_global.h>

#include <Tarvo/tarvogovernorpage.h>

class ZR5410FblV50App;

namespace Ui {
class ZR5410FblV50GovernorWidget;
}

// "Governor setup" of the ZR5410TQ on its own form, in two steps: the
// basic setup (mode, the four live tests in the controller's setup menu,
// divider, gear ratio, soft start, ramp-up and bailout) and the
// parameters (feed forward per bank, throttle response and gain for all
// banks). Everything but the form is the shared governor page's
// (TarvoGovernorPage): the parameters bound to the widgets and written as
// the user changes them, soft start, the bank frames that follow bank
// switching, the live tests (ended also on init and when the page is
// hidden, never from the destructor) and the steps. The form has no gear
// calculator; the bank 2 and 3 throttle response and gain, which no
// parameter fills, are hidden with their labels.
class ZR5410TQ_EXPORT ZR5410FblV50GovernorView : public TarvoGovernorPage
{
    Q_OBJECT
public:
    explicit ZR5410FblV50GovernorView(ZR5410FblV50App *app);
    ~ZR5410FblV50GovernorView() override;

private:
    Q_DISABLE_COPY(ZR5410FblV50GovernorView)
    Ui::ZR5410FblV50GovernorWidget *ui;
};
