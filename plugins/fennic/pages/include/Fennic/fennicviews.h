#pragma once

#include <Fennic/fennic_global.h>

#include <Tarvo/tarvofblv50backuprestoreview.h>

#include <Velkor/velkorbackupview.h>
#include <Velkor/velkorstepstack.h>

class CoraxT7v50App;
class FennicV58App;
class Fennicv50App;

// "Backup and Presets" of the 5.x line: the Tarvo page with its three steps
// (presets, backup and restore, factory reset), restore points of the
// family's profile (Fennic_Fbl) and the family's one built-in preset
// "CORAX T7".
class FENNIC_EXPORT Fennicv50BackupRestoreView : public TarvoFblv50BackupRestoreView
{
    Q_OBJECT
public:
    explicit Fennicv50BackupRestoreView(Fennicv50App *device);
    ~Fennicv50BackupRestoreView() override;
};

// The same page of the newer line's edition.
class FENNIC_EXPORT FennicV58BackupRestoreView : public TarvoFblv50BackupRestoreView
{
    Q_OBJECT
public:
    explicit FennicV58BackupRestoreView(FennicV58App *device);
    ~FennicV58BackupRestoreView() override;
};

// "Backup and Presets" of the helicopter edition: no presets, two steps
// (backup and restore, factory reset); step i shows stack page i + 1, as
// the preset page has no step.
class FENNIC_EXPORT CoraxT7v50BackupRestoreView : public VelkorBackupView
{
    Q_OBJECT
public:
    explicit CoraxT7v50BackupRestoreView(CoraxT7v50App *device);
    ~CoraxT7v50BackupRestoreView() override;

public slots:
    void update(const QVariant &data) override;
    void nextStep() override;
    void previousStep() override;

private:
    Q_DISABLE_COPY(CoraxT7v50BackupRestoreView)
    VelkorStepStack m_steps;
};
