#pragma once

#include <Tarvo/tarvofblv50app.h>

// The device class of firmware 5.7.x and 5.8.x, and the demo device: the protocol of
// firmware 5.1 with the pages and the demo device of its firmware line.
class TARVO_EXPORT TarvoFblv57App : public TarvoFblv50App
{
    Q_OBJECT
public:
    TarvoFblv57App(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                   quint16 linkWord, bool recovery, const QIcon &icon);
    ~TarvoFblv57App() override;

protected slots:
    // Listed as this class's own slots; what they build is its line's row.
    void addViews(bool Recovery) override;
    void addDemoDevice() override;

private:
    Q_DISABLE_COPY(TarvoFblv57App)
};
