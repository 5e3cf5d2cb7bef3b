/*
 * Shows a device's event log and a repeating spectrum, both read in a chain of requests and
 * replies. A request starts a single-shot timer; the reply handler stops it, then asks for the
 * next part or ends the read, while a timeout or a failed read ends it with a message.
 * m_readingLog and m_spectrumPending say whether a reply is awaited, and replies outside a read
 * are dropped. The spectrum can be started only after updateMenuStatus has seen a ready record.
 */
#include <Tarvo/tarvofblv50analyzeview.h>

#include "ui_tarvofblv50analyzeview.h"

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvomenustatus.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorviewmodel.h>

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QTimer>

namespace {

// A time cell that sorts by the time it shows, not by its text.
class TimeItem : public QTableWidgetItem
{
public:
    explicit TimeItem(quint32 milliseconds)
        : QTableWidgetItem(TarvoEventLog::timeText(milliseconds))
    {
        // The number is kept beside the text for operator< to compare; compared as text, 10 would
        // come before 9.
        setData(Qt::UserRole, milliseconds);
    }

    bool operator<(const QTableWidgetItem &other) const override
    {
        return data(Qt::UserRole).toUInt() < other.data(Qt::UserRole).toUInt();
    }
};

} // namespace

TarvoFblv50AnalyzeView::TarvoFblv50AnalyzeView(TarvoFblv50App *device)
    : TarvoFblv50AnalyzeView(device, [](QWidget *page) {
        Ui::analyzeScreen form;
        form.setupUi(page);
        return TarvoAnalyzerForm::of(form);
    })
{
}

TarvoFblv50AnalyzeView::TarvoFblv50AnalyzeView(TarvoFblv50App *device, const FormSetup &setup)
    : VelkorView(device)
    , m_device(device)
    , m_logTimer(new QTimer(this))
    , m_spectrumTimer(new QTimer(this))
    , m_pauseTimer(new QTimer(this))
{
    // The form has to be set up first, as the lines below already use its widgets.
    m_form = setup(this);
    // Until a log is read the columns fit their headers, which are wider
    // in some languages than the form's default width.
    ui->tableWidget->resizeColumnsToContents();
    menuLayers = new VelkorViewModel(this);
    menuLayers->appendItem(new VelkorViewItem(this, ui->label->text()));
    menuLayers->appendItem(new VelkorViewItem(this, ui->label_2->text()));
    m_steps.setStack(this, ui->stackedWidget);

    // Single shot, so one unanswered request gives one timeout; each new request starts its timer
    // again.
    for (QTimer *timer : {m_logTimer, m_spectrumTimer, m_pauseTimer})
        timer->setSingleShot(true);
    m_logTimer->setInterval(DefaultReplyTimeout);
    m_spectrumTimer->setInterval(DefaultReplyTimeout);
    m_pauseTimer->setInterval(SpectrumPause);
    connect(m_logTimer, &QTimer::timeout, this, &TarvoFblv50AnalyzeView::logUnanswered);
    connect(m_spectrumTimer, &QTimer::timeout, this, &TarvoFblv50AnalyzeView::spectrumUnanswered);
    connect(m_pauseTimer, &QTimer::timeout, this, &TarvoFblv50AnalyzeView::refreshFftData);

    if (m_device) {
        connect(m_device, &TarvoFblv50App::logDataReceived, this,
                &TarvoFblv50AnalyzeView::updateLogData);
        connect(m_device, &TarvoFblv50App::fftUpdated, this,
                &TarvoFblv50AnalyzeView::updateFftWidget);
        connect(m_device, &TarvoFblv50App::readFailed, this, &TarvoFblv50AnalyzeView::readFailed);
    }
}

TarvoFblv50AnalyzeView::~TarvoFblv50AnalyzeView() = default;

bool TarvoFblv50AnalyzeView::isReadingLog() const
{
    return m_readingLog;
}

bool TarvoFblv50AnalyzeView::isSpectrumRunning() const
{
    return m_spectrum == Spectrum::Running;
}

bool TarvoFblv50AnalyzeView::isSpectrumPending() const
{
    return m_spectrumPending;
}

void TarvoFblv50AnalyzeView::setReplyTimeout(int msec)
{
    // A zero interval would fire as soon as the event loop is idle, ahead of a reply, so zero and
    // negative values become 1 ms.
    m_logTimer->setInterval(qMax(1, msec));
    m_spectrumTimer->setInterval(qMax(1, msec));
}

int TarvoFblv50AnalyzeView::replyTimeout() const
{
    return m_logTimer->interval();
}

void TarvoFblv50AnalyzeView::update(const QVariant &data)
{
    m_steps.update(data);
}

void TarvoFblv50AnalyzeView::nextStep()
{
    m_steps.nextStep();
}

void TarvoFblv50AnalyzeView::previousStep()
{
    m_steps.previousStep();
}

// Event log -----------------------------------------------------------------

void TarvoFblv50AnalyzeView::on_pb_refresh_clicked()
{
    if (m_readingLog)
        return;
    ui->pb_refresh->setText(familyTr("Wait..."));
    ui->pb_refresh->setEnabled(false);
    ui->lbl_logStatus->clear();
    refreshLogData();
}

void TarvoFblv50AnalyzeView::refreshLogData()
{
    QTableWidget *table = ui->tableWidget;
    // Removing from the last row upwards keeps the indexes of the remaining rows valid.
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
    m_readingLog = true;
    // The batch count and the decoder's flag start afresh, so nothing from an earlier read carries
    // over into this one.
    m_logBatches = 0;
    m_pitchNext = false;
    requestLogBatch();
}

void TarvoFblv50AnalyzeView::requestLogBatch()
{
    ++m_logBatches;
    // Started before the request, so that even a reply delivered within the call would find the
    // timer running and stop it. Without a device the timer still runs, and its timeout ends the
    // read and frees the button.
    m_logTimer->start();
    if (m_device)
        m_device->updateLogData();
}

void TarvoFblv50AnalyzeView::updateLogData(const QByteArray &data)
{
    // Replies after the read has ended (a late answer to a request the page
    // gave up on) belong to no read.
    if (!m_readingLog)
        return;
    m_logTimer->stop();
    // An empty reply ends the log as quietly as an end record does, but carries no uptime to show.
    if (data.isEmpty()) {
        finishLog(QString());
        return;
    }
    if (TarvoEventLog::isEndRecord(data)) {
        ui->lbl_lastUpdate->setText(familyTr("Last update: ")
                                    + TarvoEventLog::timeText(TarvoEventLog::uptime(data)));
        finishLog(QString());
        return;
    }
    appendLogRows(data);
    // Keeps a device that never sends an end record from being asked forever. The check follows
    // appendLogRows, so the rows of the last permitted reply are still shown.
    if (m_logBatches >= MaxLogBatches) {
        finishLog(tr("The log was cut short after %1 replies without its end.")
                      .arg(m_logBatches));
        return;
    }
    requestLogBatch();
}

void TarvoFblv50AnalyzeView::appendLogRows(const QByteArray &batch)
{
    const QList<TarvoEventLog::Row> rows = TarvoEventLog::decodeBatch(batch, m_pitchNext, family());
    if (rows.isEmpty())
        return;
    QTableWidget *table = ui->tableWidget;
    // A sorting table would move a row while its cells are being set.
    table->setSortingEnabled(false);
    for (const TarvoEventLog::Row &entry : rows) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, TimeColumn, new TimeItem(entry.time));
        table->setItem(row, EventColumn, new QTableWidgetItem(entry.event));
        table->setItem(row, DataColumn, new QTableWidgetItem(entry.data));
    }
}

void TarvoFblv50AnalyzeView::finishLog(const QString &status)
{
    m_readingLog = false;
    m_logTimer->stop();
    QTableWidget *table = ui->tableWidget;
    // Set before sorting is switched on, because QTableWidget then sorts at once by the
    // indicator's column, which may be one the user clicked earlier.
    table->horizontalHeader()->setSortIndicator(TimeColumn, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    table->sortItems(TimeColumn, Qt::AscendingOrder);
    table->resizeColumnsToContents();
    ui->pb_refresh->setEnabled(true);
    ui->pb_refresh->setText(familyTr("Refresh"));
    ui->lbl_logStatus->setText(status);
}

void TarvoFblv50AnalyzeView::logUnanswered()
{
    // A timeout and a failed read both arrive here. Whichever comes first clears the flag, so the
    // second cannot replace the status text of a finished read.
    if (!m_readingLog)
        return;
    finishLog(tr("The device stopped answering. The table shows the entries read so far."));
}

void TarvoFblv50AnalyzeView::readFailed(int kind, const QString &)
{
    // A failed read is handled like a missing answer, without waiting for the timer; other kinds
    // do not concern this page.
    if (kind == TarvoProtocol::KindLog)
        logUnanswered();
    else if (kind == TarvoProtocol::KindSpectrum)
        spectrumUnanswered();
}

// Spectrum ------------------------------------------------------------------

void TarvoFblv50AnalyzeView::on_pb_startFft_clicked()
{
    if (!m_deviceReady)
        return;
    if (m_spectrum == Spectrum::Idle) {
        m_spectrum = Spectrum::Running;
        m_unusableReplies = 0;
        ui->lbl_fftStatus->clear();
        showSpectrumButton();
        requestSpectrum();
        return;
    }
    // Reached when Running or Stopping; stopSpectrum acts on Running alone, so a further click
    // while stopping changes nothing.
    stopSpectrum();
}

void TarvoFblv50AnalyzeView::refreshFftData()
{
    if (m_spectrum != Spectrum::Running) {
        finishSpectrum();
        return;
    }
    requestSpectrum();
}

void TarvoFblv50AnalyzeView::requestSpectrum()
{
    // Set before the request, since updateFftWidget drops replies while it is false. It stays true
    // from the first request of a spectrum to its last block.
    m_spectrumPending = true;
    m_spectrumTimer->start();
    // The axis is read anew for each request, so a changed choice counts from the next one on.
    if (m_device)
        m_device->updateFftData(FftAxis(selectedAxis()));
}

void TarvoFblv50AnalyzeView::updateFftWidget(const QByteArray &status)
{
    if (!m_spectrumPending)
        return;
    m_spectrumTimer->stop();
    FftWidget *chart = ui->fftWidget;
    // A stored block asks for the next at once, a complete spectrum is drawn, and every other
    // result goes on to the count of unusable replies below the switch.
    switch (m_assembler.take(status, chart->getSamplingInterval())) {
    case TarvoSpectrumAssembler::CountTaken:
        // A smaller count leaves the chart's interval as it was, and the next take is given that
        // interval again.
        if (m_assembler.announced() >= TarvoSpectrumAssembler::MinWidgetSamples)
            chart->setSamplingInterval(m_assembler.announced());
        // A count only announces a spectrum: a device that sends counts and
        // no block the page can store is given up on as one that sends
        // nothing usable.
        break;
    case TarvoSpectrumAssembler::BlockStored:
        m_unusableReplies = 0;
        requestSpectrum();
        return;
    case TarvoSpectrumAssembler::SpectrumComplete:
        m_unusableReplies = 0;
        m_spectrumPending = false;
        chart->updatePoints(m_assembler.takeSpectrum());
        // When Stopping, the spectrum under way has still been completed and drawn before the page
        // goes idle.
        if (m_spectrum == Spectrum::Running)
            m_pauseTimer->start();
        else
            finishSpectrum();
        return;
    case TarvoSpectrumAssembler::CountRefused:
    case TarvoSpectrumAssembler::BlockDropped:
    case TarvoSpectrumAssembler::Mismatch:
    case TarvoSpectrumAssembler::Unusable:
        break;
    }
    // Counts replies since the last stored block or complete spectrum. Were the limit 3, two
    // refused replies, a stored block and two more refused ones would reach only 2, and the
    // reading would go on.
    if (++m_unusableReplies >= MaxUnusableReplies) {
        finishSpectrum(tr("The device sent no usable spectrum. The chart shows the last "
                          "complete one."));
        return;
    }
    requestSpectrum();
}

void TarvoFblv50AnalyzeView::spectrumUnanswered()
{
    if (!m_spectrumPending)
        return;
    finishSpectrum(tr("The device stopped answering. The chart shows the last complete "
                      "spectrum."));
}

// Stops in one or two steps. During the pause between spectra nothing is awaited, so it ends at
// once; with a reply pending it only marks Stopping, and updateFftWidget or spectrumUnanswered
// finishes later.
void TarvoFblv50AnalyzeView::stopSpectrum()
{
    if (m_spectrum != Spectrum::Running)
        return;
    m_spectrum = Spectrum::Stopping;
    if (m_spectrumPending)
        showSpectrumButton();
    else
        finishSpectrum();
}

// Every way back to Idle goes through here. Clearing the pending flag makes a reply still on its
// way be ignored, and resetting the assembler keeps blocks of an unfinished spectrum out of the
// next one.
void TarvoFblv50AnalyzeView::finishSpectrum(const QString &status)
{
    m_spectrum = Spectrum::Idle;
    m_spectrumPending = false;
    m_spectrumTimer->stop();
    m_pauseTimer->stop();
    m_assembler.reset();
    m_unusableReplies = 0;
    ui->lbl_fftStatus->setText(status);
    showSpectrumButton();
}

void TarvoFblv50AnalyzeView::showSpectrumButton()
{
    QPushButton *button = ui->pb_startFft;
    button->setEnabled(m_deviceReady);
    // A device that is not ready overrides the spectrum's state: the button is disabled and asks
    // to wait, even when Idle.
    if (!m_deviceReady) {
        button->setText(familyTr("Wait..."));
        return;
    }
    switch (m_spectrum) {
    case Spectrum::Idle:
        button->setText(familyTr("Activate"));
        break;
    case Spectrum::Running:
        button->setText(familyTr("Stop"));
        break;
    case Spectrum::Stopping:
        button->setText(familyTr("Wait..."));
        break;
    }
}

int TarvoFblv50AnalyzeView::selectedAxis() const
{
    const QAbstractButton *button = ui->btnGrpFft->checkedButton();
    // No checked button, or one without the property, gives 0; whatever lies outside GyroX to AccZ
    // becomes GyroX, so the request names a known axis.
    const int axis = button ? button->property("value").toInt() : 0;
    return (axis >= FftAxis::GyroX && axis <= FftAxis::AccZ) ? axis : FftAxis::GyroX;
}

void TarvoFblv50AnalyzeView::updateMenuStatus(const QByteArray &status)
{
    const TarvoMenuStatus record(status);
    // An empty record says nothing about readiness, so the last known state stays.
    if (record.isEmpty())
        return;
    const bool ready = record.isReady();
    if (ready == m_deviceReady)
        return;
    m_deviceReady = ready;
    // m_deviceReady is already false here, so the button is disabled even if the spectrum still
    // waits for its last reply.
    if (!ready)
        stopSpectrum();
    showSpectrumButton();
}

void TarvoFblv50AnalyzeView::on_stackedWidget_currentChanged(int)
{
    stopSpectrum();
}

void TarvoFblv50AnalyzeView::changeEvent(QEvent *event)
{
    // Moved into or out of the device window: the spectrum stops repeating.
    if (event->type() == QEvent::ParentChange)
        stopSpectrum();
    VelkorView::changeEvent(event);
}

const TarvoFamily &TarvoFblv50AnalyzeView::family() const
{
    // Without a device the default family still lets the page decode and name things.
    return m_device ? m_device->family() : TarvoFamily::tarvo();
}
