/*
 * Builds the callbacks through which a parameter binding reads and writes the app, and carries the
 * app's answers back to the binding. The overload for TarvoFblv50App starts from the base app's
 * callbacks and replaces three of them.
 */
#include <Tarvo/tarvobinding.h>

#include <Tarvo/tarvofblv50app.h>

#include <QPointer>

VelkorParameterBinding::Device TarvoBinding::device(TarvoFblApp *app)
{
    return VelkorParameterBinding::imageDevice(app);
}

VelkorParameterBinding::Device TarvoBinding::device(TarvoFblv50App *app)
{
    using Binding = VelkorParameterBinding;
    // The lambdas below may be called after the app is gone; the QPointer is null by then, and the
    // call does nothing.
    const QPointer<TarvoFblv50App> device(app);
    // The cast picks the base class overload; without it this function would call itself without
    // end.
    Binding::Device callbacks = TarvoBinding::device(static_cast<TarvoFblApp *>(app));
    callbacks.write = [device](quint16 id, qint32 value, bool burst) {
        if (device)
            device->writeValue(id, value, burst);
    };
    callbacks.writePreset = [device](Binding::MenuPoint point, int preset) {
        if (device)
            device->setPresetForMenuPoint(TarvoFblv50App::MenuPoint(quint8(point.first),
                                                                    quint8(point.second)),
                                          uchar(preset));
    };
    callbacks.readPreset = [device](Binding::MenuPoint point) {
        if (device)
            device->getPresetForMenuPoint(
                TarvoFblv50App::MenuPoint(quint8(point.first), quint8(point.second)));
    };
    return callbacks;
}

void TarvoBinding::tellRefusals(VelkorParameterBinding *binding, TarvoFblApp *app, QWidget *page,
                                VelkorParameterBinding::RefusalBox box)
{
    using Binding = VelkorParameterBinding;
    if (!binding)
        return;
    binding->setRefusalBox(page, std::move(box));
    if (!app)
        return;
    // With the binding as context object, Qt drops these connections when either side is
    // destroyed.
    QObject::connect(app, &TarvoFblApp::valueChanged, binding, &Binding::writeAnswered);
    QObject::connect(app, &VelkorDevice::writeRefused, binding, &Binding::writeRefused);
    QObject::connect(app, &VelkorDevice::writeFailed, binding, &Binding::writesLost);
    QObject::connect(app, &VelkorDevice::stateChanged, binding,
                     [binding](VelkorDevice::State state) {
                         // Leaving Connected by whatever state ends the wait for outstanding
                         // writes.
                         if (state != VelkorDevice::Connected)
                             binding->writesLost();
                     });
}
