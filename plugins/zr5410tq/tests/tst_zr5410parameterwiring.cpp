// Which parameter each value widget of the parameter page's "Parameters"
// sub-pages writes: the page as the device builds it, against the simulated
// ZR5410TQ controller behind a real port. Each row names a sub-page, a
// widget and what the user does with it once, and the parameter id and
// value the controller must then receive: exactly that one write and no
// other, read off the controller's ordered log behind the barrier. The ids
// are typed in here by hand, bank by bank; none is computed from another.

#include "zr5410pagerig.h"

#include <ZR5410TQ/zr5410parameterview.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QStackedWidget>

#include <memory>

using namespace ZR5410PageTest;

namespace {

using Request = TarvoSimulator::Request;
using View = ZR5410FblV50ParameterView;

// What the user does with a row's widget.
enum class Action { Plus, Minus, Choose };

// Every value button's parameter shows this before its row, inside the
// range 0 to 200 the controller gives it, so that one step either way is
// written.
constexpr int Start = 100;

struct Row
{
    int subPage; // index of the page's stacked widget
    const char *widget;
    Action action;
    const char *text; // the radio's text (Choose)
    quint16 id;
    int value;
};

const Row Rows[] = {
    // Bank 1, sub-page 2.
    {2, "ab_speedFlightStability_bank_1", Action::Plus, "", 10005, Start + 1},
    {2, "ab_rudderRateConsistency_bank_1", Action::Minus, "", 10102, Start - 1},
    {2, "ab_StickDeadzone", Action::Plus, "", 1301, Start + 1},
    {2, "ab_cyclicResponse_bank_1", Action::Minus, "", 10820, Start - 1},
    {2, "ab_pitchBoost_bank_1", Action::Plus, "", 10821, Start + 1},
    {2, "ab_doriVud_pitch_bank_1", Action::Minus, "", 10110, Start - 1},
    {2, "ab_doriVud_cyclic_bank_1", Action::Plus, "", 10111, Start + 1},
    {2, "btnGrp_rotorRotation", Action::Choose, "counter clockwise", 1002, -1},
    {2, "btnGrp_rotorRotation", Action::Choose, "clockwise", 1002, 1},
    {2, "btnGrp_rotorRotation", Action::Choose, "clockwise", 1002, 1},
    // Bank 2, sub-page 6.
    {6, "ab_speedFlightStability_bank_2", Action::Minus, "", 11005, Start - 1},
    {6, "ab_rudderRateConsistency_bank_2", Action::Plus, "", 11102, Start + 1},
    {6, "ab_cyclicResponse_bank_2", Action::Plus, "", 11820, Start + 1},
    {6, "ab_pitchBoost_bank_2", Action::Minus, "", 11821, Start - 1},
    {6, "ab_doriVud_pitch_bank_2", Action::Plus, "", 11110, Start + 1},
    {6, "ab_doriVud_cyclic_bank_2", Action::Minus, "", 11111, Start - 1},
    // Bank 3, sub-page 10.
    {10, "ab_speedFlightStability_bank_3", Action::Plus, "", 12005, Start + 1},
    {10, "ab_rudderRateConsistency_bank_3", Action::Minus, "", 12102, Start - 1},
    {10, "ab_cyclicResponse_bank_3", Action::Minus, "", 12820, Start - 1},
    {10, "ab_pitchBoost_bank_3", Action::Plus, "", 12821, Start + 1},
    {10, "ab_doriVud_pitch_bank_3", Action::Minus, "", 12110, Start - 1},
    {10, "ab_doriVud_cyclic_bank_3", Action::Plus, "", 12111, Start + 1},
};

} // namespace

Q_DECLARE_METATYPE(Action)

class TestZR5410ParameterWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig<View>> m_rig;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Action>();
        m_rig = std::make_unique<Rig<View>>(AllFeatures, [](TarvoSimulator &device) {
            for (const Row &row : Rows) {
                if (row.action != Action::Choose)
                    device.setParameter(row.id, {0, 200, 50, Start});
            }
            device.setParameter(1002, {-1, 1, 1, 1});
            // The bank switch on, so that the pages of banks 2 and 3 take
            // input.
            TarvoSimulator::Parameter banks = device.parameter(2500);
            banks.value = 0x07;
            device.setParameter(2500, banks);
        });
        QVERIFY(m_rig->app);
        QVERIFY(m_rig->page);
        m_rig->page->init();
    }
    void cleanupTestCase() { m_rig.reset(); }

    void writes_data()
    {
        QTest::addColumn<int>("subPage");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        int n = 0;
        for (const Row &row : Rows) {
            const QString tag = QStringLiteral("%1: %2 %3")
                                    .arg(++n)
                                    .arg(QLatin1String(row.widget))
                                    .arg(row.action == Action::Choose ? QLatin1String(row.text)
                                         : row.action == Action::Plus ? QLatin1String("plus")
                                                                      : QLatin1String("minus"));
            QTest::newRow(tag.toUtf8().constData())
                << row.subPage << QString::fromLatin1(row.widget) << row.action
                << QString::fromLatin1(row.text) << int(row.id) << row.value;
        }
    }
    void writes()
    {
        QFETCH(int, subPage);
        QFETCH(QString, widget);
        QFETCH(Action, action);
        QFETCH(QString, text);
        QFETCH(int, id);
        QFETCH(int, value);
        Rig<View> &r = *m_rig;
        r.page->update(QVariant(subPage));
        QCOMPARE(r.widget<QStackedWidget>("stackedWidget")->currentIndex(), subPage);

        QWidget *target = nullptr;
        if (action == Action::Choose) {
            auto *group = r.page->findChild<QButtonGroup *>(widget);
            QVERIFY2(group, qPrintable(widget));
            for (QAbstractButton *button : group->buttons()) {
                if (button->text() == text)
                    target = button;
            }
        } else {
            target = r.page->findChild<TQAppButton *>(widget);
        }
        QVERIFY2(target, qPrintable(widget + QLatin1Char(' ') + text));
        QVERIFY2(target->isVisible() && target->isEnabled(),
                 "the widget is on the sub-page the user sees, and takes input");
        if (auto *valueButton = qobject_cast<TQAppButton *>(target))
            QCOMPARE(valueButton->getValue(), Start);

        // Whatever the sub-page's choice sent is behind the controller.
        QVERIFY(passBarrier(r.app));
        r.bench.device.clearRequests();
        if (auto *valueButton = qobject_cast<TQAppButton *>(target))
            step(valueButton, action == Action::Plus);
        else
            qobject_cast<QAbstractButton *>(target)->click();
        QVERIFY(passBarrier(r.app));
        QList<Request> written;
        for (const Request &request : beforeBarrier(r.bench.device)) {
            if (request.command == CommandWriteValue)
                written << request;
        }
        QCOMPARE(written, QList<Request>{writeOf(quint16(id), value)});
    }
};

VELKOR_TEST_MAIN(TestZR5410ParameterWiring)
#include "tst_zr5410parameterwiring.moc"
