#include <Velkor/velkorparameterbinding.h>

#include <TQWidgets/tqappbutton.h>

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <velkortest.h>

#include <memory>

namespace {

using Write = QPair<quint16, qint32>;

// A page's widgets bound to a few ids, with every write recorded.
struct Fixture
{
    Fixture()
    {
        binding = std::make_unique<VelkorParameterBinding>(
            [this](quint16 id, qint32 value) { writes << Write(id, value); });
        divider = new TQAppButton(&page);
        ramp = new TQAppButton(&page);
        low = new QLabel(&page);
        group = new QButtonGroup(&page);
        for (int value : {0, 1, 2}) {
            auto *radio = new QRadioButton(&page);
            radio->setProperty("value", value);
            group->addButton(radio);
            radios << radio;
        }
        radios.at(0)->setChecked(true);
        binding->addButton(3001, divider);
        binding->addButton(3020, ramp);
        binding->forceMinimum(3020, 50);
        binding->addLabel(3010, low);
        binding->addGroup(3000, group);
        page.show();
    }

    // The user presses and releases "+" once.
    static void plus(TQAppButton *button)
    {
        QTest::mouseClick(button->findChild<QPushButton *>(QStringLiteral("pb_plus")),
                          Qt::LeftButton);
    }

    QWidget page;
    std::unique_ptr<VelkorParameterBinding> binding;
    TQAppButton *divider;
    TQAppButton *ramp;
    QLabel *low;
    QButtonGroup *group;
    QList<QRadioButton *> radios;
    QList<Write> writes;
};

} // namespace

class TestVelkorParameterBinding : public QObject
{
    Q_OBJECT
private slots:
    void showingNeverWrites()
    {
        Fixture f;
        QSignalSpy userSignal(f.divider, qOverload<int>(&TQAppButton::valueChanged));
        QVERIFY(f.binding->showDefinition(3001, 0, 1000, 10));
        QVERIFY(f.binding->showValue(3001, 640));
        QCOMPARE(f.divider->getValue(), 640);
        QVERIFY(f.binding->showValue(3010, -12));
        QCOMPARE(f.low->text(), QStringLiteral("-12"));
        QVERIFY(f.binding->showValue(3000, 2));
        QVERIFY(f.radios.at(2)->isChecked());
        QVERIFY(userSignal.isEmpty());
        QVERIFY(f.writes.isEmpty());
        // Ids the page does not show are the page's own business.
        QVERIFY(!f.binding->showValue(4711, 1));
        QVERIFY(!f.binding->showDefinition(4711, 0, 1, 0));
        QVERIFY(f.binding->contains(3010));
        QVERIFY(!f.binding->contains(4711));
        QCOMPARE(f.binding->ids().size(), 4);
    }

    void userChangesWrite()
    {
        Fixture f;
        f.binding->showDefinition(3001, 0, 1000, 10);
        f.binding->showValue(3001, 100);
        Fixture::plus(f.divider);
        QCOMPARE(f.writes, (QList<Write>{{3001, 101}}));
        f.radios.at(1)->click();
        QCOMPARE(f.writes.last(), Write(3000, 1));
        // A button that stands for no value writes nothing.
        auto *stray = new QRadioButton(&f.page);
        f.group->addButton(stray);
        stray->click();
        QCOMPARE(f.writes.size(), 2);
    }

    void definitions_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("shownMin"); // the value shown after asking for -1000
        QTest::addColumn<int>("shownMax"); // the value shown after asking for 100000
        QTest::newRow("device bounds") << 3001 << 5 << 900 << 5 << 900;
        QTest::newRow("signed bounds") << 3001 << -200 << 200 << -200 << 200;
        QTest::newRow("forced minimum") << 3020 << 0 << 1000 << 50 << 1000;
        // Kept: the bounds of the form (-100 to 100).
        QTest::newRow("minimum above maximum") << 3001 << 300 << 20 << -100 << 100;
        QTest::newRow("forced above maximum") << 3020 << 0 << 30 << -100 << 100;
    }

    void definitions()
    {
        QFETCH(int, id);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, shownMin);
        QFETCH(int, shownMax);
        Fixture f;
        TQAppButton *button = id == 3001 ? f.divider : f.ramp;
        QSignalSpy userSignal(button, qOverload<int>(&TQAppButton::valueChanged));
        QVERIFY(f.binding->showDefinition(quint16(id), min, max, 0));
        f.binding->showValue(quint16(id), -1000);
        QCOMPARE(button->getValue(), shownMin);
        f.binding->showValue(quint16(id), 100000);
        QCOMPARE(button->getValue(), shownMax);
        QVERIFY(userSignal.isEmpty());
        QVERIFY(f.writes.isEmpty());
    }

    void groupValuesNoButtonHas_data()
    {
        QTest::addColumn<int>("unmatched");
        QTest::addColumn<int>("checked"); // index, -1 none
        QTest::newRow("keep") << int(VelkorParameterBinding::KeepChecked) << 1;
        QTest::newRow("clear") << int(VelkorParameterBinding::ClearUnmatched) << -1;
    }

    void groupValuesNoButtonHas()
    {
        QFETCH(int, unmatched);
        QFETCH(int, checked);
        QWidget page;
        QButtonGroup group;
        QList<QRadioButton *> radios;
        for (int value : {0, 1, 2}) {
            radios << new QRadioButton(&page);
            radios.last()->setProperty("value", value);
            group.addButton(radios.last());
        }
        QList<Write> writes;
        VelkorParameterBinding binding([&](quint16 id, qint32 v) { writes << Write(id, v); });
        binding.addGroup(3000, &group, VelkorParameterBinding::Unmatched(unmatched));
        binding.showValue(3000, 1);
        binding.showValue(3000, 7);
        binding.showValue(3000, -1);
        for (int i = 0; i < radios.size(); ++i)
            QCOMPARE(radios.at(i)->isChecked(), i == checked);
        QVERIFY(writes.isEmpty());
    }

    void severalWidgetsAndGoneOnes()
    {
        QWidget page;
        auto *first = new QLabel(&page);
        auto *second = new QLabel(&page);
        VelkorParameterBinding binding(nullptr);
        binding.addLabel(3011, first);
        binding.addLabel(3011, second);
        binding.addLabel(3011, nullptr);
        QVERIFY(binding.showValue(3011, 1800));
        QCOMPARE(first->text(), QStringLiteral("1800"));
        QCOMPARE(second->text(), QStringLiteral("1800"));
        delete first;
        QVERIFY(binding.showValue(3011, 1200));
        QCOMPARE(second->text(), QStringLiteral("1200"));
        // Without a writer a change goes nowhere, and nothing breaks.
        auto *button = new TQAppButton(&page);
        binding.addButton(3021, button);
        page.show();
        Fixture::plus(button);
        QCOMPARE(button->getValue(), 1);
    }
};

VELKOR_TEST_MAIN(TestVelkorParameterBinding)
#include "tst_velkorparameterbinding.moc"
