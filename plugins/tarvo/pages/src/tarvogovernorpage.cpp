/*
 * Shows and edits the governor settings and runs the tests that belong to them. bindForm() ties
 * the widgets to parameter ids once; after that, values from the device come in through
 * valueChanged(), and edits go out through write(), which the binding also uses. Stepping is left
 * to m_steps and the test display to m_tests, which gets the menu status from updateMenuStatus().
 * Many widgets are optional, so a form may leave them null.
 */
#include <Tarvo/tarvogovernorpage.h>

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvogearratio.h>

#include <Velkor/velkorparameterbinding.h>

#include <TQWidgets/tqappbutton.h>

#include <QCheckBox>
#include <QLabel>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSpinBox>

// The binding writes through a lambda that captures this; as a child object of the page it does
// not outlive it.
TarvoGovernorPage::TarvoGovernorPage(TarvoFblv50App *app, const TarvoGovernorTests::Texts &texts)
    : VelkorView(app)
    , m_app(app)
    , m_binding(new VelkorParameterBinding(
          [this](quint16 id, qint32 value) { write(id, value); }, this))
    , m_tests(this, app, texts)
{
}

TarvoGovernorPage::~TarvoGovernorPage() = default;

const TarvoGovernorTests &TarvoGovernorPage::liveTests() const
{
    return m_tests;
}

TarvoFblv50App *TarvoGovernorPage::app() const
{
    return m_app;
}

void TarvoGovernorPage::bindForm(const Form &form)
{
    m_form = form;
    m_steps.setStack(this, form.steps);

    VelkorParameterBinding &b = *m_binding;
    b.addGroup(GovTypeId, form.govType);
    b.addButton(DividerId, form.signalDivider);
    b.addButton(GearRatioId, form.mainGearRatio);
    b.addLabel(ThrottleLowId, form.lowThrottle);
    b.addLabel(ThrottleHighId, form.fullThrottle);
    b.addButton(RampupSlowId, form.slowRampUp);
    // Zero means that soft start is off, so the button gets a minimum of its own and the check box
    // does the switching.
    b.forceMinimum(RampupSlowId, SlowRampMinimum);
    b.addButton(RampupFastId, form.fastRampUp);
    b.addButton(BailoutId, form.bailoutTimeout);
    b.addButton(GainId, form.gain);
    b.addButton(ResponseId, form.throttleResponse);
    for (int bank = 0; bank < 3; ++bank) {
        // Each bank's ids lie BankStride apart: bank 0 uses the base id, bank 2 the base plus
        // twice the stride. The sum is an int, hence the cast.
        b.addButton(quint16(FeedForwardThrustId + bank * BankStride), form.pitchFeedForward[bank]);
        b.addButton(quint16(FeedForwardCyclicId + bank * BankStride), form.cyclicFeedForward[bank]);
    }

    // clicked() comes from the user and not from setChecked(), so showing a device value does not
    // write it back.
    if (form.softstart)
        connect(form.softstart, &QCheckBox::clicked, this, &TarvoGovernorPage::softstartClicked);
    for (QSpinBox *box : {form.mainGear, form.pinion}) {
        if (box)
            connect(box, qOverload<int>(&QSpinBox::valueChanged), this,
                    &TarvoGovernorPage::update_maingear_result);
    }
    if (form.setRatio)
        connect(form.setRatio, &QAbstractButton::clicked, this,
                &TarvoGovernorPage::setCalculatedRatio);
    for (QWidget *widget : form.unused) {
        if (widget)
            widget->hide();
    }

    // The order pairs each point with form.tests by index: form.tests[0] is the sensor test,
    // form.tests[3] the transmitter test.
    const TarvoGovernorTests::Point points[] = {
        TarvoGovernorTests::SensorTest, TarvoGovernorTests::MotorOffPosition,
        TarvoGovernorTests::FullThrottlePosition, TarvoGovernorTests::TransmitterTest};
    for (int i = 0; i < 4; ++i)
        m_tests.addTest(points[i], form.tests[i]);
    for (QWidget *frame : form.lockedFrames)
        m_tests.addLockedFrame(frame);
}

void TarvoGovernorPage::nextStep()
{
    m_steps.nextStep();
}

void TarvoGovernorPage::previousStep()
{
    m_steps.previousStep();
}

void TarvoGovernorPage::update(const QVariant &data)
{
    m_steps.update(data);
}

void TarvoGovernorPage::init()
{
    m_tests.reset();
}

void TarvoGovernorPage::updateMenuStatus(const QByteArray &status)
{
    m_tests.showStatus(status);
}

void TarvoGovernorPage::valueChanged(ushort id, int value)
{
    m_binding->showValue(id, value);
    switch (id) {
    case BankSwitchId:
        for (QWidget *frame : m_form.bankFrames) {
            // The value is a set of bits and just BankSwitchBit counts here; other bits may be set
            // without enabling the frames.
            if (frame)
                frame->setEnabled((value & BankSwitchBit) != 0);
        }
        break;
    case GovTypeId:
        m_tests.setTestsAllowed(value != 0);
        break;
    case RampupSlowId:
        if (m_form.softstart) {
            // The blocker keeps toggled() from going out while the box follows the device.
            const QSignalBlocker blocker(m_form.softstart);
            m_form.softstart->setChecked(value != 0);
        }
        if (m_form.slowRampUp)
            m_form.slowRampUp->setEnabled(value != 0);
        break;
    default:
        break;
    }
}

void TarvoGovernorPage::definitionChanged(ushort id, int min, int max, int def)
{
    m_binding->showDefinition(id, min, max, def);
}

void TarvoGovernorPage::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void TarvoGovernorPage::softstartClicked(bool checked)
{
    // The slow ramp-up button is not touched here; valueChanged() enables or disables it when the
    // value is reported.
    write(RampupSlowId, checked ? SoftstartOn : 0);
}

int TarvoGovernorPage::calculatedRatio() const
{
    // With either spin box absent the ratio is 0, and that is also what the result label and the
    // set button then work with.
    if (!m_form.mainGear || !m_form.pinion)
        return 0;
    return TarvoGearRatio::ratio(m_form.mainGear->value(), m_form.pinion->value());
}

void TarvoGovernorPage::update_maingear_result()
{
    if (m_form.ratioResult)
        m_form.ratioResult->setText(TarvoGearRatio::text(calculatedRatio()));
}

void TarvoGovernorPage::setCalculatedRatio()
{
    TQAppButton *button = m_form.mainGearRatio;
    if (!button)
        return;
    button->setValue(calculatedRatio());
    // What the button shows, within the device's range, is what is written.
    write(GearRatioId, button->getValue());
}

void TarvoGovernorPage::write(quint16 id, qint32 value)
{
    // Without a device the edit is dropped, so the page can be shown with a null app.
    if (m_app)
        m_app->setValue(id, value);
}
