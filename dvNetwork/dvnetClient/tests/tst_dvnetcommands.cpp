#include "servicefixture.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <functional>

#include <velkortest.h>

using namespace ServiceFixture;

namespace {

// Builds a complete, well-formed list entry in which just the type, the content type and the id
// vary. Tests copy it and spoil single fields, so a difference in the result can be traced to that
// field.
QJsonObject entry(int type, const QString &dataType, int id)
{
    return QJsonObject{{"type", type},
                       {"dataType", dataType},
                       {"id", id},
                       {"description", QStringLiteral("Entry %1").arg(id)},
                       {"filename", QStringLiteral("file%1.bin").arg(id)},
                       {"checksum", 4660},
                       {"status", "done"},
                       {"error", ""},
                       {"level", 2},
                       {"price", 1250},
                       {"created", "2022-05-06 07:08:09"},
                       {"modified", "2023-01-02 03:04:05"},
                       {"features", 5}};
}

// An element that is not a string becomes an empty string, and a value that is not an array gives
// an empty list. A missing key therefore looks like an empty array, and callers that care have to
// check isArray() as well.
QStringList strings(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &v : value.toArray())
        list << v.toString();
    return list;
}

} // namespace

class TestDVNetCommands : public QObject
{
    Q_OBJECT
private:
    DVNetStandIn m_service;
    DVNetClient m_client;
    // Belongs to the connection, not to the test; it is valid from init() until cleanup() removes
    // the connection.
    DVNetMWDriver *m_driver = nullptr;

    // Logs on and then empties the log, so that received() and commands() start with the command
    // under test and not with the logon.
    void signOn()
    {
        QVERIFY(m_client.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        m_service.clearLog();
    }

private slots:
    void initTestCase() { QVERIFY(startService(m_service)); }

    void init()
    {
        m_service.clearFaults();
        m_service.clearReplies();
        // Set again for each test, because tests change accounts, including this one's password.
        m_service.addAccount(QStringLiteral("pilot"), QStringLiteral("secret"));
        m_client = DVNetClient::addClient(QStringLiteral("DVNMWDriver"), QStringLiteral("commands"));
        // Several commands exist only on the driver, so the tests need its concrete type and not
        // just the client handle.
        m_driver = qobject_cast<DVNetMWDriver *>(m_client.driver());
        QVERIFY(m_driver);
        m_driver->setTimeout(testTimeout);
        m_client.setHostName(DVNetClient::serviceHost());
        QVERIFY(m_client.open());
        // Drops what opening the connection has logged.
        m_service.clearLog();
    }

    void cleanup()
    {
        // The pointer and the handle are cleared before the removal, so the connection is no
        // longer in use when it goes.
        m_driver = nullptr;
        m_client = DVNetClient();
        DVNetClient::removeclient(QStringLiteral("commands"));
        flushDeferredDeletes();
    }

    // Account and user commands

    void authenticateLoadsUserAndDeviceTypes()
    {
        QSignalSpy changed(m_driver, &DVNetDriver::authenticationChanged);
        QVERIFY(m_client.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        QVERIFY(m_client.isAuthenticated());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_client.userName(), QStringLiteral("pilot"));
        // Once the logon has succeeded, the client no longer holds the password; the request below
        // shows that it was sent.
        QCOMPARE(m_client.password(), QString());
        const QJsonObject sent = lastRequest(m_service);
        QCOMPARE(sent.value("command").toString(), QStringLiteral("authenticate"));
        QCOMPARE(sent.value("login").toString(), QStringLiteral("pilot"));
        QCOMPARE(sent.value("password").toString(), QStringLiteral("secret"));

        // The logon reply also carries the user record and the device types, so both are available
        // without another request.
        const DVNetUser user = m_driver->currentUser();
        QVERIFY(user.isValid());
        QCOMPARE(user.userName(), QStringLiteral("pilot"));
        QCOMPARE(user.status(), QStringLiteral("active"));
        QCOMPARE(user.created(), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
        QCOMPARE(user.modified(), QDateTime(QDate(2021, 2, 3), QTime(4, 5, 6)));
        QVERIFY(user.roles().isEmpty());
        const DVNetDeviceTypeDict &types = m_driver->constDeviceTypes();
        QCOMPARE(types.count(), 2);
        QCOMPARE(types.name(4), QStringLiteral("Tarvo"));
        QCOMPARE(types.uid(7), QStringLiteral("FN-UID96"));
    }

    // A wrong password is an answer and not a failure: the call returns false, lastError() stays
    // empty, and no signal is sent because the state did not change.
    void authenticateRefused()
    {
        QSignalSpy changed(m_driver, &DVNetDriver::authenticationChanged);
        QVERIFY(!m_client.authenticate(QStringLiteral("pilot"), QStringLiteral("wrong")));
        QVERIFY(!m_client.isAuthenticated());
        QVERIFY(!m_client.lastError().isValid());
        QVERIFY(!m_driver->currentUser().isValid());
        QCOMPARE(changed.count(), 0);
    }

    // Fields of the logon reply are read strictly by type. A missing or mistyped field takes its
    // default, 0 or an invalid date, and does not make the logon fail.
    void authenticateReadsRepliesByType_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<int>("userId");
        QTest::addColumn<int>("balance");
        QTest::addColumn<bool>("createdValid");
        QTest::addColumn<QStringList>("typeNames");
        // Elements that are not objects are skipped, and for a repeated id the first entry counts,
        // so id 4 is named "first". Entry 9 has no uidDescriptor and is kept all the same.
        const QJsonArray mixed{1, "text", QJsonObject{{"id", 4}, {"name", "first"}, {"uidDescriptor", "A"}},
                               QJsonObject{{"id", 4}, {"name", "second"}, {"uidDescriptor", "B"}},
                               QJsonObject{{"id", 9}, {"name", "other"}}};
        QTest::newRow("no user") << QJsonObject{{"result", true}} << 0 << 0 << false << QStringList();
        // 12.5 is not a whole number, so the balance reads as 0 and is not cut to 12; the next row
        // shows that 12 itself is taken.
        QTest::newRow("fractional balance")
            << QJsonObject{{"result", true}, {"user", QJsonObject{{"id", 5}, {"balance", 12.5}}}} << 5 << 0 << false
            << QStringList();
        QTest::newRow("whole balance")
            << QJsonObject{{"result", true},
                           {"user", QJsonObject{{"id", 5}, {"balance", 12}, {"created", "2020-01-02 03:04:05"}}}}
            << 5 << 12 << true << QStringList();
        // The date format demands seconds, so this value gives an invalid date instead of a
        // guessed one.
        QTest::newRow("time without seconds")
            << QJsonObject{{"result", true}, {"user", QJsonObject{{"created", "2020-01-02 03:04"}}}} << 0 << 0
            << false << QStringList();
        // A number sent as text is not converted, so the id stays 0.
        QTest::newRow("id as text") << QJsonObject{{"result", true}, {"user", QJsonObject{{"id", "5"}}}} << 0 << 0
                                    << false << QStringList();
        QTest::newRow("mixed device types") << QJsonObject{{"result", true}, {"deviceTypes", mixed}} << 0 << 0
                                            << false << QStringList{"first", "other"};
    }

    void authenticateReadsRepliesByType()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(int, userId);
        QFETCH(int, balance);
        QFETCH(bool, createdValid);
        QFETCH(QStringList, typeNames);
        m_service.setReply(QStringLiteral("authenticate"), reply);
        QVERIFY(m_client.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        const DVNetUser user = m_driver->currentUser();
        // None of the replies contains a user name, so the name has to come from the logon call
        // itself.
        QCOMPARE(user.userName(), QStringLiteral("pilot"));
        QCOMPARE(user.userId(), userId);
        QCOMPARE(user.balance(), balance);
        QCOMPARE(user.created().isValid(), createdValid);
        const DVNetDeviceTypeDict &types = m_driver->constDeviceTypes();
        QStringList names;
        // 4 and 9 are the ids used in the mixed array. The count below makes sure that no type
        // with some other id slipped in.
        for (int id : {4, 9}) {
            if (types.contains(id))
                names << types.name(id);
        }
        QCOMPARE(names, typeNames);
        QCOMPARE(types.count(), typeNames.size());
    }

    // A logon while someone is logged on first signs that user off. If the new logon is then
    // refused, nobody is logged on and the old device types are gone.
    void secondLogonSignsOffFirst()
    {
        signOn();
        QSignalSpy changed(m_driver, &DVNetDriver::authenticationChanged);
        QVERIFY(!m_client.authenticate(QStringLiteral("pilot"), QStringLiteral("wrong")));
        QCOMPARE(m_service.commands(), (QStringList{"signOff", "authenticate"}));
        QVERIFY(!m_client.isAuthenticated());
        // Just the sign-off changes the state, so there is one signal, with false; the refused
        // logon adds none.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
        QCOMPARE(m_driver->constDeviceTypes().count(), 0);
    }

    void signOff()
    {
        signOn();
        m_service.setFault(DVNetStandIn::Http500, QStringLiteral("signOff"));
        m_client.signOff();
        // The service did not confirm the sign-off, so the user still counts as logged on and the
        // call can be repeated.
        QVERIFY(m_client.isAuthenticated());
        QCOMPARE(m_client.lastError().message(), QStringLiteral("Communication Error"));
        m_service.clearFaults();
        m_client.signOff();
        QVERIFY(!m_client.isAuthenticated());
        QVERIFY(!m_driver->currentUser().isValid());
        QVERIFY(!m_client.lastError().isValid());

        m_client.close();
        m_service.clearLog();
        // On a closed connection signOff() is a quiet no-op: it sends nothing and, unlike the
        // other commands, sets no error.
        m_client.signOff();
        QVERIFY(m_service.received().isEmpty());
        QVERIFY(!m_client.lastError().isValid());
    }

    // These commands answer with a whole number, where 0 means success. For the account commands
    // known codes are added to a base, so createAccount code 2 gives 10002 and recoverPassword
    // code 1 gives 11001, while other codes end in 99 and are named in the text: createAccount
    // code 7 gives 10099 with "Unknown Error (7)".
    void codeCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");
        const auto code = [](int c) { return QJsonObject{{"result", c}}; };
        QTest::newRow("account created") << "createAccount" << code(0) << true << 0 << "";
        QTest::newRow("account mail failed") << "createAccount" << code(1) << false << 10001 << "Sending email failed";
        QTest::newRow("account taken") << "createAccount" << code(2) << false << 10002 << "Login already taken";
        QTest::newRow("account other code") << "createAccount" << code(7) << false << 10099 << "Unknown Error (7)";
        // A missing or mistyped result must not count as 0, since that would report success. It
        // gives an error with number 0 and its own text.
        QTest::newRow("account without result") << "createAccount" << QJsonObject() << false << 0
                                                << "Unexpected reply from the service";
        QTest::newRow("account result as text") << "createAccount" << QJsonObject{{"result", "0"}} << false << 0
                                                << "Unexpected reply from the service";
        QTest::newRow("recovered") << "recoverPassword" << code(0) << true << 0 << "";
        QTest::newRow("recovery mail failed") << "recoverPassword" << code(1) << false << 11001
                                              << "Sending email failed";
        // Code 2 has a meaning for createAccount alone; here it falls under the unknown codes.
        QTest::newRow("recovery other code") << "recoverPassword" << code(2) << false << 11099 << "Unknown Error (2)";
        QTest::newRow("recovery without result") << "recoverPassword" << QJsonObject() << false << 0
                                                 << "Unexpected reply from the service";
        QTest::newRow("password changed") << "changePwdForUser" << code(0) << true << 0 << "";
        // Unlike the account commands, a refused password change or deletion returns false without
        // setting an error.
        QTest::newRow("password refused") << "changePwdForUser" << code(3) << false << 0 << "";
        // 0.5 is a number but not a whole one; cutting it to 0 would turn this reply into a
        // success.
        QTest::newRow("password without result") << "changePwdForUser" << QJsonObject{{"result", 0.5}} << false << 0
                                                 << "Unexpected reply from the service";
        QTest::newRow("user deleted") << "deleteUser" << code(0) << true << 0 << "";
        QTest::newRow("deletion refused") << "deleteUser" << code(1) << false << 0 << "";
        QTest::newRow("deletion without result") << "deleteUser" << QJsonObject() << false << 0
                                                 << "Unexpected reply from the service";
    }

    void codeCommands()
    {
        QFETCH(QString, command);
        QFETCH(QJsonObject, reply);
        QFETCH(bool, ok);
        QFETCH(int, number);
        QFETCH(QString, message);
        m_service.setReply(command, reply);
        // Contains an ampersand, which has a meaning of its own in form data, so the password
        // travels with a character that needs encoding.
        QString password = QStringLiteral("n3w&pass");
        bool result = false;
        if (command == QLatin1String("createAccount"))
            result = m_client.createAccount(QStringLiteral("newbie"), password);
        else if (command == QLatin1String("recoverPassword"))
            result = m_client.recoverPassword(QStringLiteral("pilot"));
        else if (command == QLatin1String("changePwdForUser"))
            result = m_client.changePasswordForUser(QStringLiteral("pilot"), password);
        else
            result = m_client.deleteUserAccount(QStringLiteral("pilot"));
        QCOMPARE(result, ok);
        QCOMPARE(lastRequest(m_service).value("command").toString(), command);
        QCOMPARE(m_client.lastError().number(), number);
        QCOMPARE(m_client.lastError().message(), message);
        // Rows with an empty message expect no error at all, so there is no type to compare.
        if (!message.isEmpty())
            QCOMPARE(m_client.lastError().type(), DVNetError::CommandError);
    }

    void accountCommandsAgainstTheService()
    {
        // A plus sign becomes a blank if form data is decoded without having been encoded, so the
        // stored password is compared with the original. No logon is needed to create an account.
        QVERIFY(m_client.createAccount(QStringLiteral("newbie"), QStringLiteral("p+w")));
        QCOMPARE(m_service.accountPassword(QStringLiteral("newbie")), QStringLiteral("p+w"));
        QVERIFY(!m_client.createAccount(QStringLiteral("newbie"), QStringLiteral("x")));
        QCOMPARE(m_client.lastError().number(), 10002);

        signOn();
        // The text "%20" has to arrive as these three characters; one decoding too many would
        // store a blank instead.
        QString password = QStringLiteral("changed%20");
        QVERIFY(m_client.changePasswordForUser(QStringLiteral("pilot"), password));
        QCOMPARE(lastRequest(m_service).value("login").toString(), QStringLiteral("pilot"));
        QCOMPARE(m_service.accountPassword(QStringLiteral("pilot")), password);
        QVERIFY(m_client.deleteUserAccount(QStringLiteral("newbie")));
        QVERIFY(!m_service.hasAccount(QStringLiteral("newbie")));
    }

    // Follows one user through creation, activation and the beta tester role, with each step done
    // twice where the repetition has to be refused.
    void userAdministration()
    {
        signOn();
        QString password = QStringLiteral("pw");
        QVERIFY(m_client.createUser(QStringLiteral("mechanic"), password));
        // This command sends the password under "pwd", not under "password" as authenticate does.
        QCOMPARE(lastRequest(m_service).value("pwd").toString(), password);
        QVERIFY(!m_client.createUser(QStringLiteral("mechanic"), password));
        QVERIFY(!m_client.lastError().isValid());

        QString status = QStringLiteral("unchanged");
        QString role = QStringLiteral("unchanged");
        QVERIFY(m_client.checkUser(QStringLiteral("mechanic"), status, role));
        // A new user starts as inactive with the role "user"; activation and the beta tester role
        // change the two values independently.
        QCOMPARE(status, QStringLiteral("inactive"));
        QCOMPARE(role, QStringLiteral("user"));
        QVERIFY(m_client.activateUser(QStringLiteral("mechanic")));
        QVERIFY(!m_client.activateUser(QStringLiteral("mechanic")));

        QVERIFY(m_driver->createBetaTester(QStringLiteral("mechanic")));
        QCOMPARE(lastRequest(m_service).value("command").toString(), QStringLiteral("addBetaTester"));
        QCOMPARE(lastRequest(m_service).value("user").toString(), QStringLiteral("mechanic"));
        // Here a refusal does set an error. Adding and removing share the number 13099, so just
        // the message tells them apart.
        QVERIFY(!m_driver->createBetaTester(QStringLiteral("mechanic")));
        QCOMPARE(m_driver->lastError().message(), QStringLiteral("Already exists"));
        QCOMPARE(m_driver->lastError().number(), 13099);
        QVERIFY(m_client.checkUser(QStringLiteral("mechanic"), status, role));
        QCOMPARE(status, QStringLiteral("active"));
        QCOMPARE(role, QStringLiteral("betaTester"));
        QVERIFY(m_driver->removeBetaTester(QStringLiteral("mechanic")));
        QVERIFY(!m_driver->removeBetaTester(QStringLiteral("mechanic")));
        QCOMPARE(m_driver->lastError().message(), QStringLiteral("Already removed"));
        QCOMPARE(m_driver->lastError().number(), 13099);

        // A failed query has to leave the caller's strings as they were, which the marker text
        // makes visible.
        status = role = QStringLiteral("unchanged");
        QVERIFY(!m_client.checkUser(QStringLiteral("nobody"), status, role));
        QCOMPARE(status, QStringLiteral("unchanged"));
        QCOMPARE(role, QStringLiteral("unchanged"));
    }

    // Both requests fail within the driver: each has its own error number, nothing is sent, and
    // the connection and the logon stay as they are.
    void notImplementedRequests()
    {
        signOn();
        QVERIFY(!m_client.requestChangeLogin(QStringLiteral("a"), QStringLiteral("b")));
        QCOMPARE(m_client.lastError().number(), 13099);
        QCOMPARE(m_client.lastError().message(), QStringLiteral("Not Implemented"));
        QVERIFY(!m_client.requestDeleteLogin());
        QCOMPARE(m_client.lastError().number(), 14099);
        QVERIFY(m_service.received().isEmpty());
        QVERIFY(m_client.isOpen());
        QVERIFY(m_client.isAuthenticated());
    }

    // Device commands

    void deviceCommandsAgainstTheService()
    {
        // One device belongs to the user who is logged on, one has no owner and one belongs to
        // someone else, which gives the three cases of the ownership checks.
        m_service.addDevice(QStringLiteral("UID-OWN"), {{"owner", "pilot"}, {"type", "Tarvo"}, {"level", "2"},
                                                       {"features", "gov"}});
        m_service.addDevice(QStringLiteral("UID-FREE"), QJsonObject{{"type", "Fennic"}});
        m_service.addDevice(QStringLiteral("UID-OTHER"), QJsonObject{{"owner", "someone"}});
        m_service.addAccount(QStringLiteral("friend"), QStringLiteral("pw"));
        signOn();

        // All flags start as true, so a false result shows that the call really wrote it.
        bool exists = true, self = true, take = true, request = true, moved = true;
        QVERIFY(m_driver->checkDeviceRegistration(4, QStringLiteral("UID-OWN"), exists, self, take, request, moved));
        QVERIFY(exists && self && !take && !request && !moved);
        const QJsonObject sent = lastRequest(m_service);
        QCOMPARE(sent.value("deviceTypeId"), QJsonValue(4));
        QCOMPARE(sent.value("uid"), QJsonValue("UID-OWN"));

        QVERIFY(m_driver->checkDevice(7, QStringLiteral("UID-FREE"), exists, self, take, request));
        QVERIFY(exists && !self && take && !request);
        QVERIFY(m_driver->takeDeviceOwnership(7, QStringLiteral("UID-FREE")));
        // The first call made pilot the owner, so the device is no longer free and the second
        // attempt is refused.
        QVERIFY(!m_driver->takeDeviceOwnership(7, QStringLiteral("UID-FREE")));
        QVERIFY(m_driver->requestDeviceOwnership(4, QStringLiteral("UID-OTHER")));
        // Asking for a device that one already owns is refused.
        QVERIFY(!m_driver->requestDeviceOwnership(4, QStringLiteral("UID-OWN")));
        QVERIFY(m_driver->requestDeviceMovement(4, QStringLiteral("UID-OWN")));
        // Repeats the first check to show that the movement request is now reported, where moved
        // was false before.
        QVERIFY(m_driver->checkDeviceRegistration(4, QStringLiteral("UID-OWN"), exists, self, take, request, moved));
        QVERIFY(moved);

        QString type, level, user, features;
        // The client's checkDevice() sends getDeviceInformation and fills in text, while the
        // driver's checkDevice() is a different command that fills in flags.
        QVERIFY(m_client.checkDevice(QStringLiteral("UID-OWN"), type, level, user, features));
        QCOMPARE(lastRequest(m_service).value("command").toString(), QStringLiteral("getDeviceInformation"));
        QCOMPARE(type, QStringLiteral("Tarvo"));
        QCOMPARE(level, QStringLiteral("2"));
        QCOMPARE(user, QStringLiteral("pilot"));
        QCOMPARE(features, QStringLiteral("gov"));

        QVERIFY(m_driver->changeDeviceUser(QStringLiteral("UID-OWN"), QStringLiteral("friend")));
        QCOMPARE(lastRequest(m_service).value("user"), QJsonValue("friend"));
        // The same change a second time is refused, and the reason arrives as the message, with
        // the number 13099 as for the beta tester commands.
        QVERIFY(!m_driver->changeDeviceUser(QStringLiteral("UID-OWN"), QStringLiteral("friend")));
        QCOMPARE(m_driver->lastError().message(), QStringLiteral("Unknown user"));
        QCOMPARE(m_driver->lastError().number(), 13099);
    }

    // Shows what happens to the output arguments when a reply is incomplete. The flag commands
    // write their arguments in any case, while getDeviceInformation writes its strings only on
    // success.
    void deviceRepliesReadByType()
    {
        signOn();
        m_service.setReply(QStringLiteral("checkDeviceRegistration"),
                           {{"result", true}, {"device", QJsonObject{{"exists", true}}}});
        // The flags missing from the reply have to become false; the true values set here would
        // otherwise remain.
        bool exists = false, self = true, take = true, request = true, moved = true;
        QVERIFY(m_driver->checkDeviceRegistration(4, QStringLiteral("X"), exists, self, take, request, moved));
        QVERIFY(exists && !self && !take && !request && !moved);

        m_service.setReply(QStringLiteral("checkDevice"), {{"result", false}, {"device", QJsonObject{{"exists", true}}}});
        exists = self = take = request = true;
        QVERIFY(!m_driver->checkDevice(4, QStringLiteral("X"), exists, self, take, request));
        // With a false result the device data is ignored, so exists is false although the reply
        // says true.
        QVERIFY(!exists && !self && !take && !request);
        QVERIFY(!m_driver->lastError().isValid());

        m_service.setReply(QStringLiteral("getDeviceInformation"),
                           {{"result", true}, {"device", QJsonObject{{"type", "T"}, {"level", 3}}}});
        // The marker shows that level is overwritten: the reply has the number 3 where text is
        // expected, which reads as an empty string.
        QString type, level = QStringLiteral("x"), user, features;
        QVERIFY(m_client.checkDevice(QStringLiteral("X"), type, level, user, features));
        QCOMPARE(type, QStringLiteral("T"));
        QCOMPARE(level, QString());

        m_service.setReply(QStringLiteral("getDeviceInformation"), {{"result", false}});
        type = level = user = features = QStringLiteral("kept");
        QVERIFY(!m_client.checkDevice(QStringLiteral("X"), type, level, user, features));
        QCOMPARE(type + level + user + features, QStringLiteral("keptkeptkeptkept"));
    }

    // Content commands

    void dataListRequest_data()
    {
        QTest::addColumn<int>("dataTypes");
        QTest::addColumn<int>("contentTypes");
        QTest::addColumn<bool>("latestOnly");
        QTest::addColumn<QStringList>("requestTypes");
        QTest::addColumn<QStringList>("filterTypes");
        // 3 sets both flags on each side. Firmware asks for "fwLatest" and "firmware" together;
        // with latestOnly, as in the next row, "firmware" is left out.
        QTest::newRow("everything") << 3 << 3 << false << QStringList{"common", "custom"}
                                    << QStringList{"pdfDocument", "fwLatest", "firmware"};
        QTest::newRow("latest firmware") << 1 << 1 << true << QStringList{"common"} << QStringList{"fwLatest"};
        QTest::newRow("catalog only") << 4 << 2 << false << QStringList() << QStringList{"pdfDocument"};
        QTest::newRow("nothing") << 0 << 0 << false << QStringList() << QStringList();
    }

    void dataListRequest()
    {
        QFETCH(int, dataTypes);
        QFETCH(int, contentTypes);
        QFETCH(bool, latestOnly);
        QFETCH(QStringList, requestTypes);
        QFETCH(QStringList, filterTypes);
        signOn();
        m_driver->getDataList(dvn::DataType(dataTypes), dvn::FennicDevice, QStringLiteral("UID"),
                              dvn::ContentType(contentTypes), latestOnly);
        const QJsonObject sent = lastRequest(m_service);
        QCOMPARE(sent.value("command").toString(), QStringLiteral("getDataList"));
        QCOMPARE(strings(sent.value("requestTypes")), requestTypes);
        QCOMPARE(strings(sent.value("filterTypes")), filterTypes);
        // strings() gives an empty list for a missing key too, so these checks make sure that an
        // empty selection is still sent as an array.
        QVERIFY(sent.value("requestTypes").isArray());
        QVERIFY(sent.value("filterTypes").isArray());
        QCOMPARE(sent.value("deviceTypeId"), QJsonValue(7));
        QCOMPARE(sent.value("uid"), QJsonValue("UID"));
    }

    // Feeds the parser eight elements, of which five survive: 1, 2, 5, 6 and 7. The content type
    // "video", the data type 5 and the bare number 42 are each skipped without spoiling the rest
    // of the list, and the order is kept.
    void dataListEntries()
    {
        QJsonObject fractional = entry(2, "firmware", 5);
        // Number fields differ in how they are read: the price is cut towards zero, so 9.99 gives
        // 9 and -1.5 gives -1, while a level of 2.5 is not a whole number and gives 0.
        fractional.insert("price", 9.99);
        fractional.insert("level", 2.5);
        // Larger than a 32-bit int can hold, whose limit is 2147483647, so the checksum reads as 0
        // instead of a wrapped value.
        fractional.insert("checksum", 3000000000.0);
        QJsonObject negative = entry(2, "pdfDocument", 6);
        negative.insert("price", -1.5);
        m_service.setDataList({entry(3, "fwLatest", 1), entry(1, "firmware", 2), entry(1, "video", 3),
                               entry(5, "firmware", 4), fractional, negative, 42, entry(2, "pdfDocument", 7)});
        signOn();
        const auto list = m_driver->getDataList(dvn::CommonData | dvn::CustomData, dvn::TarvoDevice, QString(),
                                                dvn::Firmware | dvn::PdfDocument, false);
        QCOMPARE(list.size(), 5);
        QCOMPARE(list.at(0).id(), 1);
        // The request asked for common and custom data only, yet this catalogue entry is returned:
        // the driver keeps what the service sends and does not filter by data type again.
        QCOMPARE(list.at(0).dataType(), dvn::CustomCatalogData);
        // Sent as "fwLatest", which counts as firmware just like "firmware" does.
        QCOMPARE(list.at(0).contentType(), dvn::Firmware);
        QCOMPARE(list.at(0).features(), 5);
        // The entries carry no device type, so it is taken from the request.
        QCOMPARE(list.at(0).deviceType(), dvn::TarvoDevice);
        QCOMPARE(list.at(0).description(), QStringLiteral("Entry 1"));
        QCOMPARE(list.at(0).filename(), QStringLiteral("file1.bin"));
        QCOMPARE(list.at(0).checksum(), 4660);
        QCOMPARE(list.at(0).status(), QStringLiteral("done"));
        QCOMPARE(list.at(0).level(), 2);
        QCOMPARE(list.at(0).price(), 1250);
        QCOMPARE(list.at(0).created(), QDateTime(QDate(2022, 5, 6), QTime(7, 8, 9)));
        QCOMPARE(list.at(1).id(), 2);
        // Every entry was sent with features 5. The value is kept for the catalogue and custom
        // firmware, ids 1 and 5, and is 0 for common data, id 2, and for a PDF document, id 6.
        QCOMPARE(list.at(1).features(), 0);
        QCOMPARE(list.at(2).id(), 5);
        QCOMPARE(list.at(2).price(), 9);
        QCOMPARE(list.at(2).level(), 0);
        QCOMPARE(list.at(2).checksum(), 0);
        QCOMPARE(list.at(2).features(), 5);
        QCOMPARE(list.at(3).price(), -1);
        QCOMPARE(list.at(3).features(), 0);
        QCOMPARE(list.at(4).id(), 7);
    }

    // All three faults give an empty list, so lastError() is the caller's one means to tell a
    // refusal from a failed exchange.
    void dataListRefusedOrBroken_data()
    {
        QTest::addColumn<DVNetStandIn::Fault>("fault");
        QTest::addColumn<bool>("error");
        QTest::newRow("refused") << DVNetStandIn::Refuse << false;
        QTest::newRow("not JSON") << DVNetStandIn::NotJson << true;
        QTest::newRow("HTTP 500") << DVNetStandIn::Http500 << true;
    }

    void dataListRefusedOrBroken()
    {
        QFETCH(DVNetStandIn::Fault, fault);
        QFETCH(bool, error);
        m_service.setDataList({entry(1, "firmware", 1)});
        signOn();
        // Limited to this command, and set after signOn(), so that the logon itself still works.
        m_service.setFault(fault, QStringLiteral("getDataList"));
        QVERIFY(m_driver->getDataList(dvn::CommonData, dvn::TarvoDevice, QString(), dvn::Firmware, false).isEmpty());
        QCOMPARE(m_driver->lastError().isValid(), error);
    }

    // The reply to getData is the raw content and not a JSON object, and the request type follows
    // from the kind of descriptor passed in.
    void getData()
    {
        m_service.setPayload(17, QByteArray("%PDF-1.4 payload"));
        signOn();
        const auto common = DVNetDataDescriptor::commonData(17, dvn::TarvoDevice, dvn::PdfDocument,
                                                            QStringLiteral("Manual"), QStringLiteral("m.pdf"), 0,
                                                            QDateTime(), QDateTime());
        QByteArray data;
        QVERIFY(m_driver->getData(common, dvn::TarvoDevice, QStringLiteral("UID"), data));
        QCOMPARE(data, QByteArray("%PDF-1.4 payload"));
        const QJsonObject sent = lastRequest(m_service);
        QCOMPARE(sent.value("type"), QJsonValue("common"));
        QCOMPARE(sent.value("dataId"), QJsonValue(17));
        QCOMPARE(sent.value("deviceTypeId"), QJsonValue(4));
        QCOMPARE(sent.value("uid"), QJsonValue("UID"));

        // The body is the content, whatever it looks like.
        m_service.setRawReply(QStringLiteral("getData"), "{\"result\":false}", "application/json");
        // A body that looks like a refusal in JSON is still handed over unchanged; interpreting it
        // would corrupt a file with such content.
        QVERIFY(m_driver->getData(common, dvn::TarvoDevice, QString(), data));
        QCOMPARE(data, QByteArray("{\"result\":false}"));

        m_service.setRawReply(QStringLiteral("getData"), QByteArray());
        // An empty body is how a refusal shows here: the call returns false and no error is set.
        QVERIFY(!m_driver->getData(common, dvn::TarvoDevice, QString(), data));
        QVERIFY(!m_driver->lastError().isValid());

        const auto custom = DVNetDataDescriptor::customData(3, dvn::TarvoDevice, dvn::Firmware, QString(),
                                                            QStringLiteral("done"), QString(), QDateTime(),
                                                            QDateTime());
        m_service.clearReplies();
        // The result does not matter here; only the type named in the request is checked.
        m_driver->getData(custom, dvn::TarvoDevice, QString(), data);
        QCOMPARE(lastRequest(m_service).value("type"), QJsonValue("custom"));

        m_service.clearLog();
        const auto catalog = DVNetDataDescriptor::customCatalogData(9, dvn::TarvoDevice, dvn::Firmware, QString(), 1,
                                                                    100, QDateTime(), QDateTime());
        // A catalogue entry has no content to fetch. The driver turns it down before sending
        // anything and sets no error.
        QVERIFY(!m_driver->getData(catalog, dvn::TarvoDevice, QString(), data));
        QVERIFY(m_service.received().isEmpty());
        QVERIFY(!m_driver->lastError().isValid());
    }

    void getDataOversized()
    {
        signOn();
        // Set after the logon, so the limit applies to the content request alone: 4096 bytes
        // against 1024.
        m_driver->setMaximumReplySize(1024);
        m_service.setPayload(1, QByteArray(4096, 'p'));
        QByteArray data = "kept";
        QVERIFY(!m_driver->getData(DVNetDataDescriptor::commonData(1, dvn::TarvoDevice, dvn::Firmware, QString(),
                                                                   QString(), 0, QDateTime(), QDateTime()),
                                   dvn::TarvoDevice, QString(), data));
        QCOMPARE(m_driver->lastError().message(), QStringLiteral("Communication Error"));
        // The buffer is written only on success, so a caller never sees part of an oversized
        // reply.
        QCOMPARE(data, QByteArray("kept"));
    }

    // Turns a catalogue entry into a custom one and returns the new id through the pointer; other
    // kinds of descriptor are turned down.
    void commissionCatalogEntry()
    {
        const auto catalog = DVNetDataDescriptor::customCatalogData(12, dvn::FennicDevice, dvn::Firmware, QString(), 1,
                                                                    100, QDateTime(), QDateTime());
        const auto common = DVNetDataDescriptor::commonData(12, dvn::FennicDevice, dvn::Firmware, QString(),
                                                            QString(), 0, QDateTime(), QDateTime());
        signOn();
        int customId = 0;
        QVERIFY(m_driver->commissionCatalogEntry(catalog, dvn::FennicDevice, QStringLiteral("UID"), &customId, true));
        QCOMPARE(customId, 1012);
        const QJsonObject sent = lastRequest(m_service);
        QCOMPARE(sent.value("catalogId"), QJsonValue(12));
        QCOMPARE(sent.value("deviceTypeId"), QJsonValue(7));
        QCOMPARE(sent.value("forceFree"), QJsonValue(true));
        // The pointer may be null when the caller has no use for the new id.
        QVERIFY(m_driver->commissionCatalogEntry(catalog, dvn::FennicDevice, QString(), nullptr, false));

        m_service.setFault(DVNetStandIn::Refuse, QStringLiteral("commissionCatalogEntry"));
        QVERIFY(!m_driver->commissionCatalogEntry(catalog, dvn::FennicDevice, QString(), &customId, true));
        QVERIFY(!m_driver->lastError().isValid());

        // Closed on purpose to show the order of the checks: a descriptor of the wrong kind is
        // reported first, with number 0, and just a proper catalogue entry gets as far as the
        // connection error 99001.
        m_client.close();
        QVERIFY(!m_driver->commissionCatalogEntry(common, dvn::FennicDevice, QString(), nullptr, true));
        QCOMPARE(m_driver->lastError().message(), QStringLiteral("Trying to comission a non CustomDataCatalog entry"));
        QCOMPARE(m_driver->lastError().number(), 0);
        QVERIFY(!m_driver->commissionCatalogEntry(catalog, dvn::FennicDevice, QString(), nullptr, true));
        QCOMPARE(m_driver->lastError().number(), 99001);
    }

    // Start returns an entry id that finish has to hand back, and 0 means failure. Neither command
    // needs a logon, as signOn() is not called here.
    void externalProgramming()
    {
        const unsigned int entryId = m_driver->externalProgrammingStart(QStringLiteral("UID"));
        QVERIFY(entryId > 0);
        // This command names the device "devUid", where the other device commands use "uid".
        QCOMPARE(lastRequest(m_service).value("devUid"), QJsonValue("UID"));
        QVERIFY(m_driver->externalProgrammingFinish(entryId, QStringLiteral("UID"), 3));
        QCOMPARE(lastRequest(m_service).value("entryId"), QJsonValue(int(entryId)));
        QCOMPARE(lastRequest(m_service).value("dataId"), QJsonValue(3));
        // The service refuses the unknown entry 0, which as elsewhere gives false without an
        // error.
        QVERIFY(!m_driver->externalProgrammingFinish(0, QStringLiteral("UID"), 3));
        QVERIFY(!m_driver->lastError().isValid());

        // Without a command name the fault applies to every exchange. A failed exchange here has
        // its own text, "jsonExchange failed", but shares the number 99001 with the error for a
        // closed connection.
        m_service.setFault(DVNetStandIn::OtherCertificate);
        QCOMPARE(m_driver->externalProgrammingStart(QStringLiteral("UID")), 0u);
        QCOMPARE(m_driver->lastError().message(), QStringLiteral("jsonExchange failed"));
        QCOMPARE(m_driver->lastError().number(), 99001);
        QVERIFY(!m_driver->externalProgrammingFinish(1, QStringLiteral("UID"), 3));
        QCOMPARE(m_driver->lastError().number(), 99001);
    }

    // Every command of a closed driver fails with 99001 and sends nothing.
    void closedDriverSendsNothing()
    {
        m_client.close();
        // Emptied after the close, so that nothing sent by closing counts as traffic of the
        // commands below.
        m_service.clearLog();
        QString s1, s2, s3, s4;
        // Start as true to show that the flag commands clear their arguments even when they cannot
        // send anything.
        bool b1 = true, b2 = true, b3 = true, b4 = true, b5 = true;
        QByteArray data;
        const auto common = DVNetDataDescriptor::commonData(1, dvn::TarvoDevice, dvn::Firmware, QString(), QString(),
                                                            0, QDateTime(), QDateTime());
        // Pairs a name, printed when a check fails, with a call that returns true on success. The
        // lambdas use the locals above by reference, so the table must not outlive this function.
        // signOff() is not listed, because on a closed connection it sets no error.
        const QList<QPair<const char *, std::function<bool()>>> commands{
            {"authenticate", [&] { return m_client.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")); }},
            {"createAccount", [&] { return m_client.createAccount(QStringLiteral("a"), QStringLiteral("b")); }},
            {"changePwdForUser", [&] { return m_client.changePasswordForUser(QStringLiteral("a"), s1); }},
            {"recoverPassword", [&] { return m_client.recoverPassword(QStringLiteral("a")); }},
            {"deleteUser", [&] { return m_client.deleteUserAccount(QStringLiteral("a")); }},
            {"getUserInformation", [&] { return m_client.checkUser(QStringLiteral("a"), s1, s2); }},
            {"createNewUser", [&] { return m_client.createUser(QStringLiteral("a"), s1); }},
            {"activateUser", [&] { return m_client.activateUser(QStringLiteral("a")); }},
            {"addBetaTester", [&] { return m_driver->createBetaTester(QStringLiteral("a")); }},
            {"removeBetaTester", [&] { return m_driver->removeBetaTester(QStringLiteral("a")); }},
            {"checkDeviceRegistration",
             [&] { return m_driver->checkDeviceRegistration(4, QStringLiteral("u"), b1, b2, b3, b4, b5); }},
            {"getDeviceInformation", [&] { return m_client.checkDevice(QStringLiteral("u"), s1, s2, s3, s4); }},
            {"checkDevice", [&] { return m_driver->checkDevice(4, QStringLiteral("u"), b1, b2, b3, b4); }},
            {"takeDeviceOwnership", [&] { return m_driver->takeDeviceOwnership(4, QStringLiteral("u")); }},
            {"requestDeviceMovement", [&] { return m_driver->requestDeviceMovement(4, QStringLiteral("u")); }},
            {"requestDeviceOwnership", [&] { return m_driver->requestDeviceOwnership(4, QStringLiteral("u")); }},
            {"changeDeviceUser", [&] { return m_driver->changeDeviceUser(QStringLiteral("u"), QStringLiteral("v")); }},
            {"getDataList",
             [&] {
                 // This command returns a list and not a flag, so a result that is not empty
                 // counts as success.
                 return !m_driver->getDataList(dvn::CommonData, dvn::TarvoDevice, QString(), dvn::Firmware, false)
                             .isEmpty();
             }},
            {"getData", [&] { return m_driver->getData(common, dvn::TarvoDevice, QString(), data); }},
            {"externalProgrammingStart", [&] { return m_driver->externalProgrammingStart(QStringLiteral("u")) != 0; }},
            {"externalProgrammingFinish",
             [&] { return m_driver->externalProgrammingFinish(1, QStringLiteral("u"), 1); }},
        };
        for (const auto &command : commands) {
            // The name goes into the failure text, because the line number is the same for every
            // entry of the table.
            QVERIFY2(!command.second(), command.first);
            QVERIFY2(m_driver->lastError().number() == 99001, command.first);
            QVERIFY2(m_driver->lastError().message() == QLatin1String("Not Connected"), command.first);
        }
        QVERIFY(!b1 && !b2 && !b3 && !b4 && !b5);
        // Checked once after the loop, which is enough: a single request from any of the commands
        // would appear in the log.
        QVERIFY(m_service.received().isEmpty());
    }
};

VELKOR_TEST_CORE_MAIN(TestDVNetCommands)
#include "tst_dvnetcommands.moc"
