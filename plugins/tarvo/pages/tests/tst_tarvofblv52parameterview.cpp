#include "pagetestsupport.h"

#include <Tarvo/tarvofblv52parameterview.h>
#include <Tarvo/tarvoprotocol.h>

#include <TQCore/tqcore.h>

#include <velkortest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>

#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using Request = TarvoSimulator::Request;
using View = TarvoFblv52ParameterView;


struct Rig : ParameterPageRig<View>
{
    using ParameterPageRig<View>::ParameterPageRig;
};

} // namespace


class TestTarvoFblv52ParameterView : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig> m_rig;

    // Bank switching on, as the rig starts, for tests that click banks 2
    // and 3.
    void switchBanksOn()
    {
        QVERIFY(m_rig->report(2500, {0, 255, 0, 0x05}));
        QVERIFY(m_rig->widget<QCheckBox>("cb_parameterGains_bankswitchActive")->isChecked());
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        m_rig = std::make_unique<Rig>(FeatureProEdition | FeatureTailMotor);
        QVERIFY(m_rig->page);
    }
    void cleanupTestCase() { m_rig.reset(); }

    // Thirteen steps, listed afresh on each announcement only.
    // Thirteen steps, listed afresh on each announcement only.
    void stepsWithBanks() { verifyMenuWithBanks(*m_rig); }

    // Every value, range and default as the controller holds them; nothing
    // written back.
    void controllersValuesShown()
    {
        Rig &r = *m_rig;
        const struct
        {
            const char *button;
            quint16 id;
            int divisor;
            const char *label; // shows the default, or null
        } rows[] = {
            {"ab_parametersQuickTrim_collective", 1330, 1, nullptr},
            {"ab_parametersQuickTrim_pitchAxis", 4021, 1, nullptr},
            {"ab_StickDeadzone", 1301, 1, "label_47"},
            {"ab_parametersControlStyle_rudderExpo_bank_2", 11808, 1, nullptr},
            {"ab_rudderRateConsistency_bank_3", 12102, 1, "label_50"},
            {"ab_doriVud_cyclic_bank_1", 10111, 1, nullptr},
            {"ab_cyclicResponse_bank_2", 11820, 1, "label_108"},
            {"ab_parameterAttCtrl_rescuePitch_bank_3", 12410, 10, "lbl_hover_pitch_3"},
            {"ab_parameterAttCtrl_boostPitch_bank_1", 10412, 10, "lbl_parameterAttCtrl_boostPitch_bank_1"},
            {"ab_parameterGains_attitudeGain_bank_3", 12400, 1, "label_124"},
            {"ab_parameterGains_gyroDynamic_bank_2", 11104, 1, "label_126"},
        };
        for (const auto &row : rows) {
            TQAppButton *button = r.button(row.button);
            QVERIFY2(button, row.button);
            const TarvoSimulator::Parameter p = r.bench.device.parameter(row.id);
            QCOMPARE(button->getValue(), p.value / row.divisor);
            QCOMPARE(button->property("value_min").toInt(), p.min / row.divisor);
            QCOMPARE(button->property("value_max").toInt(), p.max / row.divisor);
            if (row.label)
                QVERIFY2(r.label(row.label)->text().endsWith(
                             QStringLiteral(" (%1)").arg(p.def / row.divisor)),
                         qPrintable(r.label(row.label)->text()));
        }
        QCOMPARE(r.label("label_47")->text(), QStringLiteral("Stick deadzone (3)"));
        QCOMPARE(r.label("lbl_parameterAttCtrl_boostTime_bank_2")->text(),
                 QStringLiteral("Time (10)"));
        QVERIFY(r.widget<QRadioButton>("rb_clockwiseRotor_bank_1")->isChecked());
        QVERIFY(r.widget<QRadioButton>("rb_attCtrlMode_rescue_bank_2")->isChecked());
        QVERIFY(r.widget<QCheckBox>("cb_parameterAttCtrl_collectiveLock_bank_1")->isChecked());
        QVERIFY(!r.widget<QCheckBox>("cb_parameterAttCtrl_uprightLock_bank_1")->isChecked());
        QVERIFY(r.widget<QCheckBox>("cb_parameterGains_bankswitchActive")->isChecked());
        // The presets asked for when the device initialised its pages.
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QRadioButton>("radioButton")->isChecked(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QRadioButton>("radioButton_7")->isChecked(), 10000);
        QVERIFY(r.writes().isEmpty());
    }

    // The form is built when the page is first shown; what the device
    // reported before shows then, and nothing is written.
    void formBuiltOnFirstShow()
    {
        Rig &r = *m_rig;
        QVERIFY(r.report(10411, {10, 90, 45, 33}));
        QVERIFY(r.report(2500, {0, 255, 0, 0x01}));
        View page(r.app);
        QVERIFY(!page.hasForm());
        emit r.app->propertyChanged(QStringLiteral("featureString"));
        QCOMPARE(page.menuLayers->rowCount(), ParameterPageTitles.size());
        QCOMPARE(page.menuLayers->index(12, 0).data().toString(), ParameterPageTitles.last());
        page.updatePreset({3, 22}, 3);
        page.updatePreset({3, 2}, 1);
        page.valueChanged(10411, 12);
        page.definitionChanged(10411, 0, 1, 0);
        page.init();
        QVERIFY(!page.hasForm());
        r.bench.device.clearRequests();
        page.resize(420, 700);
        page.show();
        QVERIFY(page.hasForm());
        QCOMPARE(child<TQAppButton>(&page, "ab_parameterAttCtrl_maxTilt_bank_1")->getValue(), 33);
        QCOMPARE(child<TQAppButton>(&page, "ab_parameterAttCtrl_maxTilt_bank_1")
                     ->property("value_max").toInt(), 90);
        QCOMPARE(child<QLabel>(&page, "label_57")->text(),
                 QStringLiteral("Maximum tilt in Angular mode (45)"));
        QVERIFY(child<QRadioButton>(&page, "radioButton_10")->isChecked());
        QVERIFY(!child<QCheckBox>(&page, "cb_parameterGains_bankswitchActive")->isChecked());
        QVERIFY(!child<QWidget>(&page, "gains2")->isEnabled());
        page.hide();
        QVERIFY(passBarrier(r.app));
        QVERIFY(r.writes().isEmpty());
        switchBanksOn();
    }

    // Hover pitch, held in tenths: -125 to 125 with 45 gives -12 to 12 and
    // " (4)"; -15 shows as -1; the user's 7 is written as 70, and a release
    // on the shown value writes nothing.
    void hoverPitchInTenths()
    {
        Rig &r = *m_rig;
        r.page->update(QVariant(3));
        TQAppButton *pitch = r.button("ab_parameterAttCtrl_rescuePitch_bank_1");
        QVERIFY(r.report(10410, {-125, 125, 45, -15}));
        QCOMPARE(pitch->property("value_min").toInt(), -12);
        QCOMPARE(pitch->property("value_max").toInt(), 12);
        QCOMPARE(pitch->getValue(), -1);
        QCOMPARE(r.label("lbl_hover_pitch")->text(), QStringLiteral("Hover pitch (4)"));
        r.bench.device.clearRequests();
        pitch->setValue(6);
        step(pitch);
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(10410).value, 70, 10000);
        QCOMPARE(r.writes(), QList<Request>{writeOf(10410, 70)});
        QVERIFY(r.report(10410, {-125, 125, 45, 45}));
        QCOMPARE(pitch->getValue(), 4);
        r.bench.device.clearRequests();
        // Up and down again: the release ends on 4, the device's 45 as shown.
        pitch->setValue(5);
        step(pitch, false);
        QVERIFY(passBarrier(r.app));
        QVERIFY(r.writes().isEmpty());
        QCOMPARE(r.bench.device.parameter(10410).value, 45);
        // A definition the device sends again replaces the default.
        QVERIFY(r.report(10410, {-125, 125, 52, 45}));
        QCOMPARE(r.label("lbl_hover_pitch")->text(), QStringLiteral("Hover pitch (5)"));
        // The control style shows no default.
        const QString rate = r.label("lbl_parametersControlStyle_aileronRate_bank_1")->text();
        QVERIFY(r.report(10802, {0, 180, 70, 81}));
        QCOMPARE(r.button("ab_parametersControlStyle_aileronRate_bank_1")->property("value_max").toInt(),
                 180);
        QCOMPARE(r.label("lbl_parametersControlStyle_aileronRate_bank_1")->text(), rate);
    }

    // Next ends at "Bank 1 - Gains" while bank switching is off; the box
    // writes the switch (read-modify-write) and Next follows.
    void stepsFollowBankSwitching()
    {
        Rig &r = *m_rig;
        auto *box = r.widget<QCheckBox>("cb_parameterGains_bankswitchActive");
        QVERIFY(r.report(2500, {0, 255, 0, 0x01}));
        QVERIFY(!box->isChecked());
        for (const char *name : {"stk_parameter_gains_1", "controlStyle2", "parameter2",
                                 "parameterAttCtrl2", "gains2", "controlStyle3", "parameter3",
                                 "parameterAttCtrl3", "gains3"})
            QVERIFY2(!r.widget<QWidget>(name)->isEnabled(), name);
        QVERIFY(box->isEnabled());
        QVERIFY(r.widget<QWidget>("stkbtn_parameter_gains_1")->isEnabled());

        QSignalSpy next(r.page.data(), &VelkorView::nextButtonVisible);
        QSignalSpy previous(r.page.data(), &VelkorView::previousButtonVisible);
        QSignalSpy layers(r.page.data(), &VelkorView::menuLayerUpdated);
        r.page->update(QVariant(3));
        QCOMPARE(next.takeLast().at(0).toBool(), true);
        r.page->update(QVariant(4));
        QCOMPARE(r.shownPage(), 4);
        QCOMPARE(next.takeLast().at(0).toBool(), false);
        QCOMPARE(previous.takeLast().at(0).toBool(), true);
        r.page->nextStep();
        QVERIFY(layers.isEmpty());
        // The banks' steps stay reachable through the menu.
        r.page->update(QVariant(7));
        QCOMPARE(r.shownPage(), 7);
        QCOMPARE(next.takeLast().at(0).toBool(), false);
        r.page->update(QVariant(4));

        r.bench.device.clearRequests();
        next.clear();
        box->click();
        QCOMPARE(next.count(), 1);
        QCOMPARE(next.first().at(0).toBool(), true);
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QWidget>("gains2")->isEnabled(), 10000);
        QCOMPARE(r.writes(), QList<Request>{writeOf(2500, 0x05)});
        r.page->nextStep();
        QCOMPARE(layers.takeFirst().at(0).toInt(), 5);
        r.page->update(QVariant(12));
        QCOMPARE(next.takeLast().at(0).toBool(), false);
        r.page->nextStep();
        QVERIFY(layers.isEmpty());
        r.page->update(QVariant(11));
        QCOMPARE(next.takeLast().at(0).toBool(), true);
        r.page->update(QVariant(0));
        QCOMPARE(previous.takeLast().at(0).toBool(), false);
        r.page->previousStep();
        QVERIFY(layers.isEmpty());

        // Off again: 0x05 with the bit cleared.
        r.page->update(QVariant(4));
        r.bench.device.clearRequests();
        next.clear();
        box->click();
        QCOMPARE(next.first().at(0).toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(!r.widget<QWidget>("gains3")->isEnabled(), 10000);
        QCOMPARE(r.writes(), QList<Request>{writeOf(2500, 0x01)});
        // Any other bit of 2500 is not the page's.
        QVERIFY(r.report(2500, {0, 255, 0, 0xFB}));
        QVERIFY(!box->isChecked());
        QVERIFY(r.report(2500, {0, 255, 0, 0x04}));
        QVERIFY(box->isChecked());
        QVERIFY(r.widget<QWidget>("gains3")->isEnabled());
        switchBanksOn();
        r.page->update(QVariant(0));
    }

    // The mode of each bank, as the controller reports it, checks its
    // button and enables what belongs to it; a mode no button has keeps
    // the check and enables by its number.
    void modeTable_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("mode");
        for (int bank = 1; bank <= 3; ++bank) {
            for (int mode = -1; mode <= 7; ++mode)
                QTest::addRow("bank %d mode %d", bank, mode) << bank << mode;
        }
    }

    void modeTable()
    {
        QFETCH(int, bank);
        QFETCH(int, mode);
        Rig &r = *m_rig;
        const QString b = QStringLiteral("_bank_%1").arg(bank);
        auto name = [&](const char *base) { return QByteArray(base) + b.toLatin1(); };
        QButtonGroup *modes = r.widget<QButtonGroup>(name("btnGroup_attitudeMode").constData());
        QAbstractButton *before = modes->checkedButton();
        const int writes = r.writes().size();
        // Signed, so that -1 reaches the page as -1.
        QVERIFY(r.report(quint16(10401 + (bank - 1) * 1000), {-8, 8, 0, mode}));

        if (mode >= 0 && mode <= 5)
            QCOMPARE(modes->checkedButton()->property("value").toInt(), mode);
        else
            QCOMPARE(modes->checkedButton(), before);
        QWidget *attitudePage = r.widget<QWidget>(("parameterAttCtrl" + QByteArray::number(bank)).constData());
        auto enabled = [&](const char *base) {
            QWidget *w = r.widget<QWidget>(name(base).constData());
            return w && w->isEnabledTo(attitudePage);
        };
        QCOMPARE(enabled("frm_parameterAttCtrl_boost"), mode > 1);
        QCOMPARE(enabled("frm_parameterAttCtrl_tilt"), mode == 1);
        QCOMPARE(enabled("ab_parameterAttCtrl_maxTilt"), mode == 1);
        QCOMPARE(enabled("cb_parameterAttCtrl_auto_deactivate"), mode > 1);
        QCOMPARE(enabled("cb_parameterAttCtrl_collectiveLock"), mode == 3 || mode == 5);
        QCOMPARE(enabled("cb_parameterAttCtrl_levelBeforeTurn"), mode == 2 || mode == 3);
        QVERIFY(enabled("cb_parameterAttCtrl_uprightLock"));
        // Bank 1's hover pitch is tested live in every mode.
        QCOMPARE(enabled("ab_parameterAttCtrl_rescuePitch"), bank == 1 || mode > 1);
        QCOMPARE(r.writes().size(), writes);
    }

    // A click on a feature box writes the bank's word with its bit set or
    // cleared; the bits without a box stay as the controller holds them.
    void featureWrites_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<int>("written");
        QTest::newRow("upright lock on") << 0x24 << QByteArray("cb_parameterAttCtrl_uprightLock_bank_2")
                                         << 0x64;
        QTest::newRow("collective lock off") << 0x64
                                             << QByteArray("cb_parameterAttCtrl_collectiveLock_bank_2")
                                             << 0x44;
        QTest::newRow("bit without a box kept") << 0x124
                                                << QByteArray("cb_parameterAttCtrl_uprightLock_bank_2")
                                                << 0x164;
    }

    void featureWrites()
    {
        QFETCH(int, word);
        QFETCH(QByteArray, box);
        QFETCH(int, written);
        Rig &r = *m_rig;
        QVERIFY(r.report(11401, {0, 5, 0, 3}));
        QVERIFY(r.report(11402, {0, 0xFFFF, 32, word}));
        auto *check = r.widget<QCheckBox>(box.constData());
        QCOMPARE(check->isChecked(), (word & check->property("value").toInt()) != 0);
        r.bench.device.clearRequests();
        check->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(11402).value, written, 10000);
        QCOMPARE(r.writes(), QList<Request>{writeOf(11402, written)});
        QTRY_COMPARE_WITH_TIMEOUT(r.held(11402), written, 10000);
    }

    void featuresShown()
    {
        Rig &r = *m_rig;
        QVERIFY(r.report(10402, {0, 0xFFFF, 32, 164}));
        QVERIFY(r.widget<QCheckBox>("cb_parameterAttCtrl_levelBeforeTurn_bank_1")->isChecked());
        QVERIFY(r.widget<QCheckBox>("cb_parameterAttCtrl_collectiveLock_bank_1")->isChecked());
        QVERIFY(r.widget<QCheckBox>("cb_parameterAttCtrl_auto_deactivate_bank_1")->isChecked());
        QVERIFY(!r.widget<QCheckBox>("cb_parameterAttCtrl_uprightLock_bank_1")->isChecked());
    }

    // The rotor rotation takes -1 and 1 only; a click writes the button's
    // value, also the checked one's again.
    void rotorRotation()
    {
        Rig &r = *m_rig;
        auto *clockwise = r.widget<QRadioButton>("rb_clockwiseRotor_bank_1");
        auto *counter = r.widget<QRadioButton>("rb_counterclockwiseRotor_bank_1");
        QVERIFY(r.report(1002, {-1, 1, 1, 0}));
        QVERIFY(clockwise->isChecked());
        QVERIFY(r.report(1002, {-1, 1, 1, -1}));
        QVERIFY(counter->isChecked());
        r.bench.device.clearRequests();
        counter->click();
        clockwise->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes().size(), 2, 10000);
        QCOMPARE(r.writes(), (QList<Request>{writeOf(1002, -1), writeOf(1002, 1)}));
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(1002).value, 1, 10000);
    }

    // The presets the controller reports on initialisation, and a preset
    // chosen: "Pro" of bank 2 is sent for point (3, 22), then the seven
    // stick values are read again, also those the image holds.
    void presets()
    {
        Rig &r = *m_rig;
        r.bench.device.setPreset(3, 1, 3);
        r.bench.device.setPreset(3, 22, 1);
        r.bench.device.setPreset(3, 25, 4);
        r.page->init();
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QRadioButton>("radioButton_4")->isChecked(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QRadioButton>("radioButton_6")->isChecked(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QRadioButton>("radioButton_11")->isChecked(), 10000);
        // A preset no button carries leaves none checked.
        r.bench.device.setPreset(3, 25, -1);
        r.page->init();
        QTRY_VERIFY_WITH_TIMEOUT(!r.widget<QButtonGroup>("btnGrpParametersB_3")->checkedButton(),
                                 10000);
        // Another point of the menu is not the control style's.
        r.app->getPresetForMenuPoint(TarvoFblv50App::MenuPoint(3, 2));
        QVERIFY(passBarrier(r.app));
        QVERIFY(r.widget<QRadioButton>("radioButton_4")->isChecked());
        QVERIFY(r.widget<QRadioButton>("radioButton_6")->isChecked());

        switchBanksOn();
        r.page->update(QVariant(5));
        r.bench.device.clearRequests();
        r.widget<QRadioButton>("radioButton_8")->click();
        const QMap<quint16, int> preset = TarvoSimulator::controlStylePreset(2, 2);
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_parametersControlStyle_collectiveExpo_bank_2")->getValue(),
                                  preset.value(11806), 10000);
        QVERIFY(passBarrier(r.app));
        // Then the bank's preset as the controller holds it afterwards.
        const QList<Request> expected{{CommandMenu, QByteArray::fromHex("04031602")},
                                      readOf(11804), readOf(11802), readOf(11805), readOf(11803),
                                      readOf(11808), readOf(11807), readOf(11806),
                                      {CommandMenu, QByteArray::fromHex("030316")}};
        QList<Request> sent;
        for (const Request &request : r.bench.device.requests()) {
            if (request.command == CommandReadValue
                || (request.command == CommandMenu && request.payload.at(0) != MenuStatusPoll))
                sent << request;
        }
        QCOMPARE(sent, expected);
        QCOMPARE(r.button("ab_parametersControlStyle_aileronRate_bank_2")->getValue(),
                 preset.value(11802));
        QCOMPARE(r.button("ab_parametersControlStyle_rudderExpo_bank_2")->getValue(),
                 preset.value(11808));
        QVERIFY(r.writes().isEmpty());
        r.page->update(QVariant(0));
    }

    // Held "+" of the collective trim: burst writes while held, then one
    // plain write of the final value.
    void heldTrim()
    {
        verifyHeldTrimUpToBarrier(*m_rig, "ab_parametersQuickTrim_collective", 1330);
    }

    // The hover test in the controller's parameter menu: a click starts
    // it, a click ends it, and so do hiding, losing the focus flag and
    // init.
    void hoverTest()
    {
        Rig &r = *m_rig;
        r.page->update(QVariant(3));
        auto *test = r.widget<QPushButton>("pb_parameterAttCtrl_rescuePitch_bank_1");
        QSignalSpy block(r.page.data(), &VelkorView::blockCurrentView);
        QCOMPARE(test->text(), QStringLiteral("Test"));
        QCOMPARE(r.page->liveTestMenuPoint(), qMakePair(0, 0));
        const int exits = r.bench.device.menuExitCount();
        // Unlike the 5.1 page's test, this one leaves bank 1's mode,
        // features and tilt as they are: the user may change them meanwhile.
        const char *const frames[] = {"frm_parameterAttCtrl_mode_bank_1",
                                      "frm_parameterAttCtrl_features_bank_1",
                                      "frm_parameterAttCtrl_tilt_bank_1"};
        QList<bool> framesBefore;
        for (const char *frame : frames)
            framesBefore << r.widget<QWidget>(frame)->isEnabled();

        test->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.menuPoint(), qMakePair(quint8(3), quint8(12)), 10000);
        QCOMPARE(test->text(), QStringLiteral("Exit"));
        for (int i = 0; i < 3; ++i)
            QVERIFY2(r.widget<QWidget>(frames[i])->isEnabled() == framesBefore.at(i), frames[i]);
        QCOMPARE(block.takeFirst().at(0).toBool(), true);
        QCOMPARE(r.page->liveTestMenuPoint(), qMakePair(3, 12));
        test->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.menuExitCount(), exits + 1, 10000);
        QCOMPARE(test->text(), QStringLiteral("Test"));
        QCOMPARE(block.takeFirst().at(0).toBool(), false);
        QCOMPARE(r.page->liveTestMenuPoint(), qMakePair(0, 12));

        int expected = exits + 1;
        const std::function<void()> enders[] = {
            [&] { r.page->hide(); r.page->show(); },
            [&] { r.page->setFocus(); r.page->removeFocus(); },
            [&] { r.page->init(); },
        };
        for (const auto &end : enders) {
            test->click();
            QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.menuPoint(),
                                      qMakePair(quint8(3), quint8(12)), 10000);
            end();
            ++expected;
            QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.menuExitCount(), expected, 10000);
            QCOMPARE(test->text(), QStringLiteral("Test"));
            QCOMPARE(r.page->liveTestMenuPoint(), qMakePair(0, 12));
        }
        QCOMPARE(block.count(), 6);
        // Nothing further once it has ended.
        r.page->hide();
        r.page->show();
        r.page->init();
        QVERIFY(passBarrier(r.app));
        QCOMPARE(r.bench.device.menuExitCount(), expected);
        r.page->update(QVariant(0));
    }

    void stackButtonsAndHelp()
    {
        Rig &r = *m_rig;
        const struct
        {
            const char *button;
            const char *stack;
        } pairs[] = {{"stkbtn_parameter_A", "stk_quicktrim"},
                     {"stkbtn_parameter_B_1_1", "stk_controlstyle_bank1"},
                     {"stkbtn_parameter_B_2_1", "stk_controlstyle_bank2"},
                     {"stkbtn_parameter_B_3_2", "stk_controlstyle_bank3"},
                     {"stkbtn_parameters_bank_1", "stk_parameters_bank1"},
                     {"stkbtn_parameters_3", "stk_parameters_bank3"},
                     {"stkbtn_parameter_attitude_2", "stk_attitudecontrol_bank2"},
                     {"stkbtn_parameter_gains_1", "stk_parameter_gains_1"},
                     {"stkbtn_parameter_gains_3", "stk_gains_bank3"}};
        r.bench.device.clearRequests();
        for (const auto &pair : pairs) {
            auto *stack = r.widget<QStackedWidget>(pair.stack);
            auto *button = r.widget<QPushButton>(pair.button);
            QVERIFY(button->text().isEmpty());
            QVERIFY(!button->icon().isNull());
            QCOMPARE(stack->currentIndex(), 0);
            button->click();
            QCOMPARE(stack->currentIndex(), 1);
            button->click();
            QCOMPARE(stack->currentIndex(), 0);
        }
        // Both buttons of a control style drive the same stack.
        r.widget<QPushButton>("stkbtn_parameter_B_2_1")->click();
        QCOMPARE(r.widget<QStackedWidget>("stk_controlstyle_bank2")->currentWidget()->objectName(),
                 QStringLiteral("frm_parameterB_advanced_2"));
        r.widget<QPushButton>("stkbtn_parameter_B_2_2")->click();
        QCOMPARE(r.widget<QStackedWidget>("stk_controlstyle_bank2")->currentIndex(), 0);
        QCOMPARE(r.widget<QStackedWidget>("stk_controlstyle_bank3")->widget(1)->objectName(),
                 QStringLiteral("pagefrm_parameterB_advanced_3"));

        // Help: only with the focus flag, only on bank 1's heads.
        r.page->update(QVariant(1));
        auto *help = r.widget<QStackedWidget>("stk_content_parameter_B");
        QWidget *head = r.widget<QWidget>("frm_top_parameter_B");
        QTest::mouseClick(head, Qt::LeftButton);
        QCOMPARE(help->currentIndex(), 0);
        r.page->setFocus();
        QTest::mouseClick(r.widget<QWidget>("lbl_controlStyle_bank_1"), Qt::LeftButton);
        QCOMPARE(help->currentIndex(), 1);
        QVERIFY(r.label("lbl_infotext_style_bank_1")->text().contains(QStringLiteral("Online manual")));
        QTest::mouseClick(head, Qt::LeftButton);
        QCOMPARE(help->currentIndex(), 0);
        const char *heads[] = {"frm_top_parameter_A", "frm_top_parameter_B",
                               "frm_top_parameters_bank_1", "frm_top_parameter_attitude_1",
                               "frm_top_parameter_gains_1"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(r.widget<QWidget>(heads[i])->property("showHelp").toInt(), i);
            QVERIFY(r.page->helpStack[i]);
        }
        r.page->update(QVariant(5));
        QTest::mouseClick(r.label("lbl_controlStyle_bank_2"), Qt::LeftButton);
        QCOMPARE(help->currentIndex(), 0);
        r.page->removeFocus();
        r.page->update(QVariant(0));
        // Nothing of this reached the controller (the status poll aside).
        for (const Request &request : r.bench.device.requests())
            QCOMPARE(request, (Request{CommandMenu, QByteArray(1, char(MenuStatusPoll))}));
    }

    // Odd input shows what the device holds and writes nothing unasked.
    void badInput()
    {
        Rig &r = *m_rig;
        const int writes = r.writes().size();
        TQAppButton *tilt = r.button("ab_parameterAttCtrl_maxTilt_bank_1");
        const int max = tilt->property("value_max").toInt();
        // No range holds it: ignored, also its default; a value beyond the
        // range is shown at its end.
        const QString label = r.label("label_57")->text();
        QVERIFY(r.report(10411, {90, 10, 50, 46}));
        QCOMPARE(tilt->property("value_max").toInt(), max);
        QCOMPARE(r.label("label_57")->text(), label);
        QVERIFY(r.report(10411, {10, 90, 45, 5000}));
        QCOMPARE(tilt->getValue(), 90);
        QVERIFY(r.report(10411, {10, 90, 45, 46}));
        // Ids of no widget.
        QVERIFY(r.report(10001, {0, 1, 0, 1}));
        QVERIFY(r.report(10850, {0, 1, 0, 1}));
        r.page->definitionChanged(13401, 0, 1, 0);
        r.page->valueChanged(13401, 1);
        // Rows no step has.
        QSignalSpy next(r.page.data(), &VelkorView::nextButtonVisible);
        for (const QVariant &row : {QVariant(-1), QVariant(13), QVariant(100000), QVariant("two")})
            r.page->update(row);
        QVERIFY(next.isEmpty());
        QCOMPARE(r.shownPage(), 0);
        // Buttons without "value".
        auto *preset = r.widget<QRadioButton>("radioButton_12");
        auto *mode = r.widget<QRadioButton>("rb_attCtrlMode_3D_bank_3");
        auto *feature = r.widget<QCheckBox>("cb_parameterAttCtrl_uprightLock_bank_3");
        for (QAbstractButton *button : {static_cast<QAbstractButton *>(preset),
                                        static_cast<QAbstractButton *>(mode),
                                        static_cast<QAbstractButton *>(feature)}) {
            const QVariant value = button->property("value");
            button->setProperty("value", QVariant());
            button->click();
            button->setProperty("value", value);
        }
        QVERIFY(passBarrier(r.app));
        QCOMPARE(r.writes().size(), writes);
        QVERIFY(r.bench.device.requests(CommandMenu).count(
                    {CommandMenu, QByteArray::fromHex("04031901")}) == 0);

        // A write the controller refuses is read back and shown, and the
        // user is told once.
        r.page->update(QVariant(2));
        r.widget<QStackedWidget>("stk_parameters_bank1")->setCurrentIndex(1);
        TQAppButton *boost = r.button("ab_pitchBoost_bank_1");
        const int before = r.bench.device.parameter(10821).value;
        TQMessages::Responder user;
        r.bench.device.setRefusedIds({10821});
        r.bench.device.clearRequests();
        step(boost);
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.readCount(10821), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(boost->getValue(), before, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(user.texts(), QStringList{RefusedBox}, 10000);
        QVERIFY(passBarrier(r.app));
        QCOMPARE(user.messages().size(), 1);
        r.bench.device.setRefusedIds({});
        r.widget<QStackedWidget>("stk_parameters_bank1")->setCurrentIndex(0);
        r.page->update(QVariant(0));
    }

    // The controller falls silent while the hover test runs.
    void controllerStopsAnswering()
    {
        Rig &r = *m_rig;
        r.page->update(QVariant(3));
        r.bench.device.setMode(TarvoSimulator::Silent);
        auto *test = r.widget<QPushButton>("pb_parameterAttCtrl_rescuePitch_bank_1");
        test->click();
        step(r.button("ab_parameterAttCtrl_rescuePitch_bank_1"));
        test->click();
        QCOMPARE(test->text(), QStringLiteral("Test"));
        // The device gives up on the controller; the page stays usable.
        QTRY_VERIFY_WITH_TIMEOUT(!r.app || r.app->state() != VelkorDevice::Connected, 30000);
        if (r.page) {
            step(r.button("ab_parameterGains_gyroGain_bank_1"));
            r.page->update(QVariant(4));
        }
    }

    // Without the device's word of the bank switch (here: no device at
    // all) a click sets the box back and Next does not follow it.
    void bankSwitchWithoutTheDevicesWord()
    {
        View page(nullptr);
        page.show();
        QSignalSpy next(&page, &VelkorView::nextButtonVisible);
        auto *box = child<QCheckBox>(&page, "cb_parameterGains_bankswitchActive");
        QVERIFY(box->isEnabled());
        box->click();
        QVERIFY(!box->isChecked());
        auto *feature = child<QCheckBox>(&page, "cb_parameterAttCtrl_uprightLock_bank_1");
        QVERIFY(feature->isEnabled());
        feature->click();
        QVERIFY(!feature->isChecked());
        QVERIFY(next.isEmpty());
    }

    // A controller without banks: three steps, no artificial horizon.
    void withoutBanks()
    {
        Rig r(FeatureTelemetry | FeatureGovernor);
        verifyWithoutBanks(r);
    }
};

VELKOR_TEST_MAIN(TestTarvoFblv52ParameterView)
#include "tst_tarvofblv52parameterview.moc"
