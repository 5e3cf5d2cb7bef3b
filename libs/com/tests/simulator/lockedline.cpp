#include "lockedline.h"

#include <QFile>

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

LockedLine::LockedLine()
{
    if (!m_dir.isValid())
        return;
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0)
        return;
    char slave[256] = {};
    // grantpt() but no unlockpt(): the slave stays locked.
    if (grantpt(master) != 0 || ptsname_r(master, slave, sizeof slave) != 0) {
        ::close(master);
        return;
    }
    const QString link = m_dir.filePath(QStringLiteral("ttyLOCKED0"));
    if (!QFile::link(QString::fromLocal8Bit(slave), link)) {
        ::close(master);
        return;
    }
    m_master = master;
    m_link = link;
}

LockedLine::~LockedLine()
{
    // The link goes before the pty: its number is the next pty's anywhere.
    if (!m_link.isEmpty())
        QFile::remove(m_link);
    if (m_master >= 0)
        ::close(m_master);
}

bool LockedLine::isValid() const
{
    return m_master >= 0;
}

QString LockedLine::portName() const
{
    return m_link;
}

QString LockedLine::reason()
{
    return QString::fromLocal8Bit(strerror(EIO));
}
