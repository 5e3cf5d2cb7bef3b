#include <Brenic/brenicreceiverviews.h>

#include "ui_brenicv54receiversetupwidget.h"
#include "ui_brenicv56receiversetupwidget.h"
#include "ui_brenicv57receiversetupwidget.h"

#include <Brenic/brenicv50app.h>

#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorparameterbinding.h>

namespace {

using W = TarvoReceiverWalk;

constexpr quint16 TelemetryInputId = 5000;
// The governor's skip button stays in its row, disabled, on a device
// without governor; attitude control's goes with its row.
constexpr quint16 GovernorSkipBit = 0x2;

const char RedDevice[] = "background-color: rgb(255, 51, 51); color: rgb(255, 255, 255);";
const char BlueDevice[] = "background-color: rgb(51, 51, 255); color: rgb(255, 255, 255);";

W::TelemetryDevice telemetryDevice(int value, const char *text, const char *style, int enables = 0)
{
    return W::TelemetryDevice{value, QLatin1String(text), QLatin1String(style), enables};
}

W::ReceiverType dashType()
{
    W::ReceiverType other;
    other.text = QStringLiteral("-");
    other.style = QLatin1String(W::PlainFrame);
    return other;
}

// The widgets of the two telemetry steps, named alike on the 5.6 and the
// 5.7 form.
template <typename Ui>
TarvoPortsReceiverPage::Ports formPorts(const Ui &ui)
{
    TarvoPortsReceiverPage::Ports ports;
    ports.teachFunctions = ui.stk_teach_functions;
    ports.outputStep = ui.frm_telemetry_out;
    ports.inputStep = ui.frm_telemetry_in;
    ports.openInput = ui.pb_go_telemetry_in;
    ports.openOutput = ui.pb_go_telemetry_out;
    ports.failsafe = ui.pb_failsafe;
    ports.inputGroup = ui.btngrp_telemetry_in;
    ports.outputGroup = ui.btngrp_telemetry_out;
    ports.inputLabel = ui.lbl_telemetry_in;
    ports.outputLabel = ui.lbl_telemetry_out;
    ports.inputFrame = ui.frm_telemetry_inType;
    ports.outputFrame = ui.frm_telemetry_outType;
    ports.inputs = W::escTypes();
    return ports;
}

} // namespace

// Firmware 5.7 and 5.8 -----------------------------------------------------------

Brenicv57ReceiverView::Brenicv57ReceiverView(Brenicv50App *device)
    : TarvoPortsReceiverPage(device, {tr("Move stick!"), tr("-"), QStringLiteral("-")},
                             VelkorParameterBinding::PageSlots)
    , ui(new Ui::Brenicv57ReceiverSetupWidget)
{
    ui->setupUi(this);
    bindForm(*ui, ui->frm_rx_input);
    receiverWalk().keepSkipButtons(GovernorSkipBit);
    receiverWalk().setTypeFromLowByte(true);
    QList<W::ReceiverType> types = W::tarvoReceiverTypes(11);
    for (W::ReceiverType &type : types) {
        if (type.value == 4)
            type.text = QStringLiteral("SBUS");
        else if (type.value == 5)
            type.enables = OpensOutput | HottOut;
        else if (type.value == 9)
            type.enables = OpensInput;
        else if (type.value >= 10)
            type.enables = OpensInput | OpensOutput;
    }
    W::ReceiverType sbus2;
    sbus2.value = 12;
    sbus2.text = QStringLiteral("SBUS2");
    sbus2.style = QLatin1String(W::PurpleFrame);
    sbus2.enables = OpensInput | OpensOutput;
    types << sbus2;
    receiverWalk().setReceiverTypes(types, dashType());
    connect(&receiverWalk(), &W::typeShown, this,
            [this](int, int enables) { applyReceiverType(enables); });

    Ports ports = formPorts(*ui);
    ports.inputs.insert(4, telemetryDevice(12, "YGE", BlueDevice));
    // A HOTT receiver carries the telemetry back to the IO2 port.
    ports.outputs = {telemetryDevice(1, "SRXL2", RedDevice), telemetryDevice(4, "HOTT", BlueDevice, OpensInput)};
    setPorts(ports);
}

Brenicv57ReceiverView::~Brenicv57ReceiverView()
{
    delete ui;
}

void Brenicv57ReceiverView::applyReceiverType(int enables)
{
    const bool open = applyPorts(enables);
    ui->rb_hott->setEnabled(open && (enables & HottOut));
}

void Brenicv57ReceiverView::on_pb_skip_telemetry_in_clicked()
{
    inputDone();
}

void Brenicv57ReceiverView::on_pb_skip_telemetry_out_clicked()
{
    outputDone();
}

void Brenicv57ReceiverView::on_pb_go_telemetry_in_clicked()
{
    openAlone(TelemetryAlone);
}

void Brenicv57ReceiverView::on_pb_go_telemetry_out_clicked()
{
    openAlone(SystemPortAlone);
}

void Brenicv57ReceiverView::on_pb_yesUseDefault_clicked()
{
    useDefaultOrder();
}

void Brenicv57ReceiverView::on_btngrp_telemetry_in_buttonClicked(QAbstractButton *btn)
{
    writeTelemetry(btn, 0);
}

void Brenicv57ReceiverView::on_btngrp_telemetry_out_buttonClicked(QAbstractButton *btn)
{
    writeTelemetry(btn, 8);
}

void Brenicv57ReceiverView::enableFrames(bool Enable)
{
    Q_UNUSED(Enable)
}

void Brenicv57ReceiverView::updateTelemetryLabel(int value)
{
    showTelemetry(value);
}

void Brenicv57ReceiverView::on_ab_telemetry_ampgain_valueChanged(int value)
{
    binding()->userReleased(ui->ab_telemetry_ampgain, value);
}

// Firmware 5.6 ---------------------------------------------------------------

Brenicv56ReceiverView::Brenicv56ReceiverView(Brenicv50App *device)
    : TarvoPortsReceiverPage(device, {tr("Move stick!"), tr("-"), QStringLiteral("-")},
                             VelkorParameterBinding::PageSlots)
    , ui(new Ui::Brenicv56ReceiverSetupWidget)
{
    ui->setupUi(this);
    bindForm(*ui, ui->frm_rx_input);
    receiverWalk().keepSkipButtons(GovernorSkipBit);
    // SBus and SRXL receivers carry telemetry back on the SYS line; the
    // later data receivers on the IO2 port.
    QList<W::ReceiverType> types = W::tarvoReceiverTypes(11);
    for (W::ReceiverType &type : types) {
        if (type.value == 4 || type.value == 5)
            type.enables = OpensOutput;
        else if (type.value >= 9)
            type.enables = OpensInput;
    }
    receiverWalk().setReceiverTypes(types, dashType());
    connect(&receiverWalk(), &W::typeShown, this,
            [this](int, int enables) { applyPorts(enables); });

    Ports ports = formPorts(*ui);
    ports.outputs = {telemetryDevice(1, "S.Port", RedDevice), telemetryDevice(4, "HOTT", BlueDevice)};
    setPorts(ports);
}

Brenicv56ReceiverView::~Brenicv56ReceiverView()
{
    delete ui;
}

void Brenicv56ReceiverView::on_pb_skip_telemetry_in_clicked()
{
    inputDone();
}

void Brenicv56ReceiverView::on_pb_skip_telemetry_out_clicked()
{
    outputDone();
}

void Brenicv56ReceiverView::on_pb_go_telemetry_in_clicked()
{
    openAlone(TelemetryAlone);
}

void Brenicv56ReceiverView::on_pb_go_telemetry_out_clicked()
{
    openAlone(SystemPortAlone);
}

void Brenicv56ReceiverView::on_pb_yesUseDefault_clicked()
{
    useDefaultOrder();
}

void Brenicv56ReceiverView::on_btngrp_telemetry_in_buttonClicked(QAbstractButton *btn)
{
    writeTelemetry(btn, 0);
}

void Brenicv56ReceiverView::on_btngrp_telemetry_out_buttonClicked(QAbstractButton *btn)
{
    writeTelemetry(btn, 8);
}

void Brenicv56ReceiverView::enableFrames(bool Enable)
{
    Q_UNUSED(Enable)
}

void Brenicv56ReceiverView::updateTelemetryLabel(int value)
{
    showTelemetry(value);
}

void Brenicv56ReceiverView::on_ab_telemetry_ampgain_valueChanged(int value)
{
    binding()->userReleased(ui->ab_telemetry_ampgain, value);
}

// Firmware 5.4 and 5.5 -----------------------------------------------------------

Brenicv54ReceiverView::Brenicv54ReceiverView(Brenicv50App *device)
    : TarvoFblv53ReceiverPage(device, {tr("Move stick!"), tr("-"), tr("n.A.")}, true,
                              VelkorParameterBinding::PageSlots)
    , ui(new Ui::Brenicv54ReceiverSetupWidget)
{
    ui->setupUi(this);
    bindForm(*ui, ui->frm_inputType);
    receiverWalk().keepSkipButtons(GovernorSkipBit);
    bindTelemetryStep(*ui, tr("No RX"), TelemetryType);
    connect(&receiverWalk(), &W::typeShown, this,
            [this](int, int enables) { applyReceiverType(enables); });
}

Brenicv54ReceiverView::~Brenicv54ReceiverView()
{
    delete ui;
}

void Brenicv54ReceiverView::showOwnValue(ushort id, int value)
{
    // The group follows through the binding, the label here.
    if (id == TelemetryInputId)
        updateTelemetryLabel(value);
}

void Brenicv54ReceiverView::applyReceiverType(int enables)
{
    const bool idle = !receiverWalk().isBusy();
    ui->pb_failsafe->setEnabled(idle && !receiverWalk().isStandardReceiver());
    // The features are not asked here: the button itself does.
    ui->pb_telemetry->setEnabled(idle && (enables & TelemetryType));
}

void Brenicv54ReceiverView::on_pb_skip_telemetry_clicked()
{
    telemetryStepDone();
}

void Brenicv54ReceiverView::on_pb_telemetry_clicked()
{
    openTelemetryStep();
}

void Brenicv54ReceiverView::on_pb_yesUseDefault_clicked()
{
    telemetryAfterDefaultOrder();
}

void Brenicv54ReceiverView::on_btngrp_telemetry_buttonClicked(QAbstractButton *btn)
{
    binding()->userClicked(ui->btngrp_telemetry, btn);
}

void Brenicv54ReceiverView::enableFrames(bool Enable)
{
    Q_UNUSED(Enable)
}

void Brenicv54ReceiverView::updateTelemetryLabel(int value)
{
    // The whole value names the ESC type, with or without the feature.
    W::showTelemetryDevice(W::escTypes(), value, ui->lbl_telemetry_type, ui->frm_telemetry_type,
                           QStringLiteral("none"));
}

void Brenicv54ReceiverView::on_ab_telemetry_ampgain_valueChanged(int value)
{
    binding()->userReleased(ui->ab_telemetry_ampgain, value);
}
