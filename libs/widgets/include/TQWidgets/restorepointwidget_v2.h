#pragma once

#include <TQWidgets/tqwidgets_global.h>

#include <TQCore/restorepoint.h>

#include <QWidget>

class RestorePointWidgetV2Private;

// The restore-point panel of the backup pages: a combo box of the points of
// one profile found in the storage directory, the selected point's
// description, and buttons to create, load, delete, export and import.
//
// Export and import are done here; creating, loading, deleting and saving
// an edited description are left to the owner through the signals, and the
// owner reloads the panel afterwards. An edited description is handed to
// the owner (restorePointUpdated) when the mouse leaves the panel, before
// the selection changes and when the panel is hidden.
//
// The list is rebuilt on the event loop after construction and after any
// run of setProfile, setUniqueIdentifier and setFirmwareVersion, once per
// run; reload() rebuilds it at once.
class TQWIDGETS_EXPORT RestorePointWidgetV2 : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(RestorePoint::Profile profile READ profile WRITE setProfile)
    Q_PROPERTY(QString uniqueIdentifier READ uniqueIdentifier WRITE setUniqueIdentifier)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion WRITE setFirmwareVersion)
public:
    explicit RestorePointWidgetV2(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RestorePointWidgetV2() override;

    RestorePoint::Profile profile() const;
    QString uniqueIdentifier() const;
    QString firmwareVersion() const;

signals:
    void loadRestorePointClicked(RestorePoint restorePoint);
    void deleteRestorePointClicked(RestorePoint &restorePoint);
    void createRestorePointClicked();
    void restorePointUpdated(RestorePoint &restorePoint);

public slots:
    void reload(bool resizeColumnsToContents);
    void reload();
    void setProfile(RestorePoint::Profile profile);
    void setUniqueIdentifier(QString uniqueIdentifier);
    void setFirmwareVersion(QString firmwareVersion);
    QString getDescription();
    void setDescription(QString desc);
    static QString defaultStoragePath();
    void changeStoragePath(QString path);

protected:
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // The file dialogs, one function each so that a test can answer them;
    // message boxes go through TQMessages. The open dialog starts in
    // directory, where the user's points are.
    virtual QString askSaveFileName(const QString &caption, const QString &filter);
    virtual QString askOpenFileName(const QString &caption, const QString &directory, const QString &filter);

private slots:
    void on_cb_restorePointList_currentIndexChanged(int index);
    void on_tedt_restorePointDescription_textChanged();
    void on_pb_createRestorePoint_clicked();
    void on_pb_loadRestorePoint_clicked();
    void on_pb_deleteRestorePoint_clicked();
    void on_pb_exportRestorePoint_clicked();
    void on_pb_importRestorePoint_clicked();

private:
    void scheduleReload();
    void reloadIfScheduled();
    void commitDescription();
    void showSelection();
    int selectedRow() const;
    QString storageDirectory() const;

    Q_DISABLE_COPY(RestorePointWidgetV2)
    RestorePointWidgetV2Private *d;
};
