#include "servicefixture.h"

#include <dvnetClient/connectiondialog.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>

#include <memory>

#include <velkortest.h>

using namespace ServiceFixture;

namespace {

// The same name is used for the registration, for the dialog and as part of the settings keys, so
// the pieces of a test find each other only through it.
const QString connection = QStringLiteral("dialog-test");
// Compared as exact style sheet text, so even a change of spacing in the dialog's style fails the
// test.
const QString red = QStringLiteral("color: rgb(170, 0, 0);");

// A second driver type: the middleware driver under another name.
class OtherTypeCreator : public DVNetDriverCreatorBase
{
public:
    // The driver has no parent, so the caller has to take it over.
    DVNetDriver *createObject() const override { return new DVNetMWDriver; }
};

// Flattens the options table to one "key|value" string per row, in row order, so that a test can
// compare the whole table at once. Both cells of a row must have an item, because item() returns
// null for an empty cell and the result is dereferenced.
QStringList tableRows(const QWidget *dialog)
{
    const auto *table = child<QTableWidget>(dialog, "tblOptions");
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text() + QLatin1Char('|') + table->item(row, 1)->text();
    return rows;
}

} // namespace

class TestConnectionDialog : public QObject
{
    Q_OBJECT

    DVNetStandIn service;

    DVNetClient registerConnection(const QString &options = QString())
    {
        DVNetClient client = DVNetClient::addClient(QStringLiteral("DVNMWDriver"), connection);
        client.setHostName(DVNetClient::serviceHost());
        client.setConnectOptions(options);
        return client;
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions, so none of them runs without a
        // service.
        QVERIFY(startService(service));
    }

    void cleanup()
    {
        service.clearFaults();
        // A reply still held by a HoldReply fault would otherwise stay pending into the next test.
        service.releaseHeld();
        for (const QString &name : DVNetClient::connectionNames())
            DVNetClient::removeclient(name);
        // Comes after the removals so that objects they handed to deleteLater() are gone before
        // the next test starts.
        flushDeferredDeletes();
    }

    // Here options is the string set on the client, rows is the table it should produce, and
    // written is the string the client holds after Connect has read the table back.
    void optionsFillTheTableAndTravelBack_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("written");
        QTest::newRow("blanks trimmed") << "a = 1,b=2" << QStringList{"a|1", "b|2"} << "a=1, b=2";
        QTest::newRow("later key wins") << "k=1,k=2" << QStringList{"k|2"} << "k=2";
        // A piece needs both a key and a value: "=x" has no key, "y=" no value, "z" no separator,
        // and " = " is blank on both sides once trimmed. Only w=1 remains.
        QTest::newRow("pieces skipped") << "=x,y=,z,,w=1, = ,=" << QStringList{"w|1"} << "w=1";
        // Only the first "=" separates key and value, so "a==b" becomes key "a" and value "=b",
        // and joining them with "=" gives the same text again.
        QTest::newRow("first = splits") << "a==b,c=d=e" << QStringList{"a|=b", "c|d=e"} << "a==b, c=d=e";
        QTest::newRow("empty") << "" << QStringList{} << "";
        // Only the comma separates pieces, so the semicolon, quotes and angle brackets stay in the
        // text. The tab after the last value is trimmed like a blank.
        QTest::newRow("odd characters") << "<b>=\"x\";DROP,ü = ß\t" << QStringList{"<b>|\"x\";DROP", "ü|ß"}
                                        << "<b>=\"x\";DROP, ü=ß";
    }

    void optionsFillTheTableAndTravelBack()
    {
        QFETCH(QString, options);
        QFETCH(QStringList, rows);
        QFETCH(QString, written);
        registerConnection(options);
        ConnectionDialog dialog(connection);
        QCOMPARE(tableRows(&dialog), rows);

        // click() returns after the connected slot has run, so the rewritten options can be read
        // on the next line.
        child<QPushButton>(&dialog, "btnConnect")->click();
        QCOMPARE(DVNetClient::client(connection).connectOptions(), written);
        QVERIFY(DVNetClient::client(connection).isOpen());
    }

    void connectOpensAndAccepts()
    {
        // The handle is kept so that the end of the test can show what happens to holders of the
        // replaced registration.
        DVNetClient old = registerConnection();
        ConnectionDialog dialog(connection);
        QCOMPARE(child<QLabel>(&dialog, "lblConnectionStatus")->text(), QStringLiteral("Disconnected"));
        QCOMPARE(child<QComboBox>(&dialog, "cmbDriverNames")->currentText(), QStringLiteral("DVNMWDriver"));
        QCOMPARE(child<QLineEdit>(&dialog, "edtHostName")->text(), DVNetClient::serviceHost());
        QVERIFY(child<QLabel>(&dialog, "lblServerMessage")->text().isEmpty());
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.show();

        child<QPushButton>(&dialog, "btnConnect")->click();
        QCOMPARE(child<QLabel>(&dialog, "lblConnectionStatus")->text(), QStringLiteral("Connected"));
        QVERIFY(!child<QPushButton>(&dialog, "btnConnect")->isEnabled());
        QVERIFY(child<QPushButton>(&dialog, "btnDisconnect")->isEnabled());
        // The dialog accepts only after a delay, so the user can see the new status. Right after
        // the click the connection is open but accepted() has not been emitted; the retry below
        // runs the event loop until it is.
        QCOMPARE(accepted.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 5000);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Connect registered a new client; the old one no longer reaches
        // the service.
        const DVNetClient current = DVNetClient::client(connection);
        QVERIFY(current.isOpen());
        QVERIFY(current.driver() != old.driver());
        QVERIFY(!old.isValid());
    }

    // The four faults break the open in different ways, and the dialog has to treat them alike:
    // message shown, status unchanged, Connect enabled.
    void failedOpenShowsTheErrorInRed_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("server error") << int(DVNetStandIn::Http500);
        QTest::newRow("not JSON") << int(DVNetStandIn::NotJson);
        QTest::newRow("refused") << int(DVNetStandIn::Refuse);
        QTest::newRow("other certificate") << int(DVNetStandIn::OtherCertificate);
    }

    void failedOpenShowsTheErrorInRed()
    {
        QFETCH(int, fault);
        registerConnection();
        // The certificate is presented before any command is known.
        service.setFault(DVNetStandIn::Fault(fault),
                         fault == DVNetStandIn::OtherCertificate ? QString() : QStringLiteral("open"));
        ConnectionDialog dialog(connection);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        child<QPushButton>(&dialog, "btnConnect")->click();

        auto *message = child<QLabel>(&dialog, "lblServerMessage");
        // Looked up after the click, because the error belongs to the client that Connect
        // registered and not to the one from registerConnection().
        const DVNetClient client = DVNetClient::client(connection);
        QVERIFY(!client.isOpen());
        QVERIFY(!message->text().trimmed().isEmpty());
        QCOMPARE(message->text(), client.lastError().text());
        QCOMPARE(message->styleSheet(), red);
        // A label that guesses its format could render markup in a server's message; plain text
        // shows it literally.
        QCOMPARE(message->textFormat(), Qt::PlainText);
        QCOMPARE(child<QLabel>(&dialog, "lblConnectionStatus")->text(), QStringLiteral("Disconnected"));
        QVERIFY(child<QPushButton>(&dialog, "btnConnect")->isEnabled());
        // Time is the behaviour: an open that works closes the dialog
        // AcceptDelay later; one that failed must not. A precise witness
        // timer started now fires after any such close could have come.
        QTimer witness;
        witness.setSingleShot(true);
        // Qt's coarse timers may be off by about 5 percent. The precise type together with the
        // margin of a fifth keeps the witness from firing before a close that was due: for a delay
        // of 1000 ms it would fire at 1200 ms.
        witness.setTimerType(Qt::PreciseTimer);
        QSignalSpy passed(&witness, &QTimer::timeout);
        witness.start(ConnectionDialog::AcceptDelay + ConnectionDialog::AcceptDelay / 5);
        QVERIFY(passed.wait(10000));
        QCOMPARE(accepted.count(), 0);

        // The dialog stays usable: the next Connect works.
        service.clearFaults();
        child<QPushButton>(&dialog, "btnConnect")->click();
        // The text of the earlier failure must not stay beside a working connection.
        QVERIFY(message->text().isEmpty());
        QVERIFY(DVNetClient::client(connection).isOpen());
    }

    // A connection may be registered with a type that has no creator. The box then lists just the
    // available types and selects none, so the dialog does not quietly switch the connection to
    // another driver.
    void unknownDriverTypeIsNotSelected()
    {
        DVNetClient::addClient(QStringLiteral("NoSuchDriver"), connection);
        ConnectionDialog dialog(connection);
        auto *drivers = child<QComboBox>(&dialog, "cmbDriverNames");
        QCOMPARE(drivers->count(), 1);
        QCOMPARE(drivers->currentIndex(), -1);
        QVERIFY(drivers->currentText().isEmpty());
        // Nothing is selected, so Connect has no driver type to register and the message shows the
        // error of a client without a driver.
        child<QPushButton>(&dialog, "btnConnect")->click();
        QCOMPARE(child<QLabel>(&dialog, "lblServerMessage")->text(),
                 QStringLiteral("Driver not loaded - Driver not loaded"));
    }

    // Unlike Connect, Disconnect works on the existing registration, so the handle taken before
    // the dialog was built sees the connection close. The dialog must not be accepted by it.
    void disconnectFlipsTheState()
    {
        DVNetClient client = registerConnection();
        // Opened before the dialog exists, so the first checks show that the constructor reads the
        // current state.
        QVERIFY(client.open());
        ConnectionDialog dialog(connection);
        QCOMPARE(child<QLabel>(&dialog, "lblConnectionStatus")->text(), QStringLiteral("Connected"));
        QVERIFY(!child<QPushButton>(&dialog, "btnConnect")->isEnabled());
        QVERIFY(child<QPushButton>(&dialog, "btnDisconnect")->isEnabled());

        child<QPushButton>(&dialog, "btnDisconnect")->click();
        QVERIFY(!client.isOpen());
        QCOMPARE(child<QLabel>(&dialog, "lblConnectionStatus")->text(), QStringLiteral("Disconnected"));
        QVERIFY(child<QPushButton>(&dialog, "btnConnect")->isEnabled());
        QVERIFY(!child<QPushButton>(&dialog, "btnDisconnect")->isEnabled());
        QVERIFY(dialog.result() != int(QDialog::Accepted));
    }

    // Connect waits for the service, and during that wait the dialog can be destroyed. The handler
    // must then finish without touching the deleted widgets.
    void controlsAreLockedWhileOpeningAndTheDialogMayGo()
    {
        registerConnection();
        service.setFault(DVNetStandIn::HoldReply, QStringLiteral("open"));
        // Allocated on the heap because the callback deletes it; the QPointer turns null at that
        // moment, which the last check uses.
        QPointer<ConnectionDialog> dialog = new ConnectionDialog(connection);
        dialog->show();
        bool locked = false;
        // The callback runs inside the click() below, while the open still waits for its reply.
        whenHeld(service, [&] {
            locked = !child<QWidget>(dialog, "frmConfiguration")->isEnabled()
                && !child<QWidget>(dialog, "frmConnectionStatus")->isEnabled();
            // Deleted before the reply is released, so that the waiting open resumes with the
            // dialog already gone.
            delete dialog.data();
            service.releaseHeld();
        });
        child<QPushButton>(dialog, "btnConnect")->click();
        QVERIFY(locked);
        QVERIFY(!dialog);
    }

    void showConfigDialogRemembersTheDriverItOpened()
    {
        // Must be registered before the dialog is built, because the dialog's box has to offer
        // this type for the selection below.
        DVNetClient::registerClientDriver(QStringLiteral("OtherType"), new OtherTypeCreator);
        DVNetClient handle = registerConnection();
        QPointer<ConnectionDialog> seen;
        // showConfigDialog() does not return until the dialog closes, so the timer is queued first
        // and fires in the dialog's own event loop, where the dialog is the active modal widget.
        QTimer::singleShot(0, [&seen] {
            seen = qobject_cast<ConnectionDialog *>(QApplication::activeModalWidget());
            QVERIFY(seen);
            QVERIFY(seen->isModal());
            QVERIFY(!seen->parentWidget());
            QVERIFY(!(seen->windowFlags() & Qt::WindowContextHelpButtonHint));
            QVERIFY(seen->windowFlags() & Qt::WindowCloseButtonHint);
            child<QComboBox>(seen, "cmbDriverNames")->setCurrentText(QStringLiteral("OtherType"));
            child<QPushButton>(seen, "btnConnect")->click();
        });
        handle.showConfigDialog();
        QVERIFY(!seen);  // deleted when it closed
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("dvNetClient/%1/driverType").arg(connection)).toString(),
                 QStringLiteral("OtherType"));
        QCOMPARE(DVNetClient::lastDriverType(QStringLiteral("DVNMWDriver"), connection), QStringLiteral("OtherType"));
        // Removing the group removes the driverType key below it, which
        // rejectedConfigDialogWritesNothing() expects to be absent. The null creator then takes
        // the extra type out of the driver list again.
        settings.remove(QStringLiteral("dvNetClient/%1").arg(connection));
        DVNetClient::registerClientDriver(QStringLiteral("OtherType"), nullptr);
    }

    void rejectedConfigDialogWritesNothing()
    {
        DVNetClient handle = registerConnection();
        // Closing a QDialog by its window rejects it, so this is the path on which no driver type
        // may be stored.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        handle.showConfigDialog();
        QVERIFY(!QSettings().contains(QStringLiteral("dvNetClient/%1/driverType").arg(connection)));
    }

    void languageChangeKeepsTheState()
    {
        DVNetClient client = registerConnection();
        QVERIFY(client.open());
        // Built before the translator is installed, so the German texts can come only from
        // handling the language change, not from construction.
        ConnectionDialog dialog(connection);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Resources/Translations/dvnetclient_de.qm")));
        QCoreApplication::installTranslator(&translator);
        // The change reaches the widgets through the event loop, hence the retry.
        QTRY_COMPARE(child<QPushButton>(&dialog, "btnConnect")->text(), QStringLiteral("Verbinden"));
        // Retranslating has to write the text for the present state; falling back to a default
        // label would show an open connection as closed.
        QCOMPARE(child<QLabel>(&dialog, "lblConnectionStatus")->text(), QStringLiteral("Verbunden"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(child<QLabel>(&dialog, "lblConnectionStatus")->text(), QStringLiteral("Connected"));
        QCOMPARE(child<QTableWidget>(&dialog, "tblOptions")->horizontalHeaderItem(0)->text(), QStringLiteral("Key"));
    }
};

VELKOR_TEST_MAIN(TestConnectionDialog)
#include "tst_connectiondialog.moc"
