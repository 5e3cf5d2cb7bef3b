/*
 * Fills the start page of a controller and turns its buttons into page changes. The constructor
 * builds the form, hands its status widgets to the base class in one StatusWidgets record and sets
 * the first look for normal or recovery use. After that, property updates reach the identity
 * fields through identity(), button clicks leave as menuLayerUpdated() with a row number, and a
 * resize may lay out the button grid again. The recovery flag is fixed at construction and decides
 * both the visible buttons and the row of the update page.
 */
#include <Tarvo/tarvofblv50_tarvooverview.h>

#include <Tarvo/tarvoidentity.h>
#include "ui_tarvofblv50_tarvooverview.h"

#include <Tarvo/tarvocatalogue.h>
#include <Tarvo/tarvofblv50app.h>

#include <QEvent>
#include <QResizeEvent>

namespace {

// The texts the shared status handling shows, in this page's context.
const char *const StatusTexts[] = {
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
    QT_TRANSLATE_NOOP("TarvoFblv50_TarvoOverview", "Loading data...%1%"),
    QT_TRANSLATE_NOOP("TarvoFblv50_TarvoOverview", "Recovery Mode")};

} // namespace

// The order matters: setupUi() creates the widgets, so nothing may read a ui pointer, identity()
// included, before it has run.
TarvoFblv50_TarvoOverview::TarvoFblv50_TarvoOverview(TarvoFblv50App *device, bool recovery)
    : TarvoStatusOverview(device)
    , m_recovery(recovery)
    , ui(new Ui::TarvoFBLV50_TarvoOverviewWidget)
{
    // The table exists so that Qt's translation tools collect its texts. No code here reads it,
    // and this line keeps the compiler from warning about that.
    Q_UNUSED(StatusTexts)
    ui->setupUi(this);
    StatusWidgets widgets;
    widgets.stack = ui->stackedWidget;
    // The page constants are indexes into stackedWidget, so reordering the pages in the form means
    // changing them too.
    widgets.noticePage = BannerPage;
    widgets.loadingPage = LoadingPage;
    widgets.overviewPage = OverviewPage;
    widgets.status = ui->lbl_systemStatus;
    widgets.gyroText = ui->lbl_gyroGain_text;
    widgets.gyroGain = ui->lbl_gyroGain;
    widgets.gyroLed = ui->lbl_gyroIcn;
    widgets.attitudeText = ui->lbl_attitudeGainText;
    widgets.attitudeGain = ui->lbl_attitudeGain;
    widgets.attitudeLed = ui->lbl_attitudeIcn;
    widgets.warningIcon = ui->lbl_gyroWarning_icon;
    widgets.warning = ui->lbl_gyroWarning;
    widgets.loadingStatus = ui->lbl_loadingStatus;
    widgets.pageButtons = {ui->pb_backupRestore, ui->pb_firmwareUpdate, ui->pb_radioSetup,
                           ui->pb_analyze};
    widgets.menuButtons = {ui->pb_governorSetup, ui->pb_heliSetup, ui->pb_parameterSetup};
    setStatusWidgets(widgets);
    // The form draws Tarvo's controller; a family shows its own.
    const QPixmap controller(family().picture(family().devicePicture));
    ui->label_9->setPixmap(controller);
    ui->label_6->setPixmap(controller);
    identity().clear();
    // A range for over a braced list needs one element type, hence the casts to QWidget *,
    // whatever class the form gives each widget.
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->lbl_gyroGain_text), static_cast<QWidget *>(ui->lbl_gyroGain),
          static_cast<QWidget *>(ui->lbl_gyroIcn), static_cast<QWidget *>(ui->lbl_attitudeGain),
          static_cast<QWidget *>(ui->lbl_attitudeGainText),
          static_cast<QWidget *>(ui->lbl_attitudeIcn),
          static_cast<QWidget *>(ui->lbl_gyroWarning_icon),
          static_cast<QWidget *>(ui->lbl_gyroWarning)})
        widget->hide();
    // A label has no double-click signal, so eventFilter() has to watch its events.
    ui->label_2->installEventFilter(this);

    // Recovery leaves the firmware update as the way on: the grid is hidden and that button
    // enabled. Otherwise all seven buttons start disabled.
    if (m_recovery) {
        ui->lbl_systemStatus->setText(pageTr("Recovery Mode"));
        ui->lbl_systemStatus->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        ui->frm_buttonGrid->hide();
        ui->pb_firmwareUpdate->setEnabled(true);
    } else {
        for (QWidget *button : {ui->pb_radioSetup, ui->pb_heliSetup, ui->pb_governorSetup,
                                ui->pb_parameterSetup, ui->pb_backupRestore, ui->pb_analyze,
                                ui->pb_firmwareUpdate})
            button->setEnabled(false);
    }
}

TarvoFblv50_TarvoOverview::~TarvoFblv50_TarvoOverview()
{
    // This frees only the struct of pointers. The widgets are children of this page and go with
    // it.
    delete ui;
}

// Built anew from the form's pointers on each call, so clearing in the constructor and showing in
// updateProperty() work on the same five widgets.
TarvoIdentity TarvoFblv50_TarvoOverview::identity() const
{
    return {ui->edt_deviceName, ui->lbl_hardware, ui->lbl_firmware, ui->lbl_features,
            ui->lbl_serial};
}

bool TarvoFblv50_TarvoOverview::isRecovery() const
{
    return m_recovery;
}

// A matching double click is still passed on to the base class, so the signal is an addition and
// does not swallow the event.
bool TarvoFblv50_TarvoOverview::eventFilter(QObject *watched, QEvent *event)
{
    // A double click on the "Hardware" caption opens the debug or expert page.
    if (watched == ui->label_2 && event->type() == QEvent::MouseButtonDblClick)
        emit menuLayerUpdated(TarvoFblv50App::ExpertRow);
    return VelkorView::eventFilter(watched, event);
}

void TarvoFblv50_TarvoOverview::init()
{
    startLoad(TarvoCatalogue::connectIds());
}

// The loading and notice pages do not count as resting.
bool TarvoFblv50_TarvoOverview::isResting() const
{
    const int page = currentPage();
    return page == OverviewPage || page == HelpPage;
}

// Must equal the context used in StatusTexts letter for letter, because Qt finds a translation by
// context and source text together.
const char *TarvoFblv50_TarvoOverview::textContext() const
{
    return "TarvoFblv50_TarvoOverview";
}

// textEdited fires for typing but not for setText(), so a name shown by the program is not stored
// back as if the user had entered it.
void TarvoFblv50_TarvoOverview::on_edt_deviceName_textEdited(const QString &text)
{
    if (device())
        device()->storeProperty(QStringLiteral("deviceName"), text);
}

void TarvoFblv50_TarvoOverview::updateProperty(const QString &text)
{
    identity().show(device(), text);
}

void TarvoFblv50_TarvoOverview::resizeEvent(QResizeEvent *event)
{
    // setOrientationFor() can change orientation, so the old value is kept to compare with. The
    // grid is rebuilt only on a real change, not on every resize step.
    const int before = orientation;
    setOrientationFor(event->size());
    if (orientation != before)
        placeButtons(orientation);
    event->accept();
}

// Orientation 1 gives three rows of two, any other value two rows of three. The governor and
// parameter buttons swap places in the sequence: governor is at index 2 or 3, which lands on row
// 1, column 0 both times (2 / 2 and 2 % 2, or 3 / 3 and 3 % 3), while parameter moves from row 1,
// column 1 to row 0, column 2. A button added to one list must be added to the other, and the loop
// bounds raised.
void TarvoFblv50_TarvoOverview::placeButtons(int newOrientation)
{
    QWidget *const buttons[] = {ui->pb_radioSetup,    ui->pb_heliSetup,     ui->pb_parameterSetup,
                                ui->pb_governorSetup, ui->pb_backupRestore, ui->pb_analyze};
    // removeWidget() only takes a button out of the layout. It keeps its parent and its state, so
    // it can be added again at once.
    for (QWidget *button : buttons)
        ui->gridLayout_7->removeWidget(button);
    if (newOrientation == 1) {
        QWidget *const order[] = {ui->pb_radioSetup,     ui->pb_heliSetup,
                                  ui->pb_governorSetup,  ui->pb_parameterSetup,
                                  ui->pb_backupRestore,  ui->pb_analyze};
        for (int i = 0; i < 6; ++i)
            ui->gridLayout_7->addWidget(order[i], i / 2, i % 2);
    } else {
        for (int i = 0; i < 6; ++i)
            ui->gridLayout_7->addWidget(buttons[i], i / 3, i % 3);
    }
}

void TarvoFblv50_TarvoOverview::on_pb_radioSetup_clicked()
{
    emit menuLayerUpdated(TarvoFblv50App::ControlRow);
}

void TarvoFblv50_TarvoOverview::on_pb_heliSetup_clicked()
{
    emit menuLayerUpdated(TarvoFblv50App::WizardRow);
}

void TarvoFblv50_TarvoOverview::on_pb_governorSetup_clicked()
{
    emit menuLayerUpdated(TarvoFblv50App::GovernorRow);
}

void TarvoFblv50_TarvoOverview::on_pb_parameterSetup_clicked()
{
    emit menuLayerUpdated(TarvoFblv50App::ParameterRow);
}

void TarvoFblv50_TarvoOverview::on_pb_backupRestore_clicked()
{
    emit menuLayerUpdated(TarvoFblv50App::BackupRow);
}

void TarvoFblv50_TarvoOverview::on_pb_firmwareUpdate_clicked()
{
    // In recovery TarvoFblv50App::addPages() skips the table's pages, so the update page directly
    // follows the overview at row 0 and is row 1.
    emit menuLayerUpdated(m_recovery ? 1 : int(TarvoFblv50App::UpdateRow));
}

void TarvoFblv50_TarvoOverview::on_pb_analyze_clicked()
{
    emit menuLayerUpdated(TarvoFblv50App::AnalyzeRow);
}

void TarvoFblv50_TarvoOverview::on_pb_updateOk_clicked()
{
    // With 40 of 120 loaded this returns to the loading page, with 120 of 120 to the overview.
    // When nothing is expected, 0 < 0 is false and the overview shows as well.
    ui->stackedWidget->setCurrentIndex(loadedCount() < expectedCount() ? LoadingPage : OverviewPage);
}
