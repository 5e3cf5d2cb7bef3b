#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvofamily.h>

#include <Tarvo/tarvostatusoverview.h>

class TarvoFblv50App;

namespace Ui {
class TarvoFBLV50_TarvoOverviewWidget;
}

// The start page of every 5.x Tarvo device and its menu: the device's
// identity, a status line from the menu status record, the loading
// progress of the parameter image, the banner of newer firmware and the
// buttons that open the other pages (TarvoStatusOverview, on this page's
// form). It decides from the status record whether the device's menus may
// be entered, and passes the records of a device inside one of its menus
// on to the pages working in those menus. A double click on the
// "Hardware" caption opens the debug or expert page.
class TARVO_EXPORT TarvoFblv50_TarvoOverview : public TarvoStatusOverview
{
    Q_OBJECT
public:
    TarvoFblv50_TarvoOverview(TarvoFblv50App *device, bool recovery);
    ~TarvoFblv50_TarvoOverview() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    QString statusText(const char *text) const override;

private:
    TARVO_FAMILY_TR
    Q_DISABLE_COPY(TarvoFblv50_TarvoOverview)
    Ui::TarvoFBLV50_TarvoOverviewWidget *ui;
};
