/*
 * Keeps one ranked list of dragons and derives from it the live rows, the verdict and the final
 * board. Setup fills the list and subscribes; after that each score event refreshes, re-ranks and
 * redraws. The verdict travels through the manager: SetWinner asks it for Win or Lose, and its
 * state event comes back to CreateWinLeaderboard, which starts the end sequence. A match ended
 * elsewhere takes the same way back, so both endings share one path. Views read the results
 * through the accessors when Changed is raised.
 */
#include "game/arena/Leaderboard.hpp"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/render/WorldText.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/save/DataSaver.hpp"
#include "game/config/FlagList.hpp"
#include "game/config/LanguageSettings.hpp"

namespace skyfang {

namespace {
constexpr const char* NamesResource = "Logins 1";
constexpr const char* DefaultNameTerm = "Player's default name";
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    // For " Ann " b is 1 and the last kept character is at 3, so the length is 3. The check above
    // ensures that such a character exists.
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}
}  // namespace

// Splits at commas, trims, and drops empty and repeated names, so "Ann, Bo,,Ann" leaves Ann and
// Bo. Each name then gets one random key and the list is sorted by key; drawing the keys
// beforehand keeps the comparison consistent during the sort.
std::vector<std::string> Leaderboard::ShuffledNames(const std::string& text, sf::Engine& engine) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    size_t start = 0;
    // The bound includes the end of the text, so a trailing comma yields one last empty piece,
    // which is dropped, and then start passes the end and the loop stops.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string name = Trim(text.substr(start, comma - start));
        if (!name.empty() && seen.insert(name).second) names.push_back(std::move(name));
        start = comma + 1;
    }
    std::vector<std::pair<float, std::string>> keyed;
    for (auto& n : names) keyed.emplace_back(engine.random().Value(), std::move(n));
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    names.clear();
    for (auto& k : keyed) names.push_back(std::move(k.second));
    return names;
}

void Leaderboard::Rank(std::vector<Entry>& entries) {
    for (size_t i = 1; i < entries.size(); ++i) {
        Entry moving = std::move(entries[i]);
        size_t j = i;
        // The strict comparison keeps ties in order: with scores 3, 5, 5 the first 5 passes the 3,
        // then the second 5 passes the 3 and stops behind the first.
        while (j > 0 && entries[j - 1].score < moving.score) {
            entries[j] = std::move(entries[j - 1]);
            --j;
        }
        entries[j] = std::move(moving);
    }
}

void Leaderboard::OnStart() { StartRoutine(StartSequence()); }

sf::Routine Leaderboard::StartSequence() {
    co_await sf::Wait(setupDelay);
    Setup();
}

void Leaderboard::LoadFlags() {
    if (!engine().resources().Exists(LanguageSettings::Resource)) return;
    const auto& languages = engine().resources().Load<LanguageSettings>(LanguageSettings::Resource);
    // Bots wave any flag the game offers; the player's is an index into the same list.
    if (flags.empty()) flags = FlagList::Build(languages);
    auto* store = DataSaver::Instance(engine());
    // Without a save store the index is -1.
    playerFlag = FlagList::At(languages, store ? store->Saver.SettingsData.CurrentFlag : -1);
}

void Leaderboard::Setup() {
    LoadFlags();
    gameManager = Arena().manager;
    timerManager = Arena().clock;
    std::vector<std::string> names;
    if (engine().resources().Exists(NamesResource, ".txt"))
        names = ShuffledNames(engine().resources().LoadText(NamesResource), engine());
    else
        sf::Log::Warn("Leaderboard: no text resource '{}'; bots are numbered", NamesResource);

    const std::vector<Bot*> dragons = ActiveDragons(Arena());
    // The player is recognised only at the front of the active dragons. Otherwise no entry is
    // marked as the player, and SetWinner can only decide Lose.
    Bot* player = !dragons.empty() && dragons.front() == Arena().player.Get() ? dragons.front() : nullptr;
    std::string playerName = engine().prefs().GetString("Name");
    // The hangar stores the default name at a first start; a match started straight
    // away shows that same default rather than a blank row.
    if (playerName.empty())
        if (auto* loc = engine().Get<sf::Localization>()) playerName = loc->GetTerm(DefaultNameTerm);
    bots.clear();
    for (Bot* b : dragons) {
        // The index counts the player too. With three names and the player at 0, bots 1 to 4 get
        // names 1, 2, 0 and 1.
        const size_t i = bots.size();
        Entry e{b, b == player, "", b->TotalScore(), ""};
        // More dragons than names would read past the list: names repeat instead.
        if (e.isPlayer) e.name = playerName;
        else e.name = names.empty() ? fmt::format("Dragon {}", i + 1) : names[i % names.size()];
        b->SetName(e.name);
        if (auto* label = b->NameText()) label->text = e.name;
        bots.push_back(std::move(e));
    }
    playerText = playerName;
    UpdatePlayerText();
    // Nothing has been ranked yet, so the rows show the dragons in their listed order until the
    // first score event.
    FillRows();
    for (auto& e : bots) e.bot->UpdateScore().Add(this, &Leaderboard::UpdateScore);
    if (timerManager) timerManager->TimeIsOver.Add(this, &Leaderboard::SetWinner);
    if (gameManager) gameManager->UpdGameState.Add(this, &Leaderboard::CreateWinLeaderboard);
    ready = true;
    Changed.Raise();
}

void Leaderboard::OnDestroy() {
    if (timerManager) timerManager->TimeIsOver.Remove(this, &Leaderboard::SetWinner);
    if (gameManager) gameManager->UpdGameState.Remove(this, &Leaderboard::CreateWinLeaderboard);
    for (auto& e : bots)
        if (e.bot) e.bot->UpdateScore().Remove(this, &Leaderboard::UpdateScore);
}

// Entries whose dragon is gone are skipped and keep their stored values. Icons are first filled
// here, since Setup leaves them empty.
void Leaderboard::Refresh() {
    for (auto& e : bots)
        if (e.bot) {
            e.score = e.bot->TotalScore();
            e.name = e.bot->Name();
            e.icon = e.bot->DragonIcon();
        }
}

void Leaderboard::FillRows() {
    rows.assign(static_cast<size_t>(std::max(rowCount, 0)), Row{});
    // More rows than dragons would read past the ranking: those rows stay empty.
    for (size_t i = 0; i < rows.size() && i < bots.size(); ++i)
        rows[i] = {bots[i].name, fmt::format("x {}", bots[i].score)};
}

void Leaderboard::UpdateScore() {
    // Ranking compares the stored scores, so they must be refreshed first.
    Refresh();
    Rank(bots);
    for (size_t i = 0; i < rows.size() && i < bots.size(); ++i) {
        // The dragons in the rows are told whether they lead, so one that drops from first to
        // second hears false.
        if (bots[i].bot && bots[i].bot->IsTheBest().HasSubscribers()) bots[i].bot->IsTheBest().Raise(i == 0);
        rows[i] = {bots[i].name, fmt::format("x {}", bots[i].score)};
    }
    // The flag stays true when the player is below third place, whatever rowCount is, or is not
    // listed at all.
    cellOfPlayer = true;
    for (size_t i = 0; i < bots.size() && i < 3; ++i)
        if (bots[i].isPlayer) cellOfPlayer = false;
    UpdatePlayerText();
    Changed.Raise();
}

void Leaderboard::UpdatePlayerText() {
    int score = 0;
    for (auto& e : bots)
        if (e.isPlayer) score = e.bot ? e.bot->TotalScore() : e.score;
    playerScoreText = fmt::format("x {}", score);
}

void Leaderboard::SetWinner() {
    // A match already decided (the last bot eaten) is not decided again by the clock.
    if (gameManager && gameManager->Over()) return;
    // Set before the state change, because the manager raises its state event, and so starts the
    // end sequence, before WinState or LoseState returns.
    decided = true;
    // This relies on the order left by the last UpdateScore. A leading player who has been eaten
    // has an empty handle and loses.
    const bool playerFirst = !bots.empty() && bots[0].bot && bots[0].isPlayer;
    if (gameManager) {
        if (playerFirst) gameManager->WinState();
        else gameManager->LoseState();
    }
    if (timerManager) timerManager->TimeIsOver.Remove(this, &Leaderboard::SetWinner);
}

void Leaderboard::CreateWinLeaderboard(GameState gameState) {
    if (gameState != GameState::Win && gameState != GameState::Lose) return;
    // One match, one end: a second end state in the same match (the player and the
    // last bot dying together) must not build the final board twice.
    if (ending) return;
    ending = true;
    finalState = gameState;
    StartRoutine(EndSequence(gameState));
}

// Time left on the clock means the match ended early: a loss shows the died text, a win the win
// text. At zero the ranking picks between the win text and the time-is-up text.
void Leaderboard::ShowFinishTerm() {
    const bool timeLeft = timerManager && timerManager->CurrentTime() > 0;
    if (finalState == GameState::Lose && timeLeft) finishTerm = playerDiedText;
    else if (finalState == GameState::Win && timeLeft) finishTerm = playerWinText;
    else finishTerm = (!bots.empty() && bots[0].isPlayer) ? playerWinText : timeIsUpText;
    finishShown = true;
    Changed.Raise();
}

sf::Routine Leaderboard::EndSequence(GameState state) {
    ShowFinishTerm();
    co_await sf::Wait(timerFinishPanel);
    BuildFinalBoard();
    finishShown = false;
    boardShown = true;
    Changed.Raise();
}

void Leaderboard::BuildFinalBoard() {
    // Names, scores and icons are renewed but not re-ranked, so the board keeps the order of the
    // last UpdateScore.
    Refresh();
    finalBoard.clear();
    for (size_t i = 0; i < bots.size(); ++i) {
        FinalRow r;
        r.isPlayer = bots[i].isPlayer;
        r.name = bots[i].name;
        r.count = fmt::format("{}", bots[i].score);
        r.icon = bots[i].icon;
        if (r.isPlayer) r.flag = playerFlag;
        else if (!flags.empty()) r.flag = flags[static_cast<size_t>(engine().random().Range(0, static_cast<int>(flags.size())))];
        // The first three places get medals 0, 1 and 2; from the fourth on the value is -1.
        r.medal = i < 3 ? static_cast<int>(i) : -1;
        r.glow = i == 0;
        finalBoard.push_back(std::move(r));
    }
}

void Leaderboard::Continue() {
    if (ShowStarPanel.HasSubscribers()) ShowStarPanel.Raise(finalState);
    // Nobody takes over (no rank screen in this scene): go back to the hangar rather
    // than leave the player on an empty arena.
    else if (gameManager) gameManager->MainMenu();
    boardShown = false;
    Changed.Raise();
}

}  // namespace skyfang
