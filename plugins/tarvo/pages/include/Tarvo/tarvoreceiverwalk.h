#pragma once

#include <Tarvo/tarvo_global.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;
class TarvoFblv50App;
class VelkorView;

// The receiver setup that the controller runs in its receiver menu (menu
// type 1), driven from a receiver page: the scan of the receiver type at
// point 0, the assignment of the control functions by their sticks at the
// points the page lists (1 to 9 on a Tarvo), the skips of the optional
// functions and the throttle failsafe at point 13. Every receiver page of
// the families that speak the Tarvo protocol shares it; the page keeps its
// form, its own steps (telemetry, the questions between the steps) and
// where each step leads.
//
// What the page gives, once its form is built:
// - its functions in the order the walk teaches them (addFunction): the
//   menu point, the parameter holding the channel, the feature bit the
//   device needs for the function (0: every device), the bits the function
//   sets in FunctionSkipped (0: it cannot be skipped) and its widgets;
// - its receiver types as data (setReceiverTypes), and how the scan's codes
//   read (setScanCodes);
// - the scan's and the failsafe's widgets (setScanWidgets,
//   setFailsafeWidgets) and the ids its reload reads (setReloadIds);
// - its texts, through its own tr(), so each family's catalogue holds them.
//
// The walk follows the records the overview hands on (showStatus), every
// byte read through TarvoMenuStatus, so a byte a record lacks reads 0:
// - point 0: the type found so far is shown at each record; code 0 (or a
//   code the page's table lacks) ends a scan without result; byte 4 = 1
//   ends a running scan: a receiver without channel map ("Standard") leaves
//   the menu, any other emits receiverFound(); either way the page's values
//   are read again ReloadDelayMs later, once per scan;
// - a function's point (records of 4 bytes or more, while a teach run is
//   on): byte 3 is the channel as a signed byte, so 0xFF (-1) is "move the
//   stick" on the waiting colour, or the skip when one is requested; any
//   other channel is taken (shown counted from 1); then the walk enters the
//   next function, when the device has its feature, or marks the run
//   complete (busy); the next record at a function's point after that
//   emits assignmentFinished() once;
// - point 13: the Set button is shown; with bytes 3 and 4, the live
//   throttle position (signed 16 bits).
//
// The row the controller waits for (a function's caption, frame, label and
// skip button at its first record without a channel; the failsafe's frame,
// labels and Set button at the first record of point 13) is brought into
// view in the nearest scroll area that holds it, such as the device
// window's, once the event loop has laid it out. That happens once each
// time the walk enters the point, so that a user who scrolls away while
// the controller waits is left alone, and not at all while the row is
// whole in view already.
//
// The values of the channels (showValue) show counted from 1, "skipped"
// where FunctionSkipped has the function's bits. A standard receiver comes
// first: it has no channel map, so every label of every function is empty,
// whether or not the device has the function (a function marked
// absentOverStandard still reads "not available" in its previews where
// the device lacks it). Otherwise a function the device lacks reads "not
// available" in its previews, its row hidden.
//
// A channel that arrives while a skip is requested is taken and ends the
// request: the request was for that function, which now has its channel.
// The request is cleared too when a scan or a teach run starts and on
// reset(), so that no later function is skipped by itself.
//
// Leaving the menu: while the walk holds the controller in its receiver
// menu (from the enter request of a scan, a teach run, a step the page
// enters through enterPoint() or the failsafe, until leaveMenu()), hiding
// the page (also when its window closes), taking the focus flag from it
// and reset() send the exit request once. Nothing is sent from a
// destructor, where the device may already be gone. A hide of the window
// system (a minimised window, VelkorView::isHiddenWithWindow()) sends the
// exit request too but keeps the step, and the walk enters the same point
// again when the page is back in view; a running scan ends there as on
// any other leave, and the page is told (abandoned()).
//
// The page keeps the walk as a member (never a child object), so it is gone
// before the page's widgets are torn down; TarvoReceiverPage does so for
// every Tarvo receiver page. A page of another form:
//
//     MyReceiverView::MyReceiverView(TarvoFblv50App *device)
//         : VelkorView(device)
//         , m_walk(this, device, {tr("Move stick!"), tr("-"), tr("n.A.")})
//     {
//         ui->setupUi(this);
//         TarvoReceiverWalk::Function governor;
//         governor.point = 0;                  // the form's own menu points
//         governor.id = 2017;
//         governor.feature = 0x2;
//         governor.skipBits = 0x2;
//         governor.label = ui->lbl_governor;
//         governor.frame = ui->frm_governor;
//         governor.skipButton = ui->pb_governor;
//         m_walk.addFunction(governor);
//         ...
//         connect(&m_walk, &TarvoReceiverWalk::assignmentFinished, this, ...);
//     }
//     void MyReceiverView::updateMenuStatus(const QByteArray &status)
//     {
//         m_walk.showStatus(status);
//     }
class TARVO_EXPORT TarvoReceiverWalk : public QObject
{
    Q_OBJECT
public:
    static constexpr quint8 ReceiverMenu = 1;
    static constexpr quint8 ScanPoint = 0;
    static constexpr quint8 SystemPortPoint = 11;
    static constexpr quint8 TelemetryPoint = 12;
    static constexpr quint8 FailsafePoint = 13;
    static constexpr quint8 NoChannel = 0xFF;
    // Byte 4 of a point-0 record once the scan has finished.
    static constexpr quint8 ScanDone = 1;
    static constexpr quint16 ReceiverTypeId = 2000;
    static constexpr quint16 FirstChannelId = 2010;
    static constexpr quint16 FailsafeId = 2050;
    static constexpr quint16 SkippedId = 2500;
    static constexpr int ReloadDelayMs = 500;

    // Style sheets of a function's or the failsafe's frame.
    static const char IdleFrame[];
    static const char WaitingFrame[];
    // Style sheets of the frames that show a type: white, and the purple
    // and blue of the receiver types.
    static const char PlainFrame[];
    static const char PurpleFrame[];
    static const char BlueFrame[];

    // What the walk shows, translated in the page's own context.
    struct Texts
    {
        QString moveStick;     // at a point waiting for its stick
        QString skipped;       // a skipped function
        QString notAvailable;  // a function the device does not have
    };

    // One control function. Every widget may be null.
    struct Function
    {
        quint8 point = 0;
        quint16 id = 0;          // its receiver channel, counted from 0
        quint16 feature = 0;     // the device needs one of these bits; 0: always there
        quint16 skipBits = 0;    // set in FunctionSkipped when skipped; 0: not optional
        QLabel *label = nullptr; // on the teach page
        QWidget *frame = nullptr;
        QList<QLabel *> previews; // the other labels showing its channel
        QAbstractButton *skipButton = nullptr;
        QWidget *caption = nullptr;   // hidden with the frame and the button when absent
        // An absent function's skip button stays in its place, disabled,
        // where the form keeps the row's height by it.
        bool keepSkipButton = false;
        // With a standard receiver (no channel map) every label of a
        // function is empty, whatever the device's features; with this set
        // its previews still say "not available" when the device lacks it,
        // as the forms show attitude control.
        bool absentOverStandard = false;
        QWidget *stackPage = nullptr; // a stack page shown when the walk reaches it
        // Shown while the point waits for its stick or switch; empty: the
        // walk's "move the stick" text.
        QString waitingText;
    };

    // One receiver type as the page shows it. enables is the page's own:
    // the walk only hands it back with typeShown().
    struct ReceiverType
    {
        int value = 0;
        QString text;
        QString style;
        bool standard = false; // no channel map: channels and failsafe show empty
        int enables = 0;
    };

    // One telemetry device as a page shows it (a byte or the whole of
    // TelemetryInput, 5000): its short name and its frame's colours.
    // enables is the page's own, handed back by showTelemetryDevice().
    struct TelemetryDevice
    {
        int value = 0;
        QString text;
        QString style;
        int enables = 0;
    };

    // The ESC types of the telemetry input that every firmware from 5.3 on
    // knows (Hobbywing V4 and V5, Kontronik Jive, Kosmik, Scorpion); a
    // page adds its own. Their names stay untranslated.
    static QList<TelemetryDevice> escTypes();
    // Shows the device of value on the label and the frame, or fallback on
    // white for a value the list lacks; returns the row's enables (0 for
    // the fallback).
    static int showTelemetryDevice(const QList<TelemetryDevice> &devices, int value,
                                   QLabel *label, QWidget *frame, const QString &fallback);

    // The receiver types that every Tarvo firmware from 5.2 on shows alike,
    // 1 to last (at most 11, "F.Port"): "Standard" (8) without channel map.
    // Their names are the protocols' own and stay untranslated.
    static QList<ReceiverType> tarvoReceiverTypes(int last);

    TarvoReceiverWalk(VelkorView *page, TarvoFblv50App *device, const Texts &texts);
    ~TarvoReceiverWalk() override;

    void addFunction(const Function &function);

    // The nine functions of the Tarvo receiver menu, points 1 to 9 with
    // their channels in 2010 to 2018, from a form that names their widgets
    // as every Tarvo receiver form does: collective, aileron, elevator,
    // rudder, gyro and throttle on firstPage; aux (skip bit 0x8), governor
    // (0x2, with the governor feature) and attitude control (0x1, with
    // rescue/banks, its previews telling its absence with a standard
    // receiver too) on secondPage. moreLabels holds a further label per
    // function, nine in that order (the default-order page's), or none.
    template <typename Ui>
    void addTarvoFunctions(const Ui &ui, QWidget *firstPage, QWidget *secondPage,
                           const QList<QLabel *> &moreLabels = {})
    {
        addTarvoFunctions({ui.lbl_collective, ui.lbl_aileron, ui.lbl_elevator, ui.lbl_rudder,
                           ui.lbl_gyro, ui.lbl_throttle, ui.lbl_aux, ui.lbl_governor,
                           ui.lbl_attitudeControl},
                          {ui.frm_collective, ui.frm_aileron, ui.frm_elevator, ui.frm_rudder,
                           ui.frm_gyro, ui.frm_throttle, ui.frm_aux, ui.frm_governor,
                           ui.frm_attitudeControl},
                          {ui.lbl_preview_collective, ui.lbl_preview_aileron,
                           ui.lbl_preview_elevator, ui.lbl_preview_rudder, ui.lbl_preview_gyro,
                           ui.lbl_preview_throttle, ui.lbl_preview_aux, ui.lbl_preview_governor,
                           ui.lbl_preview_attitudeControl},
                          {ui.pb_aux, ui.pb_governor, ui.pb_attitudeControl},
                          {ui.label_122, ui.label_123, ui.label_124}, firstPage, secondPage,
                          moreLabels);
    }
    // The default-order labels of the forms that have that page.
    template <typename Ui>
    static QList<QLabel *> defaultOrderLabels(const Ui &ui)
    {
        return {ui.lbl_preview_collective_2, ui.lbl_preview_aileron_2, ui.lbl_preview_elevator_2,
                ui.lbl_preview_rudder_2,     ui.lbl_preview_gyro_2,    ui.lbl_preview_throttle_2,
                ui.lbl_preview_aux_2,        ui.lbl_preview_governor_2,
                ui.lbl_preview_attitudeControl_2};
    }
    // fallback is shown for any value the list lacks.
    void setReceiverTypes(const QList<ReceiverType> &types, const ReceiverType &fallback);
    // The receiver type is the low byte of RXType (2000), whatever its
    // upper bits say; by default the whole value.
    void setTypeFromLowByte(bool lowByte);
    // The skip button of the functions with these bits stays shown, only
    // disabled, when the device lacks them (see Function::keepSkipButton).
    void keepSkipButtons(quint16 skipBits);
    // A skip button that cannot be used is hidden rather than disabled (a
    // form that offers Skip only where it applies); off by default.
    void setSkipButtonsHidden(bool hidden);
    // Once a teach run has taken its last function, the walk leaves the
    // menu and emits assignmentFinished() at once, for a page whose run
    // ends there; by default it waits for the next record, as a page that
    // moves on to a step of its own does. It reads the page's values again
    // only when the run ends at its first function with a channel: a
    // function skipped in the menu is only shown as skipped (the controller
    // keeps its old channel, which a read would bring back onto the page),
    // and a later function's channel is on show as the record gave it.
    void setFinishOnLastFunction(bool atOnce);
    // What the code in byte 3 of a point-0 record stands for: a code with an
    // entry is that receiver type, any other ends the scan without result.
    // Without a table (the default) code 0 ends it and any other code is
    // the receiver type itself.
    void setScanCodes(const QMap<quint8, int> &codes);
    void setScanWidgets(QLabel *typeLabel, QWidget *typeFrame, QAbstractButton *scanButton);
    void setFailsafeWidgets(QWidget *frame, const QList<QLabel *> &labels, QWidget *setButton);
    void setReloadIds(const QList<ushort> &ids);
    // Whether a scan empties the functions' labels as it starts (the
    // default); without, they keep the channels until the scan's values
    // arrive.
    void setScanClearsLabels(bool clear);

    bool isBusy() const;
    // Set while a scan runs and once a teach run has taken its last
    // function, until the page's next step clears it.
    void setBusy(bool busy);
    bool isTeaching() const;
    bool isStandardReceiver() const;
    bool skipRequested() const;
    bool skipKnown() const;
    int skippedFunctions() const;
    // Whether the walk keeps the controller in its receiver menu.
    bool holdsMenu() const;
    // Scrolls the nearest scroll area that holds the row so that the row
    // shows whole, once the event loop has come round; nothing where it
    // shows whole already. The walk does so for the row the controller
    // waits for; a page for what it shows once the run is over.
    void bringIntoView(const QList<QWidget *> &row);

public slots:
    // The page's init(): leaves the menu if the walk holds it, ends any
    // scan or run, clears the skip request and what is known of
    // FunctionSkipped, shows every frame idle, disables the skip buttons,
    // hides Set and reads the page's values again.
    void reset();
    // Reads the page's values again, forced; FunctionSkipped is unknown
    // until its value arrives.
    void reload();
    // Empties the teach labels, enters point 0 and starts the scan.
    void startScan();
    // Empties every label of the functions and enters the first function.
    void startTeach();
    // Enters a point of the receiver menu for a step of the page's own
    // (telemetry, system port, the failsafe).
    void enterPoint(quint8 point);
    // Takes the controller back to point 0 and forgets the scan ("Cancel"
    // after a scan); the values are read again ReloadDelayMs later.
    void resetScan();
    void leaveMenu();
    // A skip button: inside the menu a request the function's next record
    // takes; outside it, FunctionSkipped written with the bits added, once
    // its value is known; otherwise nothing.
    void skip(quint16 bits);
    void showStatus(const QByteArray &status);
    // Shows the channels, FunctionSkipped, the failsafe position and the
    // receiver type; false for any other id.
    bool showValue(ushort id, int value);
    void showReceiverType(int value);

signals:
    // A type was shown (from a record or from the value of 2000).
    void typeShown(int value, int enables);
    // A scan found a receiver with a channel map; the menu is kept.
    void receiverFound();
    // The teach run took its last function and the controller reported
    // again: the page moves on to its next step.
    void assignmentFinished();
    // The walk gave up the menu because the page was hidden, lost the
    // focus flag or was reset (not while it is away with a minimised
    // window, unless a scan was running).
    void abandoned();

private:
    void addTarvoFunctions(const QList<QLabel *> &labels, const QList<QWidget *> &frames,
                           const QList<QLabel *> &previews,
                           const QList<QAbstractButton *> &skipButtons,
                           const QList<QWidget *> &captions, QWidget *firstPage,
                           QWidget *secondPage, const QList<QLabel *> &moreLabels);
    void abandon();
    void pageLeaving();
    void pageBack();
    void scanRecord(quint8 code, quint8 done);
    void functionRecord(int index, qint8 channel);
    void take(const Function &function, const QString &text);
    void showWaiting(const Function &function);
    void scrollRowIntoView();
    // Enters the function after index when the device has it; otherwise
    // the run is complete. taken: the function at index got a channel
    // (rather than being skipped).
    void advance(int index, bool taken);
    void enterFunction(int index);
    void showChannel(const Function &function, int value);
    void applySkipMask();
    bool available(const Function &function) const;
    bool hasFeature(quint16 mask) const;
    void enter(quint8 point);
    void scheduleReload();
    static void setLabels(const Function &function, const QString &text);
    void offerSkip(const Function &function, bool offered) const;

    Q_DISABLE_COPY(TarvoReceiverWalk)
    QPointer<VelkorView> m_page;
    QPointer<TarvoFblv50App> m_device;
    Texts m_texts;
    QList<Function> m_functions;
    QList<ReceiverType> m_types;
    ReceiverType m_fallback;
    QMap<quint8, int> m_scanCodes;
    bool m_codesAreTypes = true;
    bool m_typeFromLowByte = false;
    bool m_scanClearsLabels = true;
    // The page's widgets outlive the walk, a member of the page.
    QLabel *m_typeLabel = nullptr;
    QWidget *m_typeFrame = nullptr;
    QAbstractButton *m_scanButton = nullptr;
    QWidget *m_failsafeFrame = nullptr;
    QList<QLabel *> m_failsafeLabels;
    QWidget *m_failsafeSet = nullptr;
    QList<ushort> m_reloadIds;

    bool m_busy = false;
    bool m_teaching = false;
    bool m_skipRequest = false;
    bool m_skipKnown = false;
    int m_skipped = 0;
    bool m_standard = false;
    bool m_holding = false;
    // The point entered last, and whether the walk left it only while the
    // page is hidden with its window.
    quint8 m_point = ScanPoint;
    bool m_away = false;
    bool m_hideSkipButtons = false;
    bool m_finishAtOnce = false;
    // The row the controller waits for, brought into view once each time
    // the walk enters its point (-1: none since).
    int m_rowInViewPoint = -1;
    QList<QPointer<QWidget>> m_rowInView;
    bool m_rowInViewQueued = false;
};
