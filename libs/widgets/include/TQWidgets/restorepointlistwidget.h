#pragma once

#include <TQWidgets/tqwidgets_global.h>

#include <TQCore/restorepoint.h>

#include <QWidget>

class QMenu;
class RestorePointListWidgetPrivate;

// A table of the restore points in a storage directory, newest first, with
// a filter selector (this device, this firmware) and a context menu that
// loads, deletes, exports, imports and reloads. Unlike the panel it does
// all file work itself.
class TQWIDGETS_EXPORT RestorePointListWidget : public QWidget
{
    Q_OBJECT
public:
    enum Column {
        CreatedColumn = 1,
        ProfileColumn = 2,
        UniqueIdentifierColumn = 4,
        VersionColumn = 8,
        DescriptionColumn = 16
    };
    Q_DECLARE_FLAGS(Columns, Column)
    Q_FLAG(Columns)

private:
    Q_PROPERTY(RestorePoint::Profile profile READ profile WRITE setProfile)
    Q_PROPERTY(QString customStoragePath READ customStoragePath WRITE setCustomStoragePath)
    Q_PROPERTY(QString uniqueIdentifier READ uniqueIdentifier WRITE setUniqueIdentifier)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion WRITE setFirmwareVersion)
    Q_PROPERTY(Columns hiddenColumns READ hiddenColumns WRITE setHiddenColumns)

public:
    explicit RestorePointListWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RestorePointListWidget() override;

    RestorePoint::Profile profile() const;
    QString customStoragePath() const;
    QString uniqueIdentifier() const;
    QString firmwareVersion() const;
    Columns hiddenColumns() const;
    QString storagePath() const;

signals:
    void restorePointSelected(RestorePoint restorePoint);

public slots:
    void reload(bool resizeColumnsToContents);
    void reload();
    void setProfile(RestorePoint::Profile profile);
    void setCustomStoragePath(QString path);
    void setUniqueIdentifier(QString uniqueIdentifier);
    void setFirmwareVersion(QString firmwareVersion);
    void setHiddenColumns(RestorePointListWidget::Columns columns);
    static QString defaultStoragePath();

protected:
    // The menu for a right click at pos (viewport coordinates), owned by
    // the caller; and the file dialogs, one function each so that a test
    // can answer them. Message boxes and questions go through TQMessages.
    // The open dialog starts in directory, where the user's points are.
    QMenu *createContextMenu(const QPoint &pos);
    virtual void execContextMenu(QMenu *menu, const QPoint &globalPos);
    virtual QString askSaveFileName(const QString &caption, const QString &filter);
    virtual QString askOpenFileName(const QString &caption, const QString &directory, const QString &filter);

private slots:
    void on_tblRestorePoints_doubleClicked(const QModelIndex &index);
    void on_tblRestorePoints_customContextMenuRequested(const QPoint &pos);
    void on_cmbFilter_currentIndexChanged(int index);

private:
    void deletePoint(RestorePoint point);
    void exportPoint(const RestorePoint &point);
    void importPoint();
    int sourceRow(const QModelIndex &proxyIndex) const;

    Q_DISABLE_COPY(RestorePointListWidget)
    RestorePointListWidgetPrivate *d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RestorePointListWidget::Columns)
