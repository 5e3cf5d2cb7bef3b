#include "devicewindow.h"
#include "mainwindow.h"
#include "mainwindowv2.h"
#include "modalscript.h"
#include "tarvotestbench.h"

#include <Tarvo/customdorivud.h>
#include <Tarvo/customswashmix.h>
#include <Tarvo/expert.h>
#include <Tarvo/governor.h>
#include <Tarvo/number.h>
#include <Tarvo/parameter.h>
#include <Tarvo/setup.h>
#include <Tarvo/tarvofblapp.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCore/tqbytereader.h>

#include <velkortest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <memory>

// Which parameter every value widget of the older firmware's menu pages
// and of their dialogs writes, and with which value: one table per page or
// dialog, each row one user action on one widget, the ids and values typed
// from the pages' own descriptions of their menu points. A row passes when
// the action sent exactly the writes of the row, in that order, and nothing
// else (the keep-alive aside) before the barrier.
//
// No device class of the program makes these pages, so no port the
// program lists leads to them; the test makes a device with them on the
// simulated controller's port and hands it to the device window the
// program would open for it, and the user reaches each page there, through
// the overview's buttons.

using namespace TarvoProtocol;

using Write = QPair<int, int>;
using Writes = QList<Write>;
Q_DECLARE_METATYPE(Writes)

namespace {

constexpr quint16 LinkWord = 0x1234;

template <typename T>
T *child(QObject *parent, const QString &name)
{
    T *found = parent ? parent->findChild<T *>(name) : nullptr;
    if (!found)
        qWarning("no %s", qPrintable(name));
    return found;
}

template <typename T>
T *pageOf(VelkorDevice *device)
{
    VelkorViewModel *pages = device->viewModel();
    for (int row = 0; row < pages->rowCount(); ++row) {
        auto *item = dynamic_cast<VelkorViewItem *>(pages->item(pages->index(row, 0)));
        if (auto *page = item ? qobject_cast<T *>(item->view()) : nullptr)
            return page;
    }
    return nullptr;
}

// A click of the mouse where the user clicks: a check box or a radio
// button on its indicator, any other button in its middle.
void userClick(QAbstractButton *button)
{
    QPoint at = button->rect().center();
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle *style = button->style();
    if (qobject_cast<QCheckBox *>(button))
        at = style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button).center();
    else if (qobject_cast<QRadioButton *>(button))
        at = style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

// The rudder servo at a 760 us center pulse (choice 2) and 50 Hz (choice
// 1), with a custom rate of 200 Hz and a custom pulse of 1520 us: every
// preset and custom rate of the page fits that pulse, so a row of the
// rudder points writes what it chose.
const Writes rudderAtShortPulse = {{146, 1}, {147, 200}, {148, 2}, {149, 1520}};

} // namespace

class TestTarvoLegacyWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<TarvoTestBench> m_bench;
    TarvoFblApp *m_app = nullptr;
    DeviceWindow *m_window = nullptr;
    QMap<QString, QWidget *> m_pages;

    TarvoSimulator &device() { return m_bench->device; }

    // The controller holds value for id and the pages are told.
    bool deliver(quint16 id, int value)
    {
        TarvoSimulator::Parameter p = device().parameter(id);
        p.value = value;
        device().setParameter(id, p);
        QSignalSpy shown(m_app, &TarvoFblApp::valueChanged);
        m_app->requestValue(id, true);
        return waitUntil([&] {
            for (const QList<QVariant> &signal : shown) {
                // An unsigned parameter reads a negative value back as its
                // 16 bits.
                const int shownValue = signal.at(1).toInt();
                if (signal.at(0).toInt() == id
                    && (shownValue == value || shownValue == (value & 0xFFFF)))
                    return true;
            }
            return false;
        });
    }

    bool deliver(const Writes &values)
    {
        for (const Write &value : values) {
            if (!deliver(quint16(value.first), value.second))
                return false;
        }
        return true;
    }

    // The writes that reached the controller before the barrier. Anything
    // else before it but the keep-alive is a failure. The barrier is passed
    // twice: a write that an answer to the action's writes led to (a page
    // writing back what the controller confirmed) is queued before the
    // second.
    bool writesBeforeBarrier(Writes &writes)
    {
        if (!passBarrier(m_app, 2))
            return false;
        writes.clear();
        bool onlyWrites = true;
        for (const TarvoSimulator::Request &r : beforeBarrier(device())) {
            if (r.command == CommandWriteValue) {
                const TQByteReader bytes(r.payload);
                writes << Write(bytes.uint16At(1), bytes.int16At(3));
            } else if (r.command != CommandKeepAlive) {
                qWarning("request %d %s", r.command, r.payload.toHex().constData());
                onlyWrites = false;
            }
        }
        return onlyWrites;
    }

    // The page of that name, opened as the user opens it: Home, then the
    // overview's button of the page.
    QWidget *page(const QString &name)
    {
        static const QMap<QString, QString> buttons = {
            {QStringLiteral("Setup"), QStringLiteral("pb_heliSetup")},
            {QStringLiteral("Parameter"), QStringLiteral("pb_parameterSetup")},
            {QStringLiteral("Governor"), QStringLiteral("pb_governorSetup")},
            {QStringLiteral("Expert"), QStringLiteral("pb_expertSetup")}};
        QWidget *wanted = m_pages.value(name);
        if (!wanted || m_window->currentView() == wanted)
            return wanted;
        if (m_window->currentView() != m_app->overrideView())
            userClick(child<QAbstractButton>(m_window, QStringLiteral("pb_home")));
        if (m_window->currentView() != m_app->overrideView())
            return nullptr;
        userClick(child<QAbstractButton>(m_app->overrideView(), buttons.value(name)));
        return m_window->currentView() == wanted && wanted->isVisible() ? wanted : nullptr;
    }

private slots:
    void initTestCase()
    {
        m_bench = std::make_unique<TarvoTestBench>();
        QVERIFY(m_bench->isOpen());
        device().setFeatureWord(FeatureProEdition);
        device().setDefinitionForm(TarvoSimulator::BaseDefinition);
        device().setFirmware(4, 2, 0);
        m_app = new TarvoFblApp(m_bench->plugin.get(), QStringLiteral("Tarvo"),
                                m_bench->port.get(), LinkWord, QIcon(), true);
        // The older firmware's version as the expert page reads it: 4.2
        // offers the smooth start-up switch.
        m_app->setProperty("versionMajor", 4);
        m_app->setProperty("versionMinor", 2);
        QVERIFY(m_app->connect());
        m_pages.insert(QStringLiteral("Setup"), pageOf<Setup>(m_app));
        m_pages.insert(QStringLiteral("Parameter"), pageOf<Parameter>(m_app));
        m_pages.insert(QStringLiteral("Governor"), pageOf<Governor>(m_app));
        m_pages.insert(QStringLiteral("Expert"), pageOf<Expert>(m_app));
        for (QWidget *listed : qAsConst(m_pages))
            QVERIFY(listed);
        // The window the program opens for a device of this type.
        if (m_app->type() == VelkorDevice::TarvoV2DeviceType
            || m_app->type() == VelkorDevice::BrenicDeviceType)
            m_window = new MainWindowV2;
        else
            m_window = new MainWindow;
        m_window->setDevice(m_app);
        m_window->resize(800, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QCOMPARE(m_window->currentView(), m_app->overrideView());
        // Loaded when the last page's last id and the switch's word are.
        int value = 0;
        QVERIFY(waitUntil(
            [&] { return m_app->getValue(273, value) && m_app->getValue(193, value); }));
    }

    void cleanupTestCase()
    {
        // The window only borrows the device's pages.
        delete m_window;
        delete m_app;
        m_bench.reset();
    }

    // Combo boxes, check boxes and radio buttons of the four pages. A combo
    // box is shown at start (without a write) and moved one item by the
    // keyboard, as a user steps through it; a button is clicked with the
    // mouse. start -1 leaves the box as the controller's values show it.
    void pageWidgets_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");  // 0: a mouse click
        QTest::addColumn<Writes>("before");
        QTest::addColumn<Writes>("expected");

        const auto down = [](const char *page, const char *widget, int start, const Writes &before,
                             const Writes &expected) {
            QTest::addRow("%s %d down", widget, start)
                << page << widget << start << int(Qt::Key_Down) << before << expected;
        };
        const auto up = [](const char *page, const char *widget, int start, const Writes &before,
                           const Writes &expected) {
            QTest::addRow("%s %d up", widget, start)
                << page << widget << start << int(Qt::Key_Up) << before << expected;
        };
        const auto click = [](const char *tag, const char *page, const char *widget,
                              const Writes &before, const Writes &expected) {
            QTest::addRow("%s", tag) << page << widget << -1 << 0 << before << expected;
        };

        // Setup: device orientation.
        up("Setup", "setupA_id", 1, {}, {{186, 0}});
        down("Setup", "setupA_id", 0, {}, {{186, 1}});
        down("Setup", "setupA_id", 1, {}, {{186, 2}});
        down("Setup", "setupA_id", 2, {}, {{186, 3}});
        down("Setup", "setupA_id", 3, {}, {{186, 4}});
        down("Setup", "setupA_id", 4, {}, {{186, 5}});
        down("Setup", "setupA_id", 5, {}, {{186, 6}});
        down("Setup", "setupA_id", 6, {}, {{186, 7}});
        // Swashplate-servo frequency.
        up("Setup", "setupB_id", 1, {}, {{110, 0}});
        down("Setup", "setupB_id", 0, {}, {{110, 1}});
        down("Setup", "setupB_id", 1, {}, {{110, 2}});
        down("Setup", "setupB_id", 2, {}, {{110, 3}});
        down("Setup", "setupB_id", 3, {}, {{110, 4}});
        down("Setup", "setupB_id", 4, {}, {{110, 5}});
        // Rudder-servo center pulse, against a 50 Hz rudder servo.
        up("Setup", "setupC_id", 1, rudderAtShortPulse, {{148, 0}});
        down("Setup", "setupC_id", 0, rudderAtShortPulse, {{148, 1}});
        down("Setup", "setupC_id", 1, rudderAtShortPulse, {{148, 2}});
        down("Setup", "setupC_id", 2, rudderAtShortPulse, {{148, 3}});
        // Rudder-servo frequency, against a 760 us pulse.
        up("Setup", "setupD_id", 1, rudderAtShortPulse, {{146, 0}});
        down("Setup", "setupD_id", 0, rudderAtShortPulse, {{146, 1}});
        down("Setup", "setupD_id", 1, rudderAtShortPulse, {{146, 2}});
        down("Setup", "setupD_id", 2, rudderAtShortPulse, {{146, 3}});
        down("Setup", "setupD_id", 3, rudderAtShortPulse, {{146, 4}});
        down("Setup", "setupD_id", 4, rudderAtShortPulse, {{146, 5}});
        // Tail-gyro direction: normal 1, inverted -1.
        up("Setup", "setupF_id", 1, {}, {{189, 1}});
        down("Setup", "setupF_id", 0, {}, {{189, -1}});
        // Swashplate-servo mixing.
        up("Setup", "setupH_id", 1, {}, {{135, 0}});
        down("Setup", "setupH_id", 0, {}, {{135, 1}});
        down("Setup", "setupH_id", 1, {}, {{135, 2}});
        down("Setup", "setupH_id", 2, {}, {{135, 3}});
        down("Setup", "setupH_id", 3, {}, {{135, 4}});
        down("Setup", "setupH_id", 4, {}, {{135, 5}});
        // Swashplate-servo directions: servo 1 always normal.
        up("Setup", "setupI_id", 1, {}, {{114, 1}, {115, -1}, {116, -1}});
        down("Setup", "setupI_id", 0, {}, {{114, 1}, {115, 1}, {116, -1}});
        down("Setup", "setupI_id", 1, {}, {{114, 1}, {115, -1}, {116, 1}});
        down("Setup", "setupI_id", 2, {}, {{114, 1}, {115, 1}, {116, 1}});
        // Swashplate-gyro directions.
        up("Setup", "setupM_id", 1, {}, {{187, -1}, {188, -1}});
        down("Setup", "setupM_id", 0, {}, {{187, -1}, {188, 1}});
        down("Setup", "setupM_id", 1, {}, {{187, 1}, {188, -1}});
        down("Setup", "setupM_id", 2, {}, {{187, 1}, {188, 1}});
        // Governor operational mode.
        up("Setup", "setupN_id", 1, {}, {{247, 0}});
        down("Setup", "setupN_id", 0, {}, {{247, 1}});
        down("Setup", "setupN_id", 1, {}, {{247, 2}});

        // Parameter: each point writes its choice id with the item's index.
        const QList<QPair<const char *, int>> choices = {
            {"parameterB_id", 234}, {"parameterC_id", 213}, {"parameterD_id", 218},
            {"parameterE_id", 161}, {"parameterF_id", 225}, {"parameterG_id", 243},
            {"parameterH_id", 245}, {"parameterI_id", 254}, {"parameterJ_id", 253},
            {"parameterK_id", 252}, {"parameterL_id", 265}};
        for (const auto &choice : choices) {
            up("Parameter", choice.first, 1, {}, {{choice.second, 0}});
            for (int item = 1; item <= 5; ++item)
                down("Parameter", choice.first, item - 1, {}, {{choice.second, item}});
        }

        // Governor: signal divider, item i writes i + 1.
        up("Governor", "signalDivider_id", 1, {}, {{248, 1}});
        down("Governor", "signalDivider_id", 0, {}, {{248, 2}});
        down("Governor", "signalDivider_id", 1, {}, {{248, 3}});
        down("Governor", "signalDivider_id", 2, {}, {{248, 4}});
        down("Governor", "signalDivider_id", 3, {}, {{248, 5}});
        down("Governor", "signalDivider_id", 4, {}, {{248, 6}});
        down("Governor", "signalDivider_id", 5, {}, {{248, 7}});
        // Main-gear ratio in hundredths: a preset is (F + 8) * 100 + G/H * 5,
        // the custom choice 700 + G/H * 5.
        down("Governor", "parameterF_id", -1, {{249, 1250}}, {{249, 1350}});
        up("Governor", "parameterF_id", -1, {{249, 1250}}, {{249, 1150}});
        down("Governor", "parameterF_id", -1, {{249, 800}}, {{249, 900}});
        up("Governor", "parameterF_id", -1, {{249, 1495}}, {{249, 1395}});
        down("Governor", "parameterGH_id", -1, {{249, 1250}}, {{249, 1255}});
        up("Governor", "parameterGH_id", -1, {{249, 1250}}, {{249, 1245}});
        up("Governor", "parameterGH_id", -1, {{249, 1495}}, {{249, 1490}});
        // A fraction chosen while Custom is checked keeps the custom mode:
        // the write encodes the checked mode, 700 + G/H * 5.
        QTest::addRow("parameterGH_id custom down")
            << "Governor" << "parameterGH_id" << -1 << int(Qt::Key_Down) << Writes{{249, 735}}
            << Writes{{249, 740}};
        click("custom ratio from 12.50", "Governor", "gearRatioCustom", {{249, 1250}},
              {{249, 750}});
        click("custom ratio from 14.95", "Governor", "gearRatioCustom", {{249, 1495}},
              {{249, 795}});
        click("preset ratio from custom 35", "Governor", "gearRatioPreset", {{249, 735}},
              {{249, 835}});

        // Expert: the smooth start-up switch is bit 0x4 of the option word.
        click("soft start off", "Expert", "governorBypassSoftstart", {{193, 0x0B}},
              {{193, 0x0F}});
        click("soft start on", "Expert", "governorBypassSoftstart", {{193, 0x0F}},
              {{193, 0x0B}});
        // ZezeduzoRaverov features: 0x4, 0x10 and 0x20 of 272.
        click("level before turn on", "Expert", "attitudeLevelBeforeTurn", {{272, 0}},
              {{272, 0x04}});
        click("level before turn off", "Expert", "attitudeLevelBeforeTurn", {{272, 0x34}},
              {{272, 0x30}});
        click("disable input on", "Expert", "attitudeDisableInput", {{272, 0}}, {{272, 0x10}});
        click("disable input off", "Expert", "attitudeDisableInput", {{272, 0x34}},
              {{272, 0x24}});
        click("pitch lock on", "Expert", "attitudePitchLock", {{272, 0}}, {{272, 0x20}});
        click("pitch lock off", "Expert", "attitudePitchLock", {{272, 0x34}}, {{272, 0x14}});
    }
    void pageWidgets()
    {
        QFETCH(QString, page);
        QFETCH(QString, widget);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(Writes, before);
        QFETCH(Writes, expected);
        QVERIFY(deliver(before));
        QWidget *shown = this->page(page);
        QVERIFY(shown);
        auto *target = child<QWidget>(shown, widget);
        QVERIFY(target);
        QVERIFY(target->isVisible());
        QVERIFY(target->isEnabled());
        if (start >= 0) {
            const QSignalBlocker quiet(target);
            qobject_cast<QComboBox *>(target)->setCurrentIndex(start);
        }
        QVERIFY(passBarrier(m_app));
        device().clearRequests();
        if (key)
            QTest::keyClick(target, Qt::Key(key));
        else
            userClick(qobject_cast<QAbstractButton *>(target));
        Writes written;
        QVERIFY(writesBeforeBarrier(written));
        QCOMPARE(written, expected);
    }

    // The value buttons: each opens the value dialog with its caption and
    // the controller's value; "+" and "Done" write the value one higher to
    // its own id, "-" one lower, the dial's Page Up ten higher, a closed
    // dialog nothing.
    void valueButtons_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("step");  // the dialog's button, or "close"
        QTest::addColumn<Writes>("before");
        QTest::addColumn<Writes>("expected");

        const auto row = [](const char *page, const char *button, const char *caption, int id,
                            int value, const Writes &also = {}) {
            QTest::addRow("%s", button) << page << button << caption << "inc"
                                        << (also + Writes{{id, value}})
                                        << Writes{{id, value + 1}};
        };
        row("Setup", "swashServoFrequencyCustomVal", "Swashservo Custom Frequency", 111, 165);
        // The rudder's values are written when the servo's rate fits its
        // pulse: a 50 Hz servo at a 760 us pulse.
        row("Setup", "rudderServoFrequencyCustomVal", "Rudderservo Custom Frequency", 147, 200,
            rudderAtShortPulse);
        row("Setup", "rudderServoPulseCustomVal", "Rudderservo Custom Center Pulse Width", 149,
            1520, rudderAtShortPulse);
        row("Parameter", "stabilityCustomVal", "Custom Speed Flight Stability", 214, 20);
        row("Parameter", "rateConsistencyCustomVal", "Custom Rudder Rate Consistency", 219, 20);
        row("Parameter", "stickDeadbandCustomVal", "Custom Stick Dead Band", 162, 20);
        row("Parameter", "cyclicResponseCustomVal", "Custom Cyclic Response", 244, 20);
        row("Parameter", "pitchBoostCustomVal", "Custom Pitch Boost", 246, 20);
        row("Parameter", "govSlowRampUpCustomVal", "Custom Governor Slow Rampup", 261, 20);
        row("Parameter", "govFastRampUpCustomVal", "Custom Governor Fast Rampup", 262, 20);
        row("Governor", "ratioCustomVal", "Custom Main Gear Ratio", 270, 850);
        row("Expert", "collectiveFeedForwardCustomVal", "Collective Feed Forward", 260, 40);
        row("Expert", "cyclicFeedForwardCustomVal", "Cyclic Feed Forward", 264, 30);
        row("Expert", "gainCustomVal", "Gain", 255, 50);
        row("Expert", "maximumTiltCustomVal", "Maximum Tilt Angle", 273, 250);
        QTest::newRow("minus") << "Parameter" << "pitchBoostCustomVal" << "Custom Pitch Boost"
                               << "dec" << Writes{{246, -20}} << Writes{{246, -21}};
        // The dial steps a page (the toolkit's default, 10) with Page Up.
        QTest::newRow("dial") << "Governor" << "ratioCustomVal" << "Custom Main Gear Ratio"
                              << "dial" << Writes{{270, 850}} << Writes{{270, 860}};
        QTest::newRow("closed") << "Expert" << "gainCustomVal" << "Gain" << "close"
                                << Writes{{255, 50}} << Writes{};
    }
    void valueButtons()
    {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, step);
        QFETCH(Writes, before);
        QFETCH(Writes, expected);
        QVERIFY(deliver(before));
        QWidget *shown = this->page(page);
        QVERIFY(shown);
        auto *target = child<QAbstractButton>(shown, button);
        QVERIFY(target && target->isVisible() && target->isEnabled());
        QVERIFY(passBarrier(m_app));
        device().clearRequests();
        QString shownCaption;
        ModalScript user;
        user.then<Number>([&](Number *number) {
            shownCaption = child<QLabel>(number, QStringLiteral("description"))->text();
            if (step == QLatin1String("close")) {
                closeLater(number);
                return;
            }
            if (step == QLatin1String("dial"))
                QTest::keyClick(child<QWidget>(number, step), Qt::Key_PageUp);
            else
                child<QAbstractButton>(number, step)->click();
            clickLater(child<QAbstractButton>(number, QStringLiteral("pushButton")));
        });
        userClick(target);
        QVERIFY(user.finished());
        QCOMPARE(shownCaption, caption);
        Writes written;
        QVERIFY(writesBeforeBarrier(written));
        QCOMPARE(written, expected);
    }

    // The Riza-Ruv dialog of the parameter page: what the user changes in
    // it, and the four values written together in ascending id order
    // (226 direction, 227 collective, 228 cyclic, 229 asymmetry).
    void rizaRuv_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<bool>("numberDialog");
        QTest::addColumn<bool>("done");
        QTest::addColumn<Writes>("before");
        QTest::addColumn<Writes>("expected");
        const Writes normal = {{226, 1}, {227, 10}, {228, 12}, {229, -5}};
        const Writes inverse = {{226, -1}, {227, 10}, {228, 12}, {229, -5}};
        QTest::newRow("inverse") << "inverse" << false << true << normal << inverse;
        QTest::newRow("normal") << "normal" << false << true << inverse << normal;
        QTest::newRow("cyclic") << "cyclicCustomVal" << true << true << normal
                                << Writes{{226, 1}, {227, 10}, {228, 13}, {229, -5}};
        QTest::newRow("collective") << "collectiveCustomVal" << true << true << normal
                                    << Writes{{226, 1}, {227, 11}, {228, 12}, {229, -5}};
        QTest::newRow("asymmetry") << "asymmetryCustomVal" << true << true << inverse
                                   << Writes{{226, -1}, {227, 10}, {228, 12}, {229, -4}};
        // A direction of 0 counts as normal and is written as 1.
        QTest::newRow("unchanged") << "" << false << true
                                   << Writes{{226, 0}, {227, 10}, {228, 12}, {229, -5}} << normal;
        QTest::newRow("closed") << "cyclicCustomVal" << true << false << normal << Writes{};
    }
    void rizaRuv()
    {
        QFETCH(QString, widget);
        QFETCH(bool, numberDialog);
        QFETCH(bool, done);
        QFETCH(Writes, before);
        QFETCH(Writes, expected);
        QVERIFY(deliver(before));
        QWidget *shown = page(QStringLiteral("Parameter"));
        QVERIFY(shown);
        QVERIFY(passBarrier(m_app));
        device().clearRequests();
        ModalScript user;
        user.then<CustomDoriVud>([&](CustomDoriVud *dialog) {
            if (widget.isEmpty()) {
                clickLater(child<QAbstractButton>(dialog, QStringLiteral("close")));
            } else if (numberDialog) {
                clickLater(child<QAbstractButton>(dialog, widget));
            } else {
                userClick(child<QAbstractButton>(dialog, widget));
                clickLater(child<QAbstractButton>(dialog, QStringLiteral("close")));
            }
        });
        if (numberDialog) {
            user.then<Number>([](Number *number) {
                child<QAbstractButton>(number, QStringLiteral("inc"))->click();
                clickLater(child<QAbstractButton>(number, QStringLiteral("pushButton")));
            });
            user.then<CustomDoriVud>([&](CustomDoriVud *dialog) {
                if (done)
                    clickLater(child<QAbstractButton>(dialog, QStringLiteral("close")));
                else
                    closeLater(dialog);
            });
        }
        userClick(child<QAbstractButton>(shown, QStringLiteral("customDoriVud")));
        QVERIFY(user.finished());
        Writes written;
        QVERIFY(writesBeforeBarrier(written));
        QCOMPARE(written, expected);
    }

    // The custom swashplate mixer of the setup page: the seven values
    // written together in ascending id order (136 mixing type, 7 eCCPM and
    // 4 mCCPM; 137-139 absolute servo angles; 140-142 servo ratios).
    void swashMixer_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<bool>("numberDialog");
        QTest::addColumn<bool>("done");
        QTest::addColumn<Writes>("before");
        QTest::addColumn<Writes>("expected");
        const Writes eCCPM = {{136, 7},    {137, 0},    {138, 120}, {139, 240},
                              {140, 1000}, {141, 1000}, {142, 1000}};
        const Writes mCCPM = {{136, 4},    {137, 0},    {138, 120}, {139, 240},
                              {140, 1000}, {141, 1000}, {142, 1000}};
        QTest::newRow("mCCPM") << "mCCPM" << false << true << eCCPM << mCCPM;
        QTest::newRow("eCCPM") << "eCCPM" << false << true << mCCPM << eCCPM;
        QTest::newRow("phase up") << "incPhaseAngle" << false << true << eCCPM
                                  << Writes{{136, 7},    {137, 1},    {138, 121}, {139, 241},
                                            {140, 1000}, {141, 1000}, {142, 1000}};
        QTest::newRow("phase down")
            << "decPhaseAngle" << false << true
            << Writes{{136, 7}, {137, 30}, {138, 150}, {139, 270}, {140, 1000}, {141, 1000},
                      {142, 1000}}
            << Writes{{136, 7}, {137, 29}, {138, 149}, {139, 269}, {140, 1000}, {141, 1000},
                      {142, 1000}};
        QTest::newRow("servo 2 angle")
            << "servo2Angle" << true << true << eCCPM
            << Writes{{136, 7}, {137, 0}, {138, 121}, {139, 240}, {140, 1000}, {141, 1000},
                      {142, 1000}};
        QTest::newRow("servo 3 angle")
            << "servo3Angle" << true << true << eCCPM
            << Writes{{136, 7}, {137, 0}, {138, 120}, {139, 241}, {140, 1000}, {141, 1000},
                      {142, 1000}};
        QTest::newRow("servo 1 ratio")
            << "servo1Ratio" << true << true << eCCPM
            << Writes{{136, 7}, {137, 0}, {138, 120}, {139, 240}, {140, 1001}, {141, 1000},
                      {142, 1000}};
        QTest::newRow("servo 2 ratio")
            << "servo2Ratio" << true << true << eCCPM
            << Writes{{136, 7}, {137, 0}, {138, 120}, {139, 240}, {140, 1000}, {141, 1001},
                      {142, 1000}};
        QTest::newRow("servo 3 ratio")
            << "servo3Ratio" << true << true << eCCPM
            << Writes{{136, 7}, {137, 0}, {138, 120}, {139, 240}, {140, 1000}, {141, 1000},
                      {142, 1001}};
        QTest::newRow("closed") << "servo1Ratio" << true << false << eCCPM << Writes{};
    }
    void swashMixer()
    {
        QFETCH(QString, widget);
        QFETCH(bool, numberDialog);
        QFETCH(bool, done);
        QFETCH(Writes, before);
        QFETCH(Writes, expected);
        QVERIFY(deliver(before));
        QWidget *shown = page(QStringLiteral("Setup"));
        QVERIFY(shown);
        QVERIFY(passBarrier(m_app));
        device().clearRequests();
        ModalScript user;
        user.then<CustomSwashMix>([&](CustomSwashMix *dialog) {
            if (numberDialog) {
                clickLater(child<QAbstractButton>(dialog, widget));
            } else {
                userClick(child<QAbstractButton>(dialog, widget));
                clickLater(child<QAbstractButton>(dialog, QStringLiteral("close")));
            }
        });
        if (numberDialog) {
            user.then<Number>([](Number *number) {
                child<QAbstractButton>(number, QStringLiteral("inc"))->click();
                clickLater(child<QAbstractButton>(number, QStringLiteral("pushButton")));
            });
            user.then<CustomSwashMix>([&](CustomSwashMix *dialog) {
                if (done)
                    clickLater(child<QAbstractButton>(dialog, QStringLiteral("close")));
                else
                    closeLater(dialog);
            });
        }
        userClick(child<QAbstractButton>(shown, QStringLiteral("customSwashplateMixer")));
        QVERIFY(user.finished());
        Writes written;
        QVERIFY(writesBeforeBarrier(written));
        QCOMPARE(written, expected);
    }
};

VELKOR_TEST_MAIN(TestTarvoLegacyWiring)
#include "tst_tarvolegacywiring.moc"
