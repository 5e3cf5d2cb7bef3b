#pragma once

#include <Velkor/velkor_global.h>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class TQAppButton;

// The link between a page's widgets and its device's parameters: which
// widget shows which parameter id, in one hash that the page fills once
// after building its form.
//
// Showing never writes: the device's values and definitions reach the
// widgets with the widgets' signals blocked, so a shown value is never sent
// back. Writing happens on the user's own signal only (a value button's
// release, valueChanged(int); a click in a button group, buttonClicked),
// through the writer the device family gives; the binding never calls a
// device itself and knows no protocol.
//
//     m_binding = new VelkorParameterBinding(
//         [device](quint16 id, qint32 value) { device->setValue(id, value); }, this);
//     m_binding->addButton(3001, ui->ab_setup_signalDivider);
//     m_binding->addButton(3020, ui->ab_setup_slowRampUp);
//     m_binding->forceMinimum(3020, 50);
//     m_binding->addLabel(3010, ui->lbl_setup_lowThrottle_value);
//     m_binding->addGroup(3000, ui->btnGrp_govType);
//
//     void Page::valueChanged(ushort id, int value)
//     {
//         m_binding->showValue(id, value);
//         // ... the page's own rules for the id (enabling and the like)
//     }
//     void Page::definitionChanged(ushort id, int min, int max, int def)
//     {
//         m_binding->showDefinition(id, min, max, def);
//     }
//
// Kinds of widget:
// - value button (TQAppButton): shows the value; a definition gives its
//   bounds, setMin before setMax, each replaced by a forced bound where the
//   page sets one; a definition whose minimum lies above its maximum (after
//   forcing) is not applied, the button keeps the bounds it had. The user's
//   valueChanged(int) writes the value the button reports.
// - label: shows the value in decimal; definitions do not concern it; it
//   never writes.
// - button group of buttons carrying the dynamic property "value": shows by
//   checking the first button whose "value" equals the parameter (a value no
//   button has leaves the checked button as it was, or, for a group added
//   with ClearUnmatched, leaves none checked); a click writes the clicked
//   button's "value" (a button without it writes nothing).
//
// Several widgets may show one id; every one of them is updated. The
// binding holds the widgets by QPointer, so a widget destroyed before it
// is skipped.
class VELKOR_EXPORT VelkorParameterBinding : public QObject
{
    Q_OBJECT
public:
    using Writer = std::function<void(quint16 id, qint32 value)>;

    enum Unmatched { KeepChecked, ClearUnmatched };

    explicit VelkorParameterBinding(Writer writer, QObject *parent = nullptr);
    ~VelkorParameterBinding() override;

    void addButton(quint16 id, TQAppButton *button);
    void addLabel(quint16 id, QLabel *label);
    void addGroup(quint16 id, QButtonGroup *group, Unmatched unmatched = KeepChecked);
    // A bound the device's definition cannot move, for every value button
    // of the id.
    void forceMinimum(quint16 id, int minimum);
    void forceMaximum(quint16 id, int maximum);

    bool contains(quint16 id) const;
    QList<quint16> ids() const;

    // Shows value in a group of buttons carrying "value" as a bound group
    // does, with the signals of the button blocked; for a page that
    // shows part of a parameter in a group (one byte of a value).
    static void showInGroup(QButtonGroup *group, int value, Unmatched unmatched = KeepChecked);

public slots:
    // Both return whether the id is bound at all, so that a page can tell
    // its own ids from unknown ones.
    bool showValue(quint16 id, int value);
    bool showDefinition(quint16 id, int min, int max, int def);

private:
    enum Kind { Button, Label, Group };
    struct Entry
    {
        Kind kind;
        QPointer<QObject> widget;
        Unmatched unmatched = KeepChecked;
    };
    struct Bounds
    {
        std::optional<int> minimum;
        std::optional<int> maximum;
    };

    void add(quint16 id, Kind kind, QObject *widget, Unmatched unmatched = KeepChecked);
    void write(quint16 id, qint32 value) const;

    Q_DISABLE_COPY(VelkorParameterBinding)
    Writer m_writer;
    QHash<quint16, QList<Entry>> m_entries;
    QHash<quint16, Bounds> m_forced;
};
