// The clipped-text check on small widgets that fit and that do not, so that
// both a missed cut and a false one show here rather than in the gallery.

#include <clippedtext.h>

#include <velkortest.h>

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QHeaderView>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVariantMap>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

using Build = std::function<QWidget *(QWidget *window)>;
// A std::function is no type Qt Test can keep in a data column until it is declared here. The
// macro specialises a Qt template, so it has to stand outside any namespace and ahead of
// addColumn<Build>() and QFETCH.
Q_DECLARE_METATYPE(Build)

// A widget that paints one text by hand at a place of the test's choosing
// and lists it as the check expects.
class PaintedProbe : public QWidget
{
    Q_OBJECT
public:
    PaintedProbe(const QString &text, int x)
        : m_text(text)
        , m_x(x)
    {
    }
    // Invokable, so that it can be called by name through the meta-object, without the caller
    // knowing this class.
    Q_INVOKABLE QVariantList paintedTextList() const
    {
        // Measured anew on each call with the font the widget has then, in the widget's own
        // coordinates. Nothing keeps the rectangle inside the widget: a large enough m_x pushes
        // its right end past the edge.
        const QRect rect(m_x, 0, fontMetrics().horizontalAdvance(m_text), fontMetrics().height());
        return {QVariantMap{{QStringLiteral("text"), m_text}, {QStringLiteral("rect"), rect}}};
    }

private:
    QString m_text;
    int m_x;
};

namespace {
// The rows' fixed sizes depend on this text's width. It must be wider than the 60 to 100 pixels
// the cut rows leave it, need several lines at 120, and still fit the 860 pixel scroll content
// and, beside a second tab, the 800 pixel tab bar.
const QString Long = QStringLiteral("Einstellungen der Drehzahlregelung übernehmen");

// Hands the widget to window, which deletes it with its other children, and gives it the name the
// test looks for in a finding. The geometry comes after setParent(), which moves a widget to the
// new parent's origin.
template <typename T>
T *place(QWidget *window, T *widget, const QRect &geometry)
{
    widget->setParent(window);
    widget->setObjectName(QStringLiteral("probe"));
    widget->setGeometry(geometry);
    return widget;
}
} // namespace

// The rows hold builders, not widgets: a widget is made only when its row runs, in a fresh window,
// so no row can disturb another.
class TestClippedText : public QObject
{
    Q_OBJECT
private slots:
    void findsWhatDoesNotShow_data();
    void findsWhatDoesNotShow();
};

void TestClippedText::findsWhatDoesNotShow_data()
{
    // The column names must match those in QFETCH, and each row streams its values in this order:
    // the builder, then whether a finding is expected.
    QTest::addColumn<Build>("build");
    QTest::addColumn<bool>("clipped");

    QTest::newRow("label fits") << Build([](QWidget *w) {
        auto *l = new QLabel(Long);
        return place(w, l, QRect(QPoint(0, 0), l->sizeHint()));
    }) << false;
    QTest::newRow("label too narrow") << Build([](QWidget *w) {
        auto *l = new QLabel(Long);
        // Half the hinted width at the full hinted height, so that only the width is short,
        // whatever the font.
        return place(w, l, QRect(0, 0, l->sizeHint().width() / 2, l->sizeHint().height()));
    }) << true;
    QTest::newRow("rich label too narrow") << Build([](QWidget *w) {
        auto *l = new QLabel(QStringLiteral("<b>") + Long + QStringLiteral("</b>"));
        return place(w, l, QRect(0, 0, 60, 40));
    }) << true;
    QTest::newRow("wrapped label all lines show") << Build([](QWidget *w) {
        auto *l = new QLabel(Long);
        l->setWordWrap(true);
        // Word wrap is on before the height is asked for, so the height covers every wrapped line.
        return place(w, l, QRect(0, 0, 120, l->heightForWidth(120)));
    }) << false;
    QTest::newRow("wrapped label line cut") << Build([](QWidget *w) {
        auto *l = new QLabel(Long);
        l->setWordWrap(true);
        // One line's height is taken off at the same width: three lines of 16 pixels would need 48
        // and get 32, which cuts the text at the bottom only.
        return place(w, l, QRect(0, 0, 120, l->heightForWidth(120) - l->fontMetrics().height()));
    }) << true;
    QTest::newRow("push button fits") << Build([](QWidget *w) {
        // The ampersand marks the shortcut letter and is not drawn itself, so the string is longer
        // than what shows.
        auto *b = new QPushButton(QStringLiteral("&Speichern"));
        return place(w, b, QRect(QPoint(0, 0), b->sizeHint()));
    }) << false;
    QTest::newRow("push button too narrow") << Build([](QWidget *w) {
        auto *b = new QPushButton(Long);
        return place(w, b, QRect(0, 0, 90, b->sizeHint().height()));
    }) << true;
    // A button held at 100 pixels, as a form may hold it, under the
    // program's push-button rule (border and padding) at the small and the
    // large font: the centred text loses both its ends at the large one.
    const auto heldButton = [](QWidget *w, int pixels) {
        auto *b = new QPushButton(QStringLiteral("Aktivieren"));
        b->setStyleSheet(QStringLiteral("QPushButton { font-size: %1px; border: 1px solid #5a5a5a;"
                                        " border-radius: 4px; padding: 5px 10px; }")
                             .arg(pixels));
        // Border and padding take 2 * (1 + 10) = 22 of the 100 pixels, which leaves 78 for the
        // text at either font size.
        b->setFixedWidth(100);
        // Applies the style sheet before the height is read, so that the height suits this row's
        // font and only the width can be short.
        b->ensurePolished();
        return place(w, b, QRect(0, 0, 100, b->sizeHint().height()));
    };
    // The helper is captured by value, as the builder runs after this function has returned and
    // its locals are gone.
    QTest::newRow("held button, small font") << Build([heldButton](QWidget *w) { return heldButton(w, 13); })
                                            << false;
    QTest::newRow("held button, large font") << Build([heldButton](QWidget *w) { return heldButton(w, 17); })
                                            << true;
    QTest::newRow("check box fits") << Build([](QWidget *w) {
        auto *b = new QCheckBox(Long);
        return place(w, b, QRect(QPoint(0, 0), b->sizeHint()));
    }) << false;
    QTest::newRow("check box too narrow") << Build([](QWidget *w) {
        auto *b = new QCheckBox(Long);
        // The indicator keeps its size, so the 30 pixels are lost to the text.
        return place(w, b, QRect(0, 0, b->sizeHint().width() - 30, b->sizeHint().height()));
    }) << true;
    QTest::newRow("radio button fits") << Build([](QWidget *w) {
        auto *b = new QRadioButton(Long);
        return place(w, b, QRect(QPoint(0, 0), b->sizeHint()));
    }) << false;
    QTest::newRow("radio button too narrow") << Build([](QWidget *w) {
        auto *b = new QRadioButton(Long);
        return place(w, b, QRect(0, 0, b->sizeHint().width() - 30, b->sizeHint().height()));
    }) << true;
    QTest::newRow("group box title fits") << Build([](QWidget *w) {
        auto *g = new QGroupBox(Long);
        return place(w, g, QRect(0, 0, g->minimumSizeHint().width() + 20, 60));
    }) << false;
    QTest::newRow("group box title too narrow") << Build([](QWidget *w) {
        auto *g = new QGroupBox(Long);
        return place(w, g, QRect(0, 0, 80, 60));
    }) << true;
    const auto table = [](QWidget *w, int width) {
        auto *t = new QTableView;
        // The view does not own its model; as the view's child the model is deleted with it.
        auto *m = new QStandardItemModel(2, 2, t);
        m->setHorizontalHeaderLabels({QStringLiteral("Zeitstempel (ms)"), QStringLiteral("Wert")});
        t->setModel(m);
        // Only after setModel() does the header have a section 0 to resize.
        t->horizontalHeader()->resizeSection(0, width);
        return place(w, t, QRect(0, 0, 400, 200));
    };
    QTest::newRow("table header fits") << Build([table](QWidget *w) { return table(w, 200); }) << false;
    QTest::newRow("table header too narrow") << Build([table](QWidget *w) { return table(w, 40); }) << true;
    // A width of 0 keeps the column as wide as its contents; a positive one overrides that. At 60
    // the short header is not the point, the long cell text is.
    const auto cells = [](QWidget *w, int width) {
        auto *t = new QTableView;
        auto *m = new QStandardItemModel(2, 1, t);
        m->setHorizontalHeaderLabels({QStringLiteral("Name")});
        m->setItem(0, 0, new QStandardItem(QStringLiteral("TailDoriVuzaSchubkraft")));
        t->setModel(m);
        t->resizeColumnToContents(0);
        if (width > 0)
            t->horizontalHeader()->resizeSection(0, width);
        return place(w, t, QRect(0, 0, 400, 200));
    };
    QTest::newRow("table cells fit") << Build([cells](QWidget *w) { return cells(w, 0); }) << false;
    QTest::newRow("table cell elided") << Build([cells](QWidget *w) { return cells(w, 60); }) << true;
    QTest::newRow("painted text inside") << Build([](QWidget *w) {
        return place(w, new PaintedProbe(QStringLiteral("500Hz"), 10), QRect(0, 0, 200, 40));
    }) << false;
    QTest::newRow("painted text past the right edge") << Build([](QWidget *w) {
        // Starting at 190 in a widget 200 wide leaves the text 10 pixels.
        return place(w, new PaintedProbe(QStringLiteral("500Hz"), 190), QRect(0, 0, 200, 40));
    }) << true;
    const auto tabs = [](QWidget *w, int width) {
        auto *t = new QTabWidget;
        t->addTab(new QWidget, QStringLiteral("Anmelden"));
        t->addTab(new QWidget, Long);
        t->tabBar()->setElideMode(Qt::ElideRight);
        // Without scroll buttons the bar cannot keep its tabs at full width and scroll them, so at
        // 200 pixels it has to shorten their texts.
        t->tabBar()->setUsesScrollButtons(false);
        return place(w, t, QRect(0, 0, width, 120));
    };
    QTest::newRow("tabs fit") << Build([tabs](QWidget *w) { return tabs(w, 800); }) << false;
    QTest::newRow("tab text elided") << Build([tabs](QWidget *w) { return tabs(w, 200); }) << true;
    // The label has its full hinted size and is cut only by its 80 pixel parent. The name goes on
    // the label, not the frame, so place() is not used here.
    QTest::newRow("label cut by its frame") << Build([](QWidget *w) {
        auto *frame = new QFrame(w);
        frame->setGeometry(0, 0, 80, 40);
        auto *l = new QLabel(Long, frame);
        l->setObjectName(QStringLiteral("probe"));
        l->setGeometry(QRect(QPoint(0, 0), l->sizeHint()));
        return frame;
    }) << true;
    QTest::newRow("label at the window's edge") << Build([](QWidget *w) {
        auto *l = new QLabel(Long);
        // The window is 900 wide, so 100 pixels of a label that is itself large enough remain
        // visible.
        return place(w, l, QRect(QPoint(800, 0), l->sizeHint()));
    }) << true;
    QTest::newRow("label below a scroll area's fold") << Build([](QWidget *w) {
        auto *area = new QScrollArea(w);
        area->setGeometry(0, 0, 880, 60);
        auto *inner = new QWidget;
        inner->resize(860, 400);
        auto *l = new QLabel(Long, inner);
        l->setObjectName(QStringLiteral("probe"));
        // At y 300 the label lies far below the 60 pixel view but whole within the 400 pixel
        // content. Scrolling brings it into sight, so it must not count as cut.
        l->setGeometry(QRect(QPoint(0, 300), l->sizeHint()));
        area->setWidget(inner);
        return area;
    }) << false;
}

void TestClippedText::findsWhatDoesNotShow()
{
    QFETCH(Build, build);
    QFETCH(bool, clipped);
    QWidget window;
    window.resize(900, 300);
    // Built before show(), since children added to a window already shown stay hidden. The
    // returned pointer is not needed: the window owns what was built.
    build(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<ClippedText> found = findClippedText(&window, QStringLiteral("test"));
    QStringList said;
    for (const ClippedText &f : found)
        said << f.toString();
    // Passes when exactly one side is true: no finding with clipped false, or some finding with
    // clipped true. A failure returns here, so first() below never meets an empty list.
    QVERIFY2(found.isEmpty() != clipped, qPrintable(said.join(QLatin1Char('\n'))));
    if (clipped) {
        QVERIFY(found.first().missing > 0);
        // In the table and tab rows the name is on the view or tab widget, so a cut in a header,
        // cell or tab is expected under that outer widget's name.
        QCOMPARE(found.first().objectName, QStringLiteral("probe"));
    }
}

VELKOR_TEST_MAIN(TestClippedText)
#include "tst_clippedtext.moc"
