/*
 * Fills the backup view with the built-in presets of the device's family and works out which
 * parameters they need. The constructor collects the ids from the preset files and keeps those not
 * in TarvoCatalogue::connectIds as extra ids. Each time the page is shown, it requests the
 * definitions of extra ids the parameter image lacks.
 */
#include <Tarvo/tarvofblv50backuprestoreview.h>

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvocatalogue.h>

#include <Velkor/velkorviewmodel.h>
#include <Velkor/virtualeep.h>

#include <TQCore/restorepoint.h>
#include <TQCore/tqdatapreset.h>

#include <QSet>

#include <algorithm>
#include <memory>

TarvoFblv50BackupRestoreView::TarvoFblv50BackupRestoreView(TarvoFblv50App *device)
    : VelkorBackupView(device)
    , m_device(device)
{
    menuLayers->appendItem(new VelkorViewItem(this, presetsTitle()));
    menuLayers->appendItem(new VelkorViewItem(this, backupTitle()));
    menuLayers->appendItem(new VelkorViewItem(this, resetTitle()));
    setProfile(RestorePoint::Profile(device ? device->family().restorePointProfile
                                            : TarvoFamily::tarvo().restorePointProfile));

    QSet<quint16> ids;
    for (const QString &path :
         builtInPresets(device ? device->family() : TarvoFamily::tarvo())) {
        // Frees the preset if its file cannot be loaded; otherwise release hands the pointer to
        // addPreset, after its ids have been read.
        auto preset = std::make_unique<TQDataPreset>();
        if (!preset->reloadPresetFromFile(path))
            continue;
        const QMap<quint16, qint32> *values = preset->getDataMap();
        for (auto it = values->constBegin(); it != values->constEnd(); ++it)
            ids.insert(it.key());
        addPreset(preset.release());
    }
    m_presetIds = ids.values();
    // A QSet has no fixed order. Presets with ids 5, 3 and 3, 9 give 3, 5, 9; if connectIds holds
    // 3, the extra ids are 5 and 9.
    std::sort(m_presetIds.begin(), m_presetIds.end());
    const QList<quint16> loaded = TarvoCatalogue::connectIds();
    for (quint16 id : m_presetIds) {
        if (!loaded.contains(id))
            m_extraIds << id;
    }
}

TarvoFblv50BackupRestoreView::~TarvoFblv50BackupRestoreView() = default;

QStringList TarvoFblv50BackupRestoreView::builtInPresets(const TarvoFamily &family)
{
    return family.presetPaths();
}

QList<quint16> TarvoFblv50BackupRestoreView::presetIds() const
{
    return m_presetIds;
}

QList<quint16> TarvoFblv50BackupRestoreView::extraIds() const
{
    return m_extraIds;
}

void TarvoFblv50BackupRestoreView::showEvent(QShowEvent *event)
{
    VelkorBackupView::showEvent(event);
    if (!m_device)
        return;
    const VirtualEEP *image = m_device->parameterImage();
    QList<ushort> missing;
    for (quint16 id : m_extraIds) {
        // Without an image all extra ids count as missing.
        if (!image || !image->contains(id))
            missing << id;
    }
    m_device->requestDefinitions(missing);
}

QString TarvoFblv50BackupRestoreView::settingName(quint16 id) const
{
    const QString name = eepParameterName(id);
    // An id without a name is shown as its number, so the text is not empty.
    return name.isEmpty() ? QString::number(id) : name;
}
