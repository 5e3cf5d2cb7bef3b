// Feeds arbitrary replies of the program update check to the reader that
// decides whether a newer version is offered. The first six bytes choose the
// running version (three signed 16-bit numbers, big-endian), the rest is the
// reply body. The answer must be an order: never newer than the largest
// version, and a version the reply calls newer is newer than every version
// below it too.

#include <TQCom/updater.h>

#include <QByteArray>

#include <limits>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

int number(const uint8_t *bytes)
{
    return int(qint16(quint16(bytes[0] << 8 | bytes[1])));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 6)
        return 0;
    const int major = number(data);
    const int minor = number(data + 2);
    const int patch = number(data + 4);
    const QByteArray body(reinterpret_cast<const char *>(data + 6), int(size - 6));

    constexpr int Largest = std::numeric_limits<int>::max();
    check(!Updater::offersNewer(body, Largest, Largest, Largest));
    if (Updater::offersNewer(body, major, minor, patch)) {
        check(Updater::offersNewer(body, major - 1, minor, patch));
        check(Updater::offersNewer(body, major, minor, patch - 1));
    }
    return 0;
}
