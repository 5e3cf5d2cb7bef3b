#include <TQWidgets/tqaccessible.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeySequence>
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

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    // Asked with the most derived class name first: the first answer is
    // the interface, whatever the name.
    Q_UNUSED(className)
    if (!object || !object->isWidgetType())
        return nullptr;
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
