#include <Velkor/velkorbackupview.h>

#include "ui_velkorbackupview.h"

#include <Velkor/velkordevice.h>
#include <Velkor/velkorproperties.h>
#include <Velkor/velkorprotocol.h>
#include <Velkor/velkorviewmodel.h>
#include <Velkor/virtualeep.h>

#include <TQCore/tqdatapreset.h>
#include <TQWidgets/restorepointwidget_v2.h>

#include <QLocale>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <memory>

VelkorBackupView::VelkorBackupView(VelkorDevice *device)
    : VelkorView(device)
    , ui(new Ui::VelkorBackupView)
    , m_device(device)
    , m_writeTimer(new QTimer(this))
{
    ui->setupUi(this);
    on_stkWdgt_backupRestore_currentChanged(ui->stkWdgt_backupRestore->currentIndex());
    ui->lbl_reallyReset->hide();
    ui->pb_resetDevice->setText(tr("Reset"));
    menuLayers = new VelkorViewModel(this);

    connect(ui->rpWdgt_1, &RestorePointWidgetV2::loadRestorePointClicked, this,
            &VelkorBackupView::loadRestorePoint);
    connect(ui->rpWdgt_1, &RestorePointWidgetV2::createRestorePointClicked, this,
            &VelkorBackupView::createRestorePoint);
    connect(ui->rpWdgt_1, &RestorePointWidgetV2::deleteRestorePointClicked, this,
            &VelkorBackupView::deleteRestorePoint);
    connect(ui->rpWdgt_1, &RestorePointWidgetV2::restorePointUpdated, this,
            &VelkorBackupView::changeRestorePoint);

    m_writeTimer->setSingleShot(true);
    m_writeTimer->setInterval(DefaultWriteTimeout);
    connect(m_writeTimer, &QTimer::timeout, this, &VelkorBackupView::writeTimedOut);
    if (m_device) {
        connect(m_device, &VelkorDevice::writeFailed, this, &VelkorBackupView::writeFailed);
        connect(m_device, &VelkorDevice::writeRefused, this, &VelkorBackupView::writeRefused);
    }
}

VelkorBackupView::~VelkorBackupView()
{
    qDeleteAll(m_presets);
    delete ui;
}

void VelkorBackupView::addPreset(TQDataPreset *preset)
{
    if (!preset || m_presets.contains(preset))
        return;
    m_presets.append(preset);
    ui->cb_heliPresets->addItem(preset->getName());
}

QString VelkorBackupView::presetsTitle() const
{
    return ui->lbl_presetDescription->text();
}

QString VelkorBackupView::backupTitle() const
{
    return ui->lbl_backupRestore->text();
}

QString VelkorBackupView::resetTitle() const
{
    return ui->lbl_factoryReset->text();
}

void VelkorBackupView::setProfile(RestorePoint::Profile profile)
{
    ui->rpWdgt_1->setProfile(profile);
}

void VelkorBackupView::setProfile(int profile)
{
    if (profile < RestorePoint::Pellar_FBL || profile > RestorePoint::Fennic_Fbl)
        return;
    setProfile(RestorePoint::Profile(profile));
}

QString VelkorBackupView::storagePath() const
{
    return m_storagePath;
}

bool VelkorBackupView::isResetArmed() const
{
    return m_resetArmed;
}

bool VelkorBackupView::isResetPending() const
{
    return m_resetPending;
}

bool VelkorBackupView::isWriting() const
{
    return m_writeKind != WriteKind::None;
}

void VelkorBackupView::setWriteTimeout(int msec)
{
    m_writeTimer->setInterval(qMax(1, msec));
}

int VelkorBackupView::writeTimeout() const
{
    return m_writeTimer->interval();
}

void VelkorBackupView::setWaitForResetAnswer(bool wait)
{
    m_waitForResetAnswer = wait;
}

bool VelkorBackupView::waitsForResetAnswer() const
{
    return m_waitForResetAnswer;
}

void VelkorBackupView::init()
{
    ui->rpWdgt_1->reload(false);
}

void VelkorBackupView::resizeEvent(QResizeEvent *event)
{
    setOrientationFor(event->size());
    event->accept();
}

void VelkorBackupView::update(const QVariant &data)
{
    const int step = data.toInt();
    QStackedWidget *stack = ui->stkWdgt_backupRestore;
    if (step < 0 || step >= stack->count())
        return;
    stack->setCurrentIndex(step);
    emit previousButtonVisible(stack->currentIndex() != 0);
    emit nextButtonVisible(stack->currentIndex() != stack->count() - 1);
}

void VelkorBackupView::nextStep()
{
    const QStackedWidget *stack = ui->stkWdgt_backupRestore;
    if (stack->currentIndex() < stack->count() - 1)
        emit menuLayerUpdated(stack->currentIndex() + 1);
}

void VelkorBackupView::previousStep()
{
    const int current = ui->stkWdgt_backupRestore->currentIndex();
    if (current > 0)
        emit menuLayerUpdated(current - 1);
}

void VelkorBackupView::valueChanged(ushort id, int value)
{
    if (id == VelkorProtocol::ResetAckId && value == VelkorProtocol::ResetAckValue) {
        // Only the reset this page sent is acknowledged here; the pair is
        // never a parameter value.
        const bool sent = m_resetPending;
        m_resetPending = false;
        if (sent && m_waitForResetAnswer)
            emit backToOverview();
        return;
    }
    if (!isWriting() || !m_pending.remove(id))
        return;
    if (value != m_sent.value(id)) {
        // The device holds another value than the one sent (a refused write
        // read back): nothing of this value was written.
        m_kept << id;
    } else {
        ++m_confirmed;
        emit loadingValueChanged(m_confirmed);
    }
    valueSettled();
}

void VelkorBackupView::writeRefused(quint16 id)
{
    // A device whose reset answer is no acknowledgement of its own refuses
    // the acknowledgement's id instead.
    if (id == VelkorProtocol::ResetAckId) {
        resetRefused();
        return;
    }
    if (!isWriting() || !m_pending.remove(id))
        return;
    m_kept << id;
    valueSettled();
}

void VelkorBackupView::resetRefused()
{
    if (!m_resetPending)
        return;
    m_resetPending = false;
    showMessage(QMessageBox::Warning, tr("Factory reset"),
                tr("The device did not perform the reset; its settings are unchanged."),
                QMessageBox::Ok);
}

void VelkorBackupView::valueSettled()
{
    if (!m_pending.isEmpty()) {
        m_writeTimer->start();
        return;
    }
    if (m_kept.isEmpty()) {
        emit loadingValueChanged(m_confirmed);
        endWrite();
        return;
    }
    abandonWrite(tr("The device confirmed %1 of %2 values and kept its own value for these "
                    "settings:\n%3\nCheck them before the next flight.")
                     .arg(m_confirmed)
                     .arg(m_expected)
                     .arg(keptSettings()));
}

QString VelkorBackupView::keptSettings() const
{
    // A whole restore point refused would fill the screen: the first few
    // names tell the user what to look at.
    constexpr int Shown = 10;
    QList<quint16> ids = m_kept;
    std::sort(ids.begin(), ids.end());
    QStringList names;
    for (int i = 0; i < ids.size() && i < Shown; ++i)
        names << settingName(ids.at(i));
    if (ids.size() > Shown)
        names << tr("and %1 more").arg(ids.size() - Shown);
    return names.join(QStringLiteral(", "));
}

QString VelkorBackupView::settingName(quint16 id) const
{
    return QString::number(id);
}

void VelkorBackupView::changeStoragePath(const QString &path)
{
    m_storagePath = path;
    ui->rpWdgt_1->changeStoragePath(path);
}

void VelkorBackupView::writeFailed(const QString &message)
{
    if (!isWriting())
        return;
    QString text = tr("The device confirmed %1 of %2 values before the transfer failed: %3.\n"
                      "Check the connection and load the settings again.")
                       .arg(m_confirmed)
                       .arg(m_expected)
                       .arg(message);
    if (!m_kept.isEmpty())
        text += QLatin1Char('\n') + tr("It kept its own value for: %1").arg(keptSettings());
    abandonWrite(text);
}

void VelkorBackupView::writeTimedOut()
{
    if (!isWriting())
        return;
    QString text = tr("The device confirmed only %1 of %2 values in time.\n"
                      "Check the connection and load the settings again.")
                       .arg(m_confirmed)
                       .arg(m_expected);
    if (!m_kept.isEmpty())
        text += QLatin1Char('\n') + tr("It kept its own value for: %1").arg(keptSettings());
    abandonWrite(text);
}

void VelkorBackupView::abandonWrite(const QString &text)
{
    // The page (and the screen that waited for the write) is usable again
    // before the user reads why.
    endWrite();
    emit writeAbandoned();
    showMessage(QMessageBox::Warning, tr("Writing settings failed"), text, QMessageBox::Ok);
}

void VelkorBackupView::on_stkWdgt_backupRestore_currentChanged(int index)
{
    // The stack takes the size of the page it shows, not of its widest
    // page: otherwise a long translation on the restore-point page would
    // widen the preset and reset pages too, and their wrapped texts and
    // preset list would run past the window's right edge.
    QStackedWidget *stack = ui->stkWdgt_backupRestore;
    for (int page = 0; page < stack->count(); ++page) {
        QWidget *widget = stack->widget(page);
        QSizePolicy policy = widget->sizePolicy();
        policy.setHorizontalPolicy(page == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        widget->setSizePolicy(policy);
    }
    stack->updateGeometry();
}

void VelkorBackupView::on_cb_heliPresets_currentIndexChanged(int index)
{
    const TQDataPreset *preset = presetByName(ui->cb_heliPresets->itemText(index));
    if (!preset)
        return;
    ui->txt_heliPreset->setText(preset->getDescrition());
    ui->lbl_heliPreset->setPixmap(preset->getImage());
}

void VelkorBackupView::on_pb_loadPreset_clicked()
{
    const TQDataPreset *preset = presetByName(ui->cb_heliPresets->currentText());
    if (!preset || !preset->getDataMap())
        return;
    startWrite(WriteKind::Preset, *preset->getDataMap());
}

void VelkorBackupView::on_pb_resetDevice_clicked()
{
    if (!m_resetArmed) {
        ui->lbl_reallyReset->show();
        ui->pb_resetDevice->setText(tr("Yes, reset now!"));
        m_resetArmed = true;
        return;
    }
    disarmReset();
    m_resetPending = true;
    if (m_device)
        m_device->resetDevice();
    if (!m_waitForResetAnswer)
        emit backToOverview();
}

void VelkorBackupView::createRestorePoint()
{
    if (!m_device)
        return;
    std::unique_ptr<RestorePoint> made(m_device->createRestorePointForConfiguration());
    if (!made)
        return;
    RestorePoint point(*made);
    made.reset();
    const QString deviceName = m_device->property(VelkorProperty::DeviceName).toString();
    point.setDeviceName(deviceName);
    point.setDescription(m_device->name() + tr(" Restore Point\n") + deviceName
                         + tr("\nSerial Nr.: ")
                         + m_device->property(VelkorProperty::Serial).toString()
                         + tr("\nFirmware: ")
                         + m_device->property(VelkorProperty::FirmwareVersion).toString()
                         + tr("\nDate: ") + point.created().toString(Qt::TextDate));
    const QString dir = directory();
    if (dir.isEmpty()) {
        ui->rpWdgt_1->reload();
        return;
    }
    savePoint(point, dir, tr("Creating RestorePoint failed"));
}

void VelkorBackupView::loadRestorePoint(RestorePoint restorePoint)
{
    if (!restorePoint.isValid() || !restorePoint.entries() || !m_device)
        return;
    const QMap<quint16, qint32> entries = *restorePoint.entries();
    const QString question =
        tr("Are you sure you want to load %1 settings from this RestorePoint?").arg(entries.size());
    const bool foreign =
        restorePoint.uniqueIdentifier() != m_device->property(VelkorProperty::Serial).toString()
        || restorePoint.firmwareVersion()
               != m_device->property(VelkorProperty::FirmwareVersion).toString();
    const bool load = foreign ? askQuestion(tr("Load RestorePoint data"),
                                            question + QStringLiteral("\n\n")
                                                + tr("Warning: The settings are from a different firmware "
                                                     "version or even another device!"),
                                            QMessageBox::Critical)
                              : askQuestion(tr("Load RestorePoint data"), question);
    if (load)
        startWrite(WriteKind::RestorePoint, entries);
}

void VelkorBackupView::deleteRestorePoint(RestorePoint &restorePoint)
{
    if (!askQuestion(tr("Confirmation"), tr("Are you sure you want to delete the selected RestorePoint?")))
        return;
    // On the panel's own thread, as a save.
    ui->rpWdgt_1->runFileWork(
        this,
        [point = restorePoint]() mutable {
            point.removeFromFilesystem();
            return true;
        },
        [this](bool) { ui->rpWdgt_1->reload(); });
}

void VelkorBackupView::changeRestorePoint(RestorePoint &restorePoint)
{
    if (!askQuestion(tr("Confirmation"), tr("You have changed the description for the current RestorePoint. Do you "
                                            "want to save it?")))
        return;
    // The writer refuses a text the reader would not take back; that is no
    // matter of write privileges, and the user can mend it.
    const int length = restorePoint.description().size();
    if (length > RestorePoint::MaxTextLength) {
        const QPointer<VelkorBackupView> self(this);
        const QLocale locale;
        showMessage(QMessageBox::Critical, tr("Updating RestorePoint failed"),
                    tr("The description is too long: it has %1 characters, and a restore point holds at most "
                       "%2. The restore point keeps its old description.")
                        .arg(locale.toString(length), locale.toString(RestorePoint::MaxTextLength)),
                    QMessageBox::Ok);
        if (self)
            ui->rpWdgt_1->reload();
        return;
    }
    const QString dir = directory();
    if (dir.isEmpty()) {
        ui->rpWdgt_1->reload();
        return;
    }
    savePoint(restorePoint, dir, tr("Updating RestorePoint failed"));
}

void VelkorBackupView::savePoint(const RestorePoint &point, const QString &dir, const QString &failureTitle)
{
    // Written and synced on the panel's own thread, so that a slow disk
    // never holds up the window; the list shows the point, and the user
    // hears of a failure, once the file is whole or the save has failed. A
    // save the page does not live to see still completes or fails whole.
    ui->rpWdgt_1->runFileWork(
        this, [point = RestorePoint(point), dir]() mutable { return point.writeToFile(dir, QString()); },
        [this, failureTitle](bool written) {
            if (!written) {
                const QPointer<VelkorBackupView> self(this);
                showMessage(QMessageBox::Critical, failureTitle,
                            tr("Make sure the VelkorM app has write privileges!"), QMessageBox::Ok);
                if (!self)
                    return;
            }
            ui->rpWdgt_1->reload();
        });
}

TQDataPreset *VelkorBackupView::presetByName(const QString &name) const
{
    for (TQDataPreset *preset : m_presets) {
        if (preset->getName() == name)
            return preset;
    }
    return nullptr;
}

QString VelkorBackupView::directory()
{
    if (m_storagePath.isEmpty())
        m_storagePath = RestorePointWidgetV2::defaultStoragePath();
    return m_storagePath;
}

QMap<quint16, qint32> VelkorBackupView::checkedValues(const QMap<quint16, qint32> &values,
                                                      int &skipped) const
{
    QMap<quint16, qint32> checked;
    skipped = 0;
    const VirtualEEP *image = m_device ? m_device->parameterImage() : nullptr;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const EEPEntry entry = image ? image->entry(it.key()) : EEPEntry();
        // The reset acknowledgement's id is no parameter.
        if (it.key() == VelkorProtocol::ResetAckId || !entry.accepts(it.value()))
            ++skipped;
        else
            checked.insert(it.key(), it.value());
    }
    return checked;
}

bool VelkorBackupView::startWrite(WriteKind kind, const QMap<quint16, qint32> &values)
{
    if (!m_device || isWriting())
        return false;
    int skipped = 0;
    const QMap<quint16, qint32> checked = checkedValues(values, skipped);
    if (skipped > 0) {
        const QPointer<VelkorBackupView> self(this);
        showMessage(QMessageBox::Warning, tr("Settings skipped"),
                    tr("%1 of %2 settings were not written: the device does not know them or "
                       "their values are out of range.")
                        .arg(skipped)
                        .arg(values.size()),
                    QMessageBox::Ok);
        if (!self)
            return false;
    }
    if (checked.isEmpty())
        return false;
    m_writeKind = kind;
    m_expected = checked.size();
    m_confirmed = 0;
    m_pending = QSet<quint16>();
    for (auto it = checked.constBegin(); it != checked.constEnd(); ++it)
        m_pending.insert(it.key());
    m_sent = checked;
    m_kept.clear();
    setWriteControlsEnabled(false);
    emit showLoadingScreen(m_expected);
    m_writeTimer->start();
    m_device->setValues(checked);
    emit backToOverview();
    return true;
}

void VelkorBackupView::setWriteControlsEnabled(bool enabled)
{
    // One write at a time: both sources stay closed until it has ended.
    ui->pb_loadPreset->setEnabled(enabled);
    ui->rpWdgt_1->setEnabled(enabled);
}

void VelkorBackupView::endWrite()
{
    m_writeTimer->stop();
    m_writeKind = WriteKind::None;
    m_expected = 0;
    m_confirmed = 0;
    m_pending.clear();
    m_sent.clear();
    m_kept.clear();
    setWriteControlsEnabled(true);
}

void VelkorBackupView::disarmReset()
{
    m_resetArmed = false;
    ui->lbl_reallyReset->hide();
    ui->pb_resetDevice->setText(tr("Reset"));
}
