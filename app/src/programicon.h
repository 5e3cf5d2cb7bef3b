#pragma once

#include <QIcon>

// The program's window icon, built once and shared by every window.
QIcon programIcon();
