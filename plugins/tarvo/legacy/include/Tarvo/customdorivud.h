#pragma once

#include <Tarvo/tarvo_global.h>

#include <QDialog>

class QAbstractButton;

namespace Ui {
class CustomDoriVud;
}

// "Custom DoriVud": the direction and the three values of a custom
// Riza-Ruv. Nothing reaches the device from here: the caller reads the
// results after "Done"; closing the dialog otherwise discards every change.
class TARVO_EXPORT CustomDoriVud : public QDialog
{
    Q_OBJECT
public:
    enum Direction { Normal = 0, Inverse = 1 };
    Q_ENUM(Direction)

    CustomDoriVud(Direction direction, int cyclicMin, int cyclicMax, int cyclicValue,
                  int collectiveMin, int collectiveMax, int collectiveValue, int asymmetryMin,
                  int asymmetryMax, int asymmetryValue, QWidget *parent);
    ~CustomDoriVud() override;

    Direction direction() const;
    int cyclicValue() const;
    int collectiveValue() const;
    int asymmetryValue() const;

private slots:
    void on_cyclicCustomVal_clicked();
    void on_collectiveCustomVal_clicked();
    void on_asymmetryCustomVal_clicked();

private:
    struct Value
    {
        int min;
        int max;
        int value;
    };
    void edit(const char *caption, Value &value, QAbstractButton *button);

    Q_DISABLE_COPY(CustomDoriVud)
    Ui::CustomDoriVud *ui;
    Value m_cyclic;
    Value m_collective;
    Value m_asymmetry;
};
