#pragma once

#include <Velkor/velkor_global.h>

#include <QByteArray>
#include <QFlags>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

class VelkorDevice;
class VelkorView;

// One thing pages hear of their device: the signal of a sender (the device
// or an object it owns) whose arguments are Args, connected to a slot of
// each page that hears it. Both ends are checked as they compile: a signal
// whose arguments do not reach Args is refused by set(), a page's slot that
// cannot take Args by connect().
template <class... Args>
class VelkorPageSource
{
public:
    template <class Sender, class Signal>
    void set(const Sender *sender, Signal signal)
    {
        m_sender = sender;
        m_connect = [sender, signal](QObject *page, std::function<void(Args...)> slot) {
            return QObject::connect(sender, signal, page, std::move(slot));
        };
    }
    bool isSet() const { return m_sender != nullptr; }

    // Whether slot, a member of Page, takes what the source carries.
    template <class Page, class Slot>
    static constexpr bool takes = std::is_invocable_v<Slot, Page *, Args...>;

    // Connects the source to slot of page: the slot is called through its
    // member pointer, with page as the connection's receiver (a page that
    // goes takes the connection along).
    template <class Page, class Slot>
    QMetaObject::Connection connect(Page *page, Slot slot) const
    {
        static_assert(takes<Page, Slot>, "the page's slot does not take what its source carries");
        return m_connect(page, [page, slot](Args... args) { (page->*slot)(args...); });
    }

private:
    QPointer<const QObject> m_sender;
    std::function<QMetaObject::Connection(QObject *, std::function<void(Args...)>)> m_connect;
};

// Makes a device's pages and wires them to what they hear. The device
// queues its page list here (from its page table) and says once which of
// its signals carries what (setSource()); the host makes each page in a
// turn of the event loop of its own, appends it to the device and connects
// it by what its row declares it hears.
//
// Each row declares what its page hears as it compiles (the Hears of
// addPage() and addStartPage()), and the host connects the page's slot for
// each by member pointer (VelkorHearing): a row that promises a page
// something it has no slot for, or only VelkorView's empty one
// (VelkorKeepsHearing), does not compile. A page whose description wires
// it to something it ignores keeps VelkorView's empty slot for it, and its
// row says so (Ignores<What> beside what it hears): the host connects that
// slot all the same, and the row compiles only while the page does not
// override it, so that a page that starts to handle what it ignored moves
// it to what its row hears. A row whose hearing, heard or ignored, has no
// source on this device is a fault of its table: the host says so with
// qCritical, which the tests that make every family's pages fail on, and
// lists the page deaf to it.
//
// A device found on a port has its pages made over the next turns, so that
// no turn waits for all of them, and is announced once they all exist. The
// pages are readied for their first opening in turns of their own too
// (VelkorView::prepareFor()): the start page before the device is
// announced, the others after it, in their order.
// Asking the device for its pages (VelkorDevice::views(), viewModel(),
// overrideView()) makes none: whoever needs them all before the host is
// done says so (VelkorDevice::makeRemainingPages(), which finish()es the
// host). Work that needs every page (the pages' initialisation, the demo
// values) waits in whenReady() until the last page is made.
class VELKOR_EXPORT VelkorPageHost : public QObject
{
    Q_OBJECT
public:
    // What a page hears of its device; VelkorHearing gives the page's slot
    // each arrives at.
    enum Hearing : uint {
        Values = 0x01,      // valueChanged(ushort, int)
        Definitions = 0x02, // definitionChanged(ushort, int, int, int)
        Presets = 0x04,     // updatePreset(QPair<int,int>, int)
        // updateMenuStatus(QByteArray): the records of a device standing
        // inside its menu, as its start page hands them on to the pages
        // working there.
        MenuRecords = 0x08,
        MenuStatus = 0x10,  // updateMenuStatus(QByteArray): every record
        Properties = 0x20,  // updateProperty(QString)
        StoragePath = 0x40, // changeStoragePath(QString)
    };
    Q_DECLARE_FLAGS(Hearings, Hearing)
    // Hearings as a row declares them where it compiles.
    using Heard = Hearings::Int;

    // The hearings are the bits 0 to HearingCount - 1.
    static constexpr int HearingCount = 7;
    // What a row says of a page that ignores What: it is wired to
    // VelkorView's empty slot for it, as its description wires it. A row
    // hears the hearings it names and ignores those it names so:
    // Values | Definitions | Ignores<Presets>. Each hearing's companion is
    // the bit HearingCount places above it.
    template <Hearing What>
    static constexpr Hearing Ignores = Hearing(uint(What) << HearingCount);
    // The sources of the hearings, by bit: what each carries.
    using Sources = std::tuple<VelkorPageSource<ushort, int>,           // Values
                               VelkorPageSource<ushort, int, int, int>, // Definitions
                               VelkorPageSource<QPair<int, int>, int>,  // Presets
                               VelkorPageSource<const QByteArray &>,    // MenuRecords
                               VelkorPageSource<const QByteArray &>,    // MenuStatus
                               VelkorPageSource<const QString &>,       // Properties
                               VelkorPageSource<const QString &>>;      // StoragePath
    static constexpr int indexOf(Hearing what)
    {
        int index = 0;
        while (index < HearingCount && uint(what) != 1u << index)
            ++index;
        return index;
    }
    template <Hearing What>
    using SourceOf = std::tuple_element_t<indexOf(What), Sources>;

    using Step = std::function<void()>;

    // A host for device's pages, owned by the device.
    explicit VelkorPageHost(VelkorDevice *device);
    ~VelkorPageHost() override;

    // What a page that hears What is connected to: signal of sender (owned
    // by the device or the device itself).
    template <Hearing What, class Sender, class Signal>
    void setSource(const Sender *sender, Signal signal)
    {
        std::get<indexOf(What)>(m_sources).set(sender, signal);
    }

    // Queues the start page: made by make (a callable giving the page, or
    // null for none), it becomes the device's override view and its first
    // page, under its own window title, and hears (and ignores) Hears.
    template <Heard Hears = 0, class Make>
    void addStartPage(Make make);
    // Queues a page made by make, listed under title (its own window title
    // when title is null), that hears (and ignores) Hears.
    template <Heard Hears = 0, class Make>
    void addPage(const QString &title, Make make);
    // Queues the firmware-update and account page for the online device
    // type, listed under title (its own window title when null), with icon
    // unless that is null.
    void addUpdatePage(const QString &title, int onlineDeviceType, const QIcon &icon = QIcon());
    // Queues other work after what is queued.
    void add(const Step &step);

    // Runs the queued steps, one per turn of the event loop from the next
    // one on.
    void start();
    // Runs every step still queued, now, then what waits for the pages.
    void finish();
    // Whether every queued step has run.
    bool isReady() const;
    // Runs work once every page exists: now when they do, else right after
    // the last step. Work queued twice runs twice.
    void whenReady(const Step &work);

signals:
    // Every step has run and the work waiting for it is done.
    void ready();

private:
    Q_DISABLE_COPY(VelkorPageHost)
    template <class Make>
    using PageOf = std::remove_pointer_t<std::invoke_result_t<const Make &>>;

    // Appends a page just made: as the start page, or under title.
    void appendStartPage(VelkorView *page);
    void appendPage(VelkorView *page, const QString &title);
    // Connects page to the source of every hearing Hears hears or
    // ignores, in the order of their bits.
    template <Heard Hears, class Page, int... Index>
    void wire(Page *page, std::integer_sequence<int, Index...>);
    template <Hearing What, Heard Hears, class Page>
    void wireHearing(Page *page);
    // A row whose hearing has no source: said, the page left deaf to it.
    static void reportDeaf(const VelkorView *page, const char *slot);
    void runNext();
    void schedule();
    void complete();
    // A step that readies page a part, and queues itself again at the
    // front until it is ready.
    Step prepareStep(VelkorView *page);
    // Readies a part of the first page still to be readied.
    void prepareNext();

    VelkorDevice *m_device;
    Sources m_sources;
    QTimer m_turn;
    QList<Step> m_steps;
    QList<Step> m_waiting;
    // The pages made that are still to be readied, in their order.
    QList<QPointer<VelkorView>> m_unprepared;
    bool m_scheduled = false;
    bool m_running = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VelkorPageHost::Hearings)

// The page's slot a hearing arrives at, by member pointer: slot<Page>()
// does not compile for a page without it.
template <VelkorPageHost::Hearing What>
struct VelkorHearing;

template <>
struct VelkorHearing<VelkorPageHost::Values>
{
    static constexpr const char *name = "valueChanged(ushort,int)";
    template <class Page>
    static constexpr auto slot() -> decltype(&Page::valueChanged)
    {
        return &Page::valueChanged;
    }
};

template <>
struct VelkorHearing<VelkorPageHost::Definitions>
{
    static constexpr const char *name = "definitionChanged(ushort,int,int,int)";
    template <class Page>
    static constexpr auto slot() -> decltype(&Page::definitionChanged)
    {
        return &Page::definitionChanged;
    }
};

template <>
struct VelkorHearing<VelkorPageHost::Presets>
{
    static constexpr const char *name = "updatePreset(QPair<int,int>,int)";
    template <class Page>
    static constexpr auto slot() -> decltype(&Page::updatePreset)
    {
        return &Page::updatePreset;
    }
};

template <>
struct VelkorHearing<VelkorPageHost::MenuRecords>
{
    static constexpr const char *name = "updateMenuStatus(QByteArray)";
    template <class Page>
    static constexpr auto slot() -> decltype(&Page::updateMenuStatus)
    {
        return &Page::updateMenuStatus;
    }
};

template <>
struct VelkorHearing<VelkorPageHost::MenuStatus> : VelkorHearing<VelkorPageHost::MenuRecords>
{
};

template <>
struct VelkorHearing<VelkorPageHost::Properties>
{
    static constexpr const char *name = "updateProperty(QString)";
    template <class Page>
    static constexpr auto slot() -> decltype(&Page::updateProperty)
    {
        return &Page::updateProperty;
    }
};

template <>
struct VelkorHearing<VelkorPageHost::StoragePath>
{
    static constexpr const char *name = "changeStoragePath(QString)";
    template <class Page>
    static constexpr auto slot() -> decltype(&Page::changeStoragePath)
    {
        return &Page::changeStoragePath;
    }
};

// Whether Page has a slot for What that takes what its source carries.
template <class Page, VelkorPageHost::Hearing What, class = void>
struct VelkorCanHear : std::false_type
{
};

template <class Page, VelkorPageHost::Hearing What>
struct VelkorCanHear<Page, What, std::void_t<decltype(VelkorHearing<What>::template slot<Page>())>>
    : std::bool_constant<VelkorPageHost::SourceOf<What>::template takes<
          Page, decltype(VelkorHearing<What>::template slot<Page>())>>
{
};

// The class that declares the member function a member pointer points to:
// for &Page::slot, Page itself, or the base whose declaration Page takes.
template <class Slot>
struct VelkorSlotClass;

template <class R, class C, class... Args>
struct VelkorSlotClass<R (C::*)(Args...)>
{
    using type = C;
};

template <class R, class C, class... Args>
struct VelkorSlotClass<R (C::*)(Args...) const>
{
    using type = C;
};

template <class R, class C, class... Args>
struct VelkorSlotClass<R (C::*)(Args...) noexcept>
{
    using type = C;
};

template <class R, class C, class... Args>
struct VelkorSlotClass<R (C::*)(Args...) const noexcept>
{
    using type = C;
};

// Whether Page keeps what a row promises for What: it can hear it
// (VelkorCanHear), and by a slot of its own or of a base below VelkorView.
// VelkorView's own slots for values, definitions, presets and status
// records do nothing: a page that takes them as they are drops what it
// hears, and its row says it ignores it (VelkorPageHost::Ignores).
template <class Page, VelkorPageHost::Hearing What, class = void>
struct VelkorKeepsHearing : std::false_type
{
};

template <class Page, VelkorPageHost::Hearing What>
struct VelkorKeepsHearing<Page, What, std::enable_if_t<VelkorCanHear<Page, What>::value>>
    : std::bool_constant<!std::is_same_v<
          typename VelkorSlotClass<decltype(VelkorHearing<What>::template slot<Page>())>::type,
          VelkorView>>
{
};

template <VelkorPageHost::Heard Hears, class Make>
void VelkorPageHost::addStartPage(Make make)
{
    using Page = PageOf<Make>;
    static_assert(std::is_base_of_v<VelkorView, Page>, "a start page is a device page");
    add([this, make] {
        Page *page = make();
        if (!page)
            return;
        appendStartPage(page);
        wire<Hears>(page, std::make_integer_sequence<int, HearingCount>());
    });
}

template <VelkorPageHost::Heard Hears, class Make>
void VelkorPageHost::addPage(const QString &title, Make make)
{
    using Page = PageOf<Make>;
    static_assert(std::is_base_of_v<VelkorView, Page>, "a page is a device page");
    add([this, title, make] {
        Page *page = make();
        if (!page)
            return;
        appendPage(page, title);
        wire<Hears>(page, std::make_integer_sequence<int, HearingCount>());
    });
}

template <VelkorPageHost::Heard Hears, class Page, int... Index>
void VelkorPageHost::wire(Page *page, std::integer_sequence<int, Index...>)
{
    static_assert((Hears >> (2 * HearingCount)) == 0, "a row hears only what a page can hear");
    (wireHearing<Hearing(1u << Index), Hears>(page), ...);
}

template <VelkorPageHost::Hearing What, VelkorPageHost::Heard Hears, class Page>
void VelkorPageHost::wireHearing(Page *page)
{
    constexpr bool heard = (Hears & What) != 0;
    constexpr bool ignored = (Hears & Ignores<What>) != 0;
    constexpr bool canHear = VelkorCanHear<Page, What>::value;
    constexpr bool keeps = VelkorKeepsHearing<Page, What>::value;
    if constexpr (heard && ignored) {
        static_assert(!(heard && ignored), "the page's row both hears and ignores one thing");
    } else if constexpr (heard) {
        static_assert(canHear, "the page has no slot for what its row says it hears");
        static_assert(!canHear || keeps,
                      "the page takes VelkorView's empty slot for what its row says it hears: "
                      "it drops it (a row says Ignores for what its page ignores)");
    } else if constexpr (ignored) {
        static_assert(canHear, "the page has no slot for what its row says it ignores: only "
                               "VelkorView's empty slots can be ignored");
        static_assert(!canHear || !keeps,
                      "the page has a slot of its own for what its row says it ignores: its "
                      "row hears it");
    }
    // A sound row's hearing: heard at the page's own slot, or ignored at
    // VelkorView's empty one; connected alike.
    if constexpr ((heard != ignored) && canHear && keeps == heard) {
        const SourceOf<What> &source = std::get<indexOf(What)>(m_sources);
        if (source.isSet())
            source.connect(page, VelkorHearing<What>::template slot<Page>());
        else
            reportDeaf(page, VelkorHearing<What>::name);
    }
}
