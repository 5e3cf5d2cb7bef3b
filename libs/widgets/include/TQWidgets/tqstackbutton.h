#pragma once

#include <TQWidgets/tqwidgets_global.h>

#include <QWidget>

namespace Ui {
class TQStackButtonWidget;
}

// A page counter for stacked panels: a ">>" button and the text
// "page/count". Each press moves to the next page and wraps to the first
// after the last; neither setter checks the page against the count.
class TQWIDGETS_EXPORT TQStackButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
public:
    explicit TQStackButton(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TQStackButton() override;

    int value() const;
    int count() const;

signals:
    void valueChanged(int value);
    void countChanged(int count);

public slots:
    void setValue(int value);
    void setCount(int count);

protected slots:
    void on_pb_stack_count_pressed();

private:
    void showPage(int value, int count);

    Q_DISABLE_COPY(TQStackButton)
    Ui::TQStackButtonWidget *ui;
    int m_value = 1;
    int m_count = 0;
    bool ready = false;
};
