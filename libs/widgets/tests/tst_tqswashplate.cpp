/*
 * Checks TQSwashplateV2, which draws the control points of a swashplate around a centre and turns
 * them by its slider value when global rotation is on. The first cases cover what the setters
 * store and signal, the later ones render the plate and look for coloured dots at computed places.
 * Getters, properties and numbered setters count the points from 1; the signals and the indexed
 * setters count from 0. A point's distance from the centre depends on its ratio relative to the
 * largest ratio in use.
 */
#include <TQWidgets/tqswashplate_v2.h>

#include "imagecheck.h"

#include <QSignalSpy>

#include <velkortest.h>

#include <functional>
#include <limits>

namespace {

// Opens the indexed setters, as the device pages use them.
class Plate : public TQSwashplateV2
{
public:
    using TQSwashplateV2::setAngle;
    using TQSwashplateV2::setColor;
    using TQSwashplateV2::setDesc;
    using TQSwashplateV2::setRatio;
};

using ColorTest = std::function<bool(const QColor &)>;

// The dot is a ring of radius 2 drawn 3 pixels wide around (x, y).
bool dotAt(const QImage &image, int x, int y, const ColorTest &color)
{
    // The square reaches 3 pixels to each side, enough for the ring and a pixel of rounding. A
    // single matching pixel is enough.
    return ImageCheck::anyPixel(image, QRect(x - 3, y - 3, 7, 7), color);
}

} // namespace

Q_DECLARE_METATYPE(ColorTest)

class TestTQSwashplate : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        TQSwashplateV2 plate;
        QCOMPARE(plate.type(), TQSwashplateV2::ThreePoint);
        QVERIFY(!plate.globalRotation());
        QCOMPARE(plate.angle1(), 0);
        QCOMPARE(plate.angle2(), 120);
        QCOMPARE(plate.angle3(), 240);
        QCOMPARE(plate.angle4(), 0);
        // Ratios are tenths of a percent, so 1000 stands for 100 percent.
        QCOMPARE(plate.ratio3(), 1000);
        QCOMPARE(plate.color1(), QColor(Qt::red));
        QCOMPARE(plate.color4(), QColor(Qt::black));
        QVERIFY(plate.desc2().isEmpty());
        QCOMPARE(plate.sizeHint(), QSize(300, 300));
        QCOMPARE(plate.minimumSizeHint(), QSize(200, 200));
        QCOMPARE(plate.property("angle2").toInt(), 120);
        QVERIFY(plate.setProperty("ratio4", 500));
        QCOMPARE(plate.ratio4(), 500);
    }

    void angles_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("stored");
        // Negative angles are brought into 0 to 359: -90 + 360 = 270, and -361 needs two turns to
        // reach 359. Angles from 360 up are stored as given.
        QTest::newRow("-90") << -90 << 270;
        QTest::newRow("-1") << -1 << 359;
        QTest::newRow("-360") << -360 << 0;
        QTest::newRow("-361") << -361 << 359;
        QTest::newRow("400 is kept") << 400 << 400;
        QTest::newRow("45") << 45 << 45;
    }

    void angles()
    {
        QFETCH(int, angle);
        QFETCH(int, stored);
        TQSwashplateV2 plate;
        // A start value that no row ends on. From the default 0, the row -360 would store 0 again
        // and send no signal.
        plate.setAngle1(7);
        QSignalSpy changed(&plate, &TQSwashplateV2::angleChanged);
        plate.setAngle1(angle);
        QCOMPARE(plate.angle1(), stored);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), 0);
        QCOMPARE(changed.first().at(1).toInt(), stored);
        // Setting the stored value again must stay silent, so the count remains 1.
        plate.setAngle1(stored);
        QCOMPARE(changed.count(), 1);
    }

    void angleSignalCarriesTheRotation()
    {
        TQSwashplateV2 plate;
        plate.setRange(-360, 360);
        // Without global rotation the slider value has no effect on the signal: angle 3 is
        // reported as 100, not 130.
        plate.setValue(30);
        QSignalSpy changed(&plate, &TQSwashplateV2::angleChanged);
        plate.setAngle3(100);
        plate.setGlobalRotation(true);
        plate.setAngle1(-90);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(1).toInt(), 100);
        QCOMPARE(changed.at(1).at(0).toInt(), 0);
        // -90 is stored as 270, and the signal adds the slider value: 270 + 30 = 300. The getter
        // below still gives 270 without the rotation.
        QCOMPARE(changed.at(1).at(1).toInt(), 300);
        QCOMPARE(plate.angle1(), 270);
    }

    void largestAngleWithRotation()
    {
        TQSwashplateV2 plate;
        // The range has to be widened before setValue, which limits the value to it.
        plate.setRange(-360, 360);
        plate.setValue(360);
        plate.setGlobalRotation(true);
        QSignalSpy changed(&plate, &TQSwashplateV2::angleChanged);
        plate.setAngle2(std::numeric_limits<int>::max());
        QCOMPARE(plate.angle2(), std::numeric_limits<int>::max());
        // The sum of angle and rotation would exceed int, so it stops at the largest int instead
        // of wrapping to a negative angle.
        QCOMPARE(changed.first().at(1).toInt(), std::numeric_limits<int>::max());
        plate.resize(200, 200);
        QVERIFY(!ImageCheck::render(&plate).isNull());
    }

    void ratios_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("stored");
        // 99.99 percent is 999.9 tenths, cut to 999. In the same way 0.05 percent is 0.5 tenths
        // and gives 0.
        QTest::newRow("99.99") << 99.99 << 999;
        QTest::newRow("50") << 50.0 << 500;
        QTest::newRow("0.05") << 0.05 << 0;
        // Ratios below zero are stored as 0, unlike negative angles, which wrap.
        QTest::newRow("negative") << -12.0 << 0;
    }

    void ratios()
    {
        QFETCH(double, percent);
        QFETCH(int, stored);
        TQSwashplateV2 plate;
        QSignalSpy changed(&plate, &TQSwashplateV2::ratioChanged);
        plate.setRatio2Percent(percent);
        QCOMPARE(plate.ratio2(), stored);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), 1);
        QCOMPARE(changed.first().at(1).toInt(), stored);
        plate.setRatio2(stored);
        QCOMPARE(changed.count(), 1);
    }

    void colorsAndTexts()
    {
        TQSwashplateV2 plate;
        QSignalSpy colors(&plate, &TQSwashplateV2::colorChanged);
        QSignalSpy texts(&plate, &TQSwashplateV2::descChanged);
        plate.setColor3(Qt::yellow);
        // The repeated colour, like the repeated text below, must not signal again; both counts
        // stay at 1.
        plate.setColor3(Qt::yellow);
        plate.setdesc4(QStringLiteral("Nick"));
        plate.setdesc4(QStringLiteral("Nick"));
        QCOMPARE(plate.color3(), QColor(Qt::yellow));
        QCOMPARE(plate.desc4(), QStringLiteral("Nick"));
        QCOMPARE(colors.count(), 1);
        QCOMPARE(colors.first().at(0).toInt(), 2);
        QCOMPARE(texts.count(), 1);
        QCOMPARE(texts.first().at(0).toInt(), 3);
    }

    void indicesOutsideTheFourPointsChangeNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("4") << 4;
        QTest::newRow("100") << 100;
        QTest::newRow("-1") << -1;
    }

    void indicesOutsideTheFourPointsChangeNothing()
    {
        QFETCH(int, index);
        Plate plate;
        QSignalSpy angles(&plate, &TQSwashplateV2::angleChanged);
        QSignalSpy ratios(&plate, &TQSwashplateV2::ratioChanged);
        QSignalSpy colors(&plate, &TQSwashplateV2::colorChanged);
        QSignalSpy texts(&plate, &TQSwashplateV2::descChanged);
        plate.setAngle(index, 33);
        plate.setRatio(index, 33);
        plate.setColor(index, Qt::cyan);
        plate.setDesc(index, QStringLiteral("x"));
        // Counts cannot be negative, so a sum of 0 means that none of the four signals was sent.
        QCOMPARE(angles.count() + ratios.count() + colors.count() + texts.count(), 0);
        // Point 4 would show an index that was pulled back to the last point: its angle would be
        // 33 instead of 0.
        QCOMPARE(plate.angle4(), 0);
        QCOMPARE(plate.ratio4(), 1000);
    }

    void setValueStaysInTheSliderRange()
    {
        TQSwashplateV2 plate;
        plate.setRange(-360, 360);
        QSignalSpy angles(&plate, &TQSwashplateV2::angleChanged);
        plate.setValue(1000);
        QCOMPARE(plate.value(), 360);
        // Global rotation is off, so moving the slider sends no angle signal.
        QCOMPARE(angles.count(), 0);
    }

    void pointsArePaintedWhereTheyBelong_data()
    {
        QTest::addColumn<int>("ratio1");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QPoint>("red");
        QTest::addColumn<QPoint>("green");
        QTest::addColumn<QPoint>("blue");
        // 300 x 300: centre (150, 150), R = 240, points at R / 2 = 120.
        QTest::newRow("equal ratios") << 1000 << 0 << QPoint(150, 270) << QPoint(46, 90) << QPoint(253, 90);
        // Twice the others: point 1 on the largest circle, the others at half of it.
        QTest::newRow("point 1 twice the others") << 2000 << 0 << QPoint(150, 270) << QPoint(98, 120)
                                                  << QPoint(201, 120);
        // Turned by 90 degrees: angle 0 points to the left.
        QTest::newRow("turned 90") << 1000 << 90 << QPoint(30, 150) << QPoint(210, 46) << QPoint(210, 253);
    }

    void pointsArePaintedWhereTheyBelong()
    {
        QFETCH(int, ratio1);
        QFETCH(int, rotation);
        QFETCH(QPoint, red);
        QFETCH(QPoint, green);
        QFETCH(QPoint, blue);
        TQSwashplateV2 plate;
        plate.resize(300, 300);
        plate.setRange(-360, 360);
        plate.setRatio1(ratio1);
        plate.setValue(rotation);
        // On in every row; where the rotation is 0 it leaves the points in place.
        plate.setGlobalRotation(true);
        const QImage image = ImageCheck::render(&plate);
        QVERIFY(dotAt(image, red.x(), red.y(), ImageCheck::isReddish));
        QVERIFY(dotAt(image, green.x(), green.y(), ImageCheck::isGreenish));
        QVERIFY(dotAt(image, blue.x(), blue.y(), ImageCheck::isBluish));
        // Red at green's place would mean that the points are mixed up or that the colour test
        // matches too much.
        QVERIFY(!dotAt(image, green.x(), green.y(), ImageCheck::isReddish));
        // The red dot must have left the centre, where all dots fall together when there is no
        // radius.
        QVERIFY(!ImageCheck::anyPixel(image, QRect(140, 140, 21, 21), ImageCheck::isReddish));
    }

    void fourthPointOnlyOnAFourPointPlate()
    {
        TQSwashplateV2 plate;
        plate.resize(300, 300);
        plate.setColor4(Qt::magenta);
        plate.setAngle4(180); // straight up: (150, 30)
        plate.setRatio4(4000);
        // Not counted while unused: the others stay at R / 2.
        QImage image = ImageCheck::render(&plate);
        // A three-point plate neither draws point 4 nor lets its ratio of 4000 shrink the others.
        QVERIFY(!dotAt(image, 150, 30, ImageCheck::isMagentaish));
        QVERIFY(dotAt(image, 150, 270, ImageCheck::isReddish));

        plate.setType(TQSwashplateV2::FourPoint);
        image = ImageCheck::render(&plate);
        // Now 4000 is the largest ratio, so point 4 sits at 120 and the others at 120 * 1000 /
        // 4000 = 30 pixels from the centre, which puts red at (150, 180).
        QVERIFY(dotAt(image, 150, 30, ImageCheck::isMagentaish));
        // The others now sit at a quarter of the largest circle.
        QVERIFY(dotAt(image, 150, 180, ImageCheck::isReddish));
        QVERIFY(!dotAt(image, 150, 270, ImageCheck::isReddish));
    }

    void smallOrFlatPlatesDrawEverythingAtTheCentre_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("ratio");
        QTest::newRow("60 x 60") << QSize(60, 60) << 1000;
        // With every used ratio 0 there is no largest ratio to divide by, so the points have to
        // fall back to the centre.
        QTest::newRow("all ratios 0") << QSize(300, 300) << 0;
    }

    void smallOrFlatPlatesDrawEverythingAtTheCentre()
    {
        QFETCH(QSize, size);
        QFETCH(int, ratio);
        TQSwashplateV2 plate;
        plate.resize(size);
        // Only ratios 1 to 3 are set. Ratio 4 keeps its default 1000, which must not count on a
        // three-point plate.
        for (int i = 1; i <= 3; ++i)
            plate.setProperty(QByteArray("ratio") + QByteArray::number(i), ratio);
        const QImage image = ImageCheck::render(&plate);
        const QPoint centre(size.width() / 2, size.height() / 2);
        // The blue dot is drawn last, over the others, right at the centre.
        QVERIFY(dotAt(image, centre.x(), centre.y(), ImageCheck::isBluish));
        // The strip ends 6 pixels above the centre, clear of the dot itself. On the 300 x 300
        // plate it contains (253, 90), where blue would be with equal ratios above 0.
        QVERIFY(!ImageCheck::anyPixel(image, QRect(0, 0, size.width(), centre.y() - 6), ImageCheck::isBluish));
    }
};

VELKOR_TEST_MAIN(TestTQSwashplate)
#include "tst_tqswashplate.moc"
