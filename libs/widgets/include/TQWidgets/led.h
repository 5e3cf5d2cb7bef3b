#pragma once

#include <TQWidgets/tqwidgets_global.h>

#include <QCheckBox>

// A check box drawn as a round lamp beside its text: orange when checked,
// black when not. Every mouse press inverts it. The widget keeps its
// checked state itself, so that it inverts also when made non-checkable
// (a QAbstractButton that is not checkable holds no state).
class TQWIDGETS_EXPORT Led : public QCheckBox
{
    Q_OBJECT
public:
    explicit Led(QWidget *parent = nullptr);
    ~Led() override;

    bool isChecked() const;
    void setChecked(bool checked);

public slots:
    // Both invert the checked state.
    void click();
    void toggle();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(Led)
    bool m_checked = false;
};
