#pragma once

// Looks at a widget painted offscreen: does a region hold a pixel of a
// colour? Antialiasing blends edges with the background, so colours are
// matched by a predicate rather than exactly.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>

namespace ImageCheck {

inline QImage render(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline bool anyPixel(const QImage &image, const QRect &region, const std::function<bool(const QColor &)> &match)
{
    const QRect area = region.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (match(image.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

// A colour whose channel c stands out from the other two by margin.
inline bool isReddish(const QColor &c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 60; }
inline bool isGreenish(const QColor &c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 60; }
inline bool isBluish(const QColor &c) { return c.blue() > c.red() + 60 && c.blue() > c.green() + 60; }
inline bool isMagentaish(const QColor &c)
{
    return c.red() > c.green() + 60 && c.blue() > c.green() + 60;
}
// Red and green together well above blue: yellow to dark yellow and orange.
inline bool isYellowish(const QColor &c) { return c.red() > c.blue() + 40 && c.green() > c.blue() + 40; }

inline std::function<bool(const QColor &)> differsFrom(const QColor &background)
{
    return [background](const QColor &c) { return c != background; };
}

} // namespace ImageCheck
