/*
 * Tests the file log in three parts: the command line option, the text made of one message, and
 * the handler that writes it to the log file. The first two are checked from tables and need no
 * disk. The handler tests run inside a temporary working directory, which they fill before the
 * handler is called and read back afterwards.
 */
#include "logfile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <velkortest.h>

// Runs the test with a fresh temporary working directory, where the log
// file lands.
class WorkingDirectory
{
public:
    WorkingDirectory()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
    }
    // Goes back to the old directory before the members are destroyed, so the temporary folder is
    // no longer the current one when QTemporaryDir removes it.
    ~WorkingDirectory() { QDir::setCurrent(m_previous); }
    // A missing file and an empty one both give an empty array; logExists() tells them apart.
    QByteArray log() const
    {
        QFile file(m_dir.filePath(QLatin1String(VelkorLog::FileName)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool logExists() const { return QFile::exists(m_dir.filePath(QLatin1String(VelkorLog::FileName))); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

class TestLogFile : public QObject
{
    Q_OBJECT
private slots:
    void option_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("set");
        QTest::newRow("none") << QStringList{"VelkorM"} << false;
        QTest::newRow("short") << QStringList{"VelkorM", "-l"} << true;
        QTest::newRow("long") << QStringList{"VelkorM", "--log"} << true;
    }
    void option()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, set);
        QCommandLineParser parser;
        VelkorLog::addOption(parser);
        QVERIFY(parser.parse(arguments));
        QCOMPARE(VelkorLog::isSet(parser), set);
        QCOMPARE(parser.optionNames().isEmpty(), !set);
    }

    void line_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("line");
        QTest::newRow("debug") << int(QtDebugMsg) << "hello" << "[Debug] hello\n";
        QTest::newRow("warning") << int(QtWarningMsg) << "w" << "[Warning] w\n";
        QTest::newRow("critical") << int(QtCriticalMsg) << "c" << "[Critical] c\n";
        QTest::newRow("fatal") << int(QtFatalMsg) << "f" << "[Fatal] f\n";
        QTest::newRow("info") << int(QtInfoMsg) << "i" << "[Info] i\n";
        // 5 lies past the last QtMsgType value, QtInfoMsg (4): the brackets stay, with no name in
        // them.
        QTest::newRow("unknown type") << 5 << "odd" << "[] odd\n";
        // The message's own %1 and %2 must come out unchanged; a further QString::arg() pass over
        // the inserted text would replace them.
        QTest::newRow("placeholder in text") << int(QtWarningMsg) << "100%1 %2" << "[Warning] 100%1 %2\n";
    }
    void line()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(QString, line);
        QCOMPARE(VelkorLog::line(QtMsgType(type), message), line);
    }

    void handlerAppendsLines()
    {
        WorkingDirectory cwd;
        QFile existing(QDir(cwd.path()).filePath(QLatin1String(VelkorLog::FileName)));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("[Info] earlier run\n");
        existing.close();

        // The handler holds for the whole process, so the previous one is put back before the
        // comparison: a failing QCOMPARE returns at once and would leave it installed.
        const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
        qWarning("port %s vanished", "ttyUSB0");
        qDebug() << "plain";
        qInstallMessageHandler(previous);

        QCOMPARE(cwd.log(), QByteArray("[Info] earlier run\n"
                                       "[Warning] port ttyUSB0 vanished\n"
                                       "[Debug] plain\n"));
    }

    void nothingWrittenWithoutHandler()
    {
        WorkingDirectory cwd;
        qDebug("not logged");
        QVERIFY(!cwd.logExists());
    }

    void unwritableFolderLosesLineSilently()
    {
        WorkingDirectory cwd;
        QDir(cwd.path()).mkdir(QLatin1String(VelkorLog::FileName)); // a folder in the file's place
        // Called directly, so no handler has to be installed; the test passes if the call returns
        // and the folder is still there.
        logMessageHandler(QtWarningMsg, QMessageLogContext(), QStringLiteral("lost"));
        QVERIFY(QFileInfo(QDir(cwd.path()).filePath(QLatin1String(VelkorLog::FileName))).isDir());
    }
};

VELKOR_TEST_CORE_MAIN(TestLogFile)
#include "tst_logfile.moc"
