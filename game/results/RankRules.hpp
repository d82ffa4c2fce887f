#pragma once
// The rank screens' arithmetic over the save's Star record and Static/StarSettings:
// the rank shown, the marker row of each page, its labels and its progress slider.
// Every index is clamped to the tables, so a hand-edited save never reads past them.
#include <vector>

namespace skyfang {

struct Star;
struct StarSettings;

namespace RankRules {

// r = CurrentLevel - (1 from level 2) + (1 at or past the last threshold), within the pages.
int ShownRank(const Star& star, const StarSettings& settings);
// The page that announces what rank level `level` unlocks.
int PageOfLevel(int level, const StarSettings& settings);
int Pages(const StarSettings& settings);

struct Layout {
    int count = 1;        // markers - 1
    float spacing = 475;  // of the marker row
};
// From the page's threshold: 0 -> 1 (475); divisible by 3 -> 3 (0); by 4 or 5 -> 4 (-40); else 1 (475).
Layout LayoutOf(int threshold);
// The count + 1 marker labels of page k (the top page's last one is its end value E).
std::vector<int> Labels(const StarSettings& settings, int k, int count);
// Progress inside the current level (3.2's Delta).
float Delta(const Star& star, const StarSettings& settings);
// The slider of page k; `keep` when the page sets none.
float Slider(const Star& star, const StarSettings& settings, int k, int endValue, float keep);

}  // namespace RankRules
}  // namespace skyfang
