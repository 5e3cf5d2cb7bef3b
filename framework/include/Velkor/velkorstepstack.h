#pragma once

#include <Velkor/velkor_global.h>

#include <QPointer>
#include <QVariant>

#include <functional>

class QStackedWidget;
class VelkorView;

// The steps of a page that shows one page of a stacked widget per step:
// the page's nextStep(), previousStep() and update(QVariant) in one place.
//
// The device window owns the step selection: nextStep() and previousStep()
// only ask it for a neighbouring step through the page's menuLayerUpdated;
// the window answers by calling the page's update() with that step, which
// shows it and reports through previousButtonVisible/nextButtonVisible
// whether there is a step before and after it.
//
//     void MyPage::nextStep() { m_steps.nextStep(); }
//     void MyPage::previousStep() { m_steps.previousStep(); }
//     void MyPage::update(const QVariant &data) { m_steps.update(data); }
//
// A page that offers only the first steps of its stack (the parameter page
// of a device without parameter banks) sets a step limit; one whose Next
// stops short of its last step while a setting is off (the banks 2 and 3
// of a device with bank switching off) sets a next limit. Both may change
// at any time; they act on the next call. A page whose Next and Previous
// pass over a step while a setting holds (a wizard's rudder-servo step on a
// controller with a tail motor) sets a skip rule; the step can still be
// shown when picked directly. A page whose stack holds pages before its
// first step (the backup page of a device without presets, whose preset
// page stays unused) sets a page offset: step i shows stack page
// i + offset.
class VELKOR_EXPORT VelkorStepStack
{
public:
    VelkorStepStack() = default;
    VelkorStepStack(VelkorView *page, QStackedWidget *stack);

    // For pages whose form is built after their members.
    void setStack(VelkorView *page, QStackedWidget *stack);
    // Step i shows stack page i + offset; 0 (the default) the stack's own
    // pages. The pages before the offset are never shown as steps.
    void setPageOffset(int offset);
    // Offers only the first steps steps of the stack; -1 (the default) all.
    void setStepLimit(int steps);
    // Next leads no further than step; -1 (the default) to the last step
    // offered.
    void setNextLimit(int step);
    // Next and Previous pass over each step for which skip(step) is true;
    // an empty rule (the default) skips nothing.
    void setSkipRule(std::function<bool(int step)> skip);

    // The steps offered.
    int count() const;
    // The step shown; -1 while the stack shows no step.
    int current() const;

    // Emits menuLayerUpdated(current + 1), or of the first step after it
    // that the skip rule does not pass over, unless there is none up to the
    // last step Next reaches.
    void nextStep() const;
    // Emits menuLayerUpdated(current - 1), or of the nearest step before it
    // not passed over, unless there is none.
    void previousStep() const;
    // Shows step data.toInt() and reports the step buttons: Previous
    // unless it is the first, Next while it lies before the last step Next
    // reaches. A step not offered (also a negative one or no number at
    // all) changes nothing and reports nothing. Returns whether it was
    // shown.
    bool update(const QVariant &data) const;
    // Reports the step buttons for the step shown, as update does.
    void reportButtons() const;

private:
    // The last step Next leads to.
    int lastNextStep() const;
    bool skipped(int step) const;

    QPointer<VelkorView> m_page;
    QPointer<QStackedWidget> m_stack;
    int m_offset = 0;
    int m_stepLimit = -1;
    int m_nextLimit = -1;
    std::function<bool(int)> m_skip;
};
