#pragma once
// The save tree: all of the player's progress. The save store (DataSaver) owns the one
// Data of a run; components take references to the sub-records they use and change
// them in place. Field order is the file's key order.
#include "game/save/CellData.hpp"
#include "game/save/Coins.hpp"
#include "game/save/DiamondData.hpp"
#include "game/save/GameSettingsData.hpp"
#include "game/save/InterstitialData.hpp"
#include "game/save/OfflineEarnings.hpp"
#include "game/save/RateUsData.hpp"
#include "game/save/Reward.hpp"
#include "game/save/SkinData.hpp"
#include "game/save/SpeedUp.hpp"
#include "game/save/Spin.hpp"
#include "game/save/Star.hpp"
#include "game/save/TaskData.hpp"
#include "game/save/TutorialData.hpp"

namespace skyfang {

struct Data {
    skyfang::RateUsData RateUsData;
    skyfang::TaskData TaskData;
    skyfang::SkinData SkinsData;
    skyfang::Coins CoinsData;
    skyfang::CellData CellData;
    skyfang::Reward Reward;
    skyfang::SpeedUp SpeedUp;
    skyfang::OfflineEarnings OfflineEarnings;
    skyfang::DiamondData DiamondData;
    skyfang::InterstitialData InterstitialData;
    skyfang::GameSettingsData SettingsData;
    skyfang::Star Star;
    skyfang::Spin Spin;
    skyfang::TutorialData Tutorial;
    int FirstStart = 1;              // 1 until the first match result panel has started
    bool IsFirstGameStart = true;    // true until the first rank-star panel is closed
    bool UnlockSecondMap = false;    // popups shown (the keys are spelled so)
    bool UnlockThirddMap = false;
    bool UnlockImmunutyBooster = false;
    bool UnlockSpeedBooster = false;
    bool UnlockDoubleBooster = false;

    template <class V>
    void Visit(V&& v) {
        v("RateUsData", RateUsData);
        v("TaskData", TaskData);
        v("SkinsData", SkinsData);
        v("CoinsData", CoinsData);
        v("CellData", CellData);
        v("Reward", Reward);
        v("SpeedUp", SpeedUp);
        v("OfflineEarnings", OfflineEarnings);
        v("DiamondData", DiamondData);
        v("InterstitialData", InterstitialData);
        v("SettingsData", SettingsData);
        v("Star", Star);
        v("Spin", Spin);
        v("Tutorial", Tutorial);
        v("FirstStart", FirstStart);
        v("IsFirstGameStart", IsFirstGameStart);
        v("UnlockSecondMap", UnlockSecondMap);
        v("UnlockThirddMap", UnlockThirddMap);
        v("UnlockImmunutyBooster", UnlockImmunutyBooster);
        v("UnlockSpeedBooster", UnlockSpeedBooster);
        v("UnlockDoubleBooster", UnlockDoubleBooster);
    }
};

}  // namespace skyfang
