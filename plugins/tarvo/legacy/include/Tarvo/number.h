#pragma once

#include <Tarvo/tarvo_global.h>

#include <QDialog>
#include <QString>

namespace Ui {
class number;
}

// "Modify Value": one integer set with a dial, "-" and "+". The caller
// works in the device's raw unit; unit, divisor and decimals only shape
// what the dialog shows (850 with ":1", 100 and 2 shows "8.50 :1").
//
// A value outside min .. max is moved to the nearer bound before it is
// shown, so the dialog never shows a number that "Done" would not return.
class TARVO_EXPORT Number : public QDialog
{
    Q_OBJECT
public:
    Number(QWidget *parent, Qt::WindowFlags flags);
    ~Number() override;

    void setup(const QString &description, int min, int max, int value, const QString &unit,
               double divisor, int decimals);
    int value() const;

    // A title bar with the close button and no help button, for every
    // dialog the menu pages open.
    static Qt::WindowFlags titleBarFlags();
    // Sets up and runs one dialog parented to parent; true with value
    // replaced when the user pressed "Done".
    static bool edit(QWidget *parent, const QString &description, int min, int max, int &value,
                     const QString &unit = QString(), double divisor = 1.0, int decimals = 0);

protected slots:
    void on_dec_clicked();
    void on_inc_clicked();
    void on_dial_valueChanged(int value);

private:
    QString format(int value) const;

    Q_DISABLE_COPY(Number)
    Ui::number *ui;
    QString m_unit;
    double m_divisor = 1.0;
    int m_decimals = 0;
};
