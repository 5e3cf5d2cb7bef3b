#pragma once

#include <QString>
#include <QTemporaryDir>

// A port that the program may not open, whoever runs it: a link, named like
// an adapter, to the slave of a pseudo-terminal that was never unlocked
// (unlockpt). Every open of such a slave fails with EIO, also for root,
// which a mode of 000 would let in (the tests run as root in CI).
//
//     LockedLine line;
//     QVERIFY(line.isValid());
//     TQCOMPort::setExtraPorts({line.portName()});
//     ...   // the port's openFailure() is LockedLine::reason()
class LockedLine
{
public:
    LockedLine();
    ~LockedLine();
    LockedLine(const LockedLine &) = delete;
    LockedLine &operator=(const LockedLine &) = delete;

    bool isValid() const;
    QString portName() const;
    // What the system says to an open of the line.
    static QString reason();

private:
    QTemporaryDir m_dir;
    QString m_link;
    int m_master = -1;
};
