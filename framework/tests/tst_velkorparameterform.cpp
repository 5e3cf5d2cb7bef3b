/*
 * Checks how a form made of rows, banks, groups and presets is bound to named widgets, and which
 * device requests user actions then cause. Each test builds its own Page, whose device records
 * requests as text in events, and calls bind to hand the form to the binding. Tests then read the
 * bound ids, act as the user through the user... methods, or act as the device through the show...
 * methods, and compare the widgets or the recorded text. bind has to come first, since it is what
 * ties ids to widgets.
 */
#include <Velkor/velkorparameterbinding.h>

#include <TQWidgets/tqappbutton.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <velkortest.h>

#include <algorithm>
#include <memory>

namespace {

using Form = VelkorParameterForm;

// A small page's rows: a trim written while held, a setup value with its
// default caption, one value per bank in tenths, a mode group per bank, a
// bank switch the form spells otherwise, and a preset group per bank.
constexpr Form::Value TrimRows[] = {{1331, "ab_trim", nullptr}};
constexpr Form::Value SetupRows[] = {{1301, "ab_deadzone", "lbl_deadzone"}};
// 10410 is bank 1's id and each later bank adds 1000, so bank 2 means id 11410, widget
// ab_pitch_bank_2 and caption cap_2. The 10 is the number of device units per shown step.
constexpr Form::Bank BankRows[] = {{10410, "ab_pitch_bank_%1", 10, {"cap_1", "cap_2", "cap_3"}}};
// The choice moves with the banks like the pitch row: 10401, 11401, 12401. The flag has no %1 and
// keeps its one id whichever banks are bound; 0x4 is its bit, so ticking it over a stored 0 writes
// 4.
constexpr Form::Group Groups[] = {{10401, "grp_mode_bank_%1", Form::Choice, 0},
                                  {2500, "cb_switch", Form::Flag, 0x4}};
// Also bank 1's ids: a preset click in bank 2 rereads 11804 and then 11802, in the order given
// here.
constexpr quint16 Reread[] = {10804, 10802};
// The three numbers belong to banks 1 to 3, so bank 2's preset is menu point 3/22. The final true
// makes a click ask for the preset again after writing it.
constexpr Form::Preset ReadBackPresets[] = {{"grp_preset_%1", 3, {1, 22, 25}, Reread, true}};
constexpr Form::Preset ShownPresets[] = {{"grp_preset_%1", 3, {1, 22, 25}, Reread, false}};
// The flag row looks for the first name, while Page creates a check box with the second; this
// entry joins the two.
constexpr Form::Rename Renames[] = {{"cb_switch", "cb_switch_bank_1"}};

// The page: its widgets named as a form names them, a device whose image
// describes every id, and every request in the order it is made.
struct Page
{
    Page()
    {
        const auto button = [this](const QString &name) {
            auto *b = new TQAppButton(&widget);
            b->setObjectName(name);
            return b;
        };
        const auto label = [this](const QString &name, const QString &text) {
            auto *l = new QLabel(text, &widget);
            l->setObjectName(name);
        };
        // A button group is not a widget, so the radios of all groups share one parent, and it is
        // group membership that keeps a choice in one bank from clearing another's. The value
        // property equals the position, so buttons().at(2) carries value 2.
        const auto group = [this](const QString &name, int values) {
            auto *g = new QButtonGroup(&widget);
            g->setObjectName(name);
            for (int v = 0; v < values; ++v) {
                auto *radio = new QRadioButton(&widget);
                radio->setProperty("value", v);
                g->addButton(radio);
            }
        };
        button(QStringLiteral("ab_trim"));
        button(QStringLiteral("ab_deadzone"));
        label(QStringLiteral("lbl_deadzone"), QStringLiteral("Deadzone"));
        for (int bank = 1; bank <= 3; ++bank) {
            button(QStringLiteral("ab_pitch_bank_%1").arg(bank));
            label(QStringLiteral("cap_%1").arg(bank), QStringLiteral("Pitch %1").arg(bank));
            group(QStringLiteral("grp_mode_bank_%1").arg(bank), 3);
            group(QStringLiteral("grp_preset_%1").arg(bank), 5);
        }
        auto *box = new QCheckBox(&widget);
        box->setObjectName(QStringLiteral("cb_switch_bank_1"));

        VelkorParameterBinding::Device device;
        // The recording callbacks append in call order, so comparing the whole list also catches
        // extra or misplaced requests. A held write of 3 reads "write 1331=3 held".
        device.write = [this](quint16 id, qint32 value, bool burst) {
            events << QStringLiteral("write %1=%2%3").arg(id).arg(value).arg(burst ? " held" : "");
        };
        // Every id answers 0, so no bit is set beforehand and ticking the switch gives exactly its
        // mask.
        device.value = [](quint16) -> std::optional<int> { return 0; };
        device.definition = [](quint16) -> std::optional<VelkorParameterBinding::Definition> {
            return VelkorParameterBinding::Definition{-1000, 1000, 0};
        };
        device.reread = [this](const QList<quint16> &ids) {
            for (quint16 id : ids)
                events << QStringLiteral("reread %1").arg(id);
        };
        device.writePreset = [this](VelkorParameterBinding::MenuPoint point, int preset) {
            events << QStringLiteral("preset %1/%2=%3").arg(point.first).arg(point.second).arg(preset);
        };
        device.readPreset = [this](VelkorParameterBinding::MenuPoint point) {
            events << QStringLiteral("ask preset %1/%2").arg(point.first).arg(point.second);
        };
        binding = std::make_unique<VelkorParameterBinding>(device, VelkorParameterBinding::PageSlots);
    }

    // Binds the rows as a page of banks first to last, the trims and setup
    // as shared parts, the banks and presets as the page's own rows.
    void bind(int first, int last, bool readBack = true)
    {
        // held applies to a whole form, so rows that write while held and rows that write on
        // release need separate forms.
        trims.values = TrimRows;
        trims.held = true;
        setup.values = SetupRows;
        setup.groups = Groups;
        // These pointers lead to the Page's own fields, so the form is usable only while this Page
        // lives.
        parts[0] = &trims;
        parts[1] = &setup;
        form.parts = parts;
        form.banks = BankRows;
        if (readBack)
            form.presets = ReadBackPresets;
        else
            form.presets = ShownPresets;
        form.renames = Renames;
        form.firstBank = first;
        form.lastBank = last;
        binding->bindForm(&widget, form);
    }

    // findChild gives null for an unknown name or another type, so the name must be one the
    // constructor set.
    template <typename T>
    T *child(const QString &name) const
    {
        return widget.findChild<T *>(name);
    }

    // Declared before binding and so destroyed after it: the binding does not outlive the widgets
    // or forms it was given.
    QWidget widget;
    Form trims;
    Form setup;
    const Form *parts[2] = {};
    Form form;
    std::unique_ptr<VelkorParameterBinding> binding;
    QStringList events;
};

} // namespace

class TestVelkorParameterForm : public QObject
{
    Q_OBJECT
private slots:
    // Starting at bank 2 drops 10401 and 10410, while ids without a bank stay. The preset's reread
    // ids do not count as bound.
    void boundIds_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<quint16>>("ids");
        QTest::newRow("banks 1 to 3")
            << 1 << 3
            << QList<quint16>{1301, 1331, 2500, 10401, 10410, 11401, 11410, 12401, 12410};
        QTest::newRow("banks 2 and 3")
            << 2 << 3 << QList<quint16>{1301, 1331, 2500, 11401, 11410, 12401, 12410};
    }

    void boundIds()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<quint16>, ids);
        Page page;
        page.bind(first, last);
        // Sorted so that the comparison does not depend on the order in which parts and rows are
        // bound.
        QList<quint16> bound = page.binding->ids();
        std::sort(bound.begin(), bound.end());
        QCOMPARE(bound, ids);
    }

    void bankRowsByPattern()
    {
        Page page;
        page.bind(1, 3);
        auto *bank2 = page.child<TQAppButton>(QStringLiteral("ab_pitch_bank_2"));
        auto *bank1 = page.child<TQAppButton>(QStringLiteral("ab_pitch_bank_1"));
        const int bank1Before = bank1->getValue();
        QVERIFY(page.binding->showDefinition(11410, -1000, 1000, 60));
        QVERIFY(page.binding->showValue(11410, 45));
        // Tenths: 45 shows as 4, the default 60 as 6 in bank 2's caption.
        QCOMPARE(bank2->getValue(), 4);
        QCOMPARE(bank1->getValue(), bank1Before);
        QCOMPARE(page.child<QLabel>(QStringLiteral("cap_2"))->text(), QStringLiteral("Pitch 2 (6)"));
        QCOMPARE(page.child<QLabel>(QStringLiteral("cap_1"))->text(), QStringLiteral("Pitch 1"));
        // The way back multiplies: bank 3 released at 7 writes 7 * 10 = 70 to 10410 + 2 * 1000.
        QVERIFY(page.binding->userReleased(page.child<TQAppButton>(QStringLiteral("ab_pitch_bank_3")), 7));
        QCOMPARE(page.events, QStringList{QStringLiteral("write 12410=70")});
    }

    void heldRowsWriteWhileHeld()
    {
        Page page;
        page.bind(1, 3);
        QVERIFY(page.binding->userBurst(page.child<TQAppButton>(QStringLiteral("ab_trim")), 3, true));
        // The setup value writes on release only.
        QVERIFY(!page.binding->userBurst(page.child<TQAppButton>(QStringLiteral("ab_deadzone")), 5,
                                         true));
        QCOMPARE(page.events, QStringList{QStringLiteral("write 1331=3 held")});
    }

    void renamedWidget()
    {
        Page page;
        page.bind(1, 3);
        auto *box = page.child<QCheckBox>(QStringLiteral("cb_switch_bank_1"));
        QVERIFY(page.binding->userToggled(box, true));
        QCOMPARE(page.events, QStringList{QStringLiteral("write 2500=4")});
    }

    void presetClick_data()
    {
        QTest::addColumn<bool>("readBack");
        QTest::addColumn<QStringList>("events");
        const QStringList sent{QStringLiteral("preset 3/22=2"), QStringLiteral("reread 11804"),
                               QStringLiteral("reread 11802")};
        QTest::newRow("read back") << true << (sent + QStringList{QStringLiteral("ask preset 3/22")});
        QTest::newRow("click shown") << false << sent;
    }

    void presetClick()
    {
        QFETCH(bool, readBack);
        QFETCH(QStringList, events);
        Page page;
        page.bind(1, 3, readBack);
        auto *group = page.child<QButtonGroup>(QStringLiteral("grp_preset_2"));
        QAbstractButton *radio = group->buttons().at(2);
        // setChecked emits no click signal, so the userClicked call below is the one click behind
        // the compared events.
        radio->setChecked(true);
        QVERIFY(page.binding->userClicked(group, radio));
        QCOMPARE(page.events, events);
        // The device's answer for 3/22 must find bank 2's group and move the check from 2 to 4,
        // whether or not the click asked for it.
        QVERIFY(page.binding->showPreset({3, 22}, 4));
        QVERIFY(group->buttons().at(4)->isChecked());
    }
};

VELKOR_TEST_MAIN(TestVelkorParameterForm)
#include "tst_velkorparameterform.moc"
