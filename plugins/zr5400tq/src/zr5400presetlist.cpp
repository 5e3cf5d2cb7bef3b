/*
 * Ties groups of radio buttons to parameter ids through the binding and finds each entry's LED
 * label by its place in the grid. add() has to come first: it registers the group and remembers
 * which stack a custom box switches, which customClicked() later looks up.
 */
#include "zr5400presetlist.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QVariant>

ZR5400PresetList::ZR5400PresetList(VelkorParameterBinding *binding)
    : m_binding(binding)
{
}

QString ZR5400PresetList::ledPicture(int value)
{
    static const char *const names[] = {
        "StatusLED_black.png",    "StatusLED_purple.png", "StatusLED_redBlink.png",
        "StatusLED_red.png",      "StatusLED_blueBlink.png", "StatusLED_blue.png",
    };
    // Keeps the index inside the six names: 5 gives the blue picture, while 6 or -1 gives an empty
    // string, which showLeds() skips.
    if (value < 0 || value > 5)
        return QString();
    return QLatin1String(ZR5400Build::SmallPictures) + QLatin1String(names[value]);
}

int ZR5400PresetList::showLeds(QButtonGroup *group)
{
    if (!group)
        return 0;
    int shown = 0;
    const QList<QAbstractButton *> buttons = group->buttons();
    for (QAbstractButton *button : buttons) {
        auto *grid = button->parentWidget()
                         ? qobject_cast<QGridLayout *>(button->parentWidget()->layout())
                         : nullptr;
        const int index = grid ? grid->indexOf(button) : -1;
        if (index < 0)
            continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        // An entry in column 0 has no cell to its left, so it gets no LED.
        QLayoutItem *item = column > 0 ? grid->itemAtPosition(row, 0) : nullptr;
        auto *led = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        bool ok = false;
        // A missing property also converts to 0, the black LED's value; ok tells the two apart.
        const int value = button->property("value").toInt(&ok);
        const QString picture = ok ? ledPicture(value) : QString();
        if (!led || picture.isEmpty())
            continue;
        led->setPixmap(QPixmap(picture));
        ++shown;
    }
    return shown;
}

void ZR5400PresetList::add(quint16 id, QButtonGroup *group, QAbstractButton *customBox,
                           QStackedWidget *innerStack, Leds leds)
{
    if (!group)
        return;
    if (leds == LedsByValue)
        showLeds(group);
    if (m_binding)
        m_binding->addGroup(id, group, VelkorParameterBinding::KeepChecked);
    // The first page follows the box: unchecked gives the list, checked the custom editor.
    if (customBox && innerStack) {
        m_stacks.insert(customBox, innerStack);
        innerStack->setCurrentIndex(customBox->isChecked() ? CustomPage : ListPage);
    }
}

bool ZR5400PresetList::clicked(QButtonGroup *group, QAbstractButton *button)
{
    // An exclusive group checks the clicked entry before it reports it; an
    // entry that is not checked is no choice.
    if (!m_binding || !button || !button->isChecked())
        return false;
    return m_binding->userClicked(group, button);
}

void ZR5400PresetList::customClicked(QAbstractButton *customBox, bool checked)
{
    // An unregistered box and a stack already destroyed both give null here, so the click does
    // nothing.
    const QPointer<QStackedWidget> stack = m_stacks.value(customBox);
    if (stack)
        stack->setCurrentIndex(checked ? CustomPage : ListPage);
}
