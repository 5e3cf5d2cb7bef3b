/*
 * Pins down how TQAppButton turns presses of its plus and minus buttons into a shown value and
 * into signals. labelChanged follows each change of the label, valueChanged(int) comes with the
 * real release, and valueChanged(int, bool) comes from a delayed burst timer while a button is
 * held. The tests find the inner widgets by object name and imitate a held button by emitting
 * pressed and released themselves, so that the number of repetitions is exact. Bursts need a
 * running event loop, which the wait helpers provide. Other tests cover limits, decimals, the
 * conversion between caller and shown units, and painting.
 */
#include <TQWidgets/tqappbutton.h>

#include "imagecheck.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <velkortest.h>

namespace {

// Looks the button up by object name. findChild() gives null when no child has that name and type,
// so renaming it in the form breaks the tests.
QPushButton *plusOf(TQAppButton &button)
{
    return button.findChild<QPushButton *>(QStringLiteral("pb_plus"));
}

QPushButton *minusOf(TQAppButton &button)
{
    return button.findChild<QPushButton *>(QStringLiteral("pb_minus"));
}

// The text as shown, which differs from getValue() when decimals or a conversion are in use.
QString labelOf(TQAppButton &button)
{
    return button.findChild<QLabel *>(QStringLiteral("lbl_value"))->text();
}

// What a held button does: the first press, then at every repetition a
// release and a press while the button stays down, then the real release.
void holdDown(QPushButton *button)
{
    // The repetitions come from the test, not from the button's timer.
    button->setAutoRepeat(false);
    // setDown() changes only the state and emits no signal, so pressed is emitted by hand. With
    // auto-repeat still on, setDown(true) would start the button's own timer and add presses that
    // the test does not count.
    button->setDown(true);
    emit button->pressed();
}

// The button stays down throughout, which is the only thing that tells this release from the one
// in letGo().
void repeat(QPushButton *button)
{
    emit button->released();
    emit button->pressed();
}

void letGo(QPushButton *button)
{
    // The button has to be up before released is emitted; otherwise the signal looks like another
    // repetition and the final value is not reported.
    button->setDown(false);
    emit button->released();
}

// Works for both valueChanged overloads and for labelChanged, as each carries its number as the
// first argument.
QList<int> firstInts(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.at(0).toInt();
    return values;
}

// Waits past the 100 ms burst delay where no report may come.
void waitForBurst()
{
    // qWait() keeps the event loop running, so a burst that is wrongly pending does get delivered
    // and counted. The extra 30 ms leave the timer some room.
    QTest::qWait(130);
}

// Waits for the report that the burst timer owes; a slow machine may take
// longer than 100 ms to deliver it. n is read more than once.
#define WAIT_FOR_REPORTS(spy, n) QTRY_COMPARE_WITH_TIMEOUT((spy).count(), (n), 5000)

} // namespace

// Tests that need several presses with a known count use holdDown(), repeat() and letGo(); single
// clicks go through QTest::mouseClick().
class TestTQAppButton : public QObject
{
    Q_OBJECT
private slots:
    void formDefaults()
    {
        TQAppButton button;
        QCOMPARE(button.objectName(), QStringLiteral("TQAppButtonWidget"));
        QCOMPARE(button.property("value_min").toInt(), -100);
        QCOMPARE(button.property("value_max").toInt(), 100);
        QCOMPARE(button.getButtonIncrement(), 1);
        QCOMPARE(button.getButtonLongIncrement(), 10);
        QCOMPARE(button.getamplifyTime(), 25);
        QCOMPARE(button.property("decimals").toUInt(), 0u);
        // property() gives an invalid QVariant for a name that was never set, so a new button has
        // no conversion setting at all, not even a false one.
        QVERIFY(!button.property("convert").isValid());
        QCOMPARE(labelOf(button), QStringLiteral("0"));
        QCOMPARE(button.getValue(), 0);
        QVERIFY(plusOf(button)->autoRepeat());
        QVERIFY(minusOf(button)->autoRepeat());
        QCOMPARE(plusOf(button)->text(), QStringLiteral("+"));
        QCOMPARE(plusOf(button)->font().pointSize(), 7);
        QCOMPARE(minusOf(button)->maximumSize(), QSize(50, 40));
    }

    // Values are whole numbers in units of the last decimal: 105 with two decimals is shown as
    // "1.05".
    void display_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << 0 << 42 << QStringLiteral("42");
        QTest::newRow("negative integer") << 0 << -7 << QStringLiteral("-7");
        QTest::newRow("hundredths") << 2 << 105 << QStringLiteral("1.05");
        QTest::newRow("negative tenths") << 1 << -15 << QStringLiteral("-1.5");
        // The whole part of -0.5 is zero and carries no sign, so the minus must not be derived
        // from it.
        QTest::newRow("negative tenths below one") << 1 << -5 << QStringLiteral("-0.5");
        QTest::newRow("negative whole hundredths") << 2 << -100 << QStringLiteral("-1.00");
        QTest::newRow("thousandths") << 3 << 7 << QStringLiteral("0.007");
        QTest::newRow("zero with decimals") << 2 << 0 << QStringLiteral("0.00");
        QTest::newRow("large") << 2 << 123456 << QStringLiteral("1234.56");
    }

    void display()
    {
        QFETCH(int, decimals);
        QFETCH(int, value);
        QFETCH(QString, text);
        TQAppButton button;
        // The default range of -100 to 100 would clamp rows such as 105 and 123456.
        button.setProperty("value_min", -1000000);
        button.setProperty("value_max", 1000000);
        button.setProperty("decimals", decimals);
        // The form's "0" stays until the first change.
        button.setValue(value + 1);
        button.setValue(value);
        QCOMPARE(labelOf(button), text);
        // Reading back has to undo the formatting exactly, sign included: "-0.5" with one decimal
        // gives -5 again.
        QCOMPARE(button.getValue(), value);
    }

    void unreadableTextReadsAsZero()
    {
        TQAppButton button;
        button.setProperty("decimals", 1);
        // The form's "0" has no decimal point.
        QCOMPARE(button.getValue(), 0);
        button.setValue(12);
        QCOMPARE(button.getValue(), 12);
        // Changing the property does not rewrite the label, which still shows "1.2" when it is
        // read as an integer.
        button.setProperty("decimals", 0);
        QCOMPARE(button.getValue(), 0); // "1.2" is no integer
    }

    // Two caller units make one shown unit, and inversion subtracts from the base: 20 is shown as
    // 1513 - 10 = 1503 and read back as (1513 - 1503) * 2 = 20.
    void invertedPulseWidth()
    {
        TQAppButton button;
        button.setProperty("convert", true);
        button.setProperty("inverted", true);
        button.setProperty("base", 1513);
        // Inversion swaps the limits. The caller's minimum of -100 becomes the largest shown
        // value, 1513 + 50 = 1563, and the maximum of 100 becomes the smallest, 1463.
        button.setMin(-100);
        QCOMPARE(button.property("value_max").toInt(), 1563);
        button.setMax(100);
        QCOMPARE(button.property("value_min").toInt(), 1463);
        button.setValue(20);
        QCOMPARE(labelOf(button), QStringLiteral("1503"));
        QCOMPARE(button.getValue(), 20);
        button.setValue(21); // the lowest bit is lost on the way in
        QCOMPARE(labelOf(button), QStringLiteral("1503"));
        QCOMPARE(button.getValue(), 20);
        button.setValue(-100);
        QCOMPARE(labelOf(button), QStringLiteral("1563"));
    }

    // Without inversion the half is added to the base and the limits keep their sides: -200 gives
    // 1400, 200 gives 1600 and 20 gives 1510. The conversion has to be set before setMin() and
    // setMax(), which store shown units.
    void plainPulseWidth()
    {
        TQAppButton button;
        button.setProperty("convert", true);
        button.setProperty("base", 1500);
        button.setMin(-200);
        button.setMax(200);
        QCOMPARE(button.property("value_min").toInt(), 1400);
        QCOMPARE(button.property("value_max").toInt(), 1600);
        button.setValue(20);
        QCOMPARE(labelOf(button), QStringLiteral("1510"));
        QCOMPARE(button.getValue(), 20);
    }

    void setValueClampsAndNeverReportsValue()
    {
        TQAppButton button;
        QSignalSpy value(&button, qOverload<int>(&TQAppButton::valueChanged));
        QSignalSpy burst(&button, qOverload<int, bool>(&TQAppButton::valueChanged));
        QSignalSpy label(&button, &TQAppButton::labelChanged);
        button.setValue(500);
        QCOMPARE(labelOf(button), QStringLiteral("100"));
        QCOMPARE(firstInts(label), QList<int>{100});
        // The label already shows 100, so setting it again must not emit labelChanged.
        button.setValue(100);
        QCOMPARE(label.count(), 1);
        // A new limit acts on the current value at once: 100 is pulled down to 40, and
        // labelChanged tells of it.
        button.setMax(40);
        QCOMPARE(labelOf(button), QStringLiteral("40"));
        QCOMPARE(firstInts(label), (QList<int>{100, 40}));
        // This minimum lies above the maximum of 40, and the label still moves up to 60.
        button.setMin(60);
        QCOMPARE(labelOf(button), QStringLiteral("60"));
        waitForBurst();
        QCOMPARE(value.count(), 0);
        QCOMPARE(burst.count(), 0);
    }

    void setValueInsideTheReleaseReportStaysQuiet()
    {
        TQAppButton button;
        QSignalSpy value(&button, qOverload<int>(&TQAppButton::valueChanged));
        // A page that writes the value and sets it again from the device's answer.
        connect(&button, qOverload<int>(&TQAppButton::valueChanged), &button, [&button](int v) {
            // Setting the value from within the report must not cause another report, or the two
            // would call each other without end. The click shows 1, the handler turns it into 6,
            // and the spy still holds only the 1.
            button.setValue(v + 5);
            button.setMax(90);
        });
        QTest::mouseClick(plusOf(button), Qt::LeftButton);
        QCOMPARE(firstInts(value), QList<int>{1});
        QCOMPARE(labelOf(button), QStringLiteral("6"));
    }

    void clickReportsOnceWithoutBurst()
    {
        TQAppButton button;
        QSignalSpy value(&button, qOverload<int>(&TQAppButton::valueChanged));
        QSignalSpy burst(&button, qOverload<int, bool>(&TQAppButton::valueChanged));
        QSignalSpy label(&button, &TQAppButton::labelChanged);
        QTest::mouseClick(plusOf(button), Qt::LeftButton);
        QTest::mouseClick(minusOf(button), Qt::LeftButton);
        QTest::mouseClick(minusOf(button), Qt::LeftButton);
        // The clicks must leave no burst pending, which shows only once the burst delay has
        // passed.
        waitForBurst();
        QCOMPARE(firstInts(label), (QList<int>{1, 0, -1}));
        QCOMPARE(firstInts(value), (QList<int>{1, 0, -1}));
        QCOMPARE(burst.count(), 0);
    }

    void heldPlusAccelerates()
    {
        TQAppButton button;
        // The 80 presses below end at 920, far above the default maximum of 100.
        button.setProperty("value_max", 100000);
        QPushButton *plus = plusOf(button);
        QSignalSpy value(&button, qOverload<int>(&TQAppButton::valueChanged));
        QSignalSpy burst(&button, qOverload<int, bool>(&TQAppButton::valueChanged));
        QSignalSpy label(&button, &TQAppButton::labelChanged);

        int reports = 0;
        holdDown(plus);
        for (int i = 1; i < 80; ++i) {
            // repeat() does not run the event loop, so the burst timer can fire only during these
            // waits. Ten presses lie between two waits and must be merged into one report; the
            // first wait sees the value 10.
            if (i % 10 == 0) {
                ++reports;
                WAIT_FOR_REPORTS(burst, reports);
            }
            repeat(plus);
        }
        // However many repetitions came, the release signal must not be sent while the button is
        // down.
        QCOMPARE(value.count(), 0);
        const QList<int> shown = firstInts(label);
        QCOMPARE(shown.size(), 80);
        int previous = 0;
        for (int i = 0; i < shown.size(); ++i) {
            // The step grows by the long increment of 10 after every 26 presses, the first press
            // and 25 repetitions. The sum is 26 * 1 + 26 * 11 + 26 * 21 + 2 * 31 = 920.
            const int expectedStep = i < 26 ? 1 : i < 52 ? 11 : i < 78 ? 21 : 31;
            QCOMPARE(shown.at(i) - previous, expectedStep);
            previous = shown.at(i);
        }

        // The last ten presses came after the final wait in the loop, so one more report is due:
        // seven from the loop and this one make eight.
        ++reports;
        WAIT_FOR_REPORTS(burst, reports);
        const QList<int> reported = firstInts(burst);
        QCOMPARE(reported.size(), 8);
        for (int i = 0; i < reported.size(); ++i) {
            QVERIFY(burst.at(i).at(1).toBool());
            // A burst reports a value that the label really showed, and no value twice.
            QVERIFY(shown.contains(reported.at(i)));
            QCOMPARE(reported.count(reported.at(i)), 1);
        }

        letGo(plus);
        QCOMPARE(firstInts(value), QList<int>{shown.last()});
        // The final value went out as a burst before the release. Letting go adds the one
        // valueChanged(int) and must not start another burst.
        waitForBurst();
        QCOMPARE(burst.count(), reported.size());
        QCOMPARE(value.count(), 1);

        // The release restored step 1.
        QTest::mouseClick(plus, Qt::LeftButton);
        QCOMPARE(firstInts(label).last(), shown.last() + 1);
    }

    void autoRepeatReleasesAreIgnoredWhileHeld()
    {
        TQAppButton button;
        QPushButton *minus = minusOf(button);
        QSignalSpy value(&button, qOverload<int>(&TQAppButton::valueChanged));
        // The press counts -1 and the two repetitions -2 and -3. Only letGo() turns that into a
        // report.
        holdDown(minus);
        repeat(minus);
        repeat(minus);
        QCOMPARE(value.count(), 0);
        QCOMPARE(button.getValue(), -3);
        letGo(minus);
        QCOMPARE(firstInts(value), QList<int>{-3});
    }

    void burstAtBoundIsReportedOnce()
    {
        TQAppButton button;
        button.setProperty("value_max", 3);
        QPushButton *plus = plusOf(button);
        QSignalSpy value(&button, qOverload<int>(&TQAppButton::valueChanged));
        QSignalSpy burst(&button, qOverload<int, bool>(&TQAppButton::valueChanged));
        QSignalSpy label(&button, &TQAppButton::labelChanged);
        holdDown(plus);
        for (int i = 0; i < 6; ++i) {
            // The first three rounds each have a new value to wait for. From the fourth on the
            // value stays at 3, so no report may come and only the fixed wait can show that.
            if (i < 3)
                WAIT_FOR_REPORTS(burst, i + 1);
            else
                waitForBurst();
            repeat(plus);
        }
        waitForBurst();
        QCOMPARE(firstInts(label), (QList<int>{1, 2, 3}));
        QCOMPARE(firstInts(burst), (QList<int>{1, 2, 3}));
        letGo(plus);
        QCOMPARE(firstInts(value), QList<int>{3});

        // A press at the bound moves nothing but still reports on release.
        QTest::mouseClick(plus, Qt::LeftButton);
        QCOMPARE(label.count(), 3);
        QCOMPARE(firstInts(value), (QList<int>{3, 3}));
    }

    // Both buttons report the same value, 1. If the last reported value were shared between them,
    // the second report could be taken for a repetition and lost.
    void burstStateBelongsToEachButton()
    {
        TQAppButton first;
        TQAppButton second;
        QSignalSpy firstBurst(&first, qOverload<int, bool>(&TQAppButton::valueChanged));
        QSignalSpy secondBurst(&second, qOverload<int, bool>(&TQAppButton::valueChanged));
        holdDown(plusOf(first));
        WAIT_FOR_REPORTS(firstBurst, 1);
        letGo(plusOf(first));
        holdDown(plusOf(second));
        WAIT_FOR_REPORTS(secondBurst, 1);
        letGo(plusOf(second));
        QCOMPARE(firstInts(firstBurst), QList<int>{1});
        QCOMPARE(firstInts(secondBurst), QList<int>{1});
    }

    void burstReportsInCallerUnits()
    {
        TQAppButton button;
        button.setProperty("convert", true);
        button.setProperty("base", 1500);
        button.setMin(-200);
        button.setMax(200);
        button.setValue(0);
        QSignalSpy value(&button, qOverload<int>(&TQAppButton::valueChanged));
        QSignalSpy burst(&button, qOverload<int, bool>(&TQAppButton::valueChanged));
        QSignalSpy label(&button, &TQAppButton::labelChanged);
        holdDown(plusOf(button));
        WAIT_FOR_REPORTS(burst, 1);
        letGo(plusOf(button));
        // The label signal carries the shown value, 1501, while both valueChanged signals convert
        // it back for the caller: (1501 - 1500) * 2 = 2. One step of the plus button is therefore
        // two caller units here.
        QCOMPARE(firstInts(label), QList<int>{1501});
        QCOMPARE(firstInts(burst), QList<int>{2});
        QCOMPARE(firstInts(value), QList<int>{2});
    }

    // Going through setPressed() and setReleased() does not step the value; the release reports
    // the 17 that is already shown.
    void setReleasedReportsTheShownValue()
    {
        TQAppButton button;
        button.setValue(17);
        QSignalSpy value(&button, qOverload<int>(&TQAppButton::valueChanged));
        button.setPressed();
        button.setReleased();
        QCOMPARE(firstInts(value), QList<int>{17});
    }

    void incrementSetters()
    {
        TQAppButton button;
        button.setButtonIncrement(5);
        button.setlongButtonIncrement(50);
        button.setamplifyTime(3);
        QCOMPARE(button.getButtonIncrement(), 5);
        QCOMPARE(button.getButtonLongIncrement(), 50);
        QCOMPARE(button.getamplifyTime(), 3);
        // Leaves room above the default maximum of 100, as the presses below reach 135.
        button.setProperty("value_max", 1000);
        QSignalSpy label(&button, &TQAppButton::labelChanged);
        QPushButton *plus = plusOf(button);
        // The new count-down takes effect at the next release.
        QTest::mouseClick(plus, Qt::LeftButton);
        holdDown(plus);
        for (int i = 0; i < 5; ++i)
            repeat(plus);
        letGo(plus);
        // The click gives 5. The held press and three repetitions add 5 each, up to 25, since a
        // count-down of 3 allows four presses at the first step. After that the step is 5 + 50 =
        // 55, giving 80 and 135.
        QCOMPARE(firstInts(label), (QList<int>{5, 10, 15, 20, 25, 80, 135}));
        button.setButtonLabels(QStringLiteral("down"), QStringLiteral("up"));
        QCOMPARE(plus->text(), QStringLiteral("up"));
        QCOMPARE(minusOf(button)->text(), QStringLiteral("down"));
    }

    void paintsTheValue()
    {
        TQAppButton button;
        button.resize(247, 60);
        // Rendered with the initial "0" at the same size, so that the two images can be compared
        // pixel by pixel.
        const QImage blank = ImageCheck::render(&button);
        button.setValue(88);
        const QImage image = ImageCheck::render(&button);
        QCOMPARE(image.size(), QSize(247, 60));
        const QRect labelArea = button.findChild<QLabel *>(QStringLiteral("lbl_value"))->geometry();
        QVERIFY(labelArea.width() > 0);
        // "88" covers more of the label than "0" did.
        int changed = 0;
        for (int y = labelArea.top(); y <= labelArea.bottom(); ++y) {
            for (int x = labelArea.left(); x <= labelArea.right(); ++x)
                changed += image.pixel(x, y) != blank.pixel(x, y) ? 1 : 0;
        }
        QVERIFY(changed > 10);
        // A pixel just inside the label's corner serves as the background colour, which keeps the
        // check independent of the style's palette.
        const QColor background = image.pixelColor(labelArea.left() + 1, labelArea.top() + 1);
        QVERIFY(ImageCheck::anyPixel(image, labelArea, ImageCheck::differsFrom(background)));
        // The buttons are drawn at the row's ends.
        const QRect plusArea = plusOf(button)->geometry();
        QVERIFY(plusArea.right() >= 240);
        QVERIFY(ImageCheck::anyPixel(image, plusArea, ImageCheck::differsFrom(background)));
    }
};

VELKOR_TEST_MAIN(TestTQAppButton)
#include "tst_tqappbutton.moc"
