/*
 * Drives the status page of a device: it follows the loading of definitions, shows the device's
 * identity, and turns status records into lamps, gains, messages and enabled buttons. The widgets
 * come in a Form through attachForm, which must run before records or clicks arrive. From there
 * init requests the definitions and resets the count, and each definitionChanged advances the
 * loading page until the expected number brings up the overview. Status records enter at
 * updateMenuStatus, which acts on the state and hands ready records to showReady. The setup
 * buttons just emit a row number through menuLayerUpdated.
 */
#include <Tarvo/tarvostatusoverview.h>

#include <Tarvo/tarvoidentity.h>

#include <Tarvo/tarvofamily.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvomenustatus.h>
#include <Tarvo/tarvoprotocol.h>

#include <Velkor/velkorproperties.h>
#include <Velkor/velkorviewmodel.h>

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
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
// Applies upwards only, unlike the gyro band: 12 and anything lower reads "off", 13 is the first
// gain shown as a number.
constexpr int AttitudeOffLimit = 12;

// Bit of parameter 2500 ("FunctionSkipped") that shows banks instead of gains.
constexpr ushort FunctionSkippedId = 2500;
constexpr int BankDisplayBit = 0x4;

// What a status record shows, set only where that changes what is shown.
// The records come twice a second and mostly say what the one before
// said; a label given its text or picture again, or a widget shown or
// enabled again, still asks for a new layout, and the device window's page
// stack then measures every page anew.
struct Changed
{
    static void text(QLabel *label, const QString &text)
    {
        if (label->text() != text)
            label->setText(text);
    }
    static void shown(QWidget *widget, bool visible)
    {
        // isHidden() reports the widget's own flag. isVisible() is also false while a parent is
        // hidden, so testing it would repeat setVisible(true) for each record that arrives while
        // the page is off screen.
        if (widget->isHidden() == visible)
            widget->setVisible(visible);
    }
    static void enabled(QWidget *widget, bool enabled)
    {
        // WA_ForceDisabled marks a widget disabled in its own right, so a disabled parent does not
        // distort the comparison as it would with isEnabled().
        if (widget->testAttribute(Qt::WA_ForceDisabled) == enabled)
            widget->setEnabled(enabled);
    }
};

} // namespace

// Stores its arguments and touches no widget; the page is set up in attachForm.
TarvoStatusOverview::TarvoStatusOverview(TarvoFblv50App *device, bool updateMode,
                                         const QList<quint16> &loadIds)
    : VelkorView(device)
    , m_device(device)
    , m_loadIds(loadIds)
    , m_updateMode(updateMode)
{
}

TarvoStatusOverview::~TarvoStatusOverview() = default;

// Call this once per page: the connections below are not unique, so a second call would make each
// click and each menu access change arrive twice.
void TarvoStatusOverview::attachForm(const Form &form)
{
    m_form = form;
    // The form draws Tarvo's controller; a family shows its own.
    const QPixmap controller(family().picture(family().devicePicture));
    for (QLabel *picture : m_form.controllerPictures)
        picture->setPixmap(controller);
    TarvoIdentity{m_form.name, m_form.hardware, m_form.firmware, m_form.features, m_form.serial}
        .clear();
    // No gain is known before the first ready record, so these start hidden; showReady brings them
    // back as far as the record's length allows.
    for (QWidget *widget : {static_cast<QWidget *>(m_form.gyroGainText),
                            static_cast<QWidget *>(m_form.gyroGain),
                            static_cast<QWidget *>(m_form.gyroIcon),
                            static_cast<QWidget *>(m_form.attitudeGain),
                            static_cast<QWidget *>(m_form.attitudeGainText),
                            static_cast<QWidget *>(m_form.attitudeIcon),
                            static_cast<QWidget *>(m_form.gyroWarningIcon),
                            static_cast<QWidget *>(m_form.gyroWarning)})
        widget->hide();

    // The cast gives null both for a form without this button and for a widget that is no button;
    // either way nothing is connected.
    if (auto *governor = qobject_cast<QAbstractButton *>(m_form.governorSetup))
        QObject::connect(governor, &QAbstractButton::clicked, this,
                         &TarvoStatusOverview::openGovernorSetup);
    // A form may bring its own button order; this default serves the others and is what
    // placeButtons lays out.
    if (m_form.gridButtons.isEmpty())
        m_form.gridButtons = {m_form.radioSetup,    m_form.heliSetup,
                              m_form.parameterSetup, m_form.governorSetup,
                              m_form.backupRestore,  m_form.analyze};

    if (m_updateMode) {
        m_form.systemStatus->setText(m_form.updateModeText);
        m_form.systemStatus->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        // The update button stays: a form whose update button sits in the
        // grid hides the other buttons one by one.
        if (m_form.buttonFrame) {
            m_form.buttonFrame->hide();
        } else {
            for (QWidget *button : setupButtons())
                button->hide();
        }
        m_form.firmwareUpdate->setEnabled(true);
    } else {
        // Outside update mode the buttons stay disabled until the first record that is not empty
        // reaches updateMenuStatus.
        for (QWidget *button : setupButtons())
            button->setEnabled(false);
        m_form.firmwareUpdate->setEnabled(false);
    }
    if (m_device) {
        QObject::connect(this, &TarvoStatusOverview::menuAccessChanged, m_device,
                         &TarvoFblv50App::setMenuIsAccessible);
        menuLayers = m_device->viewModel();
    }
}

const TarvoFamily &TarvoStatusOverview::family() const
{
    // Falls back to the plain family, so pictures can be looked up on a page without a device.
    return m_device ? m_device->family() : TarvoFamily::tarvo();
}

TarvoFblv50App *TarvoStatusOverview::device() const
{
    return m_device;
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
    // A form without a page stack gives -1, so callers can compare page numbers without testing
    // the stack first.
    return m_form.stack ? m_form.stack->currentIndex() : -1;
}

bool TarvoStatusOverview::showsOverview() const
{
    return currentPage() == OverviewPage;
}

// Leaves out buttons the form does not have, so callers may use each entry without a null check.
QList<QWidget *> TarvoStatusOverview::setupButtons() const
{
    QList<QWidget *> buttons;
    for (QWidget *button : {m_form.radioSetup, m_form.heliSetup, m_form.governorSetup,
                            m_form.parameterSetup, m_form.backupRestore, m_form.analyze}) {
        if (button)
            buttons << button;
    }
    return buttons;
}

bool TarvoStatusOverview::bankDisplay() const
{
    return m_bankDisplay;
}

bool TarvoStatusOverview::isRecovery() const
{
    return m_updateMode;
}

void TarvoStatusOverview::init()
{
    if (m_device)
        m_device->requestDefinitions(m_loadIds);
    m_loaded = 0;
    m_expected = m_loadIds.size();
    const int page = currentPage();
    // Only these two pages give way to the loading page. The banner stays until its button is
    // clicked, and on_pb_updateOk_clicked then picks the page that fits the count.
    if (page == OverviewPage || page == HelpPage)
        m_form.stack->setCurrentIndex(LoadingPage);
}

void TarvoStatusOverview::on_edt_deviceName_textEdited(const QString &text)
{
    if (m_device)
        m_device->storeProperty(QLatin1String(VelkorProperty::DeviceName), text);
}

void TarvoStatusOverview::updateProperty(const QString &text)
{
    TarvoIdentity{m_form.name, m_form.hardware, m_form.firmware, m_form.features, m_form.serial}
        .show(m_device, text);
}

// Only parameter 2500 matters here: a value of 6 has bit 0x4 set and selects banks, 3 does not.
// The choice takes effect with the next ready record.
void TarvoStatusOverview::valueChanged(ushort id, int value)
{
    if (id == FunctionSkippedId)
        m_bankDisplay = (value & BankDisplayBit) != 0;
}

// The arguments are ignored, so a definition that arrives twice counts twice.
void TarvoStatusOverview::definitionChanged(ushort, int, int, int)
{
    countDefinition();
}

// Shows the progress from before this definition, then checks whether it was the last. With 4
// expected, the calls show 0, 25, 50 and 75 percent, and the fourth also opens the overview.
void TarvoStatusOverview::countDefinition()
{
    const int before = m_loaded;
    ++m_loaded;
    updateLoadingScreen(before);
    if (m_loaded == m_expected)
        updateLoadingScreen(m_loaded);
}

// Leaves the gyroGain label as it is. With keepGyroLed the gyro lamp stays on screen in red,
// otherwise it is hidden with the rest.
void TarvoStatusOverview::hideGainWidgets(bool keepGyroLed)
{
    for (QWidget *widget : {static_cast<QWidget *>(m_form.gyroWarning),
                            static_cast<QWidget *>(m_form.gyroWarningIcon),
                            static_cast<QWidget *>(m_form.gyroGainText),
                            static_cast<QWidget *>(m_form.attitudeGainText),
                            static_cast<QWidget *>(m_form.attitudeGain),
                            static_cast<QWidget *>(m_form.attitudeIcon)})
        Changed::shown(widget, false);
    if (keepGyroLed)
        showLed(m_form.gyroIcon, LedRed);
    Changed::shown(m_form.gyroIcon, keepGyroLed);
}

void TarvoStatusOverview::showLed(QLabel *icon, const char *name)
{
    // Remembers the picture last set for each icon, so a repeated record loads no pixmap. A new
    // icon starts with an empty entry and gets its picture. Setting a lamp's pixmap elsewhere
    // would leave this entry stale.
    QByteArray &shown = m_lamps[icon];
    if (shown == name)
        return;
    shown = name;
    icon->setPixmap(statusLed(name));
}

bool TarvoStatusOverview::readsStatus() const
{
    // In update mode records are ignored unless the form asks for them.
    return !m_updateMode || m_form.statusInUpdateMode;
}

bool TarvoStatusOverview::holdsMenuRecords() const
{
    // Within updateMenuStatus the first half is already false, so there the answer depends on this
    // page being visible in the active window.
    return !readsStatus() || (isVisible() && isActiveWindow());
}

// An empty record changes nothing. Labels and buttons go through Changed, but menuAccessChanged is
// emitted for each record whose state names it, even when the access stays the same.
void TarvoStatusOverview::updateMenuStatus(const QByteArray &status)
{
    const TarvoMenuStatus record(status);
    if (record.isEmpty() || !readsStatus())
        return;
    const quint8 state = record.state();
    Changed::shown(m_form.systemStatus, state != StateReady);
    // Any accepted record enables these four, error states included. They are used without a null
    // check, so a form that receives records must provide them.
    for (QWidget *button :
         {m_form.backupRestore, m_form.firmwareUpdate, m_form.radioSetup, m_form.analyze})
        Changed::enabled(button, true);
    // These three need a device that can enter its menus, so they are disabled again during
    // start-up and in the error states.
    const bool menus = state == StateReady || state == StateInMenu || state == StateResetOccurred;
    for (QWidget *button : {m_form.governorSetup, m_form.heliSetup, m_form.parameterSetup}) {
        if (button)
            Changed::enabled(button, menus);
    }

    switch (state) {
    case StatePowerUp:
        Changed::text(m_form.systemStatus, statusText("Powerup"));
        hideGainWidgets(false);
        emit menuAccessChanged(false);
        break;
    case StateSensorInit:
    case StateRadioInit:
        Changed::text(m_form.systemStatus, state == StateSensorInit ? statusText("Sensor init")
                                                                    : statusText("Radio init"));
        hideGainWidgets(true);
        emit menuAccessChanged(false);
        break;
    case StateReady:
        // The label is hidden in this state, yet its text matters: a following in-menu record
        // shows the label again without setting a text of its own.
        Changed::text(m_form.systemStatus, statusText("System ready"));
        emit menuAccessChanged(true);
        showReady(status);
        break;
    case StateInMenu:
        // The device is inside a menu: the page on screen is the one that
        // put it there, unless it is this one, which takes it out again.
        // The pages working in the menu hear the record from here.
        if (holdsMenuRecords()) {
            if (m_device)
                m_device->sendExitMenu();
        } else {
            emit menuStatusUpdated(status);
        }
        break;
    case StateResetOccurred:
        emit menuAccessChanged(true);
        Changed::text(m_form.systemStatus, statusText("Warning! Reset occured."));
        break;
    case StateSensorFailure:
        emit menuAccessChanged(false);
        Changed::text(m_form.systemStatus, statusText("Error! Sensor failure."));
        break;
    case StateNoRadio:
        emit menuAccessChanged(false);
        Changed::text(m_form.systemStatus, statusText("Error! No radio signal."));
        break;
    // An unknown state keeps the last text and menu access, though the label and buttons above
    // have already been updated.
    default:
        break;
    }
}

// The record's length decides what is shown: below 3 nothing changes, from 3 the gyro gain can be
// shown, from 5 the attitude gain, and from 6 the bank.
void TarvoStatusOverview::showReady(const QByteArray &status)
{
    const TarvoMenuStatus record(status);
    if (record.size() < 3)
        return;
    Changed::shown(m_form.gyroGain, true);
    // A record of length 3 shows the gain even when banks are selected. With banks selected,
    // lengths 4 and 5 match neither branch and leave the gyro widgets other than gyroGain as they
    // were.
    if (!m_bankDisplay || record.size() == 3) {
        Changed::shown(m_form.gyroIcon, true);
        Changed::shown(m_form.gyroGainText, true);
        const int gain = record.gyroGain();
        // Both ends belong to the band: 11 and -11 read "off" with the warning, 12 reads "12 HL"
        // and -12 reads "-12 Normal".
        const bool off = gain <= GyroOffLimit && gain >= -GyroOffLimit;
        if (gain > GyroOffLimit) {
            Changed::text(m_form.gyroGain, QString::number(gain) + QStringLiteral(" HL"));
            showLed(m_form.gyroIcon, LedBlue);
        } else if (gain < -GyroOffLimit) {
            Changed::text(m_form.gyroGain, QString::number(gain) + QStringLiteral(" Normal"));
            showLed(m_form.gyroIcon, LedPurple);
        } else {
            Changed::text(m_form.gyroGain, QStringLiteral("off"));
            showLed(m_form.gyroIcon, LedBlack);
        }
        Changed::shown(m_form.gyroWarning, off);
        Changed::shown(m_form.gyroWarningIcon, off);
    } else if (record.size() > 5) {
        Changed::shown(m_form.gyroIcon, false);
        Changed::shown(m_form.gyroWarning, false);
        Changed::shown(m_form.gyroWarningIcon, false);
        Changed::shown(m_form.gyroGainText, false);
        // Any number other than 1 or 3 is shown as bank 2.
        const quint8 bank = record.bank();
        Changed::text(m_form.gyroGain, bank == 1   ? statusText("Flightmode/Bank 1")
                                       : bank == 3 ? statusText("Flightmode/Bank 3")
                                                   : statusText("Flightmode/Bank 2"));
    }
    // Has to be settled before attitudeGain() is read below, since shorter records return early.
    const bool attitudeShown = record.size() >= 5;
    Changed::shown(m_form.attitudeGainText, attitudeShown);
    Changed::shown(m_form.attitudeGain, attitudeShown);
    Changed::shown(m_form.attitudeIcon, attitudeShown);
    if (!attitudeShown)
        return;
    const int attitude = record.attitudeGain();
    if (attitude > AttitudeOffLimit) {
        Changed::text(m_form.attitudeGain, QString::number(attitude));
        showLed(m_form.attitudeIcon, LedRed);
    } else {
        Changed::text(m_form.attitudeGain, QStringLiteral("off"));
        showLed(m_form.attitudeIcon, LedBlack);
    }
}

void TarvoStatusOverview::resizeEvent(QResizeEvent *event)
{
    const int before = orientation;
    setOrientationFor(event->size());
    // Most resizes keep the orientation, and laying the grid out again for them would be wasted
    // work.
    if (orientation != before)
        placeButtons(orientation);
    event->accept();
}

void TarvoStatusOverview::placeButtons(int newOrientation)
{
    // A copy, so the swap below does not carry over into the next change of orientation.
    QList<QWidget *> order = m_form.gridButtons;
    for (QWidget *button : qAsConst(order))
        m_form.buttonGrid->removeWidget(button);
    // In the default order the swap puts governor before parameter in the two-column layout,
    // giving the rows radio and heli, governor and parameter, backup and analyze.
    const int columns = newOrientation == 1 ? 2 : 3;
    if (newOrientation == 1 && order.size() > 3)
        order.swapItemsAt(2, 3);
    // Fills row by row: with two columns, index 3 lands in row 1, column 1; with three, in row 1,
    // column 0.
    for (int i = 0; i < order.size(); ++i)
        m_form.buttonGrid->addWidget(order.at(i), i / columns, i % columns);
}

// Replaces the expected number but keeps the count so far; only init sets that back to zero.
void TarvoStatusOverview::showLoadingScreen(int DataSize)
{
    m_expected = DataSize;
    const int page = currentPage();
    if (page == OverviewPage || page == HelpPage)
        m_form.stack->setCurrentIndex(LoadingPage);
}

void TarvoStatusOverview::showUpdateAvailable()
{
    m_form.stack->setCurrentIndex(BannerPage);
}

// Takes the number loaded so far. An expected number of 0 fails the comparison, so the division
// below is never reached with zero. Leaving only the loading page keeps a banner or help page in
// place.
void TarvoStatusOverview::updateLoadingScreen(int Status)
{
    if (Status < m_expected) {
        // Widened to 64 bits so that the multiplication by 100 cannot overflow; the division
        // rounds down, so 2 of 3 gives 66.
        m_form.loadingStatus->setText(
            statusText("Loading data...%1%").arg(qint64(Status) * 100 / m_expected));
    } else if (currentPage() == LoadingPage) {
        m_form.stack->setCurrentIndex(OverviewPage);
    }
}

// Ends loading without regard to the count, which stays as it is.
void TarvoStatusOverview::hideLoadingScreen()
{
    if (currentPage() == LoadingPage)
        m_form.stack->setCurrentIndex(OverviewPage);
}

// The row comes from the form, as in the handlers below, so each form can have its own menu order.
void TarvoStatusOverview::on_pb_radioSetup_clicked()
{
    emit menuLayerUpdated(m_form.controlRow);
}

void TarvoStatusOverview::on_pb_heliSetup_clicked()
{
    emit menuLayerUpdated(m_form.wizardRow);
}

// Reached through the connection made in attachForm, which exists only if the form's governor
// widget is a button.
void TarvoStatusOverview::openGovernorSetup()
{
    emit menuLayerUpdated(m_form.governorRow);
}

void TarvoStatusOverview::on_pb_parameterSetup_clicked()
{
    emit menuLayerUpdated(m_form.parameterRow);
}

void TarvoStatusOverview::on_pb_backupRestore_clicked()
{
    emit menuLayerUpdated(m_form.backupRow);
}

void TarvoStatusOverview::on_pb_firmwareUpdate_clicked()
{
    // In update mode the list holds the overview and the update page only.
    emit menuLayerUpdated(m_updateMode ? 1 : m_form.updateRow);
}

void TarvoStatusOverview::on_pb_analyze_clicked()
{
    emit menuLayerUpdated(m_form.analyzeRow);
}

void TarvoStatusOverview::on_pb_updateOk_clicked()
{
    // Definitions go on being counted behind the banner, so loading may be finished by the time it
    // is confirmed.
    m_form.stack->setCurrentIndex(m_loaded < m_expected ? LoadingPage : OverviewPage);
}
