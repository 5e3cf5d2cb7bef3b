#pragma once

#include <TQWidgets/tqwidgets_global.h>

#include <QWidget>

class QTimer;
class TQAppButtonPrivate;

// The value editor of the device pages: a minus button, the value and a plus
// button in one row.
//
// A click steps the value; a held button repeats, and every 25 label changes
// the step grows by the long increment. While a button is held the value is
// reported 100 ms after each new value as valueChanged(value, true), never
// twice for the same value; the release reports the final value once as
// valueChanged(value). setValue, setMin and setMax change the label (and
// emit labelChanged) but never valueChanged.
//
// Range and display come from dynamic properties that the pages set:
// "value_min", "value_max", "oneClickIncrement", "longIncrement",
// "amplifyTime", "decimals", and for a pulse-width display "convert",
// "inverted" and "base" (shown = base +/- device value / 2). Bounds and the
// label are in shown units; setValue, setMin, setMax, getValue and
// valueChanged are in the caller's (device) units.
class TQWIDGETS_EXPORT TQAppButton : public QWidget
{
    Q_OBJECT
public:
    explicit TQAppButton(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TQAppButton() override;

    int getValue();
    int getButtonIncrement();
    int getButtonLongIncrement();
    int getamplifyTime();
    void setButtonIncrement(int increment);
    void setlongButtonIncrement(int increment);
    void setamplifyTime(int time);
    void setButtonLabels(const QString &minus, const QString &plus);

signals:
    void valueChanged(int value);
    void valueChanged(int value, bool burstMode);
    void labelChanged(int value);

public slots:
    void setValue(int value);
    void setMin(int min);
    void setMax(int max);
    void setPressed();
    void setReleased();

protected slots:
    void on_pb_minus_pressed();
    void on_pb_minus_released();
    void on_pb_plus_pressed();
    void on_pb_plus_released();
    void convertToMs(int &value);
    int convertFromMs(int value);
    int parse_button_text();
    void setValue_unmodified(int value);

private:
    void onBurstTimeout();
    void step(int direction);
    void release(bool buttonDown);
    void setValueQuietly(int shownValue);
    void reloadStepping();
    QString formatValue(int value) const;
    int toCaller(int shownValue);

    Q_DISABLE_COPY(TQAppButton)
    TQAppButtonPrivate *d;
    QTimer *burstTimer;
    bool ready = false;
    int lastBurstValue = 0;
    int lastEmittedBurstValue = 0;
};
