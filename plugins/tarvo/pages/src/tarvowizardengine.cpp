#include <Tarvo/tarvowizardengine.h>

#include <Tarvo/tarvobinding.h>
#include <Tarvo/tarvofblv50app.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorproperties.h>
#include <Velkor/velkorviewmodel.h>

#include <TQWidgets/tqappbutton.h>

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <iterator>
#include <utility>

namespace {

using Rules = VelkorWizardRules;
using Steps = VelkorWizardSteps;
using Feedback = TarvoWizardFeedback;

constexpr quint16 OrientationId = 1000;
// The feature bit of a tail motor (a tail servo without it).
constexpr quint16 TailMotorFeature = 0x8;
// The swashplate-type preset of step G.
constexpr int SwashTypePoint = Feedback::SwashTypePoint;
// The stick command of the throw step reaches full travel at 1600.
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

// Every parameter the steps show, which a form built late takes from the
// device's image.
const quint16 FormIds[] = {1000, 1100, 1110, 1111, 1112, 1113, 1120, 1121, 1122, 1123,
                           1150, 1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183,
                           1200, 1201, 1202, 1205, 1206, 1208, 1302, 1310, 1311, 1312,
                           1313, 1330, 1331, 1332, 1333, 10800, 10801};

// What a value button in pulse widths shows of a parameter value.
int shownOf(const TQAppButton *button, int value)
{
    const int base = button->property("base").toInt();
    return button->property("inverted").toBool() ? base - value / 2 : base + value / 2;
}

} // namespace

TarvoWizardEngine::TarvoWizardEngine(TarvoFblv50App *device)
    : VelkorView(device)
    , app(device)
    , m_binding(new VelkorParameterBinding(TarvoBinding::device(device),
                                           VelkorParameterBinding::PageSlots, this))
{
    // From the start: the page writes for the user also before its form is
    // built (the rudder-rate correction).
    TarvoBinding::tellRefusals(m_binding, device, this,
                               [this](const QString &title, const QString &text) {
                                   showMessage(QMessageBox::Warning, title, text);
                               });
}

TarvoWizardEngine::~TarvoWizardEngine()
{
    // Never a menu request from here: the device may already be gone.
}

template <class T>
T *TarvoWizardEngine::widget(const QString &name) const
{
    T *found = findChild<T *>(name);
    Q_ASSERT_X(found, "TarvoWizardEngine", qPrintable(name));
    return found;
}

QStackedWidget *TarvoWizardEngine::innerStack(const QString &step) const
{
    return widget<QStackedWidget>(QStringLiteral("stk_parameter_") + step);
}

QButtonGroup *TarvoWizardEngine::group(const char *suffix) const
{
    return widget<QButtonGroup>(QStringLiteral("btnGrpSetup") + m_prefix + QLatin1String(suffix));
}

void TarvoWizardEngine::setUpForm(const StepTable &steps, const Edition &edition,
                                  const FormTraits &form)
{
    setUp(steps, edition, form, {});
    buildForm();
}

void TarvoWizardEngine::setUpFormOnFirstShow(const StepTable &steps, const Edition &edition,
                                             const FormTraits &form, const QStringList &topics,
                                             std::function<void()> setupUi)
{
    Q_ASSERT(setupUi && topics.size() == steps.steps.size());
    m_buildUi = std::move(setupUi);
    setUp(steps, edition, form, topics);
}

uchar TarvoWizardEngine::throwStick() const
{
    return m_form.m_steps == FormSteps::LaterMenus ? 3 : 1;
}

void TarvoWizardEngine::setUp(const StepTable &steps, const Edition &edition,
                              const FormTraits &form, const QStringList &topics)
{
    // What stands before the form: the step list, the menu rules, the
    // write sets. The form follows at once, or on the first show.
    m_table = steps;
    m_edition = edition;
    m_form = form;
    m_prefix = QLatin1String(form.m_family) + QStringLiteral("Overview");

    menuLayers = new VelkorViewModel(this);
    for (int i = 0; i < steps.steps.size(); ++i) {
        const QString topic = i < topics.size()
                                  ? topics.at(i)
                                  : widget<QLabel>(QStringLiteral("lbl_setup%1_topic")
                                                       .arg(QLatin1String(steps.steps[i].letters)))
                                        ->text();
        menuLayers->appendItem(new VelkorViewItem(this, topic));
    }
    for (int i = 0; i < 8 && hasStep("A"); ++i)
        orientationPictures[i] = QPixmap(QLatin1String(form.m_pictures)
                                         + QStringLiteral("/Resources/png/large/")
                                         + QLatin1String(OrientationPictures[i])
                                         + QStringLiteral(".png"));
    if (form.m_help == Help::Stacks)
        qApp->installEventFilter(this);

    // A device on its way out (its own destructor hiding its pages through
    // the window) is no longer of the page's device class: nothing is sent
    // to it.
    QPointer<TarvoFblv50App> target(app);
    const QMetaObject *deviceClass = edition.deviceClass;
    Q_ASSERT(deviceClass);
    const auto live = [target, deviceClass]() -> TarvoFblv50App * {
        TarvoFblv50App *device = target.data();
        return device && device->metaObject()->inherits(deviceClass) ? device : nullptr;
    };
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
    bool servoOnly = false;
    for (const Step &step : steps.steps) {
        const Steps::MenuPoint point(SetupMenu, step.point);
        switch (step.rule) {
        case Step::Leave:
            table << Steps::leave();
            break;
        case Step::Enter:
            table << Steps::enter(point);
            break;
        case Step::Home:
            table << Steps::home(point);
            break;
        case Step::ServoOnly:
            table << Steps::enterWhile(point, [this] { return !hasTailMotor(); });
            servoOnly = true;
            break;
        }
    }
    m_steps.setSteps(table);
    if (servoOnly) {
        m_steps.setSkipRule([this](int step) {
            return step >= 0 && step < m_table.steps.size()
                   && m_table.steps[step].rule == Step::ServoOnly && hasTailMotor();
        });
    }
    const bool inside = steps.rules == MenuRules::Inside;
    m_steps.setEnterShownStep(inside);
    m_steps.setReportNegativeStep(!inside);
    connect(this, &VelkorView::leavingView, this, &TarvoWizardEngine::leaveMenu);
    connect(this, &VelkorView::backInView, this, &TarvoWizardEngine::enterAgain);

    m_mixing = new TarvoWizardWriteSet(app.data(), this);
    connect(m_mixing, &TarvoWizardWriteSet::refused, this, &TarvoWizardEngine::mixingRefused);
    m_pitch = new TarvoWizardWriteSet(app.data(), this);
    connect(m_pitch, &TarvoWizardWriteSet::refused, this, &TarvoWizardEngine::pitchRefused);
}

void TarvoWizardEngine::buildForm()
{
    // Step A with every inner stack on its first page; no step is entered
    // on the way.
    if (m_formBuilt)
        return;
    m_formBuilt = true;
    const bool late = bool(m_buildUi);
    if (late)
        m_buildUi();
    const Feedback::Layout layout =
        m_form.m_steps == FormSteps::LaterMenus ? Feedback::Layout52 : Feedback::Layout51;

    // Until the controller reports its throw position, "measure" is the
    // one offered (a form without the throw step has neither).
    const QString throwStep(QLatin1Char(layout.throwStep));
    const bool throwing = hasStep(qPrintable(throwStep));
    QRadioButton *neutral = nullptr;
    if (throwing) {
        widget<QRadioButton>(QStringLiteral("rb_setup%1_measure").arg(throwStep))->setEnabled(true);
        neutral = widget<QRadioButton>(QStringLiteral("rb_setup%1_neutral").arg(throwStep));
        neutral->setEnabled(false);
    }

    // Step E & F holds the help of the controller's points E and F in one.
    int help = 0;
    QList<QLabel *> labels;
    for (const Step &step : m_table.steps) {
        const QLatin1String letters(step.letters);
        const int count = letters == QLatin1String("EF") ? 2 : 1;
        for (int i = 0; i < count; ++i) {
            if (m_form.m_help == Help::Buttons)
                labels << widget<QLabel>(QStringLiteral("lbl_infotext_setup") + letters);
            else if (m_form.m_help == Help::Stacks && help < HelpStackCount)
                helpStack[help++] =
                    widget<QStackedWidget>(QStringLiteral("stack_content_setup") + letters);
        }
    }
    if (m_form.m_help == Help::Buttons)
        m_help.setLabels(labels);

    m_steps.setStack(this, widget<QStackedWidget>(QStringLiteral("stackedWidget")));
    int throwIndex = -1;
    const TarvoWizardConfig::InnerPoint &inner = m_form.m_innerPoint;
    for (int i = 0; i < m_table.steps.size(); ++i) {
        const QLatin1String letters(m_table.steps[i].letters);
        if (letters == throwStep)
            throwIndex = i;
        if (inner.step && letters == QLatin1String(inner.step))
            m_steps.setInnerPoint(i, innerStack(letters), inner.page,
                                  Steps::MenuPoint(inner.menu, inner.point));
    }
    // Entering the throw step: "neutral" is where the controller starts,
    // shown without sending the stick command.
    if (throwing) {
        m_steps.setEnteredHook(throwIndex, [neutral] {
            const QSignalBlocker blocker(neutral);
            neutral->setChecked(true);
        });
    }
    for (const char *step : m_form.m_innerStacks)
        m_steps.addInnerStack(innerStack(QLatin1String(step)));

    m_feedback = std::make_unique<Feedback>(this, app.data(), m_edition.texts.feedback, layout);
    m_feedback->setRudderRateCap(m_edition.rudderRateCap);
    m_feedback->setThrowRangesFollowDirection(m_edition.throwRanges
                                              == ThrowRanges::FollowDirection);
    bindForm();
    if (hasStep("A"))
        showOrientation(0);
    showTail();
    if (!late)
        return;

    // What the device reported before: its image holds the parameters and
    // features, the page the swashplate preset. Ranges first, so that the
    // rudder rule on 1201 has the last word on the rate dial.
    int min = 0, max = 0, def = 0, value = 0;
    for (quint16 id : FormIds) {
        if (app && app->getDefinition(id, min, max, def))
            definitionChanged(id, min, max, def);
    }
    m_replaying = true;
    for (quint16 id : FormIds) {
        if (app && app->getValue(id, value))
            valueChanged(id, value);
    }
    m_replaying = false;
    if (m_swashPreset)
        m_binding->showPreset({SetupMenu, SwashTypePoint}, *m_swashPreset);
}

void TarvoWizardEngine::bindForm()
{
    using Binding = VelkorParameterBinding;
    Binding &b = *m_binding;
    const auto button = [this](const QString &name) { return widget<TQAppButton>(name); };
    const Texts &texts = m_edition.texts;
    if (m_form.m_steps == FormSteps::LiveButtonsOnly) {
        // Value buttons alone, below.
    } else if (m_form.m_steps == FormSteps::LaterMenus) {
        m_feedback->bindSteps(b, QLatin1String(m_form.m_family), texts.rateDefault,
                              texts.pulseDefault);
    } else {
        const struct
        {
            quint16 id;
            const char *letter;
            const QString &format;
        } rates[] = {{Feedback::SwashRateId, "B", texts.rateDefault},
                     {Feedback::RudderPulseId, "C", texts.pulseDefault},
                     {Feedback::RudderRateId, "D", texts.rateDefault}};
        for (const auto &rate : rates) {
            const QLatin1String letter(rate.letter);
            b.addButton(rate.id, button(QStringLiteral("ab_setup") + letter));
            b.addGroup(rate.id, group(rate.letter), Binding::ClearUnmatched);
            const QString label = QStringLiteral("lbl_setup%1%2_default").arg(m_prefix, letter);
            b.addDefaultLabel(rate.id, widget<QLabel>(label), rate.format);
        }
        // The throw buttons follow the rudder direction and are placed by
        // the feedback.
        b.addGroup(Feedback::RudderDirectionId, group("EF"), Binding::ClearUnmatched);
        b.addButton(1160, button(QStringLiteral("ab_setupG")));
        // The swashplate preset sets the type and each channel's angle and
        // ratio, read again after it.
        const TarvoWizardConfig::Names &channels = m_form.m_channels;
        QList<quint16> swashPresetIds{1160};
        for (int i = 0; i < channels.size(); ++i)
            swashPresetIds << quint16(1170 + i);
        for (int i = 0; i < channels.size(); ++i)
            swashPresetIds << quint16(1180 + i);
        for (int i = 0; i < channels.size(); ++i) {
            const QLatin1String ch(channels[i]);
            if (m_form.m_geometry == ServoGeometry::Settable) {
                const QString servo = QStringLiteral("ab_setupG_servoCH") + ch;
                b.addButton(quint16(1170 + i), button(servo + QStringLiteral("_angle")));
                b.addButton(quint16(1180 + i), button(servo + QStringLiteral("_ratio")));
            }
            b.addBurstButton(quint16(1120 + i), button(QStringLiteral("ab_setupH_ch") + ch));
            b.addGroup(quint16(1110 + i),
                       widget<QButtonGroup>(QStringLiteral("btnGrpSetup%1I_ch%2").arg(m_prefix, ch)),
                       Binding::ClearUnmatched);
        }
        b.addPresetGroup({SetupMenu, SwashTypePoint}, group("G"), swashPresetIds);
        b.addBurstButton(1150, button(QStringLiteral("ab_setupJ")));
        b.addBurstButton(10800, button(QStringLiteral("ab_setupK_pitch_negativ")));
        b.addBurstButton(10801, button(QStringLiteral("ab_setupK_pitch_positiv")));
        b.addGroup(1310, group("K"), Binding::ClearUnmatched);
        b.addBurstButton(1302, button(QStringLiteral("ab_setupL")));
        b.addGroup(1311, group("M_aileron"), Binding::ClearUnmatched);
        b.addGroup(1312, group("M_elevator"), Binding::ClearUnmatched);
    }
    // The tail buttons of step E & F (the throw buttons write through
    // writeThrow) and the form's further value buttons.
    for (const auto &buttons : {m_form.m_tailButtons, m_form.m_valueButtons}) {
        for (const ValueButton &value : buttons) {
            if (value.write == Write::Burst)
                b.addBurstButton(value.id, button(QLatin1String(value.name)));
            else
                b.addButton(value.id, button(QLatin1String(value.name)));
        }
    }
}

QPair<int, int> TarvoWizardEngine::menuPoint() const
{
    return m_steps.menuPoint();
}

bool TarvoWizardEngine::hasForm() const
{
    return m_formBuilt;
}

bool TarvoWizardEngine::hasStep(const char *letters) const
{
    for (const Step &step : m_table.steps) {
        if (qstrcmp(step.letters, letters) == 0)
            return true;
    }
    return false;
}

bool TarvoWizardEngine::showsFeedback(quint16 id) const
{
    // The helicopter edition's form shows the rudder limits and the
    // direction that places them alone.
    if (m_form.m_steps != FormSteps::LiveButtonsOnly)
        return true;
    return id == Feedback::TailLimitId || id == Feedback::TailLimitId + 1
           || id == Feedback::RudderDirectionId;
}

bool TarvoWizardEngine::hasTailMotor() const
{
    return app && app->hasFeature(TailMotorFeature);
}

std::optional<int> TarvoWizardEngine::held(quint16 id) const
{
    int value = 0;
    if (app && app->getValue(id, value))
        return value;
    return std::nullopt;
}

// Steps -------------------------------------------------------------------

void TarvoWizardEngine::askSwashType()
{
    if (app)
        app->getPresetForMenuPoint(TarvoFblv50App::MenuPoint(SetupMenu, SwashTypePoint));
}

void TarvoWizardEngine::init()
{
    // Only the page on show leads the controller back into its setup menu;
    // the device's own initialisation of every page (its features, a
    // factory reset) never puts it there unseen.
    if (m_table.rules == MenuRules::OutsideRestartedByInit)
        showFirstStep();
    if (m_table.rules == MenuRules::Inside) {
        if (hasHelpFocus())
            buildForm();
        m_steps.init(hasHelpFocus());
    }
    if (hasStep("G"))
        askSwashType();
}

void TarvoWizardEngine::showFirstStep()
{
    // The device's first initialisation of its pages leaves the controller
    // where it is.
    if (!m_initialised) {
        m_initialised = true;
        return;
    }
    // Later ones lead it into the first step's point for the page on show
    // only: the one the window shows (and, in a window that gives the
    // focus flag, has not taken it from). The window opens a page by
    // showing it before this call; a page behind another one is hidden.
    if (!m_onShow)
        return;
    buildForm();
    // Outside the menu as far as the page knows, so that the first step
    // enters its point even when it was the point entered last.
    m_steps.setMenuPoint({0, 0});
    QStackedWidget *stack = widget<QStackedWidget>(QStringLiteral("stackedWidget"));
    if (stack->currentIndex() != 0)
        stack->setCurrentIndex(0);
    else
        m_steps.pageChanged(0);
}

void TarvoWizardEngine::update(const QVariant &data)
{
    buildForm();
    m_steps.update(data);
}

void TarvoWizardEngine::nextStep()
{
    buildForm();
    m_steps.nextStep();
}

void TarvoWizardEngine::previousStep()
{
    buildForm();
    m_steps.previousStep();
}

void TarvoWizardEngine::pageChanged(int index)
{
    m_steps.pageChanged(index);
}

void TarvoWizardEngine::exitClicked()
{
    // Handed over, the overview takes the controller out of its menu.
    if (m_table.rules != MenuRules::Inside)
        m_steps.handOverMenu();
    else
        m_steps.exitWizard();
    emit backToOverview();
}

void TarvoWizardEngine::leaveMenu()
{
    // Hidden, or the focus flag taken: the page leaves the user's view.
    // Hidden with its minimised window, it comes back with the window.
    m_onShow = false;
    m_leftWithWindow = m_steps.leaveMenu() && isHiddenWithWindow();
}

void TarvoWizardEngine::enterAgain()
{
    // The step on show enters its point again, as when it is opened: from
    // outside every step's point, so that the home step counts as reached
    // from another point of the setup menu.
    if (!std::exchange(m_leftWithWindow, false))
        return;
    m_steps.setMenuPoint({SetupMenu, VelkorWizardSteps::NoPoint});
    m_steps.pageChanged(widget<QStackedWidget>(QStringLiteral("stackedWidget"))->currentIndex());
}

void TarvoWizardEngine::showEvent(QShowEvent *event)
{
    m_onShow = true;
    buildForm();
    VelkorView::showEvent(event);
}

void TarvoWizardEngine::setUpAhead()
{
    buildForm();
}

void TarvoWizardEngine::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void TarvoWizardEngine::helpClicked(QAbstractButton *button)
{
    m_help.toggle(button);
}

void TarvoWizardEngine::showInnerPage(const char *step, int value)
{
    // Leafing through step G shows the preset the controller holds now.
    if (qstrcmp(step, "G") == 0)
        askSwashType();
    QStackedWidget *inner = innerStack(QLatin1String(step));
    if (value >= 1 && value <= inner->count())
        inner->setCurrentIndex(value - 1);
}

void TarvoWizardEngine::turnInnerPage(const char *step)
{
    stkbutton_advanced_clicked(innerStack(QLatin1String(step)));
}

void TarvoWizardEngine::advanceInnerPage(const char *step)
{
    m_steps.advance(innerStack(QLatin1String(step)));
}

void TarvoWizardEngine::resetStacks()
{
    m_steps.resetStacks();
}

void TarvoWizardEngine::showAdvancedView(bool checked)
{
    // Either view shows the preset the controller holds now.
    askSwashType();
    if (!m_form.m_advancedView)
        return;
    widget<QStackedWidget>(QLatin1String(m_form.m_advancedView))->setCurrentIndex(checked ? 1 : 0);
}

// Orientation ---------------------------------------------------------------

void TarvoWizardEngine::showOrientation(int value)
{
    const int k = Rules::orientationIndex(value, 8);
    const QString &text = m_edition.texts.orientation[k];
    widget<QLabel>(QStringLiteral("lbl_setupA_deviceOrientation_text"))->setText(text);
    widget<QLabel>(QStringLiteral("lbl_setupA_deviceOrientation_pic"))->setPixmap(orientationPictures[k]);
}

void TarvoWizardEngine::stepOrientation(int delta)
{
    if (!app)
        return;
    const std::optional<int> current = held(OrientationId);
    const int next = Rules::orientationStep(current.value_or(0), delta, 8);
    // Only a value the device described is written.
    if (current)
        m_binding->writeForUser(OrientationId, next);
    // The demo device never answers: it shows the step at once.
    if (app->isDemo() && m_formBuilt && (current
                                                || m_edition.demoOrientation
                                                       == DemoOrientation::StepsFromFirstEntry))
        showOrientation(next);
}

// What the device reports -----------------------------------------------------

void TarvoWizardEngine::updateMenuStatus(const QByteArray &status)
{
    // Live sticks matter only on show; a form built later starts afresh.
    if (m_formBuilt)
        m_feedback->showMenuStatus(status);
}

void TarvoWizardEngine::valueChanged(ushort id, int value)
{
    // The rate rule holds whether the page has been opened or not. What a
    // form built late shows of the image was reported before, and put
    // right then: shown, it writes nothing again. The write goes first,
    // so that the rate step reaches as far as the rate the page asks for,
    // not the one it puts right.
    if (id == Feedback::RudderPulseId && showsFeedback(id) && !m_replaying)
        Feedback::correctRudderRate(*m_binding, app, value, m_edition.rudderRateCap);
    if (!m_formBuilt)
        return;
    m_binding->showValue(id, value);
    if (id == OrientationId && hasStep("A"))
        showOrientation(value);
    else if (showsFeedback(id))
        m_feedback->showValue(id, value);
}

void TarvoWizardEngine::definitionChanged(ushort id, int min, int max, int def)
{
    if (!m_formBuilt)
        return;
    m_binding->showDefinition(id, min, max, def);
    if (showsFeedback(id))
        m_feedback->showDefinition(id, min, max, def);
}

void TarvoWizardEngine::updatePreset(QPair<int, int> menupoint, int value)
{
    if (menupoint == qMakePair(int(SetupMenu), SwashTypePoint))
        m_swashPreset = value;
    if (m_formBuilt)
        m_binding->showPreset(menupoint, value);
}

void TarvoWizardEngine::propertyChanged(const QString &name)
{
    if (m_formBuilt && name == QLatin1String(VelkorProperty::FeatureString))
        showTail();
}

void TarvoWizardEngine::showTail()
{
    const bool motor = hasTailMotor();
    for (const TarvoWizardConfig::TailText &text : qAsConst(m_edition.texts.tail))
        widget<QLabel>(QLatin1String(text.label))->setText(motor ? text.motor : text.servo);
    // The motor's values show as pulse widths around its centre; the servo
    // form only drops the conversion.
    for (const PulseButton &pulse : m_form.m_pulseButtons) {
        TQAppButton *button = widget<TQAppButton>(QLatin1String(pulse.name));
        button->setProperty("convert", motor);
        if (motor) {
            button->setProperty("base", pulse.base);
            button->setProperty("inverted", pulse.sense == PulseButton::Falling);
        }
    }
    for (const char *name : m_form.m_motorWidgets)
        widget<QWidget>(QLatin1String(name))->setEnabled(motor);
    for (const char *name : m_form.m_servoWidgets)
        widget<QWidget>(QLatin1String(name))->setEnabled(!motor);
}

// The user's changes ------------------------------------------------------------

void TarvoWizardEngine::released(const char *button, int value)
{
    m_binding->userReleased(widget<TQAppButton>(QLatin1String(button)), value);
}

void TarvoWizardEngine::burst(const char *button, int value, bool burstmode)
{
    m_binding->userBurst(widget<TQAppButton>(QLatin1String(button)), value, burstmode);
}

void TarvoWizardEngine::clicked(const char *suffix, QAbstractButton *button)
{
    m_binding->userClicked(group(suffix), button);
}

void TarvoWizardEngine::clickedOnDial(const char *step, QAbstractButton *button)
{
    // A preset the binding refused, it has named to the user.
    m_feedback->presetOnDial(*m_binding, step[0], group(step), button);
}

void TarvoWizardEngine::writeThrow(bool left, int value, bool burst)
{
    const int limit = Rules::throwLimit(left ? Rules::ThrowButton::Left : Rules::ThrowButton::Right,
                                        held(Feedback::RudderDirectionId));
    if (limit >= 0)
        tail(quint16(Feedback::TailLimitId + limit),
             left ? "ab_setupEF_servo_left" : "ab_setupEF_servo_right", value, burst);
}

void TarvoWizardEngine::tail(quint16 id, const char *name, int value, bool burst)
{
    if (!app)
        return;
    if (burst) {
        m_tailBurst.insert(id, true);
        m_binding->writeForUser(id, value, true);
        return;
    }
    const bool afterBurst = m_tailBurst.take(id);
    // A pulse-width display cannot show every device value: a release on
    // what is shown of the device's own value is no change the user made.
    const TQAppButton *button = findChild<TQAppButton *>(QLatin1String(name));
    if (!afterBurst && button && button->property("convert").toBool()) {
        const std::optional<int> current = held(id);
        if (current && shownOf(button, *current) == shownOf(button, value))
            return;
    }
    m_binding->writeForUser(id, value, false);
}

void TarvoWizardEngine::pitchClicked(const char *suffix, QAbstractButton *button)
{
    // A change of direction exchanges the limits the controller holds, once
    // it has taken the direction; the three writes are one set.
    if (!m_feedback->pitchDirectionClicked(*m_binding, *m_pitch, group(suffix), button))
        m_binding->tellRefused();
}

void TarvoWizardEngine::pitchRefused()
{
    // The image holds the values from before the click again (the writes
    // putting them back are on their way).
    if (m_formBuilt) {
        for (quint16 id : {Feedback::PitchDirectionId, Feedback::PitchMinId, Feedback::PitchMaxId}) {
            if (const std::optional<int> current = held(id))
                m_binding->showValue(id, *current);
        }
    }
    m_binding->tellRefused();
}

void TarvoWizardEngine::showMixing()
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

void TarvoWizardEngine::enableMixed(bool on)
{
    // A mixed swashplate sets its servos' angles and the third ratio; the
    // plain one has them fixed.
    for (const char *name : {"ab_setupG_servoCH1_angle", "ab_setupG_servoCH2_angle",
                             "ab_setupG_servoCH3_angle", "ab_setupG_servoCH7_angle",
                             "ab_setupG_servoCH3_ratio"})
        widget<QWidget>(QLatin1String(name))->setEnabled(on);
}

void TarvoWizardEngine::mixingClicked(QAbstractButton *button)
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
            m_binding->tellRefused();
            return;
        }
    }
    enableMixed(on);
}

void TarvoWizardEngine::mixingRefused()
{
    // The image holds the geometry from before the click again (the writes
    // putting it back are on their way): every value of it shows now. The
    // "On" set names every id either set writes.
    for (const auto &write : MixingOn) {
        if (const std::optional<int> current = held(write.first))
            valueChanged(write.first, *current);
    }
    showMixing();
    m_binding->tellRefused();
}

void TarvoWizardEngine::throwStickClicked()
{
    // Either button: the throw stick to its centre, then to full travel.
    if (!app)
        return;
    app->sendStickControl(throwStick(), 0);
    app->sendStickControl(throwStick(), ThrowTravel);
}
