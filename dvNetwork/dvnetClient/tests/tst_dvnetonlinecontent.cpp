/*
 * Tests the DVNetOnlineContent browser with a real client connection to a DVNetStandIn service and
 * a real cache folder on disk. A test sets up the service's list, payloads and faults and perhaps
 * files in the cache, then has the browser refresh, and last acts through the context menu, a
 * double click or a button. It checks the recorded menu, the signals, the messages and the files.
 * The client stays open for the whole class, while init() makes a new browser and empties the
 * cache. List and cache files must be in place before the refresh, because that is when the
 * browser reads them.
 */
#include "firmwareoffer.h"
#include "servicefixture.h"

#include <dvnetClient/dvnetdeviceregistration.h>
#include <dvnetClient/dvnetonlinecontent.h>

#include <QAction>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <csignal>
#include <functional>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <velkortest.h>

using namespace ServiceFixture;
using FirmwareOffer::checksumOf;

namespace {

// The browser uses this connection unless told otherwise, so the client in initTestCase() is
// registered under the same name.
const QString connection = QString::fromLatin1(DVNetClient::defaultConnection);
// The background the browser gives a row whose local copy is outdated.
const QColor orange(255, 158, 51);

// The browser with its menu and its message boxes answered through its
// seams: the menu is recorded ("*" marks the bold default, "-" a
// separator) and the action named in choose is taken; messages are
// recorded instead of shown.
class Browser : public DVNetOnlineContent
{
public:
    using DVNetOnlineContent::actionsFor;
    using DVNetOnlineContent::downloadAndOpen;
    using DVNetOnlineContent::openLocal;

    // The last menu shown, one text per action, in menu order.
    QStringList menu;
    // The plain text of the action to take, without the "*" mark. Empty takes none, as if the user
    // had closed the menu.
    QString choose;
    // One "title|text" entry per error, for example "Error|The download failed."
    QStringList messages;

protected:
    // Stands where the real menu would block until a click. Returning nullptr means nothing was
    // chosen.
    QAction *execContextMenu(QMenu *shown, const QPoint &) override
    {
        menu.clear();
        QAction *chosen = nullptr;
        const auto actions = shown->actions();
        for (QAction *action : actions) {
            // A separator has an empty text, so without the continue it would match an empty
            // choose and be returned as the chosen action.
            if (action->isSeparator()) {
                menu << QStringLiteral("-");
                continue;
            }
            // 75 is the weight of a bold font in Qt 5. The mark goes only into the record, so
            // choose is compared with the bare text below.
            menu << (action->font().weight() == 75 ? QStringLiteral("*") : QString()) + action->text();
            if (action->text() == choose)
                chosen = action;
        }
        return chosen;
    }

    void showCritical(const QString &title, const QString &text) override { messages << title + '|' + text; }
};

// The browser with its real message box.
class BoxBrowser : public DVNetOnlineContent
{
public:
    using DVNetOnlineContent::showError;
};

// A common document of the service's list, the one kind the cache keeps.
QJsonObject document(int id, const QString &description, const QString &filename, int checksum,
                     const QString &status = QString(), const QString &error = QString())
{
    // Type 1 makes it a common document; customDocument() changes it to 2. The checksum is the
    // caller's, so that a test can list one that does not fit the payload. By default status and
    // error are empty.
    return QJsonObject{{"type", 1},
                       {"dataType", "pdfDocument"},
                       {"id", id},
                       {"description", description},
                       {"filename", filename},
                       {"checksum", checksum},
                       {"status", status},
                       {"error", error},
                       {"level", 0},
                       {"price", 0},
                       {"created", "2024-03-01 10:00:00"},
                       {"modified", "2024-03-02 10:00:00"}};
}

QJsonObject customDocument(int id, const QString &description, const QString &status)
{
    QJsonObject entry = document(id, description, QStringLiteral("custom%1.pdf").arg(id), 0, status);
    // insert() replaces the value of a key that is already there, so the entry has one type, 2.
    entry.insert(QStringLiteral("type"), 2);
    return entry;
}

// Works on its own copy, so the caller's entry stays without the error and can be used again, as
// contextMenuRules_data() does.
QJsonObject withError(QJsonObject entry, const QString &error)
{
    entry.insert(QStringLiteral("error"), error);
    return entry;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // The text in place of an unreadable file makes a comparison fail with a readable reason; an
    // empty array could pass for an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QFile buffers its writes, so the flush is what shows that the bytes really reached the file.
    // An existing file is replaced.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// A named pipe that gives whoever opens it for reading these bytes. A
// reader that opens it waits for the writer: in the GUI thread, the whole
// program would wait.
class PipeFeeder
{
public:
    // If the pipe cannot be made, no thread starts and isMade() stays false; the test has to check
    // that. The bytes should fit the pipe's buffer, since the destructor opens the pipe without
    // reading from it.
    PipeFeeder(const QString &path, const QByteArray &bytes)
        : m_path(QFile::encodeName(path))
    {
        if (mkfifo(m_path.constData(), 0600) != 0)
            return;
        m_made = true;
        // The thread gets copies of the path and the bytes, so it does not depend on the caller's
        // data.
        m_writer = std::thread([path = m_path, bytes] {
            // Opening a pipe for writing waits until someone opens it for reading, which is why
            // this runs in a thread of its own.
            const int fd = ::open(path.constData(), O_WRONLY);
            if (fd < 0)
                return;
            if (::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
                qWarning("the pipe took only part of its bytes");
            ::close(fd);
        });
    }
    // With O_NONBLOCK the read end opens at once, even without a writer, and that releases a
    // thread still waiting in its open().
    ~PipeFeeder()
    {
        if (m_writer.joinable()) {
            // Lets a writer go that nobody read from.
            const int fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK);
            // The read end stays open until the thread has finished; closed earlier, the write
            // could raise SIGPIPE and end the test program.
            m_writer.join();
            if (fd >= 0)
                ::close(fd);
        }
        if (m_made)
            ::unlink(m_path.constData());
    }
    // A copy would remove the same path a second time, and a std::thread cannot be copied.
    PipeFeeder(const PipeFeeder &) = delete;
    PipeFeeder &operator=(const PipeFeeder &) = delete;

    bool isMade() const { return m_made; }

private:
    QByteArray m_path;
    // True only once mkfifo() succeeded, so the destructor does not remove a file that it did not
    // make.
    bool m_made = false;
    std::thread m_writer;
};

// While it lives, no file of the process grows beyond limit bytes, as on a
// full disk: a write past it fails (instead of raising SIGXFSZ).
class FileSizeLimit
{
public:
    // The limit holds for the whole process, log files included, so an object of this class should
    // live no longer than the one step it is for.
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Done before the limit is lowered, since by default SIGXFSZ ends the process. Ignored, it
        // turns a write past the limit into an ordinary error.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = m_old;
        // Only the soft limit is lowered; the hard one stays, so the destructor may raise the soft
        // one again.
        lower.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit()
    {
        // In reverse order: the signal stays ignored until the limit is lifted.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_handler)(int) = SIG_DFL;
};

// Lists files, hidden ones too, but not folders, so an empty folder left behind does not show. A
// path that does not exist gives an empty list.
QStringList filesBelow(const QString &path)
{
    QStringList files;
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // QDirIterator promises no order; sorted, two listings can be compared as a whole.
    files.sort();
    return files;
}

} // namespace

class TestDVNetOnlineContent : public QObject
{
    Q_OBJECT

    DVNetStandIn service;
    // A handle on the default connection, opened once and kept for the whole class.
    DVNetClient client;
    // Made anew for each test; some tests replace or delete it themselves.
    std::unique_ptr<Browser> browser;
    // init() does not remove devices from the service, so each row makes a fresh UID:
    // UID-BROWSER-1, then UID-BROWSER-2, and so on.
    int uidCounter = 0;

    // Looks the widget up in the current browser on each call, so the result is not stale after
    // makeBrowser(). A pointer kept from before is.
    template <typename T>
    T *widget(const char *name) const
    {
        return child<T>(browser.get(), name);
    }
    QTableView *table() const { return widget<QTableView>("tblOnlineContent"); }
    // Ends in a slash, so tests append file names directly. It is empty when the data folder is
    // unknown.
    QString cache() const { return browser->cacheDirectory(); }
    // Counts from the last clearLog(), which init() calls at its end.
    int sent(const QString &command) const { return service.commands().count(command); }

    void makeBrowser()
    {
        // reset() deletes the old browser only after the new one is built, so for a moment both
        // exist. newBrowser() clears the old one first to avoid that.
        browser.reset(new Browser);
        browser->resize(900, 500);
    }

    // Column 0 holds the description. The texts come in the order the table shows, which may
    // differ from the service's order.
    QStringList descriptions() const
    {
        QStringList texts;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            texts << table()->model()->index(row, 0).data().toString();
        return texts;
    }

    // The index is good only until the next refresh, so callers look it up again. An invalid index
    // means that there is no such row.
    QModelIndex rowOf(const QString &description) const
    {
        QAbstractItemModel *model = table()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == description)
                return model->index(row, 0);
        }
        return QModelIndex();
    }

    // The menu of a row, with the action named taken (none when empty).
    QStringList menuOf(const QString &description, const QString &choose = QString())
    {
        const QModelIndex index = rowOf(description);
        // Returned as if it were a menu, so the caller's comparison fails and names the missing
        // row.
        if (!index.isValid())
            return {QStringLiteral("no row ") + description};
        // For a row without actions this leaves the list empty instead of showing the menu of an
        // earlier call.
        browser->menu.clear();
        browser->choose = choose;
        browser->show();
        // Emitted as a right click would. The handler runs directly, so the chosen action, with
        // its download or refresh, is over when this returns.
        emit table()->customContextMenuRequested(table()->visualRect(index).center());
        // The menu as it was before the action ran: a call that downloads still returns "*Download
        // and open...".
        return browser->menu;
    }

    // Its description, "Manual 61" for id 61, equals that of the listed documents in these tests,
    // so rowOf() finds the row whether it comes from the list or from the cache.
    static DVNetDataDescriptor manual(int id, const QString &filename, int checksum)
    {
        return DVNetDataDescriptor::commonData(id, dvn::PellarDevice, dvn::PdfDocument,
                                               QStringLiteral("Manual %1").arg(id), filename, checksum, QDateTime(),
                                               QDateTime());
    }

    // Writes the copy in the browser's current layout: for id 81 the payload goes to
    // 81/manual81.pdf and the descriptor to 81.dvndatadescriptor beside that folder. A failing
    // QVERIFY leaves only this helper; the test runs on but is marked as failed.
    void putInCache(int id, const QString &filename, const QByteArray &payload, int checksum)
    {
        DVNetData entry(manual(id, filename, checksum), payload);
        QVERIFY(entry.saveToCache(cache()));
    }

    // A copy as earlier versions kept it: the descriptor file, and the
    // payload under its bare file name in the cache folder itself.
    void putOldStyle(int id, const QString &filename, const QByteArray &payload)
    {
        QVERIFY(manual(id, filename, checksumOf(payload)).writeToFile(cache()));
        // Two entries with one file name share this path, so a second call replaces the first
        // one's payload while both descriptors stay.
        QVERIFY(writeFile(cache() + filename, payload));
    }

    QString appData() const { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

private slots:
    void initTestCase()
    {
        // The service comes first: the next steps connect to it.
        QVERIFY(startService(service));
        client = DVNetClient::addClient(QStringLiteral("DVNMWDriver"), connection);
        client.setHostName(DVNetClient::serviceHost());
        QVERIFY(client.open());
    }

    void init()
    {
        service.clearFaults();
        service.clearReplies();
        // Set before the browser is made, so that it does not start with the list of the test
        // before.
        service.setDataList({});
        // Repeated for each test, because some of them sign the client off.
        QVERIFY(client.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        makeBrowser();
        // Comes after makeBrowser(), since cache() asks the browser for the path.
        QDir(cache()).removeRecursively();
        // Last, so that sent() does not count the log-on or what the new browser asked for.
        service.clearLog();
    }

    void cleanup()
    {
        // The browser goes first, so it sees neither the release of held replies nor the removal
        // of its folder.
        browser.reset();
        service.releaseHeld();
        // A test may have left a file in place of a folder.
        QFile::remove(appData() + QStringLiteral("/OfflineContent"));
        // Does nothing when the path is a folder; that case is left to removeRecursively() below.
        QFile::remove(appData());
        QDir(appData()).removeRecursively();
        flushDeferredDeletes();
    }

    void cleanupTestCase()
    {
        // The handle is given up before its connection is removed, so that none is left on a
        // connection that no longer exists.
        client = DVNetClient();
        DVNetClient::removeclient(connection);
    }

    void newBrowser()
    {
        browser.reset();
        // Signed off while no browser exists, so the new one has to find the state for itself and
        // cannot learn it from a signal.
        client.signOff();
        makeBrowser();
        QCOMPARE(browser->deviceType(), dvn::PellarDevice);
        // 7 is three flags set and 3 is two: a new browser starts with them on.
        QCOMPARE(int(browser->dataTypes()), 7);
        QCOMPARE(int(browser->contentTypes()), 3);
        QVERIFY(browser->caching());
        QCOMPARE(browser->connectionName(), connection);
        QVERIFY(cache().endsWith(QLatin1String("/OfflineContent/")));
        QCOMPARE(table()->horizontalHeader()->sortIndicatorSection(), 12);
        QCOMPARE(table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(table()->model()->columnCount(), 14);
        // The browser was never shown, so isVisible() would be false for all its parts. isHidden()
        // tells whether the widget itself was hidden, and the tests here rely on that.
        QVERIFY(!widget<QWidget>("frmConnectionWarning")->isHidden());
        QVERIFY(widget<QWidget>("frmRegistration")->isHidden());
        QVERIFY(widget<QLabel>("lblContentError")->isHidden());
        QVERIFY(table()->isEnabled());
        // No device UID is set, so there is nothing to ask the service about.
        QCOMPARE(sent(QStringLiteral("checkDevice")), 0);
    }

    // The setter takes effect at once, whatever the log-on state. The next log-on or log-off then
    // decides anew.
    void connectionWarningFollowsTheLogOn()
    {
        auto *warning = widget<QWidget>("frmConnectionWarning");
        QVERIFY(warning->isHidden());
        browser->setHideConnectionWarning(false);
        QVERIFY(!warning->isHidden());
        client.signOff();
        QVERIFY(!warning->isHidden());
        browser->setHideConnectionWarning(true);
        QVERIFY(warning->isHidden());
        QVERIFY(client.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        QVERIFY(warning->isHidden());
        browser->setHideConnectionWarning(false);
        client.signOff();
        QVERIFY(!warning->isHidden());
        // The log-on hides the warning although hiding was last set to false.
        QVERIFY(client.authenticate(QStringLiteral("pilot"), QStringLiteral("secret")));
        QVERIFY(warning->isHidden());
    }

    void registrationFollowsTheService_data()
    {
        QTest::addColumn<QString>("owner");  // "-": a device the service does not know
        QTest::addColumn<int>("status");
        QTest::newRow("own") << "pilot" << int(DVNetDeviceRegistration::SelfRegistered);
        QTest::newRow("free") << "" << int(DVNetDeviceRegistration::TakeOwnership);
        QTest::newRow("someone else's") << "someone" << int(DVNetDeviceRegistration::RequestOwnership);
        QTest::newRow("unknown") << "-" << int(DVNetDeviceRegistration::RegistrationError);
    }

    void registrationFollowsTheService()
    {
        QFETCH(QString, owner);
        QFETCH(int, status);
        const QString uid = QStringLiteral("UID-BROWSER-%1").arg(++uidCounter);
        // The "unknown" row skips this, so the service has no such device. For a free device the
        // owner key is left out altogether, not sent as an empty text.
        if (owner != QLatin1String("-"))
            service.addDevice(uid, owner.isEmpty() ? QJsonObject{} : QJsonObject{{"owner", owner}});
        // Set before the UID, because setting the UID asks the service and fills the notice that
        // names the serial.
        browser->setDeviceSerial(QStringLiteral("000A1B2C3D4E"));
        browser->setDeviceUID(uid);
        auto *registration = widget<DVNetDeviceRegistration>("dvnetDeviceRegistration");
        QCOMPARE(int(registration->currentRegistrationStatus()), status);
        QVERIFY(!widget<QWidget>("frmRegistration")->isHidden());
        const QString notice = registration->findChild<QLabel *>(QStringLiteral("label_18"))->text();
        // Compares two truth values: the serial must be in the notice when ownership has to be
        // requested, and must be missing in the other rows.
        QCOMPARE(notice.contains(QLatin1String("000A1B2C3D4E")), status == DVNetDeviceRegistration::RequestOwnership);
    }

    // Clearing the UID must hide the registration part without asking the service about a device
    // with no name.
    void emptyUidAsksNothing()
    {
        browser->setDeviceUID(QString());
        QVERIFY(widget<QWidget>("frmRegistration")->isHidden());
        QCOMPARE(sent(QStringLiteral("checkDevice")), 0);
    }

    void takingOwnershipRegistersTheDevice()
    {
        const QString uid = QStringLiteral("UID-FREE-%1").arg(++uidCounter);
        service.addDevice(uid, QJsonObject{});
        browser->setDeviceUID(uid);
        auto *registration = widget<DVNetDeviceRegistration>("dvnetDeviceRegistration");
        QCOMPARE(registration->currentRegistrationStatus(), DVNetDeviceRegistration::TakeOwnership);
        // click() returns only after the exchange with the service, so the result can be checked
        // right away.
        registration->findChild<QPushButton *>(QStringLiteral("btnTakeOwnership"))->click();
        QCOMPARE(sent(QStringLiteral("takeDeviceOwnership")), 1);
        QCOMPARE(registration->currentRegistrationStatus(), DVNetDeviceRegistration::SelfRegistered);
        QVERIFY(browser->messages.isEmpty());
        // The controls are locked during an exchange and must be free again afterwards.
        QVERIFY(table()->isEnabled());
        QVERIFY(registration->isEnabled());
    }

    // The messages are beginnings, because the detail after them can vary. A refusal has no
    // detail; the other failures add one after an empty line.
    void failedCallsAreReported_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("request refused") << "commissionCatalogEntry" << int(DVNetStandIn::Refuse)
                                         << "Error|The entry could not be requested.";
        QTest::newRow("request not JSON") << "commissionCatalogEntry" << int(DVNetStandIn::NotJson)
                                          << "Error|The entry could not be requested.\n\n";
        QTest::newRow("download failed") << "getData" << int(DVNetStandIn::Http500)
                                         << "Error|The download failed.\n\nCommunication Error - ";
        QTest::newRow("ownership refused") << "takeDeviceOwnership" << int(DVNetStandIn::Refuse)
                                           << "Error|The device could not be registered to your account.";
        QTest::newRow("ownership failed") << "takeDeviceOwnership" << int(DVNetStandIn::Http500)
                                          << "Error|The device could not be registered to your account.\n\n"
                                             "Communication Error - ";
    }

    void failedCallsAreReported()
    {
        QFETCH(QString, command);
        QFETCH(int, fault);
        QFETCH(QString, message);
        const QString uid = QStringLiteral("UID-FAIL-%1").arg(++uidCounter);
        service.addDevice(uid, QJsonObject{});
        service.setDataList({FirmwareOffer::entry(51, "Catalog firmware", "available", 0, 0, 3),
                             FirmwareOffer::entry(52, "Ready firmware", "done", 0, 0, 2)});
        // Any call of setCaching() refreshes the list, so the entries set just before become rows.
        // Many tests use it for that alone.
        browser->setCaching(false);
        browser->setDeviceUID(uid);
        // Set after the list and the device check, which must still work, and only for the one
        // command under test.
        service.setFault(DVNetStandIn::Fault(fault), command);
        QSignalSpy ready(browser.get(), &DVNetOnlineContent::contentReady);
        if (command == QLatin1String("takeDeviceOwnership"))
            widget<QPushButton>("btnTakeOwnership")->click();
        else if (command == QLatin1String("getData"))
            menuOf(QStringLiteral("Ready firmware"), QStringLiteral("Update firmware..."));
        else
            menuOf(QStringLiteral("Catalog firmware"), QStringLiteral("Request"));
        // One failure gives exactly one message, not a second one from the refresh or from the
        // code around it.
        QCOMPARE(browser->messages.size(), 1);
        QVERIFY2(browser->messages.first().startsWith(message), qPrintable(browser->messages.first()));
        QCOMPARE(ready.count(), 0);
        // Usable again.
        QVERIFY(table()->isEnabled());
        QVERIFY(widget<QPushButton>("btnRefreshContent")->isEnabled());
    }

    void contextMenuRules_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<bool>("caching");
        QTest::addColumn<QString>("cached");  // "", "up to date", "outdated", "only"
        QTest::addColumn<QStringList>("menu");
        const QByteArray payload("%PDF-1.4 manual");
        const int crc = checksumOf(payload);
        // Each row uses the description "Manual 61", firmware included, so that one menuOf() call
        // serves them all.
        const QJsonObject manual = document(61, "Manual 61", "manual61.pdf", crc);
        QTest::newRow("not cached") << manual << true << "" << QStringList{"*Download and open..."};
        QTest::newRow("cached") << manual << true << "up to date" << QStringList{"*Open...", "Delete local copy"};
        QTest::newRow("outdated") << manual << true << "outdated"
                                  << QStringList{"*Update and open...", "Open outdated local copy...",
                                                 "Delete local copy"};
        // The empty entry stands for an empty list: the row then comes from the cache alone.
        QTest::newRow("local only") << QJsonObject() << true << "only"
                                    << QStringList{"*Open local copy...", "Delete local copy"};
        // With caching off the copy on disk counts for nothing, and without the status "done"
        // nothing can be opened on the fly either, so the menu is empty.
        QTest::newRow("caching off") << manual << false << "up to date" << QStringList{};
        QTest::newRow("caching off, done") << document(61, "Manual 61", "manual61.pdf", crc, "done") << false << ""
                                           << QStringList{"*Open on the fly..."};
        QTest::newRow("custom document done") << customDocument(62, "Manual 61", "done") << true << ""
                                              << QStringList{"*Open on the fly..."};
        QTest::newRow("firmware done") << FirmwareOffer::entry(63, "Manual 61", "done") << true << ""
                                       << QStringList{"*Update firmware..."};
        QTest::newRow("catalog available") << FirmwareOffer::entry(64, "Manual 61", "available", 0, 0, 3) << true
                                           << "" << QStringList{"*Request"};
        QTest::newRow("requested") << FirmwareOffer::entry(65, "Manual 61", "requested") << true << ""
                                   << QStringList{};
        // The status is compared with its case: "Available" does not offer the Request that
        // "available" does.
        QTest::newRow("Available") << FirmwareOffer::entry(66, "Manual 61", "Available", 0, 0, 3) << true << ""
                                   << QStringList{};
        QTest::newRow("done with error") << withError(FirmwareOffer::entry(67, "Manual 61", "done"), "<b>boom</b>")
                                         << true << ""
                                         << QStringList{"*Update firmware...", "-", "Show Error"};
        // The separator comes before Show Error even when no other action is in the menu.
        QTest::newRow("error only") << withError(FirmwareOffer::entry(68, "Manual 61", "inProgress"), "late") << true
                                    << "" << QStringList{"-", "Show Error"};
        QTest::newRow("cached with error") << withError(manual, "note") << true << "up to date"
                                           << QStringList{"*Open...", "Delete local copy", "-", "Show Error"};
    }

    void contextMenuRules()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(bool, caching);
        QFETCH(QString, cached);
        QFETCH(QStringList, menu);
        // Must be the same bytes as in contextMenuRules_data(), or the listed checksum would not
        // match the copy and "up to date" would turn into "outdated".
        const QByteArray payload("%PDF-1.4 manual");
        // The older copy fits its own checksum, so it is whole; it just differs from the one the
        // service lists.
        if (cached == QLatin1String("outdated"))
            putInCache(61, QStringLiteral("manual61.pdf"), QByteArray("%PDF-1.3 older"),
                       checksumOf(QByteArray("%PDF-1.3 older")));
        else if (!cached.isEmpty())
            putInCache(61, QStringLiteral("manual61.pdf"), payload, checksumOf(payload));
        service.setDataList(entry.isEmpty() ? QJsonArray{} : QJsonArray{entry});
        browser->setCaching(caching);
        QCOMPARE(menuOf(QStringLiteral("Manual 61")), menu);
        // An entry without valid data gets no actions at all.
        QCOMPARE(browser->actionsFor(DVNetData()).size(), 0);
    }

    void outdatedCopyIsOrange()
    {
        putInCache(71, QStringLiteral("manual71.pdf"), QByteArray("old"), checksumOf(QByteArray("old")));
        // The copy's checksum is that of "old" and the list's that of "new"; this difference is
        // what makes the copy outdated.
        service.setDataList({document(71, "Manual 71", "manual71.pdf", checksumOf(QByteArray("new")))});
        browser->setCaching(true);
        const QModelIndex row = rowOf(QStringLiteral("Manual 71"));
        QCOMPARE(row.data(Qt::BackgroundRole).value<QColor>(), orange);
    }

    void documentIsDownloadedOpenedDeletedAndOfferedAgain()
    {
        const QByteArray payload("%PDF-1.4 the manual of the device");
        service.setPayload(81, payload);
        service.setDataList({document(81, "Manual 81", "manual81.pdf", checksumOf(payload))});
        browser->setCaching(true);
        QSignalSpy cached(browser.get(), &DVNetOnlineContent::cachedContentReady);
        // The payload lies in a folder named after the id, while its descriptor lies in the cache
        // folder itself.
        const QString file = cache() + QStringLiteral("81/manual81.pdf");

        QCOMPARE(menuOf(QStringLiteral("Manual 81"), QStringLiteral("Download and open...")),
                 QStringList{"*Download and open..."});
        QCOMPARE(cached.count(), 1);
        QCOMPARE(cached.at(0).at(1).toString(), file);
        QCOMPARE(cached.at(0).at(0).value<DVNetDataDescriptor>().id(), 81);
        QFile stored(file);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), payload);
        stored.close();
        QVERIFY(QFile::exists(cache() + QStringLiteral("81.dvndatadescriptor")));

        // Cleared so that the count of getData below stays 0 only if Open uses the local copy
        // without a download.
        service.clearLog();
        QCOMPARE(menuOf(QStringLiteral("Manual 81"), QStringLiteral("Open...")),
                 (QStringList{"*Open...", "Delete local copy"}));
        QCOMPARE(cached.count(), 2);
        QCOMPARE(sent(QStringLiteral("getData")), 0);

        menuOf(QStringLiteral("Manual 81"), QStringLiteral("Delete local copy"));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(menuOf(QStringLiteral("Manual 81")), QStringList{"*Download and open..."});

        // A double click runs the default action: download again.
        emit table()->doubleClicked(rowOf(QStringLiteral("Manual 81")));
        QCOMPARE(cached.count(), 3);
        QVERIFY(QFile::exists(file));
        QVERIFY(browser->messages.isEmpty());
    }

    void damagedDownloadIsNeverKept()
    {
        const QByteArray payload("%PDF-1.4 damaged on the way");
        service.setPayload(82, payload);
        // The exclusive or flips two bits, so the listed checksum differs from the payload's real
        // one whatever the payload is.
        service.setDataList({document(82, "Manual 82", "manual82.pdf", checksumOf(payload) ^ 0x0101)});
        browser->setCaching(true);
        QSignalSpy cached(browser.get(), &DVNetOnlineContent::cachedContentReady);
        menuOf(QStringLiteral("Manual 82"), QStringLiteral("Download and open..."));
        QCOMPARE(cached.count(), 0);
        QCOMPARE(browser->messages.size(), 1);
        QVERIFY(browser->messages.first().contains(QLatin1String("checksum")));
        QVERIFY(!QFile::exists(cache() + QStringLiteral("82/manual82.pdf")));
        // Nothing of the damaged download was kept, so the entry is offered as before.
        QCOMPARE(menuOf(QStringLiteral("Manual 82")), QStringList{"*Download and open..."});
    }

    void damagedCacheFilesAreIgnored()
    {
        const QByteArray payload("%PDF-1.4 cached");
        putInCache(83, QStringLiteral("manual83.pdf"), payload, checksumOf(payload));
        putInCache(84, QStringLiteral("manual84.pdf"), payload, checksumOf(payload));
        // Changed on disk after it was kept: its checksum no longer matches.
        QFile changed(cache() + QStringLiteral("83/manual83.pdf"));
        QVERIFY(changed.open(QIODevice::WriteOnly));
        changed.write("%PDF-1.4 tampered");
        changed.close();
        QFile junk(cache() + QStringLiteral("85.dvndatadescriptor"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // A descriptor file starts with a type name. Here the stream reads ff ff ff ff as the
        // length mark of a null text, so the file is no descriptor.
        junk.write(QByteArray(4096, '\xff'));
        junk.close();
        service.setDataList({document(83, "Manual 83", "manual83.pdf", checksumOf(payload))});
        browser->setCaching(true);
        // 83 comes from the list and 84 only from the cache. The junk file for 85 adds no row.
        QCOMPARE(descriptions(), (QStringList{"Manual 83", "Manual 84"}));
        // The changed copy of 83 is treated as if there were none: it is not offered as outdated
        // either.
        QCOMPARE(menuOf(QStringLiteral("Manual 83")), QStringList{"*Download and open..."});
        QCOMPARE(menuOf(QStringLiteral("Manual 84")), (QStringList{"*Open local copy...", "Delete local copy"}));
    }

    void hostileFileNamesStayInTheCache_data()
    {
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QString>("kept");
        QTest::newRow("parent") << "../x" << "91/x";
        QTest::newRow("deeper") << "../../evil.pdf" << "91/evil.pdf";
        QTest::newRow("absolute") << "/tmp/abs.pdf" << "91/abs.pdf";
        QTest::newRow("backslashes") << "..\\..\\win.pdf" << "91/win.pdf";
        QTest::newRow("dots only") << ".." << "91/91.payload";
        QTest::newRow("empty") << "" << "91/91.payload";
        // The slash in </b> splits the name, which leaves "b>.pdf"; without the > that is b.pdf.
        QTest::newRow("markup") << "<b>a b</b>.pdf" << "91/b.pdf";
        // Named like a descriptor file, the payload would replace one.
        QTest::newRow("another entry's descriptor") << "5.dvndatadescriptor" << "91/91.payload";
        QTest::newRow("its own descriptor") << "91.dvndatadescriptor" << "91/91.payload";
        QTest::newRow("descriptor in capitals") << "5.DVNDATADESCRIPTOR" << "91/91.payload";
    }

    void hostileFileNamesStayInTheCache()
    {
        QFETCH(QString, filename);
        QFETCH(QString, kept);
        const QByteArray payload("%PDF-1.4 hostile");
        // Another entry's copy, kept before.
        const QByteArray kept5("%PDF-1.4 entry 5");
        // The row "5.dvndatadescriptor" aims at this entry's descriptor; the end of the test
        // checks that it can still be read.
        putInCache(5, QStringLiteral("manual5.pdf"), kept5, checksumOf(kept5));
        service.setPayload(91, payload);
        service.setDataList({document(91, "Manual 91", filename, checksumOf(payload))});
        browser->setCaching(true);
        const QString home = QDir::homePath();
        // Listed before the download, so that the loop below can tell which files are new.
        const QStringList before = filesBelow(home);
        QSignalSpy cached(browser.get(), &DVNetOnlineContent::cachedContentReady);
        menuOf(QStringLiteral("Manual 91"), QStringLiteral("Download and open..."));
        QCOMPARE(cached.count(), 1);
        QCOMPARE(cached.at(0).at(1).toString(), cache() + kept);
        const QStringList after = filesBelow(home);
        for (const QString &file : after) {
            if (!before.contains(file))
                QVERIFY2(file.startsWith(cache()), qPrintable(file));
        }
        QVERIFY(QFile::exists(cache() + kept));
        // Where "../x" would land if it were joined to the cache path as it is: beside the cache
        // folder.
        QVERIFY(!QFile::exists(QFileInfo(cache() + QStringLiteral("../x")).absoluteFilePath()));
        // Both copies read back whole from the cache.
        const DVNetData again = DVNetData::fromCache(cache(), QStringLiteral("91.dvndatadescriptor"));
        // Reads through the descriptor, so both the descriptor and the payload it names must still
        // fit together.
        QVERIFY(again.isValid());
        QCOMPARE(again.data(), payload);
        const DVNetData other = DVNetData::fromCache(cache(), QStringLiteral("5.dvndatadescriptor"));
        QVERIFY(other.isValid());
        QCOMPARE(other.data(), kept5);
    }

    void copiesOfOneFileNameStayApart_data()
    {
        QTest::addColumn<QString>("oldCopy");  // whose copy an earlier version left under the bare name
        QTest::addColumn<QStringList>("firstMenu");
        QTest::addColumn<QStringList>("secondMenu");
        const QStringList download{"*Download and open..."};
        const QStringList open{"*Open...", "Delete local copy"};
        QTest::newRow("both downloaded") << "" << download << download;
        // The shared file holds the first entry's bytes and there is no descriptor for the second,
        // so only the first can be opened.
        QTest::newRow("old copy of the first") << "first" << open << download;
        // Kept after the first's, the second's copy took the file they shared.
        QTest::newRow("old copy of the second over the first's") << "second" << download << open;
    }

    void copiesOfOneFileNameStayApart()
    {
        QFETCH(QString, oldCopy);
        QFETCH(QStringList, firstMenu);
        QFETCH(QStringList, secondMenu);
        const QByteArray first("%PDF-1.4 the first manual");
        const QByteArray second("%PDF-1.4 the second manual, of another text");
        service.setPayload(301, first);
        service.setPayload(302, second);
        service.setDataList({document(301, "Manual 301", "manual.pdf", checksumOf(first)),
                             document(302, "Manual 302", "manual.pdf", checksumOf(second))});
        // Runs for "second" as well: the first copy is put down and then overwritten, which leaves
        // a descriptor for 301 whose checksum no longer fits the shared file.
        if (!oldCopy.isEmpty())
            putOldStyle(301, QStringLiteral("manual.pdf"), first);
        if (oldCopy == QLatin1String("second"))
            putOldStyle(302, QStringLiteral("manual.pdf"), second);
        browser->setCaching(true);
        QCOMPARE(menuOf(QStringLiteral("Manual 301")), firstMenu);
        QCOMPARE(menuOf(QStringLiteral("Manual 302")), secondMenu);

        // What is not kept yet is downloaded, the first entry first.
        for (const QString &row : {QStringLiteral("Manual 301"), QStringLiteral("Manual 302")}) {
            // value(0) gives an empty text for an empty menu, where at(0) would fail. Entries
            // already kept are passed over.
            if (menuOf(row).value(0) == QLatin1String("*Download and open..."))
                menuOf(row, QStringLiteral("Download and open..."));
        }
        QCOMPARE(browser->messages, QStringList());
        // Makes the browser read the cache from disk again, so the checks below do not rest on
        // what it remembers from the downloads.
        widget<QPushButton>("btnRefreshContent")->click();

        // Each is kept and opens its own bytes.
        const QStringList open{"*Open...", "Delete local copy"};
        // Created after the downloads, which also send this signal, so it counts just the opening
        // of local copies.
        QSignalSpy cached(browser.get(), &DVNetOnlineContent::cachedContentReady);
        QCOMPARE(menuOf(QStringLiteral("Manual 301"), QStringLiteral("Open...")), open);
        QCOMPARE(menuOf(QStringLiteral("Manual 302"), QStringLiteral("Open...")), open);
        QCOMPARE(cached.count(), 2);
        QCOMPARE(cached.at(0).at(0).value<DVNetDataDescriptor>().id(), 301);
        QCOMPARE(contentOf(cached.at(0).at(1).toString()), first);
        QCOMPARE(cached.at(1).at(0).value<DVNetDataDescriptor>().id(), 302);
        QCOMPARE(contentOf(cached.at(1).at(1).toString()), second);

        // Deleting one copy leaves the other.
        menuOf(QStringLiteral("Manual 301"), QStringLiteral("Delete local copy"));
        QCOMPARE(menuOf(QStringLiteral("Manual 301")), QStringList{"*Download and open..."});
        // This also covers an old copy under the shared name: removing 301's must not take 302's
        // bytes with it.
        QCOMPARE(menuOf(QStringLiteral("Manual 302"), QStringLiteral("Open...")), open);
        QCOMPARE(cached.count(), 3);
        QCOMPARE(contentOf(cached.at(2).at(1).toString()), second);
        QCOMPARE(browser->messages, QStringList());
    }

    void changedCopyIsNeverOpened_data()
    {
        QTest::addColumn<bool>("lost");
        QTest::newRow("replaced") << false;
        QTest::newRow("lost") << true;
    }

    // The list is not refreshed between the change and the Open, so the browser must check the
    // file again at the moment of opening.
    void changedCopyIsNeverOpened()
    {
        QFETCH(bool, lost);
        const QByteArray payload("%PDF-1.4 manual 311");
        service.setPayload(311, payload);
        service.setDataList({document(311, "Manual 311", "manual311.pdf", checksumOf(payload))});
        browser->setCaching(true);
        QSignalSpy cached(browser.get(), &DVNetOnlineContent::cachedContentReady);
        menuOf(QStringLiteral("Manual 311"), QStringLiteral("Download and open..."));
        QCOMPARE(cached.count(), 1);
        const QString file = cached.at(0).at(1).toString();
        // Changed on disk while the list shows it as kept.
        if (lost)
            QVERIFY(QFile::remove(file));
        else
            QVERIFY(writeFile(file, "%PDF-1.4 other bytes"));
        // The menu still offers Open, because the row was built before the file changed.
        QCOMPARE(menuOf(QStringLiteral("Manual 311"), QStringLiteral("Open...")),
                 (QStringList{"*Open...", "Delete local copy"}));
        // Still 1 from the download: the path of the changed file is not handed on.
        QCOMPARE(cached.count(), 1);
        QCOMPARE(browser->messages.size(), 1);
        QVERIFY2(browser->messages.first().startsWith(QLatin1String("Error|The local copy is gone or has been changed")),
                 qPrintable(browser->messages.first()));
        // The list shows it as it now is.
        QCOMPARE(menuOf(QStringLiteral("Manual 311")), QStringList{"*Download and open..."});
    }

    void unsoundCacheFilesAreNotRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("payload is a pipe") << "payload pipe";
        QTest::newRow("descriptor is a link to a pipe") << "descriptor pipe";
        QTest::newRow("payload larger than any download") << "huge payload";
        QTest::newRow("descriptor larger than any the service's texts make") << "huge descriptor";
    }

    void unsoundCacheFilesAreNotRead()
    {
        QFETCH(QString, kind);
        const QByteArray payload("%PDF-1.4 manual 601");
        // The bytes whose checksum the service lists. Only the "huge payload" branch replaces
        // them.
        QByteArray listed = payload;
        // Declared out here so that the pipe lasts until the checks at the end.
        std::unique_ptr<PipeFeeder> pipe;
        // The browser has not saved anything yet, so the folder may be missing, and the files here
        // are written by hand.
        QVERIFY(QDir().mkpath(cache()));
        if (kind == QLatin1String("payload pipe")) {
            QVERIFY(manual(601, QStringLiteral("manual601.pdf"), checksumOf(payload)).writeToFile(cache()));
            // The pipe would deliver bytes with the right checksum. A browser that read it would
            // offer Open, so the menu check below catches the reading itself.
            pipe.reset(new PipeFeeder(cache() + QStringLiteral("manual601.pdf"), payload));
        } else if (kind == QLatin1String("descriptor pipe")) {
            // The descriptor is written in a folder of its own first, because its bytes must go
            // through the pipe and not lie in the cache as a file.
            QTemporaryDir elsewhere;
            QVERIFY(manual(601, QStringLiteral("manual601.pdf"), checksumOf(payload))
                        .writeToFile(elsewhere.path() + QLatin1Char('/')));
            const QByteArray descriptor = contentOf(elsewhere.path() + QStringLiteral("/601.dvndatadescriptor"));
            QVERIFY(writeFile(cache() + QStringLiteral("manual601.pdf"), payload));
            pipe.reset(new PipeFeeder(cache() + QStringLiteral("pipe"), descriptor));
            // The link carries the name of a descriptor file while its target is the pipe, so the
            // name alone does not show what it is.
            QVERIFY(QFile::link(cache() + QStringLiteral("pipe"), cache() + QStringLiteral("601.dvndatadescriptor")));
        } else if (kind == QLatin1String("huge descriptor")) {
            // A description of more characters than the longest reply of
            // the service holds bytes, the rest of the file as it should be.
            QVERIFY(writeFile(cache() + QStringLiteral("manual601.pdf"), payload));
            QFile file(cache() + QStringLiteral("601.dvndatadescriptor"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QDataStream out(&file);
            // The descriptor's head is written in the old stream format and the rest in a newer
            // one. A reader must switch at the same place, since dates are stored differently.
            out.setVersion(QDataStream::Qt_4_0);
            out << QStringLiteral("DVNetDataDescriptor") << qint32(65536);
            out.setVersion(QDataStream::Qt_5_2);
            // QDataStream stores a text as its length in bytes and then two bytes per character,
            // so the number of characters is doubled.
            const quint32 descriptionBytes = 2 * quint32(DVNetData::MaximumPayloadSize + 4096);
            out << qint32(1) << qint32(601) << qint32(1) << qint32(2) << descriptionBytes;
            // Jumps over the description instead of writing it. The gap reads back as zero bytes
            // once the fields after it are written.
            QVERIFY(file.seek(file.pos() + descriptionBytes));
            out << QStringLiteral("manual601.pdf") << QStringLiteral("done") << qint32(checksumOf(payload)) << QString()
                << qint32(0) << qint32(0) << QDateTime() << QDateTime();
            QVERIFY(file.flush());
        } else {
            // One byte more than a download can bring (the middleware
            // driver's largest reply), with a checksum that matches.
            listed = QByteArray(int(DVNetData::MaximumPayloadSize) + 1, '\0');
            QFile huge(cache() + QStringLiteral("manual601.pdf"));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // Growing a file this way fills it with zero bytes, the same content as listed, so the
            // checksum fits and only the size can rule the copy out.
            QVERIFY(huge.resize(listed.size()));
            huge.close();
            QVERIFY(manual(601, QStringLiteral("manual601.pdf"), checksumOf(listed)).writeToFile(cache()));
        }
        // Without the pipe the two pipe rows would pass for the wrong reason.
        QVERIFY(!pipe || pipe->isMade());
        service.setDataList({document(601, "Manual 601", "manual601.pdf", checksumOf(listed))});
        browser->setCaching(true);
        QCOMPARE(menuOf(QStringLiteral("Manual 601")), QStringList{"*Download and open..."});
        // One row: the unreadable copy does not show up as a second, local entry.
        QCOMPARE(descriptions(), QStringList{"Manual 601"});
    }

    void failedSaveKeepsTheOldCopy()
    {
        const QByteArray older("%PDF-1.3 the copy kept before");
        putInCache(501, QStringLiteral("manual501.pdf"), older, checksumOf(older));
        // Small enough to wait in the file's buffer until the last flush.
        const QByteArray newer = "%PDF-1.4 " + QByteArray(4000, 'n');
        service.setPayload(501, newer);
        service.setDataList({document(501, "Manual 501", "manual501.pdf", checksumOf(newer))});
        browser->setCaching(true);
        const QStringList outdated{"*Update and open...", "Open outdated local copy...", "Delete local copy"};
        QSignalSpy cached(browser.get(), &DVNetOnlineContent::cachedContentReady);
        {
            // Lives only in this block, so the refresh and the opening below run without the
            // limit.
            FileSizeLimit full(1024);
            QCOMPARE(menuOf(QStringLiteral("Manual 501"), QStringLiteral("Update and open...")), outdated);
        }
        QCOMPARE(cached.count(), 0);
        QCOMPARE(browser->messages.size(), 1);
        // The message must blame the folder of local copies, not the transfer, which went well.
        QVERIFY2(browser->messages.first().startsWith(
                     QLatin1String("Error|The download failed.\n\nThe folder of local copies could not be changed")),
                 qPrintable(browser->messages.first()));

        // The old copy is whole and still the entry's.
        widget<QPushButton>("btnRefreshContent")->click();
        QCOMPARE(menuOf(QStringLiteral("Manual 501"), QStringLiteral("Open outdated local copy...")), outdated);
        QCOMPARE(cached.count(), 1);
        QCOMPARE(contentOf(cached.at(0).at(1).toString()), older);
    }

    void unusableCacheFolderOpensOnTheFly_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("data folder unknown") << "unknown";
        QTest::newRow("a file in its place") << "file in place";
        QTest::newRow("a file in place of the data folder") << "file above";
        QTest::newRow("no right to write") << "read-only";
    }

    void unusableCacheFolderOpensOnTheFly()
    {
        QFETCH(QString, folder);
        const QByteArray payload("%PDF-1.4 kept nowhere");
        service.setPayload(92, payload);
        service.setDataList({document(92, "Manual 92", "manual92.pdf", checksumOf(payload))});
        // Worked out before the data folder is changed below. The listing covers the parent, so a
        // file put beside the data folder would be noticed too.
        const QString dataParent = QFileInfo(appData()).absolutePath();
        // Declared here because the override must last beyond its branch and beyond the browser
        // made under it.
        std::unique_ptr<RelativeDataFolder> unknown;
        if (folder == QLatin1String("unknown")) {
            unknown.reset(new RelativeDataFolder);
            QVERIFY(QDir::isRelativePath(appData()));
            // The browser from init() was made while the data folder was still known, so this case
            // needs a new one.
            makeBrowser();
            QCOMPARE(cache(), QString());
        } else if (folder == QLatin1String("file in place")) {
            QVERIFY(QDir().mkpath(appData()));
            // cleanPath() drops the slash at the end; with it the path could not name a file.
            QVERIFY(writeFile(QDir::cleanPath(cache()), "not a folder"));
        } else if (folder == QLatin1String("file above")) {
            QDir(appData()).removeRecursively();
            QVERIFY(QDir().mkpath(QFileInfo(appData()).absolutePath()));
            QVERIFY(writeFile(appData(), "not a folder"));
        } else {
            // Permission bits do not stop root, so the folder would stay writable and the row
            // would prove nothing.
            if (geteuid() == 0)
                QSKIP("the administrator may write in any folder");
            QVERIFY(QDir().mkpath(cache()));
            // It can be read and entered but not written to, so looking for copies works and
            // saving fails.
            QVERIFY(QFile::setPermissions(QDir::cleanPath(cache()), QFile::ReadOwner | QFile::ExeOwner));
        }
        // Taken after the folder was spoiled, so the files put there on purpose are in both
        // listings.
        const QStringList before = filesBelow(dataParent);
        browser->setCaching(true);
        QSignalSpy ready(browser.get(), &DVNetOnlineContent::contentReady);
        QSignalSpy cached(browser.get(), &DVNetOnlineContent::cachedContentReady);

        // Only what can work is offered, and it works.
        QCOMPARE(menuOf(QStringLiteral("Manual 92"), QStringLiteral("Open on the fly...")),
                 QStringList{"*Open on the fly..."});
        // On the fly, the bytes themselves come with contentReady; cachedContentReady would bring
        // the path of a file.
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(1).toByteArray(), payload);
        emit table()->doubleClicked(rowOf(QStringLiteral("Manual 92")));
        QCOMPARE(ready.count(), 2);
        QCOMPARE(browser->messages, QStringList());

        // Asked to keep a copy all the same, the browser says why it cannot.
        DVNetData entry(manual(92, QStringLiteral("manual92.pdf"), checksumOf(payload)), QByteArray());
        // Calls the action directly, since the menu does not offer it here. It must fail with a
        // message, not pretend that a copy was kept.
        QVERIFY(!browser->downloadAndOpen(entry));
        QCOMPARE(browser->messages.size(), 1);
        const QString said = QStringLiteral("Error|The download failed.\n\n");
        // Longer than the fixed beginning, so there is a reason after it.
        QVERIFY2(browser->messages.first().startsWith(said) && browser->messages.first().size() > said.size(),
                 qPrintable(browser->messages.first()));
        QCOMPARE(cached.count(), 0);
        QCOMPARE(filesBelow(dataParent), before);

        // Gives the right to write back, so that cleanup() can remove the folder.
        if (folder == QLatin1String("read-only"))
            QFile::setPermissions(QDir::cleanPath(cache()), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The browser goes before the folder override it was made under.
        browser.reset();
        unknown.reset();
        // Nothing at the file system's root or in the working folder.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/OfflineContent")));
        QVERIFY(!QFileInfo::exists(QString::fromLatin1(RelativeDataFolder::home())));
        QVERIFY(!QFileInfo::exists(QStringLiteral("OfflineContent")));
    }

    void oneRefreshPendingForEntriesBeingMade()
    {
        // Two entries are still being made, yet they must lead to one refresh between them, not
        // one each.
        service.setDataList({FirmwareOffer::entry(101, "Being requested", "requested"),
                             FirmwareOffer::entry(102, "Being made", "inProgress")});
        // Changing the device type refreshes the list, which is when the unfinished entries are
        // seen.
        browser->setDeviceType(dvn::TarvoDevice);
        QVERIFY(browser->isRefreshPending());
        // Counted after that refresh, so the next getDataList is the one from the timer.
        const int before = sent(QStringLiteral("getDataList"));
        // With both entries done, the timed refresh finds nothing to wait for and must not start
        // the timer again.
        service.setDataList({FirmwareOffer::entry(101, "Being requested", "done"),
                             FirmwareOffer::entry(102, "Being made", "done")});
        // Waits for the real delay, with 15 seconds on top for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(sent(QStringLiteral("getDataList")) > before,
                                 DVNetOnlineContent::PendingEntryRefreshDelay + 15000);
        QCOMPARE(sent(QStringLiteral("getDataList")), before + 1);
        // No refresh is left to come: its timer no longer runs (the refresh
        // itself is one blocking exchange, already logged).
        QVERIFY(!browser->isRefreshPending());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(sent(QStringLiteral("getDataList")), before + 1);
    }

    void priceColumnHidesTheVatNote()
    {
        browser->show();
        browser->setHiddenColumns(DVNetOnlineContent::PriceColumn);
        QVERIFY(table()->isColumnHidden(10));
        QVERIFY(widget<QLabel>("lblPricesIncludeVAT")->isHidden());
        QCOMPARE(browser->hiddenColumns(), DVNetOnlineContent::Columns(DVNetOnlineContent::PriceColumn));
        // All 14 columns are looked at, so hiding the price must not hide or leave hidden any
        // other.
        for (int column = 0; column < 14; ++column)
            QCOMPARE(table()->isColumnHidden(column), column == 10);
        // A refresh fills the table again and must not bring the hidden column back.
        widget<QPushButton>("btnRefreshContent")->click();
        QVERIFY(table()->isColumnHidden(10));
        QVERIFY(browser->hiddenColumns().testFlag(DVNetOnlineContent::PriceColumn));

        // The new set replaces the old one instead of adding to it: columns 4 and 0 go, while the
        // price and its VAT note come back.
        browser->setHiddenColumns(DVNetOnlineContent::DataTypeColumn | DVNetOnlineContent::DescriptionColumn);
        QVERIFY(table()->isColumnHidden(4));
        QVERIFY(table()->isColumnHidden(0));
        QVERIFY(!table()->isColumnHidden(10));
        QVERIFY(!widget<QLabel>("lblPricesIncludeVAT")->isHidden());
    }

    void rowsInDescriptionOrderAfterEachRefresh()
    {
        service.setDataList({FirmwareOffer::entry(3, "b firmware", "done"), FirmwareOffer::entry(1, "C firmware", "done"),
                             FirmwareOffer::entry(2, "a firmware", "done")});
        browser->setCaching(false);
        // Capitals sort before small letters, so C comes before a and b.
        QCOMPARE(descriptions(), (QStringList{"C firmware", "a firmware", "b firmware"}));
        table()->sortByColumn(1, Qt::AscendingOrder);
        QCOMPARE(descriptions(), (QStringList{"C firmware", "a firmware", "b firmware"}));
        table()->sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(descriptions(), (QStringList{"b firmware", "a firmware", "C firmware"}));
        // The list may change between two refreshes.
        service.setDataList({FirmwareOffer::entry(4, "d firmware", "done"), FirmwareOffer::entry(2, "a firmware", "done")});
        widget<QPushButton>("btnRefreshContent")->click();
        // The service sent d before a, and the last sort was descending; the refresh goes back to
        // ascending descriptions all the same.
        QCOMPARE(descriptions(), (QStringList{"a firmware", "d firmware"}));
    }

    void firmwareIsHandedOverAsItCame()
    {
        const QByteArray payload("firmware 111");
        service.setPayload(111, payload);
        service.setDataList({FirmwareOffer::entry(111, "Firmware 111", "done", 0, checksumOf(payload))});
        browser->setCaching(false);
        QSignalSpy ready(browser.get(), &DVNetOnlineContent::contentReady);
        emit table()->doubleClicked(rowOf(QStringLiteral("Firmware 111")));
        // With caching off the double click hands over the bytes and the descriptor directly, and
        // no file is involved.
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(1).toByteArray(), payload);
        QCOMPARE(ready.at(0).at(0).value<DVNetDataDescriptor>().id(), 111);
    }

    void requestOrdersAndRefreshes()
    {
        service.setDataList({FirmwareOffer::entry(121, "Catalog 121", "available", 0, 0, 3)});
        browser->setCaching(false);
        // Taken after setCaching() has refreshed, so only what Request causes is counted.
        const int lists = sent(QStringLiteral("getDataList"));
        menuOf(QStringLiteral("Catalog 121"), QStringLiteral("Request"));
        QCOMPARE(sent(QStringLiteral("commissionCatalogEntry")), 1);
        // The list is asked for last, so it already reflects the order just placed.
        QCOMPARE(lastRequest(service).value(QLatin1String("command")).toString(), QStringLiteral("getDataList"));
        QCOMPARE(sent(QStringLiteral("getDataList")), lists + 1);
    }

    void serverErrorIsShownAsText()
    {
        service.setDataList({withError(FirmwareOffer::entry(131, "Broken 131", "error"), "<b>boom</b>")});
        browser->setCaching(false);
        menuOf(QStringLiteral("Broken 131"), QStringLiteral("Show Error"));
        // The tags reach the message unchanged; showing them as plain text is left to the box.
        QCOMPARE(browser->messages, QStringList{"Error|<b>boom</b>"});

        // The real box shows it as text.
        BoxBrowser plain;
        // Stays -1 if the box never appeared, so the check at the end cannot pass by chance.
        int format = -1;
        QString text;
        QTimer poll;
        // showError() does not return while the box is open, but its event loop keeps timers
        // running, so the box is read and closed from here.
        connect(&poll, &QTimer::timeout, &plain, [&] {
            auto *box = plain.findChild<QMessageBox *>();
            // The box may not exist or not be on screen yet; the next tick tries again.
            if (!box || !box->isVisible())
                return;
            format = box->textFormat();
            text = box->text();
            poll.stop();
            // Ends the box's loop and lets showError() return.
            box->close();
        });
        poll.start(10);
        plain.showError(DVNetDataDescriptor(dvn::CustomData, 1, dvn::PellarDevice, dvn::Firmware, QStringLiteral("x"),
                                            QStringLiteral("x"), 0, QStringLiteral("done"),
                                            QStringLiteral("<b>boom</b>"), 0, 0, QDateTime(), QDateTime(), 0));
        // As rich text the box would show a bold word and swallow the tags.
        QCOMPARE(format, int(Qt::PlainText));
        QCOMPARE(text, QStringLiteral("<b>boom</b>"));
    }

    void badListsLeaveTheBrowserUsable_data()
    {
        QTest::addColumn<QByteArray>("body");  // empty: the NotJson fault
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("error");
        // Only a reply that is not JSON counts as an error. The JSON replies without a usable list
        // below are taken as an empty list.
        QTest::newRow("HTML") << QByteArray() << 0 << true;
        QTest::newRow("list not an array") << QByteArray(R"({"result":true,"dataList":"x"})") << 0 << false;
        QTest::newRow("no list") << QByteArray(R"({"result":true})") << 0 << false;
        QTest::newRow("not an object") << QByteArray(R"([1,2,3])") << 0 << false;
        // The list holds an object whose type is a text, the number 7, null, and an object whose
        // type is the number 1. Only the last becomes a row, even though its id, description and
        // checksum have wrong types.
        QTest::newRow("wrong types")
            << QByteArray(R"({"result":true,"dataList":[{"type":"1","id":"x"},7,null,)"
                          R"({"type":1,"dataType":"pdfDocument","id":[],"description":{},"checksum":"x"}]})")
            << 1 << false;
        // Very long but well-formed texts, so the entry must stay in the table as a normal row.
        const QByteArray huge = QJsonDocument(QJsonObject{
            {"result", true},
            {"dataList", QJsonArray{document(141, QString(200000, QLatin1Char('W')), QString(5000, QLatin1Char('f')),
                                             1, QString(3000, QLatin1Char('s')), QString(100000, QLatin1Char('e')))}}})
                                    .toJson();
        QTest::newRow("huge texts") << huge << 1 << false;
    }

    void badListsLeaveTheBrowserUsable()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, rows);
        QFETCH(bool, error);
        if (body.isEmpty())
            service.setFault(DVNetStandIn::NotJson, QStringLiteral("getDataList"));
        else
            service.setRawReply(QStringLiteral("getDataList"), body, "application/json");
        widget<QPushButton>("btnRefreshContent")->click();
        QCOMPARE(table()->model()->rowCount(), rows);
        auto *message = widget<QLabel>("lblContentError");
        // The label has to be visible exactly in the rows that expect an error.
        QCOMPARE(!message->isHidden(), error);
        // Keeps a message built from a server's reply from being read as markup.
        QCOMPARE(message->textFormat(), Qt::PlainText);
        QVERIFY(table()->isEnabled());
        QVERIFY(widget<QPushButton>("btnRefreshContent")->isEnabled());
        // Only has to work: the menu is built for an entry with missing or huge texts, and its
        // content is not compared.
        if (rows > 0)
            menuOf(table()->model()->index(0, 0).data().toString());

        // The next good answer clears the message.
        service.clearFaults();
        service.clearReplies();
        widget<QPushButton>("btnRefreshContent")->click();
        QVERIFY(message->isHidden());
    }

    // The browser is deleted in the middle of its own refresh, so the refresh must not touch it
    // once the wait is over.
    void controlsAreLockedWhileWaitingAndTheBrowserMayGo()
    {
        browser->show();
        service.setFault(DVNetStandIn::HoldReply, QStringLiteral("getDataList"));
        bool locked = false;
        // Runs while the click below is still waiting for the list, the only time the controls are
        // locked.
        whenHeld(service, [&] {
            locked = !table()->isEnabled() && !widget<QPushButton>("btnRefreshContent")->isEnabled()
                && !widget<QWidget>("dvnetDeviceRegistration")->isEnabled();
            // Deleted before the reply is let go, so the reply finds the browser gone.
            browser.reset();
            service.releaseHeld();
        });
        // The button dies with the browser during its own click(); QPointer then turns null, where
        // a plain pointer would dangle.
        QPointer<QPushButton> refresh = widget<QPushButton>("btnRefreshContent");
        refresh->click();
        // Also proves that the callback ran, since locked starts as false.
        QVERIFY(locked);
        QVERIFY(!browser);
        QVERIFY(!refresh);
    }

    void languageChangeRefreshes()
    {
        service.setDataList({FirmwareOffer::entry(151, "Firmware 151", "done")});
        browser->setCaching(false);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Resources/Translations/dvnetclient_de.qm")));
        // Taken after the refresh from setCaching(), so a higher count comes from the language
        // change.
        const int lists = sent(QStringLiteral("getDataList"));
        QCoreApplication::installTranslator(&translator);
        // The change of language reaches the widgets through posted events, so the new text has to
        // be waited for.
        QTRY_COMPARE(widget<QPushButton>("btnRefreshContent")->text(), QStringLiteral("Aktualisieren"));
        QVERIFY(sent(QStringLiteral("getDataList")) > lists);
        QCOMPARE(table()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Inhaltstyp"));
        // The menu is built anew at each call and so uses the new language.
        QCOMPARE(menuOf(QStringLiteral("Firmware 151")), QStringList{"*Firmware aktualisieren..."});
        // Taken out before the local translator goes out of scope. The texts must then return to
        // the built-in English.
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(widget<QPushButton>("btnRefreshContent")->text(), QStringLiteral("Refresh"));
    }
};

// As the tests are slots of a Q_OBJECT class in this .cpp file, the .moc file has to be included
// after the class.
VELKOR_TEST_MAIN(TestDVNetOnlineContent)
#include "tst_dvnetonlinecontent.moc"
