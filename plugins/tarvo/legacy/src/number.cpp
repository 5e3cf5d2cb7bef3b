/*
 * Lets the user change one bounded integer with a dial or in single steps. The dial holds the raw
 * value, while divisor, decimals and unit affect only the text. Callers use edit(), which creates
 * the dialog, fills it through setup(), runs it and hands back the raw value if the user accepts;
 * otherwise the caller's variable keeps its value.
 */
#include <Tarvo/number.h>

#include "ui_number.h"

#include <QPointer>
#include <QtGlobal>

Number::Number(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::number)
{
    ui->setupUi(this);
}

Number::~Number()
{
    delete ui;
}

Qt::WindowFlags Number::titleBarFlags()
{
    return Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint
           | Qt::WindowCloseButtonHint;
}

bool Number::edit(QWidget *parent, const QString &description, int min, int max, int &value,
                  const QString &unit, double divisor, int decimals)
{
    // On the heap: a parent deleted while the dialog runs (its device
    // lost) takes the dialog along.
    const QPointer<Number> dialog = new Number(parent, titleBarFlags());
    dialog->setup(description, min, max, value, unit, divisor, decimals);
    const int result = dialog->exec();
    // The pointer is null once the dialog was destroyed with its parent; there is nothing left to
    // read or delete.
    if (!dialog)
        return false;
    const int edited = dialog->value();
    delete dialog;
    if (result != QDialog::Accepted)
        return false;
    value = edited;
    return true;
}

void Number::setup(const QString &description, int min, int max, int value, const QString &unit,
                   double divisor, int decimals)
{
    ui->description->setText(description);
    m_unit = unit;
    // A divisor of 0 would show "inf": the raw number is the honest display.
    m_divisor = qFuzzyIsNull(divisor) ? 1.0 : divisor;
    m_decimals = qMax(0, decimals);
    // qBound() needs min <= max, so a reversed range shrinks to min alone: 10 to 5 becomes 10 to
    // 10.
    max = qMax(min, max);
    ui->min->setText(QString::number(min / m_divisor, 'f', m_decimals));
    ui->max->setText(QString::number(max / m_divisor, 'f', m_decimals));
    ui->progressBar->setRange(min, max);
    ui->dial->setRange(min, max);
    // A value outside the range appears as the nearest limit, and accepting returns that limit:
    // 120 in 0 to 100 becomes 100.
    const int shown = qBound(min, value, max);
    ui->dial->setValue(shown);
    // The dial reports nothing when it already held the value.
    ui->progressBar->setValue(shown);
    on_dial_valueChanged(shown);
}

int Number::value() const
{
    return ui->dial->value();
}

void Number::on_dec_clicked()
{
    // The dial clamps to its range, so a step at a limit changes nothing.
    ui->dial->setValue(ui->dial->value() - 1);
}

void Number::on_inc_clicked()
{
    ui->dial->setValue(ui->dial->value() + 1);
}

void Number::on_dial_valueChanged(int value)
{
    ui->value->setText(format(value));
}

QString Number::format(int value) const
{
    // A value of 850 with divisor 1000 and three decimals reads "0.850".
    const QString number = QString::number(value / m_divisor, 'f', m_decimals);
    return m_unit.isEmpty() ? number : number + QLatin1Char(' ') + m_unit;
}
