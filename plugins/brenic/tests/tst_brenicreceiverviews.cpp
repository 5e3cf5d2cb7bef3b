#include "brenicreceiverrig.h"

#include <Brenic/brenicreceiverviews.h>
#include <Brenic/brenicv50app.h>

#include <velkortest.h>

#include <QButtonGroup>
#include <QRadioButton>

using namespace BrenicReceiverTest;

// What the receiver pages show of the controller's values and what the
// user's choices write, page by page.
class TestBrenicReceiverViews : public QObject
{
    Q_OBJECT

    Rigs m_rigs;
    Rig *rig(int minor, quint16 features) { return m_rigs.rig(minor, features); }
    // The rows of a table that only show values share the rig of the row
    // before them as it is: only the first row of a rig starts it afresh.
    std::pair<int, int> m_rowKey{-1, -1};
    Rig *m_rowRig = nullptr;
    Rig *rowRig(int minor, quint16 features)
    {
        const std::pair<int, int> key{minor, features};
        if (key != m_rowKey || !m_rowRig || !m_rowRig->page) {
            m_rowRig = rig(minor, features);
            m_rowKey = key;
        }
        return m_rowRig;
    }

private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }
    void cleanupTestCase() { m_rigs.clear(); }

    // Each firmware line has its own page, with the form and texts of its
    // line and the controller's values.
    void pagesOfTheFirmwareLines_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("scan");
        QTest::addColumn<QString>("heading");
        QTest::newRow("5.4") << 4 << "Brenicv54ReceiverSetupWidget" << "Scan" << "Signal input type";
        QTest::newRow("5.6") << 6 << "Brenicv56ReceiverSetupWidget" << "Receiver" << "Signal input";
        QTest::newRow("5.7") << 7 << "Brenicv57ReceiverSetupWidget" << "Scan" << "Receiver";
    }

    void pagesOfTheFirmwareLines()
    {
        QFETCH(int, minor);
        QFETCH(QString, form);
        Rig *r = rig(minor, AllFeatures);
        QVERIFY(r);
        QCOMPARE(r->page->objectName(), form);
        QTEST(r->button("pb_scanInputType")->text(), "scan");
        QTEST(r->text("label_115"), "heading");
        // The controller's values: SRXL, channels 1 to 9, failsafe -120.
        QCOMPARE(r->text("lbl_inputType"), QStringLiteral("SRXL"));
        QCOMPARE(r->text("lbl_preview_rudder"), QStringLiteral("4"));
        QCOMPARE(r->text("lbl_preview_attitudeControl"), QStringLiteral("9"));
        QCOMPARE(r->text("lbl_throttleFailsafe_2"), QStringLiteral("-120"));
        QVERIFY(!r->widget("pb_setFailsafe")->isVisible());
        // The warning picture of the failsafe question is the family's own.
        auto *warning = child<QLabel>(r->page, "label_4");
        QVERIFY(warning && !warning->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(r->text("label_16").contains(
            QStringLiteral("Manuals:BrenicFblV52:ReceiverType")));
    }

    // "Skip" outside the menu adds the function's bit to FunctionSkipped as
    // the controller reported it; skipped functions read "-" and their
    // buttons are disabled. With "Standard" nothing shows and nothing is
    // offered.
    void skipOutsideTheMenu_data()
    {
        QTest::addColumn<int>("minor");
        QTest::newRow("5.4") << 4;
        QTest::newRow("5.6") << 6;
        QTest::newRow("5.7") << 7;
    }

    void skipOutsideTheMenu()
    {
        QFETCH(int, minor);
        Rig *r = rig(minor, AllFeatures);
        QVERIFY(r);
        r->bench.device.setParameter(2500, {0, 255, 0, 0x9});
        QVERIFY(r->reload());
        QCOMPARE(r->text("lbl_preview_aux"), QStringLiteral("-"));
        QCOMPARE(r->text("lbl_preview_attitudeControl_2"), QStringLiteral("-"));
        QCOMPARE(r->text("lbl_preview_governor"), QStringLiteral("8"));
        QVERIFY(!r->button("pb_aux")->isEnabled());
        QVERIFY(!r->button("pb_attitudeControl")->isEnabled());
        QVERIFY(r->button("pb_governor")->isEnabled());
        r->bench.device.clearRequests();
        r->button("pb_governor")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->bench.device.requests(CommandWriteValue),
                                  QList<TarvoSimulator::Request>{writeOf(2500, 0xB)}, 10000);

        // A standard receiver: the skips change nothing that is shown.
        r->bench.device.setParameter(2000, {0, 20, 8, 8});
        r->bench.device.setParameter(2500, {0, 255, 0, 0x9});
        QVERIFY(r->reload());
        QVERIFY(r->reload());
        QCOMPARE(r->text("lbl_preview_aux"), QString());
        QVERIFY(!r->button("pb_governor")->isEnabled());
    }

    // The receiver-type table of each firmware line, every code of it: the
    // text, the frame's colours and which buttons the type opens on an
    // idle page (the telemetry buttons only where the device has the
    // feature, except 5.4's, which asks when it is clicked).
    void receiverTypes_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("features");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        // The buttons enabled afterwards, of: in, out (5.4: the telemetry
        // button), failsafe, hott (5.7 only).
        QTest::addColumn<QStringList>("enabled");
        const QString purple = "background-color: rgb(220, 120, 220); color: rgb(255, 255, 255);";
        const QString blue = "background-color: rgb(20, 100, 255); color: rgb(255, 255, 255);";
        const QString plain = "background-color: rgb(255, 255, 255);";
        const int all = AllFeatures;
        const int governor = FeatureGovernor;
        const QStringList failsafe{"failsafe"};

        // Firmware 5.7 and 5.8: the low byte of RXType.
        QTest::newRow("5.7 none") << 7 << all << 0 << "-" << plain << failsafe;
        QTest::newRow("5.7 Vexaro") << 7 << all << 1 << "Vexaro" << purple << failsafe;
        QTest::newRow("5.7 JR DMSS") << 7 << all << 2 << "JR DMSS" << purple << failsafe;
        QTest::newRow("5.7 SPPM") << 7 << all << 3 << "SPPM" << blue << failsafe;
        QTest::newRow("5.7 SBUS") << 7 << all << 4 << "SBUS" << blue << failsafe;
        QTest::newRow("5.7 SRXL") << 7 << all << 5 << "SRXL" << blue
                                  << QStringList{"out", "failsafe", "hott"};
        QTest::newRow("5.7 EXBus blue") << 7 << all << 6 << "EXBus" << blue << failsafe;
        QTest::newRow("5.7 iBus") << 7 << all << 7 << "iBus" << purple << failsafe;
        QTest::newRow("5.7 Standard") << 7 << all << 8 << "Standard" << plain << QStringList{};
        QTest::newRow("5.7 SRXL2") << 7 << all << 9 << "SRXL2" << purple
                                   << QStringList{"in", "failsafe"};
        QTest::newRow("5.7 EXBus purple") << 7 << all << 10 << "EXBus" << purple
                                          << QStringList{"in", "out", "failsafe"};
        QTest::newRow("5.7 F.Port") << 7 << all << 11 << "F.Port" << purple
                                    << QStringList{"in", "out", "failsafe"};
        QTest::newRow("5.7 SBUS2") << 7 << all << 12 << "SBUS2" << purple
                                   << QStringList{"in", "out", "failsafe"};
        QTest::newRow("5.7 unknown") << 7 << all << 13 << "-" << plain << QStringList{"failsafe"};
        QTest::newRow("5.7 255") << 7 << all << 255 << "-" << plain << failsafe;
        QTest::newRow("5.7 SRXL in the low byte") << 7 << all << 0x105 << "SRXL" << blue
                                                  << QStringList{"out", "failsafe", "hott"};
        QTest::newRow("5.7 F.Port without telemetry")
            << 7 << governor << 11 << "F.Port" << purple << QStringList{"failsafe"};
        QTest::newRow("5.7 SRXL without telemetry")
            << 7 << governor << 5 << "SRXL" << blue << failsafe;

        // Firmware 5.6: the whole value; SBus and SRXL open the output,
        // the later data receivers the input.
        QTest::newRow("5.6 none") << 6 << all << 0 << "-" << plain << failsafe;
        QTest::newRow("5.6 Vexaro") << 6 << all << 1 << "Vexaro" << purple << failsafe;
        QTest::newRow("5.6 JR DMSS") << 6 << all << 2 << "JR DMSS" << purple << failsafe;
        QTest::newRow("5.6 SPPM") << 6 << all << 3 << "SPPM" << blue << failsafe;
        QTest::newRow("5.6 SBus") << 6 << all << 4 << "SBus" << blue
                                  << QStringList{"out", "failsafe"};
        QTest::newRow("5.6 SRXL") << 6 << all << 5 << "SRXL" << blue
                                  << QStringList{"out", "failsafe"};
        QTest::newRow("5.6 EXBus blue") << 6 << all << 6 << "EXBus" << blue << failsafe;
        QTest::newRow("5.6 iBus") << 6 << all << 7 << "iBus" << purple << failsafe;
        QTest::newRow("5.6 Standard") << 6 << all << 8 << "Standard" << plain << QStringList{};
        QTest::newRow("5.6 SRXL2") << 6 << all << 9 << "SRXL2" << purple
                                   << QStringList{"in", "failsafe"};
        QTest::newRow("5.6 EXBus") << 6 << all << 10 << "EXBus" << purple
                                   << QStringList{"in", "failsafe"};
        QTest::newRow("5.6 F.Port") << 6 << all << 11 << "F.Port" << purple
                                    << QStringList{"in", "failsafe"};
        QTest::newRow("5.6 no SBUS2") << 6 << all << 12 << "-" << plain << QStringList{"failsafe"};
        QTest::newRow("5.6 whole value") << 6 << all << 0x105 << "-" << plain
                                         << QStringList{"failsafe"};
        QTest::newRow("5.6 negative") << 6 << all << -5 << "-" << plain << failsafe;
        QTest::newRow("5.6 SRXL without telemetry")
            << 6 << governor << 5 << "SRXL" << blue << failsafe;

        // Firmware 5.4 and 5.5: the whole value; SRXL2 and the purple EXBus
        // carry telemetry.
        QTest::newRow("5.4 no receiver") << 4 << all << 0 << "No RX" << plain
                                         << QStringList{"failsafe"};
        QTest::newRow("5.4 Vexaro") << 4 << all << 1 << "Vexaro" << purple << failsafe;
        QTest::newRow("5.4 JR DMSS") << 4 << all << 2 << "JR DMSS" << purple << failsafe;
        QTest::newRow("5.4 SPPM") << 4 << all << 3 << "SPPM" << blue << failsafe;
        QTest::newRow("5.4 SBus") << 4 << all << 4 << "SBus" << blue << failsafe;
        QTest::newRow("5.4 SRXL") << 4 << all << 5 << "SRXL" << blue << failsafe;
        QTest::newRow("5.4 EXBus blue") << 4 << all << 6 << "EXBus" << blue
                                        << QStringList{"failsafe"};
        QTest::newRow("5.4 iBus") << 4 << all << 7 << "iBus" << purple << failsafe;
        QTest::newRow("5.4 Standard") << 4 << all << 8 << "Standard" << plain << QStringList{};
        QTest::newRow("5.4 SRXL2") << 4 << all << 9 << "SRXL2" << purple
                                   << QStringList{"out", "failsafe"};
        QTest::newRow("5.4 EXBus purple") << 4 << all << 10 << "EXBus" << purple
                                          << QStringList{"out", "failsafe"};
        QTest::newRow("5.4 code 11") << 4 << all << 11 << "No RX" << plain
                                     << QStringList{"failsafe"};
        QTest::newRow("5.4 code 256") << 4 << all << 256 << "No RX" << plain
                                      << QStringList{"failsafe"};
        QTest::newRow("5.4 EXBus purple, no telemetry feature")
            << 4 << governor << 10 << "EXBus" << purple << QStringList{"out", "failsafe"};
    }

    void receiverTypes()
    {
        QFETCH(int, minor);
        QFETCH(int, features);
        QFETCH(int, type);
        QFETCH(QStringList, enabled);
        Rig *r = rowRig(minor, quint16(features));
        QVERIFY(r);
        // The definition comes with the value; a negative type is what a
        // signed definition reports.
        r->bench.device.setParameter(2000, {qMin(type, 0), type < 0 ? 0x7FFF : 0xFFFF, 8, type});
        QSignalSpy values(r->app.data(), &TarvoFblApp::valueChanged);
        r->app->requestDefinition(2000);
        QVERIFY(waitUntil([&] { return values.contains(QList<QVariant>{ushort(2000), type}); }));
        QTEST(r->text("lbl_inputType"), "text");
        QTEST(child<QWidget>(r->page, minor == 4 ? "frm_inputType" : "frm_rx_input")->styleSheet(),
              "style");
        const bool five4 = minor == 4;
        QCOMPARE(five4 ? false : r->button("pb_go_telemetry_in")->isEnabled(),
                 enabled.contains("in"));
        QCOMPARE(r->button(five4 ? "pb_telemetry" : "pb_go_telemetry_out")->isEnabled(),
                 enabled.contains("out"));
        QCOMPARE(r->button("pb_failsafe")->isEnabled(), enabled.contains("failsafe"));
        if (minor == 7)
            QCOMPARE(r->button("rb_hott")->isEnabled(), enabled.contains("hott"));
        // The 5.6 page leaves its output options as the form made them.
        if (minor == 6) {
            for (const char *option : {"radioButton_10", "radioButton_11", "radioButton_12"})
                QVERIFY2(r->button(option)->isEnabled(), option);
        }
        if (five4 && !(features & FeatureTelemetry) && enabled.contains("out")) {
            // The button itself finds out that the device has no telemetry.
            r->button("pb_telemetry")->click();
            QVERIFY(!r->button("pb_telemetry")->isEnabled());
            QCOMPARE(r->centerPageName(), QStringLiteral("frm_scanReceiver"));
            QVERIFY(r->trail().isEmpty());
        }
    }

    // TelemetryInput as each page shows it: both bytes on 5.6 and 5.7 (a
    // HOTT output opening the IO2 port on 5.7), the whole value on 5.4; a
    // device without the feature shows "-" on 5.6 and 5.7.
    void telemetryShown_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("features");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("checked");
        const int all = AllFeatures;
        QTest::newRow("5.7 HW V4 and HOTT") << 7 << all << 0x0401 << "HW V4" << "HOTT"
                                            << QStringList{"radioButton_2", "rb_hott"};
        QTest::newRow("5.7 YGE and SRXL2") << 7 << all << 0x010C << "YGE" << "SRXL2"
                                           << QStringList{"radioButton_7", "radioButton_10"};
        QTest::newRow("5.7 without telemetry")
            << 7 << int(FeatureGovernor) << 0x0401 << "-" << "-"
            << QStringList{"radioButton_2", "rb_hott"};
        QTest::newRow("5.6 Kosmik and S.Port") << 6 << all << 0x0109 << "Kosmik" << "S.Port"
                                               << QStringList{"radioButton_5", "radioButton_10"};
        QTest::newRow("5.6 no YGE") << 6 << all << 0x040C << "-" << "HOTT"
                                    << QStringList{"radioButton", "radioButton_11"};
        QTest::newRow("5.4 Kosmik") << 4 << all << 9 << "Kosmik" << "" << QStringList{"radioButton_5"};
        QTest::newRow("5.4 no YGE") << 4 << all << 12 << "none" << "" << QStringList{"radioButton"};
        QTest::newRow("5.4 no byte split") << 4 << all << 257 << "none" << ""
                                           << QStringList{"radioButton"};
        QTest::newRow("5.4 without telemetry") << 4 << int(FeatureGovernor) << 1 << "HW V4" << ""
                                               << QStringList{"radioButton_2"};
    }

    void telemetryShown()
    {
        QFETCH(int, minor);
        QFETCH(int, features);
        QFETCH(int, value);
        QFETCH(QString, output);
        QFETCH(QStringList, checked);
        Rig *r = rig(minor, quint16(features));
        QVERIFY(r);
        // From a value with no button of its own, the buttons keep theirs.
        r->bench.device.setParameter(5000, {0, 0xFFFF, 0, 0});
        QVERIFY(r->reload());
        r->bench.device.setParameter(5000, {0, 0xFFFF, 0, value});
        QVERIFY(r->reload());
        if (minor == 4) {
            QTEST(r->text("lbl_telemetry_type"), "input");
        } else {
            QTEST(r->text("lbl_telemetry_in"), "input");
            QCOMPARE(r->text("lbl_telemetry_out"), output);
            if (output == QLatin1String("HOTT") && minor == 7)
                QVERIFY(r->button("pb_go_telemetry_in")->isEnabled());
        }
        for (const QString &name : checked)
            QVERIFY2(r->page->findChild<QRadioButton *>(name)->isChecked(), qPrintable(name));
    }

    // A click in a telemetry group writes TelemetryInput at once: the
    // other byte as the controller reported it on 5.6 and 5.7, the whole
    // value on 5.4.
    void telemetryWritten_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("reported");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("written");
        QTest::newRow("5.6 HW V5, then HOTT") << 6 << 0x0002 << "radioButton_11" << 0x0402;
        QTest::newRow("5.6 none, then S.Port") << 6 << 0x0000 << "radioButton_10" << 0x0100;
        QTest::newRow("5.7 HOTT kept, Jive") << 7 << 0x0401 << "radioButton_3" << 0x0408;
        // The output byte the controller reported is kept even where no
        // button shows it.
        QTest::newRow("5.7 unknown output kept") << 7 << 0x0901 << "radioButton_4" << 0x0910;
        QTest::newRow("5.4 Kosmik") << 4 << 0x0001 << "radioButton_5" << 9;
    }

    void telemetryWritten()
    {
        QFETCH(int, minor);
        QFETCH(int, reported);
        QFETCH(QString, option);
        QFETCH(int, written);
        Rig *r = rig(minor, AllFeatures);
        QVERIFY(r);
        r->bench.device.setParameter(5000, {0, 0xFFFF, 0, reported});
        QVERIFY(r->reload());
        r->bench.device.clearRequests();
        r->page->findChild<QRadioButton *>(option)->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->bench.device.requests(CommandWriteValue),
                                  QList<TarvoSimulator::Request>{writeOf(5000, written)}, 10000);
    }

    // Before the controller has reported TelemetryInput a click writes
    // nothing (the other byte is not known) and reads the value again.
    void telemetryUnknownWritesNothing()
    {
        Rig *r = rig(7, AllFeatures);
        QVERIFY(r);
        Brenicv57ReceiverView page(static_cast<Brenicv50App *>(r->app.data()));
        r->bench.device.clearRequests();
        page.findChild<QRadioButton *>("radioButton_3")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r->bench.device.readCount(5000), 1, 10000);
        // The read answered and handled: the page still wrote nothing.
        QVERIFY(passBarrier(r->app));
        QVERIFY(!r->wrote());
    }

    // A device without governor or attitude control: the 5.4 page reads
    // "n.A." where the later pages read "-"; the governor's Skip stays in
    // its row, disabled, attitude control's row goes.
    void functionsTheDeviceLacks_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("absent");
        QTest::newRow("5.4") << 4 << "n.A.";
        QTest::newRow("5.7") << 7 << "-";
    }

    void functionsTheDeviceLacks()
    {
        QFETCH(int, minor);
        QFETCH(QString, absent);
        Rig *r = rig(minor, FeatureTelemetry);
        QVERIFY(r);
        for (const char *name : {"lbl_preview_governor", "lbl_preview_governor_2",
                                 "lbl_preview_attitudeControl", "lbl_preview_attitudeControl_2"})
            QCOMPARE(r->text(QLatin1String(name)), absent);
        QVERIFY(r->widget("label_123")->isHidden());
        QVERIFY(r->widget("frm_governor")->isHidden());
        QVERIFY(!r->widget("pb_governor")->isHidden());
        QVERIFY(!r->button("pb_governor")->isEnabled());
        QVERIFY(r->widget("label_124")->isHidden());
        QVERIFY(r->widget("frm_attitudeControl")->isHidden());
        QVERIFY(r->widget("pb_attitudeControl")->isHidden());
        QCOMPARE(r->text("lbl_preview_aux"), QStringLiteral("7"));
    }

    // A standard receiver (no channel map) shows no channel, whatever the
    // device's features: the governor's three labels are empty on a
    // device without governor too; attitude control's previews still tell
    // its absence ("n.A." on 5.4, "-" later) where the device lacks it.
    void standardReceiverWithoutFeatures_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("features");
        QTest::addColumn<QString>("attitude");
        QTest::addColumn<bool>("attitudeShown");
        QTest::newRow("5.7 telemetry only") << 7 << int(FeatureTelemetry) << "-" << false;
        QTest::newRow("5.6 telemetry only") << 6 << int(FeatureTelemetry) << "-" << false;
        QTest::newRow("5.4 telemetry only") << 4 << int(FeatureTelemetry) << "n.A." << false;
        QTest::newRow("5.7 every feature") << 7 << int(AllFeatures) << "" << true;
    }

    void standardReceiverWithoutFeatures()
    {
        QFETCH(int, minor);
        QFETCH(int, features);
        QFETCH(QString, attitude);
        QFETCH(bool, attitudeShown);
        Rig *r = rig(minor, quint16(features));
        QVERIFY(r);
        // The page reads RXType after the channels: the second reload shows
        // them with the type.
        r->bench.device.setParameter(2000, {0, 20, 8, 8});
        QVERIFY(r->reload());
        QVERIFY(r->reload());
        QCOMPARE(r->text("lbl_inputType"), QStringLiteral("Standard"));
        for (const char *name : {"lbl_governor", "lbl_preview_governor", "lbl_preview_governor_2",
                                 "lbl_attitudeControl", "lbl_preview_aux"})
            QVERIFY2(r->text(QLatin1String(name)).isEmpty(),
                     qPrintable(QStringLiteral("%1: %2").arg(name, r->text(QLatin1String(name)))));
        QVERIFY(!r->button("pb_governor")->isEnabled());
        QVERIFY(!r->button("pb_attitudeControl")->isEnabled());
        for (const char *name : {"lbl_preview_attitudeControl", "lbl_preview_attitudeControl_2"})
            QCOMPARE(r->text(QLatin1String(name)), attitude);
        for (const char *name : {"label_124", "frm_attitudeControl", "pb_attitudeControl"})
            QVERIFY2(r->widget(name)->isHidden() == !attitudeShown, name);
        QVERIFY(!r->button("pb_failsafe")->isEnabled());
    }

    // A capacity correction whose minimum exceeds its maximum changes no
    // bound; the value button keeps the controller's limits and writes
    // within them.
    void impossibleCorrectionLimits()
    {
        Rig *r = rig(4, AllFeatures);
        QVERIFY(r);
        auto *gain = child<TQAppButton>(r->page, "ab_telemetry_ampgain");
        QTRY_COMPARE_WITH_TIMEOUT(shown(gain), QStringLiteral("100"), 10000);
        r->bench.device.setParameter(5010, {150, 50, 100, 100});
        QSignalSpy definitions(r->app.data(), &TarvoFblApp::definitionChanged);
        r->app->requestDefinition(5010);
        QTRY_VERIFY_WITH_TIMEOUT(!definitions.isEmpty(), 10000);
        r->bench.device.clearRequests();
        step(gain);
        QTRY_COMPARE_WITH_TIMEOUT(r->bench.device.requests(CommandWriteValue),
                                  QList<TarvoSimulator::Request>{writeOf(5010, 101)}, 10000);
    }
};

VELKOR_TEST_MAIN(TestBrenicReceiverViews)
#include "tst_brenicreceiverviews.moc"
