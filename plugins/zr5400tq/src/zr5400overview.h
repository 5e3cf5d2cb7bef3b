#pragma once

#include "zr5400build.h"

#include <Velkor/velkorview.h>

class ZR5400App;

namespace Ui {
class ZR5400OverviewWidget;
}

// The start page of a controller (PelOverview in the Pellar build): name,
// hardware, firmware and serial number, and buttons to the other pages. It
// runs the parameter load: its init() asks the device for the definitions
// of the catalogue's ids and shows a loading page with a percentage until
// all have arrived; the backup page's transfers show on the same loading
// page. An update-only device loads nothing and offers only the firmware
// update, under a red notice.
class ZR5400Overview : public VelkorView
{
    Q_OBJECT
public:
    ZR5400Overview(ZR5400App *device, bool limited, int variant);
    ~ZR5400Overview() override;

    bool isLoading() const;
    QString loadingText() const;
    int loadTotal() const;

public slots:
    void init() override;
    void on_edt_deviceName_textEdited(const QString &text);
    void updateProperty(const QString &text);
    void showLoadingScreen(int DataSize);
    void updateLoadingScreen(int Status);
    void definitionChanged(ushort id, int min, int max, int def) override;
    // A backup transfer ended before its last step: the loading page goes.
    void endLoadingScreen();
    // The controller refused the definition of an id it may lack: that id
    // of the load is done too.
    void definitionRefused(ushort id);

private slots:
    void on_pb_heliSetup_clicked();
    void on_pb_parameterSetup_clicked();
    void on_pb_backupRestore_clicked();
    void on_pb_firmwareUpdate_clicked();

private:
    Q_DISABLE_COPY(ZR5400Overview)
    void setLoadingText(int percent);
    void countDefinition();

    Ui::ZR5400OverviewWidget *ui;
    ZR5400App *m_device;
    bool m_limited;
    int m_variant;
    int m_loadedCount = 0;
    int m_loadTotal = 0;
};
