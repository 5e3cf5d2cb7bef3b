#pragma once

#include <TQCom/tqcom_global.h>

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QVariant>

class ProgrammingUnit;

// Programming jobs side by side: one column per unit, five rows (task,
// progress, duration, successes, failures), the column's background by
// the unit's status (Working, Finished, Failed: the three backgrounds in
// this order).
//
// The model does not own its units but watches them: a unit destroyed
// elsewhere leaves its column. clearUnits() deletes the units still alive.
class TQCOM_EXPORT ProgrammingModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Row {
        TaskRow = 0,
        ProgressRow = 1,
        DurationRow = 2,
        SuccessRow = 3,
        FailRow = 4
    };
    static constexpr int rows = 5;

    ProgrammingModel(const QVariant &background1, const QVariant &background2, const QVariant &background3,
                     QObject *parent);
    ~ProgrammingModel() override;

    void addUnit(ProgrammingUnit *unit);
    void clearUnits();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ProgrammingUnit *unitAt(int column) const;
    void unitChanged(ProgrammingUnit *unit);
    void unitDestroyed();

    Q_DISABLE_COPY(ProgrammingModel)
    QVariant m_background1;
    QVariant m_background2;
    QVariant m_background3;
    QList<QPointer<ProgrammingUnit>> m_units;
};
