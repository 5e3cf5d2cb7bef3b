#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvofamily.h>

#include <Velkor/velkorview.h>

#include <QByteArray>
#include <QList>
#include <QPixmap>

class QResizeEvent;
class TarvoFblv50App;

struct TarvoIdentity;

namespace Ui {
class TarvoFBLV50_TarvoOverviewWidget;
}

// The start page of every 5.x Tarvo device and its menu: the device's
// identity, a status line from the menu status record, the loading
// progress of the parameter image, the banner of newer firmware and the
// buttons that open the other pages. It decides from the status record
// whether the device's menus may be entered, and passes the records of a
// device inside one of its menus on to the pages working in those menus.
class TARVO_EXPORT TarvoFblv50_TarvoOverview : public VelkorView
{
    Q_OBJECT
public:
    // Stacked widget pages.
    enum Page { BannerPage = 0, LoadingPage = 1, OverviewPage = 2, HelpPage = 3 };

    TarvoFblv50_TarvoOverview(TarvoFblv50App *device, bool recovery);
    ~TarvoFblv50_TarvoOverview() override;

    int loadedCount() const;
    int expectedCount() const;
    int currentPage() const;
    bool bankDisplay() const;
    bool isRecovery() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void menuStatusUpdated(QByteArray status);
    void menuAccessChanged(bool Access);

public slots:
    void init() override;
    void on_edt_deviceName_textEdited(const QString &text);
    void updateProperty(const QString &text);
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;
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
    void on_pb_governorSetup_clicked();
    void on_pb_parameterSetup_clicked();
    void on_pb_backupRestore_clicked();
    void on_pb_firmwareUpdate_clicked();
    void on_pb_analyze_clicked();
    void on_pb_updateOk_clicked();

private:
    // The device's family (Tarvo's without a device): it translates this
    // page's texts and gives its pictures.
    const TarvoFamily &family() const;
    TARVO_FAMILY_TR
    TarvoIdentity identity() const;
    QPixmap statusLed(const char *name) const;
    Q_DISABLE_COPY(TarvoFblv50_TarvoOverview)
    void setStatusText(const QString &text);
    void hideGainWidgets(bool keepGyroLed);
    void showReady(const QByteArray &status);
    void placeButtons(int orientation);

    TarvoFblv50App *m_device;
    int m_loaded = 0;
    int m_expected = 0;
    bool m_bankDisplay = false;
    bool m_recovery;
    Ui::TarvoFBLV50_TarvoOverviewWidget *ui;
};
