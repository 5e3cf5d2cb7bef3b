/*
 * Shows what a device says about itself and leads to its setup pages. The device reports a change
 * by property name, and updateProperty() fetches the value and puts it into the matching field; an
 * edited name goes back through storeProperty(). The buttons emit menuLayerUpdated() with a layer
 * number.
 */
#include <Tarvo/tarvooverview.h>

#include "ui_tarvooverview.h"

#include <Velkor/velkordevice.h>
#include <Velkor/velkorviewmodel.h>

TarvoOverview::TarvoOverview(VelkorDevice *device, bool unsupported)
    : VelkorView(device)
    , m_device(device)
    , m_unsupported(unsupported)
    , ui(new Ui::TarvoOverviewWidget)
{
    // Must come first, as it creates the widgets used below. It also connects the on_..._clicked
    // slots by name, so renaming a widget or a slot breaks that link without a compile error.
    ui->setupUi(this);
    setIcon(QIcon(QStringLiteral(":/Tarvo/Resources/png/small/torqen.png")));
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
    // Removes the form's own texts, so the fields stay empty until the device reports a value.
    ui->lbl_hardware->clear();
    ui->lbl_firmware->clear();
    ui->edt_deviceName->clear();
    ui->lbl_features->clear();
    ui->lbl_serial->clear();
}

TarvoOverview::~TarvoOverview()
{
    delete ui;
}

bool TarvoOverview::isUnsupported() const
{
    return m_unsupported;
}

// textEdited comes only from typing, not from setText(), so a name set by updateProperty() is not
// stored back.
void TarvoOverview::on_edt_deviceName_textEdited(const QString &text)
{
    if (m_device)
        m_device->storeProperty(QStringLiteral("deviceName"), text);
}

void TarvoOverview::updateProperty(const QString &text)
{
    if (!m_device)
        return;
    // text is the property's name, not its value; names not listed below are ignored.
    const QString value = m_device->property(text.toLatin1().constData()).toString();
    if (text == QLatin1String("hardwareVersion"))
        ui->lbl_hardware->setText(value);
    else if (text == QLatin1String("serial"))
        ui->lbl_serial->setText(value);
    else if (text == QLatin1String("firmwareVersion"))
        ui->lbl_firmware->setText(value);
    else if (text == QLatin1String("deviceName"))
        ui->edt_deviceName->setText(value);
    else if (text == QLatin1String("featureString"))
        ui->lbl_features->setText(value);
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
    // With the setup buttons hidden, the update page is layer 1 instead of 5.
    emit menuLayerUpdated(m_unsupported ? 1 : 5);
}
