#include "mainwindow.h"

#include "ui_mainwindow.h"

#include <Velkor/velkorview.h>

#include <QEvent>

MainWindow::MainWindow()
    : ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    setUpCommon({ui->comboBox, ui->scrollArea, ui->pb_home, ui->pb_previousStep, ui->pb_nextStep},
                {false, false, 700});
    ui->frm_buttons->hide();
    nameButtons();
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->pb_nextStep->setText(tr("Next"));
        ui->pb_previousStep->setText(tr("Previous"));
        ui->pb_home->setToolTip(tr("Home"));
        ui->disconnect->setToolTip(tr("Disconnect"));
        nameButtons();
    }
    DeviceWindow::changeEvent(event);
}

void MainWindow::nameButtons()
{
    // The buttons show pictures alone: a screen reader says these.
    ui->pb_home->setAccessibleName(tr("Home"));
    ui->disconnect->setAccessibleName(tr("Disconnect"));
}

void MainWindow::setStepControlsVisible(bool visible)
{
    ui->frm_buttons->setVisible(visible);
}

void MainWindow::hideForOverview()
{
    ui->pb_home->hide();
    ui->frm_buttons->hide();
}

void MainWindow::followStepButtons(VelkorView *view)
{
    connect(view, &VelkorView::previousButtonVisible, ui->pb_previousStep, &QWidget::setVisible);
    connect(view, &VelkorView::nextButtonVisible, ui->pb_nextStep, &QWidget::setVisible);
}
