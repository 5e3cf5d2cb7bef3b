/*
 * Leads the user through receiver setup by switching a stack of steps while TarvoReceiverWalk
 * holds the dialogue with the controller. A scan that finds a receiver opens the function
 * assignment; after that comes telemetry, if the device has the feature, and then failsafe, whose
 * end leaves the menu and returns to the first step. bind() must run before the handlers, since
 * they use the widgets in m_form without null checks, and setTelemetryStep() before a telemetry
 * step can be shown.
 */
#include <Tarvo/tarvofblv53receiverpage.h>

#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorviewmodel.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QStackedWidget>

namespace {

// The receiver view declares the same id for its label; the two must stay equal, or the label and
// the radio buttons follow different values.
constexpr quint16 TelemetryInputId = 5000;
constexpr quint16 AmpGainId = 5010;

} // namespace

// leavesToOverview matters at the two exits of the failsafe step: when it is set, they emit
// backToOverview() after the form is reset.
TarvoFblv53ReceiverPage::TarvoFblv53ReceiverPage(TarvoFblv50App *device,
                                                 const TarvoReceiverWalk::Texts &texts,
                                                 bool leavesToOverview,
                                                 VelkorParameterBinding::Wiring wiring)
    : TarvoReceiverPage(device, texts, wiring)
    , m_leavesToOverview(leavesToOverview)
{
}

TarvoFblv53ReceiverPage::~TarvoFblv53ReceiverPage() = default;

void TarvoFblv53ReceiverPage::bind(const Form &form, QStackedWidget *help, TQAppButton *ampGain)
{
    using W = TarvoReceiverWalk;
    m_form = form;
    // The filter sits on the application, so this page sees events of other widgets too. bind() is
    // meant to run once: a second call would double the connections below.
    qApp->installEventFilter(this);
    menuLayers = new VelkorViewModel(this);
    helpStack[0] = help;
    setSteps(form.steps);
    receiverWalk().setReloadIds({2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, W::SkippedId,
                         W::FailsafeId, W::ReceiverTypeId, TelemetryInputId});
    connect(&receiverWalk(), &W::receiverFound, this,
            [this] { m_form.steps->setCurrentWidget(m_form.functionAssign); });
    connect(&receiverWalk(), &W::abandoned, this, &TarvoFblv53ReceiverPage::showOverview);
    binding()->addButton(AmpGainId, ampGain);
}

void TarvoFblv53ReceiverPage::changeEvent(QEvent *event)
{
    // A page that moves to another parent starts again at its first step. This reaches into
    // m_form, so bind() has to come before the move.
    if (event->type() == QEvent::ParentChange)
        showOverview();
    TarvoReceiverPage::changeEvent(event);
}

// Resets the widgets alone and sends nothing to the controller, so a caller that has a menu open
// must leave it separately.
void TarvoFblv53ReceiverPage::showOverview()
{
    m_form.scan->setEnabled(true);
    m_form.setFailsafe->hide();
    m_form.steps->setCurrentIndex(0);
    for (QStackedWidget *stack : qAsConst(m_form.innerStacks))
        stack->setCurrentIndex(0);
}

void TarvoFblv53ReceiverPage::showFailsafeStep()
{
    m_form.steps->setCurrentWidget(m_form.failsafe);
    m_form.setFailsafe->hide();
}

QWidget *TarvoFblv53ReceiverPage::failsafeStep() const
{
    return m_form.failsafe;
}

void TarvoFblv53ReceiverPage::setTelemetryStep(QWidget *step, QAbstractButton *open,
                                               QStackedWidget *teachFunctions,
                                               QButtonGroup *escTypes, const QString &noReceiver,
                                               int typeEnables)
{
    using W = TarvoReceiverWalk;
    m_telemetryStep = step;
    m_openTelemetry = open;
    m_teachFunctions = teachFunctions;
    QList<W::ReceiverType> types = W::tarvoReceiverTypes(10);
    for (W::ReceiverType &type : types) {
        // The given flags replace the type's own instead of being added: a type with value 8 keeps
        // what it came with, one with value 9 gets exactly typeEnables.
        if (type.value >= 9)
            type.enables = typeEnables;
    }
    W::ReceiverType other;
    other.text = noReceiver;
    other.style = QLatin1String(W::PlainFrame);
    receiverWalk().setReceiverTypes(types, other);
    connect(&receiverWalk(), &W::assignmentFinished, this,
            &TarvoFblv53ReceiverPage::telemetryAfterAssignment);
    binding()->addGroup(TelemetryInputId, escTypes);
}

void TarvoFblv53ReceiverPage::enterTelemetryOrFailsafe()
{
    // With telemetry the menu point is entered before its step is shown. Without it the failsafe
    // step opens with no point entered, as on_pb_teachFailsafe_clicked() does that later.
    if (hasFeature(TarvoProtocol::FeatureTelemetry)) {
        receiverWalk().enterPoint(TarvoReceiverWalk::TelemetryPoint);
        m_form.steps->setCurrentWidget(m_telemetryStep);
    } else {
        m_form.steps->setCurrentWidget(m_form.failsafe);
    }
}

void TarvoFblv53ReceiverPage::telemetryAfterAssignment()
{
    enterTelemetryOrFailsafe();
    if (m_teachFunctions)
        m_teachFunctions->setCurrentIndex(0);
}

void TarvoFblv53ReceiverPage::telemetryAfterDefaultOrder()
{
    receiverWalk().setBusy(false);
    if (hasFeature(TarvoProtocol::FeatureTelemetry))
        enterTelemetryOrFailsafe();
    else
        showFailsafeStep();
}

void TarvoFblv53ReceiverPage::openTelemetryStep()
{
    receiverWalk().setBusy(false);
    // The feature is asked again at the click, so a button enabled too early cannot open the step;
    // it is switched off instead and no menu point is entered.
    if (!hasFeature(TarvoProtocol::FeatureTelemetry)) {
        if (m_openTelemetry)
            m_openTelemetry->setEnabled(false);
        return;
    }
    receiverWalk().enterPoint(TarvoReceiverWalk::TelemetryPoint);
    m_form.steps->setCurrentWidget(m_telemetryStep);
}

void TarvoFblv53ReceiverPage::telemetryStepDone()
{
    // The controller stays in its menu: the failsafe step ends it.
    m_form.steps->setCurrentWidget(m_form.failsafe);
}

void TarvoFblv53ReceiverPage::on_pb_scanInputType_clicked()
{
    receiverWalk().startScan();
}

void TarvoFblv53ReceiverPage::on_pb_noAssignManually_clicked()
{
    m_form.teachHead->setCurrentWidget(m_form.teachInstructions);
    receiverWalk().startTeach();
}

void TarvoFblv53ReceiverPage::on_pb_failsafe_clicked()
{
    // No menu point yet: the question comes first.
    receiverWalk().setBusy(false);
    showFailsafeStep();
}

void TarvoFblv53ReceiverPage::on_pb_teachFailsafe_clicked()
{
    // The set button appears last, after the request for the failsafe point, so the user cannot
    // confirm a position before that point has been asked for.
    receiverWalk().setBusy(false);
    receiverWalk().enterPoint(TarvoReceiverWalk::FailsafePoint);
    m_form.throttle->setCurrentWidget(m_form.throttleInstructions);
    m_form.setFailsafe->show();
}

void TarvoFblv53ReceiverPage::on_pb_setFailsafe_clicked()
{
    // The controller keeps the position it shows when it leaves point 13.
    m_form.failsafeFrame->setStyleSheet(QLatin1String(TarvoReceiverWalk::IdleFrame));
    // Leaving the menu is what stores the position, so the reload comes after it. The signal goes
    // out last, when the form is already back at its first step.
    receiverWalk().leaveMenu();
    reloadData();
    m_form.setFailsafe->hide();
    m_form.scan->setEnabled(true);
    m_form.steps->setCurrentIndex(0);
    m_form.throttle->setCurrentIndex(0);
    if (m_leavesToOverview)
        emit backToOverview();
}

void TarvoFblv53ReceiverPage::on_pb_cancelFailsafe_clicked()
{
    // Cancelling has to leave the menu as well, because telemetryStepDone() moves on to failsafe
    // with the menu still open.
    receiverWalk().setBusy(false);
    receiverWalk().leaveMenu();
    reloadData();
    m_form.steps->setCurrentIndex(0);
    m_form.scan->setEnabled(true);
    if (m_leavesToOverview)
        emit backToOverview();
}
