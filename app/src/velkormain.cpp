#include "velkormain.h"

#include "logfile.h"
#include "velkorm.h"

#include <QApplication>
#include <QCommandLineParser>

static void registerResources()
{
    Q_INIT_RESOURCE(velkorm_stylesheets);
    Q_INIT_RESOURCE(velkorm_style_pictures);
    Q_INIT_RESOURCE(velkorm_pictures);
    Q_INIT_RESOURCE(velkorm_translations);
}

int velkorMain(int argc, char **argv, const std::function<void(VelkorM &)> &started)
{
    registerResources();
    QCoreApplication::setOrganizationName(QStringLiteral("dorvane"));
    QCoreApplication::setApplicationName(QStringLiteral("VelkorM"));
    QApplication app(argc, argv);
    // Names the installed desktop entry (velkorm.desktop), by which a
    // Wayland compositor or a task bar finds the program's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("velkorm"));

    QCommandLineParser parser;
    VelkorLog::addOption(parser);
    parser.process(app);
    if (VelkorLog::isSet(parser))
        qInstallMessageHandler(logMessageHandler);

    VelkorM controller;
    if (started)
        started(controller);
    return app.exec();
}
