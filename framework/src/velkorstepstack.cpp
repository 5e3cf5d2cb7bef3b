/*
 * Maps step numbers onto the pages of a stacked widget, leaving out the pages before an offset.
 * nextStep() and previousStep() only emit the wanted step through the page; the stack itself moves
 * when update() is called with that number, which then reports which buttons are to be visible.
 */
#include <Velkor/velkorstepstack.h>

#include <Velkor/velkorview.h>

#include <QStackedWidget>

VelkorStepStack::VelkorStepStack(VelkorView *page, QStackedWidget *stack)
    : m_page(page)
    , m_stack(stack)
{
}

void VelkorStepStack::setStack(VelkorView *page, QStackedWidget *stack)
{
    m_page = page;
    m_stack = stack;
}

void VelkorStepStack::setPageOffset(int offset)
{
    m_offset = qMax(0, offset);
}

void VelkorStepStack::setStepLimit(int steps)
{
    m_stepLimit = steps;
}

void VelkorStepStack::setNextLimit(int step)
{
    m_nextLimit = step;
}

void VelkorStepStack::setSkipRule(std::function<bool(int step)> skip)
{
    m_skip = std::move(skip);
}

bool VelkorStepStack::skipped(int step) const
{
    return m_skip && m_skip(step);
}

// Seven widgets with an offset of 2 give 5 steps; a step limit of 3 cuts that to 3, and a negative
// limit leaves 5.
int VelkorStepStack::count() const
{
    const int steps = m_stack ? qMax(0, m_stack->count() - m_offset) : 0;
    return m_stepLimit >= 0 ? qMin(steps, m_stepLimit) : steps;
}

// Bounds only nextStep() and its button; update() still accepts later steps. Without steps it is
// -1.
int VelkorStepStack::lastNextStep() const
{
    const int last = count() - 1;
    return m_nextLimit >= 0 ? qMin(last, m_nextLimit) : last;
}

// With an offset of 2, widget 1 gives -1 and widget 3 gives step 1.
int VelkorStepStack::current() const
{
    if (!m_stack)
        return -1;
    const int index = m_stack->currentIndex();
    return index < m_offset ? -1 : index - m_offset;
}

void VelkorStepStack::nextStep() const
{
    if (!m_page || !m_stack)
        return;
    const int index = current();
    if (index < 0)
        return;
    const int last = lastNextStep();
    for (int step = index + 1; step <= last; ++step) {
        if (!skipped(step)) {
            emit m_page->menuLayerUpdated(step);
            return;
        }
    }
}

void VelkorStepStack::previousStep() const
{
    if (!m_page || !m_stack)
        return;
    const int index = current();
    if (index <= 0 || index > count())
        return;
    for (int step = index - 1; step >= 0; --step) {
        if (!skipped(step)) {
            emit m_page->menuLayerUpdated(step);
            return;
        }
    }
}

bool VelkorStepStack::update(const QVariant &data) const
{
    if (!m_page || !m_stack)
        return false;
    bool ok = false;
    const int step = data.toInt(&ok);
    // Refused data leaves both the stack and the buttons as they were.
    if (!ok || step < 0 || step >= count())
        return false;
    m_stack->setCurrentIndex(step + m_offset);
    reportButtons();
    return true;
}

void VelkorStepStack::reportButtons() const
{
    if (!m_page || !m_stack)
        return;
    const int step = current();
    emit m_page->previousButtonVisible(step > 0);
    emit m_page->nextButtonVisible(step < lastNextStep());
}
