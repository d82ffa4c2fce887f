/*
 * Records matches to files or, when built with a replay, puts the game back to a recorded start.
 * The constructor chosen decides the mode, and playback being set marks the second. When
 * recording, the building of a match scene takes a snapshot, AppPause and BeginFrame add to it
 * frame by frame, and the line from the watched report closes it in Finish, which writes the file.
 * In playback the first scene built triggers Restore and the report's line is only kept. Capture
 * and restore hang on the same event so that both happen at the same point of a scene's start.
 */
#include "game/replay/ReplaySession.hpp"

#include <algorithm>
#include <system_error>

#include "engine/core/Engine.hpp"
#include "engine/core/FileIO.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/LocalClock.hpp"
#include "engine/render/Graphics.hpp"
#include "game/arena/MatchReport.hpp"
#include "game/foundation/GameVersion.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/SaveJson.hpp"
#include "game/save/TestForEditorSaver.hpp"

namespace skyfang {
namespace {

bool IsMatchScene(int buildIndex) { return SceneOrder::IsArena(buildIndex) || SceneOrder::IsSurvival(buildIndex); }

// "20270103-184512-beach": sortable, and safe in any file system.
std::string FileStem(const std::string& recordedAt, const std::string& scene) {
    // Keeps the digits of the date and time: "2027-01-03T18:45:12" gives 14 of them, and the dash
    // goes in after the eighth. Any other count gets no dash, and an empty date leaves just
    // "-beach".
    std::string stem;
    for (char c : recordedAt.substr(0, 19))
        if (c >= '0' && c <= '9') stem += c;
    if (stem.size() == 14) stem.insert(8, "-");
    return stem + "-" + scene;
}

}  // namespace

ReplaySession::ReplaySession(sf::Engine& e, ReplayRunFacts f) : engine(e), facts(std::move(f)) {
    engine.services().Add<ReplaySession>(this);
    building = engine.scenes().SceneBuilding.Subscribe([this](sf::Scene& s) { OnBuilding(s); });
}

ReplaySession::ReplaySession(sf::Engine& e, Replay rp) : engine(e), playback(std::move(rp)) {
    engine.services().Add<ReplaySession>(this);
    building = engine.scenes().SceneBuilding.Subscribe([this](sf::Scene& s) { OnBuilding(s); });
    // Nothing but the replay's own events reaches the game, from the first frame on.
    if (auto* input = engine.Get<sf::Input>()) input->SetReplaying(true);
}

// Both subscriptions call back into this object, so they are dropped before its members go.
ReplaySession::~ReplaySession() {
    building.Reset();
    reported.Reset();
    engine.services().Remove<ReplaySession>(this);
}

void ReplaySession::OnBuilding(sf::Scene& scene) {
    if (playback) {
        // Once only: scenes loaded later in the playback must find the state the match itself has
        // produced.
        if (!restored) Restore();
        return;
    }
    // A match left before its end (back to the hangar, a quit) is not a replay.
    recording.reset();
    // Pauses left from the dropped match would otherwise land in the first frame of the next one.
    pendingPauses.clear();
    if (IsMatchScene(scene.BuildIndex())) StartRecording(scene);
}

// Each service is optional, and a missing one leaves its fields at their defaults. State added
// here that the match depends on must also be put back in Restore.
void ReplaySession::StartRecording(sf::Scene& scene) {
    Replay rp;
    rp.gameVersion = GameVersion();
    if (auto* clock = engine.services().Get<sf::LocalClock>()) rp.recordedAt = clock->Now().Iso8601();
    rp.seed = facts.seed;
    rp.scene = scene.Name();
    rp.buildIndex = scene.BuildIndex();
    rp.headless = facts.headless;
    rp.deviceMemoryMb = facts.deviceMemoryMb;
    rp.network = facts.network;
    rp.ads = facts.ads;
    rp.autoplay = facts.autoplay;
    rp.random = engine.random().GetState();
    rp.clock = engine.GetClockState();
    if (auto* g = engine.Get<sf::Graphics>()) {
        const sf::Vec2 size = g->ScreenSize();
        rp.width = static_cast<int>(size.x);
        rp.height = static_cast<int>(size.y);
    }
    if (auto* input = engine.Get<sf::Input>()) rp.input = input->GetState();
    if (auto* store = DataSaver::Instance(engine)) {
        rp.save = SaveJson::Write(store->Saver);
        rp.arenaLevel = store->Saver.CoinsData.Level;
    }
    rp.prefs = engine.prefs().Text();
    if (auto* dev = TestForEditorSaver::Instance(engine)) rp.devSwitches = SaveJson::Write(dev->Saver);
    recording = std::move(rp);
}

// A save or preferences that do not read back whole are logged and the playback goes on. Screen
// size, device memory, network, ads and autoplay are not applied here, so they must be set up
// elsewhere.
void ReplaySession::Restore() {
    restored = true;
    const Replay& rp = *playback;
    if (auto* store = DataSaver::Instance(engine)) {
        const auto read = SaveJson::Read(rp.save, store->Saver);
        if (!read.parsed || !read.problems.empty())
            sf::Log::Warn("replay: the recorded save did not read back whole ({} problems{})", read.problems.size(),
                          read.parsed ? "" : ", not JSON");
    }
    int skipped = 0;
    if (!engine.prefs().Parse(rp.prefs, skipped)) sf::Log::Warn("replay: the recorded preferences are not JSON");
    if (auto* dev = TestForEditorSaver::Instance(engine); dev && !rp.devSwitches.empty())
        SaveJson::Read(rp.devSwitches, dev->Saver);
    // Set after the save, preferences and switches, so that nothing done while reading those can
    // move the random source or the clock.
    engine.random().SetState(rp.random);
    engine.SetClockState(rp.clock);
    if (auto* input = engine.Get<sf::Input>()) input->SetState(rp.input);
}

// The mode is looked at when the line arrives: a playback keeps it in playedLine and writes no
// file.
void ReplaySession::Watch(MatchReport& report) {
    reported = report.Reported.Subscribe([this](const std::string& line) {
        if (playback) {
            playedLine = line;
        } else {
            Finish(line);
        }
    });
}

// Closes over the pauses gathered since the last frame and the events already applied in this one,
// so it has to run after the input has taken them.
void ReplaySession::BeginFrame(sf::Engine&) {
    if (!recording) return;
    ReplayFrame frame;
    // The unscaled step, because the time scale is restored with the clock and would otherwise
    // count twice.
    frame.dt = engine.time().unscaledDeltaTime;
    frame.appPauses = std::move(pendingPauses);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    pendingPauses.clear();
    if (auto* input = engine.Get<sf::Input>()) frame.events = input->Applied();
    recording->frames.push_back(std::move(frame));
}

// Held until the next BeginFrame, in order: a pause and a resume before one frame become true,
// false.
void ReplaySession::AppPause(sf::Engine&, bool paused) {
    if (recording) pendingPauses.push_back(paused);
}

// Does nothing without a recording, so a second line from the same match writes no second file.
void ReplaySession::Finish(const std::string& line) {
    if (!recording) return;
    recording->matchLine = line;
    const Replay rp = std::move(*recording);
    // Moving the value out leaves the optional set, so the reset is what ends the recording.
    recording.reset();
    if (facts.dataDir.empty()) return;
    const auto folder = facts.dataDir / Folder;
    std::error_code ec;
    // An error is not checked here; a folder that could not be made shows up as the failed write
    // below.
    std::filesystem::create_directories(folder, ec);
    const std::string stem = FileStem(rp.recordedAt, rp.scene);
    auto file = folder / (stem + Extension);
    // Matches on one map that start in the same second share a stem; the later ones get "-2", "-3"
    // and so on.
    for (int n = 2; std::filesystem::exists(file, ec) && n < 1000; ++n)
        file = folder / (stem + "-" + std::to_string(n) + Extension);
    std::string why;
    if (!sf::WriteFileAtomic(file, EncodeReplay(rp), why)) {
        sf::Log::Warn("replay: {} could not be written: {}", file.string(), why);
        return;
    }
    lastWritten = file;
    sf::Log::Info("replay: {} ({} frames, {:.1f} s)", file.string(), rp.frames.size(), rp.Seconds());
    // Runs before Written is raised, so a listener that lists the folder sees it already trimmed.
    Prune();
    Written.Raise(file);
}

std::vector<std::filesystem::path> ReplaySession::List(const std::filesystem::path& dataDir) {
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> found;
    std::error_code ec;
    // A folder that does not exist sets ec and ends the loop at once, giving an empty list and no
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / Folder, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != Extension) continue;
        found.emplace_back(entry.last_write_time(ec), entry.path());
    }
    // Newest first; the name (its start time) breaks ties within the clock's grain.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second.filename() > b.second.filename();
    });
    std::vector<std::filesystem::path> paths;
    for (auto& f : found) paths.push_back(std::move(f.second));
    return paths;
}

void ReplaySession::Prune() const {
    const auto files = List(facts.dataDir);
    std::error_code ec;
    // List puts the newest first, so with Keep + 2 files the two oldest go. A file that cannot be
    // removed is passed over and comes up again after the next recording.
    for (size_t i = Keep; i < files.size(); ++i) std::filesystem::remove(files[i], ec);
}

}  // namespace skyfang
