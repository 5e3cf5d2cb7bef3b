#pragma once

#include <dvnetClient/dvnetclient_global.h>
#include <dvnetClient/dvnetdata.h>
#include <dvnetClient/dvnettypes.h>

#include <QByteArray>
#include <QScopedPointer>
#include <QString>
#include <QWidget>

class QAbstractButton;
class DVNetOnlineContentMinimizedPrivate;

// The compact firmware panel of one connected device: where the device
// stands with the online service, the firmware offered for it (filtered by
// the chosen features), ordering an entry, downloading an entry that is done
// and handing it to the host through contentReady, and then the flashing
// progress the host reports back.
//
// Every service call goes through the named connection and blocks in a
// local event loop; the panel disables its list and shows the wait cursor
// meanwhile.
//
// Firmware is handed over only when it is sound as far as the panel can
// tell: the entry the user confirmed is looked up again by its kind and id
// (a refresh may have moved or dropped it) and must still be done, the
// download must not be empty and must match the entry's checksum when the
// service gives one. Otherwise nothing is emitted and the status line says
// why. A host that refuses the bytes reports it through
// showFirmwareRejected().
class DVNETCLIENT_EXPORT DVNetOnlineContentMinimized : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(dvn::DeviceType deviceType READ deviceType WRITE setDeviceType)
    Q_PROPERTY(dvn::DataType dataTypes READ dataTypes WRITE setDataTypes)
    Q_PROPERTY(dvn::ContentType contentTypes READ contentTypes WRITE setContentTypes)
    Q_PROPERTY(bool hideConnectionWarning READ hideConnectionWarning WRITE setHideConnectionWarning)
    Q_PROPERTY(bool caching READ caching WRITE setCaching)
public:
    // Pages of the stacked widget, in the form's order.
    enum Page {
        RegisterDevicePage = 0,
        StartUpdatePage = 1,
        ContentPage = 2,
        MoveRegistrationPage = 3,
        WaitRegistrationPage = 4,
        ErrorPage = 5
    };
    Q_ENUM(Page)

    // How long an entry that is being made waits before the list is asked
    // again, and how long after a registration action.
    static constexpr int PendingEntryRefreshDelay = 2000;
    static constexpr int RegistrationRefreshDelay = 1000;

    explicit DVNetOnlineContentMinimized(QWidget *parent = nullptr);
    ~DVNetOnlineContentMinimized() override;

    dvn::DeviceType deviceType() const;
    dvn::DataType dataTypes() const;
    dvn::ContentType contentTypes() const;
    bool hideConnectionWarning() const;
    bool caching() const;
    QString connectionName() const;
    QString deviceUID() const;
    QString deviceSerial() const;
    QString deviceVersion() const;
    uint deviceFeatures() const;
    // The folder of local copies, ending in "/OfflineContent/"; empty (no
    // copies are kept) while the application-data folder is unknown.
    QString cacheDirectory() const;
    bool featureMode() const;
    Page currentPage() const;

    // The host tells the panel that the log-on state changed; the argument
    // is not used.
    void authenticationChanged(bool authenticated);

public slots:
    void setDeviceType(dvn::DeviceType type);
    void setDataTypes(dvn::DataType types);
    void setContentTypes(dvn::ContentType types);
    void setHideConnectionWarning(bool hide);
    void setCaching(bool caching);
    void setConnectionName(const QString &name);
    void setDeviceUID(const QString &uid);
    void setDeviceSerial(const QString &serial);
    void setDeviceVersion(const QString &version);
    void setDeviceFeatures(uint features);
    void showFeatures(uint mask);
    // 0 start, 1 to 99 running, 100 finished, above 100 failed.
    void showFirmwareUpdateProgress(int progress);
    void hideFirmwareUpdateProgress();
    // The host did not flash what contentReady delivered: the list and the
    // button become usable again and the status line shows reason.
    void showFirmwareRejected(const QString &reason);

signals:
    void contentReady(DVNetDataDescriptor descriptor, QByteArray data);
    void cachedContentReady(DVNetDataDescriptor descriptor, QString filename);

protected slots:
    void checkDeviceRegistration();
    void lockContentSection(bool lock);
    void refreshContent(bool resizeColumnsToContents = false);

protected:
    bool request(const DVNetData &entry);
    bool openRemote(const DVNetData &entry);
    bool openLocal(const DVNetData &entry);
    bool downloadAndOpen(DVNetData &entry);
    bool removeLocalData(DVNetData &entry);

    void changeEvent(QEvent *event) override;

private slots:
    void on_pb_cancel_update_clicked();
    void on_pb_start_update_clicked();
    void on_pb_registerDevice_clicked();
    void on_pb_moveDevice_clicked();
    void on_pb_flashToDevice_clicked();
    void on_cb_onlineContent_currentIndexChanged(int row);
    void on_btngpr_features_buttonClicked(QAbstractButton *button);

private:
    Q_DISABLE_COPY(DVNetOnlineContentMinimized)
    void prepareContentPage();
    void registrationAction(bool takeOwnership);
    DVNetData entryAtRow(int row) const;

    QScopedPointer<DVNetOnlineContentMinimizedPrivate> d;
    bool m_featureMode = false;
    int m_rememberedRow = 0;
};
