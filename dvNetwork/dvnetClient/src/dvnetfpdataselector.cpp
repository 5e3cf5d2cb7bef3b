#include <dvnetClient/dvnetclient.h>
#include <dvnetClient/dvnetfpdataselector.h>
#include <dvnetClient/dvnfp.h>

#include "ui_fpdataselectorwidget.h"

#include <QEvent>
#include <QSortFilterProxyModel>

#include <iterator>

namespace {

// The data set list's newest-first column.
constexpr int lastModificationColumn = 6;
// The flags, in the order of the columns they hide.
constexpr DVNetFpDataSelector::HideColumn columnFlags[] = {
    DVNetFpDataSelector::HideIDColumn,          DVNetFpDataSelector::HideDeviceTypeColumn,
    DVNetFpDataSelector::HideDescriptionColumn, DVNetFpDataSelector::HideInformationColumn,
    DVNetFpDataSelector::HideProgrammingModeColumn, DVNetFpDataSelector::HideCreatedColumn,
    DVNetFpDataSelector::HideLastModificationColumn};

} // namespace

DVNetFpDataSelector::DVNetFpDataSelector(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FPDataSelectorWidget)
    , m_proxy(new QSortFilterProxyModel(this))
{
    ui->setupUi(this);
    ui->tblFPData->setModel(m_proxy);
    ui->tblFPData->sortByColumn(lastModificationColumn, Qt::DescendingOrder);
    ui->frmConnectionWarning->show();
    refreshContent(true);
}

DVNetFpDataSelector::~DVNetFpDataSelector()
{
    disconnect(m_authentication);
    // The view goes with the form after the proxy; detach it from the list
    // first so that nothing looks at a model being destroyed.
    m_proxy->setSourceModel(nullptr);
    delete m_list.data();
}

QString DVNetFpDataSelector::connectionName() const
{
    return m_connectionName;
}

dvn::DeviceType DVNetFpDataSelector::deviceType() const
{
    return m_deviceType;
}

dvn::ProgrammingMode DVNetFpDataSelector::progModes() const
{
    return m_progModes;
}

DVNetFpDataSelector::HideColumns DVNetFpDataSelector::hiddenColumns() const
{
    return m_hiddenColumns;
}

void DVNetFpDataSelector::setConnectionName(QString connectionName)
{
    m_connectionName = connectionName;
    disconnect(m_authentication);
    const DVNetClient client = DVNetClient::client(m_connectionName, false);
    m_authentication = connect(client.driver(), &DVNetDriver::authenticationChanged, this,
                               &DVNetFpDataSelector::authenticationChanged);
    ui->frmConnectionWarning->setVisible(!client.driver()->isAuthenticated());
    refreshContent(true);
}

void DVNetFpDataSelector::setDeviceType(dvn::DeviceType type)
{
    m_deviceType = type;
    refreshContent(true);
}

void DVNetFpDataSelector::setProgModes(dvn::ProgrammingMode modes)
{
    m_progModes = modes;
    refreshContent(true);
}

void DVNetFpDataSelector::setHiddenColumns(DVNetFpDataSelector::HideColumns columns)
{
    m_hiddenColumns = columns;
    refreshContent(true);
}

void DVNetFpDataSelector::authenticationChanged(bool isAuthenticated)
{
    ui->frmConnectionWarning->setVisible(!isAuthenticated);
    refreshContent(true);
}

void DVNetFpDataSelector::refreshContent(bool resizeColumnsToContents)
{
    // The old list goes once control returns to the event loop, after the
    // proxy has let go of it.
    if (m_list)
        m_list->deleteLater();
    const DVNetClient client = DVNetClient::client(m_connectionName, false);
    auto *list = new DvnFpDataList(client.driver()->getFPDataList(int(m_deviceType)));
    m_list = list;

    // A new source resets the header, so the columns are hidden after it.
    m_proxy->setSourceModel(list);
    for (int column = 0; column < int(std::size(columnFlags)); ++column)
        ui->tblFPData->setColumnHidden(column, m_hiddenColumns.testFlag(columnFlags[column]));
    if (resizeColumnsToContents)
        ui->tblFPData->resizeColumnsToContents();
}

void DVNetFpDataSelector::on_btnRefreshContent_clicked()
{
    refreshContent(true);
}

void DVNetFpDataSelector::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
