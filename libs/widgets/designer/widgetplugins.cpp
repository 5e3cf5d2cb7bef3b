/*
 * Gives each plug-in its description and the widget it creates. The constructors pass the fixed
 * values to WidgetPlugin, which answers the designer from them, and createWidget() makes a new
 * widget of the named class under the parent it is given. Class name, object name, size, include
 * file, group, tool tip and icon are repeated in the table of the collection's test, so a change
 * here needs the same change there.
 */
#include "widgetplugins.h"

#include <TQGui/checkmark.h>
#include <TQGui/dial.h>
#include <TQGui/restorepointlistwidget.h>
#include <TQGui/tqmonitor.h>
#include <TQGui/trvmainport.h>
#include <TQGui/trvsideport.h>
#include <TQWidgets/FftWidget.h>
#include <TQWidgets/led.h>
#include <TQWidgets/restorepointwidget_v2.h>
#include <TQWidgets/tqappbutton.h>
#include <TQWidgets/tqstackbutton.h>
#include <TQWidgets/tqswashplate_v2.h>

// Our own drawings, rendered at build time into the module's resources.
#define VELKOR_DESIGNER_ICON(file) ":/VelkorDesigner/TQWidgets/" file ".png"

namespace {

// The heading shared by the plug-ins here except the check mark. An array with static lifetime, as
// the descriptions keep only a pointer to it.
const char Group[] = "TQWidgets";

} // namespace

// The values follow the order of the fields in WidgetDescription. Several neighbours have the same
// type, so a swapped pair would still compile.
TQSwashplatePlugin::TQSwashplatePlugin(QObject *parent)
    : WidgetPlugin({"TQSwashplateV2", "tQSwashplateV2", 300, 300, "<TQWidgets/tqswashplate_v2.h>", Group,
                    "Swashplate Visualizer", VELKOR_DESIGNER_ICON("swashplate")},
                   parent)
{
}

QWidget *TQSwashplatePlugin::createWidget(QWidget *parent) { return new TQSwashplateV2(parent); }

// The icon macro joins literals at compile time: "monitor" becomes
// ":/VelkorDesigner/TQWidgets/monitor.png". Its argument must therefore be a literal too.
TQMonitorPlugin::TQMonitorPlugin(QObject *parent)
    : WidgetPlugin({"TQMonitor", "tQMonitor", 100, 100, "<TQGui/tqmonitor.h>", Group, "Curve Visualizer",
                    VELKOR_DESIGNER_ICON("monitor")},
                   parent)
{
}

QWidget *TQMonitorPlugin::createWidget(QWidget *parent) { return new TQMonitor(parent); }

// The object name is not the class name with a small first letter, so it cannot be derived from
// it.
RestorePointListWidgetPlugin::RestorePointListWidgetPlugin(QObject *parent)
    : WidgetPlugin({"RestorePointListWidget", "restorePointList", 100, 100, "<TQGui/restorepointlistwidget.h>", Group,
                    "", VELKOR_DESIGNER_ICON("restorepointlist")},
                   parent)
{
}

QWidget *RestorePointListWidgetPlugin::createWidget(QWidget *parent)
{
    // Empty flags leave the widget an ordinary child of the parent and not a window.
    return new RestorePointListWidget(parent, Qt::WindowFlags());
}

RestorePointWidgetV2Plugin::RestorePointWidgetV2Plugin(QObject *parent)
    : WidgetPlugin({"RestorePointWidgetV2", "restorePointWidget_v2", 300, 200, "<TQWidgets/restorepointwidget_v2.h>",
                    Group, "", VELKOR_DESIGNER_ICON("restorepoint")},
                   parent)
{
}

QWidget *RestorePointWidgetV2Plugin::createWidget(QWidget *parent)
{
    return new RestorePointWidgetV2(parent, Qt::WindowFlags());
}

// The empty string is the tool tip. It has to be there to keep the icon in its place as the last
// field.
TQAppButtonPlugin::TQAppButtonPlugin(QObject *parent)
    : WidgetPlugin({"TQAppButton", "tqAppButton", 180, 40, "<TQWidgets/tqappbutton.h>", Group, "",
                    VELKOR_DESIGNER_ICON("appbutton")},
                   parent)
{
}

QWidget *TQAppButtonPlugin::createWidget(QWidget *parent) { return new TQAppButton(parent, Qt::WindowFlags()); }

TQStackButtonPlugin::TQStackButtonPlugin(QObject *parent)
    : WidgetPlugin({"TQStackButton", "tqStackButton", 190, 40, "<TQWidgets/tqstackbutton.h>", Group, "",
                    VELKOR_DESIGNER_ICON("stackbutton")},
                   parent)
{
}

QWidget *TQStackButtonPlugin::createWidget(QWidget *parent) { return new TQStackButton(parent, Qt::WindowFlags()); }

TRVMainPortPlugin::TRVMainPortPlugin(QObject *parent)
    : WidgetPlugin({"TRVMainPort", "tRVMainPort", 220, 180, "<TQGui/trvmainport.h>", Group, "",
                    VELKOR_DESIGNER_ICON("mainport")},
                   parent)
{
}

QWidget *TRVMainPortPlugin::createWidget(QWidget *parent) { return new TRVMainPort(parent); }

TRVSidePortPlugin::TRVSidePortPlugin(QObject *parent)
    : WidgetPlugin({"TRVSidePort", "tRVSidePort", 300, 180, "<TQGui/trvsideport.h>", Group, "",
                    VELKOR_DESIGNER_ICON("sideport")},
                   parent)
{
}

QWidget *TRVSidePortPlugin::createWidget(QWidget *parent) { return new TRVSidePort(parent); }

// Differs from the others in two ways: it stands under a group of its own, and its empty icon path
// makes icon() return a null icon.
CheckMarkPlugin::CheckMarkPlugin(QObject *parent)
    : WidgetPlugin({"CheckMark", "checkMark", 21, 16, "<TQGui/checkmark.h>", "Other Plugins", "", ""}, parent)
{
}

QWidget *CheckMarkPlugin::createWidget(QWidget *parent) { return new CheckMark(parent); }

DialPlugin::DialPlugin(QObject *parent)
    : WidgetPlugin({"Dial", "dial", 100, 100, "<TQGui/dial.h>", Group, "", VELKOR_DESIGNER_ICON("dial")}, parent)
{
}

QWidget *DialPlugin::createWidget(QWidget *parent) { return new Dial(parent); }

// The first value is the widget's class, Led, and not the prefix of the plug-in's name; the tests
// compare it with the class name of the created widget.
LEDPlugin::LEDPlugin(QObject *parent)
    : WidgetPlugin({"Led", "led", 41, 41, "<TQWidgets/led.h>", Group, "", VELKOR_DESIGNER_ICON("led")}, parent)
{
}

QWidget *LEDPlugin::createWidget(QWidget *parent) { return new Led(parent); }

FftWidgetPlugin::FftWidgetPlugin(QObject *parent)
    : WidgetPlugin({"FftWidget", "fftWidget", 300, 100, "<TQWidgets/FftWidget.h>", Group, "FFT Visualizer",
                    VELKOR_DESIGNER_ICON("fft")},
                   parent)
{
}

// The caller gets a plain QWidget pointer; the parent, when there is one, owns the widget.
QWidget *FftWidgetPlugin::createWidget(QWidget *parent) { return new FftWidget(parent); }
