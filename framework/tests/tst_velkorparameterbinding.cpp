#include <Velkor/velkorparameterbinding.h>

#include <TQWidgets/tqappbutton.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>

#include <velkortest.h>

#include <memory>
#include <utility>

namespace {

using Write = QPair<quint16, qint32>;

// A page's widgets bound to a few ids, with every write recorded.
struct Fixture
{
    Fixture()
    {
        binding = std::make_unique<VelkorParameterBinding>(
            [this](quint16 id, qint32 value) { writes << Write(id, value); });
        divider = new TQAppButton(&page);
        ramp = new TQAppButton(&page);
        low = new QLabel(&page);
        group = new QButtonGroup(&page);
        for (int value : {0, 1, 2}) {
            auto *radio = new QRadioButton(&page);
            radio->setProperty("value", value);
            group->addButton(radio);
            radios << radio;
        }
        radios.at(0)->setChecked(true);
        binding->addButton(3001, divider);
        binding->addButton(3020, ramp);
        binding->forceMinimum(3020, 50);
        binding->addLabel(3010, low);
        binding->addGroup(3000, group);
        page.show();
    }

    // The user presses and releases "+" once.
    static void plus(TQAppButton *button)
    {
        QTest::mouseClick(button->findChild<QPushButton *>(QStringLiteral("pb_plus")),
                          Qt::LeftButton);
    }

    QWidget page;
    std::unique_ptr<VelkorParameterBinding> binding;
    TQAppButton *divider;
    TQAppButton *ramp;
    QLabel *low;
    QButtonGroup *group;
    QList<QRadioButton *> radios;
    QList<Write> writes;
};

// A page bound through a device with a parameter image: the image is a
// pair of hashes the test fills, every request is recorded.
struct ImageFixture
{
    struct Write
    {
        quint16 id;
        qint32 value;
        bool burst;
        bool operator==(const Write &o) const
        {
            return id == o.id && value == o.value && burst == o.burst;
        }
    };

    explicit ImageFixture(VelkorParameterBinding::Wiring wiring = VelkorParameterBinding::PageSlots)
    {
        VelkorParameterBinding::Device device;
        device.write = [this](quint16 id, qint32 value, bool burst) {
            writes.append({id, value, burst});
        };
        device.value = [this](quint16 id) -> std::optional<int> {
            if (!values.contains(id))
                return std::nullopt;
            return values.value(id);
        };
        device.definition = [this](quint16 id) -> std::optional<VelkorParameterBinding::Definition> {
            if (!definitions.contains(id))
                return std::nullopt;
            return definitions.value(id);
        };
        device.reread = [this](const QList<quint16> &ids) { rereads << ids; };
        device.writePreset = [this](VelkorParameterBinding::MenuPoint point, int preset) {
            presets << qMakePair(point, preset);
        };
        binding = std::make_unique<VelkorParameterBinding>(device, wiring);
        button = new TQAppButton(&page);
        label = new QLabel(QStringLiteral("Hover pitch"), &page);
        page.show();
    }

    // The device describes and holds id; the page hears of it.
    void define(quint16 id, int min, int max, int def, int value)
    {
        definitions.insert(id, {min, max, def});
        values.insert(id, value);
        binding->showDefinition(id, min, max, def);
        binding->showValue(id, value);
    }

    QButtonGroup *group(const QList<int> &buttonValues, bool exclusive = true,
                        QList<QAbstractButton *> *made = nullptr)
    {
        auto *g = new QButtonGroup(&page);
        g->setExclusive(exclusive);
        for (int v : buttonValues) {
            QAbstractButton *b = exclusive ? static_cast<QAbstractButton *>(new QRadioButton(&page))
                                           : new QCheckBox(&page);
            b->setProperty("value", v);
            g->addButton(b);
            if (made)
                made->append(b);
        }
        return g;
    }

    QWidget page;
    std::unique_ptr<VelkorParameterBinding> binding;
    TQAppButton *button;
    QLabel *label;
    QHash<quint16, VelkorParameterBinding::Definition> definitions;
    QHash<quint16, int> values;
    QList<Write> writes;
    QList<QList<quint16>> rereads;
    QList<QPair<VelkorParameterBinding::MenuPoint, int>> presets;
};

using W = ImageFixture::Write;

// The warnings of the binding's category, kept instead of logged (the test
// main fails a test on them): what a page's slots hand on that its binding
// does not hold.
class SlotFaults
{
public:
    SlotFaults() { s_previous = qInstallMessageHandler(&SlotFaults::handle); }
    ~SlotFaults() { qInstallMessageHandler(s_previous); }
    static QStringList take() { return std::exchange(s_said, {}); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && qstrcmp(context.category, "velkor.binding") == 0) {
            s_said << QStringLiteral("%1: %2").arg(type == QtWarningMsg ? "warning" : "other",
                                                    message);
            return;
        }
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_said;
};

// A page whose one-line slots hand its value buttons and group on to its
// binding, as the parameter pages do: bound while it is first shown, as a
// form built on the page's first show is. "ab_renamed" has a slot and a
// widget but no row of the binding, as after a rename.
class SlotPage : public QWidget
{
    Q_OBJECT
public:
    explicit SlotPage(bool bindRenamed)
        : m_bindRenamed(bindRenamed)
    {
        VelkorParameterBinding::Device device;
        device.write = [this](quint16 id, qint32 value, bool burst) {
            writes.append({id, value, burst});
        };
        device.writePreset = [this](VelkorParameterBinding::MenuPoint point, int preset) {
            writes.append({quint16(point.first * 100 + point.second), preset, false});
        };
        m_binding = new VelkorParameterBinding(device, VelkorParameterBinding::PageSlots, this);
        pitch = new TQAppButton(this);
        pitch->setObjectName(QStringLiteral("ab_pitch"));
        renamed = new TQAppButton(this);
        renamed->setObjectName(QStringLiteral("ab_renamed"));
        styles = new QButtonGroup(this);
        styles->setObjectName(QStringLiteral("btnGrp_styles"));
        auto *style = new QRadioButton(this);
        style->setProperty("value", 2);
        styles->addButton(style);
        QMetaObject::connectSlotsByName(this);
    }

    VelkorParameterBinding *m_binding;
    TQAppButton *pitch;
    TQAppButton *renamed;
    QButtonGroup *styles;
    QList<W> writes;

protected:
    void showEvent(QShowEvent *event) override
    {
        if (!m_bound) {
            m_bound = true;
            m_binding->addBurstButton(1301, pitch);
            if (m_bindRenamed)
                m_binding->addButton(1302, renamed);
            m_binding->addPresetGroup({3, 1}, styles, {});
        }
        QWidget::showEvent(event);
    }

private slots:
    void on_ab_pitch_valueChanged(int value);
    void on_ab_pitch_valueChanged(int value, bool burstmode);
    void on_ab_renamed_valueChanged(int value);
    void on_btnGrp_styles_buttonClicked(QAbstractButton *button);

private:
    bool m_bindRenamed;
    bool m_bound = false;
};

VELKOR_VALUE_SLOT(SlotPage, ab_pitch)
VELKOR_BURST_SLOT(SlotPage, ab_pitch)
VELKOR_VALUE_SLOT(SlotPage, ab_renamed)
VELKOR_GROUP_SLOT(SlotPage, btnGrp_styles)

// The same page under another class, with its slots defined in a base's
// source: the names are the base's, checked for the page.
class DerivedSlotPage : public SlotPage
{
    Q_OBJECT
public:
    using SlotPage::SlotPage;
};

} // namespace

class TestVelkorParameterBinding : public QObject
{
    Q_OBJECT
private slots:
    void showingNeverWrites()
    {
        Fixture f;
        QSignalSpy userSignal(f.divider, qOverload<int>(&TQAppButton::valueChanged));
        QVERIFY(f.binding->showDefinition(3001, 0, 1000, 10));
        QVERIFY(f.binding->showValue(3001, 640));
        QCOMPARE(f.divider->getValue(), 640);
        QVERIFY(f.binding->showValue(3010, -12));
        QCOMPARE(f.low->text(), QStringLiteral("-12"));
        QVERIFY(f.binding->showValue(3000, 2));
        QVERIFY(f.radios.at(2)->isChecked());
        QVERIFY(userSignal.isEmpty());
        QVERIFY(f.writes.isEmpty());
        // Ids the page does not show are the page's own business.
        QVERIFY(!f.binding->showValue(4711, 1));
        QVERIFY(!f.binding->showDefinition(4711, 0, 1, 0));
        QVERIFY(f.binding->contains(3010));
        QVERIFY(!f.binding->contains(4711));
        QCOMPARE(f.binding->ids().size(), 4);
    }

    void userChangesWrite()
    {
        Fixture f;
        f.binding->showDefinition(3001, 0, 1000, 10);
        f.binding->showValue(3001, 100);
        Fixture::plus(f.divider);
        QCOMPARE(f.writes, (QList<Write>{{3001, 101}}));
        f.radios.at(1)->click();
        QCOMPARE(f.writes.last(), Write(3000, 1));
        // A button that stands for no value writes nothing.
        auto *stray = new QRadioButton(&f.page);
        f.group->addButton(stray);
        stray->click();
        QCOMPARE(f.writes.size(), 2);
    }

    void definitions_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("shownMin"); // the value shown after asking for -1000
        QTest::addColumn<int>("shownMax"); // the value shown after asking for 100000
        QTest::newRow("device bounds") << 3001 << 5 << 900 << 5 << 900;
        QTest::newRow("signed bounds") << 3001 << -200 << 200 << -200 << 200;
        QTest::newRow("forced minimum") << 3020 << 0 << 1000 << 50 << 1000;
        // Kept: the bounds of the form (-100 to 100).
        QTest::newRow("minimum above maximum") << 3001 << 300 << 20 << -100 << 100;
        QTest::newRow("forced above maximum") << 3020 << 0 << 30 << -100 << 100;
    }

    void definitions()
    {
        QFETCH(int, id);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, shownMin);
        QFETCH(int, shownMax);
        Fixture f;
        TQAppButton *button = id == 3001 ? f.divider : f.ramp;
        QSignalSpy userSignal(button, qOverload<int>(&TQAppButton::valueChanged));
        QVERIFY(f.binding->showDefinition(quint16(id), min, max, 0));
        f.binding->showValue(quint16(id), -1000);
        QCOMPARE(button->getValue(), shownMin);
        f.binding->showValue(quint16(id), 100000);
        QCOMPARE(button->getValue(), shownMax);
        QVERIFY(userSignal.isEmpty());
        QVERIFY(f.writes.isEmpty());
    }

    void groupValuesNoButtonHas_data()
    {
        QTest::addColumn<int>("unmatched");
        QTest::addColumn<int>("checked"); // index, -1 none
        QTest::newRow("keep") << int(VelkorParameterBinding::KeepChecked) << 1;
        QTest::newRow("clear") << int(VelkorParameterBinding::ClearUnmatched) << -1;
    }

    void groupValuesNoButtonHas()
    {
        QFETCH(int, unmatched);
        QFETCH(int, checked);
        QWidget page;
        QButtonGroup group;
        QList<QRadioButton *> radios;
        for (int value : {0, 1, 2}) {
            radios << new QRadioButton(&page);
            radios.last()->setProperty("value", value);
            group.addButton(radios.last());
        }
        QList<Write> writes;
        VelkorParameterBinding binding([&](quint16 id, qint32 v) { writes << Write(id, v); });
        binding.addGroup(3000, &group, VelkorParameterBinding::Unmatched(unmatched));
        binding.showValue(3000, 1);
        binding.showValue(3000, 7);
        binding.showValue(3000, -1);
        for (int i = 0; i < radios.size(); ++i)
            QCOMPARE(radios.at(i)->isChecked(), i == checked);
        QVERIFY(writes.isEmpty());
    }

    void severalWidgetsAndGoneOnes()
    {
        QWidget page;
        auto *first = new QLabel(&page);
        auto *second = new QLabel(&page);
        VelkorParameterBinding binding(nullptr);
        binding.addLabel(3011, first);
        binding.addLabel(3011, second);
        binding.addLabel(3011, nullptr);
        QVERIFY(binding.showValue(3011, 1800));
        QCOMPARE(first->text(), QStringLiteral("1800"));
        QCOMPARE(second->text(), QStringLiteral("1800"));
        delete first;
        QVERIFY(binding.showValue(3011, 1200));
        QCOMPARE(second->text(), QStringLiteral("1200"));
        // Without a writer a change goes nowhere, and nothing breaks.
        auto *button = new TQAppButton(&page);
        binding.addButton(3021, button);
        page.show();
        Fixture::plus(button);
        QCOMPARE(button->getValue(), 1);
    }

    // A value button with its default label through a device's image: the
    // device's units shown as the row's, the user's value written back in
    // the device's.
    void conversions_data()
    {
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("def");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shownMin");
        QTest::addColumn<int>("shownMax");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<int>("user");
        QTest::addColumn<int>("written");
        QTest::newRow("1:1") << 1 << 0 << 100 << 50 << 40 << 0 << 100 << 40
                             << "Hover pitch (50)" << 41 << 41;
        QTest::newRow("1:1 signed") << 1 << -100 << 100 << -5 << -30 << -100 << 100 << -30
                                    << "Hover pitch (-5)" << -31 << -31;
        QTest::newRow("tenths, toward zero") << 10 << -125 << 125 << 45 << -15 << -12 << 12 << -1
                                             << "Hover pitch (4)" << 7 << 70;
        QTest::newRow("tenths, at the bound") << 10 << 0 << 150 << 80 << 155 << 0 << 15 << 15
                                              << "Hover pitch (8)" << 12 << 120;
    }

    void conversions()
    {
        QFETCH(int, divisor);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, def);
        QFETCH(int, value);
        QFETCH(int, shownMin);
        QFETCH(int, shownMax);
        QFETCH(int, shown);
        QFETCH(QString, defaultText);
        QFETCH(int, user);
        QFETCH(int, written);
        ImageFixture f;
        f.binding->addButton(10410, f.button, divisor);
        f.binding->addDefaultLabel(10410, f.label);
        QCOMPARE(f.binding->divisor(10410), divisor);
        QSignalSpy userSignal(f.button, qOverload<int>(&TQAppButton::valueChanged));
        f.define(10410, min, max, def, value);
        QCOMPARE(f.button->property("value_min").toInt(), shownMin);
        QCOMPARE(f.button->property("value_max").toInt(), shownMax);
        QCOMPARE(f.button->getValue(), shown);
        QCOMPARE(f.label->text(), defaultText);
        QVERIFY(userSignal.isEmpty());
        QVERIFY(f.writes.isEmpty());
        QVERIFY(f.binding->userReleased(f.button, user));
        QCOMPARE(f.writes, (QList<W>{{10410, written, false}}));
    }

    // The form's text is the base of every default: a definition that
    // comes again replaces the default, one without a range changes nothing.
    void defaultsKeepTheirBase()
    {
        ImageFixture f;
        f.binding->addDefaultLabel(10102, f.label);
        f.binding->showDefinition(10102, 0, 100, 60);
        f.binding->showDefinition(10102, 0, 100, 65);
        QCOMPARE(f.label->text(), QStringLiteral("Hover pitch (65)"));
        f.binding->showDefinition(10102, 100, 0, 70);
        QCOMPARE(f.label->text(), QStringLiteral("Hover pitch (65)"));
        // Values do not touch it.
        f.binding->showValue(10102, 12);
        QCOMPARE(f.label->text(), QStringLiteral("Hover pitch (65)"));
    }

    // A default label with the page's own format: %1 is the default, the
    // form's text is not kept.
    void defaultsInAFormat()
    {
        ImageFixture f;
        f.binding->addDefaultLabel(1100, f.label, QStringLiteral("Default: %1 Hz"));
        f.binding->showDefinition(1100, 50, 333, 65);
        QCOMPARE(f.label->text(), QStringLiteral("Default: 65 Hz"));
        f.binding->showDefinition(1100, 50, 333, 120);
        QCOMPARE(f.label->text(), QStringLiteral("Default: 120 Hz"));
        f.binding->showDefinition(1100, 333, 50, 200);
        QCOMPARE(f.label->text(), QStringLiteral("Default: 120 Hz"));
    }

    // 45 shown as 4 must not become 40 by a release that changed nothing;
    // after burst writes the release is always written.
    void tenthsReleaseOnTheDevicesValue()
    {
        ImageFixture f;
        f.binding->addBurstButton(10410, f.button, 10);
        f.define(10410, -125, 125, 45, 45);
        QCOMPARE(f.button->getValue(), 4);
        QVERIFY(!f.binding->userReleased(f.button, 4));
        QVERIFY(f.writes.isEmpty());
        QVERIFY(f.binding->userReleased(f.button, 5));
        QVERIFY(f.binding->userBurst(f.button, 3, true));
        QVERIFY(f.binding->userReleased(f.button, 4));
        QCOMPARE(f.writes, (QList<W>{{10410, 50, false}, {10410, 30, true}, {10410, 40, false}}));
    }

    void bursts()
    {
        ImageFixture f;
        auto *plain = new TQAppButton(&f.page);
        f.binding->addBurstButton(1330, f.button);
        f.binding->addButton(1301, plain);
        f.define(1330, -100, 100, 0, 3);
        f.define(1301, 1, 20, 3, 4);
        QVERIFY(f.binding->userBurst(f.button, 5, true));
        QVERIFY(f.binding->userBurst(f.button, 6, true));
        QVERIFY(f.binding->userReleased(f.button, 6));
        // A button bound as plain never writes in bursts.
        QVERIFY(!f.binding->userBurst(plain, 9, true));
        // A held button outside the device's range sends nothing.
        QVERIFY(!f.binding->userBurst(f.button, 101, true));
        QCOMPARE(f.writes, (QList<W>{{1330, 5, true}, {1330, 6, true}, {1330, 6, false}}));
    }

    void radioGroups()
    {
        ImageFixture f;
        QList<QAbstractButton *> buttons;
        QButtonGroup *rotation = f.group({-1, 1}, true, &buttons);
        f.binding->addGroup(1002, rotation);
        f.define(1002, -1, 1, 1, 1);
        QVERIFY(buttons.at(1)->isChecked());
        f.binding->showValue(1002, 0);
        QVERIFY(buttons.at(1)->isChecked());
        f.binding->showValue(1002, -1);
        QVERIFY(buttons.at(0)->isChecked());
        QVERIFY(f.writes.isEmpty());
        // The checked one again writes again.
        buttons.at(0)->click();
        QVERIFY(f.binding->userClicked(rotation, buttons.at(0)));
        QCOMPARE(f.writes, (QList<W>{{1002, -1, false}}));
        // Buttons without "value", and buttons of another group, write nothing.
        auto *stray = new QRadioButton(&f.page);
        rotation->addButton(stray);
        QVERIFY(!f.binding->userClicked(rotation, stray));
        QButtonGroup *other = f.group({1});
        QVERIFY(!f.binding->userClicked(rotation, other->buttons().first()));
        QVERIFY(!f.binding->userClicked(other, other->buttons().first()));
        QCOMPARE(f.writes.size(), 1);
    }

    // Each box shows its bit; a click writes the device's word with that
    // bit set or cleared and every other bit as the device holds it.
    void flags_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("box");     // index in 32, 128, 64, 4
        QTest::addColumn<int>("written");
        QTest::newRow("set upright lock") << 0x24 << 2 << 0x64;
        QTest::newRow("clear collective lock") << 0x64 << 0 << 0x44;
        QTest::newRow("a bit without a box stays") << 0x124 << 2 << 0x164;
        QTest::newRow("clear level before turn") << 0x1A4 << 3 << 0x1A0;
    }

    void flags()
    {
        QFETCH(int, word);
        QFETCH(int, box);
        QFETCH(int, written);
        ImageFixture f;
        QList<QAbstractButton *> boxes;
        QButtonGroup *features = f.group({32, 128, 64, 4}, false, &boxes);
        f.binding->addFlags(11402, features);
        f.define(11402, 0, 0xFFFF, 0, word);
        for (QAbstractButton *b : boxes)
            QCOMPARE(b->isChecked(), (word & b->property("value").toInt()) != 0);
        QVERIFY(f.writes.isEmpty());
        boxes.at(box)->click();
        QVERIFY(f.binding->userClicked(features, boxes.at(box)));
        QCOMPARE(f.writes, (QList<W>{{11402, written, false}}));
    }

    void singleFlag()
    {
        ImageFixture f;
        auto *box = new QCheckBox(&f.page);
        f.binding->addFlag(2500, box, 0x4);
        f.define(2500, 0, 255, 0, 0x05);
        QVERIFY(box->isChecked());
        f.binding->showValue(2500, 0x03);
        QVERIFY(!box->isChecked());
        f.values.insert(2500, 0x01);
        box->setChecked(true);
        QVERIFY(f.binding->userToggled(box, true));
        f.values.insert(2500, 0x17);
        box->setChecked(false);
        QVERIFY(f.binding->userToggled(box, false));
        QCOMPARE(f.writes, (QList<W>{{2500, 0x05, false}, {2500, 0x13, false}}));
        // Without the device's word nothing is written: the box goes back
        // and the device is asked for it.
        f.values.remove(2500);
        box->setChecked(true);
        QVERIFY(!f.binding->userToggled(box, true));
        QVERIFY(!box->isChecked());
        QCOMPARE(f.rereads, (QList<QList<quint16>>{{2500}}));
        QCOMPARE(f.writes.size(), 2);
        // A box the binding does not hold.
        QCheckBox other;
        QVERIFY(!f.binding->userToggled(&other, true));
    }

    // What the device has not described, or cannot take, is not written;
    // the widgets show the device's value again.
    void guards()
    {
        ImageFixture f;
        QList<QAbstractButton *> modes;
        QButtonGroup *group = f.group({0, 1, 2, 3, 4, 5, 6}, true, &modes);
        f.binding->addGroup(10401, group);
        f.binding->addButton(10411, f.button);
        f.define(10401, 0, 5, 0, 2);
        modes.at(6)->click();
        QVERIFY(!f.binding->userClicked(group, modes.at(6)));
        QVERIFY(modes.at(2)->isChecked());
        // Undescribed: the value the image may hold is shown, the device asked.
        f.values.insert(10411, 30);
        f.button->setValue(31);
        QVERIFY(!f.binding->userReleased(f.button, 31));
        QCOMPARE(f.button->getValue(), 30);
        QCOMPARE(f.rereads, (QList<QList<quint16>>{{10411}}));
        QVERIFY(f.writes.isEmpty());
        // Once described it is written.
        f.define(10411, 10, 90, 45, 30);
        QVERIFY(f.binding->userReleased(f.button, 31));
        QCOMPARE(f.writes, (QList<W>{{10411, 31, false}}));
    }

    // For wizards: a value the device already holds is not sent again,
    // except to end burst writes.
    void writeIfDifferent()
    {
        ImageFixture f;
        f.binding->setWriteMode(VelkorParameterBinding::WriteIfDifferent);
        QCOMPARE(f.binding->writeMode(), VelkorParameterBinding::WriteIfDifferent);
        QList<QAbstractButton *> radios;
        QButtonGroup *group = f.group({0, 1}, true, &radios);
        f.binding->addGroup(3000, group);
        f.binding->addBurstButton(1330, f.button);
        f.define(3000, 0, 2, 0, 1);
        f.define(1330, -100, 100, 0, 5);
        QVERIFY(!f.binding->userClicked(group, radios.at(1)));
        QVERIFY(f.binding->userClicked(group, radios.at(0)));
        QVERIFY(!f.binding->userReleased(f.button, 5));
        QVERIFY(f.binding->userBurst(f.button, 6, true));
        f.values.insert(1330, 6);
        QVERIFY(f.binding->userReleased(f.button, 6));
        QVERIFY(!f.binding->userReleased(f.button, 6));
        QCOMPARE(f.writes, (QList<W>{{3000, 0, false}, {1330, 6, true}, {1330, 6, false}}));
    }

    void presets()
    {
        ImageFixture f;
        QList<QAbstractButton *> radios;
        QButtonGroup *group = f.group({0, 1, 2, 3, 4}, true, &radios);
        const QList<quint16> reread{11804, 11802, 11805, 11803, 11808, 11807, 11806};
        f.binding->addPresetGroup({3, 22}, group, reread);
        QVERIFY(f.binding->showPreset({3, 22}, 3));
        QVERIFY(radios.at(3)->isChecked());
        QVERIFY(!f.binding->showPreset({3, 25}, 1));
        QVERIFY(radios.at(3)->isChecked());
        // No button carries it: none is checked.
        f.binding->showPreset({3, 22}, -1);
        for (QAbstractButton *radio : radios)
            QVERIFY(!radio->isChecked());
        QVERIFY(f.presets.isEmpty());
        radios.at(2)->click();
        QVERIFY(f.binding->userClicked(group, radios.at(2)));
        QCOMPARE(f.presets, (QList<QPair<VelkorParameterBinding::MenuPoint, int>>{{{3, 22}, 2}}));
        QCOMPARE(f.rereads, QList<QList<quint16>>{reread});
        auto *stray = new QRadioButton(&f.page);
        group->addButton(stray);
        QVERIFY(!f.binding->userClicked(group, stray));
        QCOMPARE(f.presets.size(), 1);
        QVERIFY(f.writes.isEmpty());
    }

    void refreshShowsTheImage()
    {
        ImageFixture f;
        auto *box = new QCheckBox(&f.page);
        f.binding->addButton(10410, f.button, 10);
        f.binding->addDefaultLabel(10410, f.label);
        f.binding->addFlag(2500, box, 0x4);
        f.definitions.insert(10410, {-125, 125, 45});
        f.values.insert(10410, 72);
        f.values.insert(2500, 0x04);
        f.binding->refresh();
        QCOMPARE(f.button->getValue(), 7);
        QCOMPARE(f.button->property("value_max").toInt(), 12);
        QCOMPARE(f.label->text(), QStringLiteral("Hover pitch (4)"));
        QVERIFY(box->isChecked());
        QVERIFY(f.writes.isEmpty());
    }

    // The page's slots hand the user's signals in; the binding itself
    // listens only when asked to.
    void wiring()
    {
        ImageFixture bySlots;
        bySlots.binding->addButton(1301, bySlots.button);
        bySlots.define(1301, 1, 20, 3, 4);
        Fixture::plus(bySlots.button);
        QVERIFY(bySlots.writes.isEmpty());

        ImageFixture connected(VelkorParameterBinding::ConnectSignals);
        auto *box = new QCheckBox(&connected.page);
        connected.binding->addBurstButton(1301, connected.button);
        connected.binding->addFlag(2500, box, 0x4);
        connected.define(1301, 1, 20, 3, 4);
        connected.define(2500, 0, 255, 0, 1);
        Fixture::plus(connected.button);
        box->click();
        QCOMPARE(connected.writes, (QList<W>{{1301, 5, false}, {2500, 5, false}}));
    }

    // The one-line page slots reach their widget by the object name they
    // are named for: only a widget or group the binding holds is found, so
    // a slot of a widget the rows do not bind writes nothing.
    void boundWidgetsByName()
    {
        ImageFixture f;
        f.button->setObjectName(QStringLiteral("ab_StickDeadzone"));
        f.label->setObjectName(QStringLiteral("label_47"));
        QButtonGroup *styles = f.group({0, 1});
        styles->setObjectName(QStringLiteral("btnGrpParametersB_1"));
        auto *loose = new TQAppButton(&f.page);
        loose->setObjectName(QStringLiteral("ab_unbound"));
        f.binding->addButton(1301, f.button);
        f.binding->addDefaultLabel(1301, f.label);
        f.binding->addPresetGroup({3, 1}, styles, {10804});
        QCOMPARE(f.binding->boundWidget("ab_StickDeadzone"), f.button);
        QCOMPARE(f.binding->boundWidget("label_47"), f.label);
        QCOMPARE(f.binding->boundWidget("btnGrpParametersB_1"), styles);
        QCOMPARE(f.binding->boundWidget("ab_unbound"), nullptr);
        QCOMPARE(f.binding->boundWidget("nothing_of_that_name"), nullptr);
        delete f.button;
        QCOMPARE(f.binding->boundWidget("ab_StickDeadzone"), nullptr);
    }

    // A name a page's one-line slot hands on that its binding does not hold
    // once the page is first shown is said, naming the page's class and the
    // name, once for the show and again whenever the slot is called; the
    // slot sends nothing. A page whose binding holds every name says
    // nothing, also when it binds its form as it is first shown.
    void unboundSlotNamesAreSaid_data()
    {
        QTest::addColumn<bool>("derived");
        QTest::addColumn<bool>("bindRenamed");
        QTest::addColumn<QString>("page");
        QTest::newRow("every name bound") << false << true << "SlotPage";
        QTest::newRow("a name unbound") << false << false << "SlotPage";
        QTest::newRow("a derived page's name unbound") << true << false << "DerivedSlotPage";
    }
    void unboundSlotNamesAreSaid()
    {
        QFETCH(bool, derived);
        QFETCH(bool, bindRenamed);
        QFETCH(QString, page);
        const SlotFaults faults;
        std::unique_ptr<SlotPage> p(derived ? new DerivedSlotPage(bindRenamed)
                                            : new SlotPage(bindRenamed));
        QCOMPARE(QString::fromLatin1(p->metaObject()->className()), page);
        QVERIFY(SlotFaults::take().isEmpty());
        p->show();
        QCoreApplication::sendPostedEvents();
        // Named by the class whose source defines the slot.
        const QString said = QStringLiteral(
            "warning: VelkorParameterBinding: SlotPage hands ab_renamed on to its binding, "
            "which holds no widget of that name: the control sends nothing");
        QCOMPARE(SlotFaults::take(), bindRenamed ? QStringList() : QStringList{said});
        // Once per page, not per show.
        p->hide();
        p->show();
        QCoreApplication::sendPostedEvents();
        QVERIFY(SlotFaults::take().isEmpty());

        emit p->pitch->valueChanged(4, true);
        emit p->pitch->valueChanged(5);
        emit p->styles->buttonClicked(p->styles->buttons().constFirst());
        QCOMPARE(p->writes, (QList<W>{{1301, 4, true}, {1301, 5, false}, {301, 2, false}}));
        QVERIFY(SlotFaults::take().isEmpty());
        emit p->renamed->valueChanged(7);
        QCOMPARE(SlotFaults::take(), bindRenamed ? QStringList() : QStringList{said});
        QCOMPARE(p->writes.size(), bindRenamed ? 4 : 3);
    }

    // Every change made for the user that is not taken gets the one box,
    // once for what belongs together: the binding's range guard, the
    // device's refusal of a plain write the binding sent (for a widget or
    // for the page), the page's own word. The device's refusal of a write
    // of another page, of a write it acknowledged, or of one lost with the
    // device, is not this page's to tell.
    void refusals_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("boxes");
        // Steps, in order: "+" the user steps the button (1301, 4 to 5),
        // "3" the user clicks the radio of 3 (2000: 1, of 0 to 5), "9" that
        // of 9, "w" the page writes 1301 = 7 for the user, "b" the button
        // writes 5 while held; "R" the device refuses the oldest write of
        // 1301, "Q" of 2000; "A" it acknowledges 1301 = 5, "K" reports
        // 1301 = 4 (what it keeps), "L" its writes are lost, "T" the page
        // tells of a refusal itself.
        QTest::newRow("button refused") << "+R" << 1;
        QTest::newRow("radio refused") << "3Q" << 1;
        QTest::newRow("write for the user refused") << "wR" << 1;
        QTest::newRow("outside the range") << "9" << 1;
        QTest::newRow("the page's own word") << "T" << 1;
        QTest::newRow("two refused on their way") << "+3RQ" << 1;
        QTest::newRow("refused, kept reported, refused again") << "+R+KR" << 2;
        QTest::newRow("acknowledged") << "+A" << 0;
        QTest::newRow("acknowledged, then another's refused") << "+AR" << 0;
        QTest::newRow("another page's write") << "R" << 0;
        QTest::newRow("burst refused") << "bR" << 0;
        QTest::newRow("lost with the device") << "+LR" << 0;
    }
    void refusals()
    {
        QFETCH(QString, steps);
        QFETCH(int, boxes);
        ImageFixture f;
        QStringList shown;
        f.binding->setRefusalBox(&f.page, [&shown](const QString &title, const QString &text) {
            shown << title + QLatin1Char('|') + text;
        });
        QList<QAbstractButton *> radios;
        QButtonGroup *group = f.group({1, 3, 9}, true, &radios);
        f.binding->addBurstButton(1301, f.button);
        f.binding->addGroup(2000, group);
        f.define(1301, 1, 20, 3, 4);
        f.define(2000, 0, 5, 0, 1);
        for (const QChar step : qAsConst(steps)) {
            switch (step.toLatin1()) {
            case '+':
                f.binding->userReleased(f.button, 5);
                break;
            case '3':
                radios.at(1)->setChecked(true);
                f.binding->userClicked(group, radios.at(1));
                break;
            case '9':
                radios.at(2)->setChecked(true);
                f.binding->userClicked(group, radios.at(2));
                break;
            case 'w':
                f.binding->writeForUser(1301, 7);
                break;
            case 'b':
                f.binding->userBurst(f.button, 5, true);
                break;
            case 'R':
                f.binding->writeRefused(1301);
                break;
            case 'Q':
                f.binding->writeRefused(2000);
                break;
            case 'A':
                f.binding->writeAnswered(1301, 5);
                break;
            case 'K':
                f.binding->writeAnswered(1301, 4);
                break;
            case 'L':
                f.binding->writesLost();
                break;
            case 'T':
                f.binding->tellRefused();
                break;
            }
            // Each answer of the device comes in its own turn.
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(shown.size(), boxes);
        for (const QString &box : qAsConst(shown))
            QCOMPARE(box, QStringLiteral("Value refused|The controller did not accept the new "
                                         "setting. The page shows the setting the controller "
                                         "keeps."));
        // The range guard shows what the device holds.
        if (steps.contains(QLatin1Char('9')))
            QVERIFY(radios.at(0)->isChecked());
    }

    // Not from inside the device's answer, and not on a hidden page: the
    // box comes once the answer is handled, or once the page is shown.
    void refusalBoxWaits()
    {
        ImageFixture f;
        int shown = 0;
        f.binding->setRefusalBox(&f.page, [&shown](const QString &, const QString &) { ++shown; });
        f.binding->addButton(1301, f.button);
        f.define(1301, 1, 20, 3, 4);
        f.binding->userReleased(f.button, 5);
        f.binding->writeRefused(1301);
        QCOMPARE(shown, 0);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(shown, 1);

        f.page.hide();
        f.binding->writeAnswered(1301, 4);
        f.binding->writeForUser(1301, 6);
        f.binding->writeRefused(1301);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(shown, 1);
        f.page.show();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(shown, 2);
        f.page.hide();
        f.page.show();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(shown, 2);
    }

    // The box's words stand once, in the binding's context.
    void refusalWordsTranslated()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/Resources/Translations/velkorplugin_de.qm")));
        QCoreApplication::installTranslator(&german);
        QCOMPARE(VelkorParameterBinding::refusedTitle(), QStringLiteral("Wert abgelehnt"));
        QCOMPARE(VelkorParameterBinding::refusedText(),
                 QStringLiteral("Der Controller hat die neue Einstellung nicht übernommen. Die "
                                "Seite zeigt die Einstellung, die der Controller behält."));
        QCoreApplication::removeTranslator(&german);
    }
};

VELKOR_TEST_MAIN(TestVelkorParameterBinding)
#include "tst_velkorparameterbinding.moc"
