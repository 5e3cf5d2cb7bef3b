/*
 * Checks a table model that shows programming units, with one column per added unit and five fixed
 * rows. The tests change units through slots that the local Unit class makes public, then read the
 * result back with data(), headerData() and signal spies. A change travels from the unit's
 * dataChanged signal to the model's own, which names the cells to redraw. Two tests look at the
 * unit's timer alone, without a model. The others also cover lifetime: a unit may die before the
 * model, the model before a unit, and clearUnits() deletes the units that are left.
 */
#include <TQCom/programmingmodel.h>
#include <TQCom/programmingunit.h>

#include <QAbstractEventDispatcher>
#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>

#include <velkortest.h>

#include <memory>

namespace {

// A programming tool drives its units through the protected slots.
class Unit : public ProgrammingUnit
{
public:
    // No parent by default, so a test can keep a unit on its stack or in a unique_ptr and decide
    // itself when it dies.
    explicit Unit(const QString &name, QObject *parent = nullptr)
        : ProgrammingUnit(name, parent)
    {
    }
    using ProgrammingUnit::incrementFailCount;
    using ProgrammingUnit::incrementSuccessCount;
    using ProgrammingUnit::resetTimer;
    using ProgrammingUnit::setProgress;
    using ProgrammingUnit::setStatus;
    using ProgrammingUnit::setTask;
    using ProgrammingUnit::startTimer;
    using ProgrammingUnit::stopTimer;
};

// Three different colours, so a status shown in the colour of another one fails the comparison.
const QVariant Working = QColor(Qt::yellow);
const QVariant Finished = QColor(Qt::green);
const QVariant Failed = QColor(Qt::red);

} // namespace

// Qt Test calls the private slots one by one, and a slot ending in _data supplies the rows for the
// test it is named after. The tests share no members. Units declared after the model die before
// it, so leaving such a test also runs the model's removal of their columns.
class TestProgrammingModel : public QObject
{
    Q_OBJECT
private slots:
    void headers()
    {
        ProgrammingModel model(Working, Finished, Failed, nullptr);
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.columnCount(), 0);
        // The order matters as well as the texts: values() reads the same rows by number.
        const QStringList rows{"Task", "Progress", "Duration", "Success", "Fail"};
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(model.headerData(row, Qt::Vertical).toString(), rows.at(row));
        // Rows run from 0 to 4, so 5 and -1 are the nearest sections outside on either side.
        QVERIFY(!model.headerData(5, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(-1, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(0, Qt::Vertical, Qt::ToolTipRole).isValid());
        // Without a unit there is no column, hence no horizontal section 0 yet.
        QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());

        Unit first(QStringLiteral("Station 1"));
        Unit second(QStringLiteral("Station 2"));
        model.addUnit(&first);
        model.addUnit(&second);
        // Horizontal headers are the unit names in the order of adding, so section 1 is the second
        // unit.
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Station 2"));
        QVERIFY(!model.headerData(2, Qt::Horizontal).isValid());
        // The model does not take the unit as its child.
        QVERIFY(!first.parent());
    }

    void headersAreTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("task");
        QTest::newRow("de") << "de" << QStringLiteral("Aufgabe");
        QTest::newRow("fr") << "fr" << QStringLiteral("T\u00E2che");
        QTest::newRow("zh") << "zh" << QStringLiteral("\u4EFB\u52A1");
    }

    void headersAreTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QString, task);
        QTranslator translator;
        // Loading is checked on its own, so a missing resource shows up here and not as a wrong
        // header text.
        QVERIFY(translator.load(QStringLiteral(":/Resources/Translations/tqcom_%1.qm").arg(language)));
        // Installed before the model is made, so the test holds whether the texts are looked up at
        // construction or at each call.
        QCoreApplication::installTranslator(&translator);
        ProgrammingModel model(Working, Finished, Failed, nullptr);
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), task);
        for (int row = 1; row < 5; ++row)
            QVERIFY(!model.headerData(row, Qt::Vertical).toString().isEmpty());
        // Left installed, it would translate the headers that other tests compare in English.
        QCoreApplication::removeTranslator(&translator);
    }

    void addingAColumn()
    {
        ProgrammingModel model(Working, Finished, Failed, nullptr);
        QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
        Unit first(QStringLiteral("A"));
        Unit second(QStringLiteral("B"));
        model.addUnit(&first);
        model.addUnit(&second);
        // A null unit is ignored: the counts below stay at two, with no third insertion signalled.
        model.addUnit(nullptr);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(inserted.count(), 2);
        // Arguments 1 and 2 of columnsInserted are the first and last new column. The second unit
        // takes column 1 alone, so both are 1.
        QCOMPARE(inserted.at(1).at(1).toInt(), 1);
        QCOMPARE(inserted.at(1).at(2).toInt(), 1);
    }

    void values()
    {
        ProgrammingModel model(Working, Finished, Failed, nullptr);
        Unit unit(QStringLiteral("A"));
        model.addUnit(&unit);
        unit.setTask(QStringLiteral("Erasing"));
        unit.setProgress(42);
        unit.incrementSuccessCount();
        unit.incrementSuccessCount();
        unit.incrementFailCount();
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Erasing"));
        QCOMPARE(model.data(model.index(1, 0)), QVariant(42u));
        // The timer was not started, so the duration is still 0.
        QCOMPARE(model.data(model.index(2, 0)), QVariant(0u));
        QCOMPARE(model.data(model.index(3, 0)), QVariant(2u));
        QCOMPARE(model.data(model.index(4, 0)), QVariant(1u));
        // There is no column 1, so index() returns an invalid index, and data() must answer that
        // with an empty variant.
        QVERIFY(!model.data(model.index(0, 1)).isValid());
        QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
        QVERIFY(!model.data(QModelIndex()).isValid());
    }

    void backgrounds_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QVariant>("background");
        // Only 1, 2 and 3 have a colour. The rows 0, 4 and -1 lie outside that range and must give
        // no background.
        QTest::newRow("0") << 0 << QVariant();
        QTest::newRow("1") << 1 << Working;
        QTest::newRow("2") << 2 << Finished;
        QTest::newRow("3") << 3 << Failed;
        QTest::newRow("4") << 4 << QVariant();
        QTest::newRow("-1") << -1 << QVariant();
    }

    void backgrounds()
    {
        QFETCH(int, status);
        QFETCH(QVariant, background);
        ProgrammingModel model(Working, Finished, Failed, nullptr);
        Unit unit(QStringLiteral("A"));
        model.addUnit(&unit);
        // The cast lets through numbers such as 4 and -1; the unit keeps them as they are, as the
        // next check shows.
        unit.setStatus(ProgrammingUnit::Status(status));
        QCOMPARE(unit.status(), ProgrammingUnit::Status(status));
        // The colour belongs to the whole column, not just to one row.
        for (int row = 0; row < 5; ++row)
            QCOMPARE(model.data(model.index(row, 0), Qt::BackgroundRole), background);
    }

    void unitChangesReachTheView()
    {
        ProgrammingModel model(Working, Finished, Failed, nullptr);
        Unit first(QStringLiteral("A"));
        Unit second(QStringLiteral("B"));
        model.addUnit(&first);
        model.addUnit(&second);
        // Attached after both units were added, so the count holds changes made from here on.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy unitChanged(&second, &ProgrammingUnit::dataChanged);
        // Also when the value stays the same.
        second.setProgress(0);
        second.setTask(QString());
        QCOMPARE(unitChanged.count(), 2);
        QCOMPARE(changed.count(), 2);
        // One changed value is reported as the whole column: the second unit's range runs from row
        // 0 to row 4 in column 1.
        const auto topLeft = changed.first().at(0).value<QModelIndex>();
        const auto bottomRight = changed.first().at(1).value<QModelIndex>();
        QCOMPARE(topLeft, model.index(0, 1));
        QCOMPARE(bottomRight, model.index(4, 1));
    }

    void durationOfRunningStoppedAndResetUnits()
    {
        Unit unit(QStringLiteral("A"));
        QCOMPARE(unit.duration(), 0u);
        QSignalSpy refreshed(&unit, &ProgrammingUnit::dataChanged);
        unit.startTimer();
        // The view refreshes every 500 ms while it runs, and the time grows.
        QTRY_VERIFY_WITH_TIMEOUT(refreshed.count() >= 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(unit.duration() >= 1, 10000);
        // A second start keeps the first start time.
        const uint running = unit.duration();
        // The reading before it is at least 1, so a count begun anew would drop to 0 and fail
        // here.
        unit.startTimer();
        QVERIFY(unit.duration() >= running);

        unit.stopTimer();
        const uint stopped = unit.duration();
        QVERIFY(stopped >= 1);
        const int refreshes = refreshed.count();
        // No refresh is left to come, and the time stands still: once the
        // clock has moved past the second it stopped in, a running unit
        // would show more.
        QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(&unit).isEmpty());
        const qint64 stoppedIn = QDateTime::currentSecsSinceEpoch();
        // The wait also processes events, so a refresh still on its way would arrive and be
        // counted below.
        QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() > stoppedIn, 5000);
        QCOMPARE(unit.duration(), stopped);
        QCOMPARE(refreshed.count(), refreshes);
        // Stopping again changes nothing.
        unit.stopTimer();
        QCOMPARE(unit.duration(), stopped);

        unit.resetTimer();
        QCOMPARE(unit.duration(), 0u);
        unit.startTimer();
        // Less than a second into the new run the duration still reads 0, where time kept from the
        // old run would show.
        QCOMPARE(unit.duration(), 0u);
        unit.resetTimer();
        QCOMPARE(unit.duration(), 0u);
    }

    void restartedUnitCountsItsNewRun()
    {
        Unit unit(QStringLiteral("A"));
        unit.startTimer();
        QTRY_VERIFY_WITH_TIMEOUT(unit.duration() >= 1, 10000);
        unit.stopTimer();

        // Started again without a reset: the running time is the new run's,
        // counted from its own start, not frozen at the first run's stop.
        QSignalSpy refreshed(&unit, &ProgrammingUnit::dataChanged);
        unit.startTimer();
        QTRY_VERIFY_WITH_TIMEOUT(unit.duration() >= 1, 10000);
        // The spy was made after the first stop, so this refresh belongs to the second run.
        QVERIFY(refreshed.count() >= 1);
        // Stopped, it shows the second run's length.
        unit.stopTimer();
        QVERIFY(unit.duration() >= 1);
    }

    void unitDestroyedElsewhereLeavesItsColumn()
    {
        ProgrammingModel model(Working, Finished, Failed, nullptr);
        auto first = std::make_unique<Unit>(QStringLiteral("A"));
        auto second = std::make_unique<Unit>(QStringLiteral("B"));
        auto third = std::make_unique<Unit>(QStringLiteral("C"));
        model.addUnit(first.get());
        model.addUnit(second.get());
        model.addUnit(third.get());
        QSignalSpy aboutToRemove(&model, &QAbstractItemModel::columnsAboutToBeRemoved);
        QSignalSpy removed(&model, &QAbstractItemModel::columnsRemoved);
        // Columns are A, B, C. Destroying B removes column 1, and C moves from 2 to 1.
        second.reset();
        QCOMPARE(aboutToRemove.count(), 1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 1);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("C"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        third->setProgress(3);
        // C's change must be reported at its new column 1; a column number remembered from adding
        // would give 2.
        QCOMPARE(changed.first().at(0).value<QModelIndex>(), model.index(0, 1));
    }

    void clearUnitsDeletesThoseStillAlive()
    {
        ProgrammingModel model(Working, Finished, Failed, nullptr);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // Clearing an empty model still signals a reset, which is why the count is 2 after the
        // second clearing.
        model.clearUnits();
        QCOMPARE(reset.count(), 1);

        QPointer<Unit> kept = new Unit(QStringLiteral("A"));
        QPointer<Unit> gone = new Unit(QStringLiteral("B"));
        model.addUnit(kept);
        model.addUnit(gone);
        // The same unit may be added twice and gets two columns. Three columns less the deleted
        // one leave 2, and clearUnits() must delete the remaining unit just once.
        model.addUnit(kept);
        delete gone.data();
        QCOMPARE(model.columnCount(), 2);
        QSignalSpy removed(&model, &QAbstractItemModel::columnsRemoved);
        model.clearUnits();
        QCOMPARE(reset.count(), 2);
        // Clearing reaches views as a single reset, without column removals for the units deleted
        // during it.
        QCOMPARE(removed.count(), 0);
        QVERIFY(kept.isNull());
        QCOMPARE(model.columnCount(), 0);
    }

    void destroyingTheModelKeepsTheUnits()
    {
        Unit unit(QStringLiteral("A"));
        {
            ProgrammingModel model(Working, Finished, Failed, nullptr);
            model.addUnit(&unit);
        }
        // The unit outlives the model here, and its setters must go on working with nobody left to
        // show the change.
        unit.setProgress(1);
        QCOMPARE(unit.progress(), 1u);
        QCOMPARE(unit.name(), QStringLiteral("A"));
    }
};

VELKOR_TEST_CORE_MAIN(TestProgrammingModel)
#include "tst_programmingmodel.moc"
