#include "game/config/StarSettings.hpp"

namespace skyfang {

void RankInfoStruct::Read(sf::AssetReader& r) {
    r.Read("RankInfoSprites", RankInfoSprites);
    r.Read("RankInfoDescription", RankInfoDescription);
    r.Read("RankLocalizationKey", RankLocalizationKey);
    r.Read("Header", Header);
    r.Read("SubTitle", SubTitle);
}

void StarSettings::Read(sf::AssetReader& r) {
    r.Read("StarWin", StarWin);
    r.Read("StarLose", StarLose);
    r.Read("RankIcon", RankIcon);
    r.Read("RankCount", RankCount);
    r.Read("RankInfo", RankInfo);
    if (RankCount.empty() || RankCount[0] != 0) r.Fail("RankCount", "must start at 0");
    // Equal neighbours are a rank reached at once (the first result lands on rank 2 of
    // 0, 0, ...); a falling threshold is a mistake.
    for (size_t i = 1; i < RankCount.size(); ++i)
        if (RankCount[i] < RankCount[i - 1]) r.Fail("RankCount", "must not fall from rank to rank");
    if (RankIcon.size() != RankCount.size()) r.Fail("RankIcon", "needs one icon per rank of RankCount");
    if (RankInfo.size() != RankCount.size()) r.Fail("RankInfo", "needs one page per rank of RankCount");
}

}  // namespace skyfang
