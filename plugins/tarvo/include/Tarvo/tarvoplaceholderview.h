#pragma once

#include <Tarvo/tarvo_global.h>

#include <Velkor/velkorview.h>

namespace Ui {
class TarvoPlaceholderWidget;
}

// Stands in for a page whose work is not in this build: it names the page
// and says plainly that it is not available yet. It sends nothing to the
// device and ignores whatever the device reports.
class TARVO_EXPORT TarvoPlaceholderView : public VelkorView
{
    Q_OBJECT
public:
    TarvoPlaceholderView(VelkorDevice *device, const QString &title);
    ~TarvoPlaceholderView() override;

    QString notice() const;

private:
    Q_DISABLE_COPY(TarvoPlaceholderView)
    Ui::TarvoPlaceholderWidget *ui;
};
