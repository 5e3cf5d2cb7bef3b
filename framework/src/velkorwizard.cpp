#include <Velkor/velkorwizard.h>

#include <TQWidgets/tqstackbutton.h>

#include <QSignalBlocker>
#include <QStackedWidget>

// Rules -----------------------------------------------------------------------

VelkorWizardRules::Reach VelkorWizardRules::reach(int stick, Side side)
{
    const int towards = side == Side::Positive ? stick : -stick;
    if (towards >= FullTravel)
        return Reach::Full;
    if (towards > Deadband)
        return Reach::Short;
    return Reach::None;
}

QString VelkorWizardRules::sideStyle(Reach reach, Side side)
{
    switch (reach) {
    case Reach::Full:
        return side == Side::Positive ? QStringLiteral("background-color: rgb(0, 0, 255)")
                                      : QStringLiteral("background-color: rgb(255, 0, 0)");
    case Reach::Short:
        return QStringLiteral("background-color: rgb(0, 100, 100)");
    case Reach::None:
        break;
    }
    return QStringLiteral("background-color: rgb(255, 255, 255)");
}

QString VelkorWizardRules::sideText(Reach reach, const QString &word, const QString &increase)
{
    switch (reach) {
    case Reach::Full:
        // The same in every language.
        return QStringLiteral("OK");
    case Reach::Short:
        return increase;
    case Reach::None:
        break;
    }
    return word;
}

int VelkorWizardRules::orientationIndex(int value, int count)
{
    if (count <= 0)
        return 0;
    return ((value % count) + count) % count;
}

int VelkorWizardRules::orientationStep(int value, int delta, int count)
{
    return orientationIndex(orientationIndex(value, count) + delta, count);
}

VelkorWizardRules::ThrowButton VelkorWizardRules::throwButton(int limit,
                                                              std::optional<int> direction)
{
    if (!direction || (limit != 0 && limit != 1))
        return ThrowButton::None;
    if (*direction == 1)
        return limit == 0 ? ThrowButton::Right : ThrowButton::Left;
    if (*direction == -1)
        return limit == 0 ? ThrowButton::Left : ThrowButton::Right;
    return ThrowButton::None;
}

int VelkorWizardRules::throwLimit(ThrowButton button, std::optional<int> direction)
{
    for (int limit : {0, 1}) {
        if (button != ThrowButton::None && throwButton(limit, direction) == button)
            return limit;
    }
    return -1;
}

int VelkorWizardRules::rudderRateMaximum(int centerPulse, int cap)
{
    return centerPulse == NarrowPulse ? NarrowPulseRate : cap;
}

bool VelkorWizardRules::rudderRateNeedsReset(int centerPulse, std::optional<int> rate, int cap)
{
    return centerPulse != NarrowPulse && rate && *rate > cap;
}

// Steps -----------------------------------------------------------------------

VelkorWizardSteps::Step VelkorWizardSteps::enter(MenuPoint point)
{
    Step step;
    step.action = Step::Enter;
    step.point = point;
    return step;
}

VelkorWizardSteps::Step VelkorWizardSteps::enterWhile(MenuPoint point,
                                                      std::function<bool()> condition)
{
    Step step = enter(point);
    step.condition = std::move(condition);
    return step;
}

VelkorWizardSteps::Step VelkorWizardSteps::home(MenuPoint point)
{
    Step step;
    step.action = Step::Home;
    step.point = point;
    return step;
}

VelkorWizardSteps::Step VelkorWizardSteps::leave()
{
    return Step();
}

void VelkorWizardSteps::setMenu(EnterMenu enter, LeaveMenu leave)
{
    m_enter = std::move(enter);
    m_leave = std::move(leave);
}

void VelkorWizardSteps::setSteps(const QList<Step> &steps)
{
    m_steps = steps;
}

void VelkorWizardSteps::setInnerPoint(int step, QStackedWidget *inner, int innerPage,
                                      MenuPoint point)
{
    m_innerPoints.append(InnerPoint{step, inner, innerPage, point});
}

void VelkorWizardSteps::setEnteredHook(int step, std::function<void()> hook)
{
    m_hooks.append(qMakePair(step, std::move(hook)));
}

void VelkorWizardSteps::setEnterShownStep(bool enter)
{
    m_enterShownStep = enter;
}

void VelkorWizardSteps::setReportNegativeStep(bool report)
{
    m_reportNegativeStep = report;
}

void VelkorWizardSteps::addInnerStack(QStackedWidget *inner)
{
    if (inner)
        m_inner.append(Inner{inner, nullptr});
}

void VelkorWizardSteps::addInnerStack(QStackedWidget *inner, TQStackButton *counter)
{
    if (!inner)
        return;
    m_inner.append(Inner{inner, counter});
    if (!counter)
        return;
    counter->setCount(inner->count());
    QPointer<QStackedWidget> stack(inner);
    QObject::connect(counter, &TQStackButton::valueChanged, inner, [this, stack](int value) {
        if (!stack || value < 1 || value > stack->count())
            return;
        stack->setCurrentIndex(value - 1);
        for (const InnerPoint &p : qAsConst(m_innerPoints)) {
            if (p.inner == stack && p.step == current())
                enterTarget(p.step);
        }
    });
}

void VelkorWizardSteps::advance(QStackedWidget *inner)
{
    if (!inner || inner->count() == 0)
        return;
    inner->setCurrentIndex((inner->currentIndex() + 1) % inner->count());
    for (const InnerPoint &p : qAsConst(m_innerPoints)) {
        if (p.inner == inner && p.step == current()) {
            enterTarget(p.step);
            return;
        }
    }
}

VelkorWizardSteps::MenuPoint VelkorWizardSteps::menuPoint() const
{
    return m_point;
}

void VelkorWizardSteps::setMenuPoint(MenuPoint point)
{
    m_point = point;
}

bool VelkorWizardSteps::isInMenu() const
{
    return m_point.first != 0 && m_point.second != NoPoint;
}

std::optional<VelkorWizardSteps::MenuPoint> VelkorWizardSteps::homePoint() const
{
    for (const Step &step : m_steps) {
        if (step.action == Step::Home)
            return step.point;
    }
    return std::nullopt;
}

VelkorWizardSteps::MenuPoint VelkorWizardSteps::targetOf(int step) const
{
    for (const InnerPoint &p : m_innerPoints) {
        if (p.step == step && p.inner && p.inner->currentIndex() == p.page)
            return p.point;
    }
    return m_steps.value(step).point;
}

void VelkorWizardSteps::sendEnter(MenuPoint point)
{
    m_handedOver = false;
    if (m_enter)
        m_enter(point);
}

void VelkorWizardSteps::sendLeave()
{
    m_handedOver = false;
    if (m_leave)
        m_leave();
}

void VelkorWizardSteps::enterTarget(int step)
{
    const MenuPoint target = targetOf(step);
    if (m_point == target)
        return;
    m_point = target;
    sendEnter(target);
    for (const auto &hook : qAsConst(m_hooks)) {
        if (hook.first == step && hook.second)
            hook.second();
    }
}

void VelkorWizardSteps::pageChanged(int index)
{
    m_handedOver = false;
    if (index < 0 || index >= m_steps.size() || m_steps.at(index).action == Step::Leave) {
        // No step of the table: out of the menu rather than anywhere unknown.
        m_point.first = 0;
        sendLeave();
        return;
    }
    const Step &step = m_steps.at(index);
    if (step.action == Step::Home) {
        if (m_point.first == step.point.first && m_point.second != step.point.second) {
            m_point.second = step.point.second;
            sendEnter(step.point);
        }
        return;
    }
    if (step.condition && !step.condition())
        return;
    enterTarget(index);
}

bool VelkorWizardSteps::update(const QVariant &data)
{
    const int before = current();
    if (!VelkorStepStack::update(data)) {
        bool ok = false;
        if (m_reportNegativeStep && data.toInt(&ok) < 0 && ok)
            reportButtons();
        return false;
    }
    if (current() == before && m_enterShownStep)
        pageChanged(before);
    return true;
}

void VelkorWizardSteps::init(bool enterHome)
{
    if (enterHome) {
        const std::optional<MenuPoint> home = homePoint();
        if (home && m_point.first == home->first && m_point.second != home->second) {
            m_point.second = home->second;
            sendEnter(*home);
        }
        m_point = MenuPoint(home ? home->first : m_point.first, NoPoint);
    }
    resetStacks();
}

void VelkorWizardSteps::resetStacks()
{
    for (const Inner &inner : qAsConst(m_inner)) {
        if (inner.stack)
            inner.stack->setCurrentIndex(0);
        if (inner.counter) {
            const QSignalBlocker blocker(inner.counter.data());
            inner.counter->setValue(1);
        }
    }
}

void VelkorWizardSteps::exitWizard()
{
    m_point.second = NoPoint;
}

void VelkorWizardSteps::handOverMenu()
{
    m_handedOver = true;
}

bool VelkorWizardSteps::leaveMenu()
{
    if (!isInMenu() || m_handedOver)
        return false;
    m_point.first = 0;
    sendLeave();
    return true;
}
