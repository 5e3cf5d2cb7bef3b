#pragma once

#include <TQWidgets/tqwidgets_global.h>

#include <QAbstractSlider>
#include <QColor>
#include <QString>

#include <array>

class QPainter;

// The servo layout of a swashplate seen from above: three or four points
// around the centre, each at an angle (degrees, 0 pointing down, 90 to the
// left) and at a distance given by its ratio (per mille), with a colour and
// a short text. The slider value turns the whole layout when global
// rotation is on.
class TQWIDGETS_EXPORT TQSwashplateV2 : public QAbstractSlider
{
    Q_OBJECT
public:
    enum SwashType { ThreePoint = 0, FourPoint = 1 };
    Q_ENUM(SwashType)

private:
    Q_PROPERTY(SwashType type READ type WRITE setType)
    Q_PROPERTY(bool useGlobalRotation READ globalRotation WRITE setGlobalRotation)
    Q_PROPERTY(int angle1 READ angle1 WRITE setAngle1)
    Q_PROPERTY(int angle2 READ angle2 WRITE setAngle2)
    Q_PROPERTY(int angle3 READ angle3 WRITE setAngle3)
    Q_PROPERTY(int angle4 READ angle4 WRITE setAngle4)
    Q_PROPERTY(int ratio1 READ ratio1 WRITE setRatio1)
    Q_PROPERTY(int ratio2 READ ratio2 WRITE setRatio2)
    Q_PROPERTY(int ratio3 READ ratio3 WRITE setRatio3)
    Q_PROPERTY(int ratio4 READ ratio4 WRITE setRatio4)
    Q_PROPERTY(QColor color1 READ color1 WRITE setColor1)
    Q_PROPERTY(QColor color2 READ color2 WRITE setColor2)
    Q_PROPERTY(QColor color3 READ color3 WRITE setColor3)
    Q_PROPERTY(QColor color4 READ color4 WRITE setColor4)
    Q_PROPERTY(QString desc1 READ desc1 WRITE setdesc1)
    Q_PROPERTY(QString desc2 READ desc2 WRITE setdesc2)
    Q_PROPERTY(QString desc3 READ desc3 WRITE setdesc3)
    Q_PROPERTY(QString desc4 READ desc4 WRITE setdesc4)

public:
    explicit TQSwashplateV2(QWidget *parent = nullptr);
    ~TQSwashplateV2() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    SwashType type() const;
    bool globalRotation() const;
    int angle1() const;
    int angle2() const;
    int angle3() const;
    int angle4() const;
    int ratio1() const;
    int ratio2() const;
    int ratio3() const;
    int ratio4() const;
    QColor color1() const;
    QColor color2() const;
    QColor color3() const;
    QColor color4() const;
    QString desc1() const;
    QString desc2() const;
    QString desc3() const;
    QString desc4() const;

signals:
    void angleChanged(int index, int Angle);
    void ratioChanged(int index, int Ratio);
    void colorChanged(int index, QColor color);
    void descChanged(int index, QString desc);

public slots:
    void setValue(int value);
    void setType(TQSwashplateV2::SwashType type);
    void setGlobalRotation(bool globalRotation);
    void setAngle1(int angle);
    void setAngle2(int angle);
    void setAngle3(int angle);
    void setAngle4(int angle);
    void setRatio1(int ratio);
    void setRatio2(int ratio);
    void setRatio3(int ratio);
    void setRatio4(int ratio);
    void setRatio1Percent(double ratio);
    void setRatio2Percent(double ratio);
    void setRatio3Percent(double ratio);
    void setRatio4Percent(double ratio);
    void setColor1(QColor color);
    void setColor2(QColor color);
    void setColor3(QColor color);
    void setColor4(QColor color);
    void setdesc1(QString color);
    void setdesc2(QString color);
    void setdesc3(QString color);
    void setdesc4(QString color);

protected:
    void paintEvent(QPaintEvent *event) override;

    // Index 0 to 3 is point 1 to 4; any other index is ignored.
    void setAngle(int index, int angle);
    void setRatio(int index, int ratio);
    void setColor(int index, const QColor &color);
    void setDesc(int index, const QString &desc);
    void paintDirectionArrow(QPainter &painter);

private:
    static constexpr int pointCount = 4;
    static bool isPoint(int index);
    int rotation() const;
    int usedPoints() const;

    Q_DISABLE_COPY(TQSwashplateV2)
    SwashType m_type = ThreePoint;
    bool m_useGlobalRotation = false;
    std::array<int, pointCount> m_angle{{0, 120, 240, 0}};
    std::array<int, pointCount> m_ratio{{1000, 1000, 1000, 1000}};
    std::array<QColor, pointCount> m_color{{QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::black)}};
    std::array<QString, pointCount> m_desc;
};
