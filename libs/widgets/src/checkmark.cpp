#include <TQGui/checkmark.h>

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor TickColor(0, 100, 0);
const QColor CrossColor(255, 0, 0);

} // namespace

CheckMark::CheckMark(QWidget *parent)
    : QCheckBox(parent)
{
    setCheckable(true);
    setAutoExclusive(false);
    // Changes made through QAbstractButton (keyboard, the "checked"
    // property) reach the mark too.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        m_checked = checked;
        update();
    });
}

CheckMark::~CheckMark() = default;

bool CheckMark::isChecked() const
{
    return m_checked;
}

void CheckMark::setChecked(bool checked)
{
    m_checked = checked;
    QCheckBox::setChecked(checked);
    update();
}

void CheckMark::click()
{
    setChecked(!m_checked);
}

void CheckMark::toggle()
{
    setChecked(!m_checked);
}

void CheckMark::mousePressEvent(QMouseEvent *event)
{
    if (isCheckable())
        setChecked(!m_checked);
    else
        update();
    event->accept();
}

void CheckMark::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int h = height();
    const int fh = fontMetrics().height();
    if (layoutDirection() == Qt::LeftToRight) {
        painter.drawText(QPoint(h + h / 5, 2 * fh / 5 + h / 2), text());
    } else {
        painter.drawText(QPoint(0, 2 * fh / 5 + h / 2), text());
        painter.translate(fontMetrics().boundingRect(text()).width() + h / 5, 0);
    }
    QPen pen(m_checked ? TickColor : CrossColor);
    pen.setWidth(h / 5);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    if (m_checked) {
        painter.drawLine(h / 8, h / 2, h / 2, 7 * h / 8);
        painter.drawLine(h / 2, 7 * h / 8, 7 * h / 8, h / 8);
    } else {
        painter.translate(0, h / 5);
        painter.drawLine(h / 4, h / 5, 3 * h / 4, 3 * h / 5);
        painter.drawLine(h / 4, 3 * h / 5, 3 * h / 4, h / 5);
    }
}
