// Feeds arbitrary event-log replies to the decoder with each Fennic
// edition's event table: one row per complete entry with a time, and every
// data cell empty or a number. The input is cut into replies at each 0xFE
// byte.
#include <Fennic/fennicfamily.h>

#include <Tarvo/tarvoanalyzerdata.h>

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    for (Fennic::Edition edition :
         {Fennic::Edition::V50, Fennic::Edition::V58, Fennic::Edition::CoraxT7}) {
        bool pitchNext = false;
        for (const QByteArray &reply : input.split(char(0xFE))) {
            int written = 0;
            for (int at = 0; at + TarvoEventLog::EntrySize <= reply.size();
                 at += TarvoEventLog::EntrySize)
                written += reply.mid(at, 4) != QByteArray(4, '\0');
            const auto rows = TarvoEventLog::decodeBatch(reply, pitchNext, Fennic::family(edition));
            if (rows.size() != written)
                abort();
            for (const TarvoEventLog::Row &row : rows) {
                bool number = false;
                row.data.toInt(&number);
                if (!row.data.isEmpty() && !number)
                    abort();
            }
        }
    }
    return 0;
}
