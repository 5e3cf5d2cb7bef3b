#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvofamily.h>

#include <Velkor/velkorbackupview.h>

#include <QList>
#include <QPointer>
#include <QStringList>

class QShowEvent;
class TarvoFblv50App;

// The "Backup and Presets" page of every 5.x device: the framework's page
// with the three steps, restore points of the Tarvo profile and the six
// built-in helicopter presets.
//
// The device's start-up load reads only the parameters the overview
// shows; the presets also name others (the sensor's calibration tolerance,
// the tail servo's travel, the throttle and raw outputs). So that those
// are checked against the device's ranges and written like the rest, the
// page asks the device for the definitions it lacks when it is shown.
class TARVO_EXPORT TarvoFblv50BackupRestoreView : public VelkorBackupView
{
    Q_OBJECT
public:
    explicit TarvoFblv50BackupRestoreView(TarvoFblv50App *device);
    ~TarvoFblv50BackupRestoreView() override;

    // The built-in presets' resources, in the order the list shows them.
    static QStringList builtInPresets(const TarvoFamily &family = TarvoFamily::tarvo());
    // Every id a built-in preset sets, ascending.
    QList<quint16> presetIds() const;
    // Of those, the ids the overview's start-up load leaves out.
    QList<quint16> extraIds() const;

protected:
    void showEvent(QShowEvent *event) override;
    // The family's parameter name (eepParameterName), or the id for one
    // without a name.
    QString settingName(quint16 id) const override;

private:
    Q_DISABLE_COPY(TarvoFblv50BackupRestoreView)
    // The device owns the page; a page handed out of the device window may
    // outlive it.
    QPointer<TarvoFblv50App> m_device;
    QList<quint16> m_presetIds;
    QList<quint16> m_extraIds;
};
