#pragma once

#include <Tarvo/tarvo_global.h>
#include <Tarvo/tarvoreceiverwalk.h>

#include <Velkor/velkorparameterbinding.h>
#include <Velkor/velkorview.h>

#include <QPointer>

class QResizeEvent;
class QStackedWidget;
class TarvoFblv50App;

// What every Tarvo "Control setup" page does around its TarvoReceiverWalk,
// whatever its form: it opens on the first page of its steps and resets
// the walk (init(), also each time the window shows it), hands the menu
// records to the walk, shows the device's values through the walk and
// then through its binding (the telemetry values of the later forms), and
// forwards the skip buttons of aux, governor and attitude control, which
// every receiver form names alike (pb_aux, pb_governor,
// pb_attitudeControl), to the walk.
//
// A page builds its form in its constructor, hands its steps over with
// setSteps() and configures receiverWalk() and binding(); values neither
// shows reach showOwnValue().
class TARVO_EXPORT TarvoReceiverPage : public VelkorView
{
    Q_OBJECT
public:
    ~TarvoReceiverPage() override;

    const TarvoReceiverWalk &walk() const;

    using VelkorView::update;

public slots:
    void init() override;
    void update(const QVariant &data) override;
    void updateMenuStatus(const QByteArray &status) override;
    void valueChanged(ushort id, int value) override;
    void definitionChanged(ushort id, int min, int max, int def) override;

protected:
    // With PageSlots the page's form connects a slot by name for each bound
    // widget, which hands the user's signal to binding() in one line.
    TarvoReceiverPage(TarvoFblv50App *device, const TarvoReceiverWalk::Texts &texts,
                      VelkorParameterBinding::Wiring wiring
                      = VelkorParameterBinding::ConnectSignals);

    // The stacked widget of the page's steps; its first page is the
    // overview.
    void setSteps(QStackedWidget *steps);
    QStackedWidget *steps() const;
    TarvoReceiverWalk &receiverWalk();
    TarvoFblv50App *app() const;
    bool hasFeature(quint16 mask) const;
    // Writes through the device's setValue.
    VelkorParameterBinding *binding() const;
    // A value that neither the walk nor the binding shows.
    virtual void showOwnValue(ushort id, int value);

    void resizeEvent(QResizeEvent *event) override;

protected slots:
    void updateRxLabel(int value);
    void reloadData();

private slots:
    void on_pb_aux_clicked();
    void on_pb_governor_clicked();
    void on_pb_attitudeControl_clicked();

private:
    Q_DISABLE_COPY(TarvoReceiverPage)
    // The device owns the page; a page handed out of a window may outlive it.
    QPointer<TarvoFblv50App> m_app;
    VelkorParameterBinding *m_binding;
    // A member, not a child: it goes before the page's widgets do.
    TarvoReceiverWalk m_walk;
    QStackedWidget *m_steps = nullptr;
};
