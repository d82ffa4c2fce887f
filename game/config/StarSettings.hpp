#pragma once
// "Static/StarSettings": rank stars and the rank pages.
#include <string>
#include <vector>

#include "engine/core/AssetReader.hpp"

namespace skyfang {

struct RankInfoStruct {
    std::vector<std::string> RankInfoSprites;      // image per unlock shown
    std::vector<std::string> RankInfoDescription;
    std::vector<std::string> RankLocalizationKey;  // term per unlock
    std::string Header;                            // rank name
    std::string SubTitle;                          // empty: the page builds its own

    void Read(sf::AssetReader& r);
};

struct StarSettings {
    static constexpr const char* Resource = "Static/StarSettings";

    int StarWin = 0;
    int StarLose = 0;
    std::vector<std::string> RankIcon;   // icon per rank
    std::vector<int> RankCount;          // star total at which each rank begins
    std::vector<RankInfoStruct> RankInfo;

    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
