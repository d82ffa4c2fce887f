#pragma once
// The analytics SDK stand-in: events with a name and a map of int, number or string values
// are buffered and appended, one JSON line each,
//   {"time":1766480000123,"event":"level_start","params":{"level_number":3,"level_name":"beach"}}
// to <data folder>/analytics.jsonl on SendEventsImmediately(), when the app is paused,
// when it quits, and whenever AppendEvery events have piled up since the last append (a
// long stretch of play with neither must not fill the buffer; a failed append is tried
// again AppendEvery events later). "time" is Unix time in milliseconds. Strings that are not valid
// UTF-8 are written with U+FFFD in place of the bad bytes. A write that fails is
// logged and its events stay buffered for the next attempt (at most MaxBuffered are
// kept, the oldest dropped first). Without a data folder nothing is written.
// Register with engine.AddSubsystem(&analytics); the constructor adds it to the services.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Subsystem.hpp"

namespace sf {

class Engine;

using AnalyticsValue = std::variant<int, double, std::string>;  // a double is written as a JSON number
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

class Analytics : public Subsystem {
public:
    static constexpr size_t MaxBuffered = 10000;
    // How far back from its end the file is searched for half a line left by a kill.
    static constexpr long long RepairWindow = 64 * 1024;
    static constexpr size_t AppendEvery = 1000;
    static constexpr const char* FileName = "analytics.jsonl";

    // dataDir empty: events are kept but never written.
    Analytics(Engine& engine, std::filesystem::path dataDir);
    ~Analytics() override;
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    void ReportEvent(const std::string& name, const AnalyticsParams& params = {});
    // Appends the buffer to the file now; false (and kept) when the write fails.
    bool SendEventsImmediately();
    size_t Buffered() const { return buffer.size(); }
    std::filesystem::path File() const;

    void AppPause(Engine&, bool paused) override;
    void Quit(Engine&) override;

private:
    static bool AppendLines(const std::filesystem::path& file, std::string_view text, std::string& why);
    Engine& engine;
    std::filesystem::path dataDir;
    std::vector<std::string> buffer;  // finished JSON lines
};

}  // namespace sf
