#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvofamily.h>

#include <Velkor/velkordevice.h>

#include <TQCom/tqdatavalidator.h>

#include <QByteArray>
#include <QList>

class TarvoOverview;
class TQSerialCueEntry;
class VelkorView;

// A Tarvo device whose application firmware no device class supports. It
// is identified, watched by the keep-alive and can be given new firmware;
// it has no parameter image. Pages: the overview in its unsupported mode
// and the firmware update page. Its answers, the firmware upload and what
// it shows of its family come from the same shared pieces as TarvoFblApp's
// (VelkorDevice::replies(), the framework's upload, TarvoFamily).
class TARVO_EXPORT DeviceUnknown : public VelkorDevice, public TQDataValidator
{
    Q_OBJECT
public:
    // The start page as made (TarvoPageTable::unsupportedStartPage): the
    // page and its overview form.
    struct StartPage
    {
        VelkorView *view;
        TarvoOverview *overview;
    };
    using StartPageMaker = StartPage (*)(DeviceUnknown *device);

    // The device of family, whose table of lines gives its start page (the
    // start page of the firmware it does not serve, made in unsupported
    // mode: TarvoRecognition::unserved()).
    DeviceUnknown(VelkorPlugin *plugin, const QString &name, TQSerialPort *port, quint16 linkWord,
                  const QIcon &icon, const TarvoFamily &family = TarvoFamily::tarvo());
    ~DeviceUnknown() override;

    void setValue(quint16 id, qint32 value) override;
    void setValues(const QMap<quint16, qint32> &values) override;
    void resetDevice() override;
    RestorePoint *createRestorePointForConfiguration() override;
    // From the hardware word of the identification; invalid until then.
    VelkorHardware hardware() const override;
    bool validate(const TQSerialCueEntry *entry, const QByteArray &data) override;

    // The start page; null until the page host has made it.
    TarvoOverview *overview() const;
    quint16 linkWord() const;
    const TarvoFamily &family() const;

public slots:
    bool isMenuAccessible(int index) override;
    bool connect() override;
    void keepAlive() override;
    void updateInfo();
    void eject(bool disconnect) override;

private:
    Q_DISABLE_COPY(DeviceUnknown)
    TARVO_FAMILY_TR
    void queueRequest(quint8 command, const QByteArray &payload, int kind);
    void handleIdentification(const QByteArray &answer);

    const TarvoFamily *m_family;
    VelkorHardware m_hardware;
    quint16 m_linkWord;
    TarvoOverview *m_overview = nullptr;
};
