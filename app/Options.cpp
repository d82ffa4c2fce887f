/*
 * Turns argv into an Options value with CLI11 and supplies the strict number reader behind the
 * numeric switches. ParseOptions declares the switches, parses, then does the checks that need a
 * fallback or two halves: the data folder and the window size. Some switches write straight into
 * Options, while others go through locals that are copied over only once the parse has succeeded.
 * A bad number travels from ParseDecimal through AddNumber as a CLI::ValidationError and ends in
 * the same catch as other parse errors.
 */
#include "app/Options.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <type_traits>

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "game/foundation/GameVersion.hpp"
#include "engine/platform/LocalClock.hpp"

namespace skyfang {

template <class T>
std::optional<T> ParseDecimal(std::string_view text, T min, T max) {
    // from_chars reads plain decimal only: no sign for unsigned types, no "0x", no
    // octal, no spaces, and it refuses what does not fit instead of wrapping.
    if (text.empty()) return std::nullopt;
    T v{};
    const char* end = text.data() + text.size();
    std::from_chars_result r;
    // The fixed format has no exponent: "1e5" is read as 1 and stops at the "e".
    if constexpr (std::is_floating_point_v<T>) r = std::from_chars(text.data(), end, v, std::chars_format::fixed);
    else r = std::from_chars(text.data(), end, v, 10);
    // from_chars succeeds on a valid prefix, so "5abc" gives 5 with ptr at the "a". Only a read
    // that reaches the end counts.
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" for floating types. NaN has to be stopped here, since
        // both comparisons of the range check are false for it.
        if (!std::isfinite(v)) return std::nullopt;
    }
    if (v < min || v > max) return std::nullopt;
    return v;
}
// The template's body is in this file, so other files can link only the types instantiated here. A
// new number type needs its own line.
template std::optional<int> ParseDecimal<int>(std::string_view, int, int);
template std::optional<long> ParseDecimal<long>(std::string_view, long, long);
template std::optional<long long> ParseDecimal<long long>(std::string_view, long long, long long);
template std::optional<uint64_t> ParseDecimal<uint64_t>(std::string_view, uint64_t, uint64_t);
template std::optional<double> ParseDecimal<double>(std::string_view, double, double);

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the result would be the relative
    // path "skyfang".
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "skyfang";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local" / "share" / "skyfang";
    // With neither variable the folder depends on where the program is started.
    return std::filesystem::current_path() / "skyfang-data";
}

namespace {

template <class T>
std::string RangeText(T min, T max) {
    if constexpr (std::is_floating_point_v<T>) return fmt::format("a number from {} to {}", min, max);
    else return fmt::format("a whole number from {} to {}", min, max);
}

// A number option: its text is read by ParseDecimal, and a bad one stops the parse
// with a plain message ("--seed: expected a whole number from 0 to ..., got '0x10'").
template <class T>
CLI::Option* AddNumber(CLI::App& app, const std::string& name, T& target, T min, T max, const std::string& help) {
    // Registered as text so that ParseDecimal, not CLI11's own conversion, decides what a number
    // is. The callback runs during app.parse, after AddNumber has returned: name and limits are
    // therefore copied, and target must outlive the parse. A refused value throws before target is
    // written.
    auto* opt = app.add_option_function<std::string>(
        name,
        [&target, name, min, max](const std::string& text) {
            auto v = ParseDecimal<T>(text, min, max);
            if (!v) throw CLI::ValidationError(name, "expected " + RangeText(min, max) + ", got '" + text + "'");
            target = *v;
        },
        help);
    opt->type_name(std::is_floating_point_v<T> ? "NUMBER" : "N");
    return opt;
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    CLI::App app{"Sky Fang Clash: merge dragons in the hangar, then eat your way to the top of the arena."};
    app.name("skyfang");
    std::string window, network, screenshot;
    // Optional, to tell a switch that was not given (use the default) from one given an empty
    // value (an error).
    std::optional<std::string> dataDir;
    double seconds = 0;
    long frames = 0;
    int memory = 0;
    app.add_option_function<std::string>("--data-dir", [&dataDir](const std::string& text) { dataDir = text; },
                                         "Folder for the save, preferences, analytics and log");
    app.add_flag("--headless", o.headless,
                 "Run without a window, as fast as the machine goes (60 s unless --frames or --seconds say otherwise)");
    // Limits far beyond any real run, but plain to read in a message.
    auto* secOpt = AddNumber(app, "--seconds", seconds, 0.001, 1e9, "Stop after S seconds of game time");
    auto* frOpt = AddNumber(app, "--frames", frames, 1L, std::numeric_limits<long>::max(), "Stop after N frames");
    // Giving both limits is a parse error.
    secOpt->excludes(frOpt);
    app.add_flag("--fixed-dt", o.fixedDt, "Step every frame by 1/60 s (repeatable runs)");
    auto* seedOpt = AddNumber(app, "--seed", o.seed, uint64_t{0}, std::numeric_limits<uint64_t>::max(),
                              "Seed of the random source");
    app.add_option("--scene", o.scene, "Start in this scene (name or build index)");
    app.add_flag("--autoplay", o.autoplay, "Let the built-in player play");
    // The check runs during the parse, so a mistyped mode stops the program here and does not
    // reach the game.
    app.add_option("--ads", o.ads, "Simulated ads: manual, reward or fail")->check(CLI::IsMember({"manual", "reward", "fail"}));
    auto* memOpt = AddNumber(app, "--device-memory-mb", memory, 1, 1 << 24, "Pretend the device has this much memory");
    auto* netOpt = app.add_option("--network", network, "Network reachability: on or off")->check(CLI::IsMember({"on", "off"}));
    auto* shotOpt = app.add_option("--screenshot", screenshot, "Write a PNG of one frame to FILE");
    // A screenshot time without --screenshot is a parse error, as there would be no file to write.
    AddNumber(app, "--screenshot-at", o.screenshotAt, 0.0, 1e9, "Game time of the screenshot in seconds")->needs(shotOpt);
    auto* winOpt = app.add_option("--window", window, "Window size WxH");
    app.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen");
    app.add_option("--now", o.now, "Start the calendar clock at this local time, YYYY-MM-DDTHH:MM[:SS]")
        ->check(CLI::Validator(
            [](std::string& text) {
                // A CLI11 validator returns an empty string to accept and a message to refuse. The
                // parsed time is dropped; o.now keeps the text.
                return sf::LocalDateTime::Parse(text) ? std::string()
                                                      : "expected a local time YYYY-MM-DDTHH:MM[:SS], got '" + text + "'";
            },
            "TIME"));
    app.add_option("--replay", o.replay, "Play a recorded match back (headless or in a window)");
    app.set_version_flag("--version", std::string("skyfang ") + GameVersion(), "Print the version and exit");
    app.add_flag("--frame-stats", o.frameStats,
                 "At quit, print frames and p50/p90/p99/max frame time for the run and per scene, and memory");
    // Help and version requests derive from ParseError in CLI11, so their handlers must come first
    // or both would end as errors with status 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "skyfang: " << e.what() << "\n\n" << app.help();
        return 2;
    }
    if (dataDir && dataDir->empty()) {
        // An empty value is a mistake (an unset variable in a script), not a request for the default.
        std::cerr << "skyfang: --data-dir: expected a folder, got an empty value\n\n" << app.help();
        return 2;
    }
    o.dataDir = dataDir ? std::filesystem::path(*dataDir) : DefaultDataDir();
    // An Option tests true when it was given. The optionals stay empty otherwise, so the zeros in
    // the locals are not mistaken for a choice.
    if (*secOpt) o.seconds = seconds;
    if (*frOpt) o.frames = frames;
    if (*memOpt) o.deviceMemoryMb = memory;
    if (*netOpt) o.network = network == "on";
    // Kept apart from the value, because --seed 1 equals the default.
    o.seedGiven = seedOpt->count() > 0;
    if (!screenshot.empty()) o.screenshot = screenshot;
    if (*winOpt) {
        // "1280x720" splits at index 4 into "1280" and "720". A second x, as in "1280x720x2",
        // leaves "720x2" for the height, which ParseDecimal refuses.
        const size_t x = window.find_first_of("xX");
        const auto w = x == std::string::npos ? std::nullopt : ParseDecimal<int>(window.substr(0, x), 320, 16384);
        const auto h = x == std::string::npos ? std::nullopt : ParseDecimal<int>(window.substr(x + 1), 240, 16384);
        // Both halves must be good before either size is stored.
        if (!w || !h) {
            std::cerr << "skyfang: --window: expected WxH (at least 320x240), got '" << window << "'\n\n" << app.help();
            return 2;
        }
        o.windowWidth = *w;
        o.windowHeight = *h;
    }
    return std::nullopt;
}

}  // namespace skyfang
