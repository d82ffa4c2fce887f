/*
 * Collects one wall time per frame and turns the collection into percentile text. Add files each
 * time twice, in a run-wide list and in its scene's own list, while NoteMemory keeps resident
 * sizes apart from both. No figures are computed until a summary is asked for: Summarise then
 * sorts a copy of a list, and Report joins the formatted lines with the memory line.
 */
#include "app/FrameStats.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace skyfang {
namespace {

// The nearest-rank percentile of sorted values.
double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    // Ranks count from 1: with 5 values p50 gives ceil(2.5) = 3, so index 2, the middle one. The
    // clamp keeps p = 0 from giving rank 0, whose index would wrap around.
    const auto rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

void FrameStats::Add(const std::string& scene, double ms) {
    all.push_back(ms);
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const PerScene& s) { return s.name == scene; });
    // A scene entered again finds its earlier entry, so its visits share one report line.
    if (it == scenes.end()) it = scenes.insert(scenes.end(), PerScene{scene, {}});
    it->ms.push_back(ms);
}

void FrameStats::NoteMemory(const std::string& scene, double residentMb) { memory.emplace_back(scene, residentMb); }

FrameStats::Summary FrameStats::Scene(const std::string& name) const {
    for (const auto& s : scenes)
        if (s.name == name) return Summarise(s.ms);
    return {};
}

std::vector<std::string> FrameStats::SceneNames() const {
    std::vector<std::string> out;
    for (const auto& s : scenes) out.push_back(s.name);
    return out;
}

// Takes the list by value because the sort must not reorder the stored frames.
FrameStats::Summary FrameStats::Summarise(std::vector<double> ms) {
    Summary s;
    s.frames = ms.size();
    if (ms.empty()) return s;
    std::sort(ms.begin(), ms.end());
    s.p50 = Percentile(ms, 50);
    s.p90 = Percentile(ms, 90);
    s.p99 = Percentile(ms, 99);
    s.max = ms.back();
    return s;
}

std::string FormatSummary(const std::string& label, const FrameStats::Summary& s) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "frame-stats %s: frames %zu, p50 %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms",
                  label.c_str(), s.frames, s.p50, s.p90, s.p99, s.max);
    return buf;
}

std::string FrameStats::Report() const {
    std::string out = FormatSummary("run", Run());
    for (const auto& s : scenes) out.append("\n").append(FormatSummary("scene " + s.name, Summarise(s.ms)));
    char buf[64];
    out.append("\nframe-stats memory:");
    for (const auto& [scene, mb] : memory) {
        std::snprintf(buf, sizeof buf, " %.1f", mb);
        out.append(" ").append(scene).append(buf).append(" MB,");
    }
    // The noted sizes count too, so the peak is never below a size printed before it, even when
    // PeakResidentMb gives 0.
    double peak = PeakResidentMb();
    for (const auto& [scene, mb] : memory) peak = std::max(peak, mb);
    std::snprintf(buf, sizeof buf, " peak %.1f MB", peak);
    return out.append(buf);
}

double FrameStats::ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The first two fields are total and resident size, both in pages.
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double FrameStats::PeakResidentMb() {
    rusage u{};
    if (getrusage(RUSAGE_SELF, &u) != 0) return 0;
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace skyfang
