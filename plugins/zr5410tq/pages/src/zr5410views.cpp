#include <ZR5410TQ/zr5410views.h>

#include "ui_zr5410fblv50analyzeview.h"
#include "ui_ZR5410FblV50OverviewWidget.h"

#include <ZR5410TQ/zr5410catalogue.h>
#include <ZR5410TQ/zr5410fblapp.h>
#include <ZR5410TQ/zr5410protocol.h>

#include <Velkor/velkorviewmodel.h>

#include <TQCore/restorepoint.h>
#include <TQCore/tqdatapreset.h>

#include <memory>

namespace {

// The texts of the shared status logic, in the overview's context.
[[maybe_unused]] const char *const StatusTexts[] = {
    QT_TRANSLATE_NOOP("ZR5410FblV50Overview", "Powerup"),
    QT_TRANSLATE_NOOP("ZR5410FblV50Overview", "Sensor init"),
    QT_TRANSLATE_NOOP("ZR5410FblV50Overview", "Radio init"),
    QT_TRANSLATE_NOOP("ZR5410FblV50Overview", "System ready"),
    QT_TRANSLATE_NOOP("ZR5410FblV50Overview", "Warning! Reset occured."),
    QT_TRANSLATE_NOOP("ZR5410FblV50Overview", "Error! Sensor failure."),
    QT_TRANSLATE_NOOP("ZR5410FblV50Overview", "Error! No radio signal."),
    QT_TRANSLATE_NOOP("ZR5410FblV50Overview", "Flightmode/Bank 1"),
    QT_TRANSLATE_NOOP("ZR5410FblV50Overview", "Flightmode/Bank 2"),
    QT_TRANSLATE_NOOP("ZR5410FblV50Overview", "Flightmode/Bank 3"),
    QT_TRANSLATE_NOOP("ZR5410FblV50Overview", "Loading data...%1%")};

} // namespace

ZR5410FblV50Overview::ZR5410FblV50Overview(ZR5410FblV50App *device, bool updateMode)
    : TarvoStatusOverview(device, updateMode, ZR5410Catalogue::connectIds())
    , ui(new Ui::ZR5410FblV50OverviewWidget)
{
    ui->setupUi(this);
    Form form = Form::of(*ui);
    form.buttonFrame = ui->frame_2;
    form.buttonGrid = ui->layout_setupButtons;
    device->firmwareLine().pages.setRows(form);
    form.updateModeText = tr("Update Mode");
    attachForm(form);
}

ZR5410FblV50Overview::~ZR5410FblV50Overview()
{
    delete ui;
}

QString ZR5410FblV50Overview::statusText(const char *text) const
{
    return tr(text);
}

ZR5410Fblv50AnalyzeView::ZR5410Fblv50AnalyzeView(ZR5410FblV50App *device)
    : TarvoFblv50AnalyzeView(device, [](QWidget *page) {
        Ui::ZR5410Fblv50AnalyzeView form;
        form.setupUi(page);
        return TarvoAnalyzerForm::of(form);
    })
{
}

ZR5410Fblv50AnalyzeView::~ZR5410Fblv50AnalyzeView() = default;

ZR5410FblV50BackupRestoreView::ZR5410FblV50BackupRestoreView(ZR5410FblV50App *device)
    : VelkorBackupView(device)
{
    menuLayers->appendItem(new VelkorViewItem(this, presetsTitle()));
    menuLayers->appendItem(new VelkorViewItem(this, backupTitle()));
    menuLayers->appendItem(new VelkorViewItem(this, resetTitle()));
    setProfile(RestorePoint::Profile(ZR5410Protocol::RestorePointProfile));
    for (const QString &path : builtInPresets()) {
        auto preset = std::make_unique<TQDataPreset>();
        if (preset->reloadPresetFromFile(path))
            addPreset(preset.release());
    }
}

ZR5410FblV50BackupRestoreView::~ZR5410FblV50BackupRestoreView() = default;

QStringList ZR5410FblV50BackupRestoreView::builtInPresets()
{
    QStringList paths;
    for (const char *name : ZR5410Protocol::PresetNames)
        paths << QLatin1String(ZR5410Protocol::PresetPrefix) + QStringLiteral("helipresets/")
                     + QLatin1String(name) + QStringLiteral(".tqpre");
    return paths;
}
