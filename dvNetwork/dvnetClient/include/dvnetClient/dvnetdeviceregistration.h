#pragma once

#include <dvnetClient/dvnetclient_global.h>

#include <QScopedPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class DeviceRegistrationWidget;
}

// Tells the user how the connected device stands with his account on the
// online service, one page per state, and offers "Register Device" while
// the device is free to take. The owner asks the service and sets the
// state; the widget itself talks to nobody.
class DVNETCLIENT_EXPORT DVNetDeviceRegistration : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(RegistrationStatus currentRegistrationStatus READ currentRegistrationStatus WRITE
                   setCurrentRegistrationStatus DESIGNABLE true SCRIPTABLE true STORED true)
public:
    // Any int is a value of the type: a status outside the four shows no
    // page.
    enum RegistrationStatus : int {
        RegistrationError = -1,
        SelfRegistered = 0,
        TakeOwnership = 1,
        RequestOwnership = 2
    };
    Q_ENUM(RegistrationStatus)

    explicit DVNetDeviceRegistration(QWidget *parent = nullptr);
    ~DVNetDeviceRegistration() override;

    RegistrationStatus currentRegistrationStatus() const;
    // The property's setter: the status without a serial.
    void setCurrentRegistrationStatus(RegistrationStatus status);

public slots:
    // Shows the page of status; uid is the serial the notice of a device of
    // another account asks support to move (shown as text, sent as the mail
    // subject). A status outside the four shows no page.
    void setRegistrationStatus(DVNetDeviceRegistration::RegistrationStatus status, QString uid = QString());

signals:
    void takeOwnership();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnTakeOwnership_clicked();

private:
    Q_DISABLE_COPY(DVNetDeviceRegistration)
    QScopedPointer<Ui::DeviceRegistrationWidget> ui;
    RegistrationStatus m_status = RegistrationError;
};
