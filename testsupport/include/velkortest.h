#pragma once

// Test main for every test of the project.
//
// Before the application object exists it points HOME, the XDG locations and
// the settings store at a fresh temporary directory and switches
// QStandardPaths to test mode, so that no test reads or writes the user's own
// settings or files. The organisation and application names are the
// program's, so code that opens the default settings store finds the
// isolated one. Warnings that are faults wherever they come fail the test
// (velkorwarningguard.h).

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <velkorwarningguard.h>

namespace VelkorTest {

class IsolatedEnvironment
{
public:
    IsolatedEnvironment()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!m_dir.isValid())
            qFatal("cannot create the test's temporary directory");
        const QString root = m_dir.path();
        const auto sub = [&root](const char *name) {
            const QString p = root + QLatin1Char('/') + QLatin1String(name);
            QDir().mkpath(p);
            return p;
        };
        qputenv("HOME", QFile::encodeName(root));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(sub("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(sub("data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(sub("cache")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(sub("etc-xdg")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(sub("share")));
        QStandardPaths::setTestModeEnabled(true);
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, sub("settings-user"));
            QSettings::setPath(format, QSettings::SystemScope, sub("settings-system"));
        }
        QCoreApplication::setOrganizationName(QStringLiteral("dorvane"));
        QCoreApplication::setApplicationName(QStringLiteral("VelkorM"));
    }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

template <typename App, typename TestObject>
int run(int argc, char **argv)
{
    IsolatedEnvironment environment;
    App app(argc, argv);
    TestObject tc;
    QTEST_SET_MAIN_SOURCE_PATH
    // QTest::qExec, with the warning guard above Qt Test's own handler.
    QTest::qInit(&tc, argc, argv);
    int result = 0;
    {
        const WarningGuard guard;
        result = QTest::qRun();
        if (result == 0 && WarningGuard::failedOutside())
            result = 1;
    }
    QTest::qCleanup();
    return result;
}

} // namespace VelkorTest

// Widgets and pixmaps available.
#define VELKOR_TEST_MAIN(TestObject) \
    int main(int argc, char **argv) { return VelkorTest::run<QApplication, TestObject>(argc, argv); }

// No GUI: for libraries that need only an event loop.
#define VELKOR_TEST_CORE_MAIN(TestObject) \
    int main(int argc, char **argv) { return VelkorTest::run<QCoreApplication, TestObject>(argc, argv); }
