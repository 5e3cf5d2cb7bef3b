/*
 * Defines the base port's constructor, which passes on the parent, and its destructor.
 */
#include <TQCom/serialbaseport.h>

SerialBasePort::SerialBasePort(QObject *parent)
    : QObject(parent)
{
}

SerialBasePort::~SerialBasePort() = default;
