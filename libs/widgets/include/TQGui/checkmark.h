#pragma once

#include <TQWidgets/tqwidgets_global.h>

#include <QCheckBox>

// A check box drawn as a green tick when checked and a red cross when not,
// beside its text. Mouse presses invert it while it is checkable; click()
// and toggle() invert it always. The widget keeps its checked state
// itself, as a QAbstractButton that is not checkable holds none.
class TQWIDGETS_EXPORT CheckMark : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckMark(QWidget *parent = nullptr);
    ~CheckMark() override;

    bool isChecked() const;
    void setChecked(bool checked);

public slots:
    void click();
    void toggle();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(CheckMark)
    bool m_checked = false;
};
