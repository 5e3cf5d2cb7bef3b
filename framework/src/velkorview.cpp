#include <Velkor/velkorview.h>

#include <Velkor/velkoraccessiblenames.h>

#include <TQWidgets/tqaccessible.h>
#include <TQWidgets/tqmessages.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHideEvent>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>

VelkorView::VelkorView(VelkorDevice *device)
    : QWidget(nullptr)
    , m_device(device)
{
    // The program installs the buttons' interfaces when it starts; every
    // page does it too, so that a page made anywhere (a test, the gallery)
    // takes an assistive technology's Press and Toggle as clicks.
    TQAccessible::install();
}

VelkorView::~VelkorView() = default;

VelkorDevice *VelkorView::device() const
{
    return m_device;
}

QIcon VelkorView::icon() const
{
    return m_icon;
}

bool VelkorView::hasHelpFocus() const
{
    return m_focus;
}

bool VelkorView::isHiddenWithWindow() const
{
    return m_hiddenWithWindow;
}

void VelkorView::setIcon(const QIcon &icon)
{
    m_icon = icon;
}

void VelkorView::setFocus()
{
    m_focus = true;
}

void VelkorView::removeFocus()
{
    if (!m_focus)
        return;
    m_focus = false;
    // The window took the page away: it does not come back with a restore.
    m_hiddenWithWindow = false;
    emit focusRemoved();
    emit leavingView();
}

void VelkorView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The window system's hides and shows of a minimised window come as
    // spontaneous events; any other hide is the program's own, and final.
    // The page left with the first hide of the window system.
    if (event->spontaneous() && m_hiddenWithWindow)
        return;
    m_hiddenWithWindow = event->spontaneous();
    emit leavingView();
}

void VelkorView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    nameWidgetsSoon();
    const bool back = event->spontaneous() && m_hiddenWithWindow;
    m_hiddenWithWindow = false;
    if (back)
        emit backInView();
}

bool VelkorView::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        nameWidgetsSoon();
    return QWidget::event(event);
}

void VelkorView::nameWidgetsSoon()
{
    // After the turn that showed the page: the window initialises a page
    // after showing it, and a page retranslates its form in its own
    // handler of the language change.
    if (m_namingPending)
        return;
    m_namingPending = true;
    QTimer::singleShot(0, this, [this] {
        m_namingPending = false;
        VelkorAccessibleNames::apply(this);
    });
}

void VelkorView::selectButtonByValue(QButtonGroup *group, int value)
{
    if (!group)
        return;
    const QList<QAbstractButton *> buttons = group->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->property("value").toInt() == value) {
            button->setChecked(true);
            return;
        }
    }
    // An exclusive group refuses to uncheck its last checked button.
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    if (QAbstractButton *checked = group->checkedButton())
        checked->setChecked(false);
    group->setExclusive(exclusive);
}

bool VelkorView::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_focus || !watched || event->type() != QEvent::MouseButtonPress)
        return false;
    const QVariant showHelp = watched->property("showHelp");
    if (!showHelp.isValid())
        return false;
    bool ok = false;
    const uint index = showHelp.toUInt(&ok);
    if (!ok || index >= uint(HelpStackCount))
        return false;
    if (QStackedWidget *stack = helpStack[index])
        stack->setCurrentIndex(stack->currentIndex() % 2 == 0 ? 1 : 0);
    return false;
}

void VelkorView::stkbutton_advanced_clicked(QStackedWidget *stack)
{
    if (!stack || stack->count() == 0)
        return;
    int next = stack->currentIndex() + 1;
    if (next >= stack->count())
        next = 0;
    stack->setCurrentIndex(next);
}

void VelkorView::setName(const QString &name)
{
    setWindowTitle(name);
}

void VelkorView::nextStep() {}
void VelkorView::previousStep() {}
void VelkorView::init() {}
void VelkorView::updateMenuStatus(const QByteArray &) {}
void VelkorView::update(const QVariant &) {}
void VelkorView::valueChanged(ushort, int) {}
void VelkorView::definitionChanged(ushort, int, int, int) {}
void VelkorView::updatePreset(QPair<int, int>, int) {}

QMessageBox::StandardButton VelkorView::showMessage(QMessageBox::Icon icon, const QString &title,
                                                   const QString &text, QMessageBox::StandardButtons buttons)
{
    return TQMessages::show(this, icon, title, text, buttons);
}

bool VelkorView::askQuestion(const QString &title, const QString &text, QMessageBox::Icon icon)
{
    return showMessage(icon, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void VelkorView::setOrientationFor(const QSize &size)
{
    const int shape = size.width() < size.height() ? 1 : 2;
    if (orientation != shape)
        orientation = shape;
}
