#include <Velkor/velkorparameterbinding.h>

#include <Velkor/velkorview.h>

#include <TQWidgets/tqappbutton.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QSignalBlocker>

VelkorParameterBinding::VelkorParameterBinding(Writer writer, QObject *parent)
    : QObject(parent)
    , m_writer(std::move(writer))
{
}

VelkorParameterBinding::~VelkorParameterBinding() = default;

void VelkorParameterBinding::add(quint16 id, Kind kind, QObject *widget, Unmatched unmatched)
{
    if (!widget)
        return;
    m_entries[id].append(Entry{kind, widget, unmatched});
}

void VelkorParameterBinding::addButton(quint16 id, TQAppButton *button)
{
    if (!button)
        return;
    add(id, Button, button);
    // The release of "-" or "+" is the user's; setValue never emits this.
    connect(button, qOverload<int>(&TQAppButton::valueChanged), this,
            [this, id](int value) { write(id, value); });
}

void VelkorParameterBinding::addLabel(quint16 id, QLabel *label)
{
    add(id, Label, label);
}

void VelkorParameterBinding::addGroup(quint16 id, QButtonGroup *group, Unmatched unmatched)
{
    if (!group)
        return;
    add(id, Group, group, unmatched);
    // buttonClicked comes from the user's click only, never from setChecked.
    connect(group, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            [this, id](QAbstractButton *button) {
                if (!button)
                    return;
                bool ok = false;
                const int value = button->property("value").toInt(&ok);
                if (ok)
                    write(id, value);
            });
}

void VelkorParameterBinding::forceMinimum(quint16 id, int minimum)
{
    m_forced[id].minimum = minimum;
}

void VelkorParameterBinding::forceMaximum(quint16 id, int maximum)
{
    m_forced[id].maximum = maximum;
}

bool VelkorParameterBinding::contains(quint16 id) const
{
    return m_entries.contains(id);
}

QList<quint16> VelkorParameterBinding::ids() const
{
    return m_entries.keys();
}

bool VelkorParameterBinding::showValue(quint16 id, int value)
{
    const auto found = m_entries.constFind(id);
    if (found == m_entries.constEnd())
        return false;
    for (const Entry &entry : *found) {
        QObject *widget = entry.widget.data();
        if (!widget)
            continue;
        const QSignalBlocker blocker(widget);
        switch (entry.kind) {
        case Button:
            static_cast<TQAppButton *>(widget)->setValue(value);
            break;
        case Label:
            static_cast<QLabel *>(widget)->setText(QString::number(value));
            break;
        case Group:
            showInGroup(static_cast<QButtonGroup *>(widget), value, entry.unmatched);
            break;
        }
    }
    return true;
}

bool VelkorParameterBinding::showDefinition(quint16 id, int min, int max, int def)
{
    Q_UNUSED(def)
    const auto found = m_entries.constFind(id);
    if (found == m_entries.constEnd())
        return false;
    const Bounds forced = m_forced.value(id);
    const int minimum = forced.minimum.value_or(min);
    const int maximum = forced.maximum.value_or(max);
    // No range holds such a definition: the button keeps the one it has
    // rather than clamp every value to one end.
    if (minimum > maximum)
        return true;
    for (const Entry &entry : *found) {
        if (entry.kind != Button || !entry.widget)
            continue;
        auto *button = static_cast<TQAppButton *>(entry.widget.data());
        const QSignalBlocker blocker(button);
        button->setMin(minimum);
        button->setMax(maximum);
    }
    return true;
}

void VelkorParameterBinding::write(quint16 id, qint32 value) const
{
    if (m_writer)
        m_writer(id, value);
}

void VelkorParameterBinding::showInGroup(QButtonGroup *group, int value, Unmatched unmatched)
{
    if (!group)
        return;
    if (unmatched == ClearUnmatched) {
        VelkorView::selectButtonByValue(group, value);
        return;
    }
    const QList<QAbstractButton *> buttons = group->buttons();
    for (QAbstractButton *button : buttons) {
        bool ok = false;
        if (button->property("value").toInt(&ok) == value && ok) {
            const QSignalBlocker blocker(button);
            button->setChecked(true);
            return;
        }
    }
}
