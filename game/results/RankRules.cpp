/*
 * Turns the star record and the threshold table into the numbers a rank page draws. Threshold is
 * the clamped lookup that lets Labels and Delta ask for a neighbouring level without checking the
 * table's ends. Slider takes its fraction from Delta, and Pages bounds ShownRank and PageOfLevel.
 * Nothing is kept between calls, so they may run in any order.
 */
#include "game/results/RankRules.hpp"

#include <algorithm>
#include <cmath>

#include "game/save/Star.hpp"
#include "game/config/StarSettings.hpp"

namespace skyfang::RankRules {
namespace {

int Threshold(const StarSettings& s, int level) {
    if (s.RankCount.empty()) return 0;
    return s.RankCount[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(s.RankCount.size()) - 1))];
}

}  // namespace

// At least 1 even for an empty table, so the clamps to Pages - 1 keep a valid upper bound of 0.
int Pages(const StarSettings& s) { return std::max(static_cast<int>(s.RankCount.size()), 1); }

int ShownRank(const Star& star, const StarSettings& s) {
    const int last = Threshold(s, static_cast<int>(s.RankCount.size()) - 1);
    int r = star.CurrentLevel - (star.CurrentLevel >= 2 ? 1 : 0) + (star.CurrentStar >= last && !s.RankCount.empty() ? 1 : 0);
    return std::clamp(r, 0, Pages(s) - 1);
}

int PageOfLevel(int level, const StarSettings& s) {
    return std::clamp(level - (level >= 2 ? 1 : 0), 0, Pages(s) - 1);
}

Layout LayoutOf(int t) {
    // 0 also divides by 3, so it has to be caught before the next test.
    if (t == 0) return {1, 475};
    if (t % 3 == 0) return {3, 0};
    if (t % 4 == 0 || t % 5 == 0) return {4, -40};
    return {1, 475};
}

std::vector<int> Labels(const StarSettings& s, int k, int count) {
    const int n = count + 1;
    const int last = static_cast<int>(s.RankCount.size()) - 1;
    std::vector<int> out;
    if (last < 0) return std::vector<int>(static_cast<size_t>(n), 0);
    k = std::clamp(k, 0, last);
    for (int m = 1; m <= n; ++m) {
        if (k == last) {
            out.push_back(Threshold(s, last) + (m - 1) * n);
        } else if (m == 1) {
            out.push_back(Threshold(s, k));
        } else if (m == n) {
            out.push_back(Threshold(s, k + 1));
        } else {
            // Thresholds 20 and 50 with count 4: 30 / 4 = 7.5 rounds to 8, giving 20, 28, 36, 44,
            // 50. The end label is read from the table, so rounding can't shift it.
            const double d = std::nearbyint(static_cast<double>(Threshold(s, k + 1) - Threshold(s, k)) / (n - 1));
            out.push_back(Threshold(s, k) + (m - 1) * static_cast<int>(d));
        }
    }
    return out;
}

float Delta(const Star& star, const StarSettings& s) {
    const int level = std::max(star.CurrentLevel, 1);
    const float total = static_cast<float>(Threshold(s, level) - Threshold(s, level - 1));
    const float got = static_cast<float>(star.CurrentStar - Threshold(s, level - 1));
    // Equal neighbouring thresholds would otherwise divide by zero.
    if (total <= 0) return got >= 0 ? 1.0f : 0.0f;
    return got / total;
}

float Slider(const Star& star, const StarSettings& s, int k, int endValue, float keep) {
    const int last = static_cast<int>(s.RankCount.size()) - 1;
    if (last < 0) return keep;
    if (k == last && star.CurrentStar >= Threshold(s, last)) {
        const int span = endValue - Threshold(s, last);
        return span > 0 ? std::min(static_cast<float>(star.CurrentStar - Threshold(s, last)) / static_cast<float>(span), 1.0f)
                        : 1.0f;
    }
    if (k == 0) return star.CurrentStar >= 1 ? 1.0f : keep;
    if (star.CurrentLevel - 1 >= k) {
        const float d = Delta(star, s);
        // The fraction of exactly 1 is 0, which would draw a full level as empty.
        float v = d == 1.0f ? 1.0f : d - std::floor(d);
        if (k < last && star.CurrentStar >= Threshold(s, k + 1)) v = 1;
        return v;
    }
    return keep;
}

}  // namespace skyfang::RankRules
