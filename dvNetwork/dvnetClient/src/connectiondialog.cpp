/*
 * Lets the user view and edit the driver, host and options of one named connection, and open or
 * close it. The constructor fills the form from the client found under that name; connecting
 * passes the form's values to the client from addClient() and then opens it. Options travel as
 * text, split into table rows by parseOptions() and joined again by optionsFromTable(). Both
 * button handlers lock the form during the service call, check that the dialog still exists, and
 * report the outcome through connectionStatusChanged().
 */
#include <dvnetClient/connectiondialog.h>
#include <dvnetClient/dvnetclient.h>

#include "ui_connectiondlg.h"

#include <QEvent>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QTableWidgetItem>
#include <QTimer>

namespace {

const QString okIcon = QStringLiteral(":/dvnetClient/Resources/png/small/ok.png");
const QString errorIcon = QStringLiteral(":/dvnetClient/Resources/png/small/error.png");

// QTableWidget returns a null item for a cell that was never filled; such a cell reads as empty
// text.
QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

ConnectionDialog::ConnectionDialog(const QString &connectionName, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::ConnectionDlg)
    , m_connectionName(connectionName)
{
    ui->setupUi(this);
    ui->lblServerMessage->clear();

    const DVNetClient client = DVNetClient::client(m_connectionName, false);
    ui->cmbDriverNames->addItems(DVNetClient::drivers());
    // A driver name that is not in the list gives index -1, which leaves the box without a
    // selection.
    ui->cmbDriverNames->setCurrentIndex(ui->cmbDriverNames->findText(client.driverName(), Qt::MatchExactly
                                                                                             | Qt::MatchCaseSensitive));
    ui->edtHostName->setText(client.hostName());

    const QList<QPair<QString, QString>> options = parseOptions(client.connectOptions());
    // The rows must exist before setItem() is called, since the table does not grow by itself. It
    // takes ownership of the items.
    ui->tblOptions->setRowCount(options.size());
    for (int row = 0; row < options.size(); ++row) {
        ui->tblOptions->setItem(row, 0, new QTableWidgetItem(options.at(row).first));
        ui->tblOptions->setItem(row, 1, new QTableWidgetItem(options.at(row).second));
    }
    connectionStatusChanged(client.isOpen());
}

ConnectionDialog::~ConnectionDialog() = default;

QString ConnectionDialog::connectionName() const
{
    return m_connectionName;
}

// Reads "key=value" pieces separated by commas. The map sorts by key and lets a later duplicate
// win: "b=2, a=1, c=, a=3" gives (a, 3), (b, 2), with "c=" dropped for want of a value.
QList<QPair<QString, QString>> ConnectionDialog::parseOptions(const QString &options)
{
    QMap<QString, QString> entries;
    const QStringList pieces = options.split(QLatin1Char(','));
    for (const QString &piece : pieces) {
        const int equals = piece.indexOf(QLatin1Char('='));
        // Skips pieces without "=" (index -1), with nothing before it (index 0) or with nothing
        // after it. Only the first "=" separates, so "x=a=b" yields key x and value "a=b".
        if (equals <= 0 || equals == piece.size() - 1)
            continue;
        // " = " has its "=" inside but names no option.
        const QString key = piece.left(equals).trimmed();
        if (key.isEmpty())
            continue;
        entries.insert(key, piece.mid(equals + 1).trimmed());
    }
    QList<QPair<QString, QString>> list;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        list << qMakePair(it.key(), it.value());
    return list;
}

// Writes the rows in table order, so (a, 3), (b, 2) becomes "a=3, b=2"; parseOptions() trims the
// space after the comma again.
QString ConnectionDialog::optionsFromTable() const
{
    QStringList entries;
    for (int row = 0; row < ui->tblOptions->rowCount(); ++row)
        entries << cellText(ui->tblOptions, row, 0) + QLatin1Char('=') + cellText(ui->tblOptions, row, 1);
    return entries.join(QStringLiteral(", "));
}

void ConnectionDialog::connectionStatusChanged(bool connected)
{
    // Kept so that changeEvent() can show the state again without asking the client.
    m_connected = connected;
    ui->lblConnectionStatusIcon->setPixmap(QPixmap(connected ? okIcon : errorIcon));
    ui->lblConnectionStatus->setText(connected ? tr("Connected") : tr("Disconnected"));
    ui->btnConnect->setEnabled(!connected);
    ui->btnDisconnect->setEnabled(connected);
}

void ConnectionDialog::lockControls(bool lock)
{
    // Disabling the frames leaves the enabled flag of each widget inside them untouched, so
    // unlocking brings back the earlier state.
    ui->frmConnectionStatus->setEnabled(!lock);
    ui->frmConfiguration->setEnabled(!lock);
    if (lock)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void ConnectionDialog::on_btnConnect_clicked()
{
    ui->lblServerMessage->clear();
    DVNetClient client = DVNetClient::addClient(ui->cmbDriverNames->currentText(), m_connectionName);
    client.setHostName(ui->edtHostName->text());
    client.setConnectOptions(optionsFromTable());

    // The dialog may be destroyed while open() runs. The guarded pointer then turns null, and the
    // handler must return without touching a member.
    QPointer<ConnectionDialog> self(this);
    lockControls(true);
    const bool opened = client.open();
    if (!self)
        return;
    lockControls(false);
    connectionStatusChanged(opened);
    if (opened) {
        // The dialog stays up for AcceptDelay so that the new state can be seen. With this as
        // context, the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(AcceptDelay, this, &QDialog::accept);
        return;
    }
    ui->lblServerMessage->setText(client.lastError().text());
    // A long message wraps: the dialog grows to show all of it.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void ConnectionDialog::on_btnDisconnect_clicked()
{
    DVNetClient client = DVNetClient::client(m_connectionName, false);
    // Same guard as for connecting, here across close().
    QPointer<ConnectionDialog> self(this);
    lockControls(true);
    client.close();
    if (!self)
        return;
    lockControls(false);
    connectionStatusChanged(false);
}

void ConnectionDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts come back in the new language; the state and the
        // last server message stay.
        const QString message = ui->lblServerMessage->text();
        ui->retranslateUi(this);
        ui->lblServerMessage->setText(message);
        // Runs after retranslateUi() because that resets the form's texts; the status label gets
        // its text through tr() in the new language.
        connectionStatusChanged(m_connected);
    }
    QDialog::changeEvent(event);
}
