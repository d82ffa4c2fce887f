#pragma once
// Records every arena and survival match as a replay, or plays one back.
//
// Recording: when a map scene is about to be built, the session takes what the match
// will read (random source, frame clock, input state, save tree, preferences,
// developer switches); from then on each frame's step time, app pauses and applied
// input events; when the match prints its line the replay is written atomically to
// <data folder>/replays and only the newest Keep files are kept. A map left before its
// match ended records nothing.
//
// Playback: before the first scene is built the session puts back what the replay
// took, and Input takes only the replay's events; the app's replay loop feeds the
// frames (app/ReplayRun). The arena builder hands the session its MatchReport (Watch).
//
// Added by the app as a subsystem after Input (its BeginFrame reads the frame's applied
// events) and as a service.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Subsystem.hpp"
#include "game/replay/ReplayFile.hpp"

namespace sf { class Engine; class Scene; }

namespace skyfang {

class MatchReport;

// The run's facts a replay keeps beside the match's own state.
struct ReplayRunFacts {
    std::filesystem::path dataDir;
    uint64_t seed = 0;
    bool headless = false;
    bool autoplay = false;
    std::optional<int> deviceMemoryMb;
    std::optional<bool> network;
    std::string ads;
};

class ReplaySession final : public sf::Subsystem {
public:
    static constexpr int Keep = 20;
    static constexpr const char* Folder = "replays";
    static constexpr const char* Extension = ".sfcreplay";

    // Records the matches of this run.
    ReplaySession(sf::Engine& engine, ReplayRunFacts facts);
    // Plays this replay back (nothing is recorded).
    ReplaySession(sf::Engine& engine, Replay playback);
    ~ReplaySession() override;
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    void Watch(MatchReport& report);

    bool Playing() const { return playback.has_value(); }
    const Replay* Playback() const { return playback ? &*playback : nullptr; }
    // Playback: the line the played match printed (empty until it ends).
    const std::string& PlayedLine() const { return playedLine; }
    // Recording: the newest replay written by this run (empty before the first).
    const std::filesystem::path& LastWritten() const { return lastWritten; }
    // Raised after a replay was written, with its path.
    sf::Event<const std::filesystem::path&> Written;

    void BeginFrame(sf::Engine&) override;
    void AppPause(sf::Engine&, bool paused) override;

    // The replay files of a folder, newest first.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& dataDir);

private:
    void OnBuilding(sf::Scene& scene);
    void StartRecording(sf::Scene& scene);
    void Restore();
    void Finish(const std::string& line);
    void Prune() const;

    sf::Engine& engine;
    ReplayRunFacts facts;
    std::optional<Replay> playback;
    std::optional<Replay> recording;
    std::vector<bool> pendingPauses;
    std::string playedLine;
    std::filesystem::path lastWritten;
    bool restored = false;
    sf::Subscription building;
    sf::Subscription reported;
};

}  // namespace skyfang
