// Feeds arbitrary device replies to the event-log decoder and the spectrum
// assembler. The first byte picks the widget's sample count; the rest is
// cut into replies at each 0xFE byte.

#include <Tarvo/tarvoanalyzerdata.h>

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const int interval = quint8(input.at(0)) * 32;
    TarvoSpectrumAssembler assembler;
    bool pitchNext = false;
    for (const QByteArray &reply : input.mid(1).split(char(0xFE))) {
        TarvoEventLog::decodeBatch(reply, pitchNext);
        if (TarvoEventLog::isEndRecord(reply))
            TarvoEventLog::timeText(TarvoEventLog::uptime(reply));
        if (assembler.take(reply, interval) == TarvoSpectrumAssembler::SpectrumComplete) {
            const QVector<qint16> samples = assembler.takeSpectrum();
            if (samples.size() != assembler.announced())
                __builtin_trap();
        }
    }
    return 0;
}
