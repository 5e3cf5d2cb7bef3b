#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvoanalyzerdata.h>
#include <Tarvo/tarvofamily.h>

#include <Velkor/velkorstepstack.h>
#include <Velkor/velkorview.h>

#include <QByteArray>
#include <QPointer>

#include <functional>

class FftWidget;
class QButtonGroup;
class QEvent;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTimer;
class TarvoFblv50App;

// The widgets of an analysis form the page's logic works on, by their
// object names; of(ui) takes them from any form that has them.
struct TarvoAnalyzerForm
{
    QStackedWidget *stackedWidget = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *lbl_lastUpdate = nullptr;
    QLabel *lbl_logStatus = nullptr;
    QLabel *lbl_fftStatus = nullptr;
    QPushButton *pb_refresh = nullptr;
    QPushButton *pb_startFft = nullptr;
    QTableWidget *tableWidget = nullptr;
    FftWidget *fftWidget = nullptr;
    QButtonGroup *btnGrpFft = nullptr;

    template <class Ui>
    static TarvoAnalyzerForm of(const Ui &ui)
    {
        return {ui.stackedWidget, ui.label,      ui.label_2,     ui.lbl_lastUpdate,
                ui.lbl_logStatus, ui.lbl_fftStatus, ui.pb_refresh, ui.pb_startFft,
                ui.tableWidget,   ui.fftWidget,  ui.btnGrpFft};
    }
};

// The "Analyzation" page of every 5.x device: the device's event log (step
// 0) and the vibration spectrum of one sensor axis (step 1), refreshed
// every SpectrumPause ms while the user lets it run.
//
// Both readers stay bounded, whatever the device sends: the log reader
// stops after MaxLogBatches replies, an empty reply ends it, and a reader
// whose request the device reports failed (readFailed) or that goes
// unanswered for replyTimeout() gives up; the spectrum gives up after
// MaxUnusableReplies replies in a row without a block it can store
// (counts included).
// Either way the page keeps what it has, says what went wrong in the
// step's status line and can be started again.
class TARVO_EXPORT TarvoFblv50AnalyzeView : public VelkorView
{
    Q_OBJECT
public:
    static constexpr int SpectrumPause = 500;
    static constexpr int MaxLogBatches = 128;
    static constexpr int MaxUnusableReplies = 16;
    // Longer than the port's retries of one request take.
    static constexpr int DefaultReplyTimeout = 4000;

    enum LogColumn { TimeColumn = 0, EventColumn = 1, DataColumn = 2 };

    explicit TarvoFblv50AnalyzeView(TarvoFblv50App *device);
    ~TarvoFblv50AnalyzeView() override;

    // Sets a form up on the page and gives its widgets.
    using FormSetup = std::function<TarvoAnalyzerForm(QWidget *page)>;

    bool isReadingLog() const;
    bool isSpectrumRunning() const;
    // A spectrum request is on its way.
    bool isSpectrumPending() const;
    void setReplyTimeout(int msec);
    int replyTimeout() const;

    using VelkorView::update;

public slots:
    void update(const QVariant &data) override;
    void nextStep() override;
    void previousStep() override;
    void on_pb_refresh_clicked();
    void on_pb_startFft_clicked();
    void updateMenuStatus(const QByteArray &status) override;
    void on_stackedWidget_currentChanged(int index);

protected:
    // The page's logic on another form (a family's own), set up by setup.
    TarvoFblv50AnalyzeView(TarvoFblv50App *device, const FormSetup &setup);
    void changeEvent(QEvent *event) override;

private slots:
    void updateLogData(const QByteArray &data);
    void refreshLogData();
    void refreshFftData();
    void updateFftWidget(const QByteArray &status);
    void logUnanswered();
    void spectrumUnanswered();
    // The device gave up on a log or spectrum request.
    void readFailed(int kind, const QString &errorString);

private:
    enum class Spectrum { Idle, Running, Stopping };

    // The device's family (Tarvo's without a device): the page's texts are
    // translated in its context. The page's own sentences about a log or
    // spectrum that could not be read are ours, not a family's: they are
    // translated once, in this class's context, for every family.
    const TarvoFamily &family() const;
    TARVO_FAMILY_TR

    void requestLogBatch();
    void appendLogRows(const QByteArray &batch);
    void finishLog(const QString &status);
    void requestSpectrum();
    // The repetition ends; a spectrum on its way still completes.
    void stopSpectrum();
    void finishSpectrum(const QString &status = QString());
    void showSpectrumButton();
    int selectedAxis() const;

    Q_DISABLE_COPY(TarvoFblv50AnalyzeView)
    TarvoAnalyzerForm m_form;
    const TarvoAnalyzerForm *ui = &m_form;
    // The device owns the page; a page handed out of the device window may
    // outlive it.
    QPointer<TarvoFblv50App> m_device;
    VelkorStepStack m_steps;
    QTimer *m_logTimer;
    QTimer *m_spectrumTimer;
    QTimer *m_pauseTimer;
    bool m_readingLog = false;
    int m_logBatches = 0;
    Spectrum m_spectrum = Spectrum::Idle;
    bool m_spectrumPending = false;
    bool m_deviceReady = true;
    int m_unusableReplies = 0;
    TarvoSpectrumAssembler m_assembler;
    // Which attitude angle the next log entry names. Entries come as roll
    // and pitch pairs that one read may split between two replies; every
    // read starts with roll.
    bool m_pitchNext = false;
};
