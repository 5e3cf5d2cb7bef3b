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

int VelkorStepStack::count() const
{
    return m_stack ? m_stack->count() : 0;
}

int VelkorStepStack::current() const
{
    return m_stack ? m_stack->currentIndex() : -1;
}

void VelkorStepStack::nextStep() const
{
    if (!m_page || !m_stack)
        return;
    const int index = m_stack->currentIndex();
    if (index >= 0 && index + 1 < m_stack->count())
        emit m_page->menuLayerUpdated(index + 1);
}

void VelkorStepStack::previousStep() const
{
    if (!m_page || !m_stack)
        return;
    const int index = m_stack->currentIndex();
    if (index > 0)
        emit m_page->menuLayerUpdated(index - 1);
}

bool VelkorStepStack::update(const QVariant &data) const
{
    if (!m_page || !m_stack)
        return false;
    bool ok = false;
    const int step = data.toInt(&ok);
    if (!ok || step < 0 || step >= m_stack->count())
        return false;
    m_stack->setCurrentIndex(step);
    emit m_page->previousButtonVisible(step != 0);
    emit m_page->nextButtonVisible(step + 1 != m_stack->count());
    return true;
}
