#include "engine/platform/Analytics.hpp"

#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace sf {

Analytics::Analytics(Engine& e, std::filesystem::path dir) : engine(e), dataDir(std::move(dir)) {
    engine.services().Add<Analytics>(this);
}

Analytics::~Analytics() { engine.services().Remove<Analytics>(this); }

std::filesystem::path Analytics::File() const { return dataDir.empty() ? dataDir : dataDir / FileName; }

void Analytics::ReportEvent(const std::string& name, const AnalyticsParams& params) {
    if (name.empty()) {
        Log::Warn("analytics: an event without a name was dropped");
        return;
    }
    nlohmann::ordered_json line;
    // Analytics wants wall-clock time; game logic never reads it.
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch()).count();
    line["event"] = name;
    auto& p = line["params"] = nlohmann::ordered_json::object();
    for (auto& [key, value] : params) {
        if (auto* i = std::get_if<int>(&value)) p[key] = *i;
        else p[key] = std::get<std::string>(value);
    }
    if (buffer.size() >= MaxBuffered) {
        buffer.erase(buffer.begin());
        Log::Warn("analytics: buffer full, the oldest event was dropped");
    }
    buffer.push_back(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

bool Analytics::SendEventsImmediately() {
    if (buffer.empty() || dataDir.empty()) return true;
    const auto file = File();
    std::string text;
    for (auto& l : buffer) text += l + '\n';
    std::error_code ec;
    const auto before = std::filesystem::exists(file, ec) ? std::filesystem::file_size(file, ec) : 0;
    std::FILE* f = std::fopen(file.c_str(), "ab");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (f) ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        // A half-written line would spoil the file for every reader: cut it off again.
        if (f && !ec) std::filesystem::resize_file(file, before, ec);
        Log::Warn("analytics: cannot append to {}; {} events kept for later", file.string(), buffer.size());
        return false;
    }
    Log::Debug("analytics: {} events sent", buffer.size());
    buffer.clear();
    return true;
}

void Analytics::AppPause(Engine&, bool paused) {
    if (paused) SendEventsImmediately();
}

void Analytics::Quit(Engine&) { SendEventsImmediately(); }

}  // namespace sf
