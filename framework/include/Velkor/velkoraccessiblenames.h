#pragma once

#include <Velkor/velkor_global.h>

#include <QCoreApplication>
#include <QString>

class QWidget;

// Names for assistive technology (a screen reader, a GUI test tool), taken
// from what the user sees, for the widgets of a page that have none of
// their own or share one with another button of the page. Every page is
// named so once it is shown and when its language changes (VelkorView).
//
// The widgets named: buttons, check boxes and radio buttons, value buttons
// and page counters (whose minus, plus and page buttons are named after
// them, TQAccessible), combo boxes, lists and tables, text fields, spin
// boxes and sliders.
// - A button with a text says its text.
// - A gear (a picture button of the forms, named "stkbtn_...", that turns
//   its section to the section's next page) says "Switch view".
// - A widget without a text says its caption: the label whose buddy it
//   is, else the label next to it in its layout (on its left, above, on
//   its right or below it in a grid; above it in a column; on its left or
//   right in a row; its row's label in a form), also a frame's one label,
//   else for a widget alone in its frame the frame's caption, else the
//   title of its group box, its tool tip, or the nearest heading above it.
// - A button that shows a sign says what it does after its caption:
//   "Device orientation: Help" ("?"), "Next page" (">>"), "Decrease" ("-"),
//   "Increase" ("+"); its caption is the label on its left (the topic
//   beside a "?"), but not a value it steps between "-" and "+", else its
//   heading.
// A caption is a short label of one line; longer texts are help.
//
// Buttons of one page that end up with the same name (the "Telemetry" of
// the signal input and of the SYS port, the "Cyclic gain" of each bank)
// are told apart by the headings they stand under, the nearest first,
// "<heading>: <name>", until their names differ: a label above them in
// their grid column or column box, or a frame that shows one such label,
// that captions no widget (a number or state shown above heads nothing;
// of a longer text its first line heads), and the titles of their group
// boxes. What no heading tells apart is numbered, "Done (1)", "Done (2)".
//
// A name a page gives itself (setAccessibleName) is kept as it is, and
// counts as taken. The names given here are given again on every apply(),
// from the captions as they read then.
class VELKOR_EXPORT VelkorAccessibleNames
{
    Q_DECLARE_TR_FUNCTIONS(VelkorAccessibleNames)
public:
    // Names the widgets under root.
    static void apply(QWidget *root);
    // The caption of a gear: "Switch view".
    static QString switchViewCaption();
    // What a button that shows a sign says: "?" "Help", ">>" "Next page",
    // "-" "Decrease", "+" "Increase"; any other text as it is.
    static QString symbolWord(const QString &text);
};
