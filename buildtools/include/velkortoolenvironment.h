#pragma once

// The environment of a build tool that needs a QGuiApplication (fonts for
// text in a picture, a preset's pictures). The build runs without a
// desktop session: the tool gets the offscreen platform and, when the
// session has none, a private runtime folder of its own for as long as the
// object lives, so that Qt has nothing to warn about and the build log
// shows only what is wrong.
//
// Make it before the application object and keep it until the end:
//
//     VelkorToolEnvironment environment;
//     QGuiApplication app(argc, argv);

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

class VelkorToolEnvironment
{
public:
    VelkorToolEnvironment()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QTemporaryDir makes its folder with mode 0700, as the runtime
        // folder must be.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && m_runtime.isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

private:
    QTemporaryDir m_runtime;
};
