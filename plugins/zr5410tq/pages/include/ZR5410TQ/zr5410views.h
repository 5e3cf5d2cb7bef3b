#pragma once

#include <ZR5410TQ/zr5410tq_global.h>

#include <Tarvo/tarvofblv50analyzeview.h>
#include <Tarvo/tarvostatusoverview.h>

#include <Velkor/velkorbackupview.h>

#include <QStringList>

class ZR5410FblV50App;

namespace Ui {
class ZR5410FblV50OverviewWidget;
}

// The start page of a ZR5410TQ device on its own form: identity, status
// line and lamps, bank display, loading progress, the banner of newer
// firmware, the relay of in-menu records and the page buttons, by the
// logic it shares with the Tarvo 5.x overview (TarvoStatusOverview). In
// update mode (recovery or unsupported firmware) it shows "Update Mode"
// and offers only the firmware update.
class ZR5410TQ_EXPORT ZR5410FblV50Overview : public TarvoStatusOverview
{
    Q_OBJECT
public:
    ZR5410FblV50Overview(ZR5410FblV50App *device, bool updateMode);
    ~ZR5410FblV50Overview() override;

protected:
    QString statusText(const char *text) const override;

private:
    Q_DISABLE_COPY(ZR5410FblV50Overview)
    Ui::ZR5410FblV50OverviewWidget *ui;
};

// "Analyzation": the Tarvo analysis logic (event log and vibration
// spectrum) on this family's form.
class ZR5410TQ_EXPORT ZR5410Fblv50AnalyzeView : public TarvoFblv50AnalyzeView
{
    Q_OBJECT
public:
    explicit ZR5410Fblv50AnalyzeView(ZR5410FblV50App *device);
    ~ZR5410Fblv50AnalyzeView() override;

private:
    Q_DISABLE_COPY(ZR5410Fblv50AnalyzeView)
};

// "Backup and Presets": the framework's backup page with restore points of
// profile 5 and the four Tarvo presets (of the Tarvo plugin's resources);
// an unreadable preset is left out.
class ZR5410TQ_EXPORT ZR5410FblV50BackupRestoreView : public VelkorBackupView
{
    Q_OBJECT
public:
    explicit ZR5410FblV50BackupRestoreView(ZR5410FblV50App *device);
    ~ZR5410FblV50BackupRestoreView() override;

    // The preset files, in the order the page offers them.
    static QStringList builtInPresets();

private:
    Q_DISABLE_COPY(ZR5410FblV50BackupRestoreView)
};
