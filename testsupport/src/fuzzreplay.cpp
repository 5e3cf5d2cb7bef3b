// The main of a fuzz target in a build without libFuzzer (gcc, or clang
// without VELKOR_FUZZ): feeds every file of the given corpus folders (and
// every file named) to the target's LLVMFuzzerTestOneInput once, in name
// order, so that each build's tests replay the committed inputs.
//
//     fuzz_<name> <corpus folder or file>...
//
// A crash or a sanitizer report ends the run as it would under libFuzzer;
// options of libFuzzer (arguments starting with '-') are passed over.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// Defined by the targets that set something up first (an application object).
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.empty() || argument[0] == '-')
            continue;
        std::error_code error;
        if (fs::is_directory(argument, error)) {
            for (const fs::directory_entry &entry : fs::recursive_directory_iterator(argument, error)) {
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
            }
        } else if (fs::is_regular_file(argument, error)) {
            inputs.emplace_back(argument);
        } else {
            std::fprintf(stderr, "%s: no such corpus file or folder\n", argument.c_str());
            return 2;
        }
    }
    // A corpus that went missing must not pass as an empty replay.
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 2;
    }
    std::sort(inputs.begin(), inputs.end());

    for (const fs::path &path : inputs) {
        std::ifstream file(path, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (!file.eof() && file.fail()) {
            std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
            return 2;
        }
        // A buffer of exactly the input's size, as libFuzzer gives (never a
        // null pointer, also for an empty input): a read past its end is
        // seen by the address sanitizer.
        const std::unique_ptr<uint8_t[]> input(new uint8_t[bytes.size()]);
        std::copy(bytes.begin(), bytes.end(), input.get());
        LLVMFuzzerTestOneInput(input.get(), bytes.size());
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
