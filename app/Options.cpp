#include "app/Options.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/platform/LocalClock.hpp"

namespace skyfang {

std::filesystem::path DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "skyfang";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local" / "share" / "skyfang";
    return std::filesystem::current_path() / "skyfang-data";
}

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    CLI::App app{"Sky Fang Clash: merge dragons in the hangar, then eat your way to the top of the arena."};
    app.name("skyfang");
    std::string dataDir, window, network, screenshot;
    double seconds = 0;
    long frames = 0;
    int memory = 0;
    app.add_option("--data-dir", dataDir, "Folder for the save, preferences, analytics and log");
    app.add_flag("--headless", o.headless,
                 "Run without a window, as fast as the machine goes (60 s unless --frames or --seconds say otherwise)");
    const CLI::Validator finite(
        [](std::string& text) {
            double v = 0;
            return CLI::detail::lexical_cast(text, v) && std::isfinite(v) ? std::string() : "must be a finite number";
        },
        "FINITE");
    auto* secOpt = app.add_option("--seconds", seconds, "Stop after S seconds of game time")
                       ->check(CLI::PositiveNumber & finite);
    auto* frOpt = app.add_option("--frames", frames, "Stop after N frames")->check(CLI::PositiveNumber);
    secOpt->excludes(frOpt);
    app.add_flag("--fixed-dt", o.fixedDt, "Step every frame by 1/60 s (repeatable runs)");
    // Unsigned parsing would quietly wrap "-3" round to a huge seed.
    const CLI::Validator wholeNumber(
        [](std::string& text) {
            bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            errno = 0;
            if (digits) std::strtoull(text.c_str(), nullptr, 10);
            return digits && errno != ERANGE ? std::string() : "must be a whole number from 0 to 2^64-1";
        },
        "WHOLE");
    auto* seedOpt = app.add_option("--seed", o.seed, "Seed of the random source")->check(wholeNumber);
    app.add_option("--scene", o.scene, "Start in this scene (name or build index)");
    app.add_flag("--autoplay", o.autoplay, "Let the built-in player play");
    app.add_option("--ads", o.ads, "Simulated ads: manual, reward or fail")->check(CLI::IsMember({"manual", "reward", "fail"}));
    auto* memOpt = app.add_option("--device-memory-mb", memory, "Pretend the device has this much memory")
                       ->check(CLI::Range(1, 1 << 24));
    auto* netOpt = app.add_option("--network", network, "Network reachability: on or off")->check(CLI::IsMember({"on", "off"}));
    auto* shotOpt = app.add_option("--screenshot", screenshot, "Write a PNG of one frame to FILE");
    app.add_option("--screenshot-at", o.screenshotAt, "Game time of the screenshot in seconds")
        ->check(CLI::NonNegativeNumber & finite)->needs(shotOpt);
    auto* winOpt = app.add_option("--window", window, "Window size WxH");
    app.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen");
    app.add_option("--now", o.now, "Start the calendar clock at this local time, YYYY-MM-DDTHH:MM[:SS]")
        ->check(CLI::Validator(
            [](std::string& text) {
                return sf::LocalDateTime::Parse(text) ? std::string()
                                                      : "expected a local time YYYY-MM-DDTHH:MM[:SS], got '" + text + "'";
            },
            "TIME"));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "skyfang: " << e.what() << "\n\n" << app.help();
        return 2;
    }
    if (!dataDir.empty()) o.dataDir = dataDir;
    else o.dataDir = DefaultDataDir();
    if (*secOpt) o.seconds = seconds;
    if (*frOpt) o.frames = frames;
    if (*memOpt) o.deviceMemoryMb = memory;
    if (*netOpt) o.network = network == "on";
    o.seedGiven = seedOpt->count() > 0;
    if (!screenshot.empty()) o.screenshot = screenshot;
    if (*winOpt) {
        int w = 0, h = 0;
        char x = 0, extra = 0;
        if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 320 ||
            h < 240 || w > 16384 || h > 16384) {
            std::cerr << "skyfang: --window: expected WxH (at least 320x240), got '" << window << "'\n\n" << app.help();
            return 2;
        }
        o.windowWidth = w;
        o.windowHeight = h;
    }
    return std::nullopt;
}

}  // namespace skyfang
