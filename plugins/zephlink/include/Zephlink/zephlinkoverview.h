#pragma once

#include <Zephlink/zephlink_global.h>
#include <Zephlink/zephlinkapp.h>

#include <Velkor/velkorview.h>

#include <QString>

class VelkorDevice;

namespace Ui {
class ZephlinkOverviewWidget;
}

// The adapter's settings page, its device's override view: name (edited
// in place), hardware and firmware versions, serial number, the automatic
// switch-off time and the PIN. Every change goes to the adapter at once,
// which stores it on its own. The page follows the device's dynamic
// properties; its firmware-update button opens the device's update page.
//
// Input is checked where it is typed: the name field takes only what the
// adapter can store, the switch-off time is kept to 0 or 20 to 300 s, and
// the PIN can be confirmed only with exactly four digits. The PIN shows
// only while it is typed and leaves the field when the area closes.
//
// A name or time is sent when it differs from the last one sent, or, with
// none on its way, from what the adapter confirmed (the device's
// latestValue()). A confirmation of an older value while a later one is on
// its way does not change the field. When the adapter refuses one, the
// page says so and puts back that field alone, with what the adapter
// answers to the query that follows; the other fields keep what they show.
class ZEPHLINK_EXPORT ZephlinkOverview : public VelkorView
{
    Q_OBJECT
public:
    // The text is not used; updateButton shows the firmware-update button.
    ZephlinkOverview(const QString &text, VelkorDevice *device, bool updateButton, bool recovery);
    ~ZephlinkOverview() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The PIN the page offers for an empty entry: the setting
    // "Zephlink/default_pin" when it holds four digits, else 1234.
    static QString defaultPin();

public slots:
    void setName(const QString &name) override;
    void nextStep() override;
    void previousStep() override;
    void init() override;
    void updateMenuStatus(const QByteArray &status) override;
    void update(const QVariant &data) override;
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;
    void updatePreset(QPair<int, int> menupoint, int value) override;

    void nameChanged();
    void changePin();
    void on_pb_saveTimeout_clicked();
    void showChangePinCode();
    void hideChangePinCode();
    void showChangeTimeoutButton();
    void on_ldt_pinCode_editingFinished();
    void on_pb_firmwareUpdate_clicked();

private slots:
    void showRefusal(const QString &message);
    void restoreSetting(ZephlinkApp::Setting setting);
    void pinEdited(const QString &text);

private:
    Q_DISABLE_COPY(ZephlinkOverview)
    void showFirmware(const QString &version);
    void closePinArea();

    ZephlinkApp *m_device;
    bool m_updateButton;
    bool m_recovery;
    Ui::ZephlinkOverviewWidget *ui;
};
