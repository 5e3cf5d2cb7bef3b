#pragma once

#include <TQWidgets/tqwidgets_global.h>

#include <TQCore/restorepoint.h>
#include <TQCore/restorepointfolder.h>

#include <QWidget>

class RestorePointWidgetV2Private;

// The restore-point panel of the backup pages: a combo box of the points of
// one profile found in the storage directory, the selected point's
// description, and buttons to create, load, delete, export and import.
//
// Export and import are done here; creating, loading, deleting and saving
// an edited description are left to the owner through the signals, and the
// owner reloads the panel afterwards. The file work of either (a save, an
// import, a deletion) never holds up the window: it runs on the panel's own
// thread (runFileWork()), one piece after another and in order with the
// reads of the list, and its outcome is shown once it is known; work under
// way when the panel goes runs to its end, and its outcome goes nowhere. An edited description is handed to
// the owner (restorePointUpdated) when the mouse leaves the panel, before
// the selection changes and when the panel is hidden.
//
// The list is rebuilt on the event loop after construction and after any
// run of setProfile, setUniqueIdentifier and setFirmwareVersion, once per
// run, and only once the panel is shown: a panel no one sees reads no
// folder. reload() rebuilds it at once, shown or not.
//
// A reload never holds up the window: the folder is read on a worker
// thread (RestorePointFolder), which reads only new and changed files and
// hands the list what changed as it goes; isReloading() tells when it is
// done. A reload of the folder and profile the list already shows changes
// only the rows of what changed, and keeps the selection; a list of
// another folder or profile starts from the points known from the last
// read of that folder, and until the user picks a point its first row
// stays selected while it fills. The list keeps summaries of the points,
// without their entries: what the panel hands on to load, export or save a
// description is read from its file again and checked, and only while the
// file still holds the point the list shows; otherwise the user is told,
// nothing happens, and the list is read again.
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
    // Whether the last reload is still reading its folder, or file work
    // asked of the panel has not yet handed back its outcome.
    bool isReloading() const;

    // Runs work (a callable returning a copyable result) on the panel's own
    // thread, after the reads and the work asked before it, and then calls
    // done with its result on this thread, unless context or the panel has
    // gone by then. work must own everything it uses: it runs to its end
    // even when both have gone, so that a save in flight completes or fails
    // whole.
    template <typename Work, typename Done>
    void runFileWork(QObject *context, Work work, Done done)
    {
        fileWorker()->run(context, std::move(work), std::move(done));
    }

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
    void showEvent(QShowEvent *event) override;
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
    RestorePointFolder *fileWorker() const;
    void scheduleReload();
    void reloadIfScheduled();
    void importPoint(const QString &fileName);
    void addPoints(const QList<RestorePoint> &points);
    void removePoints(const QStringList &fileNames);
    void commitDescription();
    void showSelection();
    int selectedRow() const;
    QString storageDirectory() const;
    // The listed point whole, read again from its file; an invalid point
    // once the user has read text (%1 the file) under title, and the list
    // is read again.
    RestorePoint wholePoint(const RestorePoint &listed, const QString &title, const QString &text);

    Q_DISABLE_COPY(RestorePointWidgetV2)
    RestorePointWidgetV2Private *d;
};
