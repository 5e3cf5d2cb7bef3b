/*
 * Common base of the receiver pages, which hands the page's events to a TarvoReceiverWalk and to a
 * parameter binding. A value goes to the walk first; if the walk does not know its id, the binding
 * and then showOwnValue() get it. Menu records go to the walk alone. init() returns to the first
 * step and resets the walk, so setSteps() belongs before it.
 */
#include <Tarvo/tarvoreceiverpage.h>

#include <Tarvo/tarvofblv50app.h>

#include <Velkor/velkorparameterbinding.h>

#include <QResizeEvent>
#include <QStackedWidget>

namespace {

// The skip bits of aux, governor and attitude control in FunctionSkipped.
constexpr quint16 AuxBit = 0x8;
// The three bits have to match those that TarvoReceiverWalk::addTarvoFunctions() gives its
// functions.
constexpr quint16 GovernorBit = 0x2;
constexpr quint16 AttitudeBit = 0x1;

} // namespace

TarvoReceiverPage::TarvoReceiverPage(TarvoFblv50App *device,
                                     const TarvoReceiverWalk::Texts &texts,
                                     VelkorParameterBinding::Wiring wiring)
    : VelkorView(device)
    , m_app(device)
    , m_binding(new VelkorParameterBinding(
          VelkorParameterBinding::Device{[this](quint16 id, qint32 value, bool) {
                                             // Values changed in bound widgets go straight to the
                                             // device; without one they are dropped.
                                             if (m_app)
                                                 m_app->setValue(id, value);
                                         },
                                         {}, {}, {}, {}},
          wiring, this))
    , m_walk(this, device, texts)
{
}

TarvoReceiverPage::~TarvoReceiverPage() = default;

const TarvoReceiverWalk &TarvoReceiverPage::walk() const
{
    return m_walk;
}

TarvoReceiverWalk &TarvoReceiverPage::receiverWalk()
{
    return m_walk;
}

TarvoFblv50App *TarvoReceiverPage::app() const
{
    return m_app;
}

bool TarvoReceiverPage::hasFeature(quint16 mask) const
{
    return m_app && m_app->hasFeature(mask);
}

VelkorParameterBinding *TarvoReceiverPage::binding() const
{
    return m_binding;
}

void TarvoReceiverPage::setSteps(QStackedWidget *steps)
{
    m_steps = steps;
    // The run over, the page puts its next step up there (the failsafe
    // question) while the user looks at the last rows further down, with
    // nothing of it in sight to answer. The walk scrolls once the page has
    // made its step the current one.
    connect(&m_walk, &TarvoReceiverWalk::assignmentFinished, this, [this] {
        // bringIntoView() only queues the scroll, so it does not matter whether this slot or the
        // page's own runs first.
        if (m_steps)
            m_walk.bringIntoView({m_steps});
    });
}

QStackedWidget *TarvoReceiverPage::steps() const
{
    return m_steps;
}

// Resetting the walk also leaves a menu point that is still held and asks for the values again.
void TarvoReceiverPage::init()
{
    if (m_steps)
        m_steps->setCurrentIndex(0);
    m_walk.reset();
}

// The data is not looked at: an update starts the page over.
void TarvoReceiverPage::update(const QVariant &data)
{
    Q_UNUSED(data)
    init();
}

// Unlike init(), this asks for the values again without touching the current step or a running
// walk.
void TarvoReceiverPage::reloadData()
{
    m_walk.reload();
}

void TarvoReceiverPage::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void TarvoReceiverPage::updateMenuStatus(const QByteArray &status)
{
    m_walk.showStatus(status);
}

void TarvoReceiverPage::valueChanged(ushort id, int value)
{
    if (m_walk.showValue(id, value))
        return;
    m_binding->showValue(id, value);
    showOwnValue(id, value);
}

// Does nothing here; a subclass overrides it for ids of its own, as TarvoPortsReceiverPage does
// for its telemetry value.
void TarvoReceiverPage::showOwnValue(ushort id, int value)
{
    Q_UNUSED(id)
    Q_UNUSED(value)
}

void TarvoReceiverPage::definitionChanged(ushort id, int min, int max, int def)
{
    m_binding->showDefinition(id, min, max, def);
}

void TarvoReceiverPage::updateRxLabel(int value)
{
    m_walk.showReceiverType(value);
}

// While the controller is in its menu the bit is not used: skip() then notes a request for the
// function being taught, whichever of the three buttons was pressed.
void TarvoReceiverPage::on_pb_aux_clicked()
{
    m_walk.skip(AuxBit);
}

void TarvoReceiverPage::on_pb_governor_clicked()
{
    m_walk.skip(GovernorBit);
}

void TarvoReceiverPage::on_pb_attitudeControl_clicked()
{
    m_walk.skip(AttitudeBit);
}
