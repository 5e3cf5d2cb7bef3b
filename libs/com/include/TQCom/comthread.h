#pragma once

#include <TQCom/tqcom_global.h>

#include <QThread>

// A thread for the event-driven port stack; it runs an event loop and adds
// nothing to QThread.
class TQCOM_EXPORT ComThread : public QThread
{
    Q_OBJECT
public:
    explicit ComThread(QObject *parent = nullptr);
    ~ComThread() override;

private:
    Q_DISABLE_COPY(ComThread)
};
