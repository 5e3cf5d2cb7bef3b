/*
 * Checks the debug page, a table of nine parameters in which only the value can be edited, against
 * a simulated controller. Tests of layout, rows and sorting feed a page without a device by
 * calling its slots directly. The others share one controller and one page: they type text into a
 * cell, then look at the boxes the page recorded, the controller's stored value and the number of
 * write requests. Text that is no whole number of 16 bits is refused, while a number outside the
 * parameter's limits leads to a question. Before each test and data row the records are cleared
 * and the answer is set back to No.
 */
#include "statustestsupport.h"

#include <Tarvo/tarvocatalogue.h>

#include <Tarvo/tarvofblv50debugview.h>
#include <Tarvo/tarvoprotocol.h>

#include <velkortest.h>

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTranslator>

using namespace StatusTest;
using namespace TarvoProtocol;

namespace {

using DebugPage = AnsweringPage<TarvoFblv50DebugView>;

QTableWidget *table(QObject &page)
{
    return child<QTableWidget>(&page, "tbl_settings");
}

// A missing row gives a readable marker instead of a null item, so a comparison fails with a clear
// message and a wait can simply go on until the row appears.
QString cell(DebugPage &page, quint16 id, int column)
{
    // Looked up on each call, because the table has sorting switched on and rows may move when
    // others are added.
    const int row = page.rowOf(id);
    if (row < 0)
        return QStringLiteral("<no row>");
    return table(page)->item(row, column)->text();
}

// Types text into the id's value cell as the user would.
void type(DebugPage &page, quint16 id, const QString &text)
{
    // Setting an item's text makes the table report a changed item, just as the end of an edit
    // does, so the page handles it before this returns. The id must already have a row, as there
    // is no check for one.
    table(page)->item(page.rowOf(id), TarvoFblv50DebugView::ValueColumn)->setText(text);
}

} // namespace

// The page is connected by hand to the device's signals, as it is a second page next to the one
// the device owns. Values written by one test stay on the controller for the next.
class TestTarvoFblv50DebugView : public QObject
{
    Q_OBJECT

    // One controller with firmware 5.1 for the tests that talk to it: a
    // signed parameter among the shown ones.
    std::unique_ptr<TarvoTestBench> m_bench;
    QPointer<TarvoFblv50App> m_app;
    std::unique_ptr<DebugPage> m_page;

    // Counts since the bench was started, so tests take the number before an edit and look at the
    // difference.
    int writes() const { return m_bench->device.requestCount(CommandWriteValue); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void form();
    void rowsOnlyForShownIds();
    void tableThroughController();
    void typedValueIsWritten_data();
    void typedValueIsWritten();
    void refusedText_data();
    void refusedText();
    void refusalTitleSpeaksTheLanguage_data();
    void refusalTitleSpeaksTheLanguage();
    void outOfRangeAsksFirst();
    void declinedValueStaysUntilTheDeviceSpeaks();
    void shownSortedById();
    void columnsFitTheirContents();
    void devicePageFilledByTheLoad();
};

void TestTarvoFblv50DebugView::initTestCase()
{
    m_bench = std::make_unique<TarvoTestBench>();
    // Firmware and the signed parameter are set before the device is loaded, since loading reads
    // them.
    m_bench->device.setFirmware(5, 1, 0);
    m_bench->device.setParameter(10110, {-100, 100, 0, -20});
    m_app = loadedDevice(*m_bench);
    QVERIFY(m_app);
    // Compares the exact class name, which a cast would not do, as that would also accept a
    // derived class.
    QCOMPARE(m_app->metaObject()->className(), "TarvoFblv50App");
    m_page = std::make_unique<DebugPage>(m_app.data());
    connect(m_app, &TarvoFblApp::valueChanged, m_page.get(), &TarvoFblv50DebugView::valueChanged);
    connect(m_app, &TarvoFblApp::definitionChanged, m_page.get(),
            &TarvoFblv50DebugView::definitionChanged);
    // The start-up load was over before this page existed, so its signals were missed. Asking
    // again for the shown ids makes the device send them once more, now to the connected slots.
    QList<ushort> ids;
    for (quint16 id : TarvoFblv50DebugView::shownIds())
        ids << id;
    m_app->requestDefinitions(ids);
    // The rows are awaited before the cell below: for a missing row cell() returns its marker,
    // which is not empty either and would end the second wait at once.
    QVERIFY(waitUntil([&] { return table(*m_page)->rowCount() == 9; }));
    QVERIFY(waitUntil([&] { return cell(*m_page, 10120, TarvoFblv50DebugView::DefColumn) != ""; }));
}

void TestTarvoFblv50DebugView::cleanupTestCase()
{
    // The page was built on the device and is let go before the bench.
    m_page.reset();
    m_bench.reset();
}

void TestTarvoFblv50DebugView::init()
{
    // A lost device would make the tests below use a null pointer; a failure here skips the test
    // function instead.
    QVERIFY(m_app);
    m_page->titles.clear();
    m_page->texts.clear();
    // No is the starting answer, so a question that a test did not expect leads to no write. Tests
    // that need a yes set it themselves.
    m_page->answer = QMessageBox::No;
}

void TestTarvoFblv50DebugView::form()
{
    DebugPage page(nullptr);
    QTableWidget *settings = table(page);
    QCOMPARE(settings->columnCount(), 6);
    QStringList headers;
    for (int column = 0; column < 6; ++column)
        headers << settings->horizontalHeaderItem(column)->text();
    QCOMPARE(headers, QStringList({"ID", "Desc", "Value", "Min", "Max", "Def"}));
    QCOMPARE(settings->rowCount(), 0);
    QVERIFY(settings->isSortingEnabled());
    QVERIFY(settings->verticalHeader()->isHidden());
    QCOMPARE(settings->horizontalHeader()->defaultSectionSize(), 50);
}

void TestTarvoFblv50DebugView::rowsOnlyForShownIds()
{
    DebugPage page(nullptr);
    // None of these three ids is shown, so neither a definition nor a value may create a row for
    // them.
    page.definitionChanged(10200, 0, 10, 5);
    page.definitionChanged(1000, 0, 10, 5);
    page.valueChanged(10121, 3);
    QCOMPARE(table(page)->rowCount(), 0);
    page.definitionChanged(10100, 0, 100, 50);
    QCOMPARE(table(page)->rowCount(), 1);
    QCOMPARE(cell(page, 10100, TarvoFblv50DebugView::IdColumn), QStringLiteral("10100"));
    QCOMPARE(cell(page, 10100, TarvoFblv50DebugView::NameColumn), QStringLiteral("TailGain"));
    // A second definition for the same id must update the row in place: the limits change from 0
    // and 100 to -10 and 90, and the row count stays at 1.
    page.definitionChanged(10100, -10, 90, 45);
    QCOMPARE(table(page)->rowCount(), 1);
    QCOMPARE(cell(page, 10100, TarvoFblv50DebugView::MinColumn), QStringLiteral("-10"));
    QCOMPARE(cell(page, 10100, TarvoFblv50DebugView::MaxColumn), QStringLiteral("90"));
    QCOMPARE(cell(page, 10100, TarvoFblv50DebugView::DefColumn), QStringLiteral("45"));
    // A value may come first.
    page.valueChanged(10111, -7);
    QCOMPARE(table(page)->rowCount(), 2);
    QCOMPARE(cell(page, 10111, TarvoFblv50DebugView::ValueColumn), QStringLiteral("-7"));
    QCOMPARE(cell(page, 10111, TarvoFblv50DebugView::NameColumn),
             QStringLiteral("TailDoriVudCyclic"));
    // Looked up again after the second row was added, since sorting may have moved the first.
    const int row = page.rowOf(10100);
    for (int column = 0; column < 6; ++column) {
        const Qt::ItemFlags flags = table(page)->item(row, column)->flags();
        if (column == TarvoFblv50DebugView::ValueColumn)
            QVERIFY(flags & Qt::ItemIsEditable);
        else
            QCOMPARE(int(flags), 0x35);
    }
    // The page's own updates are no edits.
    QVERIFY(page.titles.isEmpty());
}

void TestTarvoFblv50DebugView::tableThroughController()
{
    // The expected texts come from the simulator and not from fixed numbers, so this covers the
    // whole way from the controller through the device to the cell.
    for (quint16 id : TarvoFblv50DebugView::shownIds()) {
        const TarvoSimulator::Parameter p = m_bench->device.parameter(id);
        QCOMPARE(cell(*m_page, id, TarvoFblv50DebugView::NameColumn), eepParameterName(id));
        QCOMPARE(cell(*m_page, id, TarvoFblv50DebugView::MinColumn), QString::number(p.min));
        QCOMPARE(cell(*m_page, id, TarvoFblv50DebugView::MaxColumn), QString::number(p.max));
        QCOMPARE(cell(*m_page, id, TarvoFblv50DebugView::DefColumn), QString::number(p.def));
        QCOMPARE(cell(*m_page, id, TarvoFblv50DebugView::ValueColumn), QString::number(p.value));
    }
}

void TestTarvoFblv50DebugView::typedValueIsWritten_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::newRow("inside") << 10100 << "42" << 42;
    // Both limits count as inside the range, so 0 and 100 are written without a question.
    QTest::newRow("minimum") << 10101 << "0" << 0;
    QTest::newRow("maximum") << 10102 << "100" << 100;
    // Blanks around the number and a leading plus are accepted. The cell later shows the plain
    // number, so " 17 " turns into 17 and "+9" into 9.
    QTest::newRow("blanks around") << 10103 << " 17 " << 17;
    QTest::newRow("negative") << 10110 << "-100" << -100;
    QTest::newRow("plus sign") << 10110 << "+9" << 9;
}

void TestTarvoFblv50DebugView::typedValueIsWritten()
{
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(int, value);
    const int before = writes();
    type(*m_page, quint16(id), typed);
    QVERIFY(waitUntil([&] { return m_bench->device.parameter(quint16(id)).value == value; }));
    // Exactly one request: the confirmed value coming back changes the cell again, and that change
    // must not be taken for another edit.
    QCOMPARE(writes() - before, 1);
    QVERIFY(waitUntil([&] {
        return cell(*m_page, quint16(id), TarvoFblv50DebugView::ValueColumn)
               == QString::number(value);
    }));
    QVERIFY(m_page->titles.isEmpty());
}

void TestTarvoFblv50DebugView::refusedText_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::newRow("word") << 10104 << "abc";
    QTest::newRow("empty") << 10104 << "";
    QTest::newRow("fraction") << 10104 << "12.5";
    QTest::newRow("hexadecimal") << 10104 << "0x10";
    QTest::newRow("exponent") << 10104 << "1e3";
    QTest::newRow("number and text") << 10104 << "12abc";
    // Fits no unsigned 16-bit value and is refused outright, with no question about limits.
    QTest::newRow("negative unsigned") << 10104 << "-1";
    QTest::newRow("above 16 bits") << 10104 << "65536";
    QTest::newRow("far above") << 10104 << "99999999999999999999";
    // Just beyond the signed 16-bit range of -32768 to 32767. The same 32768 would fit an unsigned
    // parameter, so the check has to know the kind of the id.
    QTest::newRow("signed below") << 10110 << "-32769";
    QTest::newRow("signed above") << 10110 << "32768";
}

void TestTarvoFblv50DebugView::refusedText()
{
    QFETCH(int, id);
    QFETCH(QString, typed);
    // Cell and stored value are noted first, as earlier tests may have changed them.
    const QString shown = cell(*m_page, quint16(id), TarvoFblv50DebugView::ValueColumn);
    const int stored = m_bench->device.parameter(quint16(id)).value;
    // Even a yes must not get the text sent, which shows that the box is a notice and not a
    // question.
    m_page->answer = QMessageBox::Yes;
    const int before = writes();
    type(*m_page, quint16(id), typed);
    QCOMPARE(m_page->titles, QStringList({"Value refused"}));
    // The box quotes what was typed, not the value put back into the cell.
    QVERIFY2(m_page->texts.constFirst().startsWith(QLatin1Char('"') + typed + QLatin1String("\" is not")),
             qPrintable(m_page->texts.constFirst()));
    QCOMPARE(cell(*m_page, quint16(id), TarvoFblv50DebugView::ValueColumn), shown);
    // Lets requests already under way reach the controller, so that a wrongly sent write would be
    // counted below.
    QVERIFY(passBarrier(m_app));
    QCOMPARE(writes(), before);
    QCOMPARE(m_bench->device.parameter(quint16(id)).value, stored);
}

void TestTarvoFblv50DebugView::refusalTitleSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("German") << "de" << "Wert abgelehnt";
    QTest::newRow("French") << "fr" << "Valeur refusée";
    QTest::newRow("Chinese") << "zh" << "数值被拒绝";
}

// The box's title is the one every refusal box of ours shows, translated
// once in the framework's catalogue: the plugin's catalogue holds it under
// no page of its own, this one's nor the older menu pages'.
void TestTarvoFblv50DebugView::refusalTitleSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QTranslator plugin;
    QVERIFY(plugin.load(
        QStringLiteral(":/TarvoTranslations/Resources/translations/tarvo_%1.qm").arg(language)));
    // translate() gives an empty string when a context has no such entry. An entry in the plugin's
    // catalogue would be a second translation to keep in step.
    for (const char *context : {"TarvoFblv50DebugView", "Expert", "Governor", "Parameter", "Setup"})
        QVERIFY2(plugin.translate(context, "Value refused").isEmpty(), context);
    QTranslator framework;
    QVERIFY(framework.load(
        QStringLiteral(":/Resources/Translations/velkorplugin_%1.qm").arg(language)));
    // Both catalogues are installed, as in the program, and the title has to come out translated
    // with the two in place.
    QVERIFY(QCoreApplication::installTranslator(&plugin));
    QVERIFY(QCoreApplication::installTranslator(&framework));
    m_page->answer = QMessageBox::Ok;
    type(*m_page, 10104, QStringLiteral("abc"));
    // The edit was handled within type(), so the title is already recorded and the translators can
    // go before the comparison.
    QCoreApplication::removeTranslator(&framework);
    QCoreApplication::removeTranslator(&plugin);
    QCOMPARE(m_page->titles, QStringList({title}));
}

void TestTarvoFblv50DebugView::outOfRangeAsksFirst()
{
    m_page->answer = QMessageBox::Yes;
    // 101 is a valid 16-bit number, so it is not refused but asked about, with a different title.
    // After a yes it is sent as typed and not cut down to the limit.
    type(*m_page, 10105, QStringLiteral("101"));
    QCOMPARE(m_page->titles, QStringList({"My Application"}));
    QVERIFY(waitUntil([&] { return m_bench->device.parameter(10105).value == 101; }));
}

void TestTarvoFblv50DebugView::declinedValueStaysUntilTheDeviceSpeaks()
{
    const int before = writes();
    // init() has left the answer at No, so the question raised by 500 is declined.
    type(*m_page, 10111, QStringLiteral("500"));
    QCOMPARE(m_page->titles, QStringList({"My Application"}));
    QVERIFY(passBarrier(m_app));
    QCOMPARE(writes(), before);
    QCOMPARE(cell(*m_page, 10111, TarvoFblv50DebugView::ValueColumn), QStringLiteral("500"));
    // Asking for the definition makes the device report the parameter again, and that report
    // replaces the declined 500 with the controller's value.
    m_app->requestDefinition(10111);
    const QString value = QString::number(m_bench->device.parameter(10111).value);
    QVERIFY(waitUntil([&] {
        return cell(*m_page, 10111, TarvoFblv50DebugView::ValueColumn) == value;
    }));
}

void TestTarvoFblv50DebugView::shownSortedById()
{
    DebugPage page(nullptr);
    const QList<quint16> ids = TarvoFblv50DebugView::shownIds();
    // The rows go in from the highest id to the lowest and are then sorted by name, so the table
    // is out of order in two ways before it is shown. Showing the page has to bring back ascending
    // ids.
    for (int i = ids.size() - 1; i >= 0; --i)
        page.definitionChanged(ids.at(i), 0, 10, 5);
    table(page)->sortItems(TarvoFblv50DebugView::NameColumn, Qt::DescendingOrder);
    page.show();
    // Sorting and column widths are checked once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (int row = 0; row < ids.size(); ++row)
        QCOMPARE(table(page)->item(row, 0)->text(), QString::number(ids.at(row)));
}

void TestTarvoFblv50DebugView::columnsFitTheirContents()
{
    // Only a short name: the name column keeps its 100 pixels.
    {
        DebugPage page(nullptr);
        page.definitionChanged(10100, 0, 10, 5);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(table(page)->columnWidth(TarvoFblv50DebugView::NameColumn), 100);
    }
    // Every shown id, wide values and a font larger than the default: no
    // cell and no header is elided, and columns grow as wider values come.
    DebugPage page(nullptr);
    QFont large = page.font();
    // Scaled from the default and not fixed, so the font is larger on any system: 10 points would
    // become 16.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    page.setFont(large);
    for (quint16 id : TarvoFblv50DebugView::shownIds())
        page.definitionChanged(id, -32768, 32767, 0);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Sent after the page is shown, so the value column has to grow for text that was not there
    // when the widths were first set.
    page.valueChanged(10110, -32768);
    QTableWidget *settings = table(page);
    QVERIFY(settings->columnWidth(TarvoFblv50DebugView::NameColumn) >= 100);
    for (int column = 0; column < settings->columnCount(); ++column) {
        const int width = settings->columnWidth(column);
        // The header has to fit as well, since a short column such as "Min" may have a title wider
        // than its cells.
        QVERIFY2(settings->horizontalHeader()->sectionSizeHint(column) <= width,
                 qPrintable(QStringLiteral("header of column %1").arg(column)));
        for (int row = 0; row < settings->rowCount(); ++row) {
            const QModelIndex index = settings->model()->index(row, column);
            QStyleOptionViewItem option;
            option.initFrom(settings);
            option.font = settings->font();
            // As the view draws numbers: in its locale, without group
            // separators.
            option.locale = settings->locale();
            option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
            // The delegate is asked how much room the text needs with the table's font and style.
            // A wider need than the column offers would show as an elided cell.
            const int needed = settings->itemDelegate(index)->sizeHint(option, index).width();
            QVERIFY2(needed <= width, qPrintable(QStringLiteral("row %1 column %2: %3 of %4 px")
                                                     .arg(row).arg(column).arg(needed).arg(width)));
        }
    }
}

void TestTarvoFblv50DebugView::devicePageFilledByTheLoad()
{
    // The start-up load holds the page's ids; the page asks for nothing.
    auto *page = qobject_cast<TarvoFblv50DebugView *>(
        m_app->views().value(TarvoFblv50App::ExpertRow));
    QVERIFY(page);
    QTableWidget *settings = table(*page);
    QCOMPARE(settings->rowCount(), 9);
    for (quint16 id : TarvoFblv50DebugView::shownIds()) {
        const int row = page->rowOf(id);
        QVERIFY(row >= 0);
        // Names and upper limits are compared because they stay as loaded, while earlier tests
        // have changed some of the values.
        QCOMPARE(settings->item(row, TarvoFblv50DebugView::NameColumn)->text(),
                 eepParameterName(id));
        QCOMPARE(settings->item(row, TarvoFblv50DebugView::MaxColumn)->text(),
                 QString::number(m_bench->device.parameter(id).max));
    }
}

VELKOR_TEST_MAIN(TestTarvoFblv50DebugView)
#include "tst_tarvofblv50debugview.moc"
