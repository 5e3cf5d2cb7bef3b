#include "pagetestsupport.h"
#include "tarvoprogramtest.h"

#include <velkortest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOptionButton>

#include <functional>
#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using Request = TarvoSimulator::Request;
using Requests = QList<Request>;

enum How {
    Mouse, // a click of the mouse on the button's indicator
    Toggle // the Toggle action of the button's accessible interface
};

// The swashplate-type preset of the setup menu's point (2, 6), then the
// nine values it sets read again: rotation, the four angles, the four
// ratios.
Requests swashPreset(int preset)
{
    Requests sent{{CommandMenu, QByteArray::fromHex("04") + char(2) + char(6) + char(preset)}};
    for (quint16 id : {1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183})
        sent << readOf(id);
    return sent;
}

Requests writes(const QList<QPair<quint16, int>> &set)
{
    Requests sent;
    for (const auto &[id, value] : set)
        sent << writeOf(id, value);
    return sent;
}

// The check box's or radio button's indicator, where a click takes.
void clickIndicator(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const auto element = qobject_cast<QRadioButton *>(button) ? QStyle::SE_RadioButtonIndicator
                                                              : QStyle::SE_CheckBoxIndicator;
    const QRect indicator = button->style()->subElementRect(element, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
}

} // namespace

Q_DECLARE_METATYPE(Requests)

// What assistive technology (a screen reader, a GUI test tool) meets on
// the pages, as the user reaches them: the program's own controller,
// orchestrator, plugins and device window against a simulated Tarvo
// controller on a pseudo-terminal.
class TestTarvoAccessibleProgram : public QObject
{
    Q_OBJECT

    std::unique_ptr<TarvoSimulator> device;
    std::unique_ptr<VelkorM> controller;
    DeviceWindow *window = nullptr;
    std::unique_ptr<TQMessages::Responder> programBoxes;

    QComboBox *steps() const { return child<QComboBox>(window, "comboBox"); }

    bool connectDevice(int firmwareMinor, int row)
    {
        device->setFirmware(5, firmwareMinor, 0);
        controller = TarvoProgramTest::start(device->portName());
        if (!controller)
            return false;
        window = TarvoProgramTest::connectLoaded(*controller, device->portName(), row);
        return window != nullptr;
    }

    // Opens the page of the overview's button (a label is double-clicked:
    // the hidden way to the expert or debug page).
    VelkorView *open(TarvoFblv50App *app, const char *name)
    {
        auto *button = child<QWidget>(app->overview(), name);
        if (!button)
            return nullptr;
        if (auto *pushed = qobject_cast<QAbstractButton *>(button))
            pushed->click();
        else
            QTest::mouseDClick(button, Qt::LeftButton);
        VelkorView *page = window->currentView();
        return page == app->overview() ? nullptr : page;
    }

private slots:
    void initTestCase()
    {
        TarvoTestBench::useShortTimeouts();
        programBoxes = TarvoProgramTest::answerProgramBoxes();
    }
    void cleanup()
    {
        TarvoProgramTest::stop(controller);
        window = nullptr;
        device.reset();
    }
    void cleanupTestCase()
    {
        programBoxes.reset();
    }

    // A choice made through the accessible interface is taken as the
    // mouse click it stands for: the same requests, in the same order, up
    // to the barrier, and the widget shows the same. Ids, values and
    // presets as the pages' descriptions give them.
    void choiceThroughAccessibility_data()
    {
        QTest::addColumn<int>("firmwareMinor");
        QTest::addColumn<QByteArray>("overviewButton");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<Requests>("expected");
        QTest::addColumn<bool>("checkedAfter");

        // Step G of the setup wizard (5.8): the swashplate-type presets;
        // the controller's preset is 120 degrees, which the step shows.
        for (const auto &[how, label] : {std::pair{Mouse, "mouse"}, {Toggle, "toggle"}}) {
            QTest::addRow("swash preset 135/140, %s", label)
                << 8 << QByteArray("pb_heliSetup") << 5 << "rb_setupG_140deg" << int(how)
                << false << swashPreset(4) << true;
            // The checked preset clicked again sends it again.
            QTest::addRow("checked swash preset 120, %s", label)
                << 8 << QByteArray("pb_heliSetup") << 5 << "rb_setupG_120deg" << int(how)
                << true << swashPreset(2) << true;
        }
        // Step G of the 5.1 wizard: the swash mixing switch writes its
        // whole geometry; the controller's head is mixed ("On").
        const Requests off = writes({{1170, 0}, {1171, 90}, {1172, 0}, {1182, 0}, {1173, 0}, {1183, 0}});
        const Requests on = writes({{1180, 1000}, {1181, 1000}, {1182, 1000}, {1183, 0},
                                    {1170, 0}, {1171, 120}, {1172, 240}, {1173, 0}});
        for (const auto &[how, label] : {std::pair{Mouse, "mouse"}, {Toggle, "toggle"}}) {
            QTest::addRow("eCCPM off, %s", label)
                << 1 << QByteArray("pb_heliSetup") << 5 << "rb_eCCPMOff" << int(how) << false << off
                << true;
            QTest::addRow("checked eCCPM on, %s", label)
                << 1 << QByteArray("pb_heliSetup") << 5 << "rb_eCCPMOn" << int(how) << true << on
                << true;
        }
        // "Bank 1 - Gains" of the parameter page (5.8): bank switching is
        // on (2500 = 0x05); the box clears bit 0x4.
        for (const auto &[how, label] : {std::pair{Mouse, "mouse"}, {Toggle, "toggle"}}) {
            QTest::addRow("bank switch off, %s", label)
                << 8 << QByteArray("pb_parameterSetup") << 4 << "cb_parameterGains_bankswitchActive"
                << int(how) << true << Requests{writeOf(2500, 0x01)} << false;
        }
    }
    void choiceThroughAccessibility()
    {
        QFETCH(int, firmwareMinor);
        QFETCH(QByteArray, overviewButton);
        QFETCH(int, step);
        QFETCH(QString, widget);
        QFETCH(int, how);
        QFETCH(bool, checkedBefore);
        QFETCH(Requests, expected);
        QFETCH(bool, checkedAfter);

        device = std::make_unique<TarvoSimulator>();
        addWizardParameters(*device);
        addParameterPageParameters(*device);
        device->setPreset(2, 6, 2);
        QVERIFY(connectDevice(firmwareMinor, TarvoFblv50App::ControlRow));
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        VelkorView *page = open(app, overviewButton.constData());
        QVERIFY(page);
        steps()->setCurrentIndex(step);
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget")->currentIndex(), step);
        auto *target = child<QAbstractButton>(page, widget.toLatin1().constData());
        QVERIFY(target);
        // The inner page that holds it, as the step's own button shows it.
        for (QWidget *w = target; w && w != page; w = w->parentWidget()) {
            auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
            if (stack && stack->objectName() != QLatin1String("stackedWidget"))
                stack->setCurrentWidget(w);
        }
        QVERIFY(passBarrier(app, 2));
        QVERIFY(target->isVisible() && target->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(target->isChecked(), checkedBefore, 10000);
        device->clearRequests();

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(target);
        QVERIFY(iface);
        QAccessibleActionInterface *actions = iface->actionInterface();
        QVERIFY(actions);
        if (how == Mouse) {
            clickIndicator(target);
        } else {
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            actions->doAction(QAccessibleActionInterface::toggleAction());
        }
        // Twice: what the answers to the action made the page send is
        // answered before the second barrier.
        QVERIFY(passBarrier(app, 2));
        QCOMPARE(madeBeforeBarrier(*device), expected);
        QCOMPARE(target->isChecked(), checkedAfter);
    }
};

VELKOR_TEST_MAIN(TestTarvoAccessibleProgram)
#include "tst_tarvoaccessibleprogram.moc"
