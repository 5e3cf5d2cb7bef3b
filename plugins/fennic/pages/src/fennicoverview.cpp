#include <Fennic/fennicoverview.h>

#include "ui_coraxt7v50overview.h"
#include "ui_fennicv50overview.h"
#include "ui_fennicv58overview.h"

#include <Fennic/fennicapp.h>
#include <Fennic/fennicprotocol.h>

#include <Velkor/velkorproperties.h>

#include <QLabel>

namespace {

// The texts the page sets at run time, marked for the catalogue in the
// contexts it translates (the newer line's edition keeps them in English).
const char *const V50Texts[] = {
    QT_TRANSLATE_NOOP("FennicV50Overview", "Recovery Mode"),
    QT_TRANSLATE_NOOP("FennicV50Overview", "Unsupported firmware, please update your device!"),
    QT_TRANSLATE_NOOP("FennicV50Overview", "Powerup"),
    QT_TRANSLATE_NOOP("FennicV50Overview", "Sensor init"),
    QT_TRANSLATE_NOOP("FennicV50Overview", "Radio init"),
    QT_TRANSLATE_NOOP("FennicV50Overview", "System ready"),
    QT_TRANSLATE_NOOP("FennicV50Overview", "Warning! Reset occured."),
    QT_TRANSLATE_NOOP("FennicV50Overview", "Error! Sensor failure."),
    QT_TRANSLATE_NOOP("FennicV50Overview", "Error! No radio signal."),
    QT_TRANSLATE_NOOP("FennicV50Overview", "Flightmode/Bank 1"),
    QT_TRANSLATE_NOOP("FennicV50Overview", "Flightmode/Bank 2"),
    QT_TRANSLATE_NOOP("FennicV50Overview", "Flightmode/Bank 3"),
    QT_TRANSLATE_NOOP("FennicV50Overview", "Loading data...%1%")};
const char *const CoraxTexts[] = {
    QT_TRANSLATE_NOOP("CoraxT7v50Overview", "Recovery Mode"),
    QT_TRANSLATE_NOOP("CoraxT7v50Overview", "Powerup"),
    QT_TRANSLATE_NOOP("CoraxT7v50Overview", "Sensor init"),
    QT_TRANSLATE_NOOP("CoraxT7v50Overview", "Radio init"),
    QT_TRANSLATE_NOOP("CoraxT7v50Overview", "System ready"),
    QT_TRANSLATE_NOOP("CoraxT7v50Overview", "Warning! Reset occured."),
    QT_TRANSLATE_NOOP("CoraxT7v50Overview", "Error! Sensor failure."),
    QT_TRANSLATE_NOOP("CoraxT7v50Overview", "Error! No radio signal."),
    QT_TRANSLATE_NOOP("CoraxT7v50Overview", "Flightmode/Bank 1"),
    QT_TRANSLATE_NOOP("CoraxT7v50Overview", "Flightmode/Bank 2"),
    QT_TRANSLATE_NOOP("CoraxT7v50Overview", "Flightmode/Bank 3"),
    QT_TRANSLATE_NOOP("CoraxT7v50Overview", "Loading data...%1%")};

// Appended to the firmware of a helicopter edition with rescue and banks.
const char *const CoraxSuffix = " for CORAX T7";

} // namespace

FennicOverview::FennicOverview(FennicApp *device, bool limited, const char *context)
    : TarvoStatusOverview(device, limited, FennicProtocol::loadIds())
    , m_context(context)
{
    Q_UNUSED(V50Texts)
    Q_UNUSED(CoraxTexts)
}

FennicOverview::~FennicOverview() = default;

TarvoStatusOverview::Form FennicOverview::fennicForm(Form form, bool recovery) const
{
    // The update button shares the grid with the five setup buttons (no
    // governor page); a limited page hides those five one by one.
    form.gridButtons = {form.radioSetup, form.heliSetup,    form.parameterSetup,
                        form.backupRestore, form.analyze, form.firmwareUpdate};
    device()->firmwareLine().pages.setRows(form);
    form.updateModeText = recovery
                              ? statusText("Recovery Mode")
                              : statusText("Unsupported firmware, please update your device!");
    // Such a device's status says nothing the page could use.
    form.statusInUpdateMode = false;
    return form;
}

bool FennicOverview::isLimited() const
{
    return isRecovery();
}

QString FennicOverview::statusText(const char *text) const
{
    return m_context ? family().translate(m_context, text) : QString::fromUtf8(text);
}

void FennicOverview::init()
{
    // A limited device loads nothing: it is offered its update only.
    if (!isLimited())
        TarvoStatusOverview::init();
}

// The editions' pages ---------------------------------------------------------

FennicV50Overview::FennicV50Overview(Fennicv50App *device, bool recovery, bool updateOnly)
    : FennicOverview(device, recovery || updateOnly, "FennicV50Overview")
    , ui(new Ui::FennicV50OverviewWidget)
{
    setupPage(ui, recovery);
}

FennicV50Overview::~FennicV50Overview()
{
    delete ui;
}

FennicV58Overview::FennicV58Overview(FennicV58App *device, bool recovery, bool updateOnly)
    : FennicOverview(device, recovery || updateOnly, nullptr)
    , ui(new Ui::FennicV58OverviewWidget)
{
    setupPage(ui, recovery);
}

FennicV58Overview::~FennicV58Overview()
{
    delete ui;
}

CoraxT7v50Overview::CoraxT7v50Overview(CoraxT7v50App *device, bool recovery)
    : FennicOverview(device, recovery, "CoraxT7v50Overview")
    , ui(new Ui::CoraxT7v50OverviewWidget)
{
    setupPage(ui, recovery);
}

CoraxT7v50Overview::~CoraxT7v50Overview()
{
    delete ui;
}

void CoraxT7v50Overview::updateProperty(const QString &text)
{
    FennicOverview::updateProperty(text);
    if (text == QLatin1String(VelkorProperty::FeatureString) && device()
        && device()->hasFeature(TarvoProtocol::FeatureRescueBanks))
        ui->lbl_firmware->setText(ui->lbl_firmware->text() + QLatin1String(CoraxSuffix));
}
