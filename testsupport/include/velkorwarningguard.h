#pragma once

// Warnings that are faults of the code under test wherever they come: a
// test in which one is logged fails. They are the warnings of these
// categories:
//
// - "velkor.binding": a page's one-line slot hands on a name its
//   parameter binding does not hold, a control that sends nothing
//   (VelkorPageSlotName in the framework, which spells the name too).
//
// The guard stands above Qt Test's own message handler (which passes
// nothing on), so it is installed once Qt Test has started logging and
// removed before it stops (VelkorTest::run). A warning in a test function
// fails that function; one outside any (or on another thread) fails the
// run as it ends.

#include <QByteArray>
#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>
#include <QtTest>

#include <cstdio>
#include <cstring>

namespace VelkorTest {

class WarningGuard
{
public:
    WarningGuard()
    {
        s_failedOutside.storeRelaxed(0);
        s_previous = qInstallMessageHandler(&WarningGuard::handle);
    }
    ~WarningGuard() { qInstallMessageHandler(s_previous); }
    WarningGuard(const WarningGuard &) = delete;
    WarningGuard &operator=(const WarningGuard &) = delete;

    // Whether the run failed on a warning outside a test function.
    static bool failedOutside() { return s_failedOutside.loadRelaxed() != 0; }

    static bool isFault(QtMsgType type, const QMessageLogContext &context)
    {
        return type != QtDebugMsg && type != QtInfoMsg && context.category
            && std::strcmp(context.category, "velkor.binding") == 0;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_previous)
            s_previous(type, context, message);
        if (!isFault(type, context))
            return;
        const QByteArray what = "a warning of " + QByteArray(context.category);
        const bool mainThread = QCoreApplication::instance()
            && QThread::currentThread() == QCoreApplication::instance()->thread();
        if (mainThread && QTest::currentTestFunction()) {
            const QByteArray text = what + " fails the test: " + message.toLocal8Bit();
            QTest::qFail(text.constData(), context.file ? context.file : __FILE__,
                         context.file ? context.line : __LINE__);
        } else {
            s_failedOutside.ref();
            std::fprintf(stderr, "FAIL!  : %s outside the test functions fails the run: %s\n",
                         what.constData(), qPrintable(message));
        }
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QAtomicInt s_failedOutside;
};

} // namespace VelkorTest
