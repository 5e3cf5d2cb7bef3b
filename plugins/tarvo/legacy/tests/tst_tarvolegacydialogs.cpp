/*
 * Tests the number, DoriVud and swashplate mixer dialogs without a device: each is built from
 * plain values, worked through its child widgets and read back through its accessors and texts.
 * Where a dialog runs modally, the call that opens it does not return until it is closed. The
 * steps that answer it are therefore queued in a ModalScript beforehand, and finished() afterwards
 * proves that they were used up.
 */
#include "modalscript.h"

#include <Tarvo/customdorivud.h>
#include <Tarvo/customswashmix.h>
#include <Tarvo/number.h>

#include <velkortest.h>

#include <QDial>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Searches at any depth by object name. The names are those of the dialogs' own widgets, so
// renaming one there means changing it here as well.
template <typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

QString labelText(QObject *parent, const char *name)
{
    return child<QLabel>(parent, name)->text();
}

// Asks for the base class, so it serves any kind of button.
QString buttonText(QObject *parent, const char *name)
{
    return child<QAbstractButton>(parent, name)->text();
}

// The user sets the dial of the next Number dialog to value and presses
// "Done".
void dialAndDone(ModalScript &user, int value)
{
    // This only queues the step. It has to come before the click that opens the dialog, since that
    // click returns when the dialog has closed.
    user.then<Number>([value](Number *number) {
        child<QDial>(number, "dial")->setValue(value);
        clickLater(child<QPushButton>(number, "pushButton"));
    });
}

// Made from the code point, so the encoding of this source file does not matter.
const QString degree(QChar(0x00B0));

} // namespace

// Qt Test runs each private slot as a test, and one with a matching _data slot once for each row.
// The class is declared in a .cpp file, which is why the .moc file is included at the end.
class TestTarvoLegacyDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Divisor and decimals shape the texts alone: min, max, value and returned are raw device
    // units throughout.
    void numberShows_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("divisor");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("minText");
        QTest::addColumn<QString>("maxText");
        QTest::addColumn<int>("returned");

        QTest::newRow("plain") << -100 << 100 << 35 << QString() << 1.0 << 0 << "35" << "-100"
                               << "100" << 35;
        QTest::newRow("frequency") << 50 << 333 << 165 << "Hz" << 1.0 << 0 << "165 Hz" << "50"
                                   << "333" << 165;
        // 250 divided by 10 with one decimal reads "25.0 deg", while the dialog still returns 250.
        QTest::newRow("tilt") << 0 << 900 << 250 << "deg" << 10.0 << 1 << "25.0 deg" << "0.0"
                              << "90.0" << 250;
        QTest::newRow("gear ratio") << 500 << 2000 << 850 << ":1" << 100.0 << 2 << "8.50 :1"
                                    << "5.00" << "20.00" << 850;
        // Three decimals go with a divisor of 1000, so that a single raw step stays visible: 1000
        // reads "1.000" and 1001 would read "1.001".
        QTest::newRow("servo ratio") << 0 << 1500 << 1000 << ":1" << 1000.0 << 3 << "1.000 :1"
                                     << "0.000" << "1.500" << 1000;
        QTest::newRow("servo angle") << 0 << 359 << 120 << degree << 1.0 << 0
                                     << QString("120 " + degree) << "0" << "359" << 120;
        // A value below one whole unit keeps its leading zero, and a negative bound its sign.
        QTest::newRow("tenths") << -300 << 900 << 5 << QString() << 10.0 << 1 << "0.5" << "-30.0"
                                << "90.0" << 5;
        // The dial's own starting value: it reports no change, the dialog
        // shows it all the same.
        QTest::newRow("held by the dial") << -10 << 10 << 0 << QString() << 1.0 << 0 << "0"
                                          << "-10" << "10" << 0;
        // Outside the range: shown as the bound that "Done" returns.
        QTest::newRow("above") << 0 << 100 << 150 << QString() << 1.0 << 0 << "100" << "0"
                               << "100" << 100;
        QTest::newRow("below") << 10 << 100 << -5 << "us" << 1.0 << 0 << "10 us" << "10"
                               << "100" << 10;
    }
    // QTEST compares with the column of the given name in the current row, so those columns need
    // no QFETCH.
    void numberShows()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(QString, unit);
        QFETCH(double, divisor);
        QFETCH(int, decimals);
        Number number(nullptr, Number::titleBarFlags());
        number.setup(QStringLiteral("Caption"), min, max, value, unit, divisor, decimals);
        QCOMPARE(labelText(&number, "description"), QStringLiteral("Caption"));
        QTEST(labelText(&number, "value"), "shown");
        QTEST(labelText(&number, "min"), "minText");
        QTEST(labelText(&number, "max"), "maxText");
        QTEST(number.value(), "returned");
        // The bar is fed the raw value as well, not the divided one.
        QTEST(child<QProgressBar>(&number, "progressBar")->value(), "returned");
        QCOMPARE(number.windowTitle(), QStringLiteral("Modify Value"));
        QVERIFY(!(number.windowFlags() & Qt::WindowContextHelpButtonHint));
    }

    // Starts at 1 in a range of 0 to 2, so one step reaches either bound and the further clicks
    // must change nothing.
    void numberSteps()
    {
        Number number(nullptr, Number::titleBarFlags());
        number.setup(QString(), 0, 2, 1, QString(), 1.0, 0);
        auto *dec = child<QPushButton>(&number, "dec");
        auto *inc = child<QPushButton>(&number, "inc");
        dec->click();
        QCOMPARE(number.value(), 0);
        dec->click();
        QCOMPARE(number.value(), 0);
        QCOMPARE(labelText(&number, "value"), QStringLiteral("0"));
        // Three clicks from 0 in a range that ends at 2: the last one has to be ignored.
        inc->click();
        inc->click();
        inc->click();
        QCOMPARE(number.value(), 2);
        QCOMPARE(labelText(&number, "value"), QStringLiteral("2"));
        QCOMPARE(child<QProgressBar>(&number, "progressBar")->value(), 2);
    }

    // Escape and closing the window are separate rows because they reach the dialog by different
    // events, yet both must count as a cancel.
    void numberEnds_data()
    {
        QTest::addColumn<int>("how");  // 0 Done, 1 Escape, 2 closed
        QTest::addColumn<bool>("accepted");
        QTest::newRow("done") << 0 << true;
        QTest::newRow("escape") << 1 << false;
        QTest::newRow("closed") << 2 << false;
    }
    // The dial is moved to 42 in each row, so the result depends on the way the dialog ends and
    // not on whether something was changed.
    void numberEnds()
    {
        QFETCH(int, how);
        ModalScript user;
        // None of the three endings happens inside the step. They are put off to the dialog's
        // event loop, so that the step returns before the dialog ends.
        user.then<Number>([how](Number *number) {
            child<QDial>(number, "dial")->setValue(42);
            if (how == 0)
                clickLater(child<QPushButton>(number, "pushButton"));
            else if (how == 1)
                QTimer::singleShot(0, number, [number] { QTest::keyClick(number, Qt::Key_Escape); });
            else
                QTimer::singleShot(0, number, [number] { number->close(); });
        });
        int value = 7;
        // Blocks until the script has ended the dialog.
        const bool accepted = Number::edit(nullptr, QStringLiteral("Gain"), 0, 100, value);
        QVERIFY(user.finished());
        QTEST(accepted, "accepted");
        // The caller's variable takes the new value on "Done" alone; after a cancel it still holds
        // 7.
        QCOMPARE(value, accepted ? 42 : 7);
    }

    // The direction travels as an int, which spares the enum a metatype declaration for the
    // column.
    void rizaRuvDirection_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<bool>("inverse");
        QTest::newRow("normal") << int(CustomDoriVud::Normal) << false;
        QTest::newRow("inverse") << int(CustomDoriVud::Inverse) << true;
    }
    void rizaRuvDirection()
    {
        QFETCH(int, given);
        QFETCH(bool, inverse);
        // After the direction come three groups of minimum, maximum and value, for cyclic,
        // collective and asymmetry. The buttons below must show the third number of each group:
        // 10, -20 and 3.
        CustomDoriVud dialog(CustomDoriVud::Direction(given), -100, 100, 10, -50, 50, -20, 0, 30,
                             3, nullptr);
        QCOMPARE(child<QRadioButton>(&dialog, "inverse")->isChecked(), inverse);
        // The two buttons must exclude each other from the start, before the user has touched
        // either.
        QCOMPARE(child<QRadioButton>(&dialog, "normal")->isChecked(), !inverse);
        QCOMPARE(dialog.direction(), inverse ? CustomDoriVud::Inverse : CustomDoriVud::Normal);
        QCOMPARE(buttonText(&dialog, "cyclicCustomVal"), QStringLiteral("10"));
        QCOMPARE(buttonText(&dialog, "collectiveCustomVal"), QStringLiteral("-20"));
        QCOMPARE(buttonText(&dialog, "asymmetryCustomVal"), QStringLiteral("3"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Custom DoriVud"));
    }

    // Opens the number dialog from each of the three buttons in turn: one edit accepted, one
    // cancelled and one taken to the end of the range.
    void rizaRuvValues()
    {
        CustomDoriVud dialog(CustomDoriVud::Normal, -100, 100, 10, -50, 50, -20, 0, 30, 3,
                             nullptr);
        // One script serves all three rounds. It is empty after each, so finished() tells for
        // every round whether its dialog came up.
        ModalScript user;
        // The caption the dialog gives, and the range of the value.
        user.then<Number>([](Number *number) {
            QCOMPARE(labelText(number, "description"), QStringLiteral("Cyclic Response"));
            QCOMPARE(labelText(number, "min"), QStringLiteral("-100"));
            child<QDial>(number, "dial")->setValue(-60);
            clickLater(child<QPushButton>(number, "pushButton"));
        });
        // Returns after the nested number dialog has closed, so value and text can be checked
        // right away.
        child<QPushButton>(&dialog, "cyclicCustomVal")->click();
        QVERIFY(user.finished());
        QCOMPARE(dialog.cyclicValue(), -60);
        QCOMPARE(buttonText(&dialog, "cyclicCustomVal"), QStringLiteral("-60"));

        // Cancelled: value and text stay.
        user.then<Number>([](Number *number) {
            // The dial does move to 40 first; otherwise an unchanged 3 would prove nothing about
            // the cancel.
            child<QDial>(number, "dial")->setValue(40);
            closeLater(number);
        });
        child<QPushButton>(&dialog, "asymmetryCustomVal")->click();
        QVERIFY(user.finished());
        QCOMPARE(dialog.asymmetryValue(), 3);
        QCOMPARE(buttonText(&dialog, "asymmetryCustomVal"), QStringLiteral("3"));

        // 50 is the top of the collective range, so the bound itself must be reachable.
        dialAndDone(user, 50);
        child<QPushButton>(&dialog, "collectiveCustomVal")->click();
        QVERIFY(user.finished());
        // The dial keeps the value inside the definition's range.
        QCOMPARE(dialog.collectiveValue(), 50);
    }

    // Phase is servo 1's angle brought into 0 to 359, the relative columns are the other servos'
    // angles measured from it, and the written ones are absolute again. For 350, 110, 230 servo 2
    // gives 110 - 350 = -240, which is 120; written back, 350 + 120 = 470 becomes 110.
    void swashMixOpens_data()
    {
        QTest::addColumn<int>("angle1");
        QTest::addColumn<int>("angle2");
        QTest::addColumn<int>("angle3");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("relative2");
        QTest::addColumn<int>("relative3");
        QTest::addColumn<int>("written2");
        QTest::addColumn<int>("written3");
        QTest::newRow("0 120 240") << 0 << 120 << 240 << 0 << 120 << 240 << 120 << 240;
        QTest::newRow("30 150 270") << 30 << 150 << 270 << 30 << 120 << 240 << 150 << 270;
        QTest::newRow("350 110 230") << 350 << 110 << 230 << 350 << 120 << 240 << 110 << 230;
        QTest::newRow("negative phase") << -10 << 110 << 230 << 350 << 120 << 240 << 110 << 230;
        // Angles a full turn or more below zero: -360 becomes 0, while -1 and -361 both become
        // 359.
        QTest::newRow("whole turns") << -360 << -1 << -361 << 0 << 359 << 359 << 359 << 359;
    }
    // Opening a dialog and reading it back at once must give the same directions as went in,
    // though possibly as another number: -10 comes back as 350.
    void swashMixOpens()
    {
        QFETCH(int, angle1);
        QFETCH(int, angle2);
        QFETCH(int, angle3);
        CustomSwashMix dialog(CustomSwashMix::eCCPM, angle1, angle2, angle3, 1000, 900, 1100,
                              nullptr);
        QFETCH(int, phase);
        QCOMPARE(labelText(&dialog, "phaseAngle"), QString::number(phase) + degree);
        QFETCH(int, relative2);
        QFETCH(int, relative3);
        // The buttons show the angle relative to servo 1, whereas angle() returns the absolute
        // one.
        QCOMPARE(buttonText(&dialog, "servo2Angle"), QString::number(relative2) + degree);
        QCOMPARE(buttonText(&dialog, "servo3Angle"), QString::number(relative3) + degree);
        QCOMPARE(dialog.angle(CustomSwashMix::Servo1), phase);
        QTEST(dialog.angle(CustomSwashMix::Servo2), "written2");
        QTEST(dialog.angle(CustomSwashMix::Servo3), "written3");
        // Ratios are held in thousandths, so 900 reads "0.900 :1".
        QCOMPARE(buttonText(&dialog, "servo1Ratio"), QStringLiteral("1.000 :1"));
        QCOMPARE(buttonText(&dialog, "servo2Ratio"), QStringLiteral("0.900 :1"));
        QCOMPARE(dialog.mixingType(), CustomSwashMix::eCCPM);
    }

    // Moving the phase turns the whole swashplate: the relative angles of servos 2 and 3 stay, and
    // their absolute ones follow servo 1.
    void swashMixPhase()
    {
        CustomSwashMix dialog(CustomSwashMix::mCCPM, 30, 150, 270, 1000, 1000, 1000, nullptr);
        QCOMPARE(dialog.mixingType(), CustomSwashMix::mCCPM);
        auto *inc = child<QPushButton>(&dialog, "incPhaseAngle");
        // Each click adds one degree, so 70 of them take the phase from 30 to 100. The others then
        // stand at 100 + 120 = 220 and 100 + 240 = 340.
        for (int i = 0; i < 70; ++i)
            inc->click();
        QCOMPARE(dialog.angle(CustomSwashMix::Servo1), 100);
        QCOMPARE(dialog.angle(CustomSwashMix::Servo2), 220);
        QCOMPARE(dialog.angle(CustomSwashMix::Servo3), 340);

        // No wrap-around at either end.
        CustomSwashMix low(CustomSwashMix::eCCPM, 0, 120, 240, 1000, 1000, 1000, nullptr);
        child<QPushButton>(&low, "decPhaseAngle")->click();
        QCOMPARE(low.angle(CustomSwashMix::Servo1), 0);
        // 119 and 239 are 120 and 240 degrees on from 359, so this is the usual layout with the
        // phase at its upper end.
        CustomSwashMix high(CustomSwashMix::eCCPM, 359, 119, 239, 1000, 1000, 1000, nullptr);
        child<QPushButton>(&high, "incPhaseAngle")->click();
        QCOMPARE(high.angle(CustomSwashMix::Servo1), 359);
        QCOMPARE(labelText(&high, "phaseAngle"), QString("359" + degree));
    }

    void swashMixRatios()
    {
        // A device ratio the dialog cannot set is kept as it is.
        CustomSwashMix dialog(CustomSwashMix::eCCPM, 0, 120, 240, 2000, -5, 1000, nullptr);
        // For such a ratio the button shows a plain name in place of a number, and ratio() hands
        // back what was given. Opening the dialog and pressing Done thus does not alter it.
        QCOMPARE(buttonText(&dialog, "servo1Ratio"), QStringLiteral("Ratio1"));
        QCOMPARE(buttonText(&dialog, "servo2Ratio"), QStringLiteral("Ratio2"));
        QCOMPARE(dialog.ratio(CustomSwashMix::Servo1), 2000);
        QCOMPARE(dialog.ratio(CustomSwashMix::Servo2), -5);

        ModalScript user;
        // Servo 3 has a ratio within range, so its button opens the number dialog with the value
        // scaled: 1000 reads "1.000 :1", and the dial's 1250 ends up as "1.250 :1" on the button.
        user.then<Number>([](Number *number) {
            QCOMPARE(labelText(number, "description"), QStringLiteral("Servo 3 Ratio"));
            QCOMPARE(labelText(number, "value"), QStringLiteral("1.000 :1"));
            QCOMPARE(labelText(number, "max"), QStringLiteral("1.500"));
            child<QDial>(number, "dial")->setValue(1250);
            clickLater(child<QPushButton>(number, "pushButton"));
        });
        child<QPushButton>(&dialog, "servo3Ratio")->click();
        QVERIFY(user.finished());
        QCOMPARE(dialog.ratio(CustomSwashMix::Servo3), 1250);
        QCOMPARE(buttonText(&dialog, "servo3Ratio"), QStringLiteral("1.250 :1"));

        // The number dialog puts a space between value and unit, the button does not, hence the
        // two spellings of 120 degrees in this part.
        user.then<Number>([](Number *number) {
            QCOMPARE(labelText(number, "value"), QString("120 " + degree));
            child<QDial>(number, "dial")->setValue(90);
            closeLater(number);
        });
        child<QPushButton>(&dialog, "servo2Angle")->click();
        QVERIFY(user.finished());
        // Servo 1 stands at 0 here, so the absolute angle equals the relative one on the button.
        QCOMPARE(dialog.angle(CustomSwashMix::Servo2), 120);
        QCOMPARE(buttonText(&dialog, "servo2Angle"), QString("120" + degree));
    }

    // reduce() must bring any angle into 0 to 359. The negative rows matter because the remainder
    // in C++ keeps the sign: -361 % 360 is -1 and still needs a turn added, while -360 must give 0
    // and not 360.
    void reduction_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("reduced");
        QTest::newRow("-1") << -1 << 359;
        QTest::newRow("-360") << -360 << 0;
        QTest::newRow("-361") << -361 << 359;
        QTest::newRow("360") << 360 << 0;
        // The sum of a phase of 350 and a relative angle of 120, as it arises when an angle is
        // written back.
        QTest::newRow("470") << 470 << 110;
        QTest::newRow("0") << 0 << 0;
    }
    void reduction()
    {
        QFETCH(int, angle);
        QTEST(CustomSwashMix::reduce(angle), "reduced");
    }

    void mixerDialogsEnd_data()
    {
        QTest::addColumn<bool>("done");
        QTest::newRow("done") << true;
        QTest::newRow("closed") << false;
    }
    // Both dialogs are run with exec() and must report Accepted for their button and a rejection
    // when closed otherwise.
    void mixerDialogsEnd()
    {
        QFETCH(bool, done);
        CustomDoriVud rizaRuv(CustomDoriVud::Normal, 0, 10, 1, 0, 10, 2, 0, 10, 3, nullptr);
        CustomSwashMix mixer(CustomSwashMix::eCCPM, 0, 120, 240, 1000, 1000, 1000, nullptr);
        ModalScript user;
        // The button is named "close", but it is the one that accepts the dialog; closeLater() is
        // the cancel.
        user.then<CustomDoriVud>([done](CustomDoriVud *dialog) {
            if (done)
                clickLater(child<QPushButton>(dialog, "close"));
            else
                closeLater(dialog);
        });
        user.then<CustomSwashMix>([done](CustomSwashMix *dialog) {
            if (done)
                clickLater(child<QPushButton>(dialog, "close"));
            else
                closeLater(dialog);
        });
        // Steps are matched by class and in order, so the dialogs have to be run in the order in
        // which their steps were queued. With the two exec() calls swapped, the first dialog would
        // wait for a step that is not at the head of the script.
        QCOMPARE(rizaRuv.exec() == QDialog::Accepted, done);
        QCOMPARE(mixer.exec() == QDialog::Accepted, done);
        QVERIFY(user.finished());
    }
};

VELKOR_TEST_MAIN(TestTarvoLegacyDialogs)
#include "tst_tarvolegacydialogs.moc"
