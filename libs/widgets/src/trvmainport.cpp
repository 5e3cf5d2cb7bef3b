/*
 * Paints the main connector as eight labelled columns of three pins, a two-pin power-switch socket
 * and the connector body. Everything is drawn in one pass from integer fractions of the frame
 * geometry, so it scales with the widget. The painter's origin is moved step by step and not reset
 * in between, which makes the order of the blocks part of the layout. Pin colours are looked up
 * through pinColor at each paint.
 */
#include <TQGui/trvmainport.h>

#include "portframe.h"

#include <QPainter>

namespace {

const QColor LabelColor(199, 199, 199);
const QColor HousingColor(43, 43, 43);
const QColor PinOutline(120, 120, 120);
const QColor RingColor(61, 61, 61);
const char *const ColumnLabels[] = {"SYS", "APR", "ELE", "AIL", "CH1", "CH2", "CH3", "CH4"};
// Bounds the loop over ColumnLabels, so it must not exceed the number of entries there.
constexpr int Columns = 8;
constexpr int Rows = 3;
// The column of the three-pin servo lead for AUX, PIT and RUD.
constexpr int ApronColumn = 1;
// The power-switch socket stands in the last column's pin position.
constexpr int SwitchColumn = 7;

} // namespace

TRVMainPort::TRVMainPort(QWidget *parent)
    : AbstractPort(parent)
{
}

TRVMainPort::~TRVMainPort() = default;

QSize TRVMainPort::minimumSizeHint() const
{
    return QSize(220, 180);
}

void TRVMainPort::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const PortFrame::Geometry g = PortFrame::geometry(this);
    PortFrame::paint(painter, g);
    painter.translate(g.left, g.top);
    PortFrame::setTextStyle(painter, g, LabelColor);

    const int iw = g.innerWidth;
    const int ih = g.innerHeight;
    const int fs = g.fontSize;
    painter.translate(iw / 40, fs != 0 ? fs : 1);
    const int cw = (iw - 2 * (iw / 40)) / Columns;
    const int lh = fs + 1;

    QVector<QPair<QString, int>> labels;
    for (const char *label : ColumnLabels)
        labels.append(qMakePair(QString::fromLatin1(label), cw - 2));
    PortFrame::fitLabels(painter, labels);
    for (int k = 0; k < Columns; ++k)
        painter.drawText(QRect(k * cw, 0, cw, lh), Qt::AlignCenter, QString::fromLatin1(ColumnLabels[k]));

    // With cw = 21 and lh = 8 the pin size r is 9 and t is 12, which puts the rows at 20, 37 and
    // 54: each lies one pin and one text line below the last.
    const int r = 7 * cw / 16;
    const int t = 3 * lh / 2;
    const int rowY[Rows] = {t + lh, t + 2 * lh + r, t + 3 * lh + 2 * r};
    const QColor undefined = colorByStatus(Undefined);
    for (int k = 0; k < Columns; ++k) {
        const int x0 = k * cw;
        painter.setPen(HousingColor);
        painter.setBrush(HousingColor);
        painter.drawRoundedRect(x0 + r / 2, t + lh - r / 2, cw - 9 * r / 10, 3 * r + 2 * t, 2, 2);

        // Only ApronColumn fills all three rows. The other columns show a pin in the top row and
        // leave the rest in the Undefined colour.
        QColor colors[Rows] = {undefined, undefined, undefined};
        if (k == 0) {
            colors[0] = pinColor(SysPin);
        } else if (k == ApronColumn) {
            colors[0] = pinColor(RudPin);
            colors[1] = pinColor(PitPin);
            colors[2] = pinColor(AuxPin);
        } else {
            // ELE, AIL and CH1 to CH4 follow one another from pin 4.
            colors[0] = pinColor(ElePin + k - 2);
        }
        for (int row = 0; row < Rows; ++row)
            PortFrame::paintPin(painter, x0 + cw / 2 - r / 2, rowY[row], r, x0 + cw / 2 - (r + 2) / 2, PinOutline,
                                colors[row], RingColor);
    }

    // The power-switch socket below the last column.
    painter.setPen(HousingColor);
    painter.setBrush(HousingColor);
    painter.drawRoundedRect(2 * (4 * cw - r), 2 * ih / 8 + 3 * r / 2 + 3 * lh + t, cw - 8 * r / 10,
                            3 * r / 2 + 2 * t, 2, 2);
    const int switchX = SwitchColumn * cw + cw / 2 - r / 2;
    const int switchRingX = SwitchColumn * cw + cw / 2 - (r + 2) / 2;
    const QColor switchColor = pinColor(PwrswPin);
    // A single status colours both pins of the socket, which sit about ih / 8 apart.
    for (const int y : {t + 2 * r + 2 * ih / 8 + 3 * lh, t + 2 * r + 3 * ih / 8 + 3 * lh})
        PortFrame::paintPin(painter, switchX, y, r, switchRingX, PinOutline, switchColor, RingColor);

    // The connector body below the columns, with its latches and tabs.
    painter.setPen(RingColor);
    painter.setBrush(Qt::NoBrush);
    painter.translate(3 * cw / 4, ih / 7 + 2 * r + 3 * lh + t);
    painter.drawRoundedRect(0, 0, 6 * cw, 3 * ih / 8, 3, 3);
    painter.drawRoundedRect(1, 1, 6 * cw - 2, 3 * ih / 8 - 2, 3, 3);
    painter.setBrush(undefined);
    painter.translate(iw / 12, 3 * ih / 18);
    painter.drawRect(0, 0, iw / 10, fs);
    painter.drawRect(6 * cw - iw / 4, 0, iw / 10, fs);
    painter.translate(iw / 7, 0);
    // Draws one tab upwards from the origin and one downwards from iw / 25 below it, in the same
    // column. The rotations cancel out, but the shift by iw / 25 to the right and down stays on
    // the painter.
    const auto tabPair = [&painter, ih, iw] {
        painter.rotate(-90);
        painter.drawRect(0, 0, ih / 8, iw / 25);
        painter.rotate(90);
        painter.translate(iw / 25, iw / 25);
        painter.rotate(90);
        painter.drawRect(0, 0, ih / 8, iw / 25);
        painter.rotate(-90);
    };
    tabPair();
    // The -iw / 25 takes back the downward shift left by the first pair, so both pairs stand at
    // the same height.
    painter.translate(iw / 50 + 6 * cw - 2 * iw / 7 - iw / 4, -iw / 25);
    tabPair();
}
