#include <Tarvo/tarvofblv52governorview.h>

#include "ui_tarvofblv52governorview.h"

#include <Velkor/velkorviewmodel.h>

#include <QApplication>

TarvoFblv52GovernorView::TarvoFblv52GovernorView(TarvoFblv50App *app)
    : TarvoGovernorPage(app, {tr("Activate"), tr("Exit"), tr("Adjust"), tr("Done"),
                              tr("no signal"), tr("invalid"), tr("rpm"), tr("Governor off")})
    , ui(new Ui::TarvoFblv52GovernorWidget)
{
    ui->setupUi(this);
    qApp->installEventFilter(this);

    menuLayers = new VelkorViewModel(this);
    for (const QLabel *title : {ui->lbl_basic_setup, ui->lbl_radio_setup,
                                ui->lbl_parameters_bank_1, ui->lbl_parameters_bank_2,
                                ui->lbl_parameters_bank_3})
        menuLayers->appendItem(new VelkorViewItem(this, title->text()));

    helpStack[0] = ui->stk_basic_setup;
    helpStack[1] = ui->stk_radio_setup;
    helpStack[2] = ui->stk_parameter_menu;
    // No help text belongs to the bank 2 and 3 steps.
    ui->frm_top_parameter_A_4->setProperty("showHelp", QVariant());
    ui->frm_top_parameter_A_5->setProperty("showHelp", QVariant());

    Form form = commonForm(*ui);
    form.unused << ui->label_6 << ui->label_126 << ui->label_18 << ui->label_138;
    form.tests[0].valueFrame = ui->frame_sensor_test;
    form.tests[1].valueFrame = ui->frame_motor_off;
    form.tests[3].valueFrame = ui->frame_transmitter_test;
    bindForm(form);
}

TarvoFblv52GovernorView::~TarvoFblv52GovernorView()
{
    delete ui;
}
