#include "connectwindow.h"

#include "appsettings.h"
#include "programicon.h"
#include "ui_connectwindow.h"

#include <TQWidgets/tqmessages.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QListView>
#include <QProcess>
#include <QTimer>

namespace {
ConnectWindow::ProcessStarter &processStarter()
{
    static ConnectWindow::ProcessStarter starter = [](const QString &program) {
        return QProcess::startDetached(program, QStringList());
    };
    return starter;
}
} // namespace

ConnectWindow::ConnectWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , ui(new Ui::ConnectDialog)
{
    ui->setupUi(this);
    ui->frm_newVersionAvailable->hide();
    ui->pb_configure_zephlink->hide();
    setWindowTitle(VelkorVersion::windowTitle());
    setWindowIcon(programIcon());
    ui->ports->setView(new QListView(ui->ports));
    setMinimumSize(600, 400);
    ui->connect->setEnabled(false);
    ui->pb_configure_zephlink->setEnabled(false);
    showStatus(nullptr);
}

ConnectWindow::~ConnectWindow()
{
    delete ui;
}

QString ConnectWindow::currentPortText() const
{
    return ui->ports->currentText();
}

bool ConnectWindow::isDemo() const
{
    return demo;
}

void ConnectWindow::showStatus(StatusText text)
{
    m_status = std::move(text);
    ui->discoveryResult->setText(m_status ? m_status() : QString());
}

void ConnectWindow::setProcessStarter(ProcessStarter starter)
{
    processStarter() = std::move(starter);
}

QStringList ConnectWindow::installerCandidates()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("Uninstall.exe"), QStringLiteral("Installer.exe")};
#else
    return {QStringLiteral("Installer")};
#endif
}

bool ConnectWindow::portSelected() const
{
    return ui->ports->currentIndex() >= 0;
}

void ConnectWindow::enablePortActions(bool enable)
{
    ui->connect->setEnabled(enable);
    ui->pb_configure_zephlink->setEnabled(enable);
}

void ConnectWindow::setPortList(QStringList portNames)
{
    const QString defaultPort = VelkorSettings::value(QStringLiteral("defaultport")).toString();
    appSettings().sync();

    ui->ports->setEnabled(true);
    const QString previousText = ui->ports->currentText();
    QStringList previousTexts;
    for (int i = 0; i < ui->ports->count(); ++i)
        previousTexts.append(ui->ports->itemText(i));

    ui->ports->blockSignals(true);
    ui->ports->clear();
    ui->ports->addItems(portNames);

    int selection = ui->ports->currentIndex();
    if (!previousTexts.isEmpty() && ui->ports->count() == previousTexts.count() + 1) {
        // One adapter was plugged in since the last listing: that is the one.
        for (int i = 0; i < ui->ports->count(); ++i) {
            if (!previousTexts.contains(ui->ports->itemText(i))) {
                selection = i;
                break;
            }
        }
    } else {
        const int byDefault = defaultPort.isEmpty()
                                  ? -1
                                  : ui->ports->findText(defaultPort, Qt::MatchFixedString);
        if (byDefault >= 0)
            selection = byDefault;
        else if (!previousText.isEmpty())
            selection = ui->ports->findText(previousText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    ui->ports->setCurrentIndex(selection);
    ui->ports->blockSignals(false);

    enablePortActions(portSelected());
    showStatus(nullptr);
}

void ConnectWindow::setInterface(char sysInterface)
{
    ui->pb_configure_zephlink->setVisible(sysInterface == 'b');
}

void ConnectWindow::clearConnectStatus()
{
    showStatus(nullptr);
    ui->discover->setEnabled(true);
}

void ConnectWindow::setConnectStatus(QString status)
{
    showStatus([status] { return status; });
}

void ConnectWindow::disconnected(QString message)
{
    Q_UNUSED(message)
    disconnected();
}

void ConnectWindow::disconnected()
{
    if (demo)
        return;
    ui->ports->setEnabled(true);
    ui->connect->setEnabled(portSelected());
    ui->discover->setEnabled(true);
    showStatus(nullptr);
}

void ConnectWindow::discoveryChanged(QString message)
{
    showStatus([message] { return message; });
}

void ConnectWindow::discoveryFinished()
{
    if (portSelected()) {
        enablePortActions(true);
        const QVariant lastPort = VelkorSettings::value(QStringLiteral("lastPort"));
        if (lastPort.isValid()) {
            const int index = ui->ports->findText(lastPort.toString(),
                                                  Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                ui->ports->setCurrentIndex(index);
        }
    }
    ui->discover->setEnabled(true);
    ui->ports->setEnabled(true);
}

void ConnectWindow::updateAvailable()
{
    ui->frm_newVersionAvailable->show();
}

void ConnectWindow::demoActive(bool demo_)
{
    if (demo_) {
        ui->connect->setEnabled(true);
        showStatus([] { return tr("Demo mode active!"); });
    } else {
        ui->connect->setEnabled(portSelected());
        showStatus(nullptr);
    }
    ui->ports->setEnabled(!demo_);
    ui->discover->setEnabled(!demo_);
    demo = demo_;
}

bool ConnectWindow::event(QEvent *event)
{
    // The first listing starts by itself once the window has been drawn, so
    // that the user sees the window before the system is asked for its
    // ports.
    if (event->type() == QEvent::Paint && !firstListingQueued) {
        firstListingQueued = true;
        QTimer::singleShot(0, this, &ConnectWindow::on_discover_clicked);
    }
    return QMainWindow::event(event);
}

void ConnectWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The title carries only the version. The status line says again
        // what it says, in the new language.
        const QString title = windowTitle();
        ui->retranslateUi(this);
        setWindowTitle(title);
        ui->discoveryResult->setText(m_status ? m_status() : QString());
    }
    QMainWindow::changeEvent(event);
}

void ConnectWindow::on_ports_currentIndexChanged(int index)
{
    enablePortActions(index >= 0);
    showStatus(nullptr);
}

void ConnectWindow::on_connect_clicked()
{
    if (!demo && !portSelected())
        return;
    ui->pb_configure_zephlink->setEnabled(false);
    ui->ports->setEnabled(false);
    ui->connect->setEnabled(false);
    showStatus([] { return tr("Scanning for devices..."); });
    ui->discover->setEnabled(false);
    VelkorSettings::setValue(QStringLiteral("defaultport"), ui->ports->currentText());
    emit connectRequested(ui->ports->currentIndex(), VelkorDevice::AnyDeviceType);
}

void ConnectWindow::on_discover_clicked()
{
    ui->discover->setEnabled(false);
    ui->ports->setEnabled(false);
    enablePortActions(false);
    showStatus([] { return tr("Discovering ports..."); });
    emit discoverRequested();
}

void ConnectWindow::on_pb_configure_zephlink_clicked()
{
    if (!portSelected())
        return;
    ui->pb_configure_zephlink->setEnabled(false);
    ui->ports->setEnabled(false);
    ui->connect->setEnabled(false);
    showStatus([] { return tr("Scanning for Zephlink..."); });
    ui->discover->setEnabled(false);
    emit connectRequested(ui->ports->currentIndex(), VelkorDevice::ZephlinkDeviceType);
}

void ConnectWindow::on_pb_language_clicked()
{
    emit showLanguageConfig();
}

void ConnectWindow::on_pb_ampWatch_clicked()
{
    emit showAmpwatchGui();
}

void ConnectWindow::on_btn_newVersionAvailable_clicked()
{
    // Only an installer inside the program's own folder is started, by its
    // full path: nothing is looked up through the working directory or the
    // search path.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString &name : installerCandidates()) {
        const QFileInfo installer(programFolder.filePath(name));
        if (!installer.isFile() || !installer.isExecutable())
            continue;
        if (processStarter()(installer.absoluteFilePath())) {
            QCoreApplication::quit();
            return;
        }
    }
    TQMessages::show(this, QMessageBox::Information, tr("Update"),
                     tr("A new version of VelkorM is available. Please download it "
                        "from the dorvane website and install it."));
}
