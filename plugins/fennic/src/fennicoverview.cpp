#include <Fennic/fennicoverview.h>

#include "ui_coraxt7v50overview.h"
#include "ui_fennicv50overview.h"
#include "ui_fennicv58overview.h"

#include <Fennic/fennicapp.h>
#include <Fennic/fennicprotocol.h>

#include <Tarvo/tarvoidentity.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QStackedWidget>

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

// The page rows the buttons open (FennicApp's page list).
constexpr int ControlRow = 1;
constexpr int WizardRow = 2;
constexpr int ParameterRow = 3;
constexpr int BackupRow = 4;
constexpr int AnalysisRow = 5;
constexpr int UpdateRow = 6;
// A limited device lists the overview and the update page only.
constexpr int LimitedUpdateRow = 1;

// Appended to the firmware of a helicopter edition with rescue and banks.
const char *const CoraxSuffix = " for CORAX T7";

template <class T>
T *part(QObject *page, const char *name)
{
    T *widget = page->findChild<T *>(QLatin1String(name));
    Q_ASSERT(widget);
    return widget;
}

} // namespace

FennicOverview::FennicOverview(FennicApp *device, bool recovery, bool updateOnly)
    : TarvoStatusOverview(device)
    , m_recovery(recovery)
    , m_updateOnly(updateOnly)
{
    Q_UNUSED(V50Texts)
    Q_UNUSED(CoraxTexts)
}

FennicOverview::~FennicOverview() = default;

void FennicOverview::setupPage()
{
    StatusWidgets widgets;
    widgets.stack = part<QStackedWidget>(this, "stackedWidget");
    widgets.noticePage = NoticePage;
    widgets.loadingPage = LoadingPage;
    widgets.overviewPage = OverviewPage;
    widgets.status = part<QLabel>(this, "lbl_systemStatus");
    widgets.gyroText = part<QLabel>(this, "lbl_gyroGain_text");
    widgets.gyroGain = part<QLabel>(this, "lbl_gyroGain");
    widgets.gyroLed = part<QLabel>(this, "lbl_gyroIcn");
    widgets.attitudeText = part<QLabel>(this, "lbl_attitudeGainText");
    widgets.attitudeGain = part<QLabel>(this, "lbl_attitudeGain");
    widgets.attitudeLed = part<QLabel>(this, "lbl_attitudeIcn");
    widgets.warningIcon = part<QLabel>(this, "lbl_gyroWarning_icon");
    widgets.warning = part<QLabel>(this, "lbl_gyroWarning");
    widgets.loadingStatus = part<QLabel>(this, "lbl_loadingStatus");
    QWidget *radio = part<QWidget>(this, "pb_radioSetup");
    QWidget *heli = part<QWidget>(this, "pb_heliSetup");
    QWidget *parameter = part<QWidget>(this, "pb_parameterSetup");
    QWidget *backup = part<QWidget>(this, "pb_backupRestore");
    QWidget *analyze = part<QWidget>(this, "pb_analyze");
    QWidget *update = part<QWidget>(this, "pb_firmwareUpdate");
    widgets.pageButtons = {backup, update, radio, analyze};
    widgets.menuButtons = {heli, parameter};
    setStatusWidgets(widgets);

    m_name = part<QLineEdit>(this, "edt_deviceName");
    m_hardware = part<QLabel>(this, "lbl_hardware");
    m_firmware = part<QLabel>(this, "lbl_firmware");
    m_features = part<QLabel>(this, "lbl_features");
    m_serial = part<QLabel>(this, "lbl_serial");
    TarvoIdentity{m_name, m_hardware, m_firmware, m_features, m_serial}.clear();
    for (QWidget *widget : {widgets.gyroText, widgets.gyroGain, widgets.gyroLed,
                            widgets.attitudeGain, widgets.attitudeText, widgets.attitudeLed,
                            widgets.warningIcon, widgets.warning})
        widget->hide();

    if (!isLimited()) {
        // The first status record enables them.
        for (QWidget *button : {backup, update, radio, analyze, heli, parameter})
            button->setEnabled(false);
        return;
    }
    widgets.status->setText(m_recovery ? pageTr("Recovery Mode")
                                       : pageTr("Unsupported firmware, please update your device!"));
    widgets.status->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    for (QWidget *button : {radio, heli, parameter, backup, analyze})
        button->hide();
    update->setEnabled(true);
    // Such a device's status says nothing the page could use.
    setStatusIgnored(true);
}

bool FennicOverview::isLimited() const
{
    return m_recovery || m_updateOnly;
}

const char *FennicOverview::textContext() const
{
    return metaObject()->className();
}

QLabel *FennicOverview::firmwareLabel() const
{
    return m_firmware;
}

void FennicOverview::init()
{
    // A limited device loads nothing: it is offered its update only.
    if (!isLimited())
        startLoad(FennicProtocol::loadIds());
}

void FennicOverview::on_edt_deviceName_textEdited(const QString &text)
{
    if (device())
        device()->storeProperty(QStringLiteral("deviceName"), text);
}

void FennicOverview::updateProperty(const QString &text)
{
    TarvoIdentity{m_name, m_hardware, m_firmware, m_features, m_serial}.show(device(), text);
}

void FennicOverview::resizeEvent(QResizeEvent *event)
{
    const int before = orientation;
    setOrientationFor(event->size());
    if (orientation != before)
        placeButtons(orientation);
    event->accept();
}

void FennicOverview::placeButtons(int newOrientation)
{
    auto *grid = part<QGridLayout>(this, "layout_setupButtons");
    QWidget *const radio = part<QWidget>(this, "pb_radioSetup");
    QWidget *const heli = part<QWidget>(this, "pb_heliSetup");
    QWidget *const parameter = part<QWidget>(this, "pb_parameterSetup");
    QWidget *const backup = part<QWidget>(this, "pb_backupRestore");
    QWidget *const analyze = part<QWidget>(this, "pb_analyze");
    QWidget *const update = part<QWidget>(this, "pb_firmwareUpdate");
    for (QWidget *button : {radio, heli, parameter, backup, analyze, update})
        grid->removeWidget(button);
    if (newOrientation == 1) {
        // Portrait: two columns.
        QWidget *const order[] = {radio, heli, backup, parameter, analyze, update};
        for (int i = 0; i < 6; ++i)
            grid->addWidget(order[i], i / 2, i % 2);
    } else {
        QWidget *const order[] = {radio, heli, parameter, backup, analyze, update};
        for (int i = 0; i < 6; ++i)
            grid->addWidget(order[i], i / 3, i % 3);
    }
}

void FennicOverview::on_pb_radioSetup_clicked()
{
    emit menuLayerUpdated(ControlRow);
}

void FennicOverview::on_pb_heliSetup_clicked()
{
    emit menuLayerUpdated(WizardRow);
}

void FennicOverview::on_pb_parameterSetup_clicked()
{
    emit menuLayerUpdated(ParameterRow);
}

void FennicOverview::on_pb_backupRestore_clicked()
{
    emit menuLayerUpdated(BackupRow);
}

void FennicOverview::on_pb_firmwareUpdate_clicked()
{
    emit menuLayerUpdated(isLimited() ? LimitedUpdateRow : UpdateRow);
}

void FennicOverview::on_pb_analyze_clicked()
{
    emit menuLayerUpdated(AnalysisRow);
}

void FennicOverview::on_pb_updateOk_clicked()
{
    part<QStackedWidget>(this, "stackedWidget")
        ->setCurrentIndex(loadedCount() < expectedCount() ? LoadingPage : OverviewPage);
}

// The editions' pages ---------------------------------------------------------

FennicV50Overview::FennicV50Overview(Fennicv50App *device, bool recovery, bool updateOnly)
    : FennicOverview(device, recovery, updateOnly)
    , ui(new Ui::FennicV50OverviewWidget)
{
    ui->setupUi(this);
    setupPage();
}

FennicV50Overview::~FennicV50Overview()
{
    delete ui;
}

FennicV58Overview::FennicV58Overview(FennicV58App *device, bool recovery, bool updateOnly)
    : FennicOverview(device, recovery, updateOnly)
    , ui(new Ui::FennicV58OverviewWidget)
{
    ui->setupUi(this);
    setupPage();
}

FennicV58Overview::~FennicV58Overview()
{
    delete ui;
}

CoraxT7v50Overview::CoraxT7v50Overview(CoraxT7v50App *device, bool recovery)
    : FennicOverview(device, recovery, false)
    , ui(new Ui::CoraxT7v50OverviewWidget)
{
    ui->setupUi(this);
    setupPage();
}

CoraxT7v50Overview::~CoraxT7v50Overview()
{
    delete ui;
}

void CoraxT7v50Overview::updateProperty(const QString &text)
{
    FennicOverview::updateProperty(text);
    if (text == QLatin1String("featureString") && device()
        && device()->hasFeature(TarvoProtocol::FeatureRescueBanks))
        firmwareLabel()->setText(firmwareLabel()->text() + QLatin1String(CoraxSuffix));
}
