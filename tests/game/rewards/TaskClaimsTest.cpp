// A task's reward and its claim commit together: whatever happens between the save's
// and the preferences' writes (a kill, a full disk, damaged preferences), every claim
// is paid exactly once.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Prefs.hpp"
#include "game/rewards/TaskInfo.hpp"
#include "game/rewards/Tasks.hpp"
#include "game/save/TaskClaims.hpp"
#include "game/save/TaskData.hpp"
#include "RewardsFixture.hpp"
#include "support/TempDir.hpp"

namespace skyfang {
namespace {

namespace fs = std::filesystem;
constexpr const char* Key = "Achievement description1";  // "Merge 10 dragons": 20 diamonds

sftest::GameSetup In(const fs::path& dir) {
    sftest::GameSetup s;
    s.dataDir = dir;
    s.adjust = [](Options& o) { o.now = "2026-03-01T10:00"; };
    return s;
}

TaskInfo* Row(sftest::HangarGame& h) {
    for (auto& r : h.game.engine().FindObjectOfType<Tasks>()->Achievements())
        if (r.Get() && r.Get()->DescTermKey == Key) return r.Get();
    return nullptr;
}

// A first run that merged enough for the task and quit with it waiting.
void Reach(const fs::path& dir) {
    sftest::HangarGame h(In(dir));
    h.Save().TaskData.MergeAchievement = 12;
    h.Open();
}

float Claim(const fs::path& dir) {
    sftest::HangarGame h(In(dir));
    h.Open();
    auto* row = Row(h);
    EXPECT_EQ(row->ClaimState(), TaskInfo::State::Waiting);
    row->GetReward();
    return h.Save().DiamondData.TotalDiamond();
}

struct Next {
    TaskInfo::State state;
    float diamondsAfterAPress;
};
Next NextRun(const fs::path& dir) {
    sftest::HangarGame h(In(dir));
    h.Open();
    auto* row = Row(h);
    Next n{row->ClaimState(), 0};
    row->GetReward();
    n.diamondsAfterAPress = h.Save().DiamondData.TotalDiamond();
    return n;
}

TEST(TaskClaims, AGameKilledBetweenTheSaveAndThePreferencesDoesNotPayTwice) {
    sftest::TempDir dir;
    Reach(dir.Path());
    const fs::path prefs = dir / "prefs.json";
    fs::copy_file(prefs, dir / "prefs.before");
    const float paid = Claim(dir.Path());
    // What a kill after the save's rename and before the preferences' leaves.
    fs::copy_file(dir / "prefs.before", prefs, fs::copy_options::overwrite_existing);
    const Next n = NextRun(dir.Path());
    EXPECT_EQ(n.state, TaskInfo::State::Claimed);
    EXPECT_FLOAT_EQ(n.diamondsAfterAPress, paid) << "paid once only";
}

TEST(TaskClaims, ASaveThatCouldNotBeWrittenLeavesTheClaimOpenNotTheRewardLost) {
    sftest::TempDir dir;
    Reach(dir.Path());
    const fs::path save = dir / DataSaver::FileName;
    fs::permissions(save, fs::perms::owner_read);  // a read-only save: only the preferences get written
    const float paid = Claim(dir.Path());
    fs::permissions(save, fs::perms::owner_read | fs::perms::owner_write);
    const Next n = NextRun(dir.Path());
    EXPECT_EQ(n.state, TaskInfo::State::Waiting) << "the reward never reached the save";
    EXPECT_FLOAT_EQ(n.diamondsAfterAPress, paid);
}

TEST(TaskClaims, DamagedPreferencesDoNotOpenPaidClaimsAgain) {
    sftest::TempDir dir;
    Reach(dir.Path());
    const float paid = Claim(dir.Path());
    // One byte that is not UTF-8: the whole file is set aside.
    std::ofstream(dir / "prefs.json") << "{\"Name\": {\"s\": \"\xff\"}}";
    const Next n = NextRun(dir.Path());
    EXPECT_EQ(n.state, TaskInfo::State::Claimed);
    EXPECT_FLOAT_EQ(n.diamondsAfterAPress, paid);
}

TEST(TaskClaims, TheSaveWinsAtLoadAndAnOlderSaveTakesThePreferencesClaims) {
    const std::vector<std::string> rows = {"Achievement description1", "Achievement description2",
                                           "Daily task description1"};
    struct Case {
        const char* what;
        bool inSave, claimsInSave, inPrefs;
        bool claimedAfter, prefsClaimedAfter;
    } cases[] = {
        {"both agree", true, true, true, true, true},
        {"killed between the writes", true, true, false, true, true},
        {"the save's write failed", false, true, true, false, false},
        {"a save from before claims were kept", false, false, true, true, true},
        {"nothing claimed", false, true, false, false, false},
    };
    for (const auto& c : cases) {
        TaskData data;
        sf::Prefs prefs;
        data.ClaimsInSave = c.claimsInSave;
        if (c.inSave) data.Claimed = {rows[0]};
        if (c.inPrefs) prefs.SetInt(rows[0], 1);
        prefs.SetInt(rows[1], 0);  // a waiting row stays waiting
        TaskClaims::Reconcile(data, prefs, rows);
        EXPECT_EQ(TaskClaims::Claimed(data, rows[0]), c.claimedAfter) << c.what;
        EXPECT_EQ(prefs.GetInt(rows[0], -1) == 1, c.prefsClaimedAfter) << c.what;
        EXPECT_EQ(prefs.GetInt(rows[1], -1), 0) << c.what;
        EXPECT_TRUE(data.ClaimsInSave) << c.what;
    }
    // A padded or damaged list keeps each real row once.
    TaskData data;
    sf::Prefs prefs;
    data.ClaimsInSave = true;
    data.Claimed = {rows[0], "no such row", rows[0], rows[2]};
    TaskClaims::Reconcile(data, prefs, rows);
    EXPECT_EQ(data.Claimed, (std::vector<std::string>{rows[0], rows[2]}));
}

}  // namespace
}  // namespace skyfang
