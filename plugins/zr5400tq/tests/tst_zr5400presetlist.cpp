// The preset lists of the parameter page and the setup wizard, on a small
// list built like the forms' ones (LED label in column 0, radio button in
// column 1) and a binding whose device records the writes.

#include "zr5400presetlist.h"

#include <velkortest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

struct Write
{
    quint16 id;
    qint32 value;
    bool operator==(const Write &other) const { return id == other.id && value == other.value; }
};

// One section: six rows in the forms' order (values 1 to 5, then 0), an
// "Edit custom setup" box and an inner stack.
struct Section
{
    Section()
    {
        auto *grid = new QGridLayout(&list);
        const int values[] = {1, 2, 3, 4, 5, 0};
        for (int row = 0; row < 6; ++row) {
            leds[row] = new QLabel(&list);
            radios[row] = new QRadioButton(QStringLiteral("row %1").arg(row + 1), &list);
            radios[row]->setProperty("value", values[row]);
            grid->addWidget(leds[row], row, 0);
            grid->addWidget(radios[row], row, 1);
            group.addButton(radios[row]);
        }
        custom.setCheckable(true);
        stack.addWidget(new QWidget);
        stack.addWidget(new QWidget);
    }
    int checkedRow() const
    {
        for (int row = 0; row < 6; ++row)
            if (radios[row]->isChecked())
                return row;
        return -1;
    }

    QWidget list;
    QLabel *leds[6] = {};
    QRadioButton *radios[6] = {};
    QButtonGroup group;
    QCheckBox custom;
    QStackedWidget stack;
};

constexpr quint16 Id = 0x1128;

} // namespace

Q_DECLARE_METATYPE(QList<int>)

class TestZR5400PresetList : public QObject
{
    Q_OBJECT

    QList<Write> writes;
    QHash<quint16, int> image;
    std::unique_ptr<VelkorParameterBinding> binding;
    std::unique_ptr<Section> section;
    std::unique_ptr<ZR5400PresetList> presets;

private slots:
    void initTestCase()
    {
        // The pictures live in the code library, which the test links as
        // an archive: its resources are registered by hand.
#if defined(ZR5400_BUILD_PELLAR)
        Q_INIT_RESOURCE(pellar_pictures);
#else
        Q_INIT_RESOURCE(zr5400_pictures);
#endif
        qRegisterMetaType<QAbstractButton *>();
    }
    void init()
    {
        writes.clear();
        image = {{Id, 3}};
        VelkorParameterBinding::Device device;
        device.write = [this](quint16 id, qint32 value, bool) { writes.append({id, value}); };
        device.value = [this](quint16 id) -> std::optional<int> {
            if (image.contains(id))
                return image.value(id);
            return std::nullopt;
        };
        device.definition = [this](quint16 id) -> std::optional<VelkorParameterBinding::Definition> {
            if (image.contains(id))
                return VelkorParameterBinding::Definition{0, 5, 3};
            return std::nullopt;
        };
        binding = std::make_unique<VelkorParameterBinding>(device, VelkorParameterBinding::PageSlots);
        section = std::make_unique<Section>();
        presets = std::make_unique<ZR5400PresetList>(binding.get());
        presets->add(Id, &section->group, &section->custom, &section->stack);
    }
    void cleanup()
    {
        presets.reset();
        section.reset();
        binding.reset();
    }

    // Each row shows the LED state of its value, from this build's own
    // pictures; a value the LED never shows has no picture.
    void ledsByValue()
    {
        const char *const files[] = {"StatusLED_purple.png",    "StatusLED_redBlink.png",
                                     "StatusLED_red.png",       "StatusLED_blueBlink.png",
                                     "StatusLED_blue.png",      "StatusLED_black.png"};
        for (int row = 0; row < 6; ++row) {
            const QString path = QLatin1String(ZR5400Build::SmallPictures) + QLatin1String(files[row]);
            const QPixmap expected(path);
            QVERIFY2(!expected.isNull(), qPrintable(path));
            QCOMPARE(ZR5400PresetList::ledPicture(section->radios[row]->property("value").toInt()), path);
            QVERIFY(!section->leds[row]->pixmap(Qt::ReturnByValue).isNull());
            QCOMPARE(section->leds[row]->pixmap(Qt::ReturnByValue).toImage(), expected.toImage());
        }
        QVERIFY(ZR5400PresetList::ledPicture(6).isEmpty());
        QVERIFY(ZR5400PresetList::ledPicture(-1).isEmpty());
        // Blinking and steady states differ.
        QVERIFY(QPixmap(ZR5400PresetList::ledPicture(2)).toImage()
                != QPixmap(ZR5400PresetList::ledPicture(3)).toImage());
    }

    // A radio button without "value" (or with one the LED never shows)
    // gets no picture, and its click writes nothing.
    void buttonWithoutValue()
    {
        Section other;
        other.radios[0]->setProperty("value", QVariant());
        other.radios[1]->setProperty("value", 9);
        QCOMPARE(ZR5400PresetList::showLeds(&other.group), 4);
        QVERIFY(other.leds[0]->pixmap(Qt::ReturnByValue).isNull());
        presets->add(0x110C, &other.group);
        image.insert(0x110C, 1);
        other.radios[0]->click();
        QVERIFY(writes.isEmpty());
        QCOMPARE(presets->clicked(&other.group, other.radios[0]), false);
    }

    // Every click writes its value, also on the entry already checked.
    void clickWritesEveryTime()
    {
        QCOMPARE(presets->clicked(&section->group, section->radios[2]), false); // not checked
        for (int row : {2, 2, 5, 0}) {
            section->radios[row]->click();
            QVERIFY(presets->clicked(&section->group, section->radios[row]));
        }
        QCOMPARE(writes, (QList<Write>{{Id, 3}, {Id, 3}, {Id, 0}, {Id, 1}}));
    }

    // A click the device has not described writes nothing.
    void clickBeforeDefinition()
    {
        image.clear();
        section->radios[0]->click();
        QCOMPARE(presets->clicked(&section->group, section->radios[0]), false);
        QVERIFY(writes.isEmpty());
    }

    void reportedValue_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("row");
        QTest::newRow("1 first row") << QList<int>{1} << 0;
        QTest::newRow("5 fifth row") << QList<int>{5} << 4;
        QTest::newRow("0 custom row") << QList<int>{0} << 5;
        QTest::newRow("6 keeps none") << QList<int>{6} << -1;
        QTest::newRow("6 keeps 3") << QList<int>{3, 6} << 2;
        QTest::newRow("-1 keeps 0") << QList<int>{0, -1} << 5;
        QTest::newRow("3 then 4") << QList<int>{3, 4} << 3;
    }
    // A reported value checks its row and writes nothing; a value no row
    // has leaves the selection as it was.
    void reportedValue()
    {
        QFETCH(QList<int>, values);
        QFETCH(int, row);
        QSignalSpy clicks(&section->group, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked));
        for (int value : values)
            QVERIFY(binding->showValue(Id, value));
        QCOMPARE(section->checkedRow(), row);
        QCOMPARE(clicks.count(), 0);
        QVERIFY(writes.isEmpty());
        // A value for the custom row never ticks "Edit custom setup".
        QVERIFY(!section->custom.isChecked());
        QCOMPARE(section->stack.currentIndex(), int(ZR5400PresetList::ListPage));
    }

    // "Edit custom setup" swaps the inner stack and writes nothing.
    void customSwapsTheStack()
    {
        QCOMPARE(section->stack.currentIndex(), int(ZR5400PresetList::ListPage));
        section->custom.setChecked(true);
        presets->customClicked(&section->custom, true);
        QCOMPARE(section->stack.currentIndex(), int(ZR5400PresetList::CustomPage));
        presets->customClicked(&section->custom, false);
        QCOMPARE(section->stack.currentIndex(), int(ZR5400PresetList::ListPage));
        // A box of no section does nothing.
        QCheckBox stranger;
        presets->customClicked(&stranger, true);
        QCOMPARE(section->stack.currentIndex(), int(ZR5400PresetList::ListPage));
        QVERIFY(writes.isEmpty());
    }
};

VELKOR_TEST_MAIN(TestZR5400PresetList)
#include "tst_zr5400presetlist.moc"
