#include <Tarvo/tarvofblv50wizardbase.h>

#include <Tarvo/tarvobinding.h>
#include <Tarvo/tarvofblv50app.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorviewmodel.h>

#include <TQCom/tqserialport.h>
#include <TQWidgets/tqappbutton.h>

#include <QButtonGroup>
#include <QHideEvent>
#include <QLabel>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace {

using Rules = VelkorWizardRules;
using Steps = VelkorWizardSteps;
using Feedback = TarvoWizardFeedback;

constexpr quint16 OrientationId = 1000;
// The steps by page: the points entered (type 0: the step works outside the
// menu). The 5.1 menu has the throw at point 9, the collective at 10, the
// cyclic limit at 11 and the cyclic directions at 12.
constexpr int StepPoints[TarvoFblv50WizardBase::StepCount] = {0, 0, 0, 0, 5, 0, 7, 8, 9, 10, 11, 12};
constexpr int ThrowStep = 8;
constexpr Feedback::Layout Layout51{12, 'M', 9, 'J', 10, 'K', 'L'};
// The swashplate-type preset of step G, and what it sets.
constexpr int SwashTypePoint = 6;
const QList<quint16> SwashPresetIds{1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183};
// The stick command of step J: stick 1 to the centre, then to full travel.
constexpr uchar ThrowStick = 1;
constexpr short ThrowTravel = 1600;

// The servo geometries of the mixing switch, written in this order. On:
// three servos at 0, 120 and 240 degrees, full ratio, no fourth servo. Off:
// the servos at 0 and 90 degrees work on their own, no third or fourth
// servo; the ratios of CH1 and CH2 stay.
constexpr quint16 CH3RatioId = 1182;
const QList<QPair<quint16, int>> MixingOn{{1180, 1000}, {1181, 1000}, {1182, 1000}, {1183, 0},
                                          {1170, 0},    {1171, 120},  {1172, 240},  {1173, 0}};
const QList<QPair<quint16, int>> MixingOff{{1170, 0}, {1171, 90}, {1172, 0},
                                           {1182, 0}, {1173, 0},  {1183, 0}};

const char *const OrientationPictures[8] = {"hor_front",     "vert_front", "hor_inv_front",
                                            "vert_inv_front", "hor_rear",   "vert_rear",
                                            "hor_inv_rear",  "vert_inv_rear"};

// The steps' letters in the order of their pages; E and F share one.
const char *const StepNames[TarvoFblv50WizardBase::StepCount] = {"A", "B", "C", "D", "EF", "G",
                                                                 "H", "I", "J", "K", "L", "M"};

} // namespace

TarvoFblv50WizardBase::TarvoFblv50WizardBase(TarvoFblv50App *device)
    : VelkorView(device)
    , app(device)
    , m_binding(new VelkorParameterBinding(TarvoBinding::device(device),
                                           VelkorParameterBinding::PageSlots, this))
{
}

TarvoFblv50WizardBase::~TarvoFblv50WizardBase()
{
    // Never a menu request from here: the device may already be gone.
}

template <class T>
T *TarvoFblv50WizardBase::widget(const QString &name) const
{
    T *found = findChild<T *>(name);
    Q_ASSERT_X(found, "TarvoFblv50WizardBase", qPrintable(name));
    return found;
}

QButtonGroup *TarvoFblv50WizardBase::group(const char *suffix) const
{
    return widget<QButtonGroup>(QStringLiteral("btnGrpSetup") + m_prefix + QLatin1String(suffix));
}

void TarvoFblv50WizardBase::setUpForm(const Options &options)
{
    // Step A with every inner stack on its first page; no step is entered
    // on the way. The "?" buttons, not a mouse filter, show the help.
    m_prefix = options.groupPrefix;
    m_advancedViewStack = options.advancedViewStack;

    menuLayers = new VelkorViewModel(this);
    for (const char *step : StepNames) {
        const QString name = QStringLiteral("lbl_setup%1_topic").arg(QLatin1String(step));
        menuLayers->appendItem(new VelkorViewItem(this, widget<QLabel>(name)->text()));
    }

    for (int i = 0; i < 8; ++i) {
        orientationPictures[i] = QPixmap(options.picturePrefix + QStringLiteral("/Resources/png/large/")
                                         + QLatin1String(OrientationPictures[i])
                                         + QStringLiteral(".png"));
        orientationTexts[i] = options.texts.orientation[i];
    }
    showOrientation(0);

    // Until the controller reports its throw position, "measure" is the
    // one offered.
    widget<QRadioButton>(QStringLiteral("rb_setupJ_measure"))->setEnabled(true);
    QRadioButton *neutral = widget<QRadioButton>(QStringLiteral("rb_setupJ_neutral"));
    neutral->setEnabled(false);

    // By the "?" buttons' "Point": step E & F holds the texts of the
    // controller's points E and F in one.
    if (options.helpButtons) {
        QList<QLabel *> help;
        for (const char *step : StepNames) {
            QLabel *label = widget<QLabel>(QStringLiteral("lbl_infotext_setup") + QLatin1String(step));
            help << label;
            if (qstrcmp(step, "EF") == 0)
                help << label;
        }
        m_help.setLabels(help);
    }

    // A device on its way out (its own destructor hiding its pages through
    // the window) is no longer of the page's device class: nothing is sent
    // to it.
    QPointer<TarvoFblv50App> target(app);
    const QMetaObject *deviceClass = options.deviceClass;
    Q_ASSERT(deviceClass);
    const auto live = [target, deviceClass]() -> TarvoFblv50App * {
        TarvoFblv50App *device = target.data();
        return device && device->metaObject()->inherits(deviceClass) ? device : nullptr;
    };
    m_steps.setStack(this, widget<QStackedWidget>(QStringLiteral("stackedWidget")));
    m_steps.setMenu(
        [live](Steps::MenuPoint point) {
            if (TarvoFblv50App *device = live())
                device->sendEnterMenu(TarvoFblv50App::MenuPoint(quint8(point.first),
                                                                quint8(point.second)));
        },
        [live] {
            if (TarvoFblv50App *device = live())
                device->sendExitMenu();
        });
    QList<Steps::Step> table;
    for (int point : StepPoints)
        table << (point ? Steps::enter({SetupMenu, point}) : Steps::leave());
    m_steps.setSteps(table);
    m_steps.setEnterShownStep(false);
    m_steps.setReportNegativeStep(true);
    // Entering the throw step: "neutral" is where the controller starts,
    // shown without sending the stick command.
    m_steps.setEnteredHook(ThrowStep, [neutral] {
        const QSignalBlocker blocker(neutral);
        neutral->setChecked(true);
    });
    connect(this, &VelkorView::focusRemoved, this, &TarvoFblv50WizardBase::leaveMenu);

    m_feedback = std::make_unique<Feedback>(this, app.data(), options.texts.feedback, Layout51);
    m_refusedTitle = options.texts.refusedTitle;
    m_refusedText = options.texts.refusedText;
    m_mixing = new TarvoWizardWriteSet(app.data(), this);
    connect(m_mixing, &TarvoWizardWriteSet::refused, this, &TarvoFblv50WizardBase::mixingRefused);
    // Where the family asks for it, the throw buttons take the range of
    // the limit they write.
    if (options.throwRangesFollowDirection)
        m_feedback->setThrowRangesFollowDirection(true);
    bindForm(options.texts);
}

void TarvoFblv50WizardBase::bindForm(const Texts &texts)
{
    using Binding = VelkorParameterBinding;
    Binding &b = *m_binding;
    const auto button = [this](const char *name) {
        return widget<TQAppButton>(QLatin1String(name));
    };
    const auto defaultLabel = [this](const char *step) {
        return widget<QLabel>(QStringLiteral("lbl_setup%1%2_default").arg(m_prefix, QLatin1String(step)));
    };
    b.addButton(Feedback::SwashRateId, button("ab_setupB"));
    b.addGroup(Feedback::SwashRateId, group("B"), Binding::ClearUnmatched);
    b.addDefaultLabel(Feedback::SwashRateId, defaultLabel("B"), texts.rateDefault);
    b.addButton(Feedback::RudderPulseId, button("ab_setupC"));
    b.addGroup(Feedback::RudderPulseId, group("C"), Binding::ClearUnmatched);
    b.addDefaultLabel(Feedback::RudderPulseId, defaultLabel("C"), texts.pulseDefault);
    b.addButton(Feedback::RudderRateId, button("ab_setupD"));
    b.addGroup(Feedback::RudderRateId, group("D"), Binding::ClearUnmatched);
    b.addDefaultLabel(Feedback::RudderRateId, defaultLabel("D"), texts.rateDefault);
    // The throw buttons follow the rudder direction and are placed by the
    // feedback; the centre shows through the binding.
    b.addGroup(Feedback::RudderDirectionId, group("EF"), Binding::ClearUnmatched);
    b.addBurstButton(1333, button("ab_setupEF_servo_center"));
    b.addButton(1160, button("ab_setupG"));
    const char *const channels[4] = {"1", "2", "3", "7"};
    for (int i = 0; i < 4; ++i) {
        const QLatin1String ch(channels[i]);
        b.addButton(quint16(1170 + i),
                    widget<TQAppButton>(QStringLiteral("ab_setupG_servoCH%1_angle").arg(ch)));
        b.addButton(quint16(1180 + i),
                    widget<TQAppButton>(QStringLiteral("ab_setupG_servoCH%1_ratio").arg(ch)));
        b.addBurstButton(quint16(1120 + i), widget<TQAppButton>(QStringLiteral("ab_setupH_ch") + ch));
        b.addGroup(quint16(1110 + i),
                   widget<QButtonGroup>(QStringLiteral("btnGrpSetup%1I_ch%2").arg(m_prefix, ch)),
                   Binding::ClearUnmatched);
    }
    b.addPresetGroup({SetupMenu, SwashTypePoint}, group("G"), SwashPresetIds);
    b.addBurstButton(1150, button("ab_setupJ"));
    b.addBurstButton(10800, button("ab_setupK_pitch_negativ"));
    b.addBurstButton(10801, button("ab_setupK_pitch_positiv"));
    b.addGroup(1310, group("K"), Binding::ClearUnmatched);
    b.addBurstButton(1302, button("ab_setupL"));
    b.addGroup(1311, group("M_aileron"), Binding::ClearUnmatched);
    b.addGroup(1312, group("M_elevator"), Binding::ClearUnmatched);
}

QPair<int, int> TarvoFblv50WizardBase::menuPoint() const
{
    return m_steps.menuPoint();
}

std::optional<int> TarvoFblv50WizardBase::held(quint16 id) const
{
    return m_feedback->held(id);
}

// Steps -------------------------------------------------------------------

void TarvoFblv50WizardBase::askSwashType()
{
    if (app)
        app->getPresetForMenuPoint(TarvoFblv50App::MenuPoint(SetupMenu, SwashTypePoint));
}

void TarvoFblv50WizardBase::stepsUpdate(const QVariant &data)
{
    m_steps.update(data);
}

void TarvoFblv50WizardBase::stepForward()
{
    m_steps.nextStep();
}

void TarvoFblv50WizardBase::stepBack()
{
    m_steps.previousStep();
}

void TarvoFblv50WizardBase::pageChanged(int index)
{
    m_steps.pageChanged(index);
}

void TarvoFblv50WizardBase::exitClicked()
{
    // The overview takes the controller out of its menu.
    m_steps.handOverMenu();
    emit backToOverview();
}

void TarvoFblv50WizardBase::leaveMenu()
{
    m_steps.leaveMenu();
}

void TarvoFblv50WizardBase::hiding(QHideEvent *event)
{
    leaveMenu();
    VelkorView::hideEvent(event);
}

void TarvoFblv50WizardBase::resizeTo(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void TarvoFblv50WizardBase::helpClicked(QAbstractButton *button)
{
    m_help.toggle(button);
}

void TarvoFblv50WizardBase::showInnerPage(const char *step, int value)
{
    // Leafing through step G shows the preset the controller holds now.
    if (qstrcmp(step, "G") == 0)
        askSwashType();
    QStackedWidget *inner = widget<QStackedWidget>(QStringLiteral("stk_parameter_") + QLatin1String(step));
    if (value >= 1 && value <= inner->count())
        inner->setCurrentIndex(value - 1);
}

void TarvoFblv50WizardBase::showAdvancedView(bool checked)
{
    // Either view shows the preset the controller holds now.
    askSwashType();
    if (m_advancedViewStack.isEmpty())
        return;
    widget<QStackedWidget>(m_advancedViewStack)->setCurrentIndex(checked ? 1 : 0);
}

// Orientation ---------------------------------------------------------------

void TarvoFblv50WizardBase::showOrientation(int value)
{
    const int k = Rules::orientationIndex(value, 8);
    widget<QLabel>(QStringLiteral("lbl_setupA_deviceOrientation_text"))->setText(orientationTexts[k]);
    widget<QLabel>(QStringLiteral("lbl_setupA_deviceOrientation_pic"))->setPixmap(orientationPictures[k]);
}

void TarvoFblv50WizardBase::stepOrientation(int delta)
{
    if (!app)
        return;
    const std::optional<int> current = held(OrientationId);
    const int next = Rules::orientationStep(current.value_or(0), delta, 8);
    // Only a value the device described is written.
    if (current)
        app->setValue(OrientationId, next);
    // The demo port never answers: it shows the step at once.
    if (app->port() && app->port()->name() == VelkorDevice::demoName())
        showOrientation(next);
}

// What the device reports -----------------------------------------------------

void TarvoFblv50WizardBase::showMenuStatus(const QByteArray &status)
{
    m_feedback->showMenuStatus(status);
}

void TarvoFblv50WizardBase::showValue(ushort id, int value)
{
    m_binding->showValue(id, value);
    if (id == OrientationId)
        showOrientation(value);
    else
        m_feedback->showValue(id, value);
}

void TarvoFblv50WizardBase::showDefinition(ushort id, int min, int max, int def)
{
    m_binding->showDefinition(id, min, max, def);
    m_feedback->showDefinition(id, min, max, def);
}

void TarvoFblv50WizardBase::showPreset(QPair<int, int> menupoint, int value)
{
    m_binding->showPreset(menupoint, value);
}

// The user's changes ------------------------------------------------------------

void TarvoFblv50WizardBase::released(const char *button, int value)
{
    m_binding->userReleased(widget<TQAppButton>(QLatin1String(button)), value);
}

void TarvoFblv50WizardBase::burst(const char *button, int value, bool burstmode)
{
    m_binding->userBurst(widget<TQAppButton>(QLatin1String(button)), value, burstmode);
}

void TarvoFblv50WizardBase::clicked(const char *suffix, QAbstractButton *button)
{
    m_binding->userClicked(group(suffix), button);
}

void TarvoFblv50WizardBase::clickedOnDial(const char *step, QAbstractButton *button)
{
    if (m_feedback->presetOnDial(*m_binding, step[0], group(step), button)
        == Feedback::Preset::Refused)
        tellRefused();
}

void TarvoFblv50WizardBase::tellRefused()
{
    QMetaObject::invokeMethod(
        this, [this] { showMessage(QMessageBox::Warning, m_refusedTitle, m_refusedText); },
        Qt::QueuedConnection);
}

void TarvoFblv50WizardBase::writeThrow(bool left, int value, bool burst)
{
    const int limit = Rules::throwLimit(left ? Rules::ThrowButton::Left : Rules::ThrowButton::Right,
                                        held(Feedback::RudderDirectionId));
    if (limit >= 0 && app)
        app->writeValue(quint16(Feedback::TailLimitId + limit), value, burst);
}

void TarvoFblv50WizardBase::showMixing()
{
    // Until the device reports the CH3 ratio the form's "On" stands.
    const std::optional<int> ratio = held(CH3RatioId);
    const bool on = !ratio || *ratio != 0;
    QRadioButton *shown = widget<QRadioButton>(on ? QStringLiteral("rb_eCCPMOn")
                                                  : QStringLiteral("rb_eCCPMOff"));
    {
        const QSignalBlocker blocker(shown);
        shown->setChecked(true);
    }
    enableMixed(on);
}

void TarvoFblv50WizardBase::enableMixed(bool on)
{
    // A mixed swashplate sets its servos' angles and the third ratio; the
    // plain one has them fixed.
    for (const char *name : {"ab_setupG_servoCH1_angle", "ab_setupG_servoCH2_angle",
                             "ab_setupG_servoCH3_angle", "ab_setupG_servoCH7_angle",
                             "ab_setupG_servoCH3_ratio"})
        widget<QWidget>(QLatin1String(name))->setEnabled(on);
}

void TarvoFblv50WizardBase::mixingClicked(QAbstractButton *button)
{
    const QVariant choice = button ? button->property("value") : QVariant();
    if (!choice.isValid())
        return;
    const bool on = choice.toInt() == 1;
    const QList<QPair<quint16, int>> &set = on ? MixingOn : MixingOff;
    if (app && app->state() == VelkorDevice::Connected) {
        // A click while a refused geometry is being put back: the box about
        // it is on its way; the switch stays with the controller.
        if (m_mixing->isPuttingBack()) {
            showMixing();
            return;
        }
        // The whole geometry or nothing: every id described and held by
        // the device and every value within its range, before the first
        // write, so that each can be put back.
        if (!m_mixing->write(set)) {
            showMixing();
            tellRefused();
            return;
        }
    }
    enableMixed(on);
}

void TarvoFblv50WizardBase::mixingRefused()
{
    // The image holds the geometry from before the click again (the writes
    // putting it back are on their way): every value of it shows now. The
    // "On" set names every id either set writes.
    for (const auto &write : MixingOn) {
        if (const std::optional<int> current = held(write.first))
            showValue(write.first, *current);
    }
    showMixing();
    tellRefused();
}

void TarvoFblv50WizardBase::throwStickClicked()
{
    // Either button: the throw stick to its centre, then to full travel.
    if (!app)
        return;
    app->sendStickControl(ThrowStick, 0);
    app->sendStickControl(ThrowStick, ThrowTravel);
}
