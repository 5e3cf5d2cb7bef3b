#include "zr5400binding.h"

#include "zr5400app.h"

#include <QPointer>

VelkorParameterBinding::Device ZR5400Binding::device(ZR5400App *app)
{
    using Binding = VelkorParameterBinding;
    const QPointer<ZR5400App> device(app);
    Binding::Device callbacks;
    callbacks.write = [device](quint16 id, qint32 value, bool) {
        if (device)
            device->setValue(id, value);
    };
    callbacks.value = [device](quint16 id) -> std::optional<int> {
        int value = 0;
        if (device && device->getValue(id, value))
            return value;
        return std::nullopt;
    };
    callbacks.definition = [device](quint16 id) -> std::optional<Binding::Definition> {
        Binding::Definition d;
        if (device && device->parameterImage()->getDefinition(id, d.min, d.max, d.def))
            return d;
        return std::nullopt;
    };
    callbacks.reread = [device](const QList<quint16> &ids) {
        if (!device)
            return;
        for (quint16 id : ids) {
            if (device->parameterImage()->contains(id))
                device->requestValue(id, true);
            else
                device->requestDefinition(id);
        }
    };
    return callbacks;
}
