#include <Tarvo/tarvov57receiverview.h>

#include "ui_tarvov57receiverview.h"

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorparameterbinding.h>

using namespace TarvoProtocol;

namespace {

constexpr quint16 TelemetryInputId = 5000;

// What the telemetry labels show for one byte of TelemetryInput.
struct TelemetryDevice
{
    int value;
    const char *text;
    const char *style;
};

const TelemetryDevice inputDevices[] = {
    {1, "HW V4", "background-color: rgb(255, 180, 255); color: rgb(255, 255, 255);"},
    {2, "HW V5", "background-color: rgb(210, 100, 210); color: rgb(255, 255, 255);"},
    {8, "Jive", "background-color: rgb(255, 153, 153); color: rgb(255, 255, 255);"},
    {9, "Kosmik", "background-color: rgb(255, 51, 51); color: rgb(255, 255, 255);"},
    {12, "YGE", "background-color: rgb(51, 51, 255); color: rgb(255, 255, 255);"},
    {16, "UnSc", "background-color: rgb(51, 51, 255); color: rgb(255, 255, 255);"},
};
const TelemetryDevice outputDevices[] = {
    {1, "SRXL2", "background-color: rgb(255, 51, 51); color: rgb(255, 255, 255);"},
    {4, "HOTT", "background-color: rgb(51, 51, 255); color: rgb(255, 255, 255);"},
    {8, "SBUS2", "background-color: rgb(20, 100, 255); color: rgb(255, 255, 255);"},
};

// Shows a byte on its label and frame; "-" on white for a device no row
// names (0, none, among them).
template <std::size_t N>
void showDevice(const TelemetryDevice (&devices)[N], int value, QLabel *label, QWidget *frame)
{
    for (const TelemetryDevice &device : devices) {
        if (device.value == value) {
            label->setText(QLatin1String(device.text));
            frame->setStyleSheet(QLatin1String(device.style));
            return;
        }
    }
    label->setText(QStringLiteral("-"));
    frame->setStyleSheet(QLatin1String(TarvoReceiverWalk::PlainFrame));
}

} // namespace

Tarvov57ReceiverView::Tarvov57ReceiverView(TarvoFblv50App *device)
    : TarvoFblv53ReceiverPage(device, {tr("Move stick!"), tr("-"), QStringLiteral("-")}, false)
    , ui(new Ui::Tarvo57ReceiverSetupWidget)
{
    using W = TarvoReceiverWalk;
    ui->setupUi(this);
    bindForm(*ui, ui->frm_rx_input);
    QList<W::ReceiverType> types = W::tarvoReceiverTypes(11);
    for (W::ReceiverType &type : types) {
        if (type.value == 4)
            type.enables = Sbus2Out;
        else if (type.value == 5)
            type.enables = HottOut;
        else if (type.value >= 9)
            type.enables = TelemetryIn;
    }
    W::ReceiverType other;
    other.text = QStringLiteral("-");
    other.style = QLatin1String(W::PlainFrame);
    receiverWalk().setReceiverTypes(types, other);
    connect(&receiverWalk(), &W::typeShown, this,
            [this](int, int enables) { applyReceiverType(enables); });
    connect(&receiverWalk(), &W::assignmentFinished, this, &Tarvov57ReceiverView::finishAssignment);
}

Tarvov57ReceiverView::~Tarvov57ReceiverView()
{
    delete ui;
}

quint16 Tarvov57ReceiverView::telemetryEntry() const
{
    return m_telemetryEntry;
}

void Tarvov57ReceiverView::showOverview()
{
    // No telemetry step goes on without the menu.
    m_telemetryEntry = InSequence;
    TarvoFblv53ReceiverPage::showOverview();
}

void Tarvov57ReceiverView::showOwnValue(ushort id, int value)
{
    if (id != TelemetryInputId)
        return;
    m_telemetryKnown = true;
    m_telemetry = value;
    VelkorParameterBinding::showInGroup(ui->btngrp_telemetry, value & 0xFF);
    VelkorParameterBinding::showInGroup(ui->btngrp_sysport, (value >> 8) & 0xFF);
    updateTelemetryLabel(value);
}

void Tarvov57ReceiverView::applyReceiverType(int enables)
{
    // What a type opens only while no scan runs, and only with telemetry.
    const bool idle = !receiverWalk().isBusy();
    const bool open = idle && hasFeature(FeatureTelemetry);
    ui->pb_go_telemetry_in->setEnabled(open && (enables & TelemetryIn));
    ui->pb_go_telemetry_out->setEnabled(open && (enables & (Sbus2Out | HottOut)));
    ui->radioButton_8->setEnabled(open && (enables & Sbus2Out));
    ui->radioButton_11->setEnabled(open && (enables & HottOut));
    ui->pb_failsafe->setEnabled(idle && !receiverWalk().isStandardReceiver());
}

// The setup sequence ------------------------------------------------------------

void Tarvov57ReceiverView::on_pb_yesUseDefault_clicked()
{
    receiverWalk().setBusy(false);
    const bool telemetry = hasFeature(FeatureTelemetry);
    if (telemetry && ui->pb_go_telemetry_out->isEnabled()) {
        receiverWalk().enterPoint(TarvoReceiverWalk::SystemPortPoint);
        ui->centerStack->setCurrentWidget(ui->frm_sysport);
    } else if (telemetry && ui->pb_go_telemetry_in->isEnabled()) {
        receiverWalk().enterPoint(TarvoReceiverWalk::TelemetryPoint);
        ui->centerStack->setCurrentWidget(ui->frm_teach_telemetry);
    } else {
        showFailsafeStep();
    }
}

void Tarvov57ReceiverView::finishAssignment()
{
    if (hasFeature(FeatureTelemetry)) {
        receiverWalk().enterPoint(TarvoReceiverWalk::SystemPortPoint);
        ui->centerStack->setCurrentWidget(ui->frm_sysport);
    } else {
        ui->centerStack->setCurrentWidget(ui->frm_teachFailsafe);
    }
    ui->stk_teach_functions->setCurrentIndex(0);
}

// System port and telemetry ---------------------------------------------------

void Tarvov57ReceiverView::openAlone(TelemetryEntry entry)
{
    receiverWalk().setBusy(false);
    if (!hasFeature(FeatureTelemetry)) {
        ui->pb_go_telemetry_out->setEnabled(false);
        ui->pb_go_telemetry_in->setEnabled(false);
        return;
    }
    m_telemetryEntry = entry;
    const bool systemPort = entry == SystemPortAlone;
    receiverWalk().enterPoint(systemPort ? TarvoReceiverWalk::SystemPortPoint
                                 : TarvoReceiverWalk::TelemetryPoint);
    ui->centerStack->setCurrentWidget(systemPort ? ui->frm_sysport : ui->frm_teach_telemetry);
}

bool Tarvov57ReceiverView::closeAlone()
{
    if (m_telemetryEntry == InSequence)
        return false;
    m_telemetryEntry = InSequence;
    ui->centerStack->setCurrentIndex(0);
    receiverWalk().leaveMenu();
    return true;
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
    if (closeAlone())
        return;
    receiverWalk().enterPoint(TarvoReceiverWalk::TelemetryPoint);
    ui->centerStack->setCurrentWidget(ui->frm_teach_telemetry);
}

void Tarvov57ReceiverView::on_pb_skip_telemetry_in_clicked()
{
    if (closeAlone())
        return;
    // The controller stays in its menu until the failsafe step ends.
    ui->centerStack->setCurrentWidget(ui->frm_teachFailsafe);
}

void Tarvov57ReceiverView::on_btngrp_telemetry_buttonClicked(QAbstractButton *btn)
{
    writeTelemetry(btn, 0);
}

void Tarvov57ReceiverView::on_btngrp_sysport_buttonClicked(QAbstractButton *btn)
{
    writeTelemetry(btn, 8);
}

void Tarvov57ReceiverView::writeTelemetry(QAbstractButton *button, int shift)
{
    bool ok = false;
    const int value = button ? button->property("value").toInt(&ok) : 0;
    if (!ok || !app())
        return;
    if (!m_telemetryKnown) {
        // The other byte must be the controller's: asked for, not guessed.
        app()->requestValue(TelemetryInputId, true);
        return;
    }
    const int kept = m_telemetry & (shift == 0 ? 0xFF00 : 0x00FF);
    app()->setValue(TelemetryInputId, (kept | ((value & 0xFF) << shift)) & 0xFFFF);
}

void Tarvov57ReceiverView::updateTelemetryLabel(int value)
{
    if (!hasFeature(FeatureTelemetry)) {
        for (QLabel *label : {ui->lbl_telemetry_in, ui->lbl_telemetry_out})
            label->setText(QStringLiteral("-"));
        for (QWidget *frame : {ui->frm_telemetry_inType, ui->frm_telemetry_outType})
            frame->setStyleSheet(QLatin1String(TarvoReceiverWalk::PlainFrame));
        return;
    }
    showDevice(inputDevices, value & 0xFF, ui->lbl_telemetry_in, ui->frm_telemetry_inType);
    showDevice(outputDevices, (value >> 8) & 0xFF, ui->lbl_telemetry_out,
               ui->frm_telemetry_outType);
}
