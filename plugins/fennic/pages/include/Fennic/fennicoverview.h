#pragma once

#include <Fennic/fennic_global.h>

#include <Tarvo/tarvostatusoverview.h>

class FennicApp;
class Fennicv50App;
class FennicV58App;
class CoraxT7v50App;

namespace Ui {
class FennicV50OverviewWidget;
class FennicV58OverviewWidget;
class CoraxT7v50OverviewWidget;
} // namespace Ui

// The start page of a Fennic controller, one implementation for every
// edition: the device's identity, its state from the menu status record
// (the status handling every 5.x start page shares), the loading page of
// the 134 parameters the device is read with at connect, the notice of
// newer firmware and the six buttons that open the other pages.
//
// A device that cannot be used (found in its bootloader, or with firmware
// the program does not serve) gets a limited page: a red status text, the
// firmware-update button alone, and no start-up load or status records.
// The status, loading, banner, identity and button logic is the shared
// TarvoStatusOverview's; this class gives it the Fennic form.
//
// Each edition's class builds its own form (the same form under the
// edition's form name, so each translates in its own context); the texts
// the page sets are translated in the context that marks them, the
// edition class's, or stay in English on the newer line's edition.
class FENNIC_EXPORT FennicOverview : public TarvoStatusOverview
{
    Q_OBJECT
public:
    ~FennicOverview() override;

    bool isLimited() const;

public slots:
    void init() override;

protected:
    // context: where the edition marks the texts the page sets (null: they
    // stay in English).
    FennicOverview(FennicApp *device, bool limited, const char *context);

    // Builds the edition's form on this page and hands its widgets over:
    // five setup buttons and the update button in one grid, the rows of
    // the Fennic page list, and a limited page that reads no status.
    template <class Ui>
    void setupPage(Ui *ui, bool recovery)
    {
        ui->setupUi(this);
        Form form = Form::of(*ui);
        form.buttonGrid = ui->layout_setupButtons;
        attachForm(fennicForm(form, recovery));
    }
    QString statusText(const char *text) const override;

private:
    Q_DISABLE_COPY(FennicOverview)
    Form fennicForm(Form form, bool recovery) const;
    const char *m_context;
};

// The start page of the 5.x line (and of every device served for its update
// only, or found in its bootloader).
class FENNIC_EXPORT FennicV50Overview : public FennicOverview
{
    Q_OBJECT
public:
    FennicV50Overview(Fennicv50App *device, bool recovery, bool updateOnly);
    ~FennicV50Overview() override;

private:
    Q_DISABLE_COPY(FennicV50Overview)
    Ui::FennicV50OverviewWidget *ui;
};

// The start page of the newer line's edition (the demo device).
class FENNIC_EXPORT FennicV58Overview : public FennicOverview
{
    Q_OBJECT
public:
    FennicV58Overview(FennicV58App *device, bool recovery, bool updateOnly);
    ~FennicV58Overview() override;

private:
    Q_DISABLE_COPY(FennicV58Overview)
    Ui::FennicV58OverviewWidget *ui;
};

// The start page of the helicopter edition CoraxT7: its firmware line is
// shown "for CORAX T7" when the controller has rescue and banks.
class FENNIC_EXPORT CoraxT7v50Overview : public FennicOverview
{
    Q_OBJECT
public:
    CoraxT7v50Overview(CoraxT7v50App *device, bool recovery);
    ~CoraxT7v50Overview() override;

public slots:
    void updateProperty(const QString &text) override;

private:
    Q_DISABLE_COPY(CoraxT7v50Overview)
    Ui::CoraxT7v50OverviewWidget *ui;
};
