// The setup wizard of one build (this file is compiled for each) on a
// simulated controller over a pseudo-terminal: the page the device made,
// its fourteen steps, every list and value it writes as read off the
// controller's line, the swashplate step's phasing, and the faults the page
// must survive without writing anything unasked.

#include "zr5400testbench.h"

#include "zr5400app.h"
#include "zr5400setup.h"

#include <Velkor/velkorviewmodel.h>
#include <Velkor/virtualeep.h>

#include <TQWidgets/tqappbutton.h>
#include <TQWidgets/tqswashplate_v2.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include <velkortest.h>

using namespace ZR5400Protocol;

namespace {
constexpr const Generation &family = ZR5400Build::generation;
constexpr bool pellar = family.deviceType == 1;
// The firmware this build opens with all pages.
constexpr int FullMajor = 3;
constexpr int FullMinor = pellar ? 0 : 1;
constexpr int FullPatch = pellar ? 7 : 0;

constexpr quint16 Orientation = 0x107C;
constexpr quint16 SwashType = 0x1040;
constexpr quint16 Angles[3] = {0x1048, 0x1049, 0x104A};

struct Write
{
    quint16 id;
    int value;
    bool operator==(const Write &other) const { return id == other.id && value == other.value; }
};

// The direction lists: id, group, its "normal" and "inverted" buttons.
struct Direction
{
    quint16 id;
    const char *group;
    const char *normal;
    const char *inverted;
};
const Direction Directions[] = {
    {0x1010, "buttonGroup_3", "rb_setupI_ch1_normal", "rb_setupI_ch1_reversed"},
    {0x1011, "buttonGroup_2", "rb_setupI_ch2_normal", "rb_setupI_ch2_reversed"},
    {0x1012, "buttonGroup", "rb_setupI_ch3_normal", "rb_setupI_ch3_reversed"},
    {0x1080, "buttonGroup_4", "rb_setupM_aileron_normal", "rb_setupM_aileron_inverted"},
    {0x1084, "buttonGroup_5", "rb_setupM_aileron_normal_2", "rb_setupM_aileron_inverted_2"},
    {0x1088, "btnGrp_setupF", "rbSetupTailSensorNor", "rbSetupTailSensorRev"},
    {0x108C, "btnGrp_piroOpt", "rb_setupM_aileron_normal_4", "rb_setupM_aileron_inverted_4"},
};
} // namespace

Q_DECLARE_METATYPE(QList<Write>)

// A controller of the build with the wizard's ranges, discovered and
// loaded; the device's wizard page shown on its own.
struct SetupRig
{
    SetupRig()
    {
        bench.controller.setFirmware(FullMajor, FullMinor, FullPatch);
        for (quint16 id : {0x1000, 0x1058, 0x1060})
            bench.controller.setRange(id, 0, 5, 1);
        bench.controller.setRange(SwashType, 0, 5, 3);
        bench.controller.setRange(0x1044, 0, 7, 7);
        for (const Direction &d : Directions)
            bench.controller.setRange(d.id, -1, 1, 1);
        bench.controller.setRange(Orientation, -5, 5, 0);
        for (quint16 id : Angles)
            bench.controller.setRange(id, 0, 359, 0);
        bench.controller.setRange(0x105C, 0, 600, 50);
        device = bench.discoverLoaded();
        if (!device)
            return;
        const QList<VelkorView *> views = device->views();
        for (VelkorView *view : views) {
            if (auto *setup = qobject_cast<ZR5400Setup *>(view))
                page = setup;
        }
        if (page)
            page->show();
    }
    ~SetupRig()
    {
        if (page)
            page->hide();
    }
    SetupRig(const SetupRig &) = delete;
    SetupRig &operator=(const SetupRig &) = delete;

    bool ready() const { return device && page; }

    template <typename T>
    T *child(const char *name) const
    {
        return page ? page->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    QAbstractButton *button(const char *name) const { return child<QAbstractButton>(name); }
    TQAppButton *appButton(const char *name) const { return child<TQAppButton>(name); }
    QAbstractButton *entry(const char *group, int value) const
    {
        auto *g = child<QButtonGroup>(group);
        const QList<QAbstractButton *> buttons = g ? g->buttons() : QList<QAbstractButton *>();
        for (QAbstractButton *b : buttons)
            if (b->property("value").toInt() == value)
                return b;
        return nullptr;
    }
    // The "value" of the checked entry, -99 for none.
    int checked(const char *group) const
    {
        auto *g = child<QButtonGroup>(group);
        QAbstractButton *b = g ? g->checkedButton() : nullptr;
        return b ? b->property("value").toInt() : -99;
    }
    int held(quint16 id) const
    {
        int value = -99999;
        return device && device->getValue(id, value) ? value : -99999;
    }

    // The controller reports id anew, as after a change on its button.
    bool report(quint16 id, int value)
    {
        QSignalSpy spy(device, &ZR5400App::valueChanged);
        bench.controller.setValue(id, value);
        device->requestValue(id, true);
        return QTest::qWaitFor([&] {
            for (const QList<QVariant> &args : spy)
                if (args.at(0).toUInt() == id && args.at(1).toInt() == value)
                    return true;
            return false;
        }, 10000);
    }
    // Everything the page sent so far has been answered (the line keeps
    // the order: a read sent now is answered after it).
    bool flush()
    {
        QSignalSpy spy(device, &ZR5400App::valueChanged);
        device->requestValue(0x1180, true);
        return QTest::qWaitFor([&] {
            for (const QList<QVariant> &args : spy)
                if (args.at(0).toUInt() == 0x1180)
                    return true;
            return false;
        }, 10000);
    }
    bool settle()
    {
        const bool done = flush();
        bench.controller.clearRecord();
        return done;
    }
    // The writes on the line, by id.
    QList<Write> writes() const
    {
        QHash<quint16, quint16> ids;
        for (quint16 id : bench.controller.ids())
            ids.insert(bench.controller.address(id), id);
        QList<Write> list;
        for (const SYSPacket &packet : bench.controller.requestsOf(1, CommandWriteValue)) {
            const QByteArray p = packet.payload();
            if (p.size() == 5)
                list.append({ids.value(quint16((quint8(p.at(1)) << 8) | quint8(p.at(2)))),
                             qint16((quint8(p.at(3)) << 8) | quint8(p.at(4)))});
        }
        return list;
    }
    // The user sets a value button to value (the widget's own signal).
    void userValue(const char *name, int value)
    {
        TQAppButton *b = appButton(name);
        b->setValue(value);
        QMetaObject::invokeMethod(b, "valueChanged", Q_ARG(int, value));
    }

    ZR5400TestBench bench;
    ZR5400App *device = nullptr;
    QPointer<ZR5400Setup> page;
};

class TestZR5400Setup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<QList<Write>>(); }

    // Fourteen steps A to N; Next and Previous stop at the ends, a step
    // outside them changes nothing, and Exit asks for the overview once.
    void steps()
    {
        SetupRig rig;
        QVERIFY(rig.ready());
        QCOMPARE(rig.page->metaObject()->className(), pellar ? "PelSetup" : "ZR5400Setup");
        QCOMPARE(rig.device->viewModel()->index(1, 0).data().toString(), QStringLiteral("Basic heli setup"));
        QCOMPARE(rig.page->windowTitle(), QStringLiteral("Setup menu"));
        QCOMPARE(rig.page->size(), pellar ? QSize(376, 576) : QSize(421, 576));
        VelkorViewModel *model = rig.page->menuLayers;
        QVERIFY(model);
        QCOMPARE(model->rowCount(), 14);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Device orientation"));
        QCOMPARE(model->index(7, 0).data().toString(), QStringLiteral("Swashplate type and mixing"));
        QCOMPARE(model->index(13, 0).data().toString(), QStringLiteral("Pirouette optimization direction"));

        auto *stack = rig.child<QStackedWidget>("stackedWidget");
        QSignalSpy layer(rig.page.data(), &VelkorView::menuLayerUpdated);
        QSignalSpy next(rig.page.data(), &VelkorView::nextButtonVisible);
        QSignalSpy previous(rig.page.data(), &VelkorView::previousButtonVisible);
        rig.page->previousStep();
        QCOMPARE(layer.size(), 0);
        for (int step = 0; step < 14; ++step) {
            rig.page->update(step);
            QCOMPARE(stack->currentIndex(), step);
            QCOMPARE(next.takeLast().at(0).toBool(), step != 13);
            QCOMPARE(previous.takeLast().at(0).toBool(), step != 0);
            rig.page->nextStep();
            QCOMPARE(layer.size(), step == 13 ? 0 : 1);
            if (step < 13)
                QCOMPARE(layer.takeFirst().at(0).toInt(), step + 1);
        }
        for (int refused : {14, -1, 99}) {
            rig.page->update(refused);
            QCOMPARE(stack->currentIndex(), 13);
        }
        QCOMPARE(next.size(), 0);
        rig.page->previousStep();
        QCOMPARE(layer.takeFirst().at(0).toInt(), 12);

        QSignalSpy back(rig.page.data(), &VelkorView::backToOverview);
        rig.button("btnExitWizard")->click();
        QCOMPARE(back.size(), 1);
        QVERIFY(rig.flush());
        QVERIFY(rig.writes().isEmpty());
    }

    // Every list writes the clicked entry's value, also on the entry that
    // is already checked; a reported value checks its entry, one that no
    // entry has leaves the list as it was. Nothing is written back.
    void lists_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("id");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("stranger");
        QTest::newRow("B swash rate") << "btnGrp_setupB" << 0x1000 << QList<int>{1, 2, 3, 4, 5, 0} << 6;
        QTest::newRow("C rudder pulse") << "btnGrp_setupC" << 0x1060 << QList<int>{3, 2, 1, 0} << 4;
        QTest::newRow("D rudder rate") << "btnGrp_setupD" << 0x1058 << QList<int>{1, 2, 3, 4, 0} << 6;
        QTest::newRow("H type") << "btnGrp_setupG2" << 0x1040 << QList<int>{1, 2, 3, 5, 0} << 4;
        QTest::newRow("H mixing") << "btnGrp_setupG" << 0x1044 << QList<int>{7, 4} << 5;
    }
    void lists()
    {
        QFETCH(QString, group);
        QFETCH(int, id);
        QFETCH(QList<int>, values);
        QFETCH(int, stranger);
        SetupRig rig;
        QVERIFY(rig.ready());
        const QByteArray name = group.toLatin1();
        QCOMPARE(rig.child<QButtonGroup>(name)->buttons().size(), values.size() + (id == 0x1058 ? 1 : 0));
        QVERIFY(rig.settle());
        QList<Write> expected;
        for (int value : values) {
            rig.entry(name, value)->click();
            expected << Write{quint16(id), value};
        }
        // Again on the entry now checked.
        rig.entry(name, values.last())->click();
        expected << Write{quint16(id), values.last()};
        QVERIFY(rig.flush());
        QCOMPARE(rig.writes(), expected);
        QCOMPARE(rig.held(quint16(id)), values.last());

        QVERIFY(rig.settle());
        for (int value : values) {
            QVERIFY(rig.report(quint16(id), value));
            QCOMPARE(rig.checked(name), value);
        }
        QVERIFY(rig.report(quint16(id), values.first()));
        QVERIFY(rig.report(quint16(id), stranger));
        QCOMPARE(rig.checked(name), values.first());
        QVERIFY(rig.flush());
        QVERIFY(rig.writes().isEmpty());
    }

    // The lists light their LED by value, except the rudder pulse's, whose
    // normal preset (3) lights blue on the controller.
    void ledPictures_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("picture");
        QTest::newRow("B 50 Hz") << "rb_setupA_50Hz" << "purple";
        QTest::newRow("B custom") << "radioButton" << "black";
        QTest::newRow("C 1520 us") << "rb_setupC_1520us" << "blue";
        QTest::newRow("C 760 us") << "rb_setupC_760us" << "red";
        QTest::newRow("C 960 us") << "rb_setupC_960us" << "purple";
        QTest::newRow("D 333 Hz") << "rb_setupD_333Hz" << "blueBlink";
        QTest::newRow("H 135/140") << "rb_setupG_140deg_2" << "blue";
        QTest::newRow("H 90") << "rb_setupG_90deg_2" << "redBlink";
    }
    void ledPictures()
    {
        QFETCH(QString, radio);
        QFETCH(QString, picture);
        SetupRig rig;
        QVERIFY(rig.ready());
        auto *led = rig.child<QLabel>(QByteArray("lbl_led_") + radio.toLatin1());
        QVERIFY(led && !led->pixmap(Qt::ReturnByValue).isNull());
        const QPixmap expected(QLatin1String(ZR5400Build::SmallPictures)
                               + QStringLiteral("StatusLED_%1.png").arg(picture));
        QVERIFY(!expected.isNull());
        QCOMPARE(led->pixmap(Qt::ReturnByValue).toImage(), expected.toImage());
    }

    // Directions: 1 shows "normal", every other value "inverted"; a click
    // writes 1 or -1.
    void directions()
    {
        SetupRig rig;
        QVERIFY(rig.ready());
        QVERIFY(rig.settle());
        for (const Direction &d : Directions) {
            for (auto [value, normal] : {std::pair{1, true}, {0, false}, {1, true}, {-1, false}}) {
                QVERIFY(rig.report(d.id, value));
                QCOMPARE(rig.button(d.normal)->isChecked(), normal);
                QCOMPARE(rig.button(d.inverted)->isChecked(), !normal);
            }
        }
        QVERIFY(rig.flush());
        QVERIFY(rig.writes().isEmpty());
        for (const Direction &d : Directions) {
            rig.button(d.normal)->click();
            rig.button(d.inverted)->click();
        }
        QVERIFY(rig.flush());
        QList<Write> expected;
        for (const Direction &d : Directions)
            expected << Write{d.id, 1} << Write{d.id, -1};
        QCOMPARE(rig.writes(), expected);
    }

    // Plus and minus write the other mounting of the one shown; values
    // outside 0 and 1 show an entry of the two and are never written back.
    void orientation_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("shown");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("-1") << -1 << 1;
        QTest::newRow("-2") << -2 << 0;
        QTest::newRow("5") << 5 << 1;
        QTest::newRow("4") << 4 << 0;
    }
    void orientation()
    {
        QFETCH(int, held);
        QFETCH(int, shown);
        SetupRig rig;
        QVERIFY(rig.ready());
        QVERIFY(rig.report(Orientation, held));
        auto *text = rig.child<QLabel>("lbl_setupA_deviceOrientation_text");
        QCOMPARE(text->text(), rig.page->orientationText(shown));
        // The Pellar build draws from the Tarvo tree, which only the
        // program loads.
        if (!pellar)
            QVERIFY(!rig.child<QLabel>("lbl_setupA_deviceOrientation_pic")->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(rig.settle());
        rig.button("pb_setupA_plus")->click();
        QVERIFY(rig.flush());
        QCOMPARE(rig.writes(), (QList<Write>{{Orientation, 1 - shown}}));
        // A real device's display follows what it reports.
        QCOMPARE(text->text(), rig.page->orientationText(1 - shown));
        QVERIFY(rig.report(Orientation, held));
        QVERIFY(rig.settle());
        rig.button("pb_setupA_minus")->click();
        QVERIFY(rig.flush());
        QCOMPARE(rig.writes(), (QList<Write>{{Orientation, 1 - shown}}));
    }

    // The 560 Hz rate needs the 760 us pulse (preset 2); any other pulse
    // caps the rudder rate at 333 on the screen, without a write.
    void rudderRate()
    {
        SetupRig rig;
        QVERIFY(rig.ready());
        auto *rate = rig.appButton("ab_rudderFrequency");
        QVERIFY(!rig.button("rb_setupD_560Hz")->isEnabled() || rig.held(0x1060) == 2);
        QVERIFY(rig.report(0x1060, 2));
        QVERIFY(rig.button("rb_setupD_560Hz")->isEnabled());
        QCOMPARE(rate->property("value_max").toInt(), 560);
        QVERIFY(rig.report(0x105C, 500));
        QCOMPARE(rate->getValue(), 500);
        QVERIFY(rig.settle());
        for (int pulse : {3, 1, 0, 9}) {
            QVERIFY(rig.report(0x1060, pulse));
            QVERIFY(!rig.button("rb_setupD_560Hz")->isEnabled());
            QCOMPARE(rate->property("value_max").toInt(), 333);
            QCOMPARE(rate->getValue(), 333);
        }
        // A new definition of the rate keeps the cap.
        rig.device->requestDefinition(0x105C);
        QVERIFY(rig.flush());
        QCOMPARE(rate->property("value_max").toInt(), 333);
        QVERIFY(rig.writes().isEmpty());
        QCOMPARE(rig.held(0x105C), 500);
    }

    // A custom rate while a preset is checked puts the list on "Custom
    // value" on the controller first; then only the rate is written.
    void customRate_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("listId");
        QTest::addColumn<int>("rateId");
        QTest::newRow("B") << "btnGrp_setupB" << "radioButton" << "ab_swashFrequency" << 0x1000 << 0x1004;
        QTest::newRow("D") << "btnGrp_setupD" << "radioButton_3" << "ab_rudderFrequency" << 0x1058 << 0x105C;
    }
    void customRate()
    {
        QFETCH(QString, group);
        QFETCH(QString, custom);
        QFETCH(QString, button);
        QFETCH(int, listId);
        QFETCH(int, rateId);
        SetupRig rig;
        QVERIFY(rig.ready());
        QVERIFY(rig.report(quint16(listId), 2));
        QCOMPARE(rig.checked(group.toLatin1()), 2);
        QVERIFY(rig.settle());
        rig.userValue(button.toLatin1(), 120);
        QVERIFY(rig.button(custom.toLatin1())->isChecked());
        rig.userValue(button.toLatin1(), 121);
        QVERIFY(rig.flush());
        QCOMPARE(rig.writes(), (QList<Write>{{quint16(listId), 0}, {quint16(rateId), 120},
                                             {quint16(rateId), 121}}));
        QCOMPARE(rig.held(quint16(listId)), 0);
        // The pulse's custom value leaves its list alone.
        QVERIFY(rig.report(0x1060, 3));
        QVERIFY(rig.settle());
        rig.userValue("ab_rudderPulse", 100);
        QVERIFY(rig.flush());
        QCOMPARE(rig.writes(), (QList<Write>{{0x1064, 100}}));
        QCOMPARE(rig.checked("btnGrp_setupC"), 3);
    }

    // The phasing turns a preset type into custom angles; on custom
    // angles CH2 and CH3 keep their offsets from CH1.
    void phasing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("angles");
        QTest::addColumn<int>("phasing");
        QTest::addColumn<QList<Write>>("expected");
        const QList<int> none{0, 120, 240};
        QTest::newRow("120 deg, 10") << 3 << none << 10
            << QList<Write>{{SwashType, 0}, {0x1048, 10}, {0x1049, 130}, {0x104A, 250}};
        QTest::newRow("135/140 deg, 300") << 5 << none << 300
            << QList<Write>{{SwashType, 0}, {0x1048, 300}, {0x1049, 75}, {0x104A, 165}};
        QTest::newRow("90 deg, 45") << 2 << none << 45
            << QList<Write>{{SwashType, 0}, {0x1048, 45}, {0x1049, 135}, {0x104A, 315}};
        QTest::newRow("no mixing, 20") << 1 << none << 20
            << QList<Write>{{SwashType, 0}, {0x1048, 20}, {0x1049, 20}, {0x104A, 20}};
        QTest::newRow("type 4, 30") << 4 << none << 30
            << QList<Write>{{SwashType, 0}, {0x1048, 30}, {0x1049, 30}, {0x104A, 30}};
        QTest::newRow("custom, 15") << 0 << QList<int>{5, 95, 275} << 15
            << QList<Write>{{0x1048, 15}, {0x1049, 105}, {0x104A, 285}};
        QTest::newRow("custom wraps, 350") << 0 << QList<int>{100, 40, 220} << 350
            << QList<Write>{{0x1048, 350}, {0x1049, 290}, {0x104A, 110}};
    }
    void phasing()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, angles);
        QFETCH(int, phasing);
        QFETCH(QList<Write>, expected);
        SetupRig rig;
        QVERIFY(rig.ready());
        for (int i = 0; i < 3; ++i)
            QVERIFY(rig.report(Angles[i], angles.at(i)));
        QVERIFY(rig.report(SwashType, type));
        QVERIFY(rig.settle());
        rig.userValue("ab_setupG_2", phasing);
        QCOMPARE(rig.checked("btnGrp_setupG2"), 0);
        QVERIFY(rig.flush());
        QCOMPARE(rig.writes(), expected);
        // The controller's answers move the buttons and the picture.
        auto *swash = rig.child<TQSwashplateV2>("tQSwashplat_setupG");
        QCOMPARE(swash->angle1(), expected.at(expected.size() - 3).value);
        QCOMPARE(swash->angle2(), expected.at(expected.size() - 2).value);
        QCOMPARE(swash->angle3(), expected.last().value);
        QCOMPARE(rig.appButton("ab_setupG_servoCH2_angle")->getValue(), expected.at(expected.size() - 2).value);
        QVERIFY(rig.child<QWidget>("ab_setupG_2")->isEnabled());
    }

    // A phasing the image cannot take as a whole writes nothing at all and
    // shows the device's values again: an angle outside its range, an
    // angle missing on custom values.
    void phasingRefusedAsAWhole()
    {
        SetupRig rig;
        QVERIFY(rig.ready());
        rig.bench.controller.setRange(0x104A, 0, 200, 0);
        rig.device->requestDefinition(0x104A);
        QVERIFY(rig.report(0x1048, 7));
        QVERIFY(rig.report(SwashType, 3));
        QVERIFY(rig.settle());
        // 10 + 240 = 250 lies beyond CH3's range.
        rig.userValue("ab_setupG_2", 10);
        QVERIFY(rig.flush());
        QVERIFY(rig.writes().isEmpty());
        QCOMPARE(rig.appButton("ab_setupG_2")->getValue(), 7);
        QCOMPARE(rig.checked("btnGrp_setupG2"), 3);
        QCOMPARE(rig.held(SwashType), 3);
        // Within every range it goes out as a whole.
        rig.userValue("ab_setupG_2", 300);
        QVERIFY(rig.flush());
        QCOMPARE(rig.writes(), (QList<Write>{{SwashType, 0}, {0x1048, 300}, {0x1049, 60}, {0x104A, 180}}));
    }

    // Type 1 disables the phasing; any type the list shows enables it
    // again; 4 leaves the list and the phasing as they were. A reported
    // CH1 angle moves its button, the phasing and the picture.
    void swashDisplay()
    {
        SetupRig rig;
        QVERIFY(rig.ready());
        auto *phasing = rig.child<QWidget>("ab_setupG_2");
        QVERIFY(rig.settle());
        for (auto [type, enabled, shown] : {std::tuple{1, false, 1}, {4, false, 1}, {2, true, 2},
                                            {4, true, 2}, {0, true, 0}}) {
            QVERIFY(rig.report(SwashType, type));
            QCOMPARE(phasing->isEnabled(), enabled);
            QCOMPARE(rig.checked("btnGrp_setupG2"), shown);
        }
        QVERIFY(rig.report(0x1048, 77));
        QCOMPARE(rig.appButton("ab_setupG_servoCH1_angle")->getValue(), 77);
        QCOMPARE(rig.appButton("ab_setupG_2")->getValue(), 77);
        QCOMPARE(rig.child<TQSwashplateV2>("tQSwashplat_setupG")->angle1(), 77);
        QVERIFY(rig.report(0x1051, 150));
        QCOMPARE(rig.child<TQSwashplateV2>("tQSwashplat_setupG")->ratio2(), 150);
        // "Edit custom values" swaps the view and writes nothing.
        auto *inner = rig.child<QStackedWidget>("stackedWidget_50");
        QCOMPARE(inner->currentIndex(), 0);
        rig.page->update(7);
        rig.button("cb_advancedSwashSetup")->click();
        QCOMPARE(inner->currentIndex(), 1);
        rig.button("cb_advancedSwashSetup")->click();
        QCOMPARE(inner->currentIndex(), 0);
        // Choosing "Custom values" writes the type and no angle.
        rig.button("radioButton_4")->click();
        QVERIFY(rig.flush());
        QCOMPARE(rig.writes(), (QList<Write>{{SwashType, 0}}));
    }

    // A write the controller refuses reaches the user: the list shows what
    // the controller holds again.
    void refusedWrite()
    {
        SetupRig rig;
        QVERIFY(rig.ready());
        QVERIFY(rig.report(0x1000, 2));
        rig.bench.controller.setRefusedWrites({0x1000, 0x1088});
        QSignalSpy refused(rig.device, &VelkorDevice::writeRefused);
        QVERIFY(rig.settle());
        rig.entry("btnGrp_setupB", 5)->click();
        QCOMPARE(rig.checked("btnGrp_setupB"), 5);
        QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(rig.checked("btnGrp_setupB"), 2, 10000);
        QVERIFY(rig.report(0x1088, 1));
        rig.button("rbSetupTailSensorRev")->click();
        QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(rig.button("rbSetupTailSensorNor")->isChecked(), 10000);
        QCOMPARE(rig.bench.controller.value(0x1000), 2);
    }

    // Bad input the page meets: definitions with minimum above maximum or
    // for ids of no widget, buttons without "value", ids it does not show,
    // a controller that falls silent. Nothing is written unasked.
    void badInput()
    {
        SetupRig rig;
        QVERIFY(rig.ready());
        QVERIFY(rig.report(0x10A8, 50));
        auto *limit = rig.appButton("ab_setupL");
        const int max = limit->property("value_max").toInt();
        QVERIFY(rig.settle());
        rig.page->definitionChanged(0x10A8, 90, 10, 0);
        QCOMPARE(limit->property("value_max").toInt(), max);
        QCOMPARE(limit->getValue(), 50);
        rig.page->definitionChanged(0x1000, 0, 2, 0);
        rig.page->definitionChanged(0x1234, 0, 2, 0);
        rig.page->valueChanged(0x1234, 5);
        rig.page->valueChanged(0x1180, 5);
        // A button that lost its "value" writes nothing.
        QAbstractButton *entry = rig.entry("btnGrp_setupB", 3);
        entry->setProperty("value", QVariant());
        entry->click();
        QVERIFY(rig.flush());
        QVERIFY(rig.writes().isEmpty());

        // A silent controller: the click is shown, the device gives up
        // the line, the page stays.
        rig.bench.controller.setMode(ZR5400Simulator::Silent);
        QPointer<ZR5400App> device(rig.device);
        rig.entry("btnGrp_setupB", 4)->click();
        QCOMPARE(rig.checked("btnGrp_setupB"), 4);
        QTRY_VERIFY_WITH_TIMEOUT(!device || !rig.bench.lost.isEmpty(), 30000);
    }

    // The demo device answers nothing: its mounting picture turns at once,
    // both ways.
    void demoOrientation()
    {
        ZR5400TestBench bench;
        bench.orchestrator->startDiscovery(true, true);
        QTRY_COMPARE(bench.reported.size(), 1);
        auto *device = qobject_cast<ZR5400App *>(bench.reported.first());
        QVERIFY(device && device->isDemo());
        ZR5400Setup *page = nullptr;
        for (VelkorView *view : device->views())
            if (auto *setup = qobject_cast<ZR5400Setup *>(view))
                page = setup;
        QVERIFY(page);
        auto *text = page->findChild<QLabel *>(QStringLiteral("lbl_setupA_deviceOrientation_text"));
        QCOMPARE(text->text(), page->orientationText(0));
        page->findChild<QPushButton *>(QStringLiteral("pb_setupA_plus"))->click();
        QCOMPARE(text->text(), page->orientationText(1));
        page->findChild<QPushButton *>(QStringLiteral("pb_setupA_minus"))->click();
        QCOMPARE(text->text(), page->orientationText(0));
        // The demo device was made on a port of its own: its clicks reach
        // no line, and the controller's has heard nothing.
        QVERIFY(VelkorDevice::isDemoPort(device->port()));
        QCOMPARE(bench.controller.requestCount(), 0);
    }

    // The help texts: step A names the build's device, B and D link the
    // servo list on the manual host, and every step has its text.
    void helpTexts()
    {
        SetupRig rig;
        QVERIFY(rig.ready());
        for (char step = 'A'; step <= 'N'; ++step) {
            auto *help = rig.child<QLabel>(QByteArray("lbl_setup") + step + "_help");
            QVERIFY2(help && !help->text().isEmpty(), QByteArray(1, step).constData());
            QVERIFY(help->openExternalLinks());
            QCOMPARE(help->text().contains(QLatin1String(
                         "https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en")),
                     step == 'B' || step == 'D');
        }
        const QString a = rig.child<QLabel>("lbl_setupA_help")->text();
        QCOMPARE(a.contains(QLatin1String("PELLAR may be mounted")), pellar);
        QCOMPARE(a.contains(QLatin1String("The ZR5400TQ receiver may be mounted")), !pellar);
    }

    // Every help text of the wizard and the parameter page, the two
    // orientation texts and the refusal box have their translation in each
    // catalogue of the build; the Pellar texts that name "PELLAR" too.
    void translations_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("fr") << "fr";
        QTest::newRow("zh") << "zh";
    }
    void translations()
    {
        QFETCH(QString, language);
        SetupRig rig;
        QVERIFY(rig.ready());
        QTranslator catalogue;
        const QString file = pellar ? QStringLiteral(":/Pellar/Resources/translations/pellar_%1.qm")
                                    : QStringLiteral(":/ZR5400TQ/Resources/translations/zr5400_%1.qm");
        QVERIFY(catalogue.load(file.arg(language)));
        QList<VelkorView *> pages;
        for (VelkorView *view : rig.device->views()) {
            const QByteArray name = view->metaObject()->className();
            if (name.endsWith("Setup") || name.endsWith("Parameter"))
                pages << view;
        }
        QCOMPARE(pages.size(), 2);
        int helps = 0;
        for (VelkorView *view : pages) {
            const QByteArray context = QByteArray(view->metaObject()->className()) + "Widget";
            const QList<QLabel *> labels = view->findChildren<QLabel *>();
            for (QLabel *label : labels) {
                if (!label->objectName().contains(QLatin1String("help")))
                    continue;
                ++helps;
                QVERIFY2(!catalogue.translate(context, label->text().toUtf8()).isEmpty(),
                         qPrintable(label->objectName()));
            }
        }
        QCOMPARE(helps, 14 + 7 + (pellar ? 0 : 4));
        // The orientation texts.
        for (const char *text : {"<html>horizontal</html>", "<html>vertical</html>"})
            QVERIFY2(!catalogue.translate(pellar ? "PelSetup" : "ZR5400Setup", text).isEmpty(),
                     text);
        // The box about a refused swashplate geometry speaks the words of
        // every refusal box, translated once by the framework's catalogue
        // and not again under the page.
        QTranslator framework;
        QVERIFY(framework.load(
            QStringLiteral(":/Resources/Translations/velkorplugin_%1.qm").arg(language)));
        for (const char *text : {"Value refused",
                                 "The controller did not accept the new setting. The page shows "
                                 "the setting the controller keeps."}) {
            QVERIFY2(!framework.translate("VelkorParameterBinding", text).isEmpty(), text);
            QVERIFY2(catalogue.translate(pellar ? "PelSetup" : "ZR5400Setup", text).isEmpty(),
                     text);
        }
    }
};

VELKOR_TEST_MAIN(TestZR5400Setup)
#include "tst_zr5400setup.moc"
