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

    helpLabels[0] = ui->lbl_help_setup;
    helpLabels[1] = ui->lbl_help_parameters;
    for (QLabel *label : helpLabels)
        label->hide();

    Form form;
    form.steps = ui->stackedWidget;
    form.govType = ui->btnGrp_govType;
    form.signalDivider = ui->ab_setup_signalDivider;
    form.mainGearRatio = ui->ab_setup_mainGearRatio;
    form.slowRampUp = ui->ab_setup_slowRampUp;
    form.fastRampUp = ui->ab_setup_fastRampUp;
    form.bailoutTimeout = ui->ab_setup_bailoutTimeout;
    form.gain = ui->ab_parameter_gain_bank1;
    form.throttleResponse = ui->ab_parameter_throttleResponse_bank1;
    form.pitchFeedForward[0] = ui->ab_parameter_pitchFF_bank1;
    form.pitchFeedForward[1] = ui->ab_parameter_pitchFF_bank2;
    form.pitchFeedForward[2] = ui->ab_parameter_pitchFF_bank3;
    form.cyclicFeedForward[0] = ui->ab_parameter_cyclicFF_bank1;
    form.cyclicFeedForward[1] = ui->ab_parameter_cyclicFF_bank2;
    form.cyclicFeedForward[2] = ui->ab_parameter_cyclicFF_bank3;
    form.lowThrottle = ui->lbl_setup_lowThrottle_value;
    form.fullThrottle = ui->lbl_setup_fullThrottle_value;
    form.softstart = ui->cb_parameter_softstart;
    form.bankFrames[0] = ui->frm_parameters_bank_2;
    form.bankFrames[1] = ui->frm_parameters_bank_3;
    form.mainGear = ui->sb_maingear_count;
    form.pinion = ui->sb_pinion_count;
    form.ratioResult = ui->lbl_maingear_result;
    form.setRatio = ui->pb_maingear_result;
    form.unused = {ui->ab_parameter_throttleResponse_bank2, ui->label_throttleResponse_bank2,
                   ui->ab_parameter_gain_bank2,             ui->label_gain_bank2,
                   ui->ab_parameter_throttleResponse_bank3, ui->label_throttleResponse_bank3,
                   ui->ab_parameter_gain_bank3,             ui->label_gain_bank3};
    form.tests[0] = {ui->pb_setup_activateSensorTest, ui->frm_setupSensorTest, ui->frame,
                     ui->lbl_setup_sensorTest_value};
    form.tests[1] = {ui->pb_setup_adjustLowThrottle, ui->frm_setup_motorOff, ui->frame_2,
                     ui->lbl_setup_lowThrottle_value};
    form.tests[2] = {ui->pb_setup_adjustHighThrottle, ui->frm_setup_fullThrottle,
                     ui->frm_setup_fullThrottle_value, ui->lbl_setup_fullThrottle_value};
    form.tests[3] = {ui->pb_setup_activateTransmitterTest, ui->frm_setup_transmitterTest,
                     ui->frame_4, ui->lbl_setup_transmitterTest_value};
    form.lockedFrames = {ui->frm_setup_basicParameters};
    bindForm(form);
}

TarvoFblv50GovernorView::~TarvoFblv50GovernorView()
{
    delete ui;
}

void TarvoFblv50GovernorView::on_btnGrp_help_buttonClicked(QAbstractButton *button)
{
    if (!button)
        return;
    bool ok = false;
    const uint point = button->property("Point").toUInt(&ok);
    // A "Point" beyond the help texts names none of them.
    if (!ok || point >= uint(std::size(helpLabels)))
        return;
    // Hidden or not by the page itself, whether or not the page is shown.
    const bool show = helpLabels[point]->isHidden();
    for (QLabel *label : helpLabels)
        label->setVisible(show);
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
