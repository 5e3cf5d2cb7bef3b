#include <Tarvo/tarvorecognition.h>

#include <Tarvo/tarvoprobe.h>

namespace TarvoRecognition {

const VersionRow &rowForVersion(const Family &lines, int major, int minor, int patch)
{
    for (int i = 0; i < lines.count; ++i) {
        if (lines.rows[i].holds(major, minor, patch))
            return lines.rows[i];
    }
    return lines.otherwise;
}

const VersionRow *rowForIdentification(const Family &lines, const QByteArray &payload)
{
    const TarvoProbe::Identification id = TarvoProbe::identification(payload);
    if (!id.valid || id.hardwareCode != lines.hardwareCode)
        return nullptr;
    return &rowForVersion(lines, id.major, id.minor, id.patch);
}

VelkorDevice *deviceForIdentification(const Family &lines, const QByteArray &payload,
                                      VelkorPlugin *plugin, const QString &name,
                                      TQSerialPort *port)
{
    const VersionRow *row = rowForIdentification(lines, payload);
    if (!row)
        return nullptr;
    return row->make(plugin, name, port, TarvoProbe::identification(payload).linkWord, false,
                     row->updateOnly);
}

VelkorDevice *deviceForBootloader(const Family &lines, const QByteArray &payload,
                                  VelkorPlugin *plugin, const QString &name, TQSerialPort *port)
{
    if (!TarvoProbe::isBootloaderOf(payload, lines.hardwareCode))
        return nullptr;
    // A device waiting in its bootloader has no link word yet.
    return lines.recovery(plugin, name, port, 0, true, false);
}

} // namespace TarvoRecognition
