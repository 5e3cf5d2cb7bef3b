#pragma once

#include <TQWidgets/tqwidgets_global.h>

#include <QColor>
#include <QWidget>

class AbstractPortPrivate;

// A connector of a gyro unit seen from the front, every pin coloured by its
// state: the states and colours that TRVMainPort and TRVSidePort draw.
// A pin never set is Undefined. A state outside the three has no colour
// of its own.
class TQWIDGETS_EXPORT AbstractPort : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor undefined READ colorUndefined WRITE setColorUndefined)
    Q_PROPERTY(QColor operational READ colorOperational WRITE setColorOperational)
    Q_PROPERTY(QColor faulty READ colorFaulty WRITE setColorFaulty)

public:
    // A fixed type: a state read from a device may be any number.
    enum PinStatus : int {
        Undefined = -1,
        Operational = 0,
        Faulty = 255
    };
    Q_ENUM(PinStatus)

    explicit AbstractPort(QWidget *parent = nullptr);
    ~AbstractPort() override;

    PinStatus pinStatus(int pin) const;
    // The stored colour; an invalid colour when none is stored.
    QColor color(PinStatus status) const;
    // Takes effect at the next repaint.
    void setColor(PinStatus status, const QColor &color);
    QColor colorUndefined() const;
    QColor colorOperational() const;
    QColor colorFaulty() const;

public slots:
    // Every pin back to Undefined.
    void clear();
    void setColorUndefined(QColor color);
    void setColorOperational(QColor color);
    void setColorFaulty(QColor color);

protected slots:
    // Repaints at once when the state changes.
    void setPinStatus(int pinNumber, AbstractPort::PinStatus status);

protected:
    // The colour of Undefined, Operational and Faulty; an invalid colour
    // for any other state.
    QColor colorByStatus(PinStatus status) const;
    // colorByStatus(pinStatus(pin)).
    QColor pinColor(int pin) const;

private:
    Q_DISABLE_COPY(AbstractPort)
    AbstractPortPrivate *d;
};
