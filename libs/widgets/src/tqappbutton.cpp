#include <TQWidgets/tqappbutton.h>

#include "ui_tqappbutton.h"

#include <QTimer>
#include <QVariant>

#include <limits>

class TQAppButtonPrivate : public Ui::TQAppButtonWidget
{
public:
    int currentIncrement = 0;
    int amplifyCountdown = 0;
    bool released = false;
    bool burstPending = false;
    bool burstFire = false;
};

namespace {

// The pages read a held button's value this long after it last changed.
constexpr int burstDelayMs = 100;

// 10^9 is the largest power of ten an int can show in full.
constexpr int maxDecimals = 9;

int saturated(qint64 value)
{
    return static_cast<int>(qBound<qint64>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

// Dynamic properties are read afresh each time: the pages set them after
// construction, and an absent one reads as 0 or false.
int intProperty(const QObject *object, const char *name)
{
    return object->property(name).toInt();
}

bool boolProperty(const QObject *object, const char *name)
{
    return object->property(name).toBool();
}

qint64 powerOfTen(int exponent)
{
    qint64 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

} // namespace

TQAppButton::TQAppButton(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), d(new TQAppButtonPrivate), burstTimer(new QTimer)
{
    d->setupUi(this);
    d->pb_minus->setAutoRepeat(true);
    d->pb_plus->setAutoRepeat(true);
    reloadStepping();
    burstTimer->setSingleShot(true);
    connect(burstTimer, &QTimer::timeout, this, &TQAppButton::onBurstTimeout);
    ready = true;
}

TQAppButton::~TQAppButton()
{
    delete burstTimer;
    delete d;
}

int TQAppButton::getValue()
{
    return toCaller(parse_button_text());
}

int TQAppButton::getButtonIncrement()
{
    return intProperty(this, "oneClickIncrement");
}

int TQAppButton::getButtonLongIncrement()
{
    return intProperty(this, "longIncrement");
}

int TQAppButton::getamplifyTime()
{
    return intProperty(this, "amplifyTime");
}

void TQAppButton::setButtonIncrement(int increment)
{
    setProperty("oneClickIncrement", increment);
    d->currentIncrement = increment;
}

void TQAppButton::setlongButtonIncrement(int increment)
{
    setProperty("longIncrement", increment);
}

void TQAppButton::setamplifyTime(int time)
{
    setProperty("amplifyTime", time);
}

void TQAppButton::setButtonLabels(const QString &minus, const QString &plus)
{
    d->pb_minus->setText(minus);
    d->pb_plus->setText(plus);
}

void TQAppButton::setValue(int value)
{
    if (boolProperty(this, "convert"))
        convertToMs(value);
    setValueQuietly(value);
}

void TQAppButton::setMin(int min)
{
    if (boolProperty(this, "convert"))
        convertToMs(min);
    // An inverted conversion turns the caller's lower bound into the upper
    // bound of the shown value.
    setProperty(boolProperty(this, "inverted") ? "value_max" : "value_min", min);
    setValueQuietly(parse_button_text());
}

void TQAppButton::setMax(int max)
{
    if (boolProperty(this, "convert"))
        convertToMs(max);
    setProperty(boolProperty(this, "inverted") ? "value_min" : "value_max", max);
    setValueQuietly(parse_button_text());
}

void TQAppButton::setPressed()
{
    d->released = false;
}

void TQAppButton::setReleased()
{
    d->released = true;
    setValue_unmodified(parse_button_text());
}

void TQAppButton::on_pb_minus_pressed()
{
    step(-1);
}

void TQAppButton::on_pb_minus_released()
{
    release(d->pb_minus->isDown());
}

void TQAppButton::on_pb_plus_pressed()
{
    step(1);
}

void TQAppButton::on_pb_plus_released()
{
    release(d->pb_plus->isDown());
}

void TQAppButton::convertToMs(int &value)
{
    const qint64 base = intProperty(this, "base");
    const qint64 half = value / 2;
    value = saturated(boolProperty(this, "inverted") ? base - half : base + half);
}

int TQAppButton::convertFromMs(int value)
{
    const qint64 base = intProperty(this, "base");
    return saturated(boolProperty(this, "inverted") ? 2 * (base - value) : 2 * (value - base));
}

int TQAppButton::parse_button_text()
{
    if (!ready)
        return 0;
    const QString text = d->lbl_value->text();
    const int decimals = qMin(intProperty(this, "decimals"), maxDecimals);
    if (decimals <= 0)
        return text.toInt();

    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 2)
        return 0;
    bool wholeOk = false;
    bool fractionOk = false;
    // The sign comes from the text: "-0.5" has a whole part of zero.
    const qint64 whole = qAbs(parts.at(0).toLongLong(&wholeOk));
    const qint64 fraction = parts.at(1).toLongLong(&fractionOk);
    if (!wholeOk || !fractionOk || whole > std::numeric_limits<int>::max() || fraction < 0
        || fraction > std::numeric_limits<int>::max())
        return 0;
    const qint64 magnitude = whole * powerOfTen(decimals) + fraction;
    return saturated(text.startsWith(QLatin1Char('-')) ? -magnitude : magnitude);
}

void TQAppButton::setValue_unmodified(int value)
{
    if (!ready)
        return;

    const int max = intProperty(this, "value_max");
    const int min = intProperty(this, "value_min");
    if (value > max) {
        value = max;
        reloadStepping();
    } else if (value < min) {
        value = min;
        reloadStepping();
    }

    if (d->released) {
        burstTimer->stop();
        d->burstPending = false;
        d->burstFire = false;
        reloadStepping();
        // Cleared before the report, so that a slot setting the value again
        // does not report a second release.
        d->released = false;
        const QString shownBefore = d->lbl_value->text();
        emit valueChanged(toCaller(value));
        // A slot that set a new value has the last word.
        if (d->lbl_value->text() != shownBefore)
            return;
    }

    if (d->burstPending) {
        burstTimer->stop();
        d->burstPending = false;
        if (value != lastBurstValue) {
            lastBurstValue = value;
            burstTimer->start(burstDelayMs);
        }
    }

    if (d->burstFire) {
        burstTimer->stop();
        d->burstFire = false;
        if (lastEmittedBurstValue != lastBurstValue) {
            lastEmittedBurstValue = lastBurstValue;
            emit valueChanged(toCaller(lastBurstValue), true);
        }
        return;
    }

    if (value == parse_button_text())
        return;
    d->lbl_value->setText(formatValue(value));
    if (d->amplifyCountdown > 0) {
        --d->amplifyCountdown;
    } else {
        d->amplifyCountdown = intProperty(this, "amplifyTime");
        d->currentIncrement += intProperty(this, "longIncrement");
    }
    emit labelChanged(value);
}

void TQAppButton::onBurstTimeout()
{
    d->burstFire = true;
    d->burstPending = false;
    setValue_unmodified(lastBurstValue);
}

void TQAppButton::step(int direction)
{
    // Only the first press of a run arms the burst timer; the presses that
    // follow within 100 ms just move the label.
    if (!burstTimer->isActive())
        d->burstPending = true;
    const qint64 target = qint64(parse_button_text()) + qint64(direction) * d->currentIncrement;
    setValue_unmodified(saturated(target));
}

void TQAppButton::release(bool buttonDown)
{
    // Auto-repeat reports a release at every repetition while the button
    // is still held.
    if (buttonDown)
        return;
    d->released = true;
    setValue_unmodified(parse_button_text());
}

void TQAppButton::setValueQuietly(int shownValue)
{
    // An update from the caller is never a user's release or burst, so it
    // must not report valueChanged even when it runs inside such a report.
    const bool released = d->released;
    const bool burstPending = d->burstPending;
    const bool burstFire = d->burstFire;
    d->released = false;
    d->burstPending = false;
    d->burstFire = false;
    setValue_unmodified(shownValue);
    d->released = released;
    d->burstPending = burstPending;
    d->burstFire = burstFire;
}

void TQAppButton::reloadStepping()
{
    d->amplifyCountdown = intProperty(this, "amplifyTime");
    d->currentIncrement = intProperty(this, "oneClickIncrement");
}

QString TQAppButton::formatValue(int value) const
{
    const int decimals = qMin(intProperty(this, "decimals"), maxDecimals);
    if (decimals <= 0)
        return QString::number(value);
    const qint64 magnitude = qAbs(qint64(value));
    const qint64 scale = powerOfTen(decimals);
    return (value < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / scale) + QLatin1Char('.')
           + QStringLiteral("%1").arg(magnitude % scale, decimals, 10, QLatin1Char('0'));
}

int TQAppButton::toCaller(int shownValue)
{
    return boolProperty(this, "convert") ? convertFromMs(shownValue) : shownValue;
}
