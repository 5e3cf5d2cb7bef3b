#include <Tarvo/tarvov57receiverview.h>

#include "ui_tarvov57receiverview.h"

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
    : VelkorView(device)
    , ui(new Ui::Tarvo57ReceiverSetupWidget)
    , m_app(device)
    , m_binding(new VelkorParameterBinding(
          [this](quint16 id, qint32 value) {
              if (m_app)
                  m_app->setValue(id, value);
          },
          this))
    , m_walk(this, device, {tr("Move stick!"), tr("-"), QStringLiteral("-")})
{
    ui->setupUi(this);
    qApp->installEventFilter(this);
    menuLayers = new VelkorViewModel(this);
    helpStack[0] = ui->stk_input;

    using W = TarvoReceiverWalk;
    m_walk.addTarvoFunctions(*ui, ui->pg_teach_functions_1, ui->pg_teach_functions_2,
                             W::defaultOrderLabels(*ui));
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
    m_walk.setReceiverTypes(types, other);
    m_walk.setScanWidgets(ui->lbl_inputType, ui->frm_rx_input, ui->pb_scanInputType);
    m_walk.setFailsafeWidgets(ui->frm_throttleFailsafe,
                              {ui->lbl_throttleFailsafe_1, ui->lbl_throttleFailsafe_2},
                              ui->pb_setFailsafe);
    m_walk.setReloadIds({2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, W::SkippedId,
                         W::FailsafeId, W::ReceiverTypeId, TelemetryInputId});
    connect(&m_walk, &W::typeShown, this,
            [this](int, int enables) { applyReceiverType(enables); });
    connect(&m_walk, &W::receiverFound, this,
            [this] { ui->centerStack->setCurrentWidget(ui->frm_functionAssign); });
    connect(&m_walk, &W::assignmentFinished, this, &Tarvov57ReceiverView::finishAssignment);
    connect(&m_walk, &W::abandoned, this, &Tarvov57ReceiverView::showOverview);

    m_binding->addButton(AmpGainId, ui->ab_telemetry_ampgain);
}

Tarvov57ReceiverView::~Tarvov57ReceiverView()
{
    delete ui;
}

const TarvoReceiverWalk &Tarvov57ReceiverView::walk() const
{
    return m_walk;
}

quint16 Tarvov57ReceiverView::telemetryEntry() const
{
    return m_telemetryEntry;
}

bool Tarvov57ReceiverView::hasFeature(quint16 mask) const
{
    return m_app && m_app->hasFeature(mask);
}

// Page life -------------------------------------------------------------------

void Tarvov57ReceiverView::init()
{
    ui->centerStack->setCurrentIndex(0);
    m_walk.reset();
}

void Tarvov57ReceiverView::update(const QVariant &data)
{
    Q_UNUSED(data)
    init();
}

void Tarvov57ReceiverView::reloadData()
{
    m_walk.reload();
}

void Tarvov57ReceiverView::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void Tarvov57ReceiverView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        ui->pb_scanInputType->setEnabled(true);
        ui->pb_setFailsafe->hide();
        for (QStackedWidget *stack : {ui->centerStack, ui->stk_input, ui->stk_teach_functions,
                                      ui->stk_teach_functions_head, ui->stk_throttle_fs})
            stack->setCurrentIndex(0);
    }
    VelkorView::changeEvent(event);
}

void Tarvov57ReceiverView::showOverview()
{
    // The walk left the menu: no step goes on without it.
    m_telemetryEntry = InSequence;
    ui->pb_scanInputType->setEnabled(true);
    ui->pb_setFailsafe->hide();
    for (QStackedWidget *stack :
         {ui->centerStack, ui->stk_teach_functions, ui->stk_teach_functions_head, ui->stk_throttle_fs})
        stack->setCurrentIndex(0);
}

void Tarvov57ReceiverView::updateMenuStatus(const QByteArray &status)
{
    m_walk.showStatus(status);
}

void Tarvov57ReceiverView::valueChanged(ushort id, int value)
{
    if (m_walk.showValue(id, value))
        return;
    if (id == TelemetryInputId) {
        m_telemetryKnown = true;
        m_telemetry = value;
        VelkorParameterBinding::showInGroup(ui->btngrp_telemetry, value & 0xFF);
        VelkorParameterBinding::showInGroup(ui->btngrp_sysport, (value >> 8) & 0xFF);
        updateTelemetryLabel(value);
        return;
    }
    m_binding->showValue(id, value);
}

void Tarvov57ReceiverView::definitionChanged(ushort id, int min, int max, int def)
{
    m_binding->showDefinition(id, min, max, def);
}

// Receiver type and scan ------------------------------------------------------

void Tarvov57ReceiverView::updateRxLabel(int value)
{
    m_walk.showReceiverType(value);
}

void Tarvov57ReceiverView::applyReceiverType(int enables)
{
    // What a type opens only while no scan runs, and only with telemetry.
    const bool idle = !m_walk.isBusy();
    const bool open = idle && hasFeature(FeatureTelemetry);
    ui->pb_go_telemetry_in->setEnabled(open && (enables & TelemetryIn));
    ui->pb_go_telemetry_out->setEnabled(open && (enables & (Sbus2Out | HottOut)));
    ui->radioButton_8->setEnabled(open && (enables & Sbus2Out));
    ui->radioButton_11->setEnabled(open && (enables & HottOut));
    ui->pb_failsafe->setEnabled(idle && !m_walk.isStandardReceiver());
}

void Tarvov57ReceiverView::on_pb_scanInputType_clicked()
{
    m_walk.startScan();
}

// Function assignment ---------------------------------------------------------

void Tarvov57ReceiverView::on_pb_yesUseDefault_clicked()
{
    m_walk.setBusy(false);
    const bool telemetry = hasFeature(FeatureTelemetry);
    if (telemetry && ui->pb_go_telemetry_out->isEnabled()) {
        m_walk.enterPoint(TarvoReceiverWalk::SystemPortPoint);
        ui->centerStack->setCurrentWidget(ui->frm_sysport);
    } else if (telemetry && ui->pb_go_telemetry_in->isEnabled()) {
        m_walk.enterPoint(TarvoReceiverWalk::TelemetryPoint);
        ui->centerStack->setCurrentWidget(ui->frm_teach_telemetry);
    } else {
        ui->centerStack->setCurrentWidget(ui->frm_teachFailsafe);
        ui->pb_setFailsafe->hide();
    }
}

void Tarvov57ReceiverView::on_pb_noAssignManually_clicked()
{
    ui->stk_teach_functions_head->setCurrentWidget(ui->pg_teach_functions_instructions);
    m_walk.startTeach();
}

void Tarvov57ReceiverView::finishAssignment()
{
    if (hasFeature(FeatureTelemetry)) {
        m_walk.enterPoint(TarvoReceiverWalk::SystemPortPoint);
        ui->centerStack->setCurrentWidget(ui->frm_sysport);
    } else {
        ui->centerStack->setCurrentWidget(ui->frm_teachFailsafe);
    }
    ui->stk_teach_functions->setCurrentIndex(0);
}

void Tarvov57ReceiverView::on_pb_aux_clicked()
{
    m_walk.skip(0x8);
}

void Tarvov57ReceiverView::on_pb_governor_clicked()
{
    m_walk.skip(0x2);
}

void Tarvov57ReceiverView::on_pb_attitudeControl_clicked()
{
    m_walk.skip(0x1);
}

// System port and telemetry ---------------------------------------------------

void Tarvov57ReceiverView::on_pb_go_telemetry_out_clicked()
{
    m_walk.setBusy(false);
    if (!hasFeature(FeatureTelemetry)) {
        ui->pb_go_telemetry_out->setEnabled(false);
        ui->pb_go_telemetry_in->setEnabled(false);
        return;
    }
    m_telemetryEntry = SystemPortAlone;
    m_walk.enterPoint(TarvoReceiverWalk::SystemPortPoint);
    ui->centerStack->setCurrentWidget(ui->frm_sysport);
}

void Tarvov57ReceiverView::on_pb_go_telemetry_in_clicked()
{
    m_walk.setBusy(false);
    if (!hasFeature(FeatureTelemetry)) {
        ui->pb_go_telemetry_out->setEnabled(false);
        ui->pb_go_telemetry_in->setEnabled(false);
        return;
    }
    m_telemetryEntry = TelemetryAlone;
    m_walk.enterPoint(TarvoReceiverWalk::TelemetryPoint);
    ui->centerStack->setCurrentWidget(ui->frm_teach_telemetry);
}

void Tarvov57ReceiverView::on_pb_skip_telemetry_out_clicked()
{
    if (m_telemetryEntry != InSequence) {
        m_telemetryEntry = InSequence;
        ui->centerStack->setCurrentIndex(0);
        m_walk.leaveMenu();
        return;
    }
    m_walk.enterPoint(TarvoReceiverWalk::TelemetryPoint);
    ui->centerStack->setCurrentWidget(ui->frm_teach_telemetry);
}

void Tarvov57ReceiverView::on_pb_skip_telemetry_in_clicked()
{
    if (m_telemetryEntry != InSequence) {
        m_telemetryEntry = InSequence;
        ui->centerStack->setCurrentIndex(0);
        m_walk.leaveMenu();
        return;
    }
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
    if (!ok || !m_app)
        return;
    if (!m_telemetryKnown) {
        // The other byte must be the controller's: asked for, not guessed.
        m_app->requestValue(TelemetryInputId, true);
        return;
    }
    const int kept = m_telemetry & (shift == 0 ? 0xFF00 : 0x00FF);
    m_app->setValue(TelemetryInputId, (kept | ((value & 0xFF) << shift)) & 0xFFFF);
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

// Throttle failsafe -----------------------------------------------------------

void Tarvov57ReceiverView::on_pb_failsafe_clicked()
{
    m_walk.setBusy(false);
    ui->centerStack->setCurrentWidget(ui->frm_teachFailsafe);
    ui->pb_setFailsafe->hide();
}

void Tarvov57ReceiverView::on_pb_teachFailsafe_clicked()
{
    m_walk.setBusy(false);
    m_walk.enterPoint(TarvoReceiverWalk::FailsafePoint);
    ui->stk_throttle_fs->setCurrentWidget(ui->pg_throttle_fs_instructions);
    ui->pb_setFailsafe->show();
}

void Tarvov57ReceiverView::on_pb_setFailsafe_clicked()
{
    ui->frm_throttleFailsafe->setStyleSheet(QLatin1String(TarvoReceiverWalk::IdleFrame));
    m_walk.leaveMenu();
    reloadData();
    ui->pb_setFailsafe->hide();
    ui->pb_scanInputType->setEnabled(true);
    ui->centerStack->setCurrentIndex(0);
    ui->stk_throttle_fs->setCurrentIndex(0);
}

void Tarvov57ReceiverView::on_pb_cancelFailsafe_clicked()
{
    m_walk.setBusy(false);
    m_walk.leaveMenu();
    reloadData();
    ui->centerStack->setCurrentIndex(0);
    ui->pb_scanInputType->setEnabled(true);
}
