// What the receiver page's buttons send: the program itself against the
// simulated ZR5410TQ controller behind a real port, the page opened
// through the overview's button. Each row names a widget and what the
// user does with it once, and the writes (or menu requests) the controller
// must then receive, in order and nothing else, read off the controller's
// ordered log behind the barrier. The id, the bits and the menu point are
// typed in here by hand from the page's tables.

#include "zr5410wiring.h"

#include <ZR5410TQ/zr5410receiverview.h>

using namespace ZR5410Wiring;

namespace {

using View = ZR5410FblV50ReceiverView;

struct Row
{
    QList<Write> before; // what the controller holds when the page opens
    const char *widget;
    Action action;
    const char *text; // the radio's text (Choose)
    QList<Write> written;
    QList<Request> sent = {}; // menu requests after the writes
};

// Outside the menu, Skip sets its own bit in the skip mask (2500) and
// keeps the others: 0x2 governor / AUX 2, 0x1 ZezeduzoRaverov.
const Row Rows[] = {
    {{{2500, 4}}, "pb_governor", Action::Click, "", {{2500, 6}}},
    {{{2500, 4}}, "pb_attitudeControl", Action::Click, "", {{2500, 5}}},
    {{{2500, 1}}, "pb_governor", Action::Click, "", {{2500, 3}}},
    {{{2500, 2}}, "pb_attitudeControl", Action::Click, "", {{2500, 3}}},
    // "Teach" enters point 0 of the receiver menu (type 1) and writes
    // nothing; the controller stays there, so this row comes last.
    {{{2500, 0}}, "pb_startScan", Action::Click, "", {}, {menu("000100")}},
};

} // namespace

class TestZR5410ReceiverWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<Stage<View>> m_stage;

private slots:
    void initTestCase()
    {
        openPage(m_stage, "pb_radioSetup", TarvoFblv50App::ControlRow, [](TarvoSimulator &device) {
            device.setParameter(2017, {0, 15, 3, 3});
            device.setParameter(2018, {0, 15, 5, 5});
        });
    }
    void cleanupTestCase() { m_stage.reset(); }

    void writes_data() { addRows(Rows); }
    void writes()
    {
        const Row &w = fetchRow(Rows);
        Stage<View> &r = *m_stage;
        // The page comes on screen afresh (Home, then the overview's
        // button) and reads what the controller holds.
        QVERIFY(reportThrough(r, w.before, [&] { return r.reopen(); }));
        checkRow(r, w.widget, w.action, w.text, requestsOf(w.written) + w.sent,
                 "the button is shown, and takes a click");
    }
};

VELKOR_TEST_MAIN(TestZR5410ReceiverWiring)
#include "tst_zr5410receiverwiring.moc"
