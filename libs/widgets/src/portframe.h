#pragma once

// The frame both connector views stand in: a black rounded rectangle a
// tenth of the widget's size in from every edge, and the text size that
// goes with it. Divisions are integer ones, as the views lay out in whole
// pixels.

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPair>
#include <QString>
#include <QVector>
#include <QWidget>

namespace PortFrame {

struct Geometry
{
    int left;
    int top;
    int innerWidth;
    int innerHeight;
    int fontSize;
};

inline Geometry geometry(const QWidget *widget)
{
    const int w = widget->width();
    const int h = widget->height();
    Geometry g;
    g.left = w / 10;
    g.top = h / 10;
    g.innerWidth = w - 2 * (w / 10);
    g.innerHeight = h - 2 * (h / 10);
    g.fontSize = g.innerHeight / 20;
    return g;
}

inline void paint(QPainter &painter, const Geometry &g)
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(g.left, g.top, g.innerWidth, g.innerHeight, 5, 5);
}

// The labels' pen and font; a widget too small for a readable size keeps
// the font's own.
inline void setTextStyle(QPainter &painter, const Geometry &g, const QColor &color)
{
    painter.setPen(color);
    if (g.fontSize > 0) {
        QFont font = painter.font();
        font.setPointSize(g.fontSize);
        painter.setFont(font);
    }
}

// Shrinks the painter's font until every label fits the width it has
// (text and width in pairs): at small sizes the frame's text size would
// run the labels into one another.
inline void fitLabels(QPainter &painter, const QVector<QPair<QString, int>> &labels)
{
    QFont font = painter.font();
    const auto fits = [&painter, &labels](const QFont &candidate) {
        const QFontMetrics metrics(candidate, painter.device());
        for (const auto &label : labels) {
            if (metrics.horizontalAdvance(label.first) > label.second)
                return false;
        }
        return true;
    };
    constexpr qreal Step = 0.5;
    constexpr qreal Smallest = 1.0;
    while (font.pointSizeF() - Step >= Smallest && !fits(font))
        font.setPointSizeF(font.pointSizeF() - Step);
    painter.setFont(font);
}

// A pin: a filled circle of the given diameter with its top left at (x, y),
// then a ring one pixel larger around it.
inline void paintPin(QPainter &painter, int x, int y, int diameter, int ringX, const QColor &outline,
                     const QColor &fill, const QColor &ring)
{
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawEllipse(x, y, diameter, diameter);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ringX, y - 1, diameter + 2, diameter + 2);
}

} // namespace PortFrame
