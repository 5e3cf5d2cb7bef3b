#include <Velkor/velkoraccessiblenames.h>

#include <TQWidgets/tqappbutton.h>
#include <TQWidgets/tqstackbutton.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

// The name apply() last gave a widget, told apart from one the page gave.
const char GivenName[] = "velkorAccessibleName";

// Longer texts are help and explanations, not captions.
constexpr int CaptionLength = 60;
// How many frames up a widget alone in its frame takes the frame's caption.
constexpr int FrameLevels = 3;

QString withoutMnemonic(QString text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&'))
            text.remove(i, 1);
    }
    return text;
}

// A label's text as it reads, one line per line shown.
QString shownText(const QLabel *label)
{
    QString text = label->text();
    const Qt::TextFormat format = label->textFormat();
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    if (label->buddy())
        text = withoutMnemonic(text);
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text.trimmed();
}

QString asCaption(QString line)
{
    line = line.simplified();
    while (line.endsWith(QLatin1Char(':')))
        line.chop(1);
    line = line.trimmed();
    return line.size() <= CaptionLength ? line : QString();
}

// The short, one-line text of a label, or nothing: longer texts are help
// and explanations.
QString captionText(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    const QString text = label ? shownText(label) : QString();
    return text.contains(QLatin1Char('\n')) ? QString() : asCaption(text);
}

// The first line of a label's text, when it is short: the title of an
// explanation.
QString titleText(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label ? asCaption(shownText(label).section(QLatin1Char('\n'), 0, 0)) : QString();
}

// The widgets apply() names.
bool isTarget(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    // The parts of a value button and a page counter are named after it;
    // the editors and line edits of combo boxes, spin boxes and views are
    // theirs.
    for (const QWidget *p = parent; p; p = p->parentWidget()) {
        if (qobject_cast<const TQAppButton *>(p) || qobject_cast<const TQStackButton *>(p)
            || qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
            || qobject_cast<const QAbstractItemView *>(p))
            return false;
    }
    if (qobject_cast<const QScrollBar *>(widget))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const TQAppButton *>(widget)
           || qobject_cast<const TQStackButton *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QLineEdit *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
           || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QAbstractSlider *>(widget);
}

// The label that captions what stands beside widget: widget itself, or
// the one label of a frame that holds nothing else to name.
QLabel *captionIn(QWidget *widget)
{
    if (!widget)
        return nullptr;
    if (auto *label = qobject_cast<QLabel *>(widget))
        return captionText(label).isEmpty() ? nullptr : label;
    if (isTarget(widget))
        return nullptr;
    QLabel *found = nullptr;
    for (QWidget *child : widget->findChildren<QWidget *>()) {
        if (isTarget(child))
            return nullptr;
        auto *label = qobject_cast<QLabel *>(child);
        if (!label || captionText(label).isEmpty())
            continue;
        if (found)
            return nullptr;
        found = label;
    }
    return found;
}

// Where an item (a widget's or a nested layout's) stands: its layout and
// its index there.
struct Place
{
    QLayout *layout = nullptr;
    int index = -1;
};

bool find(QLayout *within, const QWidget *widget, const QLayout *layout, Place &place)
{
    for (int i = 0; i < within->count(); ++i) {
        QLayoutItem *item = within->itemAt(i);
        if ((widget && item->widget() == widget) || (layout && item->layout() == layout)) {
            place = {within, i};
            return true;
        }
        if (QLayout *nested = item->layout()) {
            if (find(nested, widget, layout, place))
                return true;
        }
    }
    return false;
}

Place placeOf(const QWidget *widget)
{
    Place place;
    QWidget *parent = widget->parentWidget();
    if (parent && parent->layout())
        find(parent->layout(), widget, nullptr, place);
    return place;
}

// The place of the layout's own item in the layout that holds it; none for
// the top layout of a widget.
Place placeOf(QLayout *layout)
{
    Place place;
    if (auto *outer = qobject_cast<QLayout *>(layout->parent()))
        find(outer, nullptr, layout, place);
    return place;
}

QWidget *widgetAt(const Place &place, int index)
{
    QLayoutItem *item = index >= 0 && index < place.layout->count() ? place.layout->itemAt(index) : nullptr;
    return item ? item->widget() : nullptr;
}

bool isSpacer(QLayoutItem *item)
{
    return item && item->spacerItem();
}

bool isVertical(const QBoxLayout *box)
{
    return box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop;
}

struct GridCell
{
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
};

GridCell cellOf(QGridLayout *grid, int index)
{
    GridCell cell;
    grid->getItemPosition(index, &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
    return cell;
}

// The item of the grid that covers the cell (row, column); -1: none.
int itemAt(QGridLayout *grid, int row, int column)
{
    for (int i = 0; i < grid->count(); ++i) {
        const GridCell cell = cellOf(grid, i);
        if (row >= cell.row && row < cell.row + cell.rowSpan && column >= cell.column
            && column < cell.column + cell.columnSpan)
            return isSpacer(grid->itemAt(i)) ? -1 : i;
    }
    return -1;
}

// The caption label beside the item at place: on its left, above, on its
// right or below it in a grid; above it in a column box; on its left or
// right in a row box; a form's label of its row. Only the next item in
// each direction counts.
QLabel *neighbourCaption(const Place &place)
{
    if (!place.layout)
        return nullptr;
    if (auto *form = qobject_cast<QFormLayout *>(place.layout)) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getItemPosition(place.index, &row, &role);
        if (role != QFormLayout::FieldRole)
            return nullptr;
        QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole);
        return label ? captionIn(label->widget()) : nullptr;
    }
    if (auto *grid = qobject_cast<QGridLayout *>(place.layout)) {
        const GridCell cell = cellOf(grid, place.index);
        // The next item from the widget's cell in a direction, or nothing.
        const auto next = [&](int rowStep, int columnStep) -> QLabel * {
            int row = rowStep > 0 ? cell.row + cell.rowSpan : cell.row + rowStep;
            int column = columnStep > 0 ? cell.column + cell.columnSpan : cell.column + columnStep;
            for (; row >= 0 && row < grid->rowCount() && column >= 0 && column < grid->columnCount();
                 row += rowStep, column += columnStep) {
                const int index = itemAt(grid, row, column);
                if (index >= 0)
                    return captionIn(grid->itemAt(index)->widget());
                if (rowStep != 0)
                    break;
            }
            return nullptr;
        };
        for (const auto &[rowStep, columnStep] : {std::pair{0, -1}, {-1, 0}, {0, 1}, {1, 0}}) {
            if (QLabel *label = next(rowStep, columnStep))
                return label;
        }
        return nullptr;
    }
    if (auto *box = qobject_cast<QBoxLayout *>(place.layout)) {
        const auto next = [&](int step) -> QLabel * {
            for (int i = place.index + step; i >= 0 && i < place.layout->count(); i += step) {
                QLayoutItem *item = place.layout->itemAt(i);
                if (!isSpacer(item))
                    return captionIn(item->widget());
            }
            return nullptr;
        };
        // What follows below in a column is a note (a default value).
        if (QLabel *label = next(-1))
            return label;
        if (!isVertical(box))
            return next(1);
    }
    return nullptr;
}

// Whether a button's text says something (not "-", "+", "?" or ">>").
bool hasWord(const QString &text)
{
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}

QString buttonText(const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return button ? withoutMnemonic(button->text()).simplified() : QString();
}

// The widgets whose names must differ on a page. A page counter shows a
// section's page: it goes by the section's name, and its button is named
// after it (TQAccessible).
bool isButton(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const TQAppButton *>(widget);
}

// The label on the left of a button in its row (a help button beside its
// topic), unless it stands between two buttons: the value a "-" and a "+"
// step.
QLabel *leftCaption(const QWidget *button)
{
    const Place place = placeOf(button);
    const auto leftOf = [](const Place &at) -> Place {
        if (auto *grid = qobject_cast<QGridLayout *>(at.layout)) {
            const GridCell cell = cellOf(grid, at.index);
            for (int column = cell.column - 1; column >= 0; --column) {
                const int index = itemAt(grid, cell.row, column);
                if (index >= 0)
                    return {grid, index};
            }
        } else if (auto *box = qobject_cast<QBoxLayout *>(at.layout)) {
            for (int i = at.index - 1; !isVertical(box) && i >= 0; --i) {
                if (!isSpacer(box->itemAt(i)))
                    return {box, i};
            }
        }
        return {};
    };
    const Place left = leftOf(place);
    QLabel *label = left.layout ? captionIn(widgetAt(left, left.index)) : nullptr;
    if (!label)
        return nullptr;
    const Place further = leftOf(left);
    if (further.layout && qobject_cast<QAbstractButton *>(widgetAt(further, further.index)))
        return nullptr;
    return label;
}

// A picture button of the forms that turns its section to the section's
// next page: the forms name these "stkbtn_..." (stack button) and give
// them a gear and no text.
bool isGear(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) && buttonText(widget).isEmpty()
           && widget->objectName().startsWith(QLatin1String("stkbtn"));
}

// The heading a widget of a layout is: a label that captions nothing, or a
// frame that shows one such label (with at most picture buttons beside it,
// a "?").
QString headingText(QWidget *widget, const QSet<const QWidget *> &captions)
{
    if (!widget || captions.contains(widget))
        return QString();
    // A number or a state shown above ("0", "100 %") heads nothing.
    if (qobject_cast<QLabel *>(widget)) {
        const QString title = titleText(widget);
        return hasWord(title) ? title : QString();
    }
    if (isTarget(widget))
        return QString();
    QString found;
    for (QWidget *child : widget->findChildren<QWidget *>()) {
        if (isTarget(child)) {
            if (hasWord(buttonText(child)) || !qobject_cast<QAbstractButton *>(child))
                return QString();
            continue;
        }
        const QString text = captions.contains(child) ? QString() : captionText(child);
        if (text.isEmpty())
            continue;
        if (!found.isEmpty())
            return QString();
        found = text;
    }
    return found;
}

// The heading above the item at place, within its layout: the nearest
// one above it in its grid column, before it in a column box, or in a
// form's rows above.
QString headingIn(const Place &place, const QSet<const QWidget *> &captions)
{
    if (auto *grid = qobject_cast<QGridLayout *>(place.layout)) {
        // The nearest heading above in the item's column.
        const GridCell cell = cellOf(grid, place.index);
        for (int row = cell.row - 1; row >= 0; --row) {
            const int index = itemAt(grid, row, cell.column);
            const QString text = index >= 0 ? headingText(grid->itemAt(index)->widget(), captions) : QString();
            if (!text.isEmpty())
                return text;
        }
        return QString();
    }
    if (auto *box = qobject_cast<QBoxLayout *>(place.layout)) {
        if (!isVertical(box))
            return QString();
        for (int i = place.index - 1; i >= 0; --i) {
            const QString text = headingText(widgetAt(place, i), captions);
            if (!text.isEmpty())
                return text;
        }
        return QString();
    }
    if (auto *form = qobject_cast<QFormLayout *>(place.layout)) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getItemPosition(place.index, &row, &role);
        for (int r = row - 1; r >= 0; --r) {
            QLayoutItem *item = form->itemAt(r, QFormLayout::SpanningRole);
            const QString text = item ? headingText(item->widget(), captions) : QString();
            if (!text.isEmpty())
                return text;
        }
    }
    return QString();
}

QString groupTitle(const QWidget *widget)
{
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    return box ? withoutMnemonic(box->title()).simplified() : QString();
}

// The headings widget stands under, the nearest first, up to root.
QStringList headingsOf(const QWidget *widget, const QWidget *root, const QSet<const QWidget *> &captions)
{
    QStringList headings;
    const auto add = [&](const QString &text) {
        if (!text.isEmpty() && !headings.contains(text))
            headings << text;
    };
    for (const QWidget *current = widget; current && current != root; current = current->parentWidget()) {
        for (Place place = placeOf(current); place.layout; place = placeOf(place.layout))
            add(headingIn(place, captions));
        add(groupTitle(current->parentWidget()));
    }
    return headings;
}

// The widgets of a page as apply() sees them.
struct Page
{
    explicit Page(QWidget *root)
        : root(root)
    {
        for (QWidget *widget : root->findChildren<QWidget *>()) {
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                if (QWidget *buddy = label->buddy())
                    buddies.insert(buddy, label);
            }
            if (isTarget(widget))
                targets << widget;
        }
        QHash<const QWidget *, int> held;
        for (QWidget *widget : qAsConst(targets)) {
            for (QWidget *p = widget->parentWidget(); p && p != root; p = p->parentWidget())
                ++held[p];
        }
        for (auto it = held.cbegin(); it != held.cend(); ++it) {
            if (it.value() == 1)
                alone.insert(it.key());
        }
        for (QLabel *label : qAsConst(buddies))
            captions.insert(label);
    }

    // The label beside widget, or beside the frames it is alone in.
    QWidget *captionLabel(const QWidget *widget) const
    {
        const QWidget *current = widget;
        for (int level = 0; current && level <= FrameLevels; ++level) {
            if (QWidget *label = neighbourCaption(placeOf(current)))
                return label;
            QWidget *frame = current->parentWidget();
            if (!frame || frame == root || !alone.contains(frame))
                return nullptr;
            current = frame;
        }
        return nullptr;
    }

    QWidget *root;
    QList<QWidget *> targets;
    QHash<const QWidget *, QLabel *> buddies;
    QSet<const QWidget *> alone;
    // The labels that caption a widget, which are no headings.
    QSet<const QWidget *> captions;
};

struct Target
{
    QWidget *widget = nullptr;
    QString name;
    // The page's own name, kept as it is.
    bool fixed = false;
    // The headings above the widget, the nearest first, and how many of
    // them its name holds (a widget without a caption of its own takes the
    // first for one).
    QStringList headings;
    int used = 0;
};

} // namespace

QString VelkorAccessibleNames::symbolWord(const QString &text)
{
    if (text == QLatin1String("?"))
        return tr("Help");
    if (text == QLatin1String(">>"))
        return tr("Next page");
    if (text == QLatin1String("-"))
        return tr("Decrease");
    if (text == QLatin1String("+"))
        return tr("Increase");
    return text;
}

QString VelkorAccessibleNames::switchViewCaption()
{
    return tr("Switch view");
}

void VelkorAccessibleNames::apply(QWidget *root)
{
    if (!root)
        return;
    Page page(root);

    QList<Target> targets;
    for (QWidget *widget : qAsConst(page.targets)) {
        Target target;
        target.widget = widget;
        const QString own = widget->accessibleName();
        const QString given = widget->property(GivenName).toString();
        if (!own.isEmpty() && own != given) {
            target.name = own;
            target.fixed = true;
        } else if (!given.isEmpty()) {
            widget->setAccessibleName(QString());
            widget->setProperty(GivenName, QVariant());
        }
        targets << target;
    }

    // The captions first, so that no label that captions a widget passes
    // for a heading.
    QHash<const QWidget *, QString> captionOf;
    for (const Target &target : qAsConst(targets)) {
        QWidget *widget = target.widget;
        const QString text = buttonText(widget);
        if (target.fixed || hasWord(text) || isGear(widget))
            continue;
        QString caption;
        if (QLabel *buddy = page.buddies.value(widget))
            caption = captionText(buddy);
        if (caption.isEmpty() && text.isEmpty()) {
            if (QWidget *label = page.captionLabel(widget)) {
                caption = captionText(label);
                page.captions.insert(label);
            }
        }
        // A "?" beside a topic says what it helps with; the topic stays a
        // heading of what follows it.
        if (caption.isEmpty() && !text.isEmpty()) {
            if (QLabel *label = leftCaption(widget))
                caption = captionText(label);
        }
        if (caption.isEmpty())
            caption = groupTitle(widget->parentWidget());
        if (caption.isEmpty())
            caption = widget->toolTip().simplified();
        captionOf.insert(widget, caption);
    }

    for (Target &target : targets) {
        if (target.fixed)
            continue;
        QWidget *widget = target.widget;
        const QString text = buttonText(widget);
        target.headings = headingsOf(widget, root, page.captions);
        if (hasWord(text)) {
            target.name = text;
            continue;
        }
        if (isGear(widget)) {
            target.name = switchViewCaption();
            continue;
        }
        QString caption = captionOf.value(widget);
        if (caption.isEmpty() && !target.headings.isEmpty()) {
            caption = target.headings.first();
            target.used = 1;
        }
        if (text.isEmpty()) {
            target.name = caption;
        } else {
            const QString word = symbolWord(text);
            target.name = caption.isEmpty() ? word : tr("%1: %2").arg(caption, word);
        }
    }

    // Buttons that share a name are told apart, a heading at a time.
    for (;;) {
        QMap<QString, QList<int>> byName;
        for (int i = 0; i < targets.size(); ++i) {
            const Target &target = targets.at(i);
            if (isButton(target.widget) && !target.name.isEmpty())
                byName[target.name] << i;
        }
        bool changed = false;
        for (const QList<int> &same : qAsConst(byName)) {
            if (same.size() < 2)
                continue;
            for (int i : same) {
                Target &target = targets[i];
                if (target.fixed || target.used >= target.headings.size())
                    continue;
                target.name = tr("%1: %2").arg(target.headings.at(target.used++), target.name);
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    // What no heading tells apart is numbered in the order of the page.
    QHash<QString, int> count;
    for (const Target &target : qAsConst(targets)) {
        if (isButton(target.widget))
            ++count[target.name];
    }
    QHash<QString, int> seen;
    for (Target &target : targets) {
        if (target.fixed || target.name.isEmpty() || !isButton(target.widget)
            || count.value(target.name) < 2)
            continue;
        target.name = tr("%1 (%2)").arg(target.name).arg(++seen[target.name]);
    }

    for (const Target &target : qAsConst(targets)) {
        // A button's own text is its name already.
        if (target.fixed || target.name.isEmpty() || target.name == buttonText(target.widget))
            continue;
        target.widget->setAccessibleName(target.name);
        target.widget->setProperty(GivenName, target.name);
    }
}
