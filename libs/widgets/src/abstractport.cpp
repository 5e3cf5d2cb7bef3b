#include <TQGui/abstractport.h>

#include <QMap>

class AbstractPortPrivate
{
public:
    QMap<int, AbstractPort::PinStatus> pins;
    QMap<int, QColor> colors;
};

AbstractPort::AbstractPort(QWidget *parent)
    : QWidget(parent)
    , d(new AbstractPortPrivate)
{
    d->colors.insert(Undefined, QColor(139, 90, 29));
    d->colors.insert(Operational, QColor(118, 238, 0));
    d->colors.insert(Faulty, QColor(238, 0, 0));
}

AbstractPort::~AbstractPort()
{
    delete d;
}

AbstractPort::PinStatus AbstractPort::pinStatus(int pin) const
{
    return d->pins.value(pin, Undefined);
}

void AbstractPort::setPinStatus(int pinNumber, AbstractPort::PinStatus status)
{
    const auto stored = d->pins.constFind(pinNumber);
    if (stored != d->pins.constEnd() && stored.value() == status)
        return;
    d->pins.insert(pinNumber, status);
    repaint();
}

void AbstractPort::clear()
{
    d->pins.clear();
    repaint();
}

QColor AbstractPort::color(PinStatus status) const
{
    return d->colors.value(status);
}

void AbstractPort::setColor(PinStatus status, const QColor &color)
{
    d->colors.insert(status, color);
}

QColor AbstractPort::colorByStatus(PinStatus status) const
{
    switch (status) {
    case Undefined:
    case Operational:
    case Faulty:
        return color(status);
    default:
        return QColor();
    }
}

QColor AbstractPort::pinColor(int pin) const
{
    return colorByStatus(pinStatus(pin));
}

QColor AbstractPort::colorUndefined() const { return color(Undefined); }
QColor AbstractPort::colorOperational() const { return color(Operational); }
QColor AbstractPort::colorFaulty() const { return color(Faulty); }
void AbstractPort::setColorUndefined(QColor color) { setColor(Undefined, color); }
void AbstractPort::setColorOperational(QColor color) { setColor(Operational, color); }
void AbstractPort::setColorFaulty(QColor color) { setColor(Faulty, color); }
