#include "wiringtestsupport.h"

#include <Tarvo/tarvofblv50governorview.h>
#include <Tarvo/tarvofblv52governorview.h>
#include <Tarvo/tarvogovernorpage.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QSpinBox>

#include <functional>
#include <map>
#include <memory>

using namespace PageTest;
using namespace Wiring;

namespace {

// A controller of one firmware with its governor page, shown on its own as
// the window shows it, bank switching on so that the bank 2 and 3 frames
// are usable.
struct Rig
{
    explicit Rig(int minor)
    {
        bench.device.setFirmware(5, minor, 0);
        addGovernorParameters(bench.device);
        bench.device.setParameter(2500, {0, 255, 0, 0x04});
        app = bench.discoverLoaded();
        page = devicePage<TarvoGovernorPage>(app);
        if (page) {
            page->resize(480, 760);
            page->show();
            page->init();
            page->update(QVariant(0));
        }
    }
    ~Rig()
    {
        // The page is the device's: hidden, not deleted, before it goes.
        if (page)
            page->hide();
    }

    // The controller describes id anew and the page has been told.
    bool report(quint16 id, int value)
    {
        TarvoSimulator::Parameter p = bench.device.parameter(id);
        p.value = value;
        bench.device.setParameter(id, p);
        app->requestDefinition(id);
        return passBarrier(app);
    }

    TarvoTestBench bench;
    QPointer<TarvoFblv50App> app;
    QPointer<TarvoGovernorPage> page;
};

} // namespace

// Which parameter each widget of the governor page writes, on the page of
// firmware 5.1 and on that of 5.2 and later (both give every widget the
// same parameter): each widget acted on once, and the controller receives
// exactly that write and nothing else up to the barrier.
class TestTarvoGovernorWiring : public QObject
{
    Q_OBJECT

    std::map<int, std::unique_ptr<Rig>> m_rigs;

    // The rig of firmware 5.minor, made on first use.
    Rig *rig(int minor)
    {
        auto &rig = m_rigs[minor];
        if (!rig)
            rig = std::make_unique<Rig>(minor);
        return rig.get();
    }

    static void editions(const std::function<void(const char *, int)> &rows)
    {
        rows("5.1", 1);
        rows("5.8", 8);
    }

private slots:
    void initTestCase() { TarvoTestBench::useShortTimeouts(); }
    void cleanupTestCase() { m_rigs.clear(); }

    // A value button stepped once writes its parameter with the value it
    // then shows.
    void valueButtons_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("id");
        editions([](const char *edition, int minor) {
            const auto row = [&](const char *widget, bool up, int id) {
                QTest::addRow("%s %s", edition, widget)
                    << minor << QString::fromLatin1(widget) << up << id;
            };
            row("ab_setup_signalDivider", true, 3001);
            row("ab_setup_mainGearRatio", false, 3002);
            row("ab_setup_slowRampUp", true, 3020);
            row("ab_setup_fastRampUp", true, 3021);
            row("ab_setup_bailoutTimeout", false, 3035);
            row("ab_parameter_gain_bank1", true, 3050);
            row("ab_parameter_throttleResponse_bank1", false, 3051);
            row("ab_parameter_pitchFF_bank1", true, 10300);
            row("ab_parameter_cyclicFF_bank1", false, 10301);
            row("ab_parameter_pitchFF_bank2", true, 11300);
            row("ab_parameter_cyclicFF_bank2", false, 11301);
            row("ab_parameter_pitchFF_bank3", true, 12300);
            row("ab_parameter_cyclicFF_bank3", false, 12301);
        });
    }

    void valueButtons()
    {
        QFETCH(int, minor);
        QFETCH(QString, widget);
        QFETCH(bool, up);
        QFETCH(int, id);
        Rig *r = rig(minor);
        QVERIFY(r->page);
        verifyStepWrites(r->app, r->bench.device,
                         child<TQAppButton>(r->page.data(), qPrintable(widget)), up, quint16(id));
    }

    // The mode buttons, the softstart box and the calculator's "Set",
    // clicked once with the controller holding held: one write.
    void clicks_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("written");
        editions([](const char *edition, int minor) {
            const auto row = [&](const char *name, const char *widget, int id, int held,
                                 int written) {
                QTest::addRow("%s %s", edition, name)
                    << minor << QString::fromLatin1(widget) << id << held << written;
            };
            row("rb_govType_off", "rb_govType_off", 3000, 1, 0);
            row("rb_govType_electric", "rb_govType_electric", 3000, 2, 1);
            row("rb_govType_nitro", "rb_govType_nitro", 3000, 1, 2);
            row("rb_govType_electric again", "rb_govType_electric", 3000, 1, 1);
            row("softstart off", "cb_parameter_softstart", 3020, 300, 0);
            row("softstart on", "cb_parameter_softstart", 3020, 0, 200);
            // 180 teeth on the main gear, 18 on the pinion: 10.00.
            row("pb_maingear_result", "pb_maingear_result", 3002, 850, 1000);
        });
    }

    void clicks()
    {
        QFETCH(int, minor);
        QFETCH(QString, widget);
        QFETCH(int, id);
        QFETCH(int, held);
        QFETCH(int, written);
        Rig *r = rig(minor);
        QVERIFY(r->page);
        QVERIFY(r->report(quint16(id), held));
        child<QSpinBox>(r->page.data(), "sb_maingear_count")->setValue(180);
        child<QSpinBox>(r->page.data(), "sb_pinion_count")->setValue(18);
        verifyClickSends(r->app, r->bench.device,
                         child<QAbstractButton>(r->page.data(), qPrintable(widget)),
                         Requests{writeOf(quint16(id), written)}, ClickBy::Call);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(r->report(3000, 1));
    }

    // A live test's button: the first click enters its point of the setup
    // menu (type 2), the second leaves the menu, once for the sensor test
    // and twice for the others; nothing else but the status polls.
    void liveTests_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QByteArray>("enter");
        QTest::addColumn<int>("exits");
        editions([](const char *edition, int minor) {
            const auto row = [&](const char *widget, const char *enter, int exits) {
                QTest::addRow("%s %s", edition, widget)
                    << minor << QString::fromLatin1(widget) << QByteArray(enter) << exits;
            };
            row("pb_setup_activateSensorTest", "00020e", 1);
            row("pb_setup_adjustLowThrottle", "00020f", 2);
            row("pb_setup_adjustHighThrottle", "000210", 2);
            row("pb_setup_activateTransmitterTest", "000211", 2);
        });
    }

    void liveTests()
    {
        QFETCH(int, minor);
        QFETCH(QString, widget);
        QFETCH(QByteArray, enter);
        QFETCH(int, exits);
        Rig *r = rig(minor);
        QVERIFY(r->page);
        auto *button = child<QAbstractButton>(r->page.data(), qPrintable(widget));
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        Requests leave;
        for (int i = 0; i < exits; ++i)
            leave << menuOf("000000");
        verifyEnterLeave(r->app, r->bench.device, button, Requests{menuOf(enter.constData())},
                         leave);
    }
};

VELKOR_TEST_MAIN(TestTarvoGovernorWiring)
#include "tst_tarvogovernorwiring.moc"
