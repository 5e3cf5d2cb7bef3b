#pragma once

#include <QPalette>

// The colours of a colour scheme that no style sheet rule reaches: rich
// texts draw their links in the palette's link colours. Scheme 0 is the
// dark one of the normal style sheets, any other value the bright one.
QPalette stylePalette(char colorScheme, const QPalette &base);

// Makes the scheme's palette the application's. Under a style sheet the
// toolkit keeps the palette a widget had when it was first polished, so it
// is set together with the style sheet, before the windows that show links
// are made.
void applyStylePalette(char colorScheme);
