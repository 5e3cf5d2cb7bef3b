#pragma once

#include <dvnetClient/dvnetclient_global.h>
#include <dvnetClient/dvnettypes.h>

#include <QMetaObject>
#include <QPointer>
#include <QScopedPointer>
#include <QString>
#include <QWidget>

class DvnFpDataList;
class QSortFilterProxyModel;

namespace Ui {
class FPDataSelectorWidget;
}

// Lists the factory-programming data sets the online service offers for one
// device type in a sortable table (newest first), with a warning strip while
// nobody is logged on. Offered in the form designer; the drivers of this
// client answer no data sets, so its table stays empty with them.
class DVNETCLIENT_EXPORT DVNetFpDataSelector : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(dvn::DeviceType deviceType READ deviceType WRITE setDeviceType)
    Q_PROPERTY(dvn::ProgrammingMode programmingModes READ progModes WRITE setProgModes)
    Q_PROPERTY(HideColumns hiddenColumns READ hiddenColumns WRITE setHiddenColumns)
public:
    // Each flag hides one column of the data set list; "Features" has none.
    enum HideColumn {
        HideIDColumn = 1,
        HideDeviceTypeColumn = 2,
        HideDescriptionColumn = 4,
        HideInformationColumn = 8,
        HideProgrammingModeColumn = 16,
        HideCreatedColumn = 32,
        HideLastModificationColumn = 64
    };
    Q_DECLARE_FLAGS(HideColumns, HideColumn)
    Q_FLAG(HideColumns)

    explicit DVNetFpDataSelector(QWidget *parent = nullptr);
    ~DVNetFpDataSelector() override;

    QString connectionName() const;
    dvn::DeviceType deviceType() const;
    dvn::ProgrammingMode progModes() const;
    HideColumns hiddenColumns() const;

public slots:
    void setConnectionName(QString connectionName);
    void setDeviceType(dvn::DeviceType type);
    void setProgModes(dvn::ProgrammingMode modes);
    void setHiddenColumns(DVNetFpDataSelector::HideColumns columns);

protected slots:
    void authenticationChanged(bool isAuthenticated);
    void refreshContent(bool resizeColumnsToContents = false);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnRefreshContent_clicked();

private:
    Q_DISABLE_COPY(DVNetFpDataSelector)
    QScopedPointer<Ui::FPDataSelectorWidget> ui;
    QSortFilterProxyModel *m_proxy;
    QPointer<DvnFpDataList> m_list;
    QString m_connectionName;
    dvn::DeviceType m_deviceType = dvn::PellarDevice;
    dvn::ProgrammingMode m_progModes = dvn::NoProgrammingMode;
    HideColumns m_hiddenColumns;
    QMetaObject::Connection m_authentication;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DVNetFpDataSelector::HideColumns)
