#include "wiringtestsupport.h"

#include <Tarvo/tarvofblv50parameterview.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QCheckBox>

#include <memory>

using namespace PageTest;
using namespace Wiring;

namespace {

using Rig = ParameterPageRig<TarvoFblv50ParameterView>;

// The bank (1 to 3) of a bank parameter, 0 for the others.
int bankOf(int id)
{
    return id >= 10000 && id < 13000 ? id / 1000 - 9 : 0;
}

// The seven control-style reads after a preset of the bank, in the order
// the page asks for them: aileron expo, aileron rate, elevator expo,
// elevator rate, rudder expo, rudder rate, collective expo.
const QList<quint16> StyleReads[3] = {
    {10804, 10802, 10805, 10803, 10808, 10807, 10806},
    {11804, 11802, 11805, 11803, 11808, 11807, 11806},
    {12804, 12802, 12805, 12803, 12808, 12807, 12806},
};

} // namespace

// Which parameter each widget of the parameter page of firmware 5.1
// writes: every value button, radio button and check box once, on a 5.1
// controller with banks, over a pseudo-terminal. Each row checks that the
// controller received exactly that request and nothing else.
class TestTarvoFblv50ParameterWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig> m_rig;

    // Sets the bank's attitude mode (x401) so that the row's widget is
    // enabled; -1 leaves it.
    void setMode(int bank, int mode)
    {
        if (mode < 0 || bank == 0)
            return;
        QVERIFY(m_rig->report(quint16(10401 + (bank - 1) * 1000), {0, 5, 0, mode}));
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        m_rig = std::make_unique<Rig>(
            TarvoProtocol::FeatureProEdition | TarvoProtocol::FeatureTailMotor, 1);
        QVERIFY(m_rig->page);
        // Bank switching on: the pages of banks 2 and 3 are usable.
        QVERIFY(m_rig->report(2500, {0, 255, 0, 0x05}));
    }
    void cleanupTestCase() { m_rig.reset(); }

    // A value button stepped once writes its parameter with the value it
    // shows then (times 10 for the pitches held in tenths), nothing else.
    // mode: the attitude mode that enables the button, -1 none needed.
    void valueButtons_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("mode");
        const auto row = [](const char *widget, bool up, int id, int factor, int mode) {
            QTest::newRow(widget) << QString::fromLatin1(widget) << up << id << factor << mode;
        };
        // Quick trim.
        row("ab_parametersQuickTrim_aileron", true, 1331, 1, -1);
        row("ab_parametersQuickTrim_elevator", false, 1332, 1, -1);
        row("ab_parametersQuickTrim_rudder", true, 1333, 1, -1);
        row("ab_parametersQuickTrim_collective", false, 1330, 1, -1);
        row("ab_parametersQuickTrim_rollAxis", true, 4020, 1, -1);
        row("ab_parametersQuickTrim_pitchAxis", false, 4021, 1, -1);
        // Once, on the parameters page of bank 1.
        row("ab_StickDeadzone", true, 1301, 1, -1);
        // Bank 1.
        row("ab_parametersControlStyle_aileronRate_bank_1", true, 10802, 1, -1);
        row("ab_parametersControlStyle_elevatorRate_bank_1", true, 10803, 1, -1);
        row("ab_parametersControlStyle_aileronExpo_bank_1", true, 10804, 1, -1);
        row("ab_parametersControlStyle_elevatorExpo_bank_1", true, 10805, 1, -1);
        row("ab_parametersControlStyle_collectiveExpo_bank_1", true, 10806, 1, -1);
        row("ab_parametersControlStyle_rudderRate_bank_1", true, 10807, 1, -1);
        row("ab_parametersControlStyle_rudderExpo_bank_1", true, 10808, 1, -1);
        row("ab_speedFlightStability_bank_1", true, 10005, 1, -1);
        row("ab_rudderRateConsistency_bank_1", true, 10102, 1, -1);
        row("ab_doriVud_pitch_bank_1", true, 10110, 1, -1);
        row("ab_doriVud_cyclic_bank_1", true, 10111, 1, -1);
        row("ab_cyclicResponse_bank_1", true, 10820, 1, -1);
        row("ab_pitchBoost_bank_1", true, 10821, 1, -1);
        row("ab_parameterAttCtrl_rescuePitch_bank_1", true, 10410, 10, 2);
        row("ab_parameterAttCtrl_maxTilt_bank_1", true, 10411, 1, 1);
        row("ab_parameterAttCtrl_boostPitch_bank_1", true, 10412, 10, 2);
        row("ab_parameterAttCtrl_boostTime_bank_1", true, 10413, 1, 2);
        row("ab_parameterGains_cyclicGain_bank_1", true, 10000, 1, -1);
        row("ab_parameterGains_cyclicFF_bank_1", true, 10004, 1, -1);
        row("ab_parameterGains_gyroGain_bank_1", true, 10100, 1, -1);
        row("ab_parameterGains_gyroDynamic_bank_1", true, 10104, 1, -1);
        row("ab_parameterGains_attitudeGain_bank_1", true, 10400, 1, -1);
        // Bank 2.
        row("ab_parametersControlStyle_aileronRate_bank_2", false, 11802, 1, -1);
        row("ab_parametersControlStyle_elevatorRate_bank_2", false, 11803, 1, -1);
        row("ab_parametersControlStyle_aileronExpo_bank_2", false, 11804, 1, -1);
        row("ab_parametersControlStyle_elevatorExpo_bank_2", false, 11805, 1, -1);
        row("ab_parametersControlStyle_collectiveExpo_bank_2", false, 11806, 1, -1);
        row("ab_parametersControlStyle_rudderRate_bank_2", false, 11807, 1, -1);
        row("ab_parametersControlStyle_rudderExpo_bank_2", false, 11808, 1, -1);
        row("ab_speedFlightStability_bank_2", false, 11005, 1, -1);
        row("ab_rudderRateConsistency_bank_2", false, 11102, 1, -1);
        row("ab_doriVud_pitch_bank_2", false, 11110, 1, -1);
        row("ab_doriVud_cyclic_bank_2", false, 11111, 1, -1);
        row("ab_cyclicResponse_bank_2", false, 11820, 1, -1);
        row("ab_pitchBoost_bank_2", false, 11821, 1, -1);
        row("ab_parameterAttCtrl_rescuePitch_bank_2", false, 11410, 10, 2);
        row("ab_parameterAttCtrl_maxTilt_bank_2", false, 11411, 1, 1);
        row("ab_parameterAttCtrl_boostPitch_bank_2", false, 11412, 10, 2);
        row("ab_parameterAttCtrl_boostTime_bank_2", false, 11413, 1, 2);
        row("ab_parameterGains_cyclicGain_bank_2", false, 11000, 1, -1);
        row("ab_parameterGains_cyclicFF_bank_2", false, 11004, 1, -1);
        row("ab_parameterGains_gyroGain_bank_2", false, 11100, 1, -1);
        row("ab_parameterGains_gyroDynamic_bank_2", false, 11104, 1, -1);
        row("ab_parameterGains_attitudeGain_bank_2", false, 11400, 1, -1);
        // Bank 3.
        row("ab_parametersControlStyle_aileronRate_bank_3", true, 12802, 1, -1);
        row("ab_parametersControlStyle_elevatorRate_bank_3", true, 12803, 1, -1);
        row("ab_parametersControlStyle_aileronExpo_bank_3", true, 12804, 1, -1);
        row("ab_parametersControlStyle_elevatorExpo_bank_3", true, 12805, 1, -1);
        row("ab_parametersControlStyle_collectiveExpo_bank_3", true, 12806, 1, -1);
        row("ab_parametersControlStyle_rudderRate_bank_3", true, 12807, 1, -1);
        row("ab_parametersControlStyle_rudderExpo_bank_3", true, 12808, 1, -1);
        row("ab_speedFlightStability_bank_3", true, 12005, 1, -1);
        row("ab_rudderRateConsistency_bank_3", true, 12102, 1, -1);
        row("ab_doriVud_pitch_bank_3", true, 12110, 1, -1);
        row("ab_doriVud_cyclic_bank_3", true, 12111, 1, -1);
        row("ab_cyclicResponse_bank_3", true, 12820, 1, -1);
        row("ab_pitchBoost_bank_3", true, 12821, 1, -1);
        row("ab_parameterAttCtrl_rescuePitch_bank_3", true, 12410, 10, 2);
        row("ab_parameterAttCtrl_maxTilt_bank_3", true, 12411, 1, 1);
        row("ab_parameterAttCtrl_boostPitch_bank_3", true, 12412, 10, 2);
        row("ab_parameterAttCtrl_boostTime_bank_3", true, 12413, 1, 2);
        row("ab_parameterGains_cyclicGain_bank_3", true, 12000, 1, -1);
        row("ab_parameterGains_cyclicFF_bank_3", true, 12004, 1, -1);
        row("ab_parameterGains_gyroGain_bank_3", true, 12100, 1, -1);
        row("ab_parameterGains_gyroDynamic_bank_3", true, 12104, 1, -1);
        row("ab_parameterGains_attitudeGain_bank_3", true, 12400, 1, -1);
    }

    void valueButtons()
    {
        QFETCH(QString, widget);
        QFETCH(bool, up);
        QFETCH(int, id);
        QFETCH(int, factor);
        QFETCH(int, mode);
        Rig &r = *m_rig;
        setMode(bankOf(id), mode);
        TQAppButton *button = r.button(qPrintable(widget));
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        const int before = button->getValue();
        QVERIFY(settle(r.app, r.bench.device));

        step(button, up);
        QCOMPARE(button->getValue(), before + (up ? 1 : -1));
        QVERIFY(passOwnBarrier(r.app, r.bench.device));
        QCOMPARE(sentBeforeBarrier(r.bench.device),
                 Requests{writeOf(quint16(id), button->getValue() * factor)});
    }

    // A radio button or check box clicked once writes its parameter, the
    // check boxes of a word changing only their bit of the word the
    // controller holds (held, -1: as it is). mode: the attitude mode that
    // enables the widget, -1 none needed.
    void clicks_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("written");
        const auto row = [](const char *widget, int id, int held, int mode, int written) {
            QTest::newRow(widget) << QString::fromLatin1(widget) << id << held << mode << written;
        };
        row("rb_counterclockwiseRotor_bank_1", 1002, 1, -1, -1);
        row("rb_clockwiseRotor_bank_1", 1002, -1, -1, 1);
        // The attitude modes of each bank, the last one clicked again.
        row("rb_attCtrlMode_off_bank_1", 10401, 2, -1, 0);
        row("rb_attCtrlMode_angular_bank_1", 10401, 2, -1, 1);
        row("rb_attCtrlMode_rescue_bank_1", 10401, 2, -1, 2);
        row("rb_attCtrlMode_rescuePitch_bank_1", 10401, 2, -1, 3);
        row("rb_attCtrlMode_3D_bank_1", 10401, 2, -1, 4);
        row("rb_attCtrlMode_3DPitch_bank_1", 10401, 5, -1, 5);
        row("rb_attCtrlMode_off_bank_2", 11401, 2, -1, 0);
        row("rb_attCtrlMode_angular_bank_2", 11401, 2, -1, 1);
        row("rb_attCtrlMode_rescue_bank_2", 11401, 2, -1, 2);
        row("rb_attCtrlMode_rescuePitch_bank_2", 11401, 2, -1, 3);
        row("rb_attCtrlMode_3D_bank_2", 11401, 2, -1, 4);
        row("rb_attCtrlMode_3DPitch_bank_2", 11401, 2, -1, 5);
        row("rb_attCtrlMode_off_bank_3", 12401, 0, -1, 0);
        row("rb_attCtrlMode_angular_bank_3", 12401, 2, -1, 1);
        row("rb_attCtrlMode_rescue_bank_3", 12401, 3, -1, 2);
        row("rb_attCtrlMode_rescuePitch_bank_3", 12401, 2, -1, 3);
        row("rb_attCtrlMode_3D_bank_3", 12401, 2, -1, 4);
        row("rb_attCtrlMode_3DPitch_bank_3", 12401, 2, -1, 5);
        // The attitude features: bits 4, 32 and 64 of the bank's word.
        // Mode 3 (bailout with collective) enables all three boxes.
        row("cb_parameterAttCtrl_levelBeforeTurn_bank_1", 10402, 0x24, 3, 0x20);
        row("cb_parameterAttCtrl_collectiveLock_bank_1", 10402, 0x24, 3, 0x04);
        row("cb_parameterAttCtrl_uprightLock_bank_1", 10402, 0x24, 3, 0x64);
        row("cb_parameterAttCtrl_levelBeforeTurn_bank_2", 11402, 0x81, 3, 0x85);
        row("cb_parameterAttCtrl_collectiveLock_bank_2", 11402, 0x81, 3, 0xA1);
        row("cb_parameterAttCtrl_uprightLock_bank_2", 11402, 0x81, 3, 0xC1);
        row("cb_parameterAttCtrl_levelBeforeTurn_bank_3", 12402, 0x60, 3, 0x64);
        row("cb_parameterAttCtrl_collectiveLock_bank_3", 12402, 0x64, 3, 0x44);
        row("cb_parameterAttCtrl_uprightLock_bank_3", 12402, 0x64, 3, 0x24);
        // Bank switching: bit 4 of 2500, the other bits kept; on again last.
        row("cb_parameterGains_bankswitchActive", 2500, 0x05, -1, 0x01);
        QTest::newRow("cb_parameterGains_bankswitchActive on")
            << QStringLiteral("cb_parameterGains_bankswitchActive") << 2500 << 0x13 << -1 << 0x17;
    }

    void clicks()
    {
        QFETCH(QString, widget);
        QFETCH(int, id);
        QFETCH(int, held);
        QFETCH(int, mode);
        QFETCH(int, written);
        Rig &r = *m_rig;
        setMode(bankOf(id), mode);
        TarvoSimulator::Parameter p = r.bench.device.parameter(quint16(id));
        p.value = held;
        QVERIFY(r.report(quint16(id), p));
        auto *button = r.widget<QAbstractButton>(qPrintable(widget));
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        QVERIFY(settle(r.app, r.bench.device));

        button->click();
        QVERIFY(passOwnBarrier(r.app, r.bench.device));
        QCOMPARE(sentBeforeBarrier(r.bench.device), Requests{writeOf(quint16(id), written)});
    }

    // A control-style preset: the preset of the bank's point of menu type 3
    // (bank 1: 1, bank 2: 22, bank 3: 25), then the bank's seven control
    // style values read again, then the bank's preset as the controller
    // then holds it; no write.
    void presets_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("bank");
        QTest::addColumn<QByteArray>("preset");
        QTest::addColumn<QByteArray>("readBack");
        const auto row = [](const char *widget, int bank, const char *preset) {
            // The read of the preset: 03, then the menu type and point.
            const QByteArray point = QByteArray::fromHex(preset).mid(1, 2);
            QTest::newRow(widget) << QString::fromLatin1(widget) << bank << QByteArray(preset)
                                  << ("03" + point.toHex());
        };
        row("radioButton", 1, "04030100");
        row("radioButton_2", 1, "04030101");
        row("radioButton_3", 1, "04030102");
        row("radioButton_4", 1, "04030103");
        row("radioButton_5", 1, "04030104");
        row("radioButton_7", 2, "04031600");
        row("radioButton_6", 2, "04031601");
        row("radioButton_8", 2, "04031602");
        row("radioButton_10", 2, "04031603");
        row("radioButton_9", 2, "04031604");
        row("radioButton_13", 3, "04031900");
        row("radioButton_12", 3, "04031901");
        row("radioButton_15", 3, "04031902");
        row("radioButton_14", 3, "04031903");
        row("radioButton_11", 3, "04031904");
    }

    void presets()
    {
        QFETCH(QString, widget);
        QFETCH(int, bank);
        QFETCH(QByteArray, preset);
        QFETCH(QByteArray, readBack);
        Rig &r = *m_rig;
        auto *button = r.widget<QAbstractButton>(qPrintable(widget));
        QVERIFY(button);
        QVERIFY(settle(r.app, r.bench.device));

        button->click();
        QVERIFY(passOwnBarrier(r.app, r.bench.device));
        Requests expected{menuOf(preset.constData())};
        for (quint16 id : StyleReads[bank - 1])
            expected << readOf(id);
        expected << menuOf(readBack.constData());
        QCOMPARE(sentBeforeBarrier(r.bench.device), expected);
        QVERIFY(button->isChecked());
    }

    // A preset the controller refuses: it keeps its own, and the group
    // shows the controller's preset, not the click.
    void refusedPreset()
    {
        Rig &r = *m_rig;
        r.bench.device.setPreset(3, 22, 1);
        r.page->init();
        QVERIFY(passOwnBarrier(r.app, r.bench.device));
        QVERIFY(r.widget<QAbstractButton>("radioButton_6")->isChecked());
        r.bench.device.setAnswerStyle(TarvoSimulator::Requests::MenuCommands,
                                      TarvoSimulator::AnswerStyle::Refusal);
        r.widget<QAbstractButton>("radioButton_8")->click();
        QVERIFY(passOwnBarrier(r.app, r.bench.device));
        r.bench.device.setAnswerStyle(TarvoSimulator::Requests::MenuCommands,
                                      TarvoSimulator::AnswerStyle::Usual);
        QVERIFY(r.widget<QAbstractButton>("radioButton_6")->isChecked());
        QVERIFY(!r.widget<QAbstractButton>("radioButton_8")->isChecked());
    }

    // The rescue-pitch test of bank 1: the first click enters point 12 of
    // the parameter menu (type 3), the second leaves the menu; no write.
    void rescueTest()
    {
        Rig &r = *m_rig;
        auto *test = r.widget<QAbstractButton>("pb_parameterAttCtrl_rescuePitch_bank_1");
        QVERIFY(test);
        QVERIFY(settle(r.app, r.bench.device));
        test->click();
        QVERIFY(passOwnBarrier(r.app, r.bench.device));
        QCOMPARE(sentBeforeBarrier(r.bench.device), Requests{menuOf("00030c")});
        QVERIFY(settle(r.app, r.bench.device));
        test->click();
        QVERIFY(passOwnBarrier(r.app, r.bench.device));
        QCOMPARE(sentBeforeBarrier(r.bench.device), Requests{menuOf("000000")});
    }
};

VELKOR_TEST_MAIN(TestTarvoFblv50ParameterWiring)
#include "tst_tarvofblv50parameterwiring.moc"
