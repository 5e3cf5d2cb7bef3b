#pragma once

#include <Tarvo/tarvo_global.h>

#include <QDialog>

class QAbstractButton;

namespace Ui {
class CustomSwashMix;
}

// "Custom Swashplate Mixer": mixing type, phase (the angle of servo 1),
// the angles of servos 2 and 3 relative to servo 1 and the three throw
// ratios (thousandths, 1000 = 1.000 :1). The device keeps absolute angles:
// the dialog takes and gives them absolute and shows them relative.
// Nothing reaches the device from here; closing it otherwise than by
// "Done" discards every change.
class TARVO_EXPORT CustomSwashMix : public QDialog
{
    Q_OBJECT
public:
    enum MixingType { eCCPM = 0, mCCPM = 1 };
    Q_ENUM(MixingType)
    enum ServoPos { Servo1 = 0, Servo2 = 1, Servo3 = 2 };
    Q_ENUM(ServoPos)

    static constexpr int MaximumRatio = 1500;

    CustomSwashMix(MixingType type, int angle1, int angle2, int angle3, int ratio1, int ratio2,
                   int ratio3, QWidget *parent);
    ~CustomSwashMix() override;

    MixingType mixingType() const;
    // Absolute: servo 1 at the phase, the others turned by it.
    int angle(ServoPos pos) const;
    int ratio(ServoPos pos) const;

    // a reduced into 0 .. 359 (-1 is 359, -360 is 0, -361 is 359).
    static int reduce(int angle);

protected slots:
    void setGlobalRotation(int rotation);
    void setAngle(ServoPos pos, int angle);
    void setRatio(ServoPos pos, int ratio);

private slots:
    void on_decPhaseAngle_clicked();
    void on_incPhaseAngle_clicked();
    void on_servo2Angle_clicked();
    void on_servo3Angle_clicked();
    void on_servo1Ratio_clicked();
    void on_servo2Ratio_clicked();
    void on_servo3Ratio_clicked();

private:
    void editAngle(ServoPos pos, const QString &caption);
    void editRatio(ServoPos pos, const QString &caption);
    QAbstractButton *angleButton(ServoPos pos) const;
    QAbstractButton *ratioButton(ServoPos pos) const;

    Q_DISABLE_COPY(CustomSwashMix)
    Ui::CustomSwashMix *ui;
    int m_phase = 0;
    int m_angles[3] = {0, 0, 0};  // relative to servo 1; [0] unused
    int m_ratios[3] = {0, 0, 0};
};
