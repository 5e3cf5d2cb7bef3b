#pragma once

#include <Tarvo/tarvo_global.h>

#include <Velkor/velkorview.h>

#include <QList>
#include <QPointer>

class QShowEvent;
class QTableWidgetItem;
class TarvoFblv50App;

namespace Ui {
class tarvofblv50_debug;
}

// The "Debugging" page of firmware 5.1: the tail-control parameters of
// bank 1 with their names, values and definitions. The user types a value
// into the "Value" column; it is written to the device when it is a whole
// number the device can take (16 bits, signed when the parameter's minimum
// is negative) and, outside the parameter's range, only after the user
// agrees. Anything else is refused and the cell shows the device's value
// again.
class TARVO_EXPORT TarvoFblv50DebugView : public VelkorView
{
    Q_OBJECT
public:
    enum Column { IdColumn, NameColumn, ValueColumn, MinColumn, MaxColumn, DefColumn };

    explicit TarvoFblv50DebugView(TarvoFblv50App *device);
    ~TarvoFblv50DebugView() override;

    // The ids the table shows, in order.
    static QList<quint16> shownIds();
    // The row showing id, or -1.
    int rowOf(quint16 id) const;

public slots:
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;

private slots:
    void on_tbl_settings_itemChanged(QTableWidgetItem *item);
    void on_tbl_settings_itemDoubleClicked(QTableWidgetItem *item);

protected:
    void showEvent(QShowEvent *event) override;

private:
    int ensureRow(quint16 id);
    QList<QTableWidgetItem *> cells(int row) const;
    // Puts the last value the device reported back into the row's cell.
    void restoreValue(int row);
    // Widens the columns whose cells or header need more room than they
    // have; with exact, every column is set to what its contents need (the
    // name column never below its 100 pixels).
    void fitColumns(bool exact);

    Q_DISABLE_COPY(TarvoFblv50DebugView)
    Ui::tarvofblv50_debug *ui;
    // The device owns the page; a page handed out of the device window may
    // outlive it.
    QPointer<TarvoFblv50App> m_device;
};
