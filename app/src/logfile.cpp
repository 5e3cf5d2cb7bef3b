#include "logfile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {
QCommandLineOption logOption()
{
    return QCommandLineOption(QStringList{QStringLiteral("l"), QStringLiteral("log")},
                              QCoreApplication::translate("main", "Create log file."));
}
} // namespace

void VelkorLog::addOption(QCommandLineParser &parser)
{
    parser.addOption(logOption());
}

bool VelkorLog::isSet(const QCommandLineParser &parser)
{
    return parser.isSet(QStringLiteral("log"));
}

QString VelkorLog::levelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("Debug");
    case QtWarningMsg:
        return QStringLiteral("Warning");
    case QtCriticalMsg:
        return QStringLiteral("Critical");
    case QtFatalMsg:
        return QStringLiteral("Fatal");
    case QtInfoMsg:
        return QStringLiteral("Info");
    }
    return QString();
}

QString VelkorLog::line(QtMsgType type, const QString &message)
{
    // The level goes in first so that a "%1" inside the message stays as it is.
    return QStringLiteral("[%1] %2").arg(levelWord(type)).arg(message) + QLatin1Char('\n');
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    Q_UNUSED(context)
    // Opened anew for every line, so the file is complete up to the last
    // message even when the program ends abnormally, and lines of several
    // threads never interleave within one line.
    QFile file{QString::fromLatin1(VelkorLog::FileName)};
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QTextStream stream(&file);
    stream << VelkorLog::line(type, msg);
}
