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
    form.unused = {ui->ab_parameter_throttleResponse_bank2, ui->label_6,
                   ui->ab_parameter_gain_bank2,             ui->label_126,
                   ui->ab_parameter_throttleResponse_bank3, ui->label_18,
                   ui->ab_parameter_gain_bank3,             ui->label_138};
    form.tests[0] = {ui->pb_setup_activateSensorTest, ui->frm_setupSensorTest,
                     ui->frame_sensor_test, ui->lbl_setup_sensorTest_value};
    form.tests[1] = {ui->pb_setup_adjustLowThrottle, ui->frm_setup_motorOff, ui->frame_motor_off,
                     ui->lbl_setup_lowThrottle_value};
    form.tests[2] = {ui->pb_setup_adjustHighThrottle, ui->frm_setup_fullThrottle,
                     ui->frm_setup_fullThrottle_value, ui->lbl_setup_fullThrottle_value};
    form.tests[3] = {ui->pb_setup_activateTransmitterTest, ui->frm_setup_transmitterTest,
                     ui->frame_transmitter_test, ui->lbl_setup_transmitterTest_value};
    bindForm(form);
}

TarvoFblv52GovernorView::~TarvoFblv52GovernorView()
{
    delete ui;
}
