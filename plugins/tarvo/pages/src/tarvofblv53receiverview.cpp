/*
 * Fills the shared receiver page with its own form and keeps the telemetry button and label in
 * step with the device. Two sources drive them: the feature string, through updateProperty(), and
 * the receiver type shown by the walk, through applyReceiverType(). The button slots just forward
 * to the base page, which chooses the next step.
 */
#include <Tarvo/tarvofblv53receiverview.h>

#include "ui_tarvofblv53receiverview.h"

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorproperties.h>

using namespace TarvoProtocol;

namespace {

constexpr quint16 TelemetryInputId = 5000;

} // namespace

TarvoFblv53ReceiverView::TarvoFblv53ReceiverView(TarvoFblv50App *device)
    : TarvoFblv53ReceiverPage(device, {tr("Move stick!"), tr("-"), tr("n.A.")}, true)
    , ui(new Ui::TarvoFblv53ReceiverSetupWidget)
{
    using W = TarvoReceiverWalk;
    ui->setupUi(this);
    if (device)
        connect(device, &VelkorDevice::propertyChanged, this,
                &TarvoFblv53ReceiverView::updateProperty);
    // setupUi() has to come first, as both calls take widgets from the form.
    bindForm(*ui, ui->frm_inputType);
    bindTelemetryStep(*ui, tr("No RX"), TelemetryType);
    connect(&receiverWalk(), &W::typeShown, this,
            [this](int, int enables) { applyReceiverType(enables); });
}

TarvoFblv53ReceiverView::~TarvoFblv53ReceiverView()
{
    delete ui;
}

void TarvoFblv53ReceiverView::updateProperty(const QString &text)
{
    // Other properties do not affect telemetry and are ignored.
    if (text != QLatin1String(VelkorProperty::FeatureString))
        return;
    const bool telemetry = hasFeature(FeatureTelemetry);
    ui->pb_telemetry->setEnabled(telemetry);
    if (!telemetry) {
        ui->lbl_telemetry_type->setText(QStringLiteral("none"));
        ui->frm_telemetry_type->setStyleSheet(QLatin1String(TarvoReceiverWalk::PlainFrame));
    }
}

void TarvoFblv53ReceiverView::showOwnValue(ushort id, int value)
{
    // The radio buttons follow through the binding; the label here.
    if (id == TelemetryInputId)
        updateTelemetryLabel(value);
}

void TarvoFblv53ReceiverView::applyReceiverType(int enables)
{
    const bool idle = !receiverWalk().isBusy();
    // The button starts disabled and comes back at the end if the type has the TelemetryType bit
    // and the walk is idle; both early returns leave it off.
    ui->pb_telemetry->setEnabled(false);
    // Failsafe is offered when the walk is idle and the receiver is not a standard one.
    ui->pb_failsafe->setEnabled(idle && !receiverWalk().isStandardReceiver());
    if (!(enables & TelemetryType)) {
        ui->lbl_telemetry_type->setText(QStringLiteral("none"));
        ui->frm_telemetry_type->setStyleSheet(QLatin1String(TarvoReceiverWalk::PlainFrame));
        return;
    }
    if (!idle)
        return;
    // The feature is not asked here: updateProperty does, and the later
    // of the two wins.
    ui->pb_telemetry->setEnabled(true);
    QAbstractButton *checked = ui->btngrp_telemetry->checkedButton();
    // With no radio button checked the label is drawn for value 0.
    updateTelemetryLabel(checked ? checked->property("value").toInt() : 0);
}

void TarvoFblv53ReceiverView::updateTelemetryLabel(int value)
{
    TarvoReceiverWalk::showTelemetryDevice(TarvoReceiverWalk::escTypes(), value,
                                           ui->lbl_telemetry_type, ui->frm_telemetry_type,
                                           QStringLiteral("none"));
}

void TarvoFblv53ReceiverView::on_pb_yesUseDefault_clicked()
{
    telemetryAfterDefaultOrder();
}

void TarvoFblv53ReceiverView::on_pb_telemetry_clicked()
{
    openTelemetryStep();
}

void TarvoFblv53ReceiverView::on_pb_skip_telemetry_clicked()
{
    telemetryStepDone();
}
