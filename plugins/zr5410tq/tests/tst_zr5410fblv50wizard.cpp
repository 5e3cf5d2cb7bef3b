/*
 * Tests a setup wizard page in three settings: alone, with values and records handed straight to
 * its methods; against a simulated controller, where the requests received are compared with an
 * expected list; and on a demo device. Qt Test runs private slots in declaration order, so openRig
 * has to come before the tests that call rig(), and closeRig after them. Those tests share one
 * page and one controller, so changes to a range, a direction or the inner view are put back for
 * the tests that follow. A request that was not sent cannot be waited for, so such checks run
 * behind barrier() or flush().
 */
#include "tarvowizardtest.h"
#include "zr5410testbench.h"

#include <ZR5410TQ/zr5410fblapp.h>
#include <ZR5410TQ/zr5410plugin.h>
#include <ZR5410TQ/zr5410protocol.h>
#include <ZR5410TQ/zr5410wizard.h>

#include <Tarvo/tarvoprotocol.h>

#include <TQCom/tqdummyport.h>
#include <TQWidgets/tqappbutton.h>
#include <TQWidgets/tqmessages.h>

#include <velkortest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDial>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTranslator>

#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using Request = TarvoSimulator::Request;
using Wizard = ZR5410FblV50Wizard;
using Rig = WizardRig<Wizard, ZR5410TestBench>;

// The request for the preset the controller holds for (type, point).
Request presetOf(int type, int point)
{
    // presetOf(2, 6) gives the payload 03 02 06. The casts make each number a single byte, so type
    // and point have to fit into one.
    return {CommandMenu, QByteArray::fromHex("03") + char(type) + char(point)};
}

// A wizard without a device, shown as the window shows it.
struct Shown : Wizard
{
    // With no device behind it, the form gets its values in these tests through direct calls of
    // valueChanged, definitionChanged and updateMenuStatus.
    Shown()
        : Wizard(nullptr)
    {
        show();
    }
};

// The index is the entry the page shows: 0 to 3 are the four positions with the socket at the
// front, 4 to 7 the same four in the same order with the socket at the rear. A reported 15 is
// shown as entry 7, the last one.
const QString Orientation[8] = {
    QStringLiteral("<html>horizontal<br />(socket front)</html>"),
    QStringLiteral("<html>vertical,btn. up<br />(socket front)</html>"),
    QStringLiteral("<html>inverted<br />(socket front)</html>"),
    QStringLiteral("<html>vertical,btn. down<br />(socket front)</html>"),
    QStringLiteral("<html>horizontal<br />(socket rear)</html>"),
    QStringLiteral("<html>vertical,btn. up<br />(socket rear)</html>"),
    QStringLiteral("<html>inverted<br />(socket rear)</html>"),
    QStringLiteral("<html>vertical,btn. down<br />(socket rear)</html>")};

} // namespace

// A slot named with the suffix _data fills the rows for its namesake, which Qt Test then runs once
// for each row. Slots whose body is a single verify call take their rows the same way and leave
// the steps to the base class.
class TestZR5410FblV50Wizard : public TarvoWizardTestFor<Shown, Rig>
{
    Q_OBJECT
public:
    TestZR5410FblV50Wizard()
        : TarvoWizardTestFor({"ZR5410FblV50App", "", 0, "btnGrpSetupzr5410Overview"})
    {
    }

private:

    // What the controller received, in order, without the overview's status
    // poll.
    static QList<Request> log(const Rig &r)
    {
        // Reads and writes are kept whatever their payload, and so are menu requests such as 03 02
        // 06; a menu request starting with 01 is dropped. Comparing this list with an expected one
        // therefore also catches requests the test did not foresee.
        QList<Request> found;
        for (const Request &request : r.bench.device.requests()) {
            if (request.command != CommandMenu || !request.payload.startsWith('\x01'))
                found << request;
        }
        return found;
    }
    // A read queued behind everything the page asked for, and its answer
    // come back: the port keeps the order, so every earlier request has
    // reached the controller and every earlier answer the page. Only the
    // barrier reads BarrierId, so the answer waited for is its own.
    static constexpr quint16 BarrierId = 1302;
    // The barrier's own read ends up in the controller's log, so a test that compares log() has to
    // expect readOf(BarrierId) as the last entry. Without an answer within 10 seconds the result
    // is false.
    static bool barrier(Rig &r)
    {
        // The spy exists before the read is sent, so the answer cannot slip past it. It also
        // records values of other ids that arrive meanwhile, which is why the wait searches the
        // whole list for BarrierId instead of counting signals.
        QSignalSpy values(r.app.data(), &TarvoFblApp::valueChanged);
        r.app->requestValue(BarrierId, true);
        return waitUntil([&] {
            for (const QList<QVariant> &arguments : values) {
                if (arguments.at(0).toUInt() == BarrierId)
                    return true;
            }
            return false;
        }, 10000);
    }
    // barrier(), then the controller's log starts afresh.
    static bool settled(Rig &r)
    {
        // The log is cleared after the barrier, not before: a request still queued would otherwise
        // reach the controller later and count as something the test caused. The log is also
        // cleared when the barrier times out, so the result has to be checked.
        const bool done = barrier(r);
        r.bench.device.clearRequests();
        return done;
    }

private slots:

    // The form on its own ------------------------------------------------------

    void formAsBuilt()
    {
        // The steps are numbered from 0 in the order of the titles below: A, B, C and D are 0 to
        // 3, E and F share step 4, and G to M are 5 to 11. The other tests use these numbers in
        // update().
        Shown w;
        QCOMPARE(w.objectName(), QStringLiteral("ZR5410FblV50WizardWidget"));
        QCOMPARE(w.findChild<QStackedWidget *>("stackedWidget")->count(), 12);
        QStringList titles;
        for (int row = 0; row < w.menuLayers->rowCount(); ++row)
            titles << w.menuLayers->index(row, 0).data().toString();
        QCOMPARE(titles, (QStringList{"Device orientation", "Swashplate servo update rate",
                                      "Rudder servo center pulse width", "Rudder servo update rate",
                                      "Rudder servo and gyro adjustment",
                                      "Swashplate type and mixing",
                                      "Swashplate servo center position",
                                      "Swashplate servo directions",
                                      "Swashplate servo throw (cyclic pitch ratio)",
                                      "Collective pitch adjustment", "Cyclic limit adjustment",
                                      "Cyclic control directions"}));
        for (const char *group :
             {"btnGrpSetupzr5410OverviewB", "btnGrpSetupzr5410OverviewC",
              "btnGrpSetupzr5410OverviewD", "btnGrpSetupzr5410OverviewEF",
              "btnGrpSetupzr5410OverviewG", "btnGrpSetupzr5410OverviewI_ch1",
              "btnGrpSetupzr5410OverviewI_ch7", "btnGrpSetupzr5410OverviewJ",
              "btnGrpSetupzr5410OverviewK", "btnGrpSetupzr5410OverviewM_aileron",
              "btnGrpSetupzr5410OverviewM_elevator", "btnGrpMixingType"})
            QVERIFY2(w.findChild<QButtonGroup *>(group), group);
        QCOMPARE(w.findChild<QLabel *>("lbl_setupA_deviceOrientation_text")->text(), Orientation[0]);
        QVERIFY(!w.findChild<QLabel *>("lbl_setupA_deviceOrientation_pic")->pixmap(Qt::ReturnByValue).isNull());
        // The form starts with "measure" open and "neutral" closed, the state a three byte record
        // for point 9 also gives. throwRecords relies on this start.
        QVERIFY(w.findChild<QRadioButton *>("rb_setupJ_measure")->isEnabled());
        QVERIFY(!w.findChild<QRadioButton *>("rb_setupJ_neutral")->isEnabled());
        // The help texts link the controller's own manual pages.
        QString help;
        // The texts of the labels are joined into one string, so the checks below hold wherever a
        // link stands. Twelve letters are looked for, one for each step; F has none of its own
        // because it shares a step with E.
        for (QLabel *label : w.findChildren<QLabel *>())
            help += label->text();
        for (const char *letter : {"A", "B", "C", "D", "E", "G", "H", "I", "J", "K", "L", "M"})
            QVERIFY2(help.contains(QStringLiteral("Manuals:ZR5410FblV5:Setupmenu_%1/en?setlang=en")
                                       .arg(QLatin1String(letter))),
                     letter);
        QVERIFY(help.contains(QStringLiteral("The_TORQEN_servo_list/en?setlang=en")));
        QVERIFY(help.contains(QStringLiteral("Online manual")));
        QVERIFY(!help.contains(QStringLiteral("TARVO")));
        QVERIFY(!help.contains(QStringLiteral("TarvoFbl")));
    }

    // The texts come from the "zr5410" catalogue when the page is built.
    void germanTexts()
    {
        // The translator is installed before the page is built and stays until both values are in,
        // because the orientation and the default text are set when the value or the definition
        // arrives.
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/Translations/Resources/translations/zr5410_de.qm")));
        QCoreApplication::installTranslator(&german);
        Shown w;
        w.valueChanged(1000, 1);
        // The numbers after the id are minimum, maximum and default, so the 200 is what the label
        // has to show as "Standard: 200 Hz".
        w.definitionChanged(1100, 50, 333, 200);
        // The translator is gone before the first comparison, so the checks read texts the page
        // has already set and not ones translated on request.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(w.menuLayers->index(0, 0).data().toString(), QStringLiteral("Einbaulage"));
        QCOMPARE(w.findChild<QLabel *>("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>senkrecht,Taste oben<br />(Buchse vorn)</html>"));
        QCOMPARE(w.findChild<QLabel *>("lbl_setupzr5410OverviewB_default")->text(),
                 QStringLiteral("Standard: 200 Hz"));
        QCOMPARE(w.findChild<QPushButton *>("btnExitWizard")->text(), QStringLiteral("Beenden"));
        QVERIFY(w.findChild<QLabel *>("label_5")->text().contains(
            QStringLiteral("/index.php/Manuals:ZR5410FblV5:Setupmenu_A/en?setlang=en")));
    }

    // Orientation entry ((v % 8) + 8) % 8 of what the controller reports.
    void orientationShown_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("entry");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("7") << 7 << 7;
        QTest::newRow("8") << 8 << 0;
        QTest::newRow("15") << 15 << 7;
        // In C++ the remainder takes the sign of the dividend: -1 % 8 is -1, adding 8 gives 7, and
        // the second % 8 leaves 7. For 15 the first remainder is 7, the sum 15 and the result 7
        // again. Without the added 8, a negative value would give an index before the table.
        QTest::newRow("-1") << -1 << 7;
        QTest::newRow("-32768") << -32768 << 0;
    }
    void orientationShown()
    {
        QFETCH(int, value);
        QFETCH(int, entry);
        Shown w;
        w.valueChanged(1000, value);
        QCOMPARE(w.findChild<QLabel *>("lbl_setupA_deviceOrientation_text")->text(),
                 Orientation[entry]);
    }

    // Live records: points 5 and 10 need six bytes, point 12 eight.
    void menuStatus_data()
    {
        // In these records byte 1 is the menu type, byte 2 the point, and the stick value stands
        // in bytes 4 and 5, high byte first and signed: 06 3e is 1598, f9 c2 is 63938 - 65536 =
        // -1598. Point 12 carries a second stick in bytes 6 and 7. A positive value marks the
        // first frame of a pair, a negative one the second, and the other frame keeps its resting
        // text.
        menuStatusColumns();
        const QStringList ef{"frm_setupEF_right", "frm_setupEF_left"};
        const QStringList cyc{"frm_setupM_right", "frm_setupM_left", "frm_setupM_forwards",
                              "frm_setupM_backwards"};
        const QStringList col{"frm_setupK_positive", "frm_setupK_negative"};
        // 1597 and 1598 (0x063d, 0x063e), 100 and 101, and their negatives.
        QTest::newRow("rudder 1598") << QByteArray::fromHex("21020500063e") << ef
                                     << QStringList{Blue, White} << QStringList{"OK", "left"};
        // 1597 is one short of the limit: the frame turns cyan and asks for more, while 1598 in
        // the row above already counts as reached.
        QTest::newRow("rudder 1597") << QByteArray::fromHex("21020500063d") << ef
                                     << QStringList{Cyan, White} << QStringList{"Increase!", "left"};
        QTest::newRow("rudder -1598") << QByteArray::fromHex("21020500f9c2") << ef
                                      << QStringList{White, Red} << QStringList{"right", "OK"};
        // The low byte of the stick value is missing. The record has to be ignored and not read as
        // a value made from the 06 alone.
        QTest::newRow("rudder five bytes") << QByteArray::fromHex("2102050006") << ef
                                           << QStringList{White, White} << QStringList{"right", "left"};
        QTest::newRow("collective 1598") << QByteArray::fromHex("21020a00063e") << col
                                         << QStringList{Blue, White} << QStringList{"OK", "negative"};
        QTest::newRow("collective -1597") << QByteArray::fromHex("21020a00f9c3") << col
                                          << QStringList{White, Cyan}
                                          << QStringList{"positive", "Increase!"};
        // Up to 100 the stick counts as resting and both frames stay white; 101 in the next row is
        // the first value that asks for more. The row with -101 checks the same edge on the
        // negative side.
        QTest::newRow("collective 100") << QByteArray::fromHex("21020a000064") << col
                                        << QStringList{White, White}
                                        << QStringList{"positive", "negative"};
        QTest::newRow("collective 101") << QByteArray::fromHex("21020a000065") << col
                                        << QStringList{Cyan, White}
                                        << QStringList{"Increase!", "negative"};
        QTest::newRow("collective -101") << QByteArray::fromHex("21020a00ff9b") << col
                                         << QStringList{White, Cyan}
                                         << QStringList{"positive", "Increase!"};
        QTest::newRow("collective five bytes") << QByteArray::fromHex("21020a0006") << col
                                               << QStringList{White, White}
                                               << QStringList{"positive", "negative"};
        // 06 40 is 1600 and marks "right", f9 c2 is -1598 and marks "backwards". The two sticks
        // are judged separately, so one record can light a frame in both pairs.
        QTest::newRow("cyclic 1600 -1598") << QByteArray::fromHex("21020c000640f9c2") << cyc
                                           << QStringList{Blue, White, White, Red}
                                           << QStringList{"OK", "left", "forwards", "OK"};
        // The first stick is complete here, yet its frames stay white too: a record too short for
        // both sticks is dropped as a whole.
        QTest::newRow("cyclic seven bytes") << QByteArray::fromHex("21020c0006400f") << cyc
                                            << QStringList{White, White, White, White}
                                            << QStringList{"right", "left", "forwards", "backwards"};
        // The value -1598 would light the negative frame if it came for point 10. This row and the
        // next check that both the point and the menu type have to match before a record is shown.
        QTest::newRow("point 11") << QByteArray::fromHex("21020b00f9c2") << col
                                  << QStringList{White, White} << QStringList{"positive", "negative"};
        QTest::newRow("menu type 3") << QByteArray::fromHex("21030a0006400000") << col
                                     << QStringList{White, White} << QStringList{"positive", "negative"};
    }
    void menuStatus() { verifyMenuStatus(); }

    // Point 9 of three bytes offers "measure", of five "neutral".
    void throwRecords()
    {
        Shown w;
        auto *measure = w.findChild<QRadioButton *>("rb_setupJ_measure");
        auto *neutral = w.findChild<QRadioButton *>("rb_setupJ_neutral");
        // The five byte record comes first because the form starts with "measure" open. In this
        // order each record has to switch both buttons over, so neither check can pass on the
        // state left from before.
        w.updateMenuStatus(QByteArray::fromHex("2102090102"));
        QVERIFY(!measure->isEnabled());
        QVERIFY(neutral->isEnabled());
        w.updateMenuStatus(QByteArray::fromHex("210209"));
        QVERIFY(measure->isEnabled());
        QVERIFY(!neutral->isEnabled());
    }

    // Rule R1: the 560 Hz rate only for the narrow centre pulse.
    void rudderRateOffer()
    {
        Shown w;
        auto *fast = w.findChild<QRadioButton *>("rb_setupD_560Hz");
        // The narrow pulse goes first, so the second value has to close a rate that was open a
        // moment ago.
        w.valueChanged(1201, 760);
        QVERIFY(fast->isEnabled());
        w.valueChanged(1201, 1520);
        QVERIFY(!fast->isEnabled());
    }

    // Against the simulated controller ----------------------------------------

    void openRig() { useRig(std::make_unique<Rig>(ZR5410Protocol::DemoFeatures)); }

    // The request each step change sends: enter (2, p) once per point,
    // exit otherwise; nothing when the step is the one shown.
    void pageChanges_data()
    {
        // The first number of a row is the starting step, whose own request is not expected; the
        // list holds what the later steps send. Steps 4 and 6 to 11 enter the point one above
        // their number, so step 4 enters (2, 5) and step 11 enters (2, 12). Steps 0, 1, 3 and 5
        // send an exit instead.
        pageChangesColumns();
        const Request exit = exitRequest();
        QTest::newRow("A to B and back") << QList<int>{0, 1, 0} << QList<Request>{exit, exit};
        QTest::newRow("C to D") << QList<int>{2, 3} << QList<Request>{exit};
        QTest::newRow("D to E & F") << QList<int>{3, 4} << QList<Request>{enterOf(2, 5)};
        QTest::newRow("E & F to G") << QList<int>{4, 5} << QList<Request>{exit};
        QTest::newRow("G to H to I") << QList<int>{5, 6, 7}
                                     << QList<Request>{enterOf(2, 7), enterOf(2, 8)};
        QTest::newRow("I to J") << QList<int>{7, 8} << QList<Request>{enterOf(2, 9)};
        QTest::newRow("K, L, K") << QList<int>{9, 10, 9}
                                 << QList<Request>{enterOf(2, 11), enterOf(2, 10)};
        QTest::newRow("L to M") << QList<int>{10, 11} << QList<Request>{enterOf(2, 12)};
        QTest::newRow("M to G") << QList<int>{11, 5} << QList<Request>{exit};
        QTest::newRow("J again") << QList<int>{8, 8} << QList<Request>();
        // The steps end at 11, so 12 is refused without a request and without leaving the point or
        // page shown.
        QTest::newRow("past the end") << QList<int>{2, 12} << QList<Request>();
    }
    void pageChanges() { verifyPageChanges(); }

    // Entering J checks "neutral" silently; either button sends stick 1 to
    // its centre, then to full travel.
    void throwStep()
    {
        Rig &r = rig();
        // Starting from step 7 with "measure" checked makes the entry to step 8 change the choice,
        // so the check for "neutral" cannot pass on what was there before.
        r.page->update(QVariant(7));
        r.radio("rb_setupJ_measure")->setChecked(true);
        QVERIFY(r.settle());
        r.page->update(QVariant(8));
        QVERIFY(r.radio("rb_setupJ_neutral")->isChecked());
        // This list holds the enter request alone. Had the change to "neutral" on entry acted like
        // a click, stick requests would stand here as well.
        QTRY_COMPARE_WITH_TIMEOUT(r.menuRequests(), QList<Request>{enterOf(2, 9)}, 10000);
        r.bench.device.clearRequests();
        // The controller's records decide whether this button is open, and click() on a disabled
        // button does nothing, so it is opened by hand first.
        r.radio("rb_setupJ_measure")->setEnabled(true);
        r.radio("rb_setupJ_measure")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.menuRequests(),
                                  (QList<Request>{stickOf(1, 0), stickOf(1, 1600)}), 10000);
        QVERIFY(r.writes().isEmpty());
    }

    // Live sticks of the controller's records on the steps that show them.
    void liveSticks_data()
    {
        // The first number is the setup point and the number after the sticks the step that shows
        // it: point 12 on step 11, point 10 on step 9. The stick values lie on both sides of the
        // limit, 1598 giving "OK" and -1597 "Increase!".
        liveSticksColumns();
        QTest::newRow("cyclic") << 12 << QList<qint16>{1598, -1598} << 11
                                << "lbl_movePitchToLeft" << "OK" << "" << 0 << "frm_setupM_right"
                                << Blue;
        QTest::newRow("collective") << 10 << QList<qint16>{-1597} << 9 << "label_41"
                                    << "Increase!" << "" << 0 << "" << "";
    }
    void liveSticks() { verifyLiveSticks(); }

    // Rule R1 against the controller: a wide centre pulse with a rudder
    // rate above 333 puts the rate to 50 once; 333 stays.
    void rudderRateCorrection_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<QList<Request>>("written");
        // 333 is the highest rate allowed with a wide pulse. 560 lies above it and is replaced by
        // 50; 333 itself is not above it, so its row expects no write at all.
        QTest::newRow("560") << 560 << QList<Request>{writeOf(1200, 50)};
        QTest::newRow("333") << 333 << QList<Request>();
    }
    void rudderRateCorrection()
    {
        QFETCH(int, rate);
        QFETCH(QList<Request>, written);
        Rig &r = rig();
        r.page->update(QVariant(3));
        // The narrow pulse is reported before the rate, because 560 is a permitted rate only then.
        // Reported the other way round, the correction could already run during the setup and not
        // at the change to 1520.
        QVERIFY(r.report(1201, 760));
        QVERIFY(r.report(1200, rate));
        QVERIFY(r.radio("rb_setupD_560Hz")->isEnabled());
        QVERIFY(r.settle());
        QVERIFY(r.report(1201, 1520));
        // The 333 row expects no write, which cannot be waited for. The barrier makes sure that a
        // correction would have reached the controller by now; the exact comparison then also
        // rejects a second write of 50.
        QVERIFY(barrier(r));
        QCOMPARE(r.writes(), written);
        QVERIFY(!r.radio("rb_setupD_560Hz")->isEnabled());
        QVERIFY(r.held(1200) <= 333);
    }

    // The tail throw buttons write the limit the rudder direction gives
    // them; without a direction neither writes.
    void throwPlacement_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("leftId");
        QTest::addColumn<int>("rightId");
        // Direction 1 puts the left button on 1206 and the right one on 1205, and -1 swaps them.
        // In the last row the zeros are no ids but mark that nothing is to be written.
        QTest::newRow("1") << 1 << 1206 << 1205;
        QTest::newRow("-1") << -1 << 1205 << 1206;
        QTest::newRow("0") << 0 << 0 << 0;
    }
    void throwPlacement()
    {
        QFETCH(int, direction);
        QFETCH(int, leftId);
        QFETCH(int, rightId);
        Rig &r = rig();
        r.page->update(QVariant(4));
        QVERIFY(r.report(1313, direction));
        QVERIFY(r.settle());
        TQAppButton *left = r.button("ab_setupEF_servo_left");
        TQAppButton *right = r.button("ab_setupEF_servo_right");
        // Calling the slots by name hands them a value without operating the buttons. 101 and 102
        // differ, so a mix-up of the two sides shows in the comparison: with direction -1 the
        // writes have to be 1205 = 101 and then 1206 = 102.
        QMetaObject::invokeMethod(r.page.data(), "on_ab_setupEF_servo_left_valueChanged",
                                  Q_ARG(int, 101));
        QMetaObject::invokeMethod(r.page.data(), "on_ab_setupEF_servo_right_valueChanged",
                                  Q_ARG(int, 102));
        QVERIFY(r.flush());
        QList<Request> expected;
        if (leftId)
            expected << writeOf(quint16(leftId), 101) << writeOf(quint16(rightId), 102);
        QCOMPARE(r.writes(), expected);
        if (leftId) {
            // The buttons show the limits they write.
            QTRY_COMPARE_WITH_TIMEOUT(left->getValue(), 101, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(right->getValue(), 102, 10000);
        }
        // The page and controller are shared with the following tests, so the row with direction 0
        // must not leave them without a direction.
        QVERIFY(r.report(1313, 1));
    }

    // The mixing switch writes its whole geometry in order.
    void mixingSwitch()
    {
        Rig &r = rig();
        r.page->update(QVariant(5));
        QVERIFY(r.settle());
        r.radio("rb_eCCPMOff")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), Mixing::writesOf(Mixing::Off), 10000);
        // With the mixing off these five buttons are locked, while the ratio of CH1 stays open.
        // The set for On has to open the angle of CH3 again, as checked at the end.
        for (const char *name : {"ab_setupG_servoCH1_angle", "ab_setupG_servoCH2_angle",
                                 "ab_setupG_servoCH3_angle", "ab_setupG_servoCH7_angle",
                                 "ab_setupG_servoCH3_ratio"})
            QVERIFY2(!r.widget<QWidget>(name)->isEnabled(), name);
        QVERIFY(r.button("ab_setupG_servoCH1_ratio")->isEnabled());
        // The servo frames follow the controller's answer to 1182: every
        // answer of a set is handled before the next click and the check.
        QVERIFY(r.answered());
        r.bench.device.clearRequests();
        r.radio("rb_eCCPMOn")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), Mixing::writesOf(Mixing::On), 10000);
        QVERIFY(r.answered());
        QVERIFY(r.button("ab_setupG_servoCH3_angle")->isEnabled());
    }

    // The controller refuses one write of the geometry: everything the
    // click changed is put back, the step follows the controller and the
    // user is told; taken as a whole once the controller takes every write.
    void mixingRefused_data() { Mixing::refusedRows(); }
    void mixingRefused() { verifyMixingRefused(); }

    // A set out of range writes nothing, the switch stays with the
    // controller and the user is told.
    void mixingOutsideRange()
    {
        Rig &r = rig();
        r.page->update(QVariant(5));
        // The maximum of 1171 drops to 60, too low for the set the Off button would write.
        r.bench.device.setParameter(1171, {0, 60, 0, 60});
        r.app->requestDefinition(1171);
        // The page can judge the set by the new range only once the app holds it, so the click
        // waits until the definition read back has the maximum 60. Clicking earlier would test
        // against the old range.
        QVERIFY(waitUntil([&] {
            int min = 0, max = 0, def = 0;
            return r.app->getDefinition(1171, min, max, def) && max == 60;
        }, 10000));
        QVERIFY(r.settle());
        // The responder is set up before the click, so that the message the refusal raises is
        // among the texts it collects.
        TQMessages::Responder user;
        r.radio("rb_eCCPMOff")->click();
        QVERIFY(r.flush());
        QVERIFY(r.writes().isEmpty());
        QVERIFY(r.radio("rb_eCCPMOn")->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(user.texts(), QStringList{RefusedBox}, 10000);
        // The range goes back to a maximum of 359, and the wait makes sure the app has it too.
        // With the limit of 60 still in force, later tests that click the mixing switch would be
        // refused as well.
        r.bench.device.setParameter(1171, {0, 359, 0, 120});
        r.app->requestDefinition(1171);
        QVERIFY(waitUntil([&] {
            int min = 0, max = 0, def = 0;
            return r.app->getDefinition(1171, min, max, def) && max == 359;
        }, 10000));
    }

    // A preset of steps B to D outside the controller's range writes
    // nothing; dial, value button and group stay on the controller's value
    // and the user is told. One within the range is written and moves the
    // dial.
    void presetOutsideRange_data() { Presets::rows(); }
    void presetOutsideRange() { verifyPresetOutsideRange(); }

    // A swashplate type: the preset of (2, 6), then the nine ids it sets
    // read again, forced, in order.
    void swashPreset()
    {
        Rig &r = rig();
        r.page->update(QVariant(5));
        QVERIFY(r.settle());
        r.radio("rb_setupG_140deg")->click();
        QList<Request> reads;
        for (quint16 id : {1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183})
            reads << readOf(id);
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.requests(CommandReadValue), reads, 10000);
        // The payload 04 02 06 04 names the point (2, 6) and then type 4, the number behind the
        // 140 degree button. There are no parameter writes: the controller sets the geometry
        // itself, and the page learns it through the nine reads.
        QCOMPARE(r.menu('\x04'), (QList<Request>{{CommandMenu, QByteArray::fromHex("04020604")}}));
        QVERIFY(r.writes().isEmpty());
        // What the controller set for the type comes back into the step.
        const QMap<quint16, int> set = TarvoSimulator::swashplatePreset(4);
        // QMap::value() returns 0 for a missing key, so with an empty map the comparisons below
        // would be made against zeros and not against the preset.
        QVERIFY(!set.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_setupG_servoCH2_angle")->getValue(), set.value(1171),
                                  10000);
        QCOMPARE(r.button("ab_setupG_servoCH1_ratio")->getValue(), set.value(1180));
        QVERIFY(r.radio("rb_setupG_140deg")->isChecked());
    }

    // "Advanced view" asks the controller for its swashplate type again and
    // shows the servo geometry; off, the presets again. The answer checks
    // the type the controller holds.
    void advancedView()
    {
        Rig &r = rig();
        r.page->update(QVariant(5));
        // The change to step G may send requests of its own. They have to be out of the log before
        // the click, since the lists below are compared exactly.
        QVERIFY(settled(r));
        auto *check = r.widget<QCheckBox>("cb_advancedSwashSetup");
        auto *inner = r.widget<QStackedWidget>("stackedWidget_50");
        QVERIFY(check);
        QVERIFY(inner);
        QCOMPARE(inner->currentWidget()->objectName(), QStringLiteral("stackedWidget_50Page1"));

        // The controller is given a type before each click, 4 here and 2 further down, so the
        // radio button checked afterwards shows that the page took over the answer: 140 degrees
        // first, then 120.
        r.bench.device.setPreset(2, 6, 4);
        check->click();
        QVERIFY(check->isChecked());
        QCOMPARE(inner->currentIndex(), 1);
        QCOMPARE(inner->currentWidget()->objectName(), QStringLiteral("page"));
        // isVisible() is true only if the parents are visible too, so this confirms that the servo
        // geometry is really on show and not just selected in the inner stack.
        QVERIFY(r.widget<QWidget>("ab_setupG_servoCH7_angle")->isVisible());
        QVERIFY(barrier(r));
        QCOMPARE(log(r), (QList<Request>{presetOf(2, 6), readOf(BarrierId)}));
        QVERIFY(r.radio("rb_setupG_140deg")->isChecked());

        r.bench.device.clearRequests();
        r.bench.device.setPreset(2, 6, 2);
        check->click();
        QVERIFY(!check->isChecked());
        QCOMPARE(inner->currentIndex(), 0);
        QVERIFY(r.widget<QWidget>("tQSwashplat_setupG")->isVisible());
        QVERIFY(barrier(r));
        QCOMPARE(log(r), (QList<Request>{presetOf(2, 6), readOf(BarrierId)}));
        QVERIFY(r.radio("rb_setupG_120deg")->isChecked());
    }

    // Nothing but the check box turns step G's inner view: neither the
    // steps, nor init, nor what the controller reports, nor the page's own
    // writes. What each sends is read behind a barrier.
    void advancedViewOnlyByCheckBox_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<Request>>("sent");
        // Type 1, the 90 degree button, is sent as 04 02 06 01, followed by the nine reads that
        // swashPreset also expects.
        QList<Request> typeSet{{CommandMenu, QByteArray::fromHex("04020601")}};
        for (quint16 id : {1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183})
            typeSet << readOf(id);
        // The seven actions run once from the presets and once from the advanced view, which makes
        // fourteen rows. What is sent has to be the same in both views.
        for (bool advanced : {false, true}) {
            const char *view = advanced ? "advanced" : "presets";
            QTest::addRow("%s: to H and back", view)
                << advanced << "steps" << QList<Request>{enterOf(2, 7), exitRequest()};
            QTest::addRow("%s: to E & F and back", view)
                << advanced << "steps back" << QList<Request>{enterOf(2, 5), exitRequest()};
            QTest::addRow("%s: init", view) << advanced << "init" << QList<Request>{presetOf(2, 6)};
            QTest::addRow("%s: reports", view) << advanced << "reports" << QList<Request>();
            // Step G holds no setup point open, so hiding the page there has no menu to leave and
            // sends nothing, unlike step K in leavesTheMenu.
            QTest::addRow("%s: hidden and shown", view) << advanced << "hidden" << QList<Request>();
            QTest::addRow("%s: swashplate type", view) << advanced << "type" << typeSet;
            QTest::addRow("%s: mixing off and on", view)
                << advanced << "mixing"
                << Mixing::writesOf(Mixing::Off) + Mixing::writesOf(Mixing::On);
        }
    }
    void advancedViewOnlyByCheckBox()
    {
        QFETCH(bool, advanced);
        QFETCH(QString, action);
        QFETCH(QList<Request>, sent);
        Rig &r = rig();
        r.page->update(QVariant(5));
        auto *check = r.widget<QCheckBox>("cb_advancedSwashSetup");
        auto *inner = r.widget<QStackedWidget>("stackedWidget_50");
        QVERIFY(check);
        // The box is clicked only if it differs from the wanted state, since a click would turn it
        // the wrong way otherwise. The click itself asks for the preset, which is why the log is
        // cleared after it.
        if (check->isChecked() != advanced)
            check->click();
        QVERIFY(settled(r));
        const int shown = inner->currentIndex();
        QCOMPARE(shown, advanced ? 1 : 0);

        if (action == QLatin1String("steps")) {
            r.page->update(QVariant(6));
            r.page->update(QVariant(5));
        } else if (action == QLatin1String("steps back")) {
            r.page->update(QVariant(4));
            r.page->update(QVariant(5));
        } else if (action == QLatin1String("init")) {
            r.page->init();
        } else if (action == QLatin1String("reports")) {
            // These calls go straight to the page, past the controller, so the log may hold
            // nothing but the barrier's read. 1182 and 1183 are moved in both directions, so
            // neither change may turn the inner view.
            r.page->updatePreset({2, 6}, 1);
            r.page->valueChanged(1182, 0);
            r.page->valueChanged(1182, 1000);
            r.page->valueChanged(1183, 1000);
            r.page->valueChanged(1183, 0);
            r.page->definitionChanged(1170, 0, 359, 0);
        } else if (action == QLatin1String("hidden")) {
            r.page->hide();
            r.page->show();
        } else if (action == QLatin1String("type")) {
            r.radio("rb_setupG_90deg")->click();
        } else if (action == QLatin1String("mixing")) {
            // The two clicks follow each other without a wait. The whole set for Off still has to
            // arrive before the set for On, with nothing mixed in between.
            r.radio("rb_eCCPMOff")->click();
            r.radio("rb_eCCPMOn")->click();
        }
        QVERIFY(barrier(r));
        QCOMPARE(log(r), sent + QList<Request>{readOf(BarrierId)});
        QCOMPARE(inner->currentIndex(), shown);
        QCOMPARE(check->isChecked(), advanced);
        QCOMPARE(r.shownStep(), 5);
        // The box is switched off again, so the tests that follow find the presets view. That
        // click sends a request too, which settled() removes from the log.
        if (advanced) {
            check->click();
            QVERIFY(settled(r));
        }
    }

    // Orientation: plus and minus step from the shown entry and write only
    // 0 to 7; the page shows what the controller reports.
    void orientationSteps_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("written");
        // Plus and minus start from the entry shown, not from the number held, and wrap round: 7 +
        // 1 gives 0 and 0 - 1 gives 7. A held 15 is shown as 7, so plus writes 0 and not 16; a
        // held 8 is shown as 0, so minus writes 7.
        QTest::newRow("7 plus") << 7 << "pb_setupA_plus" << 0;
        QTest::newRow("0 minus") << 0 << "pb_setupA_minus" << 7;
        QTest::newRow("15 plus") << 15 << "pb_setupA_plus" << 0;
        QTest::newRow("8 minus") << 8 << "pb_setupA_minus" << 7;
        QTest::newRow("2 plus") << 2 << "pb_setupA_plus" << 3;
    }
    void orientationSteps()
    {
        QFETCH(int, held);
        QFETCH(QString, button);
        QFETCH(int, written);
        Rig &r = rig();
        r.page->update(QVariant(0));
        QVERIFY(r.report(1000, held));
        QCOMPARE(r.label("lbl_setupA_deviceOrientation_text")->text(),
                 Orientation[((held % 8) + 8) % 8]);
        QVERIFY(r.settle());
        r.widget<QPushButton>(qPrintable(button))->click();
        // The list has to match as a whole, so a second write from the same click fails the row.
        // The text is checked after it for the entry just written.
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1000, written)}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.label("lbl_setupA_deviceOrientation_text")->text(),
                                  Orientation[written], 10000);
    }

    // Odd input from the controller: shown as it holds, nothing written.
    void badInput()
    {
        Rig &r = rig();
        r.page->update(QVariant(5));
        QVERIFY(r.settle());
        // The records run from empty through ones cut off before their values to 300 equal bytes.
        // None may lead to a write or a menu request, which is checked at the end for the whole
        // test.
        for (const QByteArray &record :
             {QByteArray(), QByteArray::fromHex("21"), QByteArray::fromHex("2102"),
              QByteArray::fromHex("210205"), QByteArray::fromHex("210209fe"),
              QByteArray::fromHex("21020a0006"), QByteArray::fromHex("21020c000640"),
              QByteArray(300, '\x21'), QByteArray(300, '\xff')})
            r.page->updateMenuStatus(record);
        // The values cover the ends of the 16 bit and the int range, plus -9, whose remainder by 8
        // is negative. They go to the page directly, so the controller keeps its own values.
        for (int value : {INT_MIN, -32768, -9, 32767, INT_MAX}) {
            for (quint16 id : {1000, 1182, 1310, 1313, 1201, 1183})
                r.page->valueChanged(id, value);
        }
        // The minimum 2000 lies above the maximum 700 here. The presets that follow name a
        // different menu type and then a type number, 9, for the right point.
        r.page->definitionChanged(1302, 2000, 700, 1000);
        r.page->updatePreset({3, 6}, 4);
        r.page->updatePreset({2, 6}, 9);
        const int shown = r.shownStep();
        // The steps run from 0 to 11, so -1 and 12 lie just outside on either side and the page
        // has to stay where it is.
        r.page->update(QVariant(-1));
        r.page->update(QVariant(12));
        QCOMPARE(r.shownStep(), shown);
        for (QButtonGroup *group : r.page->findChildren<QButtonGroup *>()) {
            const QString name = group->objectName();
            // The buttons of group J send stick requests, as throwStep shows, and those would
            // break the check for empty menu requests below.
            if (name == QLatin1String("btnGrpSetupzr5410OverviewJ"))
                continue;
            // A button added without an id gets a negative one from QButtonGroup, so the click
            // reports an id that belongs to no choice of the page. Writing it as a value would
            // show up in writes().
            QRadioButton stray;
            group->addButton(&stray);
            stray.click();
            group->removeButton(&stray);
        }
        QVERIFY(barrier(r));
        QVERIFY(r.writes().isEmpty());
        QVERIFY(r.menuRequests().isEmpty());
        // The page still holds the odd values from above. Reporting what the controller has for
        // these ids brings the two into line before the next test uses the page.
        for (quint16 id : {1000, 1182, 1310, 1313, 1201, 1183})
            QVERIFY(r.report(id, r.bench.device.parameter(id).value));
    }

    // Hidden inside a setup point, the page leaves the menu once; the exit
    // button hands the controller to the overview.
    void leavesTheMenu()
    {
        Rig &r = rig();
        r.page->update(QVariant(9));
        // The page has to be inside the point before it is hidden; otherwise there would be no
        // menu to leave and the exit expected below would have no cause.
        QVERIFY(r.at(2, 10));
        QVERIFY(r.settle());
        r.page->hide();
        r.page->hide();
        QVERIFY(r.flush());
        QCOMPARE(r.menuRequests(), QList<Request>{exitRequest()});
        r.page->show();
        r.page->update(QVariant(11));
        QVERIFY(r.at(2, 12));
        QVERIFY(r.settle());
        QSignalSpy back(r.page.data(), &VelkorView::backToOverview);
        // After this button the menu belongs to the overview. The hide() that follows must
        // therefore send no exit, although the page was inside point 12, because that request
        // could end what the overview has begun.
        r.widget<QPushButton>("btnExitWizard")->click();
        QCOMPARE(back.count(), 1);
        r.page->hide();
        QVERIFY(r.flush());
        QVERIFY(r.menuRequests().isEmpty());
        // The page is shown again so that the rig is left in the state the test found it in.
        r.page->show();
    }

    // This has to stay behind the last test that calls rig(); the demo test below builds its own
    // device.
    void closeRig() { dropRig(); }

    // The demo device: plus shows orientation 1 at once.
    void demoStepA_data()
    {
        demoStepAColumns();
        QTest::newRow("up") << QStringList{"pb_setupA_plus"} << QStringList{Orientation[1]};
    }
    void demoStepA()
    {
        // The device receives pointers to the plugin and the port, so it is declared last: locals
        // are destroyed in reverse order, and both outlive it. The port has no parent because it
        // lives on the stack.
        ZR5410Plugin plugin;
        TQDummyPort port(nullptr);
        ZR5410FblV50App device(&plugin, VelkorDevice::demoName(), &port, 0, false, false, QIcon());
        verifyDemoStepA(&device);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it, as
// the line below does. Without that include the slots would have no meta-object and the program
// would not link.
VELKOR_TEST_MAIN(TestZR5410FblV50Wizard)
#include "tst_zr5410fblv50wizard.moc"
