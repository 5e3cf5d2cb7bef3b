/*
 * Edits the geometry of a three-servo swashplate: mixing type, rotation of the whole plate, two
 * servo angles and three ratios. The angles of servos 2 and 3 are stored relative to servo 1,
 * whose own angle is the global rotation; the constructor splits the absolute angles that way and
 * angle() adds the rotation back. Each setter checks its range, then updates member, text and
 * swashplate widget together so that they stay in step.
 */
#include <Tarvo/customswashmix.h>

#include <Tarvo/number.h>

#include "ui_customswashmix.h"

namespace {

QString angleText(int angle)
{
    return QString::number(angle) + QChar(0x00B0);
}

QString ratioText(int ratio)
{
    // Ratios are held in thousandths: 850 shows as "0.850 :1".
    return QString::number(ratio / 1000.0, 'f', 3) + QStringLiteral(" :1");
}

} // namespace

CustomSwashMix::CustomSwashMix(MixingType type, int angle1, int angle2, int angle3, int ratio1,
                               int ratio2, int ratio3, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CustomSwashMix)
    , m_ratios{ratio1, ratio2, ratio3}
{
    ui->setupUi(this);
    (type == eCCPM ? ui->eCCPM : ui->mCCPM)->setChecked(true);
    // Has to run before the two setAngle() calls, which subtract m_phase. Angles 90, 210 and 330
    // give a phase of 90 and offsets of 120 and 240; angle(Servo2) later returns (120 + 90) % 360
    // = 210.
    setGlobalRotation(reduce(angle1));
    setAngle(Servo2, reduce(angle2 - m_phase));
    setAngle(Servo3, reduce(angle3 - m_phase));
    // A ratio outside the dialog's range is kept as the device holds it.
    setRatio(Servo1, ratio1);
    setRatio(Servo2, ratio2);
    setRatio(Servo3, ratio3);
}

CustomSwashMix::~CustomSwashMix()
{
    delete ui;
}

int CustomSwashMix::reduce(int angle)
{
    // In C++ the remainder keeps the sign of the dividend: -30 % 360 is -30, and adding 360 makes
    // it 330.
    const int r = angle % 360;
    return r < 0 ? r + 360 : r;
}

CustomSwashMix::MixingType CustomSwashMix::mixingType() const
{
    return ui->mCCPM->isChecked() ? mCCPM : eCCPM;
}

int CustomSwashMix::angle(ServoPos pos) const
{
    if (pos == Servo1)
        return m_phase;
    return (m_angles[pos] + m_phase) % 360;
}

int CustomSwashMix::ratio(ServoPos pos) const
{
    return m_ratios[pos];
}

void CustomSwashMix::setGlobalRotation(int rotation)
{
    // The phase buttons rely on this check: a step up from 359 or down from 0 is ignored and does
    // not wrap round.
    if (rotation < 0 || rotation > 359)
        return;
    m_phase = rotation;
    ui->tQSwashplate->setSliderPosition(rotation);
    ui->phaseAngle->setText(angleText(rotation));
}

void CustomSwashMix::setAngle(ServoPos pos, int angle)
{
    if (angle < 0 || angle > 359 || (pos != Servo2 && pos != Servo3))
        return;
    m_angles[pos] = angle;
    angleButton(pos)->setText(angleText(angle));
    if (pos == Servo2)
        ui->tQSwashplate->setAngle2(angle);
    else
        ui->tQSwashplate->setAngle3(angle);
}

void CustomSwashMix::setRatio(ServoPos pos, int ratio)
{
    if (ratio < 0 || ratio > MaximumRatio || pos < Servo1 || pos > Servo3)
        return;
    m_ratios[pos] = ratio;
    ratioButton(pos)->setText(ratioText(ratio));
    switch (pos) {
    case Servo1:
        ui->tQSwashplate->setRatio1(ratio);
        break;
    case Servo2:
        ui->tQSwashplate->setRatio2(ratio);
        break;
    case Servo3:
        ui->tQSwashplate->setRatio3(ratio);
        break;
    }
}

void CustomSwashMix::on_decPhaseAngle_clicked()
{
    setGlobalRotation(m_phase - 1);
}

void CustomSwashMix::on_incPhaseAngle_clicked()
{
    setGlobalRotation(m_phase + 1);
}

void CustomSwashMix::on_servo2Angle_clicked()
{
    editAngle(Servo2, tr("Servo 2 Angle"));
}

void CustomSwashMix::on_servo3Angle_clicked()
{
    editAngle(Servo3, tr("Servo 3 Angle"));
}

void CustomSwashMix::on_servo1Ratio_clicked()
{
    editRatio(Servo1, tr("Servo 1 Ratio"));
}

void CustomSwashMix::on_servo2Ratio_clicked()
{
    editRatio(Servo2, tr("Servo 2 Ratio"));
}

void CustomSwashMix::on_servo3Ratio_clicked()
{
    editRatio(Servo3, tr("Servo 3 Ratio"));
}

void CustomSwashMix::editAngle(ServoPos pos, const QString &caption)
{
    // The user edits the offset from servo 1, not the absolute angle that angle() returns.
    int value = m_angles[pos];
    if (Number::edit(this, caption, 0, 359, value, QString(QChar(0x00B0))))
        setAngle(pos, value);
}

void CustomSwashMix::editRatio(ServoPos pos, const QString &caption)
{
    int value = m_ratios[pos];
    if (Number::edit(this, caption, 0, MaximumRatio, value, QStringLiteral(":1"), 1000.0, 3))
        setRatio(pos, value);
}

QAbstractButton *CustomSwashMix::angleButton(ServoPos pos) const
{
    // Servo 1 has no angle button. Any position but Servo2 yields the button of servo 3, so
    // setAngle() checks the position before it asks.
    return pos == Servo2 ? ui->servo2Angle : ui->servo3Angle;
}

QAbstractButton *CustomSwashMix::ratioButton(ServoPos pos) const
{
    switch (pos) {
    case Servo1:
        return ui->servo1Ratio;
    case Servo2:
        return ui->servo2Ratio;
    default:
        return ui->servo3Ratio;
    }
}
