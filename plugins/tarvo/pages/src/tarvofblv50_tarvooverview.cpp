#include <Tarvo/tarvofblv50_tarvooverview.h>

#include "ui_tarvofblv50_tarvooverview.h"

#include <Tarvo/tarvocatalogue.h>
#include <Tarvo/tarvofblv50app.h>

#include <QEvent>

namespace {

// The texts of the shared status logic, in this page's context.
[[maybe_unused]] const char *const StatusTexts[] = {
    QT_TRANSLATE_NOOP("TarvoFblv50_TarvoOverview", "Powerup"),
    QT_TRANSLATE_NOOP("TarvoFblv50_TarvoOverview", "Sensor init"),
    QT_TRANSLATE_NOOP("TarvoFblv50_TarvoOverview", "Radio init"),
    QT_TRANSLATE_NOOP("TarvoFblv50_TarvoOverview", "System ready"),
    QT_TRANSLATE_NOOP("TarvoFblv50_TarvoOverview", "Warning! Reset occured."),
    QT_TRANSLATE_NOOP("TarvoFblv50_TarvoOverview", "Error! Sensor failure."),
    QT_TRANSLATE_NOOP("TarvoFblv50_TarvoOverview", "Error! No radio signal."),
    QT_TRANSLATE_NOOP("TarvoFblv50_TarvoOverview", "Flightmode/Bank 1"),
    QT_TRANSLATE_NOOP("TarvoFblv50_TarvoOverview", "Flightmode/Bank 2"),
    QT_TRANSLATE_NOOP("TarvoFblv50_TarvoOverview", "Flightmode/Bank 3"),
    QT_TRANSLATE_NOOP("TarvoFblv50_TarvoOverview", "Loading data...%1%")};

} // namespace

TarvoFblv50_TarvoOverview::TarvoFblv50_TarvoOverview(TarvoFblv50App *device, bool recovery)
    : TarvoStatusOverview(device, recovery, TarvoCatalogue::connectIds())
    , ui(new Ui::TarvoFBLV50_TarvoOverviewWidget)
{
    ui->setupUi(this);
    Form form = Form::of(*ui);
    // The form leaves both controller pictures empty: each family shows its
    // own, and a picture set here would be decoded only to be replaced.
    form.controllerPictures = {ui->label_9, ui->label_6};
    form.buttonFrame = ui->frm_buttonGrid;
    form.buttonGrid = ui->gridLayout_7;
    device->firmwareLine().pages.setRows(form);
    form.updateModeText = familyTr("Recovery Mode");
    attachForm(form);
    ui->label_2->installEventFilter(this);
}

TarvoFblv50_TarvoOverview::~TarvoFblv50_TarvoOverview()
{
    delete ui;
}

QString TarvoFblv50_TarvoOverview::statusText(const char *text) const
{
    return familyTr(text);
}

bool TarvoFblv50_TarvoOverview::eventFilter(QObject *watched, QEvent *event)
{
    // A double click on the "Hardware" caption opens the debug or expert page.
    if (watched == ui->label_2 && event->type() == QEvent::MouseButtonDblClick)
        emit menuLayerUpdated(
            device()->firmwareLine().pages.rowOf(TarvoFblv50App::PageKind::Expert));
    return TarvoStatusOverview::eventFilter(watched, event);
}
