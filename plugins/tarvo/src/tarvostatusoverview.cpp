#include <Tarvo/tarvostatusoverview.h>

#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvomenustatus.h>
#include <Tarvo/tarvoprotocol.h>

#include <QLabel>
#include <QStackedWidget>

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

TarvoStatusOverview::TarvoStatusOverview(TarvoFblv50App *device)
    : VelkorView(device)
    , m_device(device)
{
    if (m_device) {
        QObject::connect(this, &TarvoStatusOverview::menuAccessChanged, m_device,
                         &TarvoFblv50App::setMenuIsAccessible);
        menuLayers = m_device->viewModel();
    }
}

TarvoStatusOverview::~TarvoStatusOverview() = default;

void TarvoStatusOverview::setStatusWidgets(const StatusWidgets &widgets)
{
    m_widgets = widgets;
}

void TarvoStatusOverview::setStatusIgnored(bool ignored)
{
    m_ignored = ignored;
}

TarvoFblv50App *TarvoStatusOverview::device() const
{
    return m_device;
}

const TarvoFamily &TarvoStatusOverview::family() const
{
    return m_device ? m_device->family() : TarvoFamily::tarvo();
}

QString TarvoStatusOverview::pageTr(const char *text) const
{
    return family().translate(textContext(), text);
}

QPixmap TarvoStatusOverview::statusLed(const char *name) const
{
    return QPixmap(family().picture(QStringLiteral("small/") + QLatin1String(name)));
}

int TarvoStatusOverview::loadedCount() const
{
    return m_loaded;
}

int TarvoStatusOverview::expectedCount() const
{
    return m_expected;
}

int TarvoStatusOverview::currentPage() const
{
    return m_widgets.stack ? m_widgets.stack->currentIndex() : -1;
}

bool TarvoStatusOverview::showsOverview() const
{
    return m_widgets.stack && currentPage() == m_widgets.overviewPage;
}

bool TarvoStatusOverview::bankDisplay() const
{
    return m_bankDisplay;
}

bool TarvoStatusOverview::isResting() const
{
    return currentPage() == m_widgets.overviewPage;
}

void TarvoStatusOverview::startLoad(const QList<quint16> &ids)
{
    if (m_device)
        m_device->requestDefinitions(ids);
    m_loaded = 0;
    m_expected = ids.size();
    if (isResting())
        m_widgets.stack->setCurrentIndex(m_widgets.loadingPage);
}

void TarvoStatusOverview::valueChanged(ushort id, int value)
{
    if (id == FunctionSkippedId)
        m_bankDisplay = (value & BankDisplayBit) != 0;
}

void TarvoStatusOverview::definitionChanged(ushort, int, int, int)
{
    const int before = m_loaded;
    ++m_loaded;
    updateLoadingScreen(before);
    if (m_loaded == m_expected)
        updateLoadingScreen(m_loaded);
}

void TarvoStatusOverview::definitionDropped(ushort id)
{
    definitionChanged(id, 0, 0, 0);
}

void TarvoStatusOverview::hideGainWidgets(bool keepGyroLed)
{
    for (QWidget *widget :
         {static_cast<QWidget *>(m_widgets.warning),
          static_cast<QWidget *>(m_widgets.warningIcon),
          static_cast<QWidget *>(m_widgets.gyroText),
          static_cast<QWidget *>(m_widgets.attitudeText),
          static_cast<QWidget *>(m_widgets.attitudeGain),
          static_cast<QWidget *>(m_widgets.attitudeLed)})
        widget->hide();
    if (keepGyroLed) {
        m_widgets.gyroLed->setPixmap(statusLed(LedRed));
        m_widgets.gyroLed->show();
    } else {
        m_widgets.gyroLed->hide();
    }
}

void TarvoStatusOverview::updateMenuStatus(const QByteArray &status)
{
    const TarvoMenuStatus record(status);
    if (record.isEmpty() || m_ignored || !m_widgets.stack)
        return;
    const quint8 state = record.state();
    m_widgets.status->setVisible(state != StateReady);
    for (QWidget *button : qAsConst(m_widgets.pageButtons))
        button->setEnabled(true);
    const bool menus = state == StateReady || state == StateInMenu || state == StateResetOccurred;
    for (QWidget *button : qAsConst(m_widgets.menuButtons))
        button->setEnabled(menus);

    switch (state) {
    case StatePowerUp:
        m_widgets.status->setText(pageTr("Powerup"));
        hideGainWidgets(false);
        emit menuAccessChanged(false);
        break;
    case StateSensorInit:
    case StateRadioInit:
        m_widgets.status->setText(state == StateSensorInit ? pageTr("Sensor init")
                                                           : pageTr("Radio init"));
        hideGainWidgets(true);
        emit menuAccessChanged(false);
        break;
    case StateReady:
        m_widgets.status->setText(pageTr("System ready"));
        emit menuAccessChanged(true);
        showReady(status);
        break;
    case StateInMenu:
        relayInMenu(status);
        break;
    case StateResetOccurred:
        emit menuAccessChanged(true);
        m_widgets.status->setText(pageTr("Warning! Reset occured."));
        break;
    case StateSensorFailure:
        emit menuAccessChanged(false);
        m_widgets.status->setText(pageTr("Error! Sensor failure."));
        break;
    case StateNoRadio:
        emit menuAccessChanged(false);
        m_widgets.status->setText(pageTr("Error! No radio signal."));
        break;
    default:
        break;
    }
}

void TarvoStatusOverview::relayInMenu(const QByteArray &status)
{
    if (isVisible() && isActiveWindow()) {
        if (m_device)
            m_device->sendExitMenu();
    } else {
        emit menuStatusUpdated(status);
    }
}

void TarvoStatusOverview::showReady(const QByteArray &status)
{
    const TarvoMenuStatus record(status);
    if (record.size() < 3)
        return;
    m_widgets.gyroGain->show();
    if (!m_bankDisplay || record.size() == 3) {
        m_widgets.gyroLed->show();
        m_widgets.gyroText->show();
        const int gain = record.gyroGain();
        if (gain > GyroOffLimit) {
            m_widgets.gyroGain->setText(QString::number(gain) + QStringLiteral(" HL"));
            m_widgets.gyroLed->setPixmap(statusLed(LedBlue));
            m_widgets.warning->hide();
            m_widgets.warningIcon->hide();
        } else if (gain < -GyroOffLimit) {
            m_widgets.gyroGain->setText(QString::number(gain) + QStringLiteral(" Normal"));
            m_widgets.gyroLed->setPixmap(statusLed(LedPurple));
            m_widgets.warning->hide();
            m_widgets.warningIcon->hide();
        } else {
            m_widgets.gyroGain->setText(QStringLiteral("off"));
            m_widgets.gyroLed->setPixmap(statusLed(LedBlack));
            m_widgets.warning->show();
            m_widgets.warningIcon->show();
        }
    } else if (record.size() > 5) {
        m_widgets.gyroLed->hide();
        m_widgets.warning->hide();
        m_widgets.warningIcon->hide();
        m_widgets.gyroText->hide();
        const quint8 bank = record.bank();
        m_widgets.gyroGain->setText(bank == 1   ? pageTr("Flightmode/Bank 1")
                                    : bank == 3 ? pageTr("Flightmode/Bank 3")
                                                : pageTr("Flightmode/Bank 2"));
    }
    if (record.size() < 5) {
        m_widgets.attitudeText->hide();
        m_widgets.attitudeGain->hide();
        m_widgets.attitudeLed->hide();
        return;
    }
    m_widgets.attitudeText->show();
    m_widgets.attitudeGain->show();
    m_widgets.attitudeLed->show();
    const int attitude = record.attitudeGain();
    if (attitude > AttitudeOffLimit) {
        m_widgets.attitudeGain->setText(QString::number(attitude));
        m_widgets.attitudeLed->setPixmap(statusLed(LedRed));
    } else {
        m_widgets.attitudeGain->setText(QStringLiteral("off"));
        m_widgets.attitudeLed->setPixmap(statusLed(LedBlack));
    }
}

void TarvoStatusOverview::showLoadingScreen(int DataSize)
{
    m_expected = DataSize;
    if (isResting())
        m_widgets.stack->setCurrentIndex(m_widgets.loadingPage);
}

void TarvoStatusOverview::showUpdateAvailable()
{
    if (m_widgets.stack)
        m_widgets.stack->setCurrentIndex(m_widgets.noticePage);
}

void TarvoStatusOverview::updateLoadingScreen(int Status)
{
    if (!m_widgets.stack)
        return;
    if (Status < m_expected) {
        m_widgets.loadingStatus->setText(
            pageTr("Loading data...%1%").arg(qint64(Status) * 100 / m_expected));
    } else if (currentPage() == m_widgets.loadingPage) {
        m_widgets.stack->setCurrentIndex(m_widgets.overviewPage);
    }
}

void TarvoStatusOverview::hideLoadingScreen()
{
    if (m_widgets.stack && currentPage() == m_widgets.loadingPage)
        m_widgets.stack->setCurrentIndex(m_widgets.overviewPage);
}
