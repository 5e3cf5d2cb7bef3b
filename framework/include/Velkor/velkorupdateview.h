#pragma once

#include <Velkor/velkorview.h>

#include <dvnetClient/dvnetclient.h>
#include <dvnetClient/dvnetdata.h>
#include <dvnetClient/dvnettypes.h>

#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>

class DVNetDriver;
class DVNetOnlineContentMinimized;
class QResizeEvent;
class QShowEvent;

namespace Ui {
class VelkorUpdateView;
}

// The firmware-update and account page every device class appends: the
// user signs on to the dorvane Network (or creates an account, recovers or
// changes the password, deletes the account), the embedded firmware panel
// shows what the service offers for the device, and firmware the panel
// delivers goes to the device's updateFirmware(). 2000 ms after the device
// reports 100 (done) or 999 (failed) the page disconnects the device.
//
// Each page has a connection of its own in the registry, so that an old
// device's page never removes the connection of a newer one.
//
// Settings (organisation "dorvane", application "VelkorM"), group
// "ACCOUNT": "default_name", the last login that signed on. The password
// that "Save password" keeps goes to the platform's credential store
// (VelkorCredentialStore), never into the settings; an old "default_pwd"
// found there is moved into the store and removed.
class VELKOR_EXPORT VelkorUpdateView : public VelkorView
{
    Q_OBJECT
public:
    // Pages of stkWdgt_dvnAccountOptions.
    enum Page {
        LoginPage = 0,
        RecoverPage = 1,
        ChangePasswordPage = 2,
        CreateAccountPage = 3,
        FirmwarePage = 4,
        AboutPage = 5,
        DeleteAccountPage = 6
    };
    Q_ENUM(Page)

    static constexpr int DisconnectDelay = 2000;
    // The service's error numbers the page tells apart.
    static constexpr int NotConnectedError = 99001;
    static constexpr int CreateMailFailedError = 10001;
    static constexpr int LoginTakenError = 10002;
    static constexpr int RecoverMailFailedError = 11001;
    static constexpr int WrongPasswordError = 12001;

    VelkorUpdateView(VelkorDevice *device, dvn::DeviceType type);
    // For device classes that keep the online device type as a number.
    VelkorUpdateView(VelkorDevice *device, int type);
    ~VelkorUpdateView() override;

    // The feature mask the page gave the panel: the one the device's
    // plugin gives for the online device type of the page, 0 for any other.
    uint featureMask() const;
    // Whether text holds something of the form of an e-mail address.
    static bool isEmailAddress(const QString &text);

    QString connectionName() const;
    DVNetOnlineContentMinimized *contentPanel() const;
    int currentPage() const;
    QList<int> pageHistory() const;

public slots:
    void resizeEvent(QResizeEvent *event) override;

protected slots:
    void initStack(int index);
    void initStack();
    void pushStack(int index);
    void popStack();
    void showStack();
    void dvnetOnlineContentReady(DVNetDataDescriptor descriptor, QByteArray data);
    void updateFirmwareUpdateProgress(int progress);
    void showCritical(QString title, QString text);
    void connectServer();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_authenticate_clicked();
    void on_recoverPassword_clicked();
    void on_createAccount_clicked();
    void on_changePassword_clicked();
    void on_pb_delete_account_confirm_clicked();
    void authenticationChanged(bool authenticated);

private:
    Q_DISABLE_COPY(VelkorUpdateView)
    void showTermsLink();
    void connectNavigation();
    void fillSavedLogin();
    void savePassword(const QString &login, const QString &password, bool keep);
    void disconnectDeviceLater();
    // Whether password signs login on, checked on a connection of its own so
    // that the page's session stays as it is.
    bool passwordIsCurrent(const QString &login, const QString &password);
    QString signedOnLogin() const;
    DVNetClient openClient();
    void queueMessage(QMessageBox::Icon icon, const QString &title, const QString &text);
    void disarmDelete();
    void showUser(bool authenticated);

    Ui::VelkorUpdateView *ui;
    QPointer<DVNetDriver> driver;
    QList<int> history;
    QString m_connectionName;
    bool deleteArmed = false;
    QString savedQuestion;
    QString savedButtonText;
    bool followingProgress = false;
    uint m_featureMask = 0;
};
