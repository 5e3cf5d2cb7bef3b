/*
 * Lets the user edit a direction and three bounded numbers in one dialog. The constructor stores
 * each range with its start value and fills the controls. A click on a number's button opens the
 * Number dialog for it, and the caller reads the results through the getters once this dialog has
 * closed. Nothing is written to a device here: edits stay in the members until the caller takes
 * them.
 */
#include <Tarvo/customdorivud.h>

#include <Tarvo/number.h>

#include "ui_customdorivud.h"

CustomDoriVud::CustomDoriVud(Direction direction, int cyclicMin, int cyclicMax, int cyclicValue,
                             int collectiveMin, int collectiveMax, int collectiveValue,
                             int asymmetryMin, int asymmetryMax, int asymmetryValue,
                             QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CustomDoriVud)
    , m_cyclic{cyclicMin, cyclicMax, cyclicValue}
    , m_collective{collectiveMin, collectiveMax, collectiveValue}
    , m_asymmetry{asymmetryMin, asymmetryMax, asymmetryValue}
{
    ui->setupUi(this);
    (direction == Inverse ? ui->inverse : ui->normal)->setChecked(true);
    ui->cyclicCustomVal->setText(QString::number(cyclicValue));
    ui->collectiveCustomVal->setText(QString::number(collectiveValue));
    ui->asymmetryCustomVal->setText(QString::number(asymmetryValue));
}

CustomDoriVud::~CustomDoriVud()
{
    delete ui;
}

CustomDoriVud::Direction CustomDoriVud::direction() const
{
    // The checked button is the only store of the direction; whatever is not a checked inverse
    // counts as Normal.
    return ui->inverse->isChecked() ? Inverse : Normal;
}

int CustomDoriVud::cyclicValue() const
{
    return m_cyclic.value;
}

int CustomDoriVud::collectiveValue() const
{
    return m_collective.value;
}

int CustomDoriVud::asymmetryValue() const
{
    return m_asymmetry.value;
}

void CustomDoriVud::on_cyclicCustomVal_clicked()
{
    edit("Cyclic Response", m_cyclic, ui->cyclicCustomVal);
}

void CustomDoriVud::on_collectiveCustomVal_clicked()
{
    edit("Collective Response", m_collective, ui->collectiveCustomVal);
}

void CustomDoriVud::on_asymmetryCustomVal_clicked()
{
    edit("Asymmetry", m_asymmetry, ui->asymmetryCustomVal);
}

void CustomDoriVud::edit(const char *caption, Value &value, QAbstractButton *button)
{
    // The captions are the controller's own terms, shown as they are.
    int edited = value.value;
    // False means cancelled, or that this dialog was deleted while Number ran, so no member may be
    // touched after it.
    if (!Number::edit(this, QString::fromLatin1(caption), value.min, value.max, edited))
        return;
    value.value = edited;
    button->setText(QString::number(edited));
}
