#pragma once
// The frame-time report of --frame-stats: every frame's wall time (from the start of
// one frame to the start of the next, so a window's wait for the display counts),
// kept per scene, and the resident memory when each scene was left. Report() gives
// one line for the whole run, one per scene, and the memory line.
#include <cstdint>
#include <string>
#include <vector>

namespace skyfang {

class FrameStats {
public:
    struct Summary {
        size_t frames = 0;
        double p50 = 0, p90 = 0, p99 = 0, max = 0;  // milliseconds
    };

    // One frame of ms milliseconds while scene was the active scene.
    void Add(const std::string& scene, double ms);
    // The scene being left (or the run ending) at this resident size.
    void NoteMemory(const std::string& scene, double residentMb);

    Summary Run() const { return Summarise(all); }
    Summary Scene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;
    std::string Report() const;

    static Summary Summarise(std::vector<double> ms);
    // Resident and peak resident memory of this process in MB (0 when unknown).
    static double ResidentMb();
    static double PeakResidentMb();

private:
    struct PerScene {
        std::string name;
        std::vector<double> ms;
    };
    std::vector<double> all;
    std::vector<PerScene> scenes;  // in order of first appearance
    std::vector<std::pair<std::string, double>> memory;
};

std::string FormatSummary(const std::string& label, const FrameStats::Summary& s);

}  // namespace skyfang
