#pragma once

#include <TQWidgets/tqwidgets_global.h>

// What assistive technology (a screen reader, a GUI test tool) meets of
// the program's buttons and value buttons.
//
// Buttons: Qt carries out the Toggle action of a check box or radio button
// by toggle(), which changes the check state without clicked(). The pages
// act on clicks alone (a button group's buttonClicked, a check box's
// clicked(bool), the on_<object>_clicked slots), so a choice made that way
// would be shown and never taken. The interfaces installed here carry out
// Press and Toggle by click(), as a mouse click does: pressed(), released()
// and clicked() come, a button group reports buttonClicked, an exclusive
// group keeps one button checked, and toggling the checked radio button
// of a group is a click on it, as with the mouse. A push button with a
// menu opens it. Tool buttons keep Qt's own interface, which knows their
// menus and presses them with a click.
//
// Value buttons (TQAppButton): a group whose name is the value button's
// accessible name (the caption the page shows beside it) and whose value
// is the shown value; its minus and plus buttons are named after it
// ("Decrease Aileron", "Increase Aileron"). Page counters (TQStackButton)
// alike: the page shown ("1/2") is the value, its button "Next page of
// <name>".
namespace TQAccessible {

// Installs the interfaces, once per process; harmless when called again.
// Call it once the QApplication exists: Qt installs its own interfaces
// then, and the interfaces installed last are asked first.
TQWIDGETS_EXPORT void install();

} // namespace TQAccessible
