// The hangar's sounds as a player meets them: its theme, a merge by level with the new
// level's stinger over the ducked music, a dragon bought, and not enough coins.
#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/foundation/AudioManager.hpp"
#include "HangarFixture.hpp"
#include "support/Balances.hpp"

namespace {

using sftest::HangarGame;

int Voices(HangarGame& h, const char* clip) { return h.game.engine().Get<sf::Audio>()->VoicesOf(clip); }

TEST(HangarSounds, AMergeSoundsByLevelAndANewLevelDucksTheThemeUnderItsStinger) {
    HangarGame h;
    h.PutDragon(0, 0);
    h.PutDragon(1, 0);
    h.Open();
    auto* audio = skyfang::AudioManager::Instance(h.game.engine());
    ASSERT_TRUE(audio && audio->MusicSource());
    EXPECT_EQ(audio->MusicSource()->clip, "MusicHangar");
    EXPECT_TRUE(audio->MusicSource()->isPlaying());
    h.DragTo(h.CellOnScreen(0), h.CellOnScreen(1));
    h.game.StepSeconds(0.6);
    EXPECT_EQ(Voices(h, "Merge1"), 1) << "the lowest levels merge with the lowest sound";
    EXPECT_EQ(Voices(h, "StingerLevel"), 1);
    EXPECT_TRUE(audio->Ducked());
    EXPECT_LT(audio->MusicSource()->volume, audio->musicLevel);
    // Higher levels climb through the list.
    for (auto [level, clip] : {std::pair{0, "Merge1"}, {11, "Merge3"}, {23, "Merge6"}, {40, "Merge6"}}) {
        audio->PlayByLevel(audio->MergeSoundsClips, level, 24);
        EXPECT_GE(Voices(h, clip), 1) << level;
    }
}

TEST(HangarSounds, ABuyAndABuyWithoutCoinsEachHaveTheirSound) {
    HangarGame h;
    h.Open();
    sftest::SetCoins(h.Save(), 0);
    h.Shop().Buy(0);
    EXPECT_EQ(Voices(h, "NoMoney"), 1);
    EXPECT_EQ(Voices(h, "Buy"), 0);
    sftest::SetCoins(h.Save(), 1e6f);
    h.Shop().Buy(0);
    EXPECT_EQ(Voices(h, "Buy"), 1);
}

}  // namespace
