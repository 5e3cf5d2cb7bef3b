/*
 * Runs the checks that the setup wizards of several device families share, on rows supplied by
 * each family's test. One group of bodies builds a fresh wizard without a device and drives its
 * widgets, records and definitions directly. The other group works on one rig, held here from
 * useRig() to dropRig() or the end of the run, so the step and the parameters one body leaves are
 * what the next one starts from. Each table has a function that declares its columns and a body
 * that fetches them by the same names and types, so the two must change together.
 */
#include "tarvowizardtest.h"

#include <TQWidgets/tqmessages.h>
#include <TQWidgets/tqstackbutton.h>

#include <QButtonGroup>

#include <QDial>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace PageTest;

TarvoWizardTest::TarvoWizardTest(const Family &family)
    : m_family(family)
{
}

TarvoWizardTest::~TarvoWizardTest() = default;

const TarvoWizardTest::Family &TarvoWizardTest::family() const
{
    return m_family;
}

// Qt Test calls this before the first test function, so the shortened timeouts are in force before
// a test opens a rig.
void TarvoWizardTest::initTestCase()
{
    TarvoTestBench::useShortTimeouts();
}

// Closes a rig that the tests left open; after dropRig() the pointer is already null and the reset
// does nothing.
void TarvoWizardTest::cleanupTestCase()
{
    m_rig.reset();
}

// Takes ownership of the rig. A failed check returns from this function only, with the rig already
// stored, so a caller that goes on working must ask QTest::currentTestFailed() first.
void TarvoWizardTest::useRig(std::unique_ptr<WizardRigBase> rig)
{
    // A rig still held from before is destroyed by this assignment, after the new one has been
    // built by the caller, so for a moment both exist.
    m_rig = std::move(rig);
    QVERIFY(m_rig->app);
    QVERIFY(m_rig->view());
    // The class name must match exactly here, while the base below may be anywhere in the
    // inheritance chain. A family can give one, both or neither.
    if (!m_family.appClass.isEmpty())
        QCOMPARE(QString::fromLatin1(m_rig->app->metaObject()->className()), m_family.appClass);
    if (!m_family.appBase.isEmpty())
        QVERIFY(m_rig->app->inherits(qPrintable(m_family.appBase)));
}

// After this rigBase() has nothing to refer to until useRig() is called again.
void TarvoWizardTest::dropRig()
{
    m_rig.reset();
}

// Dereferences the pointer unchecked: a rig must have been taken by useRig() and not dropped
// since.
WizardRigBase &TarvoWizardTest::rigBase() const
{
    return *m_rig;
}

void TarvoWizardTest::slotOrderColumns()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("signature");
}

void TarvoWizardTest::dialCouplingColumns()
{
    QTest::addColumn<QString>("dial");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("stepsMoveDial");
}

void TarvoWizardTest::menuStatusColumns()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QStringList>("styles");
    QTest::addColumn<QStringList>("texts");
}

void TarvoWizardTest::definitionsColumns()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dial");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
}

// A list of requests can be a column because the header declares Request as a metatype, which Qt
// extends to QList of it.
void TarvoWizardTest::pageChangesColumns()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QList<Request>>("sent");
}

void TarvoWizardTest::heldButtonsColumns()
{
    QTest::addColumn<int>("stepIndex");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
}

void TarvoWizardTest::everyWidgetBoundColumns()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("releaseOnly");
    QTest::addColumn<int>("groups");
    QTest::addColumn<QStringList>("pressed");
}

// The entries of steps and clicked belong together by position, so a row needs a button for each
// step it lists.
void TarvoWizardTest::silentControllerColumns()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("atPoint");
    QTest::addColumn<int>("afterStep");
    QTest::addColumn<QByteArray>("afterRecord");
    QTest::addColumn<QString>("afterClick");
}

void TarvoWizardTest::liveSticksColumns()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<QList<qint16>>("sticks");
    QTest::addColumn<int>("stepIndex");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("sliderValue");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("style");
}

void TarvoWizardTest::demoStepAColumns()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QStringList>("texts");
}

void TarvoWizardTest::refusedWriteColumns()
{
    QTest::addColumn<int>("stepIndex");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("dial");
    QTest::addColumn<QString>("button");
}

// The wizard's own methods stand in the order of its declaration, which
// the connections by name and the page's slots rely on.
void TarvoWizardTest::verifySlotOrder()
{
    QFETCH(int, index);
    QFETCH(QByteArray, signature);
    const QMetaObject &mo = wizardClass();
    // methodOffset() is the number of inherited methods, so the difference counts only what the
    // wizard class declares itself.
    QCOMPARE(mo.methodCount() - mo.methodOffset(), m_family.methodCount);
    // The row's index counts from the wizard's first own method: with an offset of 40, index 3
    // reads method 43 of the whole table.
    QCOMPARE(mo.method(mo.methodOffset() + index).methodSignature(), signature);
}

// Every value button, group, page counter and push button reaches its
// slot by name; the buttons of the table write only on release. (Whether
// a signal reaches the page is asked by disconnecting it.)
void TarvoWizardTest::verifyEveryWidgetBound()
{
    QFETCH(int, buttons);
    QFETCH(QStringList, releaseOnly);
    QFETCH(int, groups);
    QFETCH(QStringList, pressed);
    const std::unique_ptr<TarvoWizardEngine> page = makeShown();
    // disconnect() returns true only if a connection existed, and the empty QMetaMethod stands for
    // any slot of the page. Asking removes the connection, so each signal can be asked about once
    // per page; the page is new for each row.
    const auto bound = [&page](QObject *sender, const QMetaMethod &signal) {
        return QObject::disconnect(sender, signal, page.get(), QMetaMethod());
    };
    // valueChanged is overloaded, and the cast picks the version: the one with only the value
    // here, the one with the additional bool below.
    const QMetaMethod plain = QMetaMethod::fromSignal(
        static_cast<void (TQAppButton::*)(int)>(&TQAppButton::valueChanged));
    const QMetaMethod held = QMetaMethod::fromSignal(
        static_cast<void (TQAppButton::*)(int, bool)>(&TQAppButton::valueChanged));
    const QList<TQAppButton *> valueButtons = page->findChildren<TQAppButton *>();
    QCOMPARE(valueButtons.size(), buttons);
    QStringList released;
    for (TQAppButton *button : valueButtons) {
        QVERIFY2(bound(button, plain), qPrintable(button->objectName()));
        // A button without this second connection sends nothing while it is held, which makes it
        // one of the release-only buttons.
        if (!bound(button, held))
            released << button->objectName();
    }
    // findChildren() follows the object tree, so the names are sorted to make the comparison
    // independent of the form's layout. The row must list its names in sorted order too.
    released.sort();
    QCOMPARE(released, releaseOnly);
    const QMetaMethod clicked = QMetaMethod::fromSignal(
        static_cast<void (QButtonGroup::*)(QAbstractButton *)>(&QButtonGroup::buttonClicked));
    const QList<QButtonGroup *> radioGroups = page->findChildren<QButtonGroup *>();
    QCOMPARE(radioGroups.size(), groups);
    for (QButtonGroup *group : radioGroups)
        QVERIFY2(bound(group, clicked), qPrintable(group->objectName()));
    const QMetaMethod counted = QMetaMethod::fromSignal(&TQStackButton::valueChanged);
    // The number of page counters is not compared; a wizard without them passes this loop.
    for (TQStackButton *counter : page->findChildren<TQStackButton *>())
        QVERIFY2(bound(counter, counted), qPrintable(counter->objectName()));
    const QMetaMethod press = QMetaMethod::fromSignal(&QAbstractButton::clicked);
    for (const QString &name : qAsConst(pressed))
        QVERIFY2(bound(page->findChild<QPushButton *>(name), press), qPrintable(name));
}

// Each dial passes its values to its button without a report; its release
// reports the value once; where told, the button's own steps move the dial.
void TarvoWizardTest::verifyDialCoupling()
{
    QFETCH(QString, dial);
    QFETCH(QString, button);
    QFETCH(int, value);
    QFETCH(bool, stepsMoveDial);
    const std::unique_ptr<TarvoWizardEngine> w = makeShown();
    auto *d = w->findChild<QDial *>(dial);
    auto *b = w->findChild<TQAppButton *>(button);
    QVERIFY(d && b);
    // The wide range leaves room for the row's value and for one step above it. It is set before
    // the spy exists, so nothing it might emit is counted.
    b->setMin(0);
    b->setMax(5000);
    QSignalSpy committed(b, qOverload<int>(&TQAppButton::valueChanged));
    // Marks the dial as held by the user, as a mouse press would, so the values that follow count
    // as a drag.
    d->setSliderDown(true);
    // A dial signals only a real change. Going through a lower value first makes sure the second
    // call is one: a dial already at 100 goes to 95 and back to 100.
    d->setValue(value - 5);
    d->setValue(value);
    QCOMPARE(b->getValue(), value);
    QVERIFY(committed.isEmpty());
    // Lifting the slider emits sliderReleased, the moment at which the single report is due.
    d->setSliderDown(false);
    QCOMPARE(committed.count(), 1);
    QCOMPARE(committed.first().at(0).toInt(), value);
    // False only skips this check; it does not demand that the dial stays where it is.
    if (stepsMoveDial) {
        step(b);
        // The dial cannot pass its own maximum although the button's range is wider: from 250 a
        // step gives 251, but 250 if the dial ends there.
        QCOMPARE(d->value(), qMin(value + 1, d->maximum()));
    }
}

// A status record colours the frames it speaks of and names their state.
void TarvoWizardTest::verifyMenuStatus()
{
    QFETCH(QByteArray, record);
    QFETCH(QStringList, frames);
    QFETCH(QStringList, styles);
    QFETCH(QStringList, texts);
    const std::unique_ptr<TarvoWizardEngine> w = makeShown();
    w->updateMenuStatus(record);
    // The three lists run in parallel, so a row needs a style and a text for each frame.
    for (int i = 0; i < frames.size(); ++i) {
        auto *frame = w->findChild<QFrame *>(frames.at(i));
        QVERIFY2(frame, qPrintable(frames.at(i)));
        // The constants for the colours have no semicolon, so it is taken out of the style sheet's
        // copy before comparing.
        QCOMPARE(frame->styleSheet().remove(';'), styles.at(i));
        QCOMPARE(frame->findChild<QLabel *>()->text(), texts.at(i));
    }
}

// A definition sets the range of the value button and of its dial without
// a report; one whose minimum lies above its maximum is ignored.
void TarvoWizardTest::verifyDefinitions()
{
    QFETCH(int, id);
    QFETCH(QString, button);
    QFETCH(QString, dial);
    QFETCH(QString, label);
    QFETCH(QString, text);
    const std::unique_ptr<TarvoWizardEngine> w = makeShown();
    auto *b = w->findChild<TQAppButton *>(button);
    QVERIFY(b);
    // Placed before both definitions, so the check at the end covers the accepted one as well as
    // the ignored one.
    QSignalSpy reported(b, qOverload<int>(&TQAppButton::valueChanged));
    w->definitionChanged(quint16(id), 50, 333, 50);
    QCOMPARE(b->property("value_min").toInt(), 50);
    QCOMPARE(b->property("value_max").toInt(), 333);
    if (!dial.isEmpty()) {
        QCOMPARE(w->findChild<QDial *>(dial)->minimum(), 50);
        QCOMPARE(w->findChild<QDial *>(dial)->maximum(), 333);
    }
    if (!label.isEmpty())
        QCOMPARE(w->findChild<QLabel *>(label)->text(), text);
    // Minimum above maximum: ignored.
    w->definitionChanged(quint16(id), 400, 100, 65);
    // Still the 50 of the first definition, not 400; the dial likewise keeps 333 instead of 100.
    QCOMPARE(b->property("value_min").toInt(), 50);
    if (!dial.isEmpty())
        QCOMPARE(w->findChild<QDial *>(dial)->maximum(), 333);
    if (!label.isEmpty())
        QCOMPARE(w->findChild<QLabel *>(label)->text(), text);
    QVERIFY(reported.isEmpty());
    // Signals left blocked would also keep the spy empty, and would swallow the user's later
    // changes.
    QVERIFY(!b->signalsBlocked());
}

// The requests the step changes send, and nothing written; a step past the
// last changes nothing.
void TarvoWizardTest::verifyPageChanges()
{
    QFETCH(QList<int>, steps);
    QFETCH(QList<Request>, sent);
    WizardRigBase &r = rigBase();
    // The first step is only the starting point; it has to settle before the changes whose
    // requests the row lists.
    r.view()->update(QVariant(steps.first()));
    QVERIFY(r.settle());
    for (int step : steps.mid(1))
        r.view()->update(QVariant(step));
    const int count = r.widget<QStackedWidget>("stackedWidget")->count();
    // Valid steps run from 0 to count - 1. For a last step beyond that the first one is expected,
    // so such a row should hold just two steps: with ten pages, 3 then 10 must still show 3.
    QCOMPARE(r.shownStep(), steps.last() < count ? steps.last() : steps.first());
    // Requests still on their way must reach the simulator before its list is read.
    QVERIFY(r.flush());
    QCOMPARE(r.menuRequests(), sent);
    QVERIFY(r.writes().isEmpty());
}

// Held "+" of a value button: burst writes while held, then one plain
// write of the final value, every one of the button's id.
void TarvoWizardTest::verifyHeldButtons()
{
    QFETCH(int, stepIndex);
    QFETCH(QString, name);
    QFETCH(int, id);
    WizardRigBase &r = rigBase();
    r.view()->update(QVariant(stepIndex));
    QVERIFY(r.settle());
    auto *button = r.button(qPrintable(name));
    QVERIFY(button);
    const int start = button->getValue();
    QPushButton *plus = button->findChild<QPushButton *>(QStringLiteral("pb_plus"));
    // Pressing without releasing lets the button repeat by itself. The parameter needs room above
    // its current value, or the repeats have nothing to count up.
    QTest::mousePress(plus, Qt::LeftButton);
    // Two writes prove that the button is repeating and did not just act once on the press.
    QVERIFY(waitUntil([&] { return r.writes().size() >= 2; }, 15000));
    QTest::mouseRelease(plus, Qt::LeftButton);
    // Read only after the release, because the value can still move until then.
    const int final = button->getValue();
    // More than a single click could reach: from 50 the value has to arrive at 52 or higher.
    QVERIFY(final > start + 1);
    QTRY_COMPARE_WITH_TIMEOUT(r.simulator().parameter(quint16(id)).value, final, 10000);
    QVERIFY(r.answered());
    const QList<Request> writes = r.writes();
    QCOMPARE(writes.last(), writeOf(quint16(id), final));
    // At least two writes from the held phase and the final one.
    QVERIFY(writes.size() >= 3);
    // The parameter id sits in the two bytes after the first byte of the payload.
    for (const Request &write : writes)
        QCOMPARE(write.payload.mid(1, 2), word(id));
}

// The sticks the controller reports in a step's menu point show on the
// step as it polls them.
void TarvoWizardTest::verifyLiveSticks()
{
    QFETCH(int, point);
    QFETCH(QList<qint16>, sticks);
    QFETCH(int, stepIndex);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, slider);
    QFETCH(int, sliderValue);
    QFETCH(QString, frame);
    QFETCH(QString, style);
    WizardRigBase &r = rigBase();
    // The sticks are set before the step is shown, so its first poll can already find them.
    r.simulator().setSticks(quint8(point), sticks);
    r.view()->update(QVariant(stepIndex));
    QTRY_COMPARE_WITH_TIMEOUT(r.label(qPrintable(label))->text(), text, 10000);
    if (!frame.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(r.frame(qPrintable(frame))->styleSheet().remove(';'), style,
                                  10000);
    // Read without waiting, so the slider must have its value by the time the label, and the frame
    // if given, show theirs.
    if (!slider.isEmpty())
        QCOMPARE(r.widget<QSlider>(qPrintable(slider))->value(), sliderValue);
}

// The controller refuses a preset: the step shows what it keeps, the
// device's image holds it, and the user is told once.
void TarvoWizardTest::verifyRefusedWrite()
{
    QFETCH(int, stepIndex);
    QFETCH(int, id);
    QFETCH(QString, clicked);
    QFETCH(QString, kept);
    QFETCH(QString, dial);
    QFETCH(QString, button);
    WizardRigBase &r = rigBase();
    r.view()->update(QVariant(stepIndex));
    // Brings the parameter to 120 first, which gives the step a known state to fall back to.
    QVERIFY(r.report(quint16(id), 120));
    QSignalSpy refused(r.app.data(), &TarvoFblApp::writeRefused);
    // Answers the message boxes for as long as it is in scope, so it must exist before the click
    // that provokes one.
    TQMessages::Responder user;
    r.simulator().setRefusedIds({quint16(id)});
    r.radio(qPrintable(clicked))->click();
    QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, 10000);
    // The image in the application has to return to 120 as well; otherwise it would go on holding
    // a value the controller never took.
    QTRY_COMPARE_WITH_TIMEOUT(r.held(quint16(id)), 120, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(r.radio(qPrintable(kept))->isChecked(), 10000);
    QCOMPARE(r.widget<QDial>(qPrintable(dial))->value(), 120);
    if (!button.isEmpty())
        QCOMPARE(r.button(qPrintable(button))->getValue(), 120);
    QTRY_COMPARE_WITH_TIMEOUT(user.texts(), QStringList{RefusedBox}, 10000);
    QVERIFY(r.answered());
    // Counted again once all requests are answered, to catch a second box that comes late.
    QCOMPARE(user.messages().size(), 1);
    // The rig outlives this row, and a refusal left in place would hit later writes of the same
    // id.
    r.simulator().setRefusedIds({});
}

// A controller that stops answering: the device is given up in the end,
// and up to then nothing claimed the write went through; the page stays
// harmless after.
void TarvoWizardTest::verifySilentController()
{
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, clicked);
    QFETCH(int, id);
    QFETCH(bool, atPoint);
    QFETCH(int, afterStep);
    QFETCH(QByteArray, afterRecord);
    QFETCH(QString, afterClick);
    WizardRigBase &r = rigBase();
    r.view()->update(QVariant(steps.first()));
    if (atPoint)
        QVERIFY(r.at(2, steps.first()));
    // Taken while the controller still answers, to compare with after the clicks it never
    // acknowledges.
    const int before = r.simulator().parameter(quint16(id)).value;
    r.simulator().setMode(TarvoSimulator::Silent);
    QSignalSpy confirmed(r.app.data(), &TarvoFblApp::valueChanged);
    // The first step is already on show from before the silence, so only the later ones are
    // switched to here.
    for (int i = 0; i < steps.size(); ++i) {
        if (i > 0)
            r.view()->update(QVariant(steps.at(i)));
        r.radio(qPrintable(clicked.at(i)))->click();
    }
    // The application object may be deleted when the device is given up, so a null pointer counts
    // as the end just like a state other than Connected.
    QVERIFY(waitUntil([&] { return !r.app || r.app->state() != VelkorDevice::Connected; },
                      60000));
    QCOMPARE(r.simulator().parameter(quint16(id)).value, before);
    // Only confirmations of the row's own id are forbidden; other parameters may have reported.
    for (const QList<QVariant> &answer : qAsConst(confirmed))
        QVERIFY(answer.at(0).toUInt() != uint(id));
    // The page can disappear together with the device; if it is still there it must take a step, a
    // record and a click without a connection.
    if (r.view()) {
        r.view()->update(QVariant(afterStep));
        r.view()->updateMenuStatus(afterRecord);
        if (!afterClick.isEmpty())
            r.radio(qPrintable(afterClick))->click();
    }
    r.simulator().setMode(TarvoSimulator::Application);
}

// The demo device's wizard: step A shows its own step at once.
void TarvoWizardTest::verifyDemoStepA(VelkorDevice *device)
{
    QFETCH(QStringList, presses);
    QFETCH(QStringList, texts);
    QWidget *page = nullptr;
    VelkorViewModel *pages = device->viewModel();
    // Stops at the first page whose class is the family's wizard or derives from it. The cast
    // gives null for items of another type, and those are passed over.
    for (int row = 0; pages && !page && row < pages->rowCount(); ++row) {
        auto *item = dynamic_cast<VelkorViewItem *>(pages->item(pages->index(row, 0)));
        if (item && item->view() && item->view()->metaObject()->inherits(&wizardClass()))
            page = item->view();
    }
    QVERIFY(page);
    page->show();
    auto *text = child<QLabel>(page, "lbl_setupA_deviceOrientation_text");
    QVERIFY(text);
    for (int i = 0; i < presses.size(); ++i) {
        child<QPushButton>(page, qPrintable(presses.at(i)))->click();
        QCOMPARE(text->text(), texts.at(i));
    }
    // The page belongs to the demo device, so it is hidden again and not deleted.
    page->hide();
}

// The controller refuses one write of the mixing geometry: everything the
// click changed is put back and the step follows the controller; the
// switch is taken as a whole once the controller takes every write.
void TarvoWizardTest::verifyMixingRefused()
{
    QFETCH(bool, on);
    QFETCH(int, refusedId);
    WizardRigBase &r = rigBase();
    r.view()->update(QVariant(5));
    QVERIFY(r.settle());
    Mixing::verifyRefused(r, on, quint16(refusedId));
    // A failed check inside the helper returns only from the helper, so the failure has to be
    // noticed here before going on.
    if (QTest::currentTestFailed())
        return;
    r.simulator().clearRequests();
    r.radio("rb_eCCPMOff")->click();
    // Both the image and the simulator must reach 90 before the next click, so that the writes of
    // the two switches do not overlap.
    QTRY_COMPARE_WITH_TIMEOUT(r.held(1171), 90, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(r.simulator().parameter(1171).value, 90, 10000);
    r.radio("rb_eCCPMOn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(r.held(1171), 120, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(r.simulator().parameter(1171).value, 120, 10000);
    QVERIFY(r.answered());
}

// The row is an index into Presets::Steps and is not checked against its bounds.
void TarvoWizardTest::verifyPresetOutsideRange()
{
    QFETCH(int, row);
    Presets::verifyRefusedOnDial(rigBase(), m_family.groupPrefix, Presets::Steps[row]);
    // Runs even when the helper has failed, so the next test finds the shared wizard on its first
    // step.
    rigBase().view()->update(QVariant(0));
}

void TarvoWizardTest::verifyPitchExchange()
{
    // The radio group's name is the family's prefix followed by the step's letter, here L.
    PitchDirection::verify(rigBase(), m_family.groupPrefix + QLatin1Char('L'));
    rigBase().view()->update(QVariant(0));
}
