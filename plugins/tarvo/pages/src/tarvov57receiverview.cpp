/*
 * Adapts the shared receiver page to one form: the constructor says which receiver types open
 * which ports and which widgets and devices belong to each port, then hands this to the base
 * class. When the receiver walk reports a type, applyReceiverType opens the ports and narrows the
 * output choices. The button handlers pass clicks on to base class methods.
 */
#include <Tarvo/tarvov57receiverview.h>

#include "ui_tarvov57receiverview.h"

#include <Tarvo/tarvofblv50app.h>

Tarvov57ReceiverView::Tarvov57ReceiverView(TarvoFblv50App *device)
    : TarvoPortsReceiverPage(device, {tr("Move stick!"), tr("-"), QStringLiteral("-")})
    , ui(new Ui::Tarvo57ReceiverSetupWidget)
{
    using W = TarvoReceiverWalk;
    // Must come first, because the bindings and ports below copy widget pointers that exist only
    // after this call.
    ui->setupUi(this);
    bindForm(*ui, ui->frm_rx_input);
    QList<W::ReceiverType> types = W::tarvoReceiverTypes(11);
    // Types matched by none of these values keep the flags they came with.
    for (W::ReceiverType &type : types) {
        if (type.value == 4)
            type.enables = OpensOutput | Sbus2Out;
        else if (type.value == 5)
            type.enables = OpensOutput | HottOut;
        else if (type.value >= 9)
            type.enables = OpensInput;
    }
    W::ReceiverType other;
    other.text = QStringLiteral("-");
    other.style = QLatin1String(W::PlainFrame);
    receiverWalk().setReceiverTypes(types, other);
    // Only the flags are needed, so the first argument is dropped. Naming this page as context
    // ends the connection when it is destroyed.
    connect(&receiverWalk(), &W::typeShown, this,
            [this](int, int enables) { applyReceiverType(enables); });

    Ports ports;
    ports.teachFunctions = ui->stk_teach_functions;
    ports.outputStep = ui->frm_sysport;
    ports.inputStep = ui->frm_teach_telemetry;
    ports.openInput = ui->pb_go_telemetry_in;
    ports.openOutput = ui->pb_go_telemetry_out;
    ports.failsafe = ui->pb_failsafe;
    ports.inputGroup = ui->btngrp_telemetry;
    ports.outputGroup = ui->btngrp_sysport;
    ports.inputLabel = ui->lbl_telemetry_in;
    ports.outputLabel = ui->lbl_telemetry_out;
    ports.inputFrame = ui->frm_telemetry_inType;
    ports.outputFrame = ui->frm_telemetry_outType;
    ports.inputs = W::escTypes();
    W::TelemetryDevice yge;
    yge.value = 12;
    yge.text = QStringLiteral("YGE");
    yge.style = QStringLiteral("background-color: rgb(51, 51, 255); color: rgb(255, 255, 255);");
    // Index 4 makes this the fifth entry and moves later ones down; the position is independent of
    // its value, 12.
    ports.inputs.insert(4, yge);
    // These values are numbered apart from the receiver types above: 4 is HOTT here, while
    // receiver type 4 is the one that gets Sbus2Out.
    const struct
    {
        int value;
        const char *text;
        const char *style;
    } outputs[] = {
        {1, "SRXL2", "background-color: rgb(255, 51, 51); color: rgb(255, 255, 255);"},
        {4, "HOTT", "background-color: rgb(51, 51, 255); color: rgb(255, 255, 255);"},
        {8, "SBUS2", "background-color: rgb(20, 100, 255); color: rgb(255, 255, 255);"},
    };
    for (const auto &row : outputs)
        ports.outputs << W::TelemetryDevice{row.value, QLatin1String(row.text),
                                            QLatin1String(row.style), 0};
    setPorts(ports);
}

Tarvov57ReceiverView::~Tarvov57ReceiverView()
{
    // Frees only the structure of pointers; the widgets are children of the page and go with it.
    delete ui;
}

// The ports are applied first because the two choices also depend on the result. For type 5,
// radioButton_11 is enabled if applyPorts returns true, while radioButton_8 stays disabled.
void Tarvov57ReceiverView::applyReceiverType(int enables)
{
    const bool open = applyPorts(enables);
    ui->radioButton_8->setEnabled(open && (enables & Sbus2Out));
    ui->radioButton_11->setEnabled(open && (enables & HottOut));
}

void Tarvov57ReceiverView::on_pb_yesUseDefault_clicked()
{
    useDefaultOrder();
}

void Tarvov57ReceiverView::on_pb_go_telemetry_out_clicked()
{
    openAlone(SystemPortAlone);
}

void Tarvov57ReceiverView::on_pb_go_telemetry_in_clicked()
{
    openAlone(TelemetryAlone);
}

void Tarvov57ReceiverView::on_pb_skip_telemetry_out_clicked()
{
    outputDone();
}

void Tarvov57ReceiverView::on_pb_skip_telemetry_in_clicked()
{
    inputDone();
}

void Tarvov57ReceiverView::on_btngrp_telemetry_buttonClicked(QAbstractButton *btn)
{
    writeTelemetry(btn, 0);
}

void Tarvov57ReceiverView::on_btngrp_sysport_buttonClicked(QAbstractButton *btn)
{
    // Both groups share writeTelemetry, and the second argument tells them apart: 8 for the
    // output, 0 for the input.
    writeTelemetry(btn, 8);
}

void Tarvov57ReceiverView::updateTelemetryLabel(int value)
{
    showTelemetry(value);
}
