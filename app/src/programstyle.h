#pragma once

#include <QString>

// Sets the program's style sheet where restyling costs the least, with the
// same look as a sheet of the application (see VelkorPageStyle): around
// the device pages, and on every other window as its own (a window made
// later takes it when it is first polished). The application itself gets
// none: under an application sheet the toolkit restyles a whole page each
// time the device window takes it out of its scroll area or puts it in.
void applyProgramStyleSheet(const QString &sheet);

// The sheet applyProgramStyleSheet() set last; empty before.
QString programStyleSheet();
