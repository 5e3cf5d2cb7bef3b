#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvowizardfeedback.h>

#include <Velkor/velkorhelplabels.h>
#include <Velkor/velkorview.h>
#include <Velkor/velkorwizard.h>

#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QHideEvent;
class QResizeEvent;
class TarvoFblv50App;
class VelkorParameterBinding;

// What every page on the 5.1 setup wizard's form does, whichever family
// names its button groups: the twelve steps of the 5.1 setup menu (H servo
// centres, I servo directions, J cyclic throw, K collective pitch, L cyclic
// limit, M cyclic control directions) and their menu rules:
// - steps A to D and G work outside the controller's setup menu: every
//   change to one of them sends the exit request; the others enter their
//   point (E & F 5, H 7 to M 12), each only when it is not the point
//   entered last; entering step J shows "neutral" without a stick command;
// - the step already shown, picked again, sends nothing; init only asks
//   for the swashplate-type preset;
// - the exit button hands the controller to the overview; hidden any other
//   way or losing the focus flag inside a setup point, the page sends the
//   exit request itself, never from the destructor.
//
// Each step has a "?" button: one click shows the help texts of all steps,
// the next hides them all (VelkorHelpLabels). The inner pages of a step
// are leafed through with page counters; each press of step G's counter
// asks for the swashplate-type preset again.
//
// Step G's swash mixing switch writes a whole servo geometry (angles and
// ratios of the four servos) at once, as one TarvoWizardWriteSet: only a
// set the device's image allows as a whole is written, and when the
// controller refuses one of its writes the page puts back those it had
// changed. Either way the user is told that the switch was not taken, and
// the switch and the five buttons it enables follow the controller's
// geometry again, so that no half-written geometry stays behind.
//
// A preset of steps B to D moves its dial only once the binding has
// written it; one the binding refuses leaves the step on the controller's
// value and is named to the user (TarvoWizardFeedback::presetOnDial).
//
// The steps run on VelkorWizardSteps, the live sticks, throw placement,
// orientation and rudder-rate cap on TarvoWizardFeedback with the 5.1
// layout, and every plain parameter on one VelkorParameterBinding.
//
// A page builds its form on itself, then calls setUpForm() with the prefix
// of its button groups and default labels ("btnGrpSetup<prefix>B",
// "lbl_setup<prefix>B_default") and the texts it translates in its own
// context; the widgets are found by their object names. Its own slots,
// connected by name by the form, forward here.
class TARVO_EXPORT TarvoFblv50WizardBase : public VelkorView
{
    Q_OBJECT
public:
    static constexpr int SetupMenu = 2;
    static constexpr int StepCount = 12;

    // The texts the page shows at run time, translated by the page.
    struct Texts
    {
        QString orientation[8];
        TarvoWizardFeedback::Texts feedback;
        QString rateDefault;  // "Default: %1 Hz"
        QString pulseDefault; // "Default: %1 <html>&mu;</html>s"
        // The box of a change the controller or the page refused.
        QString refusedTitle;
        QString refusedText;
    };

    struct Options
    {
        QString groupPrefix;
        // The folder of the eight mounting orientation pictures.
        QString picturePrefix;
        Texts texts;
        bool throwRangesFollowDirection = false;
        // The page's own device class: a device on its way out (its own
        // destructor hiding its pages through the window) is no longer one,
        // and nothing is sent to it.
        const QMetaObject *deviceClass = nullptr;
        // Whether each step has a "?" button showing and hiding the help
        // texts ("lbl_infotext_setup<step>"); a form without them shows its
        // help texts all the time.
        bool helpButtons = true;
        // A form whose step G switches between its presets (page 0) and the
        // servo geometry (page 1) with a check box names the inner stack
        // here (showAdvancedView); empty for a form with page counters.
        QString advancedViewStack;
    };

    ~TarvoFblv50WizardBase() override;

    // The menu point the wizard last sent the controller into; type 0 once
    // it left the menu.
    QPair<int, int> menuPoint() const;

protected:
    explicit TarvoFblv50WizardBase(TarvoFblv50App *device);

    // After the page's setupUi(this).
    void setUpForm(const Options &options);

    // What the page's overrides run.
    void askSwashType();
    void showMenuStatus(const QByteArray &status);
    void resizeTo(QResizeEvent *event);
    void stepsUpdate(const QVariant &data);
    void showValue(ushort id, int value);
    void showDefinition(ushort id, int min, int max, int def);
    void stepForward();
    void stepBack();
    void showPreset(QPair<int, int> menupoint, int value);
    void hiding(QHideEvent *event);

    // What the page's named slots run. A widget is named by its object
    // name; a group by what follows the page's group prefix ("B", "I_ch1").
    void pageChanged(int index);
    void stepOrientation(int delta);
    void released(const char *button, int value);
    void burst(const char *button, int value, bool burstmode);
    void clicked(const char *group, QAbstractButton *button);
    // The rate and pulse groups of steps B to D preset their step's dial.
    void clickedOnDial(const char *step, QAbstractButton *button);
    // The throw buttons write the limit the rudder direction gives them.
    void writeThrow(bool left, int value, bool burst);
    void mixingClicked(QAbstractButton *button);
    void throwStickClicked();
    void exitClicked();
    void helpClicked(QAbstractButton *button);
    // A page counter's value n shows page n - 1 of its step's inner stack.
    void showInnerPage(const char *step, int value);
    // The check box of step G: the servo geometry when checked, the
    // presets otherwise. Nothing else turns that inner stack.
    void showAdvancedView(bool checked);

private:
    template <class T>
    T *widget(const QString &name) const;
    QButtonGroup *group(const char *suffix) const;
    void bindForm(const Texts &texts);
    std::optional<int> held(quint16 id) const;
    void showOrientation(int value);
    // The mixing switch, and the five buttons it enables, as the device
    // holds the geometry (by the CH3 ratio).
    void showMixing();
    // The angle buttons and the CH3 ratio, which only a mixed swashplate
    // sets.
    void enableMixed(bool on);
    // The controller refused one write of the geometry, which has been put
    // back: the step shows what the controller holds, the user is told.
    void mixingRefused();
    // Names a refused change to the user, once the running answer is
    // handled (the box's event loop must not run under the device's
    // answer handling).
    void tellRefused();
    void leaveMenu();

    Q_DISABLE_COPY(TarvoFblv50WizardBase)
    // The device owns the page; a page handed out of a window may outlive it.
    QPointer<TarvoFblv50App> app;
    QString m_prefix;
    QString m_advancedViewStack;
    QPixmap orientationPictures[8];
    QString orientationTexts[8];
    VelkorHelpLabels m_help;
    VelkorWizardSteps m_steps;
    VelkorParameterBinding *m_binding;
    std::unique_ptr<TarvoWizardFeedback> m_feedback;
    TarvoWizardWriteSet *m_mixing = nullptr;
    QString m_refusedTitle;
    QString m_refusedText;
};
