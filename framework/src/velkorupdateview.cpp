/*
 * Runs the account and firmware page of a device: sign-on, account creation, password recovery and
 * change, account deletion, and the handing over of downloaded firmware. Each page works on a
 * network connection of its own, looked up by name whenever it is needed. A history list decides
 * which stack page is shown. Calls to the service and message boxes can outlast the page, so the
 * slots watch it through a guarded pointer. Downloads from the content panel are checked before
 * they go to the device, whose progress is passed back to the panel until the update ends.
 */
#include <Velkor/velkorcredentialstore.h>
#include <Velkor/velkordevice.h>
#include <Velkor/velkorplugin.h>
#include <Velkor/velkorproperties.h>
#include <Velkor/velkorupdateview.h>
#include <Velkor/velkorviewmodel.h>

#include "ui_velkorupdateview.h"

#include <TQCom/pelupdate.h>
#include <TQCore/cortexserial.h>

#include <dvnetClient/dvnetclient.h>
#include <dvnetClient/dvnetdriver.h>
#include <dvnetClient/dvnetflashrefusal.h>
#include <dvnetClient/dvnetonlinecontentminimized.h>
#include <dvnetClient/dvnetoperator.h>

#include <QApplication>
#include <QAtomicInt>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSettings>
#include <QShowEvent>
#include <QTimer>

namespace {

const QString accountGroup = QStringLiteral("ACCOUNT");
const QString defaultNameKey = QStringLiteral("default_name");
// Where older versions kept the saved password in the clear.
const QString legacyPasswordKey = QStringLiteral("default_pwd");

// Counted with QString::size(): 7 is refused, 8 passes. It applies to new and changed passwords,
// not to signing on.
constexpr int minimumPasswordLength = 8;

// Every page gets a connection name of its own.
QString newConnectionName()
{
    static QAtomicInt counter;
    // The counter gives back its old value, hence the + 1: the first page's name ends in _page1,
    // the next one's in _page2.
    return QStringLiteral("%1_page%2")
        .arg(QString::fromLatin1(DVNetClient::defaultConnection))
        .arg(counter.fetchAndAddRelaxed(1) + 1);
}
} // namespace

// The connection is registered here but not opened; showEvent(), connectServer() or openClient()
// does that later. The panel gets its connection name and device type before any signal is wired.
VelkorUpdateView::VelkorUpdateView(VelkorDevice *device, dvn::DeviceType type)
    : VelkorView(device)
    , ui(new Ui::VelkorUpdateView)
    , m_connectionName(newConnectionName())
{
    ui->setupUi(this);
    showTermsLink();
    // Qt takes the filter off the application by itself when this object is destroyed.
    qApp->installEventFilter(this);

    // The page's connection exists before the panel is pointed at it, so
    // the panel never asks another page's connection.
    DVNetClient client = DVNetClient::addClient(
        DVNetClient::lastDriverType(QStringLiteral("DVNMWDriver"), QString::fromLatin1(DVNetClient::defaultConnection)),
        m_connectionName);
    client.setHostName(DVNetClient::serviceHost() + QLatin1Char('/'));
    // Kept so that the destructor can tell whether the connection under this name is still the one
    // made here.
    driver = client.driver();

    DVNetOnlineContentMinimized *panel = ui->dvnetOnlineContentminimized;
    panel->setConnectionName(m_connectionName);
    panel->setDeviceType(type);
    // The family's plugin says what the service offers for the family's
    // online device type. A device that gives another type (a demo device)
    // gets the panel's data types and no features.
    const VelkorPlugin *plugin = device ? device->plugin() : nullptr;
    if (plugin && plugin->traits().onlineDeviceType == int(type)) {
        // Zero means the plugin names no data types, and the panel keeps its own.
        if (plugin->traits().onlineDataTypes != 0)
            panel->setDataTypes(dvn::DataType(plugin->traits().onlineDataTypes));
        m_featureMask = plugin->traits().onlineFeatures;
    }
    panel->showFeatures(m_featureMask);

    menuLayers = new VelkorViewModel(this);

    if (driver)
        connect(driver.data(), &DVNetDriver::authenticationChanged, this, &VelkorUpdateView::authenticationChanged);
    connect(panel, &DVNetOnlineContentMinimized::contentReady, this, &VelkorUpdateView::dvnetOnlineContentReady);
    // Called by hand once, because the signal tells only of later changes and the user label and
    // the panel need a first state.
    authenticationChanged(client.isAuthenticated());

    connectNavigation();
    // Set before showStack(), which shows the last entry and does nothing for an empty history.
    history = {LoginPage};
    showStack();
    ui->pb_about->hide();
    helpStack[0] = ui->stk_login_help;
    helpStack[1] = ui->stk_firmware_update;
}

VelkorUpdateView::VelkorUpdateView(VelkorDevice *device, int type)
    : VelkorUpdateView(device, dvn::DeviceType(type))
{
}

VelkorUpdateView::~VelkorUpdateView()
{
    // Only the connection this page made goes; a connection registered
    // under the name since then belongs to someone else.
    bool own = false;
    {
        // The handle lives only in this inner block, so it is gone before removeclient() runs. A
        // page without a driver removes nothing.
        const DVNetClient client = DVNetClient::client(m_connectionName, false);
        own = driver && client.driver() == driver.data();
    }
    if (own)
        DVNetClient::removeclient(m_connectionName);
    delete ui;
}

uint VelkorUpdateView::featureMask() const
{
    return m_featureMask;
}

bool VelkorUpdateView::isEmailAddress(const QString &text)
{
    static const QRegularExpression address(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return address.match(text).hasMatch();
}

void VelkorUpdateView::showTermsLink()
{
    // The form holds the link's translated text; the address is the
    // operator's.
    ui->lblLegalTerms->setText(DVNetOperator::termsLink(ui->lblLegalTerms->text()));
}

QString VelkorUpdateView::connectionName() const
{
    return m_connectionName;
}

DVNetOnlineContentMinimized *VelkorUpdateView::contentPanel() const
{
    return ui->dvnetOnlineContentminimized;
}

int VelkorUpdateView::currentPage() const
{
    return ui->stkWdgt_dvnAccountOptions->currentIndex();
}

QList<int> VelkorUpdateView::pageHistory() const
{
    return history;
}

void VelkorUpdateView::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void VelkorUpdateView::connectNavigation()
{
    // The buttons act on pressed, so the page turns when the button goes down and not when it is
    // let go.
    const auto push = [this](QPushButton *button, int page) {
        connect(button, &QPushButton::pressed, this, [this, page] { pushStack(page); });
    };
    push(ui->gotoChangePassword, ChangePasswordPage);
    push(ui->gotoCreateAccount, CreateAccountPage);
    push(ui->pb_back_1, LoginPage);
    push(ui->pb_back_2, FirmwarePage);
    push(ui->pb_back_3, LoginPage);
    push(ui->pb_aboutBack, LoginPage);
    push(ui->pb_about, AboutPage);
    connect(ui->recoverBtn, &QPushButton::pressed, this, [this] {
        // The address typed for signing on is carried over, so the user need not enter it twice.
        ui->recoverLogin->setText(ui->login->text());
        pushStack(RecoverPage);
    });
    connect(ui->pb_delete_account_show, &QPushButton::pressed, this, [this] {
        // Disarmed on the way in and on cancel, so a first delete press from an earlier visit does
        // not count in this one.
        disarmDelete();
        pushStack(DeleteAccountPage);
    });
    connect(ui->pb_delete_account_cancel, &QPushButton::pressed, this, [this] {
        disarmDelete();
        pushStack(FirmwarePage);
    });
}

// Puts back the texts that the first delete press replaced. While nothing has been saved both
// strings are empty, and the form's own texts stay.
void VelkorUpdateView::disarmDelete()
{
    deleteArmed = false;
    if (!savedQuestion.isEmpty())
        ui->label_5->setText(savedQuestion);
    if (!savedButtonText.isEmpty())
        ui->pb_delete_account_confirm->setText(savedButtonText);
}

// Starts the history afresh, so popStack() has nothing to go back to. An index outside the stack
// falls back to the login page: with 6 pages, both -1 and 6 do.
void VelkorUpdateView::initStack(int index)
{
    if (index >= ui->stkWdgt_dvnAccountOptions->count() || index < 0)
        index = LoginPage;
    history = {index};
    showStack();
}

void VelkorUpdateView::initStack()
{
    initStack(LoginPage);
}

// Adds a page to the history and shows it. The back buttons come here too instead of popping:
// login, about and back leaves three entries, login, about, login.
void VelkorUpdateView::pushStack(int index)
{
    if (history.isEmpty()) {
        history = {LoginPage};
        showStack();
    }
    // The page already shown is not added again, or popStack() would seem to do nothing.
    if (index < 0 || index >= ui->stkWdgt_dvnAccountOptions->count() || index == currentPage())
        return;
    history.append(index);
    showStack();
}

// The last remaining entry stays, so there is a page to show. From login, firmware, change
// password it returns to firmware.
void VelkorUpdateView::popStack()
{
    if (history.size() <= 1)
        return;
    history.removeLast();
    showStack();
}

void VelkorUpdateView::showStack()
{
    if (history.isEmpty())
        return;
    const int index = history.last();
    ui->stkWdgt_dvnAccountOptions->setCurrentIndex(index);
    // The saved login is read again on each showing of the login page, so a password stored in the
    // meantime turns up in the form.
    if (index == LoginPage) {
        ui->login->setFocus();
        fillSavedLogin();
    }
}

// Fills the login form from the settings and the credential store. The old clear-text password is
// moved first, so that the read at the end already finds it in the store.
void VelkorUpdateView::fillSavedLogin()
{
    // Made without names, so Qt uses the organisation and application names set for the program.
    QSettings settings;
    settings.beginGroup(accountGroup);
    const QString login = settings.value(defaultNameKey).toString();
    if (!login.isEmpty())
        ui->login->setText(login);

    VelkorCredentialStore *store = VelkorCredentialStore::defaultStore();
    if (settings.contains(legacyPasswordKey)) {
        // The clear-text copy goes whatever becomes of the move: a password
        // is never left in the settings.
        const QString legacy = settings.value(legacyPasswordKey).toString();
        settings.remove(legacyPasswordKey);
        // Written out at once, before the store is tried, so the removal does not wait for a later
        // sync.
        settings.sync();
        if (!login.isEmpty() && !legacy.isEmpty()
            && store->writePassword(login, legacy) != VelkorCredentialStore::Ok) {
            // Queued and not shown here, because this also runs from the constructor, where a box
            // would hold up the making of the page.
            queueMessage(QMessageBox::Warning, tr("Password not saved"),
                         tr("The saved password could not be moved into the system's credential store (%1). "
                            "It has been removed; please enter it again.")
                             .arg(store->errorString()));
        }
    }
    if (login.isEmpty())
        return;
    QString password;
    // Without a stored password the field and the check box keep what they hold.
    if (store->readPassword(login, &password) == VelkorCredentialStore::Ok) {
        ui->password->setText(password);
        // The box must match the store: signing on with it unticked deletes the stored password.
        ui->cb_savePwd->setChecked(true);
    }
}

// Brings the store in line with the check box: keep writes the password, and without it an entry
// stored earlier for this login is deleted.
void VelkorUpdateView::savePassword(const QString &login, const QString &password, bool keep)
{
    VelkorCredentialStore *store = VelkorCredentialStore::defaultStore();
    if (!keep) {
        store->deletePassword(login);
        return;
    }
    if (store->writePassword(login, password) != VelkorCredentialStore::Ok) {
        // The page may be gone when this box closes, so no member is touched after it and the
        // caller tests its own pointer.
        showMessage(QMessageBox::Warning, tr("Password not saved"),
                    tr("Your password could not be saved because no credential store is available (%1). "
                       "Please enter it again next time.")
                        .arg(store->errorString()));
    }
}

DVNetClient VelkorUpdateView::openClient()
{
    // The page opens its connection when it is shown; a request made while
    // it is still closed (or was closed since) opens it first.
    DVNetClient client = DVNetClient::client(m_connectionName, false);
    // The result of open() is not passed on; a caller sees a failure through isOpen() or
    // lastError().
    if (!client.isOpen())
        client.open();
    return client;
}

// An empty string means nobody is signed on. Changing the password and deleting the account both
// stop on it.
QString VelkorUpdateView::signedOnLogin() const
{
    const DVNetClient client = DVNetClient::client(m_connectionName, false);
    if (!client.isAuthenticated())
        return QString();
    return client.driver()->currentUser().userName();
}

void VelkorUpdateView::on_authenticate_clicked()
{
    // The pointer turns null if the page is destroyed while the service or a message box is waited
    // for. A null self ends the slot, since the members are gone.
    QPointer<VelkorUpdateView> self(this);
    // Disabled for the length of the exchange, so that a second click cannot start another one
    // while the first still waits.
    ui->authenticate->setEnabled(false);
    DVNetClient client = openClient();
    // Copies: the fields may change while the exchange waits.
    const QString login = ui->login->text();
    const QString password = ui->password->text();
    if (!self)
        return;
    // On a closed connection no sign-on is tried, and the branch below reports the connection.
    const bool signedOn = client.isOpen() && client.authenticate(login, password);
    if (!self)
        return;
    if (signedOn) {
        pushStack(FirmwarePage);
        QSettings settings;
        settings.beginGroup(accountGroup);
        // The name is remembered after every successful sign-on; the password only if the box is
        // ticked.
        settings.setValue(defaultNameKey, login);
        settings.sync();
        savePassword(login, password, ui->cb_savePwd->isChecked());
        // Its warning may have been open while the page went.
        if (!self)
            return;
    } else {
        // A refusal by the service leaves no error; anything the connection
        // did (pin, HTTP, time-out) does.
        const DVNetError error = client.lastError();
        const bool connection = !client.isOpen() || error.isValid();
        showMessage(QMessageBox::Critical, tr("Authentication failed"),
                    connection ? tr("Could not connect to server!")
                               : tr("Wrong username or password or account not activated!"));
        if (!self)
            return;
        // Selected, so that typing replaces the refused password.
        ui->password->selectAll();
        ui->password->setFocus();
    }
    ui->authenticate->setEnabled(true);
}

void VelkorUpdateView::on_recoverPassword_clicked()
{
    QPointer<VelkorUpdateView> self(this);
    ui->recoverPassword->setEnabled(false);
    const QString login = ui->recoverLogin->text();
    if (!isEmailAddress(login)) {
        showMessage(QMessageBox::Critical, tr("Invalid Login"), tr("Please enter a valid eMail address."));
    } else {
        DVNetClient client = openClient();
        // Opening may already have cost the page its life; then no recovery is started.
        const bool started = self && client.recoverPassword(login);
        if (!self)
            return;
        // Read before a box opens, so that nothing done on the connection while the box waits can
        // replace it.
        const DVNetError error = client.lastError();
        if (started)
            showMessage(QMessageBox::Information, tr("Success"),
                        tr("Password Recovery started. Please check your eMails."));
        else if (error.number() == RecoverMailFailedError)
            showMessage(QMessageBox::Critical, tr("Failure"),
                        tr("Password Recovery started, but sending eMail failed. Please contact support."));
        else
            showMessage(QMessageBox::Critical, tr("Failure"),
                        tr("Password Recovery failed with error %1. Please contact support.").arg(error.text()));
    }
    if (self)
        ui->recoverPassword->setEnabled(true);
}

// The entries are checked in turn, and only the first fault is shown: a three-letter password,
// repeated correctly with a good address, ends at the length check. The connection is opened only
// when all four checks have passed.
void VelkorUpdateView::on_createAccount_clicked()
{
    QPointer<VelkorUpdateView> self(this);
    ui->createAccount->setEnabled(false);
    const QString login = ui->edtCreateAccountLogin->text();
    const QString password = ui->edtCreateAccountPassword->text();
    if (password != ui->edtCreateAccountPasswordRepeat->text()) {
        showMessage(QMessageBox::Critical, tr("Password failure"), tr("The passwords don't match."));
        if (!self)
            return;
        ui->edtCreateAccountPasswordRepeat->selectAll();
        ui->edtCreateAccountPasswordRepeat->setFocus();
    } else if (!isEmailAddress(login)) {
        showMessage(QMessageBox::Critical, tr("Invalid Login"), tr("Please enter a valid eMail address."));
    } else if (password.size() < minimumPasswordLength) {
        showMessage(QMessageBox::Critical, tr("Insecure password"), tr("Your password is too short."));
    } else if (password.contains(QLatin1Char('&'))) {
        showMessage(QMessageBox::Critical, tr("Not allowed"), tr("Please don't use the '&' symbol."));
    } else {
        DVNetClient client = openClient();
        const bool created = self && client.createAccount(login, password);
        if (!self)
            return;
        const DVNetError error = client.lastError();
        if (created) {
            showMessage(QMessageBox::Information, tr("Account created"),
                        tr("the account was created successfully. Please check your eMails."));
            if (!self)
                return;
            // Only a created account leads back to the login page; after a failure the form stays,
            // with its entries.
            pushStack(LoginPage);
        } else if (error.number() == CreateMailFailedError) {
            showMessage(QMessageBox::Critical, tr("Failure"),
                        tr("The account was created, but sending mail failed. Please contact support."));
        } else if (error.number() == LoginTakenError) {
            showMessage(QMessageBox::Critical, tr("Failure"), tr("This login is already in use."));
        } else {
            showMessage(QMessageBox::Critical, tr("Failure"),
                        tr("Account creation failed with error %1. Please contact support.").arg(error.text()));
        }
    }
    // The branches that do not return early meet here, so the button comes back after a refused
    // entry as well as after an answer.
    if (self)
        ui->createAccount->setEnabled(true);
}

// Tries the password by signing on with it over a cloned connection. The result is false for a
// refused password and also when the clone could not be opened.
bool VelkorUpdateView::passwordIsCurrent(const QString &login, const QString &password)
{
    // A connection of its own: a wrong password must not end the page's
    // session, and the page's connection stays signed on as it is.
    const QString checkName = m_connectionName + QStringLiteral("_check");
    DVNetClient check = DVNetClient::cloneClient(DVNetClient::client(m_connectionName, false), checkName);
    bool current = false;
    if (check.open()) {
        current = check.authenticate(login, password);
        if (current)
            check.signOff();
    }
    // The handle is let go before the connection is removed by name. From the sign-on to the end
    // only locals are used, since the page may be gone by then.
    check = DVNetClient();
    DVNetClient::removeclient(checkName);
    return current;
}

// The checks that need no service come first, and the current password is tried over the network
// only when they pass. The page's own connection then makes the change.
void VelkorUpdateView::on_changePassword_clicked()
{
    QPointer<VelkorUpdateView> self(this);
    ui->changePassword->setEnabled(false);
    QString newPassword = ui->edtChangePasswordNew->text();
    // Taken once at the start, so the check, the change and the stored password all concern the
    // same user.
    const QString login = signedOnLogin();
    if (newPassword != ui->edtChangePasswordNewRepeat->text()) {
        showMessage(QMessageBox::Critical, tr("Password failure"), tr("The new passwords don't match."));
        if (!self)
            return;
        ui->edtChangePasswordNewRepeat->selectAll();
        ui->edtChangePasswordNewRepeat->setFocus();
    } else if (newPassword.size() < minimumPasswordLength) {
        showMessage(QMessageBox::Critical, tr("Insecure password"), tr("Your password is too short."));
    } else if (login.isEmpty()) {
        showMessage(QMessageBox::Critical, tr("Failure"), tr("You are not signed in."));
    } else if (!passwordIsCurrent(login, ui->edtChangePasswordCurrent->text())) {
        if (!self)
            return;
        // The fields are left filled, so the user can correct the current password alone.
        showMessage(QMessageBox::Critical, tr("Failure"), tr("Your current password is not correct."));
    } else if (self) {
        DVNetClient client = DVNetClient::client(m_connectionName, false);
        const bool changed = client.changePasswordForUser(login, newPassword);
        if (!self)
            return;
        const DVNetError error = client.lastError();
        if (changed) {
            // A saved password follows the change, so the next sign-on works.
            VelkorCredentialStore *store = VelkorCredentialStore::defaultStore();
            QString saved;
            // Overwritten only if one was stored before; a user who chose not to save the password
            // gets no entry through the change.
            if (store->readPassword(login, &saved) == VelkorCredentialStore::Ok)
                store->writePassword(login, newPassword);
            ui->edtChangePasswordCurrent->clear();
            ui->edtChangePasswordNew->clear();
            ui->edtChangePasswordNewRepeat->clear();
            showMessage(QMessageBox::Information, tr("Password changed"), tr("You password was changed successfully."));
            if (!self)
                return;
            // Returns to the page from which the change was opened, as the history has it.
            popStack();
        } else if (error.number() == WrongPasswordError) {
            showMessage(QMessageBox::Critical, tr("Failure"), tr("Your current password is not correct."));
        } else {
            showMessage(QMessageBox::Critical, tr("Failure"),
                        tr("Change password failed with error %1. Please contact support.").arg(error.text()));
        }
    }
    if (self)
        ui->changePassword->setEnabled(true);
}

// Deleting takes two presses: the first arms the button, swaps the texts and returns, and the
// second sends the request.
void VelkorUpdateView::on_pb_delete_account_confirm_clicked()
{
    if (!deleteArmed) {
        deleteArmed = true;
        // Saved before the texts are replaced, because disarmDelete() puts these back.
        savedQuestion = ui->label_5->text();
        savedButtonText = ui->pb_delete_account_confirm->text();
        ui->label_5->setText(tr("Really sure?"));
        ui->pb_delete_account_confirm->setText(tr("Do it!"));
        return;
    }
    const QString login = signedOnLogin();
    if (login.isEmpty())
        return;
    QPointer<VelkorUpdateView> self(this);
    DVNetClient client = DVNetClient::client(m_connectionName, false);
    const bool deleted = client.deleteUserAccount(login);
    if (!self || !deleted)
        return;
    // The account is gone: so is its saved password.
    VelkorCredentialStore::defaultStore()->deletePassword(login);
    // With the account deleted, the session with the device is ended too, after the delay.
    disconnectDeviceLater();
}

// Ends the session with the device after DisconnectDelay. It serves both the deleted account and
// the finished update.
void VelkorUpdateView::disconnectDeviceLater()
{
    VelkorDevice *dev = device();
    if (!dev)
        return;
    // Progress is let go first, so a further end value cannot come back here and start a second
    // timer.
    if (followingProgress) {
        QObject::disconnect(dev, &VelkorDevice::updateProgress, this, &VelkorUpdateView::updateFirmwareUpdateProgress);
        followingProgress = false;
    }
    // The device is the timer's context: if it is destroyed before the delay is over, Qt drops the
    // call and the raw pointer is not used. The page itself may go earlier.
    QTimer::singleShot(DisconnectDelay, Qt::PreciseTimer, dev, [dev] { dev->disconnect(); });
}

void VelkorUpdateView::showUser(bool authenticated)
{
    const DVNetClient client = DVNetClient::client(m_connectionName, false);
    if (authenticated) {
        // The driver is reached only when signed on; the other branch does without it.
        ui->currentUser->setText(client.driver()->currentUser().userName());
        ui->currentUser->setStyleSheet(QString());
    } else {
        ui->currentUser->setText(tr("Not logged in"));
        ui->currentUser->setStyleSheet(QStringLiteral("font-style: italic;"));
    }
    ui->gotoChangePassword->setFixedWidth(130);
}

void VelkorUpdateView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This resets every text of the form, including those set by code, so the terms link, the
        // user name and the delete question have to be set again afterwards.
        ui->retranslateUi(this);
        showTermsLink();
        showUser(DVNetClient::client(m_connectionName, false).isAuthenticated());
        // The texts to put back after a first delete press are the new
        // language's; an armed delete keeps its question.
        savedQuestion = ui->label_5->text();
        savedButtonText = ui->pb_delete_account_confirm->text();
        if (deleteArmed) {
            ui->label_5->setText(tr("Really sure?"));
            ui->pb_delete_account_confirm->setText(tr("Do it!"));
        }
    }
    VelkorView::changeEvent(event);
}

// Runs on each log-on change and also when the page is made, shown or asked to refresh. The
// device's data goes to the panel before the log-on state, so the panel has it when it reacts.
void VelkorUpdateView::authenticationChanged(bool authenticated)
{
    showUser(authenticated);

    DVNetOnlineContentMinimized *panel = ui->dvnetOnlineContentminimized;
    if (VelkorDevice *dev = device()) {
        const QVariant serial = dev->property(VelkorProperty::Serial);
        // An invalid value means the device has no such property; the panel then keeps what it was
        // last given. The version and the features follow the same rule.
        if (serial.isValid()) {
            const CortexSerial uid(serial.toString(), false);
            panel->setDeviceUID(uid.toString(true, false));
            panel->setDeviceSerial(uid.toString(false, false));
        }
        const QVariant version = dev->property(VelkorProperty::FirmwareVersion);
        if (version.isValid())
            panel->setDeviceVersion(version.toString());
        const QVariant features = dev->property(VelkorProperty::Features);
        if (features.isValid())
            panel->setDeviceFeatures(features.toUInt());
    }
    // Last, because the panel may run pending events here; a caller that goes on afterwards has to
    // check that the page still exists.
    panel->authenticationChanged(authenticated);
}

void VelkorUpdateView::showEvent(QShowEvent *event)
{
    VelkorView::showEvent(event);
    if (ui->currentUser->text().isEmpty())
        ui->currentUser->setFocus();
    else
        ui->password->setFocus();

    // What the page has to tell is read now and queued last: the firmware
    // panel runs the pending events while it follows the log-on state, and
    // a box queued before that would open inside this show, with the
    // window still putting the page up. A device lost while such a box
    // waits for the user would take the page and the window from under it.
    struct Note
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };
    // Collected in a local list, so the texts outlast the calls between here and the queueing.
    QList<Note> notes;
    QPointer<VelkorUpdateView> self(this);
    DVNetClient client = DVNetClient::client(m_connectionName, false);
    // An open connection is not opened again, so showing the page a second time does not disturb a
    // session.
    if (!client.isOpen() && !client.open()) {
        if (!self)
            return;
        notes.append({QMessageBox::Critical, tr("Connection Error"),
                      tr("Sorry,\n\nbut you are not connected to the dorvane Network.\nPlease make sure you "
                         "have a connection to the internet.")});
    } else {
        if (!self)
            return;
        // An open connection can still carry an error; it is told in addition to any server
        // message, not in place of it.
        const DVNetError error = client.lastError();
        if (error.isValid())
            notes.append({QMessageBox::Critical, tr("Error Message"), error.text()});
        const QString message = client.serverMessage();
        // The server's message is for users not signed on; showing the page again during a session
        // does not repeat it.
        if (!client.isAuthenticated() && !message.isEmpty())
            notes.append({QMessageBox::Information, tr("Server Message"), message});
    }
    authenticationChanged(client.isAuthenticated());
    if (!self)
        return;
    for (const Note &note : qAsConst(notes))
        queueMessage(note.icon, note.title, note.text);
}

// Shows the box from the event loop instead of from the caller. The texts are captured as copies,
// and Qt drops the call if the page is destroyed first.
void VelkorUpdateView::queueMessage(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMetaObject::invokeMethod(
        this, [this, icon, title, text] { showMessage(icon, title, text); }, Qt::QueuedConnection);
}

// Opens the connection on request, much as showEvent() does, but shows its boxes directly, so the
// call lasts until the user closes them.
void VelkorUpdateView::connectServer()
{
    QPointer<VelkorUpdateView> self(this);
    DVNetClient client = DVNetClient::client(m_connectionName, false);
    if (!client.isOpen() && !client.open()) {
        if (!self)
            return;
        showMessage(QMessageBox::Critical, tr("Connectivity Problem"),
                    tr("We are so sorry,\n\nbut a connection to the dorvane Network could not be established.\n"
                       "Check your internet connection and any program which could limit your connectivity or try "
                       "again later.\n\nIf the problem persists contact")
                        + QLatin1Char(' ') + DVNetOperator::supportAddress());
        return;
    }
    if (!self)
        return;
    const QString message = client.serverMessage();
    if (client.isOpen() && !client.isAuthenticated() && !message.isEmpty())
        showMessage(QMessageBox::Information, tr("Server Message"), message);
}

void VelkorUpdateView::showCritical(QString title, QString text)
{
    showMessage(QMessageBox::Critical, title, text);
}

// Takes a finished download and passes it to the device only if no check objects. The checks form
// one chain in which the first objection wins, and later ones lean on earlier ones: the image is
// read before its chunks are looked at, and the device is known to exist before it is asked.
void VelkorUpdateView::dvnetOnlineContentReady(DVNetDataDescriptor descriptor, QByteArray data)
{
    // Other kinds of content are ignored without a message.
    if (descriptor.contentType() != dvn::Firmware)
        return;
    DVNetOnlineContentMinimized *panel = ui->dvnetOnlineContentminimized;
    VelkorDevice *dev = device();
    // Nothing reaches the device before the file has passed every check the
    // page can make: a refused file leaves the device in its application.
    QString refusal;
    PelUpdate image;
    const quint16 crc = qChecksum(data.constData(), uint(data.size()), Qt::ChecksumIso3309);
    if (!dev) {
        refusal = tr("No device is connected. Nothing was flashed.");
    } else if (data.isEmpty()) {
        // An empty file is caught before the checksum, so it gets its own message and not that of
        // a damaged one.
        refusal = DVNetFlashRefusal::emptyFile();
    } else if (descriptor.checksum() != 0 && crc != quint16(descriptor.checksum())) {
        // Only the low 16 bits of the descriptor's checksum count: 0x11234 is compared as 0x1234.
        // A descriptor value of 0 means no comparison is made.
        refusal = DVNetFlashRefusal::damagedFile();
    } else if (!image.fromData(data)) {
        refusal = tr("The downloaded file is not a valid firmware update file. Nothing was flashed.");
    } else if (image.getChunks().isEmpty()) {
        refusal = tr("The downloaded firmware update file holds no firmware. Nothing was flashed.");
    } else if (!image.hasWholeChunks()) {
        refusal = tr("The downloaded firmware update file is truncated. Nothing was flashed.");
    } else if (!dev->acceptsFirmware(image)) {
        refusal = tr("The downloaded firmware is made for other hardware (%1). Nothing was flashed.")
                      .arg(image.targetHW());
    }
    if (!refusal.isEmpty()) {
        panel->showFirmwareRejected(refusal);
        return;
    }
    // Connecting twice would deliver every progress value twice, so a second download during the
    // same session keeps the first connection.
    if (!followingProgress) {
        connect(dev, &VelkorDevice::updateProgress, this, &VelkorUpdateView::updateFirmwareUpdateProgress);
        followingProgress = true;
    }
    // The progress is connected before the update starts, so its first values are not missed.
    dev->updateFirmware(data);
}

// The panel gets every value, the last one included, before the connection is cut. 100 and 999
// both end the session with the device; 99 only moves the display.
void VelkorUpdateView::updateFirmwareUpdateProgress(int progress)
{
    ui->dvnetOnlineContentminimized->showFirmwareUpdateProgress(progress);
    if (progress == 100 || progress == 999)
        disconnectDeviceLater();
}
