/*
 * Shows a device's identity and the buttons that lead on to its setup pages. Changed properties
 * arrive through updateProperty() and go to the widgets that identity() gathers, while a name
 * typed by the user goes back through storeProperty(). The menu buttons emit menuLayerUpdated with
 * a layer number. Unsupported firmware hides the setup buttons and leaves the update.
 */
#include <Tarvo/tarvooverview.h>

#include <Tarvo/tarvoidentity.h>
#include "ui_tarvooverview.h"

#include <Tarvo/deviceunknown.h>
#include <Tarvo/tarvofamily.h>

#include <Velkor/velkordevice.h>
#include <Velkor/velkorproperties.h>
#include <Velkor/velkorviewmodel.h>

TarvoOverview::TarvoOverview(VelkorDevice *device, bool unsupported)
    : VelkorView(device)
    , m_device(device)
    , m_unsupported(unsupported)
    , ui(new Ui::TarvoOverviewWidget)
{
    ui->setupUi(this);
    // A null device or one of another type makes the cast null, and the default family supplies
    // the picture.
    const auto *unknown = qobject_cast<DeviceUnknown *>(device);
    const TarvoFamily &family = unknown ? unknown->family() : TarvoFamily::tarvo();
    setIcon(QIcon(family.picture(QStringLiteral("small/torqen.png"))));
    ui->unsupportedFirmware->setVisible(unsupported);
    for (QWidget *button :
         {ui->pb_heliSetup, ui->pb_parameterSetup, ui->pb_governorSetup, ui->pb_expertSetup})
        button->setVisible(!unsupported);
    ui->pb_firmwareUpdate->setVisible(true);
    if (m_device) {
        QObject::connect(m_device, &VelkorDevice::propertyChanged, this,
                         &TarvoOverview::updateProperty);
        menuLayers = m_device->viewModel();
    }
    identity().clear();
}

TarvoOverview::~TarvoOverview()
{
    delete ui;
}

TarvoIdentity TarvoOverview::identity() const
{
    return {ui->edt_deviceName, ui->lbl_hardware, ui->lbl_firmware, ui->lbl_features,
            ui->lbl_serial};
}

bool TarvoOverview::isUnsupported() const
{
    return m_unsupported;
}

// Connected by name in setupUi(), so widget and slot must be renamed together. textEdited comes
// from typing and not from setText(), so showing a name does not store it again.
void TarvoOverview::on_edt_deviceName_textEdited(const QString &text)
{
    if (m_device)
        m_device->storeProperty(QLatin1String(VelkorProperty::DeviceName), text);
}

void TarvoOverview::updateProperty(const QString &text)
{
    identity().show(m_device, text);
}

void TarvoOverview::on_pb_heliSetup_clicked()
{
    emit menuLayerUpdated(1);
}

void TarvoOverview::on_pb_parameterSetup_clicked()
{
    emit menuLayerUpdated(2);
}

void TarvoOverview::on_pb_governorSetup_clicked()
{
    emit menuLayerUpdated(3);
}

void TarvoOverview::on_pb_expertSetup_clicked()
{
    emit menuLayerUpdated(4);
}

void TarvoOverview::on_pb_firmwareUpdate_clicked()
{
    // With the four setup buttons hidden, the update is layer 1 instead of 5.
    emit menuLayerUpdated(m_unsupported ? 1 : 5);
}
