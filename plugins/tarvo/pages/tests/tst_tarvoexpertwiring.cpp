#include "wiringtestsupport.h"

#include <Tarvo/tarvofblv52expertview.h>

#include <velkortest.h>

#include <memory>

using namespace PageTest;
using namespace Wiring;

// Which parameter each of the 27 value buttons of the expert page writes
// (bank b: the id of bank 1 plus (b - 1) x 1000), on a controller with
// banks: each stepped once, and the controller receives exactly that write
// and nothing else up to the barrier.
class TestTarvoExpertWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<TarvoTestBench> m_bench;
    QPointer<TarvoFblv50App> m_app;
    QPointer<TarvoFblv52ExpertView> m_page;

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        m_bench = std::make_unique<TarvoTestBench>();
        m_bench->device.setFeatureWord(TarvoProtocol::FeatureProEdition
                                       | TarvoProtocol::FeatureTailMotor);
        m_app = m_bench->discoverLoaded();
        m_page = devicePage<TarvoFblv52ExpertView>(m_app);
        QVERIFY(m_page);
        m_page->show();
        m_page->update(QVariant(0));
    }
    void cleanupTestCase()
    {
        // The page is the device's: hidden, not deleted, before it goes.
        if (m_page)
            m_page->hide();
        m_bench.reset();
    }

    void valueButtons_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("id");
        const auto row = [](const char *widget, int id) {
            QTest::newRow(widget) << QString::fromLatin1(widget) << id;
        };
        row("ab_expert_tail_P_1", 10101);
        row("ab_expert_tail_I_1", 10102);
        row("ab_expert_tail_D_1", 10103);
        row("ab_expert_tail_Sym_1", 10120);
        row("ab_expert_swash_P_1", 10001);
        row("ab_expert_swash_I_1", 10002);
        row("ab_expert_swash_D_1", 10003);
        row("ab_expert_swash_I_Drain_1", 10006);
        row("ab_expert_swash_D_Dyn_1", 10007);
        row("ab_expert_tail_P_2", 11101);
        row("ab_expert_tail_I_2", 11102);
        row("ab_expert_tail_D_2", 11103);
        row("ab_expert_tail_Sym_2", 11120);
        row("ab_expert_swash_P_2", 11001);
        row("ab_expert_swash_I_2", 11002);
        row("ab_expert_swash_D_2", 11003);
        row("ab_expert_swash_I_Drain_2", 11006);
        row("ab_expert_swash_D_Dyn_2", 11007);
        row("ab_expert_tail_P_3", 12101);
        row("ab_expert_tail_I_3", 12102);
        row("ab_expert_tail_D_3", 12103);
        row("ab_expert_tail_Sym_3", 12120);
        row("ab_expert_swash_P_3", 12001);
        row("ab_expert_swash_I_3", 12002);
        row("ab_expert_swash_D_3", 12003);
        row("ab_expert_swash_I_Drain_3", 12006);
        row("ab_expert_swash_D_Dyn_3", 12007);
    }

    void valueButtons()
    {
        QFETCH(QString, widget);
        QFETCH(int, id);
        // A value in the middle of the range, so that "+" moves it.
        m_bench->device.setParameter(quint16(id), {0, 200, 100, 100});
        m_app->requestDefinition(quint16(id));
        auto *button = child<TQAppButton>(m_page.data(), qPrintable(widget));
        QVERIFY(button);
        QVERIFY(settle(m_app, m_bench->device));
        QCOMPARE(button->getValue(), 100);

        step(button);
        QCOMPARE(button->getValue(), 101);
        QVERIFY(passBarrier(m_app));
        QCOMPARE(sentBeforeBarrier(m_bench->device), Requests{writeOf(quint16(id), 101)});
    }
};

VELKOR_TEST_MAIN(TestTarvoExpertWiring)
#include "tst_tarvoexpertwiring.moc"
