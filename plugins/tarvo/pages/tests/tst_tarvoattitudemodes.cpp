#include "pagetestsupport.h"
#include "tarvoprogramtest.h"

#include <Tarvo/tarvofblv50parameterview.h>
#include <Tarvo/tarvofblv52parameterview.h>

#include <velkortest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

using namespace PageTest;

namespace {

// The two parameter pages: the one of firmware 5.1 and the one of 5.2 and
// later (here a 5.8 controller).
enum class Page { Fblv51, Fblv52 };

// What a bank's attitude mode enables, widget by widget. Hover pitch is
// the value button of banks 2 and 3; bank 1's sits beside its live test and
// stays usable in every mode.
struct Enabled
{
    bool boost;
    bool tilt;
    bool autoDeactivate;
    bool collectiveLock;
    bool levelBeforeTurn;
    bool maxTilt;
    bool hoverPitch;
};

constexpr bool on = true;
constexpr bool off = false;

// Mode 0 off, 1 angular, 2 bail-out rescue, 3 bail-out with collective,
// 4 3D, 5 3D with collective.
// The 5.2 form has the automatic deactivation, enabled with the boost.
const Enabled Fblv52Modes[6] = {
    //  boost tilt autoDeact collLock levelBT maxTilt hoverPitch
    {off, off, off, off, off, off, off},
    {off, on, off, off, off, on, off},
    {on, off, on, off, on, off, on},
    {on, off, on, on, on, off, on},
    {on, off, on, off, off, off, on},
    {on, off, on, on, off, off, on},
};

// The 5.1 form has no automatic deactivation (its column is not checked).
const Enabled Fblv51Modes[6] = {
    //  boost tilt autoDeact collLock levelBT maxTilt hoverPitch
    {off, off, off, off, off, off, off},
    {off, on, off, off, off, on, off},
    {on, off, off, off, on, off, on},
    {on, off, off, on, on, off, on},
    {on, off, off, off, off, off, on},
    {on, off, off, on, off, off, on},
};

// The mode radio buttons of a bank, by the mode they stand for.
const char *const ModeButtons[6] = {"rb_attCtrlMode_off", "rb_attCtrlMode_angular",
                                    "rb_attCtrlMode_rescue", "rb_attCtrlMode_rescuePitch",
                                    "rb_attCtrlMode_3D", "rb_attCtrlMode_3DPitch"};

// The attitude mode of bank 1, 2, 3 as the controller keeps it.
const quint16 ModeIds[3] = {10401, 11401, 12401};

// The menu step of each bank's attitude page in the device window.
const int AttitudeSteps[3] = {3, 7, 11};

QByteArray bankName(const char *base, int bank)
{
    return QByteArray(base) + "_bank_" + QByteArray::number(bank);
}

} // namespace

Q_DECLARE_METATYPE(Page)

// Which widgets of a bank's attitude control each attitude mode the
// controller reports enables, on both parameter pages as the user reaches
// them: the program's device window against a simulated 5.1 or 5.8
// controller on a pseudo-terminal, one connection per page.
class TestTarvoAttitudeModes : public QObject
{
    Q_OBJECT

    std::unique_ptr<TarvoSimulator> device;
    std::unique_ptr<VelkorM> controller;
    std::unique_ptr<TQMessages::Responder> programBoxes;
    DeviceWindow *window = nullptr;
    VelkorView *page = nullptr;
    Page connectedPage = Page::Fblv51;

    void disconnectDevice()
    {
        if (window) {
            window->close();
            QTRY_VERIFY_WITH_TIMEOUT(controller->deviceWindow() == nullptr, 10000);
        }
        window = nullptr;
        page = nullptr;
        TarvoProgramTest::stop(controller);
        device.reset();
    }

    // Connects a controller of the page's firmware with bank switching on,
    // so that banks 2 and 3 are usable, and opens its parameter page.
    void connectPage(Page which)
    {
        disconnectDevice();
        device = std::make_unique<TarvoSimulator>();
        device->setFirmware(5, which == Page::Fblv51 ? 1 : 8, 0);
        addParameterPageParameters(*device);
        device->setParameter(2500, {0, 255, 0, 0x05});
        controller = TarvoProgramTest::start(device->portName());
        QVERIFY(controller);
        window = TarvoProgramTest::connectLoaded(*controller, device->portName(),
                                                 TarvoFblv50App::ParameterRow);
        QVERIFY(window);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        child<QAbstractButton>(app->overview(), "pb_parameterSetup")->click();
        page = window->currentView();
        if (which == Page::Fblv51)
            QVERIFY(qobject_cast<TarvoFblv50ParameterView *>(page));
        else
            QVERIFY(qobject_cast<TarvoFblv52ParameterView *>(page));
        QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(page, "parameterAttCtrl3")->isEnabled(), 10000);
        connectedPage = which;
    }

    // The controller reports mode for the bank; back once the page has
    // been told.
    void reportMode(int bank, int mode)
    {
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        const quint16 id = ModeIds[bank - 1];
        device->setParameter(id, {0, 5, 0, mode});
        QSignalSpy values(app, &TarvoFblApp::valueChanged);
        app->requestDefinition(id);
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(values.cbegin(), values.cend(),
                                             [&](const QList<QVariant> &v) {
                                                 return v.at(0).toUInt() == id
                                                        && v.at(1).toInt() == mode;
                                             }),
                                 10000);
    }

    bool enabled(const char *base, int bank) const
    {
        return child<QWidget>(page, bankName(base, bank).constData())->isEnabled();
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void cleanupTestCase() { disconnectDevice(); }

    void modes_data()
    {
        QTest::addColumn<Page>("which");
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("hasAutoDeactivate");
        // Rows of one page together: the page connects once.
        for (Page which : {Page::Fblv51, Page::Fblv52}) {
            for (int bank = 1; bank <= 3; ++bank) {
                for (int mode = 0; mode <= 5; ++mode) {
                    QTest::addRow("%s bank %d mode %d", which == Page::Fblv51 ? "5.1" : "5.2+",
                                  bank, mode)
                        << which << bank << mode << (which == Page::Fblv52);
                }
            }
        }
    }

    void modes()
    {
        QFETCH(Page, which);
        QFETCH(int, bank);
        QFETCH(int, mode);
        QFETCH(bool, hasAutoDeactivate);
        if (!page || connectedPage != which) {
            connectPage(which);
            if (QTest::currentTestFailed())
                return;
        }
        const Enabled &want = (which == Page::Fblv51 ? Fblv51Modes : Fblv52Modes)[mode];

        // The user looks at the bank's attitude page.
        child<QComboBox>(window, "comboBox")->setCurrentIndex(AttitudeSteps[bank - 1]);
        reportMode(bank, mode);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(child<QRadioButton>(page, bankName(ModeButtons[mode], bank).constData())
                    ->isChecked());
        QCOMPARE(enabled("frm_parameterAttCtrl_boost", bank), want.boost);
        QCOMPARE(enabled("frm_parameterAttCtrl_tilt", bank), want.tilt);
        if (hasAutoDeactivate)
            QCOMPARE(enabled("cb_parameterAttCtrl_auto_deactivate", bank), want.autoDeactivate);
        else
            QVERIFY(!page->findChild<QWidget *>(
                QLatin1String(bankName("cb_parameterAttCtrl_auto_deactivate", bank))));
        QCOMPARE(enabled("cb_parameterAttCtrl_collectiveLock", bank), want.collectiveLock);
        QCOMPARE(enabled("cb_parameterAttCtrl_levelBeforeTurn", bank), want.levelBeforeTurn);
        QCOMPARE(enabled("ab_parameterAttCtrl_maxTilt", bank), want.maxTilt);
        // Bank 1's hover pitch stays usable in every mode, beside its test.
        QCOMPARE(enabled("ab_parameterAttCtrl_rescuePitch", bank),
                 bank == 1 ? true : want.hoverPitch);
        // Never touched by the mode: the upright lock and the mode buttons.
        QVERIFY(enabled("cb_parameterAttCtrl_uprightLock", bank));
        for (const char *button : ModeButtons)
            QVERIFY2(enabled(button, bank), button);
    }
};

VELKOR_TEST_MAIN(TestTarvoAttitudeModes)
#include "tst_tarvoattitudemodes.moc"
