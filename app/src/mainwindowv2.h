#pragma once

#include "devicewindow.h"

namespace Ui {
class MainWindowV2;
}

// The device window of the plus generation with firmware 5.2 and later and
// of the square generation: step arrows in the top row; Home on the
// overview ends the connection.
class MainWindowV2 : public DeviceWindow
{
    Q_OBJECT
public:
    MainWindowV2();
    ~MainWindowV2() override;

protected:
    void changeEvent(QEvent *event) override;
    void setStepControlsVisible(bool visible) override;
    void hideForOverview() override;
    void followStepButtons(VelkorView *view) override;

private:
    void nameButtons();

    Ui::MainWindowV2 *ui;
};
