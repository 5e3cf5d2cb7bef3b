#pragma once

#include <TQCom/tqcom_global.h>

#include <QObject>
#include <QString>

// One programming job as a table column shows it: name, status, current
// task, progress, running time and success and failure counts. A tool
// drives it through the protected slots (from a subclass or by
// connection); every slot reports dataChanged(), also when a value stays
// the same. While its timer runs it reports dataChanged() every 500 ms so
// that a view refreshes the running time.
class TQCOM_EXPORT ProgrammingUnit : public QObject
{
    Q_OBJECT
public:
    // The model colours a column by Working, Finished and Failed. A tool
    // may use further values of its own (hence the fixed type); they give
    // no colour.
    enum Status : int {
        Idle = 0,
        Working = 1,
        Finished = 2,
        Failed = 3
    };

    ProgrammingUnit(const QString &name, QObject *parent);
    ~ProgrammingUnit() override;

    QString name() const;
    Status status() const;
    QString currentTask() const;
    uint progress() const;
    uint successCount() const;
    uint failCount() const;
    // Seconds: 0 before the start, the time between start and stop once
    // stopped, else the time since the start.
    uint duration() const;

signals:
    void dataChanged();

protected slots:
    void setStatus(ProgrammingUnit::Status status);
    void setTask(QString task);
    void setProgress(uint progress);
    void incrementSuccessCount();
    void incrementFailCount();
    // Hides QObject::startTimer(int): a tool starts the job's clock.
    void startTimer();
    void stopTimer();
    void resetTimer();
    void timerEvent(QTimerEvent *event) override;

private:
    Q_DISABLE_COPY(ProgrammingUnit)
    QString m_name;
    Status m_status = Idle;
    QString m_task;
    uint m_progress = 0;
    qint64 m_startTime = 0;
    qint64 m_stopTime = 0;
    uint m_successCount = 0;
    uint m_failCount = 0;
    int m_timerId = -1;
};
