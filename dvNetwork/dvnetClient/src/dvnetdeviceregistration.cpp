#include <dvnetClient/dvnetdeviceregistration.h>

#include <dvnetClient/dvnetoperator.h>
#include "ui_deviceregistrationwidget.h"

#include <QEvent>
#include <QUrl>

DVNetDeviceRegistration::DVNetDeviceRegistration(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DeviceRegistrationWidget)
{
    // setupUi names the widget after the form unless it already has a name.
    ui->setupUi(this);
    setRegistrationStatus(RegistrationError, QString());
}

DVNetDeviceRegistration::~DVNetDeviceRegistration() = default;

DVNetDeviceRegistration::RegistrationStatus DVNetDeviceRegistration::currentRegistrationStatus() const
{
    return m_status;
}

void DVNetDeviceRegistration::setCurrentRegistrationStatus(RegistrationStatus status)
{
    setRegistrationStatus(status, QString());
}

void DVNetDeviceRegistration::setRegistrationStatus(DVNetDeviceRegistration::RegistrationStatus status, QString uid)
{
    m_status = status;

    // The serial comes from the device: it goes into the notice as text and
    // into the mail's subject percent-encoded, never as markup.
    const QString address = DVNetOperator::supportAddress();
    const QByteArray subject = QUrl::toPercentEncoding(QStringLiteral("Move registration SN: ") + uid);
    const QString mailto = QStringLiteral("mailto:") + address + QStringLiteral("?subject=")
        + QString::fromLatin1(subject);
    ui->label_18->setText(
        tr("This device is registered to another dorvane Network user account.").toHtmlEscaped()
        + QStringLiteral("<br/>") + tr(" If this is your device please contact ").toHtmlEscaped()
        + QStringLiteral("<a href=\"%1\">%2</a>").arg(mailto.toHtmlEscaped(),
                                                      tr("the dorvane Network support").toHtmlEscaped())
        + tr(" to move registration.").toHtmlEscaped());

    ui->frmDeviceRegistrationError->setVisible(status == RegistrationError);
    ui->frmDeviceSelfRegistered->setVisible(status == SelfRegistered);
    ui->frmDeviceTakeOwnership->setVisible(status == TakeOwnership);
    ui->frmDeviceRequestOwnership->setVisible(status == RequestOwnership);
}

void DVNetDeviceRegistration::on_btnTakeOwnership_clicked()
{
    emit takeOwnership();
}

void DVNetDeviceRegistration::changeEvent(QEvent *event)
{
    // The notice returns to the form's own text, without a serial, until
    // the status is set again.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
