// Every text that our style sheets and palette colour reads at 4.5 : 1 or
// better against the ground it is drawn on (WCAG 2.x contrast), in all six
// style sheets. The toolkit draws each kind of text under each sheet, in
// the places the forms put texts (the window, the forms' white frames, the
// online-service dialogs' white frames), and the colours are read from the
// picture: the pixels that change when the text is there are the text, the
// most common colour around them is its ground. So what is checked is what
// a user sees, with the toolkit's own cascade of our sheet, the forms'
// sheets and the palette.
//
// Exempt, by decision:
// - Disabled texts: WCAG 1.4.3 asks nothing of inactive controls. They are
//   only required to stay visible and dimmer than the same text enabled,
//   so the state shows.
// - Links inside white frames: no form puts one there, and the palette's
//   link colour, which no style sheet reaches, cannot follow a frame.
// - Colours a form sets on its own widgets (its orange hints, red
//   messages, white-on-colour frames) are the forms', not our sheets'.
//
// The rules of each sheet are read, too: every rule that colours a text or
// the ground under one must be named in the table of probes below, so a
// new rule cannot go unchecked.

#include "contrast.h"
#include "stylepalette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolTip>
#include <QTreeWidget>

#include <functional>
#include <iterator>
#include <memory>

#include <velkortest.h>

namespace {

struct Sheet
{
    const char *name;
    char scheme;
};

const Sheet Sheets[] = {
    {"stylesheet_small", 0},        {"stylesheet_medium", 0},        {"stylesheet_large", 0},
    {"stylesheet_small_bright", 1}, {"stylesheet_medium_bright", 1}, {"stylesheet_large_bright", 1},
};

// Where the forms put texts on a ground of their own: a frame white by its
// own style sheet (the receiver, telemetry, failsafe and wizard pages'
// value frames), and the frames the online-service dialogs make white by
// name in the dialog's sheet.
struct Place
{
    const char *name;
    const char *dialogSheet;
    const char *frameName;
    const char *frameSheet;
};

const char ConnectionDialogSheet[] =
    "QFrame#frmConnectionStatus, QFrame#frmConfiguration { background-color: white; }";

const Place Places[] = {
    {"window", nullptr, nullptr, nullptr},
    {"white frame", nullptr, "frm_collective", "background-color: rgb(255, 255, 255);"},
    {"logon status frame", "QFrame#frmLoginStatus { background-color: white; }", "frmLoginStatus", nullptr},
    {"connection status frame", ConnectionDialogSheet, "frmConnectionStatus", nullptr},
    {"connection configuration frame", ConnectionDialogSheet, "frmConfiguration", nullptr},
};

enum Kind { Text, Disabled, Link, ToolTip };

// One kind of text. make builds it as a child of host (the harness places
// it); show, when given, runs once the window is up and returns the widget
// to picture (a popup, or the made widget itself).
struct Probe
{
    const char *name;
    Kind kind;
    std::function<QWidget *(QWidget *host, const QString &text)> make;
    std::function<QWidget *(QWidget *made, const QString &text)> show;
    const char *enabledTwin = nullptr;
};

template <typename T>
T *disabled(T *widget)
{
    widget->setEnabled(false);
    return widget;
}

// A popup once it is up; none when it never shows.
QWidget *popupOf(QWidget *widget)
{
    return QTest::qWaitForWindowExposed(widget) ? widget : nullptr;
}

QMenu *menuWith(QWidget *made, const QString &text)
{
    auto *menu = new QMenu(made);
    menu->addAction(QStringLiteral("X"));
    menu->addAction(text);
    menu->setFixedWidth(200);
    menu->popup(made->mapToGlobal(QPoint(0, 0)));
    return QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}

const QList<Probe> &probes()
{
    static const QList<Probe> list = {
        {"label", Text, [](QWidget *h, const QString &t) { return new QLabel(t, h); }, nullptr},
        {"header label", Text,
         [](QWidget *h, const QString &t) {
             auto *label = new QLabel(t, h);
             label->setProperty("subclass", QStringLiteral("header"));
             return label;
         },
         nullptr},
        {"disabled label", Disabled, [](QWidget *h, const QString &t) { return disabled(new QLabel(t, h)); },
         nullptr, "label"},
        {"white label", Text,
         [](QWidget *h, const QString &t) {
             auto *label = new QLabel(t, h);
             label->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
             return label;
         },
         nullptr},
        {"disabled white label", Disabled,
         [](QWidget *h, const QString &t) {
             auto *label = disabled(new QLabel(t, h));
             label->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
             return label;
         },
         nullptr, "white label"},
        {"link", Link,
         [](QWidget *h, const QString &t) {
             auto *label = new QLabel(h);
             label->setTextFormat(Qt::RichText);
             if (!t.isEmpty())
                 label->setText(QStringLiteral("<a href=\"#terms\">%1</a>").arg(t));
             return label;
         },
         nullptr},
        {"button", Text, [](QWidget *h, const QString &t) { return new QPushButton(t, h); }, nullptr},
        {"pressed button", Text,
         [](QWidget *h, const QString &t) {
             auto *button = new QPushButton(t, h);
             button->setDown(true);
             return button;
         },
         nullptr},
        {"checked button", Text,
         [](QWidget *h, const QString &t) {
             auto *button = new QPushButton(t, h);
             button->setCheckable(true);
             button->setChecked(true);
             return button;
         },
         nullptr},
        {"disabled button", Disabled, [](QWidget *h, const QString &t) { return disabled(new QPushButton(t, h)); },
         nullptr, "button"},
        {"check box", Text, [](QWidget *h, const QString &t) { return new QCheckBox(t, h); }, nullptr},
        {"radio button", Text, [](QWidget *h, const QString &t) { return new QRadioButton(t, h); }, nullptr},
        {"line edit", Text, [](QWidget *h, const QString &t) { return new QLineEdit(t, h); }, nullptr},
        {"placeholder", Text,
         [](QWidget *h, const QString &t) {
             auto *edit = new QLineEdit(h);
             edit->setPlaceholderText(t);
             return edit;
         },
         nullptr},
        {"selected text", Text,
         [](QWidget *h, const QString &t) {
             auto *edit = new QLineEdit(t, h);
             edit->selectAll();
             return edit;
         },
         nullptr},
        {"disabled line edit", Disabled, [](QWidget *h, const QString &t) { return disabled(new QLineEdit(t, h)); },
         nullptr, "line edit"},
        {"spin box", Text,
         [](QWidget *h, const QString &t) {
             auto *box = new QSpinBox(h);
             box->setSpecialValueText(t);
             return box;
         },
         nullptr},
        {"combo box", Text,
         [](QWidget *h, const QString &t) {
             auto *box = new QComboBox(h);
             box->addItem(t);
             return box;
         },
         nullptr},
        {"combo box list", Text,
         [](QWidget *h, const QString &t) {
             auto *box = new QComboBox(h);
             box->addItems({QStringLiteral("X"), t});
             return box;
         },
         [](QWidget *made, const QString &) {
             auto *box = static_cast<QComboBox *>(made);
             box->showPopup();
             return popupOf(box->view()->window());
         }},
        {"list item", Text,
         [](QWidget *h, const QString &t) {
             auto *list = new QListWidget(h);
             list->addItem(t);
             return list;
         },
         nullptr},
        {"selected list item", Text,
         [](QWidget *h, const QString &t) {
             auto *list = new QListWidget(h);
             list->addItem(t);
             list->item(0)->setSelected(true);
             return list;
         },
         nullptr},
        {"hovered list item", Text,
         [](QWidget *h, const QString &t) {
             auto *list = new QListWidget(h);
             list->addItem(t);
             return list;
         },
         [](QWidget *made, const QString &) {
             auto *list = static_cast<QListWidget *>(made);
             QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(0)).center());
             QCoreApplication::processEvents();
             return made;
         }},
        {"tree item", Text,
         [](QWidget *h, const QString &t) {
             auto *tree = new QTreeWidget(h);
             tree->setHeaderHidden(true);
             tree->addTopLevelItem(new QTreeWidgetItem(QStringList{t}));
             return tree;
         },
         nullptr},
        {"table cell", Text,
         [](QWidget *h, const QString &t) {
             auto *table = new QTableWidget(1, 1, h);
             table->setItem(0, 0, new QTableWidgetItem(t));
             return table;
         },
         nullptr},
        {"menu item", Text, [](QWidget *h, const QString &) { return new QWidget(h); },
         [](QWidget *made, const QString &t) -> QWidget * { return menuWith(made, t); }},
        {"selected menu item", Text, [](QWidget *h, const QString &) { return new QWidget(h); },
         [](QWidget *made, const QString &t) -> QWidget * {
             QMenu *menu = menuWith(made, t);
             if (menu)
                 menu->setActiveAction(menu->actions().at(1));
             return menu;
         }},
        {"selected menu bar item", Text,
         [](QWidget *h, const QString &t) {
             auto *bar = new QMenuBar(h);
             bar->addMenu(t)->addAction(QStringLiteral("X"));
             return bar;
         },
         [](QWidget *made, const QString &) {
             auto *bar = static_cast<QMenuBar *>(made);
             bar->setActiveAction(bar->actions().at(0));
             QCoreApplication::processEvents();
             return made;
         }},
        {"tool tip", ToolTip, [](QWidget *h, const QString &) { return new QWidget(h); },
         [](QWidget *made, const QString &t) -> QWidget * {
             // The tip of an empty text is no tip: the same tip is shown and
             // its text taken away, so that it keeps its size.
             QToolTip::showText(made->mapToGlobal(QPoint(4, 4)), QStringLiteral("MMMM"), made);
             for (QWidget *widget : QApplication::topLevelWidgets()) {
                 if (widget->inherits("QTipLabel") && widget->isVisible()) {
                     if (t.isEmpty())
                         static_cast<QLabel *>(widget)->setText(QString());
                     return popupOf(widget);
                 }
             }
             return nullptr;
         }},
    };
    return list;
}

// Which probes show each rule of the sheets that colours a text or the
// ground under one, as "place/probe". Rules that colour no text say why.
const QHash<QString, QStringList> &probesOfRules()
{
    static const QString white = QStringLiteral("QWidget[styleSheet=\"background-color: rgb(255, 255, 255);\"]");
    static const QHash<QString, QStringList> table = {
        {"QWidget", {"window/label", "window/selected text", "window/spin box", "window/menu item"}},
        {"QWidget:disabled", {"window/disabled label", "window/disabled button", "window/disabled line edit"}},
        {white, {"window/white label"}},
        {white + " QWidget", {"white frame/label", "white frame/button", "white frame/combo box list"}},
        {white + ":disabled", {"window/disabled white label"}},
        {white + " QWidget:disabled", {"white frame/disabled label", "white frame/disabled button"}},
        {"QFrame#frmLoginStatus QLabel", {"logon status frame/label"}},
        {"QFrame#frmConnectionStatus QLabel", {"connection status frame/label"}},
        {"QFrame#frmConfiguration QLabel", {"connection configuration frame/label"}},
        {"QFrame#frmLoginStatus QLabel:disabled", {"logon status frame/disabled label"}},
        {"QFrame#frmConnectionStatus QLabel:disabled", {"connection status frame/disabled label"}},
        {"QFrame#frmConfiguration QLabel:disabled", {"connection configuration frame/disabled label"}},
        {"QToolTip", {"window/tool tip"}},
        {"QPushButton", {"window/button"}},
        {"QPushButton:pressed", {"window/pressed button"}},
        {"QPushButton:checked", {"window/checked button"}},
        {"QComboBox", {"window/combo box"}},
        {"QLineEdit", {"window/line edit", "window/placeholder"}},
        {"QComboBox QAbstractItemView", {"window/combo box list"}},
        {"QListView", {"window/list item"}},
        {"QTreeView", {"window/tree item"}},
        {"QTableView", {"window/table cell"}},
        {"QAbstractItemView::item:hover", {"window/hovered list item"}},
        {"QAbstractItemView::item:selected", {"window/selected list item"}},
        {"QMenu::item:selected", {"window/selected menu item"}},
        {"QMenuBar::item:selected", {"window/selected menu bar item"}},
        // Scroll bars carry no text.
        {"QScrollBar:vertical", {}},
        {"QScrollBar::handle:vertical", {}},
        {"QScrollBar::handle:vertical:hover", {}},
    };
    return table;
}

QString sheetText(const char *name)
{
    QFile file(QStringLiteral(":/Style/Resources/style/%1.css").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

struct Rule
{
    QStringList selectors;
    QHash<QString, QString> declarations;
};

// The sheet's rules: comments dropped, selectors split at the commas that
// stand outside quotes, each simplified to single spaces.
QList<Rule> rulesOf(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                   QRegularExpression::DotMatchesEverythingOption));
    QList<Rule> rules;
    const QRegularExpression block(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    for (auto match = block.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        Rule rule;
        QString selector;
        bool quoted = false;
        for (const QChar c : m.captured(1) + QLatin1Char(',')) {
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            if (c == QLatin1Char(',') && !quoted) {
                if (!selector.simplified().isEmpty())
                    rule.selectors << selector.simplified();
                selector.clear();
            } else {
                selector += c;
            }
        }
        for (const QString &declaration : m.captured(2).split(QLatin1Char(';'))) {
            const int colon = declaration.indexOf(QLatin1Char(':'));
            if (colon > 0)
                rule.declarations.insert(declaration.left(colon).trimmed(), declaration.mid(colon + 1).trimmed());
        }
        rules << rule;
    }
    return rules;
}

bool coloursText(const Rule &rule)
{
    for (const char *property :
         {"color", "background", "background-color", "selection-color", "selection-background-color"}) {
        if (rule.declarations.contains(QLatin1String(property)))
            return true;
    }
    return false;
}

QColor declared(const QList<Rule> &rules, const QString &selector, const char *property)
{
    for (const Rule &rule : rules) {
        if (rule.selectors.contains(selector) && rule.declarations.contains(QLatin1String(property)))
            return QColor(rule.declarations.value(QLatin1String(property)));
    }
    return QColor();
}

struct Drawn
{
    QColor text;
    QColor ground;
    QString error;
};

// The text is what differs from the picture without it, its ground the
// most common colour of the box round the text.
Drawn compare(const QImage &with, const QImage &without)
{
    if (with.isNull() || with.size() != without.size())
        return {QColor(), QColor(), QStringLiteral("no picture, or pictures of different sizes")};
    QRect box;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    if (box.isEmpty())
        return {QColor(), QColor(), QStringLiteral("no text drawn")};
    box = box.adjusted(-2, -2, 2, 2) & with.rect();
    QHash<QRgb, int> ground;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            ++ground[with.pixel(x, y)];
    }
    const auto most = [](const QHash<QRgb, int> &counts) {
        QRgb found = 0;
        int best = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > best || (it.value() == best && it.key() < found)) {
                best = it.value();
                found = it.key();
            }
        }
        return found;
    };
    const QRgb groundColour = most(ground);
    QHash<QRgb, int> text;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = with.pixel(x, y);
            if (pixel != without.pixel(x, y) && pixel != groundColour)
                ++text[pixel];
        }
    }
    if (text.isEmpty())
        return {QColor(groundColour), QColor(groundColour), QString()};
    return {QColor(most(text)), QColor(groundColour), QString()};
}

// The picture of one probe in one place, with the text or without it.
QImage picture(const Place &place, const Probe &probe, const QString &text)
{
    // The pointer stays off every window, so nothing is hovered unasked.
    QCursor::setPos(QPoint(3000, 3000));
    std::unique_ptr<QWidget> window(place.dialogSheet ? new QDialog : new QWidget);
    if (place.dialogSheet)
        window->setStyleSheet(QLatin1String(place.dialogSheet));
    window->setGeometry(0, 0, 360, 260);
    QWidget *host = window.get();
    if (place.frameName) {
        auto *frame = new QFrame(window.get());
        frame->setObjectName(QLatin1String(place.frameName));
        if (place.frameSheet)
            frame->setStyleSheet(QLatin1String(place.frameSheet));
        frame->setGeometry(10, 10, 340, 240);
        host = frame;
    }
    QWidget *made = probe.make(host, text);
    made->setGeometry(20, 20, 240, 90);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return QImage();
    QWidget *shown = probe.show ? probe.show(made, text) : made;
    if (!shown)
        return QImage();
    QCoreApplication::processEvents();
    const QImage image = shown->isWindow()
                             ? shown->grab().toImage()
                             : window->grab(QRect(shown->mapTo(window.get(), QPoint(0, 0)), shown->size())).toImage();
    QToolTip::hideText();
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestStyleContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Glyphs drawn without smoothing have exactly the text's colour.
        QFont font = QApplication::font();
        font.setStyleStrategy(QFont::NoAntialias);
        QApplication::setFont(font);
    }

    void cleanup() { qApp->setStyleSheet(QString()); }

    void everyColouringRuleIsProbed_data()
    {
        QTest::addColumn<QString>("sheet");
        for (const Sheet &sheet : Sheets)
            QTest::newRow(sheet.name) << QString::fromLatin1(sheet.name);
    }
    void everyColouringRuleIsProbed()
    {
        QFETCH(QString, sheet);
        const QString text = sheetText(sheet.toLatin1().constData());
        QVERIFY(!text.isEmpty());
        QStringList known;
        for (const Probe &probe : probes())
            for (const Place &place : Places)
                known << QLatin1String(place.name) + QLatin1Char('/') + QLatin1String(probe.name);
        QStringList unprobed;
        QSet<QString> seen;
        for (const Rule &rule : rulesOf(text)) {
            if (!coloursText(rule))
                continue;
            for (const QString &selector : rule.selectors) {
                seen.insert(selector);
                if (!probesOfRules().contains(selector))
                    unprobed << selector;
            }
        }
        QVERIFY2(unprobed.isEmpty(), qPrintable(QStringLiteral("no probe shows ") + unprobed.join(QStringLiteral("; "))));
        for (auto it = probesOfRules().cbegin(); it != probesOfRules().cend(); ++it) {
            QVERIFY2(seen.contains(it.key()), qPrintable(QStringLiteral("no such rule: ") + it.key()));
            for (const QString &name : it.value())
                QVERIFY2(known.contains(name), qPrintable(QStringLiteral("no such probe: ") + name));
        }
    }

    void textsReadOnTheirGround_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("place");
        for (const Sheet &sheet : Sheets) {
            for (int i = 0; i < int(std::size(Places)); ++i)
                QTest::addRow("%s, %s", sheet.name, Places[i].name)
                    << QString::fromLatin1(sheet.name) << int(sheet.scheme) << i;
        }
    }
    void textsReadOnTheirGround()
    {
        QFETCH(QString, sheet);
        QFETCH(int, scheme);
        QFETCH(int, place);
        const Place &where = Places[place];
        const bool window = where.frameName == nullptr;
        applyStylePalette(char(scheme));
        const QString text = sheetText(sheet.toLatin1().constData());
        QVERIFY(!text.isEmpty());
        qApp->setStyleSheet(text);

        QStringList failures;
        QHash<QString, double> ratios;
        for (const Probe &probe : probes()) {
            if (!window && (probe.kind == Link || probe.kind == ToolTip))
                continue;
            const Drawn drawn = compare(picture(where, probe, QStringLiteral("MMMM")), picture(where, probe, QString()));
            const QString name = QLatin1String(probe.name);
            if (!drawn.error.isEmpty()) {
                failures << name + QStringLiteral(": ") + drawn.error;
                continue;
            }
            const double ratio = Contrast::ratio(drawn.text, drawn.ground);
            ratios.insert(name, ratio);
            const QString seen = QStringLiteral("%1: %2 on %3, %4 : 1")
                                     .arg(name, drawn.text.name(), drawn.ground.name())
                                     .arg(ratio, 0, 'f', 2);
            if (probe.kind == Disabled) {
                const double enabled = ratios.value(QLatin1String(probe.enabledTwin), 0);
                if (ratio <= 1.0 || ratio >= enabled)
                    failures << seen + QStringLiteral(" (disabled: must show, dimmer than enabled)");
            } else if (ratio < Contrast::Text) {
                failures << seen;
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n"))));
    }

    // The palette's link colours against the grounds the sheets give the
    // window, the fields and the buttons; a visited link is never drawn by
    // a label, so it is checked here only.
    void linkColoursReadOnEveryGround_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("scheme");
        for (const Sheet &sheet : Sheets)
            QTest::newRow(sheet.name) << QString::fromLatin1(sheet.name) << int(sheet.scheme);
    }
    void linkColoursReadOnEveryGround()
    {
        QFETCH(QString, sheet);
        QFETCH(int, scheme);
        const QList<Rule> rules = rulesOf(sheetText(sheet.toLatin1().constData()));
        const QList<QColor> grounds = {
            declared(rules, QStringLiteral("QWidget"), "background-color"),
            declared(rules, QStringLiteral("QLineEdit"), "background-color"),
            declared(rules, QStringLiteral("QPushButton"), "background-color"),
        };
        const QPalette palette = stylePalette(char(scheme), QPalette());
        for (const QColor &ground : grounds) {
            QVERIFY(ground.isValid());
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                for (QPalette::ColorRole role : {QPalette::Link, QPalette::LinkVisited}) {
                    const QColor link = palette.color(group, role);
                    QVERIFY2(Contrast::ratio(link, ground) >= Contrast::Text,
                             qPrintable(QStringLiteral("%1 on %2: %3 : 1")
                                            .arg(link.name(), ground.name())
                                            .arg(Contrast::ratio(link, ground), 0, 'f', 2)));
                }
            }
        }
    }
};

VELKOR_TEST_MAIN(TestStyleContrast)
#include "tst_stylecontrast.moc"
