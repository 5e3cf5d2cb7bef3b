#pragma once

#include <Velkor/velkorview.h>

#include <TQCore/restorepoint.h>

#include <QList>
#include <QMap>
#include <QSet>

class QResizeEvent;
class QTimer;
class TQDataPreset;

namespace Ui {
class VelkorBackupView;
}

// The shared page for heli presets, restore points and the factory reset.
// Each plugin derives its own page, sets the restore-point profile, adds its
// built-in presets, lists the three steps in menuLayers and wires the
// device's valueChanged(quint16, qint32) and storagePathChanged(QString) to
// the page.
//
// Writing a preset or a restore point: the values are checked against the
// device's parameter image first (unknown ids and values out of range are
// skipped, and the user is told how many); then only the ids of the map
// being written count, and only a report of the value that was sent
// confirms it. A value the device refused (its writeRefused, which the page
// connects itself) or reported back with another value is one the device
// kept: the write then ends with a warning that names these settings. A
// write that is not confirmed in time, or whose request fails (the device's
// writeFailed, also connected by the page), ends with a warning too. Every
// such end emits writeAbandoned() and enables the page again.
//
// The factory reset takes two presses; the second sends the reset and waits
// in a "reset pending" state for the device's acknowledgement
// (0xFFFF, 0x12345678), which never counts as a confirmation. By default
// the page goes back to the overview as soon as the reset is sent. A page
// whose device answers every reset, with that acknowledgement or with
// resetRefused(), may wait for the answer instead (setWaitForResetAnswer):
// it goes back to the overview once the reset is done, and stays, telling
// the user, when the device refused it.
//
// A restore point created, a changed description saved and a point deleted
// are written, synced or removed on the panel's own thread
// (RestorePointWidgetV2::runFileWork), never on the window's; the panel is
// reloaded, and a failed save told, once the file work is done. A
// description longer than a point holds is refused, and said so, before
// anything is written.
class VELKOR_EXPORT VelkorBackupView : public VelkorView
{
    Q_OBJECT
public:
    // How long a write may go without a confirmation before it is given up.
    static constexpr int DefaultWriteTimeout = 5000;

    explicit VelkorBackupView(VelkorDevice *device);
    ~VelkorBackupView() override;

    void addPreset(TQDataPreset *preset);
    QString presetsTitle() const;
    QString backupTitle() const;
    QString resetTitle() const;
    void setProfile(RestorePoint::Profile profile);
    void setProfile(int profile);

    QString storagePath() const;
    bool isResetArmed() const;
    bool isResetPending() const;
    bool isWriting() const;
    void setWriteTimeout(int msec);
    int writeTimeout() const;
    void setWaitForResetAnswer(bool wait);
    bool waitsForResetAnswer() const;

    using VelkorView::update;

signals:
    void loadingValueChanged(int value);
    void showLoadingScreen(int count);
    // A write ended before the device confirmed every value: a loading
    // screen shown for it must end too.
    void writeAbandoned();

public slots:
    void init() override;
    void resizeEvent(QResizeEvent *event) override;
    void update(const QVariant &data) override;
    void nextStep() override;
    void previousStep() override;
    void valueChanged(ushort id, int value) override;
    void changeStoragePath(const QString &path);
    // Ends a running write with a warning; connected to the device's
    // writeFailed.
    void writeFailed(const QString &message);
    // The device kept its own value of id; connected to the device's
    // writeRefused. A refusal of VelkorProtocol::ResetAckId is a refused
    // reset.
    void writeRefused(quint16 id);
    // The device did not perform the reset this page sent: the pending
    // reset ends with a warning, and the page stays where it is.
    void resetRefused();

protected:
    // How the warnings name a setting: a family with parameter names gives
    // the name; the base gives the id.
    virtual QString settingName(quint16 id) const;

private slots:
    void on_stkWdgt_backupRestore_currentChanged(int index);
    void on_cb_heliPresets_currentIndexChanged(int index);
    void on_pb_loadPreset_clicked();
    void on_pb_resetDevice_clicked();
    void createRestorePoint();
    void loadRestorePoint(RestorePoint restorePoint);
    void deleteRestorePoint(RestorePoint &restorePoint);
    void changeRestorePoint(RestorePoint &restorePoint);
    void writeTimedOut();

private:
    enum class WriteKind { None, Preset, RestorePoint };

    TQDataPreset *presetByName(const QString &name) const;
    QString directory();
    // Writes point into dir off the window's thread, then reloads the panel;
    // a failure is told under failureTitle.
    void savePoint(const RestorePoint &point, const QString &dir, const QString &failureTitle);
    QMap<quint16, qint32> checkedValues(const QMap<quint16, qint32> &values, int &skipped) const;
    bool startWrite(WriteKind kind, const QMap<quint16, qint32> &values);
    void setWriteControlsEnabled(bool enabled);
    void endWrite();
    void abandonWrite(const QString &text);
    // One value of the write was answered; ends the write when it was the
    // last one.
    void valueSettled();
    QString keptSettings() const;
    void disarmReset();

    Ui::VelkorBackupView *ui;
    QList<TQDataPreset *> m_presets;
    VelkorDevice *m_device;
    WriteKind m_writeKind = WriteKind::None;
    int m_expected = 0;
    int m_confirmed = 0;
    QSet<quint16> m_pending;
    // The values being written, and the ids whose value the device kept.
    QMap<quint16, qint32> m_sent;
    QList<quint16> m_kept;
    bool m_resetArmed = false;
    bool m_resetPending = false;
    bool m_waitForResetAnswer = false;
    QString m_storagePath;
    QTimer *m_writeTimer;
};
