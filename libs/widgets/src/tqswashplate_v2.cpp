/*
 * Draws three or four points around a common centre, each at its own angle and at a distance
 * proportional to its ratio, with a faint circle, a spoke and a text. The numbered setters feed
 * one indexed setter per attribute, which drops bad indices and unchanged values, then stores,
 * emits its signal and repaints. The inherited slider value acts as a rotation added to the angles
 * while global rotation is on. It affects painting and the reported angle, not the stored one.
 */
#include <TQWidgets/tqswashplate_v2.h>

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A circle's pen shows the point's colour faintly behind the points.
constexpr int circleAlpha = 96;

// Below this many pixels from the centre a text is centred on that axis.
constexpr int nearCentre = 10;

} // namespace

TQSwashplateV2::TQSwashplateV2(QWidget *parent) : QAbstractSlider(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

TQSwashplateV2::~TQSwashplateV2() = default;

QSize TQSwashplateV2::sizeHint() const
{
    return QSize(300, 300);
}

QSize TQSwashplateV2::minimumSizeHint() const
{
    return QSize(200, 200);
}

TQSwashplateV2::SwashType TQSwashplateV2::type() const { return m_type; }
bool TQSwashplateV2::globalRotation() const { return m_useGlobalRotation; }
int TQSwashplateV2::angle1() const { return m_angle[0]; }
int TQSwashplateV2::angle2() const { return m_angle[1]; }
int TQSwashplateV2::angle3() const { return m_angle[2]; }
int TQSwashplateV2::angle4() const { return m_angle[3]; }
int TQSwashplateV2::ratio1() const { return m_ratio[0]; }
int TQSwashplateV2::ratio2() const { return m_ratio[1]; }
int TQSwashplateV2::ratio3() const { return m_ratio[2]; }
int TQSwashplateV2::ratio4() const { return m_ratio[3]; }
QColor TQSwashplateV2::color1() const { return m_color[0]; }
QColor TQSwashplateV2::color2() const { return m_color[1]; }
QColor TQSwashplateV2::color3() const { return m_color[2]; }
QColor TQSwashplateV2::color4() const { return m_color[3]; }
QString TQSwashplateV2::desc1() const { return m_desc[0]; }
QString TQSwashplateV2::desc2() const { return m_desc[1]; }
QString TQSwashplateV2::desc3() const { return m_desc[2]; }
QString TQSwashplateV2::desc4() const { return m_desc[3]; }

void TQSwashplateV2::setValue(int value)
{
    // The slider clamps the value and repaints through its own change handling.
    QAbstractSlider::setValue(value);
}

// Repaints even for the same type and emits nothing. The fourth point keeps its data while only
// three are drawn.
void TQSwashplateV2::setType(TQSwashplateV2::SwashType type)
{
    m_type = type;
    repaint();
}

void TQSwashplateV2::setGlobalRotation(bool globalRotation)
{
    m_useGlobalRotation = globalRotation;
    repaint();
}

// The numbered names count from 1, the arrays behind them from 0.
void TQSwashplateV2::setAngle1(int angle) { setAngle(0, angle); }
void TQSwashplateV2::setAngle2(int angle) { setAngle(1, angle); }
void TQSwashplateV2::setAngle3(int angle) { setAngle(2, angle); }
void TQSwashplateV2::setAngle4(int angle) { setAngle(3, angle); }
void TQSwashplateV2::setRatio1(int ratio) { setRatio(0, ratio); }
void TQSwashplateV2::setRatio2(int ratio) { setRatio(1, ratio); }
void TQSwashplateV2::setRatio3(int ratio) { setRatio(2, ratio); }
void TQSwashplateV2::setRatio4(int ratio) { setRatio(3, ratio); }
// Percent to per mille, truncated as the device truncates: 99.99 % is 999.
void TQSwashplateV2::setRatio1Percent(double ratio) { setRatio(0, static_cast<int>(ratio * 10)); }
void TQSwashplateV2::setRatio2Percent(double ratio) { setRatio(1, static_cast<int>(ratio * 10)); }
void TQSwashplateV2::setRatio3Percent(double ratio) { setRatio(2, static_cast<int>(ratio * 10)); }
void TQSwashplateV2::setRatio4Percent(double ratio) { setRatio(3, static_cast<int>(ratio * 10)); }
void TQSwashplateV2::setColor1(QColor color) { setColor(0, color); }
void TQSwashplateV2::setColor2(QColor color) { setColor(1, color); }
void TQSwashplateV2::setColor3(QColor color) { setColor(2, color); }
void TQSwashplateV2::setColor4(QColor color) { setColor(3, color); }
// The argument is the text drawn beside the point, despite its name.
void TQSwashplateV2::setdesc1(QString color) { setDesc(0, color); }
void TQSwashplateV2::setdesc2(QString color) { setDesc(1, color); }
void TQSwashplateV2::setdesc3(QString color) { setDesc(2, color); }
void TQSwashplateV2::setdesc4(QString color) { setDesc(3, color); }

bool TQSwashplateV2::isPoint(int index)
{
    return index >= 0 && index < pointCount;
}

int TQSwashplateV2::rotation() const
{
    return m_useGlobalRotation ? value() : 0;
}

int TQSwashplateV2::usedPoints() const
{
    return m_type == FourPoint ? 4 : 3;
}

// The signal carries the angle with the rotation added, while the getters return it without. With
// a rotation of 30, setting -90 stores 270 and reports 300.
void TQSwashplateV2::setAngle(int index, int angle)
{
    if (!isPoint(index))
        return;
    // Negative angles come from the pages' offsets and are folded into one
    // turn; positive ones are kept as the device reports them.
    if (angle < 0) {
        // The remainder keeps the sign of the dividend: -450 becomes -90 and then 270, while -360
        // becomes 0 and needs no second step.
        angle %= 360;
        if (angle < 0)
            angle += 360;
    }
    // Compared after folding, so -90 following 270 counts as no change.
    if (m_angle[index] == angle)
        return;
    m_angle[index] = angle;
    // Device angles are small, but the sum must not overflow for any int.
    const qint64 reported = qint64(angle) + rotation();
    // Only the upper end needs a limit: the angle is not negative here, so the sum cannot fall
    // below the smallest int.
    emit angleChanged(index, static_cast<int>(qMin<qint64>(reported, std::numeric_limits<int>::max())));
    repaint();
}

void TQSwashplateV2::setRatio(int index, int ratio)
{
    if (!isPoint(index))
        return;
    // A negative ratio would throw the point to the opposite side of the centre, so it counts as
    // 0.
    ratio = std::max(ratio, 0);
    if (m_ratio[index] == ratio)
        return;
    m_ratio[index] = ratio;
    emit ratioChanged(index, ratio);
    repaint();
}

void TQSwashplateV2::setColor(int index, const QColor &color)
{
    if (!isPoint(index) || m_color[index] == color)
        return;
    m_color[index] = color;
    emit colorChanged(index, color);
    repaint();
}

void TQSwashplateV2::setDesc(int index, const QString &desc)
{
    if (!isPoint(index) || m_desc[index] == desc)
        return;
    m_desc[index] = desc;
    emit descChanged(index, desc);
    repaint();
}

void TQSwashplateV2::paintDirectionArrow(QPainter &painter)
{
    const int h = height();
    painter.save();
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawLine(15, 20, 15, h - 20);
    painter.drawLine(15, 20, 10, 25);
    painter.drawLine(15, 20, 20, 25);
    painter.drawLine(15, h - 20, 10, h - 25);
    painter.drawLine(15, h - 20, 20, h - 25);
    painter.restore();
}

void TQSwashplateV2::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const int w = width();
    const int h = height();
    const int cx = w / 2;
    const int cy = h / 2;
    const int smaller = std::min(w, h);
    // 30 pixels on each side stay free for the texts.
    const int radius = smaller > 60 ? smaller - 60 : 0;
    const int n = usedPoints();
    // Starting at 2 keeps the divisions below from dividing by zero when the ratios are all 0.
    // Only drawn points count, so a hidden fourth ratio does not shrink the others.
    int largest = 2;
    for (int i = 0; i < n; ++i)
        largest = std::max(largest, m_ratio[i]);

    for (int i = 0; i < n; ++i) {
        QColor faint = m_color[i];
        faint.setAlpha(circleAlpha);
        painter.setPen(QPen(faint, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The name radius stands for the full width of the drawing, hence the final halving. In a
        // 300 by 300 widget it is 240, so ratios of 1000 and 500 give circles of radius 120 and
        // 60. The product is formed in 64 bits because a large ratio would overflow an int.
        const int circle = static_cast<int>(qint64(m_ratio[i]) * radius / largest) / 2;
        painter.drawEllipse(QPoint(cx, cy), circle, circle);
    }

    const QPen linePen(palette().color(QPalette::WindowText), 1, Qt::SolidLine);
    for (int i = 0; i < n; ++i) {
        // Zero degrees points straight down and growing angles run clockwise on the screen: 90 is
        // left, 180 is up. The sum is formed in double, so it cannot overflow an int.
        const double theta = qDegreesToRadians(static_cast<double>(m_angle[i]) + rotation());
        const double reach = double(radius) * m_ratio[i] / largest * 0.5;
        const int x = static_cast<int>(w / 2 - std::sin(theta) * reach);
        const int y = static_cast<int>(std::cos(theta) * reach + h / 2);

        painter.setPen(linePen);
        painter.drawLine(cx, cy, x, y);

        // Drawn after the spoke so that the dot covers its end. The text below takes its colour
        // from this pen too.
        painter.setPen(QPen(m_color[i], 3));
        painter.drawEllipse(x - 2, y - 2, 4, 4);

        // drawText takes the left end of the baseline, so the offsets push the text away from the
        // centre. At angle 0 in a 300 by 300 widget, the point with the largest ratio is at (150,
        // 270) and its text starts at (144, 284).
        int ty = 0;
        if (std::abs(y - cy) < nearCentre)
            ty = cy;
        else
            ty = y < cy ? y - 8 : y + 14;
        int tx = 0;
        if (std::abs(x - cx) < nearCentre)
            tx = cx - 6;
        else
            tx = x < cx ? x - 18 : x + 4;
        painter.drawText(tx, ty, m_desc[i]);
    }
}
