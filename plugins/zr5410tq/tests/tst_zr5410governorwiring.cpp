// Which parameter each widget of the governor page writes: the page as the
// device builds it, against the simulated ZR5410TQ controller behind a real
// port. Each row names an inner page, a widget and what the user does with
// it once, and the writes the controller must then receive, in order and
// nothing else (for some widgets nothing at all), read off the
// controller's ordered log behind the barrier. The ids are typed in here
// by hand from the page's tables.

#include "zr5410pagerig.h"

#include <ZR5410TQ/zr5410governorview.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QStackedWidget>

#include <memory>

using namespace ZR5410PageTest;

namespace {

using Request = TarvoSimulator::Request;
using View = ZR5410FblV50GovernorView;

enum class Action { Plus, Minus, Choose, Click };

// Every value parameter holds this before its row, inside the range 0 to
// 200 the controller gives it, so that one step either way is written.
constexpr int Start = 100;

struct Write
{
    quint16 id;
    int value;
};

struct Row
{
    int inner; // the page's inner page: 0 setup, 1 parameters
    quint16 beforeId; // reported first; 0: nothing
    int beforeValue;
    const char *widget;
    Action action;
    const char *text; // the radio's text (Choose)
    QList<Write> written;
};

const QList<quint16> ValueIds{3001, 3002, 3020, 3021, 3035, 3050, 3051,
                              10300, 10301, 11300, 11301, 12300, 12301};

const Row Rows[] = {
    {0, 0, 0, "btnGrp_govType", Action::Choose, "Electric Heli", {{3000, 1}}},
    {0, 0, 0, "btnGrp_govType", Action::Choose, "Nitro / Gasser Heli", {{3000, 2}}},
    {0, 0, 0, "btnGrp_govType", Action::Choose, "off", {{3000, 0}}},
    {0, 3001, Start, "ab_setup_signalDivider", Action::Plus, "", {{3001, Start + 1}}},
    {0, 3002, Start, "ab_setup_mainGearRatio", Action::Minus, "", {{3002, Start - 1}}},
    {0, 3020, Start, "ab_setup_slowRampUp", Action::Plus, "", {{3020, Start + 1}}},
    {0, 3021, Start, "ab_setup_fastRampUp", Action::Minus, "", {{3021, Start - 1}}},
    {0, 3035, Start, "ab_setup_bailoutTimeout", Action::Plus, "", {{3035, Start + 1}}},
    // The soft start is the slow ramp-up rate: 0 is off, on writes 200.
    {0, 3020, Start, "cb_parameter_softstart", Action::Click, "", {{3020, 0}}},
    {0, 3020, 0, "cb_parameter_softstart", Action::Click, "", {{3020, 200}}},
    // Bank 1.
    {1, 10300, Start, "ab_parameter_pitchFF_bank1", Action::Plus, "", {{10300, Start + 1}}},
    {1, 10301, Start, "ab_parameter_cyclicFF_bank1", Action::Minus, "", {{10301, Start - 1}}},
    {1, 3051, Start, "ab_parameter_throttleResponse_bank1", Action::Plus, "", {{3051, Start + 1}}},
    {1, 3050, Start, "ab_parameter_gain_bank1", Action::Minus, "", {{3050, Start - 1}}},
    // Banks 2 and 3: the feed forwards of the bank; response and gain are
    // the bank-1 ids only, and their bank-2 and bank-3 buttons belong to no
    // id and write nothing.
    {1, 11300, Start, "ab_parameter_pitchFF_bank2", Action::Minus, "", {{11300, Start - 1}}},
    {1, 11301, Start, "ab_parameter_cyclicFF_bank2", Action::Plus, "", {{11301, Start + 1}}},
    {1, 0, 0, "ab_parameter_throttleResponse_bank2", Action::Plus, "", {}},
    {1, 0, 0, "ab_parameter_gain_bank2", Action::Plus, "", {}},
    {1, 12300, Start, "ab_parameter_pitchFF_bank3", Action::Plus, "", {{12300, Start + 1}}},
    {1, 12301, Start, "ab_parameter_cyclicFF_bank3", Action::Minus, "", {{12301, Start - 1}}},
    {1, 0, 0, "ab_parameter_throttleResponse_bank3", Action::Plus, "", {}},
    {1, 0, 0, "ab_parameter_gain_bank3", Action::Plus, "", {}},
};

} // namespace

Q_DECLARE_METATYPE(Action)

class TestZR5410GovernorWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig<View>> m_rig;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Action>();
        m_rig = std::make_unique<Rig<View>>(AllFeatures, [](TarvoSimulator &device) {
            for (quint16 id : ValueIds)
                device.setParameter(id, {0, 200, 50, Start});
            device.setParameter(3000, {0, 2, 0, 1});
            // The bank switch on, so that the frames of banks 2 and 3 take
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
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(Rows)); ++i) {
            const Row &row = Rows[i];
            const QString tag = QStringLiteral("%1: %2 %3")
                                    .arg(i + 1)
                                    .arg(QLatin1String(row.widget))
                                    .arg(row.action == Action::Choose ? QLatin1String(row.text)
                                         : row.action == Action::Plus  ? QLatin1String("plus")
                                         : row.action == Action::Minus ? QLatin1String("minus")
                                                                       : QLatin1String("click"));
            QTest::newRow(tag.toUtf8().constData()) << i;
        }
    }
    void writes()
    {
        QFETCH(int, row);
        const Row &w = Rows[row];
        Rig<View> &r = *m_rig;
        r.page->update(QVariant(w.inner));
        if (w.beforeId) {
            QSignalSpy values(r.app.data(), &TarvoFblApp::valueChanged);
            r.store(w.beforeId, w.beforeValue);
            r.app->requestValue(w.beforeId, true);
            QVERIFY(waitUntil([&] {
                return values.contains(QVariantList{ushort(w.beforeId), w.beforeValue});
            }, 20000));
        }
        const QString widget = QLatin1String(w.widget);
        QWidget *target = nullptr;
        if (w.action == Action::Choose) {
            auto *group = r.page->findChild<QButtonGroup *>(widget);
            QVERIFY2(group, w.widget);
            for (QAbstractButton *button : group->buttons()) {
                if (button->text() == QLatin1String(w.text))
                    target = button;
            }
        } else {
            target = r.page->findChild<QWidget *>(widget);
        }
        QVERIFY2(target, w.widget);
        // The buttons of no id are hidden with their captions, where a user
        // cannot reach them; pressed all the same, they write nothing.
        if (!w.written.isEmpty()) {
            QVERIFY2(target->isVisible() && target->isEnabled(),
                     "the widget is on the inner page the user sees, and takes input");
        }

        // Whatever came before is behind the controller.
        QVERIFY(passBarrier(r.app));
        r.bench.device.clearRequests();
        if (auto *valueButton = qobject_cast<TQAppButton *>(target))
            step(valueButton, w.action == Action::Plus);
        else
            qobject_cast<QAbstractButton *>(target)->click();
        QVERIFY(passBarrier(r.app));
        QList<Request> written;
        for (const Request &request : beforeBarrier(r.bench.device)) {
            if (request.command == CommandWriteValue)
                written << request;
        }
        QList<Request> expected;
        for (const Write &write : w.written)
            expected << writeOf(write.id, write.value);
        QCOMPARE(written, expected);
    }
};

VELKOR_TEST_MAIN(TestZR5410GovernorWiring)
#include "tst_zr5410governorwiring.moc"
