#include <Velkor/velkorview.h>

#include <Velkor/velkoraccessiblenames.h>
#include <Velkor/velkordevice.h>

#include <TQWidgets/tqaccessible.h>
#include <TQWidgets/tqmessages.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QChildEvent>
#include <QElapsedTimer>
#include <QHideEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QPointer>
#include <QTimer>

#include <utility>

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

// Root and every widget below it, each after everything below it: the
// order in which to ask them for their sizes.
void collectInnermostFirst(QWidget *root, QList<QPointer<QWidget>> *widgets)
{
    for (QObject *child : root->children()) {
        if (child->isWidgetType() && !static_cast<QWidget *>(child)->isWindow())
            collectInnermostFirst(static_cast<QWidget *>(child), widgets);
    }
    widgets->append(root);
}

// The scroll area of a window that shows another page of page's device:
// where page will be shown. Null while no window shows one, or one that
// does not fit its page to its size.
QScrollArea *areaShowingSibling(const VelkorView *page)
{
    VelkorDevice *device = page->device();
    if (!device)
        return nullptr;
    const QList<VelkorView *> views = device->views();
    for (const VelkorView *view : views) {
        QWidget *viewport = view != page && view->isVisible() ? view->parentWidget() : nullptr;
        auto *area = viewport ? qobject_cast<QScrollArea *>(viewport->parentWidget()) : nullptr;
        if (area && area->viewport() == viewport && area->widget() == view)
            return area->widgetResizable() ? area : nullptr;
    }
    return nullptr;
}

// The smallest and largest sizes a scroll area that fits its widget to its
// size gives widget, as the toolkit's own layouts reckon them.
QSize smallestFor(const QWidget *widget)
{
    const QSize hint = widget->sizeHint();
    const QSize least = widget->minimumSizeHint();
    const QSizePolicy policy = widget->sizePolicy();
    QSize size(0, 0);
    if (policy.horizontalPolicy() != QSizePolicy::Ignored)
        size.setWidth(policy.horizontalPolicy() & QSizePolicy::ShrinkFlag ? least.width()
                                                                            : qMax(hint.width(), least.width()));
    if (policy.verticalPolicy() != QSizePolicy::Ignored)
        size.setHeight(policy.verticalPolicy() & QSizePolicy::ShrinkFlag ? least.height()
                                                                          : qMax(hint.height(), least.height()));
    if (widget->minimumWidth() > 0)
        size.setWidth(widget->minimumWidth());
    if (widget->minimumHeight() > 0)
        size.setHeight(widget->minimumHeight());
    return size.boundedTo(widget->maximumSize());
}

QSize largestFor(const QWidget *widget)
{
    const QSizePolicy policy = widget->sizePolicy();
    QSize size = widget->maximumSize();
    if (!(policy.horizontalPolicy() & QSizePolicy::GrowFlag))
        size.setWidth(qMin(size.width(), widget->sizeHint().width()));
    if (!(policy.verticalPolicy() & QSizePolicy::GrowFlag))
        size.setHeight(qMin(size.height(), widget->sizeHint().height()));
    return size.expandedTo(widget->minimumSize());
}

// The size area gives widget when it shows it: all of its room when the
// widget fits, less a scroll bar's breadth where it does not. A widget
// whose height follows its width is asked for it at the width it gets,
// which its layouts keep.
QSize sizeIn(QScrollArea *area, QWidget *widget)
{
    const int frame = 2 * area->frameWidth();
    const QSize room = area->size() - QSize(frame, frame);
    const QSize largest = largestFor(widget);
    const bool heightForWidth =
        widget->layout() ? widget->layout()->hasHeightForWidth() : widget->sizePolicy().hasHeightForWidth();
    const auto needed = [&](QSize space) {
        QSize smallest = smallestFor(widget);
        if (heightForWidth) {
            const QSize fitted = space.expandedTo(smallest).boundedTo(largest);
            smallest = QSize(fitted.width(), qMax(fitted.height(), widget->heightForWidth(fitted.width())));
        }
        return smallest;
    };
    QSize space = room;
    QSize smallest = needed(space);
    if (smallest.height() > space.height() && area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        space.rwidth() -= area->verticalScrollBar()->sizeHint().width();
        smallest = needed(space);
    }
    if (smallest.width() > space.width() && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        space.rheight() -= area->horizontalScrollBar()->sizeHint().height();
    return space.expandedTo(smallest).boundedTo(largest);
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

bool VelkorPageStyle::styleBelow(QWidget *root, int budgetMs)
{
    PageStyleState *state = pageStyle();
    if (state->sheet.isEmpty() || !root)
        return true;
    QElapsedTimer clock;
    clock.start();
    // Depth first, each widget before what lies below it, so that a child's
    // font follows its parent's styled one; what already has a style sheet
    // style (its own sheet's, or one given before) is passed over.
    QList<QWidget *> pending;
    const auto pushChildren = [&pending](QWidget *widget) {
        const QObjectList children = widget->children();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            if ((*it)->isWidgetType())
                pending.append(static_cast<QWidget *>(*it));
        }
    };
    pushChildren(root);
    int styled = 0;
    while (!pending.isEmpty()) {
        QWidget *widget = pending.takeLast();
        if (!usesStyleSheet(widget)) {
            widget->setStyle(state->style());
            // The clock read now and then: a widget takes some microseconds.
            if (budgetMs > 0 && ++styled % 16 == 0 && clock.elapsed() >= budgetMs)
                return false;
        }
        pushChildren(widget);
    }
    return true;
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
    m_shownOnce = true;
    // Before its first paint, what the page host did not style yet.
    styleContentFor(0);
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
    // A child the page gets while it is on screen takes the style as it is
    // made, so that what is made below it inherits it. Any other (a form
    // set up as the page is first shown, or while it is hidden) is styled
    // with the rest of what is new, once it is all made: by the page host,
    // or as the page is shown.
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType()) {
            if (m_contentStyled && isVisible() && !m_showing)
                VelkorPageStyle::styleContent(static_cast<QWidget *>(child));
            else
                m_contentStyled = false;
        }
    }
    if (event->type() == QEvent::Show) {
        const bool showing = std::exchange(m_showing, true);
        const bool result = QWidget::event(event);
        m_showing = showing;
        return result;
    }
    return QWidget::event(event);
}

void VelkorView::setUpAhead() {}

bool VelkorView::prepareFor(int budgetMs)
{
    // With no limit, every step at once.
    while (!prepareStep(budgetMs)) {
        if (budgetMs > 0)
            return false;
    }
    return true;
}

bool VelkorView::prepareStep(int budgetMs)
{
    switch (m_prepared) {
    case Prepared::Nothing:
        // A form is one call of its generated set-up: a step of its own.
        setUpAhead();
        m_prepared = Prepared::SetUp;
        return false;
    case Prepared::SetUp:
        if (styleContentFor(budgetMs))
            m_prepared = Prepared::Styled;
        return false;
    case Prepared::Styled: {
        // Labels lay their texts out and keep what they measured, layouts
        // their items' sizes: the window's layout finds them when it shows
        // the page. The innermost first, so that each layout finds its
        // items' sizes already known.
        if (m_unasked.isEmpty())
            collectInnermostFirst(this, &m_unasked);
        QElapsedTimer clock;
        clock.start();
        int asked = 0;
        while (!m_unasked.isEmpty()) {
            if (QWidget *widget = m_unasked.takeFirst()) {
                widget->sizeHint();
                widget->minimumSizeHint();
            }
            if (budgetMs > 0 && ++asked % 16 == 0 && clock.elapsed() >= budgetMs)
                return false;
        }
        m_prepared = Prepared::Sized;
        return false;
    }
    case Prepared::Sized: {
        // Only for a first showing still to come, and only where a window
        // on screen tells the size it will give the page.
        QScrollArea *area = m_shownOnce || isVisible() ? nullptr : areaShowingSibling(this);
        if (!area) {
            m_prepared = Prepared::Fitted;
            return true;
        }
        resize(sizeIn(area, this));
        m_prepared = Prepared::Fitted;
        return true;
    }
    case Prepared::Fitted:
        break;
    }
    return true;
}

bool VelkorView::styleContentFor(int budgetMs)
{
    if (m_contentStyled)
        return true;
    if (VelkorPageStyle::isActive()) {
        // Polished under the toolkit's own style first (a page made in the
        // background, its form just set up): the sheet's style then polishes
        // each widget as it is given, once.
        ensurePolished();
        if (!VelkorPageStyle::styleBelow(this, budgetMs))
            return false;
        // Kept on it if a sheet of its own is taken away.
        for (QObject *child : children()) {
            if (child->isWidgetType())
                VelkorPageStyle::styleContent(static_cast<QWidget *>(child));
        }
    }
    m_contentStyled = true;
    return true;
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
    // A timer rather than a queued call: naming a large page takes some
    // milliseconds, and a queued call posted while the window opens the
    // page is delivered with the opening's own batch of posted events, in
    // the same turn; a timer's turn comes after the events already due.
    if (!m_naming) {
        m_naming = new QTimer(this);
        m_naming->setSingleShot(true);
        m_naming->setInterval(0);
        connect(m_naming, &QTimer::timeout, this, [this] { VelkorAccessibleNames::apply(this); });
    }
    if (!m_naming->isActive())
        m_naming->start();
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
