#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvogovernorpage.h>

class TarvoFblv50App;

namespace Ui {
class TarvoFblv52GovernorWidget;
}

// The "Governor setup" page of firmware 5.2 and later, in five steps: the
// governor mode, signal divider and main gear ratio with its calculator;
// the four live tests in the controller's setup menu; soft start, ramps,
// bailout and the feed forward of bank 1; the feed forward of banks 2 and
// 3, enabled while bank switching is on. What it does with the parameters
// is TarvoGovernorPage's.
//
// The bank 2 and 3 rows of throttle response and gain, which no parameter
// fills (the controller has one of each, on bank 1's step), are hidden,
// and the headers of those two steps, which have no help text, do not
// toggle any help.
class TARVO_EXPORT TarvoFblv52GovernorView : public TarvoGovernorPage
{
    Q_OBJECT
public:
    explicit TarvoFblv52GovernorView(TarvoFblv50App *app);
    ~TarvoFblv52GovernorView() override;

private:
    Q_DISABLE_COPY(TarvoFblv52GovernorView)
    Ui::TarvoFblv52GovernorWidget *ui;
};
