#include "programstyle.h"

#include <Velkor/velkorview.h>

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QWidget>

namespace {

// The sheet a window without a parent had of its own before the program's
// was put in front of it.
constexpr char OwnSheet[] = "_velkor_ownStyleSheet";

bool usesStyleSheet(const QWidget *widget)
{
    return widget->style()->inherits("QStyleSheetStyle");
}

// A device window or a page: gives the cascade the program's sheet through
// a property of its own and styles itself around its pages.
bool stylesItself(const QWidget *widget)
{
    return widget->styleSheet().isEmpty() && !widget->property("styleSheet").toString().isEmpty();
}

void styleWindow(QWidget *window, const QString &previous)
{
    const QString sheet = VelkorPageStyle::styleSheet();
    if (sheet.isEmpty() || window->windowType() == Qt::Desktop || stylesItself(window))
        return;
    const QString own = window->styleSheet();
    if (!previous.isEmpty() && own == previous) {
        window->setStyleSheet(sheet);
        return;
    }
    if (own.isEmpty()) {
        // A window inside another takes what its ancestors' sheets give it;
        // one that is lent no style sheet style needs the sheet itself.
        if (!usesStyleSheet(window))
            window->setStyleSheet(sheet);
        return;
    }
    if (window->parentWidget())
        return;
    // A window of its own with a sheet of its own (the online service's
    // dialogs) has no ancestor to take the program's from: the program's
    // rules go first in its sheet, its own after them.
    const QVariant original = window->property(OwnSheet);
    const QString base = original.isValid() ? original.toString() : own;
    if (!original.isValid())
        window->setProperty(OwnSheet, base);
    const QString joined = sheet + QLatin1Char('\n') + base;
    if (own != joined)
        window->setStyleSheet(joined);
}

// Styles each window as it is first polished.
class WindowStyler : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow())
                styleWindow(widget, QString());
        }
        return false;
    }
};

} // namespace

void applyProgramStyleSheet(const QString &sheet)
{
    static WindowStyler *styler = nullptr;
    if (!styler) {
        styler = new WindowStyler;
        styler->setParent(qApp);
        qApp->installEventFilter(styler);
    }
    const QString previous = VelkorPageStyle::styleSheet();
    if (!qApp->styleSheet().isEmpty())
        qApp->setStyleSheet(QString());
    VelkorPageStyle::setStyleSheet(sheet);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        styleWindow(window, previous);
}

QString programStyleSheet()
{
    return VelkorPageStyle::styleSheet();
}
