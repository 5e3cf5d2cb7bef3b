#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvogovernorpage.h>

#include <Velkor/velkorhelplabels.h>

class QAbstractButton;
class TarvoFblv50App;

namespace Ui {
class TarvoFblv50GovernorWidget;
}

// The "Governor setup" page of firmware 5.1, in two steps: the basic setup
// (governor mode, the sensor test with the signal divider, the throttle
// positions, the transmitter test, the main gear ratio with its calculator,
// soft start and ramps, six inner pages behind a page counter) and the
// feed forward per bank (three inner pages). What it does with the
// parameters and the live tests is TarvoGovernorPage's; a running test
// also locks the gear ratio.
//
// Either "?" shows or hides both help texts together. The bank 2 and 3 rows
// of throttle response and gain, which no parameter fills, are hidden.
class TARVO_EXPORT TarvoFblv50GovernorView : public TarvoGovernorPage
{
    Q_OBJECT
public:
    explicit TarvoFblv50GovernorView(TarvoFblv50App *device);
    ~TarvoFblv50GovernorView() override;

private slots:
    void on_btnGrp_help_buttonClicked(QAbstractButton *button);
    void on_stkbtn_basic_menu_valueChanged(int value);
    void on_stkbtn_parameter_menu_valueChanged(int value);

private:
    Q_DISABLE_COPY(TarvoFblv50GovernorView)
    Ui::TarvoFblv50GovernorWidget *ui;
    VelkorHelpLabels m_help;
};
