#pragma once

#include <dvnetClient/dvnetclient_global.h>
#include <dvnetClient/dvnetdata.h>
#include <dvnetClient/dvnettypes.h>

#include <QByteArray>
#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QScopedPointer>
#include <QString>
#include <QWidget>

class QAction;
class QMenu;
class DVNetOnlineContentPrivate;

// The full browser of what the online service offers for one device:
// manuals and firmware with their kind, cache state, status, checksum,
// error, level, price and dates; the device's registration with the action
// to take it over; a warning while nobody is logged on; a refresh button; a
// context menu and a double-click action per entry; a local cache of
// common documents.
//
// Every service call goes through the named connection and blocks in a
// local event loop; meanwhile the table, the refresh button and the
// registration widget are locked and the wait cursor is shown, so no second
// action starts. While an entry is being made ("requested", "inProgress")
// one refresh is kept pending. A failed download, request, ownership or
// cache action is reported with its reason; texts from the service are
// shown as plain text.
class DVNETCLIENT_EXPORT DVNetOnlineContent : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(dvn::DeviceType deviceType READ deviceType WRITE setDeviceType)
    Q_PROPERTY(dvn::DataType dataTypes READ dataTypes WRITE setDataTypes)
    Q_PROPERTY(dvn::ContentType contentTypes READ contentTypes WRITE setContentTypes)
    Q_PROPERTY(Columns hiddenColumns READ hiddenColumns WRITE setHiddenColumns)
    Q_PROPERTY(bool hideConnectionWarning READ hideConnectionWarning WRITE setHideConnectionWarning)
    Q_PROPERTY(bool caching READ caching WRITE setCaching)
public:
    // The table's hideable columns; "Features" has no flag.
    enum Column {
        DataTypeColumn = 1,
        IDColumn = 2,
        ContentTypeColumn = 4,
        CacheStateColumn = 8,
        DescriptionColumn = 16,
        FilenameColumn = 32,
        StatusColumn = 64,
        ChecksumColumn = 128,
        ErrorColumn = 256,
        LevelColumn = 512,
        PriceColumn = 1024,
        CreatedColumn = 2048,
        ModifiedColumn = 4096
    };
    Q_DECLARE_FLAGS(Columns, Column)
    Q_FLAG(Columns)

    // What an entry's menu offers; the first action of an entry is the one
    // a double click runs.
    enum Action {
        OpenLocal,
        RemoveLocalData,
        DownloadAndOpen,
        Request,
        OpenRemote,
        ShowError
    };
    Q_ENUM(Action)

    // How long the list waits before it asks again while an entry is being
    // made.
    static constexpr int PendingEntryRefreshDelay = 10000;

    explicit DVNetOnlineContent(QWidget *parent = nullptr);
    ~DVNetOnlineContent() override;

    dvn::DeviceType deviceType() const;
    dvn::DataType dataTypes() const;
    dvn::ContentType contentTypes() const;
    Columns hiddenColumns() const;
    bool hideConnectionWarning() const;
    bool caching() const;
    QString connectionName() const;
    QString deviceUID() const;
    QString deviceSerial() const;
    // The folder of local copies, ending in "/OfflineContent/"; empty (no
    // copies are kept) while the application-data folder is unknown.
    QString cacheDirectory() const;
    // Whether a refresh is pending for an entry being made.
    bool isRefreshPending() const;

public slots:
    void attach();
    void setConnectionName(QString connectionName);
    void setDeviceUID(QString uid);
    void setDeviceSerial(QString serial);
    void setDeviceType(dvn::DeviceType type);
    void setDataTypes(dvn::DataType types);
    void setContentTypes(dvn::ContentType types);
    void setHiddenColumns(DVNetOnlineContent::Columns columns);
    void setHideConnectionWarning(bool hide);
    void setCaching(bool caching);

signals:
    void contentReady(DVNetDataDescriptor descriptor, QByteArray data);
    void cachedContentReady(DVNetDataDescriptor descriptor, QString filename);

protected slots:
    void authenticationChanged(bool isAuthenticated);
    void checkDeviceRegistration();
    void lockContentSection(bool lock);
    void refreshContent(bool resizeColumnsToContents = false);

protected:
    bool request(const DVNetData &entry);
    bool openRemote(const DVNetData &entry);
    bool openLocal(const DVNetData &entry);
    bool downloadAndOpen(DVNetData &entry);
    bool removeLocalData(DVNetData &entry);
    void showError(const DVNetDataDescriptor &entry);

    // The actions an entry's menu offers, in order; the first is the
    // default action. A document is downloaded into the cache only where a
    // copy can be kept (a folder that exists or can be made, and can be
    // written); elsewhere it is offered to be opened on the fly instead.
    QList<Action> actionsFor(const DVNetData &entry) const;
    // Shows the menu and answers the action chosen, or none.
    virtual QAction *execContextMenu(QMenu *menu, const QPoint &globalPosition);
    // Tells the user of an error; the text is shown as plain text.
    virtual void showCritical(const QString &title, const QString &text);

    void changeEvent(QEvent *event) override;

private slots:
    void on_btnRefreshContent_clicked();
    void on_dvnetDeviceRegistration_takeOwnership();
    void on_tblOnlineContent_customContextMenuRequested(const QPoint &position);
    void on_tblOnlineContent_doubleClicked(const QModelIndex &index);

private:
    Q_DISABLE_COPY(DVNetOnlineContent)
    // Counts the calls in progress and keeps the controls locked while one
    // is.
    void setBusy(bool busy);
    // The registration check and a refresh with column fitting; false when
    // the widget went away meanwhile.
    bool checkAndRefresh();
    DVNetData entryAt(const QModelIndex &index) const;
    QString actionText(Action action, const DVNetData &entry) const;
    // Runs an action with the controls locked and reports its failure.
    void runAction(Action action, DVNetData entry);
    void reportFailure(const QString &what, int outcome);

    QScopedPointer<DVNetOnlineContentPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DVNetOnlineContent::Columns)
