#pragma once

#include <Tarvo/tarvo_global.h>

#include <Velkor/velkorview.h>

struct TarvoIdentity;

namespace Ui {
class TarvoOverviewWidget;
}

// The start page of a Tarvo device whose firmware no device class
// supports: the device's identity, a red notice and the button to the
// firmware update page. With unsupported false it shows four setup buttons
// instead of the notice, a mode no device of this build uses.
class TARVO_EXPORT TarvoOverview : public VelkorView
{
    Q_OBJECT
public:
    TarvoOverview(VelkorDevice *device, bool unsupported);
    ~TarvoOverview() override;

    bool isUnsupported() const;

public slots:
    void on_edt_deviceName_textEdited(const QString &text);
    void updateProperty(const QString &text);

private slots:
    void on_pb_heliSetup_clicked();
    void on_pb_governorSetup_clicked();
    void on_pb_parameterSetup_clicked();
    void on_pb_expertSetup_clicked();
    void on_pb_firmwareUpdate_clicked();

private:
    TarvoIdentity identity() const;
    Q_DISABLE_COPY(TarvoOverview)
    VelkorDevice *m_device;
    bool m_unsupported;
    Ui::TarvoOverviewWidget *ui;
};
