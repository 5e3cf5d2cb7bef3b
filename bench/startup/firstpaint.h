#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// Ends the event loop at the first paint of the window it is installed on:
// the moment the user sees the window.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QCoreApplication::quit();
        return QObject::eventFilter(watched, event);
    }
};
