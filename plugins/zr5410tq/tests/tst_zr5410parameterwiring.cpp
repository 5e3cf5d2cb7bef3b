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
    // A box the user ticks first ("Advanced view"); empty: none.
    const char *box;
    // What the controller reports first (the attitude mode that enables
    // the row's widget); id 0: nothing.
    quint16 beforeId;
    int beforeValue;
    const char *widget;
    Action action;
    const char *text; // the radio's text (Choose)
    // The stored value is the shown one times scale.
    int scale;
    quint16 id;
    int value;
};

const Row Rows[] = {
    // Control style, advanced view: bank 1 on sub-page 1.
    {1, "cb_controlStyleAdvanced_1", 0, 0, "ab_parametersControlStyle_aileronRate_bank_1", Action::Plus, "", 1, 10802, Start + 1},
    {1, "cb_controlStyleAdvanced_1", 0, 0, "ab_parametersControlStyle_elevatorRate_bank_1", Action::Minus, "", 1, 10803, Start - 1},
    {1, "cb_controlStyleAdvanced_1", 0, 0, "ab_parametersControlStyle_aileronExpo_bank_1", Action::Plus, "", 1, 10804, Start + 1},
    {1, "cb_controlStyleAdvanced_1", 0, 0, "ab_parametersControlStyle_elevatorExpo_bank_1", Action::Minus, "", 1, 10805, Start - 1},
    {1, "cb_controlStyleAdvanced_1", 0, 0, "ab_parametersControlStyle_collectiveExpo_bank_1", Action::Plus, "", 1, 10806, Start + 1},
    {1, "cb_controlStyleAdvanced_1", 0, 0, "ab_parametersControlStyle_rudderRate_bank_1", Action::Minus, "", 1, 10807, Start - 1},
    {1, "cb_controlStyleAdvanced_1", 0, 0, "ab_parametersControlStyle_rudderExpo_bank_1", Action::Plus, "", 1, 10808, Start + 1},
    // Bank 2 on sub-page 5.
    {5, "cb_controlStyleAdvanced_2", 0, 0, "ab_parametersControlStyle_aileronRate_bank_2", Action::Minus, "", 1, 11802, Start - 1},
    {5, "cb_controlStyleAdvanced_2", 0, 0, "ab_parametersControlStyle_elevatorRate_bank_2", Action::Plus, "", 1, 11803, Start + 1},
    {5, "cb_controlStyleAdvanced_2", 0, 0, "ab_parametersControlStyle_aileronExpo_bank_2", Action::Minus, "", 1, 11804, Start - 1},
    {5, "cb_controlStyleAdvanced_2", 0, 0, "ab_parametersControlStyle_elevatorExpo_bank_2", Action::Plus, "", 1, 11805, Start + 1},
    {5, "cb_controlStyleAdvanced_2", 0, 0, "ab_parametersControlStyle_collectiveExpo_bank_2", Action::Minus, "", 1, 11806, Start - 1},
    {5, "cb_controlStyleAdvanced_2", 0, 0, "ab_parametersControlStyle_rudderRate_bank_2", Action::Plus, "", 1, 11807, Start + 1},
    {5, "cb_controlStyleAdvanced_2", 0, 0, "ab_parametersControlStyle_rudderExpo_bank_2", Action::Minus, "", 1, 11808, Start - 1},
    // Bank 3 on sub-page 9.
    {9, "cb_controlStyleAdvanced_3", 0, 0, "ab_parametersControlStyle_aileronRate_bank_3", Action::Plus, "", 1, 12802, Start + 1},
    {9, "cb_controlStyleAdvanced_3", 0, 0, "ab_parametersControlStyle_elevatorRate_bank_3", Action::Minus, "", 1, 12803, Start - 1},
    {9, "cb_controlStyleAdvanced_3", 0, 0, "ab_parametersControlStyle_aileronExpo_bank_3", Action::Plus, "", 1, 12804, Start + 1},
    {9, "cb_controlStyleAdvanced_3", 0, 0, "ab_parametersControlStyle_elevatorExpo_bank_3", Action::Minus, "", 1, 12805, Start - 1},
    {9, "cb_controlStyleAdvanced_3", 0, 0, "ab_parametersControlStyle_collectiveExpo_bank_3", Action::Plus, "", 1, 12806, Start + 1},
    {9, "cb_controlStyleAdvanced_3", 0, 0, "ab_parametersControlStyle_rudderRate_bank_3", Action::Minus, "", 1, 12807, Start - 1},
    {9, "cb_controlStyleAdvanced_3", 0, 0, "ab_parametersControlStyle_rudderExpo_bank_3", Action::Plus, "", 1, 12808, Start + 1},
    // Parameters: bank 1 on sub-page 2.
    {2, "", 0, 0, "ab_speedFlightStability_bank_1", Action::Plus, "", 1, 10005, Start + 1},
    {2, "", 0, 0, "ab_rudderRateConsistency_bank_1", Action::Minus, "", 1, 10102, Start - 1},
    {2, "", 0, 0, "ab_StickDeadzone", Action::Plus, "", 1, 1301, Start + 1},
    {2, "", 0, 0, "ab_cyclicResponse_bank_1", Action::Minus, "", 1, 10820, Start - 1},
    {2, "", 0, 0, "ab_pitchBoost_bank_1", Action::Plus, "", 1, 10821, Start + 1},
    {2, "", 0, 0, "ab_doriVud_pitch_bank_1", Action::Minus, "", 1, 10110, Start - 1},
    {2, "", 0, 0, "ab_doriVud_cyclic_bank_1", Action::Plus, "", 1, 10111, Start + 1},
    {2, "", 0, 0, "btnGrp_rotorRotation", Action::Choose, "counter clockwise", 1, 1002, -1},
    {2, "", 0, 0, "btnGrp_rotorRotation", Action::Choose, "clockwise", 1, 1002, 1},
    {2, "", 0, 0, "btnGrp_rotorRotation", Action::Choose, "clockwise", 1, 1002, 1},
    // Bank 2 on sub-page 6.
    {6, "", 0, 0, "ab_speedFlightStability_bank_2", Action::Minus, "", 1, 11005, Start - 1},
    {6, "", 0, 0, "ab_rudderRateConsistency_bank_2", Action::Plus, "", 1, 11102, Start + 1},
    {6, "", 0, 0, "ab_cyclicResponse_bank_2", Action::Plus, "", 1, 11820, Start + 1},
    {6, "", 0, 0, "ab_pitchBoost_bank_2", Action::Minus, "", 1, 11821, Start - 1},
    {6, "", 0, 0, "ab_doriVud_pitch_bank_2", Action::Plus, "", 1, 11110, Start + 1},
    {6, "", 0, 0, "ab_doriVud_cyclic_bank_2", Action::Minus, "", 1, 11111, Start - 1},
    // Bank 3 on sub-page 10.
    {10, "", 0, 0, "ab_speedFlightStability_bank_3", Action::Plus, "", 1, 12005, Start + 1},
    {10, "", 0, 0, "ab_rudderRateConsistency_bank_3", Action::Minus, "", 1, 12102, Start - 1},
    {10, "", 0, 0, "ab_cyclicResponse_bank_3", Action::Minus, "", 1, 12820, Start - 1},
    {10, "", 0, 0, "ab_pitchBoost_bank_3", Action::Plus, "", 1, 12821, Start + 1},
    {10, "", 0, 0, "ab_doriVud_pitch_bank_3", Action::Minus, "", 1, 12110, Start - 1},
    {10, "", 0, 0, "ab_doriVud_cyclic_bank_3", Action::Plus, "", 1, 12111, Start + 1},
    // Attitude control: the pitches are stored in tenths of the shown
    // value; the mode (B+401) enables the tilt (mode 1) or the boost
    // (mode above 1). Bank 1 on sub-page 3.
    {3, "", 10401, 2, "ab_parameterAttCtrl_rescuePitch_bank_1", Action::Plus, "", 10, 10410, (Start + 1) * 10},
    {3, "", 10401, 1, "ab_parameterAttCtrl_maxTilt_bank_1", Action::Minus, "", 1, 10411, Start - 1},
    {3, "", 10401, 2, "ab_parameterAttCtrl_boostPitch_bank_1", Action::Minus, "", 10, 10412, (Start - 1) * 10},
    {3, "", 10401, 2, "ab_parameterAttCtrl_boostTime_bank_1", Action::Plus, "", 1, 10413, Start + 1},
    // Bank 2 on sub-page 7.
    {7, "", 11401, 2, "ab_parameterAttCtrl_rescuePitch_bank_2", Action::Minus, "", 10, 11410, (Start - 1) * 10},
    {7, "", 11401, 1, "ab_parameterAttCtrl_maxTilt_bank_2", Action::Plus, "", 1, 11411, Start + 1},
    {7, "", 11401, 3, "ab_parameterAttCtrl_boostPitch_bank_2", Action::Plus, "", 10, 11412, (Start + 1) * 10},
    {7, "", 11401, 3, "ab_parameterAttCtrl_boostTime_bank_2", Action::Minus, "", 1, 11413, Start - 1},
    // Bank 3 on sub-page 11.
    {11, "", 12401, 4, "ab_parameterAttCtrl_rescuePitch_bank_3", Action::Plus, "", 10, 12410, (Start + 1) * 10},
    {11, "", 12401, 1, "ab_parameterAttCtrl_maxTilt_bank_3", Action::Minus, "", 1, 12411, Start - 1},
    {11, "", 12401, 5, "ab_parameterAttCtrl_boostPitch_bank_3", Action::Minus, "", 10, 12412, (Start - 1) * 10},
    {11, "", 12401, 5, "ab_parameterAttCtrl_boostTime_bank_3", Action::Plus, "", 1, 12413, Start + 1},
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
                    device.setParameter(row.id, {0, 200 * row.scale, 50 * row.scale, Start * row.scale});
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
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("beforeId");
        QTest::addColumn<int>("beforeValue");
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
                << row.subPage << QString::fromLatin1(row.box) << int(row.beforeId)
                << row.beforeValue << QString::fromLatin1(row.widget) << row.action
                << QString::fromLatin1(row.text) << int(row.id) << row.value;
        }
    }
    void writes()
    {
        QFETCH(int, subPage);
        QFETCH(QString, box);
        QFETCH(int, beforeId);
        QFETCH(int, beforeValue);
        QFETCH(QString, widget);
        QFETCH(Action, action);
        QFETCH(QString, text);
        QFETCH(int, id);
        QFETCH(int, value);
        Rig<View> &r = *m_rig;
        r.page->update(QVariant(subPage));
        QCOMPARE(r.widget<QStackedWidget>("stackedWidget")->currentIndex(), subPage);
        if (!box.isEmpty()) {
            auto *check = r.page->findChild<QAbstractButton *>(box);
            QVERIFY2(check, qPrintable(box));
            if (!check->isChecked())
                check->click();
            QVERIFY(check->isChecked());
        }
        if (beforeId) {
            QSignalSpy values(r.app.data(), &TarvoFblApp::valueChanged);
            r.store(quint16(beforeId), beforeValue);
            r.app->requestValue(quint16(beforeId), true);
            QVERIFY(waitUntil([&] {
                return values.contains(QVariantList{ushort(beforeId), beforeValue});
            }, 20000));
        }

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
