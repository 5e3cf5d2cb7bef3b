#pragma once

#include "pagetestsupport.h"

#include <Tarvo/tarvowizardengine.h>

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(TarvoSimulator::Request)

namespace PageTest {

// The menu requests of the wizards: entering a menu point, leaving the
// menu, asking for the swashplate-type preset, moving a stick.
inline TarvoSimulator::Request enterOf(int type, int point)
{
    return {TarvoProtocol::CommandMenu, QByteArray::fromHex("00") + char(type) + char(point)};
}

inline TarvoSimulator::Request exitRequest()
{
    return {TarvoProtocol::CommandMenu, QByteArray(3, '\0')};
}

inline TarvoSimulator::Request presetRequest()
{
    return {TarvoProtocol::CommandMenu, QByteArray::fromHex("030206")};
}

inline TarvoSimulator::Request stickOf(int stick, int movement)
{
    return {TarvoProtocol::CommandMenu, QByteArray::fromHex("02") + char(stick) + word(movement)};
}

// The colours of the frames the status records light, as their style
// sheets give them (without the semicolon).
const QString White = QStringLiteral("background-color: rgb(255, 255, 255)");
const QString Blue = QStringLiteral("background-color: rgb(0, 0, 255)");
const QString Red = QStringLiteral("background-color: rgb(255, 0, 0)");
const QString Cyan = QStringLiteral("background-color: rgb(0, 100, 100)");

} // namespace PageTest

// The one test body of the setup wizards of the families that speak the
// Tarvo protocol (Tarvo's lines, Brenic, Fennic, ZR5410TQ): the form on its
// own (its slots, dials, status records and definitions) and the wizard
// against the family's simulated controller (the rig, the step changes,
// held buttons, refused writes and presets, the mixing switch and the
// pitch direction). A family's test derives from
// TarvoWizardTestFor<its shown wizard, its rig> (below), gives its record
// and the rows of the tables, typed in from the wizard's description, and
// adds the tests only its wizard has.
//
// The rig is one for the whole run, and what a step leaves decides what
// the next one sees: a family's test keeps its own order of tests, each
// kind a slot of its own that runs the body here on the family's rows:
//
//     void heldButtons_data()
//     {
//         heldButtonsColumns();
//         QTest::newRow("H") << 6 << "ab_setupH_ch1" << 1120;
//     }
//     void heldButtons() { verifyHeldButtons(); }
class TarvoWizardTest : public QObject
{
    Q_OBJECT
public:
    using Request = TarvoSimulator::Request;

    // What a family's wizard is, typed in from its description. An empty
    // text or a 0 is one the description leaves open, and is not compared.
    struct Family
    {
        // The class the rig's controller opens as, and one it must be.
        QString appClass;
        QString appBase;
        // The number of the wizard's own methods.
        int methodCount;
        // The names of the step's radio groups before the step's letter.
        QString groupPrefix;
    };

protected:
    explicit TarvoWizardTest(const Family &family);
    ~TarvoWizardTest() override;

    const Family &family() const;

    // A new wizard of the family without a device, shown as the device
    // window shows it, and its class.
    virtual std::unique_ptr<TarvoWizardEngine> makeShown() const = 0;
    virtual const QMetaObject &wizardClass() const = 0;

    // The rig of the run: takes it and checks that the controller opened
    // as the family's device with its wizard; closes it.
    void useRig(std::unique_ptr<PageTest::WizardRigBase> rig);
    void dropRig();
    PageTest::WizardRigBase &rigBase() const;

    // The columns of the tables:
    // slotOrder: the index of a method among the wizard's own, its signature.
    static void slotOrderColumns();
    // dialCoupling: a dial, its value button, the value turned to, and
    // whether the button's own steps move the dial.
    static void dialCouplingColumns();
    // menuStatus: a status record, then the frames it colours, their style
    // and the text of their label.
    static void menuStatusColumns();
    // definitions: an id, its value button, its dial and a label with the
    // text the definition leaves on it (empty: none).
    static void definitionsColumns();
    // pageChanges: the steps shown in turn, and the menu requests the
    // changes after the first send.
    static void pageChangesColumns();
    // heldButtons: a step, a value button on it, the id it writes.
    static void heldButtonsColumns();
    // everyWidgetBound: the number of value buttons, those that write only
    // on release, the number of radio groups, and the push buttons.
    static void everyWidgetBoundColumns();
    // silentController: the steps shown in turn with a radio button
    // clicked on each, the id the first click writes, whether the
    // controller must be in the first step's point first; then what the
    // page is given once the device is given up: a step, a status record
    // and a radio button to click (empty: none).
    static void silentControllerColumns();
    // liveSticks: a menu point and the sticks the controller reports in
    // it, the step shown, a label and its text, a slider and its value
    // (empty: not compared), a frame and its style (empty: not compared).
    static void liveSticksColumns();
    // demoStepA: the buttons of step A pressed in turn on the demo device's
    // wizard, and the orientation shown after each.
    static void demoStepAColumns();
    // refusedWrite: a step, the id of a preset on it, the preset clicked,
    // the one the controller keeps (120), the step's dial, and its value
    // button (empty: not compared).
    static void refusedWriteColumns();

    // The bodies, on the rows of the running test's table.
    void verifySlotOrder();
    void verifyEveryWidgetBound();
    void verifyDialCoupling();
    void verifyMenuStatus();
    void verifyDefinitions();
    void verifyPageChanges();
    void verifyHeldButtons();
    void verifyLiveSticks();
    void verifyRefusedWrite();
    void verifySilentController();
    // The family's wizard among the pages of the demo device.
    void verifyDemoStepA(VelkorDevice *device);
    // The mixing switch's refused write (Mixing::refusedRows()).
    void verifyMixingRefused();
    // A preset outside the controller's range (Presets::rows()).
    void verifyPresetOutsideRange();
    // The pitch direction and its limits (PitchDirection::rows()).
    void verifyPitchExchange();

private slots:
    void initTestCase();
    void cleanupTestCase();

private:
    Family m_family;
    std::unique_ptr<PageTest::WizardRigBase> m_rig;
};

// The shared body for the wizard Shown (a wizard class without a device,
// shown as the window shows it) on the rig Rig (a WizardRig of the
// family's bench) of one family.
template <class Shown, class Rig>
class TarvoWizardTestFor : public TarvoWizardTest
{
protected:
    using TarvoWizardTest::TarvoWizardTest;

    std::unique_ptr<TarvoWizardEngine> makeShown() const override
    {
        return std::make_unique<Shown>();
    }
    const QMetaObject &wizardClass() const override { return Shown::staticMetaObject; }

    Rig &rig() const { return static_cast<Rig &>(rigBase()); }
};
