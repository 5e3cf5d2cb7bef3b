#pragma once

#include "zr5400build.h"

#include <Velkor/velkorpagehost.h>

class VelkorRecoveryView;
class ZR5400App;
class ZR5400Overview;

// The controller's page list: the start page, the pages of a device in
// full mode with what each hears, and the recovery page. Their file is the
// one of the family that knows the pages; the device class takes its
// pages from here and has its page host make them.
namespace ZR5400Pages {

// The start page, wired to what only it hears of its device (the
// definitions the controller refused).
ZR5400Overview *startPage(ZR5400App *device);
// The start page hears the device's properties and definitions, and is
// wired to its values, which it ignores.
constexpr VelkorPageHost::Hearings StartPageHears =
    VelkorPageHost::Ignores<VelkorPageHost::Values> | VelkorPageHost::Properties
    | VelkorPageHost::Definitions;

// What a page of a device in full mode is for: the start page's buttons
// open the pages by it.
enum class Kind { Setup, Parameter, Backup };

// A page of a device in full mode: what it is for, its title (in the
// device class's context), and what queues it on the device's page host
// under its translated title, made and wired to what it hears.
struct Row
{
    Kind kind;
    const char *title;
    void (*queue)(VelkorPageHost &host, ZR5400App *device, const QString &title);
};
// The full mode's pages between the start page and the update page, in
// their order.
struct Rows
{
    const Row *rows;
    int count;
};
Rows fullPages();
// The row of the page list that opens the page of kind in full mode (the
// start page is row 0, the full mode's pages follow it).
int rowOf(Kind kind);
// The row of the firmware update page: after the full mode's pages, or
// right after the start page of a limited device.
int updateRow(bool limited);

// The recovery page, the one page of a device in recovery, wired to the
// device's recovery and its progress.
VelkorRecoveryView *recoveryPage(ZR5400App *device);

// The start page's loading screen ends (the demo device loads nothing).
void endLoading(ZR5400Overview *overview);

} // namespace ZR5400Pages
