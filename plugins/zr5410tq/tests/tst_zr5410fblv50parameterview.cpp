#include "pagetestsupport.h"
#include "zr5410testbench.h"

#include <ZR5410TQ/zr5410parameterview.h>

#include <Tarvo/tarvoprotocol.h>

#include <velkortest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMetaMethod>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTranslator>

#include <memory>

using namespace PageTest;
using namespace TarvoProtocol;

namespace {

using Request = TarvoSimulator::Request;
using View = ZR5410FblV50ParameterView;

const Request menuOf(const char *hex)
{
    return {CommandMenu, QByteArray::fromHex(hex)};
}

// A ZR5410TQ controller over the pseudo-terminal and its parameter page,
// shown on its own as the device window shows it: focus flag, init, layer 0.
struct Rig
{
    Rig()
    {
        app = bench.discoverLoaded();
        page = devicePage<View>(app);
        if (page) {
            page->resize(420, 760);
            page->show();
            page->setFocus();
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
    Rig(const Rig &) = delete;
    Rig &operator=(const Rig &) = delete;

    template <typename W>
    W *widget(const char *name) const
    {
        return child<W>(page.data(), name);
    }
    TQAppButton *button(const char *name) const { return widget<TQAppButton>(name); }
    QLabel *label(const char *name) const { return widget<QLabel>(name); }
    QCheckBox *box(const char *name) const { return widget<QCheckBox>(name); }
    int shownPage() const { return widget<QStackedWidget>("stackedWidget")->currentIndex(); }
    QStringList steps() const
    {
        QStringList titles;
        for (int row = 0; row < page->menuLayers->rowCount(); ++row)
            titles << page->menuLayers->index(row, 0).data().toString();
        return titles;
    }
    int held(quint16 id) const
    {
        int value = -99999;
        return app && app->getValue(id, value) ? value : -99999;
    }
    // The controller describes id anew (definition and value) and the page
    // has been told.
    bool report(quint16 id, const TarvoSimulator::Parameter &p)
    {
        bench.device.setParameter(id, p);
        QSignalSpy answers(app.data(), &TarvoFblApp::definitionChanged);
        app->requestDefinition(id);
        return waitUntil([&] {
            for (const QList<QVariant> &answer : qAsConst(answers))
                if (answer.at(0).toUInt() == id)
                    return held(id) == p.value;
            return false;
        }, 10000);
    }
    // Everything asked for so far has reached the controller.
    bool flush()
    {
        const int reads = bench.device.readCount(1000);
        app->requestValue(1000, true);
        return waitUntil([&] { return bench.device.readCount(1000) > reads; }, 10000);
    }
    bool settle()
    {
        const bool done = flush();
        bench.device.clearRequests();
        return done;
    }
    // What the page sent: writes, reads but flush()'s, and the menu
    // requests but the status poll, in order.
    QList<Request> sent() const
    {
        QList<Request> found;
        for (const Request &r : bench.device.requests()) {
            if (r == readOf(1000))
                continue;
            if (r.command == CommandWriteValue || r.command == CommandReadValue
                || (r.command == CommandMenu && !r.payload.startsWith(char(MenuStatusPoll))))
                found << r;
        }
        return found;
    }
    QList<Request> writes() const { return bench.device.requests(CommandWriteValue); }
    // The controller announces its features anew (the device then
    // initialises its pages).
    bool announce(quint16 features)
    {
        bench.device.setFeatureWord(features);
        QSignalSpy changed(app.data(), &VelkorDevice::propertyChanged);
        app->sendRequest(KindFeatures);
        return waitUntil([&] { return app->featureWord() == features && !changed.isEmpty(); },
                         10000);
    }

    ZR5410TestBench bench;
    QPointer<ZR5410FblV50App> app;
    QPointer<View> page;
};

} // namespace

// The parameter page of a ZR5410TQ against the simulated controller over a
// pseudo-terminal: the form, the page menu by the feature, stepping within
// the page limit, values, ranges and defaults from the controller, one
// write per change, the control-style presets, the attitude modes, the
// bank switch, the rescue-pitch test and bad input.
class TestZR5410FblV50ParameterView : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig> m_rig;

    void bankSwitching(bool on)
    {
        QVERIFY(m_rig->report(2500, {0, 7, 0, on ? 0x07 : 0x03}));
        QCOMPARE(m_rig->box("cb_parameterGains_bankswitchActive")->isChecked(), on);
    }

private slots:
    void initTestCase()
    {
        m_rig = std::make_unique<Rig>();
        QVERIFY(m_rig->app);
        QVERIFY(m_rig->page);
    }
    void cleanupTestCase() { m_rig.reset(); }
    void init() { QVERIFY(m_rig->settle()); }

    // The page replaces the placeholder; its form as the device builds it.
    void form()
    {
        View *page = m_rig->page;
        QCOMPARE(m_rig->app->views().at(3), static_cast<VelkorView *>(page));
        QCOMPARE(page->objectName(), QStringLiteral("ZR5410FblV50ParametersWidget"));
        QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
        auto *stack = m_rig->widget<QStackedWidget>("stackedWidget");
        const QStringList names{"quickTrim",         "controlStyle1", "parameters1",
                                "parameterAttCtrl1", "gains1",        "controlStyle2",
                                "parameter2",        "parameterAttCtrl2", "gains2",
                                "controlStyle3",     "parameter3",    "parameterAttCtrl3",
                                "gains3"};
        QCOMPARE(stack->count(), names.size());
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(stack->widget(i)->objectName(), names.at(i));
        QCOMPARE(page->findChildren<TQAppButton *>().size(), 73);
        QCOMPARE(page->findChildren<QButtonGroup *>().size(), 10);
        for (int bank = 1; bank <= 3; ++bank) {
            const QString stackName = QStringLiteral("stack_parameterB_%1").arg(bank);
            QCOMPARE(page->findChild<QStackedWidget *>(stackName)->currentIndex(), 1);
        }
        // The named slots: the quick trims at the class's own indices 10 to
        // 15, 89 bound by name.
        const QMetaObject *meta = page->metaObject();
        const char *const trims[] = {"aileron", "elevator", "rudder", "collective", "rollAxis",
                                     "pitchAxis"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(meta->method(meta->methodOffset() + 10 + i).name(),
                     QByteArray("on_ab_parametersQuickTrim_") + trims[i] + "_valueChanged");
        int named = 0;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            named += meta->method(i).name().startsWith("on_") ? 1 : 0;
        QCOMPARE(named, 89);
        // The help: thirteen labels, each linked to its topic of the manual.
        const struct
        {
            const char *label;
            const char *topic;
        } help[] = {{"label_65", "Quicktrim"},        {"label_74", "ControlStyle"},
                    {"label_5", "Parametermenu"},     {"label_2", "ZezeduzoRaverov"},
                    {"label_7", "Gains"},             {"label_98", "ControlStyle"},
                    {"label_10", "Parametermenu"},    {"label_12", "ZezeduzoRaverov"},
                    {"label_16", "Gains"},            {"label_138", "ControlStyle"},
                    {"label_24", "Parametermenu"},    {"label_22", "ZezeduzoRaverov"},
                    {"label_17", "Gains"}};
        for (const auto &h : help) {
            QLabel *label = m_rig->label(h.label);
            QVERIFY2(label, h.label);
            QVERIFY2(label->text().contains(QStringLiteral("/index.php/Manuals:ZR5410FblV5:%1/en?setlang=en")
                                                .arg(QLatin1String(h.topic))),
                     h.label);
            QVERIFY(label->openExternalLinks());
            QVERIFY(label->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
            QVERIFY(!(label->textInteractionFlags() & Qt::TextEditable));
        }
    }

    // The texts come from the "zr5410" catalogue when the page is built; a
    // later change of language leaves them.
    void germanTexts()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/Translations/Resources/translations/zr5410_de.qm")));
        QCoreApplication::installTranslator(&german);
        auto page = std::make_unique<View>(m_rig->app.data());
        QCoreApplication::removeTranslator(&german);
        emit m_rig->app->propertyChanged(QStringLiteral("featureString"));
        QCOMPARE(child<QLabel>(page.get(), "lbl_quickTrim")->text(), QStringLiteral("Schnelltrimmung"));
        QCOMPARE(page->menuLayers->index(8, 0).data().toString(),
                 QStringLiteral("Bank 2 - Verstärkungen"));
        QVERIFY(child<QLabel>(page.get(), "label_65")->text().contains(QStringLiteral("Online-Handbuch")));
        QVERIFY(child<QLabel>(page.get(), "label_65")->text().contains(
            QStringLiteral("/index.php/Manuals:ZR5410FblV5:Quicktrim/en?setlang=en")));
        auto *test = child<QPushButton>(page.get(), "pb_parameterAttCtrl_rescuePitch_bank_1");
        QCOMPARE(test->text(), QStringLiteral("Testen"));
        QCoreApplication::installTranslator(&german);
        test->click();
        QCOMPARE(test->text(), QStringLiteral("Beenden"));
        QCoreApplication::removeTranslator(&german);
        page->init();
        QCOMPARE(test->text(), QStringLiteral("Test"));
        QCOMPARE(child<QLabel>(page.get(), "lbl_quickTrim")->text(), QStringLiteral("Schnelltrimmung"));
        QVERIFY(m_rig->flush());
        m_rig->bench.device.clearRequests();
    }

    // Thirteen entries with the feature, three without; the list is made
    // afresh on each announcement and the horizon follows both ways.
    void menuByFeature()
    {
        Rig &r = *m_rig;
        QCOMPARE(r.steps(), ParameterPageTitles);
        emit r.app->propertyChanged(QStringLiteral("featureString"));
        QCOMPARE(r.steps(), ParameterPageTitles);
        for (const char *other : {"FeatureString", "features", ""})
            r.page->updateProperty(QLatin1String(other));
        QCOMPARE(r.steps(), ParameterPageTitles);
        QVERIFY(r.widget<QFrame>("frm_parametersQuickTrim_horizon")->isEnabled());

        QVERIFY(r.announce(FeatureGovernor));
        QCOMPARE(r.steps(), ParameterPageTitles.mid(0, 3));
        QVERIFY(!r.widget<QFrame>("frm_parametersQuickTrim_horizon")->isEnabled());
        QSignalSpy next(r.page.data(), &VelkorView::nextButtonVisible);
        QSignalSpy previous(r.page.data(), &VelkorView::previousButtonVisible);
        QSignalSpy layers(r.page.data(), &VelkorView::menuLayerUpdated);
        r.page->update(QVariant(2));
        QCOMPARE(r.shownPage(), 2);
        QCOMPARE(next.takeLast().at(0).toBool(), false);
        QCOMPARE(previous.takeLast().at(0).toBool(), true);
        r.page->nextStep();
        QVERIFY(layers.isEmpty());
        for (int row : {3, 4, 12, 13, -1, 1000})
            r.page->update(QVariant(row));
        QCOMPARE(r.shownPage(), 2);
        QVERIFY(next.isEmpty());
        QVERIFY(previous.isEmpty());

        QVERIFY(r.announce(FeatureGovernor | FeatureRescueBanks));
        QCOMPARE(r.steps(), ParameterPageTitles);
        QVERIFY(r.widget<QFrame>("frm_parametersQuickTrim_horizon")->isEnabled());
        r.page->update(QVariant(0));
    }

    // Bank switching off: every page can be shown, Next ends at bank 1's
    // gains, but nextStep on 4 still leads on; on: Next everywhere but 12.
    void pageLimit()
    {
        Rig &r = *m_rig;
        bankSwitching(false);
        for (const char *name : {"frm_gains1_gains", "controlStyle2", "parameter2",
                                 "parameterAttCtrl2", "gains2", "controlStyle3", "parameter3",
                                 "parameterAttCtrl3", "gains3"})
            QVERIFY2(!r.widget<QWidget>(name)->isEnabled(), name);
        QVERIFY(r.box("cb_parameterGains_bankswitchActive")->isEnabled());
        QSignalSpy next(r.page.data(), &VelkorView::nextButtonVisible);
        QSignalSpy previous(r.page.data(), &VelkorView::previousButtonVisible);
        QSignalSpy layers(r.page.data(), &VelkorView::menuLayerUpdated);
        r.page->update(QVariant(7));
        QCOMPARE(r.shownPage(), 7);
        QCOMPARE(next.takeLast().at(0).toBool(), false);
        QCOMPARE(previous.takeLast().at(0).toBool(), true);
        for (int row = 0; row < 13; ++row) {
            r.page->update(QVariant(row));
            QCOMPARE(next.takeLast().at(0).toBool(), row < 4);
        }
        r.page->update(QVariant(4));
        r.page->nextStep();
        QCOMPARE(layers.takeLast().at(0).toInt(), 5);

        bankSwitching(true);
        for (const char *name : {"frm_gains1_gains", "gains2", "parameterAttCtrl3"})
            QVERIFY2(r.widget<QWidget>(name)->isEnabled(), name);
        for (int row = 0; row < 13; ++row) {
            r.page->update(QVariant(row));
            QCOMPARE(next.takeLast().at(0).toBool(), row != 12);
            QCOMPARE(previous.takeLast().at(0).toBool(), row != 0);
        }
        layers.clear();
        r.page->nextStep();
        QVERIFY(layers.isEmpty());
        r.page->update(QVariant(0));
        r.page->previousStep();
        QVERIFY(layers.isEmpty());
        r.page->nextStep();
        QCOMPARE(layers.takeLast().at(0).toInt(), 1);
        QVERIFY(r.writes().isEmpty());
    }

    // A quick trim writes once per finished press; a definition clamps the
    // shown value without a write.
    void quickTrim()
    {
        Rig &r = *m_rig;
        TQAppButton *aileron = r.button("ab_parametersQuickTrim_aileron");
        QVERIFY(r.report(1331, {-100, 100, 0, 9}));
        QCOMPARE(aileron->getValue(), 9);
        QVERIFY(r.settle());
        step(aileron);
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(1331).value, 10, 10000);
        QVERIFY(r.flush());
        QCOMPARE(r.writes(), QList<Request>{writeOf(1331, 10)});
        QCOMPARE(writeOf(1331, 10).payload, QByteArray::fromHex("810533000A"));
        // Bounds that exclude the value: shown at the bound, nothing written.
        QVERIFY(r.settle());
        QVERIFY(r.report(4020, {-100, 100, 0, -40}));
        QVERIFY(r.report(4020, {-30, 30, 0, -40}));
        TQAppButton *roll = r.button("ab_parametersQuickTrim_rollAxis");
        QCOMPARE(roll->getValue(), -30);
        QCOMPARE(roll->property("value_min").toInt(), -30);
        QVERIFY(r.flush());
        QVERIFY(r.writes().isEmpty());
    }

    // A refused write reaches the user: the button shows again what the
    // controller keeps.
    void refusedWrite()
    {
        Rig &r = *m_rig;
        bankSwitching(true);
        TQAppButton *gain = r.button("ab_parameterGains_cyclicGain_bank_2");
        QVERIFY(r.report(11000, {0, 200, 60, 70}));
        TQMessages::Responder user;
        r.bench.device.setRefusedIds({11000});
        QVERIFY(r.settle());
        step(gain);
        QCOMPARE(gain->getValue(), 71);
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(11000, 71)}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(gain->getValue(), 70, 10000);
        QCOMPARE(r.bench.device.parameter(11000).value, 70);
        QTRY_COMPARE_WITH_TIMEOUT(user.texts(), QStringList{RefusedBox}, 10000);
        QVERIFY(passBarrier(r.app));
        QCOMPARE(user.messages().size(), 1);
        r.bench.device.setRefusedIds({});
    }

    // "Sport" of bank 2: the preset, then the seven values read again in
    // order and the preset the controller now holds, also when it was
    // already checked; the advanced-view box asks for the preset each time.
    void controlStylePreset()
    {
        Rig &r = *m_rig;
        bankSwitching(true);
        r.page->update(QVariant(5));
        auto *sport = r.widget<QRadioButton>("radioButton_7");
        const QList<Request> expected{menuOf("04031601"),   readOf(11804), readOf(11802),
                                      readOf(11805),        readOf(11803), readOf(11808),
                                      readOf(11807),        readOf(11806), menuOf("030316")};
        for (int round = 0; round < 2; ++round) {
            QVERIFY(r.settle());
            sport->click();
            QVERIFY(sport->isChecked());
            QVERIFY(r.flush());
            QCOMPARE(r.sent(), expected);
        }
        // The advanced view shows what the preset set.
        const QMap<quint16, int> set = TarvoSimulator::controlStylePreset(2, 1);
        QVERIFY(!set.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(r.button("ab_parametersControlStyle_rudderExpo_bank_2")->getValue(),
                                  set.value(11808), 10000);
        QCOMPARE(r.button("ab_parametersControlStyle_aileronRate_bank_2")->getValue(),
                 set.value(11802));

        auto *advanced = r.box("cb_controlStyleAdvanced_2");
        auto *stack = r.widget<QStackedWidget>("stack_parameterB_2");
        QVERIFY(r.settle());
        advanced->click();
        QCOMPARE(stack->currentIndex(), 0);
        advanced->click();
        QCOMPARE(stack->currentIndex(), 1);
        QVERIFY(r.flush());
        QCOMPARE(r.sent(), (QList<Request>{menuOf("030316"), menuOf("030316")}));
        QVERIFY(r.writes().isEmpty());

        // Presets of other points or values no button carries.
        r.page->updatePreset({3, 22}, 3);
        QVERIFY(r.widget<QRadioButton>("radioButton_9")->isChecked());
        r.page->updatePreset({3, 12}, 1);
        r.page->updatePreset({2, 22}, 1);
        r.page->updatePreset({3, 2}, 1);
        QVERIFY(r.widget<QRadioButton>("radioButton_9")->isChecked());
        r.page->updatePreset({3, 22}, 9);
        QCOMPARE(r.widget<QButtonGroup>("btnGrpParametersB_2")->checkedButton(), nullptr);
        r.page->updatePreset({3, 22}, -1);
        QCOMPARE(r.widget<QButtonGroup>("btnGrpParametersB_2")->checkedButton(), nullptr);
        r.page->update(QVariant(0));
    }

    // Hover and boost pitch are held in tenths.
    void tenths_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<quint16>("id");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("def");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shownMin");
        QTest::addColumn<int>("shownMax");
        QTest::addColumn<QString>("shownCaption");
        QTest::addColumn<int>("shown");
        QTest::newRow("55 shows 5") << "ab_parameterAttCtrl_rescuePitch_bank_1" << quint16(10410)
                                    << "label_8" << -100 << 100 << 45 << 55 << -10 << 10
                                    << "Hover pitch (4)" << 5;
        QTest::newRow("-15 shows -1") << "ab_parameterAttCtrl_rescuePitch_bank_2" << quint16(11410)
                                      << "label_13" << -125 << 125 << 55 << -15 << -12 << 12
                                      << "Hover pitch (5)" << -1;
        QTest::newRow("-7 shows 0") << "ab_parameterAttCtrl_boostPitch_bank_3" << quint16(12412)
                                    << "lbl_parameterAttCtrl_boostPitch_bank_3" << -125 << 125
                                    << 55 << -7 << -12 << 12 << "Pitch (5)" << 0;
        QTest::newRow("boost time whole") << "ab_parameterAttCtrl_boostTime_bank_1" << quint16(10413)
                                          << "lbl_parameterAttCtrl_boostTime_bank_1" << 0 << 50
                                          << 30 << 55 << 0 << 50 << "Time (30)" << 50;
    }
    void tenths()
    {
        QFETCH(QString, button);
        QFETCH(quint16, id);
        QFETCH(QString, caption);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, def);
        QFETCH(int, value);
        Rig &r = *m_rig;
        bankSwitching(true);
        r.page->update(QVariant(3));
        // Twice: a definition again replaces the default, never appends.
        QVERIFY(r.report(id, {min, max, def + 10, value}));
        QVERIFY(r.report(id, {min, max, def, value}));
        TQAppButton *b = r.button(qPrintable(button));
        QTEST(b->property("value_min").toInt(), "shownMin");
        QTEST(b->property("value_max").toInt(), "shownMax");
        QTEST(b->getValue(), "shown");
        QTEST(r.label(qPrintable(caption))->text(), "shownCaption");
        QVERIFY(r.flush());
        QVERIFY(r.writes().isEmpty());
    }

    // A step up from 55 shown as 5 writes 60; a release that ends on the
    // controller's value as shown writes nothing.
    void tenthsWrite()
    {
        Rig &r = *m_rig;
        r.page->update(QVariant(3));
        QVERIFY(r.report(10410, {-100, 100, 45, 55}));
        TQAppButton *pitch = r.button("ab_parameterAttCtrl_rescuePitch_bank_1");
        QVERIFY(r.settle());
        step(pitch);
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.parameter(10410).value, 60, 10000);
        QVERIFY(r.flush());
        QCOMPARE(r.writes(), QList<Request>{writeOf(10410, 60)});
        QCOMPARE(pitch->getValue(), 6);
        QVERIFY(r.report(10410, {-100, 100, 45, 55}));
        QVERIFY(r.settle());
        pitch->setValue(4);
        step(pitch);
        QVERIFY(r.flush());
        QVERIFY(r.writes().isEmpty());
        QCOMPARE(r.bench.device.parameter(10410).value, 55);
    }

    // The attitude mode enables what belongs to it, by the same table on
    // every bank, also for modes outside 0 to 5 (which check no button).
    void attitudeMode_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("mode");
        for (int bank = 1; bank <= 3; ++bank)
            for (int mode = -1; mode <= 7; ++mode)
                QTest::addRow("bank %d mode %d", bank, mode) << bank << mode;
    }
    void attitudeMode()
    {
        QFETCH(int, bank);
        QFETCH(int, mode);
        Rig &r = *m_rig;
        bankSwitching(true);
        const quint16 id = quint16(9000 + 1000 * bank + 401);
        const QString s = QStringLiteral("_bank_%1").arg(bank);
        auto w = [&](const char *name) {
            return r.widget<QWidget>(qPrintable(QLatin1String(name) + s));
        };
        // From a mode that checks a button, so that the group's selection
        // can be seen to stay.
        QVERIFY(r.report(id, {-10, 10, 0, 2}));
        QVERIFY(r.report(id, {-10, 10, 0, mode}));
        const char *const radios[] = {"rb_attCtrlMode_off", "rb_attCtrlMode_angular",
                                      "rb_attCtrlMode_rescue", "rb_attCtrlMode_rescuePitch",
                                      "rb_attCtrlMode_3D", "rb_attCtrlMode_3DPitch"};
        const int checked = mode >= 0 && mode <= 5 ? mode : 2;
        for (int i = 0; i < 6; ++i)
            QCOMPARE(static_cast<QRadioButton *>(w(radios[i]))->isChecked(), i == checked);
        QCOMPARE(w("frm_parameterAttCtrl_boost")->isEnabled(), mode > 1);
        QCOMPARE(w("frm_parameterAttCtrl_tilt")->isEnabled(), mode == 1);
        QCOMPARE(w("ab_parameterAttCtrl_maxTilt")->isEnabled(), mode == 1);
        QCOMPARE(w("cb_parameterAttCtrl_collectiveLock")->isEnabled(), mode == 3 || mode == 5);
        QCOMPARE(w("cb_parameterAttCtrl_levelBeforeTurn")->isEnabled(), mode == 2 || mode == 3);
        QVERIFY(w("cb_parameterAttCtrl_uprightLock")->isEnabled());
        QCOMPARE(w("ab_parameterAttCtrl_rescuePitch")->isEnabled(), bank == 1 || mode > 1);
        QVERIFY(r.flush());
        QVERIFY(r.writes().isEmpty());
    }

    // A click on a mode writes its value, also the checked one again.
    void attitudeModeWrite()
    {
        Rig &r = *m_rig;
        bankSwitching(true);
        QVERIFY(r.report(12401, {0, 5, 0, 4}));
        QVERIFY(r.settle());
        r.widget<QRadioButton>("rb_attCtrlMode_3D_bank_3")->click();
        r.widget<QRadioButton>("rb_attCtrlMode_angular_bank_3")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), (QList<Request>{writeOf(12401, 4), writeOf(12401, 1)}),
                                  10000);
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QWidget>("frm_parameterAttCtrl_tilt_bank_3")->isEnabled(),
                                 10000);
    }

    // Bits 0x65 check all three boxes; unticking collective lock writes
    // 0x45 (0x01, shown by no box, kept).
    void attitudeFeatures()
    {
        Rig &r = *m_rig;
        QVERIFY(r.report(10401, {0, 5, 0, 3}));
        QVERIFY(r.report(10402, {0, 255, 0, 0x65}));
        for (const char *name : {"cb_parameterAttCtrl_collectiveLock_bank_1",
                                 "cb_parameterAttCtrl_uprightLock_bank_1",
                                 "cb_parameterAttCtrl_levelBeforeTurn_bank_1"})
            QVERIFY2(r.box(name)->isChecked(), name);
        QVERIFY(r.settle());
        r.box("cb_parameterAttCtrl_collectiveLock_bank_1")->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(10402, 0x45)}, 10000);
        QCOMPARE(writeOf(10402, 0x45).payload, QByteArray::fromHex("8128A20045"));
        QTRY_COMPARE_WITH_TIMEOUT(r.held(10402), 0x45, 10000);
        // Bits no box shows change nothing.
        QVERIFY(r.report(10402, {0, 255, 0, 0x9B}));
        QVERIFY(!r.box("cb_parameterAttCtrl_collectiveLock_bank_1")->isChecked());
        QVERIFY(!r.box("cb_parameterAttCtrl_uprightLock_bank_1")->isChecked());
        QVERIFY(!r.box("cb_parameterAttCtrl_levelBeforeTurn_bank_1")->isChecked());
    }

    // The bank switch: read-modify-write of bit 0x4 of 2500, Next at once;
    // the banks follow the controller's answer.
    void bankSwitch()
    {
        Rig &r = *m_rig;
        auto *box = r.box("cb_parameterGains_bankswitchActive");
        QVERIFY(r.report(2500, {0, 7, 0, 0x03}));
        QVERIFY(!box->isChecked());
        QVERIFY(r.settle());
        QSignalSpy next(r.page.data(), &VelkorView::nextButtonVisible);
        box->click();
        QCOMPARE(next.size(), 1);
        QCOMPARE(next.takeFirst().at(0).toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(2500, 0x07)}, 10000);
        QCOMPARE(writeOf(2500, 7).payload, QByteArray::fromHex("8109C40007"));
        QTRY_VERIFY_WITH_TIMEOUT(r.widget<QWidget>("gains2")->isEnabled(), 10000);
        QVERIFY(r.settle());
        box->click();
        QTRY_COMPARE_WITH_TIMEOUT(r.writes(), QList<Request>{writeOf(2500, 0x03)}, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!r.widget<QWidget>("gains2")->isEnabled(), 10000);
        // A refused switch: the box and Next show what the controller keeps;
        // the user is told once.
        TQMessages::Responder user;
        r.bench.device.setRefusedIds({2500});
        r.page->update(QVariant(4));
        next.clear();
        box->click();
        QVERIFY(box->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(!box->isChecked(), 10000);
        QCOMPARE(next.last().at(0).toBool(), false);
        QVERIFY(!r.widget<QWidget>("gains2")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(user.texts(), QStringList{RefusedBox}, 10000);
        QVERIFY(passBarrier(r.app));
        QCOMPARE(user.messages().size(), 1);
        r.bench.device.setRefusedIds({});
        r.page->update(QVariant(0));
        // The gains' defaults on their captions.
        QVERIFY(r.report(12400, {0, 200, 25, 60}));
        QCOMPARE(r.label("label_124")->text(), QStringLiteral("ZezeduzoRaverov gain (25)"));
        QCOMPARE(r.button("ab_parameterGains_attitudeGain_bank_3")->getValue(), 60);
    }

    // The rescue-pitch test: enter (3, 12), "Exit", three frames disabled;
    // again: exit, "Test". Hiding the page, losing the focus flag and init
    // end it too.
    void rescueTest()
    {
        Rig &r = *m_rig;
        QVERIFY(r.report(10401, {0, 5, 0, 1}));
        r.page->update(QVariant(3));
        auto *test = r.widget<QPushButton>("pb_parameterAttCtrl_rescuePitch_bank_1");
        const char *const frames[] = {"frm_parameterAttCtrl_mode_bank_1",
                                      "frm_parameterAttCtrl_features_bank_1",
                                      "frm_parameterAttCtrl_tilt_bank_1"};
        QCOMPARE(test->text(), QStringLiteral("Test"));
        QSignalSpy block(r.page.data(), &VelkorView::blockCurrentView);
        QVERIFY(r.settle());
        test->click();
        QCOMPARE(test->text(), QStringLiteral("Exit"));
        QCOMPARE(r.page->testMenuPoint(), qMakePair(3, 12));
        for (const char *name : frames)
            QVERIFY2(!r.widget<QWidget>(name)->isEnabled(), name);
        QCOMPARE(block.takeLast().at(0).toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(r.bench.device.menuPoint(), qMakePair(quint8(3), quint8(12)), 10000);
        // Presets of other points change nothing.
        r.page->updatePreset({3, 12}, 1);
        QCOMPARE(test->text(), QStringLiteral("Exit"));
        test->click();
        QCOMPARE(test->text(), QStringLiteral("Test"));
        QCOMPARE(r.page->testMenuPoint(), qMakePair(0, 12));
        for (const char *name : frames)
            QVERIFY2(r.widget<QWidget>(name)->isEnabled(), name);
        QCOMPARE(block.takeLast().at(0).toBool(), false);
        QVERIFY(r.flush());
        QCOMPARE(r.sent(), (QList<Request>{menuOf("00030c"), menuOf("000000")}));

        // Ended by leaving the user's view, by init, never twice.
        const std::function<void()> leaves[] = {
            [&] { r.page->hide(); },
            [&] { r.page->removeFocus(); },
            [&] { r.page->init(); },
        };
        for (const auto &leave : leaves) {
            QVERIFY(r.settle());
            test->click();
            QCOMPARE(test->text(), QStringLiteral("Exit"));
            leave();
            QCOMPARE(test->text(), QStringLiteral("Test"));
            QVERIFY(r.widget<QWidget>(frames[0])->isEnabled());
            QVERIFY(r.flush());
            QCOMPARE(r.sent().mid(0, 2), (QList<Request>{menuOf("00030c"), menuOf("000000")}));
            QCOMPARE(r.sent().count(menuOf("000000")), 1);
            r.page->show();
            r.page->setFocus();
        }
        r.page->update(QVariant(0));
    }

    // Bad input: the page shows what the device holds, writes nothing
    // unasked, never crashes.
    void badInput()
    {
        Rig &r = *m_rig;
        View *page = r.page;
        auto *rotor = r.widget<QButtonGroup>("btnGrp_rotorRotation");
        QVERIFY(r.report(1002, {-1, 1, 1, 1}));
        QCOMPARE(rotor->checkedButton(), r.widget<QRadioButton>("rb_clockwiseRotor_bank_1"));
        QVERIFY(r.settle());
        // Values no widget shows, or no button carries.
        page->valueChanged(1002, 5);
        QCOMPARE(rotor->checkedButton(), r.widget<QRadioButton>("rb_clockwiseRotor_bank_1"));
        page->valueChanged(10003, 7);
        page->valueChanged(0xFFFF, 0);
        // Definitions of ids without a range, and one whose minimum exceeds
        // its maximum.
        const QString deadzone = r.label("label_47")->text();
        for (quint16 id : {1002, 2500, 10401, 10402, 10003})
            page->definitionChanged(id, -5, 5, 3);
        TQAppButton *dead = r.button("ab_StickDeadzone");
        const int min = dead->property("value_min").toInt();
        const int max = dead->property("value_max").toInt();
        page->definitionChanged(1301, 50, 10, 7);
        QCOMPARE(dead->property("value_min").toInt(), min);
        QCOMPARE(dead->property("value_max").toInt(), max);
        QCOMPARE(r.label("label_47")->text(), deadzone);
        // A button without "value" sends nothing.
        auto *counter = r.widget<QRadioButton>("rb_counterclockwiseRotor_bank_1");
        counter->setProperty("value", QVariant());
        counter->click();
        counter->setProperty("value", -1);
        // Layers out of range.
        for (int row : {-5, 13, 99999})
            page->update(QVariant(row));
        page->update(QVariant(QStringLiteral("x")));
        QVERIFY(r.flush());
        QVERIFY(r.writes().isEmpty());
        QCOMPARE(r.held(1002), 1);
    }

    // Last, since the controller may be dropped: a controller that falls
    // silent while the test runs. The page ends the test when it is left
    // and waits for nothing.
    void silentDuringTest()
    {
        Rig &r = *m_rig;
        QVERIFY(r.report(10401, {0, 5, 0, 1}));
        r.page->update(QVariant(3));
        auto *test = r.widget<QPushButton>("pb_parameterAttCtrl_rescuePitch_bank_1");
        QVERIFY(r.settle());
        test->click();
        QCOMPARE(test->text(), QStringLiteral("Exit"));
        r.bench.device.setMode(TarvoSimulator::Silent);
        QPointer<View> page = r.page;
        page->hide();
        QCOMPARE(test->text(), QStringLiteral("Test"));
        // The exit goes unanswered: the outcome is the device giving up the
        // line (its tries all spent), and the page, where it is still
        // there, has stayed as it was left.
        QVERIFY(waitUntil([&] { return !r.app || r.app->state() != VelkorDevice::Connected; }, 20000));
        if (page) {
            QVERIFY(child<QWidget>(page.data(), "frm_parameterAttCtrl_mode_bank_1")->isEnabled());
            QCOMPARE(page->testMenuPoint(), qMakePair(0, 12));
        }
    }
};

VELKOR_TEST_MAIN(TestZR5410FblV50ParameterView)
#include "tst_zr5410fblv50parameterview.moc"
