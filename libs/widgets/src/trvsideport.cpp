/*
 * Paints the side connector: a frame with a seam, a strip of six pins, and labels with leader
 * lines for the three that carry a status. Sizes are integer fractions of the frame geometry. The
 * painter moves first to the strip and then down to the label row, so later coordinates count from
 * there. Pin colours are looked up through pinColor at each paint.
 */
#include <TQGui/trvsideport.h>

#include "portframe.h"

#include <QPainter>

namespace {

const QColor StripeColor(100, 100, 100);
const QColor HousingFill(230, 230, 230);
const QColor RingColor(150, 150, 150);
const QColor LabelColor(200, 200, 200);
constexpr int Places = 6;

} // namespace

TRVSidePort::TRVSidePort(QWidget *parent)
    : AbstractPort(parent)
{
}

TRVSidePort::~TRVSidePort() = default;

QSize TRVSidePort::minimumSizeHint() const
{
    return QSize(300, 180);
}

void TRVSidePort::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const PortFrame::Geometry g = PortFrame::geometry(this);
    const int iw = g.innerWidth;
    const int ih = g.innerHeight;
    const int fs = g.fontSize;
    PortFrame::paint(painter, g);

    // The seam of the housing across the whole face.
    painter.setPen(StripeColor);
    // Drawn before the painter is translated, so the frame's corner is added by hand.
    for (int i = 0; i < 3; ++i) {
        const int y = g.top + ih / 8 + i;
        painter.drawLine(g.left, y, g.left + iw, y);
    }

    painter.translate(g.left, g.top);
    PortFrame::setTextStyle(painter, g, LabelColor);
    const int t = 3 * fs / 2;
    const int iw2 = iw - 2 * (iw / 10);
    const int p = iw2 / 15;
    painter.translate(iw / 10, ih / 10 != 0 ? ih / 10 : 1);
    // An inner width of 240 gives iw2 = 192, a pin pitch p of 12 and a pin size d of 5.
    const int d = 7 * p / 16;
    const int pinY = 5 * t / 2;

    painter.setPen(StripeColor);
    painter.setBrush(HousingFill);
    painter.drawRoundedRect(0, 3 * t / 2, 6 * p, 4 * d, 2, 2);

    const QColor undefined = colorByStatus(Undefined);
    // Ordered by place from left to right. The places without a pin of their own take the
    // Undefined colour.
    const QColor colors[Places] = {undefined, pinColor(Aux2Pin), pinColor(Rx2Pin), pinColor(Rx1Pin), undefined,
                                   undefined};
    for (int i = 0; i < Places; ++i)
        PortFrame::paintPin(painter, p / 2 + i * p - 7 * p / 32, pinY, d, p / 2 + i * p - (d + 2) / 2, StripeColor,
                            colors[i], RingColor);

    painter.translate(0, 5 * d + 2 * t);
    painter.setPen(LabelColor);
    PortFrame::fitLabels(painter, {qMakePair(QStringLiteral("AUX2"), 2 * p - 2),
                                   qMakePair(QStringLiteral("RX2"), 3 * p / 2 - 2),
                                   qMakePair(QStringLiteral("RX1"), 3 * p / 2 - 2)});
    painter.drawText(QRect(-fs / 2, 0, 2 * p, t), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("AUX2"));
    painter.drawText(QRect(2 * p, 0, 3 * p / 2, t), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("RX2"));
    painter.drawText(QRect(7 * p / 2, 0, 3 * p / 2, t), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("RX1"));

    // Leaders from each label up to its pin.
    painter.setPen(Qt::gray);
    // Both heights count from the top of the label row, so negative values lie above it: with fs =
    // 7, t = 10 and d = 5 the lines run from -1 up to -8.
    const int from = -fs / 4;
    const int to = 5 * d / 2 - 2 * t;
    painter.drawLine(p, from, p + 3 * d / 4, to);
    painter.drawLine(3 * d / 2 + 2 * p, from, 3 * d / 2 + 2 * p, to);
    painter.drawLine(4 * p, from, 3 * p + 2 * d, to);
}
