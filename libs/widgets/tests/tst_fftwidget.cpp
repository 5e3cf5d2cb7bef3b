#include <TQWidgets/FftWidget.h>

#include "imagecheck.h"

#include <QFont>
#include <QFontMetrics>
#include <QTranslator>
#include <QVector>

#include <velkortest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double pi = 3.14159265358979323846;

QVector<qint16> wave(int n, int bin, double amplitude, bool sine = false)
{
    QVector<qint16> samples(n);
    for (int j = 0; j < n; ++j) {
        const double phase = 2.0 * pi * bin * j / n;
        samples[j] = qint16(std::lround(amplitude * (sine ? std::sin(phase) : std::cos(phase))));
    }
    return samples;
}

// Widget 300 x 200 with 128 samples: 64 bars 2 pixels wide at a pitch of 4,
// bar k from x = 4k, rising from y = 165.
QRect barColumn(int k)
{
    return QRect(4 * k - 1, 60, 5, 90);
}

bool greenTextShown(const QImage &image)
{
    return ImageCheck::anyPixel(image, QRect(0, image.height() - 20, 120, 20), ImageCheck::isGreenish);
}

} // namespace

class TestFftWidget : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        FftWidget widget;
        QCOMPARE(widget.getSamplingInterval(), 128);
        QCOMPARE(widget.getSampleMargin(), 2);
        QCOMPARE(widget.peakIndex(), 0);
        QVERIFY(widget.peakText().isEmpty());
        widget.setSamplingInterval(256);
        widget.setSampleMargin(3);
        QCOMPARE(widget.property("samplingInterval").toInt(), 256);
        QCOMPARE(widget.property("margin").toInt(), 3);
    }

    // Every text the chart paints lies inside it, the last axis label too
    // (it used to start at the axis's end and run past the right edge).
    void paintedTextsStayInside_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("data");
        QTest::newRow("narrow, empty") << 180 << false;
        QTest::newRow("narrow, peak") << 180 << true;
        QTest::newRow("wide, peak") << 760 << true;
    }

    void paintedTextsStayInside()
    {
        QFETCH(int, width);
        QFETCH(bool, data);
        FftWidget widget;
        widget.resize(width, 160);
        if (data)
            widget.updatePoints(wave(128, 5, 1000));
        const QVector<FftWidget::PaintedText> texts = widget.paintedTexts();
        // A narrow chart leaves out labels that would run into each other
        // (axisLabelsKeepApart); the wide one shows all seven.
        const int labels = texts.size() - (data ? 1 : 0);
        if (width >= 760)
            QCOMPARE(labels, 7);
        QVERIFY(labels >= 2);
        QCOMPARE(texts.at(0).text, QStringLiteral("0Hz"));
        QCOMPARE(texts.at(labels - 1).text, QStringLiteral("500Hz"));
        if (data)
            QCOMPARE(texts.last().text, widget.peakText());
        for (const FftWidget::PaintedText &text : texts) {
            QVERIFY2(widget.rect().contains(text.rect), qPrintable(text.text));
            QCOMPARE(text.rect.width(), widget.fontMetrics().horizontalAdvance(text.text));
        }
        // The peak's line lies below the axis's, clear of it.
        if (data)
            QVERIFY(texts.last().rect.top() >= texts.at(0).rect.bottom());
        // The labels run left to right; the list for tools says the same.
        for (int i = 1; i < labels; ++i)
            QVERIFY(texts.at(i).rect.left() > texts.at(i - 1).rect.left());
        const QVariantList list = widget.paintedTextList();
        QCOMPARE(list.size(), texts.size());
        QCOMPARE(list.at(labels - 1).toMap().value(QStringLiteral("rect")).toRect(), texts.at(labels - 1).rect);
    }

    // The axis's labels stand at their frequencies and never run into
    // each other, whatever the block's length and the font: at 4096
    // samples the bars once ran past the edge, and the labels from 250 Hz
    // on were all pushed to it, one over the other.
    void axisLabelsKeepApart_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("width");
        for (const int samples : {32, 128, 512, 1024, 2048, 4096}) {
            for (const int pixels : {11, 16, 22}) {
                for (const int width : {180, 400, 760}) {
                    QTest::addRow("%d samples, %d px, %d wide", samples, pixels, width)
                        << samples << pixels << width;
                }
            }
        }
    }

    void axisLabelsKeepApart()
    {
        QFETCH(int, samples);
        QFETCH(int, pixels);
        QFETCH(int, width);
        FftWidget widget;
        QFont font = widget.font();
        font.setPixelSize(pixels);
        widget.setFont(font);
        widget.resize(width, 300);
        widget.updatePoints(wave(samples, 1, 1000));
        QVector<FftWidget::PaintedText> texts = widget.paintedTexts();
        QVERIFY(widget.peakIndex() > 0);
        texts.removeLast(); // the peak's, on a line of its own
        const QFontMetrics metrics(font);
        const QStringList all{"0Hz", "80Hz", "160Hz", "250Hz", "330Hz", "410Hz", "500Hz"};
        const double at[] = {0, 0.16, 0.32, 0.5, 0.66, 0.82, 1.0};
        QStringList shown;
        for (int i = 0; i < texts.size(); ++i) {
            const FftWidget::PaintedText &label = texts.at(i);
            shown << label.text;
            QVERIFY2(widget.rect().contains(label.rect), qPrintable(label.text));
            if (i > 0) {
                QVERIFY2(label.rect.left() > texts.at(i - 1).rect.right() + metrics.horizontalAdvance(' '),
                         qPrintable(texts.at(i - 1).text + QLatin1String(" runs into ") + label.text));
            }
            // Between the first and the last, a label starts at its share
            // of the axis, which spans the bars: never beyond the chart,
            // short of it by less than a pixel per bin.
            const int index = all.indexOf(label.text);
            QVERIFY(index >= 0);
            if (index > 0 && index < 6) {
                const double most = at[index] * width;
                const double least = at[index] * std::max(0, width - samples / 2 - 1);
                QVERIFY2(label.rect.left() <= most + 1 && label.rect.left() >= least - 1,
                         qPrintable(QStringLiteral("%1 at %2, not between %3 and %4")
                                        .arg(label.text)
                                        .arg(label.rect.left())
                                        .arg(least)
                                        .arg(most)));
            }
        }
        QCOMPARE(shown.constFirst(), QStringLiteral("0Hz"));
        QCOMPARE(shown.constLast(), QStringLiteral("500Hz"));
        // Where the chart has room for them, all seven show.
        int needed = 0;
        for (const QString &text : all)
            needed += metrics.horizontalAdvance(text) + metrics.horizontalAdvance(' ');
        if (width >= 2 * needed)
            QCOMPARE(shown, all);
    }

    void cosineAtBinFiveNamesItsRpm()
    {
        FftWidget widget;
        QVector<qint16> samples = wave(128, 5, 1000);
        widget.updatePoints(samples.data());
        QCOMPARE(widget.peakIndex(), 5);
        QCOMPARE(widget.peakText(), QStringLiteral("Max. ~2343 rpm"));
    }

    void peakTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Max. ~2343 U/min");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Max. ~2343 tr/min");
        QTest::newRow("zh") << QStringLiteral("zh") << QStringLiteral("最大 ~2343 转/分");
    }

    void peakTextIsTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Resources/Translations/tqwidgets_") + language + QLatin1String(".qm")));
        QCoreApplication::installTranslator(&translator);
        FftWidget widget;
        widget.updatePoints(wave(128, 5, 1000));
        const QString shown = widget.peakText();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, text);
    }

    void sineShowsNextToNothingInItsBin()
    {
        FftWidget widget;
        QVector<qint16> samples = wave(128, 5, 1000, true);
        // A small cosine elsewhere, so that the chart has a real peak.
        const QVector<qint16> other = wave(128, 20, 200);
        for (int j = 0; j < samples.size(); ++j)
            samples[j] = qint16(samples.at(j) + other.at(j));
        widget.updatePoints(samples);
        QCOMPARE(widget.peakIndex(), 20);
    }

    void quietBlocksAreNotTransformed_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("peak");
        QTest::newRow("span 100") << 100 << 0;
        // An impulse: every bin equally strong, so the lowest one is named.
        QTest::newRow("span 101") << 101 << 1;
    }

    void quietBlocksAreNotTransformed()
    {
        QFETCH(int, span);
        QFETCH(int, peak);
        FftWidget widget;
        widget.updatePoints(wave(128, 5, 1000));
        QVector<qint16> samples(128, 0);
        samples[0] = qint16(span);
        widget.updatePoints(samples);
        QCOMPARE(widget.peakIndex(), peak);
        if (peak == 1)
            QCOMPARE(widget.peakText(), QStringLiteral("Max. ~468 rpm"));
        else
            QVERIFY(widget.peakText().isEmpty());
    }

    void blockLengthsOutsideTheTransformGiveAnEmptyChart_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("100") << 100;
        QTest::newRow("2") << 2;
        QTest::newRow("0") << 0;
        QTest::newRow("-128") << -128;
        QTest::newRow("8192") << 8192;
        QTest::newRow("int max") << std::numeric_limits<int>::max();
    }

    void blockLengthsOutsideTheTransformGiveAnEmptyChart()
    {
        QFETCH(int, count);
        FftWidget widget;
        widget.updatePoints(wave(128, 5, 1000));
        QCOMPARE(widget.peakIndex(), 5);
        // Only 16 samples exist behind the pointer: the sanitizer fails the
        // test if the widget reads the count it was given.
        QVector<qint16> few = wave(16, 3, 1000);
        widget.setSamplingInterval(count);
        widget.updatePoints(few.data());
        QCOMPARE(widget.peakIndex(), 0);
        widget.resize(300, 200);
        QVERIFY(!greenTextShown(ImageCheck::render(&widget)));

        widget.updatePoints(wave(128, 5, 1000));
        QCOMPARE(widget.peakIndex(), 5);
        widget.updatePoints(nullptr);
        QCOMPARE(widget.peakIndex(), 0);
    }

    void vectorGivesTheLength()
    {
        FftWidget widget;
        widget.updatePoints(wave(256, 10, 1000));
        QCOMPARE(widget.peakIndex(), 10);
        QCOMPARE(widget.peakText(), QStringLiteral("Max. ~2343 rpm"));
        QCOMPARE(widget.getSamplingInterval(), 128);
        widget.updatePoints(wave(100, 10, 1000));
        QCOMPARE(widget.peakIndex(), 0);
        widget.updatePoints(wave(4, 1, 1000));
        QCOMPARE(widget.peakIndex(), 1);
        QCOMPARE(widget.peakText(), QStringLiteral("Max. ~15000 rpm"));
    }

    void paintsFromTheBlockItHolds()
    {
        FftWidget widget;
        widget.resize(300, 200);
        widget.updatePoints(wave(256, 10, 1000));
        // A later change of the count must not make the chart read beyond
        // the block it holds.
        widget.setSamplingInterval(4096);
        const QImage image = ImageCheck::render(&widget);
        QVERIFY(greenTextShown(image));
    }

    void peakBarIsPainted()
    {
        FftWidget widget;
        widget.resize(300, 200);
        QImage image = ImageCheck::render(&widget);
        QCOMPARE(image.size(), QSize(300, 200));
        QVERIFY(!ImageCheck::anyPixel(image, barColumn(5), ImageCheck::isYellowish));
        QVERIFY(!greenTextShown(image));

        widget.updatePoints(wave(128, 5, 1000));
        image = ImageCheck::render(&widget);
        QVERIFY(ImageCheck::anyPixel(image, barColumn(5), ImageCheck::isYellowish));
        for (int k : {3, 7, 10, 40})
            QVERIFY2(!ImageCheck::anyPixel(image, barColumn(k), ImageCheck::isYellowish), qPrintable(QString::number(k)));
        QVERIFY(greenTextShown(image));
    }
};

VELKOR_TEST_MAIN(TestFftWidget)
#include "tst_fftwidget.moc"
