#pragma once

#include <ZR5410TQ/zr5410tq_global.h>

#include <Tarvo/tarvoreceiverwalk.h>

#include <Velkor/velkorview.h>

class QResizeEvent;
class ZR5410FblV50App;

namespace Ui {
class ZR5410FblV50ReceiverSetupWidget;
}

// "Control setup" of the ZR5410TQ: the receiver is built in, so the page
// only assigns channels to the two optional functions, "Governor / AUX 2
// out" (receiver menu point 0, channel in RXChannelMap_7, 2017) and
// "ZezeduzoRaverov" (point 1, RXChannelMap_8, 2018), each offered only
// when the device has its feature. Teach walks the two points with the
// Tarvo receiver walk: the controller reports the channel whose stick
// moved, or the user skips the function; after the last function the
// controller leaves its menu, the values are read again and the window
// goes back to the overview. Outside the menu Skip sets the function's bit
// in FunctionSkipped (2500), keeping the bits the controller reported.
//
// The form connects every slot below by name.
class ZR5410TQ_EXPORT ZR5410FblV50ReceiverView : public VelkorView
{
    Q_OBJECT
public:
    explicit ZR5410FblV50ReceiverView(ZR5410FblV50App *device);
    ~ZR5410FblV50ReceiverView() override;

public slots:
    void init() override;
    void update(const QVariant &data) override;
    void updateMenuStatus(const QByteArray &status) override;
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_pb_startScan_clicked();
    void on_pb_governor_clicked();
    void on_pb_attitudeControl_clicked();
    void enableFrames(bool Enable);

private:
    Q_DISABLE_COPY(ZR5410FblV50ReceiverView)
    Ui::ZR5410FblV50ReceiverSetupWidget *ui;
    TarvoReceiverWalk m_walk;
};
