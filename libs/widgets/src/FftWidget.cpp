#include <TQWidgets/FftWidget.h>

#include <TQWidgets/realfft.h>

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Blocks whose samples span no more than this are sensor noise at rest.
constexpr int quietSpan = 100;

// One block per second of samples: bin k of N is k * 1000 / N Hz, or
// k * 60000 / N revolutions per minute.
constexpr int rpmPerBinTimesN = 60000;

constexpr int defaultLength = 128;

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

void FftWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);

    const int w = width();
    const int h = height();
    const int half = m_spectrum.size() / 2;
    const int peak = peakIndex();
    const float scale = peak > 0 ? float(h - 15) / magnitude(peak) : float(h - 15);
    const int barWidth = (w - m_margin * half) / (half + 1);
    const int pitch = m_margin + barWidth;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(chartPen(Qt::darkYellow));
    painter.translate(0, h - 35);
    for (int k = 1; k <= half; ++k)
        painter.drawRect(k * pitch, 0, barWidth, -static_cast<int>(magnitude(k) * scale));

    painter.setPen(chartPen(Qt::darkGray));
    painter.translate(0, 15);
    const int width = pitch * (half + 1);
    painter.drawText(0, 0, tr("0Hz"));
    painter.drawText(width * 16 / 100, 0, tr("80Hz"));
    painter.drawText(width * 32 / 100, 0, tr("160Hz"));
    painter.drawText(width / 2, 0, tr("250Hz"));
    painter.drawText(width * 66 / 100, 0, tr("330Hz"));
    painter.drawText(width * 82 / 100, 0, tr("410Hz"));
    painter.drawText(half * pitch, 0, tr("500Hz"));

    painter.setPen(chartPen(Qt::green));
    painter.translate(0, 15);
    if (peak > 0)
        painter.drawText(0, 0, peakText());
}
