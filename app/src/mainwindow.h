#pragma once

#include "devicewindow.h"

namespace Ui {
class MainWindow;
}

// The device window of every other device type: "Previous" and "Next"
// below the page, which follow what the page reports, and a Disconnect
// button that ends the connection.
class MainWindow : public DeviceWindow
{
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

protected:
    void changeEvent(QEvent *event) override;
    void setStepControlsVisible(bool visible) override;
    void hideForOverview() override;
    void followStepButtons(VelkorView *view) override;

private:
    void nameButtons();

    Ui::MainWindow *ui;
};
