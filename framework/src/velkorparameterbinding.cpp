#include <Velkor/velkorparameterbinding.h>

#include <Velkor/velkorview.h>

#include <TQWidgets/tqappbutton.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QMultiHash>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

// The faults of a page's wiring to its binding; the test main fails a test
// on any warning of it (testsupport/include/velkorwarningguard.h spells
// the name too).
Q_LOGGING_CATEGORY(lcBinding, "velkor.binding")

// The names each page class's one-line slots hand on, by the class whose
// source defines them; filled as the libraries load, read on the GUI
// thread.
QMultiHash<const QMetaObject *, QByteArray> &pageSlotNames()
{
    static QMultiHash<const QMetaObject *, QByteArray> names;
    return names;
}

void reportUnbound(const QMetaObject *page, const char *objectName)
{
    qCWarning(lcBinding,
              "VelkorParameterBinding: %s hands %s on to its binding, which holds no widget of "
              "that name: the control sends nothing",
              page->className(), objectName);
}

} // namespace

VelkorPageSlotName::VelkorPageSlotName(const QMetaObject *page, const char *objectName)
{
    QMultiHash<const QMetaObject *, QByteArray> &names = pageSlotNames();
    // A value and a burst slot hand on one name.
    if (!names.contains(page, objectName))
        names.insert(page, objectName);
}

VelkorParameterBinding::VelkorParameterBinding(Writer writer, QObject *parent)
    : QObject(parent)
{
    if (writer)
        m_device.write = [writer = std::move(writer)](quint16 id, qint32 value, bool) {
            writer(id, value);
        };
}

VelkorParameterBinding::VelkorParameterBinding(Device device, Wiring wiring, QObject *parent)
    : QObject(parent)
    , m_device(std::move(device))
    , m_wiring(wiring)
{
    // The page's slots hand on to the binding by name; whether it holds
    // each is known once the page has built and bound its form, at the
    // latest as it is first shown.
    if (wiring == PageSlots && parent && parent->isWidgetType()) {
        m_slotPage = static_cast<QWidget *>(parent);
        m_slotPage->installEventFilter(this);
    }
}

VelkorParameterBinding::~VelkorParameterBinding() = default;

void VelkorParameterBinding::add(quint16 id, const Entry &entry)
{
    if (!entry.widget)
        return;
    m_entries[id].append(entry);
}

void VelkorParameterBinding::connectButton(TQAppButton *button, bool burst)
{
    if (m_wiring != ConnectSignals)
        return;
    // The release of "-" or "+" is the user's; setValue never emits this.
    connect(button, qOverload<int>(&TQAppButton::valueChanged), this,
            [this, button](int value) { userReleased(button, value); });
    if (burst)
        connect(button, qOverload<int, bool>(&TQAppButton::valueChanged), this,
                [this, button](int value, bool held) { userBurst(button, value, held); });
}

void VelkorParameterBinding::addValueButton(quint16 id, TQAppButton *button, int divisor,
                                            bool burst)
{
    if (!button)
        return;
    if (divisor > 1)
        m_divisors.insert(id, divisor);
    add(id, Entry{burst ? BurstButton : Button, button});
    connectButton(button, burst);
}

void VelkorParameterBinding::addButton(quint16 id, TQAppButton *button, int divisor)
{
    addValueButton(id, button, divisor, false);
}

void VelkorParameterBinding::addBurstButton(quint16 id, TQAppButton *button, int divisor)
{
    addValueButton(id, button, divisor, true);
}

void VelkorParameterBinding::addLabel(quint16 id, QLabel *label)
{
    add(id, Entry{Label, label});
}

void VelkorParameterBinding::addDefaultLabel(quint16 id, QLabel *label)
{
    if (!label)
        return;
    Entry entry{DefaultLabel, label};
    entry.base = label->text();
    add(id, entry);
}

void VelkorParameterBinding::addDefaultLabel(quint16 id, QLabel *label, const QString &format)
{
    if (!label)
        return;
    Entry entry{DefaultLabel, label};
    entry.base = format;
    entry.format = true;
    add(id, entry);
}

void VelkorParameterBinding::addGroup(quint16 id, QButtonGroup *group, Unmatched unmatched)
{
    if (!group)
        return;
    Entry entry{Group, group};
    entry.unmatched = unmatched;
    add(id, entry);
    if (m_wiring == ConnectSignals)
        // buttonClicked comes from the user's click only, never from setChecked.
        connect(group, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
                [this, group](QAbstractButton *button) { userClicked(group, button); });
}

void VelkorParameterBinding::addFlags(quint16 id, QButtonGroup *group)
{
    if (!group)
        return;
    add(id, Entry{Flags, group});
    if (m_wiring == ConnectSignals)
        connect(group, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
                [this, group](QAbstractButton *button) { userClicked(group, button); });
}

void VelkorParameterBinding::addFlag(quint16 id, QAbstractButton *box, int bit)
{
    if (!box || bit == 0)
        return;
    Entry entry{Flag, box};
    entry.bit = bit;
    add(id, entry);
    if (m_wiring == ConnectSignals)
        connect(box, &QAbstractButton::clicked, this,
                [this, box](bool checked) { userToggled(box, checked); });
}

void VelkorParameterBinding::addPresetGroup(MenuPoint point, QButtonGroup *group,
                                            const QList<quint16> &rereadIds, PresetCheck check)
{
    if (!group)
        return;
    m_presets.append(Preset{point, group, rereadIds, check});
    if (m_wiring == ConnectSignals)
        connect(group, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
                [this, group](QAbstractButton *button) { userClicked(group, button); });
}

namespace {

// The widget of that name and type below form; a name the form lacks is a
// fault of the rows.
template <typename T>
T *formChild(QObject *form, const QString &name)
{
    T *child = form->findChild<T *>(name);
    if (!child) {
        qWarning("VelkorParameterBinding: %s has no %s named %s",
                 qPrintable(form->objectName()), T::staticMetaObject.className(),
                 qPrintable(name));
        Q_ASSERT_X(false, "VelkorParameterBinding::bindForm", qPrintable(name));
    }
    return child;
}

} // namespace

void VelkorParameterBinding::bindForm(QObject *form, const VelkorParameterForm &rows)
{
    if (form)
        bindRows(form, rows, rows);
}

void VelkorParameterBinding::bindRows(QObject *form, const VelkorParameterForm &rows,
                                      const VelkorParameterForm &top)
{
    for (const VelkorParameterForm *part : rows.parts) {
        if (part)
            bindRows(form, *part, top);
    }
    // The form's own spelling of a name, with %1 replaced by the bank.
    const auto name = [&top](const char *pattern, int bank) {
        QString text = QString::fromLatin1(pattern);
        if (text.contains(QLatin1String("%1")))
            text = text.arg(bank);
        for (const VelkorParameterForm::Rename &rename : top.renames) {
            if (text == QLatin1String(rename.name))
                return QString::fromLatin1(rename.formName);
        }
        return text;
    };
    const auto banked = [](const char *pattern) { return std::strstr(pattern, "%1") != nullptr; };
    const auto bindGroup = [&](const VelkorParameterForm::Group &row, quint16 id, int bank) {
        const QString widget = name(row.widget, bank);
        switch (row.kind) {
        case VelkorParameterForm::Choice:
            addGroup(id, formChild<QButtonGroup>(form, widget));
            break;
        case VelkorParameterForm::Flags:
            addFlags(id, formChild<QButtonGroup>(form, widget));
            break;
        case VelkorParameterForm::Flag:
            addFlag(id, formChild<QAbstractButton>(form, widget), row.bit);
            break;
        }
    };

    for (const VelkorParameterForm::Value &row : rows.values) {
        addValueButton(row.id, formChild<TQAppButton>(form, name(row.button, 0)), 1, rows.held);
        if (row.caption)
            addDefaultLabel(row.id, formChild<QLabel>(form, name(row.caption, 0)));
    }
    for (const VelkorParameterForm::Group &row : rows.groups) {
        if (!banked(row.widget))
            bindGroup(row, row.id, 0);
    }
    for (int bank = top.firstBank; bank <= top.lastBank; ++bank) {
        const int offset = (bank - 1) * top.bankStride;
        for (const VelkorParameterForm::Bank &row : rows.banks) {
            const quint16 id = quint16(row.first + offset);
            addValueButton(id, formChild<TQAppButton>(form, name(row.button, bank)), row.divisor,
                           rows.held);
            const char *caption = bank >= 1 && bank <= 3 ? row.captions[bank - 1] : nullptr;
            if (caption)
                addDefaultLabel(id, formChild<QLabel>(form, name(caption, bank)));
        }
        for (const VelkorParameterForm::Group &row : rows.groups) {
            if (banked(row.widget))
                bindGroup(row, quint16(row.id + offset), bank);
        }
        if (bank < 1 || bank > 3)
            continue;
        for (const VelkorParameterForm::Preset &row : rows.presets) {
            QList<quint16> reread;
            for (quint16 id : row.reread)
                reread << quint16(id + offset);
            addPresetGroup({row.menu, row.points[bank - 1]},
                           formChild<QButtonGroup>(form, name(row.group, bank)), reread,
                           row.readBack ? ReadBack : KeepChoice);
        }
    }
}

void VelkorParameterBinding::forceMinimum(quint16 id, int minimum)
{
    m_forced[id].minimum = minimum;
}

void VelkorParameterBinding::forceMaximum(quint16 id, int maximum)
{
    m_forced[id].maximum = maximum;
}

void VelkorParameterBinding::setWriteMode(WriteMode mode)
{
    m_mode = mode;
}

VelkorParameterBinding::WriteMode VelkorParameterBinding::writeMode() const
{
    return m_mode;
}

bool VelkorParameterBinding::contains(quint16 id) const
{
    return m_entries.contains(id);
}

QList<quint16> VelkorParameterBinding::ids() const
{
    return m_entries.keys();
}

int VelkorParameterBinding::divisor(quint16 id) const
{
    return m_divisors.value(id, 1);
}

bool VelkorParameterBinding::find(const QObject *widget, quint16 &id, Kind &kind) const
{
    if (!widget)
        return false;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        for (const Entry &entry : it.value()) {
            if (entry.widget == widget) {
                id = it.key();
                kind = entry.kind;
                return true;
            }
        }
    }
    return false;
}

QObject *VelkorParameterBinding::boundWidget(const char *objectName) const
{
    const QLatin1String name(objectName);
    for (const QList<Entry> &entries : m_entries) {
        for (const Entry &entry : entries) {
            if (entry.widget && entry.widget->objectName() == name)
                return entry.widget;
        }
    }
    for (const Preset &preset : m_presets) {
        if (preset.group && preset.group->objectName() == name)
            return preset.group;
    }
    return nullptr;
}

QObject *VelkorParameterBinding::slotWidget(const QMetaObject *page, const char *objectName) const
{
    QObject *widget = boundWidget(objectName);
    if (!widget)
        reportUnbound(page, objectName);
    return widget;
}

void VelkorParameterBinding::checkPageSlots()
{
    if (!m_slotPage)
        return;
    // A page with several bindings: its slots hand on to one of them,
    // whichever it is, and the first says what none holds.
    const QList<VelkorParameterBinding *> bindings =
        m_slotPage->findChildren<VelkorParameterBinding *>(QString(), Qt::FindDirectChildrenOnly);
    for (VelkorParameterBinding *binding : bindings) {
        if (binding->m_wiring == PageSlots) {
            if (binding != this)
                return;
            break;
        }
    }
    const QMultiHash<const QMetaObject *, QByteArray> &names = pageSlotNames();
    for (const QMetaObject *meta = m_slotPage->metaObject(); meta; meta = meta->superClass()) {
        for (auto it = names.constFind(meta); it != names.cend() && it.key() == meta; ++it) {
            const bool bound = std::any_of(bindings.cbegin(), bindings.cend(),
                                           [&it](const VelkorParameterBinding *binding) {
                                               return binding->boundWidget(it.value().constData());
                                           });
            if (!bound)
                reportUnbound(meta, it.value().constData());
        }
    }
}

bool VelkorParameterBinding::hasImage() const
{
    return m_device.value && m_device.definition;
}

bool VelkorParameterBinding::userReleased(TQAppButton *button, int value)
{
    quint16 id = 0;
    Kind kind = Label;
    if (!find(button, id, kind) || (kind != Button && kind != BurstButton))
        return false;
    const int div = divisor(id);
    const bool afterBurst = m_burstSent.take(id);
    // A divided row cannot show every device value: a release on what is
    // shown of the device's own value is no change the user made.
    if (div != 1 && !afterBurst && m_device.value) {
        const std::optional<int> current = m_device.value(id);
        if (current && *current / div == value)
            return false;
    }
    return writeChecked(id, qint32(qint64(value) * div), false, afterBurst);
}

bool VelkorParameterBinding::userBurst(TQAppButton *button, int value, bool burst)
{
    quint16 id = 0;
    Kind kind = Label;
    if (!find(button, id, kind) || kind != BurstButton)
        return false;
    if (!writeChecked(id, qint32(qint64(value) * divisor(id)), burst, false))
        return false;
    if (burst)
        m_burstSent.insert(id, true);
    return true;
}

bool VelkorParameterBinding::userClicked(QButtonGroup *group, QAbstractButton *button)
{
    if (!group || !button || button->group() != group)
        return false;
    const std::optional<int> value = valueOf(button);
    if (!value)
        return false;
    for (const Preset &preset : qAsConst(m_presets)) {
        if (preset.group != group)
            continue;
        if (!m_device.writePreset)
            return false;
        m_device.writePreset(preset.point, *value);
        if (m_device.reread && !preset.reread.isEmpty())
            m_device.reread(preset.reread);
        // Asked after the values, so that the group shows the preset the
        // device kept, not the click, when it refused this one.
        if (preset.check == ReadBack && m_device.readPreset)
            m_device.readPreset(preset.point);
        return true;
    }
    quint16 id = 0;
    Kind kind = Label;
    if (!find(group, id, kind))
        return false;
    if (kind == Group)
        return writeChecked(id, *value, false, false);
    if (kind == Flags)
        return flagWrite(id, button, *value, button->isChecked());
    return false;
}

bool VelkorParameterBinding::userToggled(QAbstractButton *box, bool checked)
{
    if (!box)
        return false;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        for (const Entry &entry : it.value()) {
            if (entry.kind == Flag && entry.widget == box)
                return flagWrite(it.key(), box, entry.bit, checked);
        }
    }
    return false;
}

bool VelkorParameterBinding::flagWrite(quint16 id, QAbstractButton *box, int bit, bool checked)
{
    const std::optional<int> current = m_device.value ? m_device.value(id) : std::nullopt;
    if (!current) {
        // Without the device's word no other bit is known: writing would
        // clear them all. The box goes back and the device is asked.
        const QSignalBlocker blocker(box);
        box->setChecked(!checked);
        reread(id);
        return false;
    }
    const int next = checked ? (*current | bit) : (*current & ~bit);
    return writeChecked(id, next, false, false);
}

bool VelkorParameterBinding::writeChecked(quint16 id, qint32 value, bool burst, bool afterBurst)
{
    if (hasImage()) {
        const std::optional<Definition> definition = m_device.definition(id);
        if (!definition) {
            // A parameter the device has not described: nothing is known
            // of what it takes.
            if (!burst) {
                showImageValue(id);
                reread(id);
            }
            return false;
        }
        if (value < definition->min || value > definition->max) {
            if (!burst) {
                showImageValue(id);
                tellRefused();
            }
            return false;
        }
    }
    if (m_mode == WriteIfDifferent && !burst && !afterBurst && m_device.value) {
        const std::optional<int> current = m_device.value(id);
        if (current && *current == value)
            return false;
    }
    write(id, value, burst);
    return true;
}

void VelkorParameterBinding::write(quint16 id, qint32 value, bool burst)
{
    if (!m_device.write)
        return;
    // Followed only for a page that tells its refusals.
    if (!burst && m_box)
        m_unanswered[id].append(value);
    m_device.write(id, value, burst);
}

void VelkorParameterBinding::writeForUser(quint16 id, qint32 value, bool burst)
{
    write(id, value, burst);
}

void VelkorParameterBinding::writeAnswered(quint16 id, int value)
{
    // The device keeps 16 bits of a value: its report of a write carries
    // them as the id's sign reads them.
    const auto pending = m_unanswered.find(id);
    if (pending != m_unanswered.end() && quint16(pending->constFirst()) == quint16(value)) {
        pending->removeFirst();
        if (pending->isEmpty())
            m_unanswered.erase(pending);
    }
    m_readBack.remove(id);
}

void VelkorParameterBinding::writeRefused(quint16 id)
{
    const auto pending = m_unanswered.find(id);
    if (pending == m_unanswered.end())
        return;
    pending->removeFirst();
    if (pending->isEmpty())
        m_unanswered.erase(pending);
    const bool first = m_readBack.isEmpty();
    m_readBack.insert(id);
    if (first)
        tellRefused();
}

void VelkorParameterBinding::writesLost()
{
    m_unanswered.clear();
    m_readBack.clear();
}

void VelkorParameterBinding::setRefusalBox(QWidget *page, RefusalBox box)
{
    // The slots' page keeps the filter until its first show.
    if (m_page && (m_page != m_slotPage || m_slotsChecked))
        m_page->removeEventFilter(this);
    m_page = page;
    m_box = std::move(box);
    if (page)
        page->installEventFilter(this);
}

QString VelkorParameterBinding::refusedTitle()
{
    return tr("Value refused");
}

QString VelkorParameterBinding::refusedText()
{
    return tr("The controller did not accept the new setting. The page shows the setting the "
              "controller keeps.");
}

void VelkorParameterBinding::tellRefused()
{
    if (!m_box || m_boxDue || m_boxOpen)
        return;
    m_boxDue = true;
    QMetaObject::invokeMethod(this, &VelkorParameterBinding::showRefusal, Qt::QueuedConnection);
}

void VelkorParameterBinding::showRefusal()
{
    // A hidden page tells the user once it is shown again.
    if (!m_boxDue || m_boxOpen || (m_page && !m_page->isVisible()))
        return;
    m_boxDue = false;
    m_boxOpen = true;
    // The page, and the binding with it, may go while the box is open.
    const QPointer<VelkorParameterBinding> self(this);
    m_box(refusedTitle(), refusedText());
    if (self)
        m_boxOpen = false;
}

bool VelkorParameterBinding::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page && event->type() == QEvent::Show && m_boxDue)
        QMetaObject::invokeMethod(this, &VelkorParameterBinding::showRefusal,
                                  Qt::QueuedConnection);
    // After the page's own show, which may build and bind its form.
    if (watched == m_slotPage && event->type() == QEvent::Show && !m_slotsChecked) {
        m_slotsChecked = true;
        QMetaObject::invokeMethod(this, &VelkorParameterBinding::checkPageSlots,
                                  Qt::QueuedConnection);
        if (m_slotPage != m_page)
            m_slotPage->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}

void VelkorParameterBinding::showImageValue(quint16 id)
{
    const std::optional<int> current = m_device.value ? m_device.value(id) : std::nullopt;
    if (current)
        showValue(id, *current);
}

void VelkorParameterBinding::reread(quint16 id)
{
    if (m_device.reread)
        m_device.reread({id});
}

bool VelkorParameterBinding::showValue(quint16 id, int value)
{
    const auto found = m_entries.constFind(id);
    if (found == m_entries.constEnd())
        return false;
    const int div = divisor(id);
    for (const Entry &entry : *found) {
        QObject *widget = entry.widget.data();
        if (!widget)
            continue;
        const QSignalBlocker blocker(widget);
        switch (entry.kind) {
        case Button:
        case BurstButton:
            static_cast<TQAppButton *>(widget)->setValue(value / div);
            break;
        case Label:
            static_cast<QLabel *>(widget)->setText(QString::number(value / div));
            break;
        case DefaultLabel:
            break;
        case Group:
            showInGroup(static_cast<QButtonGroup *>(widget), value, entry.unmatched);
            break;
        case Flags:
            showFlags(static_cast<QButtonGroup *>(widget), value);
            break;
        case Flag:
            static_cast<QAbstractButton *>(widget)->setChecked((value & entry.bit) != 0);
            break;
        }
    }
    return true;
}

bool VelkorParameterBinding::showDefinition(quint16 id, int min, int max, int def)
{
    const auto found = m_entries.constFind(id);
    if (found == m_entries.constEnd())
        return false;
    const Bounds forced = m_forced.value(id);
    const int minimum = forced.minimum.value_or(min);
    const int maximum = forced.maximum.value_or(max);
    // No range holds such a definition: the widgets keep what they have
    // rather than clamp every value to one end.
    if (minimum > maximum)
        return true;
    const int div = divisor(id);
    for (const Entry &entry : *found) {
        QObject *widget = entry.widget.data();
        if (!widget)
            continue;
        const QSignalBlocker blocker(widget);
        if (entry.kind == Button || entry.kind == BurstButton) {
            auto *button = static_cast<TQAppButton *>(widget);
            button->setMin(minimum / div);
            button->setMax(maximum / div);
        } else if (entry.kind == DefaultLabel) {
            static_cast<QLabel *>(widget)->setText(
                entry.format ? entry.base.arg(def / div)
                             : entry.base + QStringLiteral(" (%1)").arg(def / div));
        }
    }
    return true;
}

bool VelkorParameterBinding::showPreset(QPair<int, int> point, int value)
{
    bool found = false;
    for (const Preset &preset : qAsConst(m_presets)) {
        if (preset.point != point || !preset.group)
            continue;
        VelkorView::selectButtonByValue(preset.group, value);
        found = true;
    }
    return found;
}

void VelkorParameterBinding::refresh()
{
    if (!hasImage())
        return;
    const QList<quint16> bound = m_entries.keys();
    for (quint16 id : bound) {
        if (const std::optional<Definition> d = m_device.definition(id))
            showDefinition(id, d->min, d->max, d->def);
        if (const std::optional<int> value = m_device.value(id))
            showValue(id, *value);
    }
}

std::optional<int> VelkorParameterBinding::valueOf(const QAbstractButton *button)
{
    const QVariant property = button->property("value");
    bool ok = false;
    const int value = property.toInt(&ok);
    if (!property.isValid() || !ok)
        return std::nullopt;
    return value;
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
        if (valueOf(button) == value) {
            const QSignalBlocker blocker(button);
            button->setChecked(true);
            return;
        }
    }
}

void VelkorParameterBinding::showFlags(QButtonGroup *group, int value)
{
    const QList<QAbstractButton *> boxes = group->buttons();
    for (QAbstractButton *box : boxes) {
        const std::optional<int> bit = valueOf(box);
        if (!bit)
            continue;
        const QSignalBlocker blocker(box);
        box->setChecked((value & *bit) != 0);
    }
}
