// Which parameter each widget of the governor page writes: the program
// itself against the simulated ZR5410TQ controller behind a real port, the
// page opened through the overview's button and its inner pages picked in
// the device window's step list. Each row names an inner page, a widget
// and what the user does with it once, and the writes (or, for a live
// test's button, the menu requests) the controller must then receive, in
// order and nothing else (for some widgets nothing at all), read off the
// controller's ordered log behind the barrier. The ids and menu points are
// typed in here by hand from the page's tables.

#include "zr5410wiring.h"

#include <ZR5410TQ/zr5410governorview.h>

using namespace ZR5410Wiring;

namespace {

using View = ZR5410FblV50GovernorView;

struct Row
{
    int inner; // the page's inner page: 0 setup, 1 parameters
    quint16 beforeId; // reported first; 0: nothing
    int beforeValue;
    const char *widget;
    Action action;
    const char *text; // the radio's text (Choose)
    QList<Write> written;
    QList<Request> sent = {}; // menu requests after the writes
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
    // The live tests (governor on): the first press enters the test's point
    // of the setup menu (type 2: 14 sensor, 15 motor off, 16 full throttle,
    // 17 transmitter), the second leaves it, the last three with a second
    // exit; none writes.
    {0, 3000, 1, "pb_setup_activateSensorTest", Action::Click, "", {}, {menu("00020e")}},
    {0, 0, 0, "pb_setup_activateSensorTest", Action::Click, "", {}, {menu("000000")}},
    {0, 3000, 1, "pb_setup_adjustLowThrottle", Action::Click, "", {}, {menu("00020f")}},
    {0, 0, 0, "pb_setup_adjustLowThrottle", Action::Click, "", {}, {menu("000000"), menu("000000")}},
    {0, 3000, 2, "pb_setup_adjustHighThrottle", Action::Click, "", {}, {menu("000210")}},
    {0, 0, 0, "pb_setup_adjustHighThrottle", Action::Click, "", {}, {menu("000000"), menu("000000")}},
    {0, 3000, 1, "pb_setup_activateTransmitterTest", Action::Click, "", {}, {menu("000211")}},
    {0, 0, 0, "pb_setup_activateTransmitterTest", Action::Click, "", {}, {menu("000000"), menu("000000")}},
};

} // namespace

class TestZR5410GovernorWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<Stage<View>> m_stage;

private slots:
    void initTestCase()
    {
        openPage(m_stage, "pb_governorSetup", TarvoFblv50App::GovernorRow, [](TarvoSimulator &device) {
            for (quint16 id : ValueIds)
                device.setParameter(id, {0, 200, 50, Start});
            device.setParameter(3000, {0, 2, 0, 1});
            // The frames of banks 2 and 3 take input.
            switchBanksOn(device);
        });
    }
    void cleanupTestCase() { m_stage.reset(); }

    void writes_data() { addRows(Rows); }
    void writes()
    {
        const Row &w = fetchRow(Rows);
        Stage<View> &r = *m_stage;
        // The inner page as the user picks it in the window's step list.
        QVERIFY(r.showStep(w.inner));
        QCOMPARE(r.widget<QStackedWidget>("stackedWidget")->currentIndex(), w.inner);
        if (w.beforeId)
            QVERIFY(report(r, {{w.beforeId, w.beforeValue}}));
        // The buttons of no id are hidden with their captions, where a user
        // cannot reach them; pressed all the same, they write nothing.
        const bool reachable = !w.written.isEmpty() || !w.sent.isEmpty();
        checkRow(r, w.widget, w.action, w.text, requestsOf(w.written) + w.sent,
                 reachable ? "the widget is on the inner page the user sees, and takes input" : nullptr);
    }
};

VELKOR_TEST_MAIN(TestZR5410GovernorWiring)
#include "tst_zr5410governorwiring.moc"
