#include <Tarvo/tarvorecognition.h>

#include <Tarvo/tarvoprobe.h>

#include <QVarLengthArray>

namespace TarvoRecognition {

namespace {

// Filled while the libraries load, one table per family, and only read
// from then on.
QVarLengthArray<const Family *, 4> &registered()
{
    static QVarLengthArray<const Family *, 4> tables;
    return tables;
}

} // namespace

Registration::Registration(const Family &lines)
{
    for (const Family *table : registered()) {
        if (table->hardwareCode == lines.hardwareCode)
            qFatal("Two tables of lines for hardware code %u", uint(lines.hardwareCode));
    }
    registered().append(&lines);
}

const Family &registeredLines(quint16 hardwareCode)
{
    for (const Family *table : registered()) {
        if (table->hardwareCode == hardwareCode)
            return *table;
    }
    qFatal("No table of lines is registered for hardware code %u", uint(hardwareCode));
}

Opening openingForVersion(const Family &lines, int major, int minor, int patch)
{
    for (int i = 0; i < lines.count; ++i) {
        const Line &row = lines.lines[i];
        if (row.serves(major, minor, patch))
            return {row.type, false, row.make};
    }
    return lines.otherwise;
}

std::optional<Opening> openingForIdentification(const Family &lines, const QByteArray &payload)
{
    const TarvoProbe::Identification id = TarvoProbe::identification(payload);
    if (!id.valid || id.hardwareCode != lines.hardwareCode)
        return std::nullopt;
    return openingForVersion(lines, id.major, id.minor, id.patch);
}

const TarvoFblv50App::FirmwareLine &lineOf(const Family &lines, const QMetaObject &type)
{
    for (int i = 0; i < lines.count; ++i) {
        if (lines.lines[i].type == &type)
            return lines.lines[i].firmware;
    }
    qFatal("No row of the family's lines builds %s", type.className());
}

VelkorDevice *deviceForIdentification(const Family &lines, const QByteArray &payload,
                                      VelkorPlugin *plugin, const QString &name,
                                      TQSerialPort *port)
{
    const std::optional<Opening> opening = openingForIdentification(lines, payload);
    if (!opening)
        return nullptr;
    return opening->make(plugin, name, port, TarvoProbe::identification(payload).linkWord, false,
                         opening->updateOnly);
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
