#include <Tarvo/tarvofblv50_tarvooverview.h>

#include "tarvoidentity.h"
#include "ui_tarvofblv50_tarvooverview.h"

#include <Tarvo/tarvocatalogue.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvomenustatus.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorviewmodel.h>

#include <QEvent>
#include <QResizeEvent>

using namespace TarvoProtocol;

namespace {

// The status lamps below the family's "png/small/" pictures.
const char *const LedBlack = "StatusLED_black.png";
const char *const LedRed = "StatusLED_red.png";
const char *const LedBlue = "StatusLED_blue.png";
const char *const LedPurple = "StatusLED_purple.png";

// Gains within this band leave the gyro (or attitude control) switched off.
constexpr int GyroOffLimit = 11;
constexpr int AttitudeOffLimit = 12;

// Bit of parameter 2500 ("FunctionSkipped") that shows banks instead of gains.
constexpr ushort FunctionSkippedId = 2500;
constexpr int BankDisplayBit = 0x4;

} // namespace

TarvoFblv50_TarvoOverview::TarvoFblv50_TarvoOverview(TarvoFblv50App *device, bool recovery)
    : VelkorView(device)
    , m_device(device)
    , m_recovery(recovery)
    , ui(new Ui::TarvoFBLV50_TarvoOverviewWidget)
{
    ui->setupUi(this);
    // The form draws Tarvo's controller; a family shows its own.
    const QPixmap controller(family().picture(family().devicePicture));
    ui->label_9->setPixmap(controller);
    ui->label_6->setPixmap(controller);
    identity().clear();
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->lbl_gyroGain_text), static_cast<QWidget *>(ui->lbl_gyroGain),
          static_cast<QWidget *>(ui->lbl_gyroIcn), static_cast<QWidget *>(ui->lbl_attitudeGain),
          static_cast<QWidget *>(ui->lbl_attitudeGainText),
          static_cast<QWidget *>(ui->lbl_attitudeIcn),
          static_cast<QWidget *>(ui->lbl_gyroWarning_icon),
          static_cast<QWidget *>(ui->lbl_gyroWarning)})
        widget->hide();
    ui->label_2->installEventFilter(this);

    if (m_recovery) {
        ui->lbl_systemStatus->setText(familyTr("Recovery Mode"));
        ui->lbl_systemStatus->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        ui->frm_buttonGrid->hide();
        ui->pb_firmwareUpdate->setEnabled(true);
    } else {
        for (QWidget *button : {ui->pb_radioSetup, ui->pb_heliSetup, ui->pb_governorSetup,
                                ui->pb_parameterSetup, ui->pb_backupRestore, ui->pb_analyze,
                                ui->pb_firmwareUpdate})
            button->setEnabled(false);
    }
    if (m_device) {
        QObject::connect(this, &TarvoFblv50_TarvoOverview::menuAccessChanged, m_device,
                         &TarvoFblv50App::setMenuIsAccessible);
        menuLayers = m_device->viewModel();
    }
}

TarvoFblv50_TarvoOverview::~TarvoFblv50_TarvoOverview()
{
    delete ui;
}

const TarvoFamily &TarvoFblv50_TarvoOverview::family() const
{
    return m_device ? m_device->family() : TarvoFamily::tarvo();
}

QPixmap TarvoFblv50_TarvoOverview::statusLed(const char *name) const
{
    return QPixmap(family().picture(QStringLiteral("small/") + QLatin1String(name)));
}

TarvoIdentity TarvoFblv50_TarvoOverview::identity() const
{
    return {ui->edt_deviceName, ui->lbl_hardware, ui->lbl_firmware, ui->lbl_features,
            ui->lbl_serial};
}

int TarvoFblv50_TarvoOverview::loadedCount() const
{
    return m_loaded;
}

int TarvoFblv50_TarvoOverview::expectedCount() const
{
    return m_expected;
}

int TarvoFblv50_TarvoOverview::currentPage() const
{
    return ui->stackedWidget->currentIndex();
}

bool TarvoFblv50_TarvoOverview::bankDisplay() const
{
    return m_bankDisplay;
}

bool TarvoFblv50_TarvoOverview::isRecovery() const
{
    return m_recovery;
}

bool TarvoFblv50_TarvoOverview::eventFilter(QObject *watched, QEvent *event)
{
    // A double click on the "Hardware" caption opens the debug or expert page.
    if (watched == ui->label_2 && event->type() == QEvent::MouseButtonDblClick)
        emit menuLayerUpdated(TarvoFblv50App::ExpertRow);
    return VelkorView::eventFilter(watched, event);
}

void TarvoFblv50_TarvoOverview::init()
{
    const QList<quint16> ids = TarvoCatalogue::connectIds();
    if (m_device)
        m_device->requestDefinitions(ids);
    m_loaded = 0;
    m_expected = ids.size();
    const int page = currentPage();
    if (page == OverviewPage || page == HelpPage)
        ui->stackedWidget->setCurrentIndex(LoadingPage);
}

void TarvoFblv50_TarvoOverview::on_edt_deviceName_textEdited(const QString &text)
{
    if (m_device)
        m_device->storeProperty(QStringLiteral("deviceName"), text);
}

void TarvoFblv50_TarvoOverview::updateProperty(const QString &text)
{
    identity().show(m_device, text);
}

void TarvoFblv50_TarvoOverview::valueChanged(ushort id, int value)
{
    if (id == FunctionSkippedId)
        m_bankDisplay = (value & BankDisplayBit) != 0;
}

void TarvoFblv50_TarvoOverview::definitionChanged(ushort, int, int, int)
{
    const int before = m_loaded;
    ++m_loaded;
    updateLoadingScreen(before);
    if (m_loaded == m_expected)
        updateLoadingScreen(m_loaded);
}

void TarvoFblv50_TarvoOverview::setStatusText(const QString &text)
{
    ui->lbl_systemStatus->setText(text);
}

void TarvoFblv50_TarvoOverview::hideGainWidgets(bool keepGyroLed)
{
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->lbl_gyroWarning),
          static_cast<QWidget *>(ui->lbl_gyroWarning_icon),
          static_cast<QWidget *>(ui->lbl_gyroGain_text),
          static_cast<QWidget *>(ui->lbl_attitudeGainText),
          static_cast<QWidget *>(ui->lbl_attitudeGain),
          static_cast<QWidget *>(ui->lbl_attitudeIcn)})
        widget->hide();
    if (keepGyroLed) {
        ui->lbl_gyroIcn->setPixmap(statusLed(LedRed));
        ui->lbl_gyroIcn->show();
    } else {
        ui->lbl_gyroIcn->hide();
    }
}

void TarvoFblv50_TarvoOverview::updateMenuStatus(const QByteArray &status)
{
    const TarvoMenuStatus record(status);
    if (record.isEmpty())
        return;
    const quint8 state = record.state();
    ui->lbl_systemStatus->setVisible(state != StateReady);
    for (QWidget *button :
         {ui->pb_backupRestore, ui->pb_firmwareUpdate, ui->pb_radioSetup, ui->pb_analyze})
        button->setEnabled(true);
    const bool menus = state == StateReady || state == StateInMenu || state == StateResetOccurred;
    for (QWidget *button : {ui->pb_governorSetup, ui->pb_heliSetup, ui->pb_parameterSetup})
        button->setEnabled(menus);

    switch (state) {
    case StatePowerUp:
        setStatusText(familyTr("Powerup"));
        hideGainWidgets(false);
        emit menuAccessChanged(false);
        break;
    case StateSensorInit:
    case StateRadioInit:
        setStatusText(state == StateSensorInit ? familyTr("Sensor init") : familyTr("Radio init"));
        hideGainWidgets(true);
        emit menuAccessChanged(false);
        break;
    case StateReady:
        setStatusText(familyTr("System ready"));
        emit menuAccessChanged(true);
        showReady(status);
        break;
    case StateInMenu:
        if (isVisible() && isActiveWindow()) {
            if (m_device)
                m_device->sendExitMenu();
        } else {
            emit menuStatusUpdated(status);
        }
        break;
    case StateResetOccurred:
        emit menuAccessChanged(true);
        setStatusText(familyTr("Warning! Reset occured."));
        break;
    case StateSensorFailure:
        emit menuAccessChanged(false);
        setStatusText(familyTr("Error! Sensor failure."));
        break;
    case StateNoRadio:
        emit menuAccessChanged(false);
        setStatusText(familyTr("Error! No radio signal."));
        break;
    default:
        break;
    }
}

void TarvoFblv50_TarvoOverview::showReady(const QByteArray &status)
{
    const TarvoMenuStatus record(status);
    if (record.size() < 3)
        return;
    ui->lbl_gyroGain->show();
    if (!m_bankDisplay || record.size() == 3) {
        ui->lbl_gyroIcn->show();
        ui->lbl_gyroGain_text->show();
        const int gain = record.gyroGain();
        if (gain > GyroOffLimit) {
            ui->lbl_gyroGain->setText(QString::number(gain) + QStringLiteral(" HL"));
            ui->lbl_gyroIcn->setPixmap(statusLed(LedBlue));
            ui->lbl_gyroWarning->hide();
            ui->lbl_gyroWarning_icon->hide();
        } else if (gain < -GyroOffLimit) {
            ui->lbl_gyroGain->setText(QString::number(gain) + QStringLiteral(" Normal"));
            ui->lbl_gyroIcn->setPixmap(statusLed(LedPurple));
            ui->lbl_gyroWarning->hide();
            ui->lbl_gyroWarning_icon->hide();
        } else {
            ui->lbl_gyroGain->setText(QStringLiteral("off"));
            ui->lbl_gyroIcn->setPixmap(statusLed(LedBlack));
            ui->lbl_gyroWarning->show();
            ui->lbl_gyroWarning_icon->show();
        }
    } else if (record.size() > 5) {
        ui->lbl_gyroIcn->hide();
        ui->lbl_gyroWarning->hide();
        ui->lbl_gyroWarning_icon->hide();
        ui->lbl_gyroGain_text->hide();
        const quint8 bank = record.bank();
        ui->lbl_gyroGain->setText(bank == 1   ? familyTr("Flightmode/Bank 1")
                                  : bank == 3 ? familyTr("Flightmode/Bank 3")
                                              : familyTr("Flightmode/Bank 2"));
    }
    if (record.size() < 5) {
        ui->lbl_attitudeGainText->hide();
        ui->lbl_attitudeGain->hide();
        ui->lbl_attitudeIcn->hide();
        return;
    }
    ui->lbl_attitudeGainText->show();
    ui->lbl_attitudeGain->show();
    ui->lbl_attitudeIcn->show();
    const int attitude = record.attitudeGain();
    if (attitude > AttitudeOffLimit) {
        ui->lbl_attitudeGain->setText(QString::number(attitude));
        ui->lbl_attitudeIcn->setPixmap(statusLed(LedRed));
    } else {
        ui->lbl_attitudeGain->setText(QStringLiteral("off"));
        ui->lbl_attitudeIcn->setPixmap(statusLed(LedBlack));
    }
}

void TarvoFblv50_TarvoOverview::resizeEvent(QResizeEvent *event)
{
    const int before = orientation;
    setOrientationFor(event->size());
    if (orientation != before)
        placeButtons(orientation);
    event->accept();
}

void TarvoFblv50_TarvoOverview::placeButtons(int newOrientation)
{
    QWidget *const buttons[] = {ui->pb_radioSetup,    ui->pb_heliSetup,     ui->pb_parameterSetup,
                                ui->pb_governorSetup, ui->pb_backupRestore, ui->pb_analyze};
    for (QWidget *button : buttons)
        ui->gridLayout_7->removeWidget(button);
    if (newOrientation == 1) {
        QWidget *const order[] = {ui->pb_radioSetup,     ui->pb_heliSetup,
                                  ui->pb_governorSetup,  ui->pb_parameterSetup,
                                  ui->pb_backupRestore,  ui->pb_analyze};
        for (int i = 0; i < 6; ++i)
            ui->gridLayout_7->addWidget(order[i], i / 2, i % 2);
    } else {
        for (int i = 0; i < 6; ++i)
            ui->gridLayout_7->addWidget(buttons[i], i / 3, i % 3);
    }
}

void TarvoFblv50_TarvoOverview::showLoadingScreen(int DataSize)
{
    m_expected = DataSize;
    const int page = currentPage();
    if (page == OverviewPage || page == HelpPage)
        ui->stackedWidget->setCurrentIndex(LoadingPage);
}

void TarvoFblv50_TarvoOverview::showUpdateAvailable()
{
    ui->stackedWidget->setCurrentIndex(BannerPage);
}

void TarvoFblv50_TarvoOverview::updateLoadingScreen(int Status)
{
    if (Status < m_expected) {
        ui->lbl_loadingStatus->setText(
            familyTr("Loading data...%1%").arg(qint64(Status) * 100 / m_expected));
    } else if (currentPage() == LoadingPage) {
        ui->stackedWidget->setCurrentIndex(OverviewPage);
    }
}

void TarvoFblv50_TarvoOverview::hideLoadingScreen()
{
    if (currentPage() == LoadingPage)
        ui->stackedWidget->setCurrentIndex(OverviewPage);
}

void TarvoFblv50_TarvoOverview::on_pb_radioSetup_clicked()
{
    emit menuLayerUpdated(TarvoFblv50App::ControlRow);
}

void TarvoFblv50_TarvoOverview::on_pb_heliSetup_clicked()
{
    emit menuLayerUpdated(TarvoFblv50App::WizardRow);
}

void TarvoFblv50_TarvoOverview::on_pb_governorSetup_clicked()
{
    emit menuLayerUpdated(TarvoFblv50App::GovernorRow);
}

void TarvoFblv50_TarvoOverview::on_pb_parameterSetup_clicked()
{
    emit menuLayerUpdated(TarvoFblv50App::ParameterRow);
}

void TarvoFblv50_TarvoOverview::on_pb_backupRestore_clicked()
{
    emit menuLayerUpdated(TarvoFblv50App::BackupRow);
}

void TarvoFblv50_TarvoOverview::on_pb_firmwareUpdate_clicked()
{
    emit menuLayerUpdated(m_recovery ? 1 : int(TarvoFblv50App::UpdateRow));
}

void TarvoFblv50_TarvoOverview::on_pb_analyze_clicked()
{
    emit menuLayerUpdated(TarvoFblv50App::AnalyzeRow);
}

void TarvoFblv50_TarvoOverview::on_pb_updateOk_clicked()
{
    ui->stackedWidget->setCurrentIndex(m_loaded < m_expected ? LoadingPage : OverviewPage);
}
