#pragma once
// The one scene order of the game: names and build indices. Every build-index test in
// the game reads these constants. It lives in the game (not the app) because the game
// loads scenes by these numbers; app/SceneTable.cpp binds each to its builder.
#include <array>
#include <string_view>

namespace skyfang::SceneOrder {

inline constexpr int Consent = 0;
inline constexpr int Merge = 1;
inline constexpr int MergeLogo = 2;
inline constexpr int Beach = 3;
inline constexpr int Farm = 4;
inline constexpr int Japan = 5;
inline constexpr int Survival = 6;  // one life against growing waves, on one map
inline constexpr int FirstArena = Beach;
inline constexpr int LastArena = Japan;

struct Entry {
    std::string_view name;
    int buildIndex;
};
inline constexpr std::array<Entry, 7> Table{{
    {"consent", Consent},
    {"Merge", Merge},
    {"MergeLogo", MergeLogo},
    {"beach", Beach},
    {"farm", Farm},
    {"japan", Japan},
    {"survival", Survival},
}};

inline constexpr bool IsArena(int buildIndex) { return buildIndex >= FirstArena && buildIndex <= LastArena; }
inline constexpr bool IsSurvival(int buildIndex) { return buildIndex == Survival; }
inline constexpr std::string_view NameOf(int buildIndex) {
    for (auto& e : Table)
        if (e.buildIndex == buildIndex) return e.name;
    return {};
}

}  // namespace skyfang::SceneOrder
