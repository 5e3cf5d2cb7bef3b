#include <Fennic/fennicreceiverviews.h>

#include "ui_coraxt7v50receiversetupwidget.h"
#include "ui_fennicv50receiversetupwidget.h"
#include "ui_fennicv58receiversetupwidget.h"

#include <Fennic/fennicapp.h>

#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorviewmodel.h>

#include <QCoreApplication>
#include <QStackedWidget>

namespace {

using W = TarvoReceiverWalk;

// The texts the pages set at run time, for the catalogue: the 5.x line's
// and the helicopter edition's. The newer line's edition has no entries.
constexpr char V50Context[] = "Fennicv50ReceiverView";
[[maybe_unused]] constexpr const char *v50Texts[] = {
    QT_TRANSLATE_NOOP("Fennicv50ReceiverView", "Remote sat"),
    QT_TRANSLATE_NOOP("Fennicv50ReceiverView", "SPPM"),
    QT_TRANSLATE_NOOP("Fennicv50ReceiverView", "Data signal"),
    QT_TRANSLATE_NOOP("Fennicv50ReceiverView", "No RX"),
    QT_TRANSLATE_NOOP("Fennicv50ReceiverView", "Move stick!")};

// FunctionSkipped: the throttle counts as skipped with both bits only.
constexpr quint16 ThrottleSkipBits = 0x14;
constexpr quint16 AttitudeSkipBit = 0x01;
// The controller's feature "Rescue, Banks": the ZezeduzoRaverov function
// and the throttle's skip.
constexpr quint16 AttitudeFeature = TarvoProtocol::FeatureRescueBanks;
constexpr quint16 ThrottleId = 2015;
constexpr quint16 AttitudeId = 2018;

// The styles of the input types.
const char SatelliteStyle[] = "background-color: rgb(220, 120, 220); color: rgb(255, 255, 255);";
const char SppmStyle[] = "background-color: rgb(0, 20, 255); color: rgb(255, 255, 255);";
const char DataSignalStyle[] = "background-color: rgb(255, 20, 0); color: rgb(255, 255, 255);";

// The input types (RXType, 2000) of every edition, their texts in the
// page's context: 1 and 2 the satellites, 3 SPPM, 4 to 7 a data signal,
// any other value (0 here) no receiver.
void setInputTypes(TarvoReceiverWalk &walk, const char *context)
{
    const auto text = [context](const char *source) {
        return context ? QCoreApplication::translate(context, source) : QString::fromUtf8(source);
    };
    QList<W::ReceiverType> types;
    for (int value = 1; value <= 7; ++value) {
        W::ReceiverType type;
        type.value = value;
        if (value <= 2) {
            type.text = text("Remote sat");
            type.style = QLatin1String(SatelliteStyle);
        } else if (value == 3) {
            type.text = text("SPPM");
            type.style = QLatin1String(SppmStyle);
        } else {
            type.text = text("Data signal");
            type.style = QLatin1String(DataSignalStyle);
        }
        types << type;
    }
    W::ReceiverType none;
    none.value = 0;
    none.text = text("No RX");
    none.style = QLatin1String(W::PlainFrame);
    walk.setReceiverTypes(types, none);
    // What byte 3 of a point-0 record reports: 1 SPPM, 2 a data signal,
    // 3 and 7 the satellites; any other code ends the scan without a
    // receiver.
    walk.setScanCodes({{1, 3}, {2, 4}, {3, 2}, {7, 1}});
}

void showStyle(QWidget *widget, const char *style)
{
    if (widget)
        widget->setStyleSheet(QLatin1String(style));
}

} // namespace

// FennicReceiverView ------------------------------------------------------------

FennicReceiverView::FennicReceiverView(FennicApp *device, const char *context)
    : TarvoReceiverPage(device,
                        {context ? QCoreApplication::translate(context, "Move stick!")
                                 : QStringLiteral("Move stick!"),
                         QStringLiteral("-"), QStringLiteral("-")})
{
    menuLayers = new VelkorViewModel(this);
    setInputTypes(receiverWalk(), context);
}

FennicReceiverView::~FennicReceiverView() = default;

void FennicReceiverView::attachForm(const Form &form)
{
    m_form = form;
    setSteps(form.centerStack);
    W &walk = receiverWalk();
    // Collective to Throttle at points 1 to 6, the ZezeduzoRaverov channel
    // at point 7 on a controller with rescue and banks.
    for (int i = 0; i < form.labels.size(); ++i) {
        W::Function function;
        function.point = quint8(i + 1);
        function.id = i < 6 ? quint16(W::FirstChannelId + i) : AttitudeId;
        function.label = form.labels.at(i);
        function.frame = form.frames.value(i);
        if (function.id == ThrottleId) {
            function.skipBits = ThrottleSkipBits;
            function.skipButton = form.throttleSkip;
        } else if (function.id == AttitudeId) {
            function.feature = AttitudeFeature;
            function.skipBits = AttitudeSkipBit;
            function.skipButton = form.attitudeSkip;
            function.caption = form.attitudeCaption;
        }
        walk.addFunction(function);
    }
    walk.setScanWidgets(form.inputType, form.inputTypeFrame, form.scan);
    walk.setFailsafeWidgets(form.failsafeFrame, {form.failsafe}, form.setFailsafe);
    walk.setReloadIds({2010, 2011, 2012, 2013, 2014, ThrottleId, AttitudeId, W::SkippedId,
                       W::FailsafeId});
    connect(&walk, &W::receiverFound, this,
            [this] { m_form.centerStack->setCurrentWidget(m_form.assignQuestion); });
    connect(&walk, &W::assignmentFinished, this, &FennicReceiverView::assignmentFinished);
    connect(&walk, &W::abandoned, this, &FennicReceiverView::showStart);
    if (m_form.setFailsafe)
        m_form.setFailsafe->hide();
}

void FennicReceiverView::valueChanged(ushort id, int value)
{
    TarvoReceiverPage::valueChanged(id, value);
    // The throttle's skip is there with rescue and banks only.
    if (id == ThrottleId && m_form.throttleSkip)
        m_form.throttleSkip->setVisible(hasFeature(AttitudeFeature));
}

void FennicReceiverView::showStart()
{
    m_form.scan->setEnabled(true);
    m_form.setFailsafe->hide();
    showStyle(m_form.failsafeFrame, W::IdleFrame);
    m_form.centerStack->setCurrentIndex(0);
}

void FennicReceiverView::endRun()
{
    receiverWalk().leaveMenu();
    reloadData();
    showStart();
    emit backToOverview();
}

// Scan and function assignment ----------------------------------------------------

void FennicReceiverView::on_pb_scanInputType_clicked()
{
    m_form.failsafe->clear();
    showStyle(m_form.failsafeFrame, W::IdleFrame);
    m_form.centerStack->setCurrentIndex(0);
    receiverWalk().startScan();
}

void FennicReceiverView::on_pb_noAssignManually_clicked()
{
    m_form.setFailsafe->hide();
    m_form.centerStack->setCurrentIndex(0);
    receiverWalk().startTeach();
}

void FennicReceiverView::on_pb_yesUseDefault_clicked()
{
    // The controller keeps the order the scan stored; nothing is sent.
    m_form.setFailsafe->hide();
    receiverWalk().setBusy(false);
    m_form.centerStack->setCurrentWidget(m_form.failsafeQuestion);
}

void FennicReceiverView::on_pb_cancelKeepAssignment_clicked()
{
    // The controller goes back to the setup from before the scan.
    receiverWalk().resetScan();
    m_form.setFailsafe->hide();
    m_form.centerStack->setCurrentWidget(m_form.failsafeQuestion);
}

void FennicReceiverView::assignmentFinished()
{
    // With the throttle skipped there is no failsafe to teach: the run
    // ends after the ZezeduzoRaverov channel.
    const bool throttleSkipped
        = (receiverWalk().skippedFunctions() & ThrottleSkipBits) == ThrottleSkipBits;
    if (hasFeature(AttitudeFeature) && throttleSkipped)
        endRun();
    else
        m_form.centerStack->setCurrentWidget(m_form.failsafeQuestion);
}

void FennicReceiverView::on_pb_throttleSkip_clicked()
{
    receiverWalk().skip(ThrottleSkipBits);
}

void FennicReceiverView::enableFrames(bool Enable)
{
    Q_UNUSED(Enable)
}

// Failsafe -----------------------------------------------------------------------

void FennicReceiverView::on_pb_teachFailsafe_clicked()
{
    receiverWalk().enterPoint(W::FailsafePoint);
    m_form.centerStack->setCurrentIndex(0);
    m_form.setFailsafe->show();
}

void FennicReceiverView::on_pbSetFailsafe_clicked()
{
    // The controller takes the position as it leaves the point; the page
    // writes nothing itself.
    endRun();
}

void FennicReceiverView::on_pb_cancelFailsafe_clicked()
{
    endRun();
}

// The editions -------------------------------------------------------------------

Fennicv50ReceiverView::Fennicv50ReceiverView(Fennicv50App *device)
    : FennicReceiverView(device, V50Context)
    , ui(new Ui::FennicV50ReceiverSetupWidget)
{
    ui->setupUi(this);
    attachForm(Form::of(*ui));
}

Fennicv50ReceiverView::~Fennicv50ReceiverView()
{
    delete ui;
}

FennicV58ReceiverView::FennicV58ReceiverView(FennicV58App *device)
    : FennicReceiverView(device, nullptr)
    , ui(new Ui::FennicV58ReceiverSetupWidget)
{
    ui->setupUi(this);
    attachForm(Form::of(*ui));
}

FennicV58ReceiverView::~FennicV58ReceiverView()
{
    delete ui;
}

// CoraxT7v50ReceiverView ---------------------------------------------------------

CoraxT7v50ReceiverView::CoraxT7v50ReceiverView(CoraxT7v50App *device)
    : TarvoReceiverPage(device, {tr("Move stick!"), QStringLiteral("-"), QStringLiteral("-")})
    , ui(new Ui::CoraxT7v50ReceiverSetupWidget)
{
    ui->setupUi(this);
    menuLayers = new VelkorViewModel(this);
    setSteps(ui->centerStack);
    static constexpr const char *runTexts[]
        = {QT_TR_NOOP("Remote sat"), QT_TR_NOOP("SPPM"), QT_TR_NOOP("Data signal"),
           QT_TR_NOOP("No RX")};
    Q_UNUSED(runTexts)
    W &walk = receiverWalk();
    setInputTypes(walk, staticMetaObject.className());
    // The six functions in their fixed order; the last two by a switch.
    // None can be skipped and none depends on a feature.
    const QList<QLabel *> labels = {ui->lbl_collective, ui->lbl_aileron, ui->lbl_elevator,
                                    ui->lbl_rudder,     ui->lbl_gyro,    ui->lbl_attitudeControl};
    const QList<QWidget *> frames = {ui->frm_collective, ui->frm_aileron, ui->frm_elevator,
                                     ui->frm_rudder,     ui->frm_gyro,    ui->frm_attitudeControl};
    for (int i = 0; i < labels.size(); ++i) {
        W::Function function;
        function.point = quint8(i + 1);
        function.id = i < 5 ? quint16(W::FirstChannelId + i) : AttitudeId;
        function.label = labels.at(i);
        function.frame = frames.at(i);
        if (i >= 4)
            function.waitingText = tr("Move switch!");
        walk.addFunction(function);
    }
    // A scan keeps the channels on show until the controller reports the
    // layout it found.
    walk.setScanClearsLabels(false);
    walk.setScanWidgets(ui->lbl_inputType, ui->frm_inputType, ui->pb_scanInputType);
    walk.setReloadIds({2010, 2011, 2012, 2013, 2014, ThrottleId, AttitudeId, W::SkippedId,
                       W::FailsafeId});
    connect(&walk, &W::receiverFound, this,
            [this] { ui->centerStack->setCurrentWidget(ui->frm_functionAssign_dialog_2); });
    // The record after the one that captured the last channel ends the run.
    connect(&walk, &W::assignmentFinished, this, &CoraxT7v50ReceiverView::on_pb_exit_clicked);
    connect(&walk, &W::abandoned, this, &CoraxT7v50ReceiverView::showStart);
}

CoraxT7v50ReceiverView::~CoraxT7v50ReceiverView()
{
    delete ui;
}

void CoraxT7v50ReceiverView::showStart()
{
    ui->pb_scanInputType->setEnabled(true);
    ui->centerStack->setCurrentIndex(0);
}

void CoraxT7v50ReceiverView::on_pb_scanInputType_clicked()
{
    ui->centerStack->setCurrentIndex(0);
    receiverWalk().startScan();
}

void CoraxT7v50ReceiverView::on_pb_exit_clicked()
{
    receiverWalk().leaveMenu();
    reloadData();
    showStart();
    emit backToOverview();
}

void CoraxT7v50ReceiverView::on_pb_customLayout_clicked()
{
    ui->centerStack->setCurrentIndex(0);
    receiverWalk().startTeach();
}

void CoraxT7v50ReceiverView::enableFrames(bool Enable)
{
    Q_UNUSED(Enable)
}
