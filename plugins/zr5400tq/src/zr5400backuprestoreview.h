#pragma once

#include "zr5400build.h"

#include <Velkor/velkorbackupview.h>

class ZR5400App;

// The backup page (PelBackupRestoreView in the Pellar build): restore
// points and the factory reset. The controller has no built-in presets, so
// the page starts at its backup step; its two steps are the shared page's
// stack pages 1 and 2.
class ZR5400BackupRestoreView : public VelkorBackupView
{
    Q_OBJECT
public:
    explicit ZR5400BackupRestoreView(ZR5400App *device);
    ~ZR5400BackupRestoreView() override;

public slots:
    void update(const QVariant &data) override;
    void nextStep() override;
    void previousStep() override;
    void definitionChanged(ushort id, int min, int max, int def) override;

private:
    Q_DISABLE_COPY(ZR5400BackupRestoreView)
};
