/*
 * Drives the adapter's settings page through its widgets, against a simulated adapter, and checks
 * both ends: what the page shows and which commands reach the adapter. The tests that compare
 * traffic share one order: load the page, note the length of the command log, type or click, wait
 * for the save where one is due, pass a barrier, then compare the log from the noted index on.
 * Each test and data row builds its own bench, so the log and the save count start afresh. Old
 * firmware and an adapter in its bootloader get tests of their own, for what the page then hides
 * or refuses.
 */
#include "zephlinktestbench.h"

#include <tarvotestbench.h>

#include <Zephlink/zephlinkapp.h>
#include <Zephlink/zephlinkoverview.h>
#include <Zephlink/zephlinkprotocol.h>

#include <velkortest.h>

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>

using namespace ZephlinkProtocol;

// The settings page on a real adapter device, driven as a user types.
class TestZephlinkOverview : public QObject
{
    Q_OBJECT

    template <typename T>
    static T *child(QWidget *page, const char *name)
    {
        // Searches all descendants and needs both the name and the type to match; otherwise the
        // result is null, which callers other than text() dereference unchecked.
        return page->findChild<T *>(QLatin1String(name));
    }
    static QString text(QWidget *page, const char *name)
    {
        // An empty result can mean an empty label or no label of that name.
        auto *label = child<QLabel>(page, name);
        return label ? label->text() : QString();
    }
    // What the adapter received from index from of its log until the last
    // barrier, without the keep-alive's pings.
    static QStringList sentSince(const ZephlinkSimulator &adapter, int from)
    {
        // A barrier must have been passed before this is called. The index counts from the start
        // of the log, so commands sent while the page loaded are cut off.
        QStringList commands = beforeBarrier(adapter).mid(from);
        // The pings come by timer, so one may fall anywhere between the commands a test expects
        // and would upset the exact comparison.
        commands.removeAll(QStringLiteral("AT+ZLKVERS?"));
        return commands;
    }

    struct Fixture
    {
        // Owns the simulated side and lives as long as the fixture; the two pointers below stay
        // null until load() succeeds and are not deleted here.
        ZephlinkTestBench bench;
        ZephlinkApp *adapter = nullptr;
        ZephlinkOverview *page = nullptr;

        // Old firmware has no switch-off time to wait for.
        bool load(bool withSwitchOffTime = true)
        {
            // Pass false for firmware without the switch-off time, as
            // oldFirmwareHidesPinAndSwitchOff() does with 1.0.4.
            adapter = withSwitchOffTime ? bench.discoverLoaded() : bench.discover();
            if (!adapter)
                return false;
            page = adapter->overview();
            page->resize(406, 638);
            // Qt reports a child as not visible while its window is hidden, so every isVisible()
            // check in the tests depends on the page being shown first.
            page->show();
            return QTest::qWaitForWindowExposed(page);
        }
    };

private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }

    void showsTheAdapter()
    {
        Fixture f;
        f.bench.adapter.setName(QStringLiteral("Heli 3"));
        QVERIFY(f.load());
        QCOMPARE(text(f.page, "lblDevInfoHWVer"), QStringLiteral("1.2"));
        QCOMPARE(text(f.page, "lblDevInfoFWVer"), QStringLiteral("1.1.2"));
        QCOMPARE(text(f.page, "lblDevInfoSerial"), QStringLiteral("AB12"));
        QCOMPARE(child<QLineEdit>(f.page, "edt_deviceName")->text(), QStringLiteral("Heli 3"));
        QCOMPARE(child<QLineEdit>(f.page, "ledt_timeout")->text(), QStringLiteral("120"));
        // The save button stays hidden until the time is edited; switchOffTime() checks that it
        // then appears.
        QVERIFY(!child<QPushButton>(f.page, "pb_saveTimeout")->isVisible());
        QVERIFY(child<QPushButton>(f.page, "pb_changePinCode")->isVisible());
        QVERIFY(!child<QFrame>(f.page, "frm_changePin")->isVisible());
        QVERIFY(child<QToolButton>(f.page, "pb_firmwareUpdate")->isVisible());
    }

    void switchOffTime_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("sent");
        // The rows pin down the range: 1 to 19 rise to 20, anything above 300 drops to 300, and 0
        // is kept as it is, since it means no switch-off. Each accepted change is two commands,
        // the value and then the save.
        QTest::newRow("5 becomes 20") << "5" << "20"
                                      << QStringList({"AT+ZLKOFFTIME20", "AT+ZLKSAVE"});
        QTest::newRow("19 becomes 20") << "19" << "20"
                                       << QStringList({"AT+ZLKOFFTIME20", "AT+ZLKSAVE"});
        QTest::newRow("450 becomes 300") << "450" << "300"
                                         << QStringList({"AT+ZLKOFFTIME300", "AT+ZLKSAVE"});
        QTest::newRow("0 switches off never") << "0" << "0"
                                              << QStringList({"AT+ZLKOFFTIME0", "AT+ZLKSAVE"});
        QTest::newRow("cleared means 0") << "" << "0"
                                         << QStringList({"AT+ZLKOFFTIME0", "AT+ZLKSAVE"});
        QTest::newRow("letters are refused") << "4a5" << "45"
                                             << QStringList({"AT+ZLKOFFTIME45", "AT+ZLKSAVE"});
        // The adapter already holds 120, so saving it again must send nothing, not even
        // AT+ZLKSAVE.
        QTest::newRow("what the adapter holds") << "120" << "120" << QStringList();
    }
    void switchOffTime()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, sent);
        Fixture f;
        QVERIFY(f.load());
        auto *field = child<QLineEdit>(f.page, "ledt_timeout");
        auto *save = child<QPushButton>(f.page, "pb_saveTimeout");
        // Taken after loading and before typing, so that only traffic caused by the edit is
        // compared.
        const int from = f.bench.adapter.commands().size();
        typeInto(field, typed);
        // The correction shows in the field before the save button is clicked: 450 already reads
        // 300 here.
        QCOMPARE(field->text(), shown);
        QVERIFY(save->isVisible());
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!save->isVisible());
        // With no command expected there is no save to wait for; the barrier below then shows that
        // nothing was queued.
        if (!sent.isEmpty())
            QVERIFY(QTest::qWaitFor([&] { return f.bench.adapter.saveCount() == 1; }, 10000));
        QVERIFY(passBarrier(f.adapter));
        QCOMPARE(sentSince(f.bench.adapter, from), sent);
    }

    void pinCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sent");
        QTest::newRow("four digits") << "4711" << "" << "AT+ZLKPIN4711";
        // The PIN travels as a number, so 0042 is sent as 42 and 0000 as 0, although four digits
        // have to be typed.
        QTest::newRow("leading zeros go") << "0042" << "" << "AT+ZLKPIN42";
        QTest::newRow("0000 is a pin") << "0000" << "" << "AT+ZLKPIN0";
        QTest::newRow("empty takes the default") << "" << "" << "AT+ZLKPIN1234";
        QTest::newRow("empty takes the setting") << "" << "8642" << "AT+ZLKPIN8642";
        // The stored default is used only if it is a proper PIN; 12a4 is not, so the built-in 1234
        // is sent instead.
        QTest::newRow("a bad setting is not taken") << "" << "12a4" << "AT+ZLKPIN1234";
        QTest::newRow("three digits cannot be sent") << "123" << "" << "";
        // Only the digits 1 and 2 get into the field, too few for a PIN, so OK stays disabled.
        QTest::newRow("letters are refused") << "1a2b" << "" << "";
    }
    void pinCode()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, sent);
        QSettings settings(QStringLiteral("dorvane"), QStringLiteral("VelkorM"));
        // Settings outlast a test run and are shared by the rows, so a default left by an earlier
        // row has to go first. All this happens before the fixture exists, so the value is in
        // place whenever the page reads it.
        settings.remove(QStringLiteral("Zephlink/default_pin"));
        if (!stored.isEmpty())
            settings.setValue(QStringLiteral("Zephlink/default_pin"), stored);
        settings.sync();
        Fixture f;
        QVERIFY(f.load());
        auto *field = child<QLineEdit>(f.page, "ldt_pinCode");
        auto *box = child<QDialogButtonBox>(f.page, "btnbx_pincodeChange");
        QPushButton *ok = box->button(QDialogButtonBox::Ok);
        QTest::mouseClick(child<QPushButton>(f.page, "pb_changePinCode"), Qt::LeftButton);
        QVERIFY(child<QFrame>(f.page, "frm_changePin")->isVisible());
        QVERIFY(!child<QPushButton>(f.page, "pb_changePinCode")->isVisible());
        QVERIFY(!child<QToolButton>(f.page, "pb_firmwareUpdate")->isVisible());
        QCOMPARE(field->echoMode(), QLineEdit::PasswordEchoOnEdit);
        // OK is disabled before any typing, yet the rows with an empty entry expect it enabled
        // after typeInto(). An empty field alone therefore does not decide the button's state.
        QVERIFY(!ok->isEnabled());
        const int from = f.bench.adapter.commands().size();
        typeInto(field, typed);
        QCOMPARE(ok->isEnabled(), !sent.isEmpty());
        // Clicked even when disabled: the click must then have no effect, the form stays open, and
        // Cancel is what closes it.
        QTest::mouseClick(ok, Qt::LeftButton);
        if (sent.isEmpty()) {
            QVERIFY(child<QFrame>(f.page, "frm_changePin")->isVisible());
            QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        } else {
            QVERIFY(QTest::qWaitFor([&] { return f.bench.adapter.saveCount() == 1; }, 10000));
        }
        // Closed, and the PIN is gone from the page.
        QVERIFY(!child<QFrame>(f.page, "frm_changePin")->isVisible());
        QVERIFY(child<QPushButton>(f.page, "pb_changePinCode")->isVisible());
        QVERIFY(child<QToolButton>(f.page, "pb_firmwareUpdate")->isVisible());
        QVERIFY(field->text().isEmpty());
        QVERIFY(passBarrier(f.adapter));
        QCOMPARE(sentSince(f.bench.adapter, from),
                 sent.isEmpty() ? QStringList() : QStringList({sent, "AT+ZLKSAVE"}));
        // An invalid variant means the adapter object has no property of this name through which
        // the PIN could be read back.
        QVERIFY(!f.adapter->property("pinCode").isValid());
    }

    void name_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("plain") << "Heli 7" << "Heli 7"
                               << QStringList({"AT+ZLKNAMEHeli 7", "AT+ZLKSAVE"});
        // The characters : ! , and # are dropped one by one while the rest of the entry is kept.
        QTest::newRow("separators refused") << "a:b!c,d#e" << "abcde"
                                            << QStringList({"AT+ZLKNAMEabcde", "AT+ZLKSAVE"});
        // Fourteen letters are typed and the last three are cut, in the field as well as in the
        // command.
        QTest::newRow("eleven at most") << "ABCDEFGHIJKLMN" << "ABCDEFGHIJK"
                                        << QStringList({"AT+ZLKNAMEABCDEFGHIJK", "AT+ZLKSAVE"});
        QTest::newRow("umlaut refused") << QString::fromUtf8("Bär") << "Br"
                                        << QStringList({"AT+ZLKNAMEBr", "AT+ZLKSAVE"});
        QTest::newRow("empty sends nothing") << "" << "" << QStringList();
        QTest::newRow("unchanged sends nothing") << "Zephlink" << "Zephlink" << QStringList();
    }
    void name()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, sent);
        Fixture f;
        QVERIFY(f.load());
        auto *field = child<QLineEdit>(f.page, "edt_deviceName");
        const int from = f.bench.adapter.commands().size();
        // The name has no save button: unlike the switch-off time, it is sent without any click.
        typeInto(field, typed);
        QCOMPARE(field->text(), shown);
        if (!sent.isEmpty()) {
            QVERIFY(QTest::qWaitFor([&] { return f.bench.adapter.saveCount() == 1; }, 10000));
            QCOMPARE(f.bench.adapter.savedName(), shown);
        }
        QVERIFY(passBarrier(f.adapter));
        QCOMPARE(sentSince(f.bench.adapter, from), sent);
    }

    void refusalIsShown()
    {
        Fixture f;
        QVERIFY(f.load());
        // Set after loading and tied to this one command. 40 lies within the range, so it is sent
        // unchanged and matches the fault.
        f.bench.adapter.setFault(ZephlinkSimulator::Refusal, "AT+ZLKOFFTIME40");
        typeInto(child<QLineEdit>(f.page, "ledt_timeout"), QStringLiteral("40"));
        QTest::mouseClick(child<QPushButton>(f.page, "pb_saveTimeout"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return child<QLabel>(f.page, "lbl_error")->isVisible(); },
                                10000));
        QVERIFY(!text(f.page, "lbl_error").isEmpty());
        // The time the adapter still holds comes back into the field.
        QVERIFY(QTest::qWaitFor([&] {
            return child<QLineEdit>(f.page, "ledt_timeout")->text() == QLatin1String("120");
        }, 10000));
        // A refused value must not be followed by the save command.
        QCOMPARE(f.bench.adapter.saveCount(), 0);
    }

    void oldFirmwareHidesPinAndSwitchOff()
    {
        Fixture f;
        // Has to precede load(), because the page is built from what discovery finds.
        f.bench.adapter.setFirmware(1, 0, 4);
        QVERIFY(f.load(false));
        QCOMPARE(text(f.page, "lblDevInfoFWVer"), QStringLiteral("1.0.4"));
        // Looked up as QWidget because the names belong to buttons, fields and labels alike; the
        // name is passed on so that a failure tells which one was visible.
        for (const char *name : {"pb_changePinCode", "ledt_timeout", "lbl_timeoutText", "lbl_s"})
            QVERIFY2(!child<QWidget>(f.page, name)->isVisible(), name);
        QVERIFY(child<QToolButton>(f.page, "pb_firmwareUpdate")->isVisible());
    }

    void recoveryOffersTheFirmwareUpdate()
    {
        ZephlinkTestBench bench;
        bench.adapter.setMode(ZephlinkSimulator::Bootloader);
        ZephlinkApp *adapter = bench.discover();
        QVERIFY(adapter);
        ZephlinkOverview *page = adapter->overview();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QCOMPARE(child<QLineEdit>(page, "edt_deviceName")->text(), QStringLiteral("RECOVERY!"));
        QVERIFY(child<QLineEdit>(page, "edt_deviceName")->isReadOnly());
        // The setters are called directly because the read-only field cannot be used to try them.
        // 20 and 1234 are values accepted in normal operation, so the refusal comes from the
        // recovery state and not from the range.
        QVERIFY(!adapter->setInterfaceName(QStringLiteral("Heli 3")));
        QVERIFY(!adapter->setInterfaceTimeout(20));
        QVERIFY(!adapter->setInterfacePin(1234));
        // The minor hardware number is shown as a hexadecimal digit: 10 appears as a.
        QCOMPARE(text(page, "lblDevInfoHWVer"), QStringLiteral("1.a"));
        QVERIFY(text(page, "lblDevInfoFWVer").isEmpty());
        QVERIFY(!child<QPushButton>(page, "pb_changePinCode")->isVisible());
        QVERIFY(!child<QFrame>(page, "frame")->isVisible());
        auto *update = child<QToolButton>(page, "pb_firmwareUpdate");
        QVERIFY(update->isVisible());
        // The spy has to exist before the click, since the signal is expected by the time
        // mouseClick() returns; the count is checked without waiting.
        QSignalSpy layer(page, &VelkorView::menuLayerUpdated);
        QTest::mouseClick(update, Qt::LeftButton);
        QCOMPARE(layer.count(), 1);
        QCOMPARE(layer.at(0).at(0).toInt(), 1);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file.
VELKOR_TEST_MAIN(TestZephlinkOverview)
#include "tst_zephlinkoverview.moc"
