#include "engine/platform/Analytics.hpp"

#include <cerrno>
#include <chrono>
#include <algorithm>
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

// Does not flush: events still buffered here are lost, so Quit has to run first.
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
    // Without a folder this reports success, yet the events stay buffered.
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
    // Read and write: the torn-line repair below reads the file's tail.
    int fd = OpenRegularFile(file, O_RDWR | O_APPEND | O_CREAT, 0644, why, &size);
    if (fd < 0) return false;
    off_t before = static_cast<off_t>(size);
    // A run killed inside its append may have left half a line: it was never an event,
    // and gluing the next line onto it would spoil that one too. Only the file's last
    // RepairWindow bytes are searched for the last line's end: a file without one there
    // is not read whole at every send; the batch then starts on a line of its own.
    std::string batch;
    if (before > 0) {
        off_t end = before;
        const off_t floor = before > RepairWindow ? before - RepairWindow : 0;
        char tail[4096];
        bool found = false, read = true;
        while (end > floor) {
            const off_t from = std::max(floor, end - static_cast<off_t>(sizeof tail));
            const ssize_t got = ::pread(fd, tail, static_cast<size_t>(end - from), from);
            if (got != end - from) {
                read = false;  // what the tail holds is unknown: leave it as it is
                break;
            }
            ssize_t i = got - 1;
            while (i >= 0 && tail[i] != '\n') --i;
            if (i >= 0) {
                end = from + i + 1;
                found = true;
                break;
            }
            end = from;
        }
        if (!read) {
            Log::Warn("analytics: the end of {} cannot be read ({}); appended as it is", file.string(),
                      std::strerror(errno));
        } else if (found && end != before) {
            if (::ftruncate(fd, end) == 0) {
                Log::Warn("analytics: {} ended in half a line ({} bytes); cut off", file.string(), before - end);
                before = end;
            }
        } else if (!found && floor > 0) {
            Log::Warn("analytics: {} has no line end in its last {} bytes; the new events start a new line",
                      file.string(), static_cast<long long>(RepairWindow));
            batch = "\n";
        } else if (!found && before > 0) {
            // The whole (short) file is half a line.
            if (::ftruncate(fd, 0) == 0) {
                Log::Warn("analytics: {} held only half a line ({} bytes); cut off", file.string(), before);
                before = 0;
            }
        }
    }
    batch.append(text);
    text = batch;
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
