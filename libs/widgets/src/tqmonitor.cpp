/*
 * Plots stick response curves on a frame: a power law and a gain turn each input x into an output,
 * drawn over axes and grid lines. Calls take a zero-based curve number, and one that does not
 * exist is ignored or answered with a default value. The gain, rate and colour setters store into
 * the curve and repaint at once. Painting then samples calcValue for every input step and maps the
 * points to pixels with absX and absY.
 */
#include <TQGui/tqmonitor.h>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int MaxGain = 100;
// The rate is used as a power of 4 in hundredths, so these limits keep the curve's exponent
// between about 0.18 and 5.66.
constexpr int MinRate = -125;
constexpr int MaxRate = 125;
// Full deflection in per cent of the stick: the gain is the output there.
constexpr double FullStick = 100.0;
// The grid marks full deflection on both axes.
constexpr int GridLine = 100;
constexpr int HighlightPenWidth = 2;

int clampToInt(qint64 value)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

} // namespace

TQMonitor::TQMonitor(QWidget *parent)
    : QFrame(parent)
{
    // The paint loop reads m_curves up to m_iCurveCount without a check, so the list must hold
    // that many entries from the start.
    for (int i = 0; i < m_iCurveCount; ++i)
        m_curves.append(Curve());
}

TQMonitor::~TQMonitor() = default;

bool TQMonitor::isCurve(int curve) const
{
    return curve >= 0 && curve < m_curves.size();
}

// Rate 0 gives the exponent 1 and so a straight line, positive rates flatten the middle and
// negative ones steepen it. With rate 50 the exponent is 2, so x = -50 at gain 80 yields 0.25 * 80
// = 20 and returns -20.
int TQMonitor::calcValue(int curve, int x) const
{
    if (!isCurve(curve) || x == 0)
        return 0;
    const Curve &c = m_curves.at(curve);
    const double p = std::pow(4.0, c.exponentialRate / 100.0);
    // The stick's share of full deflection first: at full deflection it is
    // exactly 1, so the output there is exactly the gain. Raising |x| and
    // 100 to the power apart and dividing rounds that down by one for some
    // rates and gains.
    const double magnitude = std::pow(std::abs(double(x)) / FullStick, p) * c.linearGain;
    // Inputs far beyond the stick's travel saturate rather than overflow.
    const double value = std::min(std::trunc(magnitude), double(std::numeric_limits<int>::max()));
    // The sign goes back on after truncation, so both halves round towards zero and mirror each
    // other.
    return x < 0 ? -int(value) : int(value);
}

int TQMonitor::absX(int x) const
{
    // In 64 bits: a wide widget times a far value leaves the int range.
    return clampToInt(margin + (qint64(x) + range) * (width() - 2 * margin) / (2 * range));
}

// Pixels grow downwards, so the subtraction turns the axis over: y = range lands on margin, y =
// -range on height() - margin.
int TQMonitor::absY(int y) const
{
    return clampToInt(margin + (qint64(range) - y) * (height() - 2 * margin) / (2 * range));
}

void TQMonitor::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);

    painter.setPen(Qt::black);
    painter.drawLine(absX(-range), absY(0), absX(range), absY(0));
    painter.drawLine(absX(0), absY(-range), absX(0), absY(range));

    painter.setPen(Qt::lightGray);
    for (const int at : {GridLine, -GridLine}) {
        painter.drawLine(absX(-range), absY(at), absX(range), absY(at));
        painter.drawLine(absX(at), absY(-range), absX(at), absY(range));
    }

    // Switched on only now, so that axes and grid are drawn without smoothing and the curves with
    // it.
    painter.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < m_iCurveCount; ++k) {
        const Curve &curve = m_curves.at(k);
        painter.setPen(QPen(curve.color, curve.highlighted ? HighlightPenWidth : 1));
        // Starts one step in, because each segment joins x to x - 1.
        for (int x = -range + 1; x <= range; ++x)
            painter.drawLine(absX(x - 1), absY(calcValue(k, x - 1)), absX(x), absY(calcValue(k, x)));
    }
}

// Sets the flag only: other curves keep theirs, and the wider pen shows at the next paint.
void TQMonitor::highlight(int curve)
{
    if (isCurve(curve))
        m_curves[curve].highlighted = true;
}

void TQMonitor::unhighlight()
{
    for (Curve &curve : m_curves)
        curve.highlighted = false;
}

bool TQMonitor::isHighlighted(int curve) const
{
    return isCurve(curve) && m_curves.at(curve).highlighted;
}

void TQMonitor::setLinearGain(int curve, int linearGain)
{
    if (!isCurve(curve))
        return;
    // Clamped before the comparison, so asking for 150 when the gain is already 100 causes no
    // repaint.
    const int gain = qBound(0, linearGain, MaxGain);
    if (gain == m_curves.at(curve).linearGain)
        return;
    m_curves[curve].linearGain = gain;
    repaint();
}

void TQMonitor::setExponentialRate(int curve, int exponentialRate)
{
    if (!isCurve(curve))
        return;
    const int rate = qBound(MinRate, exponentialRate, MaxRate);
    if (rate == m_curves.at(curve).exponentialRate)
        return;
    m_curves[curve].exponentialRate = rate;
    repaint();
}

void TQMonitor::setColor(int curve, const QColor &color)
{
    if (!isCurve(curve))
        return;
    m_curves[curve].color = color;
    repaint();
}

int TQMonitor::linearGain(int curve) const
{
    return isCurve(curve) ? m_curves.at(curve).linearGain : 0;
}

// An unknown curve also gives 0, which is a valid rate, so the result alone does not tell whether
// the curve exists.
int TQMonitor::exponentialRate(int curve) const
{
    return isCurve(curve) ? m_curves.at(curve).exponentialRate : 0;
}

QColor TQMonitor::color(int curve) const
{
    return isCurve(curve) ? m_curves.at(curve).color : QColor();
}

void TQMonitor::highlight1() { highlight(0); }
void TQMonitor::setLinearGain1(int linearGain) { setLinearGain(0, linearGain); }
void TQMonitor::setExponentialRate1(int exponentialRate) { setExponentialRate(0, exponentialRate); }
void TQMonitor::setColor1(QColor color) { setColor(0, color); }
void TQMonitor::highlight2() { highlight(1); }
void TQMonitor::setLinearGain2(int linearGain) { setLinearGain(1, linearGain); }
void TQMonitor::setExponentialRate2(int exponentialRate) { setExponentialRate(1, exponentialRate); }
void TQMonitor::setColor2(QColor color) { setColor(1, color); }
void TQMonitor::highlight3() { highlight(2); }
void TQMonitor::setLinearGain3(int linearGain) { setLinearGain(2, linearGain); }
void TQMonitor::setExponentialRate3(int exponentialRate) { setExponentialRate(2, exponentialRate); }
void TQMonitor::setColor3(QColor color) { setColor(2, color); }
void TQMonitor::highlight4() { highlight(3); }
void TQMonitor::setLinearGain4(int linearGain) { setLinearGain(3, linearGain); }
void TQMonitor::setExponentialRate4(int exponentialRate) { setExponentialRate(3, exponentialRate); }
void TQMonitor::setColor4(QColor color) { setColor(3, color); }
