// The command line: the input is split at NUL bytes into arguments after "skyfang".
// Promises: nothing crashes; the parser either says to stop (0 or 2) or gives options
// within the ranges the run relies on.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    std::vector<std::string> args{"skyfang"};
    std::string current;
    for (size_t i = 0; i < size && args.size() < 64; ++i) {
        if (bytes[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(bytes[i]);
        }
    }
    if (!current.empty()) args.push_back(current);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The usage and the refusals go to stdout and stderr: keep the fuzzer's output readable.
    static FILE* devnull = std::fopen("/dev/null", "w");
    fflush(stdout);
    fflush(stderr);
    const int out = dup(1), err = dup(2);
    dup2(fileno(devnull), 1);
    dup2(fileno(devnull), 2);
    skyfang::Options options;
    const auto code = skyfang::ParseOptions(static_cast<int>(args.size()), argv.data(), options);
    fflush(stdout);
    fflush(stderr);
    dup2(out, 1);
    dup2(err, 2);
    close(out);
    close(err);

    if (code) {
        SFFUZZ_CHECK(*code == 0 || *code == 2);
        return 0;
    }
    SFFUZZ_CHECK(!options.dataDir.empty());
    SFFUZZ_CHECK(options.windowWidth >= 320 && options.windowHeight >= 240);
    if (options.frames) SFFUZZ_CHECK(*options.frames > 0);
    if (options.seconds) SFFUZZ_CHECK(*options.seconds > 0);
    return 0;
}
