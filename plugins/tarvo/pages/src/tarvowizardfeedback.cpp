#include <Tarvo/tarvowizardfeedback.h>

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvomenustatus.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorwizard.h>

#include <TQWidgets/tqappbutton.h>
#include <TQWidgets/tqswashplate_v2.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDial>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

namespace {

using Rules = VelkorWizardRules;

// The rudder point is the same in every edition's menu.
constexpr int RudderPoint = 5;
// What the swashplate-type preset sets, read again in this order.
const QList<quint16> SwashPresetIds{1160, 1170, 1171, 1172, 1173, 1180, 1181, 1182, 1183};
// The rudder-rate dial's notch targets at 560 and 333 Hz.
constexpr double NarrowNotchTarget = 51.0;
constexpr double NormalNotchTarget = 28.0;

void setStyleIfChanged(QFrame *frame, const QString &style)
{
    if (frame && frame->styleSheet() != style)
        frame->setStyleSheet(style);
}

// The swashplate view's servo points 1 to 4 (CH1, CH2, CH3, CH7).
void (TQSwashplateV2::*const SwashAngles[4])(int) = {
    &TQSwashplateV2::setAngle1, &TQSwashplateV2::setAngle2, &TQSwashplateV2::setAngle3,
    &TQSwashplateV2::setAngle4};
void (TQSwashplateV2::*const SwashRatios[4])(int) = {
    &TQSwashplateV2::setRatio1, &TQSwashplateV2::setRatio2, &TQSwashplateV2::setRatio3,
    &TQSwashplateV2::setRatio4};

TQSwashplateV2::SwashType swashType(int value)
{
    return value != 0 ? TQSwashplateV2::FourPoint : TQSwashplateV2::ThreePoint;
}

// The parameter a preset group of step B, C or D sets; 0 for another step.
quint16 presetId(char step)
{
    switch (step) {
    case 'B':
        return TarvoWizardFeedback::SwashRateId;
    case 'C':
        return TarvoWizardFeedback::RudderPulseId;
    case 'D':
        return TarvoWizardFeedback::RudderRateId;
    default:
        return 0;
    }
}

// No button of the group checked; an exclusive group refuses to uncheck
// its last checked button otherwise.
void clearGroup(QButtonGroup *group)
{
    QAbstractButton *checked = group ? group->checkedButton() : nullptr;
    if (!checked)
        return;
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    {
        const QSignalBlocker blocker(checked);
        checked->setChecked(false);
    }
    group->setExclusive(exclusive);
}

} // namespace

TarvoWizardFeedback::TarvoWizardFeedback(QWidget *form, TarvoFblv50App *app, const Texts &texts)
    : m_form(form)
    , m_app(app)
    , m_texts(texts)
{
}

TarvoWizardFeedback::TarvoWizardFeedback(QWidget *form, TarvoFblv50App *app, const Texts &texts,
                                         const Layout &layout)
    : m_form(form)
    , m_app(app)
    , m_texts(texts)
    , m_layout(layout)
{
}

void TarvoWizardFeedback::setRudderRateCap(int cap)
{
    m_rudderRateCap = cap;
}

int TarvoWizardFeedback::rudderRateCap() const
{
    return m_rudderRateCap;
}

void TarvoWizardFeedback::setThrowRangesFollowDirection(bool follow)
{
    m_throwRangesFollowDirection = follow;
}

template <typename W>
W *TarvoWizardFeedback::find(const char *name) const
{
    return m_form ? m_form->findChild<W *>(QLatin1String(name)) : nullptr;
}

template <typename W>
W *TarvoWizardFeedback::find(const char *format, char step) const
{
    const QString name = QString::fromLatin1(format).arg(QLatin1Char(step));
    return m_form ? m_form->findChild<W *>(name) : nullptr;
}

std::optional<int> TarvoWizardFeedback::held(quint16 id) const
{
    int value = 0;
    if (m_app && m_app->getValue(id, value))
        return value;
    return std::nullopt;
}

void TarvoWizardFeedback::setDialIfDifferent(QDial *dial, int value)
{
    if (dial && dial->value() != value)
        dial->setValue(value);
}

TarvoWizardFeedback::Preset TarvoWizardFeedback::presetOnDial(VelkorParameterBinding &binding,
                                                               char step, QButtonGroup *group,
                                                               QAbstractButton *button) const
{
    bool ok = false;
    const int value = button ? button->property("value").toInt(&ok) : 0;
    if (!ok)
        return Preset::None;
    const quint16 id = presetId(step);
    QDial *dial = find<QDial>("dial_setup%1_value", step);
    // The dial moves only for a preset the controller is sent: moved first,
    // it would stay on a value the binding then refused to write.
    if (id && binding.userClicked(group, button)) {
        if (dial)
            dial->setValue(value);
        return Preset::Written;
    }
    showHeld(binding, group, id);
    if (const std::optional<int> current = held(id))
        setDialIfDifferent(dial, *current);
    // A parameter the image does not describe (the demo's, or one still
    // being read) refuses nothing yet: the binding asks the device again.
    int min = 0;
    int max = 0;
    int def = 0;
    if (!m_app || !m_app->getDefinition(id, min, max, def))
        return Preset::None;
    return Preset::Refused;
}

bool TarvoWizardFeedback::pitchDirectionClicked(VelkorParameterBinding &binding,
                                                TarvoWizardWriteSet &set, QButtonGroup *group,
                                                QAbstractButton *button) const
{
    using Values = TarvoWizardWriteSet::Values;
    bool ok = false;
    const int direction = button ? button->property("value").toInt(&ok) : 0;
    if (!ok)
        return true;
    const std::optional<int> before = held(PitchDirectionId);
    const std::optional<int> negative = held(PitchMinId);
    const std::optional<int> positive = held(PitchMaxId);
    if (!before || *before == direction || !negative || !positive) {
        binding.userClicked(group, button);
        return true;
    }
    // A change still on its way: the exchange it makes is computed from
    // the limits the controller holds once it took the direction, so
    // another change must wait for it.
    if (set.isRunning()) {
        showHeld(binding, group, PitchDirectionId);
        return true;
    }
    // The exchange must fit both ranges before the direction is written:
    // a direction without its limits exchanged would turn the pitch range
    // around.
    if (!set.allows({{PitchDirectionId, direction}})
        || !set.allows({{PitchMinId, *positive}, {PitchMaxId, *negative}})) {
        showHeld(binding, group, PitchDirectionId);
        return false;
    }
    set.write({{PitchDirectionId, direction}}, [](TarvoWizardWriteSet &written) {
        // The direction is acknowledged: the limits as the controller
        // holds them now change places.
        const std::optional<int> min = written.held(PitchMinId);
        const std::optional<int> max = written.held(PitchMaxId);
        if (!min || !max || !written.write(Values{{PitchMinId, *max}, {PitchMaxId, *min}}))
            written.putBack();
    });
    return true;
}

void TarvoWizardFeedback::showHeld(VelkorParameterBinding &binding, QButtonGroup *group,
                                   quint16 id) const
{
    if (const std::optional<int> current = held(id))
        binding.showValue(id, *current);
    else
        clearGroup(group);
}

void TarvoWizardFeedback::setButtonIfDifferent(TQAppButton *button, int value)
{
    if (!button || button->getValue() == value)
        return;
    const QSignalBlocker blocker(button);
    button->setValue(value);
}

void TarvoWizardFeedback::showSides(int stick, const Side &positive, const Side &negative)
{
    for (const auto &[side, s] : {std::make_pair(Rules::Side::Positive, &positive),
                                   std::make_pair(Rules::Side::Negative, &negative)}) {
        const Rules::Reach reach = Rules::reach(stick, side);
        setStyleIfChanged(s->frame, Rules::sideStyle(reach, side));
        const QString text = Rules::sideText(reach, s->word, m_texts.increase);
        if (s->label && s->label->text() != text)
            s->label->setText(text);
    }
}

void TarvoWizardFeedback::showMenuStatus(const QByteArray &status)
{
    const TarvoMenuStatus record(status);
    if (record.size() < 3 || record.menuType() != SetupMenu)
        return;
    const auto slide = [this](const char *name, int value) {
        if (auto *slider = find<QSlider>(name))
            slider->setValue(value);
    };
    const int point = qint8(record.menuPoint());
    const Layout &l = m_layout;
    if (point == RudderPoint) {
        if (!record.hasSticks(1))
            return;
        slide("sldr_rudder", record.stick(0));
        showSides(record.stick(0),
                  {find<QFrame>("frm_setupEF_right"), find<QLabel>("lbl_moveRudderToRight"),
                   m_texts.right},
                  {find<QFrame>("frm_setupEF_left"), find<QLabel>("lbl_moveRudderToLeft"),
                   m_texts.left});
    } else if (point == l.cyclicPoint) {
        if (!record.hasSticks(2))
            return;
        showSides(record.stick(0),
                  {find<QFrame>("frm_setup%1_right", l.cyclicStep),
                   find<QLabel>("lbl_moveRollToRight"), m_texts.right},
                  {find<QFrame>("frm_setup%1_left", l.cyclicStep),
                   find<QLabel>("lbl_moveRollToLeft"), m_texts.left});
        showSides(record.stick(1),
                  {find<QFrame>("frm_setup%1_forwards", l.cyclicStep),
                   find<QLabel>("lbl_movePitchToRight"), m_texts.forwards},
                  {find<QFrame>("frm_setup%1_backwards", l.cyclicStep),
                   find<QLabel>("lbl_movePitchToLeft"), m_texts.backwards});
        slide("sldr_aileron", record.stick(0));
        slide("sldr_elevator", record.stick(1));
    } else if (point == l.throwPoint) {
        // The controller holds the measuring position once its record
        // carries a test state (a fourth byte).
        const bool measuring = record.size() > 3;
        if (auto *measure = find<QRadioButton>("rb_setup%1_measure", l.throwStep))
            measure->setEnabled(!measuring);
        if (auto *neutral = find<QRadioButton>("rb_setup%1_neutral", l.throwStep))
            neutral->setEnabled(measuring);
    } else if (point == l.collectivePoint) {
        if (!record.hasSticks(1))
            return;
        slide("sldr_collective", record.stick(0));
        showSides(record.stick(0),
                  {find<QFrame>("frm_setup%1_positive", l.collectiveStep),
                   find<QLabel>("label_40"), m_texts.positive},
                  {find<QFrame>("frm_setup%1_negative", l.collectiveStep),
                   find<QLabel>("label_41"), m_texts.negative});
    }
}

void TarvoWizardFeedback::showThrowLimit(int limit, int value)
{
    switch (Rules::throwButton(limit, held(RudderDirectionId))) {
    case Rules::ThrowButton::Left:
        setButtonIfDifferent(find<TQAppButton>("ab_setupEF_servo_left"), value);
        break;
    case Rules::ThrowButton::Right:
        setButtonIfDifferent(find<TQAppButton>("ab_setupEF_servo_right"), value);
        break;
    case Rules::ThrowButton::None:
        break;
    }
}

void TarvoWizardFeedback::showThrowRange(int limit, int min, int max)
{
    // The fixed pairing, also while no direction places the limit.
    Rules::ThrowButton side = limit == 0 ? Rules::ThrowButton::Right : Rules::ThrowButton::Left;
    if (m_throwRangesFollowDirection) {
        const Rules::ThrowButton placed = Rules::throwButton(limit, held(RudderDirectionId));
        if (placed != Rules::ThrowButton::None)
            side = placed;
    }
    TQAppButton *button = find<TQAppButton>(side == Rules::ThrowButton::Left
                                                ? "ab_setupEF_servo_left"
                                                : "ab_setupEF_servo_right");
    if (!button)
        return;
    const QSignalBlocker blocker(button);
    button->setMin(min);
    button->setMax(max);
}

void TarvoWizardFeedback::correctRudderRate(VelkorParameterBinding &binding, TarvoFblv50App *app,
                                            int pulse, int cap)
{
    int rate = 0;
    if (app && app->getValue(RudderRateId, rate)
        && Rules::rudderRateNeedsReset(pulse, rate, cap))
        binding.writeForUser(RudderRateId, Rules::SafeRudderRate);
}

void TarvoWizardFeedback::showRudderRateRange(int pulse)
{
    const bool narrow = pulse == Rules::NarrowPulse;
    if (auto *fast = find<QRadioButton>("rb_setupD_560Hz"))
        fast->setEnabled(narrow);
    if (auto *dial = find<QDial>("dial_setupD_value")) {
        // A rate the image holds above the pulse's cap (the controller
        // refused the safe one, which the page writes before it shows the
        // pulse) stays within the dial's reach, so that the dial shows
        // what the group and the value button show.
        int maximum = Rules::rudderRateMaximum(pulse, m_rudderRateCap);
        if (const std::optional<int> rate = held(RudderRateId))
            maximum = qMax(maximum, *rate);
        dial->setMaximum(maximum);
        dial->setNotchTarget(narrow ? NarrowNotchTarget : NormalNotchTarget);
    }
}

void TarvoWizardFeedback::showValue(quint16 id, int value)
{
    TQSwashplateV2 *swash = find<TQSwashplateV2>("tQSwashplat_setupG");
    const auto enable = [this](std::initializer_list<const char *> names, bool on) {
        for (const char *name : names) {
            if (auto *widget = find<QWidget>(name))
                widget->setEnabled(on);
        }
    };
    switch (id) {
    case SwashRateId:
        setDialIfDifferent(find<QDial>("dial_setupB_value"), value);
        break;
    case RudderPulseId:
        setDialIfDifferent(find<QDial>("dial_setupC_value"), value);
        showRudderRateRange(value);
        break;
    case RudderRateId:
        // The rate's reach follows the rate the controller holds.
        if (const std::optional<int> pulse = held(RudderPulseId))
            showRudderRateRange(*pulse);
        setDialIfDifferent(find<QDial>("dial_setupD_value"), value);
        break;
    case TailLimitId:
    case TailLimitId + 1:
        showThrowLimit(id - TailLimitId, value);
        break;
    case RudderDirectionId:
        // The throw buttons change sides with the direction; a limit the
        // image lacks leaves its button as it is. Ranges that follow the
        // direction change sides first, so that no value is clamped to the
        // other limit's range.
        if (m_throwRangesFollowDirection && m_app) {
            for (int limit : {0, 1}) {
                int min = 0, max = 0, def = 0;
                if (m_app->getDefinition(quint16(TailLimitId + limit), min, max, def) && min <= max)
                    showThrowRange(limit, min, max);
            }
        }
        for (int limit : {0, 1}) {
            if (const std::optional<int> limitValue = held(quint16(TailLimitId + limit)))
                showThrowLimit(limit, *limitValue);
        }
        break;
    case 1150:
        setDialIfDifferent(find<QDial>("dial_setup%1_value", m_layout.throwStep), value);
        break;
    case 1302:
        setDialIfDifferent(find<QDial>("dial_setup%1_value", m_layout.rangeStep), value);
        break;
    case 1160:
        if (swash)
            swash->setValue(value);
        break;
    case 1170:
    case 1171:
    case 1172:
    case 1173:
        if (!swash)
            break;
        if (id == 1173)
            swash->setType(swashType(value));
        (swash->*SwashAngles[id - 1170])(value);
        break;
    case 1180:
    case 1181:
    case 1182:
    case 1183:
        if (swash) {
            if (id == 1183)
                swash->setType(swashType(value));
            (swash->*SwashRatios[id - 1180])(value);
        }
        // Without a third servo ratio no third or fourth servo is set up
        // (a form with a mixing switch shows it off); without a fourth,
        // neither its subtrim nor its direction.
        if (id == 1182) {
            if (auto *mixing = find<QRadioButton>(value != 0 ? "rb_eCCPMOn" : "rb_eCCPMOff")) {
                const QSignalBlocker blocker(mixing);
                mixing->setChecked(true);
            }
            enable({"frame_60", "frame_59"}, value != 0);
        }
        else if (id == 1183)
            enable({"frame_25", "frame_55"}, value != 0);
        break;
    default:
        break;
    }
}

void TarvoWizardFeedback::showDefinition(quint16 id, int min, int max, int def)
{
    Q_UNUSED(def)
    // No range holds such a definition: everything keeps what it has.
    if (min > max)
        return;
    const auto range = [this, min, max](const QString &name) {
        if (auto *dial = m_form ? m_form->findChild<QDial *>(name) : nullptr) {
            dial->setMinimum(min);
            dial->setMaximum(max);
        }
    };
    switch (id) {
    case SwashRateId:
        range(QStringLiteral("dial_setupB_value"));
        break;
    case RudderPulseId:
        range(QStringLiteral("dial_setupC_value"));
        break;
    case RudderRateId:
        range(QStringLiteral("dial_setupD_value"));
        break;
    // The throw buttons' ranges stay by id, or follow the direction.
    case TailLimitId:
    case TailLimitId + 1:
        showThrowRange(id - TailLimitId, min, max);
        break;
    case 1150:
        range(QString::fromLatin1("dial_setup%1_value").arg(QLatin1Char(m_layout.throwStep)));
        break;
    case 1302:
        range(QString::fromLatin1("dial_setup%1_value").arg(QLatin1Char(m_layout.rangeStep)));
        break;
    default:
        break;
    }
}

void TarvoWizardFeedback::bindSteps(VelkorParameterBinding &b, const QString &family,
                                    const QString &rateFormat, const QString &pulseFormat) const
{
    using Binding = VelkorParameterBinding;
    const auto group = [this, &family](const char *letters) {
        const QString name = QStringLiteral("btnGrpSetup%1Overview%2").arg(family, QLatin1String(letters));
        return m_form ? m_form->findChild<QButtonGroup *>(name) : nullptr;
    };
    const auto defaultLabel = [this, &family](const char *letter) {
        const QString name = QStringLiteral("lbl_setup%1Overview%2_default").arg(family, QLatin1String(letter));
        return m_form ? m_form->findChild<QLabel *>(name) : nullptr;
    };
    const auto button = [this](const char *name) { return find<TQAppButton>(name); };
    const struct
    {
        quint16 id;
        const char *letter;
        const QString &format;
    } rates[] = {{SwashRateId, "B", rateFormat}, {RudderPulseId, "C", pulseFormat},
                 {RudderRateId, "D", rateFormat}};
    for (const auto &rate : rates) {
        b.addButton(rate.id, button(QByteArray("ab_setup").append(rate.letter).constData()));
        b.addGroup(rate.id, group(rate.letter), Binding::ClearUnmatched);
        b.addDefaultLabel(rate.id, defaultLabel(rate.letter), rate.format);
    }
    b.addGroup(RudderDirectionId, group("EF"), Binding::ClearUnmatched);
    b.addButton(1160, button("ab_setupG"));
    const char *const servos[4] = {"CH1", "CH2", "CH3", "CH7"};
    const char *const channels[4] = {"ch1", "ch2", "ch3", "ch7"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray servo = QByteArray("ab_setupG_servo") + servos[i];
        b.addButton(quint16(1170 + i), button((servo + "_angle").constData()));
        b.addButton(quint16(1180 + i), button((servo + "_ratio").constData()));
        b.addGroup(quint16(1110 + i), group((QByteArray("H_") + channels[i]).constData()),
                   Binding::ClearUnmatched);
        b.addBurstButton(quint16(1120 + i),
                         button((QByteArray("ab_setupJ_") + channels[i]).constData()));
    }
    b.addPresetGroup({SetupMenu, SwashTypePoint}, group("G"), SwashPresetIds);
    b.addGroup(1311, group("I_aileron"), Binding::ClearUnmatched);
    b.addGroup(1312, group("I_elevator"), Binding::ClearUnmatched);
    b.addBurstButton(1330, button("ab_setupJ_collective"));
    b.addBurstButton(1331, button("ab_setupJ_roll"));
    b.addBurstButton(1332, button("ab_setupJ_pitch"));
    b.addBurstButton(1150, button("ab_setupK"));
    b.addBurstButton(PitchMinId, button("ab_setupL_pitch_negativ"));
    b.addBurstButton(PitchMaxId, button("ab_setupL_pitch_positiv"));
    b.addGroup(PitchDirectionId, group("L"), Binding::ClearUnmatched);
    b.addBurstButton(1302, button("ab_setupM"));
}

// TarvoWizardWriteSet ---------------------------------------------------------

TarvoWizardWriteSet::TarvoWizardWriteSet(TarvoFblv50App *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    if (!app)
        return;
    connect(app, &TarvoFblApp::valueChanged, this, &TarvoWizardWriteSet::answered);
    connect(app, &VelkorDevice::writeRefused, this, &TarvoWizardWriteSet::writeRefused);
    // Lost with writes on their way: the device says so itself, and none
    // of them will be answered.
    connect(app, &VelkorDevice::writeFailed, this, &TarvoWizardWriteSet::end);
    connect(app, &VelkorDevice::stateChanged, this, [this](VelkorDevice::State state) {
        if (state != VelkorDevice::Connected)
            end();
    });
}

TarvoWizardWriteSet::~TarvoWizardWriteSet() = default;

std::optional<int> TarvoWizardWriteSet::held(quint16 id) const
{
    int value = 0;
    if (m_app && m_app->getValue(id, value))
        return value;
    return std::nullopt;
}

bool TarvoWizardWriteSet::allows(const Values &values) const
{
    if (!m_app)
        return false;
    for (const auto &[id, value] : values) {
        int min = 0;
        int max = 0;
        int def = 0;
        if (!m_app->getDefinition(id, min, max, def) || value < min || value > max || !held(id))
            return false;
    }
    return true;
}

bool TarvoWizardWriteSet::isRunning() const
{
    return m_state != State::Idle;
}

bool TarvoWizardWriteSet::isPuttingBack() const
{
    return m_state == State::PuttingBack;
}

bool TarvoWizardWriteSet::write(const Values &values, const Step &then)
{
    if (!m_app || m_app->state() != VelkorDevice::Connected || m_state == State::PuttingBack
        || !allows(values))
        return false;
    m_state = State::Writing;
    for (const auto &[id, value] : values) {
        if (!m_sent.contains(id))
            m_before.append({id, *held(id)});
        m_sent.insert(id, value);
        m_pending.append({id, value});
        m_app->setValue(id, value);
    }
    if (then)
        m_then = then;
    return true;
}

void TarvoWizardWriteSet::putBack()
{
    if (m_state != State::Writing)
        return;
    startPuttingBack();
    settle();
}

void TarvoWizardWriteSet::startPuttingBack()
{
    m_state = State::PuttingBack;
    m_then = nullptr;
    const bool connected = m_app && m_app->state() == VelkorDevice::Connected;
    for (const auto &[id, value] : qAsConst(m_before)) {
        if (m_sent.value(id) == value || !connected)
            continue;
        m_pending.append({id, value});
        m_app->setValue(id, value);
    }
    emit refused();
}

void TarvoWizardWriteSet::answered(quint16 id, int value)
{
    // The port answers in the order it sent: only the oldest write waits
    // for its answer, and its acknowledgement reports the value sent. A
    // read of another value, or one asked before the set, settles nothing
    // else.
    if (m_pending.isEmpty() || m_pending.constFirst() != qMakePair(id, value))
        return;
    m_pending.removeFirst();
    settle();
}

void TarvoWizardWriteSet::writeRefused(quint16 id)
{
    const bool oldest = !m_pending.isEmpty() && m_pending.constFirst().first == id;
    if (oldest)
        m_pending.removeFirst();
    // A refusal of any id the set wrote refuses the set, also one whose
    // write a read of the same value seemed to settle before.
    if (m_state == State::Writing && (oldest || m_sent.contains(id)))
        startPuttingBack();
    if (oldest || m_state == State::PuttingBack)
        settle();
}

void TarvoWizardWriteSet::settle()
{
    if (!m_pending.isEmpty())
        return;
    if (m_state == State::Writing && m_then) {
        const Step then = std::move(m_then);
        m_then = nullptr;
        then(*this);
        if (!m_pending.isEmpty())
            return;
    }
    const bool written = m_state == State::Writing;
    end();
    if (written)
        emit acknowledged();
}

void TarvoWizardWriteSet::end()
{
    m_state = State::Idle;
    m_before.clear();
    m_sent.clear();
    m_pending.clear();
    m_then = nullptr;
}
