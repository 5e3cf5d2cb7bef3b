#pragma once

#include "zr5400build.h"

#include <Velkor/velkorparameterbinding.h>

#include <QHash>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QButtonGroup;
class QStackedWidget;

// The preset lists of the parameter page and the setup wizard. The
// controller shows each preset of its own button menu with its status LED;
// a list shows every preset as a radio button, carrying the parameter value
// in its "value" property, beside the picture of that LED:
//
//     value 1 purple, 2 red blinking, 3 red, 4 blue blinking, 5 blue,
//     0 black (the custom entry)
//
// A list sits in a grid layout, one row per preset: the LED label in
// column 0, the radio button in column 1. A section may add a check box
// "Edit custom setup" that swaps its inner stack between the custom editor
// (index 0) and the list (index 1); that is view state only, nothing is
// written.
//
// The parameter goes through the page's VelkorParameterBinding: every
// click writes the clicked entry's value (also on the entry already
// checked), a reported value checks its entry, and a value no entry has
// leaves the selection as it was. The page's form slots hand their signals
// on:
//
//     m_presets.add(0x1128, ui->btnGrp_controlStyle, ui->cb_controlStyleAdvanced_1,
//                   ui->stack_parameterB_1);
//     ZR5400_PRESET_SLOT(Page, btnGrp_controlStyle)
//     ZR5400_CUSTOM_SLOT(Page, cb_controlStyleAdvanced_1)
//
// Those two define the page's named slots of a group (on_<group>_buttonClicked:
// clicked) and of its custom box (on_<box>_clicked(bool): customClicked), one
// line each; the page's list is m_presets, its form ui.
class ZR5400PresetList
{
public:
    // The inner stack's pages.
    enum { CustomPage = 0, ListPage = 1 };

    explicit ZR5400PresetList(VelkorParameterBinding *binding);

    // The picture of the LED state for a preset value; empty for a value
    // the LED does not show.
    static QString ledPicture(int value);
    // Sets the LED picture of every entry of group by its "value" (the
    // label in the entry's grid row); returns how many it set.
    static int showLeds(QButtonGroup *group);

    // Where a list's LED pictures come from: the value (above), or the
    // form, for a list whose LED states follow another order (the rudder
    // servo's centre pulse lights blue for its normal preset 3).
    enum Leds { LedsByValue, LedsOfForm };

    // A list for id; customBox and innerStack may be null (a list without
    // a custom editor). The inner stack starts on the list.
    void add(quint16 id, QButtonGroup *group, QAbstractButton *customBox = nullptr,
             QStackedWidget *innerStack = nullptr, Leds leds = LedsByValue);

    // The user's click in a list: whether it was written.
    bool clicked(QButtonGroup *group, QAbstractButton *button);
    // The user's click on a section's "Edit custom setup".
    void customClicked(QAbstractButton *customBox, bool checked);

private:
    QPointer<VelkorParameterBinding> m_binding;
    QHash<QAbstractButton *, QPointer<QStackedWidget>> m_stacks;
};

#define ZR5400_PRESET_SLOT(Page, group)                                                          \
    void Page::on_##group##_buttonClicked(QAbstractButton *button)                               \
    {                                                                                            \
        m_presets.clicked(ui->group, button);                                                    \
    }
#define ZR5400_CUSTOM_SLOT(Page, box)                                                            \
    void Page::on_##box##_clicked(bool checked) { m_presets.customClicked(ui->box, checked); }
