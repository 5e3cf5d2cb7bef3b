#include <Velkor/velkorview.h>

#include <Velkor/velkoraccessiblenames.h>

#include <TQWidgets/tqaccessible.h>
#include <TQWidgets/tqmessages.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QChildEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>

namespace {

bool usesStyleSheet(const QWidget *widget)
{
    return widget->style()->inherits("QStyleSheetStyle");
}

// The style, given to widget and to everything below it without a style
// sheet style; setStyle() gives it to the one widget alone.
void giveStyle(QWidget *widget, QStyle *style)
{
    if (!usesStyleSheet(widget))
        widget->setStyle(style);
    for (QObject *child : widget->children()) {
        if (child->isWidgetType())
            giveStyle(static_cast<QWidget *>(child), style);
    }
}

// The program's sheet, and the toolkit's style sheet style that every
// widget of the pages' content shares: the style of a hidden widget that
// carries the sheet (the toolkit makes that style for a widget with a sheet
// of its own, and lends it to widgets given it with setStyle()). The rules
// the style finds for a widget come from the widget's ancestors, not from
// the carrier. Also keeps the content's top widgets on it.
class PageStyleState : public QObject
{
public:
    QString sheet;
    QWidget *carrier = nullptr;

    QStyle *style() const { return carrier ? carrier->style() : nullptr; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A sheet of its own taken away leaves a widget, and what inherited
        // its style, with the toolkit's plain style when no ancestor has one
        // to give.
        if (event->type() == QEvent::StyleChange && !sheet.isEmpty()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (!usesStyleSheet(widget))
                giveStyle(widget, style());
        }
        return false;
    }
};

PageStyleState *pageStyle()
{
    static PageStyleState *state = nullptr;
    if (!state) {
        state = new PageStyleState;
        // Before the application's widgets go: the carrier is one.
        qAddPostRoutine([] {
            delete state->carrier;
            delete state;
            state = nullptr;
        });
    }
    return state;
}

// A widget the program's sheet gave its palette and font without being its
// style (a page, a window's way down to its pages).
bool isSurface(const QWidget *widget)
{
    return widget->testAttribute(Qt::WA_StyleSheet) && !usesStyleSheet(widget);
}

} // namespace

void VelkorPageStyle::setStyleSheet(const QString &sheet)
{
    PageStyleState *state = pageStyle();
    if (sheet == state->sheet)
        return;
    const bool restyle = !state->sheet.isEmpty();
    state->sheet = sheet;
    if (sheet.isEmpty())
        return;
    if (!state->carrier)
        state->carrier = new QWidget;
    state->carrier->setStyleSheet(sheet);
    if (!restyle)
        return;
    // What uses the old sheet takes the new one: first the surfaces, which
    // also drops what the style keeps of the old text read from them, then
    // every widget that uses a style sheet style, as the toolkit does for
    // a new application sheet.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (isSurface(widget)) {
            state->style()->unpolish(widget);
            state->style()->polish(widget);
        }
    }
    QEvent changed(QEvent::StyleChange);
    for (QWidget *widget : widgets) {
        if (widget == state->carrier || !usesStyleSheet(widget) || !widget->testAttribute(Qt::WA_WState_Polished))
            continue;
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        QCoreApplication::sendEvent(widget, &changed);
        widget->update();
        widget->updateGeometry();
    }
}

QString VelkorPageStyle::styleSheet()
{
    return pageStyle()->sheet;
}

bool VelkorPageStyle::isActive()
{
    return !pageStyle()->sheet.isEmpty();
}

void VelkorPageStyle::styleContent(QWidget *widget)
{
    PageStyleState *state = pageStyle();
    if (state->sheet.isEmpty() || !widget)
        return;
    giveStyle(widget, state->style());
    widget->removeEventFilter(state);
    widget->installEventFilter(state);
}

void VelkorPageStyle::polishSurface(QWidget *widget)
{
    PageStyleState *state = pageStyle();
    if (state->sheet.isEmpty() || !widget)
        return;
    state->style()->polish(widget);
}

void VelkorPageStyle::styleAround(QWidget *root, QWidget *host)
{
    if (!isActive() || !root)
        return;
    if (root != host && !root->isAncestorOf(host)) {
        styleContent(root);
        return;
    }
    polishSurface(root);
    if (root == host)
        return;
    for (QObject *child : root->children()) {
        if (child->isWidgetType())
            styleAround(static_cast<QWidget *>(child), host);
    }
}

VelkorView::VelkorView(VelkorDevice *device)
    : QWidget(nullptr)
    , m_device(device)
{
    // The program installs the buttons' interfaces when it starts; every
    // page does it too, so that a page made anywhere (a test, the gallery)
    // takes an assistive technology's Press and Toggle as clicks.
    TQAccessible::install();
    // Before any child: their styles read the page's sheet through it.
    VelkorPageStyle::polishSurface(this);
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
    // A child as it is made (the forms make a widget before its
    // children), so that what is made below it inherits its style.
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            VelkorPageStyle::styleContent(static_cast<QWidget *>(child));
    }
    return QWidget::event(event);
}

QString VelkorView::cascadeStyleSheet() const
{
    const QString own = QWidget::styleSheet();
    return own.isEmpty() ? VelkorPageStyle::styleSheet() : own;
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
