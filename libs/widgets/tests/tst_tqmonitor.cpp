/*
 * Checks the response curves of TQMonitor, both as numbers and as painted pixels. Gain and rate
 * are clamped by the setters, calcValue turns an input into an output from them, and absX and absY
 * place such pairs on the widget. Slots and properties count the curves from 1, while calcValue
 * and the indexed operations count from 0, so setLinearGain2 belongs to calcValue(1, x). The
 * painting cases render the widget to an image and look for colours at positions computed with the
 * widget's own mapping.
 */
#include <TQGui/tqmonitor.h>

#include "imagecheck.h"

#include <QMetaMethod>

#include <velkortest.h>

#include <limits>

namespace {

// Opens the indexed operations and the pixel mapping, and counts paints.
class Monitor : public TQMonitor
{
public:
    using TQMonitor::absX;
    using TQMonitor::absY;
    using TQMonitor::color;
    using TQMonitor::exponentialRate;
    using TQMonitor::highlight;
    using TQMonitor::isHighlighted;
    using TQMonitor::linearGain;
    using TQMonitor::setColor;
    using TQMonitor::setExponentialRate;
    using TQMonitor::setLinearGain;
    // Counted in paintEvent, so it shows painting that really happened, not merely requested.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        // Passed on after counting, so the subclass still paints exactly like the plain widget.
        TQMonitor::paintEvent(event);
    }
};

// Pixels of the colour in the row y.
int countInRow(const QImage &image, int y, const std::function<bool(const QColor &)> &match)
{
    // Counts the matching pixels from the left edge to the right; y has to be a row inside the
    // image.
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += match(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

} // namespace

class TestTQMonitor : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        Monitor monitor;
        QCOMPARE(TQMonitor::m_iCurveCount, 4);
        for (int curve = 0; curve < 4; ++curve) {
            QCOMPARE(monitor.linearGain(curve), 100);
            QCOMPARE(monitor.exponentialRate(curve), 0);
            QCOMPARE(monitor.color(curve), QColor(Qt::black));
            QVERIFY(!monitor.isHighlighted(curve));
        }
        // Reads through the property system, which numbers from 1: linearGain3 is curve index 2.
        QCOMPARE(monitor.property("linearGain3").toInt(), 100);
        QVERIFY(monitor.setProperty("exponentialRate4", 30));
        QCOMPARE(monitor.exponentialRate4(), 30);
        QVERIFY(monitor.setProperty("color2", QColor(Qt::blue)));
        QCOMPARE(monitor.color2(), QColor(Qt::blue));
        // A straight line through the centre, reaching the gain at full
        // deflection and going on to the ends.
        QCOMPARE(monitor.calcValue(0, 100), 100);
        QCOMPARE(monitor.calcValue(0, -100), -100);
        QCOMPARE(monitor.calcValue(0, 150), 150);
        QCOMPARE(monitor.calcValue(0, -150), -150);
    }

    // Pins the order of the slots as well as their names, since moc lists them as they are
    // declared. Moving a declaration in the header fails here even when nothing else changes.
    void slotsInOrder()
    {
        QStringList slotNames;
        const QMetaObject *meta = &TQMonitor::staticMetaObject;
        // Starting at methodOffset leaves out the slots inherited from QWidget and QObject.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Slot)
                slotNames << QString::fromLatin1(meta->method(i).methodSignature());
        }
        // unhighlight() comes first, then four slots for each of the four curves: 17 entries in
        // all.
        QStringList expected{"unhighlight()"};
        for (int n = 1; n <= 4; ++n) {
            expected << QStringLiteral("highlight%1()").arg(n) << QStringLiteral("setLinearGain%1(int)").arg(n)
                     << QStringLiteral("setExponentialRate%1(int)").arg(n) << QStringLiteral("setColor%1(QColor)").arg(n);
        }
        QCOMPARE(slotNames, expected);
    }

    void clamping_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("storedGain");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("storedRate");
        QTest::newRow("in range") << 50 << 50 << -40 << -40;
        // Gain is held in 0 to 100 and rate in -125 to 125. Both setters store the nearest limit
        // instead of refusing the value.
        QTest::newRow("above") << 150 << 100 << 200 << 125;
        QTest::newRow("below") << -5 << 0 << -126 << -125;
        QTest::newRow("extremes") << std::numeric_limits<int>::max() << 100 << std::numeric_limits<int>::min() << -125;
        QTest::newRow("other extremes") << std::numeric_limits<int>::min() << 0 << std::numeric_limits<int>::max()
                                        << 125;
    }

    void clamping()
    {
        QFETCH(int, gain);
        QFETCH(int, storedGain);
        QFETCH(int, rate);
        QFETCH(int, storedRate);
        TQMonitor monitor;
        monitor.setLinearGain1(gain);
        monitor.setExponentialRate1(rate);
        QCOMPARE(monitor.linearGain1(), storedGain);
        QCOMPARE(monitor.exponentialRate1(), storedRate);
        // Every input maps to a finite output.
        for (const int x : {std::numeric_limits<int>::min(), -150, -1, 0, 1, 99, 150, std::numeric_limits<int>::max()})
            (void)monitor.calcValue(0, x);
    }

    void curveValues_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("value");
        // p = 4^1.25 = 5.657, and 0.5^5.657 * 100 = 1.98, which is cut to 1, not rounded to 2.
        QTest::newRow("flat rate 125, input 50") << 100 << 125 << 50 << 1;
        QTest::newRow("flat rate 125, input -50") << 100 << 125 << -50 << -1;
        QTest::newRow("rate 125 at full deflection") << 100 << 125 << 100 << 100;
        QTest::newRow("half gain") << 50 << 0 << 100 << 50;
        QTest::newRow("half gain, half stick") << 50 << 0 << 50 << 25;
        QTest::newRow("gain 0 is flat") << 0 << 0 << 150 << 0;
        // p = 4^-1 = 0.25: 50^0.25 / 100^0.25 * 100 = 84.09
        QTest::newRow("steep rate -100") << 100 << -100 << 50 << 84;
        // Zero has no sign and has to stay 0 on the steepest curve too, where the very next input
        // already gives 44.
        QTest::newRow("input 0, steep") << 100 << -125 << 0 << 0;
        // p = 4^-1.25 = 0.177, and 0.01^0.177 * 100 = 44.3.
        QTest::newRow("input 1, steep") << 100 << -125 << 1 << 44;
        // Inputs past 100 follow the same formula without a limit on the output: 1.5^5.657 * 100 =
        // 991.1.
        QTest::newRow("beyond the grid, flat") << 100 << 125 << 150 << 991;
    }

    void curveValues()
    {
        QFETCH(int, gain);
        QFETCH(int, rate);
        QFETCH(int, x);
        QFETCH(int, value);
        TQMonitor monitor;
        monitor.setLinearGain2(gain);
        monitor.setExponentialRate2(rate);
        QCOMPARE(monitor.calcValue(1, x), value);
    }

    void fullDeflectionGivesTheGain_data()
    {
        QTest::addColumn<int>("rate");
        // Each whole rate in the allowed range gets its own row, 251 in all, so a failure names
        // the rate.
        for (int rate = -125; rate <= 125; ++rate)
            QTest::newRow(qPrintable(QStringLiteral("rate %1").arg(rate))) << rate;
    }

    // At full deflection the output is the gain, for every rate and gain
    // (rate -105 with gain 50 once gave 49).
    void fullDeflectionGivesTheGain()
    {
        QFETCH(int, rate);
        TQMonitor monitor;
        monitor.setExponentialRate3(rate);
        // Shows that the rate was stored unclamped, so the row really covers the rate in its name.
        QCOMPARE(monitor.exponentialRate3(), rate);
        for (int gain = 0; gain <= 100; ++gain) {
            monitor.setLinearGain3(gain);
            // The output is cut to a whole number, so a power that comes out a hair below 1 would
            // lose a whole unit. This must give exactly the gain.
            QCOMPARE(monitor.calcValue(2, 100), gain);
            QCOMPARE(monitor.calcValue(2, -100), -gain);
        }
    }

    void innerPoints_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("value");
        // p = 4^(rate / 100); value = sign(x) * truncate((|x| / 100)^p * gain).
        QTest::newRow("p 4: 0.5^4 * 100 = 6.25") << 100 << 100 << 50 << 6;
        QTest::newRow("p 2: 0.7^2 * 75 = 36.75") << 50 << 75 << 70 << 36;
        QTest::newRow("p 0.5: 0.2^0.5 * 90 = 40.25") << -50 << 90 << 20 << 40;
        // The cut goes towards zero on the left side too: -59.21 becomes -59, where rounding down
        // would give -60.
        QTest::newRow("p 0.25: 0.3^0.25 * 80 = 59.21, left") << -100 << 80 << -30 << -59;
        QTest::newRow("p 1.414: 0.5^1.414 * 100 = 37.52") << 25 << 100 << 50 << 37;
        QTest::newRow("p 5.657: 0.9^5.657 * 100 = 55.10") << 125 << 100 << 90 << 55;
        QTest::newRow("p 0.177: 0.05^0.177 * 60 = 35.33, left") << -125 << 60 << -5 << -35;
        QTest::newRow("p 0.233: 0.73^0.233 * 50 = 46.46") << -105 << 50 << 73 << 46;
        QTest::newRow("p 2.908: 0.61^2.908 * 33 = 7.84, left") << 77 << 33 << -61 << -7;
    }

    void innerPoints()
    {
        QFETCH(int, rate);
        QFETCH(int, gain);
        QFETCH(int, x);
        QFETCH(int, value);
        TQMonitor monitor;
        monitor.setExponentialRate4(rate);
        monitor.setLinearGain4(gain);
        QCOMPARE(monitor.calcValue(3, x), value);
    }

    // Valid indices are 0 to 3. Outside them the setters do nothing and the getters give 0 or an
    // invalid colour, so a caller may pass any index.
    void absentCurves()
    {
        Monitor monitor;
        monitor.setLinearGain(4, 10);
        monitor.setExponentialRate(-1, 10);
        monitor.setColor(7, Qt::red);
        monitor.highlight(4);
        QCOMPARE(monitor.linearGain(4), 0);
        QCOMPARE(monitor.exponentialRate(-1), 0);
        QVERIFY(!monitor.color(4).isValid());
        QCOMPARE(monitor.calcValue(4, 50), 0);
        QCOMPARE(monitor.calcValue(-1, 50), 0);
    }

    void repaintsOnlyOnChange()
    {
        Monitor monitor;
        monitor.resize(100, 100);
        monitor.show();
        // A hidden widget gets no paint events, so the window has to be exposed before counting
        // starts.
        QVERIFY(QTest::qWaitForWindowExposed(&monitor));
        QTRY_VERIFY(monitor.paints > 0);
        int paints = monitor.paints;
        // None of these three changes a stored value: 100 and 0 are the defaults, and 150 is
        // clamped to 100. The comparison is with the clamped value, not with the argument.
        monitor.setLinearGain1(100);
        monitor.setLinearGain1(150);
        monitor.setExponentialRate1(0);
        QCOMPARE(monitor.paints, paints);
        monitor.setLinearGain1(40);
        // The count is right directly after the setter, with no event loop in between, so the
        // setter repaints at once instead of scheduling an update.
        QCOMPARE(monitor.paints, ++paints);
        monitor.setExponentialRate1(30);
        QCOMPARE(monitor.paints, ++paints);
        // A colour repaints also when it stays the same.
        monitor.setColor1(Qt::black);
        QCOMPARE(monitor.paints, ++paints);
        // Highlighting shows at the next repaint.
        monitor.highlight1();
        monitor.unhighlight();
        QCOMPARE(monitor.paints, paints);
    }

    void curveThroughItsPoints()
    {
        Monitor monitor;
        // With 301 pixels for the 300 units from -150 to 150, one unit is about one pixel.
        monitor.resize(301, 301);
        monitor.setColor1(Qt::red);
        monitor.setColor2(Qt::blue);
        monitor.setLinearGain2(100);
        // Clamped to 125, the flattest curve there is.
        monitor.setExponentialRate2(200);
        // Curves 3 and 4 lie on curve 1.
        monitor.setColor3(Qt::red);
        monitor.setColor4(Qt::red);
        const QImage image = ImageCheck::render(&monitor);
        // The mapping: input -150 ... 150 across, output 150 ... -150 down.
        QCOMPARE(monitor.absX(-150), 0);
        // One past the last column, which is 300, so the right end of the range lies just outside
        // the image.
        QCOMPARE(monitor.absX(150), 301);
        QCOMPARE(monitor.absY(150), 0);
        QCOMPARE(monitor.absY(0), 150);
        // Away from +-100, where both curves meet.
        for (const int x : {-140, -90, -50, 30, 75, 120}) {
            // Curve 1 keeps gain 100 and rate 0, so its output equals its input and it runs along
            // the diagonal.
            const QPoint red(monitor.absX(x), monitor.absY(monitor.calcValue(0, x)));
            // A square of 3 x 3 pixels allows for rounding in the mapping and for softened line
            // edges.
            QVERIFY2(ImageCheck::anyPixel(image, QRect(red - QPoint(1, 1), QSize(3, 3)), ImageCheck::isReddish),
                     qPrintable(QStringLiteral("red curve at input %1").arg(x)));
            // The steep ends of the flat curve leave the widget.
            if (qAbs(monitor.calcValue(1, x)) > 145)
                continue;
            // The inputs -140 and 120 do not get here: their values, -670 and 280, lie far outside
            // the visible range of 150.
            const QPoint blue(monitor.absX(x), monitor.absY(monitor.calcValue(1, x)));
            QVERIFY2(ImageCheck::anyPixel(image, QRect(blue - QPoint(1, 1), QSize(3, 3)), ImageCheck::isBluish),
                     qPrintable(QStringLiteral("blue curve at input %1").arg(x)));
        }
        // Input 50 on the flat blue curve gives 1: the curve hugs the axis there.
        QCOMPARE(monitor.calcValue(1, 50), 1);
        QVERIFY(ImageCheck::anyPixel(image, QRect(monitor.absX(50) - 1, monitor.absY(1) - 1, 3, 3), ImageCheck::isBluish));
        // The grid line at full deflection is light gray, away from the curves.
        QCOMPARE(image.pixelColor(monitor.absX(100), monitor.absY(-140)), QColor(Qt::lightGray));
        // The axes are black.
        QCOMPARE(image.pixelColor(monitor.absX(-145), monitor.absY(0)), QColor(Qt::black));
    }

    void highlightedCurveIsWider()
    {
        Monitor monitor;
        monitor.resize(301, 301);
        monitor.setColor1(Qt::red);
        // Gain 0 lays the other three curves flat on the horizontal axis, away from the row that
        // is counted.
        for (int curve = 1; curve < 4; ++curve)
            monitor.setLinearGain(curve, 0);
        // Curve 1 crosses this row at a slant, so the number of red pixels in it grows with the
        // width of the line.
        const int row = monitor.absY(monitor.calcValue(0, -120));
        const int plain = countInRow(ImageCheck::render(&monitor), row, ImageCheck::isReddish);
        monitor.highlight1();
        const int highlighted = countInRow(ImageCheck::render(&monitor), row, ImageCheck::isReddish);
        QVERIFY2(highlighted > plain, qPrintable(QStringLiteral("%1 against %2").arg(highlighted).arg(plain)));
        monitor.unhighlight();
        // Rendering after unhighlight must give the first count again, so no trace of the
        // highlight stays in the curve.
        QCOMPARE(countInRow(ImageCheck::render(&monitor), row, ImageCheck::isReddish), plain);
    }

    void anySizePaints()
    {
        TQMonitor monitor;
        // The sizes cover an empty widget, a single pixel and two extreme proportions. There is no
        // picture to compare; the case passes when the painting returns.
        for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(3, 2000), QSize(4000, 5)}) {
            monitor.resize(size);
            (void)ImageCheck::render(&monitor);
        }
    }
};

VELKOR_TEST_MAIN(TestTQMonitor)
#include "tst_tqmonitor.moc"
