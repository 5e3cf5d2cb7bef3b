#pragma once

#include <TQWidgets/tqwidgets_global.h>

#include <QAbstractSlider>

// A round slider face with a pointer bar, a tick scale from straight down
// through the left to straight up, an arrow at the scale and "-" and "+"
// marks. The pointer turns clockwise by value * 210 / (maximum - minimum)
// degrees, unturned when the range is a single value.
class TQWIDGETS_EXPORT Dial : public QAbstractSlider
{
    Q_OBJECT
public:
    explicit Dial(QWidget *parent = nullptr);
    ~Dial() override;

    // The pointer's turn in degrees.
    qreal pointerAngle() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(Dial)
};
