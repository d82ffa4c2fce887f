/*
 * Sends log lines to one process-wide logger, built on first use with only a console sink. Opening
 * a file swaps in a logger that shares that same console sink, and closing swaps back, so the
 * console's level outlives both. The logger passes debug lines and the console sink drops them, so
 * they reach only the file.
 */
#include "engine/core/Log.hpp"

#include <memory>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace sf::Log {
namespace {

struct Logger {
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;
    Logger() {
        console->set_level(spdlog::level::info);
        logger = std::make_shared<spdlog::logger>("skyfang", console);
        logger->set_level(spdlog::level::debug);
        logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    }
};

Logger& Get() {
    static Logger l;
    return l;
}

}  // namespace

void Open(const std::filesystem::path& file) {
    auto& l = Get();
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        std::filesystem::path previous = file;
        previous += ".1";
        std::filesystem::rename(file, previous, ec);  // a failed keep is no reason not to log
    }
    // Truncates, so a file that could not be renamed is overwritten. A throw here leaves the old
    // logger in place.
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true);
    sink->set_level(spdlog::level::debug);
    l.logger = std::make_shared<spdlog::logger>("skyfang", spdlog::sinks_init_list{l.console, sink});
    l.logger->set_level(spdlog::level::debug);
    l.logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    // Debug lines may sit in the buffer until a line of info or above flushes them.
    l.logger->flush_on(spdlog::level::info);
}

void Close() {
    auto& l = Get();
    l.logger->flush();
    l.logger = std::make_shared<spdlog::logger>("skyfang", l.console);
    l.logger->set_level(spdlog::level::debug);
}

void SetQuiet(bool quiet) { Get().console->set_level(quiet ? spdlog::level::warn : spdlog::level::info); }

void Write(int level, const std::string& text) {
    static constexpr spdlog::level::level_enum map[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                        spdlog::level::err};
    // Out-of-range levels are clamped: -2 logs as debug, 7 as error.
    Get().logger->log(map[level < 0 ? 0 : (level > 3 ? 3 : level)], text);
}

}  // namespace sf::Log
