#pragma once

#include <Velkor/velkor_global.h>

#include <QPointer>
#include <QVariant>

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
// A page that offers fewer steps than its stack holds (the expert page of
// a device without parameter banks) simply does not forward the calls.
class VELKOR_EXPORT VelkorStepStack
{
public:
    VelkorStepStack() = default;
    VelkorStepStack(VelkorView *page, QStackedWidget *stack);

    // For pages whose form is built after their members.
    void setStack(VelkorView *page, QStackedWidget *stack);

    int count() const;
    int current() const;

    // Emits menuLayerUpdated(current + 1) unless the last step is shown.
    void nextStep() const;
    // Emits menuLayerUpdated(current - 1) unless the first step is shown.
    void previousStep() const;
    // Shows step data.toInt() and reports the step buttons; a step the
    // stack does not have (also a negative one or no number at all)
    // changes nothing and reports nothing. Returns whether it was shown.
    bool update(const QVariant &data) const;

private:
    QPointer<VelkorView> m_page;
    QPointer<QStackedWidget> m_stack;
};
