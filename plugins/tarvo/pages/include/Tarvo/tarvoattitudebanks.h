#pragma once

#include <Tarvo/tarvo_global.h>

#include <Velkor/velkorparameterbinding.h>

#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QtGlobal>

class QAbstractButton;
class QObject;
class QStackedWidget;
class QWidget;
class TarvoFblv50App;
class VelkorStepStack;
class VelkorView;

// The attitude control of banks 1 to 3 on the parameter pages of the
// families that run on the Tarvo classes: which of a bank's widgets its
// attitude mode enables. Their forms name a bank's widgets alike
// ("frm_parameterAttCtrl_boost_bank_<b>", ...), so the page hands in its
// form once and the rule finds them. Bank 1's hover pitch sits beside its
// live test and is usable in every mode; the automatic deactivation exists
// on the newer forms only and is left out where the form lacks it.
//
// By mode: 0 off, 1 angular (tilt frame and maximum tilt), 2 to 5 the
// rescue and trainer modes (boost frame and hover pitch); the collective
// lock belongs to modes 3 and 5, levelling before a turn to modes 2 and 3.
// A mode outside 0 to 5 follows the same comparisons.
//
// Also the control-style presets of the banks in the controller's
// parameter menu, which every such page reads when it is initialised.
class TARVO_EXPORT TarvoAttitudeBanks
{
public:
    static constexpr int BankCount = 3;

    // Bank b (1 to 3) keeps its attitude mode at 9000 + 1000 x b + 401.
    static constexpr quint16 modeId(int bank) { return quint16(9000 + 1000 * bank + 401); }
    // The bank whose attitude mode id is, or 0.
    static int bankOfMode(quint16 id);

    // The control-style preset point of bank 1 to 3 in the parameter menu
    // (0 for another bank), and whether a point is one of them.
    static quint8 stylePresetPoint(int bank);
    static bool isStylePresetPoint(int point);
    // Asks the device which preset each bank's control style holds.
    static void readStylePresets(TarvoFblv50App *device, quint8 parameterMenu);

    // Finds each bank's widgets among the children of page, whose form is
    // set up.
    void bindForm(const QObject *page);
    // Enables bank's widgets for mode. With holdTilt the tilt frame keeps
    // its state: a live test that locked it applies the mode again when it
    // ends.
    void applyMode(int bank, int mode, bool holdTilt = false) const;
    // The two frames alone; a bank outside 1 to 3 changes nothing.
    void enableBoost(bool enable, int bank) const;
    void enableTilt(bool enable, int bank) const;

private:
    struct Bank
    {
        QWidget *boost = nullptr;
        QWidget *tilt = nullptr;
        QWidget *maxTilt = nullptr;
        QWidget *collectiveLock = nullptr;
        QWidget *levelBeforeTurn = nullptr;
        QWidget *hoverPitch = nullptr;
        QWidget *autoDeactivate = nullptr;
    };

    const Bank *bank(int bank) const;

    Bank m_banks[BankCount];
};

// Bank 1's hover-pitch test on the same pages: a click on
// "pb_parameterAttCtrl_rescuePitch_bank_1" puts the controller in the
// menu point that flies the hover pitch live, and a second click, the page
// leaving the user's view or its initialisation take it out again (the
// page connects those; never from a destructor). Meanwhile the button
// reads "Exit" and the window keeps the page in front. The families differ
// only in data: the menu point, what becomes of bank 1's mode, feature and
// tilt frames, and the button's texts with the context that marks them.
class TARVO_EXPORT TarvoHoverPitchTest
{
public:
    // Bank 1's mode, feature and tilt frames while the test runs and after.
    enum class Frames {
        // Left as they are: the user may change the mode during the test.
        Untouched,
        // Locked, and all three enabled when it ends.
        LockedThenEnabled,
        // Locked; when it ends the mode and feature frames are enabled and
        // the tilt frame follows bank 1's attitude mode as the device holds
        // it (it belongs to the angular mode only). A mode reported while
        // the test runs leaves the tilt frame locked.
        LockedThenByMode,
    };
    struct Setup
    {
        quint8 menu;
        quint8 point;
        Frames frames;
        // The context the page marks the two texts in (QT_TRANSLATE_NOOP),
        // which is where they are translated: never the run-time class of
        // the page, which a family's page class built on the shared one
        // does not share. Null where an edition keeps them in English.
        const char *context;
        const char *testText;
        const char *exitText;
    };

    // Finds the button and the frames among the children of page, whose
    // form is set up; attitude is the page's rule, bound to the same form.
    void bindForm(VelkorView *page, TarvoFblv50App *device, const TarvoAttitudeBanks *attitude,
                  const Setup &setup);

    bool running() const;
    // (menu, point) while the test runs, (0, point) after it, (0, 0)
    // before the first.
    QPair<int, int> menuPoint() const { return m_point; }
    // Whether bank's tilt frame stays as the test left it when a mode
    // arrives.
    bool holdsTilt(int bank) const;

    // The button: starts the test, or ends a running one.
    void toggle();
    // Ends a running test; nothing otherwise.
    void stop();
    // Bank's (1 to 3) mode, features and tilt frames; another bank changes
    // nothing.
    void enableFrames(bool enable, int bank) const;

private:
    QString text(const char *source) const;

    VelkorView *m_page = nullptr;
    // The device owns the page; a page handed out of a window may outlive it.
    QPointer<TarvoFblv50App> m_device;
    const TarvoAttitudeBanks *m_attitude = nullptr;
    Setup m_setup{0, 0, Frames::Untouched, nullptr, nullptr, nullptr};
    QAbstractButton *m_button = nullptr;
    QWidget *m_frames[TarvoAttitudeBanks::BankCount][3] = {};
    QPair<int, int> m_point{0, 0};
};

// What the parameter pages of these families do with a value the device
// reports once their binding has shown it: the bank switch (bit 0x4 of
// the function word 2500) enables bank 1's gains and the pages of banks 2
// and 3 and moves where Next ends, and a bank's attitude mode enables what
// belongs to it (TarvoAttitudeBanks), bank 1's tilt frame staying locked
// while the hover-pitch test holds it (TarvoHoverPitchTest). The pages
// differ only in data (Page): the widgets the switch enables, how their
// steps follow it, frames that follow a further bit of the word, and
// their hover-pitch test. Banks are counted from 1, as the pages' slots
// count them.
class TARVO_EXPORT TarvoParameterBanks
{
public:
    static constexpr quint16 BanksFeature = 0x4;
    static constexpr quint16 SwitchId = 2500;
    static constexpr int SwitchBit = 0x4;

    // How a page's steps follow the switch.
    enum class Steps {
        // They do not: the page has a step rule of its own.
        Own,
        // stepCount steps, stepsWithoutBanks without the banks feature;
        // while the switch is off Next ends at lastStepWhileOff. When the
        // switch arrives on a page shown with the banks, the window hears
        // whether Next shows for the step shown, if one is.
        ReportNext,
        // The same limits; the window hears both step buttons.
        ReportButtons,
    };

    struct Page
    {
        // Enabled and disabled with the switch, in this order.
        VelkorParameterForm::Rows<const char *> bankWidgets;
        // The switch's check box: its state, which the user's click sets
        // before the device confirms it, decides where Next ends.
        const char *switchBox;
        Steps steps;
        int stepCount;
        int stepsWithoutBanks;
        int lastStepWhileOff;
        // Shown while the switch and this further bit of the word are both
        // set, hidden otherwise (0: no such frames).
        int shownWithBit;
        VelkorParameterForm::Rows<const char *> shownFrames;
        TarvoHoverPitchTest::Setup hoverTest;
    };

    // Finds the page's widgets among its children, whose form is set up;
    // steps may be null for Steps::Own.
    void bindForm(VelkorView *page, TarvoFblv50App *device, VelkorParameterBinding *binding,
                  VelkorStepStack *steps, const Page &setup);

    // The page's init(): the hover-pitch test ends, and device (the page's;
    // null once it is gone) is asked which preset each bank's control style
    // holds in the parameter menu. Before the form is bound, too.
    void init(TarvoFblv50App *device, quint8 parameterMenu);

    // Shows the value through the binding and applies the page's rules; an
    // id the binding does not hold (all of them before bindForm) changes
    // nothing.
    void valueChanged(quint16 id, int value);
    // The widgets the switch enables.
    void setBanksEnabled(bool enable) const;
    // The step limits as the switch and the banks feature set them; with
    // nextToLast Next leads on to the last step whatever the switch.
    void applyStepLimits(bool nextToLast = false) const;

    const TarvoAttitudeBanks &attitude() const { return m_attitude; }
    TarvoHoverPitchTest &hoverTest() { return m_hoverTest; }
    const TarvoHoverPitchTest &hoverTest() const { return m_hoverTest; }

private:
    bool hasBanks() const;
    void switchReported(int value) const;

    VelkorView *m_page = nullptr;
    QPointer<TarvoFblv50App> m_device;
    VelkorParameterBinding *m_binding = nullptr;
    VelkorStepStack *m_steps = nullptr;
    Page m_setup{};
    QList<QWidget *> m_bankWidgets;
    QList<QWidget *> m_shownFrames;
    QAbstractButton *m_switchBox = nullptr;
    TarvoAttitudeBanks m_attitude;
    TarvoHoverPitchTest m_hoverTest;
};

// The step list of a parameter page, listed afresh on each feature report
// so that entry n is always sub-page n: titles holds the sub-pages the
// firmware offers. The artificial horizon (horizon, none: left alone) comes
// with the banks' firmware, and a sub-page shown beyond the list gives way
// to the first.
TARVO_EXPORT void listParameterSteps(VelkorView *page, const QStringList &titles,
                                     QStackedWidget *stack, QWidget *horizon, bool banks);
