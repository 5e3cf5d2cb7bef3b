// Start-up time and peak memory of VelkorM against a bare Qt Widgets program.
//
//   velkorm_startup_bench [runs]
//
// Both probes lie next to this program. They are started alternately, each
// run in a fresh process on the offscreen platform with its own empty home
// and settings folders. Each probe prints the monotonic clock at the first
// paint of its window; the time to the window is that moment less the moment
// before the process was started (so it covers the start of the process,
// the loading of its libraries and everything up to the paint, but not the
// teardown). The peak resident memory comes from the kernel's account of the
// ended process. The medians and their ratios are printed; the goal is at
// most 1.5 times the time and 1.3 times the memory.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Sample
{
    double milliseconds = 0;
    long peakKiB = 0;
};

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string folderOf(const char *program)
{
    std::string path(program);
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool runOnce(const std::string &program, const std::vector<std::string> &environment, Sample *sample)
{
    std::vector<char *> env;
    for (const std::string &entry : environment)
        env.push_back(const_cast<char *>(entry.c_str()));
    env.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};

    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);

    const long long start = monotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        return false;
    }
    std::string printed;
    char buffer[64];
    ssize_t got = 0;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0)
        printed.append(buffer, size_t(got));
    close(out[0]);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with status %d\n", program.c_str(), status);
        return false;
    }
    const long long painted = std::atoll(printed.c_str());
    if (painted <= start) {
        std::fprintf(stderr, "%s did not report its first paint\n", program.c_str());
        return false;
    }
    sample->milliseconds = double(painted - start) / 1e6;
    sample->peakKiB = usage.ru_maxrss;
    return true;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string folder = folderOf(argv[0]);
    const std::string velkor = folder + "/velkorm_startup_probe";
    const std::string bare = folder + "/bare_widgets_probe";

    char home[] = "/tmp/velkorm-bench-XXXXXX";
    if (!mkdtemp(home)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string root(home);
    std::vector<std::string> environment = {
        "QT_QPA_PLATFORM=offscreen",
        "HOME=" + root,
        "XDG_CONFIG_HOME=" + root + "/config",
        "XDG_DATA_HOME=" + root + "/data",
        "XDG_CACHE_HOME=" + root + "/cache",
        "XDG_RUNTIME_DIR=" + root,
    };
    if (const char *path = std::getenv("PATH"))
        environment.push_back(std::string("PATH=") + path);
    if (const char *libraries = std::getenv("LD_LIBRARY_PATH"))
        environment.push_back(std::string("LD_LIBRARY_PATH=") + libraries);
    // A sanitizer build's probes report as the test run asks (its leak
    // suppressions for Qt's offscreen platform among them).
    for (const char *name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char *value = std::getenv(name))
            environment.push_back(std::string(name) + "=" + value);

    std::vector<double> velkorTimes, bareTimes;
    std::vector<long> velkorPeaks, barePeaks;
    // One unmeasured round fills the file cache for both.
    Sample sample;
    if (!runOnce(velkor, environment, &sample) || !runOnce(bare, environment, &sample))
        return 1;
    for (int i = 0; i < runs; ++i) {
        if (!runOnce(velkor, environment, &sample))
            return 1;
        velkorTimes.push_back(sample.milliseconds);
        velkorPeaks.push_back(sample.peakKiB);
        if (!runOnce(bare, environment, &sample))
            return 1;
        bareTimes.push_back(sample.milliseconds);
        barePeaks.push_back(sample.peakKiB);
    }

    const double velkorTime = median(velkorTimes);
    const double bareTime = median(bareTimes);
    const long velkorPeak = median(velkorPeaks);
    const long barePeak = median(barePeaks);
    std::printf("runs: %d each, medians\n", runs);
    std::printf("%-24s %14s %12s\n", "", "to paint (ms)", "peak (KiB)");
    std::printf("%-24s %14.1f %12ld\n", "VelkorM connect window", velkorTime, velkorPeak);
    std::printf("%-24s %14.1f %12ld\n", "bare Qt Widgets window", bareTime, barePeak);
    const double timeRatio = velkorTime / bareTime;
    const double memoryRatio = double(velkorPeak) / double(barePeak);
    std::printf("ratio: time %.2f (goal <= 1.50), memory %.2f (goal <= 1.30)\n", timeRatio, memoryRatio);
    return timeRatio <= 1.5 && memoryRatio <= 1.3 ? 0 : 2;
}
