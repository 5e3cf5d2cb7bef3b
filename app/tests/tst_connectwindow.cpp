/*
 * Drives a ConnectWindow through its public slots and its named child widgets, and checks what the
 * user sees and what the window asks for. Each test builds a window of its own, feeds it port
 * lists, status texts or clicks, then compares texts, enabled states and the signals caught by a
 * spy. Port choice also depends on stored settings, which are cleared before each test so that one
 * test's port cannot steer the next. The process starter is set on the class rather than on a
 * window, so the update tests put in their own before they click.
 */
#include "appsettings.h"
#include "connectwindow.h"
#include "programicon.h"

#include <TQWidgets/tqmessages.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

#include <velkortest.h>

class TestConnectWindow : public QObject
{
    Q_OBJECT

    struct Form
    {
        // The object names are the link to the window's form. findChild gives null for a name it
        // does not find and the tests use the pointers unchecked, so a widget renamed in the form
        // must be renamed here too. The pointers are borrowed: a Form must not be used after its
        // window is gone.
        explicit Form(ConnectWindow &window)
            : ports(window.findChild<QComboBox *>(QStringLiteral("ports")))
            , connect(window.findChild<QPushButton *>(QStringLiteral("connect")))
            , discover(window.findChild<QPushButton *>(QStringLiteral("discover")))
            , configure(window.findChild<QPushButton *>(QStringLiteral("pb_configure_zephlink")))
            , status(window.findChild<QLabel *>(QStringLiteral("discoveryResult")))
            , notice(window.findChild<QFrame *>(QStringLiteral("frm_newVersionAvailable")))
            , update(window.findChild<QPushButton *>(QStringLiteral("btn_newVersionAvailable")))
        {
        }
        QComboBox *ports;
        QPushButton *connect;
        QPushButton *discover;
        QPushButton *configure;
        QLabel *status;
        QFrame *notice;
        QPushButton *update;
    };

private slots:
    // Qt Test runs this before each test and again before each row of a data-driven one, so a
    // defaultport or lastPort left by one row cannot choose the port in the next.
    void init()
    {
        appSettings().clear();
        appSettings().sync();
    }

    void startsListingOnItsOwn()
    {
        ConnectWindow window;
        Form form(window);
        // The spy stands before show(), so a request sent while the window is being shown would be
        // counted and would fail the zero check below.
        QSignalSpy discover(&window, &ConnectWindow::discoverRequested);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Velkor 15.8.4"));
        // One icon, built once, for every window of the program.
        QCOMPARE(window.windowIcon().cacheKey(), programIcon().cacheKey());
        // The list comparison is sensitive to order as well as content: the sizes must come out
        // ascending, from 16 to 128.
        QCOMPARE(programIcon().availableSizes(),
                 (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
        QVERIFY(!programIcon().pixmap(48, 48).isNull());
        QVERIFY(!form.connect->isEnabled());
        QVERIFY(form.status->text().isEmpty());
        QVERIFY(form.notice->isHidden());
        QVERIFY(form.configure->isHidden());
        // Showing the window must not ask for a listing straight away; the request may only come
        // once the event loop runs.
        QCOMPARE(discover.count(), 0);

        // wait() runs the event loop and gives false if no signal comes within 1000 ms, so the
        // listing has to start without a click.
        QVERIFY(discover.wait(1000));
        QCOMPARE(form.status->text(), QStringLiteral("Discovering ports..."));
        QVERIFY(!form.discover->isEnabled());
        QVERIFY(!form.ports->isEnabled());

        // A listing ends in two steps: setPortList fills the box, then discoveryFinished closes
        // the search. After both, the controls locked during the search must be usable again.
        window.setPortList({QStringLiteral("ttyUSB0")});
        window.discoveryFinished();
        QVERIFY(form.connect->isEnabled());
        QVERIFY(form.discover->isEnabled());
        QVERIFY(form.ports->isEnabled());
    }

    // before and selectedBefore describe an earlier listing, defaultPort is stored after it, and
    // after is the listing under test. An empty selected means that no port may be chosen.
    void portSelection_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("selectedBefore");
        QTest::addColumn<QString>("defaultPort");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("selected");
        // The match with defaultport ignores case, and the box keeps the spelling of the listing:
        // stored COM7 selects the entry com7, not the first entry COM3.
        QTest::newRow("first listing takes defaultport") << QStringList{} << "" << "COM7"
                                                          << QStringList{"COM3", "com7"} << "com7";
        // With no stored port to look for, the first entry is taken.
        QTest::newRow("first listing without defaultport") << QStringList{} << "" << ""
                                                            << QStringList{"COM3", "COM7"} << "COM3";
        // COM9 is the only port that was not there before, so it is chosen although COM3 is both
        // the earlier selection and the defaultport.
        QTest::newRow("one new adapter wins") << QStringList{"COM3"} << "COM3" << "COM3"
                                               << QStringList{"COM3", "COM9"} << "COM9";
        // Nothing new was plugged in, so the stored COM7 goes before the earlier selection COM3.
        QTest::newRow("same ports take defaultport") << QStringList{"COM3", "COM7"} << "COM3" << "COM7"
                                                      << QStringList{"COM3", "COM7"} << "COM7";
        // The stored COM1 is not in the list and cannot be chosen, so the earlier selection COM7
        // stays.
        QTest::newRow("same ports keep selection") << QStringList{"COM3", "COM7"} << "COM7" << "COM1"
                                                    << QStringList{"COM3", "COM7"} << "COM7";
        // COM7 has vanished and COM1 is not listed. The box must end up with no selection instead
        // of falling back to COM3, so that the user does not connect to a different port by
        // accident.
        QTest::newRow("selected port gone") << QStringList{"COM3", "COM7"} << "COM7" << "COM1"
                                             << QStringList{"COM3"} << "";
    }
    void portSelection()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, selectedBefore);
        QFETCH(QString, defaultPort);
        QFETCH(QStringList, after);
        QFETCH(QString, selected);

        ConnectWindow window;
        Form form(window);
        // Rows with an empty before skip this, so that the listing under test is the first one the
        // window gets.
        if (!before.isEmpty()) {
            window.setPortList(before);
            form.ports->setCurrentText(selectedBefore);
        }
        // Stored only after the first listing, so that it can act on nothing but the second.
        if (!defaultPort.isEmpty())
            VelkorSettings::setValue(QStringLiteral("defaultport"), defaultPort);
        window.setPortList(after);
        QCOMPARE(form.ports->currentText(), selected);
        // The connect button follows the selection: of these rows only "selected port gone"
        // expects it disabled.
        QCOMPARE(form.connect->isEnabled(), !selected.isEmpty());
        QVERIFY(form.status->text().isEmpty());
    }

    // lastPort is written between the two calls, so it must be read when the listing ends. Without
    // a defaultport the new list alone would select COM3, its first entry; COM7 can only come from
    // lastPort.
    void lastPortSelectedWhenListingEnds()
    {
        ConnectWindow window;
        Form form(window);
        window.setPortList({QStringLiteral("COM3"), QStringLiteral("COM7")});
        VelkorSettings::setValue(QStringLiteral("lastPort"), QStringLiteral("COM7"));
        window.discoveryFinished();
        QCOMPARE(form.ports->currentText(), QStringLiteral("COM7"));
    }

    void connectRequest()
    {
        ConnectWindow window;
        Form form(window);
        window.setPortList({QStringLiteral("COM3"), QStringLiteral("COM7")});
        form.ports->setCurrentIndex(1);
        QSignalSpy requested(&window, &ConnectWindow::connectRequested);
        form.connect->click();
        QCOMPARE(requested.count(), 1);
        // The signal carries the index in the port box, not the port's name: 1 stands for COM7
        // here.
        QCOMPARE(requested.at(0).at(0).toInt(), 1);
        // A plain connect does not narrow the search to one kind of device; the configure button
        // sends the same signal with another type.
        QCOMPARE(requested.at(0).at(1).value<VelkorDevice::DeviceType>(), VelkorDevice::AnyDeviceType);
        QCOMPARE(form.status->text(), QStringLiteral("Scanning for devices..."));
        QVERIFY(!form.connect->isEnabled());
        QVERIFY(!form.discover->isEnabled());
        QVERIFY(!form.ports->isEnabled());
        // Connecting stores the name of the selected port, which is the value later listings
        // compare with their entries.
        QCOMPARE(VelkorSettings::value(QStringLiteral("defaultport")).toString(), QStringLiteral("COM7"));

        // A run without a device gives the controls back.
        window.disconnected();
        QVERIFY(form.connect->isEnabled());
        QVERIFY(form.discover->isEnabled());
        QVERIFY(form.ports->isEnabled());
        QVERIFY(form.status->text().isEmpty());
    }

    // Without a port the connect button is disabled, and click() does nothing on a disabled
    // button. The slots are therefore called directly, to show that they refuse by themselves.
    // They are looked up by name at run time, so the strings must follow any renaming.
    void connectWithoutPortIgnored()
    {
        ConnectWindow window;
        QSignalSpy requested(&window, &ConnectWindow::connectRequested);
        QMetaObject::invokeMethod(&window, "on_connect_clicked");
        QMetaObject::invokeMethod(&window, "on_pb_configure_zephlink_clicked");
        QCOMPARE(requested.count(), 0);
    }

    void demoDisplay()
    {
        ConnectWindow window;
        Form form(window);
        window.demoActive(true);
        QVERIFY(window.isDemo());
        QCOMPARE(form.status->text(), QStringLiteral("Demo mode active!"));
        // The demo needs no port, so connect is open although nothing has been listed.
        QVERIFY(form.connect->isEnabled());
        QVERIFY(!form.ports->isEnabled());
        QVERIFY(!form.discover->isEnabled());

        QSignalSpy requested(&window, &ConnectWindow::connectRequested);
        form.connect->click();
        QCOMPARE(requested.count(), 1);
        // The port box is empty and its current index is -1, so a receiver of connectRequested has
        // to expect that value in demo mode.
        QCOMPARE(requested.at(0).at(0).toInt(), -1);

        window.disconnected(); // the demo display ignores it
        // In contrast to a normal run, disconnected() does not give the controls back while the
        // demo is active.
        QVERIFY(!form.connect->isEnabled());
        QVERIFY(!form.ports->isEnabled());

        // Leaving the demo clears its status and frees the port box, but connect stays disabled
        // because there is still no port to connect to.
        window.demoActive(false);
        QVERIFY(!form.connect->isEnabled());
        QVERIFY(form.ports->isEnabled());
        QVERIFY(form.status->text().isEmpty());
    }

    void adapterConfiguration()
    {
        ConnectWindow window;
        Form form(window);
        // isVisible() is true only if the parents are visible too, so the window must be shown
        // before the button can be checked this way.
        window.show();
        // The configure button belongs to interface 'b' alone among the three tried here; 'u' and
        // 'd' hide it again below. Being visible is not enough to use it: it also waits for a
        // port.
        window.setInterface('b');
        QVERIFY(form.configure->isVisible());
        QVERIFY(!form.configure->isEnabled());
        window.setPortList({QStringLiteral("COM3")});
        QVERIFY(form.configure->isEnabled());

        QSignalSpy requested(&window, &ConnectWindow::connectRequested);
        form.configure->click();
        QCOMPARE(requested.count(), 1);
        // The button shares connectRequested with the connect button; only the device type in the
        // second argument tells the two apart.
        QCOMPARE(requested.at(0).at(1).value<VelkorDevice::DeviceType>(), VelkorDevice::ZephlinkDeviceType);
        QCOMPARE(form.status->text(), QStringLiteral("Scanning for Zephlink..."));

        window.setInterface('u');
        QVERIFY(!form.configure->isVisible());
        window.setInterface('d');
        QVERIFY(!form.configure->isVisible());
    }

    void statusSlots()
    {
        ConnectWindow window;
        Form form(window);
        window.setConnectStatus(QStringLiteral("one"));
        QCOMPARE(form.status->text(), QStringLiteral("one"));
        window.discoveryChanged(QStringLiteral("two"));
        QCOMPARE(form.status->text(), QStringLiteral("two"));
        // Disabled by hand to show that clearConnectStatus not only empties the text but also
        // opens the discover button again.
        form.discover->setEnabled(false);
        window.clearConnectStatus();
        QVERIFY(form.status->text().isEmpty());
        QVERIFY(form.discover->isEnabled());
    }

    // Both buttons only announce a wish through a signal, and they work before any port has been
    // listed.
    void windowRequests()
    {
        ConnectWindow window;
        QSignalSpy options(&window, &ConnectWindow::showLanguageConfig);
        QSignalSpy flightLog(&window, &ConnectWindow::showAmpwatchGui);
        window.findChild<QPushButton *>(QStringLiteral("pb_language"))->click();
        window.findChild<QPushButton *>(QStringLiteral("pb_ampWatch"))->click();
        QCOMPARE(options.count(), 1);
        QCOMPARE(flightLog.count(), 1);
    }

    void updateWithoutInstallerShowsMessage()
    {
        QStringList started;
        // Stands in for starting a process and only notes the program. The class keeps this
        // function beyond the test while it refers to the local list, so each test that clicks the
        // update button must set its own first.
        ConnectWindow::setProcessStarter([&](const QString &program) {
            started.append(program);
            return true;
        });
        // Collects the messages the window puts up, so it has to exist before the click.
        TQMessages::Responder user;
        ConnectWindow window;
        Form form(window);
        window.show();
        window.updateAvailable();
        QVERIFY(form.notice->isVisible());
        form.update->click();
        // There is no installer in the program's folder: nothing may be started, and the user gets
        // exactly one message, which must belong to this window.
        QVERIFY(started.isEmpty());
        QCOMPARE(user.messages().size(), 1);
        QVERIFY(user.messages().constFirst().text.contains(QStringLiteral("new version")));
        QCOMPARE(user.messages().constFirst().parent.data(), static_cast<QWidget *>(&window));
    }

    void updateStartsInstallerOfProgramFolderOnly()
    {
        // Puts an empty file under the last candidate name beside the test program. Empty is
        // enough, since the starter set below never runs it.
        const QString installer =
            QDir(QCoreApplication::applicationDirPath()).filePath(ConnectWindow::installerCandidates().constLast());
        QFile file(installer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The execute permission makes the file pass as a program where the platform asks for
        // that.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QStringList started;
        ConnectWindow::setProcessStarter([&](const QString &program) {
            started.append(program);
            return true;
        });
        TQMessages::Responder user;
        ConnectWindow window;
        window.updateAvailable();
        window.findChild<QPushButton *>(QStringLiteral("btn_newVersionAvailable"))->click();
        // Removed before the comparisons, because a failing QCOMPARE leaves the function at once.
        // A file left behind would be found by updateWithoutInstallerShowsMessage in a later run.
        QFile::remove(installer);

        QCOMPARE(started, QStringList{installer});
        // An absolute path names one file and leaves nothing to a search through other folders.
        QVERIFY(QFileInfo(started.constFirst()).isAbsolute());
        QVERIFY(user.messages().isEmpty());
    }

    void languageChangeKeepsTitleAndStatus()
    {
        ConnectWindow window;
        Form form(window);
        window.setConnectStatus(QStringLiteral("No device found."));
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/VelkorTranslations/Resources/translations/velkorm_de.qm")));
        QCoreApplication::installTranslator(&translator);
        // Installing a translator only posts the change to the windows. Delivering it here makes
        // the window reword itself before its texts are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QString connectText = form.connect->text();
        // Removing the translator posts another change, but this test does not deliver it, so the
        // title and status below are still as the German pass left them.
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(connectText, QStringLiteral("Gerät verbinden"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Velkor 15.8.4"));
        QCOMPARE(form.status->text(), QStringLiteral("No device found."));
    }

    // Each row brings the window to word a status itself. Such a text must follow the language,
    // unlike one handed in by a caller.
    void languageChangeSaysTheStatusAgain_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("demo mode") << "demo" << "Demo mode active!" << QStringLiteral("Demomodus aktiv!");
        QTest::newRow("connect") << "connect" << "Scanning for devices..." << QStringLiteral("Suche Geräte...");
        QTest::newRow("rescan") << "rescan" << "Discovering ports..." << QStringLiteral("Suche Anschlüsse...");
        QTest::newRow("adapter") << "configure" << "Scanning for Zephlink..." << QStringLiteral("Suche Zephlink...");
    }
    void languageChangeSaysTheStatusAgain()
    {
        QFETCH(QString, action);
        QFETCH(QString, english);
        QFETCH(QString, german);
        ConnectWindow window;
        Form form(window);
        // Interface 'b', a listed port and a finished listing together open all the buttons the
        // rows may click; a click on a disabled one would do nothing.
        window.setInterface('b');
        window.setPortList({QStringLiteral("ttyUSB0")});
        window.discoveryFinished();
        if (action == QLatin1String("demo"))
            window.demoActive(true);
        else if (action == QLatin1String("connect"))
            form.connect->click();
        else if (action == QLatin1String("rescan"))
            form.discover->click();
        else
            form.configure->click();
        QCOMPARE(form.status->text(), english);

        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/VelkorTranslations/Resources/translations/velkorm_de.qm")));
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QString inGerman = form.status->text();
        QCoreApplication::removeTranslator(&translator);
        // Delivers the change back as well, so that the status has to return from German to
        // English and not merely change once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

        QCOMPARE(inGerman, german);
        QCOMPARE(form.status->text(), english);
    }

    void statusGivenReadyStaysAsGiven()
    {
        // A text the caller worded (setConnectStatus, discoveryChanged) is
        // the caller's; the window's own earlier status must not come back.
        ConnectWindow window;
        Form form(window);
        // Gives the window a status of its own first. If it still remembered that one after
        // discoveryChanged, the language change would bring back the demo text in place of
        // "Zephlink found".
        window.demoActive(true);
        window.discoveryChanged(QStringLiteral("Zephlink found"));
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/VelkorTranslations/Resources/translations/velkorm_de.qm")));
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QString inGerman = form.status->text();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(inGerman, QStringLiteral("Zephlink found"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code has to be
// included after it, as done below.
VELKOR_TEST_MAIN(TestConnectWindow)
#include "tst_connectwindow.moc"
