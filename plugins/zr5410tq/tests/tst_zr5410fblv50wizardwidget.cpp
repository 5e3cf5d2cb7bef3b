/*
 * Checks a form built by uic by comparing it, object by object, with a table of expected values,
 * then exercises the signals wired up inside it. Helpers in the anonymous namespace turn a short
 * description of a page, dial, button group or the like into table rows, and each row becomes one
 * data-driven run of a single test slot. That slot finds the object by name, reads one property or
 * computed view of it through a common lookup function, and compares according to the type of the
 * expected value. The table slots share one form that is built before the first test and destroyed
 * after the last. Tests that count, drag or click build a form of their own, so they leave the
 * shared one as the set-up made it.
 */
#include "ui_ZR5410FblV50WizardWidget.h"

#include <TQWidgets/tqappbutton.h>
#include <TQWidgets/tqswashplate_v2.h>

#include <velkortest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDial>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <functional>
#include <memory>

// The form of "Basic heli setup" of the ZR5410TQ as its set-up builds it on
// a host widget, before any page logic touches it: objects, texts, sizes,
// groups and their "value"s, places and the start state, read against one
// table; then what the set-up does on its own (the host's name, the dial
// couplings).
namespace {

// Serves both as an expected style sheet in the table and as the filter in startState. Both uses
// compare the whole string, so a change of spacing or notation in the form has to be repeated
// here.
const QString White = QStringLiteral("background-color: rgb(255, 255, 255);");
// Path and query of a manual page, without scheme and host, in the shape the "@linkPaths" view
// produces. The page letter fills %1: Manual.arg('A') gives a path that contains "Setupmenu_A/en"
// and ends in "?setlang=en".
const QString Manual = QStringLiteral("/index.php/Manuals:ZR5410FblV5:Setupmenu_%1/en?setlang=en");
const QString ServoList = QStringLiteral("/index.php/The_TORQEN_servo_list/en?setlang=en");

// The links of a rich text, each once, in the order they appear.
struct Link
{
    QString href;
    QString text;
    bool styled; // drawn in #ffaa00, not underlined
};

// Lets QTextDocument parse the markup and walks its fragments, so the result depends on what would
// be shown and not on how the HTML is written. Only neighbouring links with the same target are
// merged; targets in the order X, Y, X give three entries.
QList<Link> linksOf(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    QList<Link> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Plain text is skipped without ending the current link. Two anchors with the same
            // target and ordinary words between them therefore still count as one link, with their
            // texts joined.
            if (!format.isAnchor())
                continue;
            // Both conditions are needed: a link in the right colour that is still underlined does
            // not count as styled.
            const bool styled = format.foreground().color() == QColor(0xff, 0xaa, 0x00)
                                && !format.fontUnderline();
            // A document splits a link into several fragments wherever its character format
            // changes, for instance at a bold word. The pieces are joined here, and the link stays
            // styled only if every piece is.
            if (!links.isEmpty() && links.last().href == format.anchorHref()) {
                links.last().text += fragment.text();
                links.last().styled = links.last().styled && styled;
            } else {
                links << Link{format.anchorHref(), fragment.text(), styled};
            }
        }
    }
    return links;
}

// The index of the stack page that holds widget, or -1.
int pageOf(const QStackedWidget *stack, const QWidget *widget)
{
    // A null stack ends the loop at once, so the answer is -1. The page itself is compared
    // separately because isAncestorOf() is false for a widget and itself.
    for (int i = 0; stack && i < stack->count(); ++i) {
        if (stack->widget(i) == widget || stack->widget(i)->isAncestorOf(widget))
            return i;
    }
    return -1;
}

// The layout that may manage the widget, taken from its parent; null for a widget without parent
// or whose parent has no layout. The position views below build on it.
QLayout *parentLayout(const QWidget *widget)
{
    return widget->parentWidget() ? widget->parentWidget()->layout() : nullptr;
}

// What the table reads of an object: a property by its name, or one of
// these views (names starting with "@").
QVariant probe(QWidget *host, QObject *object, const QString &what)
{
    // The casts are made once, and a cast that does not fit gives null. Each view below tests the
    // cast it needs, so a view asked of the wrong kind of object drops through to the property
    // lookup at the end, which yields an invalid value for an unknown name.
    auto *widget = qobject_cast<QWidget *>(object);
    auto *layout = qobject_cast<QLayout *>(object);
    auto *label = qobject_cast<QLabel *>(object);
    auto *button = qobject_cast<QAbstractButton *>(object);
    auto *group = qobject_cast<QButtonGroup *>(object);
    auto *frame = qobject_cast<QFrame *>(object);
    auto *slider = qobject_cast<QSlider *>(object);
    if (what == QLatin1String("@class"))
        return QString::fromLatin1(object->metaObject()->className());
    // Button groups are no widgets and sit in no layout, so the parent object is what ties them to
    // the form.
    if (what == QLatin1String("@parent"))
        return object->parent() ? object->parent()->objectName() : QString();
    // Gives the names of all ancestors, nearest first, and form() accepts a match anywhere in the
    // list. A row can thus name an outer frame without fixing the containers in between.
    if (widget && what == QLatin1String("@in")) {
        QStringList ancestors;
        for (QWidget *p = widget->parentWidget(); p; p = p->parentWidget())
            ancestors << p->objectName();
        return ancestors;
    }
    // Index in the outer stack. A widget inside the inner stack of page G has both positions:
    // rb_setupG_140deg is on page 5 here and on page 0 for "@innerPage".
    if (widget && what == QLatin1String("@page"))
        return pageOf(host->findChild<QStackedWidget *>(QStringLiteral("stackedWidget")), widget);
    if (widget && what == QLatin1String("@innerPage"))
        return pageOf(host->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_50")), widget);
    // The place among the layout's direct items. It is -1 when the parent has no layout or the
    // layout does not hold the widget itself.
    if (widget && what == QLatin1String("@layoutIndex"))
        return parentLayout(widget) ? parentLayout(widget)->indexOf(widget) : -1;
    if (widget && (what == QLatin1String("@gridRow") || what == QLatin1String("@gridColumn"))) {
        auto *grid = qobject_cast<QGridLayout *>(parentLayout(widget));
        // A text is returned on purpose: it does not convert to a number, so form() fails the row
        // and prints this text, where a made-up number might equal the expected cell.
        if (!grid)
            return QStringLiteral("not in a grid");
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
        return what == QLatin1String("@gridRow") ? row : column;
    }
    if (widget && what == QLatin1String("@layout"))
        return widget->layout() ? widget->layout()->objectName() : QString();
    // Read through the meta-object because the layouts of most frames are not addressed by name in
    // the table.
    if (widget && what == QLatin1String("@layoutClass"))
        return widget->layout() ? QString::fromLatin1(widget->layout()->metaObject()->className())
                                : QString();
    if (widget && what == QLatin1String("@spacing"))
        return widget->layout() ? widget->layout()->spacing() : -1;
    // All four sides are packed into one string, in the order left, top, right, bottom, so one row
    // covers them. Without a layout the result is "-1 -1 -1 -1", which no row expects.
    if (widget && what == QLatin1String("@margins")) {
        const QMargins m = widget->layout() ? widget->layout()->contentsMargins() : QMargins(-1, -1, -1, -1);
        return QStringLiteral("%1 %2 %3 %4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
    }
    if (widget && what == QLatin1String("@topMargin"))
        return widget->layout() ? widget->layout()->contentsMargins().top() : -1;
    if (layout && what == QLatin1String("@spacing"))
        return layout->spacing();
    if (widget && what == QLatin1String("@bold"))
        return widget->font().bold();
    // Finer than "@bold", which in Qt 5 is already true for any weight above medium. A demi-bold
    // font passes "@bold" but not the expected weight of 75.
    if (widget && what == QLatin1String("@weight"))
        return widget->font().weight();
    if (widget && what == QLatin1String("@pointSize"))
        return widget->font().pointSize();
    // cursor() also answers with a cursor inherited from a parent or the default arrow. The
    // attribute tells whether this widget was given one itself; -1 stands for "none set" and is
    // what group() expects when hand is false.
    if (widget && what == QLatin1String("@cursor"))
        return widget->testAttribute(Qt::WA_SetCursor) ? int(widget->cursor().shape()) : -1;
    if (widget && what == QLatin1String("@hpolicy"))
        return int(widget->sizePolicy().horizontalPolicy());
    if (widget && what == QLatin1String("@vpolicy"))
        return int(widget->sizePolicy().verticalPolicy());
    if (widget && what == QLatin1String("@rtl"))
        return widget->layoutDirection() == Qt::RightToLeft;
    if (label && what == QLatin1String("@align"))
        return int(label->alignment());
    // Masks out the vertical flags, for labels where just the horizontal placement matters;
    // "@align" compares the full set of flags.
    if (label && what == QLatin1String("@halign"))
        return int(label->alignment() & Qt::AlignHorizontal_Mask);
    if (label && what == QLatin1String("@interaction"))
        return int(label->textInteractionFlags());
    if (label && what == QLatin1String("@textFormat"))
        return int(label->textFormat());
    // The table can't hold the picture, so the view only tells whether there is one: "shown", or
    // an empty string for a null pixmap.
    if (label && what == QLatin1String("@pixmap")) {
        const QPixmap shown = label->pixmap(Qt::ReturnByValue);
        return shown.isNull() ? QString() : QStringLiteral("shown");
    }
    // Strips the markup, so that an expected phrase is found even if tags run through the middle
    // of it.
    if (label && what == QLatin1String("@plain")) {
        QTextDocument document;
        document.setHtml(label->text());
        return document.toPlainText();
    }
    // The last paragraph that has visible text. Blank paragraphs at the end are skipped; if all
    // are blank the loop steps off the front to an invalid block, whose text is empty.
    if (label && what == QLatin1String("@closing")) {
        QTextDocument document;
        document.setHtml(label->text());
        QTextBlock last = document.lastBlock();
        while (last.isValid() && last.text().trimmed().isEmpty())
            last = last.previous();
        return last.text();
    }
    // Leaves out scheme, host and fragment, so the rows stay independent of the server. The list
    // keeps the order of the links, and the comparison covers order and number as well as the
    // paths.
    if (label && what == QLatin1String("@linkPaths")) {
        QStringList paths;
        for (const Link &link : linksOf(label->text())) {
            const QUrl url(link.href);
            paths << url.path() + QLatin1Char('?') + url.query();
        }
        return paths;
    }
    if (label && what == QLatin1String("@linkTexts")) {
        QStringList texts;
        for (const Link &link : linksOf(label->text()))
            texts << link.text;
        return texts;
    }
    if (label && what == QLatin1String("@linksStyled")) {
        const QList<Link> links = linksOf(label->text());
        // Starts as false for a text without links, so a help text that has lost its links can't
        // pass as styled.
        bool styled = !links.isEmpty();
        for (const Link &link : links)
            styled = styled && link.styled;
        return styled;
    }
    if (button && what == QLatin1String("@group"))
        return button->group() ? button->group()->objectName() : QString();
    // Tells a button without a "value" from one whose value is 0. The difference counts:
    // rb_setupG_noMix and rb_eCCPMOff both carry a real 0.
    if (button && what == QLatin1String("@hasValue"))
        return button->property("value").isValid();
    // QButtonGroup lists its buttons in the order they were added, so rows on this view fix that
    // order too, and not just the membership.
    if (group && what == QLatin1String("@buttons")) {
        QStringList names;
        for (QAbstractButton *b : group->buttons())
            names << b->objectName();
        return names;
    }
    if (group && what == QLatin1String("@checked"))
        return group->checkedButton() ? group->checkedButton()->objectName() : QString();
    if (frame && what == QLatin1String("@frameShape"))
        return int(frame->frameShape());
    if (frame && what == QLatin1String("@frameShadow"))
        return int(frame->frameShadow());
    if (slider && what == QLatin1String("@tickPosition"))
        return int(slider->tickPosition());
    if (slider && what == QLatin1String("@orientation"))
        return int(slider->orientation());
    // Everything else is looked up by its plain name. This reaches declared properties such as
    // "minimumSize" and dynamic ones alike; "menu_point" must be dynamic, since the pages are
    // plain QWidgets.
    return object->property(qPrintable(what));
}

using Row = std::function<void(const char *, const char *, const QVariant &)>;

// Rows shared by several objects of a kind.
struct Rows
{
    // Adds one row: object name, property or view, expected value. It has to be set before any
    // helper below is called, because calling an empty std::function throws.
    Row row;

    void page(int index, const char *page, const char *letter, const char *header,
              const char *topic, const char *topicText, const char *help,
              const QStringList &paths)
    {
        // The index ties the page to its place in the stack. A page inserted in the middle shifts
        // all later indices, here and in the rows that pass a page number.
        row(page, "@page", index);
        row(page, "@class", "QWidget");
        row(page, "menu_point", letter);
        row(page, "@layoutClass", "QGridLayout");
        row(header, "@page", index);
        // The pattern shared by the twelve pages: a grid with the header frame in its first cell,
        // and in that frame the topic above the help text.
        row(header, "@gridRow", 0);
        row(header, "@gridColumn", 0);
        row(header, "@layoutClass", "QVBoxLayout");
        row(header, "@frameShape", int(QFrame::NoFrame));
        row(topic, "@in", header);
        row(topic, "@layoutIndex", 0);
        row(topic, "text", topicText);
        row(topic, "@bold", true);
        row(topic, "@weight", 75);
        row(topic, "wordWrap", true);
        row(help, "@in", header);
        row(help, "@layoutIndex", 1);
        row(help, "@textFormat", int(Qt::RichText));
        row(help, "@pointSize", 8);
        row(help, "wordWrap", true);
        row(help, "openExternalLinks", true);
        // Text browser interaction covers selecting by mouse and following links by mouse or
        // keyboard. Selecting by keyboard is an extra flag, and the comparison is exact, so losing
        // any of the four flags fails.
        row(help, "@interaction",
            int(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard));
        // The complete list of links in order of appearance; an additional link in the help text
        // fails as much as a missing one.
        row(help, "@linkPaths", paths);
        row(help, "@linksStyled", true);
        row(help, "@closing", "For further information refer to the Online manual.");
    }

    // Rows for a numeric button. The width of 180 fits most of them; pages B to D pass 245. The
    // height is 40 throughout.
    void valueButton(const char *name, int page, const char *in, int width = 180)
    {
        row(name, "@class", "TQAppButton");
        row(name, "@page", page);
        row(name, "@in", in);
        row(name, "minimumSize", QSize(width, 40));
    }

    // Range, start value and notch spacing differ from dial to dial, while the rest is common to
    // all five.
    void dial(const char *name, int page, const char *in, int min, int max, int value, double notch)
    {
        row(name, "@class", "QDial");
        row(name, "@page", page);
        row(name, "@in", in);
        row(name, "minimum", min);
        row(name, "maximum", max);
        row(name, "value", value);
        row(name, "notchTarget", notch);
        // With tracking on, a dial's value changes during the drag and not just at release.
        // dialCoupling reads the value in that state.
        row(name, "tracking", true);
        row(name, "invertedAppearance", false);
        row(name, "invertedControls", false);
        row(name, "wrapping", false);
        row(name, "notchesVisible", true);
        row(name, "minimumHeight", 75);
        row(name, "maximumHeight", 100);
    }

    // A symmetric range around a centred start value. The tick interval is half the range, so the
    // ticks fall at -1600, 0 and 1600.
    void slider(const char *name, int page, const char *in, Qt::Orientation orientation)
    {
        row(name, "@class", "QSlider");
        row(name, "@page", page);
        row(name, "@in", in);
        row(name, "minimum", -1600);
        row(name, "maximum", 1600);
        row(name, "value", 0);
        row(name, "@tickPosition", int(QSlider::TicksBothSides));
        row(name, "tickInterval", 1600);
        row(name, "@orientation", int(orientation));
    }

    // A white frame with a centred text in it. The style sheet is expected on the frame; a new
    // indicator also has to join the list of white frames in startState.
    void indicator(const char *frame, const char *label, int page, const char *text)
    {
        row(frame, "@class", "QFrame");
        row(frame, "@page", page);
        row(frame, "styleSheet", White);
        row(label, "@in", frame);
        row(label, "text", text);
        row(label, "@align", int(Qt::AlignCenter));
    }

    // Bold heading of a frame. Only containment is checked here; callers add a grid cell where it
    // matters.
    void caption(const char *name, const char *in, const char *text)
    {
        row(name, "@in", in);
        row(name, "text", text);
        row(name, "@bold", true);
        row(name, "@weight", 75);
    }

    // The label to the left of a value button, set right-aligned with an indent of 10 so that it
    // ends close to the button.
    void rowLabel(const char *name, const char *in, const char *text)
    {
        row(name, "@in", in);
        row(name, "text", text);
        row(name, "@align", int(Qt::AlignRight | Qt::AlignVCenter));
        row(name, "indent", 10);
    }

    // A horizontal separator between two content frames. Those frames stand in column 1, and so
    // must the line.
    void line(const char *name, int page, int gridRow)
    {
        row(name, "@page", page);
        row(name, "@gridRow", gridRow);
        row(name, "@gridColumn", 1);
        row(name, "@frameShape", int(QFrame::HLine));
        row(name, "@frameShadow", int(QFrame::Sunken));
    }

    // One radio button of a group, as the table expects it. The strings are literals, so the plain
    // pointers stay valid.
    struct Member
    {
        const char *name;
        const char *text;
        QVariant value; // invalid: the button has none
    };

    // The buttons in the order they join the group.
    void group(const char *name, const QList<Member> &members, const char *checked, bool hand)
    {
        // Builds the expected name list from the members, so the order in which a caller writes
        // them is itself part of the check.
        QStringList names;
        for (const Member &m : members)
            names << QString::fromLatin1(m.name);
        row(name, "@class", "QButtonGroup");
        // The groups hang directly on the host. They have no place in a layout, so this parent is
        // also what lets form() find them and what deletes them with the form.
        row(name, "@parent", "ZR5410FblV50WizardWidget");
        row(name, "exclusive", true);
        row(name, "@buttons", names);
        row(name, "@checked", checked);
        for (const Member &m : members) {
            row(m.name, "@class", "QRadioButton");
            row(m.name, "text", m.text);
            // An invalid variant can't serve as an expected value here, as it stands for "has
            // none". It is turned into a row that requires the property to be absent.
            if (m.value.isValid())
                row(m.name, "value", m.value);
            else
                row(m.name, "@hasValue", false);
            row(m.name, "@cursor", hand ? int(Qt::PointingHandCursor) : -1);
        }
    }
};

} // namespace

// Runs the table against one shared form and the behaviour checks against fresh ones. A test that
// changes a widget must build its own host, otherwise later table rows would read the changed
// state.
class TestZR5410FblV50WizardWidget : public QObject
{
    Q_OBJECT

    // The table reads one form; nothing in it changes the form.
    std::unique_ptr<QWidget> m_host;
    // Holds plain pointers into the form. m_host owns the objects, so these pointers must not be
    // used once the host is reset.
    Ui::ZR5410FblV50WizardWidget m_ui;

private slots:
    // QtTest calls this once before the other slots. The form is built a single time because the
    // table has hundreds of rows and each one only reads.
    void initTestCase()
    {
        m_host = std::make_unique<QWidget>();
        m_ui.setupUi(m_host.get());
    }
    // Destroys the widgets at a fixed point, while the application object still exists, instead of
    // leaving it to the lifetime of the test object.
    void cleanupTestCase() { m_host.reset(); }

    // The form as its set-up leaves it, one row per thing the form gives.
    void form_data()
    {
        // Names and types must agree with the QFETCH lines in form(). A QVariant column lets one
        // table hold numbers, texts, sizes, colours and lists; the type stored in it decides how
        // form() compares.
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        Rows r;
        // The tag joins object and property, for example "setupA @page", so a failure names its
        // row. Object and property names are read as Latin-1, while a literal given as expected
        // value becomes a variant through UTF-8. That is why "1520 µs" may stand in an expected
        // text but not in a name.
        r.row = [](const char *object, const char *property, const QVariant &expected) {
            QTest::addRow("%s %s", object, property)
                << QString::fromLatin1(object) << QString::fromLatin1(property) << expected;
        };
        // The same function under a short name, so single rows and the helpers of r fill one
        // table.
        const auto &row = r.row;

        // The host and its stack.
        row("ZR5410FblV50WizardWidget", "windowTitle", "Setup Point  ");
        // The shared host is never shown, so this is still the size given by the set-up, untouched
        // by a layout pass on screen.
        row("ZR5410FblV50WizardWidget", "size", QSize(331, 627));
        row("ZR5410FblV50WizardWidget", "@hpolicy", int(QSizePolicy::Preferred));
        row("ZR5410FblV50WizardWidget", "@vpolicy", int(QSizePolicy::Preferred));
        row("ZR5410FblV50WizardWidget", "@layout", "verticalLayout");
        row("ZR5410FblV50WizardWidget", "@spacing", 0);
        row("ZR5410FblV50WizardWidget", "@margins", "0 0 0 0");
        row("verticalLayout", "@class", "QVBoxLayout");
        row("stackedWidget", "@class", "QStackedWidget");
        row("stackedWidget", "@layoutIndex", 0);
        row("stackedWidget", "minimumHeight", 543);
        row("stackedWidget", "@frameShape", int(QFrame::NoFrame));
        // Must match the page rows below, which run from index 0 to 11.
        row("stackedWidget", "count", 12);
        row("stackedWidget", "currentIndex", 0);

        // Pages, headers, help texts and their links.
        r.page(0, "setupA", "A", "frame_4", "lbl_setupA_topic", "Device orientation", "label_5",
               {Manual.arg('A')});
        // Pages B and D link to the servo list first and to the manual second; the other pages
        // have the manual link alone.
        r.page(1, "setupB", "B", "frame_3", "lbl_setupB_topic", "Swashplate servo update rate",
               "label_2", {ServoList, Manual.arg('B')});
        r.page(2, "setupC", "C", "frame_5", "lbl_setupC_topic", "Rudder servo center pulse width",
               "label_7", {Manual.arg('C')});
        r.page(3, "setupD", "D", "frame_13", "lbl_setupD_topic", "Rudder servo update rate",
               "label_10", {ServoList, Manual.arg('D')});
        // One page serves two menu letters. Its "menu_point" names both, while its manual link
        // leads to the page for E.
        r.page(4, "setupEF", "E & F", "frame_17", "lbl_setupEF_topic",
               "Rudder servo and gyro adjustment", "label_13", {Manual.arg('E')});
        r.page(5, "setupG", "G", "frame_26", "lbl_setupG_topic", "Swashplate type and mixing",
               "label_23", {Manual.arg('G')});
        r.page(6, "setupH", "H", "frame_20", "lbl_setupH_topic", "Swashplate servo center position",
               "label_19", {Manual.arg('H')});
        r.page(7, "setupI", "I", "frame_31", "lbl_setupI_topic", "Swashplate servo directions",
               "label_29", {Manual.arg('I')});
        r.page(8, "setupJ", "J", "frame_35", "lbl_setupJ_topic",
               "Swashplate servo throw (cyclic pitch ratio)", "label_35", {Manual.arg('J')});
        r.page(9, "setupK", "K", "frame_38", "lbl_setupK_topic", "Collective pitch adjustment",
               "label_37", {Manual.arg('K')});
        r.page(10, "setupL", "L", "frame_43", "lbl_setupL_topic", "Cyclic limit adjustment",
               "label_43", {Manual.arg('L')});
        r.page(11, "setupM", "M", "frame_44", "lbl_setupM_topic", "Cyclic control directions",
               "label_45", {Manual.arg('M')});
        row("label_2", "@linkTexts", QStringList{"TORQEN servo list", "Online manual"});
        row("label_10", "@linkTexts", QStringList{"TORQEN servo list", "Online manual"});
        row("label_5", "@linkTexts", QStringList{"Online manual"});
        // The fourth swashplate servo is on AUX3.
        QTest::addRow("label_23 names AUX3")
            << QStringLiteral("label_23") << QStringLiteral("~@plain") << QVariant("AUX3 elevator (2)");

        // Page A.
        row("frame_2", "@page", 0);
        row("frame_2", "@gridColumn", 1);
        row("lbl_setupA_deviceOrientation_pic", "@in", "frame_2");
        // Equal minimum and maximum fix the picture area at 258 by 90. Together with
        // scaledContents off, the pixmap keeps its own size and is centred in that area.
        row("lbl_setupA_deviceOrientation_pic", "minimumSize", QSize(258, 90));
        row("lbl_setupA_deviceOrientation_pic", "maximumSize", QSize(258, 90));
        row("lbl_setupA_deviceOrientation_pic", "styleSheet", White);
        row("lbl_setupA_deviceOrientation_pic", "@align", int(Qt::AlignCenter));
        row("lbl_setupA_deviceOrientation_pic", "scaledContents", false);
        row("lbl_setupA_deviceOrientation_pic", "@pixmap", "shown");
        row("lbl_setupA_deviceOrientation_pic", "text", "");
        row("frame_9", "@in", "frame_2");
        row("frame_9", "@layoutClass", "QHBoxLayout");
        row("frame_9", "@spacing", 0);
        row("frame_9", "@topMargin", 10);
        // The layout indices 0, 1 and 2 put the minus key, the text and the plus key in this
        // order, all three in one horizontal row.
        row("pb_setupA_minus", "@in", "frame_9");
        row("pb_setupA_minus", "@layoutIndex", 0);
        row("pb_setupA_minus", "minimumSize", QSize(50, 40));
        row("pb_setupA_minus", "maximumSize", QSize(50, 40));
        row("pb_setupA_minus", "text", "-");
        row("lbl_setupA_deviceOrientation_text", "@in", "frame_9");
        row("lbl_setupA_deviceOrientation_text", "@layoutIndex", 1);
        row("lbl_setupA_deviceOrientation_text", "minimumWidth", 100);
        row("lbl_setupA_deviceOrientation_text", "@align", int(Qt::AlignCenter));
        row("lbl_setupA_deviceOrientation_text", "margin", 5);
        row("lbl_setupA_deviceOrientation_text", "text", "Orientation");
        row("pb_setupA_plus", "@in", "frame_9");
        row("pb_setupA_plus", "@layoutIndex", 2);
        row("pb_setupA_plus", "minimumSize", QSize(50, 40));
        row("pb_setupA_plus", "maximumSize", QSize(50, 40));
        row("pb_setupA_plus", "text", "+");

        // Pages B to D: value button, dial, default label, presets.
        const struct
        {
            // The three pages have the same column of four items: value button, dial, default
            // label and presets, at layout indices 0 to 3. Only names and numbers vary, so they
            // come from this list.
            int page;
            const char *column, *button, *dial, *label, *labelText, *presets;
            // Range and start value of the dial as the form gives them. Nothing has been loaded
            // yet: on page C the dial stands at its minimum of 760 while the checked preset is
            // 1520.
            int min, max, value;
            double notch;
            int presetTop;
        } rates[] = {
            {1, "frame_6", "ab_setupB", "dial_setupB_value", "lbl_setupzr5410OverviewB_default",
             "Default: 50 Hz", "frm_setupzr5410OverviewB_presets", 50, 333, 50, 28.0, 20},
            {2, "frame_10", "ab_setupC", "dial_setupC_value", "lbl_setupzr5410OverviewC_default",
             "Default: 1520 µs", "frm_setupzr5410OverviewC_presets", 760, 1600, 760, 84.0, 20},
            {3, "frame_14", "ab_setupD", "dial_setupD_value", "lbl_setupzr5410OverviewD_default",
             "Default: 50 Hz", "frm_setupzr5410OverviewD_presets", 50, 333, 50, 28.0, 10},
        };
        for (const auto &s : rates) {
            row(s.column, "@page", s.page);
            row(s.column, "@gridColumn", 1);
            r.valueButton(s.button, s.page, s.column, 245);
            row(s.button, "@layoutIndex", 0);
            r.dial(s.dial, s.page, s.column, s.min, s.max, s.value, s.notch);
            row(s.dial, "@layoutIndex", 1);
            row(s.label, "@in", s.column);
            row(s.label, "@layoutIndex", 2);
            row(s.label, "text", s.labelText);
            row(s.label, "@pointSize", 7);
            row(s.label, "indent", 10);
            row(s.presets, "@in", s.column);
            row(s.presets, "@layoutIndex", 3);
            row(s.presets, "@layoutClass", "QVBoxLayout");
            row(s.presets, "@spacing", 15);
            row(s.presets, "@topMargin", s.presetTop);
        }
        // These buttons are named rb_setupA_ but belong to page B. Two of the rows after the group
        // confirm the place, with page index 1 and the presets frame of B.
        r.group("btnGrpSetupzr5410OverviewB",
                {{"rb_setupA_50Hz", "50 Hz (old analog servo)", 50},
                 {"rb_setupA_65Hz", "65 Hz (analog servo)", 65},
                 {"rb_setupA_120Hz", "120 Hz (digital servo)", 120},
                 {"rb_setupA_165Hz", "165 Hz (high quality servo)", 165},
                 {"rb_setupA_200Hz", "200 Hz (high speed servo)", 200},
                 {"rb_setupA_333Hz", "333 Hz (top end servo)", 333}},
                "rb_setupA_50Hz", false);
        row("rb_setupA_50Hz", "@page", 1);
        row("rb_setupA_333Hz", "@in", "frm_setupzr5410OverviewB_presets");
        // All three values lie inside the dial's range of 760 to 1600. The order is the order of
        // joining the group, not of size.
        r.group("btnGrpSetupzr5410OverviewC",
                {{"rb_setupC_1520us", "1520 µs (Normal servo)", 1520},
                 {"rb_setupC_760us", "760 µs (special gyro servo)", 760},
                 {"rb_setupC_960us", "960 µs (Logictec gyro servo)", 960}},
                "rb_setupC_1520us", false);
        row("rb_setupC_960us", "@in", "frm_setupzr5410OverviewC_presets");
        // The last preset, 560, lies beyond the dial's maximum of 333; it is also the one that
        // starts disabled.
        r.group("btnGrpSetupzr5410OverviewD",
                {{"rb_setupD_50Hz", "50 Hz (analog servo)", 50},
                 {"rb_setupD_120Hz", "120Hz (low quality digital servo)", 120},
                 {"rb_setupD_165Hz", "165 Hz (slow digital servo)", 165},
                 {"rb_setupD_200Hz", "200 Hz (high quality servo)", 200},
                 {"rb_setupD_333Hz", "333 Hz (high speed gyro servo)", 333},
                 {"rb_setupD_560Hz", "560 Hz (760µs pulse servo only)", 560}},
                "rb_setupD_50Hz", false);
        row("rb_setupD_560Hz", "@in", "frm_setupzr5410OverviewD_presets");
        row("rb_setupD_560Hz", "enabled", false);
        // A neighbour in the same frame is checked as well, so a disabled frame could not account
        // for the previous row.
        row("rb_setupD_333Hz", "enabled", true);

        // Page E & F.
        const struct
        {
            // The frames take rows 1, 3, 5 and 6 of the page's grid; rows 2 and 4 are left for the
            // two separator lines checked below.
            const char *frame;
            int gridRow;
        } efRows[] = {{"frame", 1}, {"frame_12", 3}, {"frame_56", 5}, {"frame_16", 6}};
        for (const auto &f : efRows) {
            row(f.frame, "@page", 4);
            row(f.frame, "@gridRow", f.gridRow);
            row(f.frame, "@gridColumn", 1);
        }
        r.line("line_3", 4, 2);
        r.line("line_4", 4, 4);
        r.indicator("frm_setupEF_left", "lbl_moveRudderToLeft", 4, "left");
        r.indicator("frm_setupEF_right", "lbl_moveRudderToRight", 4, "right");
        row("frm_setupEF_left", "minimumSize", QSize(120, 30));
        row("frm_setupEF_right", "minimumSize", QSize(120, 30));
        // The grid cells here belong to the inner grid of the frame, not to that of the page: left
        // indicator in column 0, right one in column 2.
        row("frm_setupEF_left", "@in", "frame");
        row("frm_setupEF_left", "@gridColumn", 0);
        row("frm_setupEF_right", "@gridColumn", 2);
        r.slider("sldr_rudder", 4, "frame", Qt::Horizontal);
        row("sldr_rudder", "@gridRow", 1);
        r.caption("label_15", "frame_12", "Rudder direction");
        // The inverted button joins the group first, yet the normal one stands on the left. Order
        // in the group and place on screen are independent, so both are checked.
        r.group("btnGrpSetupzr5410OverviewEF",
                {{"rbSetupTailSensorRev", "inverted", -1}, {"rbSetupTailSensorNor", "normal", 1}},
                "rbSetupTailSensorNor", true);
        row("rbSetupTailSensorNor", "@in", "frame_12");
        row("rbSetupTailSensorNor", "@gridColumn", 0);
        row("rbSetupTailSensorRev", "@gridColumn", 1);
        row("frame_56", "minimumHeight", 79);
        r.caption("label_16", "frame_56", "Servo throw");
        // Each label shares a grid row with its button, row 1 for left and row 2 for right.
        // Checking both sides catches a label that ends up beside the wrong button.
        r.rowLabel("label", "frame_56", "left");
        r.rowLabel("label_3", "frame_56", "right");
        r.valueButton("ab_setupEF_servo_left", 4, "frame_56");
        r.valueButton("ab_setupEF_servo_right", 4, "frame_56");
        row("label", "@gridRow", 1);
        row("ab_setupEF_servo_left", "@gridRow", 1);
        row("label_3", "@gridRow", 2);
        row("ab_setupEF_servo_right", "@gridRow", 2);
        r.caption("label_33", "frame_16", "Center position");
        r.valueButton("ab_setupEF_servo_center", 4, "frame_16");

        // Page G: the check box in the header, the inner stack below.
        row("cb_advancedSwashSetup", "@class", "QCheckBox");
        row("cb_advancedSwashSetup", "@in", "frame_26");
        row("cb_advancedSwashSetup", "text", "Advanced view");
        row("cb_advancedSwashSetup", "checked", false);
        row("stackedWidget_50", "@page", 5);
        row("stackedWidget_50", "@gridColumn", 1);
        row("stackedWidget_50", "@frameShape", int(QFrame::NoFrame));
        row("stackedWidget_50", "count", 2);
        row("stackedWidget_50", "currentIndex", 0);
        // Page 0 of the inner stack shows the swashplate and the presets, page 1 the settings for
        // each servo.
        row("stackedWidget_50Page1", "@innerPage", 0);
        row("page", "@innerPage", 1);
        row("tQSwashplat_setupG", "@class", "TQSwashplateV2");
        row("tQSwashplat_setupG", "@innerPage", 0);
        row("tQSwashplat_setupG", "minimumSize", QSize(160, 160));
        row("tQSwashplat_setupG", "maximumSize", QSize(160, 160));
        row("tQSwashplat_setupG", "minimum", -360);
        row("tQSwashplat_setupG", "maximum", 360);
        row("tQSwashplat_setupG", "useGlobalRotation", true);
        // The three angles lie 120 degrees apart, in line with the preset that starts checked,
        // rb_setupG_120deg.
        row("tQSwashplat_setupG", "angle1", 0);
        row("tQSwashplat_setupG", "angle2", 120);
        row("tQSwashplat_setupG", "angle3", 240);
        // Outputs 1 and 4 share one colour and 2 and 3 the other. These colours are QColor
        // variants with alpha, so the opacity is compared too.
        row("tQSwashplat_setupG", "color1", QColor(255, 170, 0, 255));
        row("tQSwashplat_setupG", "color2", QColor(0, 170, 255, 255));
        row("tQSwashplat_setupG", "color3", QColor(0, 170, 255, 255));
        row("tQSwashplat_setupG", "color4", QColor(255, 170, 0, 255));
        row("tQSwashplat_setupG", "desc1", "CH1");
        row("tQSwashplat_setupG", "desc2", "CH2");
        row("tQSwashplat_setupG", "desc3", "CH3");
        row("tQSwashplat_setupG", "desc4", "AUX3");
        // The values are codes rather than angles: "120 deg" carries 2 and "90 deg" carries 1. The
        // 0 of "no Mixing" is a real value and is tested as such, not as a missing one.
        r.group("btnGrpSetupzr5410OverviewG",
                {{"rb_setupG_120deg", "120 deg (mostly used)", 2},
                 {"rb_setupG_140deg", "135/140 deg", 4},
                 {"rb_setupG_90deg", "90 deg (3 or 4 servos)", 1},
                 {"rb_setupG_noMix", "no Mixing (mCCPM)", 0}},
                "rb_setupG_120deg", false);
        // One column, top to bottom.
        row("tQSwashplat_setupG", "@gridRow", 0);
        // On screen the presets run noMix, 90, 120, 140, unlike the order in which they joined the
        // group.
        row("rb_setupG_noMix", "@gridRow", 1);
        row("rb_setupG_90deg", "@gridRow", 2);
        row("rb_setupG_120deg", "@gridRow", 3);
        row("rb_setupG_140deg", "@gridRow", 4);
        row("frame_28", "@gridRow", 5);
        row("rb_setupG_140deg", "@innerPage", 0);
        row("frame_28", "@innerPage", 0);
        r.caption("label_28", "frame_28", "Virtual phasing");
        row("label_28", "@halign", int(Qt::AlignLeft));
        row("label_28", "margin", 5);
        row("label_28", "@hpolicy", int(QSizePolicy::Expanding));
        r.valueButton("ab_setupG", 5, "frame_28");
        row("frame_54", "@innerPage", 1);
        // The mixing switch comes first in the inner page's layout, at index 0; the four servo
        // frames follow at 1 to 4.
        row("frame_54", "@layoutIndex", 0);
        r.caption("lbl_setupI_ch1_2", "frame_54", "Swash mixing (eCCPM)");
        row("frame_7", "@in", "frame_54");
        r.group("btnGrpMixingType", {{"rb_eCCPMOn", "On", 1}, {"rb_eCCPMOff", "Off", 0}},
                "rb_eCCPMOn", true);
        row("rb_eCCPMOn", "@in", "frame_7");
        row("rb_eCCPMOn", "@layoutIndex", 0);
        // Right-to-left layout puts a radio button's circle to the right of its text. It is set on
        // the buttons, and their order in the frame is checked separately by layout index.
        row("rb_eCCPMOn", "@rtl", true);
        row("rb_eCCPMOff", "@in", "frame_7");
        row("rb_eCCPMOff", "@layoutIndex", 1);
        row("rb_eCCPMOff", "@rtl", true);
        const struct
        {
            // The fourth servo is AUX3 in what the user reads, but its objects keep names with
            // servoCH7. The names are what findChild needs, so the difference is intended in this
            // list.
            const char *frame, *caption, *captionText, *angleLabel, *angle, *ratioLabel, *ratio;
            int index;
        } servos[] = {
            {"frame_58", "label_18", "Servo CH1", "label_8", "ab_setupG_servoCH1_angle", "label_9",
             "ab_setupG_servoCH1_ratio", 1},
            {"frame_57", "label_17", "Servo CH2", "label_4", "ab_setupG_servoCH2_angle", "label_6",
             "ab_setupG_servoCH2_ratio", 2},
            {"frame_60", "label_25", "Servo CH3", "label_14", "ab_setupG_servoCH3_angle", "label_27",
             "ab_setupG_servoCH3_ratio", 3},
            {"frame_59", "label_21", "Servo AUX3", "label_11", "ab_setupG_servoCH7_angle", "label_12",
             "ab_setupG_servoCH7_ratio", 4},
        };
        // The value buttons pass 5, the page in the outer stack, while the frames are checked
        // against the inner page 1. Both hold at once for everything in the advanced view.
        for (const auto &s : servos) {
            row(s.frame, "@innerPage", 1);
            row(s.frame, "@layoutIndex", s.index);
            row(s.frame, "minimumHeight", 79);
            r.caption(s.caption, s.frame, s.captionText);
            r.rowLabel(s.angleLabel, s.frame, "Angle");
            r.rowLabel(s.ratioLabel, s.frame, "Ratio");
            r.valueButton(s.angle, 5, s.frame);
            r.valueButton(s.ratio, 5, s.frame);
            row(s.angleLabel, "@gridRow", 1);
            row(s.angle, "@gridRow", 1);
            row(s.ratioLabel, "@gridRow", 2);
            row(s.ratio, "@gridRow", 2);
        }

        // Page H.
        const struct
        {
            // One frame per servo, in rows 1 to 4 below the header's row 0. As on page G, the
            // fourth caption says AUX3 while the button's name ends in ch7.
            const char *frame, *caption, *text, *button;
            int gridRow;
        } centres[] = {
            {"frame_21", "label_20", "Servo CH1 (Elevator)", "ab_setupH_ch1", 1},
            {"frame_23", "label_22", "Servo CH2 (Aileron left)", "ab_setupH_ch2", 2},
            {"frame_24", "label_24", "Servo CH3 (Aileron right)", "ab_setupH_ch3", 3},
            {"frame_25", "label_26", "Servo AUX3 (Elevator 2)", "ab_setupH_ch7", 4},
        };
        for (const auto &c : centres) {
            row(c.frame, "@page", 6);
            row(c.frame, "@gridRow", c.gridRow);
            row(c.frame, "@gridColumn", 1);
            r.caption(c.caption, c.frame, c.text);
            row(c.caption, "margin", 0);
            r.valueButton(c.button, 6, c.frame);
        }

        // Page I: "normal" above "inverted".
        const struct
        {
            // The member called inverted holds object names that end in "_reversed"; the text on
            // those buttons is "inverted", as the group rows below require.
            const char *frame, *caption, *text, *normal, *inverted, *group;
            int gridRow;
        } directions[] = {
            {"frame_51", "lbl_setupI_ch1", "Servo CH1 (Elevator)", "rb_setupI_ch1_normal",
             "rb_setupI_ch1_reversed", "btnGrpSetupzr5410OverviewI_ch1", 1},
            {"frame_52", "lbl_setupI_ch2", "Servo CH2 (Aileron left)", "rb_setupI_ch2_normal",
             "rb_setupI_ch2_reversed", "btnGrpSetupzr5410OverviewI_ch2", 2},
            {"frame_53", "lbl_setupI_ch3", "Servo CH3 (Aileron right)", "rb_setupI_ch3_normal",
             "rb_setupI_ch3_reversed", "btnGrpSetupzr5410OverviewI_ch3", 3},
            {"frame_55", "lbl_setupI_ch7", "Servo AUX3 (Elevator 2)", "rb_setupI_ch7_normal",
             "rb_setupI_ch7_reversed", "btnGrpSetupzr5410OverviewI_ch7", 4},
        };
        // Covers just the placement of each pair. Texts, values and the checked button follow in
        // the group rows.
        for (const auto &d : directions) {
            row(d.frame, "@page", 7);
            row(d.frame, "@gridRow", d.gridRow);
            row(d.frame, "@gridColumn", 1);
            r.caption(d.caption, d.frame, d.text);
            row(d.normal, "@in", d.frame);
            row(d.inverted, "@in", d.frame);
            row(d.normal, "@gridRow", 1);
            row(d.inverted, "@gridRow", 2);
        }
        r.group("btnGrpSetupzr5410OverviewI_ch3",
                {{"rb_setupI_ch3_normal", "normal", 1}, {"rb_setupI_ch3_reversed", "inverted", -1}},
                "rb_setupI_ch3_normal", true);
        // Written out group by group because the order of joining is not uniform: in this group
        // the inverted button comes first, in the other three the normal one.
        r.group("btnGrpSetupzr5410OverviewI_ch2",
                {{"rb_setupI_ch2_reversed", "inverted", -1}, {"rb_setupI_ch2_normal", "normal", 1}},
                "rb_setupI_ch2_normal", true);
        r.group("btnGrpSetupzr5410OverviewI_ch7",
                {{"rb_setupI_ch7_normal", "normal", 1}, {"rb_setupI_ch7_reversed", "inverted", -1}},
                "rb_setupI_ch7_normal", true);
        r.group("btnGrpSetupzr5410OverviewI_ch1",
                {{"rb_setupI_ch1_normal", "normal", 1}, {"rb_setupI_ch1_reversed", "inverted", -1}},
                "rb_setupI_ch1_normal", true);

        // Page J.
        row("frame_47", "@page", 8);
        row("frame_47", "@gridColumn", 1);
        r.valueButton("ab_setupJ", 8, "frame_47");
        row("ab_setupJ", "@layoutIndex", 0);
        r.dial("dial_setupJ_value", 8, "frame_47", 450, 1500, 450, 105.0);
        row("dial_setupJ_value", "@layoutIndex", 1);
        row("frame_37", "@in", "frame_47");
        row("frame_37", "@layoutIndex", 2);
        // Neither button carries a "value", so the empty variants turn into rows that demand its
        // absence.
        r.group("btnGrpSetupzr5410OverviewJ",
                {{"rb_setupJ_neutral", "neutral", QVariant()}, {"rb_setupJ_measure", "measure", QVariant()}},
                "rb_setupJ_neutral", false);
        row("rb_setupJ_neutral", "@in", "frame_37");
        row("rb_setupJ_neutral", "@layoutIndex", 0);
        row("rb_setupJ_measure", "@layoutIndex", 1);

        // Page K.
        row("frame_33", "@page", 9);
        row("frame_33", "@gridRow", 1);
        r.line("line_2", 9, 2);
        row("frame_40", "@page", 9);
        row("frame_40", "@gridRow", 3);
        // frame_39 has its own grid: the caption on top, the vertical slider in column 0, and in
        // column 1 the positive button, its indicator, the negative button and its indicator in
        // rows 1 to 4.
        row("frame_39", "@in", "frame_33");
        r.caption("label_39", "frame_39", "Maximum collective pitch");
        row("label_39", "wordWrap", true);
        row("label_39", "@gridRow", 0);
        // The only vertical slider; it uses the same range and ticks as the horizontal ones.
        r.slider("sldr_collective", 9, "frame_39", Qt::Vertical);
        row("sldr_collective", "@gridColumn", 0);
        row("sldr_collective", "@gridRow", 1);
        row("frame_42", "@gridColumn", 1);
        row("frame_42", "@gridRow", 1);
        r.valueButton("ab_setupK_pitch_positiv", 9, "frame_42");
        r.indicator("frm_setupK_positive", "label_40", 9, "positive");
        row("frm_setupK_positive", "@gridColumn", 1);
        row("frm_setupK_positive", "@gridRow", 2);
        row("frm_setupK_positive", "minimumHeight", 30);
        row("label_40", "minimumWidth", 150);
        row("frame_41", "@gridColumn", 1);
        row("frame_41", "@gridRow", 3);
        r.valueButton("ab_setupK_pitch_negativ", 9, "frame_41");
        r.indicator("frm_setupK_negative", "label_41", 9, "negative");
        row("frm_setupK_negative", "@gridColumn", 1);
        row("frm_setupK_negative", "@gridRow", 4);
        row("label_41", "minimumSize", QSize(150, 30));
        // The labels must have no style sheet of their own, so the white background is set on the
        // surrounding frame alone.
        for (const char *label : {"label_40", "label_41"}) {
            row(label, "styleSheet", "");
            row(label, "@hpolicy", int(QSizePolicy::Minimum));
        }
        r.caption("label_38", "frame_40", "Pitch direction");
        r.group("btnGrpSetupzr5410OverviewK",
                {{"rb_setupK_pitchInverted", "inverted", -1}, {"rb_setupK_pitchNormal", "normal", 1}},
                "rb_setupK_pitchNormal", true);
        row("rb_setupK_pitchNormal", "@in", "frame_40");
        row("rb_setupK_pitchNormal", "@gridColumn", 0);
        row("rb_setupK_pitchInverted", "@gridColumn", 1);

        // Page L.
        row("frame_48", "@page", 10);
        row("frame_48", "@gridColumn", 1);
        r.valueButton("ab_setupL", 10, "frame_48");
        row("ab_setupL", "@layoutIndex", 0);
        // Starts at 760, above its minimum of 700, whereas the other four dials start at their
        // minimum.
        r.dial("dial_setupL_value", 10, "frame_48", 700, 2000, 760, 130.0);
        row("dial_setupL_value", "@layoutIndex", 1);

        // Page M.
        row("frame_8", "@page", 11);
        // Content frames are in rows 1, 3 and 5, with separator lines in rows 2 and 4.
        row("frame_8", "@gridRow", 1);
        r.line("line", 11, 2);
        row("frame_32", "@gridRow", 3);
        r.line("line_5", 11, 4);
        row("frame_11", "@page", 11);
        row("frame_11", "@gridRow", 5);
        r.caption("label_30", "frame_8", "Aileron axis");
        r.caption("label_31", "frame_32", "Elevator axis");
        const struct
        {
            // Four indicators on two axes, the lower end of each axis in column 0 and the upper
            // end in column 2. The label names speak of left and right on the pitch axis too,
            // where the texts are "backwards" and "forwards".
            const char *frame, *label, *text, *in;
            int column;
        } cyclic[] = {
            {"frm_setupM_left", "lbl_moveRollToLeft", "left", "frame_8", 0},
            {"frm_setupM_right", "lbl_moveRollToRight", "right", "frame_8", 2},
            {"frm_setupM_backwards", "lbl_movePitchToLeft", "backwards", "frame_32", 0},
            {"frm_setupM_forwards", "lbl_movePitchToRight", "forwards", "frame_32", 2},
        };
        for (const auto &c : cyclic) {
            r.indicator(c.frame, c.label, 11, c.text);
            row(c.frame, "@in", c.in);
            row(c.frame, "@gridColumn", c.column);
            // Equal minimum and maximum widths keep the boxes at 120 however long their text is.
            row(c.frame, "minimumWidth", 120);
            row(c.frame, "maximumWidth", 120);
            row(c.frame, "minimumHeight", 30);
        }
        r.slider("sldr_aileron", 11, "frame_8", Qt::Horizontal);
        r.slider("sldr_elevator", 11, "frame_32", Qt::Horizontal);
        r.group("btnGrpSetupzr5410OverviewM_aileron",
                {{"rb_setupM_aileron_normal", "normal", 1},
                 {"rb_setupM_aileron_inverted", "inverted", -1}},
                "rb_setupM_aileron_normal", true);
        // Here the inverted button joins first, opposite to the aileron group, though both pairs
        // are placed alike: normal in column 0, inverted in column 2.
        r.group("btnGrpSetupzr5410OverviewM_elevator",
                {{"rb_setupM_elevator_inverted", "inverted", -1},
                 {"rb_setupM_elevator_normal", "normal", 1}},
                "rb_setupM_elevator_normal", true);
        row("rb_setupM_aileron_normal", "@in", "frame_8");
        row("rb_setupM_aileron_normal", "@gridColumn", 0);
        row("rb_setupM_aileron_inverted", "@gridColumn", 2);
        row("rb_setupM_elevator_normal", "@in", "frame_32");
        row("rb_setupM_elevator_normal", "@gridColumn", 0);
        row("rb_setupM_elevator_inverted", "@gridColumn", 2);
        row("btnExitWizard", "@in", "frame_11");
        row("btnExitWizard", "text", "Exit Wizard");
        row("btnExitWizard", "minimumHeight", 30);
    }
    void form()
    {
        QFETCH(QString, object);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        QWidget &host = *m_host;
        // findChild() searches below the host and never returns the host itself, so that is
        // matched by name first. The search is for QObject because the table also names layouts
        // and button groups.
        QObject *found = object == host.objectName() ? &host : host.findChild<QObject *>(object);
        QVERIFY2(found, qPrintable(object + QStringLiteral(" is not in the form")));
        // A leading "~" asks for a substring match and is cut off before the lookup. "~@plain"
        // thus reads the "@plain" view and accepts the expected phrase anywhere in it.
        const bool contains = property.startsWith(QLatin1Char('~'));
        const QString what = contains ? property.mid(1) : property;
        const QVariant actual = probe(&host, found, what);
        if (what == QLatin1String("@in")) {
            // The view gives a list while the row expects a single name, so this case needs its
            // own test. On failure the message shows the whole chain of ancestors.
            QVERIFY2(actual.toStringList().contains(expected.toString()),
                     qPrintable(actual.toStringList().join(QLatin1Char(' '))));
        } else if (contains) {
            QVERIFY2(actual.toString().contains(expected.toString()), qPrintable(actual.toString()));
        } else if (expected.userType() == QMetaType::Int) {
            // A failed conversion would read as 0 and could match a row that expects 0. The flag
            // rules that out and brings up the actual text, such as "not in a grid".
            bool ok = false;
            const int value = actual.toInt(&ok);
            QVERIFY2(ok, qPrintable(actual.toString()));
            QCOMPARE(value, expected.toInt());
        } else if (expected.userType() == QMetaType::QString) {
            // Compared as strings, so a failure prints both texts.
            QCOMPARE(actual.toString(), expected.toString());
        } else {
            // The remaining types, among them sizes, colours, booleans, doubles and string lists,
            // are compared as variants.
            QCOMPARE(actual, expected);
        }
    }

    // An unnamed host takes the form's name; a named one keeps its own.
    void hostName()
    {
        QWidget unnamed;
        Ui::ZR5410FblV50WizardWidget ui;
        ui.setupUi(&unnamed);
        QCOMPARE(unnamed.objectName(), QStringLiteral("ZR5410FblV50WizardWidget"));
        QWidget named;
        // The name has to be set before setupUi() for this case, since the question is whether the
        // set-up leaves an existing name alone.
        named.setObjectName(QStringLiteral("mine"));
        Ui::ZR5410FblV50WizardWidget other;
        other.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("mine"));
        // The title is set whether or not the host had a name. Its two trailing spaces are part of
        // the text.
        QCOMPARE(named.windowTitle(), QStringLiteral("Setup Point  "));
    }

    // What the form holds in all, and that it starts with everything but
    // the 560 Hz rate enabled; no text calls the fourth servo CH7.
    void startState()
    {
        QWidget host;
        Ui::ZR5410FblV50WizardWidget ui;
        ui.setupUi(&host);
        // The totals agree with the table: 23 value buttons are 3 on B to D, 3 on E & F, 9 on G, 4
        // on H, 1 on J, 2 on K and 1 on L. A widget added to the form without rows of its own
        // shows up here.
        QCOMPARE(host.findChildren<TQAppButton *>().size(), 23);
        QCOMPARE(host.findChildren<QDial *>().size(), 5);
        QCOMPARE(host.findChildren<QSlider *>().size(), 4);
        QCOMPARE(host.findChildren<QButtonGroup *>().size(), 14);
        QCOMPARE(host.findChildren<QCheckBox *>().size(), 1);
        QStringList white;
        for (QFrame *frame : host.findChildren<QFrame *>()) {
            // QLabel derives from QFrame, so labels turn up in this search. They are left out
            // because the picture label on page A has the same white style.
            if (frame->styleSheet() == White && !qobject_cast<QLabel *>(frame))
                white << frame->objectName();
        }
        // Sorted because findChildren() follows the object tree; the expected names are in
        // alphabetical order.
        white.sort();
        QCOMPARE(white, (QStringList{"frm_setupEF_left", "frm_setupEF_right", "frm_setupK_negative",
                                     "frm_setupK_positive", "frm_setupM_backwards",
                                     "frm_setupM_forwards", "frm_setupM_left", "frm_setupM_right"}));
        for (QWidget *widget : host.findChildren<QWidget *>()) {
            const bool fast = widget->objectName() == QLatin1String("rb_setupD_560Hz");
            // One comparison for both directions: the 560 Hz button must be disabled and all
            // others enabled. isEnabled() also reflects disabled ancestors, so a disabled
            // container would fail here as well.
            QVERIFY2(widget->isEnabled() != fast, qPrintable(widget->objectName()));
        }
        QStringList texts;
        for (QLabel *label : host.findChildren<QLabel *>())
            texts << label->text();
        for (QAbstractButton *button : host.findChildren<QAbstractButton *>())
            texts << button->text();
        // The swashplate keeps its captions in properties, not in labels, so the search above
        // misses them and they are added by hand.
        auto *swash = host.findChild<TQSwashplateV2 *>(QStringLiteral("tQSwashplat_setupG"));
        texts << swash->desc1() << swash->desc2() << swash->desc3() << swash->desc4();
        // Checks displayed texts only. Object names such as ab_setupG_servoCH7_angle still contain
        // CH7 and are not affected.
        for (const QString &text : qAsConst(texts))
            QVERIFY2(!text.contains(QLatin1String("CH7")), qPrintable(text));
    }

    // Each dial and its value button: the dial shows on the button while it
    // is dragged, the button reports once on release, clamped to its range,
    // and the dial follows what the button shows.
    void dialCoupling_data()
    {
        // dragTo is where the dial is pulled and shown what both widgets must then hold. The two
        // differ only where the button's range is narrower than the drag.
        QTest::addColumn<QString>("dial");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("dragTo");
        QTest::addColumn<int>("shown");
        QTest::newRow("B 200") << "dial_setupB_value" << "ab_setupB" << 50 << 333 << 200 << 200;
        // The clamping case: the button allows 50 to 150 and the dial is pulled to 200, so the
        // button shows 150 and the dial must come back to 150 as well.
        QTest::newRow("B clamped") << "dial_setupB_value" << "ab_setupB" << 50 << 150 << 200 << 150;
        QTest::newRow("C 960") << "dial_setupC_value" << "ab_setupC" << 760 << 1600 << 960 << 960;
        QTest::newRow("D 165") << "dial_setupD_value" << "ab_setupD" << 50 << 333 << 165 << 165;
        QTest::newRow("J 1000") << "dial_setupJ_value" << "ab_setupJ" << 450 << 1500 << 1000 << 1000;
        QTest::newRow("L 1100") << "dial_setupL_value" << "ab_setupL" << 700 << 2000 << 1100 << 1100;
    }
    void dialCoupling()
    {
        QFETCH(QString, dial);
        QFETCH(QString, button);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, dragTo);
        QFETCH(int, shown);
        // Every row gets a new form, so neither limits nor values carry over from the row before.
        QWidget host;
        Ui::ZR5410FblV50WizardWidget ui;
        ui.setupUi(&host);
        auto *d = host.findChild<QDial *>(dial);
        auto *b = host.findChild<TQAppButton *>(button);
        QVERIFY(d && b);
        // The limits come before the spy, so signals that setting them might cause are not counted
        // as reports of the drag.
        b->setMin(min);
        b->setMax(max);
        // valueChanged has more than one signature, so the int version has to be picked
        // explicitly.
        QSignalSpy reported(b, qOverload<int>(&TQAppButton::valueChanged));
        // Stands in for a mouse drag: with the slider marked as down, QAbstractSlider treats a new
        // position as a move by the user.
        d->setSliderDown(true);
        d->setSliderPosition(dragTo);
        QCOMPARE(b->getValue(), shown);
        QCOMPARE(d->value(), shown);
        // During the drag the values are already in step, but the button must not have reported
        // yet. The count turns to 1 on release, however far the dial was moved.
        QCOMPARE(reported.count(), 0);
        d->setSliderDown(false);
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.first().at(0).toInt(), shown);
    }

    // The plus key of ab_setupL moves its dial to the button's new value.
    void plusKeyMovesDial()
    {
        QWidget host;
        Ui::ZR5410FblV50WizardWidget ui;
        ui.setupUi(&host);
        auto *dial = host.findChild<QDial *>(QStringLiteral("dial_setupL_value"));
        auto *button = host.findChild<TQAppButton *>(QStringLiteral("ab_setupL"));
        // The range is set first so that both 1000 and the 1001 after the click lie within it.
        button->setMin(700);
        button->setMax(2000);
        // Setting the value from code has to move the dial too. This gives a known start for the
        // click.
        button->setValue(1000);
        QCOMPARE(dial->value(), 1000);
        // The key is a child inside the value button and is found by its object name; the check
        // stops the test before a null pointer would be clicked.
        auto *plus = button->findChild<QPushButton *>(QStringLiteral("pb_plus"));
        QVERIFY(plus);
        host.show();
        // The click is addressed to the key widget itself, which matters because its page has
        // index 10 while the stack stands on page 0. One click raises the value by 1.
        QTest::mouseClick(plus, Qt::LeftButton);
        QCOMPARE(button->getValue(), 1001);
        QCOMPARE(dial->value(), 1001);
    }
};

// The .moc file is included after this line because the Q_OBJECT class is declared in a .cpp file.
// QtTest finds the private slots through that meta-object code.
VELKOR_TEST_MAIN(TestZR5410FblV50WizardWidget)
#include "tst_zr5410fblv50wizardwidget.moc"
