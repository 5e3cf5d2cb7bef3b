#pragma once

#include <dvnetClient/dvnetclient_global.h>
#include <dvnetClient/dvneterror.h>

#include <QDialog>
#include <QMetaObject>
#include <QScopedPointer>
#include <QString>
#include <QStringList>

namespace Ui {
class LogonDlg;
}

// The account dialog of one named connection to the online service: log in
// with a list of remembered user names, change the password of the signed-on
// account, create an account, read the operator's legal notice, log out.
//
// Every action looks the connection up by name and calls the service; the
// status frame follows the driver's authenticationChanged. The user names
// that logged in are remembered in the settings ("dvNetClient/<connection>/
// LogonDialog/Users", most recent first); a password is never stored.
//
// A password change sends the signed-on user's login with the new password,
// after checking the current password by signing on from a temporary copy
// of the connection; a wrong current password sends nothing.
//
// Texts that come from the service are shown as plain text. While a call
// waits the tabs and the logout button are locked, so no second action
// starts.
class DVNETCLIENT_EXPORT LogonDialog : public QDialog
{
    Q_OBJECT
public:
    // Minimum length of a new password, in characters as entered.
    static constexpr int MinimumPasswordLength = 8;
    // How long a successful login stays on screen before the dialog ends.
    static constexpr int AcceptDelay = 500;
    // Failed logins in a row after which "Recover Password" is offered.
    static constexpr int RecoveryOfferedAfter = 3;

    explicit LogonDialog(const QString &connectionName, QWidget *parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~LogonDialog() override;

    QString connectionName() const;
    // The remembered user names, most recently used first.
    QStringList rememberedUserNames() const;

    // The login holds an e-mail address somewhere (not anchored).
    static bool containsEmailAddress(const QString &login);

protected slots:
    void authenticationChanged(bool authenticated);
    // Message boxes with the dialog as parent, one OK button, the text as
    // plain text.
    virtual void showInformation(QString title, QString text);
    virtual void showWarning(QString title, QString text);
    virtual void showCritical(QString title, QString text);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnLogin_clicked();
    void on_btnLogout_clicked();
    void on_btnRecoverPassword_clicked();
    void on_btnChangePassword_clicked();
    void on_btnCreateAccount_clicked();
    void on_actionClear_entries_triggered();
    void on_cmbUsername_editTextChanged(const QString &text);
    void on_edtPassword_textChanged(const QString &text);

private:
    Q_DISABLE_COPY(LogonDialog)
    void showTermsLink();
    void login();
    void changePassword();
    void createAccount();
    QString settingsGroup() const;
    void loadUserNames();
    void saveUserNames();
    // Tells whether password is the current one of login by signing on from
    // a temporary copy of the connection, which leaves the connection's own
    // session as it is; error says why a check could not be made.
    bool isCurrentPassword(const QString &login, const QString &password, DVNetError *error);
    void lockControls(bool lock);
    void showVersions();
    void showAuthentication(bool authenticated);
    void postMessage(const char *slot, const QString &title, const QString &text);
    void showMessageBox(int icon, const QString &title, const QString &text);

    QScopedPointer<Ui::LogonDlg> ui;
    QString m_connectionName;
    QStringList m_userNames;
    int m_failedLogins = 0;
    QMetaObject::Connection m_authentication;
};
