#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <functional>

// The user's hand in a modal dialog: a script of steps, each run once when
// a modal dialog of its class is the active one, in order, from inside the
// dialog's event loop. A step that opens a further dialog does it with
// clickLater(), so that the step returns and the next step can answer it.
//
//     ModalScript user;
//     user.then<Number>([](Number *n) { ...; clickLater(done); });
//     page->findChild<QPushButton *>("stabilityCustomVal")->click();
//     QVERIFY(user.finished());
class ModalScript : public QObject
{
public:
    ModalScript()
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, this, &ModalScript::poll);
        m_poll.start();
    }

    template <typename T>
    ModalScript &then(const std::function<void(T *)> &action)
    {
        m_steps.append({&T::staticMetaObject,
                        [action](QWidget *widget) { action(static_cast<T *>(widget)); }});
        return *this;
    }

    bool finished() const { return m_steps.isEmpty(); }
    // How many dialogs the script met.
    int handled() const { return m_handled; }

private:
    struct Step
    {
        const QMetaObject *type;
        std::function<void(QWidget *)> action;
    };

    void poll()
    {
        QWidget *active = QApplication::activeModalWidget();
        if (!active || m_steps.isEmpty() || !m_steps.constFirst().type->cast(active))
            return;
        // A dialog met again must be back in its own loop: a closed inner
        // dialog makes it the active one before the inner loop has returned
        // and handed the inner dialog's result to it.
        const int level = QThread::currentThread()->loopLevel();
        for (const Met &met : qAsConst(m_met)) {
            if (met.dialog == active && met.level != level)
                return;
        }
        m_met.append({active, level});
        // Taken first: the action may open a dialog whose loop polls again.
        const Step step = m_steps.takeFirst();
        ++m_handled;
        step.action(active);
    }

    QTimer m_poll;
    QList<Step> m_steps;
    struct Met
    {
        QPointer<QWidget> dialog;
        int level;
    };
    QList<Met> m_met;
    int m_handled = 0;
};

// A click that happens once the current step has returned.
inline void clickLater(QAbstractButton *button)
{
    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
}

// The dialog closed as by its close button or Escape.
inline void closeLater(QDialog *dialog)
{
    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
}
