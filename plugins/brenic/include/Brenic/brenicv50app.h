#pragma once

#include <Brenic/brenicapp.h>

// The device class of firmware 5.x of the square generation and the common
// base of its firmware-version classes: the Tarvo 5.x protocol (menus,
// status poll, burst writes, log, spectrum, restore points, firmware update
// and recovery) with the Brenic overview page. Never made by itself.
class BRENIC_EXPORT Brenicv50App : public BrenicApp
{
    Q_OBJECT
public:
    ~Brenicv50App() override;

protected:
    Brenicv50App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port, quint16 linkWord,
                 bool recovery, const QIcon &icon);

    TarvoFblv50_TarvoOverview *createOverview(bool recovery) override;
    // The page list of every firmware line: the overview, the six titled
    // pages (titles in the firmware class's context, in their order; the
    // first, "Control setup", made by receiverPage), "Expert setup" and
    // "Firmware update"; in recovery the overview and the update page only.
    void addFirmwarePages(bool recovery, const char *const (&titles)[6],
                          VelkorView *(*receiverPage)(TarvoFblv50App *device));
    // The demo device of a firmware line: its version, its feature text.
    void fillBrenicDemo(const int (&firmware)[3], const TarvoProtocol::FeatureSpelling &spelling);

private:
    Q_DISABLE_COPY(Brenicv50App)
};

// Firmware 5.4 and 5.5, and every device opened in recovery mode.
class BRENIC_EXPORT Brenicv54App : public Brenicv50App
{
    Q_OBJECT
public:
    Brenicv54App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port, quint16 linkWord,
                 bool recovery, const QIcon &icon);
    ~Brenicv54App() override;

protected slots:
    void addViews(bool Recovery) override;
    void addDemoDevice() override;

private:
    Q_DISABLE_COPY(Brenicv54App)
};

// Firmware 5.6.
class BRENIC_EXPORT Brenicv56App : public Brenicv50App
{
    Q_OBJECT
public:
    Brenicv56App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port, quint16 linkWord,
                 bool recovery, const QIcon &icon);
    ~Brenicv56App() override;

protected slots:
    void addViews(bool Recovery) override;
    void addDemoDevice() override;

private:
    Q_DISABLE_COPY(Brenicv56App)
};

// Firmware 5.7 and 5.8, and the demo device.
class BRENIC_EXPORT Brenicv57App : public Brenicv50App
{
    Q_OBJECT
public:
    Brenicv57App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port, quint16 linkWord,
                 bool recovery, const QIcon &icon);
    ~Brenicv57App() override;

protected slots:
    void addViews(bool Recovery) override;
    void addDemoDevice() override;

private:
    Q_DISABLE_COPY(Brenicv57App)
};
