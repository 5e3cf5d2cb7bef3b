#include <TQGui/checkmark.h>
#include <TQGui/dial.h>
#include <TQWidgets/led.h>

#include "imagecheck.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QtMath>

#include <velkortest.h>

#include <limits>

namespace {

const QColor LampOn(255, 165, 0);
const QColor TickGreen(0, 100, 0);

// The point at distance from the dial's centre along the pointer turned
// by angle degrees (clockwise, as the painter turns).
QPoint alongPointer(const Dial &dial, qreal angle, int distance)
{
    const qreal radians = qDegreesToRadians(angle);
    return QPoint(dial.width() / 2 + qRound(distance * qCos(radians)),
                  dial.height() / 2 + qRound(distance * qSin(radians)));
}

QStringList ownSlots(const QMetaObject *meta)
{
    QStringList names;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            names << QString::fromLatin1(meta->method(i).methodSignature());
    }
    return names;
}

bool isDarkGreen(const QColor &c)
{
    return c.green() > c.red() + 50 && c.green() > c.blue() + 50;
}

} // namespace

class TestDialLedCheckMark : public QObject
{
    Q_OBJECT
private slots:
    void dialPointer_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<qreal>("angle");
        QTest::newRow("maximum of 0 to 99") << 0 << 99 << 99 << 210.0;
        QTest::newRow("minimum of 0 to 99") << 0 << 99 << 0 << 0.0;
        QTest::newRow("middle of 0 to 200") << 0 << 200 << 100 << 105.0;
        // The value itself turns it, not its offset from the minimum.
        QTest::newRow("value of 50 to 100") << 50 << 100 << 60 << 252.0;
        QTest::newRow("single value") << 7 << 7 << 7 << 0.0;
        QTest::newRow("maximum below minimum") << 10 << 3 << 10 << 0.0;
        QTest::newRow("whole int range") << std::numeric_limits<int>::min() << std::numeric_limits<int>::max()
                                         << std::numeric_limits<int>::max() << 105.0;
    }

    void dialPointer()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(qreal, angle);
        Dial dial;
        dial.setRange(minimum, maximum);
        dial.setValue(value);
        QVERIFY(qAbs(dial.pointerAngle() - angle) < 0.01);
        dial.resize(100, 100);
        (void)ImageCheck::render(&dial);
    }

    void dialDrawsItsPointerTurned()
    {
        Dial dial;
        QCOMPARE(dial.minimum(), 0);
        QCOMPARE(dial.maximum(), 99);
        dial.resize(200, 200);
        const int radius = dial.width() / 5;
        const QImage unturned = ImageCheck::render(&dial);
        const QColor bar(Qt::lightGray);
        QCOMPARE(unturned.pixelColor(alongPointer(dial, 0, radius / 2)), bar);
        QCOMPARE(unturned.pixelColor(alongPointer(dial, 180, radius / 2)), bar);
        QCOMPARE(unturned.pixelColor(alongPointer(dial, 210, radius / 2)), QColor(Qt::white));
        QCOMPARE(unturned.pixelColor(alongPointer(dial, 90, radius / 2)), QColor(Qt::white));

        dial.setValue(99);
        const QImage turned = ImageCheck::render(&dial);
        QCOMPARE(turned.pixelColor(alongPointer(dial, 210, radius / 2)), bar);
        QCOMPARE(turned.pixelColor(alongPointer(dial, 210, -radius / 2)), bar);
        QCOMPARE(turned.pixelColor(alongPointer(dial, 0, radius / 2)), QColor(Qt::white));
        // The scale runs down the left side: a tick straight below.
        QVERIFY(ImageCheck::anyPixel(turned, QRect(dial.width() / 2 - 1, dial.height() / 2 + radius + 3, 3, radius / 4),
                                     [](const QColor &c) { return c.lightness() < 200; }));
    }

    void ledLamp()
    {
        Led led;
        led.resize(41, 41);
        QCOMPARE(ImageCheck::render(&led).pixelColor(20, 20), QColor(Qt::black));
        led.setChecked(true);
        QVERIFY(led.isChecked());
        QCOMPARE(ImageCheck::render(&led).pixelColor(20, 20), LampOn);
    }

    void ledRightToLeftWithoutText()
    {
        Led led;
        led.setLayoutDirection(Qt::RightToLeft);
        led.setChecked(true);
        led.resize(80, 40);
        const QImage image = ImageCheck::render(&led);
        // The lamp's centre at 12 + 3 * h / 4 = 42.
        QCOMPARE(image.pixelColor(42, 20), LampOn);
        QVERIFY(!ImageCheck::anyPixel(image, QRect(0, 0, 25, 40), [](const QColor &c) { return c == LampOn; }));
    }

    void ledInvertsOnEveryPress()
    {
        Led led;
        led.resize(41, 41);
        QTest::mousePress(&led, Qt::LeftButton);
        QVERIFY(led.isChecked());
        QTest::mouseRelease(&led, Qt::LeftButton);
        QVERIFY(led.isChecked());
        QTest::mousePress(&led, Qt::LeftButton);
        QVERIFY(!led.isChecked());
        led.setCheckable(false);
        QTest::mousePress(&led, Qt::LeftButton);
        QVERIFY(led.isChecked());
        QCOMPARE(ImageCheck::render(&led).pixelColor(20, 20), LampOn);
    }

    void slotsInvert_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::newRow("click") << "click";
        QTest::newRow("toggle") << "toggle";
    }

    void slotsInvert()
    {
        QFETCH(QString, slot);
        Led led;
        CheckMark mark;
        // Not checkable: the mark still inverts through its slots.
        mark.setCheckable(false);
        for (const bool expected : {true, false, true}) {
            QVERIFY(QMetaObject::invokeMethod(&led, qPrintable(slot)));
            QVERIFY(QMetaObject::invokeMethod(&mark, qPrintable(slot)));
            QCOMPARE(led.isChecked(), expected);
            QCOMPARE(mark.isChecked(), expected);
        }
        QCOMPARE(ownSlots(&Led::staticMetaObject), (QStringList{"click()", "toggle()"}));
        QCOMPARE(ownSlots(&CheckMark::staticMetaObject), (QStringList{"click()", "toggle()"}));
    }

    void checkMarkPresses()
    {
        CheckMark mark;
        QVERIFY(mark.isCheckable());
        QVERIFY(!mark.autoExclusive());
        mark.resize(21, 16);
        QSignalSpy toggled(&mark, &QAbstractButton::toggled);
        QTest::mousePress(&mark, Qt::LeftButton);
        QVERIFY(mark.isChecked());
        QCOMPARE(toggled.count(), 1);
        QTest::mouseRelease(&mark, Qt::LeftButton);
        QVERIFY(mark.isChecked());
        mark.setCheckable(false);
        QTest::mousePress(&mark, Qt::LeftButton);
        QVERIFY(mark.isChecked());
        // The keyboard goes through QAbstractButton and reaches the mark.
        mark.setCheckable(true);
        mark.setChecked(false);
        QTest::keyClick(&mark, Qt::Key_Space);
        QVERIFY(mark.isChecked());
    }

    void checkMarkTickAndCross()
    {
        CheckMark mark;
        mark.resize(40, 40);
        const int h = mark.height();
        mark.setChecked(true);
        const QImage tick = ImageCheck::render(&mark);
        // On the tick's corner and on both of its strokes.
        QCOMPARE(tick.pixelColor(h / 2, 7 * h / 8), TickGreen);
        QVERIFY(isDarkGreen(tick.pixelColor(5 * h / 16, 11 * h / 16)));
        QVERIFY(isDarkGreen(tick.pixelColor(11 * h / 16, h / 2)));
        QVERIFY(!ImageCheck::anyPixel(tick, tick.rect(), ImageCheck::isReddish));

        mark.setChecked(false);
        const QImage cross = ImageCheck::render(&mark);
        // The crossing point, moved down by h / 5.
        QCOMPARE(cross.pixelColor(h / 2, 2 * h / 5 + h / 5), QColor(255, 0, 0));
        QVERIFY(!ImageCheck::anyPixel(cross, cross.rect(), isDarkGreen));
    }

    void checkMarkWithTextRightToLeft()
    {
        CheckMark mark;
        mark.setText(QStringLiteral("Gyro"));
        mark.setLayoutDirection(Qt::RightToLeft);
        mark.setChecked(true);
        mark.resize(120, 20);
        const int tw = mark.fontMetrics().boundingRect(mark.text()).width();
        const QImage image = ImageCheck::render(&mark);
        // The mark stands right of the text.
        QVERIFY(!ImageCheck::anyPixel(image, QRect(0, 0, tw, 20), isDarkGreen));
        QVERIFY(ImageCheck::anyPixel(image, QRect(tw, 0, 40, 20), isDarkGreen));
    }

    void anySizePaints()
    {
        Dial dial;
        Led led;
        CheckMark mark;
        led.setText(QStringLiteral("Lamp"));
        mark.setText(QStringLiteral("Mark"));
        for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(3, 900), QSize(900, 3)}) {
            for (QWidget *widget : {static_cast<QWidget *>(&dial), static_cast<QWidget *>(&led),
                                    static_cast<QWidget *>(&mark)}) {
                widget->resize(size);
                (void)ImageCheck::render(widget);
            }
        }
    }
};

VELKOR_TEST_MAIN(TestDialLedCheckMark)
#include "tst_dialledcheckmark.moc"
