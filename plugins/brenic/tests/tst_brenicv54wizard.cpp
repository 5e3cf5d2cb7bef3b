#include "brenictestbench.h"
#include "tarvowizardtest.h"

#include <Brenic/brenicplugin.h>
#include <Brenic/brenicv50app.h>
#include <Brenic/brenicv54wizard.h>

#include <Tarvo/tarvoprotocol.h>

#include <TQCom/tqdummyport.h>
#include <TQWidgets/tqswashplate_v2.h>

#include <velkortest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QDial>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>

#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using Request = TarvoSimulator::Request;
using Wizard = Brenicv54Wizard;

// A wizard without a device, its form built as on its first show.
struct Formed : Brenicv54Wizard
{
    Formed()
        : Brenicv54Wizard(nullptr)
    {
        resize(380, 543);
        show();
    }
};

// A Brenic controller with the wizard's parameters and its wizard, in step
// A's point of its setup menu. Whether the overview relays the controller's
// menu records to the wizard is each test's to say (overviewActive()): the
// overview hands them on only while its window is not the active one.
struct Rig : WizardRig<Wizard, BrenicTestBench>
{
    explicit Rig(quint16 features)
        : WizardRig<Wizard, BrenicTestBench>(features)
    {
        if (page) {
            page->resize(380, 543);
            at(2, 0);
        }
    }
    ~Rig()
    {
        if (app && app->overview())
            app->overview()->hide();
    }
    bool overviewActive(bool active)
    {
        QWidget *overview = app->overview();
        if (!active) {
            overview->hide();
            return !overview->isVisible();
        }
        overview->show();
        QApplication::setActiveWindow(overview);
        return waitUntil([&] { return overview->isActiveWindow(); });
    }
    QPair<int, int> point() const { return page->menuPoint(); }
};

} // namespace

class TestBrenicv54Wizard : public TarvoWizardTestFor<Formed, Rig>
{
    Q_OBJECT
public:
    TestBrenicv54Wizard()
        : TarvoWizardTestFor({"", "Brenicv50App", 0, "btnGrpSetupBrenicOverview"})
    {
    }

private slots:
    // The form on its own ------------------------------------------------------

    void formAsBuilt()
    {
        Formed w;
        QVERIFY(w.hasForm());
        auto *pages = w.findChild<QStackedWidget *>("stackedWidget");
        QCOMPARE(pages->count(), 12);
        QCOMPARE(pages->currentIndex(), 4);
        QCOMPARE(w.size(), QSize(380, 543));
        QCOMPARE(w.findChild<QStackedWidget *>("stack_content_setupEF")->currentIndex(), 1);
        // The thirteen groups, by the family's names.
        for (const char *group :
             {"btnGrpSetupBrenicOverviewB", "btnGrpSetupBrenicOverviewC",
              "btnGrpSetupBrenicOverviewD", "btnGrpSetupBrenicOverviewEF",
              "btnGrpSetupBrenicOverviewG", "btnGrpSetupBrenicOverviewH_ch1",
              "btnGrpSetupBrenicOverviewH_ch2", "btnGrpSetupBrenicOverviewH_ch3",
              "btnGrpSetupBrenicOverviewH_ch7", "btnGrpSetupBrenicOverviewI_aileron",
              "btnGrpSetupBrenicOverviewI_elevator", "btnGrpSetupBrenicOverviewK",
              "btnGrpSetupBrenicOverviewL"})
            QVERIFY2(w.findChild<QButtonGroup *>(group), group);
        // The square generation's fastest swashplate preset is 300 Hz.
        auto *fast = w.findChild<QRadioButton *>("rb_setupB_333Hz");
        QCOMPARE(fast->property("value").toInt(), 300);
        QCOMPARE(fast->text(), QStringLiteral("300 Hz (top end servo)"));
        QCOMPARE(w.findChild<QRadioButton *>("rb_setupD_333Hz")->property("value").toInt(), 333);
        QCOMPARE(w.findChild<QLabel *>("lbl_setupEF_servo_center")->text(),
                 QStringLiteral("Center position"));
        QVERIFY(!w.findChild<QRadioButton *>("rb_setupD_560Hz")->isEnabled());
        QVERIFY(w.findChild<QRadioButton *>("rb_setupK_measure")->isEnabled());
        QVERIFY(!w.findChild<QRadioButton *>("rb_setupK_neutral")->isEnabled());
        QVERIFY(w.findChild<QRadioButton *>("rb_setupK_neutral")->property("value").isNull());
        QCOMPARE(w.findChild<QLabel *>("lbl_setupBrenicOverviewB_default")->text(),
                 QStringLiteral("Default: 50 Hz"));
        // Orientation 0 and the pictures under the family's prefix.
        QCOMPARE(w.findChild<QLabel *>("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>horizontal<br />(socket front)</html>"));
        QCOMPARE(w.findChild<QLabel *>("lbl_setupA_deviceOrientation_pic")->pixmap(Qt::ReturnByValue).width(), 250);
        for (const char *name : {"hor_front", "vert_front", "hor_inv_front", "vert_inv_front",
                                 "hor_rear", "vert_rear", "hor_inv_rear", "vert_inv_rear"})
            QVERIFY2(!QPixmap(QStringLiteral(":/Brenic/Resources/png/large/%1.png")
                                  .arg(QLatin1String(name)))
                          .isNull(),
                     name);
        QVERIFY(!QPixmap(QStringLiteral(":/Brenic/Resources/png/small/Gear.png")).isNull());
        QVERIFY(!w.findChild<QPushButton *>("stkbtn_setup_B")->icon().isNull());
        QVERIFY(!w.findChild<QLabel *>("label_help_setupA")->pixmap(Qt::ReturnByValue).isNull());
        // The step list and the help stacks.
        QCOMPARE(w.menuLayers->rowCount(), 12);
        QCOMPARE(w.menuLayers->index(2, 0).data().toString(),
                 QStringLiteral("Rudder servo center pulse width"));
        QCOMPARE(w.helpStack[4], w.helpStack[5]);
        QCOMPARE(w.helpStack[12], w.findChild<QStackedWidget *>("stack_content_setupM"));
        // Help texts: the Brenic manual, the servo list on B and D.
        const QString manual = QStringLiteral("/index.php/Manuals:BrenicFblV52:Setupmenu_%1/en?setlang=en");
        const struct
        {
            const char *label;
            const char *letter;
        } helps[] = {{"lbl_infotext_setupA", "A"}, {"lbl_infotext_setupB", "B"},
                     {"lbl_infotext_setupEF", "E"}, {"lbl_infotext_setupG", "G"},
                     {"lbl_infotext_setupM", "M"}};
        for (const auto &help : helps) {
            const QString text = w.findChild<QLabel *>(help.label)->text();
            QVERIFY2(text.contains(manual.arg(QLatin1String(help.letter))), help.label);
            QVERIFY2(!text.contains(QLatin1String("Tarvo")) && !text.contains(QLatin1String("TARVO")),
                     help.label);
        }
        QVERIFY(w.findChild<QLabel *>("lbl_infotext_setupA")->text().contains("PELLAR VANTRO"));
        for (const char *label : {"lbl_infotext_setupB", "lbl_infotext_setupD"})
            QVERIFY2(w.findChild<QLabel *>(label)->text().contains(
                         "/index.php/The_TORQEN_servo_list/en?setlang=en"),
                     label);
    }

    // The device's records as the wizard reads them: a table of records.
    void hints_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QStringList>("styles");
        QTest::addColumn<QStringList>("texts");
        const QStringList ef{"frm_setupEF_right", "frm_setupEF_left"};
        const QStringList cyc{"frm_setupI_right", "frm_setupI_left", "frm_setupI_forwards",
                              "frm_setupI_backwards"};
        const QStringList col{"frm_setupL_positive", "frm_setupL_negative"};
        QTest::newRow("rudder 1598") << QByteArray::fromHex("21020500063e") << ef
                                     << QStringList{Blue, White} << QStringList{"OK", "left"};
        QTest::newRow("rudder 1597") << QByteArray::fromHex("21020500063d") << ef
                                     << QStringList{Cyan, White} << QStringList{"Increase!", "left"};
        QTest::newRow("rudder 101") << QByteArray::fromHex("210205000065") << ef
                                    << QStringList{Cyan, White} << QStringList{"Increase!", "left"};
        QTest::newRow("rudder 100") << QByteArray::fromHex("210205000064") << ef
                                    << QStringList{White, White} << QStringList{"right", "left"};
        QTest::newRow("rudder -100") << QByteArray::fromHex("210205ffff9c") << ef
                                     << QStringList{White, White} << QStringList{"right", "left"};
        QTest::newRow("rudder -101") << QByteArray::fromHex("210205ffff9b") << ef
                                     << QStringList{White, Cyan} << QStringList{"right", "Increase!"};
        QTest::newRow("rudder -1597") << QByteArray::fromHex("210205fff9c3") << ef
                                      << QStringList{White, Cyan} << QStringList{"right", "Increase!"};
        QTest::newRow("rudder -1598") << QByteArray::fromHex("210205fff9c2") << ef
                                      << QStringList{White, Red} << QStringList{"right", "OK"};
        QTest::newRow("cyclic 1600/-1600")
            << QByteArray::fromHex("210208000640f9c0") << cyc << QStringList{Blue, White, White, Red}
            << QStringList{"OK", "left", "forwards", "OK"};
        QTest::newRow("collective -1598") << QByteArray::fromHex("21020b00f9c2") << col
                                          << QStringList{White, Red} << QStringList{"positive", "OK"};
        // Too short for the point's sticks, or another point or menu:
        // nothing changes.
        QTest::newRow("rudder five bytes") << QByteArray::fromHex("2102050006") << ef
                                           << QStringList{White, White} << QStringList{"right", "left"};
        QTest::newRow("cyclic seven bytes")
            << QByteArray::fromHex("2102080006400f") << cyc << QStringList{White, White, White, White}
            << QStringList{"right", "left", "forwards", "backwards"};
        QTest::newRow("collective five bytes") << QByteArray::fromHex("21020b0006") << col
                                               << QStringList{White, White}
                                               << QStringList{"positive", "negative"};
        QTest::newRow("menu type 1") << QByteArray::fromHex("2101050006400000") << ef
                                     << QStringList{White, White} << QStringList{"right", "left"};
        QTest::newRow("point 6") << QByteArray::fromHex("2102060006400000") << ef
                                 << QStringList{White, White} << QStringList{"right", "left"};
        QTest::newRow("two bytes") << QByteArray::fromHex("2102") << ef << QStringList{White, White}
                                   << QStringList{"right", "left"};
    }
    void hints()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, frames);
        QFETCH(QStringList, styles);
        QFETCH(QStringList, texts);
        Formed w;
        w.updateMenuStatus(record);
        for (int i = 0; i < frames.size(); ++i) {
            auto *frame = w.findChild<QFrame *>(frames.at(i));
            QVERIFY(frame);
            QCOMPARE(frame->styleSheet().remove(QLatin1Char(';')), styles.at(i));
            QCOMPARE(frame->findChild<QLabel *>()->text(), texts.at(i));
        }
    }

    void throwStepRecords_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("measure");
        QTest::newRow("three bytes") << QByteArray::fromHex("21020a") << true;
        QTest::newRow("four bytes") << QByteArray::fromHex("21020a00") << false;
    }
    void throwStepRecords()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, measure);
        Formed w;
        w.updateMenuStatus(QByteArray::fromHex("21020a00"));
        w.updateMenuStatus(record);
        QCOMPARE(w.findChild<QRadioButton *>("rb_setupK_measure")->isEnabled(), measure);
        QCOMPARE(w.findChild<QRadioButton *>("rb_setupK_neutral")->isEnabled(), !measure);
    }

    // Against the simulated controller ----------------------------------------

    void openRig()
    {
        useRig(std::make_unique<Rig>(FeatureGovernor | FeatureRescueBanks | FeatureTelemetry));
    }

    void shownFromController()
    {
        Rig &r = rig();
        QCOMPARE(r.label("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>inverted<br />(socket front)</html>"));
        QVERIFY(r.widget<QRadioButton>("rb_setupB_120Hz")->isChecked());
        QCOMPARE(r.widget<QDial>("dial_setupB_value")->value(), 120);
        QCOMPARE(r.widget<QDial>("dial_setupD_value")->value(), 200);
        QCOMPARE(r.label("lbl_setupBrenicOverviewC_default")->text(),
                 QStringLiteral("Default: 1520 <html>&mu;</html>s"));
        QVERIFY(r.widget<QRadioButton>("rb_setupH_ch2_reversed")->isChecked());
        QCOMPARE(r.button("ab_setupJ_roll")->getValue(), -4);
        QCOMPARE(r.button("ab_setupEF_servo_right")->getValue(), 110);
        QCOMPARE(r.button("ab_setupEF_servo_left")->getValue(), 120);
        // No tail motor: the servo texts, motor rows greyed.
        QCOMPARE(r.label("lbl_setupEF_servo_throw")->text(), QStringLiteral("Servo throw"));
        QCOMPARE(r.label("lbl_setupEF_servo_center")->text(), QStringLiteral("Center position"));
        QVERIFY(!r.button("ab_setupEF_motor_off")->isEnabled());
        QVERIFY(!r.button("ab_setupEF_left_boost")->isEnabled());
        QVERIFY(!r.widget<QWidget>("frame_25")->isEnabled());
        QVERIFY(!r.sent({CommandMenu, QByteArray::fromHex("030206")}).isEmpty());
        QVERIFY(r.writes().isEmpty());
    }

    // The menu-state table: every step enters its point once, step C too;
    // the same step again sends nothing; step A only from another point.
    void menuStates()
    {
        Rig &r = rig();
        r.bench.device.clearRequests();
        for (int step = 1; step < 12; ++step) {
            r.page->update(QVariant(step));
            r.page->update(QVariant(step));
        }
        r.page->update(QVariant(0));
        r.page->update(QVariant(0));
        QList<Request> expected;
        for (int point : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 0})
            expected << enterOf(2, point);
        QTRY_COMPARE_WITH_TIMEOUT(r.menu('\0'), expected, 10000);
        QCOMPARE(r.point(), qMakePair(2, 0));
        QVERIFY(r.widget<QRadioButton>("rb_setupK_neutral")->isChecked());
        QVERIFY(r.sent(stickOf(3, 0)).isEmpty());

        // Step J's swash trim page is worked in the parameter menu; step A
        // shown from there sends nothing.
        r.page->update(QVariant(8));
        QVERIFY(r.at(2, 9));
        r.bench.device.clearRequests();
        auto *gear = r.widget<QPushButton>("stkbtn_setup_J");
        gear->click();
        gear->click();
        gear->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.menu('\0'),
                                  (QList<Request>{enterOf(3, 0), enterOf(2, 9), enterOf(3, 0)}),
                                  10000);
        r.page->update(QVariant(0));
        QCOMPARE(r.point(), qMakePair(3, 0));
        // init turns the inner stacks back without a menu command.
        QMetaObject::invokeMethod(r.page.data(), "resetStacks");
        QCOMPARE(r.widget<QStackedWidget>("stk_parameter_J")->currentIndex(), 0);
        QVERIFY(r.flush());
        QCOMPARE(r.menu('\0').size(), 3);

        // init in the parameter menu: preset request, then any step enters.
        r.bench.device.clearRequests();
        r.page->init();
        QCOMPARE(r.point(), qMakePair(2, 13));
        r.page->update(QVariant(0));
        QTRY_COMPARE_WITH_TIMEOUT(r.menu('\0'), QList<Request>{enterOf(2, 0)}, 10000);

        // Navigation: no step beyond the ends, an index beyond is ignored.
        QSignalSpy layers(r.page.data(), &VelkorView::menuLayerUpdated);
        QSignalSpy next(r.page.data(), &VelkorView::nextButtonVisible);
        r.page->previousStep();
        r.page->update(QVariant(12));
        QCOMPARE(layers.count(), 0);
        QCOMPARE(next.count(), 0);
        r.page->nextStep();
        QCOMPARE(layers.takeFirst().at(0).toInt(), 1);

        // An index outside the steps leaves the menu.
        r.bench.device.clearRequests();
        QMetaObject::invokeMethod(r.page.data(), "on_stackedWidget_currentChanged", Q_ARG(int, 12));
        QTRY_COMPARE_WITH_TIMEOUT(r.sent(exitRequest()).size(), 1, 10000);
        QCOMPARE(r.point().first, 0);

        // The exit button: point 13, one backToOverview, no command.
        r.page->update(QVariant(11));
        QVERIFY(r.at(2, 12));
        QSignalSpy back(r.page.data(), &VelkorView::backToOverview);
        r.bench.device.clearRequests();
        r.widget<QPushButton>("btnExitWizard")->click();
        QCOMPARE(back.count(), 1);
        QCOMPARE(r.point(), qMakePair(2, 13));
        QVERIFY(r.flush());
        QVERIFY(r.menuRequests().isEmpty());
        r.page->update(QVariant(0));
        QTRY_COMPARE_WITH_TIMEOUT(r.menu('\0'), QList<Request>{enterOf(2, 0)}, 10000);
    }

    // The controller's records through the overview's relay: shown while
    // the overview's window is not the active one, not passed on while it is.
    void relayedSticks()
    {
        Rig &r = rig();
        QVERIFY(r.overviewActive(false));
        r.bench.device.setSticks(5, {1600});
        r.page->update(QVariant(4));
        QTRY_COMPARE_WITH_TIMEOUT(r.label("lbl_moveRudderToRight")->text(), QStringLiteral("OK"),
                                  10000);
        QCOMPARE(r.frame("frm_setupEF_right")->styleSheet().remove(';'), Blue);
        QCOMPARE(r.widget<QSlider>("sldr_rudder")->value(), 1600);
        r.bench.device.setSticks(11, {-1600});
        r.page->update(QVariant(10));
        QTRY_COMPARE_WITH_TIMEOUT(r.label("label_41")->text(), QStringLiteral("OK"), 10000);
        QCOMPARE(r.widget<QSlider>("sldr_collective")->value(), -1600);
        // Point 10: a three-byte record offers "measure", a longer "neutral".
        r.bench.device.setMenuPointRecord(2, 10, QByteArray());
        r.page->update(QVariant(9));
        QTRY_VERIFY_WITH_TIMEOUT(r.radio("rb_setupK_measure")->isEnabled(), 10000);
        QVERIFY(!r.radio("rb_setupK_neutral")->isEnabled());
        r.bench.device.setMenuPointRecord(2, 10, QByteArray(1, '\0'));
        QTRY_VERIFY_WITH_TIMEOUT(r.radio("rb_setupK_neutral")->isEnabled(), 10000);
        QVERIFY(!r.radio("rb_setupK_measure")->isEnabled());

        // The overview's window active: no record reaches the wizard. The
        // point's own records carry no sticks until the overview is active;
        // then two records with both sticks at their ends are reported.
        r.bench.device.clearMenuPointRecord(2, 8);
        r.page->update(QVariant(7));
        QVERIFY(r.overviewActive(true));
        const QByteArray sticks = QByteArray::fromHex("210208000640F9C0");
        QSignalSpy records(r.app.data(), &TarvoFblv50App::menuStatusUpdated);
        r.bench.device.queueStatusRecords({sticks, sticks});
        // The overview hears each record as the device reports it and would
        // relay it at once: both reported, none reached the wizard.
        QTRY_COMPARE_WITH_TIMEOUT(records.count(QList<QVariant>{sticks}), 2, 10000);
        QCOMPARE(r.label("lbl_moveRollToRight")->text(), QStringLiteral("right"));
        r.bench.device.setSticks(8, {1600, -1600});
        QVERIFY(r.overviewActive(false));
        r.page->show();
        r.page->setFocus();
        r.page->init();
        r.page->update(QVariant(7));
        QTRY_COMPARE_WITH_TIMEOUT(r.label("lbl_moveRollToRight")->text(), QStringLiteral("OK"),
                                  10000);
        QCOMPARE(r.label("lbl_movePitchToLeft")->text(), QStringLiteral("OK"));
        QCOMPARE(r.widget<QSlider>("sldr_elevator")->value(), -1600);
        r.page->update(QVariant(0));
    }

    // 760 opens 560 Hz; 1520 with 1200 = 560 writes 50 once; 400 stays.
    void rudderRateRule()
    {
        Rig &r = rig();
        QVERIFY(r.report(1201, 760));
        QVERIFY(r.radio("rb_setupD_560Hz")->isEnabled());
        QCOMPARE(r.widget<QDial>("dial_setupD_value")->maximum(), 560);
        QCOMPARE(r.widget<QDial>("dial_setupD_value")->notchTarget(), 51.0);
        QVERIFY(r.report(1200, 560));
        QVERIFY(r.flush());
        QVERIFY(r.writes().isEmpty());
        r.bench.device.clearRequests();
        QVERIFY(r.report(1201, 1520));
        QVERIFY(!r.radio("rb_setupD_560Hz")->isEnabled());
        QCOMPARE(r.widget<QDial>("dial_setupD_value")->maximum(), 400);
        QCOMPARE(r.widget<QDial>("dial_setupD_value")->notchTarget(), 28.0);
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(1200).value, 50, 10000);
        QVERIFY(r.report(1201, 1520));
        QVERIFY(r.flush());
        QCOMPARE(r.sent(writeOf(1200, 50)).size(), 1);
        QVERIFY(r.report(1200, 400));
        r.bench.device.clearRequests();
        QVERIFY(r.report(1201, 960));
        QVERIFY(r.flush());
        QVERIFY(r.writes().isEmpty());
        QCOMPARE(r.widget<QDial>("dial_setupD_value")->value(), 400);
        QVERIFY(r.report(1201, 1520));
    }

    void swashplatePreset()
    {
        Rig &r = rig();
        r.page->update(QVariant(5));
        r.bench.device.clearRequests();
        r.radio("rb_setupG_140deg")->click();
        QList<Request> expected{{CommandMenu, QByteArray::fromHex("04020604")}};
        for (quint16 id : {1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183})
            expected << readOf(id);
        const auto made = [&r] {
            QList<Request> found;
            for (const Request &request : r.bench.device.requests())
                if (request.command == CommandReadValue
                    || (request.command == CommandMenu && request.payload.startsWith('\x04')))
                    found << request;
            return found;
        };
        QTRY_COMPARE_WITH_TIMEOUT(made(), expected, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_setupG_servoCH2_angle")->getValue(), 140, 10000);
        QCOMPARE(r.button("ab_setupG_servoCH3_angle")->getValue(), 220);
        r.radio("rb_setupG_90deg")->click();
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QWidget>("frame_25")->isEnabled(), 10000);
        QCOMPARE(r.widget<TQSwashplateV2>("tQSwashplat_setupG")->type(), TQSwashplateV2::FourPoint);
        // The preset the device reports is shown; one no button carries
        // leaves the group empty; another point changes nothing.
        r.page->updatePreset({2, 6}, 2);
        QVERIFY(r.radio("rb_setupG_120deg")->isChecked());
        r.page->updatePreset({2, 5}, 1);
        QVERIFY(r.radio("rb_setupG_120deg")->isChecked());
        r.page->updatePreset({2, 6}, 3);
        QVERIFY(!r.widget<QButtonGroup>("btnGrpSetupBrenicOverviewG")->checkedButton());
        r.radio("rb_setupG_120deg")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!r.widget<QWidget>("frame_25")->isEnabled(), 10000);
    }

    void throwStick()
    {
        Rig &r = rig();
        r.page->update(QVariant(9));
        QVERIFY(r.at(2, 10));
        r.bench.device.setMenuPointRecord(2, 10, QByteArray());
        QTRY_VERIFY_WITH_TIMEOUT(r.radio("rb_setupK_measure")->isEnabled(), 10000);
        r.bench.device.clearRequests();
        r.radio("rb_setupK_measure")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.menu('\x02'), (QList<Request>{stickOf(3, 0), stickOf(3, 1600)}),
                                  10000);
    }

    // The tail throw buttons write the limit the direction gives them, and
    // carry that limit's range (1205 from 0 to 200, 1206 from 0 to 150).
    void tailThrowByDirection()
    {
        Rig &r = rig();
        r.bench.device.setParameter(1206, {0, 150, 100, 120});
        r.app->requestDefinition(1206);
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_setupEF_servo_left")->property("value_max").toInt(), 150, 10000);
        QCOMPARE(r.button("ab_setupEF_servo_right")->property("value_max").toInt(), 200);
        r.page->update(QVariant(4));
        r.bench.device.clearRequests();
        step(r.button("ab_setupEF_servo_left"));
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1206, 121)}, 10000);
        r.radio("rbSetupTailSensorRev")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.held(1313), -1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_setupEF_servo_left")->getValue(), 110, 10000);
        QCOMPARE(r.button("ab_setupEF_servo_right")->getValue(), 121);
        // The ranges changed sides with the values.
        QCOMPARE(r.button("ab_setupEF_servo_left")->property("value_max").toInt(), 200);
        QCOMPARE(r.button("ab_setupEF_servo_right")->property("value_max").toInt(), 150);
        r.bench.device.clearRequests();
        step(r.button("ab_setupEF_servo_left"));
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1205, 111)}, 10000);
        // Direction 0: neither button writes, the group shows none.
        QVERIFY(r.report(1313, 0));
        QVERIFY(!r.widget<QButtonGroup>("btnGrpSetupBrenicOverviewEF")->checkedButton());
        r.bench.device.clearRequests();
        step(r.button("ab_setupEF_servo_left"));
        step(r.button("ab_setupEF_servo_right"));
        QVERIFY(r.flush());
        QVERIFY(r.writes().isEmpty());
        QVERIFY(r.report(1313, 1));
        QCOMPARE(r.button("ab_setupEF_servo_left")->property("value_max").toInt(), 150);
        QCOMPARE(r.button("ab_setupEF_servo_left")->getValue(), 121);
    }

    // The pitch limits change places only when the direction does.
    void pitchDirection()
    {
        Rig &r = rig();
        r.page->update(QVariant(10));
        r.bench.device.clearRequests();
        r.radio("rb_setupL_pitchInverted")->click();
        QTRY_COMPARE_WITH_TIMEOUT(
            r.writes(),
            (QList<Request>{writeOf(1310, -1), writeOf(10800, 110), writeOf(10801, 90)}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_setupL_pitch_negativ")->getValue(), 110, 10000);
        r.bench.device.clearRequests();
        r.radio("rb_setupL_pitchInverted")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1310, -1)}, 10000);
        QVERIFY(r.flush());
        QCOMPARE(r.writes().size(), 1);
    }

    // Held "+" of a value button: burst writes while held, one plain write
    // with the final value at the release; the device stores the bursts.
    void heldValueButton()
    {
        Rig &r = rig();
        r.page->update(QVariant(8));
        TQAppButton *trim = r.button("ab_setupJ_ch1");
        const int start = trim->getValue();
        r.bench.device.clearRequests();
        QPushButton *plus = trim->findChild<QPushButton *>(QStringLiteral("pb_plus"));
        QTest::mousePress(plus, Qt::LeftButton);
        QVERIFY(waitUntil([&] { return r.writes().size() >= 2; }, 15000));
        QVERIFY(r.bench.device.parameter(1120).value > start);
        QTest::mouseRelease(plus, Qt::LeftButton);
        const int final = trim->getValue();
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(1120).value, final, 10000);
        QVERIFY(r.flush());
        QCOMPARE(r.writes().last(), writeOf(1120, final));
        QVERIFY(r.writes().size() >= 3);
    }

    void orientation()
    {
        Rig &r = rig();
        r.page->update(QVariant(0));
        QVERIFY(r.report(1000, 7));
        r.bench.device.clearRequests();
        r.widget<QPushButton>("pb_setupA_plus")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1000, 0)}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.label("lbl_setupA_deviceOrientation_text")->text(),
                                  QStringLiteral("<html>horizontal<br />(socket front)</html>"),
                                  10000);
        r.bench.device.clearRequests();
        r.widget<QPushButton>("pb_setupA_minus")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1000, 7)}, 10000);
        // 9 shows orientation 1; -1 shows 7 and steps within 0 to 7.
        r.page->valueChanged(1000, 9);
        QCOMPARE(r.label("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>vertical,btn. up<br />(socket front)</html>"));
        // A controller whose definition lets the orientation go negative.
        r.bench.device.setParameter(1000, {-8, 7, 0, -1});
        r.app->requestDefinition(1000);
        QTRY_COMPARE_WITH_TIMEOUT(r.held(1000), -1, 10000);
        QCOMPARE(r.label("lbl_setupA_deviceOrientation_text")->text(),
                 QStringLiteral("<html>vertical,btn. down<br />(socket rear)</html>"));
        r.bench.device.clearRequests();
        r.widget<QPushButton>("pb_setupA_plus")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1000, 0)}, 10000);
    }

    // A change of the pitch direction exchanges the limits the controller
    // holds, only once it took the direction, and within their ranges; a
    // refusal of any of the three writes puts back what was changed and
    // is named to the user.
    void pitchExchange_data() { PitchDirection::rows(); }
    void pitchExchange() { verifyPitchExchange(); }

    // A preset of steps B to D outside the controller's range writes
    // nothing; dial, value button and group stay on the controller's value
    // and the user is told. One within the range is written and moves the
    // dial.
    void presetOutsideRange_data() { Presets::rows(); }
    void presetOutsideRange() { verifyPresetOutsideRange(); }

    // A write the controller refuses reaches the user: the page shows what
    // the controller holds, not what was clicked, and says so once.
    void refusedWrite_data()
    {
        refusedWriteColumns();
        QTest::newRow("D") << 3 << 1200 << "rb_setupD_165Hz" << "rb_setupD_120Hz"
                           << "dial_setupD_value" << "ab_setupD";
    }
    void refusedWrite() { verifyRefusedWrite(); }

    // Hidden or without the focus flag in a setup point: one exit request.
    // The device's own initialisation (a reset elsewhere) enters no point.
    void leavingAndInitOffScreen()
    {
        Rig &r = rig();
        r.page->update(QVariant(6));
        QVERIFY(r.at(2, 7));
        r.bench.device.clearRequests();
        r.page->hide();
        r.page->hide();
        QTRY_COMPARE_WITH_TIMEOUT(r.sent(exitRequest()).size(), 1, 10000);

        r.page->show();
        r.page->init();
        r.page->update(QVariant(6));
        QVERIFY(r.at(2, 7));
        r.bench.device.clearRequests();
        r.page->removeFocus();
        QTRY_COMPARE_WITH_TIMEOUT(r.sent(exitRequest()).size(), 1, 10000);

        r.page->hide();
        r.bench.device.clearRequests();
        r.page->init();
        QTRY_COMPARE_WITH_TIMEOUT(r.menuRequests().isEmpty(), false, 10000);
        QVERIFY(r.flush());
        for (const Request &request : r.menuRequests())
            QVERIFY2(!request.payload.startsWith('\0'), request.payload.toHex().constData());
        r.page->setFocus();
        r.page->show();
        r.page->init();
        r.page->update(QVariant(0));
    }

    // Odd input: shown as far as it goes, nothing written, still usable.
    void badInput()
    {
        Rig &r = rig();
        QVERIFY(r.flush());
        r.bench.device.clearRequests();
        for (const QByteArray &record :
             {QByteArray(), QByteArray::fromHex("21"), QByteArray::fromHex("2102"),
              QByteArray::fromHex("210205"), QByteArray::fromHex("21020b0006"),
              QByteArray::fromHex("210208000640"), QByteArray(300, '\x21'),
              QByteArray(300, '\xff')})
            r.page->updateMenuStatus(record);
        for (int value : {INT_MIN, -32768, -9, 32767, INT_MAX}) {
            for (quint16 id : {1000, 1100, 1310, 1313, 1160, 1173, 1183, 1205, 10800})
                r.page->valueChanged(id, value);
        }
        r.page->definitionChanged(1302, 2000, 700, 1000);
        r.page->definitionChanged(1205, 300, -300, 0);
        r.page->definitionChanged(4242, 0, 10, 5);
        r.page->updatePreset({3, 6}, 4);
        r.page->updatePreset({2, 6}, -128);
        r.page->update(QVariant(-1));
        r.page->update(QVariant(99));
        QVERIFY(r.flush());
        QVERIFY(r.writes().isEmpty());
        QCOMPARE(r.widget<QDial>("dial_setupM_value")->minimum(), 700);
        // Still usable: a preset click writes.
        r.page->update(QVariant(1));
        r.radio("rb_setupB_65Hz")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(1100).value, 65, 10000);
    }

    void closeRig() { dropRig(); }

    // A tail motor: the throttle texts and live motor rows.
    void tailMotor()
    {
        Rig r(FeatureGovernor | FeatureTailMotor);
        QVERIFY(r.page);
        QCOMPARE(r.label("lbl_setupEF_servo_throw")->text(), QStringLiteral("Tail throttle"));
        QCOMPARE(r.label("lbl_setupEF_servo_throw_left")->text(), QStringLiteral("low"));
        QCOMPARE(r.label("lbl_setupEF_servo_throw_right")->text(), QStringLiteral("high"));
        QCOMPARE(r.label("lbl_setupEF_servo_center")->text(), QStringLiteral("Offset"));
        for (const char *name : {"lbl_setupEF_motor_off", "ab_setupEF_motor_off",
                                 "lbl_setupEF_motor_off_2", "ab_setupEF_left_boost"})
            QVERIFY2(r.widget<QWidget>(name)->isEnabled(), name);
        // The direction buttons stay, and step C is entered as any other.
        QVERIFY(r.radio("rbSetupTailSensorNor")->isEnabled());
        r.bench.device.clearRequests();
        r.page->update(QVariant(2));
        QTRY_COMPARE_WITH_TIMEOUT(r.menu('\0'), QList<Request>{enterOf(2, 2)}, 10000);
        // Motor off in bursts, as the other tail buttons.
        r.page->update(QVariant(4));
        r.widget<QStackedWidget>("stk_parameter_EF")->setCurrentIndex(1);
        r.bench.device.clearRequests();
        step(r.button("ab_setupEF_motor_off"));
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(1208, 41)}, 10000);
    }

    // The demo device: "+" shows orientation 1 at once and writes nothing
    // to a port; the servo texts (no tail bit).
    void demoDevice()
    {
        BrenicPlugin plugin;
        TQDummyPort port(nullptr);
        Brenicv57App device(&plugin, VelkorDevice::demoName(), &port, 0, false, QIcon());
        auto *page = devicePage<Wizard>(&device);
        QVERIFY(page);
        page->show();
        auto *text = child<QLabel>(page, "lbl_setupA_deviceOrientation_text");
        QCOMPARE(child<QLabel>(page, "lbl_setupEF_servo_throw")->text(),
                 QStringLiteral("Servo throw"));
        child<QPushButton>(page, "pb_setupA_plus")->click();
        QCOMPARE(text->text(), QStringLiteral("<html>vertical,btn. up<br />(socket front)</html>"));
        page->hide();
    }
};

VELKOR_TEST_MAIN(TestBrenicv54Wizard)
#include "tst_brenicv54wizard.moc"
