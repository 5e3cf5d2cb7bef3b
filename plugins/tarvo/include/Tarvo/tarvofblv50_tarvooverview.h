#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvostatusoverview.h>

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
class TARVO_EXPORT TarvoFblv50_TarvoOverview : public TarvoStatusOverview
{
    Q_OBJECT
public:
    // Stacked widget pages.
    enum Page { BannerPage = 0, LoadingPage = 1, OverviewPage = 2, HelpPage = 3 };

    TarvoFblv50_TarvoOverview(TarvoFblv50App *device, bool recovery);
    ~TarvoFblv50_TarvoOverview() override;

    bool isRecovery() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void init() override;
    void on_edt_deviceName_textEdited(const QString &text);
    void updateProperty(const QString &text) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_pb_radioSetup_clicked();
    void on_pb_heliSetup_clicked();
    void on_pb_governorSetup_clicked();
    void on_pb_parameterSetup_clicked();
    void on_pb_backupRestore_clicked();
    void on_pb_firmwareUpdate_clicked();
    void on_pb_analyze_clicked();
    void on_pb_updateOk_clicked();

protected:
    bool isResting() const override;
    const char *textContext() const override;

private:
    TarvoIdentity identity() const;
    Q_DISABLE_COPY(TarvoFblv50_TarvoOverview)
    void placeButtons(int orientation);

    bool m_recovery;
    Ui::TarvoFBLV50_TarvoOverviewWidget *ui;
};
