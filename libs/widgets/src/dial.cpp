#include <TQGui/dial.h>

#include <QPainter>
#include <QPolygon>

namespace {

// The pointer turns this far over the whole range.
constexpr qreal FullTurn = 210.0;
constexpr int Ticks = 13;
constexpr qreal TickStep = 15.0;
constexpr qreal ScaleStart = 270.0;

} // namespace

Dial::Dial(QWidget *parent)
    : QAbstractSlider(parent)
{
}

Dial::~Dial() = default;

qreal Dial::pointerAngle() const
{
    // In 64 bits: the full int range does not fit into an int.
    const qint64 span = qint64(maximum()) - qint64(minimum());
    return span == 0 ? 0.0 : value() * FullTurn / qreal(span);
}

void Dial::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    const int R = w / 5;
    const int k = R / 8;
    painter.translate(w / 2, h / 2);

    painter.setPen(Qt::lightGray);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPoint(0, 0), R, R);

    painter.setBrush(Qt::lightGray);
    painter.save();
    painter.rotate(pointerAngle());
    painter.drawRect(QRect(QPoint(k - R, -k), QPoint(R - k, k)));
    painter.restore();

    painter.setPen(Qt::black);
    painter.save();
    painter.rotate(ScaleStart);
    for (int i = 0; i < Ticks; ++i) {
        painter.drawLine(-(R + k), 0, -(R + k) - R / 4, 0);
        painter.rotate(TickStep);
    }
    painter.restore();

    painter.save();
    painter.translate(-(R + R / 2 + R / 10), 0);
    painter.setBrush(Qt::black);
    const QPolygon arrow({QPoint(0, 0), QPoint(-k, -R / 4), QPoint(R / 2, 0), QPoint(-k, R / 4), QPoint(0, 0)});
    painter.drawPolygon(arrow, Qt::WindingFill);
    painter.restore();

    painter.translate(-R / 4, R / 4);
    if (R / 2 > 0) {
        QFont font = painter.font();
        font.setPointSize(R / 2);
        painter.setFont(font);
    }
    painter.drawText(QPoint(R, R + k), QStringLiteral("-"));
    painter.drawText(QPoint(R - k, -(R + k)), QStringLiteral("+"));
}
