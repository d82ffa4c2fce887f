#pragma once
// Player settings and arena counters.
#include <string>

#include "game/save/SaveData.hpp"

namespace skyfang {

struct GameSettingsData : SaveData {
    bool Music = true;
    bool Sounds = true;
    int MusicVolume = 100;   // percent, applied while Music is on
    int SoundsVolume = 100;  // percent, applied while Sounds is on
    bool Haptic = true;
    int LevelCount = 0;        // arena matches started from the hangar
    int LevelCountBeach = 0;   // kept in the file, unused
    int LevelCountFarm = 0;    // kept in the file, unused
    int LevelCountJapan = 0;   // kept in the file, unused
    int NumberOfScene = 0;     // rotation position among the maps open at the current rank
    std::string CurrentLanguage;  // empty: no language chosen yet
    int CurrentFlag = -1;         // chosen country flag, -1 none

    template <class V>
    void Visit(V&& v) {
        v("Music", Music);
        v("Sounds", Sounds);
        v("MusicVolume", MusicVolume);
        v("SoundsVolume", SoundsVolume);
        v("Haptic", Haptic);
        v("LevelCount", LevelCount);
        v("LevelCountBeach", LevelCountBeach);
        v("LevelCountFarm", LevelCountFarm);
        v("LevelCountJapan", LevelCountJapan);
        v("NumberOfScene", NumberOfScene);
        v("CurrentLanguage", CurrentLanguage);
        v("CurrentFlag", CurrentFlag);
    }
};

}  // namespace skyfang
