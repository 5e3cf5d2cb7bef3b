#include <TQWidgets/tqstackbutton.h>

#include "ui_tqstackbutton.h"

TQStackButton::TQStackButton(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), ui(new Ui::TQStackButtonWidget)
{
    ui->setupUi(this);
    ready = true;
}

TQStackButton::~TQStackButton()
{
    delete ui;
}

int TQStackButton::value() const
{
    return m_value;
}

int TQStackButton::count() const
{
    return m_count;
}

void TQStackButton::setValue(int value)
{
    if (ready)
        showPage(value, m_count);
    m_value = value;
    emit valueChanged(value);
}

void TQStackButton::setCount(int count)
{
    if (ready)
        showPage(m_value, count);
    m_count = count;
    emit countChanged(count);
}

void TQStackButton::on_pb_stack_count_pressed()
{
    // The page after the last (or any page beyond the count) is the first;
    // compared before adding so that no value can overflow.
    const int pages = property("count").toInt();
    setValue(m_value >= pages ? 1 : m_value + 1);
}

void TQStackButton::showPage(int value, int count)
{
    ui->lbl_page_count->setText(QStringLiteral("%1/%2").arg(value).arg(count));
}
