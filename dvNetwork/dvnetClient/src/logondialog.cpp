/*
 * Runs the dialog in which a user signs on or off, recovers or changes a password, or creates an
 * account over one named client connection. An action locks the controls, waits for its request,
 * unlocks them and, where it has a message label, reports the result in colour. The dialog may be
 * destroyed during the wait, so a QPointer is tested before its members are touched again. Actions
 * leave the display of the signed-on state to authenticationChanged(), which the driver's signal
 * calls. Names that signed on successfully are remembered in the settings for each connection.
 */
#include <dvnetClient/dvnetclient.h>
#include <dvnetClient/logondialog.h>

#include "ui_logondlg.h"

#include <TQWidgets/tqmessages.h>
#include <dvnetClient/dvnetoperator.h>

#include <QEvent>
#include <QShowEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace {

// Green reports success, orange a request that took effect although its mail could not be sent,
// red a failure or refused input.
const QString green = QStringLiteral("color: rgb(0, 170, 0);");
const QString orange = QStringLiteral("color: rgb(208, 112, 0);");
const QString red = QStringLiteral("color: rgb(170, 0, 0);");

const QString okIcon = QStringLiteral(":/dvnetClient/Resources/png/small/ok.png");
const QString errorIcon = QStringLiteral(":/dvnetClient/Resources/png/small/error.png");

// Error numbers of the service that the dialog words itself.
constexpr int accountMailFailed = 10001;
constexpr int loginTaken = 10002;
constexpr int recoveryMailFailed = 11001;
constexpr int wrongPassword = 12001;

const QString usersArray = QStringLiteral("Users");
const QString userNameKey = QStringLiteral("userName");

// The colour is set along with each text because a label keeps the style sheet of its previous
// message.
void showResult(QLabel *label, const QString &colour, const QString &text)
{
    label->setStyleSheet(colour);
    label->setText(text);
}

} // namespace

LogonDialog::LogonDialog(const QString &connectionName, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::LogonDlg)
    , m_connectionName(connectionName)
{
    // Besides building the form, setupUi() connects slots by name: on_btnLogin_clicked() is called
    // only as long as the form has an object btnLogin. Renaming either side breaks the link
    // without a compile error.
    ui->setupUi(this);
    showTermsLink();
    // Return in a field runs that field's action only, never a button.
    const auto buttons = findChildren<QPushButton *>();
    // Covers the buttons that exist at this point; one created later would need the same two
    // calls.
    for (QPushButton *button : buttons) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // This frame and the recovery button start hidden: eventFilter() toggles the frame on a double
    // click on the logo, and login() shows the button after repeated failures.
    ui->frmComVersion->hide();
    ui->btnRecoverPassword->hide();
    ui->lblDVNetLogo->installEventFilter(this);
    ui->cmbUsername->addAction(ui->actionClear_entries);

    const DVNetClient client = DVNetClient::client(m_connectionName, false);
    // The handle is kept so that the destructor can cut this connection itself.
    m_authentication = connect(client.driver(), &DVNetDriver::authenticationChanged, this,
                               &LogonDialog::authenticationChanged);
    connect(ui->edtPassword, &QLineEdit::returnPressed, this, &LogonDialog::login);
    connect(ui->edtChangePasswordNewRepeat, &QLineEdit::returnPressed, this, &LogonDialog::changePassword);
    connect(ui->edtCreateAccountPasswordRepeat, &QLineEdit::returnPressed, this, &LogonDialog::createAccount);
}

LogonDialog::~LogonDialog()
{
    // QObject's own destructor would drop the connection only after this class's members are gone;
    // cutting it first keeps a late signal from reaching the form.
    disconnect(m_authentication);
}

QString LogonDialog::connectionName() const
{
    return m_connectionName;
}

QStringList LogonDialog::rememberedUserNames() const
{
    return m_userNames;
}

bool LogonDialog::containsEmailAddress(const QString &login)
{
    static const QRegularExpression address(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return address.match(login).hasMatch();
}

void LogonDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // Connecting and filling in the fields belong to a show by the program only.
    if (event->spontaneous())
        return;
    QPointer<LogonDialog> self(this);
    DVNetClient client = DVNetClient::client(m_connectionName, false);

    loadUserNames();
    // The connection's own user name comes first; without one, the latest successful login is
    // offered, which login() keeps at the head of the list.
    QString preselected = client.userName();
    if (preselected.isEmpty() && !m_userNames.isEmpty())
        preselected = m_userNames.first();
    ui->cmbUsername->setEditText(preselected);
    if (ui->cmbUsername->currentText().isEmpty())
        ui->cmbUsername->setFocus();
    else
        ui->edtPassword->setFocus();

    lockControls(true);
    // open() is called only if the connection is not open yet. The dialog may be gone when it
    // returns, hence the test of self before the next use of a member.
    const bool open = client.isOpen() || client.open();
    if (!self)
        return;
    lockControls(false);
    if (open) {
        // A connection can be open and still carry an error; it is posted ahead of the server's
        // message and so appears first.
        const DVNetError error = client.lastError();
        if (error.isValid())
            postMessage("showCritical", tr("Error Message"), error.text());
        const QString message = client.serverMessage();
        if (!client.isAuthenticated() && !message.isEmpty())
            postMessage("showInformation", tr("Server Message"), message);
    } else {
        postMessage("showCritical", tr("Connection Error"),
                    tr("Sorry,\n\nbut you are not connected to the dorvane Network.\nPlease try again later."));
    }
    // Comes after the attempt to connect, so the server's version is read from the connection as
    // it now stands. The call after it sets the tabs and the focus even if the driver sent no
    // signal.
    showVersions();
    authenticationChanged(client.isAuthenticated());
}

void LogonDialog::showVersions()
{
    const DVNetClient client = DVNetClient::client(m_connectionName, false);
    ui->lblClientVersion->setText(client.version());
    ui->lblDriverVersion->setText(client.driver()->versionString());
    ui->lblServerVersion->setText(client.serverVersion());
}

// Only displays the state. It is kept apart from authenticationChanged() so that changeEvent() can
// refresh the labels without clearing messages or moving the focus.
void LogonDialog::showAuthentication(bool authenticated)
{
    const DVNetClient client = DVNetClient::client(m_connectionName, false);
    ui->lblLoginStatusIcon->setPixmap(QPixmap(authenticated ? okIcon : errorIcon));
    ui->lblLoginStatus->setText(authenticated ? tr("User logged in") : tr("User logged out"));
    if (authenticated)
        ui->lblCurrentUserName->setText(client.userName());
    else
        ui->lblCurrentUserName->clear();
    ui->btnLogout->setEnabled(authenticated);
    // setTabEnabled() takes a position, so each page is looked up and may be moved in the form.
    // Signed on, the password page is open; signed off, the login and account pages are.
    QTabWidget *tabs = ui->tabWidget;
    tabs->setTabEnabled(tabs->indexOf(ui->tabChangePassword), authenticated);
    tabs->setTabEnabled(tabs->indexOf(ui->tabLogin), !authenticated);
    tabs->setTabEnabled(tabs->indexOf(ui->tabCreateAccount), !authenticated);
}

// Clears all three messages, so an action has to show its result after its request has returned: a
// text set earlier would be wiped by a signal that arrives during the request.
void LogonDialog::authenticationChanged(bool authenticated)
{
    showAuthentication(authenticated);
    // The focus moves only while this is the active window, and goes to the first field still to
    // be filled.
    if (!authenticated && ui->tabLogin->isActiveWindow()) {
        if (ui->cmbUsername->currentText().isEmpty())
            ui->cmbUsername->setFocus();
        else
            ui->edtPassword->setFocus();
    }
    ui->lblLoginMessage->clear();
    ui->lblChangePasswordMessage->clear();
    ui->lblCreateAccountMessage->clear();
}

// A plain switch without a count: locks must not be nested, as the first unlock enables everything
// again.
void LogonDialog::lockControls(bool lock)
{
    ui->tabWidget->setEnabled(!lock);
    ui->frmLoginStatus->setEnabled(!lock);
    if (lock)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void LogonDialog::on_btnLogin_clicked()
{
    login();
}

void LogonDialog::login()
{
    ui->lblLoginMessage->clear();
    const QString name = ui->cmbUsername->currentText();
    const QString password = ui->edtPassword->text();
    DVNetClient client = DVNetClient::client(m_connectionName, false);

    QPointer<LogonDialog> self(this);
    lockControls(true);
    const bool signedOn = client.authenticate(name, password);
    if (!self)
        return;
    lockControls(false);
    if (signedOn) {
        m_failedLogins = 0;
        // Moves the name to the front without repeating it: "bob, ann" becomes "ann, bob" after
        // ann signs on. loadUserNames() relies on this order to offer the latest name.
        m_userNames.removeAll(name);
        m_userNames.prepend(name);
        saveUserNames();
        // The delay leaves the signed-on state on screen for a moment. With the dialog as context
        // object, the timer does nothing if the dialog is destroyed first.
        QTimer::singleShot(AcceptDelay, this, &QDialog::accept);
        return;
    }
    // A refusal leaves no error; a service that cannot be reached says why.
    QString text = tr("Authentication failed! Wrong password or user not activated.");
    const DVNetError error = client.lastError();
    if (error.isValid())
        text += QLatin1Char('\n') + error.text();
    showResult(ui->lblLoginMessage, red, text);
    // With the old text selected, the next key typed replaces the refused password.
    ui->edtPassword->selectAll();
    ui->edtPassword->setFocus();
    ++m_failedLogins;
    // Equality is enough: the count rises by one at a time, and the button stays visible on
    // further failures. Editing the user name hides it and starts the count again.
    if (m_failedLogins == RecoveryOfferedAfter)
        ui->btnRecoverPassword->show();
}

// Sets no status itself: the labels and tabs change when the driver signals the new state.
void LogonDialog::on_btnLogout_clicked()
{
    DVNetClient client = DVNetClient::client(m_connectionName, false);
    QPointer<LogonDialog> self(this);
    lockControls(true);
    client.signOff();
    if (self)
        lockControls(false);
}

void LogonDialog::on_btnRecoverPassword_clicked()
{
    ui->lblLoginMessage->clear();
    const QString name = ui->cmbUsername->currentText();
    DVNetClient client = DVNetClient::client(m_connectionName, false);

    QPointer<LogonDialog> self(this);
    lockControls(true);
    const bool started = client.recoverPassword(name);
    if (!self)
        return;
    lockControls(false);
    // recoveryMailFailed arrives with started false, yet the recovery itself has begun; that is
    // why it is shown in orange and not as a failure.
    const DVNetError error = client.lastError();
    if (started) {
        showResult(ui->lblLoginMessage, green, tr("Password Recovery started. Please check your mails."));
    } else if (error.number() == recoveryMailFailed) {
        showResult(ui->lblLoginMessage, orange,
                   tr("Password Recovery started, but sending mail failed. Please contact support."));
    } else {
        showResult(ui->lblLoginMessage, red,
                   tr("Password Recovery failed (%1). Please contact support.").arg(error.number()));
    }
}

void LogonDialog::on_btnChangePassword_clicked()
{
    changePassword();
}

void LogonDialog::changePassword()
{
    const QString current = ui->edtChangePasswordCurrent->text();
    QString newPassword = ui->edtChangePasswordNew->text();
    const QString repeated = ui->edtChangePasswordNewRepeat->text();
    QLabel *message = ui->lblChangePasswordMessage;
    message->clear();
    // The checks that need no request come first, so a typing mistake is reported without locking
    // the dialog or contacting the service.
    if (newPassword != repeated) {
        showResult(message, red, tr("The passwords don't match."));
        ui->edtChangePasswordNewRepeat->selectAll();
        ui->edtChangePasswordNewRepeat->setFocus();
        return;
    }
    // Exactly MinimumPasswordLength characters are enough. Both entries are known to be equal
    // here, so testing one covers the other.
    if (newPassword.size() < MinimumPasswordLength) {
        showResult(message, red, tr("Your password is too short."));
        return;
    }
    DVNetClient client = DVNetClient::client(m_connectionName, false);
    // The request names the account by its login: the signed-on user's,
    // never a text typed into the dialog.
    const QString login = client.isAuthenticated() ? client.driver()->currentUser().userName() : QString();
    if (login.isEmpty()) {
        showResult(message, red, tr("You are not logged in."));
        return;
    }

    QPointer<LogonDialog> self(this);
    lockControls(true);
    DVNetError checkError;
    // The change request below is given only the login and the new password, so the current one is
    // tested here first. checkError separates the two failures: if it is valid the check could not
    // be made, otherwise the password was refused.
    const bool isCurrent = isCurrentPassword(login, current, &checkError);
    if (!self)
        return;
    if (!isCurrent) {
        // One lock spans the check and the change, so each way out after the lock has to release
        // it, except where the dialog no longer exists.
        lockControls(false);
        if (checkError.isValid())
            showResult(message, red, tr("Your current password could not be checked (%1).").arg(checkError.text()));
        else
            showResult(message, red, tr("Your current password is not correct."));
        return;
    }
    const bool changed = client.changePasswordForUser(login, newPassword);
    if (!self)
        return;
    lockControls(false);
    const DVNetError error = client.lastError();
    if (changed) {
        ui->edtChangePasswordCurrent->clear();
        ui->edtChangePasswordNew->clear();
        ui->edtChangePasswordNewRepeat->clear();
        showResult(message, green, tr("Password changed successfully."));
    } else if (error.number() == wrongPassword) {
        showResult(message, red, tr("Your current password is not correct."));
    } else {
        showResult(message, red, tr("Changing Password failed (%1). Please contact support.").arg(error.number()));
    }
}

// Signs on with the given password over a temporary clone of the connection and signs off again if
// that worked. The error pointer must not be null; it is written only when the result is false.
bool LogonDialog::isCurrentPassword(const QString &login, const QString &password, DVNetError *error)
{
    // A connection of its own: a wrong password must not end the session of
    // the dialog's connection. Only locals are used, so this is safe to run
    // on even when the dialog goes away while it waits.
    const QString base = m_connectionName + QStringLiteral("_logon_check");
    // Finds a free name: for a connection "main" it tries "main_logon_check", then
    // "main_logon_check2", "main_logon_check3" and so on, so a check already under way keeps its
    // connection.
    QString checkName = base;
    for (int n = 2; DVNetClient::contains(checkName); ++n)
        checkName = base + QString::number(n);
    // The last use of a member: from open() on the dialog may be gone, so nothing below may read
    // m_connectionName.
    DVNetClient check = DVNetClient::cloneClient(DVNetClient::client(m_connectionName, false), checkName);
    bool current = false;
    if (check.open()) {
        current = check.authenticate(login, password);
        if (current)
            check.signOff();
    }
    // Has to be read before the client is let go below.
    if (!current)
        *error = check.lastError();
    // Drops this handle on the connection before its name is removed, so the function does not
    // hold on to what it is removing.
    check = DVNetClient();
    DVNetClient::removeclient(checkName);
    return current;
}

void LogonDialog::on_btnCreateAccount_clicked()
{
    createAccount();
}

void LogonDialog::createAccount()
{
    const QString login = ui->edtCreateAccountLogin->text();
    const QString password = ui->edtCreateAccountPassword->text();
    const QString repeated = ui->edtCreateAccountPasswordRepeat->text();
    QLabel *message = ui->lblCreateAccountMessage;
    message->clear();
    // Activation goes by mail, so the login itself has to contain an address.
    if (!containsEmailAddress(login)) {
        showResult(message, red, tr("Please enter a valid eMail address as Login."));
        return;
    }
    if (password != repeated) {
        showResult(message, red, tr("The passwords don't match."));
        ui->edtCreateAccountPasswordRepeat->selectAll();
        ui->edtCreateAccountPasswordRepeat->setFocus();
        return;
    }
    if (password.size() < MinimumPasswordLength) {
        showResult(message, red, tr("Your password is too short."));
        return;
    }

    DVNetClient client = DVNetClient::client(m_connectionName, false);
    QPointer<LogonDialog> self(this);
    lockControls(true);
    const bool created = client.createAccount(login, password);
    if (!self)
        return;
    lockControls(false);
    // As with recovery, a failed mail is not a failed request: accountMailFailed means the account
    // exists, so it is shown in orange. Success does not sign the user on; the account must be
    // activated first.
    const DVNetError error = client.lastError();
    if (created)
        showResult(message, green, tr("Account created. Please check your mails to activate!"));
    else if (error.number() == accountMailFailed)
        showResult(message, orange, tr("Account created, but sending mail failed. Please contact support."));
    else if (error.number() == loginTaken)
        showResult(message, red, tr("This login is already in use."));
    else
        showResult(message, red, tr("Account creation failed (%1). Please contact support.").arg(error.number()));
}

// Saving the empty list wipes the stored names, and loading it again brings the combo box into
// line with the settings.
void LogonDialog::on_actionClear_entries_triggered()
{
    m_userNames.clear();
    saveUserNames();
    loadUserNames();
}

// Failures are counted for one name: without the reset, wrong passwords for one account would lead
// to a recovery offer for another. The slot can also run when showEvent() fills in the field.
void LogonDialog::on_cmbUsername_editTextChanged(const QString &)
{
    m_failedLogins = 0;
    ui->lblLoginMessage->clear();
    ui->btnRecoverPassword->hide();
}

void LogonDialog::on_edtPassword_textChanged(const QString &)
{
    ui->lblLoginMessage->clear();
}

// Slashes nest groups in QSettings: a connection "main" uses "dvNetClient/main/LogonDialog", so
// each connection remembers its own names.
QString LogonDialog::settingsGroup() const
{
    return QStringLiteral("dvNetClient/") + m_connectionName + QStringLiteral("/LogonDialog");
}

void LogonDialog::loadUserNames()
{
    m_userNames.clear();
    QSettings settings;
    settings.beginGroup(settingsGroup());
    settings.beginGroup(usersArray);
    // The array's entries are read as they exist, numbered 1 to its size:
    // a damaged size never makes the dialog walk through millions of
    // missing entries. Empty names and repeats are left out.
    const int size = settings.value(QStringLiteral("size")).toInt();
    QList<int> numbers;
    const QStringList groups = settings.childGroups();
    for (const QString &group : groups) {
        bool isNumber = false;
        const int number = group.toInt(&isNumber);
        // With a size of 3 and the groups "1", "2", "7" and "x", only 1 and 2 are taken. A missing
        // or unreadable size counts as 0 and gives an empty list.
        if (isNumber && number >= 1 && number <= size)
            numbers << number;
    }
    // Group names are texts, among which "10" can come before "2"; sorting them as numbers
    // restores the saved order, latest login first.
    std::sort(numbers.begin(), numbers.end());
    for (int number : qAsConst(numbers)) {
        const QVariant value = settings.value(QString::number(number) + QLatin1Char('/') + userNameKey);
        // A value that is not a string is treated like an empty name and skipped.
        const QString name = value.type() == QVariant::String ? value.toString() : QString();
        if (!name.isEmpty() && !m_userNames.contains(name))
            m_userNames << name;
    }
    settings.endGroup();
    settings.endGroup();

    // Refilling changes the box's text; without the blocker on_cmbUsername_editTextChanged() would
    // run and reset the count of failures and the message.
    const QSignalBlocker blocker(ui->cmbUsername);
    ui->cmbUsername->clear();
    ui->cmbUsername->addItems(m_userNames);
}

void LogonDialog::saveUserNames()
{
    QSettings settings;
    settings.beginGroup(settingsGroup());
    // Removes the old array first: when the list shrinks from 3 names to 1, entries 2 and 3 would
    // otherwise stay in the settings.
    settings.remove(usersArray);
    settings.beginWriteArray(usersArray, m_userNames.size());
    for (int i = 0; i < m_userNames.size(); ++i) {
        // The index counts from 0 but the stored groups count from 1, so the first name lands in
        // "Users/1/userName", where loadUserNames() looks for it.
        settings.setArrayIndex(i);
        settings.setValue(userNameKey, m_userNames.at(i));
    }
    settings.endArray();
    settings.endGroup();
}

// The slot is looked up by its name at run time, so a misspelt or renamed one fails only when the
// message is due. It has to take two QStrings, the title and the text.
void LogonDialog::postMessage(const char *slot, const QString &title, const QString &text)
{
    // The boxes appear once the dialog is on screen, in the order posted.
    QMetaObject::invokeMethod(this, slot, Qt::QueuedConnection, Q_ARG(QString, title), Q_ARG(QString, text));
}

void LogonDialog::showMessageBox(int icon, const QString &title, const QString &text)
{
    // The dialog may be destroyed while the box waits; the box goes with it.
    TQMessages::show(this, QMessageBox::Icon(icon), title, text);
}

void LogonDialog::showInformation(QString title, QString text)
{
    showMessageBox(QMessageBox::Information, title, text);
}

void LogonDialog::showWarning(QString title, QString text)
{
    showMessageBox(QMessageBox::Warning, title, text);
}

void LogonDialog::showCritical(QString title, QString text)
{
    showMessageBox(QMessageBox::Critical, title, text);
}

bool LogonDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lblDVNetLogo && event->type() == QEvent::MouseButtonDblClick) {
        ui->frmComVersion->setVisible(!ui->frmComVersion->isVisible());
        // Returning true ends the handling of the double click; other events go on to QDialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Expects the label to hold the plain text that setupUi() or retranslateUi() puts there. Run twice
// in a row, it would escape its own markup and show it as text.
void LogonDialog::showTermsLink()
{
    // The form holds the link's translated text; the address is the
    // operator's.
    ui->label_3->setText(DVNetOperator::termsLink(ui->label_3->text()));
}

void LogonDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts come back in the new language; the state, the
        // versions and the messages on screen stay.
        const QString login = ui->lblLoginMessage->text();
        const QString change = ui->lblChangePasswordMessage->text();
        const QString create = ui->lblCreateAccountMessage->text();
        // Overwrites the form's texts, so the messages are saved before it, and the terms link,
        // which it turns back into plain text, is built again after it.
        ui->retranslateUi(this);
        showTermsLink();
        ui->lblLoginMessage->setText(login);
        ui->lblChangePasswordMessage->setText(change);
        ui->lblCreateAccountMessage->setText(create);
        showVersions();
        // authenticationChanged() would not do here: it clears the messages just put back and may
        // move the focus.
        showAuthentication(DVNetClient::client(m_connectionName, false).isAuthenticated());
    }
    QDialog::changeEvent(event);
}
