#include "mainwindowv2.h"

#include "ui_mainwindowv2.h"

#include <QEvent>

MainWindowV2::MainWindowV2()
    : ui(new Ui::MainWindowV2)
{
    ui->setupUi(this);
    setUpCommon({ui->comboBox, ui->scrollArea, ui->pb_home, ui->pb_previousStep, ui->pb_nextStep},
                {true, true, 800});
    ui->pb_nextStep->hide();
    ui->pb_previousStep->hide();
    nameButtons();
}

MainWindowV2::~MainWindowV2()
{
    delete ui;
}

void MainWindowV2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->pb_home->setToolTip(tr("Home"));
        nameButtons();
    }
    DeviceWindow::changeEvent(event);
}

void MainWindowV2::nameButtons()
{
    // The buttons show pictures alone: a screen reader says these.
    ui->pb_home->setAccessibleName(tr("Home"));
    ui->pb_previousStep->setAccessibleName(tr("Previous"));
    ui->pb_nextStep->setAccessibleName(tr("Next"));
}

void MainWindowV2::setStepControlsVisible(bool visible)
{
    ui->pb_previousStep->setVisible(visible);
    ui->pb_nextStep->setVisible(visible);
}

void MainWindowV2::hideForOverview()
{
    setStepControlsVisible(false);
}

void MainWindowV2::followStepButtons(VelkorView *view)
{
    // Both arrows stay on every step; the page ignores a step past its ends.
    Q_UNUSED(view)
}
