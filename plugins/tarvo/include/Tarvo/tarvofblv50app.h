#pragma once

#include <Tarvo/tarvofblapp.h>

#include <QByteArray>
#include <QPair>
#include <QStringList>

class TarvoFblv50_TarvoOverview;
class VelkorView;

// The axis of a vibration spectrum, sent as one byte.
enum FftAxis : quint8 { GyroX = 0, GyroY = 1, GyroZ = 2, AccX = 3, AccY = 4, AccZ = 5 };

// The device class of firmware 5.1 and the base of the later 5.x classes:
// the device's own menu driven remotely, the status poll as keep-alive,
// definitions read with their values, burst writes, event log and spectrum,
// restore points, the firmware update (also of a device found in its
// bootloader), the online firmware check, the demo device and the pages.
class TARVO_EXPORT TarvoFblv50App : public TarvoFblApp
{
    Q_OBJECT
public:
    using MenuPoint = QPair<quint8, quint8>;

    // Pages by row of the page list.
    enum PageRow {
        OverviewRow = 0,
        ControlRow = 1,
        WizardRow = 2,
        ParameterRow = 3,
        GovernorRow = 4,
        BackupRow = 5,
        AnalyzeRow = 6,
        ExpertRow = 7,
        UpdateRow = 8
    };

    TarvoFblv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                   quint16 linkWord, bool recovery, const QIcon &icon, bool fromSubclass = false);
    ~TarvoFblv50App() override;

    bool isRecovery() const;
    bool isInMenu() const;
    bool isWaitingForFirstStatus() const;
    TarvoFblv50_TarvoOverview *overview() const;

    void writeValue(quint16 id, qint32 value, bool burstmode);
    void checkForFirmwareUpdate();

    // The feature text of a feature word, as the features answer shows it.
    static QString featureText(quint16 word);

signals:
    void presetUpdated(QPair<int, int> menupoint, int value);
    void menuStatusUpdated(QByteArray data);
    void logDataReceived(QByteArray data);
    void fftUpdated(QByteArray data);
    // A log or spectrum request (kind KindLog or KindSpectrum) went
    // unanswered. It does not end the connection: the status poll does
    // when the device is gone.
    void readFailed(int kind, QString errorString);
    void updateAvailable();
    void loadingValueChanged(int value);

public slots:
    bool connect() override;
    void updateFirmware(QByteArray data) override;
    void updateLogData();
    void updateFftData(FftAxis axis);
    void sendEnterMenu(QPair<quint8, quint8> MenuPoint);
    void sendStickControl(uchar Stick, short Movement);
    void getPresetForMenuPoint(QPair<quint8, quint8> MenuPoint);
    void setPresetForMenuPoint(QPair<quint8, quint8> MenuPoint, uchar NewPreset);
    void sendExitMenu();
    void sendResetMenu(QPair<quint8, quint8> MenuPoint);
    void startReceiverScan();
    void setMenuIsAccessible(bool Access);
    void keepAlive() override;
    bool isMenuAccessible(int index) override;
    RestorePoint *createRestorePointForConfiguration() override;
    void requestDefinition(quint16 id) override;
    void transmissionComplete(QByteArray data, const TQSerialCueEntry *entry) override;
    void transmissionFailure(const TQSerialCueEntry *entry, QString errorString) override;

protected slots:
    void exit();
    virtual void addViews(bool Recovery);
    virtual void addDemoDevice();

protected:
    // What a page listens to, by its kind.
    enum PageKind {
        ControlPage,
        WizardPage,
        ParameterPage,
        GovernorPage,
        ExpertPage,
        BackupPage,
        AnalyzerPage,
        PlainPage
    };
    // Where the debug or expert page stands among the seven pages.
    static constexpr int DebugPosition = 6;

    void handleFeatures(const QByteArray &answer) override;
    // The overview as override view and first page, wired to the device.
    void addOverview(bool recovery);
    // Appends a page and wires it by kind.
    void addPage(VelkorView *view, const QString &title, PageKind kind);
    // The firmware update page, always the last one.
    void addUpdatePage();
    // A page of a later issue: it says so plainly.
    VelkorView *placeholder(const QString &title);
    // "Basic heli setup" of the firmware; a placeholder where it is still
    // to come.
    virtual VelkorView *createWizard(const QString &title);
    // The page of the kind at its position; debugPage asks for the debug
    // page of firmware 5.1 at the last position, newerPages for the pages of
    // firmware 5.2 and later (those with an expert page).
    VelkorView *createPage(PageKind kind, bool debugPage, bool newerPages, const QString &title);
    // Fills the demo device: features, properties, pages, a ready status.
    void fillDemo(quint16 features, const QString &firmware, const QString &serial,
                  const QString &featureString);
    static QString demoSerial();
    // The overview, then (outside recovery) the seven pages with these
    // titles, the last one listening as lastKind, then the update page.
    void addPages(bool recovery, const QStringList &titles, PageKind lastKind);

private:
    Q_DISABLE_COPY(TarvoFblv50App)
    void sendMenu(quint8 operation, const QByteArray &arguments, int kind);
    bool canSend() const;
    void handleBootloaderIdentification(const QByteArray &answer);
    void handleDefinitionWithValue(const QByteArray &answer);

    bool m_menuAccessible = false;
    bool m_waitingForFirstStatus = true;
    bool m_recovery;
    bool m_inMenu = false;
    TarvoFblv50_TarvoOverview *m_overview = nullptr;
};

Q_DECLARE_METATYPE(FftAxis)
