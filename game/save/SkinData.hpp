#pragma once
// Dragon levels, shop offers and prices. A level index counts dragon levels from 0
// (the level shown to the player is index + 1) and indexes the rows of SkinsController.
#include <vector>

#include "game/save/SaveData.hpp"

namespace skyfang {

struct SkinData : SaveData {
    int CurrentSkin = 0;      // level index on the hangar's showcase; the arena dragon
    int CurrentStep = 0;      // dragons bought; position of the current offer in Levels
    int IndexSkin = 0;        // highest level index reached by merging
    int TotalIndexSkin = 0;   // new levels unlocked so far; set to IndexSkin at load when 0
    int MaxIndex = 0;         // highest level index ever bought in the shop
    std::vector<int> ItemAdWatched;  // per mini-shop item: rewarded ads watched
    std::vector<bool> DiamondBuy;    // per mini-shop item: bought for diamonds
    bool DiamondSpecialItemBuy = false;
    std::vector<int> Levels;         // offer history: 1-based level offered at each step
    std::vector<int> NewCost;        // current coin price per level index
    bool ShowAttention = false;      // the book of dragons shows its attention mark

    template <class V>
    void Visit(V&& v) {
        v("CurrentSkin", CurrentSkin);
        v("CurrentStep", CurrentStep);
        v("IndexSkin", IndexSkin);
        v("TotalIndexSkin", TotalIndexSkin);
        v("MaxIndex", MaxIndex);
        v("ItemAdWatched", ItemAdWatched);
        v("DiamondBuy", DiamondBuy);
        v("DiamondSpecialItemBuy", DiamondSpecialItemBuy);
        v("Levels", Levels);
        v("NewCost", NewCost);
        v("ShowAttention", ShowAttention);
    }
};

}  // namespace skyfang
