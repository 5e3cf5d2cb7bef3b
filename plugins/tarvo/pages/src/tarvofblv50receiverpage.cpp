#include <Tarvo/tarvofblv50receiverpage.h>

#include "ui_tarvofblv50receiverview.h"

#include <Tarvo/tarvofblv50app.h>

#include <Velkor/velkorviewmodel.h>

#include <QEvent>
#include <QResizeEvent>

TarvoFblv50ReceiverPage::TarvoFblv50ReceiverPage(TarvoFblv50App *device, const Setup &setup)
    : VelkorView(device)
    , ui(new Ui::TarvoFblv50ReceiverSetupWidget)
    , m_walk(this, device, setup.texts)
{
    ui->setupUi(this);
    menuLayers = new VelkorViewModel(this);

    using W = TarvoReceiverWalk;
    m_walk.addTarvoFunctions(*ui, ui->page_2, ui->page_4);
    m_walk.setReceiverTypes(setup.types, setup.otherType);
    if (!setup.scanCodes.isEmpty())
        m_walk.setScanCodes(setup.scanCodes);
    m_walk.setScanWidgets(ui->lbl_inputType, ui->frm_inputType, ui->pb_scanInputType);
    m_walk.setFailsafeWidgets(ui->frm_throttleFailsafe, {ui->lbl_throttleFailsafe},
                              ui->pbSetFailsafe);
    // GovType (3000) is read with the others though no widget shows it.
    m_walk.setReloadIds({2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, W::SkippedId,
                         W::FailsafeId, 3000});
    connect(&m_walk, &W::receiverFound, this,
            [this] { ui->centerStack->setCurrentWidget(ui->frm_functionAssign_dialog_2); });
    connect(&m_walk, &W::assignmentFinished, this, &TarvoFblv50ReceiverPage::showFailsafeQuestion);
    connect(&m_walk, &W::abandoned, this, &TarvoFblv50ReceiverPage::showOverview);
}

TarvoFblv50ReceiverPage::~TarvoFblv50ReceiverPage()
{
    delete ui;
}

const TarvoReceiverWalk &TarvoFblv50ReceiverPage::walk() const
{
    return m_walk;
}

// Page life -------------------------------------------------------------------

void TarvoFblv50ReceiverPage::init()
{
    ui->centerStack->setCurrentIndex(0);
    m_walk.reset();
}

void TarvoFblv50ReceiverPage::update(const QVariant &data)
{
    Q_UNUSED(data)
    init();
}

void TarvoFblv50ReceiverPage::reloadData()
{
    m_walk.reload();
}

void TarvoFblv50ReceiverPage::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void TarvoFblv50ReceiverPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        showOverview();
    VelkorView::changeEvent(event);
}

void TarvoFblv50ReceiverPage::showOverview()
{
    ui->pb_scanInputType->setEnabled(true);
    ui->pbSetFailsafe->hide();
    ui->centerStack->setCurrentIndex(0);
    ui->stk_receiver_scan->setCurrentIndex(0);
}

void TarvoFblv50ReceiverPage::updateMenuStatus(const QByteArray &status)
{
    m_walk.showStatus(status);
}

void TarvoFblv50ReceiverPage::valueChanged(ushort id, int value)
{
    m_walk.showValue(id, value);
}

void TarvoFblv50ReceiverPage::definitionChanged(ushort id, int min, int max, int def)
{
    // No value of this page has a range to show.
    Q_UNUSED(id)
    Q_UNUSED(min)
    Q_UNUSED(max)
    Q_UNUSED(def)
}

void TarvoFblv50ReceiverPage::updateRxLabel(int value)
{
    m_walk.showReceiverType(value);
}

// Scan and function assignment ------------------------------------------------

void TarvoFblv50ReceiverPage::on_pb_scanInputType_clicked()
{
    ui->lbl_throttleFailsafe->clear();
    ui->frm_throttleFailsafe->setStyleSheet(QLatin1String(TarvoReceiverWalk::IdleFrame));
    ui->centerStack->setCurrentIndex(0);
    m_walk.startScan();
}

void TarvoFblv50ReceiverPage::on_pb_yesUseDefault_clicked()
{
    // The controller keeps its channel order and stays in its menu for
    // the failsafe.
    m_walk.setBusy(false);
    showFailsafeQuestion();
}

void TarvoFblv50ReceiverPage::on_pb_noAssignManually_clicked()
{
    ui->pbSetFailsafe->hide();
    ui->centerStack->setCurrentIndex(0);
    m_walk.startTeach();
}

void TarvoFblv50ReceiverPage::on_pb_cancelKeepAssignment_clicked()
{
    m_walk.resetScan();
    showFailsafeQuestion();
}

void TarvoFblv50ReceiverPage::showFailsafeQuestion()
{
    ui->pbSetFailsafe->hide();
    ui->centerStack->setCurrentWidget(ui->frm_teachFailsafe);
    ui->stk_receiver_scan->setCurrentWidget(ui->page_3);
}

void TarvoFblv50ReceiverPage::on_pb_aux_clicked()
{
    m_walk.skip(0x8);
}

void TarvoFblv50ReceiverPage::on_pb_governor_clicked()
{
    m_walk.skip(0x2);
}

void TarvoFblv50ReceiverPage::on_pb_attitudeControl_clicked()
{
    m_walk.skip(0x1);
}

// Throttle failsafe -----------------------------------------------------------

void TarvoFblv50ReceiverPage::on_pb_teachFailsafe_clicked()
{
    m_walk.enterPoint(TarvoReceiverWalk::FailsafePoint);
    ui->centerStack->setCurrentIndex(0);
    ui->pbSetFailsafe->show();
}

void TarvoFblv50ReceiverPage::on_pbSetFailsafe_clicked()
{
    ui->frm_throttleFailsafe->setStyleSheet(QLatin1String(TarvoReceiverWalk::IdleFrame));
    m_walk.leaveMenu();
    reloadData();
    ui->pbSetFailsafe->hide();
    ui->pb_scanInputType->setEnabled(true);
    ui->stk_receiver_scan->setCurrentIndex(0);
    emit backToOverview();
}

void TarvoFblv50ReceiverPage::on_pb_cancelFailsafe_clicked()
{
    m_walk.leaveMenu();
    reloadData();
    ui->centerStack->setCurrentIndex(0);
    ui->stk_receiver_scan->setCurrentIndex(0);
    ui->pb_scanInputType->setEnabled(true);
    emit backToOverview();
}
