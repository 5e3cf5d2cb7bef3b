#pragma once

#include <TQWidgets/tqwidgets_global.h>

#include <QFrame>
#include <QRect>
#include <QString>
#include <QVariantList>
#include <QVector>

// The vibration spectrum of one sensor axis: a block of signed 16-bit
// samples taken at 1000 per second, drawn as a bar chart from 0 to 500 Hz
// with the strongest component named in rpm ("Max. ~2343 rpm").
//
// A block is transformed only when its length is a power of two from 4 to
// 4096 and its samples span more than 100; otherwise the chart is empty.
// The chart is always drawn from the block it holds, whatever
// samplingInterval says at paint time.
class TQWIDGETS_EXPORT FftWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int samplingInterval READ getSamplingInterval WRITE setSamplingInterval)
    Q_PROPERTY(int margin READ getSampleMargin WRITE setSampleMargin)
public:
    explicit FftWidget(QWidget *parent = nullptr);
    ~FftWidget() override;

    int getSamplingInterval() const;
    int getSampleMargin() const;

    // The bin of the strongest component (1 to N/2), or 0 when the chart is
    // empty, and its text as the chart shows it ("" when empty).
    int peakIndex() const;
    QString peakText() const;

    // A text the chart paints: the frequency axis's labels and the peak,
    // each with the rectangle it takes in the widget (its font's height,
    // the baseline at the font's ascent). paintEvent draws exactly these.
    // The labels never run into each other: a chart too narrow for its
    // font leaves out those between the two ends that would.
    struct PaintedText
    {
        QString text;
        QRect rect;
    };
    QVector<PaintedText> paintedTexts() const;
    // The same as maps of "text" and "rect", for tools that look at painted
    // texts without knowing the chart's class (the page gallery).
    Q_INVOKABLE QVariantList paintedTextList() const;

public slots:
    void setSamplingInterval(int interval);
    void setSampleMargin(int interval);
    // Reads samplingInterval samples from dataSet; a null pointer or a
    // count that cannot be transformed reads nothing and empties the chart.
    void updatePoints(qint16 *dataSet);
    // The block is the whole vector; samplingInterval is left as it is.
    void updatePoints(const QVector<qint16> &dataSet);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the bars stand: bar k at k x pitch, barWidth wide; the axis
    // spans axisWidth and its last label stands at lastBar. While the
    // width holds every bar with its margin these are whole pixels;
    // otherwise the bars close up to fit the width.
    struct Geometry
    {
        double pitch;
        double barWidth;
        int axisWidth;
        int lastBar;
    };
    Geometry geometry() const;
    void takeBlock(const qint16 *samples, int count);
    float magnitude(int index) const;

    Q_DISABLE_COPY(FftWidget)
    int m_samplingInterval = 128;
    int m_margin = 2;
    QVector<float> m_spectrum;
};
