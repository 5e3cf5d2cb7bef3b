#include "clippedtext.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QTableView>
#include <QTreeView>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QMetaObject>
#include <QPair>
#include <QVariantMap>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

namespace {

// The text as drawn: mnemonic markers removed ("&&" is a shown "&").
QString shownText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        out += text.at(i);
    }
    return out;
}

QSize textSize(const QFontMetrics &metrics, const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return QSize(width, metrics.height() * int(lines.size()));
}

// How much of rect (in widget's coordinates) the ancestors up to the window
// cut away, as the larger of the missing width and height; the name of the
// ancestor that cuts most goes into cutBy. A scroll area's viewport does not
// count: the user scrolls to what lies beyond it.
int cutByAncestors(const QWidget *widget, QRect rect, QString *cutBy)
{
    if (rect.isEmpty())
        return 0;
    const QRect wanted = rect;
    QRect shown = rect;
    const QWidget *child = widget;
    int missing = 0;
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget())) {
            if (area->viewport() == parent)
                break;
        }
        Q_UNUSED(child);
        const QRect parentRect(widget->mapFrom(parent, QPoint(0, 0)), parent->size());
        const QRect before = shown;
        shown = shown.intersected(parentRect);
        if (shown != before) {
            const int lost = std::max(wanted.width() - shown.width(), wanted.height() - shown.height());
            if (lost > missing) {
                missing = lost;
                *cutBy = parent->objectName().isEmpty() ? QString::fromLatin1(parent->metaObject()->className())
                                                        : parent->objectName();
            }
        }
        child = parent;
        if (parent->isWindow())
            break;
    }
    return missing;
}

struct Judgement
{
    int missing = 0;
    QString why;
    void take(int lost, const QString &reason)
    {
        if (lost > missing) {
            missing = lost;
            why = reason;
        }
    }
};

// Notes a finding of widget (named as owner, the widget a user knows:
// a header's or tab bar's view) when its judgement found something missing.
void report(QList<ClippedText> &found, const QString &where, const QWidget *widget, const QWidget *owner,
            const QString &text, const Judgement &judgement)
{
    if (judgement.missing <= 0)
        return;
    ClippedText finding;
    finding.where = where;
    finding.objectName = owner ? owner->objectName() : widget->objectName();
    finding.className = QString::fromLatin1(widget->metaObject()->className());
    finding.text = text;
    finding.missing = judgement.missing;
    finding.why = judgement.why;
    found << finding;
}

void judgeCut(Judgement &judgement, const QWidget *widget, const QRect &textRect)
{
    QString cutBy;
    const int lost = cutByAncestors(widget, textRect, &cutBy);
    judgement.take(lost, QStringLiteral("cut by ") + cutBy);
}

Judgement judgeLabel(const QLabel *label)
{
    Judgement judgement;
    const QRect contents = label->contentsRect();
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        judgement.take(needed - label->height(), QStringLiteral("a wrapped line is cut (too low)"));
        judgeCut(judgement, label, QRect(contents.topLeft(), QSize(contents.width(), std::min(needed, contents.height()))));
        return judgement;
    }
    // The label's own size hint is its text with margins, indent, frame and
    // the style sheet's padding.
    const QSize needed = label->sizeHint();
    judgement.take(needed.width() - label->width(), QStringLiteral("too narrow"));
    judgement.take(needed.height() - label->height(), QStringLiteral("too low"));
    const QSize text = needed - (label->size() - contents.size());
    judgeCut(judgement, label,
             QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                 text.boundedTo(contents.size()), contents));
    return judgement;
}

Judgement judgeButton(const QAbstractButton *button)
{
    Judgement judgement;
    const QString text = shownText(button->text());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (auto *push = qobject_cast<const QPushButton *>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->menu())
            option.features |= QStyleOptionButton::HasMenu;
    } else {
        return judgement; // tool buttons and the like: not judged
    }
    const QRect contents = button->style()->subElementRect(element, &option, button);
    QSize needed = textSize(button->fontMetrics(), text);
    if (!button->icon().isNull())
        needed.rwidth() += button->iconSize().width() + 4;
    if (element == QStyle::SE_PushButtonContents && option.features & QStyleOptionButton::HasMenu)
        needed.rwidth() += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    judgement.take(needed.width() - contents.width(), QStringLiteral("too narrow"));
    // A line may lose a little of its leading; more than that cuts glyphs.
    judgement.take(needed.height() - contents.height() - 3, QStringLiteral("too low"));
    const Qt::Alignment alignment = element == QStyle::SE_PushButtonContents
                                        ? Qt::AlignCenter
                                        : Qt::AlignLeft | Qt::AlignVCenter;
    judgeCut(judgement, button,
             QStyle::alignedRect(button->layoutDirection(), alignment, needed.boundedTo(contents.size()), contents));
    return judgement;
}

Judgement judgeGroupBox(const QGroupBox *box)
{
    Judgement judgement;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = Qt::Alignment(box->alignment());
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!box->title().isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
        option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
    }
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int needed = box->fontMetrics().horizontalAdvance(shownText(box->title()));
    judgement.take(needed - label.width(), QStringLiteral("title too narrow"));
    judgement.take(label.right() - box->rect().right(), QStringLiteral("title beyond the box"));
    judgeCut(judgement, box, label);
    return judgement;
}

void judgeHeader(const QHeaderView *header, const QString &where, QList<ClippedText> &found)
{
    const QAbstractItemModel *model = header->model();
    if (!model || !header->isVisible() || header->width() <= 0 || header->height() <= 0)
        return;
    const Qt::Orientation orientation = header->orientation();
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString text = model->headerData(section, orientation, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        QFont font = header->font();
        const QVariant fontData = model->headerData(section, orientation, Qt::FontRole);
        if (fontData.canConvert<QFont>())
            font = qvariant_cast<QFont>(fontData).resolve(font);
        QStyleOptionHeader option;
        option.initFrom(header);
        option.section = section;
        option.orientation = orientation;
        option.text = text;
        option.textAlignment = header->defaultAlignment();
        option.fontMetrics = QFontMetrics(font);
        QSize size = QFontMetrics(font).size(0, text);
        if (header->isSortIndicatorShown()) {
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
            if (orientation == Qt::Horizontal)
                size.rwidth() += size.height() + margin;
            else
                size.rheight() += size.width() + margin;
        }
        const QSize needed = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, size, header);
        const int room = orientation == Qt::Horizontal ? header->sectionSize(section) : header->width();
        const int lost = needed.width() - room;
        if (lost > 0) {
            Judgement judgement;
            judgement.take(lost, QStringLiteral("header section %1 too narrow").arg(section));
            report(found, where, header, header->parentWidget(), text, judgement);
        }
    }
}

// The cells of a table or of a tree's top level: per column, the cell
// whose text lacks most room (the view elides it).
void judgeCells(const QAbstractItemView *view, const QString &where, QList<ClippedText> &found)
{
    const QAbstractItemModel *model = view->model();
    if (!model || !view->viewport()->isVisible())
        return;
    const auto *table = qobject_cast<const QTableView *>(view);
    const auto *tree = qobject_cast<const QTreeView *>(view);
    if (!table && !tree)
        return;
    // Enough rows to see every kind of entry, few enough to stay quick.
    const int rows = std::min(model->rowCount(view->rootIndex()), 200);
    const int columns = model->columnCount(view->rootIndex());
    for (int column = 0; column < columns; ++column) {
        if ((table && table->isColumnHidden(column)) || (tree && tree->isColumnHidden(column)))
            continue;
        int worst = 0;
        QString worstText;
        for (int row = 0; row < rows; ++row) {
            if ((table && table->isRowHidden(row)) || (tree && tree->isRowHidden(row, view->rootIndex())))
                continue;
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QRect rect = view->visualRect(index);
            if (rect.width() <= 0)
                continue;
            if (table && (table->rowSpan(row, column) > 1 || table->columnSpan(row, column) > 1))
                continue;
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.font = view->font();
            // Numbers as the view shows them: in its locale, without group
            // separators (a QStyleOptionViewItem's own locale has them).
            option.locale = view->locale();
            option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
            option.rect = rect;
            option.textElideMode = view->textElideMode();
            option.decorationSize = view->iconSize().isValid()
                                        ? view->iconSize()
                                        : QSize(view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view),
                                                view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view));
            const int needed = view->itemDelegate(index)->sizeHint(option, index).width();
            if (needed - rect.width() > worst) {
                worst = needed - rect.width();
                worstText = text;
            }
        }
        if (worst > 0) {
            Judgement judgement;
            judgement.take(worst, QStringLiteral("cells of column %1 elided").arg(column));
            report(found, where, view, nullptr, worstText, judgement);
        }
    }
}

// The tabs of a tab bar: each tab's text against the room its tab gives it
// (the bar elides a text that lacks room) and the tab against the bar (a
// tab scrolled out of the bar is reached with the scroll buttons, so only
// a tab that shows in part counts).
void judgeTabBar(const QTabBar *bar, const QString &where, QList<ClippedText> &found)
{
    for (int index = 0; index < bar->count(); ++index) {
        if (!bar->isTabVisible(index))
            continue;
        const QString text = shownText(bar->tabText(index));
        if (text.isEmpty())
            continue;
        QStyleOptionTab option;
        option.initFrom(bar);
        option.shape = bar->shape();
        option.rect = bar->tabRect(index);
        option.text = bar->tabText(index);
        option.icon = bar->tabIcon(index);
        option.iconSize = bar->iconSize();
        const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        const int needed = bar->fontMetrics().horizontalAdvance(text);
        Judgement judgement;
        judgement.take(needed - room.width(), QStringLiteral("tab %1 too narrow").arg(index));
        const QRect shown = option.rect.intersected(bar->rect());
        if (!shown.isEmpty())
            judgement.take(option.rect.width() - shown.width(), QStringLiteral("tab %1 cut by the bar").arg(index));
        judgeCut(judgement, bar, room.intersected(bar->rect()));
        report(found, where, bar, bar->parentWidget(), text, judgement);
    }
}

// The texts a widget paints by hand (a chart's axis labels), which it lists
// through an invokable paintedTextList() as maps of "text" and "rect": each
// must lie inside the widget, clear of the others and of the ancestors'
// edges.
void judgePaintedTexts(QWidget *widget, const QString &where, QList<ClippedText> &found)
{
    if (widget->metaObject()->indexOfMethod("paintedTextList()") < 0)
        return;
    QVariantList list;
    if (!QMetaObject::invokeMethod(widget, "paintedTextList", Qt::DirectConnection, Q_RETURN_ARG(QVariantList, list)))
        return;
    QList<QPair<QString, QRect>> texts;
    for (const QVariant &entry : qAsConst(list)) {
        const QVariantMap map = entry.toMap();
        texts.append({map.value(QStringLiteral("text")).toString(), map.value(QStringLiteral("rect")).toRect()});
    }
    for (int i = 0; i < texts.size(); ++i) {
        const QString &text = texts.at(i).first;
        const QRect &rect = texts.at(i).second;
        if (text.isEmpty() || rect.isEmpty())
            continue;
        Judgement judgement;
        const QRect inside = rect.intersected(widget->rect());
        judgement.take(std::max(rect.width() - inside.width(), rect.height() - inside.height()),
                       QStringLiteral("painted beyond the widget"));
        for (int j = 0; j < texts.size(); ++j) {
            if (j != i && !texts.at(j).first.isEmpty() && rect.intersects(texts.at(j).second))
                judgement.take(std::min(rect.intersected(texts.at(j).second).width(),
                                        rect.intersected(texts.at(j).second).height()),
                               QStringLiteral("painted over \"%1\"").arg(texts.at(j).first));
        }
        judgeCut(judgement, widget, inside);
        report(found, where, widget, nullptr, text, judgement);
    }
}

bool shown(const QWidget *widget)
{
    return widget->isVisible() && widget->width() > 0 && widget->height() > 0;
}

} // namespace

QString ClippedText::toString() const
{
    return QStringLiteral("%1: %2 (%3) \"%4\" lacks %5 px: %6")
        .arg(where, objectName.isEmpty() ? QStringLiteral("<unnamed>") : objectName, className,
             QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")))
        .arg(missing)
        .arg(why);
}

QList<ClippedText> findClippedText(QWidget *root, const QString &where)
{
    QList<ClippedText> found;
    if (!root)
        return found;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        if (!shown(widget))
            continue;
        Judgement judgement;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty() || label->hasScaledContents())
                continue;
            text = label->text();
            judgement = judgeLabel(label);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (button->text().isEmpty() || qobject_cast<QToolButton *>(button))
                continue;
            text = shownText(button->text());
            judgement = judgeButton(button);
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            if (box->title().isEmpty())
                continue;
            text = shownText(box->title());
            judgement = judgeGroupBox(box);
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            judgeHeader(header, where, found);
            continue;
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            judgeCells(view, where, found);
            continue;
        } else if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            judgeTabBar(bar, where, found);
            continue;
        } else {
            judgePaintedTexts(widget, where, found);
            continue;
        }
        report(found, where, widget, nullptr, text, judgement);
    }
    return found;
}
