/*
 * Checks the expert parameter page against a simulated controller, in both directions: values held
 * by the device must show up in the page's buttons, and a step on a button must reach the device.
 * A rig sets the feature word, lets the bench discover the controller and shows the page that
 * results. Most tests share one rig with three banks and put back the page state they change,
 * while the single-bank case builds its own. Replies and writes arrive asynchronously, so these
 * are awaited with QTRY comparisons.
 */
#include "pagetestsupport.h"

#include <Tarvo/tarvofblv52expertview.h>
#include <Tarvo/tarvoprotocol.h>

#include <velkortest.h>

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>

#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

// The 27 buttons with their bank 1 ids.
const struct
{
    const char *name;
    quint16 id;
} gains[] = {{"ab_expert_tail_P_", 10101},   {"ab_expert_tail_I_", 10102},
             {"ab_expert_tail_D_", 10103},   {"ab_expert_tail_Sym_", 10120},
             {"ab_expert_swash_P_", 10001},  {"ab_expert_swash_I_", 10002},
             {"ab_expert_swash_D_", 10003},  {"ab_expert_swash_I_Drain_", 10006},
             {"ab_expert_swash_D_Dyn_", 10007}};

// Appends the bank number to the prefix, so "ab_expert_tail_P_" and 2 look up
// "ab_expert_tail_P_2". The result is null if the page has no such button.
TQAppButton *gainButton(QObject *page, const char *name, int bank)
{
    return page->findChild<TQAppButton *>(QLatin1String(name) + QString::number(bank));
}

// Titles from column 0 of the page's menu model, in row order, so a comparison also catches
// duplicates and wrong order.
QStringList steps(const VelkorView *page)
{
    QStringList titles;
    for (int row = 0; row < page->menuLayers->rowCount(); ++row)
        titles << page->menuLayers->index(row, 0).data().toString();
    return titles;
}

// A controller with the given feature word and its expert page, shown.
struct Rig
{
    explicit Rig(quint16 features)
    {
        // Has to come before discovery, which is when the app gets to know the controller.
        bench.device.setFeatureWord(features);
        app = bench.discoverLoaded();
        page = devicePage<TarvoFblv52ExpertView>(app);
        // The page can be null here; a constructor cannot fail a test, so each user of a rig
        // verifies the page itself.
        if (page) {
            page->show();
            page->update(QVariant(0));
        }
    }
    // Runs before the members are destroyed, so the page is hidden while bench and app still
    // exist. The QPointer guards against a page that is already gone.
    ~Rig()
    {
        if (page)
            page->hide();
    }
    int writes() { return bench.device.requestCount(CommandWriteValue); }

    TarvoTestBench bench;
    QPointer<TarvoFblv50App> app;
    QPointer<TarvoFblv52ExpertView> page;
};

} // namespace

// The slots run in the order of their declaration and share m_banks, so parameter values changed
// by one test are still there for the next.
class TestTarvoFblv52ExpertView : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig> m_banks;

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        m_banks = std::make_unique<Rig>(FeatureProEdition | FeatureTailMotor);
        // If this fails, Qt Test skips the test functions, which therefore use the shared page
        // without checking it again.
        QVERIFY(m_banks->page);
    }
    void cleanupTestCase() { m_banks.reset(); }

    void threeBanksListedOnce()
    {
        TarvoFblv52ExpertView *page = m_banks->page;
        const QStringList banks{"Bank 1 - Expert parameters", "Bank 2 - Expert parameters",
                                "Bank 3 - Expert parameters"};
        QCOMPARE(steps(page), banks);
        // Announced again (another connection's features): still three.
        emit m_banks->app->propertyChanged(QStringLiteral("featureString"));
        emit m_banks->app->propertyChanged(QStringLiteral("serial"));
        QCOMPARE(steps(page), banks);

        QSignalSpy layers(page, &VelkorView::menuLayerUpdated);
        QSignalSpy previous(page, &VelkorView::previousButtonVisible);
        // On the first bank there is nothing to go back to, so no layer may be announced.
        page->previousStep();
        QVERIFY(layers.isEmpty());
        page->nextStep();
        QCOMPARE(layers.takeFirst().at(0).toInt(), 1);
        page->update(QVariant(2));
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), 2);
        QCOMPARE(previous.takeLast().at(0).toBool(), true);
        // Only 0 to 2 exist; an index past the end must leave the last bank showing.
        page->update(QVariant(3));
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), 2);
        page->update(QVariant(0));
    }

    void controllersValues()
    {
        for (int bank = 1; bank <= 3; ++bank) {
            for (const auto &gain : gains) {
                // Banks lie 1000 ids apart: 10006 in bank 1 becomes 10006 + 2 * 1000 = 12006 in
                // bank 3.
                const quint16 id = quint16(gain.id + (bank - 1) * 1000);
                TQAppButton *button = gainButton(m_banks->page, gain.name, bank);
                QVERIFY2(button, gain.name);
                const TarvoSimulator::Parameter p = m_banks->bench.device.parameter(id);
                QCOMPARE(button->getValue(), p.value);
                QCOMPARE(button->property("value_max").toInt(), p.max);
            }
        }
    }

    // Bank 3 "I - Drain" set to 12 by the user.
    void changeIsWritten()
    {
        Rig &r = *m_banks;
        r.bench.device.setParameter(12006, {0, 100, 50, 11});
        r.app->requestDefinition(12006);
        TQAppButton *drain = gainButton(r.page, "ab_expert_swash_I_Drain_", 3);
        // The step below counts from the value shown, so the 11 must have arrived first, or the
        // result would not be 12.
        QTRY_COMPARE_WITH_TIMEOUT(drain->getValue(), 11, 10000);
        r.page->update(QVariant(2));
        child<QStackedWidget>(r.page, "stk_expert_parameters_bank_3")->setCurrentIndex(1);
        // Drops the earlier traffic, so that the count below covers only what the step sends.
        r.bench.device.line().clearRecord();
        step(drain);
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(12006).value, 12, 10000);
        QCOMPARE(received(r.bench.device, "e14c812ee706000cf913e14d"), 1);
        r.page->update(QVariant(0));
    }

    // Shown, never written back; odd definitions and unknown ids ignored.
    void shownNotWritten()
    {
        Rig &r = *m_banks;
        // The device has already counted writes from earlier tests, so only the difference
        // matters.
        const int before = r.writes();
        r.bench.device.setParameter(11120, {-100, 100, 0, 35});
        r.app->requestDefinition(11120);
        TQAppButton *asymmetry = gainButton(r.page, "ab_expert_tail_Sym_", 2);
        QTRY_COMPARE_WITH_TIMEOUT(asymmetry->getValue(), 35, 10000);
        QCOMPARE(asymmetry->property("value_min").toInt(), -100);
        r.page->valueChanged(11120, -35);
        QCOMPARE(asymmetry->getValue(), -35);
        // Limits of 50 and 10 contradict each other, so the -100 from the valid definition has to
        // stay.
        r.page->definitionChanged(11120, 50, 10, 0);
        QCOMPARE(asymmetry->property("value_min").toInt(), -100);
        // 10004 belongs to none of the buttons in the table.
        r.page->definitionChanged(10004, 0, 1, 0);
        r.page->valueChanged(10004, 1);
        // A write need not reach the device at once, so the count is compared only after the
        // barrier.
        QVERIFY(passBarrier(r.app));
        QCOMPARE(r.writes(), before);
    }

    void stackButtonTogglesTheLoops()
    {
        TarvoFblv52ExpertView *page = m_banks->page;
        auto *loops = child<QStackedWidget>(page, "stk_expert_parameters_bank_1");
        // Fixed starting point, whatever page an earlier test left showing.
        loops->setCurrentIndex(0);
        QPushButton *toggle = child<QPushButton>(page, "stkbtn_expert_parameters_bank_1");
        QVERIFY(toggle->text().isEmpty());
        QVERIFY(!toggle->icon().isNull());
        toggle->click();
        QCOMPARE(loops->currentIndex(), 1);
        toggle->click();
        QCOMPARE(loops->currentIndex(), 0);
    }

    void helpWithFocus()
    {
        TarvoFblv52ExpertView *page = m_banks->page;
        auto *help = child<QStackedWidget>(page, "stk_content_expert_parameters_bank_1");
        QWidget *header = child<QWidget>(page, "frm_top_expert_parameters_bank_1");
        // Without focus mode a click on the header must not open the help; after setFocus() each
        // click toggles it.
        QTest::mouseClick(header, Qt::LeftButton);
        QCOMPARE(help->currentIndex(), 0);
        page->setFocus();
        QTest::mouseClick(header, Qt::LeftButton);
        QCOMPARE(help->currentIndex(), 1);
        QVERIFY(child<QLabel>(page, "lbl_help_expert_parameters_bank_1")
                    ->text()
                    .contains(QStringLiteral("real expert")));
        QTest::mouseClick(header, Qt::LeftButton);
        QCOMPARE(help->currentIndex(), 0);
        page->removeFocus();
    }

    void withoutBanksBankOneOnly()
    {
        Rig r(FeatureTelemetry | FeatureGovernor);
        QVERIFY(r.page);
        QCOMPARE(steps(r.page), QStringList{"Bank 1 - Expert parameters"});
        // Created after the rig's own update(0), so signals from the first display are not
        // counted.
        QSignalSpy layers(r.page, &VelkorView::menuLayerUpdated);
        QSignalSpy next(r.page, &VelkorView::nextButtonVisible);
        r.page->nextStep();
        r.page->update(QVariant(1));
        QVERIFY(layers.isEmpty());
        QVERIFY(next.isEmpty());
        QCOMPARE(child<QStackedWidget>(r.page, "stackedWidget")->currentIndex(), 0);
        // Read from the device rather than assumed, since the step raises whatever value is there
        // by one.
        const int before = r.bench.device.parameter(10101).value;
        step(gainButton(r.page, "ab_expert_tail_P_", 1));
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(10101).value, before + 1, 10000);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a source file, not in
// a header.
VELKOR_TEST_MAIN(TestTarvoFblv52ExpertView)
#include "tst_tarvofblv52expertview.moc"
