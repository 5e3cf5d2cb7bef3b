#pragma once

#include <TQGui/abstractport.h>

// The main connector of a plus-generation unit: eight three-pin columns
// (SYS, APR with AUX, PIT and RUD, ELE, AIL, CH1 to CH4) and the two-pin
// power-switch socket. Pins 0 to 10: SYS, AUX, PIT, RUD, ELE, AIL, CH1 to
// CH4, PWRSW.
class TQWIDGETS_EXPORT TRVMainPort : public AbstractPort
{
    Q_OBJECT
    Q_PROPERTY(AbstractPort::PinStatus SYS READ sysPin WRITE setSysPin)
    Q_PROPERTY(AbstractPort::PinStatus AUX READ auxPin WRITE setAuxPin)
    Q_PROPERTY(AbstractPort::PinStatus PIT READ pitPin WRITE setPitPin)
    Q_PROPERTY(AbstractPort::PinStatus RUD READ rudPin WRITE setRudPin)
    Q_PROPERTY(AbstractPort::PinStatus ELE READ elePin WRITE setElePin)
    Q_PROPERTY(AbstractPort::PinStatus AIL READ ailPin WRITE setAilPin)
    Q_PROPERTY(AbstractPort::PinStatus CH1 READ ch1Pin WRITE setCh1Pin)
    Q_PROPERTY(AbstractPort::PinStatus CH2 READ ch2Pin WRITE setCh2Pin)
    Q_PROPERTY(AbstractPort::PinStatus CH3 READ ch3Pin WRITE setCh3Pin)
    Q_PROPERTY(AbstractPort::PinStatus CH4 READ ch4Pin WRITE setCh4Pin)
    Q_PROPERTY(AbstractPort::PinStatus PWRSW READ pwrswPin WRITE setPwrswPin)

public:
    enum Pin {
        SysPin = 0,
        AuxPin = 1,
        PitPin = 2,
        RudPin = 3,
        ElePin = 4,
        AilPin = 5,
        Ch1Pin = 6,
        Ch2Pin = 7,
        Ch3Pin = 8,
        Ch4Pin = 9,
        PwrswPin = 10
    };

    explicit TRVMainPort(QWidget *parent = nullptr);
    ~TRVMainPort() override;

    QSize minimumSizeHint() const override;

    PinStatus sysPin() const { return pinStatus(SysPin); }
    PinStatus auxPin() const { return pinStatus(AuxPin); }
    PinStatus pitPin() const { return pinStatus(PitPin); }
    PinStatus rudPin() const { return pinStatus(RudPin); }
    PinStatus elePin() const { return pinStatus(ElePin); }
    PinStatus ailPin() const { return pinStatus(AilPin); }
    PinStatus ch1Pin() const { return pinStatus(Ch1Pin); }
    PinStatus ch2Pin() const { return pinStatus(Ch2Pin); }
    PinStatus ch3Pin() const { return pinStatus(Ch3Pin); }
    PinStatus ch4Pin() const { return pinStatus(Ch4Pin); }
    PinStatus pwrswPin() const { return pinStatus(PwrswPin); }

public slots:
    void setSysPin(AbstractPort::PinStatus status) { setPinStatus(SysPin, status); }
    void setAuxPin(AbstractPort::PinStatus status) { setPinStatus(AuxPin, status); }
    void setPitPin(AbstractPort::PinStatus status) { setPinStatus(PitPin, status); }
    void setRudPin(AbstractPort::PinStatus status) { setPinStatus(RudPin, status); }
    void setElePin(AbstractPort::PinStatus status) { setPinStatus(ElePin, status); }
    void setAilPin(AbstractPort::PinStatus status) { setPinStatus(AilPin, status); }
    void setCh1Pin(AbstractPort::PinStatus status) { setPinStatus(Ch1Pin, status); }
    void setCh2Pin(AbstractPort::PinStatus status) { setPinStatus(Ch2Pin, status); }
    void setCh3Pin(AbstractPort::PinStatus status) { setPinStatus(Ch3Pin, status); }
    void setCh4Pin(AbstractPort::PinStatus status) { setPinStatus(Ch4Pin, status); }
    void setPwrswPin(AbstractPort::PinStatus status) { setPinStatus(PwrswPin, status); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(TRVMainPort)
};
