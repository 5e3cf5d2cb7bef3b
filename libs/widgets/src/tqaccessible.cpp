#include <TQWidgets/tqaccessible.h>

#include <TQWidgets/tqappbutton.h>
#include <TQWidgets/tqstackbutton.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

QString withoutMnemonic(QString text)
{
    // "&&" is a shown ampersand, a single "&" marks the mnemonic.
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&'))
            text.remove(i, 1);
    }
    return text;
}

// The minus and plus buttons of a value button, and the ">>" button of a
// page counter, are named after the widget they belong to; the form names
// them.
QString partName(const QAbstractButton *button)
{
    const QWidget *owner = button->parentWidget();
    const QString caption = owner ? owner->accessibleName() : QString();
    if (caption.isEmpty())
        return QString();
    const QString part = button->objectName();
    if (qobject_cast<const TQAppButton *>(owner)) {
        if (part == QLatin1String("pb_minus"))
            return TQAppButton::tr("Decrease %1").arg(caption);
        if (part == QLatin1String("pb_plus"))
            return TQAppButton::tr("Increase %1").arg(caption);
    } else if (qobject_cast<const TQStackButton *>(owner)) {
        if (part == QLatin1String("pb_stack_count"))
            return TQStackButton::tr("Next page of %1").arg(caption);
    }
    return QString();
}

class ButtonInterface : public QAccessibleWidget
{
public:
    explicit ButtonInterface(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)")
                                                   : QStringLiteral("clicked()"));
    }

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    // A push button's menu may come after the interface: Qt asks for it as
    // soon as the button gets its text.
    QMenu *menu() const
    {
        const auto *push = qobject_cast<const QPushButton *>(button());
        return push ? push->menu() : nullptr;
    }

    QAccessible::Role role() const override
    {
        const QAbstractButton *b = button();
        if (menu())
            return QAccessible::ButtonMenu;
        if (b->isCheckable())
            return b->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        return QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const QAbstractButton *b = button();
        state.checkable = b->isCheckable();
        state.checked = b->isChecked();
        if (const auto *box = qobject_cast<const QCheckBox *>(b))
            state.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
        state.pressed = b->isDown();
        if (const auto *push = qobject_cast<const QPushButton *>(b))
            state.defaultButton = push->isDefault();
        state.hasPopup = menu() != nullptr;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        switch (t) {
        case QAccessible::Name:
            text = widget()->accessibleName();
            if (text.isEmpty())
                text = partName(button());
            if (text.isEmpty())
                text = withoutMnemonic(button()->text());
            break;
        case QAccessible::Accelerator:
            text = QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
            break;
        default:
            break;
        }
        return text.isEmpty() ? QAccessibleWidget::text(t) : text;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) {
            if (menu())
                names << showMenuAction();
            else
                names << (button()->isCheckable() ? toggleAction() : pressAction());
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (!widget()->isEnabled())
            return;
        if (menu() && (action == pressAction() || action == showMenuAction())) {
            static_cast<QPushButton *>(button())->showMenu();
            return;
        }
        if (action == pressAction() || (action == toggleAction() && button()->isCheckable())) {
            button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() && !button()->shortcut().isEmpty())
            return {button()->shortcut().toString(QKeySequence::NativeText)};
        return {};
    }
};

// A value button or a page counter: a group with the caption as its name
// and the shown text (value, or page of pages) as its value.
class GroupInterface : public QAccessibleWidget
{
public:
    GroupInterface(QWidget *widget, const char *valueLabel)
        : QAccessibleWidget(widget, QAccessible::Grouping)
        , m_valueLabel(QLatin1String(valueLabel))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            const auto *label = widget()->findChild<QLabel *>(m_valueLabel, Qt::FindDirectChildrenOnly);
            return label ? label->text() : QString();
        }
        return QAccessibleWidget::text(t);
    }

private:
    QString m_valueLabel;
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    // Asked with the most derived class name first: the first answer is
    // the interface, whatever the name.
    Q_UNUSED(className)
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto *value = qobject_cast<TQAppButton *>(object))
        return new GroupInterface(value, "lbl_value");
    if (auto *counter = qobject_cast<TQStackButton *>(object))
        return new GroupInterface(counter, "lbl_page_count");
    // A tool button keeps Qt's own interface, which knows its menus and
    // split buttons: the program's are plain ones that Qt presses with a
    // click.
    auto *button = qobject_cast<QAbstractButton *>(object);
    if (!button || qobject_cast<QToolButton *>(button))
        return nullptr;
    return new ButtonInterface(button);
}

} // namespace

void TQAccessible::install()
{
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(interfaceFor);
}
