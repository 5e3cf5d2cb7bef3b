/*
 * Offers a port without a line: serveQueue() returns at once, so a queued entry gets neither an
 * answer nor a failure.
 */
#include <TQCom/tqdummyport.h>

TQDummyPort::TQDummyPort(QObject *parent)
    : TQSerialPort(BLEPortType, default_echoTimeout, parent)
{
}

TQDummyPort::~TQDummyPort()
{
    stop();
}

QString TQDummyPort::name() const
{
    return QStringLiteral("Demo Port");
}

QStringList TQDummyPort::availablePorts()
{
    return {QStringLiteral("Port 1"), QStringLiteral("Port 2"), QStringLiteral("Port 3")};
}

void TQDummyPort::serveQueue()
{
}
