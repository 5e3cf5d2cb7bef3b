#pragma once

#include <dvnetClient/dvnetclient_global.h>

#include <QDialog>
#include <QList>
#include <QPair>
#include <QScopedPointer>
#include <QString>

namespace Ui {
class ConnectionDlg;
}

// The configuration dialog of one named connection to the online service:
// driver type, host name and connection options, Connect and Disconnect.
//
// Connect registers a new client with the chosen driver under the
// connection's name (replacing the old one), opens it and, when that
// succeeds, ends the dialog accepted half a second later; a failed open
// shows the driver's error in red and the dialog stays. The dialog writes
// no settings; DVNetClient::showConfigDialog records the driver type.
//
// Connection options travel as "key=value" entries separated by commas.
class DVNETCLIENT_EXPORT ConnectionDialog : public QDialog
{
    Q_OBJECT
public:
    // How long a successful Connect stays on screen before the dialog ends.
    static constexpr int AcceptDelay = 500;

    explicit ConnectionDialog(const QString &connectionName, QWidget *parent = nullptr,
                              Qt::WindowFlags flags = Qt::WindowFlags());
    ~ConnectionDialog() override;

    QString connectionName() const;

    // The entries of an option string: pieces between commas whose first
    // "=" is neither their first nor their last character, key and value
    // trimmed, without those whose key is blank; a later entry of a key
    // replaces the earlier value. Sorted by key.
    static QList<QPair<QString, QString>> parseOptions(const QString &options);

public slots:
    void connectionStatusChanged(bool connected);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnConnect_clicked();
    void on_btnDisconnect_clicked();

private:
    Q_DISABLE_COPY(ConnectionDialog)
    QString optionsFromTable() const;
    // Keeps every control from starting a second call while one waits.
    void lockControls(bool lock);

    QScopedPointer<Ui::ConnectionDlg> ui;
    QString m_connectionName;
    bool m_connected = false;
};
