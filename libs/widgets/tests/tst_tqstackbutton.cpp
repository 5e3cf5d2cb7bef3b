/*
 * Checks TQStackButton, a page counter made of a button that steps to the next page and a label
 * showing "page/count". Presses go through real mouse clicks on the inner button, and the results
 * are read back from the value, the label and the signals. The inner widgets are found by object
 * name, so renaming them in the form breaks these cases.
 */
#include <TQWidgets/tqstackbutton.h>

#include "imagecheck.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <velkortest.h>

#include <limits>

namespace {

QString labelOf(TQStackButton &button)
{
    // findChild gives null for an unknown name, and the result is used unchecked, so the name must
    // match the form.
    return button.findChild<QLabel *>(QStringLiteral("lbl_page_count"))->text();
}

void press(TQStackButton &button)
{
    QTest::mouseClick(button.findChild<QPushButton *>(QStringLiteral("pb_stack_count")), Qt::LeftButton);
}

} // namespace

class TestTQStackButton : public QObject
{
    Q_OBJECT
private slots:
    void formDefaults()
    {
        TQStackButton button;
        QCOMPARE(button.objectName(), QStringLiteral("TQStackButtonWidget"));
        QCOMPARE(button.count(), 1);
        QCOMPARE(button.value(), 1);
        QCOMPARE(button.property("count").toInt(), 1);
        QCOMPARE(labelOf(button), QStringLiteral("1/1"));
        QCOMPARE(button.findChild<QPushButton *>(QStringLiteral("pb_stack_count"))->text(), QStringLiteral(">>"));
    }

    void wraps_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("pages");
        // The pages are the values after each press, starting from page 1.
        QTest::newRow("three pages") << 3 << QList<int>{2, 3, 1, 2};
        QTest::newRow("one page") << 1 << QList<int>{1, 1};
        // With a count below 1 the page is always at or past the end, so every press gives 1 and
        // the label reads "1/0" or "1/-2".
        QTest::newRow("no pages") << 0 << QList<int>{1, 1};
        QTest::newRow("negative count") << -2 << QList<int>{1, 1};
    }

    void wraps()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, pages);
        TQStackButton button;
        button.setCount(count);
        QSignalSpy changed(&button, &TQStackButton::valueChanged);
        for (int expected : pages) {
            press(button);
            QCOMPARE(button.value(), expected);
            QCOMPARE(changed.last().at(0).toInt(), expected);
            QCOMPARE(labelOf(button), QStringLiteral("%1/%2").arg(expected).arg(count));
        }
        // One signal for every press, also when a single page wraps to itself and the value stays
        // 1.
        QCOMPARE(changed.count(), pages.size());
    }

    void settersDoNotCheckEachOther()
    {
        TQStackButton button;
        QSignalSpy value(&button, &TQStackButton::valueChanged);
        QSignalSpy count(&button, &TQStackButton::countChanged);
        button.setValue(5);
        // The value 5 stays although only two pages are left. The next press finds it past the end
        // and goes to 1.
        button.setCount(2);
        QCOMPARE(labelOf(button), QStringLiteral("5/2"));
        QCOMPARE(count.count(), 1);
        QCOMPARE(count.first().at(0).toInt(), 2);
        press(button);
        QCOMPARE(button.value(), 1);

        button.setValue(7);
        QCOMPARE(labelOf(button), QStringLiteral("7/2"));
        QCOMPARE(value.last().at(0).toInt(), 7);

        // Unchanged values are signalled too.
        const int before = value.count();
        button.setValue(7);
        button.setCount(2);
        QCOMPARE(value.count(), before + 1);
        QCOMPARE(count.count(), 2);
    }

    void largestPageWraps()
    {
        TQStackButton button;
        // At the largest int, adding 1 before comparing would overflow, so the end has to be
        // recognised first.
        button.setCount(std::numeric_limits<int>::max());
        button.setValue(std::numeric_limits<int>::max());
        press(button);
        QCOMPARE(button.value(), 1);
        // The count is still the largest int, so page 1 steps normally to 2.
        press(button);
        QCOMPARE(button.value(), 2);
    }

    void propertiesWriteThroughTheSetters()
    {
        TQStackButton button;
        // setProperty returns true only for a declared property that accepts the value, so a lost
        // declaration fails here.
        QVERIFY(button.setProperty("count", 4));
        QVERIFY(button.setProperty("value", 3));
        QCOMPARE(labelOf(button), QStringLiteral("3/4"));
    }

    void paintsTheCounterInOrange()
    {
        TQStackButton button;
        button.resize(297, 40);
        button.setCount(3);
        const QImage image = ImageCheck::render(&button);
        const QRect labelArea = button.findChild<QLabel *>(QStringLiteral("lbl_page_count"))->geometry();
        // The label has to reach nearly to the right edge of the 297 pixels.
        QVERIFY(labelArea.right() >= 290);
        QVERIFY(ImageCheck::anyPixel(image, labelArea, ImageCheck::isYellowish));
        // The button on the left is not orange.
        const QRect buttonArea = button.findChild<QPushButton *>(QStringLiteral("pb_stack_count"))->geometry();
        // Without this check an orange tint over the whole widget would pass the label check too.
        QVERIFY(!ImageCheck::anyPixel(image, buttonArea, ImageCheck::isYellowish));
    }
};

VELKOR_TEST_MAIN(TestTQStackButton)
#include "tst_tqstackbutton.moc"
