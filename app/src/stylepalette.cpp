#include "stylepalette.h"

#include <QApplication>

namespace {
struct LinkColours
{
    QRgb link;
    QRgb visited;
};

// Each reads at 4.5 : 1 or better on the scheme's window, field and button
// backgrounds (#323232, #282828, #3c3c3c; #fffbf5, #ffffff, #f2ede6).
constexpr LinkColours DarkLinks{0xff6cb4ff, 0xffc9a6ff};
constexpr LinkColours BrightLinks{0xff0a58ca, 0xff6f42c1};
} // namespace

QPalette stylePalette(char colorScheme, const QPalette &base)
{
    const LinkColours &colours = colorScheme == 0 ? DarkLinks : BrightLinks;
    QPalette palette(base);
    palette.setColor(QPalette::Link, QColor::fromRgb(colours.link));
    palette.setColor(QPalette::LinkVisited, QColor::fromRgb(colours.visited));
    return palette;
}

void applyStylePalette(char colorScheme)
{
    QApplication::setPalette(stylePalette(colorScheme, QApplication::palette()));
}
