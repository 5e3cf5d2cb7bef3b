#include "pagetestsupport.h"
#include "servicefixture.h"
#include "tarvoprogramtest.h"

#include <velkortest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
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

QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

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
    std::unique_ptr<TQMessages::Responder> pageBoxes;
    // The online service of the update page, on 127.0.0.1.
    DVNetStandIn service;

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
        pageBoxes = std::make_unique<TQMessages::Responder>(QMessageBox::Ok);
    }
    void cleanup()
    {
        TarvoProgramTest::stop(controller);
        window = nullptr;
        device.reset();
    }
    void cleanupTestCase()
    {
        pageBoxes.reset();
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

    // Every page of the family as the device window shows it: every
    // button, check box, radio button and value button has a name, taken
    // from what the user sees, and no two buttons of the window share one;
    // a value button's value is the value it shows, and its minus and plus
    // buttons are named after it.
    void everyButtonNamed_data()
    {
        QTest::addColumn<int>("firmwareMinor");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QList<QByteArray>>("pages");
        const QList<QByteArray> pages = {"pb_radioSetup",    "pb_heliSetup",  "pb_parameterSetup",
                                         "pb_governorSetup", "pb_backupRestore", "pb_analyze",
                                         "label_2",          "pb_firmwareUpdate"};
        QTest::newRow("5.8") << 8 << "MainWindowV2" << pages;
        QTest::newRow("5.1") << 1 << "MainWindow" << pages;
    }
    void everyButtonNamed()
    {
        QFETCH(int, firmwareMinor);
        QFETCH(QString, windowClass);
        QFETCH(QList<QByteArray>, pages);

        if (!service.isListening())
            QVERIFY(ServiceFixture::startService(service));
        service.configureClientSettings();
        device = std::make_unique<TarvoSimulator>();
        addParameterPageParameters(*device);
        QVERIFY(connectDevice(firmwareMinor, TarvoFblv50App::ControlRow));
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), windowClass);
        auto *app = qobject_cast<TarvoFblv50App *>(window->device());
        QVERIFY(app);
        auto *home = child<QPushButton>(window, "pb_home");
        QVERIFY(home);

        QStringList faults;
        const auto check = [&](const QByteArray &where) {
            QHash<QString, QString> taken;
            for (QWidget *widget : window->findChildren<QWidget *>()) {
                const bool button = qobject_cast<QAbstractButton *>(widget) != nullptr;
                auto *value = qobject_cast<TQAppButton *>(widget);
                if (!button && !value)
                    continue;
                // The corner button of a table is the table's.
                bool inView = false;
                for (QWidget *p = widget->parentWidget(); p; p = p->parentWidget())
                    inView = inView || qobject_cast<QAbstractItemView *>(p);
                if (inView)
                    continue;
                const QString name = nameOf(widget);
                const QString what = QString::fromLatin1(where + ' ' + widget->objectName().toLatin1());
                if (name.isEmpty()) {
                    faults << what + QStringLiteral(" has no name");
                    continue;
                }
                if (taken.contains(name))
                    faults << what + QStringLiteral(" shares \"%1\" with %2").arg(name, taken.value(name));
                taken.insert(name, widget->objectName());
                if (!value)
                    continue;
                const QString read = QAccessible::queryAccessibleInterface(value)->text(QAccessible::Value);
                const QString shown = child<QLabel>(value, "lbl_value")->text();
                if (read != shown)
                    faults << what + QStringLiteral(" reads %1, shows %2").arg(read, shown);
                for (const char *part : {"pb_minus", "pb_plus"}) {
                    const QString partName = nameOf(child<QPushButton>(value, part));
                    if (!partName.contains(name))
                        faults << what + QStringLiteral(" %1 is \"%2\"").arg(QLatin1String(part), partName);
                }
            }
        };

        QVERIFY(passBarrier(app));
        check("overview");
        for (const QByteArray &name : qAsConst(pages)) {
            VelkorView *page = open(app, name.constData());
            QVERIFY2(page, name.constData());
            QVERIFY(passBarrier(app));
            check(name);
            if (name == "pb_radioSetup" && firmwareMinor == 8) {
                // The receiver page's two "Telemetry" buttons, the signal
                // input's and the SYS port's.
                const QString in = nameOf(child<QPushButton>(page, "pb_go_telemetry_in"));
                const QString out = nameOf(child<QPushButton>(page, "pb_go_telemetry_out"));
                QVERIFY2(in.contains(QLatin1String("Telemetry")) && out.contains(QLatin1String("Telemetry"))
                             && in != out,
                         qPrintable(in + QLatin1String(" / ") + out));
            }
            if (name == "pb_parameterSetup") {
                QCOMPARE(nameOf(child<QCheckBox>(page, "cb_parameterGains_bankswitchActive")),
                         QStringLiteral("Bank switching active"));
            }
            home->click();
            QCOMPARE(window->currentView(), static_cast<VelkorView *>(app->overview()));
            QVERIFY(passBarrier(app));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }
};

VELKOR_TEST_MAIN(TestTarvoAccessibleProgram)
#include "tst_tarvoaccessibleprogram.moc"
