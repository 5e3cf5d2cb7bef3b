#include <Tarvo/tarvofblv50governorview.h>

#include "ui_tarvofblv50governorview.h"

#include <Velkor/velkorviewmodel.h>

TarvoFblv50GovernorView::TarvoFblv50GovernorView(TarvoFblv50App *device)
    : TarvoGovernorPage(device, {tr("Activate"), tr("Exit"), tr("Adjust"), tr("Done"),
                                 tr("no signal"), tr("invalid"), tr("rpm"), tr("Governor off")})
    , ui(new Ui::TarvoFblv50GovernorWidget)
{
    ui->setupUi(this);

    menuLayers = new VelkorViewModel(this);
    menuLayers->appendItem(new VelkorViewItem(this, ui->lbl_setup->text()));
    menuLayers->appendItem(new VelkorViewItem(this, ui->lbl_parameters->text()));

    m_help.setLabels({ui->lbl_help_setup, ui->lbl_help_parameters});

    Form form = commonForm(*ui);
    form.unused << ui->label_throttleResponse_bank2 << ui->label_gain_bank2
                << ui->label_throttleResponse_bank3 << ui->label_gain_bank3;
    form.tests[0].valueFrame = ui->frame;
    form.tests[1].valueFrame = ui->frame_2;
    form.tests[3].valueFrame = ui->frame_4;
    form.lockedFrames = {ui->frm_setup_basicParameters};
    bindForm(form);
}

TarvoFblv50GovernorView::~TarvoFblv50GovernorView()
{
    delete ui;
}

void TarvoFblv50GovernorView::on_btnGrp_help_buttonClicked(QAbstractButton *button)
{
    m_help.toggle(button);
}

void TarvoFblv50GovernorView::on_stkbtn_basic_menu_valueChanged(int value)
{
    if (value >= 1 && value <= ui->stk_basic_menu->count())
        ui->stk_basic_menu->setCurrentIndex(value - 1);
}

void TarvoFblv50GovernorView::on_stkbtn_parameter_menu_valueChanged(int value)
{
    if (value >= 1 && value <= ui->stk_parameter_menu->count())
        ui->stk_parameter_menu->setCurrentIndex(value - 1);
}
