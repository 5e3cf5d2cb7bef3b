#pragma once

#include <Tarvo/tarvofblapp.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorpagehost.h>

#include <QByteArray>
#include <QPair>
#include <QPointer>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>

class TarvoFblv50_TarvoOverview;
class TarvoStatusOverview;
class VelkorView;
namespace TarvoRecognition {
struct Family;
}

// The row of the page list that opens kind in a family's page order: the
// start page is row 0, the ordered pages follow it; -1 for a kind the
// order lacks.
template <class Kind, std::size_t N>
constexpr int tarvoRowOf(const Kind (&order)[N], Kind kind)
{
    for (std::size_t i = 0; i < N; ++i)
        if (order[i] == kind)
            return int(i) + 1;
    return -1;
}
// The row of the firmware update page, after the ordered pages.
template <class Kind, std::size_t N>
constexpr int tarvoUpdateRow(const Kind (&)[N])
{
    return int(N) + 1;
}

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

    // What a page hears, by its kind: the same rules serve every 5.x
    // line. The pages working inside the device's menus hear the records
    // the start page hands on (its menuStatusUpdated); the expert and
    // analyzer pages every record of the device. Where a page keeps
    // VelkorView's empty slot for what it is wired to, its row says it
    // ignores it: the receiver pages ignore presets, the 5.1 debug page the
    // records the start page hands on, the expert page every record.
    using Hearings = VelkorPageHost::Hearings;
    static constexpr Hearings ControlPage = VelkorPageHost::Presets | VelkorPageHost::Values
                                            | VelkorPageHost::Definitions
                                            | VelkorPageHost::MenuRecords;
    static constexpr Hearings ReceiverPage =
        VelkorPageHost::Ignores<VelkorPageHost::Presets> | VelkorPageHost::Values
        | VelkorPageHost::Definitions | VelkorPageHost::MenuRecords;
    static constexpr Hearings GovernorPage =
        VelkorPageHost::Values | VelkorPageHost::Definitions | VelkorPageHost::MenuRecords;
    static constexpr Hearings DebugPage = VelkorPageHost::Values | VelkorPageHost::Definitions
                                          | VelkorPageHost::Ignores<VelkorPageHost::MenuRecords>;
    static constexpr Hearings ExpertPage = VelkorPageHost::Values | VelkorPageHost::Definitions
                                           | VelkorPageHost::Ignores<VelkorPageHost::MenuStatus>;
    static constexpr Hearings BackupPage = VelkorPageHost::StoragePath | VelkorPageHost::Values;
    static constexpr Hearings AnalyzerPage = VelkorPageHost::MenuStatus;
    // The start page hears the device's values, properties, every status
    // record and the definitions.
    static constexpr Hearings StartPageHears = VelkorPageHost::Values
                                               | VelkorPageHost::Properties
                                               | VelkorPageHost::MenuStatus
                                               | VelkorPageHost::Definitions;

    // What a page of a firmware's page table is for: the start page's
    // buttons open the pages by it.
    enum class PageKind { Control, Wizard, Parameter, Governor, Backup, Analyzer, Expert };

    // What queues a row's page on the device's page host, listed under
    // title: the page made on the device and wired by what its row hears
    // (TarvoPageTable).
    using PageMaker = void (*)(VelkorPageHost &host, TarvoFblv50App *device, const QString &title);
    // One row of a firmware's page table: what its page is for, its title
    // (marked with QT_TRANSLATE_NOOP in the context of the device class
    // whose table it is, unless plain), whether its row opens only while
    // the device's menus are accessible, and what makes it.
    struct PageEntry
    {
        PageKind kind;
        const char *title;
        bool translated;
        bool needsMenu;
        PageMaker create;
    };
    // A firmware's page table: the pages between the overview and the
    // firmware update page, in their order. The rows of the page list are
    // found here, never kept beside it.
    struct PageTable
    {
        const PageEntry *entries;
        int count;

        // The row of the page list that opens the first page of kind (the
        // overview is row 0, the table's pages follow it); -1 for a kind
        // the table has none of.
        constexpr int rowOf(PageKind kind) const
        {
            for (int i = 0; i < count; ++i)
                if (entries[i].kind == kind)
                    return i + 1;
            return -1;
        }
        // Whether the table lists its pages in order (a family's page
        // order, such as PageOrder), one page of each kind.
        template <std::size_t N>
        constexpr bool follows(const PageKind (&order)[N]) const
        {
            if (count != int(N))
                return false;
            for (int i = 0; i < count; ++i)
                if (entries[i].kind != order[i])
                    return false;
            return true;
        }
        // The row of the firmware update page in the full page list.
        constexpr int updateRow() const { return count + 1; }
        // Gives a start page's form (TarvoStatusOverview::Form) the rows
        // its buttons open.
        template <class Form>
        void setRows(Form &form) const
        {
            form.controlRow = rowOf(PageKind::Control);
            form.wizardRow = rowOf(PageKind::Wizard);
            form.parameterRow = rowOf(PageKind::Parameter);
            form.governorRow = rowOf(PageKind::Governor);
            form.backupRow = rowOf(PageKind::Backup);
            form.analyzeRow = rowOf(PageKind::Analyzer);
            form.updateRow = updateRow();
        }
    };
    template <int N>
    static constexpr PageTable pageTable(const PageEntry (&entries)[N])
    {
        return {entries, N};
    }
    template <std::size_t N>
    static constexpr PageTable pageTable(const std::array<PageEntry, N> &entries)
    {
        return {entries.data(), int(N)};
    }

    // The start page as made: the page (its status form), and the Tarvo
    // form of it (null for a family whose start page has a form of its
    // own).
    struct StartPage
    {
        TarvoStatusOverview *status;
        TarvoFblv50_TarvoOverview *tarvoForm;
    };
    // What queues the start page on the device's page host (TarvoPageTable):
    // the page, wired by what a start page hears (StartPageHears), made the
    // source of what only it hands on (the records of a device inside its
    // menu) and, once made, handed to made. limited is true for a device
    // that lists the overview and the update page only (recovery,
    // update-only).
    using StartPageMade = std::function<void(const StartPage &start)>;
    using StartPageMaker = void (*)(VelkorPageHost &host, TarvoFblv50App *device, bool limited,
                                    const StartPageMade &made);

    // What the demo device of a firmware line reports. A line without a
    // demo device has no spelling.
    struct DemoValues
    {
        quint16 features;
        int firmware[3];
        // The serial: this text (marked with QT_TRANSLATE_NOOP in the
        // line class's context), or when null the serial of the 12 bytes
        // of uniqueId.
        const char *serialText;
        const char *uniqueId;
        // The feature text's spelling.
        const TarvoProtocol::FeatureSpelling *spelling;
    };

    // One firmware line: everything its device class does differently from
    // the other lines of the family. It stands in the line's row of the
    // family's table of lines (TarvoRecognition::Line), which recognition
    // reads as well; the class of the line hands it to the family base and
    // has it built (buildDevice(), <Tarvo/tarvolineclass.h>).
    struct FirmwareLine
    {
        // Whether the device takes the family's newer device type
        // (TarvoFamily::newerDeviceType) instead of its first one.
        bool newerDeviceType;
        StartPageMaker startPage;
        PageTable pages;
        DemoValues demo;
        // The line's class, which the row names (TarvoRecognition::line<>
        // sets it): the context its page titles and demo serial are marked
        // in, whatever class the device at hand is of.
        const QMetaObject *lineClass = nullptr;
    };

    // The Tarvo family's pages in the order of its page list, between the
    // start page (always row 0) and the firmware update page: every Tarvo
    // line's page table lists its pages in this order (the family's file of
    // lines checks it), so the rows below are any line's. The expert row is
    // the debug page's on firmware 5.1. A family on these classes finds its
    // own rows in its own tables (PageTable::rowOf).
    static constexpr PageKind PageOrder[] = {PageKind::Control,  PageKind::Wizard,
                                             PageKind::Parameter, PageKind::Governor,
                                             PageKind::Backup,    PageKind::Analyzer,
                                             PageKind::Expert};
    static constexpr int OverviewRow = 0;
    static constexpr int ControlRow = tarvoRowOf(PageOrder, PageKind::Control);
    static constexpr int WizardRow = tarvoRowOf(PageOrder, PageKind::Wizard);
    static constexpr int ParameterRow = tarvoRowOf(PageOrder, PageKind::Parameter);
    static constexpr int GovernorRow = tarvoRowOf(PageOrder, PageKind::Governor);
    static constexpr int BackupRow = tarvoRowOf(PageOrder, PageKind::Backup);
    static constexpr int AnalyzeRow = tarvoRowOf(PageOrder, PageKind::Analyzer);
    static constexpr int ExpertRow = tarvoRowOf(PageOrder, PageKind::Expert);
    static constexpr int UpdateRow = tarvoUpdateRow(PageOrder);

    TarvoFblv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                   quint16 linkWord, bool recovery, const QIcon &icon, bool fromSubclass = false,
                   const TarvoFamily &family = TarvoFamily::tarvo());
    ~TarvoFblv50App() override;

    bool isRecovery() const;
    // Whether the device was opened for its firmware update only (firmware
    // the program does not serve): it lists the overview and the update
    // page, as one found in its bootloader. Never with recovery.
    bool isUpdateOnly() const;
    // The firmware line the device was made for.
    const FirmwareLine &firmwareLine() const;
    // Whether the controller stands in a point of its menu: set by the
    // acknowledgement (00 or an empty payload) of an enter, cleared by that
    // of the exit. Stick, preset and reset commands leave it as it is.
    bool isInMenu() const;
    bool isWaitingForFirstStatus() const;
    // The Tarvo overview page; null for a family whose start page has a
    // form of its own, and until the page host has made it.
    TarvoFblv50_TarvoOverview *overview() const;
    // The start page, whichever its form; null until it is made.
    TarvoStatusOverview *statusOverview() const;

    void writeValue(quint16 id, qint32 value, bool burstmode);
    void checkForFirmwareUpdate();

    // The feature text of a feature word, as the features answer shows it
    // (the family's feature names).
    QString featureText(quint16 word) const;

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
    // A definition answer of the wrong length for the id: nothing of it is
    // taken, but the device did answer (a load counting answers goes on).
    void definitionDropped(ushort id);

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

protected slots:
    void exit();
    virtual void addViews(bool Recovery);
    virtual void addDemoDevice();

protected:
    // A family base or a firmware line's class: the device of line, found
    // in its bootloader (recovery) or opened for its update only
    // (updateOnly). The final class calls buildDevice() once it is whole.
    TarvoFblv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                   quint16 linkWord, bool recovery, bool updateOnly, const QIcon &icon,
                   const FirmwareLine &line, const TarvoFamily &family = TarvoFamily::tarvo());

    // Builds the device of its line: its device type, its pages
    // (addViews()), and on the demo port the demo device
    // (addDemoDevice()). Called by the final class's constructor, so that
    // the pages are made on a whole device.
    void buildDevice();
    // Whether a features answer initialises the pages: not for a device
    // opened for its update only in a family whose limited devices load
    // nothing (TarvoFamily::limitedLoadsNothing).
    virtual bool loadsPages() const;
    void handleFeatures(const QByteArray &answer) override;
    void requestFailed(int kind, const QString &errorString) override;
    // Has the page host make the overview as override view and first
    // page, outside recovery the pages of table, each wired by what it
    // hears and titled in this device class's context, and last the
    // firmware update page.
    void addPages(bool recovery, const PageTable &table);
    // Fills the demo device: features, properties, pages, a ready status;
    // its feature text in spelling.
    void fillDemo(quint16 features, const QString &firmware, const QString &serial,
                  const TarvoProtocol::FeatureSpelling &spelling);

private:
    Q_DISABLE_COPY(TarvoFblv50App)
    TARVO_FAMILY_TR
    void registerAnswers();
    void sendMenu(quint8 operation, const QByteArray &arguments, int kind);
    bool canSend() const;
    void handleBootloaderIdentification(const QByteArray &answer);
    void handleDefinitionWithValue(const QByteArray &answer);
    void endStatusPoll();

    bool m_waitingForFirstStatus = true;
    // The status poll, a standing request on the port while it runs.
    QPointer<TQSerialCueEntry> m_statusPoll;
    bool m_recovery;
    bool m_updateOnly;
    const FirmwareLine *m_line;
    // Whether the pages that need the menus may open: set by the start
    // page from the device's state.
    bool m_pagesAccessible = false;
    bool m_inMenu = false;
    TarvoStatusOverview *m_overview = nullptr;
    TarvoFblv50_TarvoOverview *m_tarvoOverview = nullptr;
    // Rows of the page list that open only while the menus are accessible.
    QList<int> m_menuRows;
};

// The Tarvo family's firmware lines by version: which line class each
// firmware opens with, for the plugin's recognition.
TARVO_EXPORT const TarvoRecognition::Family &tarvoFirmwareLines();
