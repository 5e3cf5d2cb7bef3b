#pragma once

#include <QList>
#include <QString>

class QWidget;

// One text of a shown widget that the user cannot read whole: wider or
// taller than the room the widget's style gives it, or cut by an ancestor
// or the window's edge.
struct ClippedText
{
    QString where;      // the window or page, as the caller names it
    QString objectName;
    QString className;
    QString text;
    int missing = 0;    // pixels the text lacks (the larger of width and height)
    QString why;        // "too narrow", "too low", "cut by <ancestor>", ...

    QString toString() const;
};

// Looks at every visible widget of root (root included) with the font and
// style it has, and returns one finding per label, button, check box, radio
// button or group box whose text does not show whole, and per visible
// header section narrower than its text, tab bar tab that elides or cuts
// its text, and text a widget paints by hand and lists through an
// invokable `QVariantList paintedTextList()` (maps of "text" and "rect" in
// the widget's coordinates) that runs past the widget or over another of
// its texts. A word-wrapped label is whole when
// all its lines show. Text inside a scroll area is judged against the
// scrolled widget, not the viewport, since the user can scroll to it.
QList<ClippedText> findClippedText(QWidget *root, const QString &where);
