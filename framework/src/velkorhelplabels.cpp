#include <Velkor/velkorhelplabels.h>

#include <QAbstractButton>
#include <QLabel>
#include <QVariant>

#include <cmath>

void VelkorHelpLabels::setLabels(const QList<QLabel *> &labels)
{
    m_labels.clear();
    for (QLabel *label : labels)
        m_labels << QPointer<QLabel>(label);
    setShown(false);
}

int VelkorHelpLabels::count() const
{
    return m_labels.size();
}

bool VelkorHelpLabels::shown() const
{
    for (const QPointer<QLabel> &label : m_labels) {
        if (label)
            return !label->isHidden();
    }
    return false;
}

bool VelkorHelpLabels::toggle(const QAbstractButton *button)
{
    if (!button)
        return false;
    return toggle(button->property("Point"));
}

bool VelkorHelpLabels::toggle(const QVariant &point)
{
    if (!point.isValid())
        return false;
    // Whole numbers only: a text, a fraction or a negative names no label.
    bool ok = false;
    qlonglong index = -1;
    if (point.userType() == QMetaType::Double || point.userType() == QMetaType::Float) {
        const double number = point.toDouble();
        ok = std::isfinite(number) && std::floor(number) == number;
        if (ok && number >= 0 && number < m_labels.size())
            index = qlonglong(number);
    } else {
        index = point.toLongLong(&ok);
    }
    if (!ok || index < 0 || index >= m_labels.size())
        return false;
    const QPointer<QLabel> &clicked = m_labels.at(int(index));
    if (!clicked)
        return false;
    setShown(clicked->isHidden());
    return true;
}

void VelkorHelpLabels::setShown(bool show)
{
    for (const QPointer<QLabel> &label : qAsConst(m_labels)) {
        if (label)
            label->setVisible(show);
    }
}
