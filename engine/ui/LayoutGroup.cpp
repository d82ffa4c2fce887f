/*
 * Places a group's children one after another along one axis and aligns them on the other. Arrange
 * first settles every child's size and adds up the total, then fits the group if asked, and last
 * walks a cursor over the stored sizes to set positions. Both passes rely on the items and sizes
 * lists having the same order.
 */
#include "engine/ui/LayoutGroup.hpp"

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace sf {
namespace {

// 0, 0.5 or 1 of the spare room, by the column (x) and row (y) of an alignment.
Vec2 AlignFactors(TextAlign a) {
    // Relies on TextAlign running row by row, three to a row: value 5 is column 2, row 1, giving
    // factors 1 and 0.5.
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace

void LayoutGroup::Arrange() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> items;
    for (auto* t : transform().Children())
        if (t->gameObject().ActiveSelf())
            if (auto* rt = t->gameObject().GetComponent<RectTransform>()) items.push_back(rt);

    Vec2 size = self->Size();
    const float innerW = size.x - padding.left - padding.right;
    const float innerH = size.y - padding.top - padding.bottom;
    const float gaps = items.empty() ? 0 : spacing * static_cast<float>(items.size() - 1);
    const float mainRoom = (horizontal ? innerW : innerH) - gaps;
    // Three children with spacing 10 in a padded width of 320 leave 300 after the two gaps, so
    // each share is 100.
    const float share = items.empty() ? 0 : mainRoom / static_cast<float>(items.size());

    std::vector<Vec2> sizes;
    float total = gaps;
    for (auto* rt : items) {
        // Anchoring to the top-left corner first makes sizeDelta the size.
        const Vec2 current = rt->Size();
        // The size had to be read before this, because it depends on the anchors: a child
        // stretched over a 200 wide group with sizeDelta 0 would measure 0 from here on.
        rt->anchorMin = rt->anchorMax = {0, 1};
        Vec2 s = current;
        if (horizontal) {
            if (controlChildWidth && childForceExpandWidth) s.x = share;
            if (controlChildHeight) s.y = innerH;
        } else {
            if (controlChildHeight && childForceExpandHeight) s.y = share;
            if (controlChildWidth) s.x = innerW;
        }
        rt->sizeDelta = s;
        sizes.push_back(s);
        total += horizontal ? s.x : s.y;
    }

    if (fitContent) {
        if (horizontal) self->SetSizeWithCurrentAnchors(0, total + padding.left + padding.right);
        else self->SetSizeWithCurrentAnchors(1, total + padding.top + padding.bottom);
        size = self->Size();
    }
    const Vec2 align = AlignFactors(childAlignment);
    const float spare = (horizontal ? innerW : innerH) - total;
    // Children that overflow start at the padded edge instead of being shifted out before it.
    float cursor = (spare > 0 ? spare * (horizontal ? align.x : align.y) : 0);
    for (size_t i = 0; i < items.size(); ++i) {
        RectTransform* rt = items[i];
        const Vec2 s = sizes[i];
        float x, y;  // the child's top-left corner, from the group's padded top-left corner
        if (horizontal) {
            x = cursor;
            y = (innerH - s.y) * align.y;
            cursor += s.x + spacing;
        } else {
            x = (innerW - s.x) * align.x;
            y = cursor;
            cursor += s.y + spacing;
        }
        // anchoredPosition places the pivot, and y is up from the top-left anchor, hence the minus
        // signs. With top padding 5, y = 0, height 40 and pivot 0.5 the result is -25.
        rt->anchoredPosition = {padding.left + x + rt->pivot.x * s.x, -(padding.top + y) - (1 - rt->pivot.y) * s.y};
    }
}

}  // namespace sf
