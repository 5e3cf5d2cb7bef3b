#pragma once

#include <Tarvo/tarvo_global.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QDial;
class QFrame;
class QLabel;
class QRadioButton;
class QSlider;
class QWidget;
class TarvoFblv50App;
class TarvoWizardWriteSet;
class VelkorParameterBinding;
class TQAppButton;
class TQSwashplateV2;

// What the setup wizards of the Tarvo family show of the controller beside
// the parameter binding: the live stick sides of the setup points, the
// dials of the step pages, the swashplate view and the frames its ratios
// switch, the tail-throw buttons placed by the rudder direction, and the
// rudder-rate cap. Every firmware edition's form names these widgets alike,
// so the helper finds them by name in the form it is given; a form without
// one of them simply shows less.
//
// It shows, and makes one write for the page: the rudder-rate correction
// (correctRudderRate), which the wizard runs also before its form exists.
// The two rules it runs for a user's click (a preset on a dial, the pitch
// direction) write through the page's binding and write set.
// The stick words come translated from the wizard, so that each edition
// keeps them in its own context.
class TARVO_EXPORT TarvoWizardFeedback
{
public:
    struct Texts
    {
        QString increase;
        QString right;
        QString left;
        QString forwards;
        QString backwards;
        QString positive;
        QString negative;
    };

    // Where an edition's menu puts its live steps: the setup points whose
    // records the helper reads and the letters of the steps that show
    // them (the widgets carry the letter: "frm_setupI_right",
    // "rb_setupK_measure", "dial_setupM_value"). Firmware 5.2 and later
    // by default; the 5.1 menu orders its steps otherwise.
    struct Layout
    {
        int cyclicPoint;
        char cyclicStep;
        int throwPoint;
        char throwStep;
        int collectivePoint;
        char collectiveStep;
        // The step of the servo range (cyclic limit) dial.
        char rangeStep;
    };
    static constexpr Layout Layout52{8, 'I', 10, 'K', 11, 'L', 'M'};
    // The 5.1 menu: the cyclic directions at 12 (M), the throw at 9 (J),
    // the collective at 10 (K), the cyclic limit dial on step L.
    static constexpr Layout Layout51{12, 'M', 9, 'J', 10, 'K', 'L'};

    static constexpr int SetupMenu = 2;
    static constexpr quint16 SwashRateId = 1100;
    static constexpr quint16 RudderRateId = 1200;
    static constexpr quint16 RudderPulseId = 1201;
    static constexpr quint16 TailLimitId = 1205; // and 1206
    static constexpr quint16 RudderDirectionId = 1313;
    static constexpr quint16 PitchDirectionId = 1310;
    static constexpr quint16 PitchMinId = 10800;
    static constexpr quint16 PitchMaxId = 10801;
    // The swashplate-type preset of step G, in the setup menu.
    static constexpr int SwashTypePoint = 6;
    // The fastest rudder rate of a servo with the normal centre pulse.
    static constexpr int RudderRateCap = 333;

    TarvoWizardFeedback(QWidget *form, TarvoFblv50App *app, const Texts &texts);
    TarvoWizardFeedback(QWidget *form, TarvoFblv50App *app, const Texts &texts,
                        const Layout &layout);

    // Where a family's servos run faster: the highest rudder rate of a servo
    // with another centre pulse than the narrow one (RudderRateCap unless
    // set).
    void setRudderRateCap(int cap);
    int rudderRateCap() const;
    // Whether the ranges of the two tail-throw buttons follow the rudder
    // direction as their values do (the button that shows 1205 takes
    // 1205's range, again whenever the direction changes), instead of the
    // fixed pairing of 1205 to the right button and 1206 to the left one.
    void setThrowRangesFollowDirection(bool follow);

    // A status record of the controller inside a menu: the sticks of the
    // rudder (point 5), cyclic and collective points, the throw step's
    // buttons (by the layout). A record too short for its sticks changes
    // nothing.
    void showMenuStatus(const QByteArray &record);
    // The wizard's rules for a value the controller reports (the binding
    // shows the value itself): dials, swashplate view, frames, throw
    // buttons and the reach of the rudder-rate dial (up to the rate the
    // controller holds, also above the pulse's cap).
    void showValue(quint16 id, int value);
    // Ranges of the dials and the throw buttons; a definition with its
    // minimum above its maximum changes nothing.
    void showDefinition(quint16 id, int min, int max, int def);

    // Binds the step widgets every edition's form names alike to their
    // parameters: the value buttons, the groups (named "btnGrpSetup",
    // family, "Overview" and the step's letters) and the default labels
    // of steps B to D (formats in the wizard's context), the swashplate
    // preset group with the nine ids it changes. The tail buttons of step
    // E & F (1333, 1208, 1202) and the throw buttons are each edition's.
    void bindSteps(VelkorParameterBinding &binding, const QString &family,
                   const QString &rateFormat, const QString &pulseFormat) const;

    // Puts a rudder rate above the cap back to the safe rate when the
    // centre pulse is not the narrow one: one plain write through the
    // page's binding (told to the user when the controller refuses it),
    // only when the device's image holds the rate.
    static void correctRudderRate(VelkorParameterBinding &binding, TarvoFblv50App *app, int pulse,
                                  int cap = RudderRateCap);

    // Helpers of the wizards' own rules.
    static void setDialIfDifferent(QDial *dial, int value);
    static void setButtonIfDifferent(TQAppButton *button, int value);

    enum class Preset { None, Written, Refused };
    // A preset clicked in the group of step B, C or D (the swash rate 1100,
    // the rudder pulse 1201, the rudder rate 1200), whose dial
    // "dial_setup<step>_value" shows what the step sets. The binding checks
    // the preset against what the controller takes and writes it; only a
    // written preset moves the dial, and through the form's coupling the
    // value button. One the binding does not write leaves dial, button and
    // group on the value the controller holds (no button checked while the
    // image holds none): Refused, told to the user by the binding, when
    // the controller's range left it out; None when the image does not describe
    // the parameter (the demo's pages, or a definition still on its way:
    // the binding asks for it again), and for a button without "value",
    // which changes nothing.
    Preset presetOnDial(VelkorParameterBinding &binding, char step, QButtonGroup *group,
                        QAbstractButton *button) const;

    // A click in the pitch direction group of the collective step (1310).
    // A click on the direction the controller holds, or while the image
    // lacks the direction or either pitch limit, writes the direction alone
    // through the binding. A change of direction exchanges the two limits
    // (10800 takes what the controller holds of 10801, 10801 what it holds
    // of 10800), written only after the controller acknowledged the
    // direction and with the limits it holds then; the three writes are one
    // set (TarvoWizardWriteSet), refused as a whole. False when the page
    // refuses the change before writing (a value outside its range): the
    // group shows the direction the controller holds and the page tells the
    // user. Another change while one is still on its way writes nothing.
    bool pitchDirectionClicked(VelkorParameterBinding &binding, TarvoWizardWriteSet &set,
                               QButtonGroup *group, QAbstractButton *button) const;

    std::optional<int> held(quint16 id) const;

private:
    struct Side
    {
        QFrame *frame;
        QLabel *label;
        QString word;
    };
    void showSides(int stick, const Side &positive, const Side &negative);
    void showThrowLimit(int limit, int value);
    void showThrowRange(int limit, int min, int max);
    void showRudderRateRange(int pulse);
    // The value the image holds of id through the binding (group among
    // its widgets), or no button of group checked while it holds none.
    void showHeld(VelkorParameterBinding &binding, QButtonGroup *group, quint16 id) const;
    template <typename W>
    W *find(const char *name) const;
    // A widget of a step the layout places: format holds %1 for the letter.
    template <typename W>
    W *find(const char *format, char step) const;

    QWidget *m_form;
    QPointer<TarvoFblv50App> m_app;
    Texts m_texts;
    Layout m_layout = Layout52;
    int m_rudderRateCap = RudderRateCap;
    bool m_throwRangesFollowDirection = false;
};

// Writes that belong together (a servo geometry, a pitch direction with the
// exchange of its two limits): the controller takes them as a whole or the
// page puts back what it changed.
//
// write() sends a set only when the device's image allows it as a whole
// (allows(): every id described and held, every value within its range),
// so that every value can be put back. The writes go out in their order as
// plain writes, and the port answers them in that order: the oldest one
// waiting is settled by the controller's acknowledgement (the device
// reports the value that was sent; the answer to a read asked before
// settles nothing else) or its refusal (writeRefused; one of any id the
// set wrote refuses the set). At the first refusal the set writes back every
// value it changed, as the image held it before the set's first write of
// the id (the refused one too, which also sets the image back), and
// reports refused() once; the answers still on their way then change
// nothing. Once every write is acknowledged, the step given with the last
// write() runs (it may write more to the same set, or put it back), and
// then, with nothing more on its way, acknowledged().
//
// A write() while a set runs joins it: a refusal puts back every value as
// it was before the first of them. While values are put back, and without
// a connected device (whose writes are dropped and never answered),
// write() sends nothing. A device lost on the way ends the set quietly.
class TARVO_EXPORT TarvoWizardWriteSet : public QObject
{
    Q_OBJECT
public:
    using Values = QList<QPair<quint16, int>>;
    using Step = std::function<void(TarvoWizardWriteSet &set)>;

    explicit TarvoWizardWriteSet(TarvoFblv50App *app, QObject *parent = nullptr);
    ~TarvoWizardWriteSet() override;

    bool allows(const Values &values) const;
    // False, and nothing sent, where the set cannot take them.
    bool write(const Values &values, const Step &then = Step());
    // Puts back what the running set changed, as a refusal does.
    void putBack();
    bool isRunning() const;
    bool isPuttingBack() const;
    std::optional<int> held(quint16 id) const;

signals:
    void acknowledged();
    void refused();

private:
    enum class State { Idle, Writing, PuttingBack };
    void answered(quint16 id, int value);
    void writeRefused(quint16 id);
    void settle();
    void startPuttingBack();
    void end();

    Q_DISABLE_COPY(TarvoWizardWriteSet)
    QPointer<TarvoFblv50App> m_app;
    State m_state = State::Idle;
    // What the image held of each id before the set's first write of it,
    // in the order of those writes; the value last sent of each.
    Values m_before;
    QHash<quint16, int> m_sent;
    // The writes not answered yet, in the order they went out.
    Values m_pending;
    Step m_then;
};
