#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvofblv50app.h>

#include <Velkor/velkorview.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPixmap>

class QGridLayout;
class QLabel;
class QLineEdit;
class QResizeEvent;
class QStackedWidget;
struct TarvoFamily;

// What the start pages of the 5.x devices share, whatever their form: the
// device's identity, the status line and lamps read from the menu status
// record, the bank display, the loading progress of the parameter image,
// the banner of newer firmware, the relay of the records of a device
// inside one of its menus, and the grid of page buttons.
//
// A page derives from it, sets its own form up on itself and hands the
// form's widgets over with attachForm(); the form's page buttons reach the
// slots below by name. The page's texts are translated by the page
// (statusText()), so each family's catalogue holds its own; its pictures
// come from the device's family.
class TARVO_EXPORT TarvoStatusOverview : public VelkorView
{
    Q_OBJECT
public:
    // Stacked widget pages.
    enum Page { BannerPage = 0, LoadingPage = 1, OverviewPage = 2, HelpPage = 3 };

    // The widgets of a page's form the shared logic works on.
    struct Form
    {
        QStackedWidget *stack = nullptr;
        QLineEdit *name = nullptr;
        QLabel *hardware = nullptr;
        QLabel *firmware = nullptr;
        QLabel *features = nullptr;
        QLabel *serial = nullptr;
        QLabel *systemStatus = nullptr;
        QLabel *gyroGainText = nullptr;
        QLabel *gyroGain = nullptr;
        QLabel *gyroIcon = nullptr;
        QLabel *attitudeGainText = nullptr;
        QLabel *attitudeGain = nullptr;
        QLabel *attitudeIcon = nullptr;
        QLabel *gyroWarningIcon = nullptr;
        QLabel *gyroWarning = nullptr;
        QLabel *loadingStatus = nullptr;
        // The pictures of the controller (banner and loading screen).
        QList<QLabel *> controllerPictures;
        // The frame of the six setup buttons and their grid.
        QWidget *buttonFrame = nullptr;
        QGridLayout *buttonGrid = nullptr;
        QWidget *radioSetup = nullptr;
        QWidget *heliSetup = nullptr;
        // None on a form without a governor page.
        QWidget *governorSetup = nullptr;
        QWidget *parameterSetup = nullptr;
        QWidget *backupRestore = nullptr;
        QWidget *analyze = nullptr;
        QWidget *firmwareUpdate = nullptr;
        // The buttons of the grid in their landscape order (three to a
        // row; portrait puts two to a row and swaps the third and fourth);
        // Tarvo's six setup buttons when empty.
        QList<QWidget *> gridButtons;
        // The rows of the page list the buttons open (Tarvo's by default).
        int controlRow = TarvoFblv50App::ControlRow;
        int wizardRow = TarvoFblv50App::WizardRow;
        int parameterRow = TarvoFblv50App::ParameterRow;
        int governorRow = TarvoFblv50App::GovernorRow;
        int backupRow = TarvoFblv50App::BackupRow;
        int analyzeRow = TarvoFblv50App::AnalyzeRow;
        // The row of the firmware update page in the full page list.
        int updateRow = 0;
        // What the status line says in update mode.
        QString updateModeText;
        // Whether status records still reach the page in update mode (a
        // family whose device there says nothing the page could use turns
        // this off, and its update-mode text stays).
        bool statusInUpdateMode = true;

        // The widgets every start page form names alike, taken from ui by
        // their object names; the frame and grid of the setup buttons, the
        // pictures, the update row and text are the page's to add.
        template <class Ui>
        static Form of(const Ui &ui)
        {
            Form form;
            form.stack = ui.stackedWidget;
            form.name = ui.edt_deviceName;
            form.hardware = ui.lbl_hardware;
            form.firmware = ui.lbl_firmware;
            form.features = ui.lbl_features;
            form.serial = ui.lbl_serial;
            form.systemStatus = ui.lbl_systemStatus;
            form.gyroGainText = ui.lbl_gyroGain_text;
            form.gyroGain = ui.lbl_gyroGain;
            form.gyroIcon = ui.lbl_gyroIcn;
            form.attitudeGainText = ui.lbl_attitudeGainText;
            form.attitudeGain = ui.lbl_attitudeGain;
            form.attitudeIcon = ui.lbl_attitudeIcn;
            form.gyroWarningIcon = ui.lbl_gyroWarning_icon;
            form.gyroWarning = ui.lbl_gyroWarning;
            form.loadingStatus = ui.lbl_loadingStatus;
            form.radioSetup = ui.pb_radioSetup;
            form.heliSetup = ui.pb_heliSetup;
            form.governorSetup = governorButton(ui, 0);
            form.parameterSetup = ui.pb_parameterSetup;
            form.backupRestore = ui.pb_backupRestore;
            form.analyze = ui.pb_analyze;
            form.firmwareUpdate = ui.pb_firmwareUpdate;
            return form;
        }

    private:
        // A form's governor button, or none on a form without one.
        template <class Ui>
        static auto governorButton(const Ui &ui, int)
            -> decltype(ui.pb_governorSetup, static_cast<QWidget *>(nullptr))
        {
            return ui.pb_governorSetup;
        }
        template <class Ui>
        static QWidget *governorButton(const Ui &, long)
        {
            return nullptr;
        }
    };

    TarvoStatusOverview(TarvoFblv50App *device, bool updateMode, const QList<quint16> &loadIds);
    ~TarvoStatusOverview() override;

    int loadedCount() const;
    int expectedCount() const;
    int currentPage() const;
    // Whether the overview proper is shown (neither the banner, the loading
    // page nor the help).
    bool showsOverview() const;
    bool bankDisplay() const;
    bool isRecovery() const;
    // Whether a record of a device inside its menu stays with this page
    // rather than reaching the setup pages: while the page is on screen in
    // the active window (it takes the device out of the menu), and while
    // an update-mode page ignores the status.
    bool holdsMenuRecords() const;

signals:
    // A record of a device inside its menu, for the pages working there,
    // unless this page holds it (holdsMenuRecords()).
    void menuStatusUpdated(QByteArray status);
    void menuAccessChanged(bool Access);

public slots:
    void init() override;
    void on_edt_deviceName_textEdited(const QString &text);
    virtual void updateProperty(const QString &text);
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;
    // One more answer of the load counted (definitionChanged() counts each
    // definition; a device whose load must end also when an answer is
    // dropped counts that one here).
    void countDefinition();
    void updateMenuStatus(const QByteArray &status) override;
    void resizeEvent(QResizeEvent *event) override;
    void showLoadingScreen(int DataSize);
    void showUpdateAvailable();
    void updateLoadingScreen(int Status);
    // A write that ended before every value was confirmed: the loading
    // screen shown for it gives way to the overview.
    void hideLoadingScreen();

private slots:
    void on_pb_radioSetup_clicked();
    void on_pb_heliSetup_clicked();
    // Connected by attachForm(): not every form has a governor button.
    void openGovernorSetup();
    void on_pb_parameterSetup_clicked();
    void on_pb_backupRestore_clicked();
    void on_pb_firmwareUpdate_clicked();
    void on_pb_analyze_clicked();
    void on_pb_updateOk_clicked();

protected:
    // Takes the page's form over: clears the identity, hides the gain
    // display, disables the page buttons until the first status (update
    // mode: shows the update mode and offers only the update).
    void attachForm(const Form &form);
    // A status or loading text of the shared logic in the page's own
    // translation context.
    virtual QString statusText(const char *text) const = 0;
    // The device's family (Tarvo's without a device).
    const TarvoFamily &family() const;
    TarvoFblv50App *device() const;

private:
    Q_DISABLE_COPY(TarvoStatusOverview)
    // Whether the page reads status records at all: not in update mode on
    // a form without status there.
    bool readsStatus() const;
    QPixmap statusLed(const char *name) const;
    // The lamp name shows on icon, set only when it is another one.
    void showLed(QLabel *icon, const char *name);
    // The setup buttons the form has (all but the update button).
    QList<QWidget *> setupButtons() const;
    void hideGainWidgets(bool keepGyroLed);
    void showReady(const QByteArray &status);
    void placeButtons(int orientation);

    TarvoFblv50App *m_device;
    QList<quint16> m_loadIds;
    Form m_form;
    int m_loaded = 0;
    int m_expected = 0;
    bool m_bankDisplay = false;
    bool m_updateMode;
    // The lamp each icon shows, by name: comparing pictures would mean
    // making one first.
    QHash<const QLabel *, QByteArray> m_lamps;
};
