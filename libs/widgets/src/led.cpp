#include <TQWidgets/led.h>

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QColor LampOn(255, 165, 0);
const QColor LampOutline(100, 100, 100);

} // namespace

Led::Led(QWidget *parent)
    : QCheckBox(parent)
{
    // Changes made through QAbstractButton (keyboard, the "checked"
    // property) reach the lamp too.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        m_checked = checked;
        update();
    });
}

Led::~Led() = default;

bool Led::isChecked() const
{
    return m_checked;
}

void Led::setChecked(bool checked)
{
    m_checked = checked;
    QCheckBox::setChecked(checked);
    update();
}

void Led::click()
{
    setChecked(!m_checked);
}

void Led::toggle()
{
    setChecked(!m_checked);
}

void Led::mousePressEvent(QMouseEvent *event)
{
    setChecked(!m_checked);
    event->accept();
}

void Led::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int h = height();
    const int fh = fontMetrics().height();
    const QColor lamp = m_checked ? LampOn : QColor(Qt::black);
    painter.setFont(font());
    if (layoutDirection() == Qt::LeftToRight) {
        painter.setPen(LampOutline);
        painter.setBrush(lamp);
        painter.drawEllipse(QPoint(h / 2, h / 2), h / 3, h / 3);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawText(QPoint(5 * h / 4, fh / 3 + h / 2), text());
    } else {
        painter.drawText(QPoint(0, fh / 3 + h / 2), text());
        const int tw = fontMetrics().boundingRect(text()).width();
        painter.setPen(LampOutline);
        painter.setBrush(lamp);
        painter.drawEllipse(QPoint(std::max(tw, 10) / 10 * 12 + 3 * h / 4, h / 2), h / 3, h / 3);
    }
    event->accept();
}
