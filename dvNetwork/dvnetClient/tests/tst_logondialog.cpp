/*
 * Drives the logon dialog through its child widgets, found by object name, against a test service
 * that runs within the test program. Before each test a fresh client is registered under one
 * connection name, which the dialog looks up, and the settings below that name are removed. Tests
 * prepare faults or canned replies on the service, show the dialog, click or type, and then
 * compare labels, stored settings and the requests the service has logged. Faults and replies must
 * be set before the action that triggers the request. Cleanup lifts them and removes the
 * connections, so that nothing leaks into the next test.
 */
#include "servicefixture.h"

#include <dvnetClient/dvnetoperator.h>
#include <dvnetClient/logondialog.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

#include <velkortest.h>

using namespace ServiceFixture;

namespace {

// The connection name links the pieces: init() registers the client under it, the dialog is built
// with it, and it is part of the settings path below.
const QString connection = QStringLiteral("logon-test");
const QString usersGroup = QStringLiteral("dvNetClient/logon-test/LogonDialog/Users");
// The dialog's message labels are checked by their whole style sheet, so these strings must match
// it character for character: green for success, orange for done but without the mail, red for
// failure.
const QString green = QStringLiteral("color: rgb(0, 170, 0);");
const QString orange = QStringLiteral("color: rgb(208, 112, 0);");
const QString red = QStringLiteral("color: rgb(170, 0, 0);");
const QString loginFailed = QStringLiteral("Authentication failed! Wrong password or user not activated.");

// The dialog with its message boxes answered: each is recorded instead of
// shown.
class Dialog : public LogonDialog
{
public:
    explicit Dialog(const QString &name = connection)
        : LogonDialog(name)
    {
    }
    // One entry for each box in order of appearance, as kind, title and text joined by "|".
    QStringList boxes;

protected:
    void showInformation(QString title, QString text) override { boxes << "information|" + title + '|' + text; }
    void showWarning(QString title, QString text) override { boxes << "warning|" + title + '|' + text; }
    void showCritical(QString title, QString text) override { boxes << "critical|" + title + '|' + text; }
};

// Reads the remembered names straight from the settings and not through the dialog, so it shows
// what was really stored. With no array there, beginReadArray() returns 0 and the list is empty.
QStringList storedUsers()
{
    QSettings settings;
    const int size = settings.beginReadArray(usersGroup);
    QStringList names;
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        names << settings.value(QStringLiteral("userName")).toString();
    }
    settings.endArray();
    return names;
}

// Writes the remembered names in the array layout of QSettings, where index 0 is stored under key
// 1. The group is removed first, since a shorter list would otherwise leave old entries behind the
// new ones.
void storeUsers(const QStringList &names)
{
    QSettings settings;
    settings.remove(usersGroup);
    settings.beginWriteArray(usersGroup, names.size());
    for (int i = 0; i < names.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("userName"), names.at(i));
    }
    settings.endArray();
}

} // namespace

class TestLogonDialog : public QObject
{
    Q_OBJECT

    DVNetStandIn service;
    // Refers to the same connection as the dialog under test, so a sign-on made through either is
    // seen by both. It is set anew in init() and dropped in cleanup().
    DVNetClient client;
    // Not reset between tests: the service lives as long as the test object, so logins have to
    // stay unique across all of them.
    int accountCounter = 0;

    // An account of its own for a test that changes it.
    QString newAccount(const QString &password)
    {
        const QString login = QStringLiteral("user%1@example.org").arg(++accountCounter);
        service.addAccount(login, password);
        return login;
    }

    // Types into the login tab without submitting. Setting a different name counts as an edit,
    // which hides the recovery button and restarts the count of failures, so it must not be
    // repeated between failed attempts that are to add up.
    void fillLogin(Dialog &dialog, const QString &name, const QString &password)
    {
        child<QComboBox>(&dialog, "cmbUsername")->setEditText(name);
        child<QLineEdit>(&dialog, "edtPassword")->setText(password);
    }

    // Counts requests since the last clearLog(), so a test clears the log just before the step it
    // wants to measure.
    int commandCount(const QString &command) const { return service.commands().count(command); }

private slots:
    // Runs once before the tests. If the service does not start, Qt Test runs none of them.
    void initTestCase()
    {
        QVERIFY(startService(service));
    }

    // Runs before every test function and before every data row, so rows do not see what an
    // earlier row stored.
    void init()
    {
        client = DVNetClient::addClient(QStringLiteral("DVNMWDriver"), connection);
        // The host is set before a dialog is shown, because showing it opens the connection.
        client.setHostName(DVNetClient::serviceHost());
        // Removes the whole group of this connection, the remembered users included, so each test
        // starts with an empty name list unless it stores one.
        QSettings().remove(QStringLiteral("dvNetClient/") + connection);
        service.clearLog();
    }

    // Runs after failed tests too, so a fault or a held reply set by a test need not be undone
    // there. The service is put back to normal before the connections are taken down.
    void cleanup()
    {
        service.clearFaults();
        service.clearReplies();
        service.releaseHeld();
        // The test's own reference is given up before the connections are removed by name. Tests
        // may have left further connections, so the loop covers every registered name.
        client = DVNetClient();
        for (const QString &name : DVNetClient::connectionNames())
            DVNetClient::removeclient(name);
        flushDeferredDeletes();
    }

    void showingOpensAndDrawsTheState()
    {
        Dialog dialog;
        dialog.show();
        // No test code has opened the client; show() did it.
        QVERIFY(client.isOpen());
        QCOMPARE(child<QLabel>(&dialog, "lblLoginStatus")->text(), QStringLiteral("User logged out"));
        QVERIFY(child<QLabel>(&dialog, "lblCurrentUserName")->text().isEmpty());
        QVERIFY(child<QLabel>(&dialog, "lblLoginMessage")->text().isEmpty());
        QVERIFY(child<QLabel>(&dialog, "lblChangePasswordMessage")->text().isEmpty());
        QVERIFY(child<QLabel>(&dialog, "lblCreateAccountMessage")->text().isEmpty());
        // Signed out, only logging out and changing the password are disabled, as both need a
        // session. The other tabs stay usable.
        QVERIFY(!child<QPushButton>(&dialog, "btnLogout")->isEnabled());
        QVERIFY(!child<QWidget>(&dialog, "tabChangePassword")->isEnabled());
        QVERIFY(child<QWidget>(&dialog, "tabLogin")->isEnabled());
        QVERIFY(child<QWidget>(&dialog, "tabCreateAccount")->isEnabled());
        QVERIFY(child<QWidget>(&dialog, "tabLegal")->isEnabled());
        // isHidden() asks whether the widget itself was hidden. isVisible() would also be false
        // for a widget on a tab that is not in front, and so would prove nothing here.
        QVERIFY(child<QFrame>(&dialog, "frmComVersion")->isHidden());
        QVERIFY(child<QPushButton>(&dialog, "btnRecoverPassword")->isHidden());
        // The text is made of the client version, the driver name given to addClient() and the
        // connection name.
        QCOMPARE(child<QLabel>(&dialog, "lblClientVersion")->text(),
                 QStringLiteral("1.0.7 using DVNMWDriver(logon-test)"));
        QCOMPARE(child<QLabel>(&dialog, "lblServerVersion")->text(), client.serverVersion());
        // The version text comes from the server, so the label must show markup in it literally.
        QCOMPARE(child<QLabel>(&dialog, "lblServerVersion")->textFormat(), Qt::PlainText);
        // The service's greeting, posted until the dialog is on screen.
        QVERIFY(dialog.boxes.isEmpty());
        // The macro runs the event loop while it waits, which the posted box needs in order to
        // appear.
        QTRY_COMPARE(dialog.boxes, QStringList{"information|Server Message|Welcome to the stand-in"});
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            // Push buttons in a QDialog are auto-default unless told otherwise. Return in a line
            // edit would then press one of them as well as submit the form.
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }

        // Signs on through the client and not the form, so the labels can only change if the
        // dialog follows the client's state.
        QVERIFY(client.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        QCOMPARE(child<QLabel>(&dialog, "lblLoginStatus")->text(), QStringLiteral("User logged in"));
        QCOMPARE(child<QLabel>(&dialog, "lblCurrentUserName")->text(), QStringLiteral("pilot"));
        QVERIFY(child<QPushButton>(&dialog, "btnLogout")->isEnabled());
        QVERIFY(child<QWidget>(&dialog, "tabChangePassword")->isEnabled());
        QVERIFY(!child<QWidget>(&dialog, "tabLogin")->isEnabled());

        child<QPushButton>(&dialog, "btnLogout")->click();
        QVERIFY(!client.isAuthenticated());
        QCOMPARE(child<QLabel>(&dialog, "lblLoginStatus")->text(), QStringLiteral("User logged out"));
    }

    void openingReportsWhatWentWrong_data()
    {
        // Passed as int, which needs no metatype declaration for the enum; the test casts it back.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("unreachable")
            << int(DVNetStandIn::Http500)
            << QStringList{"critical|Connection Error|Sorry,\n\nbut you are not connected to the dorvane "
                           "Network.\nPlease try again later."};
        // A version mismatch is reported but does not stop the opening: the greeting still follows
        // as a second box. The failed request above gives one box only.
        QTest::newRow("other version") << int(DVNetStandIn::OtherVersion)
                                       << QStringList{"critical|Error Message|Client/Server version mismatch. - ",
                                                      "information|Server Message|Welcome to the stand-in"};
    }

    void openingReportsWhatWentWrong()
    {
        QFETCH(int, fault);
        QFETCH(QStringList, boxes);
        // The fault applies to the "open" command and has to be in place before show(), which
        // sends it.
        service.setFault(DVNetStandIn::Fault(fault), QStringLiteral("open"));
        Dialog dialog;
        dialog.show();
        QTRY_COMPARE(dialog.boxes, boxes);
        QCOMPARE(child<QLabel>(&dialog, "lblLoginStatus")->text(), QStringLiteral("User logged out"));
    }

    void unknownConnectionCannotConnect()
    {
        // No client is registered under this name, so the dialog has nothing to open and must cope
        // without one.
        Dialog dialog(QStringLiteral("no-such-connection"));
        dialog.show();
        QTRY_COMPARE(dialog.boxes.size(), 1);
        QVERIFY(dialog.boxes.first().startsWith(QLatin1String("critical|Connection Error|")));
        fillLogin(dialog, QStringLiteral("pilot"), QStringLiteral("secret"));
        child<QPushButton>(&dialog, "btnLogin")->click();
        // The login form still works and ends in the usual failure text. Only the start is
        // compared, as more text may follow it.
        QVERIFY(child<QLabel>(&dialog, "lblLoginMessage")->text().startsWith(loginFailed));
    }

    void loginRemembersTheNameFirstAndAccepts()
    {
        // "pilot" and "Pilot" differ only in case and must remain two entries.
        storeUsers({"anna@example.org", "pilot", "Pilot", "ben@example.org"});
        Dialog dialog;
        dialog.show();
        auto *names = child<QComboBox>(&dialog, "cmbUsername");
        QCOMPARE(names->count(), 4);
        // The client has no user name yet, so the first remembered one is preselected.
        QCOMPARE(names->currentText(), QStringLiteral("anna@example.org"));
        QSignalSpy accepted(&dialog, &QDialog::accepted);

        fillLogin(dialog, QStringLiteral("pilot"), QStringLiteral("secret"));
        // Emits the signal as if Return had been pressed in the password field, which must log in
        // just like the button.
        child<QLineEdit>(&dialog, "edtPassword")->returnPressed();
        QVERIFY(client.isAuthenticated());
        QCOMPARE(client.userName(), QStringLiteral("pilot"));
        // "pilot" moves from second place to the front and the others keep their order, so the
        // list still has four names and no repeat.
        QCOMPARE(storedUsers(), (QStringList{"pilot", "anna@example.org", "Pilot", "ben@example.org"}));
        QCOMPARE(dialog.rememberedUserNames(), storedUsers());
        // The dialog does not close at once after a successful login. It accepts a little later,
        // so the result has to be waited for.
        QCOMPARE(accepted.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 5000);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void namesAndPasswordsOfAnyCharacters()
    {
        // Contains markup, quotes, an escape sequence and letters outside ASCII. Any step that
        // decodes or interprets the name would alter it: "%2B" would turn into "+", for instance.
        const QString name = QStringLiteral("<b>Zoë</b> & \"Ñ\" =%2B;DROP@example.org");
        // The same for the password: "%41" would become "A" and "+" could become a blank if the
        // text were decoded once too often.
        const QString password = QStringLiteral("pä ss+&=%41\\\"'<>");
        service.addAccount(name, password);
        {
            // The first dialog lives only in this block. The second one below therefore gets the
            // name from the settings, not from a list kept in memory.
            Dialog dialog;
            dialog.show();
            fillLogin(dialog, name, password);
            child<QPushButton>(&dialog, "btnLogin")->click();
            QVERIFY(client.isAuthenticated());
            // The login was the last thing sent, so its request must carry the name unchanged.
            QCOMPARE(lastRequest(service).value(QLatin1String("login")).toString(), name);
        }
        QCOMPARE(storedUsers(), QStringList{name});
        Dialog again;
        again.show();
        QCOMPARE(child<QComboBox>(&again, "cmbUsername")->currentText(), name);
        // The session is still open, so the second dialog shows the name as the current user right
        // away, as plain text with the tags visible.
        auto *current = child<QLabel>(&again, "lblCurrentUserName");
        QCOMPARE(current->text(), name);
        QCOMPARE(current->textFormat(), Qt::PlainText);
        client.signOff();
    }

    void clientsUserNameIsPreselected()
    {
        storeUsers({"anna@example.org"});
        // A name already set on the client wins over the first remembered one, even though it is
        // not in the stored list.
        client.setUserName(QStringLiteral("pilot"));
        Dialog dialog;
        dialog.show();
        QCOMPARE(child<QComboBox>(&dialog, "cmbUsername")->currentText(), QStringLiteral("pilot"));
    }

    void threeFailedLoginsOfferRecovery()
    {
        Dialog dialog;
        dialog.show();
        auto *recover = child<QPushButton>(&dialog, "btnRecoverPassword");
        auto *message = child<QLabel>(&dialog, "lblLoginMessage");
        auto *login = child<QPushButton>(&dialog, "btnLogin");
        fillLogin(dialog, QStringLiteral("pilot"), QStringLiteral("wrong"));
        // The button has to be hidden before each of the three attempts, the third included, and
        // appears only after the third failure.
        for (int attempt = 1; attempt <= 3; ++attempt) {
            QVERIFY(recover->isHidden());
            login->click();
            QCOMPARE(message->text(), loginFailed);
            QCOMPARE(message->styleSheet(), red);
        }
        QVERIFY(!recover->isHidden());
        // A fourth failure must not hide the button again.
        login->click();
        QVERIFY(!recover->isHidden());

        // Editing the name hides it and restarts the count.
        child<QComboBox>(&dialog, "cmbUsername")->setEditText(QStringLiteral("pilot2"));
        QVERIFY(recover->isHidden());
        QVERIFY(message->text().isEmpty());
        // After the edit the count starts at zero: two more failures leave the button hidden and
        // the third brings it back.
        login->click();
        login->click();
        QVERIFY(recover->isHidden());
        login->click();
        QVERIFY(!recover->isHidden());
        // Eight failed logins have left no name behind; only a successful one is remembered.
        QVERIFY(storedUsers().isEmpty());
    }

    void recoveryResults_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("text");
        QTest::newRow("started") << QJsonObject{{"result", 0}} << green
                                 << "Password Recovery started. Please check your mails.";
        QTest::newRow("mail failed") << QJsonObject{{"result", 1}} << orange
                                     << "Password Recovery started, but sending mail failed. Please contact support.";
        // The number in the text is not the result itself: a result of 7 is reported as 11099.
        QTest::newRow("other") << QJsonObject{{"result", 7}} << red
                               << "Password Recovery failed (11099). Please contact support.";
        // A reply without a "result" field must not pass for 0, which means success. It is
        // reported as a failure with the number 0, and none of its markup reaches the label.
        QTest::newRow("no result") << QJsonObject{{"html", "<b>x</b>"}} << red
                                   << "Password Recovery failed (0). Please contact support.";
    }

    void recoveryResults()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QString, colour);
        QFETCH(QString, text);
        service.setReply(QStringLiteral("recoverPassword"), reply);
        Dialog dialog;
        dialog.show();
        fillLogin(dialog, QStringLiteral("pilot"), QStringLiteral("wrong"));
        // Three failed logins come first because they are what makes the recovery button appear.
        for (int attempt = 0; attempt < 3; ++attempt)
            child<QPushButton>(&dialog, "btnLogin")->click();
        child<QPushButton>(&dialog, "btnRecoverPassword")->click();
        auto *message = child<QLabel>(&dialog, "lblLoginMessage");
        QCOMPARE(message->text(), text);
        QCOMPARE(message->styleSheet(), colour);
        // Recovery is asked for the name typed in the form, as nobody is signed on at this point.
        QCOMPARE(lastRequest(service).value(QLatin1String("login")).toString(), QStringLiteral("pilot"));
    }

    void createAccountChecks_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<QJsonObject>("reply");  // empty: the stand-in's own answer
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("text");
        // Empty, so the test leaves the service's own answer in place for rows that use it.
        const QJsonObject own;
        // This row and the next mark the limit: eight characters are accepted, seven are refused
        // without a request.
        QTest::newRow("8 characters") << "new1@example.org" << "12345678" << "12345678" << own << true << green
                                      << "Account created. Please check your mails to activate!";
        QTest::newRow("7 characters") << "new2@example.org" << "1234567" << "1234567" << own << false << red
                                      << "Your password is too short.";
        // Two blanks, four digits and two blanks make eight characters. The row passes only if the
        // password is not trimmed before it is measured.
        QTest::newRow("blanks count") << "new3@example.org" << "  1234  " << "  1234  " << own << true << green
                                      << "Account created. Please check your mails to activate!";
        // It is enough that the text contains an address. The test then expects the whole text to
        // be sent, not just the part in brackets.
        QTest::newRow("address inside") << "Name <new4@example.org>" << "12345678" << "12345678" << own << true
                                        << green << "Account created. Please check your mails to activate!";
        QTest::newRow("no final dot") << "new5@example" << "12345678" << "12345678" << own << false << red
                                      << "Please enter a valid eMail address as Login.";
        // Five letters after the final dot are refused, while the three of "org" pass.
        QTest::newRow("top level too long") << "new6@example.abcde" << "12345678" << "12345678" << own << false
                                            << red << "Please enter a valid eMail address as Login.";
        QTest::newRow("mismatch") << "new7@example.org" << "12345678" << "12345679" << own << false << red
                                  << "The passwords don't match.";
        // Login, length and repetition are all wrong here. The message about the address shows
        // which check comes first.
        QTest::newRow("address before length") << "nobody" << "1" << "2" << own << false << red
                                               << "Please enter a valid eMail address as Login.";
        QTest::newRow("taken") << "pilot@example.org" << "12345678" << "12345678" << QJsonObject{{"result", 2}}
                               << true << red << "This login is already in use.";
        // The account exists although the mail failed, hence orange and not red.
        QTest::newRow("mail failed") << "new8@example.org" << "12345678" << "12345678"
                                     << QJsonObject{{"result", 1}} << true << orange
                                     << "Account created, but sending mail failed. Please contact support.";
        QTest::newRow("other") << "new9@example.org" << "12345678" << "12345678" << QJsonObject{{"result", 5}}
                               << true << red << "Account creation failed (10099). Please contact support.";
    }

    void createAccountChecks()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, repeated);
        QFETCH(QJsonObject, reply);
        QFETCH(bool, sent);
        QFETCH(QString, colour);
        QFETCH(QString, text);
        if (!reply.isEmpty())
            service.setReply(QStringLiteral("createAccount"), reply);
        Dialog dialog;
        dialog.show();
        // Showing the dialog has already sent requests. Clearing the log here leaves only what the
        // form sends.
        service.clearLog();
        child<QLineEdit>(&dialog, "edtCreateAccountLogin")->setText(login);
        child<QLineEdit>(&dialog, "edtCreateAccountPassword")->setText(password);
        child<QLineEdit>(&dialog, "edtCreateAccountPasswordRepeat")->setText(repeated);
        // Return in the last field submits the form, with no click on a button.
        child<QLineEdit>(&dialog, "edtCreateAccountPasswordRepeat")->returnPressed();
        auto *message = child<QLabel>(&dialog, "lblCreateAccountMessage");
        QCOMPARE(message->text(), text);
        QCOMPARE(message->styleSheet(), colour);
        // Input refused by the dialog's own checks must not reach the service at all.
        QCOMPARE(commandCount(QStringLiteral("createAccount")), sent ? 1 : 0);
        if (sent) {
            QCOMPARE(lastRequest(service).value(QLatin1String("login")).toString(), login);
            QCOMPARE(lastRequest(service).value(QLatin1String("password")).toString(), password);
        }
    }

    void changePasswordSendsTheLoginAndTheNewPassword()
    {
        // The test changes the password, so it uses an account of its own and leaves the common
        // ones usable for other tests.
        const QString login = newAccount(QStringLiteral("old password"));
        Dialog dialog;
        dialog.show();
        QVERIFY(client.authenticate(login, QStringLiteral("old password")));
        // Drops the sign-on above from the log, so that what follows was caused by the password
        // form.
        service.clearLog();
        child<QLineEdit>(&dialog, "edtChangePasswordCurrent")->setText(QStringLiteral("old password"));
        // "+", "&" and "%41" would each be changed if the password were passed on as undecoded or
        // twice decoded form data.
        child<QLineEdit>(&dialog, "edtChangePasswordNew")->setText(QStringLiteral("ab+cd&ef%41"));
        child<QLineEdit>(&dialog, "edtChangePasswordNewRepeat")->setText(QStringLiteral("ab+cd&ef%41"));
        child<QPushButton>(&dialog, "btnChangePassword")->click();

        auto *message = child<QLabel>(&dialog, "lblChangePasswordMessage");
        QCOMPARE(message->text(), QStringLiteral("Password changed successfully."));
        QCOMPARE(message->styleSheet(), green);
        // Asks the service for the password it now holds, which proves more than the success
        // message does.
        QCOMPARE(service.accountPassword(login), QStringLiteral("ab+cd&ef%41"));
        // The current password was checked by a sign-on of its own; the
        // change names the account by its login.
        const auto log = service.received();
        QCOMPARE(commandCount(QStringLiteral("changePwdForUser")), 1);
        // The change request is searched for by its command, since the log also holds the sign-on
        // that checked the current password.
        for (const DVNetStandIn::Request &request : log) {
            if (request.command == QLatin1String("changePwdForUser")) {
                QCOMPARE(request.json.value(QLatin1String("login")).toString(), login);
                QCOMPARE(request.json.value(QLatin1String("password")).toString(), QStringLiteral("ab+cd&ef%41"));
            }
        }
        QVERIFY(client.isAuthenticated());
        // The current password is wiped from its field once the change has succeeded.
        QVERIFY(child<QLineEdit>(&dialog, "edtChangePasswordCurrent")->text().isEmpty());
        // The temporary connection is gone.
        QCOMPARE(DVNetClient::connectionNames(), QStringList{connection});
    }

    void changePasswordChecks_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("text");
        QTest::newRow("8 characters") << "old password" << "12345678" << "12345678" << true
                                      << "Password changed successfully.";
        QTest::newRow("7 characters") << "old password" << "1234567" << "1234567" << false
                                      << "Your password is too short.";
        QTest::newRow("mismatch") << "old password" << "12345678" << "1234567x" << false
                                  << "The passwords don't match.";
        // The new passwords are fine here, so only the check of the current one can stop the
        // change, and no change request may go out.
        QTest::newRow("wrong current") << "not the password" << "12345678" << "12345678" << false
                                       << "Your current password is not correct.";
        QTest::newRow("current as login") << "<script>" << "12345678" << "12345678" << false
                                          << "Your current password is not correct.";
    }

    void changePasswordChecks()
    {
        QFETCH(QString, current);
        QFETCH(QString, newPassword);
        QFETCH(QString, repeated);
        QFETCH(bool, sent);
        QFETCH(QString, text);
        // Every row gets a new account, because a successful row leaves its account with a
        // different password.
        const QString login = newAccount(QStringLiteral("old password"));
        Dialog dialog;
        dialog.show();
        QVERIFY(client.authenticate(login, QStringLiteral("old password")));
        service.clearLog();
        child<QLineEdit>(&dialog, "edtChangePasswordCurrent")->setText(current);
        child<QLineEdit>(&dialog, "edtChangePasswordNew")->setText(newPassword);
        child<QLineEdit>(&dialog, "edtChangePasswordNewRepeat")->setText(repeated);
        child<QLineEdit>(&dialog, "edtChangePasswordNewRepeat")->returnPressed();
        QCOMPARE(child<QLabel>(&dialog, "lblChangePasswordMessage")->text(), text);
        QCOMPARE(commandCount(QStringLiteral("changePwdForUser")), sent ? 1 : 0);
        // The password held by the service changes only in rows that were meant to send the
        // request.
        QCOMPARE(service.accountPassword(login), sent ? newPassword : QStringLiteral("old password"));
        // A wrong current password never ends the dialog's own session.
        QVERIFY(client.isAuthenticated());
    }

    void refusedChangeIsReported()
    {
        const QString login = newAccount(QStringLiteral("old password"));
        Dialog dialog;
        dialog.show();
        QVERIFY(client.authenticate(login, QStringLiteral("old password")));
        // Only the change command gets this reply. The sign-on that checks the current password
        // still succeeds, so the dialog reaches the step that is refused.
        service.setReply(QStringLiteral("changePwdForUser"), QJsonObject{{"result", 4}});
        child<QLineEdit>(&dialog, "edtChangePasswordCurrent")->setText(QStringLiteral("old password"));
        child<QLineEdit>(&dialog, "edtChangePasswordNew")->setText(QStringLiteral("12345678"));
        child<QLineEdit>(&dialog, "edtChangePasswordNewRepeat")->setText(QStringLiteral("12345678"));
        child<QPushButton>(&dialog, "btnChangePassword")->click();
        auto *message = child<QLabel>(&dialog, "lblChangePasswordMessage");
        // The number shown is 0 although the reply's result is 4.
        QCOMPARE(message->text(), QStringLiteral("Changing Password failed (0). Please contact support."));
        QCOMPARE(message->styleSheet(), red);
    }

    void noPasswordInAnyFile()
    {
        // A text this unusual cannot turn up in a file by chance, so any hit means that a password
        // was written.
        const QString secret = QStringLiteral("Unique-Secret-7391");
        const QString login = newAccount(secret);
        {
            // The block destroys the dialog before the files are searched, so anything it stores
            // on closing is covered too.
            Dialog dialog;
            dialog.show();
            fillLogin(dialog, login, secret);
            child<QPushButton>(&dialog, "btnLogin")->click();
            QVERIFY(client.isAuthenticated());
            child<QLineEdit>(&dialog, "edtChangePasswordCurrent")->setText(secret);
            // The new password begins with the old one, so a single search for the old text finds
            // either of them.
            child<QLineEdit>(&dialog, "edtChangePasswordNew")->setText(secret + QStringLiteral("-new"));
            child<QLineEdit>(&dialog, "edtChangePasswordNewRepeat")->setText(secret + QStringLiteral("-new"));
            child<QPushButton>(&dialog, "btnChangePassword")->click();
        }
        // QSettings may hold changes in memory. They are written out here, as the search below
        // reads files.
        QSettings().sync();
        // Makes sure the login did store something, so the search looks at settings that were
        // really used.
        QCOMPARE(storedUsers(), QStringList{login});
        // Hidden entries are included because settings files often lie in directories or files
        // whose names start with a dot.
        QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int looked = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            // Files that cannot be opened are skipped and not counted.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray content = file.readAll();
            ++looked;
            QVERIFY2(!content.contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
        // Without this the test would also pass if no file had been read at all.
        QVERIFY(looked > 0);
    }

    void oddUserArrays_data()
    {
        QTest::addColumn<QVariantMap>("entries");  // keys below the "Users" group
        QTest::addColumn<QStringList>("names");
        // Entry 2 is absent: the gap is skipped and the names after it are still read.
        QTest::newRow("gap") << QVariantMap{{"size", 3}, {"1/userName", "a"}, {"3/userName", "c"}}
                             << QStringList{"a", "c"};
        // The size cannot be taken as a loop count, since two thousand million lookups would block
        // the dialog. Just the two entries that exist are expected.
        QTest::newRow("huge size") << QVariantMap{{"size", 2000000000}, {"1/userName", "a"}, {"2/userName", "b"}}
                                   << QStringList{"a", "b"};
        // The size does limit the list: entry 2 exists but lies beyond a size of 1.
        QTest::newRow("beyond size") << QVariantMap{{"size", 1}, {"1/userName", "a"}, {"2/userName", "b"}}
                                     << QStringList{"a"};
        // A negative, absent or unreadable size counts as an empty list, even though entry 1 is
        // there.
        QTest::newRow("negative size") << QVariantMap{{"size", -4}, {"1/userName", "a"}} << QStringList{};
        QTest::newRow("no size") << QVariantMap{{"1/userName", "a"}} << QStringList{};
        QTest::newRow("size as text") << QVariantMap{{"size", "many"}, {"1/userName", "a"}} << QStringList{};
        // Of the four entries the blank second and the repeated third are dropped. "A" differs
        // from "a" by case and stays.
        QTest::newRow("repeats and blanks")
            << QVariantMap{{"size", 4}, {"1/userName", "a"}, {"2/userName", ""}, {"3/userName", "a"}, {"4/userName", "A"}}
            << QStringList{"a", "A"};
        // Entry 1 holds a list of strings, not one text, so it is passed over and entry 2 is still
        // read.
        QTest::newRow("not text") << QVariantMap{{"size", 2}, {"1/userName", QStringList{"x", "y"}}, {"2/userName", "b"}}
                                  << QStringList{"b"};
        // Array keys are plain numbers from 1 upwards. Neither "x" nor "01" is one, so "01" is not
        // taken for entry 1.
        QTest::newRow("odd keys") << QVariantMap{{"size", 2}, {"x/userName", "a"}, {"01/userName", "b"}}
                                  << QStringList{};
    }

    void oddUserArrays()
    {
        QFETCH(QVariantMap, entries);
        QFETCH(QStringList, names);
        {
            QSettings settings;
            // The keys are written one by one below the group, because beginWriteArray() could not
            // produce such broken layouts.
            settings.beginGroup(usersGroup);
            for (auto it = entries.cbegin(); it != entries.cend(); ++it)
                settings.setValue(it.key(), it.value());
        }
        Dialog dialog;
        dialog.show();
        QCOMPARE(dialog.rememberedUserNames(), names);
        QCOMPARE(child<QComboBox>(&dialog, "cmbUsername")->count(), names.size());

        // A login writes the list anew, in the standard layout.
        fillLogin(dialog, QStringLiteral("pilot"), QStringLiteral("secret"));
        child<QPushButton>(&dialog, "btnLogin")->click();
        // The new name goes in front of those that could be read. Reading them back through the
        // array functions shows that gaps and wrong sizes are gone.
        QCOMPARE(storedUsers(), QStringList{"pilot"} + names);
    }

    void clearEntriesEmptiesTheList()
    {
        storeUsers({"a@example.org", "b@example.org"});
        Dialog dialog;
        dialog.show();
        auto *names = child<QComboBox>(&dialog, "cmbUsername");
        QCOMPARE(names->count(), 2);
        // The action has to be attached to the combo box itself, where the user can reach it, and
        // not just exist in the dialog.
        QVERIFY(names->actions().contains(dialog.findChild<QAction *>(QStringLiteral("actionClear_entries"))));
        dialog.findChild<QAction *>(QStringLiteral("actionClear_entries"))->trigger();
        QCOMPARE(names->count(), 0);
        // Triggering the action clears the stored names at once, without waiting for a login or
        // for the dialog to close.
        QCOMPARE(storedUsers(), QStringList());
        // Holds for a stored size of 0 as well as for a removed key, since an absent value also
        // converts to 0.
        QCOMPARE(QSettings().value(usersGroup + QStringLiteral("/size")).toInt(), 0);
    }

    void doubleClickOnTheLogoTogglesTheVersions()
    {
        Dialog dialog;
        dialog.show();
        auto *versions = child<QFrame>(&dialog, "frmComVersion");
        auto *logo = child<QLabel>(&dialog, "lblDVNetLogo");
        // The versions start hidden. The first double click shows them and the second hides them
        // again.
        QVERIFY(versions->isHidden());
        QTest::mouseDClick(logo, Qt::LeftButton);
        QVERIFY(!versions->isHidden());
        QTest::mouseDClick(logo, Qt::LeftButton);
        QVERIFY(versions->isHidden());
    }

    void controlsAreLockedWhileSigningOnAndTheDialogMayGo()
    {
        // On the heap, because the test deletes the dialog in the middle of a login. The QPointer
        // turns null when that happens.
        QPointer<Dialog> dialog = new Dialog;
        dialog->show();
        fillLogin(*dialog, QStringLiteral("pilot"), QStringLiteral("secret"));
        // Keeps back the answer to the login, so the dialog can be looked at while it is waiting.
        service.setFault(DVNetStandIn::HoldReply, QStringLiteral("authenticate"));
        bool locked = false;
        // Registered before the click, since click() does not return until the login is over. The
        // callback runs inside that wait.
        whenHeld(service, [&] {
            // isEnabled() is also false when a parent is disabled, so locking the tab widget is
            // enough for the controls on its pages.
            locked = !child<QWidget>(dialog, "tabWidget")->isEnabled()
                && !child<QWidget>(dialog, "btnLogout")->isEnabled()
                && !child<QWidget>(dialog, "btnLogin")->isEnabled();
            // Deletes the dialog while its own click handler is still on the stack. The login code
            // must not touch the dialog after its wait ends.
            delete dialog.data();
            // Lets the answer through, so that the waiting login can finish and click() can
            // return.
            service.releaseHeld();
        });
        child<QPushButton>(dialog, "btnLogin")->click();
        QVERIFY(locked);
        QVERIFY(!dialog);
        // With the dialog gone nothing may be remembered, even though the answer came in
        // afterwards.
        QVERIFY(storedUsers().isEmpty());
    }

    void serverTextIsShownAsText()
    {
        service.setFault(DVNetStandIn::Http500, QStringLiteral("open"));
        // The real class and not the recording one above, because here the message box itself is
        // under test.
        LogonDialog dialog(connection);
        // The box runs modal: it is looked at and closed from inside its
        // own event loop.
        QString title;
        // -1 is not a text format, so the comparison below can only succeed if a box was really
        // looked at.
        int format = -1;
        int buttons = 0;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &dialog, [&] {
            auto *box = dialog.findChild<QMessageBox *>();
            // The box may not exist yet or not be on screen; the timer then simply tries again.
            if (!box || !box->isVisible())
                return;
            title = box->windowTitle();
            format = box->textFormat();
            buttons = box->buttons().size();
            // Stopped before closing, so that a later tick does not inspect the box again while it
            // goes away.
            poll.stop();
            box->close();
        });
        poll.start(10);
        dialog.show();
        QTRY_COMPARE(title, QStringLiteral("Connection Error"));
        QCOMPARE(format, int(Qt::PlainText));
        QCOMPARE(buttons, 1);
        // The box is a child of the dialog and has to be deleted after closing, or boxes would
        // pile up for as long as the dialog lives.
        QTRY_VERIFY(!dialog.findChild<QMessageBox *>());
    }

    void showLoginDialogRunsTheDialog()
    {
        // Open and without a greeting, so that no box comes first.
        service.setReply(QStringLiteral("open"), QJsonObject{{"success", true},
                                                             {"descriptor", "stand-in"},
                                                             {"message", ""},
                                                             {"version", QJsonObject{{"major", 1}, {"minor", 1}}}});
        // Opened in advance with an empty message, so showing the dialog has nothing to report.
        QVERIFY(client.open());
        bool seen = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            // showLoginDialog() creates the dialog itself and hands out no pointer, so it is
            // picked up as the active modal widget.
            auto *dialog = qobject_cast<LogonDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            // The properties are read here because the dialog is no longer available once the call
            // returns. It must belong to this connection, have no parent, and offer a close button
            // but no help button.
            seen = dialog->connectionName() == connection && !dialog->parentWidget()
                && !(dialog->windowFlags() & Qt::WindowContextHelpButtonHint)
                && (dialog->windowFlags() & Qt::WindowCloseButtonHint);
            // Ends the modal loop. Without it showLoginDialog() would not return.
            dialog->close();
        });
        poll.start(10);
        // Blocks until the timer callback has closed the dialog, so the timer has to be running
        // already.
        client.showLoginDialog();
        QVERIFY(seen);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void languageChangeKeepsTheState()
    {
        Dialog dialog;
        dialog.show();
        // The failed login leaves a message on the form, which the change of language must not
        // wipe out.
        fillLogin(dialog, QStringLiteral("pilot"), QStringLiteral("wrong"));
        child<QPushButton>(&dialog, "btnLogin")->click();
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Resources/Translations/dvnetclient_de.qm")));
        QCoreApplication::installTranslator(&translator);
        // Installing a translator reaches the widgets through events, so the new text has to be
        // waited for.
        QTRY_COMPARE(child<QPushButton>(&dialog, "btnLogin")->text(), QStringLiteral("Anmelden"));
        QCOMPARE(child<QLabel>(&dialog, "lblLoginStatus")->text(), QStringLiteral("Benutzer abgemeldet"));
        // The status label is translated anew, but this message was set before the change and
        // stays in the language it was written in.
        QCOMPARE(child<QLabel>(&dialog, "lblLoginMessage")->text(), loginFailed);
        QVERIFY(child<QLabel>(&dialog, "lblClientVersion")->text().startsWith(QLatin1String("1.0.7")));
        // The terms link keeps the operator's address in every language.
        QCOMPARE(child<QLabel>(&dialog, "label_3")->text(),
                 DVNetOperator::termsLink(QStringLiteral("Allgemeine Geschäftsbedingungen")));
        // Going back must work too: the status and the link return to English without the dialog
        // being built again.
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(child<QLabel>(&dialog, "lblLoginStatus")->text(), QStringLiteral("User logged out"));
        // "&amp;" is the HTML form of "&" within the attribute, so the address that is opened has
        // a plain "&" there.
        QCOMPARE(child<QLabel>(&dialog, "label_3")->text(),
                 QStringLiteral("<a href=\"https://%1/forward.php?target=gtac&amp;lang=en\">"
                                "General Terms and Conditions</a>")
                     .arg(DVNetOperator::webHost()));
    }

    void termsLinkOpensTheOperatorsTerms()
    {
        Dialog dialog;
        dialog.show();
        auto *terms = child<QLabel>(&dialog, "label_3");
        // With this set the label opens the address by itself when it is clicked, so no slot is
        // needed for it.
        QVERIFY(terms->openExternalLinks());
        // An empty host would give the link and the expected address the same gap, and the
        // comparison below would still pass.
        QVERIFY(!DVNetOperator::webHost().isEmpty());
        // Comparing the whole list also makes sure that the text contains exactly one link.
        QCOMPARE(linkTargets(terms->text()), QStringList{termsAddressOn(DVNetOperator::webHost())});
    }
};

VELKOR_TEST_MAIN(TestLogonDialog)
#include "tst_logondialog.moc"
