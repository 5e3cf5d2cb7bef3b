#pragma once

#include <TQCom/tqcom_global.h>
#include <TQCom/tqserialport.h>

#include <QString>
#include <QStringList>

// The port of demo mode: it takes requests and gives them cue ids, but
// sends nothing and never answers or fails them.
class TQCOM_EXPORT TQDummyPort : public TQSerialPort
{
    Q_OBJECT
public:
    explicit TQDummyPort(QObject *parent);
    ~TQDummyPort() override;

    QString name() const override;
    static QStringList availablePorts();

protected:
    void serveQueue() override;
};
