#include <ZR5410TQ/zr5410receiverview.h>

#include "ui_ZR5410FblV50ReceiverSetupWidget.h"

#include <ZR5410TQ/zr5410fblapp.h>

#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorviewmodel.h>

#include <QResizeEvent>

namespace {

// The receiver menu's points of the two functions and the parameters that
// hold their channels (counted from 0).
constexpr quint8 GovernorPoint = 0;
constexpr quint8 AttitudePoint = 1;
constexpr quint16 GovernorChannelId = 2017;
constexpr quint16 AttitudeChannelId = 2018;
// Their bits in FunctionSkipped.
constexpr quint16 GovernorSkipBit = 0x2;
constexpr quint16 AttitudeSkipBit = 0x1;

} // namespace

ZR5410FblV50ReceiverView::ZR5410FblV50ReceiverView(ZR5410FblV50App *device)
    : VelkorView(device)
    , ui(new Ui::ZR5410FblV50ReceiverSetupWidget)
    , m_walk(this, device, {tr("Move stick!"), QStringLiteral("-"), QString()})
{
    ui->setupUi(this);
    // No steps of its own in the window's list.
    menuLayers = new VelkorViewModel(this);

    // The two rows: point, channel, feature, skip bit and widgets.
    const auto addFunction = [this](quint8 point, quint16 id, quint16 feature, quint16 skipBit,
                                    QLabel *label, QWidget *frame, QAbstractButton *skip,
                                    QWidget *caption) {
        TarvoReceiverWalk::Function function;
        function.point = point;
        function.id = id;
        function.feature = feature;
        function.skipBits = skipBit;
        function.label = label;
        function.frame = frame;
        function.skipButton = skip;
        function.caption = caption;
        m_walk.addFunction(function);
    };
    addFunction(GovernorPoint, GovernorChannelId, TarvoProtocol::FeatureGovernor,
                GovernorSkipBit, ui->lbl_governor, ui->frm_governor, ui->pb_governor,
                ui->label_117);
    addFunction(AttitudePoint, AttitudeChannelId, TarvoProtocol::FeatureRescueBanks,
                AttitudeSkipBit, ui->lbl_attitudeControl, ui->frm_attitudeControl,
                ui->pb_attitudeControl, ui->label_124);

    m_walk.setSkipButtonsHidden(true);
    m_walk.setFinishOnLastFunction(true);
    m_walk.setReloadIds({GovernorChannelId, AttitudeChannelId, TarvoReceiverWalk::SkippedId});
    connect(&m_walk, &TarvoReceiverWalk::assignmentFinished, this,
            &VelkorView::backToOverview);
}

ZR5410FblV50ReceiverView::~ZR5410FblV50ReceiverView()
{
    delete ui;
}

void ZR5410FblV50ReceiverView::init()
{
    ui->centerStack->setCurrentIndex(0);
    // Leaves the menu if a run still held it, forgets any skip request and
    // FunctionSkipped, hides both Skip buttons and reads the values again.
    m_walk.reset();
}

void ZR5410FblV50ReceiverView::update(const QVariant &data)
{
    Q_UNUSED(data)
    init();
}

void ZR5410FblV50ReceiverView::updateMenuStatus(const QByteArray &status)
{
    m_walk.showStatus(status);
}

void ZR5410FblV50ReceiverView::valueChanged(ushort id, int value)
{
    m_walk.showValue(id, value);
}

void ZR5410FblV50ReceiverView::definitionChanged(ushort id, int min, int max, int def)
{
    Q_UNUSED(id)
    Q_UNUSED(min)
    Q_UNUSED(max)
    Q_UNUSED(def)
}

void ZR5410FblV50ReceiverView::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void ZR5410FblV50ReceiverView::on_pb_startScan_clicked()
{
    for (QWidget *frame : {ui->frm_governor, ui->frm_attitudeControl}) {
        if (frame->styleSheet() != QLatin1String(TarvoReceiverWalk::IdleFrame))
            frame->setStyleSheet(QLatin1String(TarvoReceiverWalk::IdleFrame));
    }
    ui->centerStack->setCurrentIndex(0);
    // Empties both labels, forgets a skip request left from an earlier
    // run and enters point 0.
    m_walk.startTeach();
}

void ZR5410FblV50ReceiverView::on_pb_governor_clicked()
{
    m_walk.skip(GovernorSkipBit);
}

void ZR5410FblV50ReceiverView::on_pb_attitudeControl_clicked()
{
    m_walk.skip(AttitudeSkipBit);
}

void ZR5410FblV50ReceiverView::enableFrames(bool Enable)
{
    Q_UNUSED(Enable)
}
