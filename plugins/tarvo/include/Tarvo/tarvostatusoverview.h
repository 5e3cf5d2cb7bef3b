#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvofamily.h>

#include <Velkor/velkorview.h>

#include <QByteArray>
#include <QList>
#include <QPixmap>

class QLabel;
class QStackedWidget;
class TarvoFblv50App;

// What the start pages of the 5.x device classes (Tarvo's and those of the
// families built on its classes) share, whatever their form looks like:
// the status line read from the menu status record (states, gyro and
// attitude gains, the flight-mode display of parameter 2500), the decision
// whether the device's menus may be entered, the relay of a device inside
// its menu to the pages working there, and the loading page that counts
// the definitions of the start-up load.
//
// A page gives its form's widgets once (setStatusWidgets) after building
// the form. Its texts are translated in the page's own context (through
// the device's family): each page class marks them for its catalogue.
class TARVO_EXPORT TarvoStatusOverview : public VelkorView
{
    Q_OBJECT
public:
    ~TarvoStatusOverview() override;

    int loadedCount() const;
    int expectedCount() const;
    int currentPage() const;
    // Whether the overview proper is shown (neither the notice nor the
    // loading page).
    bool showsOverview() const;
    bool bankDisplay() const;

signals:
    void menuStatusUpdated(QByteArray status);
    void menuAccessChanged(bool Access);

public slots:
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;
    void updateMenuStatus(const QByteArray &status) override;
    virtual void updateProperty(const QString &text) = 0;
    void showLoadingScreen(int DataSize);
    void showUpdateAvailable();
    void updateLoadingScreen(int Status);
    // A write that ended before every value was confirmed: the loading
    // screen shown for it gives way to the overview.
    void hideLoadingScreen();
    // A definition the device answered but that could not be read: it
    // counts as loaded, so that the loading page always ends.
    void definitionDropped(ushort id);

protected:
    // The form's widgets this class drives.
    struct StatusWidgets
    {
        QStackedWidget *stack = nullptr;
        int noticePage = 0;
        int loadingPage = 1;
        int overviewPage = 2;
        QLabel *status = nullptr;
        QLabel *gyroText = nullptr;
        QLabel *gyroGain = nullptr;
        QLabel *gyroLed = nullptr;
        QLabel *attitudeText = nullptr;
        QLabel *attitudeGain = nullptr;
        QLabel *attitudeLed = nullptr;
        QLabel *warningIcon = nullptr;
        QLabel *warning = nullptr;
        QLabel *loadingStatus = nullptr;
        // Enabled by any status record.
        QList<QWidget *> pageButtons;
        // Enabled only while the device's menus can be used (ready, inside
        // a menu, after a reset).
        QList<QWidget *> menuButtons;
    };

    explicit TarvoStatusOverview(TarvoFblv50App *device);

    void setStatusWidgets(const StatusWidgets &widgets);
    // A page of a device that cannot be used (found in its bootloader, or
    // with firmware the program does not serve) reads no status records.
    void setStatusIgnored(bool ignored);
    // The start-up load: asks the device for the ids' definitions and shows
    // the loading page until they are in.
    void startLoad(const QList<quint16> &ids);
    // Whether the page shown is one the loading page may cover.
    virtual bool isResting() const;

    TarvoFblv50App *device() const;
    // The device's family (Tarvo's without a device): it translates the
    // page's texts and gives its pictures.
    const TarvoFamily &family() const;
    // The page's texts, in the context of the page class (mapped by the
    // family); a page class names its context here.
    virtual const char *textContext() const = 0;
    QString pageTr(const char *text) const;
    QPixmap statusLed(const char *name) const;

private:
    Q_DISABLE_COPY(TarvoStatusOverview)
    void hideGainWidgets(bool keepGyroLed);
    void showReady(const QByteArray &status);
    // A device inside one of its menus: while this page is on screen in the
    // active window the device is told to leave it; otherwise the record
    // goes to the pages working in the menu.
    void relayInMenu(const QByteArray &status);

    TarvoFblv50App *m_device;
    StatusWidgets m_widgets;
    int m_loaded = 0;
    int m_expected = 0;
    bool m_bankDisplay = false;
    bool m_ignored = false;
};
