/*
 * Presents programming units as a table with one column per unit and one row per figure, such as
 * task or duration. The model keeps no copy of the figures: data() asks the unit each time, and a
 * unit's change signal is passed on as a change of its column. Units enter through addUnit() and
 * leave through clearUnits(), which deletes them, or by being destroyed elsewhere, which drops
 * their column.
 */
#include <TQCom/programmingmodel.h>

#include <TQCom/programmingunit.h>

#include <utility>

ProgrammingModel::ProgrammingModel(const QVariant &background1, const QVariant &background2,
                                   const QVariant &background3, QObject *parent)
    : QAbstractTableModel(parent)
    , m_background1(background1)
    , m_background2(background2)
    , m_background3(background3)
{
}

ProgrammingModel::~ProgrammingModel() = default;

void ProgrammingModel::addUnit(ProgrammingUnit *unit)
{
    if (!unit)
        return;
    // A new unit goes to the end, so the existing columns keep their numbers: with two units in
    // the list, column 2 is inserted.
    const int column = m_units.size();
    beginInsertColumns(QModelIndex(), column, column);
    m_units.append(unit);
    // The signal carries no argument, so the lambda captures the unit to tell unitChanged() which
    // column to look for.
    connect(unit, &ProgrammingUnit::dataChanged, this, [this, unit] { unitChanged(unit); });
    connect(unit, &QObject::destroyed, this, &ProgrammingModel::unitDestroyed);
    endInsertColumns();
}

void ProgrammingModel::clearUnits()
{
    beginResetModel();
    const QList<QPointer<ProgrammingUnit>> units = std::exchange(m_units, {});
    for (const QPointer<ProgrammingUnit> &unit : units) {
        if (unit) {
            // Cuts both connections made in addUnit(), so the delete reports nothing back in the
            // middle of the reset.
            disconnect(unit.data(), nullptr, this, nullptr);
            delete unit.data();
        }
    }
    endResetModel();
}

void ProgrammingModel::unitDestroyed()
{
    // The guard of the destroyed unit already reads null; it is the only
    // one, as every destruction comes here at once.
    for (int column = 0; column < m_units.size(); ++column) {
        if (m_units.at(column).isNull()) {
            beginRemoveColumns(QModelIndex(), column, column);
            m_units.removeAt(column);
            endRemoveColumns();
            // The removal moved the next column to this index, which would otherwise be skipped.
            --column;
        }
    }
}

void ProgrammingModel::unitChanged(ProgrammingUnit *unit)
{
    // Spans TaskRow to FailRow, which covers the column only while these stay the first and last
    // rows.
    for (int column = 0; column < m_units.size(); ++column) {
        if (m_units.at(column).data() == unit)
            emit dataChanged(index(TaskRow, column), index(FailRow, column));
    }
}

// Null for a column out of range, including the -1 of an invalid index, and for a unit already
// destroyed; data() and headerData() rely on this.
ProgrammingUnit *ProgrammingModel::unitAt(int column) const
{
    return column >= 0 && column < m_units.size() ? m_units.at(column).data() : nullptr;
}

int ProgrammingModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return rows;
}

int ProgrammingModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return m_units.size();
}

QVariant ProgrammingModel::data(const QModelIndex &index, int role) const
{
    const ProgrammingUnit *unit = unitAt(index.column());
    if (!unit || index.row() < 0 || index.row() >= rows)
        return QVariant();
    if (role == Qt::DisplayRole) {
        switch (index.row()) {
        case TaskRow:
            return unit->currentTask();
        case ProgressRow:
            return unit->progress();
        case DurationRow:
            return unit->duration();
        case SuccessRow:
            return unit->successCount();
        case FailRow:
            return unit->failCount();
        default:
            return QVariant();
        }
    }
    // A status without a colour of its own gives an empty QVariant, which leaves the background to
    // the view.
    if (role == Qt::BackgroundRole) {
        switch (unit->status()) {
        case ProgrammingUnit::Working:
            return m_background1;
        case ProgrammingUnit::Finished:
            return m_background2;
        case ProgrammingUnit::Failed:
            return m_background3;
        default:
            return QVariant();
        }
    }
    return QVariant();
}

QVariant ProgrammingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        const ProgrammingUnit *unit = unitAt(section);
        return unit ? QVariant(unit->name()) : QVariant();
    }
    switch (section) {
    case TaskRow:
        return tr("Task");
    case ProgressRow:
        return tr("Progress");
    case DurationRow:
        return tr("Duration");
    case SuccessRow:
        return tr("Success");
    case FailRow:
        return tr("Fail");
    default:
        return QVariant();
    }
}
