#include "zr5400overview.h"

#include "zr5400app.h"
#include "zr5400pages.h"

#include ZR5400_OVERVIEW_FORM

#include <ZR5400TQ/zr5400catalogue.h>

#include <Velkor/velkorproperties.h>
#include <Velkor/velkorviewmodel.h>

ZR5400Overview::ZR5400Overview(ZR5400App *device, bool limited, int variant)
    : VelkorView(device)
    , ui(new Ui::ZR5400OverviewWidget)
    , m_device(device)
    , m_limited(limited)
    , m_variant(variant)
{
    ui->setupUi(this);
    setIcon(QIcon(QLatin1String(ZR5400Build::OverviewIcon)));
    ui->unsupportedFirmware->setVisible(limited);
    ui->pb_heliSetup->setVisible(!limited);
    ui->pb_parameterSetup->setVisible(!limited);
    ui->pb_backupRestore->setVisible(!limited);
    ui->lbl_hardware->clear();
    ui->lbl_firmware->clear();
    ui->edt_deviceName->clear();
    ui->lbl_serial->clear();
    // The page's steps are the device's pages: its buttons pick one.
    menuLayers = device ? device->viewModel() : nullptr;
}

ZR5400Overview::~ZR5400Overview()
{
    // The step model is the device's, not the page's.
    menuLayers = nullptr;
    delete ui;
}

bool ZR5400Overview::isLoading() const
{
    return ui->stackedWidget->currentWidget() == ui->frm_transferProgress;
}

QString ZR5400Overview::loadingText() const
{
    return ui->lbl_loadingStatus->text();
}

int ZR5400Overview::loadTotal() const
{
    return m_loadTotal;
}

void ZR5400Overview::init()
{
    if (m_limited || !m_device)
        return;
    const QList<quint16> ids =
        ZR5400Catalogue::loadIds(ZR5400Build::HasGovernor && m_variant == ZR5400Build::VariantGovernor);
    QList<ushort> request;
    for (quint16 id : ids)
        request << id;
    m_device->requestDefinitions(request);
    m_loadedCount = 0;
    m_loadTotal = request.size();
    ui->stackedWidget->setCurrentWidget(ui->frm_transferProgress);
}

void ZR5400Overview::definitionChanged(ushort, int, int, int)
{
    // Every definition the device reports counts, whatever its id.
    countDefinition();
}

void ZR5400Overview::definitionRefused(ushort)
{
    countDefinition();
}

void ZR5400Overview::countDefinition()
{
    updateLoadingScreen(m_loadedCount);
    ++m_loadedCount;
    if (m_loadedCount == m_loadTotal) {
        updateLoadingScreen(m_loadedCount);
        m_loadedCount = 0;
    }
}

void ZR5400Overview::setLoadingText(int percent)
{
    ui->lbl_loadingStatus->setText(tr("Loading data...%1%").arg(percent));
}

void ZR5400Overview::updateLoadingScreen(int Status)
{
    if (Status < m_loadTotal) {
        setLoadingText(m_loadTotal > 0 ? int(qint64(Status) * 100 / m_loadTotal) : 0);
        return;
    }
    if (!isLoading())
        return;
    setLoadingText(100);
    ui->stackedWidget->setCurrentWidget(ui->frm_overview);
    setLoadingText(0);
}

void ZR5400Overview::showLoadingScreen(int DataSize)
{
    m_loadTotal = DataSize;
    ui->stackedWidget->setCurrentWidget(ui->frm_transferProgress);
}

void ZR5400Overview::endLoadingScreen()
{
    updateLoadingScreen(m_loadTotal);
}

void ZR5400Overview::updateProperty(const QString &text)
{
    if (!m_device)
        return;
    const QString value = m_device->property(text.toLatin1().constData()).toString();
    if (text == QLatin1String(VelkorProperty::HardwareVersion))
        ui->lbl_hardware->setText(value);
    if (text == QLatin1String(VelkorProperty::Serial))
        ui->lbl_serial->setText(value);
    if (text == QLatin1String(VelkorProperty::FirmwareVersion))
        ui->lbl_firmware->setText(value);
    if (text == QLatin1String(VelkorProperty::DeviceName))
        ui->edt_deviceName->setText(value);
}

void ZR5400Overview::on_edt_deviceName_textEdited(const QString &text)
{
    if (m_device)
        m_device->storeProperty(QLatin1String(VelkorProperty::DeviceName), text);
}

void ZR5400Overview::on_pb_heliSetup_clicked()
{
    emit menuLayerUpdated(ZR5400Pages::rowOf(ZR5400Pages::Kind::Setup));
}

void ZR5400Overview::on_pb_parameterSetup_clicked()
{
    emit menuLayerUpdated(ZR5400Pages::rowOf(ZR5400Pages::Kind::Parameter));
}

void ZR5400Overview::on_pb_backupRestore_clicked()
{
    emit menuLayerUpdated(ZR5400Pages::rowOf(ZR5400Pages::Kind::Backup));
}

void ZR5400Overview::on_pb_firmwareUpdate_clicked()
{
    emit menuLayerUpdated(ZR5400Pages::updateRow(m_limited));
}
