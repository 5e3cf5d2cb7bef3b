#include <Zephlink/zephlinkoverview.h>

#include "ui_zephlinkoverview.h"

#include <Zephlink/zephlinkapp.h>
#include <Zephlink/zephlinkprotocol.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorproperties.h>
#include <Velkor/velkorviewmodel.h>

#include <QDynamicPropertyChangeEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSettings>

using namespace ZephlinkProtocol;

namespace {

// Four digits exactly.
bool isPinText(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{4}$"));
    return digits.match(text).hasMatch();
}

} // namespace

ZephlinkOverview::ZephlinkOverview(const QString &text, VelkorDevice *device, bool updateButton,
                                   bool recovery)
    : VelkorView(device)
    , m_device(qobject_cast<ZephlinkApp *>(device))
    , m_updateButton(updateButton)
    , m_recovery(recovery)
    , ui(new Ui::ZephlinkOverviewWidget)
{
    Q_UNUSED(text)
    ui->setupUi(this);

    // What the adapter can store, refused where it is typed: printable
    // ASCII without the answer's separators ':', '!', '#' and ','.
    ui->edt_deviceName->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[\\x20\\x22\\x24-\\x2B\\x2D-\\x39\\x3B-\\x7E]{0,%1}$")
                               .arg(MaxNameLength)),
        ui->edt_deviceName));
    ui->ledt_timeout->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[0-9]{0,3}$")), ui->ledt_timeout));
    ui->ldt_pinCode->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[0-9]{0,%1}$").arg(PinDigits)), ui->ldt_pinCode));
    ui->lbl_error->hide();

    if (device)
        connect(device, &VelkorDevice::nameChanged, this, &ZephlinkOverview::setName);
    if (m_device) {
        connect(m_device, &ZephlinkApp::settingRefused, this, &ZephlinkOverview::showRefusal);
        connect(m_device, &ZephlinkApp::settingRestored, this, &ZephlinkOverview::restoreSetting);
    }
    connect(ui->edt_deviceName, &QLineEdit::editingFinished, this, &ZephlinkOverview::nameChanged);
    connect(ui->btnbx_pincodeChange, &QDialogButtonBox::accepted, this, &ZephlinkOverview::changePin);
    connect(ui->btnbx_pincodeChange, &QDialogButtonBox::rejected, this,
            &ZephlinkOverview::hideChangePinCode);
    connect(ui->ledt_timeout, &QLineEdit::editingFinished, this,
            &ZephlinkOverview::showChangeTimeoutButton);
    connect(ui->pb_changePinCode, &QPushButton::clicked, this, &ZephlinkOverview::showChangePinCode);
    connect(ui->ldt_pinCode, &QLineEdit::textChanged, this, &ZephlinkOverview::pinEdited);
    pinEdited(ui->ldt_pinCode->text());

    if (device) {
        const QString hardware = device->property(VelkorProperty::HardwareVersion).toString();
        if (!hardware.isEmpty())
            ui->lblDevInfoHWVer->setText(hardware);
        const QString serial = device->property(VelkorProperty::Serial).toString();
        if (!serial.isEmpty())
            ui->lblDevInfoSerial->setText(serial);
    }

    ui->frm_changePin->hide();
    ui->pb_changePinCode->show();
    ui->frm_firmwareUpdateButton->setVisible(m_updateButton);

    if (recovery) {
        // Its bootloader cannot take a name either.
        ui->edt_deviceName->setReadOnly(true);
        ui->lblDevInfoFWVer->clear();
        ui->pb_changePinCode->hide();
        ui->frame->hide();
    } else if (device) {
        const QString firmware = device->property(VelkorProperty::FirmwareVersion).toString();
        if (!firmware.isEmpty())
            showFirmware(firmware);
    }

    if (device) {
        device->installEventFilter(this);
        menuLayers = device->viewModel();
    }
    ui->pb_saveTimeout->hide();
}

ZephlinkOverview::~ZephlinkOverview()
{
    // A field that loses the focus while the widgets go emits
    // editingFinished(): it must not reach a page half destroyed.
    const QList<QObject *> widgets = findChildren<QObject *>();
    for (QObject *widget : widgets)
        QObject::disconnect(widget, nullptr, this, nullptr);
    if (m_device)
        m_device->removeEventFilter(this);
    delete ui;
}

QString ZephlinkOverview::defaultPin()
{
    QSettings settings(QStringLiteral("dorvane"), QStringLiteral("VelkorM"));
    const QString stored =
        settings.value(QLatin1String(SettingsKey) + QLatin1Char('/') + QLatin1String(DefaultPinSetting))
            .toString();
    return isPinText(stored) ? stored : QLatin1String(DefaultPin);
}

void ZephlinkOverview::showFirmware(const QString &version)
{
    ui->lblDevInfoFWVer->setText(version);
    // Firmware 1.0.x has neither a PIN nor a switch-off time.
    if (ui->lblDevInfoFWVer->text().startsWith(QLatin1String("1.0."))) {
        ui->pb_changePinCode->hide();
        ui->ledt_timeout->hide();
        ui->lbl_timeoutText->hide();
        ui->lbl_s->hide();
    }
}

bool ZephlinkOverview::eventFilter(QObject *watched, QEvent *event)
{
    if (m_device && watched == m_device && event->type() == QEvent::DynamicPropertyChange) {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName();
        const QVariant value = m_device->property(name.constData());
        if (name == VelkorProperty::HardwareVersion) {
            ui->lblDevInfoHWVer->setText(value.toString());
        } else if (name == VelkorProperty::FirmwareVersion) {
            if (!m_recovery)
                showFirmware(value.toString());
        } else if (name == VelkorProperty::Serial) {
            ui->lblDevInfoSerial->setText(value.toString());
        } else if (name == VelkorProperty::PinCode) {
            ui->ldt_pinCode->setText(value.toString());
        } else if (name == VelkorProperty::DeviceTimeout) {
            // Not while the user is typing a new time there, nor while a
            // later time than this confirmed one is on its way: the field
            // shows that one.
            if (!ui->ledt_timeout->hasFocus() && !ui->pb_saveTimeout->isVisible()
                && !m_device->awaitsAnswer(ZephlinkApp::OffTimeSetting))
                ui->ledt_timeout->setText(QString::number(value.toInt()));
        }
        return false;
    }
    return VelkorView::eventFilter(watched, event);
}

void ZephlinkOverview::setName(const QString &name)
{
    // A name confirmed while a later one is on its way is not what the
    // field is to show: the later one's answer decides.
    if (m_device && m_device->awaitsAnswer(ZephlinkApp::NameSetting))
        return;
    if (!ui->edt_deviceName->hasFocus())
        ui->edt_deviceName->setText(name);
}

void ZephlinkOverview::nextStep() {}
void ZephlinkOverview::previousStep() {}
void ZephlinkOverview::init() {}
void ZephlinkOverview::updateMenuStatus(const QByteArray &) {}
void ZephlinkOverview::update(const QVariant &) {}
void ZephlinkOverview::valueChanged(ushort, int) {}
void ZephlinkOverview::definitionChanged(ushort, int, int, int) {}
void ZephlinkOverview::updatePreset(QPair<int, int>, int) {}

void ZephlinkOverview::nameChanged()
{
    const QString name = ui->edt_deviceName->text();
    if (name.isEmpty() || !m_device)
        return;
    ui->lbl_error->hide();
    m_device->setInterfaceName(name);
}

void ZephlinkOverview::showChangePinCode()
{
    ui->lbl_error->hide();
    ui->pb_changePinCode->hide();
    ui->frm_changePin->show();
    ui->frm_firmwareUpdateButton->hide();
    ui->ldt_pinCode->setFocus();
}

void ZephlinkOverview::closePinArea()
{
    // The PIN does not stay in the page once the area is closed.
    ui->ldt_pinCode->clear();
    ui->frm_changePin->hide();
    ui->pb_changePinCode->show();
    ui->frm_firmwareUpdateButton->setVisible(m_updateButton);
}

void ZephlinkOverview::on_ldt_pinCode_editingFinished()
{
    if (ui->ldt_pinCode->text().isEmpty())
        ui->ldt_pinCode->setText(defaultPin());
}

void ZephlinkOverview::pinEdited(const QString &text)
{
    if (QPushButton *ok = ui->btnbx_pincodeChange->button(QDialogButtonBox::Ok))
        ok->setEnabled(isPinText(text));
}

void ZephlinkOverview::changePin()
{
    const QString text = ui->ldt_pinCode->text();
    if (!isPinText(text))
        return;
    if (m_device)
        m_device->setInterfacePin(text.toInt());
    closePinArea();
}

void ZephlinkOverview::hideChangePinCode()
{
    closePinArea();
}

void ZephlinkOverview::showChangeTimeoutButton()
{
    ui->lbl_error->hide();
    const int seconds = ui->ledt_timeout->text().toInt();
    if (seconds <= 0)
        ui->ledt_timeout->setText(QStringLiteral("0"));
    else if (seconds < MinOffTime)
        ui->ledt_timeout->setText(QString::number(MinOffTime));
    else if (seconds > MaxOffTime)
        ui->ledt_timeout->setText(QString::number(MaxOffTime));
    ui->pb_saveTimeout->show();
}

void ZephlinkOverview::on_pb_saveTimeout_clicked()
{
    const QString text = ui->ledt_timeout->text();
    const int seconds = text.toInt();
    // Compared with the last time sent, not only the confirmed one: a time
    // changed back before the adapter answered the first change must go
    // out, or the adapter keeps the first.
    const QVariant latest =
        m_device ? m_device->latestValue(ZephlinkApp::OffTimeSetting) : QVariant();
    const bool known = latest.isValid() && text == QString::number(latest.toInt());
    if (m_device && !known && isValidOffTime(seconds))
        m_device->setInterfaceTimeout(seconds);
    ui->pb_saveTimeout->hide();
}

void ZephlinkOverview::on_pb_firmwareUpdate_clicked()
{
    emit menuLayerUpdated(1);
}

void ZephlinkOverview::showRefusal(const QString &message)
{
    ui->lbl_error->setText(message);
    ui->lbl_error->show();
}

void ZephlinkOverview::restoreSetting(ZephlinkApp::Setting setting)
{
    // The refused field goes back to what the adapter answered, also while
    // it has the focus: what it shows was refused.
    if (!m_device)
        return;
    switch (setting) {
    case ZephlinkApp::NameSetting:
        ui->edt_deviceName->setText(m_device->name());
        break;
    case ZephlinkApp::OffTimeSetting: {
        const QVariant seconds = m_device->property(VelkorProperty::DeviceTimeout);
        if (seconds.isValid())
            ui->ledt_timeout->setText(QString::number(seconds.toInt()));
        ui->pb_saveTimeout->hide();
        break;
    }
    case ZephlinkApp::PinSetting:
        // The PIN area closed when the PIN was sent; nothing shows it.
        break;
    }
}
