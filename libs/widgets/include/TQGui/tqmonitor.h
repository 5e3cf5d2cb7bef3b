#pragma once

#include <TQWidgets/tqwidgets_global.h>

#include <QColor>
#include <QFrame>
#include <QList>

// Up to four stick-response curves: each maps a stick input from -150 to
// 150 to an output through a linear gain (0 to 100 per cent) and an
// exponential rate (-125 to 125), as a controller's rate and expo settings
// shape it. The input spans the widget from left to right, the output 150
// to -150 from top to bottom, with axes and grid lines at +-100. A
// highlighted curve is drawn with a 2-pixel pen.
class TQWIDGETS_EXPORT TQMonitor : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor color1 READ color1 WRITE setColor1)
    Q_PROPERTY(int linearGain1 READ linearGain1 WRITE setLinearGain1)
    Q_PROPERTY(int exponentialRate1 READ exponentialRate1 WRITE setExponentialRate1)
    Q_PROPERTY(QColor color2 READ color2 WRITE setColor2)
    Q_PROPERTY(int linearGain2 READ linearGain2 WRITE setLinearGain2)
    Q_PROPERTY(int exponentialRate2 READ exponentialRate2 WRITE setExponentialRate2)
    Q_PROPERTY(QColor color3 READ color3 WRITE setColor3)
    Q_PROPERTY(int linearGain3 READ linearGain3 WRITE setLinearGain3)
    Q_PROPERTY(int exponentialRate3 READ exponentialRate3 WRITE setExponentialRate3)
    Q_PROPERTY(QColor color4 READ color4 WRITE setColor4)
    Q_PROPERTY(int linearGain4 READ linearGain4 WRITE setLinearGain4)
    Q_PROPERTY(int exponentialRate4 READ exponentialRate4 WRITE setExponentialRate4)

public:
    static constexpr int m_iCurveCount = 4;

    explicit TQMonitor(QWidget *parent = nullptr);
    ~TQMonitor() override;

    QColor color1() const { return color(0); }
    int linearGain1() const { return linearGain(0); }
    int exponentialRate1() const { return exponentialRate(0); }
    QColor color2() const { return color(1); }
    int linearGain2() const { return linearGain(1); }
    int exponentialRate2() const { return exponentialRate(1); }
    QColor color3() const { return color(2); }
    int linearGain3() const { return linearGain(2); }
    int exponentialRate3() const { return exponentialRate(2); }
    QColor color4() const { return color(3); }
    int linearGain4() const { return linearGain(3); }
    int exponentialRate4() const { return exponentialRate(3); }

    // The output of curve (from 0) for input x: sign(x) * |x|^p * gain /
    // 100^p, truncated, with p = 4^(rate / 100); 0 for a curve that does
    // not exist and for x = 0.
    virtual int calcValue(int curve, int x) const;

public slots:
    void unhighlight();
    void highlight1();
    void setLinearGain1(int linearGain);
    void setExponentialRate1(int exponentialRate);
    void setColor1(QColor color);
    void highlight2();
    void setLinearGain2(int linearGain);
    void setExponentialRate2(int exponentialRate);
    void setColor2(QColor color);
    void highlight3();
    void setLinearGain3(int linearGain);
    void setExponentialRate3(int exponentialRate);
    void setColor3(QColor color);
    void highlight4();
    void setLinearGain4(int linearGain);
    void setExponentialRate4(int exponentialRate);
    void setColor4(QColor color);

protected:
    // Value coordinates to pixels.
    virtual int absX(int x) const;
    virtual int absY(int y) const;
    void paintEvent(QPaintEvent *event) override;

    // A curve index outside 0 to 3 is ignored; its getters give 0 or an
    // invalid colour. The gain is clamped to 0 ... 100, the rate to
    // -125 ... 125; either repaints only when it changes. Highlighting
    // takes effect at the next repaint.
    void highlight(int curve);
    void setLinearGain(int curve, int linearGain);
    void setExponentialRate(int curve, int exponentialRate);
    void setColor(int curve, const QColor &color);
    int linearGain(int curve) const;
    int exponentialRate(int curve) const;
    QColor color(int curve) const;
    bool isHighlighted(int curve) const;

private:
    struct Curve
    {
        int linearGain = 100;
        int exponentialRate = 0;
        QColor color = Qt::black;
        bool highlighted = false;
    };
    bool isCurve(int curve) const;

    Q_DISABLE_COPY(TQMonitor)
    int margin = 0;
    int range = 150;
    QList<Curve> m_curves;
};
