#pragma once

#include <Velkor/velkordevice.h>

#include <QMainWindow>
#include <QStringList>

#include <functional>

// Carried by the connect request, also across queued connections.
Q_DECLARE_METATYPE(VelkorDevice::DeviceType)

namespace Ui {
class ConnectDialog;
}

// The first window: lists the serial ports, lets the user pick one and
// connect (or configure the Bluetooth adapter), shows the status of the
// listing and the discovery, and offers the options and flight-log windows
// and the update notice. It decides nothing itself: it emits requests and
// the application controller answers through its slots.
class ConnectWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ConnectWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ConnectWindow() override;

    QString currentPortText() const;
    bool isDemo() const;

    // What the status line says, given as the way to say it: the window
    // says it again when the language changes, so that a text of the
    // program's own follows the language. A text given ready
    // (setConnectStatus, discoveryChanged) stays as it was given; a null
    // one clears the line.
    using StatusText = std::function<QString()>;
    void showStatus(StatusText text);

    // Starts an installer program given by its absolute path, detached;
    // true when it started. Tests put their own starter here.
    using ProcessStarter = std::function<bool(const QString &program)>;
    static void setProcessStarter(ProcessStarter starter);
    // The installer programs the update button looks for, in this order,
    // each only inside the program's own folder.
    static QStringList installerCandidates();

signals:
    void connectRequested(int index, VelkorDevice::DeviceType type = VelkorDevice::AnyDeviceType);
    void discoverRequested();
    void showLanguageConfig();
    void showAmpwatchGui();

public slots:
    void setPortList(QStringList portNames);
    void setInterface(char sysInterface);
    void clearConnectStatus();
    void setConnectStatus(QString status);
    void disconnected(QString message);
    void disconnected();
    void discoveryChanged(QString message);
    void discoveryFinished();
    void updateAvailable();
    void demoActive(bool demo_);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_ports_currentIndexChanged(int index);
    void on_connect_clicked();
    void on_discover_clicked();
    void on_pb_configure_zephlink_clicked();
    void on_pb_language_clicked();
    void on_pb_ampWatch_clicked();
    void on_btn_newVersionAvailable_clicked();

private:
    Q_DISABLE_COPY(ConnectWindow)
    bool portSelected() const;
    void enablePortActions(bool enable);

    Ui::ConnectDialog *ui;
    StatusText m_status;
    bool demo = false;
    bool firstListingQueued = false;
};
