#pragma once
// The command line of skyfang.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace skyfang {

struct Options {
    std::filesystem::path dataDir;
    bool headless = false;
    std::optional<double> seconds;
    std::optional<long> frames;
    bool fixedDt = false;
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string scene;            // name or build index; empty: the first scene
    bool autoplay = false;
    std::string ads = "manual";   // manual | reward | fail
    std::optional<int> deviceMemoryMb;
    std::optional<bool> network;
    std::filesystem::path screenshot;
    double screenshotAt = 0;
    int windowWidth = 1280, windowHeight = 720;
    bool fullscreen = false;
    std::string now;              // --now: local start time of the calendar clock; empty: the system's
    bool frameStats = false;      // report frame times (run and per scene) at quit
    std::filesystem::path replay; // --replay: play this replay back instead of a game
};

// Parses argv. Returns the exit code to stop with (0 after --help, 2 on a bad command
// line, with the usage printed), or nullopt to run.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

// The one way the command line reads numbers: plain decimal digits ("010" is ten, never
// octal; "0x10", "+5", " 5" and "5abc" are refused), an optional minus sign for signed
// types, a decimal point for double (no exponent, no "inf"), and within [min, max];
// nothing when the text is not such a number. Defined for int, long, long long,
// uint64_t and double.
template <class T>
std::optional<T> ParseDecimal(std::string_view text, T min, T max);

// $XDG_DATA_HOME/skyfang, else ~/.local/share/skyfang.
std::filesystem::path DefaultDataDir();

}  // namespace skyfang
