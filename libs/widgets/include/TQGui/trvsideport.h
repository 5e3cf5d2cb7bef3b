#pragma once

#include <TQGui/abstractport.h>

// The side connector of a plus-generation unit: a row of six pin places,
// three in use. Pins 0 to 2: RX1, RX2, AUX2.
class TQWIDGETS_EXPORT TRVSidePort : public AbstractPort
{
    Q_OBJECT
    Q_PROPERTY(AbstractPort::PinStatus RX1 READ rx1Pin WRITE setRx1Pin)
    Q_PROPERTY(AbstractPort::PinStatus RX2 READ rx2Pin WRITE setRx2Pin)
    Q_PROPERTY(AbstractPort::PinStatus AUX2 READ aux2Pin WRITE setAux2Pin)

public:
    enum Pin {
        Rx1Pin = 0,
        Rx2Pin = 1,
        Aux2Pin = 2
    };

    explicit TRVSidePort(QWidget *parent = nullptr);
    ~TRVSidePort() override;

    QSize minimumSizeHint() const override;

    PinStatus rx1Pin() const { return pinStatus(Rx1Pin); }
    PinStatus rx2Pin() const { return pinStatus(Rx2Pin); }
    PinStatus aux2Pin() const { return pinStatus(Aux2Pin); }

public slots:
    void setRx1Pin(AbstractPort::PinStatus status) { setPinStatus(Rx1Pin, status); }
    void setRx2Pin(AbstractPort::PinStatus status) { setPinStatus(Rx2Pin, status); }
    void setAux2Pin(AbstractPort::PinStatus status) { setPinStatus(Aux2Pin, status); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(TRVSidePort)
};
