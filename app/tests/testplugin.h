#pragma once

#include <Velkor/velkororchestrator.h>
#include <Velkor/velkorplugin.h>

#include <QList>
#include <QString>

// A plugin for the program's tests: records each call of its discovery and
// reports that it is done at once, or only when told to.
class RecordingPlugin : public VelkorPlugin
{
    Q_OBJECT
public:
    explicit RecordingPlugin(const QString &key, QList<QString> *calls = nullptr,
                             bool finishAtOnce = true, QObject *parent = nullptr)
        : VelkorPlugin(key, QIcon(), key, QString(), QString(), parent)
        , m_calls(calls)
        , m_finishAtOnce(finishAtOnce)
    {
    }

    QList<bool> demoFlags;

    void finish()
    {
        if (orchestrator())
            orchestrator()->pluginFinished(this);
    }

public slots:
    void discoverDevices(bool DemoActive) override
    {
        demoFlags.append(DemoActive);
        if (m_calls)
            m_calls->append(name());
        if (m_finishAtOnce)
            finish();
    }

private:
    QList<QString> *m_calls;
    bool m_finishAtOnce;
};
