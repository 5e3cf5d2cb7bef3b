#include <Velkor/velkorcredentialstore.h>
#include <Velkor/velkorupdateview.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCore/cortexserial.h>
#include <TQCore/tqcore.h>

#include <dvnetClient/dvnetclient.h>
#include <dvnetClient/dvnetonlinecontentminimized.h>
#include <dvnetClient/dvnetoperator.h>

#include "credentialtestsupport.h"
#include "firmwareoffer.h"
#include "servicefixture.h"

#include <testbench.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>

#include <memory>

#include <velkortest.h>

using namespace CredentialTestSupport;
using namespace ServiceFixture;

namespace {

// The device's unique ID as it reports it; the service knows it transformed.
const QString deviceSerial = QStringLiteral("0123456789ABCDEF01234567");

// Tests that compare a device ID with the service's view use this form; the page's panel must hold
// both forms, this one as its UID and the plain one as its serial.
QString serviceUid()
{
    return CortexSerial(deviceSerial, false).toString(true, false);
}

// A format-1 update file for hardware major.minor with two chunks.
QByteArray updateFile(quint8 major, quint8 minor)
{
    // The header comes to 22 bytes: 2 + 4 + 1 + 1 for the fields up to the minor number, 12 for
    // the six 16-bit values and 2 for the checksum. The two chunks add 5 + 4 bytes, so a file has
    // 31.
    QByteArray header;
    header += TQCore::toByteArrayBigEndian(quint16(1));
    header += TQCore::toByteArrayBigEndian(quint32(22));
    // Major and minor decide whether the page accepts the file. The test device is hardware 5.2:
    // files for 5.2 and for 5 with minor 0xFF are flashed, one for 4 with 0xFF is refused as
    // "4.x".
    header += char(major);
    header += char(minor);
    for (quint16 v : {quint16(5), quint16(8), quint16(1), quint16(1), quint16(0), quint16(0)})
        header += TQCore::toByteArrayBigEndian(v);
    // The checksum covers the 20 bytes written so far, so it must be appended last. A field added
    // or changed after this point would leave it wrong.
    header += TQCore::toByteArrayBigEndian(TQCore::crc16(header, 0));
    // Each chunk starts with a 16-bit length: 0003 for AA BB CC and 0002 for DD EE. The device
    // gets its chunks with these length bytes still in front, as the flashing test expects.
    return header + QByteArray::fromHex("0003AABBCC0002DDEE");
}

// The test family's plugin describes it as the update page knows the Tarvo
// family: online device type 4, whose features the page offers as 15.
VelkorPlugin::Traits describedFamily()
{
    // Type 4 has to equal the online device type the page is opened with; for a page of another
    // type the described features do not count, as the rows of familyDecidesFeaturesAndData show.
    VelkorPlugin::Traits traits;
    traits.onlineDeviceType = 4;
    traits.onlineFeatures = 15;
    return traits;
}

// A device of the test family whose bootloader takes the chunks at once:
// it records them and reports the progress a device class reports.
class FlashingDevice : public TestDevice
{
public:
    using TestDevice::TestDevice;

    // Stays empty unless resetToBootloader() ran, so an empty list proves that a refused file
    // never got that far.
    QList<QByteArray> flashed;
    // Set to false before the update starts to make the final report 999, which the page shows as
    // "Error :-(", instead of 100.
    bool finishes = true;

    // Stands in for the whole flashing run. The chunks are taken and 50 is reported before the
    // call returns, so a test can check both right after confirming the update.
    void resetToBootloader() override
    {
        flashed = firmwareImage.getChunks();
        emit updateProgress(50);
        // The end is reported from the event loop 10 ms later, so tests have to wait for the final
        // status. With the device as the timer's context, the report is dropped if the device is
        // deleted first.
        QTimer::singleShot(10, this, [this] { emit updateProgress(finishes ? 100 : 999); });
    }
};

// The page with its message boxes answered by the test.
class UpdatePage : public VelkorUpdateView
{
public:
    using VelkorUpdateView::VelkorUpdateView;
    using VelkorUpdateView::initStack;
    using VelkorUpdateView::popStack;
    using VelkorUpdateView::pushStack;
    using VelkorUpdateView::updateFirmwareUpdateProgress;

    // One box the page wanted to show, kept in the order of the calls so that tests can count
    // boxes and look at the last one.
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };
    // Grows over the life of one page and is not cleared between steps:
    // connectServerNamesTheSupport counts 1 after its first call and 2 after its second.
    QList<Message> messages;

    // Gives an empty string when no box was shown, so comparing it with an expected text fails
    // cleanly instead of reading past an empty list.
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }

    // Finds a child by type and object name. A name missing from the form aborts the run through
    // qFatal, so callers can use the result without a null check.
    template <typename T>
    T *widget(const char *name) const
    {
        T *w = findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    // Emits the button's pressed() signal alone, for handlers tied to the press. It has no click
    // behind it and works on a disabled button too.
    void press(const char *name) { widget<QPushButton>(name)->pressed(); }
    // Runs a full click, which Qt ignores on a disabled button. A second click in the same test
    // therefore also shows that the page enabled the button again.
    void click(const char *name) { widget<QPushButton>(name)->click(); }
    void type(const char *name, const QString &text) { widget<QLineEdit>(name)->setText(text); }

protected:
    // Replaces the modal box. Returning at once keeps the page's handlers from waiting in a nested
    // event loop that no one would end.
    QMessageBox::StandardButton showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons) override
    {
        messages.append({icon, title, text});
        return QMessageBox::Ok;
    }
};

} // namespace

// Qt Test calls init() before and cleanup() after each test row, and feeds a test from the
// function of the same name with "_data" appended. Members are destroyed in reverse order, so a
// page that is left over goes before the bench and the store it works with.
class TestVelkorUpdateView : public QObject
{
    Q_OBJECT

    DVNetStandIn service;
    // Null when the run uses the platform's real store. Code that switches availability or lists
    // entries must check it first.
    std::unique_ptr<VelkorMemoryCredentialStore> memoryStore;
    std::unique_ptr<TestBench> bench;
    // A QPointer, since the device is deleted by hand in cleanup() and must not be left as a
    // dangling pointer.
    QPointer<FlashingDevice> device;
    std::unique_ptr<UpdatePage> page;
    // Never reset, so logins stay unique over the whole run and cleanup() can rebuild their names
    // from the numbers 1 to this value.
    int accountCounter = 0;

    // Goes through the default store, so the same checks work for the in-memory store and for a
    // real one.
    VelkorCredentialStore *store() const { return VelkorCredentialStore::defaultStore(); }

    // The caller owns the returned page and should delete it before the device. The device has to
    // exist already, as init() ensures for the tests.
    UpdatePage *newPage(int type = dvn::TarvoDevice)
    {
        return new UpdatePage(device, type);
    }

    // An account of this test alone, so that changes stay within it.
    QString newAccount(const QString &password = QStringLiteral("secret-pass"))
    {
        const QString login = QStringLiteral("pilot%1@example.com").arg(++accountCounter);
        service.addAccount(login, password);
        return login;
    }

    // Fills in the form and clicks, leaving the result to the caller, since some tests expect the
    // sign-on to fail. Passing false for save is an action of its own: it makes the page forget a
    // password stored earlier.
    void signOn(const QString &login, const QString &password, bool save)
    {
        page->type("login", login);
        page->type("password", password);
        page->widget<QCheckBox>("cb_savePwd")->setChecked(save);
        page->click("authenticate");
    }

    // Drops the status of the read, so callers take an empty result as nothing saved. A test that
    // has to see the failure itself calls readPassword() directly.
    QString savedPassword(const QString &login) const
    {
        QString password;
        store()->readPassword(login, &password);
        return password;
    }

    // Searches the values of the application's settings for the secret as a substring, so it is
    // also found inside a longer text. Keys are not searched, nor are values that have no string
    // form.
    static bool settingsHold(const QString &secret)
    {
        QSettings settings;
        const QStringList keys = settings.allKeys();
        for (const QString &key : keys) {
            if (settings.value(key).toString().contains(secret))
                return true;
        }
        return false;
    }

    // Offers a firmware file for the device of the signed-on login.
    void offer(const QString &login, const QByteArray &payload, int checksum)
    {
        // The device must belong to the login that signs on, and the service knows it by the
        // transformed ID, not by the serial the device reports.
        service.addDevice(serviceUid(), QJsonObject{{"owner", login}});
        // The number 31 ties the payload to the entry in the list below; both have to use the same
        // one for the download to find its file.
        service.setPayload(31, payload);
        service.setDataList({FirmwareOffer::entry(31, "Tarvo firmware V5.8.1", "done", 15, checksum)});
    }

    // Signs on through the page, picks the offered entry and confirms it.
    void signOnPickAndConfirm(const QString &login)
    {
        // A failing QCOMPARE returns from this helper only, and the calling test carries on. The
        // first failure in the output is then the one to look at.
        signOn(login, QStringLiteral("secret-pass"), false);
        QCOMPARE(page->currentPage(), int(VelkorUpdateView::FirmwarePage));
        DVNetOnlineContentMinimized *panel = page->contentPanel();
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::ContentPage);
        auto *combo = panel->findChild<QComboBox *>(QStringLiteral("cb_onlineContent"));
        QCOMPARE(combo->count(), 1);
        // The entry is titled "Tarvo firmware V5.8.1", but the box shows just its version part.
        QCOMPARE(combo->currentText(), QStringLiteral("V5.8.1"));
        panel->findChild<QPushButton *>(QStringLiteral("pb_flashToDevice"))->click();
        QCOMPARE(panel->currentPage(), DVNetOnlineContentMinimized::StartUpdatePage);
        // Download, check and hand-over to the device take place within this click, so callers
        // look at the request, the chunks and the refusal text right after it.
        panel->findChild<QPushButton *>(QStringLiteral("pb_start_update"))->click();
    }

    // Reads the one label that shows the course of an update, its end and also the reason for a
    // refusal.
    QString panelStatus() const
    {
        return page->contentPanel()->findChild<QLabel *>(QStringLiteral("lbl_update_status"))->text();
    }

private slots:
    void initTestCase()
    {
        // Comes before any page exists, since a page reads the saved password through the default
        // store when it is built.
        memoryStore = useTestCredentialStore();
        QVERIFY(startService(service));
    }

    void cleanupTestCase()
    {
        // The default is cleared first; otherwise it would point to a deleted store for a moment
        // after the reset.
        VelkorCredentialStore::setDefaultStore(nullptr);
        memoryStore.reset();
    }

    void init()
    {
        // A page fills its log-on fields from this group on construction, so a login left by an
        // earlier test would show up in the new page.
        QSettings().remove(QStringLiteral("ACCOUNT"));
        // An earlier test may have made the store unreachable and then failed before its end, so
        // it is switched back here.
        if (memoryStore)
            memoryStore->setAvailable(true);
        resetService(service);
        bench = std::make_unique<TestBench>(describedFamily());
        QVERIFY(bench->isOpen());
        // The device works on the bench's plugin and port, so the bench has to be built before it
        // and destroyed after it.
        device = new FlashingDevice(bench->plugin.get(), bench->port.get());
        QVERIFY(device->connect());
        // Serial, hardware and version are set before the page is built, and the first test reads
        // serial and version back from the page's panel. Hardware 5.2 is what firmware files are
        // matched against.
        device->setProperty("serial", deviceSerial);
        device->setHardware(VelkorHardware(5, 2));
        device->setProperty("firmwareVersion", QStringLiteral("5.8.0"));
        page.reset(newPage());
        // Last step, so that requests caused by the setup do not count when a test asserts that a
        // command was never sent.
        service.clearLog();
    }

    void cleanup()
    {
        // Torn down in the reverse order of init(): the page uses the device, and the device uses
        // the bench.
        page.reset();
        delete device.data();
        bench.reset();
        flushDeferredDeletes();
        // Deletes the passwords of the logins handed out so far in the run, not just this test's.
        // This matters for a real store, which would keep them after the run.
        for (int n = 1; n <= accountCounter; ++n)
            store()->deletePassword(QStringLiteral("pilot%1@example.com").arg(n));
    }

    void startsOnTheLogOnPage()
    {
        QCOMPARE(page->currentPage(), int(VelkorUpdateView::LoginPage));
        QCOMPARE(page->pageHistory(), QList<int>{0});
        // Asks isHidden() and not isVisible(): the page has not been shown, so isVisible() would
        // be false for its buttons whatever state they were given.
        QVERIFY(page->widget<QPushButton>("pb_about")->isHidden());
        QCOMPARE(page->helpStack[0], page->widget<QStackedWidget>("stk_login_help"));
        QCOMPARE(page->helpStack[1], page->widget<QStackedWidget>("stk_firmware_update"));
        QVERIFY(page->menuLayers);
        QCOMPARE(page->menuLayers->rowCount(), 0);
        QCOMPARE(page->widget<QLabel>("currentUser")->text(), QStringLiteral("Not logged in"));
        // The page and its panel have to share one named connection, or signing on through the
        // page would leave the panel without a session.
        QCOMPARE(page->contentPanel()->connectionName(), page->connectionName());
        QVERIFY(DVNetClient::contains(page->connectionName()));
        // The two IDs differ in form. The panel needs the service's form for requests and the
        // device's own for the device.
        QCOMPARE(page->contentPanel()->deviceUID(), serviceUid());
        QCOMPARE(page->contentPanel()->deviceSerial(), deviceSerial);
        QCOMPARE(page->contentPanel()->deviceVersion(), QStringLiteral("5.8.0"));
    }

    void familyDecidesFeaturesAndData_data()
    {
        // What the device's plugin describes (online device type, features,
        // data types; 0: none), the online device type the page is given,
        // and what the page offers.
        QTest::addColumn<int>("familyType");
        QTest::addColumn<uint>("familyFeatures");
        QTest::addColumn<int>("familyData");
        QTest::addColumn<int>("type");
        QTest::addColumn<uint>("mask");
        QTest::addColumn<int>("dataTypes");
        // The rule behind the rows: what the plugin describes counts only when its type equals the
        // page's type. Type 4 with features 15 gives a page of type 4 the mask 15, while a page of
        // type 5 gets mask 0 and custom data.
        QTest::newRow("features of the family's type") << 4 << 15u << 0 << 4 << 15u << int(dvn::CustomData);
        QTest::newRow("other features") << 7 << 0x44u << 0 << 7 << 0x44u << int(dvn::CustomData);
        // Features and data types are independent: here the mask is 0, and yet the described data
        // type 1 selects common data. A description of 0 falls back to custom data.
        QTest::newRow("data types of the family's type") << 6 << 0u << 1 << 6 << 0u << int(dvn::CommonData);
        QTest::newRow("features and data types") << 8 << 7u << 1 << 8 << 7u << int(dvn::CommonData);
        QTest::newRow("no features") << 1 << 0u << 0 << 1 << 0u << int(dvn::CustomData);
        // The family describes type 6 and the page is opened as type 99, so the described data
        // types do not apply either.
        QTest::newRow("demo type of an adapter") << 6 << 0u << 1 << 99 << 0u << int(dvn::CustomData);
        QTest::newRow("another family's type") << 4 << 15u << 0 << 5 << 0u << int(dvn::CustomData);
        QTest::newRow("unknown type") << 4 << 15u << 0 << 3 << 0u << int(dvn::CustomData);
        QTest::newRow("plugin that describes nothing") << 0 << 0u << 0 << 4 << 0u << int(dvn::CustomData);
    }

    void familyDecidesFeaturesAndData()
    {
        QFETCH(int, familyType);
        QFETCH(uint, familyFeatures);
        QFETCH(int, familyData);
        QFETCH(int, type);
        QFETCH(uint, mask);
        QFETCH(int, dataTypes);
        VelkorPlugin::Traits traits;
        traits.onlineDeviceType = familyType;
        traits.onlineFeatures = familyFeatures;
        traits.onlineDataTypes = familyData;
        // A plugin and a device of the test's own replace the shared ones, as the traits change
        // from row to row. Just the port of the bench is reused.
        TestPlugin family(QStringLiteral("FAMILY"), traits);
        auto *familyDevice = new TestDevice(&family, bench->port.get());
        std::unique_ptr<UpdatePage> other(new UpdatePage(familyDevice, type));
        QCOMPARE(other->featureMask(), mask);
        DVNetOnlineContentMinimized *panel = other->contentPanel();
        QCOMPARE(int(panel->deviceType()), type);
        QCOMPARE(int(panel->dataTypes()), dataTypes);
        // Feature mode must be off for an empty mask, where there would be no box to tick.
        QCOMPARE(panel->featureMode(), mask != 0);
        // Counts the boxes that are not hidden and expects one for each set bit: 15 gives four, 7
        // gives three, and 0x44 gives two.
        int shown = 0;
        for (QCheckBox *box : panel->findChildren<QCheckBox *>())
            shown += box->isHidden() ? 0 : 1;
        QCOMPARE(shown, mask == 0 ? 0 : qPopulationCount(mask));
        // The page goes before its device, and the device before the local plugin it was built
        // with.
        other.reset();
        delete familyDevice;
    }

    void helpPictureComesWithTheFramework()
    {
        // This test links the framework alone: the help icons of the form
        // show the framework's own picture.
        const QImage picture(QStringLiteral(":/Tarvo/Resources/png/small/Question.png"));
        // Checked by itself first, so that a missing resource is not mistaken for a label that
        // failed to load it.
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(32, 32));
        for (const char *name : {"lbl_question_login", "lbl_question_update"}) {
            // ReturnByValue picks the overload that returns a pixmap object, which is a null
            // pixmap when the label has none, so no pointer has to be checked.
            const QPixmap shown = page->widget<QLabel>(name)->pixmap(Qt::ReturnByValue);
            QVERIFY2(!shown.isNull(), name);
            QCOMPARE(shown.size(), QSize(32, 32));
        }
    }

    void legalNoticeShowsTheServiceLogo()
    {
        // The logo below "The dorvane Network is operated by" is the
        // framework's picture under the path the form names, at 128 pixels.
        const QImage picture(
            QStringLiteral(":/dvNetwork/dvnetWidgets/Resources/png/dvNetwork_Logo/dvnetwork_128.png"));
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(128, 128));
        QVERIFY(picture.pixelColor(64, 64).alpha() == 255);
        // Page 5 is the about page, whose current widget is confirmed by name below.
        page->initStack(5);
        auto *logo = page->widget<QLabel>("lblLegalDorvaneLogo");
        QCOMPARE(page->widget<QStackedWidget>("stkWdgt_dvnAccountOptions")->currentWidget()->objectName(),
                 QStringLiteral("aboutStack"));
        const QPixmap shown = logo->pixmap(Qt::ReturnByValue);
        QVERIFY(!shown.isNull());
        // Images of different pixel formats do not compare equal, so the label's picture is first
        // brought to the format of the resource.
        QCOMPARE(shown.toImage().convertToFormat(picture.format()), picture);
        // The layout must leave room for the full 128 pixels, or the logo would be cut although
        // its pixmap is right.
        QVERIFY(logo->sizeHint().height() >= 128);
    }

    void pagesKeepTheirOwnConnections()
    {
        // Both pages serve the same device, so a connection name derived from the device alone
        // would clash here.
        std::unique_ptr<UpdatePage> second(newPage());
        QVERIFY(second->connectionName() != page->connectionName());
        const QString firstName = page->connectionName();
        // Deleting the first page must remove its connection and leave that of the second one in
        // place. The reset in cleanup() then finds an empty pointer, which is harmless.
        page.reset();
        QVERIFY(!DVNetClient::contains(firstName));
        QVERIFY(DVNetClient::contains(second->connectionName()));

        // A connection registered under the page's name since then is
        // someone else's: the page leaves it.
        const QString secondName = second->connectionName();
        DVNetClient replacement = DVNetClient::addClient(QStringLiteral("DVNMWDriver"), secondName);
        second.reset();
        QVERIFY(DVNetClient::contains(secondName));
        // Checks that the name still leads to the replacement's driver, not merely that some
        // client is registered under it.
        QCOMPARE(DVNetClient::client(secondName).driver(), replacement.driver());
        // The local handle is emptied before the name is removed, so this test no longer holds on
        // to the client at that point. The removal itself is left to the test because the page
        // rightly did not do it.
        replacement = DVNetClient();
        DVNetClient::removeclient(secondName);
    }

    void helpFlipsOnlyWithTheFocus()
    {
        page->show();
        auto *loginHelp = page->widget<QStackedWidget>("stk_login_help");
        auto *updateHelp = page->widget<QStackedWidget>("stk_firmware_update");
        QWidget *head = page->widget<QWidget>("frm_login_head");
        // Without the focus on the page, a press on the head leaves the help at index 0. The same
        // press flips it to 1 and back to 0 once the page has the focus.
        QTest::mousePress(head, Qt::LeftButton);
        QCOMPARE(loginHelp->currentIndex(), 0);
        page->setFocus();
        QTest::mousePress(head, Qt::LeftButton);
        QCOMPARE(loginHelp->currentIndex(), 1);
        QTest::mousePress(head, Qt::LeftButton);
        QCOMPARE(loginHelp->currentIndex(), 0);
        // The question mark of the update help turns its own stack and is pressed while the page
        // still has the focus.
        QTest::mousePress(page->widget<QWidget>("lbl_question_update"), Qt::LeftButton);
        QCOMPARE(updateHelp->currentIndex(), 1);
        page->removeFocus();
    }

    void historyEdgeCases()
    {
        page->pushStack(VelkorUpdateView::FirmwarePage);
        // Pushing the page that is already on top adds nothing, so one step back is enough to
        // leave it.
        page->pushStack(VelkorUpdateView::FirmwarePage);
        QCOMPARE(page->pageHistory(), (QList<int>{0, 4}));
        // Indexes past the last page or below 0 are ignored and must not enter the history, where
        // a later step back would come upon them.
        page->pushStack(9);
        page->pushStack(-1);
        QCOMPARE(page->pageHistory(), (QList<int>{0, 4}));
        page->popStack();
        // The second pop finds just the bottom page and leaves it, so the history never becomes
        // empty.
        page->popStack();
        QCOMPARE(page->pageHistory(), QList<int>{0});
        QCOMPARE(page->currentPage(), 0);
        // A bad index leaves both the page and its history as they were. A good one replaces the
        // history: the result is {5}, not {0, 5}.
        page->initStack(12);
        QCOMPARE(page->pageHistory(), QList<int>{0});
        page->initStack(VelkorUpdateView::AboutPage);
        QCOMPARE(page->pageHistory(), QList<int>{5});
    }

    void navigationButtons_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("to");
        QTest::newRow("account") << 4 << "gotoChangePassword" << 2;
        QTest::newRow("create") << 0 << "gotoCreateAccount" << 3;
        QTest::newRow("back 1") << 1 << "pb_back_1" << 0;
        // Back leads to a set page, not to the previous one: the test starts with a history of
        // {2}, and the button still has to reach page 4.
        QTest::newRow("back 2") << 2 << "pb_back_2" << 4;
        QTest::newRow("back 3") << 3 << "pb_back_3" << 0;
        QTest::newRow("about back") << 5 << "pb_aboutBack" << 0;
        QTest::newRow("about") << 0 << "pb_about" << 5;
        QTest::newRow("delete") << 2 << "pb_delete_account_show" << 6;
        QTest::newRow("delete back") << 6 << "pb_delete_account_cancel" << 4;
    }

    void navigationButtons()
    {
        QFETCH(int, from);
        QFETCH(QString, button);
        QFETCH(int, to);
        // Starting through initStack() makes each row independent of the route a user would have
        // taken to the page.
        page->initStack(from);
        page->press(qPrintable(button));
        QCOMPARE(page->currentPage(), to);
    }

    void recoverTakesTheLogin()
    {
        // The address typed for the log-on is carried over, so a user who forgot the password need
        // not enter it twice.
        page->type("login", QStringLiteral("who@example.com"));
        page->press("recoverBtn");
        QCOMPARE(page->currentPage(), int(VelkorUpdateView::RecoverPage));
        QCOMPARE(page->widget<QLineEdit>("recoverLogin")->text(), QStringLiteral("who@example.com"));
    }

    void emailCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("no at sign") << "pilot.example.com" << false;
        QTest::newRow("plain") << "pilot@example.com" << true;
        QTest::newRow("upper case") << "PILOT@EXAMPLE.ORG" << true;
        // The part after the last dot is limited in length: "de" and "com" pass, the six letters
        // of "museum" do not, and neither does the single letter in the row "one letter".
        QTest::newRow("five letters") << "pilot@example.museum" << false;
        // The check searches for an address within the text and does not demand that the text is
        // nothing else.
        QTest::newRow("inside a text") << "mail me: pilot@example.de please" << true;
        QTest::newRow("no dot") << "pilot@example" << false;
        QTest::newRow("one letter") << "pilot@example.d" << false;
        QTest::newRow("empty") << "" << false;
    }

    void emailCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(VelkorUpdateView::isEmailAddress(text), valid);
    }

    void accountInputIsCheckedBeforeARequest_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("text");
        // Each row breaks a single rule, so the expected text names the rule that stopped the
        // request.
        QTest::newRow("mismatch") << "new@example.com" << "abcdefgh" << "abcdefgx" << "The passwords don't match.";
        QTest::newRow("no address") << "newexample.com" << "abcdefgh" << "abcdefgh"
                                    << "Please enter a valid eMail address.";
        // Seven characters are refused; the eight of "abcdefgh" are accepted in
        // accountIsCreated().
        QTest::newRow("7 characters") << "new@example.com" << "abcdefg" << "abcdefg" << "Your password is too short.";
        // Has eight characters and matching repeats, so the symbol is the sole reason for refusal.
        // The form for changing a password does accept it, as "new&pass-1" shows in
        // passwordChangeUsesTheSignedOnLogin().
        QTest::newRow("ampersand") << "new@example.com" << "abcd&fgh" << "abcd&fgh"
                                   << "Please don't use the '&' symbol.";
    }

    void accountInputIsCheckedBeforeARequest()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, repeat);
        QFETCH(QString, text);
        page->initStack(VelkorUpdateView::CreateAccountPage);
        page->type("edtCreateAccountLogin", login);
        page->type("edtCreateAccountPassword", password);
        page->type("edtCreateAccountPasswordRepeat", repeat);
        page->click("createAccount");
        QCOMPARE(page->lastText(), text);
        QCOMPARE(page->messages.last().icon, QMessageBox::Critical);
        // The refusal must come from the page alone: with the log cleared in init(), a command in
        // it would mean that the input was sent anyway.
        QVERIFY(!service.commands().contains(QStringLiteral("createAccount")));
        // The button must be usable after a refusal, or the user could not correct the input and
        // try again.
        QVERIFY(page->widget<QPushButton>("createAccount")->isEnabled());
    }

    void accountIsCreated()
    {
        const QString taken = newAccount();
        page->initStack(VelkorUpdateView::CreateAccountPage);
        page->type("edtCreateAccountLogin", taken);
        page->type("edtCreateAccountPassword", QStringLiteral("abcdefgh"));
        page->type("edtCreateAccountPasswordRepeat", QStringLiteral("abcdefgh"));
        page->click("createAccount");
        QCOMPARE(page->lastText(), QStringLiteral("This login is already in use."));

        // Only the login is typed again: the passwords must survive the refusal for this second
        // attempt to work. The counter makes the new address unique as well.
        page->type("edtCreateAccountLogin", QStringLiteral("fresh%1@example.com").arg(accountCounter));
        page->click("createAccount");
        QCOMPARE(page->messages.last().title, QStringLiteral("Account created"));
        QCOMPARE(page->currentPage(), int(VelkorUpdateView::LoginPage));
        QVERIFY(service.hasAccount(QStringLiteral("fresh%1@example.com").arg(accountCounter)));
    }

    void recoveryChecksTheAddress()
    {
        page->initStack(VelkorUpdateView::RecoverPage);
        page->type("recoverLogin", QStringLiteral("nobody"));
        page->click("recoverPassword");
        QCOMPARE(page->lastText(), QStringLiteral("Please enter a valid eMail address."));
        // An address without an at sign is stopped before the service is asked, and the button
        // stays usable.
        QVERIFY(!service.commands().contains(QStringLiteral("recoverPassword")));
        QVERIFY(page->widget<QPushButton>("recoverPassword")->isEnabled());
    }

    void recoveryOutcomes_data()
    {
        QTest::addColumn<int>("code");  // -1: the built-in answer
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("started") << -1 << "Success" << "Password Recovery started. Please check your eMails.";
        // Result 1 has a text of its own, because the recovery did start although its mail was not
        // sent. Other codes, such as 7, fall into the general error text.
        QTest::newRow("mail failed") << 1 << "Failure"
                                     << "Password Recovery started, but sending eMail failed. Please contact support.";
        QTest::newRow("other") << 7 << "Failure"
                               << "Password Recovery failed with error Unknown Error (7) - . Please contact support.";
    }

    void recoveryOutcomes()
    {
        QFETCH(int, code);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const QString login = newAccount();
        // For -1 no answer is scripted, and the service replies to the known login in its own way.
        if (code >= 0)
            service.setReply(QStringLiteral("recoverPassword"), {{"result", code}});
        page->initStack(VelkorUpdateView::RecoverPage);
        page->type("recoverLogin", login);
        page->click("recoverPassword");
        QCOMPARE(page->messages.size(), 1);
        QCOMPARE(page->messages.last().title, title);
        QCOMPARE(page->lastText(), text);
        // The request must name the login from the recovery field, as no one is signed on here.
        QCOMPARE(lastRequest(service).value(QStringLiteral("login")).toString(), login);
    }

    void signOnSavesThePasswordInTheStore()
    {
        const QString login = newAccount();
        signOn(login, QStringLiteral("secret-pass"), true);
        QCOMPARE(page->currentPage(), int(VelkorUpdateView::FirmwarePage));
        QCOMPARE(page->widget<QLabel>("currentUser")->text(), login);
        // A successful sign-on opens no box, and neither does saving the password when the store
        // accepts it.
        QVERIFY(page->messages.isEmpty());
        QCOMPARE(QSettings().value(QStringLiteral("ACCOUNT/default_name")).toString(), login);
        QCOMPARE(savedPassword(login), QStringLiteral("secret-pass"));
        // The login belongs in the settings, the password must not: it is looked for in each
        // value, not just under a known key.
        QVERIFY(!settingsHold(QStringLiteral("secret-pass")));
        // Settings are written with a delay. Without the sync, the search through the files could
        // run before a leaked password reached the disk.
        QSettings().sync();
        QCOMPARE(filesHolding(QDir::homePath(), QStringLiteral("secret-pass")), QStringList());

        // A new page offers login and password again.
        std::unique_ptr<UpdatePage> again(newPage());
        QCOMPARE(again->widget<QLineEdit>("login")->text(), login);
        QCOMPARE(again->widget<QLineEdit>("password")->text(), QStringLiteral("secret-pass"));
        QVERIFY(again->widget<QCheckBox>("cb_savePwd")->isChecked());

        // Signing on with the box cleared forgets it.
        again->widget<QCheckBox>("cb_savePwd")->setChecked(false);
        again->click("authenticate");
        QCOMPARE(again->currentPage(), int(VelkorUpdateView::FirmwarePage));
        QString none;
        // The status is checked directly, so that an entry with an empty password would not pass
        // for a deleted one.
        QVERIFY(store()->readPassword(login, &none) != VelkorCredentialStore::Ok);
        std::unique_ptr<UpdatePage> third(newPage());
        // Clearing the box forgets the password alone; the login is still offered to the next
        // page.
        QCOMPARE(third->widget<QLineEdit>("login")->text(), login);
        QVERIFY(third->widget<QLineEdit>("password")->text().isEmpty());
        QVERIFY(!third->widget<QCheckBox>("cb_savePwd")->isChecked());
    }

    void unreachableStoreSavesNothingAndSaysSo()
    {
        // A real store cannot be switched off from here, so the test needs the in-memory one.
        if (!memoryStore)
            QSKIP("the real store is reachable here");
        memoryStore->setAvailable(false);
        // This password appears in no other test, so a hit in the files can only come from this
        // one.
        const QString login = newAccount(QStringLiteral("unsaved-secret-99"));
        signOn(login, QStringLiteral("unsaved-secret-99"), true);
        // A store that fails does not undo the sign-on: the user gets to the firmware page and is
        // told in one box that the password was not saved.
        QCOMPARE(page->currentPage(), int(VelkorUpdateView::FirmwarePage));
        QCOMPARE(page->messages.size(), 1);
        QCOMPARE(page->messages.last().title, QStringLiteral("Password not saved"));
        QVERIFY(memoryStore->entries().isEmpty());
        QVERIFY(!settingsHold(QStringLiteral("unsaved-secret-99")));
        QSettings().sync();
        QCOMPARE(filesHolding(QDir::homePath(), QStringLiteral("unsaved-secret-99")), QStringList());
    }

    void legacyPasswordMovesIntoTheStore_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("store reachable") << true;
        // The second row needs a store that can be switched off, so it is left out where the real
        // one is in use.
        if (!realStoreAvailable())
            QTest::newRow("store unreachable") << false;
    }

    void legacyPasswordMovesIntoTheStore()
    {
        QFETCH(bool, reachable);
        const QString login = newAccount();
        if (memoryStore)
            memoryStore->setAvailable(reachable);
        {
            // The block ends the settings object, which flushes the old entries before the page is
            // built and reads them.
            QSettings settings;
            settings.setValue(QStringLiteral("ACCOUNT/default_name"), login);
            settings.setValue(QStringLiteral("ACCOUNT/default_pwd"), QStringLiteral("legacy-secret-1"));
        }
        std::unique_ptr<UpdatePage> fresh(newPage());
        // The plain text entry must be gone in both rows. With the store unreachable the password
        // is not kept anywhere, since leaving it in the settings would be worse than typing it
        // again.
        QVERIFY(!QSettings().contains(QStringLiteral("ACCOUNT/default_pwd")));
        QVERIFY(!settingsHold(QStringLiteral("legacy-secret-1")));
        QCOMPARE(fresh->widget<QLineEdit>("login")->text(), login);
        if (reachable) {
            QCOMPARE(savedPassword(login), QStringLiteral("legacy-secret-1"));
            QCOMPARE(fresh->widget<QLineEdit>("password")->text(), QStringLiteral("legacy-secret-1"));
            QVERIFY(fresh->widget<QCheckBox>("cb_savePwd")->isChecked());
        } else {
            QVERIFY(fresh->widget<QLineEdit>("password")->text().isEmpty());
            // A virtual call made while the base class is being constructed does not reach
            // UpdatePage's override. The box is recorded after construction, so the test waits for
            // it.
            QTRY_COMPARE(fresh->messages.size(), 1);
            QCOMPARE(fresh->messages.last().title, QStringLiteral("Password not saved"));
        }
        QSettings().sync();
        QCOMPARE(filesHolding(QDir::homePath(), QStringLiteral("legacy-secret-1")), QStringList());
    }

    void failedSignOnSaysWhy_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("wrongPassword");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong password") << int(DVNetStandIn::NoFault) << true
                                        << "Wrong username or password or account not activated!";
        // The three technical faults share one text, while a wrong password has its own. The
        // sign-on uses the right password in these rows, so the fault alone causes the failure.
        QTest::newRow("http error") << int(DVNetStandIn::Http500) << false << "Could not connect to server!";
        QTest::newRow("pin mismatch") << int(DVNetStandIn::OtherCertificate) << false
                                      << "Could not connect to server!";
        QTest::newRow("not json") << int(DVNetStandIn::NotJson) << false << "Could not connect to server!";
    }

    void failedSignOnSaysWhy()
    {
        QFETCH(int, fault);
        QFETCH(bool, wrongPassword);
        QFETCH(QString, text);
        const QString login = newAccount();
        if (fault != DVNetStandIn::NoFault)
            service.setFault(DVNetStandIn::Fault(fault));
        // Saving is switched on here, so the checks below prove that a failed sign-on stores
        // neither the password nor the login.
        signOn(login, wrongPassword ? QStringLiteral("not-the-password") : QStringLiteral("secret-pass"), true);
        // The fault is lifted before the checks, so that it is gone even if one of them ends the
        // test early.
        service.clearFaults();
        QCOMPARE(page->currentPage(), int(VelkorUpdateView::LoginPage));
        QCOMPARE(page->messages.size(), 1);
        QCOMPARE(page->messages.last().title, QStringLiteral("Authentication failed"));
        QCOMPARE(page->lastText(), text);
        QVERIFY(page->widget<QPushButton>("authenticate")->isEnabled());
        QVERIFY(savedPassword(login).isEmpty());
        QVERIFY(!QSettings().contains(QStringLiteral("ACCOUNT/default_name")));
    }

    void passwordChangeUsesTheSignedOnLogin()
    {
        const QString login = newAccount();
        // A second account with the same password: if the page went by the log-on field, the
        // change would succeed on the wrong account, and the checks below would show it.
        const QString bystander = newAccount();
        signOn(login, QStringLiteral("secret-pass"), true);
        page->press("gotoChangePassword");
        // Whatever the log-on field says now, the signed-on user is meant.
        page->type("login", bystander);
        page->type("edtChangePasswordCurrent", QStringLiteral("secret-pass"));
        page->type("edtChangePasswordNew", QStringLiteral("new&pass-1"));
        page->type("edtChangePasswordNewRepeat", QStringLiteral("new&pass-1"));
        service.clearLog();
        page->click("changePassword");
        QCOMPARE(page->messages.last().title, QStringLiteral("Password changed"));
        QCOMPARE(page->lastText(), QStringLiteral("You password was changed successfully."));
        QCOMPARE(service.accountPassword(login), QStringLiteral("new&pass-1"));
        QCOMPARE(service.accountPassword(bystander), QStringLiteral("secret-pass"));
        QCOMPARE(lastRequest(service).value(QStringLiteral("login")).toString(), login);
        QCOMPARE(page->currentPage(), int(VelkorUpdateView::FirmwarePage));
        // As the sign-on saved the old password, the store must follow the change, or the next
        // page would offer one that no longer works.
        QCOMPARE(savedPassword(login), QStringLiteral("new&pass-1"));
        // The session goes on after the change, and the user does not have to sign on again.
        QVERIFY(DVNetClient::client(page->connectionName()).isAuthenticated());
    }

    void passwordChangeChecksFirst_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("text");
        // Each row passes the other checks: in the first, the new passwords match and are long
        // enough, so the current one is the sole fault.
        QTest::newRow("wrong current") << "wrong-pass" << "abcdefgh" << "abcdefgh"
                                       << "Your current password is not correct.";
        QTest::newRow("mismatch") << "secret-pass" << "abcdefgh" << "abcdefgx" << "The new passwords don't match.";
        QTest::newRow("7 characters") << "secret-pass" << "abcdefg" << "abcdefg" << "Your password is too short.";
    }

    void passwordChangeChecksFirst()
    {
        QFETCH(QString, current);
        QFETCH(QString, fresh);
        QFETCH(QString, repeat);
        QFETCH(QString, text);
        const QString login = newAccount();
        signOn(login, QStringLiteral("secret-pass"), false);
        page->press("gotoChangePassword");
        page->type("edtChangePasswordCurrent", current);
        page->type("edtChangePasswordNew", fresh);
        page->type("edtChangePasswordNewRepeat", repeat);
        // Clears the sign-on from the log, so that what remains belongs to the click on the next
        // line.
        service.clearLog();
        page->click("changePassword");
        QCOMPARE(page->lastText(), text);
        QVERIFY(!service.commands().contains(QStringLiteral("changePwdForUser")));
        QCOMPARE(service.accountPassword(login), QStringLiteral("secret-pass"));
        QCOMPARE(page->currentPage(), int(VelkorUpdateView::ChangePasswordPage));
        QVERIFY(page->widget<QPushButton>("changePassword")->isEnabled());
        // A wrong current password does not end the session.
        QVERIFY(DVNetClient::client(page->connectionName()).isAuthenticated());
    }

    void deletingTakesTwoPressesAndTheSignedOnLogin()
    {
        const QString login = newAccount();
        const QString bystander = newAccount();
        signOn(login, QStringLiteral("secret-pass"), true);
        page->press("gotoChangePassword");
        page->press("pb_delete_account_show");
        auto *question = page->widget<QLabel>("label_5");
        auto *confirm = page->widget<QPushButton>("pb_delete_account_confirm");
        // The text is read from the form and not spelled out here, since the test just needs it to
        // come back after a cancel.
        const QString shipped = question->text();
        // The first click asks again and changes the button's text; no request may go out yet.
        confirm->click();
        QCOMPARE(question->text(), QStringLiteral("Really sure?"));
        QCOMPARE(confirm->text(), QStringLiteral("Do it!"));
        QVERIFY(!service.commands().contains(QStringLiteral("deleteUser")));
        // Cancelling has to reset the question as well. Otherwise the next visit would start at
        // "Do it!" and a single click would delete the account.
        page->press("pb_delete_account_cancel");
        QCOMPARE(question->text(), shipped);
        QCOMPARE(confirm->text(), QStringLiteral("Delete"));

        page->press("gotoChangePassword");
        page->press("pb_delete_account_show");
        // The other account's name is put into the log-on field to show that deletion goes by the
        // session and not by the field.
        page->type("login", bystander);
        confirm->click();
        confirm->click();
        QVERIFY(!service.hasAccount(login));
        QVERIFY(service.hasAccount(bystander));
        QVERIFY(savedPassword(login).isEmpty());
        QVERIFY(page->messages.isEmpty());
        // The device stays connected at first and is let go after DisconnectDelay. The 2000 ms
        // added to the timeout are a margin for a slow machine.
        QCOMPARE(device->state(), VelkorDevice::Connected);
        QTRY_COMPARE_WITH_TIMEOUT(device->state(), VelkorDevice::Disconnected, VelkorUpdateView::DisconnectDelay + 2000);
    }

    void progressEndsInADisconnect_data()
    {
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("text");
        // 100 and 999 both end an update. A smaller value such as 40 counts as progress and must
        // not start the disconnect.
        QTest::newRow("finished") << 100 << "Finished!";
        QTest::newRow("failed") << 999 << "Error :-(";
    }

    void progressEndsInADisconnect()
    {
        QFETCH(int, progress);
        QFETCH(QString, text);
        QElapsedTimer clock;
        page->updateFirmwareUpdateProgress(40);
        QCOMPARE(panelStatus(), QStringLiteral("Update in progress..."));
        // Started before the final report, so the measured time includes the whole delay and
        // cannot come out shorter than it.
        clock.start();
        page->updateFirmwareUpdateProgress(progress);
        QCOMPARE(panelStatus(), text);
        // Time is the behaviour: the disconnect comes DisconnectDelay after
        // the end, not before (the wait for it looks every 50 ms, so an
        // early one is seen before the delay has passed).
        QCOMPARE(device->state(), VelkorDevice::Connected);
        QTRY_COMPARE_WITH_TIMEOUT(device->state(), VelkorDevice::Disconnected,
                                  VelkorUpdateView::DisconnectDelay + 2000);
        QVERIFY2(clock.elapsed() >= VelkorUpdateView::DisconnectDelay, qPrintable(QString::number(clock.elapsed())));
    }

    void firmwareFromTheServiceIsFlashed()
    {
        const QString login = newAccount();
        const QByteArray file = updateFile(5, 2);
        offer(login, file, FirmwareOffer::checksumOf(file));
        // Placed before the update begins, so that the first report, the 0 ahead of the device's
        // own 50, is caught too.
        QSignalSpy progress(device.data(), &VelkorDevice::updateProgress);
        signOnPickAndConfirm(login);
        // The download must be the last request and carry the device's ID in the service's form.
        QCOMPARE(lastRequest(service).value(QStringLiteral("command")).toString(), QStringLiteral("getData"));
        QCOMPARE(lastRequest(service).value(QStringLiteral("uid")).toString(), serviceUid());
        QCOMPARE(device->flashed, (QList<QByteArray>{QByteArray::fromHex("0003AABBCC"), QByteArray::fromHex("0002DDEE")}));
        // Only the first two reports are compared, because the closing 100 comes from a timer and
        // may or may not have arrived.
        QCOMPARE(firstArguments<int>(progress).mid(0, 2), (QList<int>{0, 50}));
        QTRY_COMPARE(panelStatus(), QStringLiteral("Finished!"));
        auto *bar = page->contentPanel()->findChild<QProgressBar *>(QStringLiteral("pgrBar_updateProgress"));
        QCOMPARE(bar->value(), 100);
        QCOMPARE(device->state(), VelkorDevice::Connected);
        QTRY_COMPARE_WITH_TIMEOUT(device->state(), VelkorDevice::Disconnected, VelkorUpdateView::DisconnectDelay + 2000);
    }

    void failedFlashAlsoDisconnects()
    {
        const QString login = newAccount();
        // Minor 0xFF fits the device's 5.2, and a checksum of 0 in the offer does not hold the
        // file back. The flash therefore starts, and the error comes from the device.
        const QByteArray file = updateFile(5, 0xFF);
        offer(login, file, 0);
        // Has to be set before the confirmation, although it is not read until the timer fires.
        device->finishes = false;
        signOnPickAndConfirm(login);
        QTRY_COMPARE(panelStatus(), QStringLiteral("Error :-("));
        QTRY_COMPARE_WITH_TIMEOUT(device->state(), VelkorDevice::Disconnected, VelkorUpdateView::DisconnectDelay + 2000);
    }

    void badFirmwareIsNeverFlashed_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("rightChecksum");
        QTest::addColumn<QString>("reason");
        const QByteArray good = updateFile(5, 2);
        QTest::newRow("broken") << QByteArray("<html>no firmware here</html>") << true << "not a valid firmware";
        // Leaves 28 bytes: the header, the first chunk and one byte of the second chunk's length.
        // The next row leaves 30, where the length is complete and the last data byte is missing.
        QTest::newRow("truncated") << good.left(good.size() - 3) << true << "truncated";
        QTest::newRow("cut in a chunk") << good.left(good.size() - 1) << true << "truncated";
        // The 22 header bytes are intact but no chunk follows, which counts as an invalid file and
        // not as a truncated one.
        QTest::newRow("header only") << good.left(22) << true << "not a valid firmware";
        QTest::newRow("wrong hardware") << updateFile(4, 0xFF) << true << "other hardware (4.x)";
        QTest::newRow("checksum mismatch") << good << false << "checksum does not match";
    }

    void badFirmwareIsNeverFlashed()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, rightChecksum);
        QFETCH(QString, reason);
        const QString login = newAccount();
        const int checksum = FirmwareOffer::checksumOf(file);
        // Flipping some bits always gives a value other than the right one, so the offer is wrong
        // for whatever file is used. The other rows offer the right checksum, so the content must
        // be what stops them.
        offer(login, file, rightChecksum ? checksum : (checksum ^ 0x0F0F));
        QSignalSpy progress(device.data(), &VelkorDevice::updateProgress);
        signOnPickAndConfirm(login);
        QVERIFY2(panelStatus().contains(reason), qPrintable(panelStatus()));
        // Besides the reason, the user has to be told that the device was left as it was.
        QVERIFY(panelStatus().contains(QLatin1String("Nothing was flashed")));
        // No progress, no chunks and no update flag: the refusal must come before the device is
        // involved at all.
        QCOMPARE(progress.count(), 0);
        QVERIFY(device->flashed.isEmpty());
        QVERIFY(!device->updating);
        // A write of the device's own, answered, is the barrier: nothing of
        // an update went out before it.
        device->define(7, 0, 100, 0);
        QSignalSpy values(device.data(), &TestDevice::valueChanged);
        device->setValue(7, 9);
        QVERIFY(values.wait(5000));
        // The one request is the write made above.
        QCOMPARE(bench->line->requestCount(), 1);
        QCOMPARE(device->state(), VelkorDevice::Connected);
        auto *combo = page->contentPanel()->findChild<QComboBox *>(QStringLiteral("cb_onlineContent"));
        // The choice stays open, so the user can try again with the same or another entry.
        QVERIFY(combo->isEnabled());
    }

    void otherContentIsNotFlashed()
    {
        QSignalSpy progress(device.data(), &VelkorDevice::updateProgress);
        const DVNetDataDescriptor pdf = DVNetDataDescriptor::commonData(
            3, dvn::TarvoDevice, dvn::PdfDocument, QStringLiteral("Manual"), QStringLiteral("manual.pdf"), 0,
            QDateTime(), QDateTime());
        // Calls the slot by name through the meta-object, whatever its C++ access. Page and test
        // share a thread, so it has run when the call returns. The bytes are a valid file for this
        // device, so the descriptor's type alone must stop them.
        QMetaObject::invokeMethod(page.get(), "dvnetOnlineContentReady", Q_ARG(DVNetDataDescriptor, pdf),
                                  Q_ARG(QByteArray, updateFile(5, 2)));
        QCOMPARE(progress.count(), 0);
    }

    void catalogueTranslatesThePage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("signIn");
        QTest::addColumn<QString>("notLoggedIn");
        QTest::addColumn<QString>("terms");
        QTest::newRow("de") << "de" << "Anmelden" << "Nicht angemeldet" << "Allgemeine Geschäftsbedingungen";
        QTest::newRow("fr") << "fr" << "Se connecter" << "Non connecté" << "Conditions générales";
        QTest::newRow("zh") << "zh" << "登录" << "未登录" << "条款和条件";
    }

    void downloadRefusalsAreTheClientsWords_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"de", "fr", "zh"})
            QTest::newRow(language) << language;
    }

    // The page refuses an empty or damaged download in the online
    // client's words, which its catalogue translates; the framework's
    // catalogue holds them under no page of its own.
    void downloadRefusalsAreTheClientsWords()
    {
        QFETCH(QString, language);
        QTranslator framework;
        // Both catalogues are loaded but not installed, so each can be asked by itself.
        QVERIFY(framework.load(QStringLiteral(":/Resources/Translations/velkorplugin_%1.qm").arg(language)));
        QTranslator client;
        QVERIFY(client.load(QStringLiteral(":/Resources/Translations/dvnetclient_%1.qm").arg(language)));
        for (const char *text : {"The service sent an empty file. Nothing was flashed.",
                                 "The downloaded file is damaged (its checksum does not match). Nothing was flashed."}) {
            // A translator returns an empty string for a text it lacks, whereas tr() would fall
            // back to the source text. This tells a missing entry from an untranslated one.
            QVERIFY2(framework.translate("VelkorUpdateView", text).isEmpty(), text);
            QVERIFY2(!client.translate("DVNetFlashRefusal", text).isEmpty(), text);
        }
    }

    void catalogueTranslatesThePage()
    {
        QFETCH(QString, language);
        QFETCH(QString, signIn);
        QFETCH(QString, notLoggedIn);
        QFETCH(QString, terms);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Resources/Translations/velkorplugin_%1.qm").arg(language)));
        // Installed just while the new page is built, which must therefore take its texts from the
        // catalogue on construction.
        QCoreApplication::installTranslator(&translator);
        std::unique_ptr<UpdatePage> translated(newPage());
        QCoreApplication::removeTranslator(&translator);
        // Widgets learn of the removal through events that have not been delivered yet, so the new
        // page still shows the translated texts here.
        QCOMPARE(translated->widget<QPushButton>("authenticate")->text(), signIn);
        QCOMPARE(translated->widget<QLabel>("currentUser")->text(), notLoggedIn);
        // The link's text is the language's, its address the operator's.
        QCOMPARE(translated->widget<QLabel>("lblLegalTerms")->text(), DVNetOperator::termsLink(terms));

        // A page that is already there follows a change of language.
        QCoreApplication::installTranslator(&translator);
        // The wait lets the language change event arrive at the page. The labels after it are
        // updated by the same event and can be compared at once.
        QTRY_COMPARE(page->widget<QPushButton>("authenticate")->text(), signIn);
        QCOMPARE(page->widget<QLabel>("currentUser")->text(), notLoggedIn);
        QCoreApplication::removeTranslator(&translator);
        // Removing the translator has to bring back the source texts, so the page must not build
        // on the translated ones.
        QTRY_COMPARE(page->widget<QPushButton>("authenticate")->text(), QStringLiteral("Sign In"));
        QCOMPARE(page->widget<QLabel>("currentUser")->text(), QStringLiteral("Not logged in"));
        QCOMPARE(page->widget<QLabel>("lblLegalTerms")->text(),
                 QStringLiteral("<a href=\"https://%1/forward.php?target=gtac&amp;lang=en\">"
                                "Terms and Conditions</a>")
                     .arg(DVNetOperator::webHost()));
    }

    void termsLinkOpensTheOperatorsTerms()
    {
        auto *terms = page->widget<QLabel>("lblLegalTerms");
        // The label itself opens the link in the browser, so no handler of the page is involved
        // and the address in the text is what counts.
        QVERIFY(terms->openExternalLinks());
        QVERIFY(!DVNetOperator::webHost().isEmpty());
        QCOMPARE(linkTargets(terms->text()), QStringList{termsAddressOn(DVNetOperator::webHost())});
    }

    void unreachableServiceIsReportedOnShow()
    {
        // The fault applies to the "open" command alone, the one the page sends when it connects.
        service.setFault(DVNetStandIn::Refuse, QStringLiteral("open"));
        page->show();
        // The page contacts the service after show() has returned, so the box has to be waited
        // for.
        QTRY_COMPARE(page->messages.size(), 1);
        QCOMPARE(page->messages.last().title, QStringLiteral("Connection Error"));
        QCOMPARE(page->messages.last().icon, QMessageBox::Critical);
    }

    void connectServerNamesTheSupport()
    {
        service.setFault(DVNetStandIn::Refuse, QStringLiteral("open"));
        // Unlike on show, the call by name runs to its end before returning, so the box can be
        // counted without waiting.
        QMetaObject::invokeMethod(page.get(), "connectServer");
        QCOMPARE(page->messages.size(), 1);
        QCOMPARE(page->messages.last().title, QStringLiteral("Connectivity Problem"));
        QVERIFY(page->lastText().endsWith(QStringLiteral("If the problem persists contact ")
                                          + DVNetOperator::supportAddress()));
        // With the fault gone, the same page connects on its next attempt and shows the service's
        // message, so the failure left nothing behind that blocks it.
        service.clearFaults();
        QMetaObject::invokeMethod(page.get(), "connectServer");
        QCOMPARE(page->messages.size(), 2);
        QCOMPARE(page->messages.last().title, QStringLiteral("Server Message"));
    }

    void serverMessageIsShownWhenThePageOpens()
    {
        page->show();
        QTRY_VERIFY(!page->messages.isEmpty());
        QCOMPARE(page->messages.last().title, QStringLiteral("Server Message"));
        QCOMPARE(page->lastText(), QStringLiteral("Welcome to the stand-in"));
    }

    // The device (and its pages) may go while a box of the page is open: the
    // box goes with the page and the press that opened it returns without
    // touching the page again.
    void pageGoesWhileItsBoxIsOpen()
    {
        // Uses the plain view, because UpdatePage answers boxes without opening them and here a
        // real one is needed.
        auto *plain = new VelkorUpdateView(device, dvn::TarvoDevice);
        // Becomes null when the page is deleted. It also keeps later ticks of the timer, which
        // runs on, from deleting the page a second time.
        const QPointer<VelkorUpdateView> guard(plain);
        plain->findChild<QLineEdit *>(QStringLiteral("edtCreateAccountPassword"))->setText(QStringLiteral("one-password"));
        plain->findChild<QLineEdit *>(QStringLiteral("edtCreateAccountPasswordRepeat"))->setText(QStringLiteral("another"));
        QString shown;
        int format = -1;
        bool childOfPage = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, this, [&] {
            // The click below waits in the box's own event loop, and this timer is what still runs
            // inside it.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !guard)
                return;
            // What is to be checked is copied first, as the box no longer exists after the delete.
            shown = box->text();
            format = box->textFormat();
            childOfPage = box->parent() == plain;
            delete plain;
        });
        poll.start();
        // Returns only after the timer has deleted the page, so from here on nothing may go
        // through plain.
        plain->findChild<QPushButton *>(QStringLiteral("createAccount"))->click();
        QVERIFY(guard.isNull());
        QCOMPARE(shown, QStringLiteral("The passwords don't match."));
        // Plain text makes the box show its text literally, with no part of it read as markup.
        QCOMPARE(format, int(Qt::PlainText));
        QVERIFY(childOfPage);
    }
};

// Provides the program's entry point for the class. The moc output has to be included after the
// class, since a class with Q_OBJECT defined in a .cpp file is not visible to a moc file compiled
// on its own.
VELKOR_TEST_MAIN(TestVelkorUpdateView)
#include "tst_velkorupdateview.moc"
