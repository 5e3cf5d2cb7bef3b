#pragma once

#include <Velkor/velkor_global.h>

#include <QList>
#include <QPointer>

class QAbstractButton;
class QLabel;
class QVariant;

// The help texts of a page whose "?" buttons show or hide all of them
// together: each "?" carries the dynamic property "Point", the index of
// its own page's text in the list, and a click sets every text to the
// opposite of that one's state.
//
//     m_help.setLabels({ui->lbl_help_setup, ui->lbl_help_parameters});
//
//     void Page::on_btnGrp_help_buttonClicked(QAbstractButton *button)
//     {
//         m_help.toggle(button);
//     }
//
// The state is read from each label's own hidden flag, not from whether it
// is on screen, so the toggle works alike while the page is not shown. A
// button without "Point", with one that is no whole number, or one that
// names no text of the list, changes nothing.
class VELKOR_EXPORT VelkorHelpLabels
{
public:
    VelkorHelpLabels() = default;

    // The texts, in "Point" order; each is hidden at once.
    void setLabels(const QList<QLabel *> &labels);

    int count() const;
    // Whether the texts are shown (the first one's state; all share it).
    bool shown() const;

    // Returns whether the texts changed.
    bool toggle(const QAbstractButton *button);
    bool toggle(const QVariant &point);

private:
    void setShown(bool show);

    QList<QPointer<QLabel>> m_labels;
};
