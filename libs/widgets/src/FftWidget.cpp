#include <TQWidgets/FftWidget.h>

#include <TQWidgets/realfft.h>

#include <QFontMetrics>
#include <QPainter>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {

// Blocks whose samples span no more than this are sensor noise at rest.
constexpr int quietSpan = 100;

// One block per second of samples: bin k of N is k * 1000 / N Hz, or
// k * 60000 / N revolutions per minute.
constexpr int rpmPerBinTimesN = 60000;

constexpr int defaultLength = 128;

// The distance between the chart's lines of text: the font's line spacing,
// and never less than a line's height (a font with negative leading would
// let the lines touch).
int lineStep(const QFontMetrics &metrics)
{
    return std::max(metrics.lineSpacing(), metrics.height());
}

QPen chartPen(Qt::GlobalColor color)
{
    return QPen(QColor(color), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

FftWidget::FftWidget(QWidget *parent) : QFrame(parent), m_spectrum(defaultLength, 0.0f) {}

FftWidget::~FftWidget() = default;

int FftWidget::getSamplingInterval() const
{
    return m_samplingInterval;
}

int FftWidget::getSampleMargin() const
{
    return m_margin;
}

void FftWidget::setSamplingInterval(int interval)
{
    m_samplingInterval = interval;
}

void FftWidget::setSampleMargin(int interval)
{
    m_margin = interval;
}

void FftWidget::updatePoints(qint16 *dataSet)
{
    takeBlock(dataSet, m_samplingInterval);
}

void FftWidget::updatePoints(const QVector<qint16> &dataSet)
{
    takeBlock(dataSet.constData(), dataSet.size());
}

void FftWidget::takeBlock(const qint16 *samples, int count)
{
    // Some pages take the count from the device; a count the transform
    // cannot take shows the empty chart of a fresh widget and reads nothing.
    if (!samples || !RealFft::isTransformableLength(count)) {
        m_spectrum.fill(0.0f, defaultLength);
        update();
        return;
    }
    m_spectrum.resize(count);
    const auto range = std::minmax_element(samples, samples + count);
    std::copy(samples, samples + count, m_spectrum.begin());
    if (std::abs(int(*range.second) - int(*range.first)) > quietSpan)
        RealFft::forward(m_spectrum.data(), count);
    else
        m_spectrum.fill(0.0f);
    update();
}

float FftWidget::magnitude(int index) const
{
    // Only the real part is drawn; bins 0 and N/2 sit in elements 0 and 1.
    const int half = m_spectrum.size() / 2;
    if (index == 0)
        return std::fabs(m_spectrum.at(0));
    if (index == half)
        return std::fabs(m_spectrum.at(1));
    return std::fabs(m_spectrum.at(2 * index));
}

int FftWidget::peakIndex() const
{
    const int half = m_spectrum.size() / 2;
    int peak = 0;
    float largest = 0.0f;
    for (int k = 1; k <= half; ++k) {
        const float value = magnitude(k);
        if (value > largest) {
            largest = value;
            peak = k;
        }
    }
    return peak;
}

QString FftWidget::peakText() const
{
    const int peak = peakIndex();
    if (peak == 0)
        return QString();
    return tr("Max. ~") + QString::number(peak * rpmPerBinTimesN / m_spectrum.size()) + tr(" rpm");
}

FftWidget::Geometry FftWidget::geometry() const
{
    const int half = m_spectrum.size() / 2;
    if (width() >= m_margin * half) {
        const int barWidth = (width() - m_margin * half) / (half + 1);
        const int pitch = m_margin + barWidth;
        return {double(pitch), double(barWidth), pitch * (half + 1), half * pitch};
    }
    // More bins than the width has pixels for (4096 samples on a page):
    // the bars close up to fit the width, and the axis spans it, so that
    // its labels stand at their frequencies rather than beyond the edge.
    const double pitch = double(width()) / (half + 1);
    return {pitch, std::max(0.0, pitch - m_margin), width(), int(half * pitch)};
}

QVector<FftWidget::PaintedText> FftWidget::paintedTexts() const
{
    const Geometry chart = geometry();
    const int axisWidth = chart.axisWidth;
    const QFontMetrics metrics = fontMetrics();
    // Two lines of text below the bars, a line's spacing apart: the peak's
    // at the bottom, the axis's above it (the bars stand on the axis's
    // text).
    const auto at = [&](int x, int baseline, const QString &text) {
        const int textWidth = metrics.horizontalAdvance(text);
        // A label starts at its frequency; one that would run past the
        // right edge (the last, "500Hz") ends at the edge instead.
        const int left = std::max(0, std::min(x, width() - textWidth));
        return PaintedText{text, QRect(left, baseline - metrics.ascent(), textWidth, metrics.height())};
    };
    const int peakBaseline = height() - metrics.descent() - 1;
    const int axis = peakBaseline - lineStep(metrics);
    const QVector<PaintedText> labels = {
        at(0, axis, tr("0Hz")),
        at(axisWidth * 16 / 100, axis, tr("80Hz")),
        at(axisWidth * 32 / 100, axis, tr("160Hz")),
        at(axisWidth / 2, axis, tr("250Hz")),
        at(axisWidth * 66 / 100, axis, tr("330Hz")),
        at(axisWidth * 82 / 100, axis, tr("410Hz")),
        at(chart.lastBar, axis, tr("500Hz")),
    };
    // Labels keep at least a blank's width apart: where the chart is too
    // narrow for its font to hold them all, a label that would run into
    // the one before it is left out. The axis's two ends always show.
    const int gap = metrics.horizontalAdvance(QLatin1Char(' '));
    QVector<PaintedText> texts;
    for (int i = 0; i < labels.size(); ++i) {
        const PaintedText &label = labels.at(i);
        const bool last = i == labels.size() - 1;
        while (last && texts.size() > 1 && texts.constLast().rect.right() + gap >= label.rect.left())
            texts.removeLast();
        if (texts.isEmpty() || last || texts.constLast().rect.right() + gap < label.rect.left())
            texts << label;
    }
    if (peakIndex() > 0)
        texts << at(0, peakBaseline, peakText());
    return texts;
}

QVariantList FftWidget::paintedTextList() const
{
    QVariantList list;
    for (const PaintedText &text : paintedTexts())
        list << QVariantMap{{QStringLiteral("text"), text.text}, {QStringLiteral("rect"), text.rect}};
    return list;
}

void FftWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);

    const int h = height();
    const int half = m_spectrum.size() / 2;
    const int peak = peakIndex();
    const float scale = peak > 0 ? float(h - 15) / magnitude(peak) : float(h - 15);
    const Geometry chart = geometry();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(chartPen(Qt::darkYellow));
    // The bars end just above the axis's labels.
    const QFontMetrics metrics = fontMetrics();
    painter.translate(0, h - metrics.descent() - 1 - lineStep(metrics) - metrics.ascent() - 1);
    for (int k = 1; k <= half; ++k)
        painter.drawRect(QRectF(k * chart.pitch, 0, chart.barWidth, -static_cast<int>(magnitude(k) * scale)));
    painter.resetTransform();

    const QVector<PaintedText> texts = paintedTexts();
    for (int i = 0; i < texts.size(); ++i) {
        // The axis in grey, the peak below it in green.
        const bool peakLine = peak > 0 && i == texts.size() - 1;
        painter.setPen(chartPen(peakLine ? Qt::green : Qt::darkGray));
        painter.drawText(texts.at(i).rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texts.at(i).text);
    }
}
