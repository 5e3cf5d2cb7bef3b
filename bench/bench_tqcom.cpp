// Request round trips through the real TQCOMPort against the simulated
// device on a pseudo-terminal: once with the answer at once, once with the
// device's bytes paced at 115200 baud.
//
//     bench_tqcom [--smoke] [requests per scenario, default 200; smoke 5]
//
// For each scenario it prints the median, 90th percentile and maximum time
// from addCue() to the answer arriving in the requester's thread, and the
// median overhead: what is left after the floor that the line sets. The
// port pauses 20 ms after writing while the echo and the answer are
// already coming in, so the floor is the longer of that pause and the time
// the echo's and the answer's bytes need on the wire. Each scenario's
// median overhead is a RESULT line (no goal: it is what every request of
// every family pays on top of its floor).

#include <TQCom/syspacket.h>
#include <TQCom/tqcomport.h>
#include <TQCom/tqserialcueentry.h>

#include <benchcommon.h>
#include <simulateddevice.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double PauseMs = 20.0;

const SYSPacket Request(SYSPacket::Application, SYSPacket::Command3, QByteArray::fromHex("0012"), true,
                        SYSPacket::ConfigurationTool);
const SYSPacket ShortAnswer(SYSPacket::ConfigurationTool, SYSPacket::Command3, QByteArray::fromHex("00120001F4"),
                            true, SYSPacket::Application);
// A block of parameter values, longer on the wire than the pause.
const SYSPacket LongAnswer(SYSPacket::ConfigurationTool, SYSPacket::Command3, QByteArray(300, '\x11'), true,
                           SYSPacket::Application);

class Validator : public TQDataValidator
{
public:
    bool validate(const TQSerialCueEntry *, const QByteArray &data) override
    {
        QByteArray rest, before;
        const SYSPacket packet = SYSPacket::fromData(data, rest, before);
        return packet.isValid() && packet.command() == Request.command()
            && packet.subscriberFrom() == SYSPacket::Application && packet.crc() == SYSPacket::WithCrc;
    }
};

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5));
    return values[index];
}

bool runScenario(const char *title, const char *measure, int baud, const SYSPacket &answer, int requests)
{
    SimulatedDevice device;
    if (!device.isOpen()) {
        std::fprintf(stderr, "cannot open a pseudo-terminal\n");
        return false;
    }
    device.setBaudRate(baud);
    device.setHandler([answer](const SYSPacket &) { return answer.data(); });

    TQCOMPort port(device.portName(), nullptr);
    Validator validator;
    port.setDataValidator(&validator);

    QObject owner;
    QEventLoop loop;
    QElapsedTimer clock;
    std::vector<double> times;
    int failures = 0;
    QObject::connect(&port, &TQSerialPort::dataReceived, &loop, [&](QByteArray, const TQSerialCueEntry *entry) {
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        delete entry;
        loop.quit();
    });
    QObject::connect(&port, &TQSerialPort::failure, &loop, [&](const TQSerialCueEntry *entry, QString) {
        ++failures;
        delete entry;
        loop.quit();
    });

    // One round to open the line; it is not counted.
    port.addCue(new SerialCuePacket(Request, -1, &owner, true, 1, 250, false));
    loop.exec();
    times.clear();

    for (int i = 0; i < requests; ++i) {
        clock.start();
        port.addCue(new SerialCuePacket(Request, -1, &owner, true, 1, 250, false));
        loop.exec();
    }
    port.stop();
    if (times.empty()) {
        std::printf("%s: no answers (%d failures)\n", title, failures);
        return false;
    }

    const int bytes = Request.data().size() + answer.data().size();
    const double wireMs = baud > 0 ? double(bytes * SimulatedDevice::byteTimeUs(baud)) / 1000.0 : 0.0;
    const double floorMs = std::max(PauseMs, wireMs);
    const double median = percentile(times, 0.5);
    std::printf("%-30s %4zu answers, %d failures | median %7.3f ms, p90 %7.3f ms, max %7.3f ms | "
                "floor %6.3f ms (pause %.0f ms, %d bytes on the wire %.3f ms) | overhead %6.3f ms\n",
                title, times.size(), failures, median, percentile(times, 0.9),
                *std::max_element(times.begin(), times.end()), floorMs, PauseMs, bytes, wireMs, median - floorMs);
    Bench::result(QByteArray("Serial request overhead, ") + measure + " (median over floor)",
                  QByteArray::number(median - floorMs, 'f', 3) + " ms", "-", "-");
    return failures == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Bench::Arguments arguments(argc, argv);
    const int requests = arguments.number(0, 200, 5, 1, 100000);
    std::printf("%d requests per scenario\n", requests);
    bool ok = runScenario("answer at once", "short answer at once", 0, ShortAnswer, requests);
    ok = runScenario("paced at 115200 baud", "short answer at 115200", 115200, ShortAnswer,
                     requests)
         && ok;
    ok = runScenario("long answer at once", "300-byte answer at once", 0, LongAnswer, requests)
         && ok;
    ok = runScenario("long answer paced at 115200", "300-byte answer at 115200", 115200,
                     LongAnswer, requests)
         && ok;
    return ok ? 0 : 1;
}
