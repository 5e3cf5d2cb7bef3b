#include <Tarvo/tarvofblv50debugview.h>

#include "ui_tarvofblv50debugview.h"

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvocatalogue.h>

#include <Velkor/velkorparameterbinding.h>

#include <QGuiApplication>
#include <QHeaderView>
#include <QInputMethod>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The cells the user only reads: selectable, enabled, draggable and
// checkable, but not editable.
constexpr Qt::ItemFlags ReadOnlyFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled
                                        | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// A value the device takes: 16 bits, signed when the parameter may be
// negative.
bool fitsDevice(qint64 value, int min)
{
    return min < 0 ? (value >= -32768 && value <= 32767) : (value >= 0 && value <= 65535);
}

// The name column's width when every name fits in it.
constexpr int NameColumnWidth = 100;

} // namespace

TarvoFblv50DebugView::TarvoFblv50DebugView(TarvoFblv50App *device)
    : VelkorView(device)
    , ui(new Ui::tarvofblv50_debug)
    , m_device(device)
{
    ui->setupUi(this);
}

TarvoFblv50DebugView::~TarvoFblv50DebugView()
{
    delete ui;
}

QList<quint16> TarvoFblv50DebugView::shownIds()
{
    return {10100, 10101, 10102, 10103, 10104, 10105, 10110, 10111, 10120};
}

int TarvoFblv50DebugView::rowOf(quint16 id) const
{
    const QTableWidget *table = ui->tbl_settings;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, IdColumn);
        if (item && item->data(Qt::DisplayRole).toInt() == id)
            return row;
    }
    return -1;
}

int TarvoFblv50DebugView::ensureRow(quint16 id)
{
    int row = rowOf(id);
    if (row >= 0)
        return row;
    QTableWidget *table = ui->tbl_settings;
    // A sorting table would move the row while its cells are being set.
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    row = table->rowCount();
    table->insertRow(row);
    for (int column = IdColumn; column <= DefColumn; ++column) {
        auto *item = new QTableWidgetItem;
        if (column != ValueColumn)
            item->setFlags(ReadOnlyFlags);
        table->setItem(row, column, item);
    }
    table->item(row, IdColumn)->setData(Qt::DisplayRole, int(id));
    table->item(row, NameColumn)->setText(eepParameterName(id));
    table->setSortingEnabled(sorting);
    fitColumns(false);
    return rowOf(id);
}

void TarvoFblv50DebugView::fitColumns(bool exact)
{
    QTableWidget *table = ui->tbl_settings;
    const QHeaderView *header = table->horizontalHeader();
    for (int column = IdColumn; column <= DefColumn; ++column) {
        // The widest cell (with the grid line) or the header's text with
        // its sort indicator, whichever needs more; sectionSizeHint keeps
        // the header's minimum section size.
        int needed = std::max(static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(column),
                              header->sectionSizeHint(column));
        if (column == NameColumn)
            needed = std::max(needed, NameColumnWidth);
        // Growing only, unless asked: a column the user widened stays so.
        if (exact || needed > table->columnWidth(column))
            table->setColumnWidth(column, needed);
    }
}

QList<QTableWidgetItem *> TarvoFblv50DebugView::cells(int row) const
{
    // Taken before any cell changes: a sorting table may move the row once
    // one of them does.
    QList<QTableWidgetItem *> items;
    for (int column = IdColumn; column <= DefColumn; ++column)
        items << ui->tbl_settings->item(row, column);
    return items;
}

void TarvoFblv50DebugView::definitionChanged(ushort id, int min, int max, int def)
{
    if (!shownIds().contains(id))
        return;
    const QSignalBlocker blocker(ui->tbl_settings);
    const QList<QTableWidgetItem *> row = cells(ensureRow(id));
    row[MinColumn]->setData(Qt::DisplayRole, min);
    row[MaxColumn]->setData(Qt::DisplayRole, max);
    row[DefColumn]->setData(Qt::DisplayRole, def);
    fitColumns(false);
}

void TarvoFblv50DebugView::valueChanged(ushort id, int value)
{
    if (!shownIds().contains(id))
        return;
    const QSignalBlocker blocker(ui->tbl_settings);
    QTableWidgetItem *cell = cells(ensureRow(id))[ValueColumn];
    cell->setData(Qt::UserRole, value);
    // Kept as text: the user types into this cell, and what is typed is
    // checked here rather than by a number editor.
    cell->setText(QString::number(value));
    fitColumns(false);
}

void TarvoFblv50DebugView::restoreValue(int row)
{
    QTableWidgetItem *item = ui->tbl_settings->item(row, ValueColumn);
    if (!item)
        return;
    const QSignalBlocker blocker(ui->tbl_settings);
    const QVariant known = item->data(Qt::UserRole);
    item->setText(known.isValid() ? QString::number(known.toInt()) : QString());
}

void TarvoFblv50DebugView::on_tbl_settings_itemChanged(QTableWidgetItem *item)
{
    if (!item || item->column() != ValueColumn)
        return;
    QTableWidget *table = ui->tbl_settings;
    const int row = item->row();
    const QTableWidgetItem *idItem = table->item(row, IdColumn);
    const QTableWidgetItem *minItem = table->item(row, MinColumn);
    const QTableWidgetItem *maxItem = table->item(row, MaxColumn);
    if (!idItem || !minItem || !maxItem)
        return;
    const quint16 id = quint16(idItem->data(Qt::DisplayRole).toInt());
    const int min = minItem->data(Qt::DisplayRole).toInt();
    const int max = maxItem->data(Qt::DisplayRole).toInt();

    bool isNumber = false;
    const qint64 typed = item->text().trimmed().toLongLong(&isNumber, 10);
    if (!isNumber || !fitsDevice(typed, min)) {
        // The box names what was typed, not the value put back.
        const QString refused = item->text();
        restoreValue(row);
        showMessage(QMessageBox::Warning, VelkorParameterBinding::refusedTitle(),
                    tr("\"%1\" is not a value the device can take. Enter a whole number from "
                       "%2 to %3.")
                        .arg(refused, QString::number(min < 0 ? -32768 : 0),
                             QString::number(min < 0 ? 32767 : 65535)),
                    QMessageBox::Ok);
        return;
    }
    const int value = int(typed);
    if (value < min || value > max) {
        // No answer (the page went while it asked) writes nothing either.
        if (!askQuestion(tr("My Application"),
                         tr("The value is not in range of min and max.\n"
                            "Do you want to save it anyway?"),
                         QMessageBox::Warning))
            return;
    }
    if (m_device)
        m_device->writeValue(id, value, false);
}

void TarvoFblv50DebugView::on_tbl_settings_itemDoubleClicked(QTableWidgetItem *)
{
    // Touch screens without a keyboard bring up their on-screen one.
    if (QInputMethod *method = QGuiApplication::inputMethod())
        method->show();
}

void TarvoFblv50DebugView::showEvent(QShowEvent *event)
{
    ui->tbl_settings->sortItems(IdColumn, Qt::AscendingOrder);
    // The name column is 100 wide, or wider where a name needs it; every
    // other column is as wide as its cells and header.
    fitColumns(true);
    VelkorView::showEvent(event);
}
