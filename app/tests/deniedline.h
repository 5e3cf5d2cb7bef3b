#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <errno.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// A port that the program may not open for want of rights, as a user
// outside the serial group meets /dev/ttyUSB0: a node named like an adapter
// that nobody may read or write (mode 000), opened by port workers started
// while this lives.
//
// Root (the tests run as root in CI) passes any mode through its
// capabilities CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH; these are taken
// out of the calling thread's effective set while the line lives, and every
// thread it starts inherits that set, as the port workers the program
// starts from the GUI thread do. The permitted set keeps them, so that the
// destructor raises them again; a user without them has nothing to lose.
//
//     DeniedLine denied;    // in the GUI thread, before the connect
//     QVERIFY(denied.isValid());
//     TQCOMPort::setExtraPorts({denied.portName()});
//     ...                   // the port's openFailure() is "Permission denied"
class DeniedLine
{
public:
    DeniedLine()
    {
        if (!m_dir.isValid())
            return;
        m_node = m_dir.filePath(QStringLiteral("ttyUSB7"));
        const int fd = ::open(QFile::encodeName(m_node).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0);
        if (fd < 0 || ::close(fd) != 0 || ::chmod(QFile::encodeName(m_node).constData(), 0) != 0)
            return;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        if (::syscall(SYS_capset, &m_header, lowered) != 0)
            return;
        m_lowered = true;
        // Only a line that really refuses this thread is one.
        const int probe = ::open(QFile::encodeName(m_node).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (probe >= 0)
            ::close(probe);
        m_valid = probe < 0 && errno == EACCES;
    }
    ~DeniedLine()
    {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    DeniedLine(const DeniedLine &) = delete;
    DeniedLine &operator=(const DeniedLine &) = delete;

    bool isValid() const { return m_valid; }
    QString portName() const { return m_node; }

private:
    QTemporaryDir m_dir;
    QString m_node;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_lowered = false;
    bool m_valid = false;
};
