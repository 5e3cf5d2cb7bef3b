#include <Tarvo/tarvofblv53receiverview.h>

#include "ui_tarvofblv53receiverview.h"

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorviewmodel.h>

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>

using namespace TarvoProtocol;

namespace {

constexpr quint16 TelemetryInputId = 5000;
constexpr quint16 AmpGainId = 5010;

// The ESC types and how the scan page shows each.
const struct
{
    int value;
    const char *text;
    const char *style;
} escTypes[] = {
    {1, "HW V4", "background-color: rgb(255, 180, 255); color: rgb(255, 255, 255);"},
    {2, "HW V5", "background-color: rgb(210, 100, 210); color: rgb(255, 255, 255);"},
    {8, "Jive", "background-color: rgb(255, 153, 153); color: rgb(255, 255, 255);"},
    {9, "Kosmik", "background-color: rgb(255, 51, 51); color: rgb(255, 255, 255);"},
    {16, "UnSc", "background-color: rgb(51, 51, 255); color: rgb(255, 255, 255);"},
};

} // namespace

TarvoFblv53ReceiverView::TarvoFblv53ReceiverView(TarvoFblv50App *device)
    : VelkorView(device)
    , ui(new Ui::TarvoFblv53ReceiverSetupWidget)
    , m_app(device)
    , m_binding(new VelkorParameterBinding(
          [this](quint16 id, qint32 value) {
              if (m_app)
                  m_app->setValue(id, value);
          },
          this))
    , m_walk(this, device, {tr("Move stick!"), tr("-"), tr("n.A.")})
{
    ui->setupUi(this);
    qApp->installEventFilter(this);
    if (device)
        connect(device, &VelkorDevice::propertyChanged, this,
                &TarvoFblv53ReceiverView::updateProperty);
    menuLayers = new VelkorViewModel(this);
    helpStack[0] = ui->stk_input;

    using W = TarvoReceiverWalk;
    m_walk.addTarvoFunctions(*ui, ui->pg_teach_functions_1, ui->pg_teach_functions_2,
                             W::defaultOrderLabels(*ui));
    QList<W::ReceiverType> types = W::tarvoReceiverTypes(10);
    for (W::ReceiverType &type : types) {
        if (type.value >= 9)
            type.enables = TelemetryType;
    }
    W::ReceiverType other;
    other.text = tr("No RX");
    other.style = QLatin1String(W::PlainFrame);
    m_walk.setReceiverTypes(types, other);
    m_walk.setScanWidgets(ui->lbl_inputType, ui->frm_inputType, ui->pb_scanInputType);
    m_walk.setFailsafeWidgets(ui->frm_throttleFailsafe,
                              {ui->lbl_throttleFailsafe_1, ui->lbl_throttleFailsafe_2},
                              ui->pb_setFailsafe);
    m_walk.setReloadIds({2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, W::SkippedId,
                         W::FailsafeId, W::ReceiverTypeId, TelemetryInputId});
    connect(&m_walk, &W::typeShown, this,
            [this](int, int enables) { applyReceiverType(enables); });
    connect(&m_walk, &W::receiverFound, this,
            [this] { ui->centerStack->setCurrentWidget(ui->frm_functionAssign); });
    connect(&m_walk, &W::assignmentFinished, this, [this] {
        openTelemetryOrFailsafe();
        ui->stk_teach_functions->setCurrentIndex(0);
    });
    connect(&m_walk, &W::abandoned, this, &TarvoFblv53ReceiverView::showOverview);

    m_binding->addGroup(TelemetryInputId, ui->btngrp_telemetry);
    m_binding->addButton(AmpGainId, ui->ab_telemetry_ampgain);
}

TarvoFblv53ReceiverView::~TarvoFblv53ReceiverView()
{
    delete ui;
}

const TarvoReceiverWalk &TarvoFblv53ReceiverView::walk() const
{
    return m_walk;
}

bool TarvoFblv53ReceiverView::hasFeature(quint16 mask) const
{
    return m_app && m_app->hasFeature(mask);
}

// Page life -------------------------------------------------------------------

void TarvoFblv53ReceiverView::init()
{
    ui->centerStack->setCurrentIndex(0);
    m_walk.reset();
}

void TarvoFblv53ReceiverView::update(const QVariant &data)
{
    Q_UNUSED(data)
    init();
}

void TarvoFblv53ReceiverView::reloadData()
{
    m_walk.reload();
}

void TarvoFblv53ReceiverView::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void TarvoFblv53ReceiverView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        showOverview();
    VelkorView::changeEvent(event);
}

void TarvoFblv53ReceiverView::showOverview()
{
    ui->pb_scanInputType->setEnabled(true);
    ui->pb_setFailsafe->hide();
    for (QStackedWidget *stack : {ui->centerStack, ui->stk_input, ui->stk_teach_functions,
                                  ui->stk_teach_functions_head, ui->stk_throttle_fs})
        stack->setCurrentIndex(0);
}

void TarvoFblv53ReceiverView::updateProperty(const QString &text)
{
    if (text != QLatin1String("featureString"))
        return;
    const bool telemetry = hasFeature(FeatureTelemetry);
    ui->pb_telemetry->setEnabled(telemetry);
    if (!telemetry) {
        ui->lbl_telemetry_type->setText(QStringLiteral("none"));
        ui->frm_telemetry_type->setStyleSheet(QLatin1String(TarvoReceiverWalk::PlainFrame));
    }
}

void TarvoFblv53ReceiverView::updateMenuStatus(const QByteArray &status)
{
    m_walk.showStatus(status);
}

void TarvoFblv53ReceiverView::valueChanged(ushort id, int value)
{
    if (m_walk.showValue(id, value))
        return;
    m_binding->showValue(id, value);
    if (id == TelemetryInputId)
        updateTelemetryLabel(value);
}

void TarvoFblv53ReceiverView::definitionChanged(ushort id, int min, int max, int def)
{
    m_binding->showDefinition(id, min, max, def);
}

// Receiver type and scan ------------------------------------------------------

void TarvoFblv53ReceiverView::updateRxLabel(int value)
{
    m_walk.showReceiverType(value);
}

void TarvoFblv53ReceiverView::applyReceiverType(int enables)
{
    const bool idle = !m_walk.isBusy();
    ui->pb_telemetry->setEnabled(false);
    ui->pb_failsafe->setEnabled(idle && !m_walk.isStandardReceiver());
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
    updateTelemetryLabel(checked ? checked->property("value").toInt() : 0);
}

void TarvoFblv53ReceiverView::updateTelemetryLabel(int value)
{
    for (const auto &type : escTypes) {
        if (type.value == value) {
            ui->lbl_telemetry_type->setText(QLatin1String(type.text));
            ui->frm_telemetry_type->setStyleSheet(QLatin1String(type.style));
            return;
        }
    }
    ui->lbl_telemetry_type->setText(QStringLiteral("none"));
    ui->frm_telemetry_type->setStyleSheet(QLatin1String(TarvoReceiverWalk::PlainFrame));
}

void TarvoFblv53ReceiverView::on_pb_scanInputType_clicked()
{
    m_walk.startScan();
}

// Function assignment ---------------------------------------------------------

void TarvoFblv53ReceiverView::openTelemetryOrFailsafe()
{
    if (hasFeature(FeatureTelemetry)) {
        m_walk.enterPoint(TarvoReceiverWalk::TelemetryPoint);
        ui->centerStack->setCurrentWidget(ui->frm_teach_telemetry);
    } else {
        ui->centerStack->setCurrentWidget(ui->frm_teachFailsafe);
    }
}

void TarvoFblv53ReceiverView::on_pb_yesUseDefault_clicked()
{
    m_walk.setBusy(false);
    openTelemetryOrFailsafe();
    if (!hasFeature(FeatureTelemetry))
        ui->pb_setFailsafe->hide();
}

void TarvoFblv53ReceiverView::on_pb_noAssignManually_clicked()
{
    ui->stk_teach_functions_head->setCurrentWidget(ui->pg_teach_functions_instructions);
    m_walk.startTeach();
}

void TarvoFblv53ReceiverView::on_pb_aux_clicked()
{
    m_walk.skip(0x8);
}

void TarvoFblv53ReceiverView::on_pb_governor_clicked()
{
    m_walk.skip(0x2);
}

void TarvoFblv53ReceiverView::on_pb_attitudeControl_clicked()
{
    m_walk.skip(0x1);
}

// Telemetry -------------------------------------------------------------------

void TarvoFblv53ReceiverView::on_pb_telemetry_clicked()
{
    m_walk.setBusy(false);
    if (!hasFeature(FeatureTelemetry)) {
        ui->pb_telemetry->setEnabled(false);
        return;
    }
    m_walk.enterPoint(TarvoReceiverWalk::TelemetryPoint);
    ui->centerStack->setCurrentWidget(ui->frm_teach_telemetry);
}

void TarvoFblv53ReceiverView::on_pb_skip_telemetry_clicked()
{
    // The controller stays in its menu: the failsafe step ends it.
    ui->centerStack->setCurrentWidget(ui->frm_teachFailsafe);
}

// Throttle failsafe -----------------------------------------------------------

void TarvoFblv53ReceiverView::on_pb_failsafe_clicked()
{
    m_walk.setBusy(false);
    ui->centerStack->setCurrentWidget(ui->frm_teachFailsafe);
    ui->pb_setFailsafe->hide();
}

void TarvoFblv53ReceiverView::on_pb_teachFailsafe_clicked()
{
    m_walk.setBusy(false);
    m_walk.enterPoint(TarvoReceiverWalk::FailsafePoint);
    ui->stk_throttle_fs->setCurrentWidget(ui->pg_throttle_fs_instructions);
    ui->pb_setFailsafe->show();
}

void TarvoFblv53ReceiverView::on_pb_setFailsafe_clicked()
{
    ui->frm_throttleFailsafe->setStyleSheet(QLatin1String(TarvoReceiverWalk::IdleFrame));
    m_walk.leaveMenu();
    reloadData();
    ui->pb_setFailsafe->hide();
    ui->pb_scanInputType->setEnabled(true);
    ui->centerStack->setCurrentIndex(0);
    ui->stk_throttle_fs->setCurrentIndex(0);
    emit backToOverview();
}

void TarvoFblv53ReceiverView::on_pb_cancelFailsafe_clicked()
{
    m_walk.setBusy(false);
    m_walk.leaveMenu();
    reloadData();
    ui->centerStack->setCurrentIndex(0);
    ui->pb_scanInputType->setEnabled(true);
    emit backToOverview();
}
