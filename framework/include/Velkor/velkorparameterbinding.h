#pragma once

#include <Velkor/velkor_global.h>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class TQAppButton;

// A parameter page's bindings as rows, so that a family's catalogue keeps
// them as data and the page binds its form from them in one call
// (VelkorParameterBinding::bindForm). Every widget is named by its object
// name in the form; a name with "%1" stands once per bank, %1 being the
// bank's number (1 to 3). Bank b's id is bank 1's id + (b - 1) x
// bankStride.
//
// A form is its own rows after those of its parts: a family shares the
// rows of another's form by listing that form's parts, and adds its own.
// The bank range, the stride and the renames of the form a page binds
// hold for all its parts (a part's own are not read).
//
//     static const VelkorParameterForm::Value Trims[] = {
//         {1331, "ab_parametersQuickTrim_aileron", nullptr}, ...};
//     VelkorParameterForm trims;
//     trims.values = Trims;
//     trims.held = true;
struct VelkorParameterForm
{
    // A view of a constant table.
    template <typename T>
    struct Rows
    {
        constexpr Rows() = default;
        template <int N>
        constexpr Rows(const T (&table)[N])
            : data(table)
            , count(N)
        {
        }
        constexpr const T *begin() const { return data; }
        constexpr const T *end() const { return data + count; }
        const T *data = nullptr;
        int count = 0;
    };

    // A value button outside the banks and the label that shows its
    // default (nullptr: none).
    struct Value
    {
        quint16 id;
        const char *button;
        const char *caption;
    };
    // A value button in every bank: bank 1's id, the button's name (with
    // %1), the divisor (10: the device holds tenths of the shown unit) and
    // the label that shows the default in banks 1 to 3 (nullptr: none).
    struct Bank
    {
        quint16 first;
        const char *button;
        int divisor;
        const char *captions[3];
    };
    enum GroupKind { Choice, Flags, Flag };
    // A radio group (Choice), a flag group (Flags) or one check box for
    // one bit (Flag); named with %1 it stands in every bank, id being
    // bank 1's.
    struct Group
    {
        quint16 id;
        const char *widget;
        GroupKind kind;
        int bit;
    };
    // A preset group of every bank (named with %1): the point (menu,
    // point of bank b at points[b - 1]) whose preset it sets, bank 1's ids
    // the preset changes, read again in this order, and whether the page
    // then asks the device which preset it holds (a controller may refuse
    // a preset and keep its own: its acknowledgement tells nothing).
    struct Preset
    {
        const char *group;
        int menu;
        int points[3];
        Rows<quint16> reread;
        bool readBack;
    };
    // A name the rows use that this form spells otherwise.
    struct Rename
    {
        const char *name;
        const char *formName;
    };

    Rows<const VelkorParameterForm *> parts;
    Rows<Value> values;
    // The value buttons also write while held (burst writes), as quick
    // trims do.
    bool held = false;
    Rows<Bank> banks;
    Rows<Group> groups;
    Rows<Preset> presets;
    int firstBank = 1;
    int lastBank = 3;
    quint16 bankStride = 1000;
    Rows<Rename> renames;
};

// The link between a page's widgets and its device's parameters: which
// widget shows which parameter id, in one table that the page fills once
// after building its form. Every page that shows parameters uses it, of
// every family; what it needs of a device it gets through the callbacks
// the family gives (Device below), so it knows no protocol.
//
// Showing never writes: the device's values and definitions reach the
// widgets with the widgets' signals blocked, so a shown value is never sent
// back. Writing happens on the user's own signal only (a value button's
// release valueChanged(int) or, while held, valueChanged(int, true); a
// click in a button group, buttonClicked; a check box's clicked(bool)).
//
// Two ways to hear the user:
// - ConnectSignals (the default): the binding connects to the widgets'
//   signals itself.
// - PageSlots: the page's form connects its own slots by name (a slot
//   on_<object>_<signal> per widget) and each slot hands the signal on;
//   the binding connects nothing. The page declares its slots as any
//   slots (moc reads them there) and defines each in one line of its
//   source with the macros at the end of this header:
//
//       VELKOR_VALUE_SLOT(Page, ab_pitchBoost_bank_1)
//
//   The binding of such a page is made with the page as its parent; a
//   name a slot hands on that it does not hold once the page is first
//   shown is said as a fault (VelkorPageSlotName).
//
// A page with the old, write-only device:
//
//     m_binding = new VelkorParameterBinding(
//         [device](quint16 id, qint32 value) { device->setValue(id, value); }, this);
//     m_binding->addButton(3001, ui->ab_setup_signalDivider);
//     m_binding->forceMinimum(3020, 50);
//     m_binding->addGroup(3000, ui->btnGrp_govType);
//
// and with the device's parameter image (see Device):
//
//     m_binding = new VelkorParameterBinding(deviceCallbacks, VelkorParameterBinding::PageSlots, this);
//     m_binding->addButton(10410, ui->ab_hoverPitch, 10);     // tenths
//     m_binding->addDefaultLabel(10410, ui->lbl_hover_pitch);
//     m_binding->addFlags(10402, ui->btnGroup_features);
//     m_binding->addFlag(2500, ui->cb_bankswitch, 0x4);
//
//     void Page::valueChanged(ushort id, int value)
//     {
//         m_binding->showValue(id, value);
//         // ... the page's own rules for the id (enabling and the like)
//     }
//     void Page::definitionChanged(ushort id, int min, int max, int def)
//     {
//         m_binding->showDefinition(id, min, max, def);
//     }
//
// Kinds of widget:
// - value button (TQAppButton): shows the value divided by the id's divisor
//   (1, or 10 for a parameter the device holds in tenths of the shown unit;
//   integer division toward zero, -15 shows as -1); a definition gives its
//   bounds (divided likewise), setMin before setMax, each replaced by a
//   forced bound where the page sets one. The user's value v is written as
//   v x divisor. A burst button (addBurstButton) also writes while held,
//   with burst set.
// - label: shows the value (divided) in decimal; it never writes.
// - default label: keeps the text it had when added as its base and shows
//   base + " (%1)" with the definition's default (divided); a repeated
//   definition replaces the default, never appends. Added with a format
//   (the page's translated "Default: %1 Hz"), it shows the format with %1
//   replaced by the default instead.
// - radio group of buttons carrying the dynamic property "value": shows by
//   checking the first button, in the group's order, whose "value" equals
//   the parameter (a value no button has leaves the checked button as it
//   was, or, for a group added with ClearUnmatched, leaves none checked); a
//   click writes the clicked button's "value".
// - flag group: check boxes whose "value" is one bit of the parameter; each
//   shows its bit, a click sets or clears its bit in the value the device's
//   image holds, keeping every other bit (read-modify-write).
// - flag: one check box for one bit, as a flag group of one box.
// - preset group: radio buttons by "value" for a preset of a point of the
//   device's own menu (no parameter id). showPreset checks the matching
//   button or none; a click sends the preset, then reads the parameters
//   the preset changes again, also those the image holds, then (added
//   with ReadBack) asks which preset the device now holds.
// A button without "value" never writes (nor does a click outside the
// group's table).
//
// Guards, where the device gives its image (Device::value and
// Device::definition; a binding made with a plain Writer has none):
// - no write for an id whose definition the image lacks, nor of a value
//   outside the image's range: the widgets show the image's value again;
// - a flag click on an id the image lacks writes nothing, sets the box
//   back and asks the device for the value (Device::reread);
// - a divided row (tenths) whose release ends on the device's value as
//   shown writes nothing, so that 45 shown as 4 is never rewritten as 40;
//   a release after burst writes always makes its plain write;
// - in WriteIfDifferent mode (for wizards that set a value only when the
//   device holds another) a value the image already holds is not written,
//   unless burst writes went before.
//
// Several widgets may show one id; every one of them is updated. The
// binding holds the widgets by QPointer, so a widget destroyed before it
// is skipped.
//
// Refusals: a change made for the user that is not taken reaches the user
// in one box (setRefusalBox), in the same words whoever refused it, while
// the widgets show what the device keeps:
// - the binding's guard: a value outside the range the image gives (a
//   parameter the image has not described yet refuses nothing: it is
//   asked for again);
// - the device: a plain write the binding sent, for a widget or for the
//   page (writeForUser), that the device refused (writeRefused(); a
//   refusal of an id the binding has no write of on its way is another
//   page's, or a restore's, and not told here). The device reports what
//   it keeps afterwards, which the page shows as any value;
// - the page: a change it refused itself, or writes it made on its own
//   that were refused as a whole (tellRefused()).
// Refusals that belong together get one box: the device's refusals of
// the writes on their way when the first one came (they all come before
// the device reports again what it keeps of the first refused id), and
// whatever is told until the box shows. The box shows once the running
// answer has been handled (its event loop must not run inside the
// device's answer handling) and, for a page that is hidden, when it is
// shown again; a refusal while the box is open is the one it tells. The
// device's answers reach the binding through writeAnswered() and
// writeRefused(), the loss of its writes (a failed write, the device
// gone) through writesLost(). Burst writes are answered without a report
// and are not followed: the release that ends them makes a plain write.
class VELKOR_EXPORT VelkorParameterBinding : public QObject
{
    Q_OBJECT
public:
    using Writer = std::function<void(quint16 id, qint32 value)>;
    using MenuPoint = QPair<int, int>;
    // Shows the refusal box (a warning with the title and the text) as the
    // page shows its boxes.
    using RefusalBox = std::function<void(const QString &title, const QString &text)>;

    struct Definition
    {
        int min = 0;
        int max = 0;
        int def = 0;
    };

    // What the binding asks of the device, each callback optional.
    struct Device
    {
        // Writes one parameter; burst is set for the writes made while a
        // value button is held.
        std::function<void(quint16 id, qint32 value, bool burst)> write;
        // What the device's parameter image holds; nullopt when it lacks
        // the id.
        std::function<std::optional<int>(quint16 id)> value;
        std::function<std::optional<Definition>(quint16 id)> definition;
        // Asks the device for these values again, also those its image
        // holds; the answers come back through showValue.
        std::function<void(const QList<quint16> &ids)> reread;
        // Sets the preset of a point of the device's own menu.
        std::function<void(MenuPoint point, int preset)> writePreset;
        // Asks the device which preset a point holds; the answer comes
        // back through showPreset.
        std::function<void(MenuPoint point)> readPreset = nullptr;
    };

    enum Unmatched { KeepChecked, ClearUnmatched };
    enum Wiring { ConnectSignals, PageSlots };
    enum WriteMode { WriteAlways, WriteIfDifferent };
    // After a preset click: the clicked button stays shown (KeepChoice),
    // or, once the changed values are asked for, the device is asked
    // which preset it holds (ReadBack; Device::readPreset).
    enum PresetCheck { KeepChoice, ReadBack };

    // The callbacks of a device that keeps its parameters in an image
    // (VelkorDevice::parameterImage) and asks for them one id at a time:
    // write is App::setValue (no burst), value and definition read the
    // image, reread forces a read of each id the image holds and asks for
    // the definition of one it lacks (its answer brings the value). App
    // gives setValue(id, value), getValue(id, int &), requestValue(id,
    // force) and requestDefinition(id). The device may go before the page:
    // every callback then does nothing. A family adds what its protocol
    // has beyond this (burst writes, presets) on the result.
    template <class App>
    static Device imageDevice(App *app);

    explicit VelkorParameterBinding(Writer writer, QObject *parent = nullptr);
    VelkorParameterBinding(Device device, Wiring wiring, QObject *parent = nullptr);
    ~VelkorParameterBinding() override;

    void addButton(quint16 id, TQAppButton *button, int divisor = 1);
    void addBurstButton(quint16 id, TQAppButton *button, int divisor = 1);
    void addLabel(quint16 id, QLabel *label);
    void addDefaultLabel(quint16 id, QLabel *label);
    void addDefaultLabel(quint16 id, QLabel *label, const QString &format);
    void addGroup(quint16 id, QButtonGroup *group, Unmatched unmatched = KeepChecked);
    void addFlags(quint16 id, QButtonGroup *group);
    void addFlag(quint16 id, QAbstractButton *box, int bit);
    // rereadIds: what the preset changes, read again in this order.
    void addPresetGroup(MenuPoint point, QButtonGroup *group, const QList<quint16> &rereadIds,
                        PresetCheck check = KeepChoice);
    // Binds every row of the form's widgets, found by object name below
    // form. A name the form lacks is a fault of the rows: it asserts (and,
    // without asserts, warns and binds the rest).
    void bindForm(QObject *form, const VelkorParameterForm &rows);
    // A bound the device's definition cannot move, for every value button
    // of the id, in the device's units.
    void forceMinimum(quint16 id, int minimum);
    void forceMaximum(quint16 id, int maximum);

    void setWriteMode(WriteMode mode);
    WriteMode writeMode() const;

    bool contains(quint16 id) const;
    QList<quint16> ids() const;
    int divisor(quint16 id) const;

    // The user's signals, handed on by the page's slots (PageSlots; with
    // ConnectSignals the binding calls them itself). Each returns whether
    // it sent a write (or a preset); a widget the binding does not hold
    // sends nothing.
    bool userReleased(TQAppButton *button, int value);
    bool userBurst(TQAppButton *button, int value, bool burst);
    bool userClicked(QButtonGroup *group, QAbstractButton *button);
    bool userToggled(QAbstractButton *box, bool checked);
    // The widget or group bound under this object name, or nullptr.
    QObject *boundWidget(const char *objectName) const;
    // What the one-line page slots below hand on: boundWidget(), with a
    // name the binding does not hold said as the fault of page (the class
    // whose source defines the slot), see VelkorPageSlotName.
    QObject *slotWidget(const QMetaObject *page, const char *objectName) const;

    // Shows value in a group of buttons carrying "value" as a bound group
    // does, with the signals of the button blocked; for a page that
    // shows part of a parameter in a group (one byte of a value).
    static void showInGroup(QButtonGroup *group, int value, Unmatched unmatched = KeepChecked);

    // The page whose box tells of refusals, and how it shows the box;
    // without one nothing is told.
    void setRefusalBox(QWidget *page, RefusalBox box);
    // The box's words, in the binding's context: "Value refused" and "The
    // controller did not accept the new setting. The page shows the
    // setting the controller keeps."
    static QString refusedTitle();
    static QString refusedText();

    // A write the page makes for the user beside the widgets' own (a
    // rule's correction, a step the page computes): sent as the binding
    // sends its writes, without its guards, and told when the device
    // refuses a plain one.
    void writeForUser(quint16 id, qint32 value, bool burst = false);

public slots:
    // Both return whether the id is bound at all, so that a page can tell
    // its own ids from unknown ones.
    bool showValue(quint16 id, int value);
    bool showDefinition(quint16 id, int min, int max, int def);
    // Whether the point has a preset group.
    bool showPreset(QPair<int, int> point, int value);
    // Shows every bound id's definition and value as the device's image
    // holds them (nothing without Device::value and Device::definition).
    void refresh();

    // The device reported the value of id: the acknowledgement of the
    // oldest write of id on its way when it carries that write's value,
    // and, after a refusal, what the device keeps.
    void writeAnswered(quint16 id, int value);
    // The device refused the oldest write of id on its way.
    void writeRefused(quint16 id);
    // None of the writes on their way will be answered.
    void writesLost();
    // Names a refused change to the user (see the class comment).
    void tellRefused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Says each name the page's slots hand on that no binding of the page
    // holds (VelkorPageSlotName).
    void checkPageSlots();
    enum Kind { Button, BurstButton, Label, DefaultLabel, Group, Flags, Flag };
    struct Entry
    {
        Entry(Kind k, QObject *w)
            : kind(k)
            , widget(w)
        {
        }
        Kind kind;
        QPointer<QObject> widget;
        Unmatched unmatched = KeepChecked;
        int bit = 0;          // Flag
        QString base;         // DefaultLabel: the base, or the format
        bool format = false;  // DefaultLabel: base is a format
    };
    struct Bounds
    {
        std::optional<int> minimum;
        std::optional<int> maximum;
    };
    struct Preset
    {
        MenuPoint point;
        QPointer<QButtonGroup> group;
        QList<quint16> reread;
        PresetCheck check = KeepChoice;
    };

    void add(quint16 id, const Entry &entry);
    void addValueButton(quint16 id, TQAppButton *button, int divisor, bool burst);
    void connectButton(TQAppButton *button, bool burst);
    // Where a widget is bound: its id and kind; false when it is not.
    bool find(const QObject *widget, quint16 &id, Kind &kind) const;
    bool hasImage() const;
    // The write of value (device units) unless a guard stops it;
    // afterBurst: the release that ends burst writes, always written.
    bool writeChecked(quint16 id, qint32 value, bool burst, bool afterBurst);
    void write(quint16 id, qint32 value, bool burst);
    void showImageValue(quint16 id);
    void reread(quint16 id);
    bool flagWrite(quint16 id, QAbstractButton *box, int bit, bool checked);
    static void showFlags(QButtonGroup *group, int value);
    static std::optional<int> valueOf(const QAbstractButton *button);
    void bindRows(QObject *form, const VelkorParameterForm &rows, const VelkorParameterForm &top);
    void showRefusal();

    Q_DISABLE_COPY(VelkorParameterBinding)
    Device m_device;
    Wiring m_wiring = ConnectSignals;
    WriteMode m_mode = WriteAlways;
    QHash<quint16, QList<Entry>> m_entries;
    QHash<quint16, Bounds> m_forced;
    QHash<quint16, int> m_divisors;
    // Ids with burst writes since the last release.
    QHash<quint16, bool> m_burstSent;
    QList<Preset> m_presets;

    QPointer<QWidget> m_page;
    // PageSlots: the page whose slots hand on to the binding (its parent),
    // checked once it is first shown.
    QPointer<QWidget> m_slotPage;
    bool m_slotsChecked = false;
    RefusalBox m_box;
    // The plain writes not answered yet, by id, in the order they went out.
    QHash<quint16, QList<qint32>> m_unanswered;
    // The ids the device refused whose kept value it has not reported
    // yet: while any is left, a further refusal is one of the same box.
    QSet<quint16> m_readBack;
    bool m_boxDue = false;
    bool m_boxOpen = false;
};

template <class App>
VelkorParameterBinding::Device VelkorParameterBinding::imageDevice(App *app)
{
    const QPointer<App> device(app);
    Device callbacks;
    callbacks.write = [device](quint16 id, qint32 value, bool) {
        if (device)
            device->setValue(id, value);
    };
    callbacks.value = [device](quint16 id) -> std::optional<int> {
        int value = 0;
        if (device && device->getValue(id, value))
            return value;
        return std::nullopt;
    };
    callbacks.definition = [device](quint16 id) -> std::optional<Definition> {
        Definition d;
        if (device && device->parameterImage()->getDefinition(id, d.min, d.max, d.def))
            return d;
        return std::nullopt;
    };
    callbacks.reread = [device](const QList<quint16> &ids) {
        if (!device)
            return;
        for (quint16 id : ids) {
            if (device->parameterImage()->contains(id))
                device->requestValue(id, true);
            else
                device->requestDefinition(id);
        }
    };
    return callbacks;
}

// A name a page's one-line slots (below) hand on to its binding, known
// by the page's class as its library loads. The form connects such a slot
// by the widget's name, and the slot finds the widget by that name in the
// binding: a name the binding does not hold (a widget renamed in the form
// or left out of the rows) is a control that sends nothing. The page's
// binding says so once the page is first shown, and again whenever the
// slot is called, with a warning of the category "velkor.binding" that
// names the page's class and the object name; the tests fail on it.
struct VELKOR_EXPORT VelkorPageSlotName
{
    VelkorPageSlotName(const QMetaObject *page, const char *objectName);
};

#define VELKOR_SLOT_NAME_JOIN2(a, b) a##b
#define VELKOR_SLOT_NAME_JOIN(a, b) VELKOR_SLOT_NAME_JOIN2(a, b)
#define VELKOR_SLOT_NAME(Page, name)                                                               \
    static const VelkorPageSlotName VELKOR_SLOT_NAME_JOIN(velkorPageSlotName, __COUNTER__)(        \
        &Page::staticMetaObject, #name);

// The definitions of a page's named slots (PageSlots), one line each in
// the page's source; the page's binding is its member m_binding and the
// slot's widget is the one the binding holds under the object name the
// slot is named for:
//
//     VELKOR_VALUE_SLOT(Page, name)  on_<name>_valueChanged(int value)
//     VELKOR_BURST_SLOT(Page, name)  on_<name>_valueChanged(int value, bool burstmode)
//     VELKOR_GROUP_SLOT(Page, name)  on_<name>_buttonClicked(QAbstractButton *button)
#define VELKOR_VALUE_SLOT(Page, name)                                                              \
    VELKOR_SLOT_NAME(Page, name)                                                                   \
    void Page::on_##name##_valueChanged(int value)                                                 \
    {                                                                                              \
        m_binding->userReleased(                                                                   \
            qobject_cast<TQAppButton *>(m_binding->slotWidget(&Page::staticMetaObject, #name)),     \
            value);                                                                                \
    }
#define VELKOR_BURST_SLOT(Page, name)                                                              \
    VELKOR_SLOT_NAME(Page, name)                                                                   \
    void Page::on_##name##_valueChanged(int value, bool burstmode)                                 \
    {                                                                                              \
        m_binding->userBurst(                                                                      \
            qobject_cast<TQAppButton *>(m_binding->slotWidget(&Page::staticMetaObject, #name)),     \
            value, burstmode);                                                                     \
    }
#define VELKOR_GROUP_SLOT(Page, name)                                                              \
    VELKOR_SLOT_NAME(Page, name)                                                                   \
    void Page::on_##name##_buttonClicked(QAbstractButton *button)                                  \
    {                                                                                              \
        m_binding->userClicked(                                                                    \
            qobject_cast<QButtonGroup *>(m_binding->slotWidget(&Page::staticMetaObject, #name)),    \
            button);                                                                               \
    }
