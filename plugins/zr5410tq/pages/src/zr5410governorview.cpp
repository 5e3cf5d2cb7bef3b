#include <ZR5410TQ/zr5410governorview.h>

#include "ui_ZR5410FblV50GovernorWidget.h"

#include <ZR5410TQ/zr5410fblapp.h>

#include <Velkor/velkorviewmodel.h>

ZR5410FblV50GovernorView::ZR5410FblV50GovernorView(ZR5410FblV50App *app)
    : TarvoGovernorPage(app, {tr("Activate"), tr("Exit"), tr("Adjust"), tr("Done"),
                              tr("no signal"), tr("invalid"), tr("rpm"), tr("Governor off")})
    , ui(new Ui::ZR5410FblV50GovernorWidget)
{
    ui->setupUi(this);

    menuLayers = new VelkorViewModel(this);
    for (const QLabel *title : {ui->lbl_setup, ui->lbl_parameters})
        menuLayers->appendItem(new VelkorViewItem(this, title->text()));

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
    // Throttle response and gain are one value for all banks: the rows of
    // banks 2 and 3 show nothing and go.
    form.unused = {ui->ab_parameter_throttleResponse_bank2, ui->label_6,
                   ui->ab_parameter_gain_bank2,             ui->label_126,
                   ui->ab_parameter_throttleResponse_bank3, ui->label_8,
                   ui->ab_parameter_gain_bank3,             ui->label_129};
    form.tests[0] = {ui->pb_setup_activateSensorTest, ui->frm_setupSensorTest, ui->frame,
                     ui->lbl_setup_sensorTest_value};
    form.tests[1] = {ui->pb_setup_adjustLowThrottle, ui->frm_setup_motorOff, ui->frame_2,
                     ui->lbl_setup_lowThrottle_value};
    form.tests[2] = {ui->pb_setup_adjustHighThrottle, ui->frm_setup_fullThrottle,
                     ui->frm_setup_fullThrottle_value, ui->lbl_setup_fullThrottle_value};
    form.tests[3] = {ui->pb_setup_activateTransmitterTest, ui->frm_setup_transmitterTest,
                     ui->frame_4, ui->lbl_setup_transmitterTest_value};
    // A running test locks the divider and gear ratio with the other tests.
    form.lockedFrames = {ui->frm_setup_basicParameters};
    bindForm(form);
}

ZR5410FblV50GovernorView::~ZR5410FblV50GovernorView()
{
    delete ui;
}
