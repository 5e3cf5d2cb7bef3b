#pragma once

#include <TQCom/tqcom_global.h>

#include <QObject>

// The base of the ports a SysInterface stands on; it adds nothing to
// QObject.
class TQCOM_EXPORT SerialBasePort : public QObject
{
    Q_OBJECT
public:
    explicit SerialBasePort(QObject *parent = nullptr);
    ~SerialBasePort() override;

private:
    Q_DISABLE_COPY(SerialBasePort)
};
