#pragma once

// A bare copy of a form: the same tree of widgets, each of the toolkit's
// own class nearest to the original's (a painted widget of ours becomes
// the QWidget or QFrame it derives from), in the same layouts, with the
// same object names, own style sheets, dynamic properties, texts,
// pictures, fonts set on them, size limits and policies, and the same
// widgets hidden and disabled. Nothing of the page's code comes along:
// what it costs to build, show, restyle and re-parent the copy is what the
// toolkit costs for a form of that size under the same style sheet.
//
// Children the toolkit's composite widgets make for themselves (named
// "qt_...": a spin box's line edit, a scroll area's viewport, a tab
// widget's bar) are left to the copy's own widget to make; the pages of
// stacks, tab widgets, tool boxes and scroll areas are copied into the
// copy's container.

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBox>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <utility>

namespace FormMirror {

struct Counts
{
    int widgets = 0;
    int layouts = 0;
};

namespace detail {

using Make = std::function<QWidget *(QWidget *parent)>;

template <class T>
std::pair<const char *, Make> maker()
{
    return {T::staticMetaObject.className(), [](QWidget *parent) { return new T(parent); }};
}

// The toolkit's classes a form uses, most derived first where it matters.
inline const QList<std::pair<const char *, Make>> &makers()
{
    static const QList<std::pair<const char *, Make>> list = {
        maker<QTextBrowser>(), maker<QTextEdit>(), maker<QPlainTextEdit>(), maker<QListWidget>(),
        maker<QTreeWidget>(), maker<QTableWidget>(), maker<QScrollArea>(), maker<QLabel>(),
        maker<QPushButton>(), maker<QToolButton>(), maker<QCheckBox>(), maker<QRadioButton>(),
        maker<QComboBox>(), maker<QDoubleSpinBox>(), maker<QSpinBox>(), maker<QSlider>(),
        maker<QDial>(), maker<QLineEdit>(), maker<QProgressBar>(), maker<QGroupBox>(),
        maker<QStackedWidget>(), maker<QTabWidget>(), maker<QToolBox>(), maker<QSplitter>(),
        maker<QFrame>(), maker<QWidget>(),
    };
    return list;
}

inline QWidget *make(const QWidget *source, QWidget *parent)
{
    for (const QMetaObject *meta = source->metaObject(); meta; meta = meta->superClass()) {
        for (const auto &entry : makers()) {
            if (qstrcmp(meta->className(), entry.first) == 0)
                return entry.second(parent);
        }
    }
    return new QWidget(parent);
}

inline bool isOwnPart(const QObject *child)
{
    return child->objectName().startsWith(QLatin1String("qt_"));
}

inline QWidget *copy(const QWidget *source, QWidget *parent, Counts *counts, QWidget *made = nullptr);

inline QLayout *copyLayout(const QLayout *source, QWidget *layoutParent, QWidget *owner, Counts *counts);

// Copies what a layout item holds into target (a layout of the same kind).
inline void copyItems(const QLayout *source, QLayout *target, QWidget *owner, Counts *counts)
{
    const auto itemCopy = [&](QLayoutItem *item, QWidget **widget, QLayout **layout, QSpacerItem **spacer) {
        *widget = nullptr;
        *layout = nullptr;
        *spacer = nullptr;
        if (QWidget *w = item->widget()) {
            *widget = copy(w, owner, counts);
        } else if (QLayout *l = item->layout()) {
            *layout = copyLayout(l, nullptr, owner, counts);
        } else if (QSpacerItem *s = item->spacerItem()) {
            *spacer = new QSpacerItem(s->sizeHint().width(), s->sizeHint().height(),
                                      s->sizePolicy().horizontalPolicy(), s->sizePolicy().verticalPolicy());
        }
    };
    if (const auto *grid = qobject_cast<const QGridLayout *>(source)) {
        auto *to = static_cast<QGridLayout *>(target);
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            QWidget *w;
            QLayout *l;
            QSpacerItem *s;
            itemCopy(grid->itemAt(i), &w, &l, &s);
            const Qt::Alignment alignment = grid->itemAt(i)->alignment();
            if (w)
                to->addWidget(w, row, column, rows, columns, alignment);
            else if (l)
                to->addLayout(l, row, column, rows, columns, alignment);
            else if (s)
                to->addItem(s, row, column, rows, columns, alignment);
        }
        for (int row = 0; row < grid->rowCount(); ++row)
            to->setRowStretch(row, grid->rowStretch(row));
        for (int column = 0; column < grid->columnCount(); ++column)
            to->setColumnStretch(column, grid->columnStretch(column));
        to->setHorizontalSpacing(grid->horizontalSpacing());
        to->setVerticalSpacing(grid->verticalSpacing());
    } else if (const auto *form = qobject_cast<const QFormLayout *>(source)) {
        auto *to = static_cast<QFormLayout *>(target);
        for (int i = 0; i < form->count(); ++i) {
            int row = 0;
            QFormLayout::ItemRole role = QFormLayout::LabelRole;
            form->getItemPosition(i, &row, &role);
            QWidget *w;
            QLayout *l;
            QSpacerItem *s;
            itemCopy(form->itemAt(i), &w, &l, &s);
            if (w)
                to->setWidget(row, role, w);
            else if (l)
                to->setLayout(row, role, l);
            else if (s)
                to->setItem(row, role, s);
        }
    } else if (const auto *box = qobject_cast<const QBoxLayout *>(source)) {
        auto *to = static_cast<QBoxLayout *>(target);
        for (int i = 0; i < box->count(); ++i) {
            QWidget *w;
            QLayout *l;
            QSpacerItem *s;
            itemCopy(box->itemAt(i), &w, &l, &s);
            if (w)
                to->addWidget(w, box->stretch(i), box->itemAt(i)->alignment());
            else if (l)
                to->addLayout(l, box->stretch(i));
            else if (s)
                to->addItem(s);
        }
    }
}

// A layout like source, on layoutParent (null for a layout inside
// another), its widgets copied as children of owner.
inline QLayout *copyLayout(const QLayout *source, QWidget *layoutParent, QWidget *owner, Counts *counts)
{
    QLayout *target = nullptr;
    if (qobject_cast<const QGridLayout *>(source))
        target = new QGridLayout(layoutParent);
    else if (qobject_cast<const QFormLayout *>(source))
        target = new QFormLayout(layoutParent);
    else if (const auto *box = qobject_cast<const QBoxLayout *>(source))
        target = new QBoxLayout(box->direction(), layoutParent);
    else
        return nullptr;
    ++counts->layouts;
    target->setObjectName(source->objectName());
    target->setContentsMargins(source->contentsMargins());
    if (!qobject_cast<const QGridLayout *>(source))
        target->setSpacing(source->spacing());
    target->setSizeConstraint(source->sizeConstraint());
    copyItems(source, target, owner, counts);
    return target;
}

// What a widget shows and how it is set, onto its copy.
inline void copySettings(const QWidget *source, QWidget *target)
{
    target->setObjectName(source->objectName());
    for (const QByteArray &name : source->dynamicPropertyNames()) {
        if (!name.startsWith("_q_"))
            target->setProperty(name.constData(), source->property(name.constData()));
    }
    if (!source->styleSheet().isEmpty())
        target->setStyleSheet(source->styleSheet());
    if (source->testAttribute(Qt::WA_SetFont))
        target->setFont(source->font());
    target->setMinimumSize(source->minimumSize());
    target->setMaximumSize(source->maximumSize());
    target->setSizePolicy(source->sizePolicy());
    target->setToolTip(source->toolTip());
    if (const auto *label = qobject_cast<const QLabel *>(source)) {
        auto *to = qobject_cast<QLabel *>(target);
        to->setTextFormat(label->textFormat());
        to->setText(label->text());
        to->setAlignment(label->alignment());
        to->setWordWrap(label->wordWrap());
        to->setScaledContents(label->hasScaledContents());
        if (const QPixmap pixmap = label->pixmap(Qt::ReturnByValue); !pixmap.isNull())
            to->setPixmap(pixmap);
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(source)) {
        auto *to = qobject_cast<QAbstractButton *>(target);
        if (to) {
            to->setText(button->text());
            to->setIcon(button->icon());
            to->setIconSize(button->iconSize());
            to->setCheckable(button->isCheckable());
            to->setChecked(button->isChecked());
        }
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(source)) {
        auto *to = qobject_cast<QGroupBox *>(target);
        to->setTitle(box->title());
        to->setCheckable(box->isCheckable());
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(source)) {
        auto *to = qobject_cast<QComboBox *>(target);
        for (int i = 0; i < combo->count(); ++i)
            to->addItem(combo->itemIcon(i), combo->itemText(i));
        to->setIconSize(combo->iconSize());
    }
    if (const auto *spin = qobject_cast<const QSpinBox *>(source)) {
        auto *to = qobject_cast<QSpinBox *>(target);
        to->setRange(spin->minimum(), spin->maximum());
        to->setValue(spin->value());
        to->setSuffix(spin->suffix());
    }
    if (const auto *frame = qobject_cast<const QFrame *>(source)) {
        if (auto *to = qobject_cast<QFrame *>(target)) {
            to->setFrameShape(frame->frameShape());
            to->setFrameShadow(frame->frameShadow());
        }
    }
    if (!source->isEnabled() && source->testAttribute(Qt::WA_ForceDisabled))
        target->setEnabled(false);
}

inline QWidget *copy(const QWidget *source, QWidget *parent, Counts *counts, QWidget *made)
{
    QWidget *target = made ? made : make(source, parent);
    ++counts->widgets;
    copySettings(source, target);
    if (const auto *stack = qobject_cast<const QStackedWidget *>(source)) {
        auto *to = qobject_cast<QStackedWidget *>(target);
        for (int i = 0; i < stack->count(); ++i)
            to->addWidget(copy(stack->widget(i), to, counts));
        to->setCurrentIndex(stack->currentIndex());
    } else if (const auto *tabs = qobject_cast<const QTabWidget *>(source)) {
        auto *to = qobject_cast<QTabWidget *>(target);
        for (int i = 0; i < tabs->count(); ++i)
            to->addTab(copy(tabs->widget(i), to, counts), tabs->tabIcon(i), tabs->tabText(i));
        to->setCurrentIndex(tabs->currentIndex());
    } else if (const auto *toolBox = qobject_cast<const QToolBox *>(source)) {
        auto *to = qobject_cast<QToolBox *>(target);
        for (int i = 0; i < toolBox->count(); ++i)
            to->addItem(copy(toolBox->widget(i), to, counts), toolBox->itemIcon(i), toolBox->itemText(i));
    } else if (const auto *area = qobject_cast<const QScrollArea *>(source)) {
        auto *to = qobject_cast<QScrollArea *>(target);
        to->setWidgetResizable(area->widgetResizable());
        if (area->widget())
            to->setWidget(copy(area->widget(), to, counts));
    } else if (const auto *splitter = qobject_cast<const QSplitter *>(source)) {
        auto *to = qobject_cast<QSplitter *>(target);
        to->setOrientation(splitter->orientation());
        for (int i = 0; i < splitter->count(); ++i)
            to->addWidget(copy(splitter->widget(i), to, counts));
    } else if (qobject_cast<const QAbstractScrollArea *>(source) || qobject_cast<const QAbstractSpinBox *>(source)
               || qobject_cast<const QComboBox *>(source)) {
        // Their insides are their own.
    } else {
        // The children in a layout come with it; the others keep their
        // place.
        QList<const QWidget *> laidOut;
        const std::function<void(const QLayout *)> collect = [&](const QLayout *layout) {
            for (int i = 0; i < layout->count(); ++i) {
                QLayoutItem *item = layout->itemAt(i);
                if (item->widget())
                    laidOut << item->widget();
                else if (item->layout())
                    collect(item->layout());
            }
        };
        if (source->layout()) {
            collect(source->layout());
            copyLayout(source->layout(), target, target, counts);
        }
        for (QObject *object : source->children()) {
            auto *child = qobject_cast<const QWidget *>(object);
            if (!child || child->isWindow() || isOwnPart(child) || laidOut.contains(child))
                continue;
            QWidget *copied = copy(child, target, counts);
            copied->setGeometry(child->geometry());
        }
    }
    if (source->isHidden() && parent)
        target->hide();
    return target;
}

} // namespace detail

// A bare copy of page, without a parent, as a page is before a window
// takes it; counts, when given, learns how many widgets and layouts it
// holds. The copy's top widget is root when given (a QWidget made by the
// caller, which copyOf() then owns with the copy), else a widget of the
// page's nearest toolkit class.
inline QWidget *copyOf(const QWidget *page, Counts *counts = nullptr, QWidget *root = nullptr)
{
    Counts own;
    QWidget *copied = detail::copy(page, nullptr, counts ? counts : &own, root);
    copied->resize(page->size());
    return copied;
}

} // namespace FormMirror
