#include "engine/platform/Analytics.hpp"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/FileIO.hpp"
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
        else if (auto* d = std::get_if<double>(&value)) p[key] = *d;
        else p[key] = std::get<std::string>(value);
    }
    if (buffer.size() >= MaxBuffered) {
        buffer.erase(buffer.begin());
        Log::Warn("analytics: buffer full, the oldest event was dropped");
    }
    buffer.push_back(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    if (buffer.size() % AppendEvery == 0 && !dataDir.empty()) SendEventsImmediately();
}

bool Analytics::SendEventsImmediately() {
    if (buffer.empty() || dataDir.empty()) return true;
    const auto file = File();
    std::string text;
    for (auto& l : buffer) text += l + '\n';
    std::string why;
    const bool ok = AppendLines(file, text, why);
    engine.stores().Report("analytics", ok, why);
    if (!ok) {
        Log::Warn("analytics: cannot append to {} ({}); {} events kept for later", file.string(), why, buffer.size());
        return false;
    }
    Log::Debug("analytics: {} events sent", buffer.size());
    buffer.clear();
    return true;
}

bool Analytics::AppendLines(const std::filesystem::path& file, std::string_view text, std::string& why) {
    long long size = 0;
    int fd = OpenRegularFile(file, O_WRONLY | O_APPEND | O_CREAT, 0644, why, &size);
    if (fd < 0) return false;
    off_t before = static_cast<off_t>(size);
    // A run killed inside its append may have left half a line: it was never an event,
    // and gluing the next line onto it would spoil that one too.
    if (before > 0) {
        off_t end = before;
        char tail[512];
        while (end > 0) {
            const off_t from = end > static_cast<off_t>(sizeof tail) ? end - static_cast<off_t>(sizeof tail) : 0;
            const ssize_t got = ::pread(fd, tail, static_cast<size_t>(end - from), from);
            if (got != end - from) break;
            ssize_t i = got - 1;
            while (i >= 0 && tail[i] != '\n') --i;
            if (i >= 0) { end = from + i + 1; break; }
            end = from;
        }
        if (end != before && ::ftruncate(fd, end) == 0) {
            Log::Warn("analytics: {} ended in half a line ({} bytes); cut off", file.string(), before - end);
            before = end;
        }
    }
    // One write call for the whole batch; a failed write is cut off again so every
    // line in the file stays whole.
    const char* p = text.data();
    size_t left = text.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = n < 0 ? std::strerror(errno) : "nothing written";
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (!ok && ::ftruncate(fd, before) != 0) Log::Warn("analytics: {} could not be cut back", file.string());
    if (::close(fd) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    return ok;
}

void Analytics::AppPause(Engine&, bool paused) {
    if (paused) SendEventsImmediately();
}

void Analytics::Quit(Engine&) { SendEventsImmediately(); }

}  // namespace sf
