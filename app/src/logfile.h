#pragma once

#include <QString>
#include <QtGlobal>

class QCommandLineParser;

// The option "l"/"log": every toolkit message is appended to "velkor.log" in
// the working directory as one line "[Level] message".
namespace VelkorLog {
inline constexpr char FileName[] = "velkor.log";

void addOption(QCommandLineParser &parser);
bool isSet(const QCommandLineParser &parser);

QString levelWord(QtMsgType type);
QString line(QtMsgType type, const QString &message);
} // namespace VelkorLog

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);
